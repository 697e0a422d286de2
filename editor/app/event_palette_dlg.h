// The event palette of the world-map editor: the list of the world map's event templates, of
// which the selected one is what the pen places, and the three event options.
#pragma once

#include "ctrlgroup.h"
#include "ctrllist.h"
#include "ctrlsimple.h"
#include "dlg.h"
#include "worldmap.h"

class cEventPaletteDlg : public cDlg {
public:
    cEventPaletteDlg(cDlg* pParent, cModelessList* pList);
    ~cEventPaletteDlg() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

    // The map's cut and copy give the list's clipboard the event.
    void SetClipboard(const cEdWorldEvent& event);

private:
    cCtrlList<cEdWorldEvent>& List() { return m_vList.At(0).m_Ctrl; }
    // The selection becomes the pen's template.
    void Refresh();
    void OnInsert();
    int EditTemplate(BOOL bNew);
    void OnDataCount();
    void OnDestroy(HWND hWnd);

    int m_bInitialised = 0;
    cEdWorldEvent m_Edit;
    cVector<cCtrlGroup<cCtrlList<cEdWorldEvent>>> m_vList;
    cVector<cCtrlGroup<cCtrlCheck<int>>> m_vCheck;
    cVector<cCtrlGroup<cCtrlButton>> m_vButton;
};
