/*
 * Draws text with a font that is either a GDI font written through a DirectDraw surface's DC, or a
 * D3DX font drawn through a sprite batch in Direct3D. Create picks the back end from the display
 * mode, and Release undoes either. Text goes through PutText, which lays it out line by line or,
 * with a cell width, cell by cell through textlayout, and can leave icon letters to DrawIcons,
 * which blits them from an icon surface after the text. Only Direct3D fonts join g_FontList, which
 * OnResetDevice callers can walk. The window helpers draw a frame from the window surface and the
 * text on top.
 */
#include "font.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "blit.h"
#include "frame.h"
#include "palette.h"
#include "textlayout.h"

// The list is allocated and never destroyed, so Release stays usable from static destructors that
// run at exit.
std::list<cFont*>& g_FontList = *new std::list<cFont*>;

namespace {

// A coordinate equal to this value asks for centring in the window surface.
const int kCentre = 10000;

}  // namespace

void CopyFaceName(char* pszOut, const char* pszFace)
{
    // Copies at most LF_FACESIZE - 1 bytes without splitting a double-byte character: with 30
    // bytes taken and a double-byte character next, 32 would pass 31, so the copy stops at 30.
    // pszOut needs room for LF_FACESIZE bytes.
    int n = 0;
    while (pszFace[n]) {
        const int nLength = IsDoubleByteAt(pszFace + n) ? 2 : 1;
        if (n + nLength > LF_FACESIZE - 1) break;
        n += nLength;
    }
    memcpy(pszOut, pszFace, static_cast<size_t>(n));
    pszOut[n] = '\0';
}

COLORREF EntryToColorRef(const BYTE* pEntry, int nBpp, const DDPIXELFORMATINFO& f)
{
    switch (nBpp) {
    case 16:
        // At 16 bits entries hold channel values up to the format's maximum, scaled here to
        // 0..255: with maximum 31, 31 gives 255 and 15 gives 123. A zero maximum gives 0.
        return RGB(f.nMaxR ? pEntry[0] * 255 / f.nMaxR : 0, f.nMaxG ? pEntry[1] * 255 / f.nMaxG : 0,
                   f.nMaxB ? pEntry[2] * 255 / f.nMaxB : 0);
    case 32: return RGB(pEntry[2], pEntry[1], pEntry[0]);  // kept as blue, green, red
    default: return RGB(pEntry[0], pEntry[1], pEntry[2]);
    }
}

void cFont::Create(const char* pszFace, int nCharW, int nCharH, int nCellW, int nStep, int nPalNum,
                   DDSURFACEDATA* lpWindow, int nFrame, int nFramePalNum, DDSURFACEDATA* lpIcons)
{
    // Releasing first makes a second Create free the old objects and leave the list before
    // remaking them.
    Release();
    m_nCharW = nCharW;
    m_nCharH = nCharH;
    m_nCellW = nCellW;
    m_nStep = nStep;
    m_nPalNum = nPalNum;
    m_lpWindow = lpWindow;
    m_nFrame = nFrame;
    m_nFramePalNum = nFramePalNum;
    m_lpIcons = lpIcons;
    m_bHasIcons = lpIcons != nullptr;
    const BYTE* pEntry = g_ProjectPalette + 4 * (nPalNum & 0xFF);
    // The GDI font returns before the list and id steps, so only Direct3D fonts are in g_FontList.
    if (!DDIsDirect3D()) {
        m_dwColor = EntryToColorRef(pEntry, g_DD.nBitsPerPixel, g_DD.format);
        m_hFont = CreateFontA(nCharH, nCharW, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                              pszFace);
        return;
    }
    // Direct3D colour: opaque alpha with the entry's first three bytes as red, green and blue.
    m_dwColor = 0xFF000000 | (pEntry[0] << 16) | (pEntry[1] << 8) | pEntry[2];
    CopyFaceName(m_szFace, pszFace);
    D3DXFONT_DESCA desc = {};
    desc.Height = nCharH;
    desc.CharSet = SHIFTJIS_CHARSET;
    memcpy(desc.FaceName, m_szFace, sizeof(desc.FaceName));
    D3DXCreateFontIndirectA(g_DD.pDevice, &desc, &m_pD3DFont);
    D3DXCreateSprite(g_DD.pDevice, &m_pSprite);
    m_nId = g_DD.pD3D->nNextFontId++;
    g_FontList.push_back(this);
}

void cFont::Release()
{
    if (m_hFont) DeleteObject(m_hFont);
    m_hFont = nullptr;
    if (m_pD3DFont) m_pD3DFont->Release();
    m_pD3DFont = nullptr;
    if (m_pSprite) m_pSprite->Release();
    m_pSprite = nullptr;
    // Removing a font that is not in the list changes nothing, so Release may run more than once.
    g_FontList.remove(this);
}

