/*
 * Carries out per-pixel effects, each either through RunLocked, which locks both surfaces and runs
 * a kernel lambda from the fx_ headers over their memory, or, in Direct3D, by drawing one textured
 * quad with chosen stage operations. Both paths first resolve aliases and, while drawing is
 * virtual, the back buffer via ResolveBoth. The kernels get the depth, pixel format and colour key
 * from DDEffectFormat. Mosaic, blur, lens and fade always run in software; rotation, the
 * palette-colour blend and the half blend draw a quad in Direct3D, and the half blend switches to
 * software while drawing is virtual.
 */
#include "effects.h"

#include "blit.h"
#include "fx_area.h"
#include "fx_blend.h"
#include "fx_move.h"
#include "lock.h"
#include "pixelmath.h"
#include "portable_math.h"
#include "report.h"

namespace {

FXPICTURE PictureOf(const cSurfaceLock& lock)
{
    // A view of locked memory: first byte, bytes per row and the surface's full size.
    return FXPICTURE{lock.m_pBits, lock.m_nPitch, lock.m_lpSD->nWidth, lock.m_lpSD->nHeight};
}

// Direct3D: aliases stand for their surfaces and, while drawing is virtual, the back
// buffer for the virtual one.
void ResolveBoth(DDSURFACEDATA** ppDst, DDSURFACEDATA** ppSrc)
{
    // Aliases are resolved before the back-buffer redirect, so an alias of the back buffer is
    // redirected as well.
    DDResolveAlias(ppDst);
    DDResolveAlias(ppSrc);
    DDRedirectBackBuffer(ppDst);
    DDRedirectBackBuffer(ppSrc);
}

// Where the kernel works: the destination area it can change and the source area it reads
// (null: the whole surface). Only these are locked, read back and, for the destination,
// written back.
struct FXAREAS {
    const RECT* pDst;
    const RECT* pSrc;
};

bool MissesSurface(const RECT* pArea, const DDSURFACEDATA* lpSD)
{
    // A null area never misses. An area misses when it is empty or lies wholly outside the
    // surface; for example, right = 0 lies wholly left of it.
    return pArea && (IsEmptyRect(*pArea) || pArea->right <= 0 || pArea->bottom <= 0 || pArea->left >= lpSD->nWidth ||
                     pArea->top >= lpSD->nHeight);
}

// The software path: both surfaces locked (destination first, the source read-only; both
// begun before either is waited for), the kernel run over them, the locks released source
// first. 0 when a lock fails; the destination is then unchanged. When either area lies off
// its surface the kernel would do nothing, and nothing is locked.
template <class Kernel>
int RunLocked(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc, const FXAREAS& areas, Kernel kernel)
{
    ResolveBoth(&lpDst, &lpSrc);
    // A missing target counts as a failure (0), while an area off the surface counts as done (1).
    if (!DDHasTarget(lpDst) || !DDHasTarget(lpSrc)) return 0;
    if (MissesSurface(areas.pDst, lpDst) || MissesSurface(areas.pSrc, lpSrc)) return 1;
    cSurfaceLock dst, src;
    if (!dst.Begin(lpDst, g_DD.nBitsPerPixel, areas.pDst) || !src.Begin(lpSrc, g_DD.nBitsPerPixel, areas.pSrc, true))
        return 0;
    // Begin starts both locks; Map then waits for them, so the two can proceed together.
    if (!dst.Map() || !src.Map()) return 0;
    // The kernel runs synchronously here, which is why the callers' lambdas may capture their
    // arguments by reference.
    kernel(PictureOf(dst), PictureOf(src), DDEffectFormat());
    src.Unlock();
    dst.Unlock();
    return 1;
}

// A kernel that changes the rectangle (x, y, w, h) of the destination from the same-size
// rectangle at (sx, sy) of the source.
template <class Kernel>
int RunLockedRect(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                  Kernel kernel)
{
    // The destination and source rectangles share w and h, so only the part the kernel touches is
    // locked.
    const RECT rcDst = FxRectArea(x, y, w, h), rcSrc = FxRectArea(sx, sy, w, h);
    return RunLocked(lpDst, lpSrc, FXAREAS{&rcDst, &rcSrc}, kernel);
}

// The quad of a rectangle drawn from the same rectangle of the source.
void MakeSourceQuad(BLITVERTEX* pQuad, int x, int y, int nWidth, int nHeight, const DDSURFACEDATA* lpSrc, int sx,
                    int sy, DWORD dwDiffuse)
{
    const float fW = static_cast<float>(lpSrc->nWidth), fH = static_cast<float>(lpSrc->nHeight);
    // The -0.5 shift lines pixel centres up with texel centres in Direct3D 9. Texture coordinates
    // are the source rectangle over the source size: sx = 32 on a 128-wide source gives u = 0.25.
    MakeQuad(pQuad, x - 0.5f, y - 0.5f, x + nWidth - 0.5f, y + nHeight - 0.5f, dwDiffuse, sx / fW, sy / fH,
             (sx + nWidth) / fW, (sy + nHeight) / fH);
}

bool IsRenderTarget(const DDSURFACEDATA* lpSD)
{
    // Only Direct3D surfaces with texture data can be render targets; DirectDraw ones have no
    // lpDT.
    return lpSD->lpDT && lpSD->lpDT->bRenderTarget;
}

// Both surfaces can take part in a quad: the destination has its surface, the source its
// texture.
bool CanDrawQuad(const DDSURFACEDATA* lpDst, const DDSURFACEDATA* lpSrc)
{
    // A zero-size source is refused as well, since the quad divides by its width and height.
    return DDHasTarget(lpDst) && DDHasSource(lpSrc) && lpSrc->nWidth > 0 && lpSrc->nHeight > 0;
}

}  // namespace

