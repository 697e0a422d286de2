// A window of 640 x 480 client pixels with the graphics layer on one back end, and the
// bitmap files the device tests load, written into a fresh current folder.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <vector>

#include "bmp_maker.h"
#include "lock.h"
#include "message_box_watcher.h"
#include "surface.h"
#include "temp_folder.h"

// Palette numbers of the test palette.
enum {
    kPalBase = 0,  // (10, 20, 30)
    kPalKey = 1,   // magenta, the colour key
    kPalRed = 2,
    kPalGreen = 3,
    kPalBlue = 4,
    kPalWhite = 5,
    kPalYellow = 6,
    kPalGray = 7,
};
// Rows of the test's picture table.
enum { kRowSprite, kRowMirrored, kRowPhoto, kRowEmpty, kRowLater, kRowMissing, kRowCount };

// The 24-bit photo: 30 x 20, left half white, right half (0, 128, 255).
const int kPhotoW = 30, kPhotoH = 20;

struct BackEndCase {
    int nMode;
    const char* pszName;
};

// A shown window with the test files in a fresh current folder and the test's picture
// table; message boxes are answered and count as failures unless taken by the test.
class TestDisplay {
public:
    explicit TestDisplay(const char* pszTitle);
    ~TestDisplay();
    TestDisplay(const TestDisplay&) = delete;
    TestDisplay& operator=(const TestDisplay&) = delete;

    // Writes palette.bmp (16 x 24, top rows in the key colour, the block from row 8),
    // sprite8.bmp (64 x 32: two cells of 32, red|green and blue|yellow, a 4 x 4 key corner
    // in each) and photo24.bmp.
    static void WriteBitmaps();
    // The boxes shown so far; they no longer count as failures.
    std::vector<SeenMessageBox> TakeBoxes();

    HWND m_hWnd = nullptr;
    TempFolder m_folder;
    std::unique_ptr<ScopedCurrentFolder> m_current;
    std::unique_ptr<MessageBoxWatcher> m_boxes;
    DDSURFACEDATA m_table[kRowCount];
    PICTUREENTRY m_pictures[kRowCount] = {};
};

// Shows the back buffer: Direct3D presents; DirectDraw windowed copies it onto the primary,
// full screen flips.
void PresentBackBuffer();
// Presents once, then keeps the picture up for GFX_SHOW_MS milliseconds (for screenshots).
void Linger();

// The layer brought up windowed at 32 bits on the case's back end.
class DisplayFixture : public ::testing::TestWithParam<BackEndCase> {
protected:
    void SetUp() override;
    void TearDown() override;
    bool InitLayer();
    // InitLayer, then the test palette as the project's and the display's palette, with its
    // colour key.
    bool InitLayerWithTestPalette();

    std::unique_ptr<TestDisplay> m_display;
    HWND m_hWnd = nullptr;
    DDSURFACEDATA* m_table = nullptr;
    PICTUREENTRY* m_pictures = nullptr;
};

// The colours of the test palette: entry i is (i, 255 - i, i / 2) except the named ones.
std::vector<Rgb> TestColors();

// 0x00RRGGBB of a pixel of a locked 32-bit surface.
DWORD PixelAt(const BYTE* pBits, int nPitch, int x, int y);
// The device value of a pixel of a locked surface at its depth; outside the surface, or with
// the surface not locked, the test fails and the value is kNoDeviceValue, which no depth holds.
constexpr DWORD kNoDeviceValue = 0xFF000000;
DWORD DeviceValueAt(const cSurfaceLock& lock, int x, int y);
// Whether two colours differ by at most nTolerance in each component.
bool Near(DWORD a, DWORD b, int nTolerance = 2);
// The 640 x 480 pixels of a locked surface of the display's depth (8 bits through the shown
// palette) as a 24-bit BMP file, for a look at them.
void WriteScreenshot(const cSurfaceLock& lock, const char* pszPath);
