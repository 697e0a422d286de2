/*
 * Wraps GDI DIB sections, each in its own memory DC, and keeps the shared palette state that 8-bit
 * DIBs and masks read. Loading runs LoadBmp → ReadPicture (headers checked by CheckBmpLayout, rows
 * read into a new top-down DIB) → Mirror → BuildMask → BlackenTransparent24. The mask therefore
 * follows the mirrored picture and is built before the 24-bit transparent colour is overwritten.
 * Palette and transparent colours affect only bitmaps created or loaded after they are set.
 */
#include "bitmap.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bmpfile.h"
#include "cstring.h"
#include "msgbox.h"

// CreateDib gives each new 8-bit DIB its own copy of the palette, so later palette changes do not
// recolour existing bitmaps.
BMPPALETTESTATE g_BmpPalette;

namespace {

// Laid out like a BITMAPINFO with a full 256-entry colour table, so its address can be passed to
// CreateDIBSection.
struct DibInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
};

// Creates a top-down DIB section selected into a new memory DC.
bool CreateDib(int cx, int cy, int nBpp, HDC* phDC, HBITMAP* phBmp, HGDIOBJ* phOld, BYTE** ppBits)
{
    DibInfo info = {};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = cx;
    // Negative height gives a top-down DIB: row 0 of the bits is the top row, which ReadPicture
    // and Mirror assume.
    info.header.biHeight = -cy;
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(nBpp);
    info.header.biCompression = BI_RGB;
    if (nBpp == 8) {
        info.header.biClrUsed = 256;
        memcpy(info.colours, g_BmpPalette.palette, sizeof(info.colours));
        // Whatever the shared palette holds, index 0 is black and index 255 white. Create's 0xFF
        // fill is therefore white, and the 255 that BuildMask writes for transparent pixels is
        // white in the mask.
        info.colours[0] = RGBQUAD{0, 0, 0, 0};
        info.colours[255] = RGBQUAD{255, 255, 255, 0};
    }
    *phDC = CreateCompatibleDC(nullptr);
    if (!*phDC) return false;
    void* pBits = nullptr;
    *phBmp = CreateDIBSection(*phDC, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &pBits, nullptr, 0);
    // On failure, handles already made stay in the out-parameters; DeleteDib, reached through
    // Release or the destructor, frees them and checks each for null.
    if (!*phBmp) return false;
    *phOld = SelectObject(*phDC, *phBmp);
    *ppBits = static_cast<BYTE*>(pBits);
    return true;
}

void DeleteDib(HDC* phDC, HBITMAP* phBmp, HGDIOBJ* phOld, BYTE** ppBits)
{
    // The original bitmap is selected back first because GDI does not delete a bitmap that is
    // selected into a DC.
    if (*phDC && *phOld) SelectObject(*phDC, *phOld);
    if (*phBmp) DeleteObject(*phBmp);
    if (*phDC) DeleteDC(*phDC);
    *phDC = nullptr;
    *phBmp = nullptr;
    *phOld = nullptr;
    *ppBits = nullptr;
}

// Compares blue, green and red only, ignoring rgbReserved; if the colour sits at indices 3 and 9,
// the result is 3.
int FirstPaletteIndex(const RGBQUAD* p)
{
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD& c = g_BmpPalette.palette[i];
        if (c.rgbBlue == p->rgbBlue && c.rgbGreen == p->rgbGreen && c.rgbRed == p->rgbRed) return i;
    }
    return -1;
}

void ShowCannotLoad(const char* pszPath)
{
    ErrorMsgf("%s が読み込めません！", pszPath);
}

// Swaps the pixels of two cells of nBytes each.
void SwapPixel(BYTE* a, BYTE* b, int nBytes)
{
    for (int i = 0; i < nBytes; ++i) std::swap(a[i], b[i]);
}

}  // namespace

