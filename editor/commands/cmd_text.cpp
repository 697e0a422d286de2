/*
 * Builds the one-line summary that command lists show for each command. CommandSummary picks a
 * text function from the flow or item table by the command's set and kind, and that function
 * appends to the cleared output. Every summary starts with a time part, prefixed "P-" for a
 * parallel command. Then comes " ◆ " with the kind's name and a closing " ◆". The kind's details
 * follow, read from the parameter list, the movement or shot block, the database or the palettes.
 * A missing movement or shot block drops the details, and a short parameter list reads 0.
 */
#include "cmd_text.h"

#include <cstdarg>
#include <cstdio>

#include "action_vocab.h"
#include "command_layout.h"
#include "database.h"
#include "entry_names.h"
#include "numformat.h"
#include "palette.h"
#include "stage.h"

namespace {

// Parameter i; a list shorter than its kind's (a damaged file) reads 0.
int Param(const cEdCommand& cmd, int i)
{
    return IndexOutside(i, cmd.m_vParam.size()) ? 0 : cmd.m_vParam[static_cast<size_t>(i)];
}

// Time part, kind name and mark: the frame every summary starts with.
void AppendFrame(cString& out, const cEdCommand& cmd, short nTime)
{
    // Example: a parallel command with time 30 gives "P-30 ◆ name ◆".
    AppendCmdTime(out, cmd, nTime);
    AppendCmdName(out, cmd);
    AppendCmdMark(out);
}

// For summaries whose time part is written first by another helper (an estimate, "?" or a display
// mode).
void AppendNameAndMark(cString& out, const cEdCommand& cmd)
{
    AppendCmdName(out, cmd);
    AppendCmdMark(out);
}

// " 「%s %s」" of a palette entry: nPalette 0 the common palette, 1 the stage palette.
template <class T>
void AppendPaletteEntry(cString& out, int nPalette, int nIndex, cVector<T>& (*pfnList)(cPaletteSource&))
{
    // A palette number other than 0 or 1 keeps the missing-entry name but still shows the index.
    const char* pszName = kMissingName;
    cPaletteSource* pSource = nullptr;
    if (nPalette == 0) pSource = &g_CommonPalette;
    else if (nPalette == 1) pSource = &g_Stage;
    if (pSource) pszName = EntryName(pfnList(*pSource), nIndex);
    AppendNumberedName(out, nIndex, pszName, "");
}

// These adapters let one template list blocks, characters or items from either palette source.
cVector<cEdBlock>& Blocks(cPaletteSource& p) { return p.PaletteBlocks(); }
cVector<cEdChara>& Charas(cPaletteSource& p) { return p.PaletteCharas(); }
cVector<cEdItem>& Items(cPaletteSource& p) { return p.PaletteItems(); }

// The movement kinds' time part: an estimate for a speed and a distance, else the command time.
void AppendMoveTime(cString& out, const cEdCommand& cmd, const cEdMove& m)
{
    // Example: speed 20 over 5 blocks is 80 dots, 80 / 2.0 / 6.0 = 6.67, shown as "6.7?" ("P-6.7?"
    // when parallel).
    if (m.m_nSpecType == 2)
        AppendCmdTimeText(out, cmd, "%0.1lf?", EstimateMoveTime(m.m_nSpeed, m.m_nDistance, m.m_nDistanceUnit));
    else
        AppendCmdTime(out, cmd, cmd.m_nTime);
}

void AppendMoveTail(cString& out, const cEdCommand& cmd, const cEdMove& m)
{
    // Distances in blocks carry no unit; only unit 1 marks dots.
    const char* pszDot = m.m_nDistanceUnit == 1 ? "dot" : "";
    // Each spec type shows the two values that define the move; unknown spec types add nothing.
    switch (m.m_nSpecType) {
    case 0: FormatStr(out, " 時%d 速%d", cmd.m_nTime, m.m_nSpeed); break;
    case 1: FormatStr(out, " 時%d 距%d%s", cmd.m_nTime, m.m_nDistance, pszDot); break;
    case 2: FormatStr(out, " 速%d 距%d%s", m.m_nSpeed, m.m_nDistance, pszDot); break;
    default: break;
    }
}

void AppendDirection(cString& out, int nDir, int nAngle)
{
    // A nonzero angle follows the direction name with no space, for example " 右30" style output.
    FormatStr(out, " %s", TableText(g_apszDirections, kDirectionCount, nDir));
    if (nAngle != 0) FormatStr(out, "%d", nAngle);
}

// Kinds 3, 5 and 6: time, name, mark and the tail; without a movement block no details.
void MoveText(cString& out, const cEdCommand& cmd)
{
    const cEdMove* pMove = cmd.m_pMove.get();
    if (!pMove) {
        AppendFrame(out, cmd, cmd.m_nTime);
        return;
    }
    AppendMoveTime(out, cmd, *pMove);
    AppendNameAndMark(out, cmd);
    AppendMoveTail(out, cmd, *pMove);
}

void WaitText(cString& out, const cEdCommand& cmd)
{
    AppendFrame(out, cmd, cmd.m_nTime);
}

void StraightText(cString& out, const cEdCommand& cmd)
{
    const cEdMove* pMove = cmd.m_pMove.get();
    // A command without a movement block reads like a wait: time, name and mark only.
    if (!pMove) return WaitText(out, cmd);
    const cEdMove& m = *pMove;
    AppendMoveTime(out, cmd, m);
    AppendNameAndMark(out, cmd);
    // For a target, an axis whose flag is off prints "-". Example: only X set to 5 gives "
    // 目標(5,-)". Other direction types print no direction.
    if (m.m_nDirType == 0) {
        AppendDirection(out, m.m_nDir, m.m_nAngle);
    } else if (m.m_nDirType == 1) {
        cString x, y;
        x.Format("%d", m.m_nTargetX);
        y.Format("%d", m.m_nTargetY);
        FormatStr(out, " 目標(%s,%s)", m.m_bTargetX ? x.GetStr() : "-", m.m_bTargetY ? y.GetStr() : "-");
    }
    AppendMoveTail(out, cmd, m);
}

void CircleText(cString& out, const cEdCommand& cmd)
{
    const cEdMove* pMove = cmd.m_pMove.get();
    if (!pMove) return WaitText(out, cmd);
    const cEdMove& m = *pMove;
    // The start angle is held in the angle field, the end angle in the distance field.
    if (m.m_nSpecType == 1)
        AppendCmdTimeText(out, cmd, "%0.1lf?", EstimateTurnTime(m.m_nDistance, m.m_nAngle, m.m_nSpeed));
    else
        AppendCmdTime(out, cmd, cmd.m_nTime);
    AppendNameAndMark(out, cmd);
    // Spec type 0 shows the time and type 1 the speed; the angle range is printed for every spec
    // type.
    if (m.m_nSpecType == 0) FormatStr(out, " 時%d", cmd.m_nTime);
    else if (m.m_nSpecType == 1) FormatStr(out, " 速%d", m.m_nSpeed);
    FormatStr(out, " 角%d～%d", m.m_nAngle, m.m_nDistance);
}

void EscapeText(cString& out, const cEdCommand& cmd)
{
    const cEdMove* pMove = cmd.m_pMove.get();
    if (!pMove) return WaitText(out, cmd);
    const cEdMove& m = *pMove;
    AppendMoveTime(out, cmd, m);
    AppendNameAndMark(out, cmd);
    // Unlike StraightText, both target coordinates are always printed as numbers.
    if (m.m_nDirType == 0) AppendDirection(out, m.m_nDir, m.m_nAngle);
    else if (m.m_nDirType == 1) FormatStr(out, " 目標(%d,%d)", m.m_nTargetX, m.m_nTargetY);
    AppendMoveTail(out, cmd, m);
}

void TurnText(cString& out, const cEdCommand& cmd)
{
    AppendFrame(out, cmd, cmd.m_nTime);
    FormatStr(out, " %s", TableText(g_apszTurnFacings, Param(cmd, kTurnFacing)));
}

void JumpText(cString& out, const cEdCommand& cmd)
{
    // A jump's length is not known, so the time part is always "?".
    AppendCmdTimeText(out, cmd, "?");
    AppendNameAndMark(out, cmd);
    const int nMode = Param(cmd, kJumpHeightMode);
    // Modes 0 and 1 show one height and mode 2 a min-to-max range; other modes add nothing after
    // the mark.
    if (nMode == 0 || nMode == 1) FormatStr(out, " 高さ%d", Param(cmd, kJumpMaxHeight));
    else if (nMode == 2) FormatStr(out, " 高さ%d～%d", Param(cmd, kJumpMinHeight), Param(cmd, kJumpMaxHeight));
}

void ShotText(cString& out, const cEdCommand& cmd)
{
    AppendFrame(out, cmd, cmd.m_nTime);
    const cEdShot* pShot = cmd.m_pShot.get();
    if (!pShot) return;
    const cEdShot& s = *pShot;
    // The count is followed by the clone count in parentheses, for example " 数3(2)".
    FormatStr(out, " %s 数%d(%d)", TableText(g_apszFormations, kFormationCount, s.m_nFormation), s.m_nCount,
              s.m_nCloneCount);
    AppendDirection(out, s.m_nDir, s.m_nAngle);
    FormatStr(out, " 速%d 威%d %s", s.m_nSpeed, s.m_nPower, TableText(g_apszMoveTypes, kMoveTypeCount, s.m_nMoveType));
}

void SwordText(cString& out, const cEdCommand& cmd)
{
    AppendFrame(out, cmd, cmd.m_nTime);
    const cEdShot* pShot = cmd.m_pShot.get();
    if (!pShot) return;
    // For a sword, the shot's move-type field indexes the sword-type database.
    FormatStr(out, " %s 威%d", EntryName(g_Database.m_vSwordType, pShot->m_nMoveType), pShot->m_nPower);
}

void BlockSummonText(cString& out, const cEdCommand& cmd)
{
    AppendFrame(out, cmd, cmd.m_nTime);
    const cEdShot* pShot = cmd.m_pShot.get();
    if (!pShot) return;
    // Mode 1 deletes blocks and names none; modes 0 and 2 name the palette block; other modes add
    // nothing.
    if (pShot->m_nBlockMode == 1) out.Append(" ブロックを消す");
    else if (pShot->m_nBlockMode == 0 || pShot->m_nBlockMode == 2)
        AppendPaletteEntry(out, pShot->m_nSummonSrc, pShot->m_nSummonIdx, Blocks);
}

void CharaSummonText(cString& out, const cEdCommand& cmd)
{
    AppendFrame(out, cmd, cmd.m_nTime);
    if (const cEdShot* pShot = cmd.m_pShot.get()) AppendPaletteEntry(out, pShot->m_nSummonSrc, pShot->m_nSummonIdx, Charas);
}

void ItemSummonText(cString& out, const cEdCommand& cmd)
{
    AppendFrame(out, cmd, cmd.m_nTime);
    if (const cEdShot* pShot = cmd.m_pShot.get()) AppendPaletteEntry(out, pShot->m_nSummonSrc, pShot->m_nSummonIdx, Items);
}

void FlowOpText(cString& out, const cEdCommand& cmd)
{
    AppendFrame(out, cmd, 0);
    const int nTarget = Param(cmd, kFlowOpWhich);
    FormatStr(out, " %s %s", TableText(g_apszFlowOperations, Param(cmd, kFlowOpOperation)),
              TableText(g_apszFlowTargets, nTarget));
    // Only target 2 names a flow id, in parentheses after the target.
    if (nTarget == 2) FormatStr(out, "(%s)", TableText(g_apszFlowIds, kFlowIdCount, Param(cmd, kFlowOpId)));
}

void ZeroTimeText(cString& out, const cEdCommand& cmd)
{
    // Shared by kinds whose command time is not shown: they always read 0 (or "P-0").
    AppendFrame(out, cmd, 0);
}

void GameWaitText(cString& out, const cEdCommand& cmd)
{
    // The wait length comes from a parameter, not from m_nTime, and is cut to a short.
    AppendFrame(out, cmd, static_cast<short>(Param(cmd, kGameWaitTime)));
}

// The time part of a display-time mode: until the next key "?", until the stage ends "P-∞",
// else a time.
void AppendShowTime(cString& out, const cEdCommand& cmd, int nMode, int nTime)
{
    // Mode 1 writes "P-∞" even for a non-parallel command. An unknown mode writes no time, so the
    // line starts with " ◆".
    switch (nMode) {
    case 0: AppendCmdTimeText(out, cmd, "?"); break;
    case 1: out.Append("P-∞"); break;
    case 2: AppendCmdTime(out, cmd, static_cast<short>(nTime)); break;
    default: break;
    }
}

void MessageText(cString& out, const cEdCommand& cmd)
{
    AppendShowTime(out, cmd, Param(cmd, kMsgShowTime), Param(cmd, kMsgTime));
    AppendNameAndMark(out, cmd);
    // The message text is appended as stored, with no shortening.
    FormatStr(out, " %s", cmd.m_strText.GetStr());
}

void WarpText(cString& out, const cEdCommand& cmd)
{
    AppendFrame(out, cmd, 0);
    const cEdMove* pMove = cmd.m_pMove.get();
    if (!pMove) return;
    const cEdMove& m = *pMove;
    FormatStr(out, " %s", TableText(g_apszWarpDirTypes, m.m_nDirType));
    // Direction types 0 and 1 move by direction and distance, type 2 goes to a target; other types
    // show only the type name.
    if (m.m_nDirType == 0 || m.m_nDirType == 1)
        FormatStr(out, " %s 距%d", TableText(g_apszDirections, kDirectionCount, m.m_nDir), m.m_nDistance);
    else if (m.m_nDirType == 2)
        FormatStr(out, " %s (%d,%d)", TableText(g_apszWarpTargetTypes, m.m_nTargetType), m.m_nTargetX, m.m_nTargetY);
}

void TargetText(cString& out, const cEdCommand& cmd)
{
    AppendFrame(out, cmd, 0);
    FormatStr(out, " %s", TableText(g_apszTargetKinds, Param(cmd, kTargetWho)));
}

void StatusText(cString& out, const cEdCommand& cmd)
{
    AppendFrame(out, cmd, 0);
    // The left side: a variable, or a status of an owner or of the system.
    const int nLeftWhose = Param(cmd, kStatLeftWhose);
    const int nLeftState = Param(cmd, kStatLeftState);
    // Left type 1 is a variable. Otherwise owners 0 and 1 show a character state when the state is
    // nonzero, or a character variable when it is 0, and owner 2 shows a system state.
    if (Param(cmd, kStatLeftType) == 1) {
        const int nVar = Param(cmd, kStatLeftVar);
        AppendNumberedName(out, nVar, VariableName(Param(cmd, kStatLeftVarClass), nVar), "を");
    } else if (nLeftWhose == 0 || nLeftWhose == 1) {
        const char* pszOwner = TableText(g_apszWhose, nLeftWhose);
        if (nLeftState != 0) FormatStr(out, " %s の %s を", pszOwner, CharaStateLabel(nLeftState));
        else FormatStr(out, " %s の 「%s」を", pszOwner, CharaVariableName(Param(cmd, kStatLeftVar)));
    } else if (nLeftWhose == 2) {
        FormatStr(out, " %s を", SystemStateLabel(nLeftState));
    }
    FormatStr(out, " %s", TableText(g_apszStatusOperations, Param(cmd, kStatOperation)));
    // The right side: a constant, a random range, a status or a variable.
    const int nRightWhose = Param(cmd, kStatRightWhose);
    const int nRightState = Param(cmd, kStatRightState);
    // Right types: 0 a constant, 1 a random range, 2 a status read like the left side, 3 a
    // variable; other types add nothing.
    switch (Param(cmd, kStatRightType)) {
    case 0: FormatStr(out, " %d", Param(cmd, kStatConstant)); break;
    case 1: FormatStr(out, " %d～%d", Param(cmd, kStatRandMin), Param(cmd, kStatRandMax)); break;
    case 2:
        if (nRightWhose == 0 || nRightWhose == 1) {
            const char* pszOwner = TableText(g_apszWhose, nRightWhose);
            if (nRightState != 0) FormatStr(out, " %s の %s", pszOwner, CharaStateLabel(nRightState));
            else FormatStr(out, " %s の 「%s」", pszOwner, CharaVariableName(Param(cmd, kStatRightVar)));
        } else if (nRightWhose == 2) {
            FormatStr(out, " %s", SystemStateLabel(nRightState));
        }
        break;
    case 3: {
        const int nVar = Param(cmd, kStatRightVar);
        AppendNumberedName(out, nVar, VariableName(Param(cmd, kStatRightVarClass), nVar), "");
        break;
    }
    default: break;
    }
    // The percent flag appends "%" right after the right side, for example " 50%".
    if (Param(cmd, kStatPercent)) out.Append("%");
}

void Status2Text(cString& out, const cEdCommand& cmd)
{
    AppendFrame(out, cmd, 0);
    const int nWhose = Param(cmd, kStat2Whose);
    const int nState = Param(cmd, kStat2State);
    const int nValue = Param(cmd, kStat2Value);
    // Owners 0 and 1 set a state flag with a value named for that flag. Owner 2 sets a system flag
    // to a scroll mode.
    if (nWhose == 0 || nWhose == 1)
        FormatStr(out, " %s の %s を %s にする", TableText(g_apszWhose, nWhose),
                  TableText(g_apszStateFlags, kStateFlagCount, nState), StateFlagValueName(nState, nValue));
    else if (nWhose == 2)
        FormatStr(out, " %s を %s にする", TableText(g_apszSystemFlags, nState), TableText(g_apszScrollModes, nValue));
}

void GetItemText(cString& out, const cEdCommand& cmd)
{
    AppendFrame(out, cmd, cmd.m_nTime);
    // The palette and the entry come from parameters rather than a shot block.
    AppendPaletteEntry(out, Param(cmd, kGetItemPalette), Param(cmd, kGetItemIndex), Items);
}

void AnimeSetText(cString& out, const cEdCommand& cmd)
{
    AppendFrame(out, cmd, 0);
    FormatStr(out, " %s", EntryName(g_Database.m_vAnimeSet, Param(cmd, kDatabaseIndex)));
}

void AnimeText(cString& out, const cEdCommand& cmd)
{
    const int nAnime = Param(cmd, kDatabaseIndex);
    short nTime = 0;
    // An index outside the database leaves the time at 0.
    if (!IndexOutside(nAnime, g_Database.m_vAnime.size()))
        for (const cEdAnimeFrame& f : g_Database.m_vAnime[static_cast<size_t>(nAnime)].m_vFrames) {
            nTime = static_cast<short>(nTime + f.m_nTime);
            // The sum is clamped after each frame. Example: frames of 5000 and 6000 give 9999.
            if (nTime > 9999) nTime = 9999;
        }
    AppendFrame(out, cmd, nTime);
    FormatStr(out, " %s", EntryName(g_Database.m_vAnime, nAnime));
}

// Kinds 28 and 31 without an entry clear what they show: "P-0", one mark more than other lines.
void AppendClearLine(cString& out, const cEdCommand& cmd, const char* pszWhat)
{
    // The clear line is always "P-0" whatever the parallel flag, followed by one extra mark: "P-0
    // ◆ ◆ name ◆ what".
    out.Append("P-0");
    AppendCmdMark(out);
    AppendNameAndMark(out, cmd);
    FormatStr(out, " %s", pszWhat);
}

void EffectText(cString& out, const cEdCommand& cmd)
{
    const int nEffect = Param(cmd, kEffectIndex);
    // Entry 0 means clearing the effect rather than playing one.
    if (nEffect == 0) {
        return AppendClearLine(out, cmd, "エフェクトの消去");
    }
    short nTime = 0;
    // The duration is the sum of the effect's frame times; an index outside the database reads 0.
    if (!IndexOutside(nEffect, g_Database.m_vEffect.size()))
        for (const cEdEffectFrame& f : g_Database.m_vEffect[static_cast<size_t>(nEffect)].m_vFrames)
            nTime = static_cast<short>(nTime + f.m_nTime);
    AppendFrame(out, cmd, nTime);
    FormatStr(out, " %s", EntryName(g_Database.m_vEffect, nEffect));
}

// Kinds 29 and 30: the effect's duration (twice for a round trip), its name, run type and loop.
template <class T>
void TypedEffectText(cString& out, const cEdCommand& cmd, const cVector<T>& db)
{
    const int nEffect = Param(cmd, kPixelEffectIndex);
    const int nMode = Param(cmd, kPixelEffectMode);
    short nTime = 0;
    // The duration is the entry's first parameter. Mode 2 doubles it, for example 40 becomes 80.
    if (!IndexOutside(nEffect, db.size())) nTime = static_cast<short>(db[static_cast<size_t>(nEffect)].m_anParam[0]);
    if (nMode == 2) nTime = static_cast<short>(nTime * 2);
    AppendFrame(out, cmd, nTime);
    // Entry 0 still shows its time part but names nothing: " なし".
    if (nEffect == 0) {
        out.Append(" なし");
        return;
    }
    FormatStr(out, " %s", EntryName(db, nEffect));
    // Mode 0 prints no mode name.
    if (nMode != 0) FormatStr(out, " %s", TableText(g_apszEffectModes, nMode));
    if (Param(cmd, kPixelEffectLoop)) out.Append(" ループ実行");
}

void CharaEffectText(cString& out, const cEdCommand& cmd)
{
    TypedEffectText(out, cmd, g_Database.m_vCharaEffect);
}

void ScrEffectText(cString& out, const cEdCommand& cmd)
{
    TypedEffectText(out, cmd, g_Database.m_vScrEffect);
}

void PictureText(cString& out, const cEdCommand& cmd)
{
    const int nPicture = Param(cmd, kPictureIndex);
    // Picture 0 clears the shown picture, with the same fixed "P-0" line as an effect clear.
    if (nPicture == 0) {
        return AppendClearLine(out, cmd, "ピクチャーの消去");
    }
    AppendShowTime(out, cmd, Param(cmd, kPictureShowTime), Param(cmd, kPictureTime));
    AppendNameAndMark(out, cmd);
    FormatStr(out, " %s", EntryName(g_Database.m_vPicture, nPicture));
}

void ScreenColorText(cString& out, const cEdCommand& cmd)
{
    const int nInstant = Param(cmd, kColorInstant);
    const int nTime = Param(cmd, kColorTime);
    // With 瞬間表示 ticked the time is the time multiplied by the flashes, for example 10 × 3 = 30.
    AppendFrame(out, cmd, static_cast<short>(nInstant ? nTime * Param(cmd, kColorFlashes) : nTime));
    // Restoring shows no colour values.
    if (Param(cmd, kColorRestore)) {
        out.Append(" 元に戻す");
        return;
    }
    // "%%" writes a literal percent after the strength.
    FormatStr(out, " R%d G%d B%d %d%%", Param(cmd, kColorRed), Param(cmd, kColorGreen), Param(cmd, kColorBlue),
              Param(cmd, kColorStrength));
    if (nInstant) FormatStr(out, " 瞬間表示 × %d", Param(cmd, kColorFlashes));
}

void BackgroundText(cString& out, const cEdCommand& cmd)
{
    AppendFrame(out, cmd, 0);
    FormatStr(out, " %d番 を %s", Param(cmd, kBackgroundNo),
              TableText(g_apszBackgroundActions, Param(cmd, kBackgroundAction)));
}

void SoundText(cString& out, const cEdCommand& cmd)
{
    AppendFrame(out, cmd, 0);
    FormatStr(out, " %s", EntryName(g_Database.m_vSound, Param(cmd, kDatabaseIndex)));
}

void BgmText(cString& out, const cEdCommand& cmd)
{
    AppendFrame(out, cmd, 0);
    FormatStr(out, " %s", EntryName(g_Database.m_vBgm, Param(cmd, kBgmIndex)));
}

void CodeText(cString& out, const cEdCommand& cmd)
{
    AppendFrame(out, cmd, 0);
    FormatStr(out, " %s", cmd.m_strText.GetStr());
}

}  // namespace

