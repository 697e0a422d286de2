// Hand-made BMP files for the bitmap tests.
#pragma once

#include <cstdint>
#include <vector>

#include "file_bytes.h"

struct BmpParams {
    int nWidth = 4;
    int nHeight = 2;
    int nBpp = 8;
    int nInfoSize = 40;
    int nColours = 256;      // colour-table entries written (8-bit)
    int nClrUsed = 0;        // the header's count (0 = 256)
    int nCompression = 0;
    bool bTopDown = false;
    int nOffBitsDelta = 0;   // added to the correct pixel offset
    int nTruncate = 0;       // bytes cut from the end
    const char* pszMagic = "BM";
};

// pixels: one value per pixel, top row first (palette index for 8 bits, 0xRRGGBB for 24);
// the colour table is entry i = (i, i, i) unless palette is given.
Bytes MakeBmp(const BmpParams& params, const std::vector<uint32_t>& pixels, const std::vector<uint32_t>& palette = {});
