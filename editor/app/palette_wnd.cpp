/*
 * Runs one palette window: a grid of 32-pixel cells, eight per row, drawing the entries of one
 * kind from the common or the stage palette, with a toolbar of pen and right-click modes, a status
 * line naming the selection and scrolling by whole rows. Clicks become entry indexes that go to
 * cPaletteEntries for picking, editing or the pop-up menu; menu commands call the entry operations
 * and then validate, lay out and redraw the stage. Accelerators are forwarded to the stage-edit
 * window, and mode changes are mirrored on the twin window of the other palette. Position and
 * height come from EditConfig and are saved there on destroy.
 */
#include "palette_wnd.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "data_move_dlg.h"
#include "editconfig.h"
#include "editor_globals.h"
#include "entry_sheets.h"
#include "graphic_draw.h"
#include "inputdlg.h"
#include "palette_ids.h"
#include "project_paths.h"
#include "resource.h"
#include "stage_edit_wnd.h"

namespace {

constexpr int kCell = 32;
constexpr int kColumns = 8;
constexpr int kListWidth = kColumns * kCell;
// kMaxListHeight / kCell gives 30 rows of 8, so at most 240 cells are in view.
constexpr int kMaxListHeight = 960;  // 30 rows are drawn at most
constexpr DWORD kWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr COLORREF kFrameColour = RGB(255, 255, 255);

const char* const kTitles[2][kEntryKindCount] = {
    {"[コモン]ブロックパレット", "[コモン]キャラパレット", "[コモン]アイテムパレット"},
    {"[ステージ]ブロックパレット", "[ステージ]キャラパレット", "[ステージ]アイテムパレット"},
};
const UINT kPenButtons[] = {ID_PEN_NORMAL, ID_PEN_LINE, ID_PEN_RECT, ID_PEN_FILL, ID_PEN_EDIT};
const UINT kRClickButtons[] = {ID_RCLICK_EDIT, ID_RCLICK_MENU};

void DrawEntry(cBitmap* pDst, int x, int y, const cEdBlock& e) { DrawBlockGraphic(pDst, x, y, &e, FALSE); }
void DrawEntry(cBitmap* pDst, int x, int y, const cEdChara& e) { DrawCharaGraphic(pDst, x, y, &e, FALSE); }
void DrawEntry(cBitmap* pDst, int x, int y, const cEdItem& e) { DrawItemGraphic(pDst, x, y, &e, FALSE); }

TOOLBUTTON Button(int nImage, UINT nId, const char* pszTip)
{
    TOOLBUTTON b = {};
    b.button.iBitmap = nImage;
    b.button.idCommand = static_cast<int>(nId);
    b.button.fsState = TBSTATE_ENABLED;
    b.button.fsStyle = BTNS_CHECKGROUP;
    b.pszTip = pszTip;
    return b;
}

}  // namespace

cPaletteWnd::cPaletteWnd(cStageEditWnd* pStageWnd, cModelessList* pList, int bStage, int nKind,
                         const cPaletteWnd* pAbove)
    : cDlg(IDD_PALETTE, pStageWnd, kWndDialog, pList),
      m_pStageWnd(pStageWnd),
      m_Entries(bStage, nKind),
      m_lpWindowPos(&EditConfig.m_aWindowPos[kWndCommonBlockPalette + nKind * 2 + (bStage ? 1 : 0)])
{
    // Never taller than the entries need, so that the window is placed at its full height.
    int cy = MaxListHeight();
    if (m_lpWindowPos->m_bValid) {
        // A saved height is clamped between one cell and what the entries need; e.g. 600 saved
        // with 10 entries (2 rows) gives 64.
        cy = std::min(std::max(m_lpWindowPos->m_nHeight, kCell), cy);
        SetSavedPos(m_lpWindowPos->m_nX, m_lpWindowPos->m_nY);
    } else {
        RECT rcStage = {};
        GetWindowRect(pStageWnd->GetHwnd(), &rcStage);
        // Without a saved place the window goes 8 px right of the stage window, at its top, or
        // lowered by the height of pAbove when that window exists.
        int y = rcStage.top + 8;
        if (pAbove && pAbove->GetHwnd()) {
            RECT rcAbove = {};
            GetWindowRect(pAbove->GetHwnd(), &rcAbove);
            y = rcStage.top + (rcAbove.bottom - rcAbove.top) + 8;
        }
        SetSavedPos(rcStage.right + 8, y);
    }
    SetMetrics(kListWidth, cy, kListWidth, kCell, kListWidth, kMaxListHeight, kWindowStyle, TRUE, 1, 1, 0, 2);
}

