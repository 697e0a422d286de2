/*
 * Provides the shared setup for the graphics tests. TestDisplay switches to a fresh temporary
 * folder, writes the test bitmaps into it, fills a six-row picture table and shows a window with a
 * 640 x 480 client area. DisplayFixture creates one TestDisplay per test and copies its window,
 * surface table and picture table into members for DDInit. Free helpers read device values from a
 * locked surface, compare colours, dump a screenshot and present the back buffer. Destroying the
 * TestDisplay releases the layer before the window and turns any message box the test did not take
 * into a failure.
 */
#include "display_fixture.h"

#include <cstdlib>
#include <cstring>

#include "bmp_maker.h"
#include "display.h"
#include "file_bytes.h"
#include "../../game/gfx/palette.h"  // the graphics layer's, not the palette set of the data model

namespace {

const char kClass[] = "GfxTestWindow";

LRESULT CALLBACK TestWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// Dispatches every queued message and returns as soon as the queue is empty, without waiting.
void PumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

}  // namespace

std::vector<Rgb> TestColors()
{
    // Entry i is (i, 255 - i, i / 2), so entry 200 is (200, 55, 100). The named entries are
    // overwritten afterwards.
    std::vector<Rgb> colors(256);
    for (int i = 0; i < 256; ++i) colors[i] = Rgb{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                                                  static_cast<uint8_t>(i / 2)};
    colors[kPalBase] = {10, 20, 30};
    colors[kPalKey] = {255, 0, 255};
    colors[kPalRed] = {255, 0, 0};
    colors[kPalGreen] = {0, 255, 0};
    colors[kPalBlue] = {0, 0, 255};
    colors[kPalWhite] = {255, 255, 255};
    colors[kPalYellow] = {255, 255, 0};
    colors[kPalGray] = {128, 128, 128};
    return colors;
}

DWORD PixelAt(const BYTE* pBits, int nPitch, int x, int y)
{
    // Here nPitch counts 32-bit pixels, not bytes, because it indexes the DWORD array. The mask
    // drops the top byte.
    return reinterpret_cast<const DWORD*>(pBits)[y * nPitch + x] & 0xFFFFFF;
}

DWORD DeviceValueAt(const cSurfaceLock& lock, int x, int y)
{
    const DDSURFACEDATA* pSD = lock.m_lpSD;
    // A coordinate outside the locked width and height fails the test instead of reading past the
    // buffer.
    if (!lock.m_pBits || !pSD || x < 0 || y < 0 || x >= pSD->nWidth || y >= pSD->nHeight) {
        ADD_FAILURE() << "a read at (" << x << ", " << y << ") outside the locked surface";
        return kNoDeviceValue;
    }
    // The pitch is counted in elements of the surface's depth, since the index is applied after
    // the cast to that element type.
    const size_t n = static_cast<size_t>(y) * lock.m_nPitch + x;
    switch (lock.m_nBpp) {
    case 8: return lock.m_pBits[n];
    case 16: return reinterpret_cast<const WORD*>(lock.m_pBits)[n];
    // Any depth other than 8 or 16 is read as 32 bits and masked to 24.
    default: return reinterpret_cast<const DWORD*>(lock.m_pBits)[n] & 0xFFFFFF;
    }
}

bool Near(DWORD a, DWORD b, int nTolerance)
{
    // Compares blue, green and red bytes separately. 0x808080 and 0x7F8281 are near at tolerance
    // 2, because the largest byte difference is 2.
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > nTolerance || d < -nTolerance) return false;
    }
    return true;
}