FXFORMAT DDEffectFormat()
{
    FXFORMAT f;
    f.nBpp = g_DD.nBitsPerPixel;
    f.pf = g_DD.format;
    // The Direct3D back end carries transparency in alpha, so its kernels see key 0.
    f.dwKey = DDIsDirect3D() ? 0 : g_DD.dwColorKey;
    return f;
}

int DDMosaicBlt(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, int nSize, DDSURFACEDATA* lpSrc, int sx,
                int sy, int nFlag)
{
    // A cell size of zero or less has nothing to average; it counts as done without locking.
    if (nSize <= 0) return 1;
    const auto kernel = [&](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
        FxMosaic(d, x, y, nWidth, nHeight, nSize, s, sx, sy, nFlag, f);
    };
    return RunLockedRect(lpDst, x, y, nWidth, nHeight, lpSrc, sx, sy, kernel);
}

int DDBlurBlt(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, int nRangeX, int nRangeY,
              DDSURFACEDATA* lpSrc, int sx, int sy, int nFlag)
{
    // A zero range in either direction leaves the picture unchanged, so nothing is locked.
    if (nRangeX == 0 || nRangeY == 0) return 1;
    const auto kernel = [&](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
        // At 8 bits the kernel only logs and returns; the surfaces were still locked and 1 is
        // returned.
        if (f.nBpp == 8) {
            WriteDebugLogf("8ビットモザイクは不可能！");
            return;
        }
        FxBlur(d, x, y, nWidth, nHeight, nRangeX, nRangeY, s, sx, sy, nFlag, f);
    };
    return RunLockedRect(lpDst, x, y, nWidth, nHeight, lpSrc, sx, sy, kernel);
}

int DDLensBlt(DDSURFACEDATA* lpDst, int cx, int cy, int nRadius, int nDistance, DDSURFACEDATA* lpSrc, int scx, int scy,
              int nFlag)
{
    // A zero length means an empty lens; the function returns 0 without locking anything.
    if (!FxLensLength(nRadius, nDistance)) return 0;
    const RECT rcDst = FxLensArea(cx, cy, nRadius), rcSrc = FxLensSourceArea(nRadius, nDistance, scx, scy);
    const auto kernel = [&](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
        // The kernel also receives the screen size from g_DD.
        FxLens(d, cx, cy, nRadius, nDistance, s, scx, scy, g_DD.nWidth, g_DD.nHeight, f);
    };
    return RunLocked(lpDst, lpSrc, FXAREAS{&rcDst, &rcSrc}, kernel);
}