int LoadPaletteFromBmp(RGBQUAD* pOut, const char* pszPath)
{
    FILE* fp = fopen(pszPath, "rb");
    if (!fp) return 0;
    std::vector<uint8_t> head(kBmpHeadBytes);
    const size_t nHead = fread(head.data(), 1, head.size(), fp);
    // The file length lets CheckBmpLayout confirm that the colour table and rows lie inside the
    // file; a file shorter than the buffer leaves nHead smaller, which the check also handles.
    fseek(fp, 0, SEEK_END);
    const long nFileSize = ftell(fp);
    fclose(fp);
    BmpLayout layout;
    if (nFileSize < 0 || CheckBmpLayout(head.data(), nHead, static_cast<uint64_t>(nFileSize), &layout) != eBmpCheck::Ok ||
        layout.nBpp != 8)
        return 0;
    memset(pOut, 0, 256 * sizeof(RGBQUAD));
    // CheckBmpLayout has confirmed that nColourTablePos + 4·nColours lies within the nHead bytes
    // read, so this copy stays inside head.
    memcpy(pOut, head.data() + layout.nColourTablePos, layout.nColours * sizeof(RGBQUAD));
    return 1;
}

int LoadSharedPalette(const char* pszPath)
{
    return LoadPaletteFromBmp(g_BmpPalette.palette, pszPath);
}

void SetTransparentColor(const RGBQUAD* p)
{
    g_BmpPalette.transparent = *p;
    const int nIndex = FirstPaletteIndex(p);
    if (nIndex >= 0) g_BmpPalette.nTransparentIndex = nIndex;
}

void SetMaskOpaqueColor(const RGBQUAD* p)
{
    const int nIndex = FirstPaletteIndex(p);
    if (nIndex >= 0) g_BmpPalette.nOpaqueIndex = nIndex;
}

void SetTransparentColor24(const RGBQUAD* p)
{
    g_BmpPalette.transparent24 = *p;
}

int LineLength(const char* psz)
{
    const char* pEnd = strchr(psz, '\n');
    return static_cast<int>(pEnd ? pEnd - psz : strlen(psz));
}

cBitmap::~cBitmap()
{
    // ResetPen runs before Release so the saved pen is selected back into the DC while that DC
    // still exists.
    ResetPen();
    Release();
    if (m_hFont) DeleteObject(m_hFont);
}

cBitmap::cBitmap(cBitmap&& other) noexcept
{
    *this = std::move(other);
}

// Swaps every member, so the moved-from object takes this one's former handles and its destructor
// frees them; the move constructor starts from all nulls, leaving other empty.
cBitmap& cBitmap::operator=(cBitmap&& other) noexcept
{
    std::swap(m_hDC, other.m_hDC);
    std::swap(m_hBmp, other.m_hBmp);
    std::swap(m_hOldBmp, other.m_hOldBmp);
    std::swap(m_bm, other.m_bm);
    std::swap(m_pBits, other.m_pBits);
    std::swap(m_nWidth, other.m_nWidth);
    std::swap(m_nHeight, other.m_nHeight);
    std::swap(m_hFont, other.m_hFont);
    std::swap(m_hMaskDC, other.m_hMaskDC);
    std::swap(m_hMaskBmp, other.m_hMaskBmp);
    std::swap(m_hOldMaskBmp, other.m_hOldMaskBmp);
    std::swap(m_pMaskBits, other.m_pMaskBits);
    std::swap(m_hPen, other.m_hPen);
    std::swap(m_hOldPen, other.m_hOldPen);
    std::swap(m_hDCWnd, other.m_hDCWnd);
    return *this;
}

