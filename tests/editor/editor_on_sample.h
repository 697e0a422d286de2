// One real Editor on a fresh copy of the sample for a whole test suite: the quit question is
// answered Yes and error boxes OK, the Editor's own windows are left alone. Each test starts
// with the stage-edit window found and the boxes seen so far counted.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "editor_driver.h"
#include "temp_folder.h"

int AnswerQuitAndErrors(const std::string& caption);

class EditorOnSample : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // The sheet a stage-window command opens (the stage-edit window hides behind it).
    HWND OpenSheet(UINT nCommand, const char* pszTitle);
    // Shows page nPage (from 0) of a property sheet; the page's window.
    static HWND ShowPage(HWND hSheet, int nPage);
    // Presses a sheet button; waits until the sheet is gone and the stage-edit window is back.
    void CloseSheet(HWND hSheet, int nButton);
    std::vector<SeenMessageBox> NewBoxes() { return s_pEditor->BoxesSince(m_nBoxes); }

    static TempFolder* s_pFolder;
    static EditorProcess* s_pEditor;
    HWND m_hStage = nullptr;
    size_t m_nBoxes = 0;
};
