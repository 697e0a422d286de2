/*
 * A modeless strip of 60 boxes showing which group numbers the stage's grouped charas use. The
 * constructor binds each box to one element of m_anUsed. Draw, run on idle and after most
 * messages, recounts the groups from the stage and updates only the boxes whose value changed. The
 * position comes from EditConfig, or is set relative to the stage-edit window, and is saved when
 * the window is destroyed. Accelerator commands and Space are passed on to the stage-edit window.
 */
#include "group_info_dlg.h"

#include <cstdio>

#include "editconfig.h"
#include "editor_records.h"
#include "group_info_ids.h"
#include "project_paths.h"
#include "resource.h"
#include "stage.h"
#include "stage_edit_state.h"

namespace {

constexpr int kMaxCx = 640;
constexpr int kMaxCy = 480;

// The stage-edit window's accelerator commands that reach it from the strip; Space (the next
// layer) among them.
const UINT kForwardedCommands[] = {ID_ACC_NEW,  ID_ACC_OPEN, ID_ACC_SAVE,     ID_ACC_TESTPLAY,
                                   ID_ACC_REDO, ID_ACC_UNDO, ID_ACC_GAMEPLAY, ID_ACC_NEXTLAYER};

cEdWindowPos& SavedPlacement()
{
    return EditConfig.m_aWindowPos[kWndGroupInfo];
}

}  // namespace

// The index is the group number and the value is that box's control id. The ids are not in group
// order, so every lookup goes through this table.
const WORD GroupCheckIds[kGroupCount] = {
    1453, 1413, 1414, 1415, 1416, 1417, 1418, 1419, 1420, 1421, 1422, 1423, 1424, 1425, 1426,
    1427, 1428, 1429, 1430, 1431, 1432, 1433, 1434, 1435, 1436, 1437, 1438, 1439, 1440, 1441,
    1442, 1443, 1444, 1445, 1446, 1447, 1448, 1449, 1450, 1451, 1452, 1454, 1455, 1456, 1457,
    1458, 1459, 1460, 1461, 1462, 1463, 1464, 1465, 1466, 1467, 1468, 1469, 1470, 1471, 1472,
};

void CollectUsedGroups(const cVector<cEdChara>& placed, int anUsed[kGroupCount])
{
    // Starts from all zeros, so the caller's array is fully written. Charas without the group flag
    // and numbers outside 0 .. 59 are skipped.
    for (int g = 0; g < kGroupCount; ++g) anUsed[g] = 0;
    for (const cEdChara& chara : placed)
        if (chara.m_bGroup && chara.m_nGroup >= 0 && chara.m_nGroup < kGroupCount) anUsed[chara.m_nGroup] = 1;
}

cGroupInfoDlg::cGroupInfoDlg(cDlg* pStageWnd, cModelessList* pList)
    : cDlg(IDD_GROUP_INFO, pStageWnd, kWndDialog, pList), m_pStageWnd(pStageWnd)
{
    const cEdWindowPos& pos = SavedPlacement();
    if (pos.m_bValid) {
        SetSavedPos(pos.m_nX, pos.m_nY);
    } else {
        RECT rcStage = {};
        GetWindowRect(pStageWnd->GetHwnd(), &rcStage);
        SetSavedPos(rcStage.left + 8, rcStage.top - 80);
    }
    SetMetrics(0, 0, 0, 0, kMaxCx, kMaxCy, 0, FALSE, 0, 0, 0, 0);
    m_vChecks.resize(kGroupCount);
    // Each box points at its element of m_anUsed, so DataToCtrl shows that array. The binding must
    // be in place before InitCtrlGroups runs in OnInitDialog.
    for (int g = 0; g < kGroupCount; ++g) m_vChecks.At(g).m_Param.Set(GroupCheckIds[g], &m_anUsed[g]);
}

cGroupInfoDlg::~cGroupInfoDlg()
{
    Destroy();
}

void cGroupInfoDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    InitCtrlGroups(m_vChecks);
    AddAccelerator(m_hWnd, IDR_STAGE_ACCEL);
    for (int g = 0; g < kGroupCount; ++g) {
        // Four bytes hold "59" and its terminator.
        char szNumber[4];
        snprintf(szNumber, sizeof(szNumber), "%d", g);
        SetDlgItemTextA(m_hWnd, GroupCheckIds[g], szNumber);
    }
    DataToCtrls();
    // Draw returns early and WM_DESTROY skips the save until this is set.
    m_bInitialised = 1;
}

void cGroupInfoDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const UINT nId = LOWORD(wParam);
    // Passed on after the base handling, with the same id.
    for (UINT nForwarded : kForwardedCommands)
        if (nId == nForwarded) SendMessageA(m_pStageWnd->GetHwnd(), WM_COMMAND, nId, 0);
}

INT_PTR cGroupInfoDlg::DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const INT_PTR result = cDlg::DlgProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    // Returning 1 keeps the window from being destroyed.
    case WM_CLOSE: return 1;  // the strip stays while the stage-edit window does
    case WM_DESTROY: {
        if (!m_bInitialised) break;
        // Clearing the flag first makes the placement save happen once, even if WM_DESTROY comes
        // again.
        m_bInitialised = 0;
        RECT rc = {};
        GetWindowRect(hWnd, &rc);
        SavedPlacement().Set(rc.left, rc.top, rc.right - rc.left + 1, rc.bottom - rc.top + 1);
        EditConfig.Save(kEditConfigPath);
        return result;
    }
    case WM_KEYDOWN:
        if (wParam == VK_SPACE) SendMessageA(m_pStageWnd->GetHwnd(), WM_COMMAND, ID_ACC_NEXTLAYER, 0);
        // Every key press returns here, so it skips the Draw below.
        return 1;
    }
    Draw();
    return result;
}

void cGroupInfoDlg::OnIdle()
{
    if (m_hWnd && IsWindowVisible(m_hWnd)) Draw();
}

void cGroupInfoDlg::Draw()
{
    if (!m_bInitialised || !m_hWnd) return;
    int anUsed[kGroupCount];
    CollectUsedGroups(g_Stage.m_vChara, anUsed);
    for (int g = 0; g < kGroupCount; ++g) {
        // m_anUsed holds what the boxes show. On the first Draw after init it is all zeros, so
        // only the groups in use are pushed.
        if (anUsed[g] == m_anUsed[g]) continue;  // only changes are drawn
        m_anUsed[g] = anUsed[g];
        m_vChecks.At(g).m_Ctrl.DataToCtrl();
    }
}