// Indexed by character kind; entry 0 is null, so kind 0 gives an empty summary. Several kinds
// share one text function.
const CmdTextFunc g_apfnFlowCmdText[kFlowCmdTextCount] = {
    nullptr,         WaitText,        StraightText,   MoveText,        CircleText,       MoveText,
    MoveText,        EscapeText,      WaitText,       TurnText,        JumpText,         ShotText,
    SwordText,       BlockSummonText, CharaSummonText, ItemSummonText, FlowOpText,       ZeroTimeText,
    GameWaitText,    MessageText,     WarpText,       TargetText,      StatusText,       Status2Text,
    GetItemText,     ZeroTimeText,    AnimeSetText,   AnimeText,       EffectText,       CharaEffectText,
    ScrEffectText,   PictureText,     ScreenColorText, BackgroundText, SoundText,        BgmText,
    CodeText,
};

// Item kind 1 reads like a zero-time command, and item kinds 2 .. 21 use the functions of
// character kinds 17 .. 36.
const CmdTextFunc g_apfnItemCmdText[kItemCmdTextCount] = {
    nullptr,         ZeroTimeText,    ZeroTimeText,   GameWaitText,    MessageText,     WarpText,
    TargetText,      StatusText,      Status2Text,    GetItemText,     ZeroTimeText,    AnimeSetText,
    AnimeText,       EffectText,      CharaEffectText, ScrEffectText,  PictureText,     ScreenColorText,
    BackgroundText,  SoundText,       BgmText,        CodeText,
};

