// Mouse editing of the stage-edit window: the tools of the left button, the selection of the
// right button, the keys that act on a selection, dragging beyond the edge, and the undo
// snapshots they take.
#include "stage_edit_wnd.h"

#include <algorithm>

#include "msgbox.h"
#include "editor_globals.h"
#include "palette_entries.h"
#include "palette_wnd.h"
#include "stage.h"
#include "stage_tools.h"

namespace {

// The wait cursor while a tool works on many cells.
class cWaitCursor {
public:
    // The destructor restores the arrow cursor on every way out of the tool, early returns
    // included.
    cWaitCursor() { SetWaitCursor(); }
    ~cWaitCursor() { SetArrowCursor(); }
};

// The selection rectangle between the right-button start cell and the present cursor cell, in
// either drag direction.
CELLRECT SelectionRect()
{
    const CURSORCELL& cursor = StageEditState.m_Cursor.Get();
    return CELLRECT::FromCorners(StageEditState.m_nSelStartX, StageEditState.m_nSelStartY, cursor.nX, cursor.nY);
}

}  // namespace

void cStageEditWnd::PushUndo(int nMask)
{
    StageEditState.PushUndo(g_Stage, nMask);
    UpdateUndoButtons();
    UpdateUndoMenu();
}

void cStageEditWnd::PushUndoForLayer()
{
    // With Shift the tools act on every layer, so the snapshot then covers every layer too.
    PushUndo(IsShiftHeld() ? kUndoAll : UndoFlagOfLayer(StageEditState.m_nLayer));
}

void cStageEditWnd::ClearUndo()
{
    StageEditState.ClearHistory();
    UpdateUndoButtons();
    UpdateUndoMenu();
}

void cStageEditWnd::ResizeUndo()
{
    StageEditState.ResizeHistory(g_Stage);
    UpdateUndoButtons();
    UpdateUndoMenu();
}

