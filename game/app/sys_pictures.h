// The system pictures: 69 surfaces every drawing routine of the Game knows by number, the
// fixed table they are created from, the rows that scenes rewrite before loading, and the
// twins that the system-memory copies show.
#pragma once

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
// Each system-memory copy shows its twin's picture (22 links): Direct3D draws from the twin's
// texture, DirectDraw holds the twin's surface itself (every DirectDraw offscreen surface is
// in system memory, so the two would be the same picture twice). Set before any row loads:
// a copy row loads after its twin.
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
// start or not; the others an empty name.
void SetStageBackRows(PICTUREENTRY* pTable, const cEdStage& stage);
