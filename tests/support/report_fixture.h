// A test fixture with the report file in a fresh folder and a hidden main window, so the
// report lines and close requests of the code under test can be checked.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "temp_folder.h"

class cRecord;

class ReportFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<std::string> ReportLines() const;
    // Removes the WM_CLOSE messages posted to the main window; returns how many there were.
    int TakePostedCloses();
    // Writes bytes to the file pszName of the folder and loads it into record after emptying
    // the report: the load fails with one report line, which names the file.
    void ExpectDamagedLoad(cRecord& record, const char* pszName, const std::vector<uint8_t>& bytes);

    TempFolder m_folder;
    std::string m_reportPath;
    HWND m_hWnd = nullptr;
};
