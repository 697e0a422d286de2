/*
 * Draws the two whole-screen looks of the stage each frame. DrawScreenEffect fills a
 * SCREFFECTSCREEN with the back buffer, two work pictures, player 1's screen centre and a
 * background callback, and RunScrEffect dispatches through the handler table by the entry's kind.
 * Most handlers copy the finished frame into a work picture, clear the back buffer and draw the
 * frame back transformed, then return the range over which the instance's progress is stepped.
 * DrawScreenColor drives cScreenColor: Set starts a tint, flash or restore, and Advance yields
 * each frame's level, applied as a Direct3D colour change or, at 8 bits per pixel, as a blended
 * palette.
 */
#include "screen_effect.h"

#include <cmath>

#include "actor_globals.h"
#include "blit.h"
#include "circle.h"
#include "database.h"
#include "display.h"
#include "effects.h"
#include "numeric.h"
#include "../gfx/palette.h"  // the display palette
#include "palettefx.h"
#include "pic_source.h"
#include "scene_stage.h"
#include "stage_pictures.h"
#include "transitions.h"

namespace {

constexpr int kScreenW = 640, kScreenH = 480;
constexpr DWORD kClearColour = 16;
const double kSqrt2 = std::sqrt(2.0);

// With bStep false, RunScrEffect returns 0 without stepping, so the effect goes on running.
constexpr SCREFFECTSTEP kNoStep = {false, 0, 0};

// Time-driven kinds (move, shake, blink) have their progress stepped from 0 up to the duration P0.
SCREFFECTSTEP StepOverTime(const int* P)
{
    return {true, 0, P[0]};
}

// Value-driven kinds have their progress stepped from P1 to P2, and what each one draws is read
// from the progress itself.
SCREFFECTSTEP StepOverRange(const int* P)
{
    return {true, P[1], P[2]};
}

// The finished frame into a work surface, and the back buffer cleared.
void CopyToWork(const SCREFFECTSCREEN& s, DDSURFACEDATA* lpWork)
{
    DDBltRect(lpWork, 0, 0, kScreenW, kScreenH, s.lpBack, 0, 0, 0);
    DDFillSurface(s.lpBack, 0, 0, kScreenW, kScreenH, kClearColour);
}

// How far a centre lies from the farther edge of its side.
int FarSide(int c, int nSide)
{
    // Example: centre 100 on a 640 side is below 320, so the result is 540, the distance to the
    // right edge.
    return c >= nSide / 2 ? c : nSide - c;
}

SCREFFECTSTEP ScrEffectNone(const int*, cEffectInst&, const SCREFFECTSCREEN&, BOOL)
{
    return kNoStep;
}

SCREFFECTSTEP ScrEffectMove(const int* P, cEffectInst& e, const SCREFFECTSCREEN& s, BOOL bFreeze)
{
    CopyToWork(s, s.lpWorkA);
    // The shift drawn is the one computed on the previous frame; the new one is computed after the
    // copy.
    DDBltRect(s.lpBack, e.m_nFirst, e.m_nSecond, kScreenW, kScreenH, s.lpWorkA, 0, 0, 0);
    if (!bFreeze) {
        // Linear from (P1, P2) at progress 0 to (P3, P4) at progress P0; e.g. P0 60, P1 0, P3 120
        // gives a first shift of 60 at progress 30.
        e.m_nFirst = DoubleToInt(static_cast<double>(P[3] - P[1]) / P[0] * e.m_dProgress + P[1]);
        e.m_nSecond = DoubleToInt(static_cast<double>(P[4] - P[2]) / P[0] * e.m_dProgress + P[2]);
    }
    return StepOverTime(P);
}

// The shake's swing between -P1 and +P1.
void Shake(const int* P, cEffectInst& e)
{
    // P0 is above 0 here because RunScrEffect checks it. Example: P0 60, P1 10, P2 3 gives 120 /
    // 360, about 0.33 dots per frame.
    const double dSpeed = static_cast<double>(P[2] * P[1] * 4) / (P[0] * 6);
    // m_nFirst holds the direction: 0 swings toward +P1 and 1 toward -P1. The shift is clamped at
    // each end before it turns.
    if (e.m_nFirst == 0) {
        e.m_dShift += dSpeed;
        if (e.m_dShift >= P[1]) {
            e.m_dShift = P[1];
            e.m_nFirst = 1;
        }
    } else {
        e.m_dShift -= dSpeed;
        if (e.m_dShift <= -P[1]) {
            e.m_dShift = -P[1];
            e.m_nFirst = 0;
        }
    }
}

SCREFFECTSTEP ScrEffectShakeX(const int* P, cEffectInst& e, const SCREFFECTSCREEN& s, BOOL bFreeze)
{
    CopyToWork(s, s.lpWorkA);
    DDBltRect(s.lpBack, DoubleToInt(e.m_dShift), 0, kScreenW, kScreenH, s.lpWorkA, 0, 0, 0);
    if (!bFreeze) Shake(P, e);
    return StepOverTime(P);
}

SCREFFECTSTEP ScrEffectShakeY(const int* P, cEffectInst& e, const SCREFFECTSCREEN& s, BOOL bFreeze)
{
    CopyToWork(s, s.lpWorkA);
    DDBltRect(s.lpBack, 0, DoubleToInt(e.m_dShift), kScreenW, kScreenH, s.lpWorkA, 0, 0, 0);
    if (!bFreeze) Shake(P, e);
    return StepOverTime(P);
}

SCREFFECTSTEP Split(const int* P, cEffectInst& e, const SCREFFECTSCREEN& s, BOOL bColumns)
{
    CopyToWork(s, s.lpWorkA);
    // The strip size is rounded up so the strips cover the whole side; e.g. 480 dots in 7
    // divisions gives 69.
    const int nStrip = SplitStrip(bColumns ? kScreenW : kScreenH, P[3]);
    DDSplitBlt(s.lpBack, 0, 0, kScreenW, kScreenH, nStrip, DoubleToInt(e.m_dProgress), s.lpWorkA, 0, 0, 0, bColumns);
    return StepOverRange(P);
}

SCREFFECTSTEP ScrEffectSplitX(const int* P, cEffectInst& e, const SCREFFECTSCREEN& s, BOOL)
{
    return Split(P, e, s, FALSE);
}

SCREFFECTSTEP ScrEffectSplitY(const int* P, cEffectInst& e, const SCREFFECTSCREEN& s, BOOL)
{
    return Split(P, e, s, TRUE);
}

SCREFFECTSTEP Wave(const int* P, cEffectInst& e, const SCREFFECTSCREEN& s, BOOL bFreeze, BOOL bColumns)
{
    CopyToWork(s, s.lpWorkA);
    DDWaveBlt(s.lpBack, 0, 0, kScreenW, kScreenH, P[3], e.m_dProgress, e.m_nFirst, s.lpWorkA, 0, 0, 0, bColumns);
    // The phase advances by one on each unfrozen frame and wraps from 359 back to 0.
    if (!bFreeze && ++e.m_nFirst >= 360) e.m_nFirst = 0;
    return StepOverRange(P);
}

SCREFFECTSTEP ScrEffectWaveX(const int* P, cEffectInst& e, const SCREFFECTSCREEN& s, BOOL bFreeze)
{
    return Wave(P, e, s, bFreeze, FALSE);
}

SCREFFECTSTEP ScrEffectWaveY(const int* P, cEffectInst& e, const SCREFFECTSCREEN& s, BOOL bFreeze)
{
    return Wave(P, e, s, bFreeze, TRUE);
}

SCREFFECTSTEP ScrEffectBlink(const int* P, cEffectInst& e, const SCREFFECTSCREEN& s, BOOL bFreeze)
{
    // While the state is 0 the background layers are drawn over the frame. The state flips once
    // the counter reaches P1, so the two looks alternate.
    if (e.m_nSecond == 0 && s.drawBackground) s.drawBackground();
    if (e.m_nFirst >= P[1]) {
        e.m_nFirst = 0;
        e.m_nSecond = !e.m_nSecond;
    }
    if (!bFreeze) ++e.m_nFirst;
    return StepOverTime(P);
}

SCREFFECTSTEP ScrEffectRotate(const int* P, cEffectInst& e, const SCREFFECTSCREEN& s, BOOL)
{
    CopyToWork(s, s.lpWorkB);
    // Rotates about the screen centre (320, 240), using the second work picture.
    DDRotationBlt(s.lpBack, 320, 240, kScreenW, kScreenH, 320, 240, DoubleToInt(e.m_dProgress), s.lpWorkB, 0, 0, 0);
    return StepOverRange(P);
}

SCREFFECTSTEP ScrEffectCircle(const int* P, cEffectInst& e, const SCREFFECTSCREEN& s, BOOL)
{
    CopyToWork(s, s.lpWorkA);
    const int cx = s.nCentreX, cy = s.nCentreY;
    // Each radius reaches the farther edge on its axis from player 1's centre, so the circle can
    // cover the whole screen.
    DDCircleBlt(s.lpBack, cx, cy, FarSide(cx, kScreenW), FarSide(cy, kScreenH), DoubleToInt(e.m_dProgress), s.lpWorkA,
                cx, cy, 0);
    return StepOverRange(P);
}

SCREFFECTSTEP ScrEffectZoom(const int* P, cEffectInst& e, const SCREFFECTSCREEN& s, BOOL)
{
    // The frame is copied without clearing. The back buffer is cleared only for a reduced view,
    // since an enlarged view covers all of it.
    DDBltRect(s.lpWorkB, 0, 0, kScreenW, kScreenH, s.lpBack, 0, 0, 0);
    const ZOOMVIEW z = ZoomView(e.m_dProgress, s.nCentreX, s.nCentreY);
    if (!z.bEnlarged) DDFillSurface(s.lpBack, 0, 0, kScreenW, kScreenH, kClearColour);
    // The size check skips drawing once the reduced picture has shrunk to nothing.
    if (z.w > 0 && z.h > 0 && z.sw > 0 && z.sh > 0)
        DDBlt(s.lpBack, z.x, z.y, z.w, z.h, s.lpWorkB, z.sx, z.sy, z.sw, z.sh, 1);
    return StepOverRange(P);
}

SCREFFECTSTEP ScrEffectLens(const int* P, cEffectInst& e, const SCREFFECTSCREEN& s, BOOL)
{
    // The lens centre is player 1's centre moved by P3, P4. The radius of √2 times the farther
    // distance reaches the corners; a distance of 400 gives about 566.
    const int cx = s.nCentreX + P[3], cy = s.nCentreY + P[4];
    const int nFar = std::max(FarSide(cx, kScreenW), FarSide(cy, kScreenH));
    const int nRadius = DoubleToInt(kSqrt2 * nFar);
    CopyToWork(s, s.lpWorkB);
    DDLensBlt(s.lpBack, cx, cy, nRadius, DoubleToInt(e.m_dProgress), s.lpWorkB, cx, cy, 0);
    return StepOverRange(P);
}

SCREFFECTSTEP ScrEffectMosaic(const int* P, cEffectInst& e, const SCREFFECTSCREEN& s, BOOL)
{
    CopyToWork(s, s.lpWorkB);
    DDMosaicBlt(s.lpBack, 0, 0, kScreenW, kScreenH, DoubleToInt(e.m_dProgress), s.lpWorkB, 0, 0, 0);
    return StepOverRange(P);
}

}  // namespace

