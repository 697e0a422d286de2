// The basic page of the stage settings sheet: name, size with the memory it needs, scroll
// limits and scrolling, time, gravity, invincibility times, music, display switches, ranking
// items and the list of background layers. Its controls are bound to the open stage (and the
// two resize sides of EditConfig); the values reach them when the sheet applies.
#pragma once

#include "ctrlcombo.h"
#include "ctrleditval.h"
#include "ctrlgroup.h"
#include "ctrllist.h"
#include "ctrlsimple.h"
#include "dlg.h"
#include "stage.h"

// The cells that stay outside the scroll range on each side (left, right, top, bottom) for a
// stage of w x h cells with these limits; never below 0.
struct HIDDENWIDTHS {
    int anCells[kEdgeCount];
};
HIDDENWIDTHS ComputeHiddenWidths(int w, int h, int nLeft, int nRight, int nTop, int nBottom);

// What a stage of w x h cells needs for its undo history, in 64 bits: twice one level, the
// limit (the present stage's level and the memory available), and how many levels fit.
struct STAGEMEMORY {
    unsigned long long nNeed;
    unsigned long long nLimit;
    long long nLevelsThatFit;
};
STAGEMEMORY ComputeStageMemory(int w, int h, int nCurrentPitch, int nCurrentHeight, unsigned long long nAvailable);
// The two lines of the memory static ("%9d KB" each) and the undo-depth warning (empty while
// the depth fits).
cString FormatStageMemory(const STAGEMEMORY& memory);
cString FormatUndoWarning(const STAGEMEMORY& memory, int nUndoDepth);
// The row text of a background layer: "○" shown from the start, else "‐", then its colour
// number or its picture.
void StageBackRowText(cString* pOut, int nIndex, const cEdStageBack* pBack);

class cStageBasicPage : public cDlg {
public:
    cStageBasicPage(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList);
    ~cStageBasicPage() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void Draw() override {}

    void UpdateEnables();
    void ShowMemory();
    void ShowHiddenWidths();
    // Stores the page and resizes the stage to the typed size.
    void Apply();
    // The layer the background dialog edits: the list's current record.
    cEdStageBack* CurrentBack();

private:
    void PlayBgm();
    void OnBackCommand(WPARAM wParam);
    int TypedValue(WORD wId);

    int m_nNewWidth;
    int m_nNewHeight;
    int m_bInitialised = 0;
    cVector<cEdStageBack> m_vBackWork;  // the list's working copy of the layers
    cDlg* m_pBackDlg = nullptr;
    cVector<cString> m_vResizeX, m_vResizeY, m_vScrollKinds, m_vBgmItems;
    cVector<cCtrlGroup<cCtrlEditStr>> m_vEditStr;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> m_vEditInt;
    cVector<cCtrlGroup<cCtrlEditVal<double>>> m_vEditDouble;
    cVector<cCtrlGroup<cCtrlCombo<int>>> m_vCombo;
    cVector<cCtrlGroup<cCtrlCheck<int>>> m_vCheck;
    cVector<cCtrlGroup<cCtrlButton>> m_vButton;
    cVector<cCtrlGroup<cCtrlStatic>> m_vStatic;
    cVector<cCtrlGroup<cCtrlList<cEdStageBack>>> m_vList;
};
