// The stage-edit window's palette windows and group strip: creating them, showing the pair of
// the current layer (and the strip with the chara layer while its setting is on), redrawing
// them, and the notifications of the windows that disable them meanwhile.
#include "stage_edit_wnd.h"

#include "editconfig.h"
#include "editor_globals.h"
#include "inherit.h"
#include "editor_records.h"
#include "group_info_dlg.h"
#include "palette.h"
#include "palette_entries.h"
#include "palette_wnd.h"
#include "stage.h"

namespace {

// Reads the saved visibility flag of one palette window. The window positions are stored in pairs
// per kind, common first and stage second, so the stage window of kind 1 sits at
// kWndCommonBlockPalette + 1 * 2 + 1 = +3. Any nonzero bStage counts as the stage window.
int ShownFlag(int bStage, int nKind)
{
    return EditConfig.m_aWindowPos[kWndCommonBlockPalette + nKind * 2 + (bStage ? 1 : 0)].m_bVisible;
}

}  // namespace

// Returns null for a kind outside 0..kEntryKindCount-1, so callers can pass the layer number and
// test the result. It also returns null before the windows are created and after they are deleted.
// Any nonzero bStage selects row 1.
cPaletteWnd* cStageEditWnd::GetPaletteWnd(int bStage, int nKind) const
{
    if (nKind < 0 || nKind >= kEntryKindCount) return nullptr;
    return m_apPaletteWnd[bStage ? 1 : 0][nKind];
}

// Deletes the existing windows first, so a second call rebuilds the set instead of adding to it.
void cStageEditWnd::CreateChildWindows()
{
    DeleteChildWindows();
    for (int nKind = 0; nKind < kEntryKindCount; ++nKind) {
        for (int bStage = 0; bStage < 2; ++bStage) {
            // The inner loop builds the common window (bStage 0) before the stage window, because
            // each stage window is given the common window of the same kind.
            cPaletteWnd* pWnd = new cPaletteWnd(this, m_pModelessList, bStage, nKind,
                                                bStage ? m_apPaletteWnd[0][nKind] : nullptr);
            m_apPaletteWnd[bStage][nKind] = pWnd;
            // ShowForLayer decides afterwards which of these windows appear.
            pWnd->Create(0, FALSE);
        }
    }
    m_pGroupInfo = new cGroupInfoDlg(this, m_pModelessList);
    m_pGroupInfo->Create(0, FALSE);
    ShowForLayer();  // without taking the activation from this window
}

// Every pointer is set back to null after its delete. This lets ShowForLayer, GetPaletteWnd,
// HideAll and the destructor's second call find no window instead of a freed one.
void cStageEditWnd::DeleteChildWindows()
{
    delete m_pGroupInfo;
    m_pGroupInfo = nullptr;
    for (auto& row : m_apPaletteWnd) {
        for (cPaletteWnd*& pWnd : row) {
            delete pWnd;
            pWnd = nullptr;
        }
    }
}

