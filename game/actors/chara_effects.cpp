#include "chara_effects.h"

#include <algorithm>
#include <cstdlib>

#include "blit.h"
#include "character.h"
#include "circle.h"
#include "colour_anim.h"
#include "database.h"
#include "effects.h"
#include "numeric.h"
#include "../gfx/palette.h"  // the display palette, not the palette set of the data model
#include "pic_source.h"
#include "shared_ops.h"
#include "transitions.h"

namespace {

// Parameters p2 .. p5 of the effect entry by position.
enum { kP2 = 1, kP3 = 2, kP4 = 3, kP5 = 4 };

// What a handler works with: the destination (null: only the step), the character's
// rectangle X, Y, W, H, its picture at scale 1 BW x BH, its enlargement S, the picture's own
// cell size n and whether the picture needs scaling (N).
struct EFFECTCALL {
    cChara& c;
    cEffectInst& e;
    DDSURFACEDATA* lpDst;
    const PICSRC* pSrc;
    BOOL bHold;
    int X, Y, W, H, BW, BH, S, n;
    bool bScaled;

    int Param(int i) const { return e.m_pEntry ? e.m_pEntry->m_anParam[i] : 0; }
    int Progress() const { return DoubleToInt(e.m_dProgress); }
    // A distance from the progress, times S when the picture is scaled.
    int Distance() const { return bScaled ? DoubleToInt(S * e.m_dProgress) : Progress(); }
    // The source cell of the sheet (0) or twin (1); its size unscaled.
    DDSURFACEDATA* Sheet(int k) const { return pSrc->lpSrc[k]; }
    int SrcW() const { return n * BW; }
    int SrcH() const { return n * BH; }
    int Step() const { return bHold ? 0 : e.StepChara(); }
};

DDSURFACEDATA* Work(bool bSecond = false)
{
    return SysPicture(bSecond ? kSysPicSecondWork : kSysPicWork);
}

DDSURFACEDATA* WorkTwin()
{
    return SysPicture(kSysPicWorkTwin);
}

// Direct3D: the picture source's tint for the primitives drawn straight from the picture
// (a work surface already holds the tinted picture).
class cTintScope {
public:
    cTintScope(const PICSRC& src, bool bFromPicture) : m_bOn(bFromPicture && src.bTint != 0)
    {
        if (!m_bOn) return;
        DDSetDiffuse(static_cast<DWORD>(src.nTintColour));
        DDSetColorOp(src.nTintOp);
    }
    ~cTintScope()
    {
        if (!m_bOn) return;
        DDResetDiffuse();
        DDResetColorOp();
    }
    cTintScope(const cTintScope&) = delete;
    cTintScope& operator=(const cTintScope&) = delete;

private:
    bool m_bOn;
};

void Blt(const EFFECTCALL& k, DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sw, int sh,
         int nFlag)
{
    const int tint[2] = {k.pSrc->nTintColour, k.pSrc->nTintOp};
    if (k.pSrc->bTint) DDBltTinted(lpDst, x, y, w, h, lpSrc, k.pSrc->nSrcX, k.pSrc->nSrcY, sw, sh, nFlag, tint);
    else DDBlt(lpDst, x, y, w, h, lpSrc, k.pSrc->nSrcX, k.pSrc->nSrcY, sw, sh, nFlag);
}

// The enlarged character drawn into a work surface at (0, 0, W, H) without the colour key.
DDSURFACEDATA* PrepareScaled(const EFFECTCALL& k, DDSURFACEDATA* lpWork)
{
    Blt(k, lpWork, 0, 0, k.W, k.H, k.Sheet(1), k.SrcW(), k.SrcH(), 0);
    return lpWork;
}

// A work surface cleared to the colour key over side x side.
void ClearToKey(DDSURFACEDATA* lpWork, int nSide)
{
    const DWORD dwKey = DDIsDirect3D() ? g_DD.pD3D->dwTransparent : g_DD.dwColorKey;
    DDFillSurface_UnPal(lpWork, 0, 0, nSide, nSide, dwKey);
}

// Where the cut effects read: the work surface holding the enlarged picture, or the sheet.
struct SOURCE {
    DDSURFACEDATA* lpSD;
    int sx, sy;
};

SOURCE CutSource(const EFFECTCALL& k)
{
    if (k.bScaled) return {PrepareScaled(k, Work()), 0, 0};
    return {k.Sheet(0), k.pSrc->nSrcX, k.pSrc->nSrcY};
}

// The per-pixel effects read the enlarged picture, or a same-size tinted copy of the cell
// (with bTintCopy), or the twin.
SOURCE PixelSource(const EFFECTCALL& k, bool bTintCopy)
{
    if (k.bScaled) return {PrepareScaled(k, WorkTwin()), 0, 0};
    if (bTintCopy && k.pSrc->bTint) {
        Blt(k, WorkTwin(), 0, 0, k.W, k.H, k.Sheet(0), k.W, k.H, 0);
        return {WorkTwin(), 0, 0};
    }
    return {k.Sheet(1), k.pSrc->nSrcX, k.pSrc->nSrcY};
}

void DrawPlain(const EFFECTCALL& k)
{
    if (k.bScaled) Blt(k, k.lpDst, k.X, k.Y, k.W, k.H, k.Sheet(1), k.SrcW(), k.SrcH(), 1);
    else Blt(k, k.lpDst, k.X, k.Y, k.W, k.H, k.Sheet(0), k.W, k.H, 1);
}

// The blink of 点滅 and 半透明: F starts hidden (0) and turns every p2 + 1 frames.
void Blink(const EFFECTCALL& k)
{
    if (k.e.m_nCounter >= k.Param(kP2)) {
        k.e.m_nCounter = 0;
        k.e.m_bFlag = !k.e.m_bFlag;
    }
    if (!k.bHold) ++k.e.m_nCounter;
}

// Kind 0, and a kind that is not one: the picture as it is. An effect of such a kind has
// nothing to run and ends at once.
int Plain(const EFFECTCALL& k)
{
    if (k.lpDst) DrawPlain(k);
    return k.e.m_nEffect != 0 && !k.bHold;
}

int Burst(const EFFECTCALL& k)
{
    if (k.lpDst) {
        const SOURCE s = CutSource(k);
        const cTintScope tint(*k.pSrc, !k.bScaled);
        DDBurstBlt(k.lpDst, k.X, k.Y, k.W, k.H, s.lpSD, s.sx, s.sy, k.Distance(), 1);
    }
    return k.Step();
}

int Split(const EFFECTCALL& k, BOOL bColumns)
{
    if (k.lpDst) {
        const int nParts = k.Param(kP4);
        if (nParts <= 0) {
            DrawPlain(k);
        } else {
            const SOURCE s = CutSource(k);
            const cTintScope tint(*k.pSrc, !k.bScaled);
            const int nSize = bColumns ? k.W : k.H;
            DDSplitBlt(k.lpDst, k.X, k.Y, k.W, k.H, (nSize + nParts - 1) / nParts, k.Distance(), s.lpSD, s.sx, s.sy, 1,
                       bColumns);
        }
    }
    return k.Step();
}

int Wave(const EFFECTCALL& k, BOOL bColumns)
{
    if (k.lpDst) {
        const SOURCE s = CutSource(k);
        const cTintScope tint(*k.pSrc, !k.bScaled);
        const double dAmp = k.bScaled ? k.S * k.e.m_dProgress : k.e.m_dProgress;
        DDWaveBlt(k.lpDst, k.X, k.Y, k.W, k.H, k.Param(kP4), dAmp, k.e.m_nCounter, s.lpSD, s.sx, s.sy, 1, bColumns);
    }
    if (!k.bHold && ++k.e.m_nCounter >= 360) k.e.m_nCounter = 0;
    return k.Step();
}

int BlinkDraw(const EFFECTCALL& k)
{
    if (k.lpDst && k.e.m_bFlag == 1) DrawPlain(k);
    Blink(k);
    return k.Step();
}

// 回転B: the picture turned about its centre, drawn over the character.
void DrawRotated(const EFFECTCALL& k)
{
    const int cx = k.X + k.W / 2, cy = k.Y + k.H / 2;
    if (k.bScaled) {
        DDSURFACEDATA* lpWork = PrepareScaled(k, DDIsDirect3D() ? Work(true) : WorkTwin());
        DDRotationBlt(k.lpDst, cx, cy, k.W, k.H, k.W / 2, k.H / 2, k.Progress(), lpWork, 0, 0, 1);
    } else {
        const cTintScope tint(*k.pSrc, true);
        DDRotationBlt(k.lpDst, cx, cy, k.W, k.H, k.W / 2, k.H / 2, k.Progress(), k.Sheet(1), k.pSrc->nSrcX,
                      k.pSrc->nSrcY, 1);
    }
}

int RotateA(const EFFECTCALL& k)
{
    if (k.lpDst) {
        if (DDIsDirect3D() || !k.bScaled) {
            DrawRotated(k);
        } else {
            // The unscaled cell turned in a square of the work surface, then stretched.
            const int g = static_cast<int>(k.SrcW() * kSqrt2);
            DDSURFACEDATA* lpWork = WorkTwin();
            ClearToKey(lpWork, g);
            DDRotationBlt(lpWork, g / 2, g / 2, k.SrcW(), k.SrcH(), k.SrcW() / 2, k.SrcH() / 2, k.Progress(), k.Sheet(1),
                          k.pSrc->nSrcX, k.pSrc->nSrcY, 0);
            const int d = static_cast<int>(kSqrt2 * k.W);
            DDBlt(k.lpDst, k.X + k.W / 2 - d / 2, k.Y + k.H / 2 - d / 2, d, d, lpWork, 0, 0, g, g, 1);
        }
    }
    return k.Step();
}

int RotateB(const EFFECTCALL& k)
{
    if (k.lpDst) DrawRotated(k);
    return k.Step();
}

int DepthTurn(const EFFECTCALL& k)
{
    if (k.lpDst) {
        // A picture under 2 dots wide has no half to turn about.
        if (k.W / 2 <= 0) {
            DrawPlain(k);
        } else {
            const cTintScope tint(*k.pSrc, true);
            DDTurnBlt(k.lpDst, k.X, k.Y, k.W, k.H, k.Sheet(1), k.pSrc->nSrcX, k.pSrc->nSrcY, k.Sheet(3), k.pSrc->nSrcX,
                      k.pSrc->nSrcY, k.SrcW(), k.SrcH(), 1, k.Progress(), 0);
        }
    }
    return k.Step();
}

int Circle(const EFFECTCALL& k)
{
    if (k.lpDst) {
        const SOURCE s = CutSource(k);
        const cTintScope tint(*k.pSrc, !k.bScaled);
        DDCircleBlt(k.lpDst, k.X + k.W / 2, k.Y + k.H / 2, k.W / 2, k.H / 2, k.Distance(), s.lpSD, s.sx + k.W / 2,
                    s.sy + k.H / 2, 1);
    }
    return k.Step();
}

int Enlarge(const EFFECTCALL& k)
{
    if (k.lpDst) {
        const double dGrowth = k.e.m_dProgress - 32;
        // Scaled: half the scaled growth, so S = 2 grows as much as S = 1.
        const int e = k.bScaled ? DoubleToInt(dGrowth * k.S) >> 1 : DoubleToInt(dGrowth);
        const int x = k.X - (e >> 1), y = k.Y - (e >> 1);
        if (k.bScaled) DDBlt(k.lpDst, x, y, k.W + e, k.H + e, PrepareScaled(k, WorkTwin()), 0, 0, k.W, k.H, 1);
        else Blt(k, k.lpDst, x, y, k.W + e, k.H + e, k.Sheet(1), k.W, k.H, 1);
    }
    return k.Step();
}

int Lens(const EFFECTCALL& k)
{
    if (k.lpDst) {
        const int dx = k.Param(kP4) * k.S, dy = k.Param(kP5) * k.S;
        const int g = static_cast<int>(kSqrt2 * (std::max(std::abs(dx), std::abs(dy)) + k.W / 2));
        const int nSide = !DDIsDirect3D() && g_DD.nBitsPerPixel != 16 ? 2 * g : 4 * g;
        DDSURFACEDATA* lpWork = Work();
        ClearToKey(lpWork, nSide);
        if (k.bScaled) {
            PrepareScaled(k, lpWork);
        } else {
            Blt(k, lpWork, 0, 0, k.W, k.H, k.Sheet(0), k.W, k.H, 0);
        }
        const int nDistance = k.bScaled ? k.Progress() * k.S : k.Progress();
        DDLensBlt(k.lpDst, k.X + dx / 2 + k.W / 2, k.Y + dy / 2 + k.H / 2, g, nDistance, lpWork, dx + k.W / 2,
                  dy + k.H / 2, 1);
    }
    return k.Step();
}

void HalfBlendColour(const EFFECTCALL& k, const SOURCE& s, int nColour)
{
    DDHalfBlend_SimpleColor(k.lpDst, k.X, k.Y, k.W, k.H, s.lpSD, s.sx, s.sy, 1, g_DisplayPalette, g_BlendTable,
                            static_cast<DWORD>(nColour), k.Progress());
}

int ColourChange(const EFFECTCALL& k)
{
    if (k.lpDst) HalfBlendColour(k, PixelSource(k, true), k.Param(kP4));
    return k.Step();
}

int HalfTransparent(const EFFECTCALL& k)
{
    if (k.lpDst && k.e.m_bFlag == 0) {
        const SOURCE s = PixelSource(k, DDIsDirect3D());
        DDHalfBlt(k.lpDst, k.X, k.Y, k.W, k.H, s.lpSD, s.sx, s.sy, 1, g_BlendTable);
    }
    Blink(k);
    return k.Step();
}

int Mosaic(const EFFECTCALL& k)
{
    if (k.lpDst) {
        const SOURCE s = PixelSource(k, DDIsDirect3D());
        DDMosaicBlt(k.lpDst, k.X, k.Y, k.W, k.H, k.Progress(), s.lpSD, s.sx, s.sy, 1);
    }
    return k.Step();
}

int Blur(const EFFECTCALL& k)
{
    if (k.lpDst) {
        const SOURCE s = PixelSource(k, DDIsDirect3D());
        // 8 bits have no blur: the picture is pulled towards colour 31 instead.
        if (!DDIsDirect3D() && g_DD.nBitsPerPixel == 8) HalfBlendColour(k, s, 31);
        else DDBlurBlt(k.lpDst, k.X, k.Y, k.W, k.H, k.Progress(), k.Progress(), s.lpSD, s.sx, s.sy, 1);
    }
    return k.Step();
}

typedef int (*CHARAEFFECTHANDLER)(const EFFECTCALL& k);

const CHARAEFFECTHANDLER kHandlers[kCharaEffectTypeCount + 1] = {
    Plain,
    Burst,
    [](const EFFECTCALL& k) { return Split(k, FALSE); },
    [](const EFFECTCALL& k) { return Split(k, TRUE); },
    [](const EFFECTCALL& k) { return Wave(k, FALSE); },
    [](const EFFECTCALL& k) { return Wave(k, TRUE); },
    BlinkDraw,
    RotateA,
    RotateB,
    DepthTurn,
    Circle,
    Enlarge,
    Lens,
    ColourChange,
    HalfTransparent,
    Mosaic,
    Blur,
};

}  // namespace

int RunCharaEffectHandler(int nKind, cChara& c, DDSURFACEDATA* lpDst, const PICSRC* pSrc, BOOL bHold)
{
    const bool bDraw = lpDst && pSrc && pSrc->lpSrc[0];
    const int S = c.Scale();
    const int n = pSrc && pSrc->bCellSize ? pSrc->nCellSize : 1;
    const bool bScaled = pSrc && (pSrc->bCellSize ? pSrc->nCellSize != S : S > 1);
    const EFFECTCALL k = {c,
                          c.m_CharaEffect,
                          bDraw ? lpDst : nullptr,
                          pSrc,
                          bHold,
                          static_cast<int>(c.m_rcScreen.left),
                          static_cast<int>(c.m_rcScreen.top),
                          c.m_nPicW,
                          c.m_nPicH,
                          c.m_nBasePicW,
                          c.m_nBasePicH,
                          S,
                          n,
                          bScaled};
    const int nHandler = nKind >= 0 && nKind <= kCharaEffectTypeCount ? nKind : 0;
    return kHandlers[nHandler](k);
}