int cBitmap::Create(int cx, int cy, int nBpp, BOOL bMask)
{
    Release();  // a bitmap that is loaded again gives up its previous picture
    if (!CreateDib(cx, cy, nBpp, &m_hDC, &m_hBmp, &m_hOldBmp, &m_pBits)) return 0;
    GetObjectA(m_hBmp, sizeof(m_bm), &m_bm);
    m_nWidth = cx;
    m_nHeight = cy;
    // In 8 bits 0xFF is index 255, which CreateDib forces to white; in 24 bits it is 255 in every
    // channel.
    memset(m_pBits, 0xFF, static_cast<size_t>(m_bm.bmWidthBytes) * cy);  // white in both depths
    // Same size and depth, hence the same stride, which BuildMask relies on when it steps both
    // buffers with one stride.
    if (bMask && !CreateDib(cx, cy, nBpp, &m_hMaskDC, &m_hMaskBmp, &m_hOldMaskBmp, &m_pMaskBits)) return 0;
    return 1;
}

int cBitmap::Load(const char* pszPath, int nBpp, BOOL bMask, int nCellW, int nCellH)
{
    if (strlen(pszPath) >= sizeof(BMPLOADDATA::szPath)) {  // would name another file once cut
        ShowCannotLoad(pszPath);
        return 0;
    }
    BMPLOADDATA data;
    snprintf(data.szPath, sizeof(data.szPath), "%s", pszPath);
    data.nBpp = nBpp;
    data.bMask = bMask;
    data.nCellW = nCellW;
    data.nCellH = nCellH;
    return LoadBmp(&data);
}

int cBitmap::LoadBmp(const BMPLOADDATA* p)
{
    if (strcmp(p->szPath, "E") == 0) {
        if (Create(p->nWidth, p->nHeight, p->nBpp, p->bMask)) return 1;
        ShowCannotLoad(p->szPath);
        return 0;
    }
    if (!ReadPicture(p)) return 0;
    // Mirroring precedes BuildMask so the mask covers the mirrored picture.
    Mirror(p->nCellW, p->nCellH);
    if (p->bMask) BuildMask();
    // Runs after BuildMask has recorded where the transparent colour was. The black left there
    // makes Blt's SRCPAINT pass OR zeros over the destination that the white mask kept under
    // SRCAND.
    if (m_bm.bmBitsPixel == 24) BlackenTransparent24();
    return 1;
}

// Reads the picture's rows into a new image; shows the failure box (except for a 24-bit
// image that cannot be created) and returns 0 on failure.
int cBitmap::ReadPicture(const BMPLOADDATA* p)
{
    FILE* fp = fopen(p->szPath, "rb");
    if (!fp) {
        ShowCannotLoad(p->szPath);
        return 0;
    }
    std::vector<uint8_t> head(kBmpHeadBytes);
    const size_t nHead = fread(head.data(), 1, head.size(), fp);
    fseek(fp, 0, SEEK_END);
    const long nFileSize = ftell(fp);
    BmpLayout layout;
    const eBmpCheck check =
        nFileSize < 0 ? eBmpCheck::Malformed : CheckBmpLayout(head.data(), nHead, static_cast<uint64_t>(nFileSize), &layout);
    if (check == eBmpCheck::UnsupportedDepth) {
        fclose(fp);
        ErrorMsgf("%s の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。", p->szPath);
        return 0;
    }
    if (check != eBmpCheck::Ok) {
        fclose(fp);
        ShowCannotLoad(p->szPath);
        return 0;
    }
    if (!Create(layout.nWidth, layout.nHeight, layout.nBpp, p->bMask)) {
        fclose(fp);
        if (layout.nBpp == 8) ShowCannotLoad(p->szPath);
        return 0;
    }
    fseek(fp, static_cast<long>(layout.nPixelPos), SEEK_SET);
    bool bComplete = true;
    for (int i = 0; i < layout.nHeight && bComplete; ++i) {
        // Bottom-up files store the last row first; with height 4, the first stored row goes to
        // image row 3.
        const int nRow = layout.bTopDown ? i : layout.nHeight - 1 - i;
        // The file's row length, padded to 4 bytes, matches the DIB's DWORD-aligned bmWidthBytes
        // for the same width and depth, so each read fills exactly one DIB row.
        bComplete = fread(m_pBits + static_cast<size_t>(nRow) * m_bm.bmWidthBytes, 1, layout.nRowBytes, fp) == layout.nRowBytes;
    }
    fclose(fp);
    if (!bComplete) {
        // A short read discards the whole picture instead of keeping partly read rows.
        Release();
        ShowCannotLoad(p->szPath);
        return 0;
    }
    return 1;
}

