/*
 * Runs the stage editor's main window. It builds the status bar and toolbar, and it enables and
 * checks menu items and toolbar buttons from StageEditState. It sends messages and commands on to
 * the layer, file, undo, palette, dialog and test-play handlers, and it draws the stage into a
 * work picture that is then copied to the canvas control. WndProc lets cDlg handle each message
 * first; for most messages it then handles itself, it redraws. OnInitDialog registers the window
 * as StageEditState's view, so layer switches come back through OnLayerSwitched, and OnDestroy
 * removes that registration.
 */
#include "stage_edit_wnd.h"

#include <algorithm>
#include <cstdio>

#include "bmpconvert_dlg.h"
#include "database_sheet.h"
#include "prj_option_sheet.h"
#include "system_sheet.h"
#include "editor_globals.h"
#include "editor_records.h"
#include "mainwnd.h"
#include "palette_wnd.h"
#include "project_paths.h"
#include "resource.h"
#include "stage.h"
#include "stage_canvas.h"
#include "stage_files.h"
#include "worldmap_wnd.h"

namespace {

const char kProgramTitle[] = "Tarnwick4";
// View limits in pixels. The maximum also sizes the work picture, so every view fits into it.
constexpr int kViewMaxCx = 640;
constexpr int kViewMaxCy = 480;
constexpr int kViewMinCx = 384;
constexpr int kViewMinCy = 160;
constexpr DWORD kWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME;

// Menu ids enabled in any state. kStageEnabled items are enabled only while a stage is open.
const UINT kAlwaysEnabled[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE_COMMON, ID_DATABASE, ID_WORLD_MAP,
                               ID_SYSTEM,   ID_PRJ_OPTION, ID_GAMEPLAY,       ID_BITMAP_TOOL};
const UINT kStageEnabled[] = {ID_FILE_CLOSE,   ID_FILE_SAVE_AS,  ID_FILE_SAVE,          ID_EDIT_UNDO,
                              ID_EDIT_REDO,    ID_LAYER_BLOCKS,  ID_LAYER_CHARAS,       ID_LAYER_ITEMS,
                              ID_CLEAR_BLOCKS, ID_CLEAR_CHARAS,  ID_CLEAR_ITEMS,        ID_STAGE_SETTINGS,
                              ID_STAGE_LOAD_PALETTE, ID_STAGE_SAVE_PALETTE, ID_STAGE_OPTION, ID_TESTPLAY};
// The toolbar counterparts: kToolAlways is always enabled, kToolStage only while a stage is open.
const UINT kToolAlways[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_TOOL_GAMEPLAY};
const UINT kToolStage[] = {ID_FILE_SAVE,   ID_EDIT_UNDO,   ID_EDIT_REDO,    ID_TOOL_BLOCKS,
                           ID_TOOL_CHARAS, ID_TOOL_ITEMS,  ID_TOOL_TESTPLAY};
// Indexed by layer number, so layer i's button and menu item are entry i.
const UINT kLayerButtons[kLayerCount] = {ID_TOOL_BLOCKS, ID_TOOL_CHARAS, ID_TOOL_ITEMS};
const UINT kLayerMenus[kLayerCount] = {ID_LAYER_BLOCKS, ID_LAYER_CHARAS, ID_LAYER_ITEMS};

}  // namespace

// Returns the first cell of a view that centres nCell, kept within the stage. On a 100-cell stage
// with a 20-cell view, cell 5 gives max(0, min(-5, 80)) = 0 and cell 95 gives 80. A stage smaller
// than the view gives 0.
int FirstViewCell(int nCell, int nStageCells, int nViewCells)
{
    return std::max(0, std::min(nCell - nViewCells / 2, nStageCells - nViewCells));
}

