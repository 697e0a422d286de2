// Recovery after the display was lost. Direct3D resets the lost device and makes every
// texture and font again; DirectDraw restores the primary surface, the back buffer and any
// lost surface (its offscreen surfaces are in system memory, which a display loss leaves
// intact). Each refuses to run on the other back end.
#pragma once

#include <windows.h>

#include <list>

#include "surface.h"

// 1 when the device was reset (or was not lost) and everything made again, and in
// DirectDraw mode; 0 while the device cannot be reset yet or the reset failed.
int DDRestoreSurface();
// TRUE in every case.
BOOL DDRestore();

// How the recovery makes a surface of the restore list again.
class cSurfaceRemaker {
public:
    virtual ~cSurfaceRemaker() = default;
    // A surface made empty: its picture is lost and its owner draws it again.
    virtual void MakeEmpty(DDSURFACEDATA* lpSD, int bColorKey, int nMemory, int bAlias) = 0;
    // A surface loaded from a picture file: loaded again, with its mirrored cells.
    virtual void MakeFromFile(DDSURFACEDATA* lpSD, int bColorKey, int nMemory, int bAlias) = 0;
};

// Makes every surface of the list again in list order, each with a trace line; those made
// empty carry the contents-lost flag afterwards.
void RemakeSurfaces(const std::list<DDSURFACEDATA*>& surfaces, cSurfaceRemaker& maker);
// DirectDraw: a lost surface gets its memory back and the contents-lost flag. false when the
// restore failed; true for a surface that is not lost (and on Direct3D).
bool RestoreLostSurface(DDSURFACEDATA& sd);
// Whether the owner of a surface must draw its contents again: true once after a display loss
// took them (the flag is cleared). A DirectDraw surface still lost is restored first.
bool TakeLostContents(DDSURFACEDATA& sd);
