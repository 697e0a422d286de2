// The new-stage dialog: a new stage from a template stage file (its newest build) or the
// default stage, with its stage palette kept, emptied, copied from the common palette or
// read from a stage palette file. The choices are kept in EditConfig.
#pragma once

#include "ctrlcombo.h"
#include "ctrlgroup.h"
#include "ctrlsimple.h"
#include "dlg.h"

class cNewStageDlg : public cDlg {
public:
    cNewStageDlg(cDlg* pParent, cModelessList* pList);
    ~cNewStageDlg() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The palette file's controls are enabled only for the choice that reads one.
    void UpdateControls();

private:
    // 1 when the new stage replaced the open one.
    int CreateStage();

    int m_bInitialised = 0;
    cVector<cCtrlGroup<cCtrlEditStr>> m_vEditStr;
    cVector<cCtrlGroup<cCtrlCombo<int>>> m_vCombo;
    cVector<cCtrlGroup<cCtrlButton>> m_vButton;
};
