/*
 * Runs the world-map editor window, one instance held in s_pWorldMapDlg, editing the global
 * g_WorldMap through the shared WorldMapEditState. Mouse messages first set the map cursor from
 * the mouse position; then the pen stamps or places brushes, and the right-drag pick-up fills the
 * chip brush. Edits call RecordUndoPoint before changing the map, which pushes a snapshot and
 * empties redo. Mode changes swap the single open palette window. Edits set the modified flag that
 * AskSave checks on close. Most handled messages end in Draw, which repaints the canvas and the
 * status bar.
 */
#include "worldmap_wnd.h"

#include <algorithm>
#include <cstdio>

#include "chip_palette_dlg.h"
#include "event_palette_dlg.h"
#include "editor_globals.h"
#include "editor_records.h"
#include "msgbox.h"
#include "project_paths.h"
#include "resource.h"
#include "stage_edit_state.h"
#include "stage_edit_wnd.h"
#include "worldmap.h"
#include "worldmap_edit_state.h"
#include "worldmap_ids.h"
#include "worldmap_setting_dlg.h"
#include "world_event_dlg.h"

namespace {

// The view is at most 640 x 480 dots, which is also the canvas size, and at least 192 x 160.
constexpr int kViewMaxCx = 640;
constexpr int kViewMaxCy = 480;
constexpr int kViewMinCx = 192;
constexpr int kViewMinCy = 160;
constexpr DWORD kWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
const char kClearCaption[] = "データクリアの確認";

// Owns the world-map window object; it outlives its window until the next opening replaces it.
std::unique_ptr<cWorldMapDlg> s_pWorldMapDlg;

void SetModified()
{
    // The flag lives in the stage editor's state; Save, AskSave and the constructor clear it.
    StageEditState.m_bWorldMapChanged = 1;
}

}  // namespace

cWorldMapDlg* GetWorldMapDlg()
{
    return s_pWorldMapDlg.get();
}

void OpenWorldMapDlg(cDlg* pParent)
{
    // The edit state is reset before the window is created, because OnInitDialog opens the palette
    // of the current mode.
    WorldMapEditState.Reset(g_WorldMap);
    // The old object is destroyed before the new one is made, so two never exist at once.
    s_pWorldMapDlg.reset();
    s_pWorldMapDlg.reset(new cWorldMapDlg(pParent, &g_ModelessList));
    s_pWorldMapDlg->Create(kRunHideOthers | kRunDisableOthers, TRUE);
    if (s_pWorldMapDlg->GetHwnd()) SetFocus(s_pWorldMapDlg->GetHwnd());
    g_nEditorMode = 1;
}

void RecordWorldMapUndoPoint()
{
    // Does nothing while no window is open, so callers need not check.
    if (s_pWorldMapDlg && s_pWorldMapDlg->GetHwnd()) s_pWorldMapDlg->RecordUndoPoint();
}

int AskSaveWorldMap()
{
    // 1 means closing may go on; with no open window there is nothing to ask.
    return s_pWorldMapDlg && s_pWorldMapDlg->GetHwnd() ? s_pWorldMapDlg->AskSave() : 1;
}

cWorldMapDlg::cWorldMapDlg(cDlg* pParent, cModelessList* pList) : cDlg(IDD_WORLD_MAP, pParent, kWndDialog, pList)
{
    const cEdWindowPos& pos = EditConfig.m_aWindowPos[kWndWorldMap];
    int cx = kViewMaxCx, cy = kViewMaxCy;
    if (pos.m_bValid) {
        // A saved size is clamped into the allowed range: a saved width of 1000 becomes 640, and
        // 100 becomes 192.
        cx = std::min(std::max(pos.m_nWidth, kViewMinCx), kViewMaxCx);
        cy = std::min(std::max(pos.m_nHeight, kViewMinCy), kViewMaxCy);
        SetSavedPos(pos.m_nX, pos.m_nY);
    } else if (pParent && pParent->GetHwnd()) {
        RECT rc = {};
        GetWindowRect(pParent->GetHwnd(), &rc);
        SetSavedPos(rc.left, rc.top);
    }
    SetMetrics(cx, cy, kViewMinCx, kViewMinCy, kViewMaxCx, kViewMaxCy, kWindowStyle, TRUE, 1, 1, 0, 3);
    StageEditState.m_bWorldMapChanged = 0;
}

