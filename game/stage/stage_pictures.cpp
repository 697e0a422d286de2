/*
 * Loads the database-dependent picture sets into surface and picture vectors, blits the two shot
 * sheets from the system shot pictures, and makes the sight mask and its disc hole. Each set
 * loader empties its vectors through StartSet and appends rows made by VariantRow; a pixel copy is
 * given the surface of its original as lpAlias, which is why the capacity is reserved first. The
 * sight mask runs from RebuildSightMask through CreateSightMask to BuildSightMask, which takes its
 * sizes from SightMaskShape.
 */
#include "stage_pictures.h"

#include <cstring>

#include "actor_globals.h"
#include "blit.h"
#include "circle.h"
#include "database.h"
#include "msgbox.h"
#include "pic_source.h"
#include "report.h"
#include "system.h"

namespace {

constexpr int kShotPiece = 16;
constexpr int kShotCell = 32;
constexpr int kShotPieceColumns = 8;
constexpr int kShotPieceRows = 30;
constexpr DWORD kMaskColour = 16;

enum eVariant { kPlain, kMirrored, kPixelCopy, kMirroredPixelCopy };

// Every row is colour-keyed; only the pixel-copy variants set memory 1 and the alias flag, and
// only the mirrored variants carry the mirror width, 0 otherwise.
PICTUREENTRY VariantRow(const char* pszFile, eVariant variant, int nMirrorW, int bOptional)
{
    PICTUREENTRY row = {};
    lstrcpynA(row.szFileName, pszFile, sizeof(row.szFileName));
    row.bColorKey = 1;
    const bool bPixelCopy = variant == kPixelCopy || variant == kMirroredPixelCopy;
    row.nMemory = bPixelCopy ? 1 : 0;
    row.bAlias = bPixelCopy ? 1 : 0;
    row.bOptional = bOptional;
    row.nMirrorW = variant == kMirrored || variant == kMirroredPixelCopy ? nMirrorW : 0;
    return row;
}

// Empties the set and reserves room for nCount surfaces: the pixel copies keep pointers
// into the vector, so it must not grow while they are made.
void StartSet(SurfaceVector& surfaces, PictureVector& pictures, int nCount)
{
    DDReleaseSurfaceVector(surfaces);
    // Swapping with empty vectors drops the old elements together with their storage.
    SurfaceVector().swap(surfaces);
    PictureVector().swap(pictures);
    // A database with no entries past the first gives a count of 0 or below (CharaExc with one
    // entry: 4 * 1 - 4 = 0), and nothing is reserved.
    if (nCount <= 0) return;
    surfaces.reserve(static_cast<size_t>(nCount));
    pictures.reserve(static_cast<size_t>(nCount));
}

// Appends one surface loaded from its row, a pixel copy showing lpTwin's picture; a failure
// leaves it empty with a trace line.
DDSURFACEDATA* AppendLoaded(SurfaceVector& surfaces, PictureVector& pictures, const PICTUREENTRY& row,
                            const char* pszFailure, DDSURFACEDATA* lpTwin = nullptr)
{
    surfaces.emplace_back();
    pictures.push_back(row);
    DDSURFACEDATA* lpSD = &surfaces.back();
    lpSD->lpAlias = lpTwin;
    const int nResult = DDCreateOffScreenFromFile(lpSD, row.szFileName, row.bColorKey, g_DD.nBitsPerPixel,
                                                  row.nMemory, row.bAlias, row.bIndexCopy, row.nMirrorW,
                                                  row.nMirrorH, 0);
    if (nResult != kSurfaceOk) WriteDebugLogf(pszFailure, row.szFileName);
    // The surface is returned even when its load failed, so a later pixel copy can have an empty
    // surface as its twin.
    return lpSD;
}

}  // namespace