int DDRotationBlt(DDSURFACEDATA* lpDst, int cx, int cy, int nWidth, int nHeight, int ox, int oy, int nAngle,
                  DDSURFACEDATA* lpSrc, int sx, int sy, int nFlag)
{
    // The software path locks the rotated rectangle's bounding area on the destination and the
    // unrotated rectangle on the source.
    if (!DDIsDirect3D()) {
        const RECT rcDst = FxRotateArea(cx, cy, nWidth, nHeight, ox, oy, nAngle);
        const RECT rcSrc = FxRectArea(sx, sy, nWidth, nHeight);
        const auto kernel = [&](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
            FxRotate(d, cx, cy, nWidth, nHeight, ox, oy, nAngle, s, sx, sy, nFlag, f);
        };
        return RunLocked(lpDst, lpSrc, FXAREAS{&rcDst, &rcSrc}, kernel);
    }
    if (!lpDst || !lpSrc) return 1;
    // The quad path can draw only onto a render target; anything else is logged and counted as
    // done.
    if (!IsRenderTarget(lpDst)) {
        WriteDebugLogf("DDRotationBlt レンダリングターゲットではないサーフェスに描画しようとしました！");
        return 1;
    }
    ResolveBoth(&lpDst, &lpSrc);
    if (!CanDrawQuad(lpDst, lpSrc)) return 1;
    // nAngle is in degrees.
    const double theta = nAngle * kRadiansPerDegree;
    const float s = static_cast<float>(PortableSin(theta)), c = static_cast<float>(PortableCos(theta));
    // Corners about the centre of rotation, in drawing order.
    const float X[4] = {float(-ox), float(-ox), float(nWidth - ox), float(nWidth - ox)};
    const float Y[4] = {float(-oy), float(nHeight - oy), float(-oy), float(nHeight - oy)};
    // Each corner is rotated about the pivot (ox, oy), then shifted so that at angle 0 the
    // rectangle is centred on (cx, cy). Example: w = 64, h = 32, ox = oy = 0, cx = 100, cy = 50
    // gives fDX = 67.5 and fDY = 33.5, so the quad spans 67.5..131.5 by 33.5..65.5.
    const float fDX = float(ox - nWidth / 2 + cx) - 0.5f, fDY = float(oy - nHeight / 2 + cy) - 0.5f;
    BLITVERTEX quad[4];
    // Only the texture coordinates and the diffuse are kept from this quad; the loop below
    // overwrites x and y with the rotated corners.
    MakeSourceQuad(quad, 0, 0, nWidth, nHeight, lpSrc, sx, sy, g_DD.pD3D->dwDiffuse);
    for (int k = 0; k < 4; ++k) {
        quad[k].x = X[k] * c - Y[k] * s + fDX;
        quad[k].y = X[k] * s + Y[k] * c + fDY;
    }
    SetStageOps(g_DD.pD3D->nColorOp, D3DTA_TEXTURE, g_DD.pD3D->nAlphaOp, D3DTA_TEXTURE);
    DDDrawQuad(lpDst, quad, lpSrc->lpDT->lpTexture);
    return 1;
}

int DDHalfBlend_SimpleColor(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int sx,
                            int sy, int nFlag, const BYTE* pPalette, const BYTE* pBlendTable, DWORD dwPalNum,
                            int nCount)
{
    // A count of zero or less means no blending at all.
    if (nCount <= 0) return 1;
    if (!DDIsDirect3D()) {
        const auto kernel = [&](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
            FxHalfBlend(d, x, y, nWidth, nHeight, s, sx, sy, nFlag, pPalette, pBlendTable, dwPalNum, nCount, f);
        };
        return RunLockedRect(lpDst, x, y, nWidth, nHeight, lpSrc, sx, sy, kernel);
    }
    if (!lpDst || !lpSrc) return 1;
    if (!IsRenderTarget(lpDst)) {
        WriteDebugLogf("DDHalfBlend_SimpleColor レンダリングターゲットではないサーフェスに描画しようとしました！");
        return 1;
    }
    ResolveBoth(&lpDst, &lpSrc);
    // The quad path needs the palette for the blend colour; without it nothing is drawn.
    if (!CanDrawQuad(lpDst, lpSrc) || !pPalette) return 1;
    // The share of the picture left after nCount halvings, as the blend factor's alpha.
    static const DWORD kFactors[5] = {0x80, 0x50, 0x30, 0x10, 0};
    // Four bytes per palette entry; the entry's first three bytes go into the red, green and blue
    // places of the factor.
    const BYTE* pEntry = pPalette + 4 * (dwPalNum & 0xFF);
    // nCount 1 gives alpha 0x80 and 2 gives 0x50; 5 or more give 0. BLENDFACTORALPHA takes the
    // texture times this alpha plus the factor colour times the rest, so at 0 only the palette
    // colour shows.
    const DWORD dwFactor = kFactors[nCount < 5 ? nCount - 1 : 4] << 24 | DWORD(pEntry[0]) << 16 |
                           DWORD(pEntry[1]) << 8 | pEntry[2];
    BLITVERTEX quad[4];
    MakeSourceQuad(quad, x, y, nWidth, nHeight, lpSrc, sx, sy, 0xFFFFFFFF);
    DDSetRenderState(D3DRS_TEXTUREFACTOR, dwFactor);
    // The texture's own alpha is kept, so transparent source pixels stay transparent.
    SetStageOps(D3DTOP_BLENDFACTORALPHA, D3DTA_TEXTURE, D3DTOP_SELECTARG1, D3DTA_TEXTURE);
    DDSetStageState(D3DTSS_COLORARG2, D3DTA_TFACTOR);
    DDDrawQuad(lpDst, quad, lpSrc->lpDT->lpTexture);
    return 1;
}