SIZE cFont::MeasurePiece(HDC hdc, const char* p, int nLength)
{
    SIZE size = {0, 0};
    // GDI when a DC is given, else the D3D font's calculated rectangle; with neither the size is 0
    // by 0.
    if (hdc) {
        GetTextExtentPoint32A(hdc, p, nLength, &size);
    } else if (m_pD3DFont) {
        RECT rc = {0, 0, 0, 0};
        m_pD3DFont->DrawTextA(nullptr, p, nLength, &rc, DT_CALCRECT, 0);
        size.cx = rc.right - rc.left;
        size.cy = rc.bottom - rc.top;
    }
    return size;
}

void cFont::DrawPiece(HDC hdc, int x, int y, const char* p, int nLength)
{
    if (hdc) {
        TextOutA(hdc, x, y, p, nLength);
    } else if (m_pD3DFont) {
        // A zero-size rectangle with DT_NOCLIP draws from (x, y) at the text's full size.
        RECT rc = {x, y, x, y};
        m_pD3DFont->DrawTextA(m_pSprite, p, nLength, &rc, DT_NOCLIP, m_dwColor);
    }
}

void cFont::PutText(HDC hdc, int x, int y, const char* pszText, bool bIcons)
{
    // Without a cell width each line is drawn m_nStep pixels below the one before.
    if (!m_nCellW) {
        int nLine = 0;
        for (const std::string& line : SplitLines(pszText)) {
            DrawPiece(hdc, x, y + nLine, line.c_str(), static_cast<int>(line.size()));
            nLine += m_nStep;
        }
        return;
    }
    const bool bIconCells = bIcons && DDHasSource(m_lpIcons);
    for (const TEXTCELL& cell : LayoutCells(pszText, m_nCellW, m_nStep)) {
        const char* p = pszText + cell.nOffset;
        // Icon letters are skipped when icons are on and the icon surface can be read, because
        // DrawIcons blits them later.
        if (bIconCells && IsIconLetter(*p)) continue;
        int px = x + cell.nColumn, py = y + cell.nLine;
        if (m_bCentred) {
            const SIZE size = MeasurePiece(hdc, p, cell.nLength);
            // Centring within a cell: cell width 16 and a piece 10 wide give px += 8 - 5 = 3.
            px += m_nCellW / 2 - size.cx / 2;
            py += m_nStep / 2 - size.cy / 2;
        } else if (cell.nLength == 1) {
            // Uncentred single-byte characters move a little into the cell: width 16 and step 16
            // give +2 and +0.
            px += m_nCellW / 8;
            py += m_nStep / 16 - 1;
        }
        DrawPiece(hdc, px, py, p, cell.nLength);
    }
}

void cFont::DrawIcons(DDSURFACEDATA* lpDst, int x, int y, const char* pszText)
{
    if (!m_bHasIcons || !DDHasSource(m_lpIcons) || !m_nCellW) return;
    for (const TEXTCELL& cell : LayoutCells(pszText, m_nCellW, m_nStep)) {
        const char c = pszText[cell.nOffset];
        // Letter c picks the icon at column m_nCellW * (c - 'a'): 'c' with cells 16 wide takes x
        // 32 of the icon surface.
        if (cell.nLength == 1 && IsIconLetter(c))
            DDBltRect(lpDst, x + cell.nColumn, y + cell.nLine, m_nCellW, m_nStep, m_lpIcons, m_nCellW * (c - 'a'), 0,
                      1);
    }
}

void cFont::Draw(DDSURFACEDATA* lpDst, int x, int y, const char* pszText, BOOL bPlain)
{
    const bool bIcons = !bPlain && m_bHasIcons;
    if (DDIsDirect3D()) {
        DDSURFACEDATA* lpTarget = lpDst;
        DDResolveAlias(&lpTarget);
        DDRedirectBackBuffer(&lpTarget);
        if (!DDHasTarget(lpTarget) || !m_pSprite) return;
        DDBeginScene();
        DDSetTarget(lpTarget);
        // Text is batched on the sprite between Begin and End, and the icons are blitted only
        // after End.
        m_pSprite->Begin(D3DXSPRITE_ALPHABLEND | D3DXSPRITE_SORT_TEXTURE);
        PutText(nullptr, x, y, pszText, bIcons);
        m_pSprite->End();
        DrawIcons(lpDst, x, y, pszText);
        return;
    }
    if (!DDHasTarget(lpDst) || !m_hFont) return;
    HDC hdc = nullptr;
    // GDI draws through the surface's own DC; without one nothing is drawn.
    if (FAILED(lpDst->lpDD->lpSurface->GetDC(&hdc))) return;
    HGDIOBJ hOld = SelectObject(hdc, m_hFont);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, m_dwColor);
    PutText(hdc, x, y, pszText, bIcons);
    SelectObject(hdc, hOld);
    // The DC is released before the icon blits, which draw onto the same surface.
    lpDst->lpDD->lpSurface->ReleaseDC(hdc);
    DrawIcons(lpDst, x, y, pszText);
}

void cFont::Printf(DDSURFACEDATA* lpDst, int x, int y, const char* pszFormat, ...)
{
    char szText[256];
    va_list args;
    va_start(args, pszFormat);
    // Output is cut to 255 characters plus the terminator.
    vsnprintf(szText, sizeof(szText), pszFormat, args);
    va_end(args);
    Draw(lpDst, x, y, szText, FALSE);
}

