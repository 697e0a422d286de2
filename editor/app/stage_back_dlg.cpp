/*
 * Edits one background layer through controls bound straight to its fields. The constructor binds
 * them and OnInitDialog loads them. OK writes them back with CtrlsToData and closes with 1, while
 * cancel and close end with 0 without writing. UpdateEnables switches between the colour controls
 * and the picture controls on the live check state, then redraws the preview. Browse only fills
 * the picture edit, so a chosen file reaches the layer only on OK.
 */
#include "stage_back_dlg.h"

#include <windows.h>

#include "bitmap.h"
#include "filedialogs.h"
#include "paths.h"
#include "stage.h"
#include "stage_basic_page.h"
#include "stage_settings_ids.h"

namespace {

constexpr int kPreviewSize = 32;

// The layer being edited; a dialog opened without the basic page edits a scratch layer.
cEdStageBack& LayerOf(cDlg* pParent)
{
    // Lives for the whole run, so the controls always have fields to bind to when the parent is
    // not the basic page or no layer is selected.
    static cEdStageBack s_Scratch;
    auto* pPage = dynamic_cast<cStageBasicPage*>(pParent);
    cEdStageBack* pBack = pPage ? pPage->CurrentBack() : nullptr;
    return pBack ? *pBack : s_Scratch;
}

}  // namespace

cStageBackDlg::cStageBackDlg(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList, cCtrl* pOwner,
                             BOOL bCentre)
    : cDlg(nTemplateId, pParent, nKind, pList, pOwner, bCentre)
{
    cEdStageBack& back = LayerOf(pParent);
    const struct {
        WORD wId;
        int* pValue;
    } checks[] = {{IDC_BACK_SHOWN, &back.m_bShown},
                  {IDC_BACK_BY_COLOR, &back.m_bUseColor},
                  {IDC_BACK_FRONT, &back.m_bFront},
                  {IDC_BACK_AUTO_X, &back.m_bAutoX},
                  {IDC_BACK_AUTO_Y, &back.m_bAutoY}};
    m_vCheck.resize(5);
    for (int i = 0; i < 5; ++i) m_vCheck.At(i).m_Param.Set(checks[i].wId, checks[i].pValue);
    m_vEditStr.resize(1);
    // The picture path is capped at MAX_PATH - 1 characters, the same buffer size Browse uses.
    m_vEditStr.At(0).m_Param.Set(IDC_BACK_PICTURE, &back.m_strPicture, MAX_PATH - 1, FALSE);
    m_vEditInt.resize(1);
    m_vEditInt.At(0).m_Param.Set(IDC_BACK_COLOR, &back.m_nColor, 16, 207, IDC_BACK_COLOR_SPIN, 1);
    m_vEditDouble.resize(2);
    m_vEditDouble.At(0).m_Param.Set(IDC_BACK_SPEED_X, &back.m_dSpeedX, -640.0, 640.0, IDC_BACK_SPEED_X_SPIN, 0.01);
    m_vEditDouble.At(1).m_Param.Set(IDC_BACK_SPEED_Y, &back.m_dSpeedY, -480.0, 480.0, IDC_BACK_SPEED_Y_SPIN, 0.01);
    m_vButton.resize(1);
    m_vButton.At(0).m_Param.Set(IDC_BACK_BROWSE);
    m_vPreview.resize(1);
    m_vPreview.At(0).m_Param.Set(IDC_BACK_PREVIEW, kPreviewSize, kPreviewSize);
}

cStageBackDlg::~cStageBackDlg()
{
    Destroy();
}

void cStageBackDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    InitCtrlGroups(m_vCheck);
    InitCtrlGroups(m_vEditStr);
    InitCtrlGroups(m_vEditInt);
    InitCtrlGroups(m_vEditDouble);
    InitCtrlGroups(m_vButton);
    InitCtrlGroups(m_vPreview);
    DataToCtrls();
    // Set before UpdateEnables, because Draw returns at once while this is 0 and the preview would
    // stay blank.
    m_bInitialised = 1;
    UpdateEnables();
}

LRESULT cStageBackDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    // Closing the window counts as cancel: the layer keeps its stored values.
    case WM_CLOSE: End(0); return TRUE;
    case WM_DRAWITEM:
        // The preview is owner-drawn and is repainted whenever Windows asks. Every WM_DRAWITEM is
        // reported as handled, whichever control sent it.
        if (wParam == IDC_BACK_PREVIEW) Draw();
        return TRUE;
    }
    return result;
}

void cStageBackDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_DLG_OK:
        // Controls are copied into the layer only here, before ending with 1.
        CtrlsToData();
        End(1);
        return;
    case IDC_DLG_CANCEL:
    case IDCANCEL: End(0); return;
    case IDC_BACK_BROWSE:
        if (HIWORD(wParam) == BN_CLICKED) Browse();
        break;
    }
    // OK and cancel have returned above, so only edits and the browse click reach this check.
    if (m_bInitialised && GetChangedCtrlId(wParam)) UpdateEnables();
}

void cStageBackDlg::UpdateEnables()
{
    cCtrlGroup<cCtrlCheck<int>>* pByColor = FindCtrl(m_vCheck, IDC_BACK_BY_COLOR);
    const BOOL bColor = pByColor && pByColor->m_Ctrl.GetCheck() == BST_CHECKED;
    EnableCtrl(m_vEditInt, IDC_BACK_COLOR, bColor);
    EnableCtrl(m_vEditStr, IDC_BACK_PICTURE, !bColor);
    EnableCtrl(m_vButton, IDC_BACK_BROWSE, !bColor);
    EnableCtrl(m_vEditDouble, IDC_BACK_SPEED_X, !bColor);
    EnableCtrl(m_vEditDouble, IDC_BACK_SPEED_Y, !bColor);
    EnableCtrl(m_vCheck, IDC_BACK_AUTO_X, !bColor);
    EnableCtrl(m_vCheck, IDC_BACK_AUTO_Y, !bColor);
    Draw();
}

// The palette colour of the number now typed.
void cStageBackDlg::Draw()
{
    if (!m_bInitialised || m_vPreview.empty()) return;
    cCtrlBitmap& preview = m_vPreview.At(0).m_Ctrl;
    cCtrlGroup<cCtrlEditVal<int>>* pColor = FindCtrl(m_vEditInt, IDC_BACK_COLOR);
    if (!preview.GetHwnd() || !pColor) return;
    // The typed value goes through the edit's Clamp before it indexes the palette, and it is
    // masked to its low byte. The preview therefore shows a colour even while the number is half
    // typed.
    const int nColor = pColor->m_Ctrl.Clamp(pColor->m_Ctrl.GetValue());
    preview.GetWork().FillQuad(&g_BmpPalette.palette[nColor & 0xFF]);
    // The colour is filled into the work bitmap first, then copied to the control's window in one
    // blit.
    BitBlt(preview.GetWnd().GetDC(), 0, 0, kPreviewSize, kPreviewSize, preview.GetWork().GetDC(), 0, 0, SRCCOPY);
}

void cStageBackDlg::Browse()
{
    char szPath[MAX_PATH] = "";
    if (!OpenFileDialog(m_hWnd, szPath, sizeof(szPath), "bmp\\back\\", "ビットマップの選択", "BitmapFile ( *.bmp )", "bmp",
                        FALSE, nullptr))
        return;
    // A cancelled dialog, or a path that MakeRelativePath refuses, leaves the edit as it was.
    if (!MakeRelativePath(szPath)) return;
    SetDlgItemTextA(m_hWnd, IDC_BACK_PICTURE, szPath);
}
