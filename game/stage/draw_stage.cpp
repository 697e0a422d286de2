#include "scene_stage.h"

#include "actor_globals.h"
#include "back_layers.h"
#include "charcount.h"
#include "display.h"
#include "game_mode.h"
#include "shot_obj.h"
#include "stage.h"
#include "stage_host.h"
#include "surface.h"
#include "system.h"

namespace {

constexpr int kZCount = 8;
// System texts under the play: single-stage test play, and a stage started by the Editor.
constexpr int kTextQuitHint = 26;
constexpr int kTextTitleHint = 25;

}  // namespace

const char* SystemTerm(int n)
{
    const cVector<cString>& terms = g_System.m_vstrTerms;
    return n >= 0 && n < terms.GetSize() ? terms[n].GetStr() : "";
}

void cSceneStage::DrawPictures(DDSURFACEDATA* lpDst, BYTE nLayer, BOOL bFreeze)
{
    // Each picture knows its own surface; a finished one goes with it.
    for (auto it = m_PictureList.begin(); it != m_PictureList.end();) {
        if (it->m_nLayer != nLayer || !it->Draw(lpDst, bFreeze)) {
            ++it;
            continue;
        }
        ReleaseStagePicture(it->m_lpSurface);
        it = m_PictureList.erase(it);
    }
}

// Drawing advances the stage (animations, effects, picture timers, layer offsets; a finished
// death unlinks its character), so the frame runs whole without a display too: the blits
// then draw nothing, and only the parts that do nothing but draw are left out.
void cSceneStage::DrawStage(int bPlay, int bFreeze, int bStatus, int bBottomText)
{
    DDSURFACEDATA* lpDst = &BackBufferSD;
    const bool bDisplay = DDHasTarget(lpDst);
    if (m_ScreenEffect.m_Effect.m_nEffect != 0) DDSelectRenderTarget(TRUE);
    StepBackScroll();
    DrawBackLayers(lpDst, 0);
    if (!bPlay && m_nState == kStatePause && g_System.m_bHidePlacedOnPause) {
        DrawBackLayers(lpDst, 1);
        DrawScreenColor(lpDst, bFreeze);
        return;
    }
    DrawPictures(lpDst, 0, bFreeze);
    DrawMapCells(lpDst, 0);

    // Player 1, the items, the characters and the shots, by Z when the stage says so.
    const BOOL bZ = g_Stage.m_bZOrder;
    for (int z = 0; z < (bZ ? kZCount : 1); ++z) {
        if (!g_Players.empty() && (!bZ || g_Players.front().m_Entry.m_nZ == z)) DrawPlayer(bFreeze);
        for (cItemObj& item : g_ItemList) {
            if ((!bZ || item.m_Entry.m_nZ == z) && item.m_bActive) item.Draw(lpDst, bFreeze);
        }
        for (auto it = g_CharaList.begin(); it != g_CharaList.end();) {
            cComChara& chara = *it++;
            if (!bZ || chara.m_Entry.m_nZ == z) DrawChara(chara, bFreeze);
        }
        for (cShotObj& shot : m_ShotList) {
            if ((!bZ || shot.m_Shot.m_nZ == z) && shot.IsOnScreen()) shot.Draw(lpDst, bFreeze);
        }
    }

    DrawBackLayers(lpDst, 1);
    DrawMapCells(lpDst, 1);
    if (!g_Players.empty() && g_Players.front().m_nSight) g_Players.front().DrawSight(lpDst);
    DrawPictures(lpDst, 1, bFreeze);

    for (auto it = m_EffectList.begin(); it != m_EffectList.end();) {
        if (it->Draw(lpDst, bFreeze)) it = m_EffectList.erase(it);
        else ++it;
    }
    for (auto it = m_MsgList.begin(); it != m_MsgList.end();) {
        if (it->Draw(lpDst, bFreeze)) it = m_MsgList.erase(it);
        else ++it;
    }
    for (auto it = m_WaitObjList.begin(); it != m_WaitObjList.end();) {
        if (!(*it)->Draw(bFreeze)) {
            ++it;
            continue;
        }
        delete *it;
        it = m_WaitObjList.erase(it);
    }

    DrawScreenEffect(bFreeze);
    if (bDisplay) DrawStatusWindow(lpDst);
    DrawTime(lpDst, bStatus);
    if (bDisplay && bBottomText && (g_pStageHost->IsSingleStage() || g_pStageHost->IsByEditor())) {
        const char* pszText = SystemTerm(g_pStageHost->IsSingleStage() ? kTextQuitHint : kTextTitleHint);
        g_pStageHost->DrawText(320 - 8 * GetCharCount(pszText), 456, pszText);
    }
    DrawScreenColor(lpDst, bFreeze);
}

void cSceneStage::DrawPlayer(BOOL bFreeze)
{
    DDSURFACEDATA* lpDst = &BackBufferSD;
    cPlayer& player = g_Players.front();
    player.UpdateScreenRect();
    if (!player.m_bDead) {
        player.DrawWithHitBoxes(lpDst, bFreeze);
        player.DrawHpGauge(lpDst);
        player.DrawSpGauge(lpDst);
        return;
    }
    if (!player.DrawCharaEffect(lpDst, bFreeze)) return;
    // The death has been shown: the next try, the miss menu or the game over.
    m_nStep = 0;
    if (g_pStageHost->GameMode() == kGameReplay) {
        g_SaveData.RestoreStageStart(TRUE);
        SetStage(TRUE, TRUE);
        m_nState = kStateIntro;
        return;
    }
    if (!TakeLife(g_SaveData, g_pStageHost->IsSingleStage())) {
        m_nState = kStateGameOver;
        return;
    }
    g_SaveData.RestoreStageStart(FALSE);
    if (g_pStageHost->RecordKind() == 0 && g_System.m_bStoryMapOnDeath) {
        m_nState = kStateMissMenu;
        return;
    }
    SetStage(TRUE, FALSE);
    m_nState = kStateIntro;
}

int cSceneStage::DrawChara(cComChara& chara, BOOL bFreeze)
{
    DDSURFACEDATA* lpDst = &BackBufferSD;
    if (chara.m_bDead) {
        if (!chara.DrawCharaEffect(lpDst, bFreeze)) return 0;
        UnlinkChara(&chara);
        return 1;
    }
    if (chara.m_bActive) {
        chara.UpdateScreenRect();
        // A transparent character shows nothing; only its effect moves on.
        if (chara.m_Entry.m_bTransparent) {
            chara.StepCharaEffect(bFreeze);
            return 0;
        }
        chara.Draw(lpDst, bFreeze);
        chara.DrawHpGauge(lpDst);
        chara.DrawSpGauge(lpDst);
        chara.DrawHeldItem(lpDst);
        return 0;
    }
    if (chara.m_CharaEffect.m_nEffect != 0) chara.StepCharaEffect(bFreeze);
    return 0;
}