// Entry kinds index this table directly, so its order must match the kind numbers.
const SCREFFECTHANDLER g_aScrEffectHandlers[kScrEffectKindCount] = {
    ScrEffectNone,  ScrEffectMove,  ScrEffectShakeX, ScrEffectShakeY, ScrEffectSplitX,
    ScrEffectSplitY, ScrEffectWaveX, ScrEffectWaveY,  ScrEffectBlink,  ScrEffectRotate,
    ScrEffectCircle, ScrEffectZoom,  ScrEffectLens,   ScrEffectMosaic,
};

int RunScrEffect(cEffectInst& e, const SCREFFECTSCREEN& s, BOOL bFreeze)
{
    if (!e.m_pEntry) return 1;
    const int nKind = e.m_pEntry->m_nType;
    const int* P = e.m_pEntry->m_anParam;
    if (nKind < 0 || nKind >= kScrEffectKindCount || P[0] <= 0) return 1;
    const SCREFFECTSTEP range = g_aScrEffectHandlers[nKind](P, e, s, bFreeze);
    // A frozen frame or a kind that is not stepped never finishes here; otherwise the instance's
    // Step decides.
    if (bFreeze || !range.bStep) return 0;
    return e.Step(range.nFrom, range.nTo, e.m_dStep);
}

