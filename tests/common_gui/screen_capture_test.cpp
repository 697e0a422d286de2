// The screen captures of the real-program tests: a window that is gone gives an empty capture,
// and no read outside a capture reaches past its pixels.
#include <gtest/gtest.h>
#include <windows.h>

#include "screen_capture.h"

namespace {

TEST(ScreenCapture, AGoneWindowGivesAnEmptyCaptureAndReadsOutsideAnyCaptureAreBounded)
{
    HWND hWnd = CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 40, 30, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(hWnd, nullptr);
    const ScreenShot whole = CaptureClient(hWnd);
    DestroyWindow(hWnd);
    const ScreenShot gone = CaptureClient(hWnd);
    EXPECT_TRUE(whole.Covers(0, 0, 40, 30));
    EXPECT_EQ(whole.Rect(0, 0, 40, 30).size(), 40u * 30u);
    EXPECT_EQ(gone.nWidth * gone.nHeight, 0);
    EXPECT_TRUE(gone.pixels.empty());

    // Every read outside: the Game test's (330, 10) on a window gone, and each edge.
    const POINT outside[] = {{330, 10}, {-1, 0}, {0, -1}, {40, 0}, {0, 30}, {40, 30}};
    for (const ScreenShot* shot : {&whole, &gone})
        for (POINT p : outside) {
            EXPECT_EQ(shot->At(p.x, p.y), ScreenShot::kOutside) << p.x << ", " << p.y;
            EXPECT_TRUE(shot->Rect(p.x, p.y, 1, 1).empty()) << p.x << ", " << p.y;
        }
    EXPECT_NE(whole.At(39, 29), ScreenShot::kOutside);
    EXPECT_TRUE(whole.Rect(30, 20, 11, 10).empty()) << "a rectangle running past the right edge";
}

}  // namespace
