/*
 * Turns a graphic kind and picture number into up to four source sheets and a source cell in dots.
 * PicSource clears the result first and then branches by kind. Dedicated pictures go through
 * DedicatedSource, and every other kind is read from fixed system picture rows. Every sheet is
 * found through g_PicSheets, whose bounds checks return null until the tables are set.
 * SystemPicForDraw picks between a sheet row and its system-memory twin, whichever is loaded.
 */
#include "pic_source.h"

#include "database.h"
#include "game_obj.h"
#include "surface.h"

PICSHEETS g_PicSheets;

DDSURFACEDATA* SysPicture(int nRow)
{
    return nRow >= 0 && nRow < g_PicSheets.nSys ? &g_PicSheets.pSys[nRow] : nullptr;
}

int SystemPicForDraw(int nPic, BOOL bSysMem)
{
    if (DDIsDirect3D()) return nPic;
    const int nTwin = nPic + kSysPicMemoryTwin;
    // For example, nPic 4 has its twin at 22. With bSysMem set, row 22 is used if it has a source,
    // otherwise row 4; without bSysMem the check runs the other way round.
    if (bSysMem) return DDHasSource(SysPicture(nTwin)) ? nTwin : nPic;
    return DDHasSource(SysPicture(nPic)) ? nPic : nTwin;
}

namespace {

DDSURFACEDATA* Dedicated(int n)
{
    return n >= 0 && n < g_PicSheets.nDedicated ? &g_PicSheets.pDedicated[n] : nullptr;
}

void SetSheets(PICSRC& r, DDSURFACEDATA* a, DDSURFACEDATA* b, DDSURFACEDATA* c, DDSURFACEDATA* d)
{
    r.lpSrc[0] = a;
    r.lpSrc[1] = b;
    r.lpSrc[2] = c;
    r.lpSrc[3] = d;
}

// The cell size a dedicated picture defines for itself (a giant picture's scale), or 0.
int OwnCellSize(int nPic)
{
    const cVector<cEdBmp_CharaExc>& v = g_Database.m_vBmpCharaExc;
    if (nPic < 0 || nPic >= v.GetSize()) return 0;
    const cEdBmp_CharaExc& e = v[static_cast<size_t>(nPic)];
    // A giant scale outside 1..16 counts as no scale of its own, so the picture uses the plain
    // 32-dot grid.
    if (!e.m_bGiant || e.m_nGiantScale < 1 || e.m_nGiantScale > 16) return 0;
    return e.m_nGiantScale;
}

void DedicatedSource(PICSRC& r, int nMode, int nPic, int nFrame, int nDir, int nExtra)
{
    if (nPic <= 0) return;
    // Each dedicated picture owns four rows starting at 4 * (nPic - 1). In mode 1 the facing (0 or
    // 1) picks the first or second row, and the row two further on is its twin. For example, nPic
    // 3 facing right gives e = 9 with twin 11, and the other facing is 8 with twin 10.
    const int e = 4 * (nPic - 1) + (nMode == 1 ? nDir : 0);
    // Both the sheet and its twin must lie within the stage's list, otherwise every sheet stays
    // null.
    if (!Dedicated(e) || !Dedicated(e + 2)) return;
    if (nMode == 1) {
        const int o = nDir == 0 ? e + 1 : e - 1;
        SetSheets(r, Dedicated(e), Dedicated(e + 2), Dedicated(o), Dedicated(o + 2));
        // In mode 1 the extra value shifts the frame along the sheet.
        nFrame += nExtra;
    } else {
        SetSheets(r, Dedicated(e), Dedicated(e + 2), nullptr, nullptr);
    }
    const int n = OwnCellSize(nPic);
    if (n) {
        r.bCellSize = 1;
        r.nCellSize = static_cast<BYTE>(n);
        // With a scale of n, each cell spans 32 * n dots and 16 / n cells fit in a row. For n = 4
        // and frame 5 the cell is at (128, 128).
        const int nPerRow = 16 / n;
        r.nSrcX = (nFrame % nPerRow) * 32 * n;
        r.nSrcY = (nFrame / nPerRow) * 32 * n;
    } else {
        // The plain grid has 16 cells of 32 dots per row, so frame 17 is at (32, 32).
        r.nSrcX = (nFrame % 16) * 32;
        r.nSrcY = (nFrame / 16) * 32;
    }
}

}  // namespace