cWorldMapDlg::~cWorldMapDlg()
{
    m_pChipPalette.reset();
    m_pEventPalette.reset();
    Destroy();
    if (m_hPopupMenu) DestroyMenu(m_hPopupMenu);
}

void cWorldMapDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    m_bMouseInput = 1;
    CreateBars();
    UpdateModeMarks();
    UpdateUndoStates();
    BITMAP_PARAM canvas;
    canvas.Set(IDC_CANVAS, kViewMaxCx, kViewMaxCy);
    m_Canvas.Init(this, &canvas);
    PlaceCanvas();
    // Scroll ranges are counted in cells of the map's size.
    SetCellScrollRanges(g_WorldMap.m_nWidth, g_WorldMap.m_nHeight, &m_nScrollX, &m_nScrollY);
    // Draw and OnIdle do nothing while this is 0, so it is set only once the canvas exists.
    m_bInitialised = 1;
    OpenPalette();
    AddAccelerator(m_hWnd, IDR_STAGE_ACCEL);
    m_hPopupMenu = LoadMenuA(m_hInstance, MAKEINTRESOURCEA(IDR_WORLD_POPUP));
    DataToCtrls();
}

void cWorldMapDlg::CreateBars()
{
    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE, "", m_hWnd, IDC_WORLD_STATUS);
    SendMessageA(m_hStatusBar, SB_SIMPLE, TRUE, 0);
    m_hToolbar = CreateToolbarEx(m_hWnd, WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS, IDC_WORLD_TOOLBAR, 0, nullptr, 0,
                                 nullptr, 0, 16, 15, 16, 15, sizeof(TBBUTTON));
    TOOLBUTTON file[] = {
        MakeToolButton(STD_FILESAVE, ID_WORLD_SAVE, BTNS_BUTTON, "上書き保存"),
        MakeToolSeparator(),
        MakeToolButton(STD_UNDO, ID_WORLD_UNDO, BTNS_BUTTON, "元に戻す"),
        MakeToolButton(STD_REDOW, ID_WORLD_REDO, BTNS_BUTTON, "やり直し"),
        MakeToolSeparator(),
    };
    AddToolButtons(file, static_cast<int>(sizeof(file) / sizeof(file[0])));
    TOOLBUTTON modes[] = {
        MakeToolButton(0, ID_WORLD_TOOL_CHIPS, BTNS_CHECKGROUP, "マップチップパレット"),
        MakeToolButton(1, ID_WORLD_TOOL_EVENTS, BTNS_CHECKGROUP, "イベントパレット"),
    };
    AddToolButtonsFromFile(modes, 2, "e_bmp\\ToolBar_WorldPalette.bmp");
}

