// The world event dialog: one event (a placed one, one about to be placed, or a template)
// with its pages. The controls edit a working copy; OK records an undo point of the open
// world map and copies it into the target, Cancel leaves the target untouched.
#pragma once

#include "ctrlcombo.h"
#include "ctrleditval.h"
#include "ctrlgroup.h"
#include "ctrllist.h"
#include "ctrlsimple.h"
#include "dlg.h"
#include "worldmap.h"

class cWorldEventDlg : public cDlg {
public:
    cWorldEventDlg(cDlg* pParent, cModelessList* pList, cEdWorldEvent* pTarget);
    // The form a list's item edit makes: the target is the request's record.
    cWorldEventDlg(UINT nTemplateId, cDlg* pParent, int nKind, const EDITDLG_PARAM* pRequest, cModelessList* pList,
                   cCtrl* pOwner, int nOwnerParam);
    ~cWorldEventDlg() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    cWorldEventDlg(cDlg* pParent, cModelessList* pList, cEdWorldEvent* pTarget, cCtrl* pOwner, int nOwnerParam);
    cCtrlList<cEdWorldEventPage>& Pages() { return m_vList.At(0).m_Ctrl; }
    void BuildVariableItems();
    void ShowPage();
    void ApplyEnableRules();
    void OnOk();
    void OnRenameVariable();
    void DrawPreview(HDC hdc, const RECT& rc);

    cEdWorldEvent* m_pTarget;
    cEdWorldEvent m_Work;  // the page list's source
    cVector<cEdWorldEventPage> m_vPages;  // the page list's records
    cEdWorldEventPage m_Page;
    int m_bInitialised = 0;
    int m_bShowingPage = 0;
    cVector<cString> m_vGraphicItems;
    cVector<cString> m_vVariableItems;
    cVector<cCtrlGroup<cCtrlList<cEdWorldEventPage>>> m_vList;
    cVector<cCtrlGroup<cCtrlEditStr>> m_vEditStr;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> m_vEditVal;
    cVector<cCtrlGroup<cCtrlCombo<int>>> m_vCombo;
    cVector<cCtrlGroup<cCtrlCheck<int>>> m_vCheck;
    cVector<cCtrlGroup<cCtrlButton>> m_vButton;
};

// Runs the dialog modal on the event, the other modeless windows disabled meanwhile; IDOK
// when the event was changed.
int EditWorldEvent(cDlg* pParent, cModelessList* pList, cEdWorldEvent* pEvent);