void cFont::MeasureText(const char* pszText, int* pnW, int* pnH)
{
    TEXTSIZE size = {0, 0};
    // Cell layout is measured without the font. GDI text is measured with a memory DC holding the
    // font; Direct3D text without cells keeps 0 by 0.
    if (m_nCellW) {
        size = MeasureCells(pszText, m_nCellW, m_nStep);
    } else if (!DDIsDirect3D()) {
        HDC hdc = CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = SelectObject(hdc, m_hFont);
        size = MeasureLines(pszText, m_nStep, [&](const std::string& line) {
            return static_cast<int>(MeasurePiece(hdc, line.c_str(), static_cast<int>(line.size())).cx);
        });
        SelectObject(hdc, hOld);
        DeleteDC(hdc);
    }
    *pnW = size.w;
    *pnH = size.h;
}

void cFont::DrawWindow(DDSURFACEDATA* lpDst, int x, int y, int w, int h)
{
    const int nWindowW = m_lpWindow ? m_lpWindow->nWidth : 0, nWindowH = m_lpWindow ? m_lpWindow->nHeight : 0;
    // Centring uses the window surface's size: 640 wide and w = 200 give x = 220. Without a window
    // surface the size is 0.
    if (x == kCentre) x = nWindowW / 2 - w / 2;
    if (y == kCentre) y = nWindowH / 2 - h / 2;
    DDBltFrame(lpDst, x, y, w, h, m_lpWindow, m_nFrame, static_cast<DWORD>(m_nFramePalNum));
}

void cFont::DrawTextWindow(DDSURFACEDATA* lpDst, int x, int y, int w, int h, const char* pszText, int nMargin)
{
    // A zero width or height is measured from the text; the margin is added to the width once, and
    // text starts that far in.
    if (w == 0 || h == 0) {
        int nW = 0, nH = 0;
        MeasureText(pszText, &nW, &nH);
        if (w == 0) w = nMargin + nW;
        if (h == 0) h = nH;
    }
    const int nWindowW = m_lpWindow ? m_lpWindow->nWidth : 0, nWindowH = m_lpWindow ? m_lpWindow->nHeight : 0;
    if (x == kCentre) x = nWindowW / 2 - w / 2;
    if (y == kCentre) y = nWindowH / 2 - h / 2;
    DDBltFrame(lpDst, x, y, w, h, m_lpWindow, m_nFrame, static_cast<DWORD>(m_nFramePalNum));
    Draw(lpDst, x + nMargin, y, pszText, FALSE);
}

void cFont::PrintfWindow(DDSURFACEDATA* lpDst, int x, int y, int w, int h, const char* pszFormat, ...)
{
    // Output is cut to 511 characters; the text gets no margin.
    char szText[512];
    va_list args;
    va_start(args, pszFormat);
    vsnprintf(szText, sizeof(szText), pszFormat, args);
    va_end(args);
    DrawTextWindow(lpDst, x, y, w, h, szText, 0);
}

void cFont::OnResetDevice()
{
    // Only Direct3D fonts hold device objects that need the reset.
    if (!DDIsDirect3D()) return;
    if (m_pD3DFont) m_pD3DFont->OnResetDevice();
    if (m_pSprite) m_pSprite->OnResetDevice();
}

int CreateFonts(cFont* pFonts, const FONTENTRY* pEntries, int nCount)
{
    auto tableSurface = [](int n) -> DDSURFACEDATA* {
        // Indices outside the surface table give null; a null icon surface turns icons off in
        // Create.
        if (!g_DD.pSurfaceTable || n < 0 || n >= g_DD.nSurfaceCount) return nullptr;
        return &g_DD.pSurfaceTable[n];
    };
    for (int i = 0; i < nCount; ++i) {
        const FONTENTRY& e = pEntries[i];
        pFonts[i].Create(e.szFace, e.nCharW, e.nCharH, e.nCellW, e.nStep, e.nPalNum, tableSurface(e.nWindow), e.nFrame,
                         e.nFramePalNum, tableSurface(e.nIcons));
    }
    return 1;
}

int CreateDigitPictures(DDSURFACEDATA* pPictures, const PICTUREENTRY* pRows, int nCount, cFont* pFonts,
                        const FONTENTRY* pEntries)
{
    for (int i = 0; i < nCount; ++i) {
        // Ten cells wide and one step high, one cell for each digit.
        DDCreateOffScreen(&pPictures[i], 10 * pEntries[i].nCellW, pEntries[i].nStep, pRows[i].bColorKey,
                          pRows[i].nMemory, pRows[i].bAlias, 0);
        DrawDigitPicture(&pPictures[i], &pFonts[i]);
    }
    return 1;
}

void DrawDigitPicture(DDSURFACEDATA* lpSD, cFont* pFont)
{
    // Clears the picture to 0 first, so the digits are the only thing drawn on it.
    DDFillSurface(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, 0);
    pFont->Draw(lpSD, 0, 0, "0123456789", FALSE);
}
