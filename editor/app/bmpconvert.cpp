/*
 * Converts an 8-bit bitmap file to the project's palette layout. The input is read whole and its
 * headers are checked by CheckBmpLayout. Its colour table then becomes a lookup from input index
 * to output index, built from the nearest reference entry found through a GDI palette and then
 * mapped by ConvertedIndex. The output gets corrected header sizes, a full 256-entry table that
 * mixes the reference and project palettes, and the input's pixel rows passed through the lookup.
 * It is written in one piece through cFileWriter.
 */
#include "bmpconvert.h"

#include <cstdint>
#include <cstdio>
#include <io.h>
#include <vector>

#include "bmpfile.h"
#include "recordfile.h"

namespace {

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;
// Output pixels start right after the 14-byte file header, the 40-byte info header and 256
// four-byte entries: 14 + 40 + 1024 = 1078.
constexpr uint32_t kOutPixelPos = kFileHeader + kInfoHeader + 256 * 4;

void PutU32(uint8_t* p, uint32_t v)
{
    // The value is written lowest byte first, the order in which bitmap header fields are stored.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// The whole input file; false when it does not open or read.
bool ReadWholeFile(const char* pszPath, std::vector<uint8_t>* pBytes)
{
    FILE* fp = fopen(pszPath, "rb");
    if (!fp) return false;
    const long long nSize = _filelengthi64(_fileno(fp));
    bool bOk = nSize >= 0;
    if (bOk) {
        pBytes->resize(static_cast<size_t>(nSize));
        // An empty file has no bytes to read and counts as read.
        bOk = pBytes->empty() || fread(pBytes->data(), 1, pBytes->size(), fp) == pBytes->size();
    }
    fclose(fp);
    return bOk;
}

// The output index of every input index.
bool BuildIndexMap(const RGBQUAD* pTable, const RGBQUAD* pRef, const BMPCONVERT_SETTINGS& settings, uint8_t* pMap)
{
    // LOGPALETTE already contains one entry, so 255 more make room for 256.
    std::vector<uint8_t> logBytes(sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY));
    auto* pLog = reinterpret_cast<LOGPALETTE*>(logBytes.data());
    pLog->palVersion = 0x300;
    pLog->palNumEntries = 256;
    for (int i = 0; i < 256; ++i)
        pLog->palPalEntry[i] = PALETTEENTRY{pRef[i].rgbRed, pRef[i].rgbGreen, pRef[i].rgbBlue, 0};
    HPALETTE hPal = CreatePalette(pLog);
    if (!hPal) return false;
    for (int p = 0; p < 256; ++p) {
        // The transparent index takes precedence over the line-colour replacement when both name
        // the same input index, and neither goes through the nearest-colour search.
        if (settings.bUseTransColor && p == settings.nTransColor) {
            pMap[p] = 0;
        } else if (settings.bReplaceLineColor && p == settings.nLineColorFrom) {
            pMap[p] = static_cast<uint8_t>(settings.nLineColorTo);
        } else {
            const RGBQUAD& c = pTable[p];
            const UINT n = GetNearestPaletteIndex(hPal, RGB(c.rgbRed, c.rgbGreen, c.rgbBlue));
            // A result above 255, such as CLR_INVALID, falls back to entry 0, which ConvertedIndex
            // then turns into 52.
            pMap[p] = static_cast<uint8_t>(ConvertedIndex(n < 256 ? static_cast<int>(n) : 0));
        }
    }
    DeleteObject(hPal);
    return true;
}

}  // namespace

int ConvertedIndex(int n)
{
    if (n == 0) return 52;
    if (n == 255) return 31;
    if (n >= 16 && n <= 207) return n;
    return 16;
}

