/*
 * Builds BMP files in memory. Headers writes the 14-byte file header and the 40-byte info header.
 * MakeBmp8 then adds a colour table and rows of indices, and MakeBmp24 adds rows of BGR bytes.
 * Both write rows bottom-up, each padded with zeros to a multiple of four bytes.
 */
#include "bmp_maker.h"

namespace {

ByteWriter Headers(int nWidth, int nHeight, int nBpp, int nColors, int nRowBytes)
{
    // Pixels start after both headers and the 4-byte colour entries: with 256 colours that is 14 +
    // 40 + 1024 = 1078.
    const int nPixelOffset = 14 + 40 + 4 * nColors;
    ByteWriter w;
    w.Byte('B').Byte('M').Int(nPixelOffset + nRowBytes * nHeight).Int(0).Int(nPixelOffset);
    w.Int(40).Int(nWidth).Int(nHeight).Short(1).Short(static_cast<int16_t>(nBpp)).Int(0);
    w.Int(nRowBytes * nHeight).Int(2835).Int(2835).Int(nColors).Int(0);
    return w;
}

}  // namespace

Bytes MakeBmp8(int nWidth, int nHeight, const std::vector<Rgb>& colors, const std::vector<uint8_t>& indices)
{
    // One byte per pixel, rounded up to a multiple of four: width 30 gives 32.
    const int nRowBytes = (nWidth + 3) & ~3;
    ByteWriter w = Headers(nWidth, nHeight, 8, static_cast<int>(colors.size()), nRowBytes);
    for (const Rgb& c : colors) w.Byte(c.b).Byte(c.g).Byte(c.r).Byte(0);
    for (int y = nHeight - 1; y >= 0; --y) {
        for (int x = 0; x < nRowBytes; ++x) w.Byte(x < nWidth ? indices[y * nWidth + x] : 0);
    }
    return w.Get();
}

Bytes MakeBmp24(int nWidth, int nHeight, const std::vector<Rgb>& pixels)
{
    // Three bytes per pixel, rounded up: width 30 gives 90 bytes, padded to 92.
    const int nRowBytes = (nWidth * 3 + 3) & ~3;
    ByteWriter w = Headers(nWidth, nHeight, 24, 0, nRowBytes);
    for (int y = nHeight - 1; y >= 0; --y) {
        for (int x = 0; x < nWidth; ++x) {
            const Rgb& c = pixels[y * nWidth + x];
            w.Byte(c.b).Byte(c.g).Byte(c.r);
        }
        for (int pad = nWidth * 3; pad < nRowBytes; ++pad) w.Byte(0);
    }
    return w.Get();
}
