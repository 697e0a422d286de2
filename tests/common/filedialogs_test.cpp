// The file dialogs run on real common dialogs; a helper thread fills in a file name and
// confirms, as a user would.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <thread>

#include "file_bytes.h"
#include "filedialogs.h"
#include "temp_folder.h"
#include "window_search.h"

namespace {

const int kFileNameCombo = 0x47C;  // the file-name box of an explorer-style dialog
const int kFileNameEdit = 0x480;

// Waits for the dialog, types the name and presses OK (or Cancel for an empty name).
class DialogAnswerer {
public:
    explicit DialogAnswerer(std::string name) : m_name(std::move(name)), m_thread([this] { Run(); }) {}
    ~DialogAnswerer() { m_thread.join(); }
    bool Answered() const { return m_bAnswered; }

private:
    void Run()
    {
        for (int i = 0; i < 500; ++i) {
            for (HWND hDlg : FindTopLevelWindows(GetCurrentProcessId(), "#32770")) {
                if (!IsWindowVisible(hDlg)) continue;
                Sleep(300);
                if (m_name.empty()) {
                    PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
                } else {
                    if (!SetDlgItemTextA(hDlg, kFileNameCombo, m_name.c_str()))
                        SetDlgItemTextA(hDlg, kFileNameEdit, m_name.c_str());
                    PostMessageA(hDlg, WM_COMMAND, IDOK, 0);
                }
                m_bAnswered = true;
                return;
            }
            Sleep(20);
        }
    }

    std::string m_name;
    std::atomic<bool> m_bAnswered{false};
    std::thread m_thread;
};

}  // namespace

TEST(FileDialogs, SaveDialogAcceptsANewFileName)
{
    TempFolder folder;
    char szPath[MAX_PATH] = "";
    int nResult;
    {
        DialogAnswerer answer(folder / "new.stg4_410");
        nResult = SaveFileDialog(nullptr, szPath, folder.Path().c_str(), "保存先のファイルの選択",
                                 "StageFile ( *.stg4_410 )", "*.stg4_410", "stg4_410", FALSE);
    }
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(std::string(szPath), folder / "new.stg4_410");
}

TEST(FileDialogs, OpenDialogReturnsTheChosenFileAndZeroWhenCancelled)
{
    TempFolder folder;
    WriteAllBytes(folder / "a.stg4_410", ByteWriter().Int(410).Get());
    char szPath[MAX_PATH];
    cVector<cString> chosen;
    int nResult;
    {
        DialogAnswerer answer(folder / "a.stg4_410");
        nResult = OpenFileDialog(nullptr, szPath, MAX_PATH, folder.Path().c_str(), "読み込むファイルの選択",
                                 "StageFile ( *.stg4_* )", "stg4_*", FALSE, &chosen);
    }
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(std::string(szPath), folder / "a.stg4_410");
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].Std(), folder / "a.stg4_410");
    {
        DialogAnswerer cancel("");
        nResult = OpenFileDialog(nullptr, szPath, MAX_PATH, folder.Path().c_str(), "t", "StageFile ( *.stg4_* )",
                                 "stg4_*", FALSE, nullptr);
    }
    EXPECT_EQ(nResult, 0);
    EXPECT_STREQ(szPath, "");
}

TEST(FileDialogs, MultiSelectionBuffersSplitIntoFullPaths)
{
    const char several[] = "C:\\f\0a.bmp\0b.bmp\0";
    cVector<cString> out;
    SplitMultiSelection(several, sizeof(several), &out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].Std(), "C:\\f\\a.bmp");
    EXPECT_EQ(out[1].Std(), "C:\\f\\b.bmp");

    const char one[] = "C:\\f\\a.bmp\0";
    cVector<cString> single;
    SplitMultiSelection(one, sizeof(one), &single);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].Std(), "C:\\f\\a.bmp");
}