void PicSource(PICSRC& r, int nMode, int nKind, int nPic, int nFrame, const cGameObj* pObj, int nExtra)
{
    // All sheets are cleared first, so every early return leaves nothing to draw, with a cell size
    // of 1.
    SetSheets(r, nullptr, nullptr, nullptr, nullptr);
    r.bCellSize = 0;
    r.nCellSize = 1;
    // Any nonzero m_nDir counts as facing 1; a null pObj counts as facing 0.
    const int nDir = pObj && pObj->m_nDir != 0 ? 1 : 0;
    if (nKind == kPicDedicated) {
        DedicatedSource(r, nMode, nPic, nFrame, nDir, nExtra);
        return;
    }
    if (nPic < 0) return;
    switch (nKind) {
    case kPicBlock:
        SetSheets(r, SysPicture(kSysPicBlocks), SysPicture(kSysPicBlocks + 1), SysPicture(kSysPicBlocks),
                  SysPicture(kSysPicBlocks + 1));
        // Block pictures run down columns of 15, so picture 17 is at (32, 64).
        r.nSrcX = (nPic / 15) * 32;
        r.nSrcY = (nPic % 15) * 32;
        break;
    case kPicChara: {
        // Each character file covers 15 pictures on two sheet rows. Picture 20 belongs to file 1,
        // so s = 6 and the source y is 160.
        if (nPic / 15 >= kCharaFileCount) return;
        const int s = kSysPicCharaFirst + 2 * (nPic / 15);
        r.nSrcY = (nPic % 15) * 32;
        if (nMode == 1) {
            // f is the sheet of this facing and o the sheet of the other facing; each twin lies 18
            // rows further on.
            const int f = s + nDir;
            const int o = s + 1 - nDir;
            SetSheets(r, SysPicture(f), SysPicture(f + kSysPicMemoryTwin), SysPicture(o),
                      SysPicture(o + kSysPicMemoryTwin));
            r.nSrcX = nExtra * 32 + nFrame * 32;
        } else {
            // Frames 20 and up are on the file's second sheet, so frame 23 reads x = 96 from row s
            // + 1.
            const int sheet = nFrame >= 20 ? s + 1 : s;
            SetSheets(r, SysPicture(sheet), SysPicture(sheet + kSysPicMemoryTwin), nullptr, nullptr);
            r.nSrcX = (nFrame >= 20 ? nFrame - 20 : nFrame) * 32;
        }
        break;
    }
    case kPicItem:
        SetSheets(r, SysPicture(kSysPicItems), SysPicture(kSysPicItems + 1), SysPicture(kSysPicItems),
                  SysPicture(kSysPicItems + 1));
        // Item columns are 64 dots wide, two frames each; mode 2 adds nExtra * 32 to reach the
        // frame within the column.
        r.nSrcX = (nPic / 15) * 64 + (nMode == 2 ? nExtra * 32 : 0);
        r.nSrcY = (nPic % 15) * 32;
        break;
    case kPicShot:
        if (nMode == 1) {
            SetSheets(r, SysPicture(kSysPicShots + nDir), SysPicture(kSysPicShots + nDir),
                      SysPicture(kSysPicShots + 1 - nDir), SysPicture(kSysPicShots + 1 - nDir));
        } else {
            // Shot pictures use the same row both as the sheet and as its twin.
            SetSheets(r, SysPicture(kSysPicShots), SysPicture(kSysPicShots), nullptr, nullptr);
        }
        // Shot pictures run down columns of 30, each 64 dots wide.
        r.nSrcX = (nPic / 30) * 64;
        r.nSrcY = (nPic % 30) * 32;
        break;
    default: break;
    }
}
