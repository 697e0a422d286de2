// The player's body and boxes by its flying mode, the view of its boxes and its sight.
#include <algorithm>

#include "blit.h"
#include "frame.h"
#include "numeric.h"
#include "pic_source.h"
#include "player.h"
#include "scene_stage.h"
#include "stage.h"
#include "stage_pictures.h"

namespace {

enum { kBodyRangeChara, kBodyRangeShot, kBodyRangeShotChara, kBodyRangeCell };
enum { kViewBody, kViewContact, kViewItem, kViewShot };
enum { kViewHidden, kViewFilled, kViewOutline };
enum { kSightForwardCircle = 2, kSightForwardSquare = 4 };
constexpr int kPositionBottom = 1;
constexpr int kViewColourCount = 8;

// A box of the given size centred in the 32-dot cell, measured from the body's corner.
void CentreBox(HITBOXDEF& box, const HITSIZE& size, int nPicOfsX, int nPicOfsY)
{
    // The box is centred in the 32-dot cell, then moved by the body's picture offset so it is
    // measured from the body's corner. A width of 20 with an offset of 6 gives a left of 16 - 10 -
    // 6 = 0. The base fields keep the unscaled values for later scaling.
    box.nLeft = box.nBaseLeft = 16 - (size.nWidth >> 1) - nPicOfsX;
    box.nTop = box.nBaseTop = 16 - (size.nHeight >> 1) - nPicOfsY;
    box.nW = box.nBaseW = size.nWidth;
    box.nH = box.nBaseH = size.nHeight;
}

HITBOXVIEW MakeView(int nKind, int w, int h, int nMode, int nColour)
{
    HITBOXVIEW v;
    v.nKind = nKind;
    // Any mode other than filled or outline becomes hidden.
    v.nMode = nMode == kViewFilled || nMode == kViewOutline ? nMode : kViewHidden;
    // A colour index outside 0..7 falls back to 0. The colours sit four apart so that
    // DrawWithHitBoxes can add 0..3 to them for the blink.
    v.nColour = 208 + 4 * (nColour >= 0 && nColour < kViewColourCount ? nColour : 0);
    v.w = w;
    v.h = h;
    return v;
}

}  // namespace

void cPlayer::ScaleHitBoxes(int nScale)
{
    // All three boxes are scaled together so they stay in proportion to the body.
    m_BodyBox.Scale(nScale);
    m_ShotBox.Scale(nScale);
    m_ItemBox.Scale(nScale);
}

void cPlayer::UpdateHitBoxX()
{
    // Each box is placed from the same position; UpdateHitBoxY does the same for Y.
    m_BodyBox.PlaceX(m_dX);
    m_ShotBox.PlaceX(m_dX);
    m_ItemBox.PlaceX(m_dX);
}

void cPlayer::UpdateHitBoxY()
{
    m_BodyBox.PlaceY(m_dY);
    m_ShotBox.PlaceY(m_dY);
    m_ItemBox.PlaceY(m_dY);
}

void cPlayer::GetBodySize(int* pOfsX, int* pOfsY, int* pW, int* pH) const
{
    // Flying and walking each have their own block size and vertical position.
    const HITSIZE& size = m_bFly ? g_Stage.m_PlayerFlyBlock : g_Stage.m_PlayerWalkBlock;
    const int nPosition = m_bFly ? g_Stage.m_nPlayerBlockPosFly : g_Stage.m_nPlayerBlockPosWalk;
    *pW = size.nWidth;
    *pH = size.nHeight;
    *pOfsX = (32 - size.nWidth) >> 1;
    *pOfsY = nPosition == kPositionBottom ? 32 - size.nHeight : (32 - size.nHeight) >> 1;
}

