// The stage's pictures that depend on the project's databases: each character's own bitmap,
// the sword and effect bitmaps (each with its mirrored and system-memory copies, a copy
// showing its original's picture as the system pictures' copies do), the two shot sheets cut
// from the shot picture, and player 1's sight mask.
#pragma once

#include "surface.h"

// System picture rows used here.
enum {
    kSysPicShot = 20,          // bmp\Shot.bmp; 21 the same mirrored in 16-dot cells
    kSysPicShotSheet = 63,     // and 64: the shot sheets
    kSysPicSightMask = 65,
    kSysPicSightHole = 66,
    kSysPicStatusBar = 46,     // bmp\StatusWindow.bmp
    kSysPicAccessory = 49,     // bmp\Accessory.bmp: symbols, gauge frames and fills
    kSysPicWord = 51,          // bmp\Word.bmp: captions and the 32 x 32 digits
    kSysStageBack = 55,        // the background layers' pictures: eight slots, 55 .. 62
    kSysStageBackCount = 8,
    kSysPicWorkA = 67,         // the 640 x 480 work surfaces of the screen effects
    kSysPicWorkB = 68,
};

// Cuts the 16 x 16 pieces of rows 20 and 21 into the middles of the 32 x 32 cells of the
// shot sheets 63 and 64 (8 x 30 cells each).
void BuildShotSheets(DDSURFACEDATA* pSys);

// Each rebuilds its set from the current databases: the old surfaces are released, the full
// capacity is reserved before the first surface (pixel copies point at their originals),
// and a bitmap that cannot be loaded leaves a trace line and an empty surface.
// Bmp_CharaExc entries 1 .. n - 1: plain, mirrored, pixel copy, mirrored pixel copy.
void LoadCharaExcPictures(SurfaceVector& surfaces, PictureVector& pictures);
// SwordType entries 0 .. n - 1: left, right, left pixel copy, right pixel copy.
void LoadSwordPictures(SurfaceVector& surfaces, PictureVector& pictures);
// Effect entries 1 .. n - 1: plain, pixel copy.
void LoadEffectPictures(SurfaceVector& surfaces, PictureVector& pictures);

// The sight mask of a view shape (0 whole screen, 1 and 2 circles, others squares) and a
// radius in dots: twice the screen plus the view, with the view's hole in the middle.
struct SIGHTMASKSHAPE {
    int nWidth, nHeight;
    int bSquareHole;  // a square of side 2r cut at (nHoleX, nHoleY)
    int bDiscHole;    // a disc of radius r around the middle
    int nHoleX, nHoleY;
};
SIGHTMASKSHAPE SightMaskShape(int nShape, int nRadius);
// Rebuilds the mask (and for a disc its hole picture) for a shape and radius.
void BuildSightMask(DDSURFACEDATA* lpMask, DDSURFACEDATA* lpHole, int nShape, int nRadius);
// The mask for player 1's current sight (rows 65 and 66 of the system pictures).
void CreateSightMask(DDSURFACEDATA* lpMask, DDSURFACEDATA* lpHole);
// After a change of player 1's sight: the mask in the system pictures' rows 65 and 66, once
// the Game has its picture table.
void RebuildSightMask();
