// Picture sources: how a graphic kind and picture number of a palette entry become the
// source sheets and the source cell it is drawn from.
#pragma once

#include <windows.h>

struct DDSURFACEDATA;
class cGameObj;

enum ePicKind { kPicBlock, kPicChara, kPicItem, kPicShot, kPicDedicated };

// System picture rows the sources use.
enum {
    kSysPicBlocks = 2,       // and its system-memory twin 3
    kSysPicCharaFirst = 4,   // character file k: rows 4 + 2k and 5 + 2k
    kSysPicItems = 40,       // and its twin 41
    kSysPicShotSheets = 20,  // Shot.bmp facing left, 21 mirrored in 16-dot cells
    kSysPicMemoryTwin = 18,  // the character and shot sheets' system-memory twins: 18 rows on
    kSysPicSmallItems = 42,
    kSysPicMarks = 43,
    kSysPicShots = 63,       // the two shot work surfaces 63 and 64
};
constexpr int kCharaFileCount = 8;

struct PICSRC {
    DDSURFACEDATA* lpSrc[4];  // this facing's sheet, its twin, the other facing's sheet, its twin
    int bTint;
    int nTintColour;
    int nTintOp;
    int bCellSize;       // the dedicated picture has its own cell size
    BYTE nCellSize;      // in cells of 32 dots
    int nSrcX, nSrcY;    // source cell in dots
};

// The sheets picture sources read: the system picture table and the running stage's
// dedicated pictures. The Game points them at its tables once they exist.
struct PICSHEETS {
    DDSURFACEDATA* pSys = nullptr;
    int nSys = 0;
    DDSURFACEDATA* pDedicated = nullptr;
    int nDedicated = 0;
    // The stage's sword pictures: per sword type left, right and their twins.
    DDSURFACEDATA* pSword = nullptr;
    int nSword = 0;
};
extern PICSHEETS g_PicSheets;

// nMode 1: a character drawn with its facing (pObj's m_nDir); 2: an item with an extra frame
// column; 0: other uses. A picture that names no sheet (a negative number, a character
// picture past the eight character files, a dedicated number of 0 or less or past the
// stage's list) leaves every sheet null: nothing is drawn.
void PicSource(PICSRC& r, int nMode, int nKind, int nPic, int nFrame, const cGameObj* pObj, int nExtra);

// The system picture of a row of the table, or null outside it.
DDSURFACEDATA* SysPicture(int nRow);
// The row to draw a character or shot sheet nPic (4 .. 21) from, with its system-memory twin
// nPic + 18 (both show the one picture of the sheet). In DirectDraw the sheet, or with
// bSysMem the twin, when that one is loaded, else the other; Direct3D draws from the
// sheet's texture by itself: nPic.
int SystemPicForDraw(int nPic, BOOL bSysMem);

// Where a 16 x 16 thumbnail comes from: the sheet (null: nothing to draw) and its source
// rectangle, which is scaled into the 16 x 16 cell.
struct THUMBSRC {
    DDSURFACEDATA* lpSrc;
    int nSrcX, nSrcY, nSrcW, nSrcH;
};
// Blocks show their full-size cell, scaled down like the character and shot cells.
THUMBSRC ThumbSource(int nKind, int nPic, int nFrame);
// The thumbnail of a palette picture at (x, y), 16 x 16, with the colour key.
void DrawPaletteThumb(DDSURFACEDATA* lpDst, int x, int y, int nKind, int nPic, int nFrame);
