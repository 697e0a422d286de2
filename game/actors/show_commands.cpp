// The commands that put something on the screen the player may have to wait for: the game
// wait (18), the message (19), the effect (28) and the picture (31). Without "一時停止" the
// item joins the stage's list and runs by its own time; with it the item is held on top of
// the frozen stage as the blocking action's display object while the pause thread waits,
// and is let go (with its surface) when the wait is over.
#include <utility>

#include "actor_globals.h"
#include "character.h"
#include "command.h"
#include "command_layout.h"
#include "database.h"
#include "move_commands.h"
#include "msg_text.h"
#include "scene_stage.h"
#include "shared_ops.h"
#include "sound_request.h"
#include "stage_anims.h"
#include "stage_host.h"

namespace {

enum { kWaitGame, kWaitMessage, kWaitEffect, kWaitPicture };
enum { kShowUntilKey, kShowUntilEnd, kShowTimed };
enum { kAtCentre, kAtChara, kAtPlayer, kAtScreenCell, kAtStageCell };
constexpr int kSeMessage = 11;

// A stage item held over the frozen stage by a blocking command.
template <class T>
class cHeldItem : public cWaitObj {
public:
    explicit cHeldItem(T item) : m_Item(std::move(item)) {}
    ~cHeldItem() override;
    int Draw(BOOL bFreeze) override { return m_Item.Draw(g_pStageHost->BackBuffer(), bFreeze); }

    T m_Item;
};

template <>
cHeldItem<cMsgText>::~cHeldItem()
{
    m_Item.ReleaseSurface();
}

template <>
cHeldItem<cEffectAnim>::~cHeldItem() = default;

template <>
cHeldItem<cPictureInst>::~cHeldItem()
{
    ReleaseStagePicture(m_Item.m_lpSurface);
}

// The stage position of a shown object of w x h: screen centre, the centre of the
// character's or player 1's picture, a screen cell or a stage cell, plus the offsets.
void ShowPosition(cChara& chara, int nType, int bx, int by, int ox, int oy, int w, int h, double* px, double* py)
{
    const cSceneStage& scene = *g_pStageScene;
    const double sx = scene.m_ScrollX.dPos, sy = scene.m_ScrollY.dPos;
    switch (nType) {
    case kAtChara:
    case kAtPlayer: {
        cGameObj& obj = nType == kAtChara ? static_cast<cGameObj&>(chara) : g_Players.At(0);
        obj.UpdateScreenRect();
        *px = obj.m_rcScreen.left + sx + (obj.m_nPicW >> 1) - (w >> 1) + ox;
        *py = obj.m_rcScreen.top + sy + (obj.m_nPicH >> 1) - (h >> 1) + oy;
        return;
    }
    case kAtScreenCell:
        *px = sx + bx * 32 + ox;
        *py = sy + by * 32 + oy;
        return;
    case kAtStageCell:
        *px = (bx + scene.m_ScrollX.nMargin) * 32 + ox;
        *py = (by + scene.m_ScrollY.nMargin) * 32 + oy;
        return;
    default:  // 0, and a type from no table
        *px = sx + 320 - (w >> 1) + ox;
        *py = sy + 240 - (h >> 1) + oy;
        return;
    }
}

}  // namespace

void DoGameWait(cChara&, const cEdCommand& cmd)
{
    const int nFrames = cmd.m_vParam.At(kGameWaitTime) * 6;
    cWaitDesc wait;
    wait.Set(kWaitGame, 0, nFrames, 0);
    g_pStageScene->RunBlocking(
        new cHeldItem<cMsgText>(cMsgText(kMsgTimer, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, kMsgTimed, nFrames, 1, 0, 0, 0)),
        wait, FALSE);
}

void DoMessage(cChara& chara, const cEdCommand& cmd)
{
    const cFlowInst* pFlow = g_pStageScene->m_pCurFlow;
    ShowMessage(chara, cmd, pFlow ? pFlow->m_bMsgWait : 0);
}