// Mirrors whole cells in place: both axes with both sizes, else columns left to right or
// row strips top to bottom. A remainder that holds no whole cell stays as it is.
void cBitmap::Mirror(int nCellW, int nCellH)
{
    if (nCellW <= 0 && nCellH <= 0) return;
    // A missing size stands for the whole dimension, so one-axis mirroring treats each full-height
    // column or full-width strip as a cell.
    const int w = nCellW > 0 ? nCellW : m_nWidth;
    const int h = nCellH > 0 ? nCellH : m_nHeight;
    const int nPixel = m_bm.bmBitsPixel / 8;
    const size_t nStride = static_cast<size_t>(m_bm.bmWidthBytes);
    auto pixel = [&](int x, int y) { return m_pBits + y * nStride + static_cast<size_t>(x) * nPixel; };
    // GDI may batch drawing to a DIB section; GdiFlush completes it before the bits are touched
    // directly.
    GdiFlush();
    // With width 100 and cell width 32, cells start at 0, 32 and 64; columns 96 to 99 form no
    // whole cell and stay as they are.
    for (int cy = 0; cy + h <= m_nHeight; cy += h) {
        for (int cx = 0; cx + w <= m_nWidth; cx += w) {
            // With a 2×2 cell, k = 0 swaps (0,0) with (1,1) and k = 1 swaps (1,0) with (0,1), a
            // half turn; the centre of an odd-sized cell stays in place.
            if (nCellW > 0 && nCellH > 0) {
                // Both axes: pixel k of the cell trades places with pixel w·h − 1 − k.
                for (int k = 0; k < w * h / 2; ++k)
                    SwapPixel(pixel(cx + k % w, cy + k / w), pixel(cx + w - 1 - k % w, cy + h - 1 - k / w), nPixel);
            } else if (nCellW > 0) {
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w / 2; ++x) SwapPixel(pixel(cx + x, cy + y), pixel(cx + w - 1 - x, cy + y), nPixel);
            } else {
                for (int y = 0; y < h / 2; ++y)
                    for (int x = 0; x < w; ++x) SwapPixel(pixel(cx + x, cy + y), pixel(cx + x, cy + h - 1 - y), nPixel);
            }
        }
    }
}

// Transparent pixels become white in the mask (index 255, or 255 in all three channels). All
// others become index nOpaqueIndex in 8 bits or black in 24 bits.
void cBitmap::BuildMask()
{
    GdiFlush();
    const int nStride = m_bm.bmWidthBytes;
    for (int y = 0; y < m_nHeight; ++y) {
        const BYTE* pSrc = m_pBits + static_cast<size_t>(y) * nStride;
        BYTE* pDst = m_pMaskBits + static_cast<size_t>(y) * nStride;
        for (int x = 0; x < m_nWidth; ++x) {
            if (m_bm.bmBitsPixel == 8) {
                pDst[x] = pSrc[x] == g_BmpPalette.nTransparentIndex ? 255 : static_cast<BYTE>(g_BmpPalette.nOpaqueIndex);
            } else {
                const BYTE* s = pSrc + 3 * x;
                const RGBQUAD& t = g_BmpPalette.transparent24;
                // DIB pixels are stored blue, green, red, hence the order of the comparison.
                const BYTE v = (s[0] == t.rgbBlue && s[1] == t.rgbGreen && s[2] == t.rgbRed) ? 255 : 0;
                memset(pDst + 3 * x, v, 3);
            }
        }
    }
}