cPaletteWnd::~cPaletteWnd()
{
    // The entry sheet goes before the window it belongs to.
    DeleteSheet();
    Destroy();
    if (m_hPopupMenu) DestroyMenu(m_hPopupMenu);
}

void cPaletteWnd::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    m_bMouseInput = 1;
    SetWindowTextA(m_hWnd, kTitles[m_Entries.IsStage() ? 1 : 0][m_Entries.Kind()]);
    CreateBars();
    Relayout();
    BITMAP_PARAM canvas;
    canvas.Set(IDC_CANVAS, kListWidth, kMaxListHeight);
    m_Canvas.Init(this, &canvas);
    PlaceCanvas();
    AddAccelerator(m_hWnd, IDR_STAGE_ACCEL);
    DataToCtrls();
    m_hPopupMenu = LoadMenuA(m_hInstance, MAKEINTRESOURCEA(IDR_PALETTE_POPUP));
    // Draw and the WM_SIZE handling wait for this flag, so nothing draws before the canvas and
    // menu exist.
    m_bInitialised = 1;
}

void cPaletteWnd::CreateBars()
{
    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, "DLG_PLT", m_hWnd, IDC_PALETTE_STATUS);
    SendMessageA(m_hStatusBar, SB_SIMPLE, TRUE, 0);
    m_hToolbar = CreateToolbarEx(m_hWnd, WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS, IDC_PALETTE_TOOLBAR, 0, nullptr, 0,
                                 nullptr, 0, 16, 15, 16, 15, sizeof(TBBUTTON));
    TOOLBUTTON pens[] = {
        Button(0, ID_PEN_NORMAL, "普通"),
        Button(1, ID_PEN_LINE, "直線"),
        Button(2, ID_PEN_RECT, "矩形"),
        Button(3, ID_PEN_FILL, "塗り潰し"),
        Button(4, ID_PEN_EDIT, "パラメーターの編集"),
    };
    AddToolButtonsFromFile(pens, 5, "e_bmp\\ToolBar_Pen.bmp");
    TBBUTTON separator = {};
    separator.fsStyle = BTNS_SEP;
    // A separator between the pen group and the right-click group.
    SendMessageA(m_hToolbar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&separator));
    TOOLBUTTON rclick[] = {
        Button(0, ID_RCLICK_EDIT, "右クリックでパレットデータの編集"),
        Button(1, ID_RCLICK_MENU, "右クリックでメニュー"),
    };
    AddToolButtonsFromFile(rclick, 2, "e_bmp\\ToolBar_PltEdit.bmp");
    // The buttons start checked to match the shared state.
    CheckPenButtons(StageEditState.m_nPenMode);
    CheckRClickButtons(StageEditState.m_nRClickMode);
}

int cPaletteWnd::Rows() const
{
    // Rounds up: 9 entries give (9 - 1) / 8 + 1 = 2 rows; 1 entry gives 1.
    return (GetCount() - 1) / kColumns + 1;
}

int cPaletteWnd::MaxListHeight() const
{
    // Example: 100 entries need 13 rows, 416 px; 300 entries need 38 rows, capped at 960.
    return std::min(Rows() * kCell, kMaxListHeight);
}

