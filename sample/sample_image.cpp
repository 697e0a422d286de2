/*
 * Holds 8-bit pictures as one palette index per pixel, top row first, and draws into them with
 * rectangles, ellipses, character maps, outlines, copies, recolouring and GDI text; WriteBmp8 then
 * turns a picture and a 256-entry colour table into a bottom-up BMP file. Every drawing step ends
 * in Set, which drops pixels outside the picture, so shapes may hang over an edge. Get has no such
 * check, so Outline, Copy and Recolour need the areas they read to lie inside their pictures. Text
 * shares one memory DC and its cached fonts across all calls, behind a mutex.
 */
#include "sample_image.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

cInk::cInk(std::initializer_list<std::pair<char, int>> pairs)
{
    // Every character starts at -1, the value DrawMap reads as "leave the pixel alone"; a later
    // pair for the same character overrides an earlier one.
    for (int& n : m_anIndex) n = -1;
    // The cast through unsigned char makes characters above 127 index 128-255 instead of going
    // negative.
    for (const auto& p : pairs) m_anIndex[static_cast<unsigned char>(p.first)] = p.second;
}

// The size_t product keeps width × height from overflowing int before the vector is sized; nFill
// is cut to a byte, so a fill of 256 stores 0.
cImage8::cImage8(int nWidth, int nHeight, int nFill)
    : m_nWidth(nWidth), m_nHeight(nHeight), m_vPixels(static_cast<size_t>(nWidth) * nHeight, static_cast<uint8_t>(nFill))
{
}

void cImage8::Set(int x, int y, int nIndex)
{
    // This silent clipping is what lets every other drawer pass coordinates beyond the edges.
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return;
    m_vPixels[static_cast<size_t>(y) * m_nWidth + x] = static_cast<uint8_t>(nIndex);
}

void cImage8::FillRect(int x, int y, int w, int h, int nIndex)
{
    // A zero or negative w or h draws nothing, because the loops never start.
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Set(i, j, nIndex);
}

void cImage8::FrameRect(int x, int y, int w, int h, int nIndex)
{
    // Top, bottom, left and right edges, each one pixel thick; corners are written twice, and when
    // w or h is 1 the opposite edges fall on the same pixels.
    FillRect(x, y, w, 1, nIndex);
    FillRect(x, y + h - 1, w, 1, nIndex);
    FillRect(x, y, 1, h, nIndex);
    FillRect(x + w - 1, y, 1, h, nIndex);
}

void cImage8::FillEllipse(int x, int y, int w, int h, int nIndex)
{
    // Pixel centres inside the ellipse, in integers: (2i+1-w)²·h² + (2j+1-h)²·w² ≤ w²·h².
    const long long w2 = static_cast<long long>(w) * w, h2 = static_cast<long long>(h) * h;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // Doubling the offsets keeps pixel centres on integers: for w = h = 4 a corner has dx
            // = dy = -3, and 9·16 + 9·16 = 288 > 256 leaves it empty, while pixel (1, 0) gives 16
            // + 144 = 160 and is set.
            const long long dx = 2 * i + 1 - w, dy = 2 * j + 1 - h;
            if (dx * dx * h2 + dy * dy * w2 <= w2 * h2) Set(x + i, y + j, nIndex);
        }
    }
}

void cImage8::DrawMap(int x, int y, const std::vector<const char*>& rows, const cInk& ink, int nScale, bool bMirror)
{
    for (size_t j = 0; j < rows.size(); ++j) {
        // Each row is measured on its own, so a shorter row mirrors about its own length, not the
        // longest row's.
        const int nLength = static_cast<int>(strlen(rows[j]));
        for (int i = 0; i < nLength; ++i) {
            const int nIndex = ink[rows[j][i]];
            if (nIndex < 0) continue;
            // With bMirror, map column 0 lands at the right end: in a 5-character row, i = 0 draws
            // at column 4.
            const int mx = bMirror ? nLength - 1 - i : i;
            FillRect(x + mx * nScale, y + static_cast<int>(j) * nScale, nScale, nScale, nIndex);
        }
    }
}

void cImage8::Outline(int x, int y, int w, int h, int nIndex, int nTransparent)
{
    // Edge marks are gathered first and painted afterwards, so outline pixels set in this pass are
    // never read as solid and the outline stays one pixel thick.
    std::vector<uint8_t> vEdge(static_cast<size_t>(w) * h, 0);
    auto solid = [&](int i, int j) {
        // Pixels outside the area count as not solid, and pixels already of nIndex are ignored, so
        // a second Outline on the same area adds nothing.
        return i >= 0 && j >= 0 && i < w && j < h && Get(x + i, y + j) != nTransparent && Get(x + i, y + j) != nIndex;
    };
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            if (Get(x + i, y + j) != nTransparent) continue;
            if (solid(i - 1, j) || solid(i + 1, j) || solid(i, j - 1) || solid(i, j + 1)) vEdge[static_cast<size_t>(j) * w + i] = 1;
        }
    }
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (vEdge[static_cast<size_t>(j) * w + i]) Set(x + i, y + j, nIndex);
}

void cImage8::Copy(const cImage8& src, int sx, int sy, int w, int h, int dx, int dy, bool bKeyed, bool bMirror)
{
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // Mirroring reads the source row backwards, so the first destination column takes the
            // area's last source column.
            const int p = src.Get(sx + (bMirror ? w - 1 - i : i), sy + j);
            // The key is fixed at index 0; it does not follow a parameter the way Outline's
            // nTransparent does.
            if (bKeyed && p == 0) continue;
            Set(dx + i, dy + j, p);
        }
    }
}

