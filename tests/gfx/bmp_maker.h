// Bitmap files for the graphics tests, built in memory (bottom-up rows, padded to 4 bytes).
#pragma once

#include <cstdint>
#include <vector>

#include "file_bytes.h"

struct Rgb {
    uint8_t r, g, b;
};

// 8 bits per pixel: the colour table and one index per pixel, rows from the top.
Bytes MakeBmp8(int nWidth, int nHeight, const std::vector<Rgb>& colors, const std::vector<uint8_t>& indices);
// 24 bits per pixel: rows from the top.
Bytes MakeBmp24(int nWidth, int nHeight, const std::vector<Rgb>& pixels);
