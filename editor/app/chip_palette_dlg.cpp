/*
 * Draws the world-map chips of g_WorldMap into an off-screen canvas, five per row, starting at the
 * scroll bar's first visible row, and outlines the chip WorldMapEditState has selected. A left
 * click turns the chip under the pointer into a one-chip brush. Sizing, scrolling and most other
 * handled messages redraw through Draw. The window's place comes from EditConfig when the dialog
 * is built and is written back on WM_DESTROY. m_bInitialised, set at the end of OnInitDialog,
 * gates both Draw and that save.
 */
#include "chip_palette_dlg.h"

#include <algorithm>
#include <cstdio>

#include "editor_globals.h"
#include "editor_records.h"
#include "project_paths.h"
#include "resource.h"
#include "worldmap.h"
#include "worldmap_edit_state.h"
#include "worldmap_ids.h"
#include "worldmap_paint.h"

namespace {

// Five chips of 32 dots make 160, kClientCx, so one row fills the client width exactly.
constexpr int kChipsPerRow = 5;
constexpr int kClientCx = 160;
constexpr int kMinCy = 32;
constexpr int kMaxCy = 64;
constexpr int kBackColour = 53;
constexpr COLORREF kSelectionColour = RGB(127, 0, 255);

int ChipRows()
{
    // Rounds up to whole rows: 12 chips give (12 + 4) / 5 = 3 rows, and no chips give 0.
    return (g_WorldMap.m_vChips.GetSize() + kChipsPerRow - 1) / kChipsPerRow;
}

}  // namespace

cChipPaletteDlg::cChipPaletteDlg(cDlg* pParent, cModelessList* pList)
    : cDlg(IDD_CHIP_PALETTE, pParent, kWndDialog, pList)
{
    const cEdWindowPos& pos = EditConfig.m_aWindowPos[kWndMapChipPalette];
    // Without a saved position the palette opens against the parent's right edge, 10 dots below
    // its top.
    if (pos.m_bValid) {
        SetSavedPos(pos.m_nX, pos.m_nY);
    } else if (pParent && pParent->GetHwnd()) {
        RECT rc = {};
        GetWindowRect(pParent->GetHwnd(), &rc);
        SetSavedPos(rc.right, rc.top + 10);
    }
    SetMetrics(kClientCx, kMaxCy, kClientCx, kMinCy, kClientCx, kMaxCy, WS_POPUP | WS_CAPTION | WS_THICKFRAME, FALSE, 0,
               1, 0, 2);
}

cChipPaletteDlg::~cChipPaletteDlg()
{
    Destroy();
}

void cChipPaletteDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    m_bMouseInput = 1;
    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE, "", m_hWnd, IDC_CHIP_STATUS);
    SendMessageA(m_hStatusBar, SB_SIMPLE, TRUE, 0);
    BITMAP_PARAM canvas;
    canvas.Set(IDC_CANVAS, kClientCx, kMaxCy);
    m_Canvas.Init(this, &canvas);
    PlaceCanvas();
    UpdateScrollRange();
    m_bInitialised = 1;
    DataToCtrls();
}

void cChipPaletteDlg::UpdateScrollRange()
{
    // The last chip row may be scrolled to the top, and max keeps the range 0 .. 0 when there are
    // no chips. The page is the number of whole 32-dot rows shown, so a 64-dot client gives 2.
    m_VScroll.SetRange(0, std::max(ChipRows() - 1, 0));
    m_VScroll.SetPage(m_nUsableCy / 32);
    m_nFirstRow = m_VScroll.GetPos();
}

