#include "bmp_builder.h"

Bytes MakeBmp(const BmpSpec& spec, const std::vector<uint32_t>& pixels, const std::vector<uint32_t>& palette)
{
    const int nRowBytes = ((spec.nWidth * spec.nBpp + 31) / 32) * 4;
    const int nColours = spec.nBpp == 8 ? spec.nColours : 0;
    const int nOffBits = 14 + spec.nInfoSize + 4 * nColours + spec.nOffBitsDelta;
    ByteWriter w;
    w.Byte(spec.pszMagic[0]).Byte(spec.pszMagic[1]);
    w.Int(nOffBits + nRowBytes * spec.nHeight).Int(0).Int(nOffBits);
    w.Int(spec.nInfoSize).Int(spec.nWidth).Int(spec.bTopDown ? -spec.nHeight : spec.nHeight);
    w.Short(1).Short(static_cast<int16_t>(spec.nBpp)).Int(spec.nCompression).Int(nRowBytes * spec.nHeight);
    w.Int(2835).Int(2835).Int(spec.nClrUsed).Int(0);
    for (int i = 40; i < spec.nInfoSize; ++i) w.Byte(0);
    for (int i = 0; i < nColours; ++i) {
        const uint32_t c = i < static_cast<int>(palette.size()) ? palette[i] : (i << 16) | (i << 8) | i;
        w.Byte(c & 0xFF).Byte((c >> 8) & 0xFF).Byte((c >> 16) & 0xFF).Byte(0);
    }
    for (int i = 0; i < spec.nOffBitsDelta; ++i) w.Byte(0xEE);
    for (int r = 0; r < spec.nHeight; ++r) {
        const int y = spec.bTopDown ? r : spec.nHeight - 1 - r;
        int nWritten = 0;
        for (int x = 0; x < spec.nWidth; ++x) {
            const uint32_t v = pixels.empty() ? 0 : pixels[static_cast<size_t>(y * spec.nWidth + x)];
            if (spec.nBpp == 8) {
                w.Byte(static_cast<uint8_t>(v));
                nWritten += 1;
            } else if (spec.nBpp == 24) {
                w.Byte(v & 0xFF).Byte((v >> 8) & 0xFF).Byte((v >> 16) & 0xFF);
                nWritten += 3;
            }
        }
        for (; nWritten < nRowBytes; ++nWritten) w.Byte(0);
    }
    Bytes bytes = w.Get();
    bytes.resize(bytes.size() - static_cast<size_t>(spec.nTruncate));
    return bytes;
}
