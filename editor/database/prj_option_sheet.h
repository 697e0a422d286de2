// The project options sheet "プロジェクトオプション": the default block, chara and item
// entries, the test-play Game program and the old-stage handling on "全般", the default
// inheritance of new and placed entries on "継承のデフォルト". The pages are bound straight to
// the project options; OK and 適用 store them and save data\PrjOption.dat.
#pragma once

#include "database_page.h"
#include "propsheet.h"

class cPrjGeneralPage : public cRecordDlg {
public:
    cPrjGeneralPage(cDlg* pParent, cModelessList* pList);
    // Deletes the entry sheets the page opened.
    ~cPrjGeneralPage() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Apply();

private:
    // The path edit is enabled exactly while "自動で取得" is not ticked.
    void PathRule();
    // Opens the data sheet of the default entry of the kind (edit target: project default).
    void OpenDefaultEntry(int nKind);

    cVector<cString> m_vOldStageChoices;
    cPropSheet* m_apSheets[3] = {};
};

class cPrjInheritPage : public cRecordDlg {
public:
    cPrjInheritPage(cDlg* pParent, cModelessList* pList);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Apply();

private:
    cVector<cCtrlGroup<cCtrlCheck<BYTE>>> m_vFlags;
    cVector<cString> m_vCommonSources;
    cVector<cString> m_vStageSources;
    cVector<int> m_vStageSourceValues;
};

class cPrjOptionSheet : public cPropSheet {
public:
    cPrjOptionSheet(int nMode, cDlg* pParent, cModelessList* pList);
    ~cPrjOptionSheet() override;

    // Constructs both pages and shows the sheet; 0 when it cannot be shown.
    int CreatePages();
    // Both pages store their controls, then the options are saved; a failed save is
    // reported naming the file, which keeps its old contents.
    void SaveAll();

private:
    cPrjGeneralPage* m_pGeneral = nullptr;
    cPrjInheritPage* m_pInherit = nullptr;
};

// The stage-edit window's command: hides and disables the other modeless windows and opens
// a new sheet in place of one still open.
void OpenPrjOptionSheet(cDlg* pParent, cModelessList* pList);
