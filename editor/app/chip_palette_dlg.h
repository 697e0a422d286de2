// The map-chip palette of the world-map editor: two rows of five chips from the first visible
// row; a click chooses the chip the pen paints.
#pragma once

#include "dlg.h"

class cChipPaletteDlg : public cDlg {
public:
    cChipPaletteDlg(cDlg* pParent, cModelessList* pList);
    ~cChipPaletteDlg() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

private:
    void UpdateScrollRange();
    void OnClick();
    void OnDestroy(HWND hWnd);

    int m_nFirstRow = 0;
    int m_bInitialised = 0;
};