// Without a valid saved position, the window opens at 640 x 480 at (50,50). With one, the saved
// size is clamped, so a saved width of 1000 becomes 640 and a width of 200 becomes 384.
cStageEditWnd::cStageEditWnd(cModelessList* pList) : cDlg(IDD_STAGE_EDIT, nullptr, kWndDialog, pList)
{
    m_hParent = g_hMainWnd;  // owned by the frame, which keeps the taskbar button
    g_nEditorMode = 0;
    const cEdWindowPos& pos = EditConfig.m_aWindowPos[kWndStageEdit];
    int cx = kViewMaxCx, cy = kViewMaxCy;
    if (pos.m_bValid) {
        cx = std::min(std::max(pos.m_nWidth, kViewMinCx), kViewMaxCx);
        cy = std::min(std::max(pos.m_nHeight, kViewMinCy), kViewMaxCy);
        SetSavedPos(pos.m_nX, pos.m_nY);
    } else {
        SetSavedPos(50, 50);
    }
    SetMetrics(cx, cy, kViewMinCx, kViewMinCy, kViewMaxCx, kViewMaxCy, kWindowStyle, TRUE, 1, 1, 0, 3);
}

// The settings sheet and the child windows are deleted before this window is destroyed.
cStageEditWnd::~cStageEditWnd()
{
    CloseStageSettings();
    DeleteChildWindows();
    Destroy();
}

// m_bInitialised is set only at the end, so Draw does nothing during these steps. The bar heights
// are measured after CreateBars and kept in EditConfig.
void cStageEditWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    m_bMouseInput = 1;
    SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(LoadImageA(m_hInstance, MAKEINTRESOURCEA(IDI_EDITOR), IMAGE_ICON, 16, 16, 0)));
    SetTitle();
    CreateBars();
    // The view is registered before the layer menu and buttons are checked, so later layer
    // switches reach this window.
    StageEditState.SetView(this);
    UpdateMenus();
    UpdateToolButtons();
    CheckViewMenu();
    CheckLayerMenu();
    CheckLayerButtons();
    UpdateUndoMenu();
    UpdateUndoButtons();
    BITMAP_PARAM canvas;
    // The canvas is initialised before PlaceCanvas and scrolling, which rely on it.
    canvas.Set(IDC_CANVAS, kViewMaxCx, kViewMaxCy);  // the work picture holds the largest view
    m_Canvas.Init(this, &canvas);
    PlaceCanvas();
    UpdateScrollRanges();
    ScrollToPlayer();
    AddAccelerator(m_hWnd, IDR_STAGE_ACCEL);
    RECT rc = {};
    GetWindowRect(m_hStatusBar, &rc);
    EditConfig.m_nStatusBarHeight = rc.bottom - rc.top;
    GetWindowRect(m_hToolbar, &rc);
    EditConfig.m_nToolbarRowHeight = rc.bottom - rc.top;
    DataToCtrls();
    m_bInitialised = 1;
}

// Status bar, then the toolbar: file and undo buttons with the standard pictures, the layer
// buttons and the test-play buttons with the pictures of e_bmp\.
void cStageEditWnd::CreateBars()
{
    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE, "", m_hWnd, IDC_STAGE_STATUS);
    // Puts the bar in simple mode with a single part; Draw writes to it with part 255, which is
    // the simple part.
    SendMessageA(m_hStatusBar, SB_SIMPLE, TRUE, 0);
    // Buttons and their bitmaps are 16 x 15 pixels.
    m_hToolbar = CreateToolbarEx(m_hWnd, WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS, IDC_STAGE_TOOLBAR, 0, nullptr, 0,
                                 nullptr, 0, 16, 15, 16, 15, sizeof(TBBUTTON));
    TOOLBUTTON file[] = {
        MakeToolButton(STD_FILENEW, ID_FILE_NEW, BTNS_BUTTON, "新規作成"),
        MakeToolButton(STD_FILEOPEN, ID_FILE_OPEN, BTNS_BUTTON, "開く"),
        MakeToolButton(STD_FILESAVE, ID_FILE_SAVE, BTNS_BUTTON, "上書き保存"),
        MakeToolSeparator(),
        MakeToolButton(STD_UNDO, ID_EDIT_UNDO, BTNS_BUTTON, "元に戻す"),
        MakeToolButton(STD_REDOW, ID_EDIT_REDO, BTNS_BUTTON, "やり直し"),
        MakeToolSeparator(),
    };
    AddToolButtons(file, static_cast<int>(sizeof(file) / sizeof(file[0])));
    TOOLBUTTON layers[] = {
        MakeToolButton(0, ID_TOOL_BLOCKS, BTNS_CHECKGROUP, "ブロックパレット"),
        MakeToolButton(1, ID_TOOL_CHARAS, BTNS_CHECKGROUP, "キャラパレット"),
        MakeToolButton(2, ID_TOOL_ITEMS, BTNS_CHECKGROUP, "アイテムパレット"),
    };
    // The layer buttons take images 0 to 2 of the file. BTNS_CHECKGROUP keeps at most one of them
    // checked.
    AddToolButtonsFromFile(layers, 3, "e_bmp\\ToolBar_Palette.bmp");
    TOOLBUTTON separator[] = {MakeToolSeparator()};
    AddToolButtons(separator, 1);
    TOOLBUTTON play[] = {
        MakeToolButton(0, ID_TOOL_TESTPLAY, BTNS_BUTTON, "テストプレイ"),
        MakeToolButton(1, ID_TOOL_GAMEPLAY, BTNS_BUTTON, "ゲーム全体のテストプレイ"),
    };
    AddToolButtonsFromFile(play, 2, "e_bmp\\ToolBar_TestPlay.bmp");
}

