// Creating surfaces empty or from bitmap files, loading them from picture tables, and
// releasing them.
#include <d3dx9.h>

#include <cstdio>
#include <cstring>

#include "blit.h"
#include "msgbox.h"
#include "report.h"
#include "surface.h"

namespace {

// snprintf cuts the name to MAX_PATH - 1 characters and always ends it with a zero, so an
// over-long name still fits the record's fields.
void CopyName(char* pszOut, const char* pszName)
{
    snprintf(pszOut, MAX_PATH, "%s", pszName);
}

// The size of a bitmap file; false when it cannot be loaded (names of 260 bytes or more
// cannot be loaded either).
bool BitmapSize(const char* pszFile, int* pnW, int* pnH)
{
    // The whole bitmap is loaded just to read its size, then deleted at once; the creators load
    // the pixels again themselves.
    HBITMAP hBitmap = LoadDibFile(pszFile);
    if (!hBitmap) return false;
    BITMAP bm = {};
    GetObject(hBitmap, sizeof(bm), &bm);
    DeleteObject(hBitmap);
    *pnW = bm.bmWidth;
    *pnH = bm.bmHeight;
    return true;
}

// Direct3D: a fresh record part with its serial number.
void StartDirect3DPart(DDSURFACEDATA* lpSD, const char* pszType, const char* pszFile, int bColorKey, int bAlias)
{
    // The device pointers are cleared without being released, so anything the part held must
    // already have been released. A non-alias part draws a new serial number each time; an alias
    // keeps the nId it had, which is zero in a freshly allocated part.
    D3DTEXDATA* pDT = lpSD->lpDT;
    CopyName(lpSD->szSurfaceType, pszType);
    CopyName(lpSD->szFileName, pszFile);
    pDT->lpSurface = nullptr;
    pDT->lpSystemSurface = nullptr;
    pDT->lpTexture = nullptr;
    // Only the exact value 1 marks a keyed surface, as in every bColorKey == 1 test below.
    pDT->bColorKeyed = bColorKey == 1;
    if (!bAlias) pDT->nId = g_DD.pD3D->nNextSurfaceId++;
}

// Direct3D: level 0 of the new texture, its description and (when not restoring) the
// system copy. Logs and returns false on a failure.
bool TakeTextureLevel(D3DTEXDATA* pDT, int bRestore, bool bShowBox)
{
    // GetSurfaceLevel adds a reference to the level-0 surface, so DDReleaseSurface releases it
    // apart from the texture.
    HRESULT hr = pDT->lpTexture->GetSurfaceLevel(0, &pDT->lpSurface);
    if (FAILED(hr)) {
        if (bShowBox) ErrorMsgf("テクスチャの生成に失敗…");
        WriteReportDebug("GetSurfaceLevel Err hr = %x", static_cast<unsigned>(hr));
        return false;
    }
    // desc holds the size D3DX actually made, which can differ from the size asked for; the
    // callers store this size as nWidth and nHeight.
    pDT->lpTexture->GetLevelDesc(0, &pDT->desc);
    // A restore skips StartDirect3DPart, so the part still holds its system-memory copy and no
    // second one is made.
    if (bRestore) return true;
    hr = g_DD.pDevice->CreateOffscreenPlainSurface(pDT->desc.Width, pDT->desc.Height, pDT->desc.Format,
                                                   D3DPOOL_SYSTEMMEM, &pDT->lpSystemSurface, nullptr);
    if (FAILED(hr)) {
        if (bShowBox) ErrorMsgf("テクスチャの生成に失敗…");
        WriteReportDebug("CreateOffscreenPlainSurface Err hr = %x", static_cast<unsigned>(hr));
        return false;
    }
    return true;
}

BOOL CreateEmptyDirect3D(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemory, int bAlias,
                         int bRestore)
{
    D3DTEXDATA* pDT = lpSD->lpDT;
    if (!bRestore) StartDirect3DPart(lpSD, "OffScreen", "E", bColorKey, bAlias);
    // An alias is marked as a render target too, even though it owns no texture.
    pDT->bRenderTarget = TRUE;
    // An alias makes no texture and is not listed: it records only the size, and drawing goes
    // through lpAlias.
    if (bAlias) {
        lpSD->nWidth = nWidth;
        lpSD->nHeight = nHeight;
        lpSD->nMemory = nMemory;
        return TRUE;
    }
    HRESULT hr = D3DXCreateTexture(g_DD.pDevice, nWidth, nHeight, 1, D3DUSAGE_RENDERTARGET,
                                   static_cast<D3DFORMAT>(g_DD.pD3D->nTextureFormat), D3DPOOL_DEFAULT,
                                   &pDT->lpTexture);
    if (FAILED(hr)) {
        ErrorMsgf("テクスチャの生成に失敗…");
        WriteReportDebug("D3DXCreateTexture Err hr = %x", static_cast<unsigned>(hr));
        return FALSE;
    }
    if (!TakeTextureLevel(pDT, bRestore, true)) return FALSE;
    lpSD->nWidth = static_cast<int>(pDT->desc.Width);
    lpSD->nHeight = static_cast<int>(pDT->desc.Height);
    lpSD->nMemory = nMemory;
    // Clear acts on the device's current render target, so this surface is made the target before
    // it is cleared to the key colour.
    DDSetTarget(lpSD);
    g_DD.pDevice->Clear(0, nullptr, D3DCLEAR_TARGET, g_DD.pD3D->dwKeyColor, 0, 0);
    // A restore keeps its existing list entry, so only a first creation appends; otherwise the
    // record would be listed twice.
    if (!bRestore) g_RestoreList.push_back(lpSD);
    return TRUE;
}

// Every DirectDraw offscreen surface is made in system memory, whatever its row asks (nMemory
// only records the ask): the Game's drawing is many small keyed blits, text through device
// contexts and per-pixel effects through locks, all done by the processor there without
// copies. In video memory at 32 bits each of them became a round trip through the display
// driver (a keyed blit cost forty times its cost at 16 bits, and every text a read-back of the
// whole surface).
BOOL CreateEmptyDirectDraw(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemory)
{
    // An invalid size is refused before anything is released, so the record keeps its old surface
    // in that case.
    if (!g_DD.pDirectDraw || nWidth <= 0 || nHeight <= 0) return FALSE;
    DDSURFACEDESC2 desc = {};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.dwWidth = static_cast<DWORD>(nWidth);
    desc.dwHeight = static_cast<DWORD>(nHeight);
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    // If CreateSurface then fails, the part holds no surface and DDHasTarget reports the record as
    // empty.
    DDReleaseObject(lpSD->lpDD->lpSurface);
    if (FAILED(g_DD.pDirectDraw->CreateSurface(&desc, &lpSD->lpDD->lpSurface, nullptr))) return FALSE;
    if (bColorKey == 1) {
        // The same value is both the low and high end of the key range, so exactly one colour is
        // transparent.
        DDCOLORKEY key = {g_DD.dwColorKey, g_DD.dwColorKey};
        if (FAILED(lpSD->lpDD->lpSurface->SetColorKey(DDCKEY_SRCBLT, &key))) return FALSE;
    }
    lpSD->nWidth = nWidth;
    lpSD->nHeight = nHeight;
    lpSD->nMemory = nMemory;
    // Filled with 0 so a new empty surface starts with known contents.
    DDFillSurface(lpSD, 0, 0, nWidth, nHeight, 0);
    return TRUE;
}

// DirectDraw: a copy row (bAlias) whose twin holds a surface shows the twin's picture by
// holding that surface too (one more reference): with every offscreen surface in system
// memory, nothing tells the two apart. FALSE when the twin holds none.
BOOL ShareTwinDirectDraw(DDSURFACEDATA* lpSD, int nMemory)
{
    // lpAlias must be set; both callers check it first.
    const DDSURFACEDATA* lpTwin = lpSD->lpAlias;
    if (!lpTwin->lpDD || !lpTwin->lpDD->lpSurface) return FALSE;
    DDReleaseObject(lpSD->lpDD->lpSurface);
    lpSD->lpDD->lpSurface = lpTwin->lpDD->lpSurface;
    // AddRef balances the Release that each record makes in DDReleaseSurface, so releasing either
    // record leaves the other's surface alive.
    lpSD->lpDD->lpSurface->AddRef();
    lpSD->nWidth = lpTwin->nWidth;
    lpSD->nHeight = lpTwin->nHeight;
    lpSD->nMemory = nMemory;
    // The mirror counts are copied so this record describes the same cells as its twin.
    lpSD->nMirrorW = lpTwin->nMirrorW;
    lpSD->nMirrorH = lpTwin->nMirrorH;
    return TRUE;
}

int CreateFromFileDirect3D(DDSURFACEDATA* lpSD, const char* pszFile, int bColorKey, int nBpp, int nMemory,
                           int bAlias, int nMirrorW, int nMirrorH, int bRestore)
{
    D3DTEXDATA* pDT = lpSD->lpDT;
    if (!bRestore) StartDirect3DPart(lpSD, "OffScreenFromFile", pszFile, bColorKey, bAlias);
    int nW = 0, nH = 0;
    // The size is read first so a missing file fails before any texture work. The size is then
    // passed to D3DX explicitly so that it does not pick a default size.
    if (!BitmapSize(pszFile, &nW, &nH)) {
        // An empty name fails without a log line; only named files are logged.
        if (*pszFile) WriteReportDebug("LoadImage Err %s", pszFile);
        return kSurfaceLoadErr;
    }
    pDT->bRenderTarget = TRUE;
    if (bAlias) {
        lpSD->nWidth = nW;
        lpSD->nHeight = nH;
    } else {
        // Only a keyed picture turns its key colour transparent.
        const D3DCOLOR key = bColorKey == 1 ? g_DD.pD3D->dwKeyColor : 0;
        HRESULT hr = D3DXCreateTextureFromFileExA(g_DD.pDevice, pszFile, nW, nH, 1, D3DUSAGE_RENDERTARGET,
                                                  static_cast<D3DFORMAT>(g_DD.pD3D->nTextureFormat),
                                                  D3DPOOL_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, key, nullptr,
                                                  nullptr, &pDT->lpTexture);
        if (FAILED(hr)) {
            WriteReportDebug("D3DXCreateTextureFromFileEx Err hr = %x", static_cast<unsigned>(hr));
            return kSurfaceCreateErr;
        }
        // false: file textures show no message box, unlike empty ones; the caller receives the
        // error code instead.
        if (!TakeTextureLevel(pDT, bRestore, false)) return kSurfaceCreateErr;
        lpSD->nWidth = static_cast<int>(pDT->desc.Width);
        lpSD->nHeight = static_cast<int>(pDT->desc.Height);
        // Mirroring loads the file a second time into an unmirrored, unaliased temporary surface,
        // copies its cells mirrored into this texture, and then releases it. If the temporary load
        // fails, the texture stays unmirrored but the result is still kSurfaceOk.
        if (nMirrorW || nMirrorH) {
            DDSURFACEDATA unmirrored;
            if (DDCreateOffScreenFromFile(&unmirrored, pszFile, bColorKey, nBpp, nMemory, 0, 0, 0, 0, 0) ==
                kSurfaceOk)
                DDMirrorCells(lpSD, &unmirrored, nMirrorW, nMirrorH);
            // Creating the temporary put it on g_RestoreList and gave it a serial number.
            // Releasing it here takes it off the list before the local goes out of scope.
            DDReleaseSurface(&unmirrored);
        }
        if (!bRestore) g_RestoreList.push_back(lpSD);
    }
    lpSD->nMirrorW = nMirrorW;
    lpSD->nMirrorH = nMirrorH;
    lpSD->nMemory = nMemory;
    return kSurfaceOk;
}

}  // namespace

