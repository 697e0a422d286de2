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

// Runs the action-flow page as the modal "フローデータ" on the flows of g_FlowEditData; its
// result (IDOK when its OK wrote the flows back).
int RunFlowDataPage(cDlg* pParent, cModelessList* pList);

class cFlowPage : public cDlg {
public:
    // Chara mode: the fourth page of the chara data sheet.
    cFlowPage(UINT nTemplateId, cDlg* pParent, cModelessList* pList, cCharaDataSheet* pSheet);
    // Flow-list mode: the modal dialog "フローデータ" on the flows of g_FlowEditData, which its
    // OK replaces with the page's flows.
    cFlowPage(UINT nTemplateId, cDlg* pParent, cModelessList* pList);
    ~cFlowPage() override;

    // The chara copy becomes the chara (one default flow when it has none); a page whose
    // window exists shows it when it is activated. Null (flow-list mode): the copy's flows
    // become those of g_FlowEditData.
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
    // Every control shows the chara copy, every list redrawn with its drawing off (a refill of
    // 999 rows repaints once). The lists start on their first rows, or keep the rows chosen
    // (the page shown again, 継承 ticked).
    void ShowAll(BOOL bFirstRows);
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

    // Flow-list mode under 変更: the selected flow carries the command's ID, which cannot be
    // changed here.
    BOOL IdFixed() const;
    void ShowChangedId();

    cCharaDataSheet* m_pCharaSheet;
    BOOL m_bFlowList = FALSE;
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
