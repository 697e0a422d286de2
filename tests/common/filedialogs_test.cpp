// The file dialogs run on real common dialogs; a helper thread fills in a file name and
// confirms, as a user would.
#include <gtest/gtest.h>
#include <windows.h>

#include "dialog_answerer.h"
#include "file_bytes.h"
#include "filedialogs.h"
#include "temp_folder.h"

TEST(FileDialogs, SaveDialogAcceptsANewFileName)
{
    TempFolder folder;
    char szPath[MAX_PATH] = "";
    int nResult;
    {
        // Scoped to the single dialog call, so the answerer is gone before the checks run.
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
    // An existing file is written so the open dialog has something to select; its bytes are the
    // int 410.
    WriteAllBytes(folder / "a.stg4_410", ByteWriter().Int(410).Get());
    char szPath[MAX_PATH];
    // With a non-null vector the chosen paths also come back as a list, one entry here.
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
        // An empty answer cancels the dialog: the result is 0 and szPath is emptied.
        DialogAnswerer cancel("");
        nResult = OpenFileDialog(nullptr, szPath, MAX_PATH, folder.Path().c_str(), "t", "StageFile ( *.stg4_* )",
                                 "stg4_*", FALSE, nullptr);
    }
    EXPECT_EQ(nResult, 0);
    EXPECT_STREQ(szPath, "");
}

TEST(FileDialogs, MultiSelectionBuffersSplitIntoFullPaths)
{
    // A multi-selection buffer holds the folder, then each name, each ending in a zero, and sizeof
    // counts the literal's own final zero too; each name is joined to the folder with a backslash.
    const char several[] = "C:\\f\0a.bmp\0b.bmp\0";
    cVector<cString> out;
    SplitMultiSelection(several, sizeof(several), &out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].Std(), "C:\\f\\a.bmp");
    EXPECT_EQ(out[1].Std(), "C:\\f\\b.bmp");

    // A lone full path with nothing after it is kept as it is.
    const char one[] = "C:\\f\\a.bmp\0";
    cVector<cString> single;
    SplitMultiSelection(one, sizeof(one), &single);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].Std(), "C:\\f\\a.bmp");
}