void BuildShotSheets(DDSURFACEDATA* pSys)
{
    for (int nSheet = 0; nSheet < 2; ++nSheet) {
        DDSURFACEDATA* lpSheet = &pSys[kSysPicShotSheet + nSheet];
        DDSURFACEDATA* lpShot = &pSys[kSysPicShot + nSheet];
        DDClearSurface(lpSheet, 0);
        for (int c = 0; c < kShotPieceRows; ++c) {
            for (int k = 0; k < kShotPieceColumns; ++k) {
                // Piece (k, c) of 16 x 16 goes to cell (k, c) of 32 x 32, offset by 8 into the
                // cell's middle: for k = 2, c = 1 the source at (32, 16) lands at (72, 40).
                DDBltRect(lpSheet, 8 + kShotCell * k, 8 + kShotCell * c, kShotPiece, kShotPiece, lpShot, kShotPiece * k,
                          kShotPiece * c, 1);
            }
        }
    }
}

void LoadCharaExcPictures(SurfaceVector& surfaces, PictureVector& pictures)
{
    const cVector<cEdBmp_CharaExc>& entries = g_Database.m_vBmpCharaExc;
    const int n = entries.GetSize();
    // Entry 0 is skipped, so n entries give 4 * (n - 1) surfaces; 5 entries reserve 16.
    StartSet(surfaces, pictures, 4 * n - 4);
    for (int k = 1; k < n; ++k) {
        const cEdBmp_CharaExc& e = entries[static_cast<size_t>(k)];
        // A giant's mirror width grows with its scale: scale 3 gives 96 dots, every other entry
        // 32.
        const int nMirrorW = e.m_bGiant ? 32 * e.m_nGiantScale : 32;
        const char* pszPath = e.m_strPath.GetStr();
        const char kFailure[] = "専用bmp %s 読み込み失敗！";
        // An entry's four surfaces are appended in a fixed order, and each pixel copy takes as
        // twin the plain or mirrored surface appended just before it.
        DDSURFACEDATA* lpPlain = AppendLoaded(surfaces, pictures, VariantRow(pszPath, kPlain, nMirrorW, 0), kFailure);
        DDSURFACEDATA* lpMirrored =
            AppendLoaded(surfaces, pictures, VariantRow(pszPath, kMirrored, nMirrorW, 0), kFailure);
        AppendLoaded(surfaces, pictures, VariantRow(pszPath, kPixelCopy, nMirrorW, 0), kFailure, lpPlain);
        AppendLoaded(surfaces, pictures, VariantRow(pszPath, kMirroredPixelCopy, nMirrorW, 0), kFailure, lpMirrored);
    }
}

void LoadSwordPictures(SurfaceVector& surfaces, PictureVector& pictures)
{
    const cVector<cEdSwordType>& entries = g_Database.m_vSwordType;
    const int n = entries.GetSize();
    // Sword entries start at 0, so there are exactly 4 * n surfaces, none of them mirrored.
    StartSet(surfaces, pictures, 4 * n);
    const char kFailure[] = "ソード %s 読み込み失敗！";
    for (int k = 0; k < n; ++k) {
        const cEdSwordType& e = entries[static_cast<size_t>(k)];
        DDSURFACEDATA* lpLeft =
            AppendLoaded(surfaces, pictures, VariantRow(e.m_strBmpLeft.GetStr(), kPlain, 0, 0), kFailure);
        DDSURFACEDATA* lpRight =
            AppendLoaded(surfaces, pictures, VariantRow(e.m_strBmpRight.GetStr(), kPlain, 0, 0), kFailure);
        AppendLoaded(surfaces, pictures, VariantRow(e.m_strBmpLeft.GetStr(), kPixelCopy, 0, 0), kFailure, lpLeft);
        AppendLoaded(surfaces, pictures, VariantRow(e.m_strBmpRight.GetStr(), kPixelCopy, 0, 0), kFailure, lpRight);
    }
}

