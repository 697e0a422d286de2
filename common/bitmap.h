// The Editor's GDI drawing surface: a DIB section in its own memory DC, optionally with a
// same-sized transparency mask, loaded from 8- and 24-bit BMP files or created empty.
#pragma once

#include <windows.h>

// One load request. The path "E" creates an empty bitmap of the given depth and size.
struct BMPLOADDATA {
    char szPath[MAX_PATH] = {};
    int nBpp = 0;      // depth of an empty bitmap
    BOOL bMask = FALSE;
    int nCellW = 0;    // mirroring cells (0 = none)
    int nCellH = 0;
    int nWidth = 0;    // size of an empty bitmap
    int nHeight = 0;
};

struct cRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// State shared by every 8-bit cBitmap of the program.
struct BMPPALETTESTATE {
    RGBQUAD palette[256] = {};   // colour table of every 8-bit bitmap
    RGBQUAD transparent = {};    // 8-bit transparent colour …
    int nTransparentIndex = 0;   // … and its first index in the palette
    int nOpaqueIndex = 0;        // colour of the opaque parts of 8-bit masks
    RGBQUAD transparent24 = {};  // transparent colour of 24-bit pictures
};
extern BMPPALETTESTATE g_BmpPalette;

// Reads the colour table of an 8-bit BMP file (missing entries stay black); 0 when the file
// cannot be opened or is not a sound 8-bit BMP.
int LoadPaletteFromBmp(RGBQUAD* pOut, const char* pszPath);
int LoadSharedPalette(const char* pszPath);
// Keep the colour; the index becomes its first index in the shared palette (kept when absent).
void SetTransparentColor(const RGBQUAD* p);
void SetMaskOpaqueColor(const RGBQUAD* p);
void SetTransparentColor24(const RGBQUAD* p);

// Bytes before the first line feed or the end of the text.
int LineLength(const char* psz);

class cBitmap {
public:
    cBitmap() = default;
    ~cBitmap();
    cBitmap(const cBitmap&) = delete;
    cBitmap& operator=(const cBitmap&) = delete;
    cBitmap(cBitmap&& other) noexcept;
    cBitmap& operator=(cBitmap&& other) noexcept;

    // Top-down DIB sections of nBpp bits, the image filled white; 0 when one cannot be made.
    int Create(int cx, int cy, int nBpp, BOOL bMask);
    int Load(const char* pszPath, int nBpp, BOOL bMask, int nCellW, int nCellH);
    // Loads or creates as the request says; failures show their error box and return 0.
    int LoadBmp(const BMPLOADDATA* p);
    void Release();
    // Draws into a window instead of a bitmap: holds the window's DC (released by Release).
    int AttachWindowDC(HWND hWnd);

    // Masked copy (mask SRCAND, then image SRCPAINT) when the source has a mask and bNoMask
    // is 0; otherwise a plain copy.
    void Blt(int x, int y, int cx, int cy, const cBitmap* pSrc, int sx, int sy, BOOL bNoMask);
    void StretchBlt(int x, int y, int cx, int cy, const cBitmap* pSrc, int sx, int sy, int scx, int scy,
                    BOOL bNoMask);

    void FillLines(int x1, int nUnused, int x2, int nRows, COLORREF cr);
    void Fill(COLORREF cr);
    void FillQuad(const RGBQUAD* p);
    int SetPen(int nStyle, int nWidth, COLORREF cr);
    int ResetPen();
    void Line(int x1, int y1, int x2, int y2);
    void Box(int x, int y, int w, int h);
    void Grid(int x, int y, int w, int h, int nCellW, int nCellH, COLORREF cr);
    void CreateFont(const char* pszFace, int nWidth, int nHeight);
    void DrawText(int x, int y, const char* psz, COLORREF cr, int nBkMode);
    void Printf(int x, int y, const char* pszFormat, ...) __attribute__((format(printf, 4, 5)));

    HDC GetDC() const { return m_hDC; }
    HDC GetMaskDC() const { return m_hMaskDC; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    const BITMAP& GetInfo() const { return m_bm; }
    // Pixel rows from the top, GetStride() bytes apart (GdiFlush before reading after GDI calls).
    BYTE* GetBits() const { return m_pBits; }
    BYTE* GetMaskBits() const { return m_pMaskBits; }
    int GetStride() const { return m_bm.bmWidthBytes; }

private:
    HDC m_hDC = nullptr;
    HBITMAP m_hBmp = nullptr;
    HGDIOBJ m_hOldBmp = nullptr;
    BITMAP m_bm = {};
    BYTE* m_pBits = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    HFONT m_hFont = nullptr;
    HDC m_hMaskDC = nullptr;
    HBITMAP m_hMaskBmp = nullptr;
    HGDIOBJ m_hOldMaskBmp = nullptr;
    BYTE* m_pMaskBits = nullptr;
    HPEN m_hPen = nullptr;
    HGDIOBJ m_hOldPen = nullptr;
    HWND m_hDCWnd = nullptr;  // the window whose DC m_hDC is, when it is one

    int ReadPicture(const BMPLOADDATA* p);
    void Mirror(int nCellW, int nCellH);
    void BuildMask();
    void BlackenTransparent24();
};
