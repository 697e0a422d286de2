/*
 * Runs one Editor per test suite on a fresh sample copy, held in statics that every test of the
 * suite shares. SetUpTestSuite must run before each test's SetUp, which finds the stage-edit
 * window and counts the boxes seen so far. OpenSheet, ShowPage and CloseSheet then drive a
 * property sheet opened from that window.
 */
#include "editor_on_sample.h"

#include <commctrl.h>

#include "sample.h"

TempFolder* EditorOnSample::s_pFolder = nullptr;
EditorProcess* EditorOnSample::s_pEditor = nullptr;

int AnswerQuitAndErrors(const std::string& caption)
{
    if (caption == "終了確認") return IDYES;
    if (caption == "エラー") return IDOK;
    // Returning 0 leaves any other box open.
    return 0;
}

void EditorOnSample::SetUpTestSuite()
{
    s_pFolder = new TempFolder;
    ASSERT_TRUE(WriteSample(s_pFolder->Path().c_str(), TitleOggBesideProgram().c_str()).bOk);
    s_pEditor = new EditorProcess(s_pFolder->Path(), AnswerQuitAndErrors);
}

void EditorOnSample::TearDownTestSuite()
{
    // The Editor runs with the folder as its current folder, so it is ended before the folder is
    // deleted.
    delete s_pEditor;
    s_pEditor = nullptr;
    delete s_pFolder;
    s_pFolder = nullptr;
}

void EditorOnSample::SetUp()
{
    m_hStage = s_pEditor->StageWindow();
    ASSERT_NE(m_hStage, nullptr);
    // NewBoxes later uses this count to report only the boxes that appear during this test.
    m_nBoxes = s_pEditor->Boxes().size();
}

HWND EditorOnSample::OpenSheet(UINT nCommand, const char* pszTitle)
{
    SendCommand(m_hStage, nCommand);
    HWND hSheet = s_pEditor->WaitForWindow("#32770", pszTitle);
    EXPECT_NE(hSheet, nullptr) << pszTitle;
    EXPECT_FALSE(IsWindowVisible(m_hStage));
    return hSheet;
}

HWND EditorOnSample::ShowPage(HWND hSheet, int nPage)
{
    SendBounded(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
    HWND hPage = reinterpret_cast<HWND>(SendBounded(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    Sync(hPage);
    return hPage;
}

void EditorOnSample::CloseSheet(HWND hSheet, int nButton)
{
    // The button press is posted so this call does not wait for the sheet to handle it. The waits
    // below bound how long the sheet takes to close and the stage-edit window takes to return.
    PostMessageA(hSheet, PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
    EXPECT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hSheet); }, 15000));
    EXPECT_TRUE(EditorProcess::WaitUntil([&] { return IsWindowVisible(m_hStage) != FALSE; }));
    EXPECT_TRUE(IsWindowEnabled(m_hStage));
}
