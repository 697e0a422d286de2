/*
 * Sets up the system pictures: the fixed table of 69 rows, the alias links from system-memory
 * copies to their twins, the row lists each scene loads, and the rewrites of the background rows
 * before loading. BuildSystemPictureTable fills the rows and LinkSystemTwins joins the surfaces.
 * SetWorldBackRow and SetStageBackRows change only file names and keep each row's other settings.
 */
#include "sys_pictures.h"

#include <cstdio>
#include <cstring>

namespace {

const char kBlock[] = "bmp\\Block.bmp";
const char kShot[] = "bmp\\Shot.bmp";

// Writes at most MAX_PATH bytes, so the caller's buffer must hold that many.
void CharacterSheet(char* pszOut, int nSheet)
{
    snprintf(pszOut, MAX_PATH, "bmp\\Character%d.bmp", nSheet);
}

}  // namespace

void SetPictureRow(PICTUREENTRY* pRow, const char* pszFile, int bColorKey, int nMemory, int bAlias, int bIndexCopy,
                   int bOptional, int nMirrorW, int nMirrorH, int nWidth, int nHeight)
{
    const size_t nLength = strlen(pszFile);
    // The test is strict so that the terminator fits: a name of sizeof(szFileName) - 1 characters
    // is the longest kept.
    if (nLength < sizeof(pRow->szFileName)) memcpy(pRow->szFileName, pszFile, nLength + 1);
    else pRow->szFileName[0] = '\0';
    pRow->bColorKey = bColorKey;
    pRow->nMemory = nMemory;
    pRow->bAlias = bAlias;
    pRow->bIndexCopy = bIndexCopy;
    pRow->bOptional = bOptional;
    pRow->nMirrorW = nMirrorW;
    pRow->nMirrorH = nMirrorH;
    pRow->nWidth = nWidth;
    pRow->nHeight = nHeight;
}