// The bars cover the stage's cells, a page being the cells the view shows.
void cStageEditWnd::UpdateScrollRanges()
{
    // The bars cover the stage's cells, and the current scroll positions are passed along.
    SetCellScrollRanges(g_Stage.m_nWidth, g_Stage.m_nHeight, &m_nScrollX, &m_nScrollY);
}

// The player in the middle of a 20 x 15-cell view.
void cStageEditWnd::ScrollToPlayer()
{
    int nColumn = -1, nRow = -1;
    // Without a player (negative result), the scroll position stays as it is.
    if (g_Stage.FindPlayer(&nColumn, &nRow) < 0) return;
    m_nScrollX = FirstViewCell(nColumn, g_Stage.m_nWidth, 20);
    m_nScrollY = FirstViewCell(nRow, g_Stage.m_nHeight, 15);
    m_HScroll.SetPos(m_nScrollX);
    m_VScroll.SetPos(m_nScrollY);
}

LRESULT cStageEditWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base procedure always runs first; its result is used only for messages not listed below.
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_DESTROY:
        OnDestroy(hWnd);
        return 1;
    case WM_SYSCOMMAND:
        // Only minimise is handled here. Other system commands return 0 without a redraw.
        if ((wParam & 0xFFF0) != SC_MINIMIZE) return 0;
        // The Editor's windows are hidden and the frame, which owns the taskbar button, is
        // minimised instead of this window.
        m_bHiddenByMinimise = 1;
        HideAll();
        ShowWindow(g_hMainWnd, SW_MINIMIZE);
        return 1;
    case WM_SIZE:
        PlaceCanvas();
        UpdateScrollRanges();
        break;
    case WM_CLOSE:
        // If AskSave returns false, both windows stay open.
        if (AskSave()) {
            End(0);
            DestroyWindow(g_hMainWnd);
        }
        return 1;
    case WM_KEYDOWN: OnKeyDown(wParam); break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK: OnMouse(uMsg); break;
    case WM_MOUSEWHEEL: OnMouseWheel(wParam); break;
    // The scroll position is read back from the bar, then the view is redrawn below.
    case WM_HSCROLL: m_nScrollX = m_HScroll.GetPos(); break;
    case WM_VSCROLL: m_nScrollY = m_VScroll.GetPos(); break;
    case WM_DRAWITEM:
        // The owner-drawn canvas gets the work picture copied into it, without a new Draw.
        if (wParam == IDC_CANVAS) CopyToScreen(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hDC);
        return 1;
    case WM_INITDIALOG: break;
    default:
        // An unlisted message causes a redraw only when the base procedure returned nonzero for
        // it.
        if (!result) return 0;
    }
    Draw();
    return 1;
}

void cStageEditWnd::OnDestroy(HWND hWnd)
{
    // The position is saved only after a finished initialisation. The saved size is the usable
    // area, not the window rectangle.
    if (m_bInitialised) {
        RECT rc = {};
        GetWindowRect(hWnd, &rc);
        EditConfig.m_aWindowPos[kWndStageEdit].Set(rc.left, rc.top, m_nUsableCx, m_nUsableCy);
    }
    m_bInitialised = 0;
    g_PrjOption.Save(kPrjOptionPath);
    // The view registration is removed, so later layer switches no longer call this window.
    StageEditState.SetView(nullptr);
    g_pStageEditWnd = nullptr;
}