void LoadEffectPictures(SurfaceVector& surfaces, PictureVector& pictures)
{
    const cVector<cEdEffect>& entries = g_Database.m_vEffect;
    const int n = entries.GetSize();
    StartSet(surfaces, pictures, 2 * n - 2);
    const char kFailure[] = "エフェクト %s 読み込み失敗！";
    for (int k = 1; k < n; ++k) {
        const char* pszPath = entries[static_cast<size_t>(k)].m_strPath.GetStr();
        // Effect rows are marked optional, unlike the character and sword rows.
        DDSURFACEDATA* lpPlain = AppendLoaded(surfaces, pictures, VariantRow(pszPath, kPlain, 0, 1), kFailure);
        AppendLoaded(surfaces, pictures, VariantRow(pszPath, kPixelCopy, 0, 1), kFailure, lpPlain);
    }
}

SIGHTMASKSHAPE SightMaskShape(int nShape, int nRadius)
{
    SIGHTMASKSHAPE s = {};
    // Radius 40 gives a 1360 x 1040 mask, and a square hole's corner at (680 - 40, 520 - 40) =
    // (640, 480), so the hole of side 80 sits centred.
    s.nWidth = 1280 + 2 * nRadius;
    s.nHeight = 960 + 2 * nRadius;
    // Radius 0 leaves both hole flags clear: the mask is filled solid with no hole.
    if (nRadius == 0) return s;
    if (nShape == 1 || nShape == 2) {
        s.bDiscHole = 1;
    } else {
        s.bSquareHole = 1;
        s.nHoleX = s.nWidth / 2 - nRadius;
        s.nHoleY = s.nHeight / 2 - nRadius;
    }
    return s;
}

void BuildSightMask(DDSURFACEDATA* lpMask, DDSURFACEDATA* lpHole, int nShape, int nRadius)
{
    DDReleaseSurface(lpMask);
    DDReleaseSurface(lpHole);
    const SIGHTMASKSHAPE s = SightMaskShape(nShape, nRadius);
    // A surface that could not be made stays empty: nothing is drawn into or from it.
    if (!DDCreateOffScreen(lpMask, s.nWidth, s.nHeight, 1, 1, 0, 0)) {
        OutOfMemory();
        return;
    }
    DDClearSurface(lpMask, kMaskColour);
    if (s.bSquareHole) DDFillSurface(lpMask, s.nHoleX, s.nHoleY, 2 * nRadius, 2 * nRadius, 0);
    if (!s.bDiscHole) return;
    if (!DDCreateOffScreen(lpHole, 2 * nRadius, 2 * nRadius, 1, 1, 0, 0)) {
        OutOfMemory();
        return;
    }
    // With colour depth 0 the hole picture is cleared to palette colour 0; otherwise it is filled
    // with the display's colour key, unpaletted.
    if (g_System.m_nBmpColorDepth == 0) DDClearSurface(lpHole, 0);
    else DDFillSurface_UnPal(lpHole, 0, 0, lpHole->nWidth, lpHole->nHeight, g_DD.dwColorKey);
    DDCircleBlt(lpMask, s.nWidth / 2, s.nHeight / 2, nRadius, nRadius, nRadius, lpHole, nRadius, nRadius, 0);
}

void CreateSightMask(DDSURFACEDATA* lpMask, DDSURFACEDATA* lpHole)
{
    // With no players nothing is rebuilt, and the previous surfaces stay as they are.
    if (g_Players.empty()) return;
    const cPlayer& player = g_Players[0];
    BuildSightMask(lpMask, lpHole, player.m_Entry.m_nSightShape, player.m_nSight);
}

void RebuildSightMask()
{
    // The table must reach row 66, which also guarantees row 65, before either surface is touched.
    if (g_PicSheets.nSys <= kSysPicSightHole) return;
    CreateSightMask(&g_PicSheets.pSys[kSysPicSightMask], &g_PicSheets.pSys[kSysPicSightHole]);
}