ZOOMVIEW ZoomView(double dProgress, int cx, int cy)
{
    ZOOMVIEW z = {};
    // dScale is the progress over 640. Progress 1280 gives 2, so a 320×240 part is shown; around
    // cx 320 its left is 320 − 320/2 = 160.
    const double dScale = dProgress * 0.0015625;
    if (dScale >= 1) {
        const double w = kScreenW / dScale, h = kScreenH / dScale;
        int nLeft = DoubleToInt(cx - w / dScale);
        // The part is clamped to the work picture; e.g. at scale 2 with cx 600, 440 + 320 reaches
        // 640, so the left becomes 320.
        if (nLeft + DoubleToInt(w) >= kScreenW) {
            nLeft = DoubleToInt(kScreenW - w);
        } else if (nLeft < 0) {
            nLeft = 0;
        }
        int nTop = DoubleToInt(cy - h / dScale);
        if (nTop + DoubleToInt(h) >= kScreenH) {
            nTop = DoubleToInt(kScreenH - h);
        } else if (nTop < 0) {
            nTop = 0;
        }
        z = {true, 0, 0, kScreenW, kScreenH, nLeft, nTop, DoubleToInt(w), DoubleToInt(h)};
    } else {
        // A reduced picture is centred; progress 320 gives scale 0.5, a 320×240 picture at (160,
        // 120).
        z = {false,
             DoubleToInt((kScreenW - kScreenW * dScale) * 0.5),
             DoubleToInt((kScreenH - kScreenH * dScale) * 0.5),
             DoubleToInt(kScreenW * dScale),
             DoubleToInt(kScreenH * dScale),
             0,
             0,
             kScreenW,
             kScreenH};
    }
    return z;
}

