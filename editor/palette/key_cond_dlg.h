// The key-condition dialog "キー条件": which of the 19 keys must be pressed or released, how
// the keys combine and how long a key must have been held. It edits a copy of the flow's
// key condition and writes it back on OK; Cancel and the close box keep nothing.
#pragma once

#include "condition.h"
#include "ctrlcombo.h"
#include "ctrleditval.h"
#include "ctrlgroup.h"
#include "ctrllist.h"
#include "ctrlsimple.h"
#include "dlg.h"

class cKeyCondDlg : public cDlg {
public:
    // The request's record is the cEdKeyCond.
    cKeyCondDlg(UINT nTemplateId, cDlg* pParent, int nKind, const EDITDLG_PARAM* pRequest, cModelessList* pList,
                cCtrl* pOwner, int nOwnerParam);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

private:
    // The last frame never shows below the first; "1～∞" locks both.
    void UpdateCtrls();

    cEdKeyCond* m_pTarget;
    cEdKeyCond m_Edit;
    int m_bReady = 0;
    cVector<cString> m_vStates, m_vRules;
    cVector<cCtrlGroup<cCtrlCombo<BYTE>>> m_vCombo;
    cVector<cCtrlGroup<cCtrlEditVal<short>>> m_vFrame;
    cVector<cCtrlGroup<cCtrlCheck<BYTE>>> m_vCheck;
};
