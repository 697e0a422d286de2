// The commands that change a status, a picture, an animation, an effect or a sound at once:
// kinds 23 to 27, 29, 30 and 32 to 35. They run once and are shared with the item commands.
#include "actor_globals.h"
#include "character.h"
#include "command.h"
#include "command_layout.h"
#include "executors.h"
#include "move_commands.h"
#include "palette.h"
#include "scene_stage.h"
#include "sound_request.h"
#include "stage.h"
#include "stage_values.h"

namespace {

// The order matters: these values are compared directly with the command's kStat2Whose parameter.
enum { kWhoSelf, kWhoTarget, kWhoSystem };
// These values are compared directly with kStat2State, so the order must follow the command's
// state list.
enum { kFlagVanish, kFlagTransparent, kFlagFixFacing, kFlagFly, kFlagInvincible, kFlagGiant, kFlagScrollSync };
enum { kBackShow, kBackHide, kBackToggle };

// A command changed a live character's size: the grids hold the boxes they were built with,
// and the characters stepped after this one may search the block characters' grid.
void BoxChanged()
{
    g_pStageScene->m_Grids.Changed();
}

void SetCharaFlag(cChara& chara, int nWhich, int nValue)
{
    switch (nWhich) {
    case kFlagVanish:
        // A computer character is only marked to vanish. A player loses its HP instead, so it dies
        // by the usual HP path.
        if (chara.m_bCom)
            chara.m_bVanish = 1;
        else
            chara.m_nHP = 0;
        // m_bHpCheck is raised only when the changed character is not the scene's current one, for
        // example when the command targets chara.m_pTarget.
        if (&chara != g_pStageScene->m_pCurChara) g_pStageScene->m_bHpCheck = 1;
        break;
    case kFlagTransparent: chara.m_Entry.m_bTransparent = static_cast<BYTE>(nValue); break;
    case kFlagFixFacing: chara.m_Entry.m_bFixFacing = static_cast<BYTE>(nValue); break;
    case kFlagFly:
        // Flying applies only to players, and it always changes player 0 rather than the character
        // passed in.
        if (chara.m_bCom) break;
        g_Players.At(0).SetFlyMode(nValue, TRUE);
        BoxChanged();
        break;
    case kFlagInvincible: chara.m_Entry.m_nInvincible = static_cast<BYTE>(nValue); break;
    case kFlagGiant: {
        // A scale below 1 would collapse the character's sizes: it counts as 1.
        const int nScale = nValue < 1 ? 1 : nValue;
        // SetScale receives both the new scale and the old one still held in m_nScale, so the
        // entry must be updated only after this call.
        chara.SetScale(nScale, chara.m_Entry.m_nScale);
        chara.m_Entry.m_nScale = static_cast<BYTE>(nScale);
        // Players also rebuild their hit-box view, so it shows the new scale.
        if (!chara.m_bCom) g_Players.At(0).BuildHitBoxView();
        BoxChanged();
        break;
    }
    case kFlagScrollSync:
        chara.m_Entry.m_bScrollSync = static_cast<BYTE>(nValue);
        // Both the stored entry byte and the live flag are set, so they do not disagree.
        chara.m_bAutoScrollSync = nValue;
        break;
    default: break;
    }
}

}  // namespace

void DoStatus2(cChara& chara, const cEdCommand& cmd)
{
    const cVector<int>& p = cmd.m_vParam;
    const int nWhich = p.At(kStat2State), nValue = p.At(kStat2Value);
    switch (p.At(kStat2Whose)) {
    case kWhoSelf: SetCharaFlag(chara, nWhich, nValue); break;
    case kWhoTarget:
        // With no target, the command does nothing.
        if (chara.m_pTarget) SetCharaFlag(*chara.m_pTarget, nWhich, nValue);
        break;
    case kWhoSystem:
        // For the system, state 0 sets the horizontal auto-scroll and state 1 the vertical one,
        // each at the stage's scroll speed. Any other state is ignored.
        if (nWhich == 0) g_pStageScene->m_ScrollX.SetAutoScroll(nValue, g_StageValues.nScrollSpeedX);
        if (nWhich == 1) g_pStageScene->m_ScrollY.SetAutoScroll(nValue, g_StageValues.nScrollSpeedY);
        break;
    default: break;
    }
}

