/*
 * Builds the load request for each of the 32 project picture slots and loads the whole set. Slots
 * 2 to 17 are character sheets in pairs, slots from 27 are blank 8-bit work bitmaps, and the rest
 * come from a fixed table. LoadProjectBitmaps takes every slot's request but loads the two
 * background slots from the caller's paths.
 */
#include "projectbitmaps.h"

#include <cstdio>

BMPLOADDATA GetProjectBitmapRequest(int nIndex)
{
    struct Row {
        const char* pszPath;
        bool bMask;
    };
    // Pictures 0, 1 and 18 … 26; the character sheets and the work bitmaps follow rules.
    static const Row kFixed[] = {
        {"bmp\\Back.bmp", false},      {"bmp\\Block.bmp", false},        {"bmp\\Item.bmp", true},
        {"bmp\\Item_Mini.bmp", true},  {"bmp\\Shot.bmp", true},          {"bmp\\Mark.bmp", true},
        {"bmp\\WorldBack.bmp", false}, {"bmp\\WorldMapChip.bmp", true},  {"bmp\\WorldEvent.bmp", true},
        {"bmp\\Symbol.bmp", true},     {"bmp\\Accessory.bmp", true},
    };
    BMPLOADDATA data;
    if (nIndex >= 2 && nIndex <= 17) {  // eight character sheets, each as drawn and mirrored
        // Slots 2 and 3 name sheet 1, and slots 16 and 17 name sheet 8; the odd slot of each pair
        // gets nCellW 32.
        snprintf(data.szPath, sizeof(data.szPath), "bmp\\Character%d.bmp", (nIndex - 2) / 2 + 1);
        data.bMask = TRUE;
        data.nCellW = nIndex % 2 ? 32 : 0;
        return data;
    }
    if (nIndex >= 27) {  // empty 8-bit work bitmaps
        snprintf(data.szPath, sizeof(data.szPath), "E");
        data.nBpp = 8;
        data.bMask = TRUE;
        data.nWidth = 256;
        data.nHeight = 480;
        return data;
    }
    // Slots 18 to 26 map to table entries 2 to 10, e.g. slot 22 to entry 6.
    const Row& row = kFixed[nIndex < 2 ? nIndex : nIndex - 16];
    snprintf(data.szPath, sizeof(data.szPath), "%s", row.pszPath);
    data.bMask = row.bMask;
    return data;
}

int LoadProjectBitmaps(cVector<cBitmap>* pBitmaps, const char* pszStageBack, const char* pszWorldBack)
{
    pBitmaps->resize(kProjectBitmapCount);
    int nResult = 1;
    for (int i = 0; i < kProjectBitmapCount; ++i) {
        BMPLOADDATA data = GetProjectBitmapRequest(i);
        cBitmap& bitmap = pBitmaps->At(i);
        bitmap.Release();
        if (i == kProjectBackBitmap || i == kProjectWorldBackBitmap) {
            const char* pszPath = i == kProjectBackBitmap ? pszStageBack : pszWorldBack;
            if (pszPath && *pszPath) bitmap.Load(pszPath, 0, data.bMask, 0, 0);  // a background may be missing
            continue;
        }
        // A failure clears the result, but the later slots are still loaded.
        if (!bitmap.LoadBmp(&data)) nResult = 0;
    }
    return nResult;
}