void cWorldMapDlg::UpdateModeMarks()
{
    const int nMode = WorldMapEditState.m_nMode;
    HMENU hMenu = GetMenu(m_hWnd);
    CheckMenuItem(hMenu, ID_WORLD_MODE_CHIPS, MF_BYCOMMAND | (nMode == kWorldModeChips ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(hMenu, ID_WORLD_MODE_EVENTS, MF_BYCOMMAND | (nMode == kWorldModeEvents ? MF_CHECKED : MF_UNCHECKED));
    SendMessageA(m_hToolbar, TB_SETSTATE, ID_WORLD_TOOL_CHIPS,
                 MAKELPARAM(TBSTATE_ENABLED | (nMode == kWorldModeChips ? TBSTATE_CHECKED : 0), 0));
    SendMessageA(m_hToolbar, TB_SETSTATE, ID_WORLD_TOOL_EVENTS,
                 MAKELPARAM(TBSTATE_ENABLED | (nMode == kWorldModeEvents ? TBSTATE_CHECKED : 0), 0));
}

void cWorldMapDlg::UpdateUndoStates()
{
    // Buttons and menu items are enabled only when the matching history holds a snapshot.
    const bool bUndo = !WorldMapEditState.m_Undo.Empty();
    const bool bRedo = !WorldMapEditState.m_Redo.Empty();
    SendMessageA(m_hToolbar, TB_SETSTATE, ID_WORLD_UNDO, MAKELPARAM(bUndo ? TBSTATE_ENABLED : 0, 0));
    SendMessageA(m_hToolbar, TB_SETSTATE, ID_WORLD_REDO, MAKELPARAM(bRedo ? TBSTATE_ENABLED : 0, 0));
    HMENU hMenu = GetMenu(m_hWnd);
    EnableMenuItem(hMenu, ID_WORLD_UNDO, MF_BYCOMMAND | (bUndo ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(hMenu, ID_WORLD_REDO, MF_BYCOMMAND | (bRedo ? MF_ENABLED : MF_GRAYED));
}

void cWorldMapDlg::RecordUndoPoint()
{
    // A failed push has already emptied both histories. Redo is emptied either way, because after
    // a new change its snapshots no longer follow from the map.
    WorldMapEditState.PushUndo(WorldMapEditState.m_Undo, g_WorldMap);
    WorldMapEditState.m_Redo.Clear();
    UpdateUndoStates();
}

// The palette window of the current mode; the other one is deleted.
void cWorldMapDlg::OpenPalette()
{
    // Both palettes are deleted first, so at most one exists afterwards.
    m_pChipPalette.reset();
    m_pEventPalette.reset();
    if (WorldMapEditState.m_nMode == kWorldModeChips) {
        m_pChipPalette.reset(new cChipPaletteDlg(this, m_pModelessList));
        m_pChipPalette->Create(0, TRUE);
    } else {
        m_pEventPalette.reset(new cEventPaletteDlg(this, m_pModelessList));
        m_pEventPalette->Create(0, TRUE);
    }
}

void cWorldMapDlg::RedrawPalette()
{
    if (m_pChipPalette) m_pChipPalette->Draw();
    if (m_pEventPalette) m_pEventPalette->Draw();
}

void cWorldMapDlg::SetMode(int nMode)
{
    // Nothing is rebuilt when the mode was already set or is invalid.
    if (!WorldMapEditState.SetMode(nMode)) return;
    UpdateModeMarks();
    OpenPalette();
}

int cWorldMapDlg::Save()
{
    // On failure the modified flag stays set, so a later close asks again.
    if (!g_WorldMap.Save(kWorldMapPath)) {
        ErrorMsgf("ワールドマップを保存できませんでした。\n%s", kWorldMapPath);
        return 0;
    }
    StageEditState.m_bWorldMapChanged = 0;
    return 1;
}

int cWorldMapDlg::AskSave()
{
    if (!StageEditState.m_bWorldMapChanged) return 1;
    switch (MessageBoxA(m_hWnd, "ワールドマップが変更された可能性があります。\n保存しますか？", "保存確認", MB_YESNOCANCEL)) {
    // 0 tells the caller to stop closing.
    case IDCANCEL: return 0;
    // A failed save also answers 0, which keeps the window open.
    case IDYES: return Save();
    default: {
        // The declined edits are dropped, so that no later save writes them after all.
        cEdWorldMap saved;
        // If the file cannot be read, the edited map stays in memory but is marked unmodified.
        if (saved.Load(kWorldMapPath)) g_WorldMap = saved;
        StageEditState.m_bWorldMapChanged = 0;
        return 1;
    }
    }
}

LRESULT cWorldMapDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base handler runs first; its result decides only for messages not listed below.
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_DESTROY:
        OnDestroy(hWnd);
        return 1;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE) return 1;  // the window cannot be minimised
        return 0;
    case WM_SIZE:
        PlaceCanvas();
        // A new size changes how many cells fit, so the scroll ranges are recomputed.
        SetCellScrollRanges(g_WorldMap.m_nWidth, g_WorldMap.m_nHeight, &m_nScrollX, &m_nScrollY);
        break;
    case WM_CLOSE:
        if (AskSave()) End(0);
        return 1;
    case WM_KEYDOWN:
        // Space toggles the mode, as ID_WORLD_TOGGLE_MODE does.
        if (wParam == VK_SPACE) SetMode(WorldMapEditState.m_nMode == kWorldModeChips ? kWorldModeEvents : kWorldModeChips);
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: OnMouse(uMsg); break;
    case WM_HSCROLL: m_nScrollX = m_HScroll.GetPos(); break;
    case WM_VSCROLL: m_nScrollY = m_VScroll.GetPos(); break;
    case WM_DRAWITEM:
        if (wParam == IDC_CANVAS) CopyToScreen(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hDC);
        // The owner-drawn canvas is copied from the work bitmap without redrawing the map.
        return 1;
    case WM_INITDIALOG: break;
    default:
        // Unlisted messages that the base did not handle return 0 without a redraw; every message
        // reaching the end is redrawn.
        if (!result) return 0;
    }
    Draw();
    return 1;
}

void cWorldMapDlg::OnDestroy(HWND hWnd)
{
    m_pChipPalette.reset();
    m_pEventPalette.reset();
    // The position and usable size are saved only for a window that finished OnInitDialog.
    if (m_bInitialised) {
        RECT rc = {};
        GetWindowRect(hWnd, &rc);
        EditConfig.m_aWindowPos[kWndWorldMap].Set(rc.left, rc.top, m_nUsableCx, m_nUsableCy);
        EditConfig.Save(kEditConfigPath);
    }
    m_bInitialised = 0;
    // The history goes with the window; the next opening starts afresh through Reset.
    WorldMapEditState.ClearHistory();
    // The object outlives its window until the next opening or the program's end, when the
    // registry of modeless windows may be gone already: it leaves the registry now.
    if (m_pModelessList) m_pModelessList->Remove(this);
    m_pModelessList = nullptr;
    // The stage editor is told last, after the registry no longer lists this window.
    if (g_pStageEditWnd) g_pStageEditWnd->OnWorldMapClosed();
}

void cWorldMapDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const UINT nId = LOWORD(wParam);
    switch (nId) {
    case ID_WORLD_SAVE:
    case ID_WORLD_SAVE_KEY: Save(); break;
    case ID_WORLD_EXIT: PostMessageA(m_hWnd, WM_CLOSE, 0, 0); break;
    case ID_WORLD_UNDO:
    case ID_WORLD_UNDO_KEY: OnUndoRedo(false); break;
    case ID_WORLD_REDO:
    case ID_WORLD_REDO_KEY: OnUndoRedo(true); break;
    case ID_WORLD_MODE_CHIPS:
    case ID_WORLD_TOOL_CHIPS:
        SetMode(kWorldModeChips);
        // Focus returns to the map window after the menu or toolbar click.
        SetFocus(m_hWnd);
        break;
    case ID_WORLD_MODE_EVENTS:
    case ID_WORLD_TOOL_EVENTS:
        SetMode(kWorldModeEvents);
        SetFocus(m_hWnd);
        break;
    case ID_WORLD_TOGGLE_MODE: SetMode(WorldMapEditState.m_nMode == kWorldModeChips ? kWorldModeEvents : kWorldModeChips); break;
    case ID_WORLD_CLEAR_CHIPS: OnClear(false); break;
    case ID_WORLD_SETTINGS: OnSettings(); break;
    case ID_WORLD_CLEAR_EVENTS: OnClear(true); break;
    case ID_WORLD_POP_EDIT:
    case ID_WORLD_POP_NEW:
    case ID_WORLD_POP_CUT:
    case ID_WORLD_POP_COPY:
    case ID_WORLD_POP_PASTE:
    case ID_WORLD_POP_DELETE: OnPopupCommand(nId); break;
    // Unhandled ids return without a redraw.
    default: return;
    }
    Draw();
}

