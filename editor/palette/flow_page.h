// The action-flow page (tab "4" of the chara data sheet): a chara's flows and, for the
// selected flow, its conditions, key conditions, commands and settings. The flow list edits
// a working copy of the chara copy's flows; the other controls edit a copy of the selected
// flow, which goes back into the working list after every change. Its four clipboards outlive
// the page.
#pragma once

#include "chara.h"
#include "command.h"
#include "condition.h"
#include "ctrlbitmap.h"
#include "ctrlcombo.h"
#include "ctrleditval.h"
#include "ctrlgroup.h"
#include "ctrllist.h"
#include "ctrlsimple.h"
#include "dlg.h"
#include "flow.h"

class cCharaDataSheet;

class cFlowPage : public cDlg {
public:
    cFlowPage(UINT nTemplateId, cDlg* pParent, cModelessList* pList, cCharaDataSheet* pSheet);

    // The chara copy becomes the chara (one default flow when it has none); a page whose
    // window exists shows it when it is activated.
    void LoadChara(const cEdChara* pChara);
    const cEdChara& EditCopy() const { return m_Chara; }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

    // The list controls, for the tests.
    cCtrlList<cEdFlow>& FlowList() { return m_vFlowList.At(0).m_Ctrl; }
    cCtrlList<cEdCommand>& CommandList() { return m_vCmdList.At(0).m_Ctrl; }

private:
    void Bind();
    // Every list redrawn with its drawing off (a refill of 999 rows repaints once).
    void ShowAll();
    // The selected flow's copy shown in the controls bound to it.
    void ShowFlow();
    // The selected flow's copy written into the working list, whose row follows.
    void StoreFlow();
    // 継承 enabled only with an inheritance source; the timing rule.
    void Refresh();
    void TimingRule();
    // While 継承 is ticked every editing control of the page is locked.
    void InheritRule();
    void Step(int nStep);
    void OnListCommand(WPARAM wParam);
    BOOL IsInherited();
    void EnableId(WORD wId, BOOL bEnable);

    cCharaDataSheet* m_pCharaSheet;
    cEdChara m_Chara;
    cVector<cEdFlow> m_vFlows;
    cEdFlow m_Flow;
    int m_bReady = 0;
    int m_bLoading = 0;  // the controls' changes while they are loaded are not the user's
    cVector<cString> m_vIds, m_vGroups, m_vJudges, m_vTimings;
    cVector<cCtrlGroup<cCtrlList<cEdFlow>>> m_vFlowList;
    cVector<cCtrlGroup<cCtrlList<cEdCond>>> m_vCondList;
    cVector<cCtrlGroup<cCtrlList<cEdKeyCond>>> m_vKeyList;
    cVector<cCtrlGroup<cCtrlList<cEdCommand>>> m_vCmdList;
    cVector<cCtrlGroup<cCtrlCombo<BYTE>>> m_vCombo;
    cVector<cCtrlGroup<cCtrlCheck<BYTE>>> m_vCheck;
    cVector<cCtrlGroup<cCtrlEditVal<BYTE>>> m_vEdit;
    cVector<cCtrlGroup<cCtrlButton>> m_vButton;
    cVector<cCtrlGroup<cCtrlStatic>> m_vStatic;
    cVector<cCtrlGroup<cCtrlBitmap>> m_vBitmap;
};
