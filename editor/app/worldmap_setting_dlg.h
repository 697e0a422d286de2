// The world-map settings dialog: the map's size, start cell, background colour (with its
// swatch) and background picture. OK resizes the map; the world-map window then validates it.
#pragma once

#include "ctrleditval.h"
#include "ctrlgroup.h"
#include "ctrlsimple.h"
#include "dlg.h"

class cWorldMapSettingDlg : public cDlg {
public:
    cWorldMapSettingDlg(cDlg* pParent, cModelessList* pList);
    ~cWorldMapSettingDlg() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnOk();
    void DrawSwatch(HDC hdc, const RECT& rc);

    int m_nWidth = 0;  // the dialog's own copies of the map size
    int m_nHeight = 0;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> m_vEditVal;
    cVector<cCtrlGroup<cCtrlCheck<int>>> m_vCheck;
    cVector<cCtrlGroup<cCtrlEditStr>> m_vEditStr;
    cVector<cCtrlGroup<cCtrlButton>> m_vButton;
};
