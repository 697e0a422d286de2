/*
 * Edits the world map's size, start cell, background colour and background picture through control
 * groups bound to fields. Width and height are bound to the dialog's own copies, so the map is
 * resized only by SetSize on OK; the start cell, colour, picture flag and path are bound straight
 * to g_WorldMap. On OK the controls are read back, the map is resized, and the background bitmap
 * is reloaded when a path is set. The owner checks for IDOK and validates the map afterwards.
 */
#include "worldmap_setting_dlg.h"

#include "editor_globals.h"
#include "filedialogs.h"
#include "projectbitmaps.h"
#include "worldmap.h"
#include "worldmap_ids.h"

cWorldMapSettingDlg::cWorldMapSettingDlg(cDlg* pParent, cModelessList* pList)
    : cDlg(IDD_WORLD_SETTINGS, pParent, kWndDialog, pList)
{
    SetMetrics(0, 0, 100, 100, 640, 480, 0, FALSE, 0, 0, 0, 0);
    cEdWorldMap& map = g_WorldMap;
    m_nWidth = map.m_nWidth;
    m_nHeight = map.m_nHeight;
    m_vEditVal.resize(5);
    // Width runs 20..200 and height 15..150; the upper limits equal the brush's kWorldBrushWidth
    // and kWorldBrushHeight.
    m_vEditVal.At(0).m_Param.Set(IDC_WS_WIDTH, &m_nWidth, 20, 200, IDC_WS_WIDTH_SPIN, 1);
    m_vEditVal.At(1).m_Param.Set(IDC_WS_HEIGHT, &m_nHeight, 15, 150, IDC_WS_HEIGHT_SPIN, 1);
    // The start cell may reach the largest map; the owner's Validate clamps it to the chosen size.
    m_vEditVal.At(2).m_Param.Set(IDC_WS_START_X, &map.m_nStartX, 0, 199, IDC_WS_START_X_SPIN, 1);
    m_vEditVal.At(3).m_Param.Set(IDC_WS_START_Y, &map.m_nStartY, 0, 149, IDC_WS_START_Y_SPIN, 1);
    m_vEditVal.At(4).m_Param.Set(IDC_WS_BACK_COLOR, &map.m_nBackColor, 16, 207, IDC_WS_BACK_COLOR_SPIN, 1);
    m_vCheck.resize(1);
    m_vCheck.At(0).m_Param.Set(IDC_WS_USE_BACK, &map.m_bUseBackPicture);
    m_vEditStr.resize(1);
    // The path edit takes at most MAX_PATH - 1 characters.
    m_vEditStr.At(0).m_Param.Set(IDC_WS_BACK_PICTURE, &map.m_strBackPicture, MAX_PATH - 1, FALSE);
    m_vButton.resize(1);
    m_vButton.At(0).m_Param.Set(IDC_WS_BACK_BROWSE);
}

cWorldMapSettingDlg::~cWorldMapSettingDlg()
{
    Destroy();
}

void cWorldMapSettingDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    InitCtrlGroups(m_vEditVal);
    InitCtrlGroups(m_vCheck);
    InitCtrlGroups(m_vEditStr);
    InitCtrlGroups(m_vButton);
    // The groups are set up before DataToCtrls fills them from the bound fields.
    DataToCtrls();
}

LRESULT cWorldMapSettingDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_CLOSE: End(0); return TRUE;
    case WM_DRAWITEM:
        // The owner-drawn swatch is painted from the colour edit's current text, not from the
        // map's stored colour, so it follows typing before OK.
        if (wParam == IDC_WS_SWATCH) {
            const DRAWITEMSTRUCT* p = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            DrawSwatch(p->hDC, p->rcItem);
            return TRUE;
        }
        break;
    default: break;
    }
    return result;
}

// The palette colour that the colour edit names.
void cWorldMapSettingDlg::DrawSwatch(HDC hdc, const RECT& rc)
{
    // Text that is not a number reads as 0, and & 255 keeps the index inside the palette.
    const int nColour = static_cast<int>(GetDlgItemInt(m_hWnd, IDC_WS_BACK_COLOR, nullptr, FALSE)) & 255;
    const RGBQUAD& q = g_BmpPalette.palette[nColour];
    HBRUSH hBrush = CreateSolidBrush(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue));
    FillRect(hdc, &rc, hBrush);
    DeleteObject(hBrush);
}

void cWorldMapSettingDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_WS_BACK_COLOR:
        // Each change of the colour text repaints the swatch.
        if (HIWORD(wParam) == EN_CHANGE) InvalidateRect(GetDlgItem(m_hWnd, IDC_WS_SWATCH), nullptr, FALSE);
        break;
    case IDC_WS_BACK_BROWSE:
        BrowseFileIntoEdit(m_hWnd, IDC_WS_BACK_PICTURE, "bmp\\", "背景画像の選択", "BitmapFile ( *.bmp )", "bmp");
        break;
    case IDOK: OnOk(); break;
    case IDCANCEL: End(0); break;
    default: break;
    }
}

void cWorldMapSettingDlg::OnOk()
{
    // Controls are read back first, so m_nWidth and m_nHeight hold the entered size.
    CtrlsToData();
    cEdWorldMap& map = g_WorldMap;
    map.SetSize(m_nWidth, m_nHeight);
    // An empty path keeps the loaded picture, and the reload also needs the project's bitmap list
    // to reach the background slot.
    if (!map.m_strBackPicture.IsEmpty() && ProjectBitmaps.GetSize() > kProjectWorldBackBitmap) {
        cBitmap& back = ProjectBitmaps[kProjectWorldBackBitmap];
        back.Release();
        back.Load(map.m_strBackPicture.GetStr(), 0, FALSE, 0, 0);
    }
    End(IDOK);
}
