/*
 * Drives the Editor for the common palette tests. StartOnPalette writes the sample project, starts
 * the Editor with AnswerBoxes answering its message boxes, and stores the stage-edit and palette
 * windows. OpenEntrySheet and OpenEntryPage open an entry's sheet into m_hSheet, which
 * InsertThrough and CloseSheetAndSave then work on. StartOnPalette has to run first, because every
 * member but the static Ok uses the windows it stores.
 */
#include "editor_common_palette.h"

#include <commctrl.h>

#include "sample.h"
#include "window_search.h"

namespace {

constexpr UINT kCmdSaveCommon = 40129;

// Answers boxes by caption: the exit question yes, the save question no, errors and warnings OK; 0
// for any other caption leaves that window to the test.
int AnswerBoxes(const std::string& caption)
{
    if (caption == "終了確認") return IDYES;
    if (caption == "保存確認") return IDNO;
    if (caption == "エラー" || caption == "警告") return IDOK;
    return 0;
}

}  // namespace

std::string ListRow(HWND hList, int nRow)
{
    wchar_t wsz[512] = L"";
    // An index past the last row leaves the buffer untouched, so the result is an empty string.
    SendBoundedW(hList, LB_GETTEXT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(wsz));
    char sz[1024] = "";
    WideCharToMultiByte(932, 0, wsz, -1, sz, sizeof(sz), nullptr, nullptr);
    return sz;
}

void EditorCommonPaletteTest::StartOnPalette(UINT nLayerCommand, const char* pszPaletteTitle, int nFirstHiddenButton)
{
    m_nFirstHiddenButton = nFirstHiddenButton;
    ASSERT_TRUE(WriteSample(m_Folder.Path().c_str(), TitleOggBesideProgram().c_str()).bOk);
    m_pEditor.reset(new EditorProcess(m_Folder.Path(), AnswerBoxes));
    m_hStage = m_pEditor->StageWindow();
    ASSERT_NE(m_hStage, nullptr);
    SetForegroundWindow(m_hStage);
    SendCommand(m_hStage, nLayerCommand);
    // The palette window can exist before it is shown, so the wait also requires it to be visible.
    ASSERT_TRUE(EditorProcess::WaitUntil([&] {
        m_hPalette = FindDialogTitled(m_pEditor->Id(), pszPaletteTitle);
        return m_hPalette && IsWindowVisible(m_hPalette);
    }));
}

HWND EditorCommonPaletteTest::OpenEntrySheet(int nEntry, const char* pszSheetTitle)
{
    SetForegroundWindow(m_hPalette);
    MouseAt(m_hPalette, PaletteEntryPoint(m_hPalette, nEntry), MOUSEEVENTF_RIGHTDOWN);
    MouseAt(m_hPalette, PaletteEntryPoint(m_hPalette, nEntry), MOUSEEVENTF_RIGHTUP);
    return m_pEditor->WaitForWindow("#32770", pszSheetTitle);
}

HWND EditorCommonPaletteTest::OpenEntryPage(int nEntry, const char* pszSheetTitle, int nPage)
{
    m_hSheet = OpenEntrySheet(nEntry, pszSheetTitle);
    // A sheet that never opened leaves m_hSheet null as well.
    if (!m_hSheet) return nullptr;
    SetForegroundWindow(m_hSheet);
    SendBounded(m_hSheet, PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
    // Lets the sheet finish the page switch before the current page's window is asked for.
    Sync(m_hSheet);
    HWND hPage = reinterpret_cast<HWND>(SendBounded(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    const RECT rcList = ClientRectOnScreen(GetDlgItem(hPage, 1095));
    // Clicks 6 pixels below the top of list 1095, which selects its first row; InsertThrough
    // inserts before that row.
    MouseAt(m_hSheet, POINT{rcList.left + 20, rcList.top + 6}, MOUSEEVENTF_LEFTDOWN);
    MouseAt(m_hSheet, POINT{rcList.left + 20, rcList.top + 6}, MOUSEEVENTF_LEFTUP);
    return hPage;
}

void EditorCommonPaletteTest::CloseSheetAndSave(int nButton)
{
    Click(m_hSheet, GetDlgItem(m_hSheet, nButton));
    // The common palette is saved only after the sheet is gone, once the button's effect on the
    // palette has been applied.
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(m_hSheet); })) << DescribeBoxes(m_pEditor->Boxes());
    SaveCommonPalette();
}

void EditorCommonPaletteTest::SaveCommonPalette()
{
    SendCommand(m_hStage, kCmdSaveCommon);
}

HWND EditorCommonPaletteTest::InsertThrough(HWND hPage, int nButton, const char* pszCaption)
{
    Click(m_hSheet, GetDlgItem(hPage, 1068));
    HWND hPalette = m_pEditor->WaitForWindow("#32770", "コマンド");
    if (!hPalette) return nullptr;
    // The check fails the test but does not stop it; the kind's dialog is still looked for.
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(hPalette, m_nFirstHiddenButton)));
    Click(hPalette, GetDlgItem(hPalette, nButton));
    return m_pEditor->WaitForWindow("#32770", pszCaption);
}

void EditorCommonPaletteTest::Ok(HWND hDlg, HWND hSync)
{
    // Posted rather than sent, so this thread is not held while the dialog handles the click.
    PostMessageA(GetDlgItem(hDlg, 1000), BM_CLICK, 0, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hDlg); }));
    Sync(hSync);
}