int DDHalfBlt(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int sx, int sy,
              int nFlag, const BYTE* pBlendTable)
{
    if (!DDIsDirect3D()) {
        const auto kernel = [&](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
            FxHalfBlt(d, x, y, nWidth, nHeight, s, sx, sy, nFlag, pBlendTable, f);
        };
        return RunLockedRect(lpDst, x, y, nWidth, nHeight, lpSrc, sx, sy, kernel);
    }
    // While drawing is virtual the blend is done in memory, and only at 32 bits; other depths lock
    // the surfaces and change nothing.
    if (g_DD.pD3D->bVirtual) {
        const auto kernel = [&](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
            if (f.nBpp == 32) FxHalfBltOpaque32(d, x, y, nWidth, nHeight, s, sx, sy, nFlag);
        };
        return RunLockedRect(lpDst, x, y, nWidth, nHeight, lpSrc, sx, sy, kernel);
    }
    if (!lpDst || !lpSrc) return 1;
    ResolveBoth(&lpDst, &lpSrc);
    if (!CanDrawQuad(lpDst, lpSrc)) return 1;
    BLITVERTEX quad[4];
    // The diffuse alpha 0x80 halves the texture's alpha through MODULATE, so the blend states put
    // the source at about half strength over the destination.
    MakeSourceQuad(quad, x, y, nWidth, nHeight, lpSrc, sx, sy, 0x80FFFFFF);
    SetStageOps(D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTOP_MODULATE, D3DTA_TEXTURE);
    DDDrawQuad(lpDst, quad, lpSrc->lpDT->lpTexture);
    // Puts the alpha operation back to the texture's alpha alone, as DDInitD3D left it.
    DDSetStageState(D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    DDSetStageState(D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    return 1;
}

int DDFade_UnPal(DDSURFACEDATA* lpDst, int nLevel, BYTE bRed, BYTE bGreen, BYTE bBlue, DDSURFACEDATA* lpSrc)
{
    if (DDIsDirect3D()) {
        WriteDebugLogf("D3DではDDFade_UnPalは未対応");
        return 1;
    }
    const auto kernel = [&](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
        FxFade(d, nLevel, bRed, bGreen, bBlue, s, f);
    };
    // Null areas lock and process both whole surfaces.
    return RunLocked(lpDst, lpSrc, FXAREAS{nullptr, nullptr}, kernel);
}

int DDChangeColor(DDSURFACEDATA* lpSD, int, int, int, int, int nAlpha, BYTE bRed, BYTE bGreen, BYTE bBlue)
{
    if (!DDIsDirect3D()) {
        WriteDebugLogf("DDrawでは DDChangeColor(DDSURFACEDATA *lpSD,int x,int y,int nWidth,int nHeight,int nAlpha,"
                       "BYTE bRed,BYTE bGreen,BYTE bBlue) は未対応");
        return 1;
    }
    DDResolveAlias(&lpSD);
    DDRedirectBackBuffer(&lpSD);
    if (!DDHasTarget(lpSD)) return 1;
    // Alpha is 255 - nAlpha cut to 8 bits: nAlpha 64 gives 0xBF; nAlpha 0 gives an opaque fill.
    const DWORD dwColor = DWORD((255 - nAlpha) & 0xFF) << 24 | DWORD(bRed) << 16 | DWORD(bGreen) << 8 | bBlue;
    BLITVERTEX quad[4];
    MakeQuad(quad, -0.5f, -0.5f, lpSD->nWidth - 0.5f, lpSD->nHeight - 0.5f, dwColor, 0, 0, 1, 1);
    // The quad's own colour and alpha: the surface is never sampled while it is the target.
    SetStageOps(D3DTOP_SELECTARG2, D3DTA_TEXTURE, D3DTOP_SELECTARG2, D3DTA_TEXTURE);
    DDDrawQuad(lpSD, quad, nullptr);
    return 1;
}
