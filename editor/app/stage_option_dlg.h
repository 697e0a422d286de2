// The stage-edit window's option dialogs: "ステージオプション" sets the open stage's undo
// depth and the direction in which the mouse wheel scrolls; "エディットオプション" holds no
// option yet (OK and cancel only).
#pragma once

#include "ctrlcombo.h"
#include "ctrleditval.h"
#include "ctrlgroup.h"
#include "dlg.h"

class cEdStage;

// OK of the stage option dialog once the values are stored: the history follows the new depth.
// A larger depth than the memory allows keeps the old one and says so; 1 when the depth is
// the one asked for.
int ApplyUndoDepth(cEdStage& stage, int nOldDepth, unsigned long long nAvailable);

class cStageOptionDlg : public cDlg {
public:
    cStageOptionDlg(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList);
    ~cStageOptionDlg() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void Draw() override {}

private:
    cVector<cString> m_vWheelDirs;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> m_vEditInt;
    cVector<cCtrlGroup<cCtrlCombo<int>>> m_vCombo;
};

class cEditOptionDlg : public cDlg {
public:
    cEditOptionDlg(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList);
    ~cEditOptionDlg() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Draw() override {}
};
