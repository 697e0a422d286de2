// The basic anime set page: the AnimeSet entries with their three frame shifts, the four
// states (each a pattern edited in the pattern dialog) and the sample graphic of the set
// (that of its first state), with an animated preview of the selected state. Being the
// window's first page, it also saves the databases when the window applies and brings the
// Editor back when the window closes.
#pragma once

#include "anime_sample_page.h"

class cAnimeSetPage : public cAnimeSamplePage<cEdAnimeSet> {
public:
    cAnimeSetPage(cDlg* pParent, cModelessList* pList);
    INT_PTR DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void DrawPreview(BOOL bAdvance) override;

    // The selected state row (-1 before the window exists) and the flying shift shown.
    int StateRow();
    int ShownFlyShift();

protected:
    void AttachPageLists() override;
    void SelectPageLists() override;
    int OnPageCommand(WPARAM wParam) override;
    void Rule() override;
    void AfterStore() override;

private:
    cCtrlList<cEdAnime>& States() { return m_vStates.At(0).m_Ctrl; }
    void EditState();

    cVector<cCtrlGroup<cCtrlList<cEdAnime>>> m_vStates;
};