void cPlayer::SetFlyMode(int nFly, BOOL bScale)
{
    m_Entry.m_nFly = static_cast<BYTE>(nFly);
    // The old mode is kept so that a change sets m_nFlyChangeCount to 2, and leaving flight zeroes
    // every speed.
    const int bWasFlying = m_bFly;
    cGameObj::SetFlyMode(nFly);
    if (m_bFly != bWasFlying) m_nFlyChangeCount = 2;
    if (bWasFlying && !m_bFly) m_dVX = m_dVY = m_dMoveX = m_dMoveY = 0.0;

    int nOfsX, nOfsY, w, h;
    GetBodySize(&nOfsX, &nOfsY, &w, &h);
    // Current and base sizes are set together, so a later scaling starts from the unscaled values.
    m_nW = m_nBaseW = w;
    m_nH = m_nBaseH = h;
    m_nPicOfsX = m_nBasePicOfsX = nOfsX;
    m_nPicOfsY = m_nBasePicOfsY = nOfsY;
    m_nPicW = m_nBasePicW = 32;
    m_nPicH = m_nBasePicH = 32;

    const cEdStage& st = g_Stage;
    // The entry's body range picks the contact box; an unknown value leaves the box as it was.
    switch (m_Entry.m_nBodyHitRange) {
    case kBodyRangeChara: {
        const HITSIZE& size = m_bFly ? st.m_PlayerFlyChara : st.m_PlayerWalkChara;
        const int nPosition = m_bFly ? st.m_nPlayerCharaPosFly : st.m_nPlayerCharaPosWalk;
        SetBodyBox(nPosition == kPositionBottom, size.nWidth, size.nHeight);
        break;
    }
    case kBodyRangeShot: SetBodyBox(FALSE, st.m_PlayerShot.nWidth, st.m_PlayerShot.nHeight); break;
    case kBodyRangeShotChara: SetBodyBox(FALSE, st.m_PlayerShotChara.nWidth, st.m_PlayerShotChara.nHeight); break;
    case kBodyRangeCell: SetBodyBox(FALSE, 32, 32); break;
    default: break;
    }
    CentreBox(m_ShotBox, st.m_PlayerShot, nOfsX, nOfsY);
    CentreBox(m_ItemBox, st.m_PlayerItem, nOfsX, nOfsY);

    // Scaling runs after every unscaled size and box is set; Init passes FALSE and calls SetScale
    // itself afterwards.
    if (bScale) {
        ScaleSizes(Scale());
        ScaleHitBoxes(Scale());
    }
    // The box views are rebuilt because the sizes they copy have changed.
    BuildHitBoxView();
}

void cPlayer::BuildHitBoxView()
{
    const cEdStage& st = g_Stage;
    m_vHitBoxView.clear();
    m_vHitBoxView.push_back(MakeView(kViewBody, m_nW, m_nH, st.m_nPlayerBlockShow, st.m_nPlayerBlockColor));
    m_vHitBoxView.push_back(
        MakeView(kViewItem, m_ItemBox.nW, m_ItemBox.nH, st.m_nPlayerItemShow, st.m_nPlayerItemColor));
    m_vHitBoxView.push_back(
        MakeView(kViewContact, m_BodyBox.nW, m_BodyBox.nH, st.m_nPlayerCharaShow, st.m_nPlayerCharaColor));
    m_vHitBoxView.push_back(
        MakeView(kViewShot, m_ShotBox.nW, m_ShotBox.nH, st.m_nPlayerShotShow, st.m_nPlayerShotColor));
    // Smaller boxes are drawn over larger ones.
    std::stable_sort(m_vHitBoxView.begin(), m_vHitBoxView.end(), [](const HITBOXVIEW& a, const HITBOXVIEW& b) {
        // Areas are compared as 64-bit products. stable_sort keeps the push order for equal areas:
        // body, item, contact, shot.
        return static_cast<long long>(a.w) * a.h > static_cast<long long>(b.w) * b.h;
    });
}

