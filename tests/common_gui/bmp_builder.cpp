/*
 * Builds a BMP file in memory from BmpParams: the file header, an info header padded to nInfoSize,
 * a colour table for 8-bit pictures, an optional filler gap, then the pixel rows in file order,
 * each padded to four bytes. Every field is written as given, even invalid ones, so tests can make
 * broken files. nTruncate cuts bytes off the end last.
 */
#include "bmp_builder.h"

Bytes MakeBmp(const BmpParams& params, const std::vector<uint32_t>& pixels, const std::vector<uint32_t>& palette)
{
    // Rows round up to whole 32-bit words: width 3 at 8 bits gives (24 + 31) / 32 · 4 = 4 bytes.
    const int nRowBytes = ((params.nWidth * params.nBpp + 31) / 32) * 4;
    const int nColours = params.nBpp == 8 ? params.nColours : 0;
    // File header, info header and 4 bytes per colour: the default is 14 + 40 + 1024 = 1078.
    const int nOffBits = 14 + params.nInfoSize + 4 * nColours + params.nOffBitsDelta;
    ByteWriter w;
    w.Byte(params.pszMagic[0]).Byte(params.pszMagic[1]);
    w.Int(nOffBits + nRowBytes * params.nHeight).Int(0).Int(nOffBits);
    w.Int(params.nInfoSize).Int(params.nWidth).Int(params.bTopDown ? -params.nHeight : params.nHeight);
    w.Short(1).Short(static_cast<int16_t>(params.nBpp)).Int(params.nCompression).Int(nRowBytes * params.nHeight);
    w.Int(2835).Int(2835).Int(params.nClrUsed).Int(0);
    for (int i = 40; i < params.nInfoSize; ++i) w.Byte(0);
    for (int i = 0; i < nColours; ++i) {
        // Entries past the given palette get the grey value (i, i, i).
        const uint32_t c = i < static_cast<int>(palette.size()) ? palette[i] : (i << 16) | (i << 8) | i;
        w.Byte(c & 0xFF).Byte((c >> 8) & 0xFF).Byte((c >> 16) & 0xFF).Byte(0);
    }
    for (int i = 0; i < params.nOffBitsDelta; ++i) w.Byte(0xEE);
    for (int r = 0; r < params.nHeight; ++r) {
        // Bottom-up files store the last picture row first.
        const int y = params.bTopDown ? r : params.nHeight - 1 - r;
        int nWritten = 0;
        for (int x = 0; x < params.nWidth; ++x) {
            // An empty pixel list writes zeros.
            const uint32_t v = pixels.empty() ? 0 : pixels[static_cast<size_t>(y * params.nWidth + x)];
            if (params.nBpp == 8) {
                w.Byte(static_cast<uint8_t>(v));
                nWritten += 1;
            } else if (params.nBpp == 24) {
                w.Byte(v & 0xFF).Byte((v >> 8) & 0xFF).Byte((v >> 16) & 0xFF);
                nWritten += 3;
            }
        }
        for (; nWritten < nRowBytes; ++nWritten) w.Byte(0);
    }
    Bytes bytes = w.Get();
    bytes.resize(bytes.size() - static_cast<size_t>(params.nTruncate));
    return bytes;
}
