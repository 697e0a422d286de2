// The rows of the command dialogs of kinds 1 to 18: the controls each binds, its defaults
// and rules, built from the clusters the dialogs share; and the code of the few kinds a
// table cannot say (the distance ÷ speed check, the straight movement's direction rules,
// the formation and movement-type parameters, the shot preview, the sword time, the
// summon lists).
#include <cstdio>

#include "cmd_kind_rows.h"

namespace {

// Time, speed and distance; inertia; その他 (movement kinds 2, 3, 5, 6, 7).
const Ctrls kMoveTsd = Join({{Combo(1126, MOVF(m_nSpecType), g_apszMoveSpecTypes)}, kTime, kClone,
                             {Edit(1118, 1119, MOVF(m_nSpeed), -200, 200), Edit(1120, 1121, MOVF(m_nSpeedClone), -200, 200),
                              Edit(1122, 1123, MOVF(m_nDistance), 1, 64),
                              Edit(11240, 11270, MOVF(m_nDistanceClone), -40, 40),
                              Combo(1131, MOVF(m_nDistanceUnit), g_apszDistanceUnits), Plain(kCtlLabel, 1440),
                              Plain(kCtlLabel, 1441)}});
// The turn factor is the one edit here on a double, stepped by 0.1 within 0.0 to 9.9, while the
// inertia maximum is an integer from 0 to 200; kMoveRules enables both edits only while check 1143
// is on.
const Ctrls kMoveInertia = {Check(1143, MOVF(m_bInertia)), Edit(1139, 1140, MOVF(m_nInertiaMax), 0, 200),
                            Edit(1141, 1142, MOVF(m_dTurnFactor), 0.0, 9.9, 0.1)};
// Check 1400 heads this cluster because kMoveRules makes control 1263 depend on it.
const Ctrls kMoveOther = Join({{Check(1400, MOVF(m_bNoMoveAnime))}, kAnime, kParallel});
// Movement kinds 3, 5, 6 and 7 append this block after their own direction controls, so its
// controls always come last in their rows.
const Ctrls kMoveShared = Join({kMoveTsd, kMoveInertia, kMoveOther});
// Spec type combo 1126 chooses which quantities the user enters. For example, type 0 leaves time
// (1113, 1115) and speed (1118, 1120) active, and type 1 leaves time and distance (1122, 11240,
// 1131) active. Type 2 leaves speed and distance active, plus the ratio labels 1440 and 1441 that
// ShowMoveRatio and the second label fill. The last three rules tie the inertia edits and control
// 1263 to their checks.
const Rules kMoveRules = {{1113, 1126, Only(0) | Only(1)}, {1115, 1126, Only(0) | Only(1)},
                          {1118, 1126, Only(0) | Only(2)}, {1120, 1126, Only(0) | Only(2)},
                          {1122, 1126, Only(1) | Only(2)}, {11240, 1126, Only(1) | Only(2)},
                          {1131, 1126, Only(1) | Only(2)}, {1440, 1126, Only(2), 1},
                          {1441, 1126, Only(2), 1},        {1139, 1143, 1},
                          {1141, 1143, 1},                 {1263, 1400, 1}};

// Kinds 2, 4, 5, 6 and 7 include this check; kind 3 has only kMoveShared.
const Ctrls kKeepFacing = {Check(1399, MOVF(m_bKeepFacing))};

// The formation block of shots and summons.
const Ctrls kFormation = {Combo(12641, SHOTF(m_nFormation), g_apszFormations),
                          Edit(1041, 1051, CMD_FIELD{kFieldShort, &FormParamAt<0>}, 0, 999),
                          Edit(1042, 1052, CMD_FIELD{kFieldShort, &FormParamAt<1>}, 0, 999),
                          Edit(1043, 1056, CMD_FIELD{kFieldShort, &FormParamAt<2>}, 0, 999),
                          Plain(kCtlLabel, 1151), Plain(kCtlLabel, 1152), Plain(kCtlLabel, 1153)};
// This cluster works like kFormation: combo 1265 picks a move type, and ApplyMoveType sets the
// labels, ranges and defaults of the three edits. The edits reach the parameters through
// MoveParamAt<0..2> rather than named fields.
const Ctrls kShotMoveType = {Combo(1265, SHOTF(m_nMoveType), g_apszMoveTypes),
                             Edit(1044, 1057, CMD_FIELD{kFieldShort, &MoveParamAt<0>}, 0, 999),
                             Edit(1058, 1059, CMD_FIELD{kFieldShort, &MoveParamAt<1>}, 0, 999),
                             Edit(1060, 1061, CMD_FIELD{kFieldShort, &MoveParamAt<2>}, 0, 999),
                             Plain(kCtlLabel, 1154), Plain(kCtlLabel, 1155), Plain(kCtlLabel, 1156)};
// Launch and summon offsets.
const Ctrls kLaunchOffset = {Edit(1040, 1045, SHOTF(m_nOffsetX), -640, 640), Check(1053, SHOTF(m_bMirrorX)),
                             Edit(1048, 1049, SHOTF(m_nOffsetY), -640, 640), Check(1055, SHOTF(m_bMirrorY))};
// The count allows 1 to 127, and the direction combo uses the same list as the movement kinds'
// fixed direction.
const Ctrls kCountDir = {Edit(1069, 1071, SHOTF(m_nCount), 1, 127), Combo(1128, SHOTF(m_nDir), g_apszDirections)};
// Faction, size, power, impact, effect, drop item, transparency and Z of shots and swords.
const Ctrls kShotLook = {Edit(1261, 1262, SHOTF(m_nForce), 0, 7), Check(1148, SHOTF(m_bSameForce)),
                         Combo(1266, SHOTF(m_nScale), g_apszScales, 1),
                         Edit(1065, 1066, SHOTF(m_nPower), -999999, 999999),
                         Edit(1067, 1068, SHOTF(m_nImpact), -20, 20), ListCombo(1230, SHOTF(m_nEffect), kItemsEffect),
                         ListCombo(1270, SHOTF(m_nItemSrc), kItemsDropSource),
                         ListCombo(12640, SHOTF(m_nItemIdx), kItemsDropItem, 1), Check(1147, SHOTF(m_bTransparent)),
                         Edit(1256, 1257, SHOTF(m_nZ), 0, 7)};
// The faction edit 1261 is active only while the same-faction check 1148 is off. The drop item
// list 12640 is active only for drop sources 1 and 2.
const Rules kShotLookRules = {{1261, 1148, 0}, {12640, 1270, Only(1) | Only(2)}};

// ---- Hooks ----

constexpr WORD kSpecCombo = 1126;

// Reads the base distance, its unit and the base speed, each truncated to int, and leaves the
// conversion to DistanceSpeedRatio. The clone edits never enter the ratio.
double MoveRatio(cCmdDlg& dlg)
{
    return DistanceSpeedRatio(static_cast<int>(dlg.ValueOf(1122)), static_cast<int>(dlg.ValueOf(1131)),
                              static_cast<int>(dlg.ValueOf(1118)));
}

// Writes the ratio into label 1440 so it tracks the distance, unit and speed edits while the
// dialog is open.
void ShowMoveRatio(cCmdDlg& dlg)
{
    // In other spec types the label keeps whatever text it had; kMoveRules leaves 1440 active only
    // in type 2, so the stale text does not matter there.
    if (static_cast<int>(dlg.ValueOf(kSpecCombo)) != 2) return;
    // The formatted text is cut to fit 96 bytes by snprintf if it runs longer.
    char sz[96];
    std::snprintf(sz, sizeof(sz), "距離(dot)÷速度　＝　%0.2lf (※分身は無視)", MoveRatio(dlg));
    dlg.SetLabel(1440, sz);
}

// Serves as the OK check of kinds 2, 3, 5, 6 and 7: 1 lets the dialog close, 0 keeps it open. Only
// spec type 2 is tested, since only then are both distance and speed entered.
int CheckMoveRatio(cCmdDlg& dlg)
{
    if (static_cast<int>(dlg.ValueOf(kSpecCombo)) != 2 || IsDistanceSpeedRatioValid(MoveRatio(dlg))) return 1;
    // The message states the accepted range; the test itself is the one IsDistanceSpeedRatioValid
    // makes.
    MessageBoxA(dlg.GetHwnd(), "「距離÷速度」を0.10以上、または-0.10以下にして下さい！", "エラー", MB_OK);
    return 0;
}

// The straight movement's direction rules, then the shared ones.
void LineMoveRules(cCmdDlg& dlg)
{
    // Direction type 1 means the direction comes from a target. It enables the target controls
    // 1129, 1397, 1149, 1146 and 1147 and disables the fixed direction combo 1128 and check 1398;
    // every other type does the reverse.
    const BOOL bByTarget = static_cast<int>(dlg.ValueOf(1127)) == 1;
    dlg.EnableId(1128, !bByTarget);
    dlg.EnableId(1398, !bByTarget);
    for (WORD id : {1129, 1397, 1149, 1146, 1147}) dlg.EnableId(id, bByTarget);
    if (!bByTarget) {
        // Without a target, the offset edits and both mirror checks are switched off together.
        for (WORD id : {1135, 1137, 1388, 1390, 1144, 1145}) dlg.EnableId(id, FALSE);
        // Mirror turn 1150 stays usable for every fixed direction except value 12.
        dlg.EnableId(1150, static_cast<int>(dlg.ValueOf(1128)) != 12);
    } else {
        dlg.EnableId(1150, TRUE);
        const int nType = static_cast<int>(dlg.ValueOf(1129));
        // Only target types 0 and 1 allow the mirror checks. For the other types they are also
        // cleared, so a hidden checked state is not saved with the command.
        const BOOL bMirror = nType == 0 || nType == 1;
        dlg.EnableId(1144, bMirror);
        dlg.EnableId(1145, bMirror);
        if (!bMirror) {
            dlg.SetCheck(1144, 0);
            dlg.SetCheck(1145, 0);
        }
        const BOOL bX = dlg.ValueOf(1397) != 0, bY = dlg.ValueOf(1149) != 0;
        dlg.EnableId(1135, bX);
        dlg.EnableId(1137, bX);
        dlg.EnableId(1388, bY);
        dlg.EnableId(1390, bY);
        if (!bX) dlg.EnableId(1144, FALSE);
        if (!bY) dlg.EnableId(1145, FALSE);
    }
    // Kind 2 uses this function as its update hook in place of ShowMoveRatio, so it must end by
    // refreshing the ratio label itself.
    ShowMoveRatio(dlg);
}

// The three parameters of a formation or movement type: labels, ranges and, after a change
// in the open dialog, defaults.
void ApplyParamSpecs(cCmdDlg& dlg, WORD wCombo, const WORD (&edits)[3], const WORD (&labels)[3], int nSlot,
                     const ACTION_PARAM& (*pfnSpec)(int, int))
{
    const int nKind = static_cast<int>(dlg.ValueOf(wCombo));
    // bChanged is true only when the slot holds an earlier kind other than the current one. With
    // -1 in the slot the edits keep their loaded values. For example, switching from kind 0 to
    // kind 3 resets all three edits to kind 3's defaults, while reselecting the same kind resets
    // nothing.
    const bool bChanged = dlg.m_nMemory[nSlot] != -1 && dlg.m_nMemory[nSlot] != nKind;
    for (int k = 0; k < 3; ++k) {
        const ACTION_PARAM& param = pfnSpec(nKind, k);
        // A null or empty label marks the parameter as unused: the label is blanked and the edit
        // disabled. Its range is still set from the spec.
        const bool bUsed = param.pszLabel && *param.pszLabel;
        dlg.SetLabel(labels[k], bUsed ? param.pszLabel : "");
        dlg.EnableId(edits[k], bUsed);
        dlg.SetEditRange(edits[k], param.nMin, param.nMax);
        if (bChanged) dlg.SetEditValue(edits[k], param.nDefault);
    }
    // Storing the kind after the loop makes the next call compare against this selection.
    dlg.m_nMemory[nSlot] = nKind;
}

void ApplyFormation(cCmdDlg& dlg)
{
    // Slot 0 remembers the formation, and ApplyMoveType uses slot 1, so changing one combo never
    // resets the other's edits.
    ApplyParamSpecs(dlg, 12641, {1041, 1042, 1043}, {1151, 1152, 1153}, 0, GetFormationParam);
}

void ApplyShotFormation(cCmdDlg& dlg)
{
    const int nFormation = static_cast<int>(dlg.ValueOf(12641));
    // Formations 3, 4 and 5 fix aim check 1063 and disable it: it is forced on for 3 and 5 and off
    // for 4. Check 1062 is usable only in formations 0 and 2.
    if (nFormation == 3 || nFormation == 5 || nFormation == 4) {
        dlg.EnableId(1063, FALSE);
        dlg.SetCheck(1063, nFormation != 4);
    } else {
        dlg.EnableId(1063, TRUE);
    }
    dlg.EnableId(1062, nFormation == 0 || nFormation == 2);
    // Summons call ApplyFormation directly, because their dialogs lack checks 1062 and 1063.
    ApplyFormation(dlg);
}

void ApplyMoveType(cCmdDlg& dlg)
{
    ApplyParamSpecs(dlg, 1265, {1044, 1058, 1060}, {1154, 1155, 1156}, 1, GetMoveTypeParam);
}

// Rebuilds the drop item list 12640, passing the drop source selected in combo 1270.
void RefillDropItems(cCmdDlg& dlg) { dlg.RefillEntries(12640, kItemsDropItem, static_cast<int>(dlg.ValueOf(1270))); }

// Applies both parameter blocks when the shot dialog opens, so the labels, enabled states and
// ranges match the loaded formation and move type.
void ShotInit(cCmdDlg& dlg)
{
    ApplyShotFormation(dlg);
    ApplyMoveType(dlg);
}

void ShotChanged(cCmdDlg& dlg, WORD wId, WORD wCode)
{
    // Only a selection change counts; other notifications from the same combos are ignored.
    if (wId == 12641 && wCode == CBN_SELCHANGE) ApplyShotFormation(dlg);
    if (wId == 1265 && wCode == CBN_SELCHANGE) ApplyMoveType(dlg);
    if (wId == 1270 && wCode == CBN_SELCHANGE) RefillDropItems(dlg);
    if (wId == 1446 && wCode == BN_CLICKED) {
        int nPicked = 0;
        // The picker's result goes into graphic edit 1036 only on IDOK. Values below 1 become 1,
        // the edit's minimum; a picked 0, for example, is written as 1.
        if (PickGraphic(&nPicked, 3, &dlg, nullptr) == IDOK) dlg.SetEditValue(1036, nPicked < 1 ? 1 : nPicked);
    }
}

void DrawShotPreview(cCmdDlg& dlg)
{
    cCtrlBitmap* pPreview = dlg.Preview();
    // Nothing is drawn unless the preview control and both of its device contexts exist.
    if (!pPreview || !pPreview->GetWork().GetDC() || !pPreview->GetWnd().GetDC()) return;
    cBitmap& work = pPreview->GetWork();
    work.Fill(RGB(0, 0, 0));
    const int n = static_cast<int>(dlg.ValueOf(1036));
    // Graphic n is cut as a 16 by 16 cell from the shot sheet, 30 cells to a column and columns 32
    // pixels apart. For example, n = 45 reads from x = 32, y = 240. Graphic n is not drawn when
    // the project has no shot bitmap at kBmpShot or n is negative, leaving the black fill.
    if (ProjectBitmaps.GetSize() > kBmpShot && n >= 0)
        work.Blt(0, 0, 16, 16, &ProjectBitmaps.At(kBmpShot), n / 30 * 32, n % 30 * 16, FALSE);
    // The finished work bitmap is copied to the window's DC, and the window is invalidated without
    // erasing the background.
    BitBlt(pPreview->GetWnd().GetDC(), 0, 0, 16, 16, work.GetDC(), 0, 0, SRCCOPY);
    InvalidateRect(pPreview->GetHwnd(), nullptr, FALSE);
}

// The time edit follows the sword type, taken from the database, both when the dialog opens and on
// every type change; SwordDefaults therefore leaves m_nTime unset.
void ShowSwordTime(cCmdDlg& dlg) { dlg.SetEditValue(1113, g_Database.SwordTypeTime(static_cast<int>(dlg.ValueOf(1221)))); }

void SwordChanged(cCmdDlg& dlg, WORD wId, WORD wCode)
{
    if (wId == 1221 && wCode == CBN_SELCHANGE) ShowSwordTime(dlg);
    if (wId == 1270 && wCode == CBN_SELCHANGE) RefillDropItems(dlg);
}

// Summons react only to the formation combo; their index list is refilled by the update hook
// instead.
void SummonChanged(cCmdDlg& dlg, WORD wId, WORD wCode)
{
    if (wId == 12641 && wCode == CBN_SELCHANGE) ApplyFormation(dlg);
}

// Refills index list 1385 from item source SOURCE, passing the selection of source combo 1379. It
// is instantiated once per summon kind with that kind's list.
template <int SOURCE>
void RefillSummons(cCmdDlg& dlg)
{
    dlg.RefillEntries(1385, SOURCE, static_cast<int>(dlg.ValueOf(1379)));
}

// ---- Defaults ----

void TimeOne(cEdCommand& c) { c.m_nTime = 1; }
// An inertia maximum of 200 is the top of its edit's range.
void MoveDefaults(cEdCommand& c)
{
    c.m_nTime = 1;
    c.m_pMove->m_nInertiaMax = 200;
}
// Homing starts from the movement defaults and adds a radius of 0, the bottom of its 0 to 10
// range.
void HomingDefaults(cEdCommand& c)
{
    MoveDefaults(c);
    c.m_pMove->m_nRadius = 0;
}
// Kind 4 has no inertia controls, so only the circle fields are set: speed 20 (range -180 to 180),
// distance 360 and radius 6 (range 0 to 20).
void CircleDefaults(cEdCommand& c)
{
    c.m_nTime = 1;
    cEdMove& m = *c.m_pMove;
    m.m_nSpeed = 20;
    m.m_nAngle = 0;
    m.m_nDistance = 360;
    m.m_nRadius = 6;
}
// The turn kind keeps its facing in the parameter vector and starts it at 5.
void TurnDefaults(cEdCommand& c)
{
    c.m_nTime = 1;
    c.m_vParam.At(kTurnFacing) = 5;
}
// Jump values go into parameter slots named by index constants, and the command starts in parallel
// mode.
void JumpDefaults(cEdCommand& c)
{
    c.m_nTime = 1;
    c.m_bParallel = 1;
    c.m_vParam.At(kJumpFastSpeed) = 100;
    c.m_vParam.At(kJumpMaxHeight) = 7;
    c.m_vParam.At(kJumpSlowSpeed) = 0;
    c.m_vParam.At(kJumpMinHeight) = 4;
}
// Flow operations take no time and run in parallel by default.
void FlowOpDefaults(cEdCommand& c)
{
    c.m_nTime = 0;
    c.m_bParallel = 1;
}
// Stage clear starts with time 0, not parallel, and stage number 1, the minimum of its edit.
void StageClearDefaults(cEdCommand& c)
{
    c.m_nTime = 0;
    c.m_bParallel = 0;
    c.m_vParam.At(kClearStageNo) = 1;
}
// The game wait of 20 lies within its 0 to 999 edit.
void GameWaitDefaults(cEdCommand& c)
{
    c.m_nTime = 0;
    c.m_bParallel = 0;
    c.m_vParam.At(kGameWaitTime) = 20;
}
// Graphic 1 matches the minimum of edit 1036.
void ShotDefaults(cEdCommand& c)
{
    c.m_nTime = 1;
    cEdShot& s = *c.m_pShot;
    s.m_nGraphic = 1;
    s.m_nSpeed = 20;
    s.m_nPower = 1;
    s.m_bPassBlock = 1;
    s.m_nZ = 3;
    s.m_nEffect = 1;
    c.m_nAnime = 1;
    c.m_nSound = 1;
}
// The sword defaults set no time, since ShowSwordTime writes the time from the sword type when the
// dialog opens.
void SwordDefaults(cEdCommand& c)
{
    cEdShot& s = *c.m_pShot;
    s.m_nPower = 10;
    s.m_bPassBlock = 1;
    s.m_bPassChara = 1;
    s.m_bVanishOnShot = 0;
    s.m_nZ = 3;
    s.m_nEffect = 1;
    c.m_nAnime = 1;
    c.m_nSound = 1;
}
// Base for the three summon kinds; each variant calls it first and then overrides fields.
void SummonDefaults(cEdCommand& c)
{
    c.m_nTime = 1;
    c.m_nAnime = 1;
    c.m_nSound = 1;
    c.m_pShot->m_nSummonIdx = 1;
}
// Block summons add failure on enemies, no failure on the player, and a mirrored X offset.
void BlockSummonDefaults(cEdCommand& c)
{
    SummonDefaults(c);
    c.m_pShot->m_bFailOnPlayer = 0;
    c.m_pShot->m_bFailOnEnemy = 1;
    c.m_pShot->m_bMirrorX = 1;
}
// Character summons add no score and a lifetime of 100 that is switched on.
void CharaSummonDefaults(cEdCommand& c)
{
    SummonDefaults(c);
    c.m_pShot->m_bNoScore = 1;
    c.m_pShot->m_bLifetime = 1;
    c.m_pShot->m_nLifetime = 100;
}
// Item summons inherit the character summon defaults, no score and lifetime included, and add a
// mirrored X offset.
void ItemSummonDefaults(cEdCommand& c)
{
    CharaSummonDefaults(c);
    c.m_pShot->m_bMirrorX = 1;
}

}  // namespace