void cWorldMapDlg::OnUndoRedo(bool bRedo)
{
    // The map is marked modified even when there was nothing to undo or the step failed.
    if (bRedo) WorldMapEditState.Redo(g_WorldMap);
    else WorldMapEditState.Undo(g_WorldMap);
    UpdateUndoStates();
    SetModified();
}

void cWorldMapDlg::OnClear(bool bEvents)
{
    const char* pszQuestion = bEvents ? "全てのイベントをクリアしますか？" : "全てのマップチップをクリアしますか？";
    // The undo point is recorded only on Yes, before the data is cleared; the map is marked
    // modified even on No.
    if (MsgBox(m_hWnd, pszQuestion, kClearCaption, MB_YESNO) == IDYES) {
        RecordUndoPoint();
        if (bEvents) g_WorldMap.m_vEvents.clear();
        else g_WorldMap.ClearCells();
    }
    SetModified();
}

// The settings dialog runs with this window and its palette hidden; OK validates the map
// (start cell clamped, events outside dropped) and starts a new history.
void cWorldMapDlg::OnSettings()
{
    // At most one palette exists, and whichever it is gets hidden and shown together with the
    // window.
    cDlg* pPalette = m_pChipPalette ? static_cast<cDlg*>(m_pChipPalette.get()) : m_pEventPalette.get();
    Show(FALSE);
    if (pPalette) pPalette->Show(FALSE);
    auto pDlg = std::make_unique<cWorldMapSettingDlg>(this, m_pModelessList);
    if (pDlg->DoModal(0) == IDOK) {
        // Validate runs only on OK, after the dialog has resized the map, and the WM_SIZE
        // recomputes the scroll ranges for the new size.
        g_WorldMap.Validate();
        SendMessageA(m_hWnd, WM_SIZE, 0, 0);
        // The history is emptied, so no snapshot of the old size can be restored into the resized
        // map.
        WorldMapEditState.ClearHistory();
        UpdateUndoStates();
        SetModified();
    }
    pDlg.reset();
    Show(TRUE);
    if (pPalette) pPalette->Show(TRUE);
    RedrawPalette();
}