void BuildSystemPictureTable(PICTUREENTRY* t)
{
    char szSheet[MAX_PATH];
    // Argument columns after the name: colour key, memory, alias, index copy, optional, mirror
    // width, mirror height, width, height.
    SetPictureRow(&t[0], "bmp\\plt\\Palette.bmp", 0, 1, 0, 0, 0, 0, 0, 0, 0);
    SetPictureRow(&t[1], "bmp\\Debug.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
    SetPictureRow(&t[2], kBlock, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    SetPictureRow(&t[3], kBlock, 1, 1, 1, 0, 0, 0, 0, 0, 0);
    // Character sheets 1 .. 8 and their mirrored copies in rows 4 .. 19, their system-memory
    // copies 18 rows further on; sheets 2 .. 8 are optional.
    for (int nSheet = 1; nSheet <= 8; ++nSheet) {
        CharacterSheet(szSheet, nSheet);
        // Sheet 1 takes rows 4 and 5 and copies 22 and 23; sheet 8 takes 18 and 19 and copies 36
        // and 37. The second row of each pair has a mirror width of 32.
        const int nRow = 2 + 2 * nSheet;
        const int bOptional = nSheet > 1;
        SetPictureRow(&t[nRow], szSheet, 1, 0, 0, 0, bOptional, 0, 0, 0, 0);
        SetPictureRow(&t[nRow + 1], szSheet, 1, 0, 0, 0, bOptional, 32, 0, 0, 0);
        SetPictureRow(&t[nRow + 18], szSheet, 1, 1, 1, 0, bOptional, 0, 0, 0, 0);
        SetPictureRow(&t[nRow + 19], szSheet, 1, 1, 1, 0, bOptional, 32, 0, 0, 0);
    }
    // Shot.bmp fills 20, 21 and copies 38, 39 with a mirror width of 16, completing the copy rows
    // 22 .. 39 that LinkSystemTwins joins.
    SetPictureRow(&t[20], kShot, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    SetPictureRow(&t[21], kShot, 1, 0, 0, 0, 0, 16, 0, 0, 0);
    SetPictureRow(&t[38], kShot, 1, 1, 1, 0, 0, 0, 0, 0, 0);
    SetPictureRow(&t[39], kShot, 1, 1, 1, 0, 0, 16, 0, 0, 0);
    SetPictureRow(&t[40], "bmp\\Item.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
    SetPictureRow(&t[41], "bmp\\Item.bmp", 1, 1, 1, 0, 0, 0, 0, 0, 0);
    SetPictureRow(&t[42], "bmp\\Item_Mini.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
    SetPictureRow(&t[43], "bmp\\Mark.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
    SetPictureRow(&t[44], "bmp\\Mark.bmp", 1, 1, 1, 0, 0, 0, 0, 0, 0);
    SetPictureRow(&t[45], "bmp\\Window.bmp", 0, 0, 0, 0, 0, 0, 0, 0, 0);
    SetPictureRow(&t[46], "bmp\\StatusWindow.bmp", 0, 0, 0, 0, 0, 0, 0, 0, 0);
    SetPictureRow(&t[47], "bmp\\Title.bmp", 0, 0, 0, 0, 0, 0, 0, 0, 0);
    SetPictureRow(&t[48], "bmp\\GameMode.bmp", 1, 0, 0, 0, 1, 0, 0, 0, 0);
    SetPictureRow(&t[49], "bmp\\Accessory.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
    SetPictureRow(&t[50], "bmp\\Symbol.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
    SetPictureRow(&t[51], "bmp\\Word.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
    SetPictureRow(&t[52], "bmp\\WorldMapChip.bmp", 1, 0, 0, 0, 0, 0, 0, 0, 0);
    SetPictureRow(&t[53], "bmp\\WorldEvent.bmp", 1, 1, 0, 0, 0, 0, 0, 0, 0);
    SetPictureRow(&t[54], "bmp\\WorldBack.bmp", 0, 1, 0, 0, 1, 0, 0, 0, 0);
    // Only the first background row has no colour key; every one of them is optional.
    for (int i = 0; i < kSysStageBackCount; ++i) {
        snprintf(szSheet, sizeof(szSheet), "背景その%d.bmp", i + 1);
        SetPictureRow(&t[kSysStageBack + i], szSheet, i == 0 ? 0 : 1, 0, 0, 0, 1, 0, 0, 0, 0);
    }
    // Rows 63 .. 68 carry fixed sizes in the last two columns (256 by 960 or 640 by 480).
    SetPictureRow(&t[63], "E", 1, 1, 0, 0, 0, 0, 0, 256, 960);
    SetPictureRow(&t[64], "E", 1, 1, 0, 0, 0, 0, 0, 256, 960);
    SetPictureRow(&t[65], "E", 1, 1, 0, 0, 0, 0, 0, 640, 480);
    SetPictureRow(&t[66], "E", 0, 1, 0, 0, 0, 0, 0, 640, 480);
    SetPictureRow(&t[67], "E", 1, 0, 0, 0, 0, 0, 0, 640, 480);
    SetPictureRow(&t[68], "E", 1, 1, 1, 0, 0, 0, 0, 640, 480);
}

void LinkSystemTwins(DDSURFACEDATA* s)
{
    // The links match the rows whose alias column is 1: row 3, rows 22 .. 39 eighteen back, and
    // 41, 44 and 68 one back, 22 in all.
    s[3].lpAlias = &s[2];
    for (int n = 22; n <= 39; ++n) s[n].lpAlias = &s[n - 18];
    s[41].lpAlias = &s[40];
    s[44].lpAlias = &s[43];
    s[68].lpAlias = &s[67];
}

namespace {

// Row numbers into the system table. kStageIds holds every row but 0, 1, 48, 52, 53 and 54.
const int kStartIds[] = {1};
const int kOptionIds[] = {49, 45};
const int kSaveIds[] = {45, 50, 49};
const int kStageListIds[] = {49, 45};
const int kTitleIds[] = {47, 48, 49, 45};
const int kWorldMapIds[] = {54, 52, 53, 49, 45};
const int kStageIds[] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                         23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
                         44, 45, 46, 47, 49, 50, 51, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68};
// Only the eight background rows, the ones SetStageBackRows rewrites.
const int kStageAgainIds[] = {55, 56, 57, 58, 59, 60, 61, 62};

// The count comes from the array itself, so a list and its length cannot differ.
template <size_t N>
constexpr PICTURELIST List(const int (&ids)[N])
{
    return {ids, static_cast<int>(N)};
}

}  // namespace

const PICTURELIST kStartPictures = List(kStartIds);
const PICTURELIST kOptionPictures = List(kOptionIds);
const PICTURELIST kSavePictures = List(kSaveIds);
const PICTURELIST kStageListPictures = List(kStageListIds);
const PICTURELIST kTitlePictures = List(kTitleIds);
const PICTURELIST kWorldMapPictures = List(kWorldMapIds);
const PICTURELIST kStagePictures = List(kStageIds);
const PICTURELIST kStageAgainPictures = List(kStageAgainIds);

namespace {

// Passing the row's own settings back changes only its name; a name too long for the row leaves it
// empty.
void SetRowName(PICTUREENTRY* pRow, const char* pszFile)
{
    SetPictureRow(pRow, pszFile, pRow->bColorKey, pRow->nMemory, pRow->bAlias, pRow->bIndexCopy, pRow->bOptional,
                  pRow->nMirrorW, pRow->nMirrorH, pRow->nWidth, pRow->nHeight);
}

}  // namespace

void SetWorldBackRow(PICTUREENTRY* pTable, const cEdWorldMap& map)
{
    SetRowName(&pTable[kSysWorldBack], map.m_strBackPicture.GetStr());
}

void SetStageBackRows(PICTUREENTRY* pTable, const cEdStage& stage)
{
    for (int i = 0; i < kSysStageBackCount; ++i) {
        PICTUREENTRY* pRow = &pTable[kSysStageBack + i];
        // A layer hidden at the start keeps its picture too: the background change shows it later.
        const bool bPicture = i < stage.m_vBack.GetSize() && !stage.m_vBack[static_cast<size_t>(i)].m_bUseColor;
        // A layer past the stage's list or drawn as a colour gets an empty name.
        if (!bPicture) {
            pRow->szFileName[0] = '\0';
            continue;
        }
        SetRowName(pRow, stage.m_vBack[static_cast<size_t>(i)].m_strPicture.GetStr());
    }
}