void DoGetItem(cChara&, const cEdCommand& cmd)
{
    const cVector<int>& p = cmd.m_vParam;
    // Palette 0 is the common palette; any other value uses the stage's own item palette.
    const cVector<cEdItem>& items = p.At(kGetItemPalette) == 0 ? g_CommonPalette.m_vItem : g_Stage.m_vPltItem;
    // A copy: the item's commands may change the palette it came from.
    const cVector<cEdCommand> cmds = items.At(p.At(kGetItemIndex)).m_vCmd;
    // The end request is overwritten by player 0's result, whichever character ran the command.
    g_pStageScene->m_nEndRequest = g_Players.At(0).RunItemCommands(cmds);
}

void DoChangeGraphic(cChara& chara, const cEdCommand& cmd)
{
    const cVector<int>& p = cmd.m_vParam;
    chara.m_Entry.m_nGraphicSet = static_cast<BYTE>(p.At(kGraphicSet));
    chara.m_Entry.m_nGraphic = static_cast<short>(p.At(kGraphicNo));
    chara.m_Entry.m_nGraphicOffset = static_cast<short>(p.At(kGraphicOffset));
    // m_nSetup follows the new graphic number, because BuildPicSource picks the picture by
    // m_nSetup.
    chara.m_nSetup = chara.m_Entry.m_nGraphic;
}

void DoChangeAnimeSet(cChara& chara, const cEdCommand& cmd)
{
    chara.SetAnimeSet(static_cast<short>(cmd.m_vParam.At(kDatabaseIndex)), FALSE);
}

void DoRunAnime(cChara& chara, const cEdCommand& cmd)
{
    const cVector<cVector<ANIMEFRAME>>& frames = g_AnimeFrames.At(cmd.m_vParam.At(kDatabaseIndex));
    const cFlowInst* pFlow = g_pStageScene->m_pCurFlow;
    // The new animation goes to the front, so it is the newest entry when CurrentAnimeValue scans
    // the list.
    chara.m_RunAnimes.emplace_front();
    RUNANIME& anime = chara.m_RunAnimes.front();
    anime.player.SetAnimations(frames);
    // The key is the running flow's serial, or 0 when no flow is running.
    anime.nKey = pFlow ? static_cast<int>(pFlow->m_nSerial) : 0;
    anime.player.RestartAnime(0, TRUE);
}

void DoCharaEffect(cChara& chara, const cEdCommand& cmd)
{
    const cVector<int>& p = cmd.m_vParam;
    chara.m_CharaEffect.Start(static_cast<short>(p.At(kPixelEffectIndex)), p.At(kPixelEffectMode),
                              p.At(kPixelEffectLoop));
}

void DoScreenEffect(cChara&, const cEdCommand& cmd)
{
    const cVector<int>& p = cmd.m_vParam;
    cScreenEffect& screen = g_pStageScene->m_ScreenEffect;
    screen.m_Effect.StartScreen(static_cast<short>(p.At(kPixelEffectIndex)), p.At(kPixelEffectMode),
                                p.At(kPixelEffectLoop));
}

void DoScreenColour(cChara&, const cEdCommand& cmd)
{
    // Red, green, blue, degree, restore, duration, flash, flash count; a short list reads 0.
    int anParam[8];
    // For example, a command with 5 parameters reads flash, flash count and duration-after-restore
    // as 0. No index past the vector's size is read.
    for (size_t i = 0; i < 8; ++i) anParam[i] = i < cmd.m_vParam.size() ? cmd.m_vParam[i] : 0;
    g_pStageScene->m_ScreenEffect.m_Color.Set(anParam);
}

void DoBackground(cChara&, const cEdCommand& cmd)
{
    const cVector<int>& p = cmd.m_vParam;
    const int nBack = p.At(kBackgroundNo);
    // Background numbers start at 1. For example, 1 selects index 0, and 0 or any number above the
    // count is ignored.
    if (nBack < 1 || nBack > g_Stage.m_vBack.GetSize()) return;
    int& bShown = g_Stage.m_vBack[static_cast<size_t>(nBack - 1)].m_bShown;
    switch (p.At(kBackgroundAction)) {
    case kBackShow: bShown = 1; break;
    case kBackHide: bShown = 0; break;
    case kBackToggle: bShown = !bShown; break;
    default: break;
    }
}

void DoPlaySound(cChara& chara, const cEdCommand& cmd)
{
    // With m_bMuteOffScreen set, an off-screen character plays nothing.
    if (cmd.m_bMuteOffScreen && !IsCharaOnScreen(chara)) return;
    RequestDbSE(static_cast<short>(cmd.m_vParam.At(kDatabaseIndex)));
}

void DoPlayBgm(cChara&, const cEdCommand& cmd)
{
    const cVector<int>& p = cmd.m_vParam;
    cSceneStage::RequestBgm(g_SaveData, p.At(kBgmIndex), p.At(kBgmLoop));
}