// Direct3D always goes to the Direct3D creator, which handles aliases itself. DirectDraw shares
// the twin's surface only when bAlias is set and a twin exists, and otherwise makes a surface of
// its own. bRestore is used only by Direct3D.
BOOL DDCreateOffScreen(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemory, int bAlias,
                       int bRestore)
{
    if (!lpSD) return FALSE;
    lpSD->AllocParts();
    if (DDIsDirect3D()) return CreateEmptyDirect3D(lpSD, nWidth, nHeight, bColorKey, nMemory, bAlias, bRestore);
    if (bAlias && lpSD->lpAlias) return ShareTwinDirectDraw(lpSD, nMemory);
    return CreateEmptyDirectDraw(lpSD, nWidth, nHeight, bColorKey, nMemory);
}

int DDCreateOffScreenFromFile(DDSURFACEDATA* lpSD, const char* pszFile, int bColorKey, int nBpp, int nMemory,
                              int bAlias, int bIndexCopy, int nMirrorW, int nMirrorH, int bRestore)
{
    if (!lpSD || !pszFile) return kSurfaceLoadErr;
    lpSD->AllocParts();
    if (DDIsDirect3D())
        return CreateFromFileDirect3D(lpSD, pszFile, bColorKey, nBpp, nMemory, bAlias, nMirrorW, nMirrorH, bRestore);
    // A DirectDraw alias loads nothing: it shares the twin's surface and only takes the file name.
    if (bAlias && lpSD->lpAlias) {
        if (!ShareTwinDirectDraw(lpSD, nMemory)) return kSurfaceLoadErr;
        CopyName(lpSD->szFileName, pszFile);
        return kSurfaceOk;
    }
    int nW = 0, nH = 0;
    if (!BitmapSize(pszFile, &nW, &nH)) {
        WriteDebugLog(pszFile);
        return kSurfaceLoadErr;
    }
    // The surface is made at the bitmap's size, unaliased and not restoring, then the pixels are
    // copied into it.
    if (!DDCreateOffScreen(lpSD, nW, nH, bColorKey, nMemory, 0, 0)) return kSurfaceCreateErr;
    if (!DDLoadBitmapToSurface(lpSD, pszFile, nBpp, bIndexCopy, nMirrorW, nMirrorH)) return kSurfaceLoadErr;
    return kSurfaceOk;
}