void cImage8::Recolour(int x, int y, int w, int h, const uint8_t* pMap)
{
    // pMap needs 256 entries, since any pixel byte indexes it.
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Set(i, j, pMap[Get(i, j)]);
}

namespace {

// One memory DC with the fonts made so far, kept for the process: making a font is the slow
// part of drawing a caption.
class cTextDC {
public:
    cTextDC() : m_hDC(CreateCompatibleDC(nullptr)) {}
    HDC Select(int nHeight, bool bBold)
    {
        // Key is 2 × height plus the bold flag: height 12 bold is 25, regular 24. operator[]
        // inserts a null handle for a new key, which triggers the creation below.
        HFONT& hFont = m_fonts[nHeight * 2 + (bBold ? 1 : 0)];
        if (!hFont)
            hFont = CreateFontA(nHeight, 0, 0, 0, bBold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, FIXED_PITCH | FF_MODERN,
                                "ＭＳ ゴシック");
        SelectObject(m_hDC, hFont);
        return m_hDC;
    }

private:
    HDC m_hDC;
    std::map<int, HFONT> m_fonts;
};

}  // namespace

int cImage8::Text(int x, int y, const char* pszText, int nHeight, int nIndex, bool bCentre, int nShadow, bool bBold)
{
    // The DC and its font cache are shared statics built on the first call, so the lock spans
    // measuring, drawing and reading back.
    static std::mutex mutex;
    static cTextDC textDC;
    const std::lock_guard<std::mutex> lock(mutex);
    HDC hDC = textDC.Select(nHeight, bBold);
    const int nLength = static_cast<int>(strlen(pszText));
    SIZE size = {};
    GetTextExtentPoint32A(hDC, pszText, nLength, &size);
    const int w = size.cx + 2, h = size.cy + 2;

    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = w;
    // A negative height makes the DIB top-down, so row j of pBits is row j of the text, the same
    // order as the picture.
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HBITMAP hBmp = CreateDIBSection(hDC, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (hBmp && pBits) {
        HGDIOBJ hOldBmp = SelectObject(hDC, hBmp);
        // Cleared to black so that only pixels the white text touched are non-zero when read back.
        memset(pBits, 0, static_cast<size_t>(w) * h * 4);
        SetBkMode(hDC, TRANSPARENT);
        SetTextColor(hDC, RGB(255, 255, 255));
        TextOutA(hDC, 0, 0, pszText, nLength);
        // GdiFlush makes pending GDI drawing reach the DIB bits before they are read directly.
        GdiFlush();
        // Centring uses the measured width, not the padded one: text 40 wide centred on x = 100
        // starts at 80.
        const int x0 = bCentre ? x - size.cx / 2 : x;
        const DWORD* p = static_cast<const DWORD*>(pBits);
        // Pass 0 draws the shadow one dot down and right, pass 1 the text over it; a negative
        // nShadow starts at pass 1 and skips the shadow.
        for (int pass = nShadow >= 0 ? 0 : 1; pass < 2; ++pass) {
            const int d = pass == 0 ? 1 : 0;
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i)
                    if (p[j * w + i] & 0xFFFFFF) Set(x0 + i + d, y + j + d, pass == 0 ? nShadow : nIndex);
        }
        SelectObject(hDC, hOldBmp);
        DeleteObject(hBmp);
    }
    // The measured width is returned even when the bitmap could not be made and nothing was drawn.
    return size.cx;
}

bool WriteBmp8(const std::string& path, const cImage8& image, const RGBQUAD* pColours)
{
    const int w = image.Width(), h = image.Height();
    // Each BMP row is padded to a multiple of four bytes: a width of 13 gives a stride of 16.
    const int nStride = (w + 3) & ~3;
    const DWORD nPixelPos = 14 + 40 + 256 * 4;
    const DWORD nImageSize = static_cast<DWORD>(nStride) * h;
    std::vector<uint8_t> file(nPixelPos + nImageSize, 0);
    BITMAPFILEHEADER fh = {};
    fh.bfType = 0x4D42;
    fh.bfSize = nPixelPos + nImageSize;
    fh.bfOffBits = nPixelPos;
    BITMAPINFOHEADER ih = {};
    ih.biSize = 40;
    ih.biWidth = w;
    // A positive height marks bottom-up rows, which is why the row index is flipped below.
    ih.biHeight = h;
    ih.biPlanes = 1;
    ih.biBitCount = 8;
    ih.biCompression = BI_RGB;
    ih.biSizeImage = nImageSize;
    ih.biClrUsed = 256;
    ih.biClrImportant = 256;
    memcpy(file.data(), &fh, 14);
    memcpy(file.data() + 14, &ih, 40);
    for (int i = 0; i < 256; ++i) {
        RGBQUAD q = pColours[i];
        // The reserved byte is zeroed whatever the caller's table holds.
        q.rgbReserved = 0;
        memcpy(file.data() + 54 + 4 * i, &q, 4);
    }
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) file[nPixelPos + static_cast<size_t>(h - 1 - j) * nStride + i] = image.Get(i, j);
    FILE* fp = fopen(path.c_str(), "wb");
    if (!fp) return false;
    const bool bWritten = fwrite(file.data(), 1, file.size(), fp) == file.size();
    // fclose is checked as well, since buffered bytes can fail on closing; false if either the
    // write or the close fails.
    return fclose(fp) == 0 && bWritten;
}
