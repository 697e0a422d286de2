// The real Editor on a fresh copy of the sample project with a common palette window shown:
// entry sheets opened from it, commands inserted through a command palette and their dialogs
// confirmed, the common palette saved.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "editor_driver.h"
#include "temp_folder.h"

// A row of a list box in the other process, read in UTF-16 (a cross-process ANSI read stops
// after the first character) and given back in the program's code page.
std::string ListRow(HWND hList, int nRow);

class EditorCommonPaletteTest : public ::testing::Test {
protected:
    // Starts the Editor and shows the common palette window of the layer command; the command
    // palettes it will open hide the button given and the ones after it.
    void StartOnPalette(UINT nLayerCommand, const char* pszPaletteTitle, int nFirstHiddenButton);
    // The sheet of palette entry n, opened with a right click on it; null when none opened.
    HWND OpenEntrySheet(int nEntry, const char* pszSheetTitle);
    // The sheet of palette entry n on page nPage (from 0), the first row of the page's command
    // list selected; the page.
    HWND OpenEntryPage(int nEntry, const char* pszSheetTitle, int nPage);
    // A sheet button pressed; waits until the sheet is gone, then saves the common palette.
    void CloseSheetAndSave(int nButton);
    // The stage-edit window's "save the common palette" command.
    void SaveCommonPalette();
    // Inserts before the selected row of the page's list through the command palette that
    // button 1068 opens, pressing the kind's button; the kind's dialog.
    HWND InsertThrough(HWND hPage, int nButton, const char* pszCaption);
    // The dialog's OK button clicked without waiting inside it (a nested modal loop may
    // follow, and some dialogs are taller than the test display); waits until it is gone.
    static void Ok(HWND hDlg, HWND hSync);
    std::string CommonPalettePath() const { return m_Folder / "data\\CommonPalette.cplt4"; }

    TempFolder m_Folder;
    std::unique_ptr<EditorProcess> m_pEditor;
    HWND m_hStage = nullptr;
    HWND m_hPalette = nullptr;
    HWND m_hSheet = nullptr;
    int m_nFirstHiddenButton = 0;
};