// The window is never taller than its entries need.
void cPaletteWnd::Relayout()
{
    if (!m_hWnd) return;
    const int nBars = m_nClientOriginY + g_nStatusBarHeight;
    const int nScrollCx = GetSystemMetrics(SM_CXVSCROLL);
    // The maximum tracking height keeps the user from sizing the window taller than its entries
    // need.
    m_rcMaxTrack.bottom = nBars + MaxListHeight();
    RECT rc = {};
    GetClientRect(m_hWnd, &rc);
    // The current client height is kept, but held between one cell and the needed height.
    const int nListCy = std::max(kCell, std::min(static_cast<int>(rc.bottom) - nBars, MaxListHeight()));
    SetClientSize(kListWidth + nScrollCx, nListCy + nBars);
    // The range covers every row, the page is the whole rows in view, and the top row is taken
    // from the scroll bar after the range changes.
    m_VScroll.SetRange(0, Rows() - 1);
    m_VScroll.SetPage(m_nUsableCy / kCell);
    m_nTopRow = m_VScroll.GetPos();
}

void cPaletteWnd::CheckPenButtons(int nMode)
{
    for (int i = 0; i < static_cast<int>(sizeof(kPenButtons) / sizeof(kPenButtons[0])); ++i)
        SetButtonState(kPenButtons[i], TBSTATE_ENABLED | (i == nMode ? TBSTATE_CHECKED : 0));
}

void cPaletteWnd::CheckRClickButtons(int nMode)
{
    for (int i = 0; i < 2; ++i) SetButtonState(kRClickButtons[i], TBSTATE_ENABLED | (i == nMode ? TBSTATE_CHECKED : 0));
}

void cPaletteWnd::SetButtonState(UINT nId, BYTE nState)
{
    if (m_hToolbar) SendMessageA(m_hToolbar, TB_SETSTATE, nId, MAKELPARAM(nState, 0));
}

cPaletteWnd* cPaletteWnd::Twin() const
{
    // Null when the other palette window does not exist; callers check.
    return m_pStageWnd->GetPaletteWnd(!m_Entries.IsStage(), m_Entries.Kind());
}

LRESULT cPaletteWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    // WM_CLOSE is swallowed, so the user cannot close a palette on its own.
    case WM_CLOSE: return 1;  // the palettes stay while the stage-edit window does
    case WM_DESTROY:
        OnDestroy();
        return 1;
    case WM_SIZE:
        PlaceCanvas();
        if (m_bInitialised) {
            const int nMax = MaxListHeight();
            // When the view would reach past the last row, the top row moves back to fill it; e.g.
            // 416 px needed, top row 10, 160 px view: 320 + 160 >= 416, so the top row becomes
            // (416 - 160) / 32 = 8.
            if (m_nTopRow * kCell + m_nUsableCy >= nMax) {
                m_nTopRow = std::max(0, (nMax - m_nUsableCy) / kCell);
                m_VScroll.SetPos(m_nTopRow);
            }
            m_VScroll.SetPage(m_nUsableCy / kCell);
        }
        break;
    case WM_VSCROLL: m_nTopRow = m_VScroll.GetPos(); break;
    case WM_KEYDOWN:
        if (wParam == VK_F5) PostMessageA(m_pStageWnd->GetHwnd(), WM_COMMAND, ID_ACC_TESTPLAY, 0);
        else if (wParam == VK_F7) PostMessageA(m_pStageWnd->GetHwnd(), WM_COMMAND, ID_ACC_GAMEPLAY, 0);
        break;
    case WM_DRAWITEM: break;
    default:
        // Messages the base did not handle return here without drawing; handled ones end in a
        // redraw.
        if (!result) return 0;
    }
    // In menu mode the entry menu opens when IsMouseReady returns true.
    if (StageEditState.m_nRClickMode == 1 && IsMouseReady()) OpenEntryMenu();
    Draw();
    return 1;
}

void cPaletteWnd::OnDestroy()
{
    // The flag makes the position save run once; the usable size is stored, and the constructor
    // reads it back as the height.
    if (!m_bInitialised) return;
    m_bInitialised = 0;
    m_lpWindowPos->Set(m_nWindowX, m_nWindowY, m_nUsableCx, m_nUsableCy);
    EditConfig.Save(kEditConfigPath);
}

