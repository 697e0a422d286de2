// The dialog "背景": one background layer of the stage settings' list, edited in place. The
// layer is a picture from bmp\back\ or a plain palette colour, with its scroll speeds.
#pragma once

#include "ctrlbitmap.h"
#include "ctrleditval.h"
#include "ctrlgroup.h"
#include "ctrlsimple.h"
#include "dlg.h"

class cEdStageBack;

class cStageBackDlg : public cDlg {
public:
    // Made by the list's edit worker; the layer is the list's current record, which the basic
    // page (the parent) hands out.
    cStageBackDlg(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList, cCtrl* pOwner, BOOL bCentre);
    ~cStageBackDlg() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    // The colour preview.
    void Draw() override;
    // "色で指定" enables the colour and disables the picture, its speeds and auto scrolls.
    void UpdateEnables();

private:
    void Browse();

    int m_bInitialised = 0;
    cVector<cCtrlGroup<cCtrlCheck<int>>> m_vCheck;
    cVector<cCtrlGroup<cCtrlEditStr>> m_vEditStr;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> m_vEditInt;
    cVector<cCtrlGroup<cCtrlEditVal<double>>> m_vEditDouble;
    cVector<cCtrlGroup<cCtrlButton>> m_vButton;
    cVector<cCtrlGroup<cCtrlBitmap>> m_vPreview;
};