bool IsShiftHeld()
{
    return (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
}

void cStageEditWnd::CursorFromMouse()
{
    UpdateMouse(TRUE, 0);
    int x = m_Mouse.x, y = m_Mouse.y;
    // Outside the usable area the mouse is clamped to its edge so a drag keeps the cursor on the
    // edge cell; inside it, a point past the stage's last column or row returns early and the
    // cursor keeps its previous cell.
    const bool bInside = x >= 0 && y >= 0 && x < m_nUsableCx && y < m_nUsableCy;
    if (!bInside) {
        x = std::min(std::max(x, 0), m_nUsableCx - 1);
        y = std::min(std::max(y, 0), m_nUsableCy - 1);
    }
    const int nColumn = x / kCellDots, nRow = y / kCellDots;
    if (bInside && (m_nScrollX + nColumn >= g_Stage.m_nWidth || m_nScrollY + nRow >= g_Stage.m_nHeight)) return;
    CURSORCELL& cursor = StageEditState.m_Cursor.Get();
    cursor.nX = m_nScrollX + nColumn;
    cursor.nY = m_nScrollY + nRow;
    cursor.nViewX = nColumn * kCellDots;
    cursor.nViewY = nRow * kCellDots;
}

void cStageEditWnd::OnMouse(UINT uMsg)
{
    cStageEditState& state = StageEditState;
    if (!state.m_bStageOpen) return;
    CursorFromMouse();
    // Left-button tools run only while the cursor is not the selection cursor; a right double
    // click opens the entry editor, and every other message goes to SelectTool.
    if (uMsg == WM_LBUTTONDOWN) state.m_bStageChanged = 1;  // every left click counts as a change
    if (state.m_nCursorKind != kCursorSelect) {
        switch (state.m_nPenMode) {
        case kPenNormal: PenTool(uMsg); break;
        case kPenLine: LineTool(uMsg); break;
        case kPenRect: RectTool(uMsg); break;
        case kPenFill: FillTool(uMsg); break;
        case kPenEdit:
            if (uMsg == WM_LBUTTONDOWN) EditEntryAtCursor();
            break;
        default: break;
        }
    }
    if (uMsg == WM_RBUTTONDBLCLK) EditEntryAtCursor();
    else SelectTool(uMsg);
    if (uMsg == WM_LBUTTONDOWN || uMsg == WM_RBUTTONDOWN) SetFocus(m_hWnd);
}

void cStageEditWnd::PenTool(UINT uMsg)
{
    // Held counts either the live key state or the button state UpdateMouse recorded.
    const bool bLeftHeld = (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0 || m_Mouse.bLeft;
    // One snapshot per stroke, taken at button-down; moves with the button held add to that same
    // stroke.
    if (uMsg == WM_LBUTTONDOWN) PushUndo(kUndoAll);
    if (uMsg == WM_LBUTTONDOWN || (uMsg == WM_MOUSEMOVE && bLeftHeld)) {
        const CURSORCELL& cursor = StageEditState.m_Cursor.Get();
        PlacePen(g_Stage, StageEditState, IsShiftHeld(), cursor.nX, cursor.nY);
    }
}

void cStageEditWnd::LineTool(UINT uMsg)
{
    cStageEditState& state = StageEditState;
    const CURSORCELL& cursor = state.m_Cursor.Get();
    // Down only records the start and begins the drag; the preview is drawn by the canvas, and the
    // whole line is placed at button-up with a single snapshot.
    if (uMsg == WM_LBUTTONDOWN) {
        state.m_nLineStartX = cursor.nX;
        state.m_nLineStartY = cursor.nY;
        state.m_bDragging = 1;
    } else if (uMsg == WM_LBUTTONUP && state.m_bDragging) {
        cWaitCursor wait;
        PushUndoForLayer();
        PlaceLine(g_Stage, state, IsShiftHeld(), state.m_nLineStartX, state.m_nLineStartY, cursor.nX, cursor.nY);
        state.m_bDragging = 0;
    }
}

void cStageEditWnd::RectTool(UINT uMsg)
{
    cStageEditState& state = StageEditState;
    const CURSORCELL& cursor = state.m_Cursor.Get();
    if (uMsg == WM_LBUTTONDOWN) {
        state.m_nRectStartX = cursor.nX;
        state.m_nRectStartY = cursor.nY;
        state.m_bDragging = 1;
    }
    // While dragging, the rectangle size is updated on every message so the canvas preview follows
    // the cursor; at button-up the start is moved to the top-left corner before PlaceRect uses it.
    if (!state.m_bDragging) return;
    const CELLRECT rect = CELLRECT::FromCorners(state.m_nRectStartX, state.m_nRectStartY, cursor.nX, cursor.nY);
    state.m_nRectW = rect.Width();
    state.m_nRectH = rect.Height();
    if (uMsg == WM_LBUTTONUP) {
        cWaitCursor wait;
        PushUndoForLayer();
        state.m_nRectStartX = rect.nLeft;
        state.m_nRectStartY = rect.nTop;
        PlaceRect(g_Stage, state, IsShiftHeld(), rect);
        state.m_bDragging = 0;
    }
}

void cStageEditWnd::FillTool(UINT uMsg)
{
    if (uMsg != WM_LBUTTONDOWN) return;
    cWaitCursor wait;
    PushUndo(UndoFlagOfLayer(StageEditState.m_nLayer));
    const CURSORCELL& cursor = StageEditState.m_Cursor.Get();
    // The snapshot is already taken when FillRegion fails; the failure is only reported.
    if (!FillRegion(g_Stage, StageEditState, cursor.nX, cursor.nY)) OutOfMemory();
}

// The right button drags a rectangle on the stage that becomes the pen; a plain right click
// picks one cell.
void cStageEditWnd::SelectTool(UINT uMsg)
{
    cStageEditState& state = StageEditState;
    const CURSORCELL& cursor = state.m_Cursor.Get();
    if (uMsg == WM_RBUTTONDOWN) {
        state.m_nSelStartX = cursor.nX;
        state.m_nSelStartY = cursor.nY;
        state.m_nCursorKind = kCursorSelect;
        state.m_nSelIndex = -1;
        state.m_bDragging = 1;
        // The button-down is then handled as a move, so a plain right click sets a 1 x 1 pen at
        // once.
        uMsg = WM_MOUSEMOVE;
    }
    if (state.m_nCursorKind != kCursorSelect || !state.m_bDragging) return;
    const CELLRECT rect = SelectionRect();
    if (uMsg == WM_MOUSEMOVE) {
        state.m_nPenW = rect.Width();
        state.m_nPenH = rect.Height();
    } else if (uMsg == WM_RBUTTONUP) {
        cWaitCursor wait;
        CopySelectionToPen(g_Stage, state, IsShiftHeld(), rect);
        // SetPenMode is called with the mode already in force after the pen's contents have
        // changed.
        state.SetPenMode(state.m_nPenMode);
        state.m_bDragging = 0;
    }
}

// D cuts the selection into the pen, Q clears it, R turns its charas.
void cStageEditWnd::OnSelectionKey(WPARAM vk)
{
    cStageEditState& state = StageEditState;
    // The keys act only during a live right-button selection drag, and only D, Q and R take a
    // snapshot.
    if (!state.m_bStageOpen || state.m_nCursorKind != kCursorSelect || !state.m_bDragging) return;
    if (vk != 'D' && vk != 'Q' && vk != 'R') return;
    cWaitCursor wait;
    const bool bAll = IsShiftHeld();
    const CELLRECT rect = SelectionRect();
    PushUndoForLayer();
    switch (vk) {
    case 'D':
        CopySelectionToPen(g_Stage, state, bAll, rect);
        ClearSelection(g_Stage, state, bAll, rect);
        state.SetPenMode(state.m_nPenMode);
        state.m_bDragging = 0;
        break;
    case 'Q': ClearSelection(g_Stage, state, bAll, rect); break;
    case 'R': ReverseSelectedCharas(g_Stage, state, bAll, rect); break;
    }
    state.m_bStageChanged = 1;
}

// A drag that left the window goes on: the cursor stays on the edge cell and the view
// scrolls toward the mouse.
void cStageEditWnd::OnIdle()
{
    if (!m_hWnd || !StageEditState.m_bStageOpen) return;
    UpdateMouse(TRUE, kMouseAll);
    const bool bInside = m_Mouse.x >= 0 && m_Mouse.y >= 0 && m_Mouse.x < m_nUsableCx && m_Mouse.y < m_nUsableCy;
    cStageEditState& state = StageEditState;
    // Only a drag whose mouse is outside the usable area is handled here; inside, the normal mouse
    // messages drive the tools.
    if (bInside || !state.m_bDragging) return;
    CursorFromMouse();
    if (state.m_nCursorKind == kCursorSelect) {
        // Pressing the button again outside ends the drag without applying it; releasing it
        // completes the selection or places the line or rectangle as an up message would.
        if (m_Mouse.bRightPressed) {
            state.m_bDragging = 0;
            return;
        }
        if (m_Mouse.bRight) SelectTool(WM_MOUSEMOVE);
        else if (m_Mouse.bRightReleased) SelectTool(WM_RBUTTONUP);
    } else if (state.m_nPenMode == kPenLine || state.m_nPenMode == kPenRect) {
        if (m_Mouse.bLeftPressed) {
            state.m_bDragging = 0;
            return;
        }
        const UINT uMsg = m_Mouse.bLeft ? WM_MOUSEMOVE : (m_Mouse.bLeftReleased ? WM_LBUTTONUP : 0);
        if (uMsg == WM_MOUSEMOVE || uMsg == WM_LBUTTONUP) (state.m_nPenMode == kPenLine ? LineTool(uMsg) : RectTool(uMsg));
    }
    // The view scrolls only while a button is held, and the cursor is recomputed afterwards
    // against the new scroll position.
    if (m_Mouse.bLeft || m_Mouse.bRight) {
        AutoScroll(&m_nScrollX, &m_nScrollY);
        CursorFromMouse();
    }
    Draw();
}

namespace {

// The placed entry of a layer at a cell, null when the cell is empty there.
template <class T>
T* PlacedAt(cVector<T>& grid, int nCell)
{
    // Null for an index outside the grid or a cell whose graphic is zero.
    if (nCell < 0 || nCell >= grid.GetSize() || !grid.At(nCell).m_nGraphic) return nullptr;
    return &grid.At(nCell);
}

bool IsPlaced(int nLayer, int nCell)
{
    switch (nLayer) {
    case kLayerBlocks: return PlacedAt(g_Stage.m_vBlock, nCell) != nullptr;
    case kLayerCharas: return PlacedAt(g_Stage.m_vChara, nCell) != nullptr;
    case kLayerItems: return PlacedAt(g_Stage.m_vItem, nCell) != nullptr;
    default: return false;
    }
}

}  // namespace

void cStageEditWnd::EditEntryAtCursor()
{
    // Rows are indexed by the current layer and list the other two layers in the order they are
    // tried.
    static const int kOtherLayers[kLayerCount][2] = {
        {kLayerCharas, kLayerItems}, {kLayerItems, kLayerBlocks}, {kLayerCharas, kLayerBlocks}};
    cStageEditState& state = StageEditState;
    const CURSORCELL& cursor = state.m_Cursor.Get();
    if (cursor.nX < 0 || cursor.nY < 0 || cursor.nX >= g_Stage.m_nWidth || cursor.nY >= g_Stage.m_nHeight) return;
    const int nCell = g_Stage.CellIndex(cursor.nX, cursor.nY);
    // When the current layer is empty at the cell, the layer is switched for the time being to the
    // first other layer with an entry there; with none, nothing opens.
    if (!IsPlaced(state.m_nLayer, nCell)) {
        const int* pOthers = kOtherLayers[state.m_nLayer];
        const int nLayer = IsPlaced(pOthers[0], nCell) ? pOthers[0] : IsPlaced(pOthers[1], nCell) ? pOthers[1] : -1;
        if (nLayer < 0) return;
        state.SetLayerTemp(nLayer);
    }
    const int nKind = state.m_nLayer;  // the layers and the entry kinds share their numbers
    state.m_nEditOwner = kEditPlaced;
    // Only the pointer of the kind being edited is replaced; the other two keep their earlier
    // values.
    state.m_lpEditBlock = nKind == kLayerBlocks ? PlacedAt(g_Stage.m_vBlock, nCell) : state.m_lpEditBlock;
    state.m_lpEditChara = nKind == kLayerCharas ? PlacedAt(g_Stage.m_vChara, nCell) : state.m_lpEditChara;
    state.m_lpEditItem = nKind == kLayerItems ? PlacedAt(g_Stage.m_vItem, nCell) : state.m_lpEditItem;
    // Every modeless window is disabled before the palette's sheet opens on the entry.
    g_ModelessList.EnableAll(FALSE);
    if (cPaletteWnd* pHolder = GetPaletteWnd(kStagePalette, nKind)) pHolder->OpenSheet(this);
}