int cPaletteWnd::IndexAtCursor()
{
    UpdateMouse(TRUE, 0);
    const int x = m_Mouse.x, y = m_Mouse.y;
    // Outside the list area gives -1; an index past the last entry is returned as is, and the
    // callers' range checks reject it.
    if (x < 0 || y < 0 || x >= kListWidth || y >= m_nUsableCy) return -1;
    // Example: x 70, y 40, top row 2 gives 2 + (1 + 2) * 8 = 26.
    return x / kCell + (y / kCell + m_nTopRow) * kColumns;
}

void cPaletteWnd::PickAtCursor()
{
    const int n = IndexAtCursor();
    if (n >= 0) m_Entries.Pick(n);
    Draw();
}

void cPaletteWnd::OnLButtonDown(WPARAM, LPARAM)
{
    PickAtCursor();
}

void cPaletteWnd::OnRButtonDown(WPARAM, LPARAM)
{
    if (StageEditState.m_nRClickMode == 0) {
        const int n = IndexAtCursor();
        // Edit mode opens the data sheet for any entry but 0; -1 is rejected by EditEntry's range
        // check.
        if (n != 0) EditEntry(n);
    } else {
        m_Entries.MarkChanged();
    }
    Draw();
}

// The menu of the entry under the cursor; on entry 0 only the two that add at the end apply.
void cPaletteWnd::OpenEntryMenu()
{
    // The entry under the cursor is picked first, because the menu commands act on the selection,
    // not on the cursor.
    PickAtCursor();
    const int n = IndexAtCursor();
    if (n < 0 || n >= GetCount() || !m_hPopupMenu) return;
    HMENU hMenu = GetSubMenu(m_hPopupMenu, 0);
    const cStageEditState& state = StageEditState;
    for (UINT nId : {ID_ENTRY_EDIT, ID_ENTRY_CUT, ID_ENTRY_COPY, ID_ENTRY_PASTE, ID_ENTRY_INSERT_COPIED,
                     ID_ENTRY_INSERT_NEW, ID_ENTRY_DELETE, ID_ENTRY_APPEND_COPIED, ID_ENTRY_APPEND_NEW}) {
        const bool bOn = EntryMenuItemEnabled(nId, n, state.m_bClipValid, state.m_bClipCut);
        EnableMenuItem(hMenu, nId, MF_BYCOMMAND | (bOn ? MF_ENABLED : MF_GRAYED));
    }
    PopupMenu(hMenu);
}

void cPaletteWnd::OnIdle()
{
    if (m_hWnd && IsWindowVisible(m_hWnd)) Draw();
}

void cPaletteWnd::Draw()
{
    if (!m_bInitialised || !m_hWnd || !m_Canvas.GetHwnd()) return;
    cBitmap& work = m_Canvas.GetWork();
    work.Fill(RGB(0, 0, 0));
    const int nCount = GetCount();
    const int bStage = m_Entries.IsStage();
    m_Entries.ForKind([&](auto* tag) {
        const auto& list = PaletteListOf(bStage, tag);
        // Only rows in view are drawn, and a row stops at the first index past the last entry.
        for (int i = 0; i < kMaxListHeight / kCell; ++i) {
            for (int j = 0; j < kColumns; ++j) {
                const int n = j + (m_nTopRow + i) * kColumns;
                if (n >= nCount) break;
                DrawEntry(&work, j * kCell, i * kCell, list.At(n));
            }
        }
    });
    const cStageEditState& state = StageEditState;
    auto cellBox = [&](int n) {
        work.Box((n % kColumns) * kCell, (n / kColumns - m_nTopRow) * kCell, kCell, kCell);
    };
    // A solid frame marks the selection and a dotted frame the clipboard's source, each only in
    // its own palette.
    if (m_Entries.HoldsSelection() && state.m_nSelIndex != -1) {
        work.SetPen(PS_SOLID, 2, kFrameColour);
        cellBox(state.m_nSelIndex);
        work.ResetPen();
    }
    if (state.m_bClipValid && state.m_nClipPalette == bStage) {
        work.SetPen(PS_DOT, 1, kFrameColour);
        cellBox(state.m_nClipIndex);
        work.ResetPen();
    }
    // Only the usable area is copied to the canvas window.
    BitBlt(m_Canvas.GetWnd().GetDC(), 0, 0, m_nUsableCx, m_nUsableCy, work.GetDC(), 0, 0, SRCCOPY);
    char szText[64] = "";
    // The status line stays empty unless the selection is a valid entry of this palette.
    if (m_Entries.HoldsSelection() && state.m_nSelIndex >= 0 && state.m_nSelIndex < nCount)
        snprintf(szText, sizeof(szText), "%d : %s", state.m_nSelIndex, m_Entries.EntryName(state.m_nSelIndex));
    SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, reinterpret_cast<LPARAM>(szText));
}

