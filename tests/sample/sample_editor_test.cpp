// The real Editor.exe opens the sample: its last stage, with no message box.
#include <gtest/gtest.h>

#include "editor_driver.h"
#include "sample.h"
#include "temp_folder.h"

namespace {

TEST(SampleInTheEditor, TheEditorOpensTheSampleStageWithNoBox)
{
    TempFolder folder;
    const std::string project = folder / "sample";
    // The project is written completely before the editor is started on it.
    const SampleResult result = WriteSample(project.c_str(), TitleOggBesideProgram().c_str());
    ASSERT_TRUE(result.bOk) << result.error;
    EditorProcess editor(project);
    HWND hStage = editor.StageWindow();
    // On failure the message lists whatever boxes the editor showed instead.
    ASSERT_NE(hStage, nullptr) << DescribeBoxes(editor.Boxes());
    EXPECT_EQ(WindowText(hStage), "Tarnwick4  data\\stg4\\Sample.stg4_410");
    EXPECT_TRUE(editor.Boxes().empty()) << DescribeBoxes(editor.Boxes());
    EXPECT_EQ(editor.Close(), 0);
    // Closing returns 0 and leaves exactly one box, the one with the exit-confirmation caption.
    EXPECT_TRUE(editor.Boxes().size() == 1 && editor.Boxes()[0].caption == "終了確認") << DescribeBoxes(editor.Boxes());
}

}  // namespace
