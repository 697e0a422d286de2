/*
 * Checks the message box helpers through MessageBoxWatcher, which records each box's caption and
 * text and, when given a button id, answers with it. TearDown resets the global display state g_DD
 * and turns the debug log off, because cases here change both and later cases expect their
 * defaults.
 */
#include <gtest/gtest.h>

#include "ddstate.h"
#include "message_box_watcher.h"
#include "msgbox.h"
#include "report.h"
#include "report_fixture.h"

namespace {

class MessageBoxes : public ReportFixture {
protected:
    void TearDown() override
    {
        g_DD = DDSTATE();
        InitDebugLog(FALSE, "");
        ReportFixture::TearDown();
    }
};

}  // namespace

TEST_F(MessageBoxes, ErrorsShowTheirTextUnderTheErrorCaption)
{
    MessageBoxWatcher watcher;
    ErrorMsg("読めません");
    ErrorMsgf("%s のロードに失敗！", "data\\System.dat");
    // %% in the format yields one percent sign, so 50 prints as 50%.
    ErrorMsgfTo(m_hWnd, "%d%%", 50);
    const std::vector<SeenMessageBox> seen = watcher.Seen();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].caption, "エラー");
    EXPECT_EQ(seen[0].text, "読めません");
    EXPECT_EQ(seen[1].text, "data\\System.dat のロードに失敗！");
    EXPECT_EQ(seen[2].text, "50%");
}

TEST_F(MessageBoxes, ReportMessageWritesTheLineAndShowsTheBox)
{
    MessageBoxWatcher watcher;
    // The same formatted text goes both to the report, as a single line, and into a single box.
    WriteReportMsg("%s の読み込みに失敗…", "data\\System.dat");
    EXPECT_EQ(ReportLines(), std::vector<std::string>{"data\\System.dat の読み込みに失敗…"});
    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_EQ(watcher.Seen()[0].text, "data\\System.dat の読み込みに失敗…");
}

TEST_F(MessageBoxes, DebugMessagesShowOnlyWhileTheTraceIsOn)
{
    MessageBoxWatcher watcher;
    // With the trace off, DebugMsgf returns 0 and shows nothing; after InitDebugLog(TRUE, ...) it
    // returns 1 and shows one box.
    EXPECT_EQ(DebugMsgf("%s", "内部"), 0);
    EXPECT_TRUE(watcher.Seen().empty());
    InitDebugLog(TRUE, (m_folder / "EC.txt").c_str());
    EXPECT_EQ(DebugMsgf("%s", "内部"), 1);
    ASSERT_EQ(watcher.Seen().size(), 1u);
}

TEST_F(MessageBoxes, OutOfMemoryShowsTheBoxAndClosesTheMainWindow)
{
    MessageBoxWatcher watcher;
    OutOfMemory();
    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_EQ(watcher.Seen()[0].text, "メモリが不足しています！");
    // Besides its box, OutOfMemory posts exactly one close to the main window.
    EXPECT_EQ(TakePostedCloses(), 1);
}

TEST_F(MessageBoxes, ConfirmExitIsOneOnYes)
{
    {
        MessageBoxWatcher yes(IDYES);
        EXPECT_EQ(ConfirmExit(m_hWnd), 1);
        ASSERT_EQ(yes.Seen().size(), 1u);
        EXPECT_EQ(yes.Seen()[0].caption, "終了確認");
        // The prompt text ends with a newline.
        EXPECT_EQ(yes.Seen()[0].text, "終了しますか？\n");
    }
    MessageBoxWatcher no(IDNO);
    // Answering IDNO gives 0.
    EXPECT_EQ(ConfirmExit(m_hWnd), 0);
}

TEST_F(MessageBoxes, FullScreenBoxesGoThroughTheDisplayAndFailWhenItCannotSwitch)
{
    MessageBoxWatcher watcher;
    g_DD.bInitialised = 1;
    g_DD.bWindowed = 1;
    EXPECT_EQ(MsgBox(m_hWnd, "windowed", "c", MB_OK), IDOK);

    // Full screen on Direct3D without a device: the display cannot switch, no box shows.
    g_DD.bWindowed = 0;
    g_DD.nMode = kModeDirect3D;
    EXPECT_EQ(MsgBox(m_hWnd, "full", "c", MB_OK), 0);
    // Still one box in total: the windowed call showed it, and the failed full-screen call,
    // returning 0, added none.
    EXPECT_EQ(watcher.Seen().size(), 1u);
}
