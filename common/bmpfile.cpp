/*
 * Reads the 14-byte file header and the info header (40 bytes or a longer variant sharing its
 * first fields) from a prefix of a BMP file as little-endian values, and derives the layout its
 * readers need. Each offset and size is checked against the prefix or the file length before it
 * reaches BmpLayout. Row and pixel totals are computed in 64 bits.
 */
#include "bmpfile.h"

#include <climits>

namespace {

uint32_t U32(const uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;

}  // namespace

eBmpCheck CheckBmpLayout(const uint8_t* pHead, size_t nHeadSize, uint64_t nFileSize, BmpLayout* pOut)
{
    if (nHeadSize < kFileHeader + kInfoHeader || pHead[0] != 'B' || pHead[1] != 'M') return eBmpCheck::Malformed;
    const uint64_t nPixelPos = U32(pHead + 10);
    const uint32_t nInfoSize = U32(pHead + 14);
    // The whole info header must lie inside the bytes read, or later fields would be read from
    // outside pHead.
    if (nInfoSize < kInfoHeader || kFileHeader + nInfoSize > nHeadSize) return eBmpCheck::Malformed;
    const int32_t nWidth = static_cast<int32_t>(U32(pHead + 18));
    const int32_t nHeight = static_cast<int32_t>(U32(pHead + 22));
    const int nBpp = U16(pHead + 28);
    const uint32_t nCompression = U32(pHead + 30);
    const uint32_t nClrUsed = U32(pHead + 46);
    // INT32_MIN is refused because negating it for a top-down file would overflow.
    if (nWidth <= 0 || nHeight == 0 || nHeight == INT32_MIN) return eBmpCheck::Malformed;
    if (nBpp != 8 && nBpp != 24) return eBmpCheck::UnsupportedDepth;
    if (nCompression != 0) return eBmpCheck::Malformed;

    BmpLayout layout;
    layout.nWidth = nWidth;
    layout.nHeight = nHeight < 0 ? -nHeight : nHeight;
    layout.nBpp = nBpp;
    layout.bTopDown = nHeight < 0;
    layout.nColourTablePos = kFileHeader + nInfoSize;
    if (nBpp == 8) {
        if (nClrUsed > 256) return eBmpCheck::Malformed;
        layout.nColours = nClrUsed ? nClrUsed : 256;
        if (layout.nColourTablePos + 4 * layout.nColours > nHeadSize) return eBmpCheck::Malformed;
    }
    // Example: width 10 at 24 bpp is 240 bits, (240+31)/32 = 8 words, so 32 bytes per row.
    const uint64_t nRowBytes = ((static_cast<uint64_t>(nWidth) * nBpp + 31) / 32) * 4;
    const uint64_t nPixelBytes = nRowBytes * static_cast<uint64_t>(layout.nHeight);
    // Checking nPixelPos ≤ nFileSize first keeps the subtraction from wrapping. For 24-bit files
    // nColours is 0, so the pixels need only follow the headers.
    if (nPixelPos < layout.nColourTablePos + 4 * layout.nColours || nPixelPos > nFileSize ||
        nPixelBytes > nFileSize - nPixelPos)
        return eBmpCheck::Malformed;
    layout.nPixelPos = static_cast<size_t>(nPixelPos);
    layout.nRowBytes = static_cast<size_t>(nRowBytes);
    *pOut = layout;
    return eBmpCheck::Ok;
}