void ShowMessage(cChara& chara, const cEdCommand& cmd, BOOL bContinued)
{
    cSceneStage& scene = *g_pStageScene;
    if (scene.m_bClosing) return;
    const cVector<int>& p = cmd.m_vParam;
    const int nPlacement = p.At(kMsgPosition);
    int nKey = 0;
    if (nPlacement >= 1 && nPlacement <= 3) nKey = chara.m_nSerial;
    if (nPlacement >= 4 && nPlacement <= 6) nKey = g_Players.At(0).m_nSerial;
    const int nMode = p.At(kMsgShowTime), nTime = p.At(kMsgTime) * 6;
    cMsgText msg(kMsgText, &cmd.m_strText, 0, 0, 0, nPlacement, p.At(kMsgX), p.At(kMsgY), p.At(kMsgOffsetX),
                 p.At(kMsgOffsetY), p.At(kMsgKeepOnScreen), nMode, nTime, p.At(kMsgPause), nKey, bContinued,
                 p.At(kMsgShowVariables));
    if (!p.At(kMsgPause)) {
        scene.m_MsgList.push_back(msg);
        return;
    }
    cWaitDesc wait = scene.m_Wait;  // shown until the stage ends: the request stays as it was
    if (nMode == kShowUntilKey) {
        wait.Set(kWaitMessage, 1, 0, bContinued);
        if (!bContinued) RequestSE(kSeMessage);
    } else if (nMode == kShowTimed) {
        wait.Set(kWaitMessage, 0, nTime, bContinued);
    }
    scene.RunBlocking(new cHeldItem<cMsgText>(msg), wait, TRUE);
}

void DoShowEffect(cChara& chara, const cEdCommand& cmd)
{
    cSceneStage& scene = *g_pStageScene;
    const cVector<int>& p = cmd.m_vParam;
    const short nEffect = static_cast<short>(p.At(kEffectIndex));
    if (nEffect == 0) {
        scene.m_EffectList.clear();
        return;
    }
    const cEdEffect& entry = g_Database.m_vEffect.At(nEffect);
    const int w = EffectDisplaySize(entry.m_nWidth, p.At(kEffectScale));
    const int h = EffectDisplaySize(entry.m_nHeight, p.At(kEffectScale));
    double x = 0.0, y = 0.0;
    ShowPosition(chara, p.At(kEffectPosition), p.At(kEffectX), p.At(kEffectY), p.At(kEffectOffsetX),
                 p.At(kEffectOffsetY), w, h, &x, &y);
    cEffectAnim anim(nEffect, x, y, w, h, p.At(kEffectPause));
    if (!p.At(kEffectPause)) {
        scene.m_EffectList.push_back(anim);
        return;
    }
    cWaitDesc wait;
    wait.Set(kWaitEffect, 0, EffectFrameTime(anim.m_nEffect), 0);
    scene.RunBlocking(new cHeldItem<cEffectAnim>(anim), wait, FALSE);
}

void DoShowPicture(cChara& chara, const cEdCommand& cmd)
{
    cSceneStage& scene = *g_pStageScene;
    const cVector<int>& p = cmd.m_vParam;
    const short nPicture = static_cast<short>(p.At(kPictureIndex));
    if (nPicture == 0) {
        while (!g_PictureSurface.empty()) ReleaseStagePicture(&g_PictureSurface.front());
        scene.m_PictureList.clear();
        return;
    }
    DDSURFACEDATA* lpSD = LoadStagePicture(nPicture);
    if (!lpSD) return;
    const int w = PercentOf(lpSD->nWidth, p.At(kPictureScale)), h = PercentOf(lpSD->nHeight, p.At(kPictureScale));
    double x = 0.0, y = 0.0;
    ShowPosition(chara, p.At(kPicturePosition), p.At(kPictureX), p.At(kPictureY), p.At(kPictureOffsetX),
                 p.At(kPictureOffsetY), w, h, &x, &y);
    const int nMode = p.At(kPictureShowTime), nTime = p.At(kPictureTime) * 6;
    cPictureInst picture;
    picture.Set(nPicture, x, y, w, h, p.At(kPictureFront), p.At(kPictureScale), nMode, nTime, p.At(kPicturePause));
    picture.m_lpSurface = lpSD;
    if (!p.At(kPicturePause)) {
        scene.m_PictureList.push_back(picture);
        return;
    }
    cWaitDesc wait = scene.m_Wait;
    if (nMode == kShowUntilKey) wait.Set(kWaitPicture, 1, 0, 0);
    if (nMode == kShowTimed) wait.Set(kWaitPicture, 0, nTime, 0);
    scene.RunBlocking(new cHeldItem<cPictureInst>(picture), wait, FALSE);
}
