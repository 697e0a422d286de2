// One real Editor on a fresh copy of the sample for a whole test suite: the quit question is
// answered Yes and error boxes OK, the Editor's own windows are left alone. Each test starts
// with the stage-edit window found and the boxes seen so far counted.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "editor_driver.h"
#include "temp_folder.h"

int AnswerQuitAndErrors(const std::string& caption);

class EditorOnSample : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static TempFolder* s_pFolder;
    static EditorProcess* s_pEditor;
    HWND m_hStage = nullptr;
    size_t m_nBoxes = 0;
};
