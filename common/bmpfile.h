// Checks the headers of a BMP file before any of its pixels are read. A picture file is
// outside input: its sizes and offsets are trusted only when the file can hold them.
#pragma once

#include <cstddef>
#include <cstdint>

enum class eBmpCheck { Ok, Malformed, UnsupportedDepth };

struct BmpLayout {
    int nWidth = 0;
    int nHeight = 0;          // always positive
    int nBpp = 0;             // 8 or 24
    bool bTopDown = false;    // rows stored from the top (negative height in the file)
    size_t nColours = 0;      // colour-table entries of an 8-bit file (1 … 256)
    size_t nColourTablePos = 0;
    size_t nPixelPos = 0;     // file offset of the first stored row
    size_t nRowBytes = 0;     // stored row length, padded to 4 bytes
};

// The bytes a caller reads from the start of a file for CheckBmpLayout: enough for every
// header variant and a full colour table.
constexpr size_t kBmpHeadBytes = 4096;

// pHead holds the first nHeadSize bytes of a file of nFileSize bytes. Uncompressed 8- and
// 24-bit pictures whose rows all lie inside the file are Ok; other depths are
// UnsupportedDepth; anything else (no "BM", short headers, compression, bad sizes or
// offsets, a truncated file) is Malformed.
eBmpCheck CheckBmpLayout(const uint8_t* pHead, size_t nHeadSize, uint64_t nFileSize, BmpLayout* pOut);