void CommandSummary(cString* pOut, int /*nRow*/, const cEdCommand* pCmd)
{
    // The output is cleared first, so an out-of-range kind or a null entry leaves it empty.
    pOut->Set("");
    const CmdTextFunc* pTable = pCmd->m_bItemCmd ? g_apfnItemCmdText : g_apfnFlowCmdText;
    const int nCount = pCmd->m_bItemCmd ? kItemCmdTextCount : kFlowCmdTextCount;
    if (IndexOutside(pCmd->m_nKind, static_cast<size_t>(nCount))) return;
    if (CmdTextFunc pfn = pTable[pCmd->m_nKind]) pfn(*pOut, *pCmd);
}

void AppendCmdTime(cString& out, const cEdCommand& cmd, short nTime)
{
    // Only a parallel flag of exactly 1 adds "P-".
    FormatStr(out, cmd.m_bParallel == 1 ? "P-%d" : "%d", nTime);
}

void AppendCmdTimeText(cString& out, const cEdCommand& cmd, const char* pszFormat, ...)
{
    char text[256];
    va_list args;
    va_start(args, pszFormat);
    // Text longer than 255 characters is cut by vsnprintf before the "P-" prefix is added.
    std::vsnprintf(text, sizeof text, pszFormat, args);
    va_end(args);
    FormatStr(out, cmd.m_bParallel == 1 ? "P-%s" : "%s", text);
}

void AppendCmdMark(cString& out)
{
    out.Append(" ◆");
}

// The name part brings its own leading " ◆"; AppendCmdMark adds the closing one.
void AppendCmdName(cString& out, const cEdCommand& cmd)
{
    out.Append(" ◆");
    FormatStr(out, " %s", GetCommandKind(cmd.m_bItemCmd, cmd.m_nKind).pszName);
}

double EstimateMoveTime(short nSpeed, short nDistance, int nUnit)
{
    // Speed 0 estimates 0 instead of dividing by zero.
    if (nSpeed == 0) return 0.0;
    // Unit 1 is dots; any other unit counts 16 dots per distance step.
    const int nDots = nUnit == 1 ? nDistance : nDistance * 16;
    return nDots / (nSpeed / 10.0) / 6.0;
}

double EstimateTurnTime(short nEndAngle, short nStartAngle, short nSpeed)
{
    // Speed 0 gives 0. An end angle below the start angle gives a negative estimate.
    if (nSpeed == 0) return 0.0;
    // The sweep is divided as a double: 350 degrees at 100 estimate 5.8, not 5.0.
    return static_cast<double>(nEndAngle - nStartAngle) / nSpeed * 10.0 / 6.0;
}