void WriteScreenshot(const cSurfaceLock& lock, const char* pszPath)
{
    // Zeroed, so at 8 bits without a palette every pixel comes out black.
    PALETTEENTRY shown[256] = {};
    if (lock.m_nBpp == 8 && g_DD.pPalette) g_DD.pPalette->GetEntries(0, 0, 256, shown);
    const DDPIXELFORMATINFO& f = g_DD.format;
    // Rescales a masked channel to 0..255. For a 5-bit channel (max 31), value 16 becomes 16 * 255
    // / 31 = 131. A max of zero gives 0.
    auto channel = [](DWORD v, int nShift, int nMax) {
        return static_cast<uint8_t>(nMax > 0 ? ((v >> nShift) & static_cast<DWORD>(nMax)) * 255 / nMax : 0);
    };
    std::vector<Rgb> pixels;
    // Reads rows from the top, the order MakeBmp24 expects.
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const DWORD c = DeviceValueAt(lock, x, y);
            // At 8 bits the value is an index into the entries read from the shown palette. At 16
            // bits each channel is rescaled with the format's shifts and maxima. Above that the
            // value is already 0x00RRGGBB.
            if (lock.m_nBpp == 8)
                pixels.push_back({shown[c].peRed, shown[c].peGreen, shown[c].peBlue});
            else if (lock.m_nBpp == 16)
                pixels.push_back({channel(c, f.nShiftR, f.nMaxR), channel(c, f.nShiftG, f.nMaxG),
                                  channel(c, f.nShiftB, f.nMaxB)});
            else
                pixels.push_back({static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)});
        }
    }
    WriteAllBytes(pszPath, MakeBmp24(640, 480, pixels));
}

void TestDisplay::WriteBitmaps()
{
    const std::vector<Rgb> colors = TestColors();
    // The whole image starts as the key index. Rows 8 to 23 then hold indices 0 to 255, with index
    // i at column i % 16 of row 8 + i / 16, so 255 lands at column 15 of row 23.
    std::vector<uint8_t> palette(16 * 24, kPalKey);
    for (int i = 0; i < 256; ++i) palette[(8 + i / 16) * 16 + i % 16] = static_cast<uint8_t>(i);
    WriteAllBytes("palette.bmp", MakeBmp8(16, 24, colors, palette));

    std::vector<uint8_t> sprite(64 * 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int nCellX = x % 32;
            // The left cell (x < 32) is red, then green from cell x 16. The right cell is blue,
            // then yellow.
            uint8_t index = x < 32 ? (nCellX < 16 ? kPalRed : kPalGreen) : (nCellX < 16 ? kPalBlue : kPalYellow);
            // The top-left 4 x 4 of each 32-wide cell uses the key index.
            if (nCellX < 4 && y < 4) index = kPalKey;
            sprite[y * 64 + x] = index;
        }
    }
    WriteAllBytes("sprite8.bmp", MakeBmp8(64, 32, colors, sprite));

    std::vector<Rgb> photo(kPhotoW * kPhotoH);
    for (int y = 0; y < kPhotoH; ++y)
        for (int x = 0; x < kPhotoW; ++x) photo[y * kPhotoW + x] = x < kPhotoW / 2 ? Rgb{255, 255, 255} : Rgb{0, 128, 255};
    WriteAllBytes("photo24.bmp", MakeBmp24(kPhotoW, kPhotoH, photo));
}

TestDisplay::TestDisplay(const char* pszTitle)
{
    // The folder is made current before WriteBitmaps, so the bitmaps and the table's relative file
    // names resolve inside it.
    m_current = std::make_unique<ScopedCurrentFolder>(m_folder.Path());
    m_boxes = std::make_unique<MessageBoxWatcher>();
    WriteBitmaps();
    // Each row holds the file name, colour-key flag, mirror width, optional flag and a fixed size.
    // Only kRowEmpty gets a size, 64 x 32. kRowLater has an empty name, and kRowMissing names a
    // file that is never written.
    struct Row {
        const char* file;
        int key, mirrorW, optional, w, h;
    } rows[kRowCount] = {
        {"sprite8.bmp", 1, 0, 0, 0, 0}, {"sprite8.bmp", 1, 32, 0, 0, 0}, {"photo24.bmp", 0, 0, 0, 0, 0},
        {"E", 1, 0, 0, 64, 32},         {"", 1, 0, 1, 0, 0},             {"missing.bmp", 0, 0, 1, 0, 0},
    };
    for (int i = 0; i < kRowCount; ++i) {
        PICTUREENTRY& p = m_pictures[i];
        strcpy(p.szFileName, rows[i].file);
        p.bColorKey = rows[i].key;
        p.nMirrorW = rows[i].mirrorW;
        p.bOptional = rows[i].optional;
        p.nWidth = rows[i].w;
        p.nHeight = rows[i].h;
    }

    WNDCLASSA wc = {};
    wc.lpfnWndProc = TestWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClassA(&wc);
    // AdjustWindowRect grows the rectangle by the caption and borders, so the client area, not the
    // outer window, measures 640 x 480.
    RECT rc = {0, 0, 640, 480};
    const DWORD dwStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    AdjustWindowRect(&rc, dwStyle, FALSE);
    m_hWnd = CreateWindowA(kClass, pszTitle, dwStyle, 20, 20, rc.right - rc.left, rc.bottom - rc.top, nullptr,
                           nullptr, wc.hInstance, nullptr);
    EXPECT_NE(m_hWnd, nullptr);
    ShowWindow(m_hWnd, SW_SHOW);
    UpdateWindow(m_hWnd);
    // Lets the window show and paint before any test initialises the layer on it.
    PumpMessages();
}

