// The Game's text fonts: GDI fonts drawn through a surface's device context in DirectDraw
// mode, D3DX fonts drawn through a sprite in Direct3D mode. Texts are Shift-JIS; letters
// a-z stand for icon cells when the font has an icon picture.
#pragma once

#include <windows.h>
#include <d3dx9.h>

#include <list>

#include "surface.h"

// One font row of the Game's settings.
struct FONTENTRY {
    char szFace[256];
    int nCharW;
    int nCharH;
    int nCellW;
    int nStep;
    int nPalNum;
    int nWindow;  // index into the surface table
    int nFrame;
    int nFramePalNum;
    int nIcons;   // index into the surface table
};

class cFont {
public:
    cFont() = default;
    ~cFont() { Release(); }
    cFont(const cFont&) = delete;
    cFont& operator=(const cFont&) = delete;

    void Create(const char* pszFace, int nCharW, int nCharH, int nCellW, int nStep, int nPalNum,
                DDSURFACEDATA* lpWindow, int nFrame, int nFramePalNum, DDSURFACEDATA* lpIcons);
    // Deletes the GDI font or releases the D3DX font and sprite.
    void Release();
    void Draw(DDSURFACEDATA* lpDst, int x, int y, const char* pszText, BOOL bPlain);
    void Printf(DDSURFACEDATA* lpDst, int x, int y, const char* pszFormat, ...) __attribute__((format(printf, 5, 6)));
    // x or y 10000: centred against the window picture.
    void DrawWindow(DDSURFACEDATA* lpDst, int x, int y, int w, int h);
    // w or h 0: the text's measured size (w adds the margin).
    void DrawTextWindow(DDSURFACEDATA* lpDst, int x, int y, int w, int h, const char* pszText, int nMargin);
    void PrintfWindow(DDSURFACEDATA* lpDst, int x, int y, int w, int h, const char* pszFormat, ...)
        __attribute__((format(printf, 7, 8)));
    void OnResetDevice();
    // The text's size: the widest line and the lines' height (0 x 0 in Direct3D without
    // fixed cells).
    void MeasureText(const char* pszText, int* pnW, int* pnH);

    int m_nId = 0;
    HFONT m_hFont = nullptr;
    ID3DXFont* m_pD3DFont = nullptr;
    ID3DXSprite* m_pSprite = nullptr;
    char m_szFace[LF_FACESIZE] = "";  // Direct3D: the face name asked for
    int m_nCharW = 0;
    int m_nCharH = 0;
    int m_nCellW = 0;
    int m_nStep = 0;
    int m_nPalNum = 0;
    DWORD m_dwColor = 0;
    BOOL m_bCentred = FALSE;
    DDSURFACEDATA* m_lpWindow = nullptr;
    int m_nFrame = 0;
    int m_nFramePalNum = 0;
    DDSURFACEDATA* m_lpIcons = nullptr;
    BOOL m_bHasIcons = FALSE;

private:
    void PutText(HDC hdc, int x, int y, const char* pszText, bool bIcons);
    void DrawIcons(DDSURFACEDATA* lpDst, int x, int y, const char* pszText);
    void DrawPiece(HDC hdc, int x, int y, const char* p, int nLength);
    SIZE MeasurePiece(HDC hdc, const char* p, int nLength);
};

// Every font created in Direct3D mode, for the device-loss recovery. It is never destroyed,
// so that fonts living until program exit can still leave it.
extern std::list<cFont*>& g_FontList;

// The face name a D3DX font gets: at most 31 bytes, never cutting a double-byte character.
void CopyFaceName(char* pszOut, const char* pszFace);
// The text colour of a palette entry as a GDI colour at the display's depth.
COLORREF EntryToColorRef(const BYTE* pEntry, int nBpp, const DDPIXELFORMATINFO& format);

int CreateFonts(cFont* pFonts, const FONTENTRY* pEntries, int nCount);
int CreateDigitPictures(DDSURFACEDATA* pPictures, const PICTUREENTRY* pRows, int nCount, cFont* pFonts,
                        const FONTENTRY* pEntries);
void DrawDigitPicture(DDSURFACEDATA* lpSD, cFont* pFont);