BOOL DDCheckError(int nCode)
{
    switch (nCode) {
    case kSurfaceCreateErr: WriteDebugLog("CREATESURFACE_ERR"); return FALSE;
    case kSurfaceLoadErr: WriteDebugLog("LOADIMAGE_ERR"); return FALSE;
    case kSurfaceColorKeyErr: WriteDebugLog("SETCOLORKEY_ERR"); return FALSE;
    default: return TRUE;
    }
}

// Row id of g_DD.pPictureTable describes lpTable[id]. A failed optional row is left empty and
// loading goes on. A failed required row stops the call at once, and the rows loaded before it
// stay loaded.
BOOL DDLoadSurfaces(DDSURFACEDATA* lpTable, const int* pIds, int nCount)
{
    for (int n = 0; n < nCount; ++n) {
        const int id = pIds[n];
        // An id outside the table, or a missing picture table, fails the whole call, even for an
        // optional row.
        if (id < 0 || id >= g_DD.nSurfaceCount || !g_DD.pPictureTable) return FALSE;
        DDSURFACEDATA* lpSD = &lpTable[id];
        const PICTUREENTRY& row = g_DD.pPictureTable[id];
        // Each row is released first, so the creators always start from an empty part;
        // StartDirect3DPart relies on this when it clears pointers.
        DDReleaseSurface(lpSD);
        if (strcmp(row.szFileName, "E") == 0) {
            if (!DDCreateOffScreen(lpSD, row.nWidth, row.nHeight, row.bColorKey, row.nMemory, row.bAlias, 0) &&
                !row.bOptional) {
                OutOfMemory();
                return FALSE;
            }
            continue;
        }
        // Every file row is loaded at the display's depth.
        const int nResult = DDCreateOffScreenFromFile(lpSD, row.szFileName, row.bColorKey, g_DD.nBitsPerPixel,
                                                      row.nMemory, row.bAlias, row.bIndexCopy, row.nMirrorW,
                                                      row.nMirrorH, 0);
        if (!DDCheckError(nResult) && !row.bOptional) {
            ErrorMsgf("%s の読み込みに失敗！", row.szFileName);
            return FALSE;
        }
    }
    return TRUE;
}

