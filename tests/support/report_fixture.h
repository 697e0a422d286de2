// A test fixture with the report file in a fresh folder and a hidden main window, so the
// report lines and close requests of the code under test can be checked.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "temp_folder.h"

class ReportFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<std::string> ReportLines() const;
    // Removes the WM_CLOSE messages posted to the main window; returns how many there were.
    int TakePostedCloses();

    TempFolder m_folder;
    std::string m_reportPath;
    HWND m_hWnd = nullptr;
};
