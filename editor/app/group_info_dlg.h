// The group strip "キャラのグループ情報": a small modeless window of 60 numbered boxes that
// shows which chara group numbers the grouped charas placed in the stage use. The boxes only
// show: a click does not toggle them. The stage-edit window's keys keep working from it.
#pragma once

#include "chara.h"
#include "containers.h"
#include "ctrlgroup.h"
#include "ctrlsimple.h"
#include "dlg.h"

constexpr int kGroupCount = 60;

// The box of each group number, in group order.
extern const WORD GroupCheckIds[kGroupCount];

// 1 for each group number 0 .. 59 that a placed chara with its group flag set uses; other
// numbers are ignored.
void CollectUsedGroups(const cVector<cEdChara>& placed, int anUsed[kGroupCount]);

class cGroupInfoDlg : public cDlg {
public:
    cGroupInfoDlg(cDlg* pStageWnd, cModelessList* pList);
    ~cGroupInfoDlg() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnIdle() override;
    // The refresh: the boxes show the groups the open stage uses.
    void Draw() override;

private:
    cDlg* m_pStageWnd;
    int m_bInitialised = 0;
    int m_anUsed[kGroupCount] = {};
    cVector<cCtrlGroup<cCtrlCheck<int>>> m_vChecks;
};