// Space reaches the window as accelerator 40163 (the key itself would switch twice), and so
// does F5 (40165): a second test play from the same key would be refused.
void cStageEditWnd::OnKeyDown(WPARAM vk)
{
    switch (vk) {
    // F7 is turned into the gameplay accelerator command; every other key goes to OnSelectionKey.
    case VK_F7: PostMessageA(m_hWnd, WM_COMMAND, ID_ACC_GAMEPLAY, 0); break;
    default: OnSelectionKey(vk); break;
    }
}

// A notch away from the user scrolls one cell back, toward the user one cell forward, along
// the stage's wheel direction.
void cStageEditWnd::OnMouseWheel(WPARAM wParam)
{
    // One notch is WHEEL_DELTA. A delta of +240 (two notches away from the user) scrolls back 2
    // cells, and a delta below one notch scrolls nothing. Wheel direction 1 scrolls vertically;
    // any other value scrolls horizontally.
    const int nNotches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
    if (g_Stage.m_nWheelDir == 1) m_nScrollY = m_VScroll.ScrollBy(-nNotches);
    else m_nScrollX = m_HScroll.ScrollBy(-nNotches);
}

void cStageEditWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Commands that CanCommand refuses are dropped before the base class sees them.
    if (!CanCommand(wParam)) return;
    cDlg::OnCommand(wParam, lParam);
    const UINT nId = LOWORD(wParam);
    switch (nId) {
    case ID_TOOL_BLOCKS:
    case ID_LAYER_BLOCKS:
    case ID_TOOL_CHARAS:
    case ID_LAYER_CHARAS:
    case ID_TOOL_ITEMS:
    case ID_LAYER_ITEMS: {
        if (!StageEditState.m_bStageOpen) break;
        // Every layer menu id must lie above every tool id, and each group must run in layer
        // order. For example, ID_LAYER_ITEMS - ID_LAYER_BLOCKS = 2 gives the items layer.
        const bool bMenu = nId >= ID_LAYER_BLOCKS;
        StageEditState.SetLayer(static_cast<int>(nId - (bMenu ? ID_LAYER_BLOCKS : ID_TOOL_BLOCKS)));
        SetFocus(m_hWnd);
        break;
    }
    case ID_ACC_NEXTLAYER:
        StageEditState.NextLayer();
        SetFocus(m_hWnd);
        break;
    case ID_ACC_NEW:
    case ID_FILE_NEW: OnNewStage(); break;
    case ID_ACC_OPEN:
    case ID_FILE_OPEN: OnOpenStage(); break;
    case ID_ACC_SAVE:
    case ID_FILE_SAVE:
        // Saving is ignored without an open stage.
        if (StageEditState.m_bStageOpen) OnSaveCommonAndStage(TRUE);
        break;
    case ID_FILE_SAVE_AS: OnSaveCommonAndStage(FALSE); break;
    case ID_FILE_SAVE_COMMON: SaveCommonPalette(); break;
    case ID_FILE_CLOSE: OnCloseStage(); break;
    case ID_ACC_UNDO:
    case ID_EDIT_UNDO: OnUndoRedo(false); break;
    case ID_ACC_REDO:
    case ID_EDIT_REDO: OnUndoRedo(true); break;
    case ID_CLEAR_ALL: OnClearPlaced(kUndoAll); break;
    case ID_CLEAR_BLOCKS: OnClearPlaced(kUndoBlocks); break;
    case ID_CLEAR_CHARAS: OnClearPlaced(kUndoCharas); break;
    case ID_CLEAR_ITEMS: OnClearPlaced(kUndoItems); break;
    case ID_VIEW_COMMON: ToggleViewFlags(kWndCommonBlockPalette, ID_VIEW_COMMON); break;
    case ID_VIEW_STAGE: ToggleViewFlags(kWndStageBlockPalette, ID_VIEW_STAGE); break;
    case ID_VIEW_GROUPS:
        if (!StageEditState.m_bStageOpen) break;
        // Flips the strip's flag, saves the config and then shows or hides the strip.
        EditConfig.m_aWindowPos[kWndGroupInfo].m_bVisible ^= 1;
        EditConfig.Save(kEditConfigPath);
        CheckViewMenu();
        ShowForLayer();
        break;
    case ID_STAGE_LOAD_PALETTE:
        // AfterStageReplaced runs only when loading the palette succeeded.
        if (StageEditState.m_bStageOpen && LoadStagePalette(this)) AfterStageReplaced(1);
        break;
    case ID_STAGE_SAVE_PALETTE:
        if (StageEditState.m_bStageOpen) SaveStagePalette(this);
        break;
    case ID_WORLD_MAP: OpenWorldMapDlg(this); break;
    case ID_BITMAP_TOOL:
        RunBmpConvertTool(this, &g_ModelessList);
        break;
    case ID_STAGE_SETTINGS: OnStageSettings(); break;
    case ID_STAGE_OPTION: OnStageOption(); break;
    case ID_EDIT_OPTION: OnEditOption(); break;
    case ID_ACC_TESTPLAY:
    case ID_ACC_TESTPLAY_F5:
    case ID_TESTPLAY:
    case ID_TOOL_TESTPLAY:
        // Test play of the stage needs an open stage; test play of the whole game does not.
        if (StageEditState.m_bStageOpen) TestPlay(FALSE);
        break;
    case ID_GAMEPLAY:
    case ID_ACC_GAMEPLAY:
    case ID_TOOL_GAMEPLAY: TestPlay(TRUE); break;
    case ID_DATABASE: OpenDatabaseWindow(this, &g_ModelessList); break;
    case ID_SYSTEM: OpenSystemSheet(this, &g_ModelessList); break;
    case ID_PRJ_OPTION: OpenPrjOptionSheet(this, &g_ModelessList); break;
    }
}

