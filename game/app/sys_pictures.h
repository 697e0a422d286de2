// The system pictures: 69 surfaces every drawing routine of the Game knows by number, the
// fixed table they are created from, the rows that scenes rewrite before loading, and the
// Direct3D twins of the system-memory copies.
#pragma once

#include <functional>

#include "stage.h"
#include "stage_pictures.h"
#include "surface.h"
#include "worldmap.h"

const int kSysPictureCount = 69;

enum {
    kSysPalette = 0,
    kSysDebug = 1,
    kSysWorldBack = 54,
};

// Fills one row: the file name (a name that does not fit leaves it empty) and nine settings.
void SetPictureRow(PICTUREENTRY* pRow, const char* pszFile, int bColorKey, int nMemory, int bAlias, int bIndexCopy,
                   int bOptional, int nMirrorW, int nMirrorH, int nWidth, int nHeight);
// The 69 rows as the Game starts with them.
void BuildSystemPictureTable(PICTUREENTRY* pTable);
// Direct3D: each system-memory copy draws from the texture of its twin (22 links).
void LinkSystemTwins(DDSURFACEDATA* pSurfaces);

// Rows each caller loads.
struct PICTURELIST {
    const int* pIds;
    int nCount;
};
extern const PICTURELIST kStartPictures, kOptionPictures, kSavePictures, kStageListPictures, kTitlePictures,
    kWorldMapPictures, kStagePictures, kStageAgainPictures;

// Row 54 takes the world map's background picture (optional: an empty name loads nothing).
void SetWorldBackRow(PICTUREENTRY* pTable, const cEdWorldMap& map);
// Rows 55 .. 62 take the pictures of the stage's layers drawn from a picture, shown from the
// start or not; the others an empty name. In DirectDraw a picture larger than the screen
// goes to system memory; isLarge answers that for a file.
void SetStageBackRows(PICTUREENTRY* pTable, const cEdStage& stage, bool bDirectDraw,
                      const std::function<bool(const char*)>& isLarge);
// isLarge on the real file: wider than 640 or taller than 480.
bool IsPictureLargerThanScreen(const char* pszFile);