void cPlayer::DrawWithHitBoxes(DDSURFACEDATA* lpDst, BOOL bHold)
{
    Draw(lpDst, bHold);
    // On an 8-bit DirectDraw surface the colour gets no blink offset.
    const bool b8Bit = !DDIsDirect3D() && g_DD.nBitsPerPixel == 8;
    for (HITBOXVIEW& v : m_vHitBoxView) {
        if (v.nMode == kViewHidden) continue;
        // The body view has no box of its own, so it is drawn at the picture offset alone.
        const HITBOXDEF* pBox = v.nKind == kViewContact ? &m_BodyBox
                                : v.nKind == kViewItem  ? &m_ItemBox
                                : v.nKind == kViewShot  ? &m_ShotBox
                                                        : nullptr;
        v.x = m_rcScreen.left + m_nPicOfsX + (pBox ? pBox->nLeft : 0);
        v.y = m_rcScreen.top + m_nPicOfsY + (pBox ? pBox->nTop : 0);
        // nBlink runs from 0 to 31, and nBlink >> 3 adds 0..3, moving to the next colour every
        // eight frames.
        const DWORD dwColour = static_cast<DWORD>(b8Bit ? v.nColour : v.nColour + (v.nBlink >> 3));
        if (v.nMode == kViewFilled) DDFillSurface(lpDst, v.x, v.y, v.w, v.h, dwColour);
        else DDFrameRect(lpDst, v.x, v.y, v.w, v.h, 1, dwColour);
        // With bHold set the blink does not advance.
        if (!bHold && ++v.nBlink == 32) v.nBlink = 0;
    }
}

void cPlayer::UpdateScreenRect()
{
    const cSceneStage& scene = *g_pStageScene;
    const cScrollAxis& sx = scene.m_ScrollX;
    const cScrollAxis& sy = scene.m_ScrollY;
    // With the axis scrolling by itself, position and scroll are truncated apart, so the
    // player does not jitter against the moving window.
    m_rcScreen.left = sx.bAuto ? DoubleToInt(m_dX) - DoubleToInt(sx.dPos) - m_nPicOfsX
                               : DoubleToInt(m_dX - sx.dPos - m_nPicOfsX);
    m_rcScreen.top = sy.bAuto ? DoubleToInt(m_dY) - DoubleToInt(sy.dPos) - m_nPicOfsY
                              : DoubleToInt(m_dY - sy.dPos - m_nPicOfsY);
    // right and bottom are inclusive, hence the - 1.
    m_rcScreen.right = m_rcScreen.left + m_nPicW - 1;
    m_rcScreen.bottom = m_rcScreen.top + m_nPicH - 1;
}

void cPlayer::DrawSight(DDSURFACEDATA* lpDst)
{
    const int nShape = m_Entry.m_nSightShape;
    DDSURFACEDATA* lpMask = SysPicture(kSysPicSightMask);
    // A sight shape of 0, or a missing target or mask, draws nothing.
    if (nShape == 0 || !lpDst || !lpMask) return;
    const int W = lpMask->nWidth, H = lpMask->nHeight;
    // The mask is larger than the screen. This offset places the mask's centre over the centre of
    // the player's picture.
    int sx = static_cast<int>((W >> 1) - (m_nPicW >> 1) - m_rcScreen.left);
    if (nShape == kSightForwardCircle || nShape == kSightForwardSquare) {
        // The forward shapes move the mask's centre toward the facing by half the picture width
        // less m_nSight.
        const int nForward = (m_nPicW >> 1) - m_nSight;
        sx += m_nDir ? -nForward : nForward;
    }
    // The 640 x 480 window is kept within the mask on both axes.
    sx = std::max(0, std::min(sx, W - 640));
    const int sy = std::max(0, std::min(static_cast<int>((H >> 1) - (m_nPicH >> 1) - m_rcScreen.top), H - 480));
    DDBltRect(lpDst, 0, 0, 640, 480, lpMask, sx, sy, 1);
}
