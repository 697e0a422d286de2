// Rectangle fills and blits (same-size, scaled, tinted) on either back end, and the
// Direct3D blit state. Surfaces without their device object are empty: nothing is drawn.
#pragma once

#include <windows.h>

#include "surface.h"

void DDFillSurface(DDSURFACEDATA* lpSD, int x, int y, int w, int h, DWORD dwPalNum);
void DDClearSurface(DDSURFACEDATA* lpSD, DWORD dwPalNum);
// dwColor is a device colour (Direct3D ARGB, DirectDraw pixel value).
void DDFillSurface_UnPal(DDSURFACEDATA* lpSD, int x, int y, int w, int h, DWORD dwColor);

// nFlag 0: opaque copy; 1: pixels of the colour key are not drawn; DirectDraw passes other
// values on as blit flags. Negative sw or sh mirrors in Direct3D.
void DDBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw,
           int sh, int nFlag);
void DDBltRect(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
               int nFlag);
// pTint[0] = diffuse ARGB, pTint[1] = colour operation; DirectDraw ignores the tint.
void DDBltTinted(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                 int sw, int sh, int nFlag, const int* pTint);
void DDBltRectTinted(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                     int nFlag, const int* pTint);

// Direct3D blit state; nothing in DirectDraw mode.
void DDSetDiffuse(DWORD dwDiffuse);
void DDResetDiffuse();
void DDSetColorOp(int nOp);
void DDResetColorOp();
void DDResetAlphaOp();

// Direct3D quads. A corner: position with rhw, diffuse colour, texture coordinate.
struct BLITVERTEX {
    float x, y, z, rhw;
    DWORD dwDiffuse;
    float u, v;
};
// The corners of an axis-aligned quad in drawing order: left-top, left-bottom, right-top,
// right-bottom.
void MakeQuad(BLITVERTEX* pQuad, float l, float t, float r, float b, DWORD dwDiffuse, float u0, float v0, float u1,
              float v1);
// Texture stage 0: the colour and alpha operations with their first arguments; the second
// argument of both is the diffuse colour.
void SetStageOps(int nColorOp, DWORD dwColorArg1, int nAlphaOp, DWORD dwAlphaArg1);
// Texture stage 0 and render states, set on the device only when they change.
void DDSetStageState(D3DTEXTURESTAGESTATETYPE type, DWORD dwValue);
void DDSetRenderState(D3DRENDERSTATETYPE type, DWORD dwValue);
// Draws the four corners into lpDst as a triangle strip with pTexture (null: none) and the
// stage states already set; drawing stays aimed at lpDst. The corners go straight from
// memory: rewriting one vertex buffer per quad would make every draw wait for the one
// before it to finish.
void DDDrawQuad(DDSURFACEDATA* lpDst, const BLITVERTEX* pQuad, IDirect3DBaseTexture9* pTexture);

// Direct3D: aim drawing at a surface, and at the layer's default target. Only a change of
// target reaches the device.
void DDSetTarget(DDSURFACEDATA* lpSD);
void DDRestoreDefaultTarget();
// The device's states are no longer known (a new device, or one reset to its defaults): the
// next quad sets all it needs.
void DDForgetDeviceState();
