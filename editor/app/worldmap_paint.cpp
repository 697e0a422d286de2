// Painting of the world-map window: background, chips, event icons with their world numbers,
// the grid and the cursor, then the status bar's cell.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "editor_globals.h"
#include "projectbitmaps.h"
#include "worldmap.h"
#include "worldmap_edit_state.h"
#include "worldmap_paint.h"
#include "worldmap_wnd.h"

namespace {

constexpr int kChipsPerRow = 5;
constexpr COLORREF kEventFrame = RGB(255, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kPickUpCursor = RGB(255, 0, 128);
constexpr COLORREF kCursor = RGB(128, 0, 255);

const cBitmap* ProjectBitmap(int n)
{
    // An index at or past the bitmap count gives null, so the callers draw without that sheet.
    return n < ProjectBitmaps.GetSize() ? &ProjectBitmaps[static_cast<size_t>(n)] : nullptr;
}

}  // namespace

void DrawWorldChip(cBitmap& dst, int x, int y, const cEdWorldMap& map, int nChip)
{
    const cBitmap* pSheet = ProjectBitmap(kBmpWorldChips);
    // A chip index from a file that names no chip draws nothing.
    if (!pSheet || nChip < 0 || nChip >= map.m_vChips.GetSize()) return;
    const int g = map.m_vChips[static_cast<size_t>(nChip)].m_nGraphic;
    // A chip with a negative graphic draws nothing.
    if (g < 0) return;
    // Graphic g sits at column g % 5 and row g / 5 of the sheet; graphic 7 is read from dots (64,
    // 32).
    dst.Blt(x, y, 32, 32, pSheet, g % kChipsPerRow * 32, g / kChipsPerRow * 32, FALSE);
}

void DrawWorldMap(cBitmap& dst, int cx, int cy, int nFirstX, int nFirstY)
{
    const cEdWorldMap& map = g_WorldMap;
    const cWorldMapEditState& state = WorldMapEditState;
    // The background colour is a palette index, masked to 0..255.
    dst.FillQuad(&g_BmpPalette.palette[map.m_nBackColor & 255]);
    const cBitmap* pBack = ProjectBitmap(kProjectWorldBackBitmap);
    // The picture scrolls with the map: its source is offset by 32 dots per scrolled cell.
    if (map.m_bUseBackPicture && pBack) dst.Blt(0, 0, cx, cy, pBack, nFirstX * 32, nFirstY * 32, TRUE);
    // The <= adds one extra row and column, which covers partial cells at the right and bottom
    // edges; cells past the map read -1 and draw nothing.
    for (int r = 0; r <= cy / 32; ++r) {
        for (int c = 0; c <= cx / 32; ++c) {
            const int nChip = WorldCellChip(map, nFirstX + c, nFirstY + r);
            if (nChip >= 0) DrawWorldChip(dst, c * 32, r * 32, map, nChip);
        }
    }
    const cBitmap* pEvents = ProjectBitmap(kBmpWorldEvents);
    dst.SetPen(PS_SOLID, 1, kEventFrame);
    for (const cEdWorldEvent& event : map.m_vEvents) {
        // Only the first page gives an event its icon and number, and events without pages are not
        // drawn.
        if (event.m_vPages.empty()) continue;
        const cEdWorldEventPage& page = event.m_vPages[0];
        // The 16-dot icon sits in the cell's upper right part, 15 dots in and 1 dot down.
        const int x = (event.m_nX - nFirstX) * 32 + 15;
        const int y = (event.m_nY - nFirstY) * 32 + 1;
        // Icons lying wholly outside the view are skipped.
        if (x < -32 || y < -32 || x > cx || y > cy) continue;
        // Source column 0 is used for a nonzero world number and 32 otherwise; the 32-dot graphic
        // is shrunk to 16.
        if (pEvents) dst.StretchBlt(x, y, 16, 16, pEvents, page.m_nWorldNo ? 0 : 32, page.m_nGraphic * 32, 32, 32, FALSE);
        dst.Box(x, y, 16, 16);
        if (page.m_nType == 0 && page.m_nWorldNo != 0) {
            char sz[16];
            snprintf(sz, sizeof(sz), "%d", page.m_nWorldNo);
            // Only pages of type 0 show their number. Wider numbers start further left: one digit
            // at x + 4, two at x, three or more at x - 8.
            const int nDigits = page.m_nWorldNo >= 100 ? 3 : page.m_nWorldNo >= 10 ? 2 : 1;
            dst.DrawText(nDigits == 1 ? x + 4 : nDigits == 2 ? x : x - 8, y, sz, kWhite, TRANSPARENT);
        }
    }
    dst.Grid(0, 0, cx, cy, 32, 32, kWhite);
    const CURSORENTRY& cursor = g_CursorStack.Top();
    const int nCursorX = (cursor.nIndex[0] - nFirstX) * 32, nCursorY = (cursor.nIndex[1] - nFirstY) * 32;
    // During a pick-up the box spans the drag from the start cell to the cursor in either
    // direction; otherwise it spans the brush from the cursor cell.
    if (state.m_bPickUpRunning) {
        dst.SetPen(PS_SOLID, 2, kPickUpCursor);
        const int nLeft = std::min(state.m_nPickX, cursor.nIndex[0]), nTop = std::min(state.m_nPickY, cursor.nIndex[1]);
        dst.Box((nLeft - nFirstX) * 32, (nTop - nFirstY) * 32, (std::abs(cursor.nIndex[0] - state.m_nPickX) + 1) * 32,
                (std::abs(cursor.nIndex[1] - state.m_nPickY) + 1) * 32);
    } else {
        dst.SetPen(PS_SOLID, 2, kCursor);
        dst.Box(nCursorX, nCursorY, state.m_nBrushWidth * 32, state.m_nBrushHeight * 32);
    }
    dst.ResetPen();
}

void cWorldMapDlg::Draw()
{
    // Nothing is drawn before OnInitDialog has set up the canvas, or after the window is gone.
    if (!m_bInitialised || !m_hWnd) return;
    DrawWorldMap(m_Canvas.GetWork(), m_nUsableCx, m_nUsableCy, m_nScrollX, m_nScrollY);
    CopyToScreen(m_Canvas.GetWnd().GetDC());
    if (m_hStatusBar) {
        const CURSORENTRY& cursor = g_CursorStack.Top();
        char szText[64];
        snprintf(szText, sizeof(szText), "座標 (%d,%d)", cursor.nIndex[0], cursor.nIndex[1]);
        // 255 addresses the simple-mode part that CreateBars switched the status bar to.
        SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, reinterpret_cast<LPARAM>(szText));
    }
}