TestDisplay::~TestDisplay()
{
    // The layer is released while the window it was initialised with still exists.
    DDRelease();
    if (m_hWnd) DestroyWindow(m_hWnd);
    PumpMessages();
    // Going through TakeBoxes reports every box the test left untaken exactly once.
    for (const SeenMessageBox& box : TakeBoxes()) ADD_FAILURE() << "message box: " << box.caption << " / " << box.text;
    m_boxes.reset();
    // Reset here, before m_folder is destroyed after this body.
    m_current.reset();
}

std::vector<SeenMessageBox> TestDisplay::TakeBoxes()
{
    // Replacing the watcher starts a fresh record, so boxes already returned are not reported
    // again by the destructor.
    std::vector<SeenMessageBox> seen = m_boxes->Seen();
    m_boxes = std::make_unique<MessageBoxWatcher>();
    return seen;
}

void DisplayFixture::SetUp()
{
    m_display = std::make_unique<TestDisplay>(GetParam().pszName);
    m_hWnd = m_display->m_hWnd;
    // The array decays to a pointer into the TestDisplay's table, valid until TearDown resets
    // m_display.
    m_table = m_display->m_table;
    m_pictures = m_display->m_pictures;
}

void DisplayFixture::TearDown()
{
    m_display.reset();
}

bool DisplayFixture::InitLayer()
{
    // Uses the window's 640 x 480 size at 32 bits and the test's table of kRowCount rows.
    return DDInit(GetParam().nMode, m_hWnd, 640, 480, 32, 1, 1, 60, FALSE, m_table, m_pictures, kRowCount);
}

bool DisplayFixture::InitLayerWithTestPalette()
{
    // Stops at the first failure. palette.bmp is loaded as the project palette and copied to the
    // display palette before it also supplies the colour key.
    if (!InitLayer() || !DDLoadPaletteFromFile(g_ProjectPalette, "palette.bmp")) return false;
    memcpy(g_DisplayPalette, g_ProjectPalette, sizeof(g_DisplayPalette));
    return DDSetTransmit("palette.bmp") != FALSE;
}

void PresentBackBuffer()
{
    if (DDIsDirect3D()) {
        DDPresent();
    } else if (g_DD.bWindowed) {
        PrimarySD.lpDD->lpSurface->Blt(&g_DD.rcClient, BackBufferSD.lpDD->lpSurface, nullptr, DDBLT_WAIT, nullptr);
    } else {
        PrimarySD.lpDD->lpSurface->Flip(nullptr, DDFLIP_WAIT);
    }
}

void Linger()
{
    const char* pszShow = getenv("GFX_SHOW_MS");
    // If GFX_SHOW_MS is unset, the end time is now and the loop runs once. The signed difference
    // keeps the comparison right across a tick-count wrap.
    const DWORD dwEnd = GetTickCount() + (pszShow ? static_cast<DWORD>(atoi(pszShow)) : 0);
    PresentBackBuffer();
    // A do-while, so messages are pumped at least once even with no delay.
    do {
        PumpMessages();
        Sleep(50);
    } while (static_cast<LONG>(dwEnd - GetTickCount()) > 0);
}
