// The front-end scenes run frame by frame in this process, started by the Game's own start-up
// on a fresh sample project, windowed on Direct3D and on DirectDraw: the input words are set
// directly before each frame, the main window records the requests 1025 .. 1030 it gets (and
// serves them as the Game does, the file dialogs answered by the test), and the back buffer
// is read back where the drawing shows a rule.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "bmp_maker.h"
#include "game_wnd.h"
#include "message_box_watcher.h"
#include "sample_fixture.h"
#include "screen_capture.h"

class cSceneTitle;

struct REQUEST {
    UINT uMsg;
    WPARAM wParam;
};

struct BackEnd {
    int nDirect3D;
    const char* pszName;
};

DWORD Rgb32(Rgb c);
// Each channel within 8 of the other's.
bool Near(DWORD a, DWORD b);
// The back buffer's pixels, 0x00RRGGBB, rows from the top (in Direct3D with the frame a
// screen effect composes on the virtual one); empty, and the test failed, when it cannot be
// locked.
ScreenShot ReadBackBuffer();
// With FRONT_SCENE_SCREENSHOT=FILE.bmp the back buffer is written beside FILE with the name
// of the back end and the case added, for a look at it.
void Screenshot(const char* pszWhat, const char* pszBackEnd);

class FrontScene : public SampleProjectFixture, public ::testing::WithParamInterface<BackEnd> {
public:
    // What the window thread answers to the stage-file and replay-file requests.
    static int s_nStageAnswer;
    static int s_nReplayAnswer;

protected:
    void SetUp() override;
    void TearDown() override;

    // One frame of the current scene with the input words of the frame. The frame before is
    // shown first, so that the back buffer holds this frame's drawing afterwards.
    void Frame(int nDir = 0, int nButtons = 0);
    // A key pressed for one frame and released in the next.
    void Press(int nDir, int nButtons = 0)
    {
        Frame(nDir, nButtons);
        Frame();
    }
    cSceneTitle* Title();
    // Frames until the title shows its menu.
    void ToMenu();
    // Frames (nothing pressed) until the scene manager runs another scene; their count.
    int FramesToNextScene();
    int CursorRow();
    std::vector<REQUEST> Requests(UINT uMsg) const;
    int SoundCount(WPARAM nSound) const;
    int TakeCloses();
    void HideEntries(std::initializer_list<int> entries);

    HWND m_hMain = nullptr;
    std::vector<REQUEST> m_requests;
    WINDOWREQUEST m_savedRequests[2] = {};
    std::unique_ptr<MessageBoxWatcher> m_boxes;
};
