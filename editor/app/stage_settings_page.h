// What the advanced pages of the stage settings sheet share: their enables follow every
// changed control and the page's activation, and a change enables the sheet's 適用.
#pragma once

#include "dlg.h"

class cStageSettingsPage : public cDlg {
public:
    cStageSettingsPage(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList)
        : cDlg(nTemplateId, pParent, nKind, pList)
    {
    }

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Draw() override {}
    virtual void UpdateEnables() = 0;

protected:
    int m_bInitialised = 0;  // set at the end of OnInitDialog: commands before it are the set-up's
};