// A palette window is shown only when a stage is open, its kind equals the current layer and its
// saved flag is set; every other palette window is hidden. For example, on layer 1 with only the
// stage flag of kind 1 set, just the stage window of kind 1 appears. Layers and entry kinds share
// numbering here. Windows that have no HWND yet are skipped.
void cStageEditWnd::ShowForLayer()
{
    Show(TRUE);
    const cStageEditState& state = StageEditState;
    for (int bStage = 0; bStage < 2; ++bStage) {
        for (int nKind = 0; nKind < kEntryKindCount; ++nKind) {
            cPaletteWnd* pWnd = m_apPaletteWnd[bStage][nKind];
            if (!pWnd || !pWnd->GetHwnd()) continue;
            const bool bShow = state.m_bStageOpen && state.m_nLayer == nKind && ShownFlag(bStage, nKind);
            ShowWindow(pWnd->GetHwnd(), bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
        }
    }
    // The group strip follows the same rule, but it is tied to the chara layer and its own flag.
    if (m_pGroupInfo && m_pGroupInfo->GetHwnd()) {
        const bool bShow = state.m_bStageOpen && state.m_nLayer == kLayerCharas &&
                           EditConfig.m_aWindowPos[kWndGroupInfo].m_bVisible;
        ShowWindow(m_pGroupInfo->GetHwnd(), bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    }
}

// Used on minimise: the palettes and the strip are hidden through their own Show, and this window
// is hidden last.
void cStageEditWnd::HideAll()
{
    for (auto& row : m_apPaletteWnd)
        for (cPaletteWnd* pWnd : row)
            if (pWnd && pWnd->GetHwnd()) pWnd->Show(FALSE);
    if (m_pGroupInfo && m_pGroupInfo->GetHwnd()) m_pGroupInfo->Show(FALSE);
    Show(FALSE);
}

// Only the two palette windows of the current layer are redrawn. A layer with no matching kind
// gives null and draws nothing.
void cStageEditWnd::RedrawPalettes()
{
    for (int bStage = 0; bStage < 2; ++bStage)
        if (cPaletteWnd* pWnd = GetPaletteWnd(bStage, StageEditState.m_nLayer)) pWnd->Draw();
}

// Runs when the entry sheet closes. m_nEditOwner tells who opened the editing, and that choice
// decides which window is activated and whether the inherit defaults are applied.
void cStageEditWnd::OnEntrySheetClosed(int nKind)
{
    cStageEditState& state = StageEditState;
    // SetLayer also sets the return layer to the same value, so the temporary switch ends here.
    if (state.m_nReturnLayer != state.m_nLayer) state.SetLayer(state.m_nReturnLayer);
    m_pModelessList->EnableAll(TRUE);
    if (state.m_nEditOwner == kEditDefault) {
        // Opened from the project options sheet: the other windows stay hidden behind it.
        state.m_lpEditBlock = nullptr;
        state.m_lpEditChara = nullptr;
        state.m_lpEditItem = nullptr;
        return;
    }
    ShowForLayer();
    RedrawPalettes();
    const int nOwner = state.m_nEditOwner;
    // For a placed entry, focus returns to this window. For a palette entry, focus goes to that
    // kind's palette window, and the first pen entry gets the default inherit setting for the
    // selected index.
    if (nOwner == kEditPlaced) {
        SetActiveWindow(m_hWnd);
    } else if (nOwner == kEditStagePalette || nOwner == kEditCommonPalette) {
        const int bStage = nOwner == kEditStagePalette;
        if (cPaletteWnd* pWnd = GetPaletteWnd(bStage, nKind)) SetActiveWindow(pWnd->GetHwnd());
        const int nSetting = bStage ? kInheritStageToPlaced : kInheritCommonToPlaced;
        // ForKind calls the lambda with a tag of the kind's type, and PenOf picks the matching pen
        // vector. An empty pen is left alone.
        cPaletteEntries(bStage, nKind).ForKind([&](auto* tag) {
            auto& pen = PenOf(tag);
            if (!pen.empty())
                SetDefaultInherit(pen.At(0), g_PrjOption.InheritSrc(nSetting, nKind), state.m_nSelIndex,
                                  g_PrjOption.InheritFlags(nSetting, nKind));
        });
    }
    // The edit pointers are cleared once they are no longer needed, so none is kept past this
    // point.
    state.m_lpEditBlock = nullptr;
    state.m_lpEditChara = nullptr;
    state.m_lpEditItem = nullptr;
    if (state.m_nReturnLayer != state.m_nLayer) state.SetLayer(state.m_nReturnLayer);
}

void cStageEditWnd::OnDatabaseClosed()
{
    // Both palettes' data are validated before the windows are shown and redrawn, so the redraw
    // uses the validated data. The last step repaints this window without erasing it.
    g_CommonPalette.Validate();
    g_Stage.Validate();
    ShowForLayer();
    m_pModelessList->EnableAll(TRUE);
    RedrawPalettes();
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

void cStageEditWnd::RevalidateData()
{
    // Runs the same steps as closing the database window.
    OnDatabaseClosed();
}

void cStageEditWnd::OnPrjOptionClosed()
{
    // Unlike OnDatabaseClosed, only the stage is validated and this window is not invalidated.
    g_Stage.Validate();
    ShowForLayer();
    m_pModelessList->EnableAll(TRUE);
    RedrawPalettes();
}
