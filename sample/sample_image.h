// An 8-bit picture in memory (one palette index per pixel, rows from the top), the drawing
// the sample's pictures are made with, and the one writer of 8-bit BMP files.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// Characters of a pixel map and the palette entries they stand for; any character not in
// the legend (a blank or '.') leaves the pixel as it is.
class cInk {
public:
    cInk(std::initializer_list<std::pair<char, int>> pairs);
    int operator[](char ch) const { return m_anIndex[static_cast<unsigned char>(ch)]; }

private:
    int m_anIndex[256];
};

class cImage8 {
public:
    cImage8(int nWidth, int nHeight, int nFill);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    uint8_t Get(int x, int y) const { return m_vPixels[static_cast<size_t>(y) * m_nWidth + x]; }
    // Pixels outside the picture are ignored.
    void Set(int x, int y, int nIndex);
    void FillRect(int x, int y, int w, int h, int nIndex);
    void FrameRect(int x, int y, int w, int h, int nIndex);
    void FillEllipse(int x, int y, int w, int h, int nIndex);
    // A pixel map of equal-length rows, each map pixel nScale × nScale picture pixels,
    // mirrored left to right with bMirror.
    void DrawMap(int x, int y, const std::vector<const char*>& rows, const cInk& ink, int nScale = 1,
                 bool bMirror = false);
    // Every pixel of the area that holds nTransparent and touches (sideways or up and down)
    // a pixel that does not becomes nIndex.
    void Outline(int x, int y, int w, int h, int nIndex, int nTransparent = 0);
    // Copies an area of src; with bKeyed, src pixels of index 0 are skipped.
    void Copy(const cImage8& src, int sx, int sy, int w, int h, int dx, int dy, bool bKeyed = false,
              bool bMirror = false);
    // Replaces each pixel p of the area by map[p].
    void Recolour(int x, int y, int w, int h, const uint8_t* pMap);
    // Text drawn by GDI without antialiasing, nHeight dots high, top left at (x, y) or, with
    // bCentre, centred on x; with nShadow ≥ 0 a copy one dot down and right in that colour
    // goes first. Returns the text's width.
    int Text(int x, int y, const char* pszText, int nHeight, int nIndex, bool bCentre = false, int nShadow = -1,
             bool bBold = true);

private:
    int m_nWidth;
    int m_nHeight;
    std::vector<uint8_t> m_vPixels;
};

// Writes an 8-bit BMP: 40-byte header, the full 256-entry colour table, rows from the
// bottom at byte 1078. False when the file cannot be written.
bool WriteBmp8(const std::string& path, const cImage8& image, const RGBQUAD* pColours);