namespace {

// All other fields are zero, so the row asks for no alias, mirror or index copy.
PICTUREENTRY EmptyRow(int bColorKey, int nMemory)
{
    PICTUREENTRY row = {};
    row.bColorKey = bColorKey;
    row.nMemory = nMemory;
    return row;
}

}  // namespace

BOOL DDAppendOffScreen(SurfaceVector& surfaces, PictureVector& pictures, int nWidth, int nHeight, int bColorKey,
                       int nMemory)
{
    // The surface and its row are appended together even when creation fails, so both containers
    // stay the same length and in step.
    surfaces.emplace_back();
    pictures.push_back(EmptyRow(bColorKey, nMemory));
    return DDCreateOffScreen(&surfaces.back(), nWidth, nHeight, bColorKey, nMemory, 0, 0);
}

BOOL DDAppendOffScreenList(SurfaceList& surfaces, PictureList& pictures, int nWidth, int nHeight, int bColorKey,
                           int nMemory)
{
    surfaces.emplace_back();
    pictures.push_back(EmptyRow(bColorKey, nMemory));
    return DDCreateOffScreen(&surfaces.back(), nWidth, nHeight, bColorKey, nMemory, 0, 0);
}

int DDEraseSurface(SurfaceList& surfaces, PictureList& pictures, DDSURFACEDATA* lpSD)
{
    // The two lists are walked in step, and the n-th row belongs to the n-th surface, so the row
    // is found by position, not by content.
    auto itPicture = pictures.begin();
    for (auto it = surfaces.begin(); it != surfaces.end(); ++it) {
        if (&*it == lpSD) {
            DDReleaseSurface(lpSD);
            surfaces.erase(it);
            // If the picture list is shorter, the surface is still removed.
            if (itPicture != pictures.end()) pictures.erase(itPicture);
            return 1;
        }
        if (itPicture != pictures.end()) ++itPicture;
    }
    // lpSD is not in the list, so nothing has been released.
    return 0;
}

