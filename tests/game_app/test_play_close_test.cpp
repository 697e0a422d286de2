// A test play closed while Game.exe loads its stage. The Game runs with this test program as
// its debugger, which sees every thread it starts while it stands still. When the stage loader
// starts (the first worker, started by the C runtime once the window exists), the player's
// Escape is put in the window's queue and the loader is held, as a busy machine may leave it
// unscheduled: the loader's wait takes the Escape and closes the Game. The Game must then end
// quietly, and none of its workers may start once its window has gone.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "debugged_process.h"
#include "game_project.h"
#include "message_box_watcher.h"
#include "wait_until.h"
#include "window_search.h"

namespace {

// Where a thread start fell.
enum { kBeforeTheWindow, kLoaderHeld, kWindowThere, kWindowGone };

// The C runtime's thread start, through which every worker of the Game starts.
const char kRuntimeModule[] = "msvcrt.dll";

class TestPlayClose : public ::testing::TestWithParam<int> {};

TEST_P(TestPlayClose, AnEscapeWhileTheStageLoadsEndsTheGameWithoutStartingAWorker)
{
    TestProject project(TestProject::FromSample{GetParam()});
    HWND hGame = nullptr;  // the debugger's thread alone reads and writes it
    bool bEscapeSent = false;
    DebuggedProcess game(project.Path("Game.exe"), "data\\stg4\\Sample.stg4_410", project.m_folder.Path(), SW_SHOW,
                         [&](DWORD dwGameId, const std::string& module, HANDLE hThread) {
                             if (!hGame) {
                                 const std::vector<HWND> windows = FindTopLevelWindows(dwGameId, "Tarnwick4");
                                 if (!windows.empty()) hGame = windows[0];
                             }
                             if (!hGame) return kBeforeTheWindow;
                             if (!IsWindow(hGame)) return kWindowGone;
                             if (module != kRuntimeModule || bEscapeSent) return kWindowThere;
                             bEscapeSent = SuspendThread(hThread) != static_cast<DWORD>(-1) &&
                                           PostMessageA(hGame, WM_KEYDOWN, VK_ESCAPE, 0);
                             return bEscapeSent ? kLoaderHeld : kWindowThere;
                         });
    ASSERT_TRUE(WaitUntil([&] { return game.Id() != 0 || game.Failed(); }, 30000));
    ASSERT_FALSE(game.Failed()) << "Game.exe did not start under this program as its debugger";
    MessageBoxWatcher boxes(game.Id(), AnswerBoxes(nullptr, IDOK));

    EXPECT_EQ(game.WaitExit(45000), 0);
    std::string starts;
    int nHeld = 0, nAfter = 0;
    for (const DebuggedProcess::ThreadStart& start : game.ThreadStarts()) {
        starts += " " + (start.module.empty() ? std::string("?") : start.module) + "/" + std::to_string(start.nMark);
        nHeld += start.nMark == kLoaderHeld;
        nAfter += start.module == kRuntimeModule && start.nMark == kWindowGone;
    }
    ASSERT_EQ(nHeld, 1) << "the loader's start was not seen with the window there; thread starts (module/where):"
                        << starts;
    EXPECT_EQ(nAfter, 0) << "a worker started after the window had gone; thread starts (module/where):" << starts;
    EXPECT_TRUE(boxes.Seen().empty()) << boxes.Seen()[0].caption << ": " << boxes.Seen()[0].text;
    for (const std::string& line : project.ReportLines()) EXPECT_NE(line.compare(0, 3, "err"), 0) << line;
}

INSTANTIATE_TEST_SUITE_P(BackEnds, TestPlayClose, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "Direct3D" : "DirectDraw");
                         });

}  // namespace
