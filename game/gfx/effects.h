// The per-pixel effects on surfaces. The software path locks the destination, then the
// source (in Direct3D their read-back copies) and runs the effect's kernel over the
// memory; some effects draw one textured quad in Direct3D instead. All return 1 when done,
// when there was nothing to do or when the back end refuses, and 0 when a lock failed (the
// lens also when it is empty).
#pragma once

#include <windows.h>

#include "pixelfx.h"
#include "surface.h"

// The display's depth, pixel format and colour key as the kernels compare and compute with
// them (the texture back end's key is 0).
FXFORMAT DDEffectFormat();

int DDMosaicBlt(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, int nSize, DDSURFACEDATA* lpSrc, int sx,
                int sy, int nFlag);
int DDBlurBlt(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, int nRangeX, int nRangeY,
              DDSURFACEDATA* lpSrc, int sx, int sy, int nFlag);
int DDLensBlt(DDSURFACEDATA* lpDst, int cx, int cy, int nRadius, int nDistance, DDSURFACEDATA* lpSrc, int scx, int scy,
              int nFlag);
int DDRotationBlt(DDSURFACEDATA* lpDst, int cx, int cy, int nWidth, int nHeight, int ox, int oy, int nAngle,
                  DDSURFACEDATA* lpSrc, int sx, int sy, int nFlag);
int DDHalfBlend_SimpleColor(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int sx,
                            int sy, int nFlag, const BYTE* pPalette, const BYTE* pBlendTable, DWORD dwPalNum,
                            int nCount);
int DDHalfBlt(DDSURFACEDATA* lpDst, int x, int y, int nWidth, int nHeight, DDSURFACEDATA* lpSrc, int sx, int sy,
              int nFlag, const BYTE* pBlendTable);
int DDFade_UnPal(DDSURFACEDATA* lpDst, int nLevel, BYTE bRed, BYTE bGreen, BYTE bBlue, DDSURFACEDATA* lpSrc);
// Direct3D only: a quad of the colour with alpha 255 - nAlpha over the whole surface (the
// rectangle arguments are not used).
int DDChangeColor(DDSURFACEDATA* lpSD, int x, int y, int nWidth, int nHeight, int nAlpha, BYTE bRed, BYTE bGreen,
                  BYTE bBlue);