// Called by StageEditState after every layer switch, including a switch back to the same layer.
void cStageEditWnd::OnLayerSwitched()
{
    CheckLayerMenu();
    CheckLayerButtons();
    ShowForLayer();
    for (int bStage = 0; bStage < 2; ++bStage)
        if (cPaletteWnd* pWnd = GetPaletteWnd(bStage, StageEditState.m_nLayer))
            pWnd->CheckPenButtons(StageEditState.m_nPenMode);
}

void cStageEditWnd::EnableMenuItems(const UINT* pIds, int nCount, BOOL bEnable)
{
    HMENU hMenu = GetMenu(m_hWnd);
    for (int i = 0; i < nCount; ++i) EnableMenuItem(hMenu, pIds[i], MF_BYCOMMAND | (bEnable ? MF_ENABLED : MF_GRAYED));
}

void cStageEditWnd::UpdateMenus()
{
    const int nAlways = static_cast<int>(sizeof(kAlwaysEnabled) / sizeof(kAlwaysEnabled[0]));
    const int nStage = static_cast<int>(sizeof(kStageEnabled) / sizeof(kStageEnabled[0]));
    // Stage items are grayed first and the always-enabled ones enabled. The stage items are then
    // enabled again only while a stage is open.
    EnableMenuItems(kStageEnabled, nStage, FALSE);
    EnableMenuItems(kAlwaysEnabled, nAlways, TRUE);
    EnableMenuItems(kStageEnabled, nStage, StageEditState.m_bStageOpen);
}

void cStageEditWnd::SetButtonState(UINT nId, BYTE nState)
{
    SendMessageA(m_hToolbar, TB_SETSTATE, nId, MAKELPARAM(nState, 0));
}

