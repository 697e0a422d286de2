// The bitmap conversion tool: a list of 256-colour bitmaps (added through the file dialog or
// dropped on the list as files or folders) converted into the project's colour layout,
// with the transparent colour, the line colour and the output folder kept in EditConfig.
#pragma once

#include "containers.h"
#include "ctrleditval.h"
#include "ctrlgroup.h"
#include "ctrllist.h"
#include "ctrlsimple.h"
#include "cstring.h"
#include "dlg.h"

class cBmpConvertDlg : public cDlg {
public:
    cBmpConvertDlg(cDlg* pParent, cModelessList* pList);
    ~cBmpConvertDlg() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The paths as listed, and the list's own additions (for dropped files).
    const cVector<cString>& GetPaths() const { return m_vPaths; }
    void AddDroppedPaths(const cVector<cString>& paths);

private:
    void ApplyEnableRules();
    void AddFromFileDialog();
    void BrowseOutputFolder();
    void ConvertAll();

    cVector<cString> m_vPaths;
    int m_bBusy = 0;
    cVector<cCtrlGroup<cCtrlList<cString>>> m_vList;
    cVector<cCtrlGroup<cCtrlCheck<int>>> m_vCheck;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> m_vEditVal;
    cVector<cCtrlGroup<cCtrlEditStr>> m_vEditStr;
};

// Opens the tool modally over the stage-edit window, the other modeless windows disabled.
void RunBmpConvertTool(cDlg* pParent, cModelessList* pList);
