/*
 * Draws fills and blits on the active back end: DirectDraw uses Blt, BltFast and colour fills,
 * while Direct3D draws textured quads onto render targets. A Direct3D blit goes through
 * BltDirect3D, which builds corners with MakeQuad, sets stage 0 with SetStageOps and draws through
 * DDDrawQuad, which binds target, texture and vertex format. g_BlitDevice remembers what the
 * device was last sent so that repeated calls are skipped; DDForgetDeviceState must run whenever
 * the device is made or reset. Tint and colour operation live in the shared D3DSTATE and affect
 * every later quad until they are reset.
 */
#include "blit.h"

#include <bitset>

#include "palette.h"
#include "pixelmath.h"
#include "report.h"

namespace {

// The layout must match kBlitFvf, because DrawPrimitiveUP gets sizeof(BLITVERTEX) as its stride.
static_assert(sizeof(BLITVERTEX) == 28, "a blit vertex is 28 bytes");
const DWORD kBlitFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

// What the device was last told, so that each quad makes only the calls that change
// something: under Wine every change of render target ends a batch of the renderer.
// Forgotten when the device is made or reset. D3DX text puts back the states it changes.
struct BLITDEVICESTATE {
    // Null until a target is set, so the first DDSetTarget always reaches the device.
    IDirect3DSurface9* pTarget = nullptr;
    IDirect3DBaseTexture9* pTexture = nullptr;
    // A separate flag, because a null texture is itself a value that may have been set.
    bool bTextureKnown = false;
    bool bFvfKnown = false;
    DWORD adwStage[D3DTSS_CONSTANT + 1] = {};
    // Indexed by the state type itself; a stored value counts only while its bit is set.
    std::bitset<D3DTSS_CONSTANT + 1> stageKnown;
    DWORD adwRender[D3DRS_BLENDOPALPHA + 1] = {};
    std::bitset<D3DRS_BLENDOPALPHA + 1> renderKnown;
};
BLITDEVICESTATE g_BlitDevice;

IDirectDrawSurface7* DDSurfaceOf(DDSURFACEDATA* lpSD)
{
    return lpSD->lpDD->lpSurface;
}

void FillDirectDraw(DDSURFACEDATA* lpSD, int x, int y, int w, int h, DWORD dwColor)
{
    // The fill is clipped to the surface; one wholly outside draws nothing.
    if (!DDHasTarget(lpSD)) return;
    RECT rc = ClipFillRect(x, y, w, h, lpSD->nWidth, lpSD->nHeight);
    if (IsEmptyRect(rc)) return;
    DDBLTFX fx = {};
    fx.dwSize = sizeof(fx);
    fx.dwFillColor = dwColor;
    DDSurfaceOf(lpSD)->Blt(&rc, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}

void BltDirect3D(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw,
                 int sh, int nFlag)
{
    if (!lpDst || !lpSrc) return;
    // Under Direct3D only render targets can be drawn into; anything else is logged and skipped.
    if (!lpDst->lpDT || !lpDst->lpDT->bRenderTarget) {
        WriteDebugLogf("DDBlt レンダリングターゲットではないサーフェスに描画しようとしました！");
        return;
    }
    D3DSTATE* pD3D = g_DD.pD3D;
    DDResolveAlias(&lpDst);
    DDResolveAlias(&lpSrc);
    // While copying, every blit becomes VirBackBufferSD into BackBufferSD, whatever was asked.
    if (pD3D->bCopying) {
        lpDst = &BackBufferSD;
        lpSrc = &VirBackBufferSD;
    } else {
        DDRedirectBackBuffer(&lpDst);
        DDRedirectBackBuffer(&lpSrc);
    }
    if (!DDHasTarget(lpDst) || !DDHasSource(lpSrc)) return;
    // A zero-sized source would divide by zero in the texture coordinates below.
    if (lpSrc->nWidth <= 0 || lpSrc->nHeight <= 0) return;

    const float fW = static_cast<float>(lpSrc->nWidth), fH = static_cast<float>(lpSrc->nHeight);
    BLITVERTEX quad[4];
    // Corners move up-left by half a pixel so texels map onto pixels; u and v are the source
    // rectangle over the source size, so sx 32 and sw 32 on a 128-wide source give u 0.25 to 0.5.
    MakeQuad(quad, x - 0.5f, y - 0.5f, x + w - 0.5f, y + h - 0.5f, pD3D->dwDiffuse, sx / fW, sy / fH, (sx + sw) / fW,
             (sy + sh) / fH);
    IDirect3DDevice9* pDev = g_DD.pDevice;
    // An opaque copy from a colour-keyed source first clears its rectangle, to the key colour on
    // the back buffer and to the transparent colour elsewhere.
    if (nFlag == 0 && lpSrc->lpDT->bColorKeyed) {
        DDBeginScene();
        DDSetTarget(lpDst);
        const D3DRECT rc = {x, y, x + w, y + h};
        pDev->Clear(1, &rc, D3DCLEAR_TARGET, lpDst == &BackBufferSD ? pD3D->dwKeyColor : pD3D->dwTransparent, 0, 0);
    }
    SetStageOps(pD3D->nColorOp, D3DTA_TEXTURE, pD3D->nAlphaOp, D3DTA_TEXTURE);
    DDDrawQuad(lpDst, quad, lpSrc->lpDT->lpTexture);
}

}  // namespace

void MakeQuad(BLITVERTEX* pQuad, float l, float t, float r, float b, DWORD dwDiffuse, float u0, float v0, float u1,
              float v1)
{
    // z 0 and rhw 1 give pretransformed screen coordinates without perspective.
    pQuad[0] = {l, t, 0, 1, dwDiffuse, u0, v0};
    pQuad[1] = {l, b, 0, 1, dwDiffuse, u0, v1};
    pQuad[2] = {r, t, 0, 1, dwDiffuse, u1, v0};
    pQuad[3] = {r, b, 0, 1, dwDiffuse, u1, v1};
}

void SetStageOps(int nColorOp, DWORD dwColorArg1, int nAlphaOp, DWORD dwAlphaArg1)
{
    DDSetStageState(D3DTSS_COLOROP, nColorOp);
    DDSetStageState(D3DTSS_COLORARG1, dwColorArg1);
    DDSetStageState(D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    DDSetStageState(D3DTSS_ALPHAOP, nAlphaOp);
    DDSetStageState(D3DTSS_ALPHAARG1, dwAlphaArg1);
    DDSetStageState(D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
}

void DDSetStageState(D3DTEXTURESTAGESTATETYPE type, DWORD dwValue)
{
    BLITDEVICESTATE& state = g_BlitDevice;
    // Every state goes to stage 0, and a value already sent is not sent again.
    if (state.stageKnown[type] && state.adwStage[type] == dwValue) return;
    g_DD.pDevice->SetTextureStageState(0, type, dwValue);
    state.adwStage[type] = dwValue;
    state.stageKnown[type] = true;
}

void DDSetRenderState(D3DRENDERSTATETYPE type, DWORD dwValue)
{
    BLITDEVICESTATE& state = g_BlitDevice;
    if (state.renderKnown[type] && state.adwRender[type] == dwValue) return;
    g_DD.pDevice->SetRenderState(type, dwValue);
    state.adwRender[type] = dwValue;
    state.renderKnown[type] = true;
}

void DDForgetDeviceState()
{
    // A default-constructed state clears every known bit and the target, so the next quad resends
    // all it needs.
    g_BlitDevice = BLITDEVICESTATE();
}

void DDDrawQuad(DDSURFACEDATA* lpDst, const BLITVERTEX* pQuad, IDirect3DBaseTexture9* pTexture)
{
    IDirect3DDevice9* pDev = g_DD.pDevice;
    BLITDEVICESTATE& state = g_BlitDevice;
    DDBeginScene();
    DDSetTarget(lpDst);
    if (!state.bTextureKnown || state.pTexture != pTexture) {
        pDev->SetTexture(0, pTexture);
        state.pTexture = pTexture;
        state.bTextureKnown = true;
    }
    // The vertex format is sent once after each DDForgetDeviceState.
    if (!state.bFvfKnown) {
        pDev->SetFVF(kBlitFvf);
        state.bFvfKnown = true;
    }
    pDev->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, pQuad, sizeof(BLITVERTEX));
}

void DDSetTarget(DDSURFACEDATA* lpSD)
{
    // Nothing happens in DirectDraw, before the device exists, or for a surface without a target.
    if (!DDIsDirect3D() || !g_DD.pDevice || !DDHasTarget(lpSD)) return;
    BLITDEVICESTATE& state = g_BlitDevice;
    // Compared by device surface, so two records sharing one surface count as the same target.
    if (state.pTarget == lpSD->lpDT->lpSurface) return;
    g_DD.pDevice->SetRenderTarget(0, lpSD->lpDT->lpSurface);
    state.pTarget = lpSD->lpDT->lpSurface;
}

void DDRestoreDefaultTarget()
{
    if (DDIsDirect3D()) DDSetTarget(g_DD.pD3D->pDefaultTarget);
}

void DDFillSurface(DDSURFACEDATA* lpSD, int x, int y, int w, int h, DWORD dwPalNum)
{
    if (DDIsDirect3D()) {
        // Both back ends convert the palette number with PalNumToRGB.
        DDFillSurface_UnPal(lpSD, x, y, w, h, PalNumToRGB(dwPalNum));
        return;
    }
    FillDirectDraw(lpSD, x, y, w, h, PalNumToRGB(dwPalNum));
}

void DDClearSurface(DDSURFACEDATA* lpSD, DWORD dwPalNum)
{
    if (lpSD) DDFillSurface(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, dwPalNum);
}

void DDFillSurface_UnPal(DDSURFACEDATA* lpSD, int x, int y, int w, int h, DWORD dwColor)
{
    if (!DDIsDirect3D()) {
        FillDirectDraw(lpSD, x, y, w, h, dwColor);
        return;
    }
    if (!lpSD) return;
    if (!lpSD->lpDT || !lpSD->lpDT->bRenderTarget) {
        WriteDebugLogf("DDFillSurface_UnPal レンダリングターゲットではないサーフェスに描画しようとしました！");
        return;
    }
    // Aliases and the back-buffer redirect are resolved before clipping, so the clip uses the size
    // of the surface actually filled.
    DDResolveAlias(&lpSD);
    DDRedirectBackBuffer(&lpSD);
    if (!DDHasTarget(lpSD)) return;
    const RECT rc = ClipFillRect(x, y, w, h, lpSD->nWidth, lpSD->nHeight);
    if (IsEmptyRect(rc)) return;
    g_DD.pDevice->ColorFill(lpSD->lpDT->lpSurface, &rc, dwColor);
}

void DDBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw,
           int sh, int nFlag)
{
    if (DDIsDirect3D()) {
        BltDirect3D(lpDst, x, y, w, h, lpSrc, sx, sy, sw, sh, nFlag);
        return;
    }
    if (!DDHasTarget(lpDst) || !DDHasSource(lpSrc)) return;
    CLIPPEDSTRETCH clip;
    // Source and destination are clipped together; failure or an empty side leaves nothing to
    // draw.
    if (!ClipScaledBlt(x, y, w, h, sx, sy, sw, sh, lpSrc->nWidth, lpSrc->nHeight, lpDst->nWidth, lpDst->nHeight,
                       &clip))
        return;
    if (IsEmptyRect(clip.rcDst) || IsEmptyRect(clip.rcSrc)) return;
    // Flag 1 becomes a source colour-keyed blit; other values pass on as Blt flags plus
    // DDBLT_WAIT.
    const DWORD dwFlags = nFlag == 1 ? DDBLT_WAIT | DDBLT_KEYSRC : static_cast<DWORD>(nFlag) | DDBLT_WAIT;
    DDSurfaceOf(lpDst)->Blt(&clip.rcDst, DDSurfaceOf(lpSrc), &clip.rcSrc, dwFlags, nullptr);
}

void DDBltRect(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int nFlag)
{
    if (DDIsDirect3D()) {
        BltDirect3D(lpDst, x, y, w, h, lpSrc, sx, sy, w, h, nFlag);
        return;
    }
    if (!DDHasTarget(lpDst) || !DDHasSource(lpSrc)) return;
    CLIPPEDBLT clip =
        ClipSameSizeBlt(x, y, w, h, sx, sy, lpSrc->nWidth, lpSrc->nHeight, lpDst->nWidth, lpDst->nHeight);
    if (IsEmptyRect(clip.rcSrc)) return;
    // BltFast has its own flags: 1 selects the source colour key and 0 no key, while other values
    // pass unchanged.
    const DWORD dwTrans = nFlag == 1 ? DDBLTFAST_SRCCOLORKEY : nFlag == 0 ? DDBLTFAST_NOCOLORKEY
                                                                          : static_cast<DWORD>(nFlag);
    DDSurfaceOf(lpDst)->BltFast(clip.x, clip.y, DDSurfaceOf(lpSrc), &clip.rcSrc, dwTrans | DDBLTFAST_WAIT);
}

void DDBltTinted(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw,
                 int sh, int nFlag, const int* pTint)
{
    if (!DDIsDirect3D()) {
        DDBlt(lpDst, x, y, w, h, lpSrc, sx, sy, sw, sh, nFlag);
        return;
    }
    // The tint is set, used for this one blit, then reset; the alpha operation is left as it was.
    DDSetDiffuse(static_cast<DWORD>(pTint[0]));
    DDSetColorOp(pTint[1]);
    DDBlt(lpDst, x, y, w, h, lpSrc, sx, sy, sw, sh, nFlag);
    DDResetDiffuse();
    DDResetColorOp();
}

void DDBltRectTinted(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                     int nFlag, const int* pTint)
{
    // DirectDraw ignores pTint and makes a same-size blit.
    if (DDIsDirect3D())
        DDBltTinted(lpDst, x, y, w, h, lpSrc, sx, sy, w, h, nFlag, pTint);
    else
        DDBltRect(lpDst, x, y, w, h, lpSrc, sx, sy, nFlag);
}

void DDSetDiffuse(DWORD dwDiffuse)
{
    if (g_DD.pD3D) g_DD.pD3D->dwDiffuse = dwDiffuse;
}

void DDResetDiffuse()
{
    // 0xFFFFFFFF is opaque white, which leaves the texture unchanged under modulate.
    DDSetDiffuse(0xFFFFFFFF);
}

void DDSetColorOp(int nOp)
{
    if (g_DD.pD3D) g_DD.pD3D->nColorOp = nOp;
}

void DDResetColorOp()
{
    DDSetColorOp(D3DTOP_MODULATE);
}

void DDResetAlphaOp()
{
    if (g_DD.pD3D) g_DD.pD3D->nAlphaOp = D3DTOP_SELECTARG1;
}