void cPaletteWnd::EditEntry(int n)
{
    if (n < 0 || n >= GetCount()) return;
    cStageEditState& state = StageEditState;
    state.m_nSelPalette = m_Entries.IsStage();
    state.m_nSelIndex = n;
    state.m_nPenW = state.m_nPenH = 1;
    state.m_nEditOwner = m_Entries.IsStage() ? kEditStagePalette : kEditCommonPalette;
    m_Entries.ForKind([&](auto* tag) {
        auto& entry = PaletteListOf(m_Entries.IsStage(), tag).At(n);
        // The pen gets a copy, while the edit pointer refers to the entry inside the list, so the
        // sheet edits the palette entry itself.
        PenOf(tag).At(0) = entry;
        EditPointerOf(tag) = &entry;
    });
    // Every modeless window is disabled while the sheet is open.
    if (m_pModelessList) m_pModelessList->EnableAll(FALSE);
    OpenSheet(this);
}

void cPaletteWnd::OpenSheet(cDlg* pParent)
{
    // Any earlier sheet is deleted first, so one sheet is open at a time.
    DeleteSheet();
    OpenEntrySheet(m_Entries.Kind(), pParent, m_pModelessList, &m_lpSheet);
}

void cPaletteWnd::DeleteSheet()
{
    // The member is cleared before deletion, so nothing reaching it during the deletion sees the
    // old sheet.
    cPropSheet* pSheet = m_lpSheet;
    m_lpSheet = nullptr;
    DeleteEntrySheetQuietly(pSheet);
}

void cPaletteWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!CanCommand(wParam)) return;
    cDlg::OnCommand(wParam, lParam);
    cStageEditState& state = StageEditState;
    const UINT nId = LOWORD(wParam);
    // Entry commands use the selection only when it lies in this palette; otherwise -1, which
    // every entry case rejects.
    const int nSel = m_Entries.HoldsSelection() ? state.m_nSelIndex : -1;
    switch (nId) {
    case ID_ACC_NEW:
    case ID_ACC_OPEN:
    case ID_ACC_SAVE:
    case ID_ACC_TESTPLAY:
    case ID_ACC_REDO:
    case ID_ACC_UNDO:
    case ID_ACC_GAMEPLAY:
    case ID_ACC_NEXTLAYER: SendMessageA(m_pStageWnd->GetHwnd(), WM_COMMAND, nId, 0); break;
    case ID_ACC_TESTPLAY_F5: SendMessageA(m_pStageWnd->GetHwnd(), WM_COMMAND, ID_ACC_TESTPLAY, 0); break;
    case ID_PEN_NORMAL:
    case ID_PEN_LINE:
    case ID_PEN_RECT:
    case ID_PEN_FILL:
    case ID_PEN_EDIT: {
        // Buttons map to modes by offset from ID_PEN_NORMAL (0 to 3); the edit button's id is not
        // adjacent and maps to kPenEdit.
        const int nMode = nId == ID_PEN_EDIT ? kPenEdit : static_cast<int>(nId - ID_PEN_NORMAL);
        state.SetPenMode(nMode);
        CheckPenButtons(nMode);
        // Pen and right-click modes are shared state, so the twin's buttons are checked the same
        // way.
        if (Twin()) Twin()->CheckPenButtons(nMode);
        break;
    }
    case ID_RCLICK_EDIT:
    case ID_RCLICK_MENU: {
        const int nMode = nId == ID_RCLICK_MENU ? 1 : 0;
        state.SetRClickMode(nMode);
        CheckRClickButtons(nMode);
        if (Twin()) Twin()->CheckRClickButtons(nMode);
        break;
    }
    case ID_PALETTE_COUNT: ChangeCount(); break;
    case ID_PALETTE_MOVE: MoveEntries(); break;
    case ID_ENTRY_EDIT:
        EditEntry(nSel);
        // After the sheet, inheritance is applied again from the edited entry, the clipboard is
        // emptied and the stage redrawn.
        cPaletteEntries::ValidateAll();
        state.ClearClipboard();
        m_pStageWnd->Draw();
        break;
    case ID_ENTRY_CUT:
    case ID_ENTRY_COPY: m_Entries.CopyEntry(nSel, nId == ID_ENTRY_CUT); break;
    case ID_ENTRY_PASTE:
        // Pasting over an entry needs a copied, not a cut, entry; a cut entry moves only through
        // insertion.
        if (!state.m_bClipValid || state.m_bClipCut || nSel < 1) break;
        m_Entries.PasteEntry(nSel);
        FollowUp(true);
        break;
    case ID_ENTRY_INSERT_COPIED:
        if (!state.m_bClipValid || nSel < 1) break;
        m_Entries.InsertCopied(nSel);
        FollowUp(true);
        break;
    case ID_ENTRY_APPEND_COPIED:
        if (!state.m_bClipValid) break;
        // kMaxPaletteEntries as the index means the end: InsertNew appends for any index at or
        // past the end.
        m_Entries.InsertCopied(kMaxPaletteEntries);
        // An append does not move the selection, so the pen is left.
        FollowUp(false);
        break;
    case ID_ENTRY_INSERT_NEW:
        if (nSel < 1) break;
        m_Entries.InsertNew(nSel);
        FollowUp(true);
        break;
    case ID_ENTRY_APPEND_NEW:
        m_Entries.InsertNew(kMaxPaletteEntries);
        FollowUp(false);
        break;
    case ID_ENTRY_DELETE:
        if (nSel < 1) break;
        m_Entries.DeleteEntry(nSel);
        FollowUp(true);
        break;
    default: break;
    }
}

// The twin is laid out too: a cut entry inserted here left it.
void cPaletteWnd::FollowUp(bool bPen)
{
    // Marks, re-applies inheritance and validates before the layout, so Rows sees the new count;
    // the pen is rebuilt last from the settled lists.
    m_Entries.MarkChanged();
    m_Entries.ApplyInheritOfKind();
    cPaletteEntries::ValidateAll();
    Relayout();
    if (Twin()) Twin()->Relayout();
    m_pStageWnd->Draw();
    if (bPen) m_Entries.UpdatePen();
}

void cPaletteWnd::ChangeCount()
{
    // The input starts at the last index (the count without entry 0) and is limited to 1 through
    // 999.
    int nValue = GetCount() - 1;
    int anPos[2] = {};
    GetWindowPos(anPos);
    // Other modeless windows are disabled around the input and enabled again before the result is
    // used.
    if (m_pModelessList) m_pModelessList->EnableAll(FALSE);
    const int nResult = InputNumberAt(this, m_pModelessList, &nValue, 1, kMaxPaletteEntries, "データ数", anPos[0], anPos[1]);
    if (m_pModelessList) m_pModelessList->EnableAll(TRUE);
    if (nResult != IDOK) return;
    m_Entries.SetLastIndex(nValue);
    cPaletteEntries::ValidateAll();
    Relayout();
    m_pStageWnd->Draw();
    m_Entries.UpdatePen();
}

void cPaletteWnd::MoveEntries()
{
    int anPos[2] = {};
    GetWindowPos(anPos);
    auto pDlg = std::make_unique<cDataMoveDlg>(this, m_pModelessList, m_Entries, anPos[0], anPos[1]);
    m_Entries.ApplyInheritOfKind();
    pDlg->DoModal(kRunDisableOthers);
    // The dialog is destroyed before the palettes are validated, laid out and redrawn.
    pDlg.reset();
    cPaletteEntries::ValidateAll();
    Relayout();
    m_pStageWnd->Draw();
    m_Entries.UpdatePen();
}