void DDReleaseSurface(DDSURFACEDATA* lpSD)
{
    if (!lpSD) return;
    // A released record is never made again, whatever it became after it was listed.
    g_RestoreList.remove(lpSD);
    if (D3DTEXDATA* pDT = lpSD->lpDT) {
        // An alias part owns no device objects, which belong to its twin, so only the part record
        // is freed.
        if (!lpSD->lpAlias) {
            DDReleaseObject(pDT->lpTexture);
            DDReleaseObject(pDT->lpSystemSurface);
            DDReleaseObject(pDT->lpSurface);
            const int nId = pDT->nId;
            // Any other listed record whose part has the same serial number is dropped as well,
            // since the device objects were just released.
            g_RestoreList.remove_if([nId](DDSURFACEDATA* p) { return p->lpDT && p->lpDT->nId == nId; });
        }
        delete pDT;
        lpSD->lpDT = nullptr;
    }
    // Release drops one reference; a surface shared with a twin lives on in the other record.
    if (DDRAWDATA* pDD = lpSD->lpDD) {
        DDReleaseObject(pDD->lpSurface);
        delete[] pDD->pIndexCopy;
        delete pDD;
        lpSD->lpDD = nullptr;
    }
}

void DDReleaseSurfaceVector(SurfaceVector& surfaces)
{
    // The records stay in the container, empty, ready to be made again.
    for (DDSURFACEDATA& sd : surfaces) DDReleaseSurface(&sd);
}

void DDReleaseSurfaceList(SurfaceList& surfaces)
{
    for (DDSURFACEDATA& sd : surfaces) DDReleaseSurface(&sd);
}