LRESULT cChipPaletteDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base procedure always runs first. Its result matters only for unlisted messages, where a
    // nonzero result still leads to Draw.
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_DESTROY:
        OnDestroy(hWnd);
        return 1;
    case WM_CLOSE: return 1;  // the palette closes only with the world map or a mode change
    case WM_SIZE:
        PlaceCanvas();
        UpdateScrollRange();
        break;
    case WM_VSCROLL: m_nFirstRow = m_VScroll.GetPos(); break;
    case WM_LBUTTONDOWN: OnClick(); break;
    case WM_DRAWITEM:
        // The owner-drawn canvas is only copied from the work bitmap here; this case returns
        // before Draw, so nothing is redrawn.
        if (wParam == IDC_CANVAS)
            BitBlt(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hDC, 0, 0, m_nUsableCx, m_nUsableCy,
                   m_Canvas.GetWork().GetDC(), 0, 0, SRCCOPY);
        return 1;
    case WM_INITDIALOG: break;
    default:
        if (!result) return 0;
    }
    Draw();
    return 1;
}

void cChipPaletteDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    if (LOWORD(wParam) == ID_WORLD_PEN) WorldMapEditState.SetPenMode(0);
}

// The chip under the pointer becomes a one-chip brush.
void cChipPaletteDlg::OnClick()
{
    UpdateMouse(TRUE, 0);
    // Clicks right of the five columns, or above or left of the canvas, are ignored.
    if (m_Mouse.x < 0 || m_Mouse.y < 0 || m_Mouse.x >= kChipsPerRow * 32) return;
    cWorldMapEditState& state = WorldMapEditState;
    // For example, a pointer at (70, 40) with first row 3 selects (3 + 1) * 5 + 70 / 32 = 22.
    state.m_nSelection = (m_nFirstRow + m_Mouse.y / 32) * kChipsPerRow + m_Mouse.x / 32;
    state.Brush(0, 0) = state.m_nSelection;
    state.m_nBrushWidth = state.m_nBrushHeight = 1;
}

void cChipPaletteDlg::OnDestroy(HWND hWnd)
{
    if (m_bInitialised) {
        RECT rc = {};
        GetWindowRect(hWnd, &rc);
        // The stored size is the usable client size, while the position is the window's top-left
        // corner.
        EditConfig.m_aWindowPos[kWndMapChipPalette].Set(rc.left, rc.top, m_nUsableCx, m_nUsableCy);
        EditConfig.Save(kEditConfigPath);
    }
    m_bInitialised = 0;
}

void cChipPaletteDlg::Draw()
{
    if (!m_bInitialised || !m_hWnd) return;
    const cEdWorldMap& map = g_WorldMap;
    const int nSelection = WorldMapEditState.m_nSelection;
    cBitmap& dst = m_Canvas.GetWork();
    dst.FillQuad(&g_BmpPalette.palette[kBackColour]);
    // Exactly two rows are drawn whatever the window height. Cells past the last chip keep the
    // background colour.
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < kChipsPerRow; ++c) {
            const int nChip = (m_nFirstRow + r) * kChipsPerRow + c;
            if (nChip < map.m_vChips.GetSize()) DrawWorldChip(dst, c * 32, r * 32, map, nChip);
        }
    }
    if (nSelection >= 0) {
        dst.SetPen(PS_SOLID, 2, kSelectionColour);
        // The column is the selection modulo five, and the row is counted from the first visible
        // row. Selection 22 with first row 3 is boxed at (64, 32).
        dst.Box(nSelection % kChipsPerRow * 32, (nSelection / kChipsPerRow - m_nFirstRow) * 32, 32, 32);
        dst.ResetPen();
    }
    BitBlt(m_Canvas.GetWnd().GetDC(), 0, 0, m_nUsableCx, m_nUsableCy, dst.GetDC(), 0, 0, SRCCOPY);
    // The status text stays empty when nothing is selected or the selection is past the last chip.
    char szText[64] = "";
    if (nSelection >= 0 && nSelection < map.m_vChips.GetSize())
        snprintf(szText, sizeof(szText), "%d : %s", nSelection, map.m_vChips[static_cast<size_t>(nSelection)].m_strLabel.GetStr());
    SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, reinterpret_cast<LPARAM>(szText));
}