void cBitmap::BlackenTransparent24()
{
    const RGBQUAD& t = g_BmpPalette.transparent24;
    for (int y = 0; y < m_nHeight; ++y) {
        BYTE* p = m_pBits + static_cast<size_t>(y) * m_bm.bmWidthBytes;
        for (int x = 0; x < m_nWidth; ++x, p += 3)
            if (p[0] == t.rgbBlue && p[1] == t.rgbGreen && p[2] == t.rgbRed) memset(p, 0, 3);
    }
}

void cBitmap::Release()
{
    // A window DC goes back through ReleaseDC; clearing m_hDC first keeps DeleteDib from deleting
    // it.
    if (m_hDCWnd) {
        ReleaseDC(m_hDCWnd, m_hDC);
        m_hDC = nullptr;
        m_hDCWnd = nullptr;
    }
    DeleteDib(&m_hDC, &m_hBmp, &m_hOldBmp, &m_pBits);
    DeleteDib(&m_hMaskDC, &m_hMaskBmp, &m_hOldMaskBmp, &m_pMaskBits);
    m_bm = BITMAP{};
    m_nWidth = 0;
    m_nHeight = 0;
}

int cBitmap::AttachWindowDC(HWND hWnd)
{
    Release();
    HDC hDC = hWnd ? ::GetDC(hWnd) : nullptr;
    if (!hDC) return 0;
    m_hDC = hDC;
    m_hDCWnd = hWnd;
    RECT rc = {};
    GetClientRect(hWnd, &rc);
    // Size comes from the client area; no bits are allocated, so GetBits returns null.
    m_nWidth = rc.right - rc.left;
    m_nHeight = rc.bottom - rc.top;
    return 1;
}

void cBitmap::Blt(int x, int y, int cx, int cy, const cBitmap* pSrc, int sx, int sy, BOOL bNoMask)
{
    if (pSrc->m_hMaskDC && !bNoMask) {
        // Under SRCAND, white mask pixels keep the destination and black ones clear it; SRCPAINT
        // then ORs the image in.
        BitBlt(m_hDC, x, y, cx, cy, pSrc->m_hMaskDC, sx, sy, SRCAND);
        BitBlt(m_hDC, x, y, cx, cy, pSrc->m_hDC, sx, sy, SRCPAINT);
    } else {
        BitBlt(m_hDC, x, y, cx, cy, pSrc->m_hDC, sx, sy, SRCCOPY);
    }
}

void cBitmap::StretchBlt(int x, int y, int cx, int cy, const cBitmap* pSrc, int sx, int sy, int scx, int scy,
                         BOOL bNoMask)
{
    if (pSrc->m_hMaskDC && !bNoMask) {
        ::StretchBlt(m_hDC, x, y, cx, cy, pSrc->m_hMaskDC, sx, sy, scx, scy, SRCAND);
        ::StretchBlt(m_hDC, x, y, cx, cy, pSrc->m_hDC, sx, sy, scx, scy, SRCPAINT);
    } else {
        ::StretchBlt(m_hDC, x, y, cx, cy, pSrc->m_hDC, sx, sy, scx, scy, SRCCOPY);
    }
}

// Draws nRows horizontal lines from row 0 down, each from x1 up to but not including x2, because
// LineTo leaves out its end point. The pen stays selected afterwards.
void cBitmap::FillLines(int x1, int nUnused, int x2, int nRows, COLORREF cr)
{
    SetPen(PS_SOLID, 1, cr);
    for (int y = 0; y < nRows; ++y) {
        MoveToEx(m_hDC, x1, y, nullptr);
        LineTo(m_hDC, x2, y);
    }
}

void cBitmap::Fill(COLORREF cr)
{
    FillLines(0, 0, m_nWidth, m_nHeight, cr);
}

void cBitmap::FillQuad(const RGBQUAD* p)
{
    Fill(RGB(p->rgbRed, p->rgbGreen, p->rgbBlue));
}

