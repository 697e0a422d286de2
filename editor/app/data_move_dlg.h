// The modal dialog "データの移動": moves, copies or deletes a range of entries of one palette
// window's list, then applies the stage's inheritance again and empties the palette clipboard.
#pragma once

#include "containers.h"
#include "ctrlcombo.h"
#include "ctrleditval.h"
#include "ctrlgroup.h"
#include "cstring.h"
#include "dlg.h"
#include "palette_entries.h"

class cDataMoveDlg : public cDlg {
public:
    // Opens at (x, y) on the list of the palette entries given.
    cDataMoveDlg(cDlg* pParent, cModelessList* pList, const cPaletteEntries& entries, int x, int y);
    ~cDataMoveDlg() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The destination applies to moving and copying, not to deleting.
    void UpdateDestEnable();

private:
    void Apply();

    cPaletteEntries m_Entries;
    int m_nCount;
    int m_nFrom = 1;
    int m_nTo = 1;
    int m_nDest = 1;
    int m_nOperation = 0;  // moving
    cVector<cString> m_OperationNames;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> m_vEditVal;
    cVector<cCtrlGroup<cCtrlCombo<int>>> m_vCombo;
};