void cWorldMapDlg::CursorFromMouse()
{
    UpdateMouse(TRUE, 0);
    // The mouse is clamped into the view, so a cursor dragged outside stays on an edge cell. With
    // scroll (10, 4), mouse (-5, 70) gives cell (10, 6) at dot (0, 64).
    const int x = std::min(std::max(m_Mouse.x, 0), std::max(m_nUsableCx - 1, 0));
    const int y = std::min(std::max(m_Mouse.y, 0), std::max(m_nUsableCy - 1, 0));
    CURSORENTRY& cursor = g_CursorStack.Top();
    cursor.nIndex[0] = m_nScrollX + x / 32;
    cursor.nIndex[1] = m_nScrollY + y / 32;
    cursor.x = x / 32 * 32;
    cursor.y = y / 32 * 32;
}

void cWorldMapDlg::OnMouse(UINT uMsg)
{
    CursorFromMouse();
    // Any press marks the map modified, before it is known whether anything changes.
    if (uMsg == WM_LBUTTONDOWN || uMsg == WM_RBUTTONDOWN) SetModified();
    // Pen mode 0 draws; in chip mode the pick-up runs whatever the pen mode.
    if (WorldMapEditState.m_nPenMode == 0) Pen(uMsg);
    if (WorldMapEditState.m_nMode == kWorldModeChips) PickUp(uMsg);
    if (uMsg == WM_LBUTTONDOWN || uMsg == WM_RBUTTONDOWN) SetFocus(m_hWnd);
}