eBmpConvert ConvertBitmapFile(const char* pszIn, const char* pszOut, const RGBQUAD* pRef, const RGBQUAD* pProject,
                              const BMPCONVERT_SETTINGS& settings)
{
    std::vector<uint8_t> in;
    if (!ReadWholeFile(pszIn, &in)) return eBmpConvert::LoadFailed;
    BmpLayout layout;
    const size_t nHead = in.size() < kBmpHeadBytes ? in.size() : kBmpHeadBytes;
    const eBmpCheck check = CheckBmpLayout(in.data(), nHead, in.size(), &layout);
    // This reads the info header's bit-count field directly, so a file that CheckBmpLayout rejects
    // can still be classed as 8-bit (Unsupported) or not (Not256).
    const bool bEightBit = in.size() >= kFileHeader + kInfoHeader && in[28] == 8 && in[29] == 0;
    if (check == eBmpCheck::UnsupportedDepth || (check == eBmpCheck::Ok && layout.nBpp != 8)) return eBmpConvert::Not256;
    if (check != eBmpCheck::Ok) return bEightBit ? eBmpConvert::Unsupported : eBmpConvert::Not256;
    // Only a colour table directly after a 40-byte info header is accepted, because those header
    // bytes are copied as they are.
    if (layout.nColourTablePos != kFileHeader + kInfoHeader) return eBmpConvert::Unsupported;

    // The table as far as the file gives it; the entries it leaves out stay black.
    RGBQUAD table[256] = {};
    for (size_t i = 0; i < layout.nColours; ++i) {
        const uint8_t* p = &in[layout.nColourTablePos + 4 * i];
        table[i] = RGBQUAD{p[0], p[1], p[2], p[3]};
    }
    uint8_t map[256];
    if (!BuildIndexMap(table, pRef, settings, map)) return eBmpConvert::OutOfMemory;

    // Example: with nRowBytes of 32 and a height of 10, 320 pixel bytes follow offset 1078.
    const size_t nPixelBytes = layout.nRowBytes * static_cast<size_t>(layout.nHeight);
    std::vector<uint8_t> out(kOutPixelPos + nPixelBytes);
    // Headers as read, made consistent with what follows them.
    std::copy(in.begin(), in.begin() + kFileHeader + kInfoHeader, out.begin());
    PutU32(&out[2], static_cast<uint32_t>(out.size()));
    PutU32(&out[10], kOutPixelPos);
    PutU32(&out[kFileHeader + 20], static_cast<uint32_t>(nPixelBytes));  // image size
    PutU32(&out[kFileHeader + 32], 256);                                // colours used
    PutU32(&out[kFileHeader + 36], 0);                                  // colours important
    for (int i = 0; i < 256; ++i) {
        const bool bProject = (i >= 10 && i <= 15) || (i >= 208 && i <= 239);
        const RGBQUAD& c = bProject ? pProject[i] : pRef[i];
        uint8_t* p = &out[kFileHeader + kInfoHeader + 4 * i];
        // Each entry is written in the file's blue, green, red order, with the reserved byte set
        // to 0.
        p[0] = c.rgbBlue;
        p[1] = c.rgbGreen;
        p[2] = c.rgbRed;
        p[3] = 0;
    }
    // Rows in their stored order; the padding bytes stay as read.
    std::copy(in.begin() + layout.nPixelPos, in.begin() + layout.nPixelPos + nPixelBytes, out.begin() + kOutPixelPos);
    for (int y = 0; y < layout.nHeight; ++y) {
        uint8_t* pRow = &out[kOutPixelPos + layout.nRowBytes * y];
        for (int x = 0; x < layout.nWidth; ++x) pRow[x] = map[pRow[x]];
    }

    cFileWriter file;
    if (!file.OpenRaw(pszOut)) return eBmpConvert::WriteFailed;
    file.WriteBytes(out.data(), out.size());
    // The result of Close decides between Ok and WriteFailed.
    return file.Close() ? eBmpConvert::Ok : eBmpConvert::WriteFailed;
}

cString ConvertFailureText(eBmpConvert result, const char* pszIn, const char* pszOut)
{
    cString text;
    // Ok and OutOfMemory give an empty text. A write failure names the output file, and every
    // other failure names the input.
    switch (result) {
    case eBmpConvert::Ok: break;
    case eBmpConvert::LoadFailed: text.Format("%s のロードに失敗！", pszIn); break;
    case eBmpConvert::Not256: text.Format("%s は256色ではありません！", pszIn); break;
    case eBmpConvert::Unsupported: text.Format("%s は対応していない形式か、壊れています！", pszIn); break;
    case eBmpConvert::WriteFailed: text.Format("%s のオープンに失敗！", pszOut); break;
    case eBmpConvert::OutOfMemory: break;  // reported by OutOfMemory
    }
    return text;
}
