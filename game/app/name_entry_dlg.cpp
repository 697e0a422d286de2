#include "name_entry_dlg.h"

#include "ddstate.h"
#include "game_globals.h"
#include "mainwnd.h"
#include "option.h"
#include "scene.h"
#include "scene_stage.h"

namespace {

constexpr WORD kIdEdit = 1003;
constexpr WORD kIdOk = 1000;
constexpr WORD kIdClose = 1001;
constexpr int kMaxChars = 3;
constexpr int kOffsetX = 240, kOffsetY = 220;  // from the game window's corner
constexpr int kCursorX = 80, kCursorY = 65;    // over OK, from the dialog's corner
constexpr int kMenuOptions = 5;                // the title entry of the options

// The name the dialog edits: the options' fixed name from the options, else the stage
// scene's name field; none otherwise.
cString* BoundName()
{
    if (g_SceneManager.m_nMenuChoice == kMenuOptions) return &g_Option.m_strName;
    if (g_pStageScene) return &g_pStageScene->m_RankName;
    return nullptr;
}

}  // namespace

cNameEntryDlg::cNameEntryDlg(UINT nTemplateId, HWND hParent, cModelessList* pList)
    : cDlg(nTemplateId, nullptr, kWndDialog, pList)
{
    m_hParent = hParent;
    SetMetrics(0, 0, 100, 100, 640, 480, 0, FALSE, 0, 0, 0, 0);
    int x = kOffsetX, y = kOffsetY;
    RECT rc = {};
    if (g_DD.bWindowed && hParent && GetWindowRect(hParent, &rc)) {
        x += rc.left;
        y += rc.top;
    }
    SetSavedPos(x, y);
    SetCursorPos(x + kCursorX, y + kCursorY);
    if (cString* pName = BoundName()) {
        m_vEditStr.resize(1);
        m_vEditStr[0].m_Param.Set(kIdEdit, pName, kMaxChars, TRUE);
    }
}

void cNameEntryDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    if (m_vEditStr.empty()) return;
    InitCtrlGroups(m_vEditStr);
    DataToCtrls();
    HWND hEdit = GetDlgItem(m_hWnd, kIdEdit);
    SetFocus(hEdit);
    SendMessageA(hEdit, EM_SETSEL, 0, 0x7FFFFFFF);
}

void cNameEntryDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case kIdOk:
        CtrlsToData();
        End(1);
        break;
    // Escape closes the dialog like its close id, keeping the name.
    case IDCANCEL:
    case kIdClose: End(0); break;
    default: break;
    }
}

INT_PTR cNameEntryDlg::DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const INT_PTR nHandled = cDlg::DlgProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_DESTROY: return TRUE;
    case WM_CLOSE: End(0); return TRUE;
    default: return nHandled;
    }
}

int NameEntryRequest(WPARAM)
{
    cNameEntryDlg dlg(kNameEntryTemplate, g_hMainWnd, &g_ModelessList);
    dlg.DoModal(0);
    return 1;
}