// The pen stamps the chip brush, or places the event brush, with its upper-left cell at
// the cursor while the left button is held. With the event options a click on a placed event
// edits it, or a new event is edited before it is placed; the dialog's OK records the undo
// point then.
void cWorldMapDlg::Pen(UINT uMsg)
{
    // Only presses and moves paint; releases and right-button messages end here.
    if (uMsg != WM_LBUTTONDOWN && uMsg != WM_MOUSEMOVE) return;
    cWorldMapEditState& state = WorldMapEditState;
    const CURSORENTRY& cursor = g_CursorStack.Top();
    const bool bEvents = state.m_nMode == kWorldModeEvents;
    const bool bEditPlaced = EditConfig.m_bEditPlacedEvent != 0;
    const bool bEditBefore = EditConfig.m_bEditBeforePlacing != 0;
    const bool bAutoNumbers = EditConfig.m_bAutoWorldNumbers != 0;
    if (uMsg == WM_LBUTTONDOWN) {
        // No undo point is taken on a press that will open the event dialog, because the dialog's
        // OK records one. Moves record nothing, so a whole drag is one undo step.
        const bool bDialog = bEvents && ((bEditPlaced && g_WorldMap.FindEvent(cursor.nIndex[0], cursor.nIndex[1])) || bEditBefore);
        if (!bDialog) RecordUndoPoint();
    }
    // Moves paint only while the left button is actually down; the press itself always paints.
    if (!(GetAsyncKeyState(VK_LBUTTON) & 0x8000) && uMsg != WM_LBUTTONDOWN) return;
    if (!bEvents) {
        StampChipBrush(g_WorldMap, state, cursor.nIndex[0], cursor.nIndex[1]);
    } else if (state.m_nSelection >= 0) {
        const int nX0 = cursor.nIndex[0], nY0 = cursor.nIndex[1];
        // The event brush repeats over the brush rectangle, clipped at the map's right and bottom
        // edges.
        for (int r = 0; r < state.m_nBrushHeight && nY0 + r < g_WorldMap.m_nHeight; ++r) {
            for (int c = 0; c < state.m_nBrushWidth && nX0 + c < g_WorldMap.m_nWidth; ++c) {
                const int x = nX0 + c, y = nY0 + r;
                // With bEditPlaced, an event already on the cell is edited instead of being
                // replaced.
                if (cEdWorldEvent* pPlaced = bEditPlaced ? g_WorldMap.FindEvent(x, y) : nullptr) {
                    EditWorldEvent(this, m_pModelessList, pPlaced);
                } else if (bEditBefore) {
                    cEdWorldEvent work = state.m_EventBrush;
                    if (bAutoNumbers) g_WorldMap.AssignWorldNumbers(&work, g_WorldMap.FindEvent(x, y));
                    // The edited copy is placed only when the dialog returns IDOK.
                    if (EditWorldEvent(this, m_pModelessList, &work) == IDOK) g_WorldMap.PutEvent(work, x, y);
                } else {
                    PlaceEventBrush(g_WorldMap, state, x, y, bAutoNumbers);
                }
            }
        }
    }
    RedrawPalette();
}

void cWorldMapDlg::PickUp(UINT uMsg)
{
    const CURSORENTRY& cursor = g_CursorStack.Top();
    // Presses and releases on the canvas drive the pick-up; a right release outside the view is
    // handled in OnIdle.
    if (uMsg == WM_RBUTTONDOWN) WorldMapEditState.StartPickUp(cursor.nIndex[0], cursor.nIndex[1]);
    else if (uMsg == WM_RBUTTONUP) WorldMapEditState.FinishPickUp(g_WorldMap, cursor.nIndex[0], cursor.nIndex[1]);
}

void cWorldMapDlg::OnIdle()
{
    if (!m_hWnd || !m_bInitialised) return;
    // A release that a mouse message reported since the last turn is taken before this turn
    // reads the buttons: that reading sees no change and would drop it.
    bool bClicked = IsMouseReady() != 0;
    UpdateMouse(TRUE, kMouseAll);
    bClicked = IsMouseReady() || bClicked;
    cWorldMapEditState& state = WorldMapEditState;
    // In event mode a click that the mouse reports opens the pop-up menu on the cursor cell.
    if (bClicked && state.m_nMode == kWorldModeEvents) ShowPopup();
    const bool bInside = m_Mouse.x >= 0 && m_Mouse.y >= 0 && m_Mouse.x < m_nUsableCx && m_Mouse.y < m_nUsableCy;
    // Inside the view the mouse messages drive the pick-up, so this turn only follows a running
    // pick-up while the mouse is outside.
    if (bInside || !state.m_bPickUpRunning) return;
    CursorFromMouse();
    const CURSORENTRY& cursor = g_CursorStack.Top();
    // Outside the view, a right press cancels the drag and a right release finishes it at the
    // clamped edge cell.
    if (m_Mouse.bRightPressed) state.CancelPickUp();
    else if (m_Mouse.bRightReleased) state.FinishPickUp(g_WorldMap, cursor.nIndex[0], cursor.nIndex[1]);
    if (m_Mouse.bRight) {
        // Holding the right button outside scrolls the view, and the cursor is then recomputed for
        // the new scroll.
        AutoScroll(&m_nScrollX, &m_nScrollY);
        CursorFromMouse();
    }
    Draw();
}