int cBitmap::SetPen(int nStyle, int nWidth, COLORREF cr)
{
    if (m_hPen) ResetPen();
    m_hPen = CreatePen(nStyle, nWidth, cr);
    if (!m_hPen) return 0;
    m_hOldPen = SelectObject(m_hDC, m_hPen);
    // With a transparent background, the gaps of a dotted line leave the pixels beneath unchanged.
    if (nStyle == PS_DOT) SetBkMode(m_hDC, TRANSPARENT);
    return 1;
}

int cBitmap::ResetPen()
{
    if (!m_hPen) return 0;
    if (m_hDC && m_hOldPen) SelectObject(m_hDC, m_hOldPen);
    DeleteObject(m_hPen);
    m_hPen = nullptr;
    m_hOldPen = nullptr;
    return 1;
}

void cBitmap::Line(int x1, int y1, int x2, int y2)
{
    MoveToEx(m_hDC, x1, y1, nullptr);
    LineTo(m_hDC, x2, y2);
}

// Each segment ends where the next begins and the last returns to the start, so all corners are
// drawn and the outline spans x … x+w by y … y+h.
void cBitmap::Box(int x, int y, int w, int h)
{
    MoveToEx(m_hDC, x, y, nullptr);
    LineTo(m_hDC, x + w, y);
    LineTo(m_hDC, x + w, y + h);
    LineTo(m_hDC, x, y + h);
    LineTo(m_hDC, x, y);
}

// Uses its own pen and restores the previously selected one, so a pen set by SetPen survives.
void cBitmap::Grid(int x, int y, int w, int h, int nCellW, int nCellH, COLORREF cr)
{
    if (nCellW == 0 || nCellH == 0) return;
    HPEN hPen = CreatePen(PS_SOLID, 1, cr);
    HGDIOBJ hOld = SelectObject(m_hDC, hPen);
    // LineTo leaves out y+h, so each vertical line ends at y+h−1. With w = 100 and nCellW = 32,
    // lines fall at x, x+32, x+64 and x+96, and the next line closes the right edge at x+99.
    for (int i = 0; i <= w / nCellW; ++i) Line(x + i * nCellW, y, x + i * nCellW, y + h);
    Line(x + w - 1, y, x + w - 1, y + h);
    for (int i = 0; i <= h / nCellH; ++i) Line(x, y + i * nCellH, x + w, y + i * nCellH);
    Line(x, y + h - 1, x + w, y + h - 1);
    SelectObject(m_hDC, hOld);
    DeleteObject(hPen);
}

void cBitmap::CreateFont(const char* pszFace, int nWidth, int nHeight)
{
    if (m_hFont) DeleteObject(m_hFont);
    m_hFont = ::CreateFontA(nHeight, nWidth, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, pszFace);
}

void cBitmap::DrawText(int x, int y, const char* psz, COLORREF cr, int nBkMode)
{
    SetTextColor(m_hDC, cr);
    SetBkMode(m_hDC, nBkMode);
    // The font is selected only for this call; the DC's previous font is restored afterwards.
    HGDIOBJ hOldFont = m_hFont ? SelectObject(m_hDC, m_hFont) : nullptr;
    // Lines are 20 pixels apart whatever the font height: "ab\ncd" draws "ab" at y and "cd" at
    // y+20, and a trailing line feed adds one empty line.
    for (const char* p = psz;; y += 20) {
        const int nLen = LineLength(p);
        TextOutA(m_hDC, x, y, p, nLen);
        if (!p[nLen]) break;
        p += nLen + 1;
    }
    if (hOldFont) SelectObject(m_hDC, hOldFont);
}

void cBitmap::Printf(int x, int y, const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const std::string text = FormatStringV(pszFormat, args);
    va_end(args);
    DrawText(x, y, text.c_str(), 0xFFFFFF, TRANSPARENT);
}
