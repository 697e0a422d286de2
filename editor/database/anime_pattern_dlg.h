// The anime pattern dialog: the frame list of one pattern (frame number, display time and
// the command flag of each frame) with a preview of the selected frame. It works on a copy
// of the frames and writes them back into the pattern only on OK.
#pragma once

#include "anime_db.h"
#include "database_page.h"

// The pattern the caller hands to the dialog, and whether the basic anime set page (whose
// states run no commands) opened it.
struct PATTERNTARGET {
    cEdAnime* pPattern;
    BOOL bFromAnimeSet;
};
extern PATTERNTARGET g_PatternTarget;

class cAnimePatternDlg : public cRecordDlg {
public:
    cAnimePatternDlg(UINT nTemplateId, cDlg* pParent, int nMode, cModelessList* pList, cCtrl* pOwner, int nOwnerParam);
    ~cAnimePatternDlg() override;

    INT_PTR DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DrawPreview();

private:
    cCtrlList<cEdAnimeFrame>& List() { return m_vList.At(0).m_Ctrl; }

    cEdAnime* m_pTarget;
    BOOL m_bFromAnimeSet;
    int m_nStateRow;
    cVector<cEdAnimeFrame> m_vWork;
    cEdAnimeFrame m_Frame;
    cVector<cCtrlGroup<cCtrlList<cEdAnimeFrame>>> m_vList;
};