void cStageEditWnd::UpdateToolButtons()
{
    // Every non-separator button is first set to state 0, which means disabled and unchecked. This
    // also clears the layer checks until CheckLayerButtons runs.
    const int nCount = static_cast<int>(SendMessageA(m_hToolbar, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < nCount; ++i) {
        TBBUTTON button = {};
        SendMessageA(m_hToolbar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        if (!(button.fsStyle & BTNS_SEP)) SetButtonState(button.idCommand, 0);
    }
    for (UINT nId : kToolAlways) SetButtonState(nId, TBSTATE_ENABLED);
    if (StageEditState.m_bStageOpen)
        for (UINT nId : kToolStage) SetButtonState(nId, TBSTATE_ENABLED);
}

// The flags of the block, chara and item windows of one palette change together.
void cStageEditWnd::ToggleViewFlags(int nFirstBlockWnd, UINT nMenuId)
{
    if (!StageEditState.m_bStageOpen) return;
    // The new flag is the inverse of the block window's flag, and it is written to all three kinds
    // at a stride of 2.
    const int bShow = !EditConfig.m_aWindowPos[nFirstBlockWnd].m_bVisible;
    for (int i = 0; i < kLayerCount; ++i) EditConfig.m_aWindowPos[nFirstBlockWnd + 2 * i].m_bVisible = bShow;
    EditConfig.Save(kEditConfigPath);
    CheckMenu(nMenuId, bShow);
    ShowForLayer();
}

void cStageEditWnd::CheckViewMenu()
{
    CheckMenu(ID_VIEW_COMMON, EditConfig.m_aWindowPos[kWndCommonBlockPalette].m_bVisible);
    CheckMenu(ID_VIEW_STAGE, EditConfig.m_aWindowPos[kWndStageBlockPalette].m_bVisible);
    CheckMenu(ID_VIEW_GROUPS, EditConfig.m_aWindowPos[kWndGroupInfo].m_bVisible);
}

void cStageEditWnd::CheckLayerMenu()
{
    for (int i = 0; i < kLayerCount; ++i) CheckMenu(kLayerMenus[i], StageEditState.m_nLayer == i);
}

void cStageEditWnd::CheckLayerButtons()
{
    // Without a stage, all three layer buttons are disabled and unchecked.
    for (int i = 0; i < kLayerCount; ++i) {
        BYTE nState = 0;
        if (StageEditState.m_bStageOpen)
            nState = TBSTATE_ENABLED | (StageEditState.m_nLayer == i ? TBSTATE_CHECKED : 0);
        SetButtonState(kLayerButtons[i], nState);
    }
}

void cStageEditWnd::UpdateUndoMenu()
{
    const UINT undo[] = {ID_EDIT_UNDO};
    const UINT redo[] = {ID_EDIT_REDO};
    // Undo and redo are enabled only while their rings hold levels.
    EnableMenuItems(undo, 1, StageEditState.m_nUndoCount > 0);
    EnableMenuItems(redo, 1, StageEditState.m_nRedoCount > 0);
}

void cStageEditWnd::UpdateUndoButtons()
{
    SetButtonState(ID_EDIT_UNDO, StageEditState.m_nUndoCount > 0 ? TBSTATE_ENABLED : 0);
    SetButtonState(ID_EDIT_REDO, StageEditState.m_nRedoCount > 0 ? TBSTATE_ENABLED : 0);
}

void cStageEditWnd::CheckMenu(UINT nId, BOOL bCheck)
{
    CheckMenuItem(GetMenu(m_hWnd), nId, MF_BYCOMMAND | (bCheck ? MF_CHECKED : MF_UNCHECKED));
}

void cStageEditWnd::SetTitle()
{
    char szTitle[MAX_PATH];
    // snprintf cuts a path that would overflow the MAX_PATH buffer.
    if (StageEditState.m_strStagePath.IsEmpty())
        snprintf(szTitle, sizeof(szTitle), "%s", kProgramTitle);
    else
        snprintf(szTitle, sizeof(szTitle), "%s  %s", kProgramTitle, StageEditState.m_strStagePath.GetStr());
    SetWindowTextA(m_hWnd, szTitle);
}

void cStageEditWnd::Draw()
{
    // Does nothing until OnInitDialog has finished.
    if (!m_bInitialised || !m_hWnd) return;
    // The stage is drawn into the work picture at the usable size and scroll position. The Shift
    // key and the left button are passed along with them.
    cStageCanvas canvas(&m_Canvas.GetWork(), m_nUsableCx, m_nUsableCy, m_nScrollX, m_nScrollY, IsShiftHeld(),
                        m_Mouse.bLeft);
    canvas.Draw(StageEditState.m_bStageOpen);
    CopyToScreen(m_Canvas.GetWnd().GetDC());
    if (m_hStatusBar) {
        const CURSORCELL& cursor = StageEditState.m_Cursor.Get();
        char szText[64];
        // The coordinates are stage cells, with the scroll position included.
        snprintf(szText, sizeof(szText), "座標 (%d,%d)", cursor.nX, cursor.nY);
        SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, reinterpret_cast<LPARAM>(szText));
    }
}

void cStageEditWnd::CopyToScreen(HDC hdc)
{
    // Copies the usable area of the work picture, starting from its top-left corner.
    BitBlt(hdc, 0, 0, m_nUsableCx, m_nUsableCy, m_Canvas.GetWork().GetDC(), 0, 0, SRCCOPY);
}