// Fills rows 1 to 18 by index with operator[], so the caller's vector must already hold at least
// 19 rows.
void AddMovementShotKinds(std::vector<KindRow>& k)
{
    // These controls exist only in the straight movement's dialog.
    const Ctrls kLineDir = {Combo(1127, MOVF(m_nDirType), g_apszMoveDirTypes), Combo(1128, MOVF(m_nDir), g_apszDirections),
                            Check(1398, MOVF(m_bTurnReverses)), Combo(1129, MOVF(m_nTargetType), g_apszMoveTargetTypes),
                            Check(1397, MOVF(m_bTargetX)), Check(1149, MOVF(m_bTargetY)),
                            Check(1146, MOVF(m_bStopAtTarget)), Check(1147, MOVF(m_bNoJitter)),
                            Edit(1130, 1132, MOVF(m_nAngle), -7200, 7200), Edit(1133, 1134, MOVF(m_nAngleClone), -7200, 7200),
                            Check(1150, MOVF(m_bMirrorTurn)), Check(1396, MOVF(m_bNoMoveX)), Check(1148, MOVF(m_bNoMoveY))};
    // Here ids 1146 and 1148 bind the no-move fields, while kLineDir binds 1146 to stop-at-target
    // and 1148 to no-move Y. An id means a field only within its own row.
    const Ctrls kChargeDir = {Check(1146, MOVF(m_bNoMoveX)), Check(1148, MOVF(m_bNoMoveY))};
    // Kind 1 "ウエイト" (cWaitCmdDlg)
    k[1] = Row(207, TimeOne, kCommon, {}, 0);
    // Kind 2 "直線移動" (cLineMoveCmdDlg)
    k[2] = Row(208, MoveDefaults, Join({kLineDir, kTargetOffset, kKeepFacing, kMoveShared}), kMoveRules, 1);
    // The hook replaces the row's default update for kind 2, which is why the loop below leaves
    // kind 2 out.
    k[2].desc.pfnUpdate = LineMoveRules;
    // Kind 3 "地上折り返し移動" (cGroundMoveCmdDlg)
    k[3] = Row(259, MoveDefaults, kMoveShared, kMoveRules, 1);
    // Kind 4 "円移動" (cCircleMoveCmdDlg)
    k[4] = Row(260, CircleDefaults,
               Join({{Combo(1264, MOVF(m_nDir), g_apszRotations), Check(1144, MOVF(m_bMirrorX)),
                      Check(1145, MOVF(m_bMirrorY)), Check(1146, MOVF(m_bNoMoveX)), Check(1148, MOVF(m_bNoMoveY))},
                     kKeepFacing, {Combo(1126, MOVF(m_nSpecType), g_apszCircleSpecTypes)}, kTime, kClone,
                     {Edit(1118, 1119, MOVF(m_nSpeed), -180, 180), Edit(1120, 1121, MOVF(m_nSpeedClone), -180, 180),
                      Edit(1382, 1383, MOVF(m_nAngle), -7200, 7200), Edit(1384, 1385, MOVF(m_nAngleClone), -7200, 7200),
                      Edit(1124, 1125, MOVF(m_nDistance), -7200, 7200),
                      Edit(11241, 11271, MOVF(m_nDistanceClone), -7200, 7200), Edit(1183, 1184, MOVF(m_nRadius), 0, 20),
                      Edit(1386, 1387, MOVF(m_nRadiusClone), -20, 20)},
                     kMoveOther}),
               {{1113, 1126, Only(0)}, {1115, 1126, Only(0)}, {1118, 1126, Only(1)}, {1120, 1126, Only(1)}, {1263, 1400, 1}},
               1);
    // Kind 5 "突撃移動" (cChargeMoveCmdDlg)
    k[5] = Row(261, MoveDefaults, Join({kTargetOffset, kChargeDir, kKeepFacing, kMoveShared}), kMoveRules, 1);
    // Kind 6 "誘導移動" (cHomingMoveCmdDlg)
    k[6] = Row(214, HomingDefaults,
               Join({kTargetOffset, kChargeDir, {Check(1147, MOVF(m_bNoJitter))}, kKeepFacing,
                     {Edit(1169, 1170, MOVF(m_nRadius), 0, 10), Edit(1171, 1172, MOVF(m_nRadiusClone), 0, 10)},
                     kMoveShared}),
               kMoveRules, 1);
    // Kind 7 "画面外回避移動" (cAvoidMoveCmdDlg)
    k[7] = Row(262, MoveDefaults, Join({{Combo(1128, MOVF(m_nDir), g_apszDirections)}, kKeepFacing, kMoveShared}),
               kMoveRules, 1);
    // Kinds 3, 5, 6 and 7 only refresh the ratio label on update.
    for (int n : {3, 5, 6, 7}) k[n].desc.pfnUpdate = ShowMoveRatio;
    // Kind 2 is included here, since LineMoveRules updates the label but does not check the ratio.
    for (int n : {2, 3, 5, 6, 7}) k[n].desc.pfnCheckOk = CheckMoveRatio;
    // Kind 8 "移動の無効化" (cMoveOffCmdDlg)
    k[8] = Row(273, TimeOne, kCommon, {}, 1);
    // Kind 9 "向き変更" (cTurnCmdDlg)
    k[9] = Row(263, TurnDefaults, Join({kCommon, {Combo(1127, PARF(0), g_apszTurnFacings)}, kAnime, kSound}), {}, 0);
    // Kind 10 "ジャンプ" (cJumpCmdDlg)
    k[10] = Row(243, JumpDefaults,
                Join({{Combo(1178, PARF(0), g_apszJumpHeightModes), Edit(1309, 1310, PARF(1), 0, 200),
                       Edit(1305, 1306, PARF(2), 1, 20), Edit(1311, 1312, PARF(3), 0, 200), Edit(1307, 1308, PARF(4), 1, 20)},
                      kAnimeSound}),
                {{1309, 1178, Only(2)}, {1311, 1178, Only(2)}, {1307, 1178, Only(2)}}, 0);
    // Kind 11 "ショット" (cShotCmdDlg)
    k[11] = Row(209, ShotDefaults,
                Join({kCommon,
                      {Edit(1036, 1037, SHOTF(m_nGraphic), 1, 120), Plain(kCtlButton, 1446), Plain(kCtlPreview, 1070)},
                      kFormation, kCountDir,
                      {Edit(1259, 1260, SHOTF(m_nCloneCount), 0, 20), Check(1063, SHOTF(m_bAimTarget)),
                       Edit(1130, 1132, SHOTF(m_nAngle), -7200, 7200), Edit(1133, 1134, SHOTF(m_nAngleClone), -7200, 7200),
                       Check(1158, SHOTF(m_bMirrorTurn)), Edit(11135, 11136, SHOTF(m_nSpread), 0, 180),
                       Check(1062, SHOTF(m_bPosByAngle)), Edit(1046, 1047, SHOTF(m_nOffsetXClone), -640, 640),
                       Edit(1050, 1054, SHOTF(m_nOffsetYClone), -640, 640)},
                      kLaunchOffset, kAnimeSound, kShotLook, kShotMoveType,
                      {Check(1064, SHOTF(m_bScrollSync)), Edit(1118, 1119, SHOTF(m_nSpeed), -200, 200),
                       Edit(1120, 1121, SHOTF(m_nSpeedClone), -200, 200), Check(1177, SHOTF(m_bAccel)),
                       Edit(1126, 1127, SHOTF(m_nAccel), -200, 200), Edit(1129, 1135, SHOTF(m_nAccelClone), -200, 200),
                       Check(1176, SHOTF(m_bRange)), Edit(1122, 1123, SHOTF(m_nRange), 0, 64),
                       Edit(11240, 11270, SHOTF(m_nRangeClone), -40, 40), Check(1157, SHOTF(m_bNoVanishAtEnd)),
                       Check(1393, SHOTF(m_bLifetime)), Edit(1394, 1395, SHOTF(m_nLifetime), 1, 999),
                       Edit(11241, 11271, SHOTF(m_nLifetimeClone), -99, 99), Check(1146, SHOTF(m_bVanishOnShot)),
                       Edit(1124, 1125, SHOTF(m_nVanishValue), 1, 9), Check(1149, SHOTF(m_bPassBlock)),
                       Check(1150, SHOTF(m_bPassChara))}}),
                Join({kShotLookRules,
                      {{1126, 1177, 1}, {1129, 1177, 1}, {1122, 1176, 1}, {11240, 1176, 1}, {1157, 1176, 1},
                       {1394, 1393, 1}, {11241, 1393, 1}, {1124, 1146, 1}}}),
                2);
    // Applies the formation and move type parameters when the dialog opens.
    k[11].desc.pfnInit = ShotInit;
    // Handles combo changes and the graphic picker button.
    k[11].desc.pfnChanged = ShotChanged;
    // Redraws the graphic preview.
    k[11].desc.pfnDraw = DrawShotPreview;
    // Kind 12 "ソード" (cSwordCmdDlg)
    k[12] = Row(224, SwordDefaults,
                Join({kTime, kParallel, {ListCombo(1221, SHOTF(m_nMoveType), kItemsSwordType)}, kShotLook, kAnimeSound}),
                kShotLookRules, 2);
    // Fills the time edit from the sword type when the dialog opens.
    k[12].desc.pfnInit = ShowSwordTime;
    // Handles changes of sword type and drop source.
    k[12].desc.pfnChanged = SwordChanged;
    // Kinds 13 to 15: the summons (cBlockSummonCmdDlg, cCharaSummonCmdDlg, cItemSummonCmdDlg).
    const Ctrls kSummon = Join({kCommon, {ListCombo(1379, SHOTF(m_nSummonSrc), kItemsSummonSource)}, kFormation,
                                kCountDir, kLaunchOffset, kAnimeSound});
    // Summon lifetimes allow up to 9999, where the shot's lifetime edit stops at 999.
    const Ctrls kLifetime = {Check(1393, SHOTF(m_bLifetime)), Edit(1394, 1395, SHOTF(m_nLifetime), 1, 9999)};
    k[13] = Row(258, BlockSummonDefaults,
                Join({kSummon, {ListCombo(1385, SHOTF(m_nSummonIdx), kItemsSummonBlock, 1),
                                Combo(1129, SHOTF(m_nBlockMode), g_apszBlockSummonTypes),
                                Check(1054, SHOTF(m_bFailOnPlayer)), Check(1057, SHOTF(m_bFailOnEnemy))}}),
                {{1379, 1129, Only(0) | Only(2)}, {1385, 1129, Only(0) | Only(2)}, {1054, 1129, Only(0) | Only(2)},
                 {1057, 1129, Only(0) | Only(2)}},
                2);
    // The block summon's index list is refilled from its own list.
    k[13].desc.pfnUpdate = RefillSummons<kItemsSummonBlock>;
    k[14] = Row(256, CharaSummonDefaults,
                Join({kSummon, kLifetime,
                      {ListCombo(1385, SHOTF(m_nSummonIdx), kItemsSummonChara, 1),
                       Combo(1129, SHOTF(m_nSummonForce), g_apszSummonFactionTypes),
                       Edit(1261, 1262, SHOTF(m_nForce), 0, 8), Check(1382, SHOTF(m_bFaceOpposite)),
                       Check(1381, SHOTF(m_bNoScore))}}),
                {{1394, 1393, 1}, {1261, 1129, Only(2)}}, 2);
    // The character summon's index list is refilled from its own list.
    k[14].desc.pfnUpdate = RefillSummons<kItemsSummonChara>;
    k[15] = Row(257, ItemSummonDefaults,
                Join({kSummon, kLifetime, {ListCombo(1385, SHOTF(m_nSummonIdx), kItemsSummonItem, 1)}}),
                {{1394, 1393, 1}}, 2);
    // The item summon's index list is refilled from its own list.
    k[15].desc.pfnUpdate = RefillSummons<kItemsSummonItem>;
    // All three summon kinds share the same formation init and change hooks; only their update
    // hooks and lists differ.
    for (int n : {13, 14, 15}) {
        k[n].desc.pfnInit = ApplyFormation;
        k[n].desc.pfnChanged = SummonChanged;
    }
    // Kind 16 "フローの操作" (cFlowOpCmdDlg)
    k[16] = Row(225, FlowOpDefaults,
                {Combo(1178, PARF(0), g_apszFlowOperations), Combo(11175, PARF(1), g_apszFlowTargets),
                 Combo(1096, PARF(2), g_apszFlowIds)},
                {{1096, 11175, Only(2)}}, 0);
    // Kind 17 "ステージクリア" (cStageClearCmdDlg)
    k[17] = Row(245, StageClearDefaults,
                {Combo(1313, PARF(0), g_apszClearDestinations), Edit(1314, 1315, PARF(1), 1, 99), Check(1437, PARF(2)),
                 Edit(1316, 1317, PARF(3), 0, 999), Edit(1318, 1319, PARF(4), 0, 999)},
                {{1314, 1313, Only(1)}, {1316, 1437, 1}, {1318, 1437, 1}}, 0);
    // Kind 18 "ゲームウエイト" (cGameWaitCmdDlg): its time edit is parameter 0.
    k[18] = Row(244, GameWaitDefaults, {Edit(1113, 1114, PARF(0), 0, 999)}, {}, 0);
}