// The right-click menu of event mode on the clicked cell.
void cWorldMapDlg::ShowPopup()
{
    cWorldMapEditState& state = WorldMapEditState;
    CursorFromMouse();
    const CURSORENTRY& cursor = g_CursorStack.Top();
    state.m_pEventUnderCursor = g_WorldMap.FindEvent(cursor.nIndex[0], cursor.nIndex[1]);
    // The clicked cell is saved; OnPopupCommand works on this cell, not on the cursor's cell when
    // the command arrives.
    m_ptSavedCell = {cursor.nIndex[0], cursor.nIndex[1]};
    HMENU hMenu = GetSubMenu(m_hPopupMenu, 0);
    // Cut, copy, delete and edit need an event on the cell, and paste needs a filled clipboard.
    const UINT nOnEvent = MF_BYCOMMAND | (state.m_pEventUnderCursor ? MF_ENABLED : MF_GRAYED);
    EnableMenuItem(hMenu, ID_WORLD_POP_CUT, nOnEvent);
    EnableMenuItem(hMenu, ID_WORLD_POP_COPY, nOnEvent);
    EnableMenuItem(hMenu, ID_WORLD_POP_DELETE, nOnEvent);
    EnableMenuItem(hMenu, ID_WORLD_POP_PASTE, MF_BYCOMMAND | (state.m_bClipboard ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(hMenu, ID_WORLD_POP_EDIT, nOnEvent);
    g_CursorStack.Push(1);
    PopupMenu(hMenu);
    g_CursorStack.Pop(0);
}

void cWorldMapDlg::OnPopupCommand(UINT nId)
{
    cWorldMapEditState& state = WorldMapEditState;
    const int x = m_ptSavedCell.x, y = m_ptSavedCell.y;
    // The event is looked up anew at the saved cell.
    cEdWorldEvent* pEvent = g_WorldMap.FindEvent(x, y);
    switch (nId) {
    case ID_WORLD_POP_EDIT:
        if (pEvent) EditWorldEvent(this, m_pModelessList, pEvent);
        break;
    case ID_WORLD_POP_NEW: {
        cEdWorldEvent event;
        // A new event is numbered against the event on the cell. It is placed only on IDOK, yet
        // the map is marked modified either way.
        if (EditConfig.m_bAutoWorldNumbers) g_WorldMap.AssignWorldNumbers(&event, pEvent);
        if (EditWorldEvent(this, m_pModelessList, &event) == IDOK) g_WorldMap.PutEvent(event, x, y);
        SetModified();
        break;
    }
    case ID_WORLD_POP_CUT:
    case ID_WORLD_POP_COPY:
        if (!pEvent) break;
        state.m_Clipboard = *pEvent;
        state.m_bClipboard = 1;
        // The open event palette receives its own copy of the event.
        if (m_pEventPalette) m_pEventPalette->SetClipboard(*pEvent);
        if (nId == ID_WORLD_POP_CUT) {
            // Cut records its undo point after the copy is taken; copy leaves the map and history
            // untouched.
            RecordUndoPoint();
            g_WorldMap.DeleteEventsAt(x, y);
            SetModified();
        }
        break;
    case ID_WORLD_POP_PASTE: {
        if (!state.m_bClipboard) break;
        RecordUndoPoint();
        cEdWorldEvent event = state.m_Clipboard;
        // The pasted copy is numbered against the event already on the cell, and the clipboard
        // itself stays unchanged.
        if (EditConfig.m_bAutoWorldNumbers) g_WorldMap.AssignWorldNumbers(&event, pEvent);
        g_WorldMap.PutEvent(event, x, y);
        SetModified();
        break;
    }
    case ID_WORLD_POP_DELETE:
        if (!pEvent) break;
        RecordUndoPoint();
        g_WorldMap.DeleteEventsAt(x, y);
        SetModified();
        break;
    default: break;
    }
    // The pointer is cleared after every command, since the edits above can replace or remove the
    // events it pointed among.
    state.m_pEventUnderCursor = nullptr;
}

void cWorldMapDlg::CopyToScreen(HDC hdc)
{
    // Only the usable part of the work bitmap is copied, from its upper left corner.
    BitBlt(hdc, 0, 0, m_nUsableCx, m_nUsableCy, m_Canvas.GetWork().GetDC(), 0, 0, SRCCOPY);
}