int SplitStrip(int nSide, int nDivisions)
{
    return nDivisions > 0 ? (nSide + nDivisions - 1) / nDivisions : 0;
}

void cScreenColor::Set(const int* pnParam)
{
    if (DDIsDirect3D() && pnParam[4] && !m_bActive) return;
    // The current tint is saved as the previous one before it is overwritten, so that a restore
    // can return to it.
    m_bPrevRed = m_bRed;
    m_bPrevGreen = m_bGreen;
    m_bPrevBlue = m_bBlue;
    m_nPrevDegree = m_nDegree;
    m_nPrevLevel = m_nLevel;
    m_bRed = static_cast<BYTE>(pnParam[0]);
    m_bGreen = static_cast<BYTE>(pnParam[1]);
    m_bBlue = static_cast<BYTE>(pnParam[2]);
    m_nDegree = pnParam[3];
    m_bRestore = pnParam[4];
    // Multiplying by 6 turns tenths of a second into frames.
    m_nDuration = pnParam[5] * 6;
    m_bFlash = pnParam[6];
    m_nFlashCount = pnParam[7];
    m_bActive = 1;
    m_nFrame = 0;
    m_nFlashes = 0;
    // A new tint starts from level 0. A restore puts back the previous colour and level, and
    // Advance then fades from that level to 255.
    if (!m_bRestore) {
        m_nLevel = 0;
    } else {
        m_bRed = m_bPrevRed;
        m_bGreen = m_bPrevGreen;
        m_bBlue = m_bPrevBlue;
        m_nDegree = m_nPrevDegree;
        m_nLevel = m_nPrevLevel;
    }
}

