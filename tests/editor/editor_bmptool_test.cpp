// The bitmap conversion tool in the real Editor: opened from the stage-edit window's menu,
// files chosen in its file dialog, converted into the output folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "bmp_builder.h"
#include "editor_driver.h"
#include "file_bytes.h"
#include "small_project.h"
#include "temp_folder.h"

namespace {

uint32_t Rgb(int n)
{
    const COLORREF c = TestColour(n);
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

// The first enabled top-level dialog of the process with that caption.
HWND WaitForDialog(EditorProcess& editor, const char* pszCaption)
{
    return editor.WaitForWindow("#32770", pszCaption);
}

TEST(EditorBmpToolTest, FilesChosenInTheDialogAreConverted)
{
    TempFolder folder;
    WriteSmallProject(folder.Path());
    // Index 0 is the transparent colour (the settings' default); the others have the colours
    // of reference entries 100, 5, 255 and 0.
    BmpParams params;
    params.nWidth = 5;
    params.nHeight = 1;
    params.nColours = 5;
    params.nClrUsed = 5;
    WriteAllBytes(folder / "bmp\\a.bmp",
                  MakeBmp(params, {0, 1, 2, 3, 4}, {Rgb(7), Rgb(100), Rgb(5), Rgb(255), Rgb(0)}));
    CreateDirectoryA((folder / "bmp\\out").c_str(), nullptr);

    // The tool and its file dialog are windows to drive, not boxes to answer.
    EditorProcess editor(folder.Path(), [](const std::string& caption) {
        return caption == "ビットマップ変換ツール" || caption == "bmpの選択" ? 0 : AnswerYes(caption);
    });
    HWND hStage = editor.StageWindow();
    ASSERT_NE(hStage, nullptr);
    PostMessageA(hStage, WM_COMMAND, 40061, 0);
    HWND hTool = WaitForDialog(editor, "ビットマップ変換ツール");
    ASSERT_NE(hTool, nullptr);

    // "リストへ追加": the file dialog opens in bmp\ and the chosen file is listed relative.
    PostMessageA(hTool, WM_COMMAND, 1008, 0);
    HWND hOpen = WaitForDialog(editor, "bmpの選択");
    ASSERT_NE(hOpen, nullptr);
    HWND hNameEdit = FileDialogNameEdit(hOpen);
    ASSERT_NE(hNameEdit, nullptr);
    SendMessageA(hNameEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("a.bmp"));
    PostMessageA(hOpen, WM_COMMAND, IDOK, 0);
    HWND hList = GetDlgItem(hTool, 1328);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return SendMessageA(hList, LB_GETCOUNT, 0, 0) == 2; }));

    // Into bmp\out, then "変換！！".
    SendMessageA(GetDlgItem(hTool, 1331), BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageA(hTool, WM_COMMAND, MAKEWPARAM(1331, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hTool, 1331)));
    SendMessageA(GetDlgItem(hTool, 1332), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("bmp\\out"));
    PostMessageA(hTool, WM_COMMAND, 1007, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil(
        [&] {
            for (const SeenMessageBox& box : editor.Boxes())
                if (box.caption == "変換完了") return true;
            return false;
        },
        15000))
        << DescribeBoxes(editor.Boxes());
    for (const SeenMessageBox& box : editor.Boxes()) {
        if (box.caption == "変換完了") {
            EXPECT_EQ(box.text, "変換完了！");
        }
    }

    const Bytes out = ReadAllBytes(folder / "bmp\\out\\a.bmp");
    ASSERT_EQ(out.size(), 1078u + 8u);
    EXPECT_EQ(Bytes(out.begin() + 1078, out.begin() + 1083), (Bytes{0, 100, 16, 31, 52}));

    // The close button ends the tool and the stage-edit window takes commands again.
    PostMessageA(hTool, WM_COMMAND, 1000, 0);
    EXPECT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hTool); }));
    EXPECT_TRUE(EditorProcess::WaitUntil([&] { return IsWindowEnabled(hStage) != 0; }));
}

}  // namespace