TINTFRAME cScreenColor::Advance(BOOL bFreeze, BOOL bPalette)
{
    const int n = m_nFrame, T = m_nDuration;
    // d is the strength reached so far. Example: degree 60 over 30 frames at frame 15 gives 0.5 ×
    // 153 = 76.5, a level of about 178.
    const double dFull = m_nDegree * kTintScale;
    const double d = T != 0 ? static_cast<double>(n) / T * dFull : dFull;
    TINTFRAME f = {0, m_bRed, m_bGreen, m_bBlue, false};
    // A flash fades in over T frames, then shows one plain frame, and repeats until m_nFlashCount
    // shows are done.
    if (m_bFlash) {
        m_nLevel = DoubleToInt(255 - d);
        f.nLevel = m_nLevel;
        if (n < T) {
            if (!bFreeze) ++m_nFrame;
        } else {
            f.nLevel = 255;
            f.bPlain = true;
            if (!bFreeze) {
                m_nFrame = 0;
                if (++m_nFlashes >= m_nFlashCount) m_bActive = 0;
            }
        }
    } else if (m_bRestore) {
        // The level rises linearly from the previous level to 255 over T, in the previous colour
        // that is fading out; a zero duration jumps to 255.
        m_nLevel = T != 0 ? DoubleToInt(static_cast<double>(n) / T * (255 - m_nPrevLevel) + m_nPrevLevel) : 255;
        f = {m_nLevel, m_bPrevRed, m_bPrevGreen, m_bPrevBlue, false};
        if (!bFreeze) {
            if (n >= T) {
                m_bActive = 0;
            } else {
                ++m_nFrame;
            }
        }
    } else {
        m_nLevel = DoubleToInt(255 - d);
        f.nLevel = m_nLevel;
        if (!bFreeze) {
            if (n < T) {
                ++m_nFrame;
            } else if (m_nDegree == 0 || bPalette) {
                m_bActive = 0;
            }
        }
    }
    return f;
}

void cSceneStage::DrawScreenEffect(BOOL bFreeze)
{
    cEffectInst& effect = m_ScreenEffect.m_Effect;
    if (effect.m_nEffect == 0) return;
    SCREFFECTSCREEN screen;
    screen.lpBack = &BackBufferSD;
    screen.lpWorkA = SysPicture(kSysPicWorkA);
    screen.lpWorkB = SysPicture(kSysPicWorkB);
    // With no player the centre stays at (0, 0). Example: a rectangle from left 100 to right 131
    // gives 100 + 16 = 116.
    if (!g_Players.empty()) {
        const RECT& rc = g_Players[0].m_rcScreen;
        screen.nCentreX = rc.left + (rc.right - rc.left + 1) / 2;
        screen.nCentreY = rc.top + (rc.bottom - rc.top + 1) / 2;
    }
    // The callback captures this scene; only the blink handler calls it.
    screen.drawBackground = [this] {
        DrawBackLayers(&BackBufferSD, 0);
        DrawBackLayers(&BackBufferSD, 1);
    };
    // Finishing clears the effect number, so later frames return at once.
    if (RunScrEffect(effect, screen, bFreeze)) {
        effect.m_nEffect = 0;
        DDSelectRenderTarget(FALSE);
    }
}

void cSceneStage::DrawScreenColor(DDSURFACEDATA* lpDst, BOOL bFreeze)
{
    cScreenColor& color = m_ScreenEffect.m_Color;
    if (!color.m_bActive) return;
    // Direct3D tints the drawn frame on every frame, frozen or not; only the counters are held
    // while frozen.
    if (DDIsDirect3D()) {
        const TINTFRAME f = color.Advance(bFreeze, FALSE);
        DDChangeColor(lpDst, 0, 0, kScreenW, kScreenH, f.nLevel, f.bRed, f.bGreen, f.bBlue);
        return;
    }
    // The palette path neither changes nor advances while frozen. Any depth other than 8 bits
    // cannot tint and ends the change.
    if (bFreeze) return;
    if (g_DD.nBitsPerPixel != 8) {
        color.m_bActive = 0;
        return;
    }
    const TINTFRAME f = color.Advance(FALSE, TRUE);
    // 256 entries of four bytes each, the layout SetEntries reads as PALETTEENTRY.
    static BYTE s_Tinted[256 * 4];
    const BYTE* pShown = g_DisplayPalette;
    // A plain flash frame shows the untinted display palette.
    if (!f.bPlain) {
        BlendPalette(s_Tinted, 0, 255, f.nLevel, f.bRed, f.bGreen, f.bBlue, g_DisplayPalette);
        pShown = s_Tinted;
    }
    if (g_DD.pPalette) g_DD.pPalette->SetEntries(0, 0, 256, reinterpret_cast<PALETTEENTRY*>(const_cast<BYTE*>(pShown)));
}
