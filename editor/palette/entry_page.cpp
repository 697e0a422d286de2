/*
 * Shared base for the entry data-sheet pages. A derived page binds its fields through the helpers
 * in BindFields during WM_INITDIALOG; the base then attaches every control group, shows the copy
 * and applies the enable rules. OnCommand routes each command in a fixed order: ← and →, the
 * inherit boxes, the source combos, the pickers, the condition list, the page's own commands, and
 * finally any other changed control. Most of these branches end with UpdateEnables and Draw.
 * m_bReady holds commands back until initialisation ends, and m_bLoading marks change notices
 * caused by the code filling controls, so they are not taken as user edits.
 */
#include "entry_page.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "action_vocab.h"
#include "cond_dlg.h"
#include "cond_text.h"
#include "database.h"
#include "edit_context.h"
#include "entry_step.h"
#include "entry_targets.h"
#include "graphic_pick.h"
#include "msgbox.h"
#include "stage_edit_state.h"

namespace {

// Control ids of the templates the derived pages share. FindId reports any of these that the page
// did not bind and hands back a placeholder.
enum : WORD {
    kSourceCombo = 1268,
    kEntryCombo = 1269,
    kPrevButton = 1021,
    kNextButton = 1022,
    kNoLabel = 1023,
    kPreviewTop = 1060,
    kPreviewGraphic = 1070,
    kCondInsert = 1041,
    kCondEdit = 1042,
    kCondDelete = 1043,
    kCondList = 1044,
    kGraphicKind = 1254,
    kGraphic = 1036,
    kGraphicList = 1446,
    kFrame = 1038,
    kMarkShow = 1260,
    kMark = 11040,
    kMarkList = 1445,
};

// The condition list's keys and pop-up menu (cut, copy, paste, add, insert, clear, delete):
// an insert opens the condition dialog, so the page runs it; a paste is looked at first.
constexpr WORD kCondAccelTable = 108;
constexpr WORD kCondMenu = 115;
// Seven slots in the order given above. The add and clear slots hold zero in both tables.
constexpr WORD kCondAccelIds[] = {40009, 40001, 40007, 0, 40033, 0, 40032};
constexpr WORD kCondMenuIds[] = {40038, 40039, 40040, 0, 40042, 0, 40043};
// CondListCommand catches these insert ids before the list sees them, because inserting opens the
// condition dialog. The paste pair is screened for distance conditions first.
constexpr WORD kCondInsertKey = 40033;
constexpr WORD kCondInsertMenu = 40042;
constexpr WORD kPasteKey = 40007;
constexpr WORD kPasteMenu = 40040;
// A condition with this m_nKind is refused on paste while m_bRefuseDistance is set.
constexpr int kDistanceCondType = 7;
// Graphic kind values that enable the frame edit. Kind 1 limits the frame to 0..39, and kind 4
// limits it to 0..239 and bounds the number by the special bitmap table.
constexpr int kGraphicKindChara = 1;
constexpr int kGraphicKindCharaExc = 4;


}  // namespace

// An owner outside the table falls back to the default entry's row. Each row's table ends with an
// empty string.
const char* const* InheritSourceItems()
{
    return GetEditTarget(StageEditState.m_nEditOwner).ppszInheritSources;
}

// AddCombo gives each combo a pointer into the newest table. Reserving room for 16 tables keeps
// m_vTables from reallocating while that many combos are bound.
cEntryPage::cEntryPage(UINT nTemplateId, cDlg* pParent, cModelessList* pList)
    : cDlg(nTemplateId, pParent, kWndPage, pList)
{
    m_vTables.reserve(16);
}

// Only records the binding; the control is created later, when AttachAll runs.
void cEntryPage::AddCheck(WORD wId, BYTE* pValue)
{
    m_vCheck.emplace_back();
    m_vCheck.back().m_Param.Set(wId, pValue);
}

void cEntryPage::AddButton(WORD wId)
{
    m_vButton.emplace_back();
    m_vButton.back().m_Param.Set(wId);
}

// Two passes, so no box is bound until the vector has its final size. A resize after binding could
// move the storage. Example: flags 2 and 5 on a 3-byte vector; pass one grows it to 6 zeroed
// bytes, then pass two binds &flags[2] and &flags[5].
void cEntryPage::BindInheritBoxes()
{
    int nGroups = 0;
    const INHERIT_GROUP* pGroups = Groups(&nGroups);
    cVector<BYTE>& flags = InheritFlags();
    for (int g = 0; g < nGroups; ++g) {
        // Flags missing from a short (damaged) vector read as clear.
        if (flags.GetSize() <= pGroups[g].nFlag) flags.resize(static_cast<size_t>(pGroups[g].nFlag + 1), 0);
    }
    for (int g = 0; g < nGroups; ++g) AddCheck(pGroups[g].wBox, &flags[static_cast<size_t>(pGroups[g].nFlag)]);
}

// Default ranges: number 1..119, frame 0..999, mark 0..119, each with its spin button.
// GraphicRules narrows the number and frame ranges once the kind is known. Both previews are 32×32
// and are filled by Draw.
void cEntryPage::BindGraphicAndMark(BYTE* pKind, short* pGraphic, short* pFrame, BYTE* pMarkShow, short* pMark)
{
    AddCombo(m_vComboByte, kGraphicKind, pKind, g_apszGraphicSets, 0);
    AddEdit<short>(m_vEditShort, kGraphic, pGraphic, 1, 119, 1037);
    AddEdit<short>(m_vEditShort, kFrame, pFrame, 0, 999, 1039);
    AddCombo(m_vComboByte, kMarkShow, pMarkShow, g_apszMarkShows, 0);
    AddEdit<short>(m_vEditShort, kMark, pMark, 0, 119, 1047);
    AddButton(kGraphicList);
    AddButton(kMarkList);
    for (WORD w : {kPreviewTop, kPreviewGraphic}) {
        m_vBitmap.emplace_back();
        m_vBitmap.back().m_Param.Set(w, 32, 32);
    }
}

// The entry combo reads items by reference, so RefillInheritItems can change its rows.
// m_bSourceCombos enables the source-combo branches in UpdateEnables and OnCommand.
void cEntryPage::BindSourceCombos(BYTE* pSource, short* pIndex, cVector<cString>& items)
{
    AddCombo(m_vComboByte, kSourceCombo, pSource, InheritSourceItems(), 0);
    AddItems(m_vComboShort, kEntryCombo, pIndex, items, 1);
    m_bSourceCombos = TRUE;
}

void cEntryPage::BindNameAndConditions(cString* pName, cVector<cEdCond>* pConds, BYTE* pJudge, BYTE* pLatch,
                                       BOOL bRefuseDistance)
{
    m_vEditStr.emplace_back();
    m_vEditStr.back().m_Param.Set(1002, pName, 20, TRUE);
    AddCombo(m_vComboByte, 1255, pJudge, g_apszJudgeTypes, 0);
    AddCheck(1051, pLatch);
    m_bRefuseDistance = bRefuseDistance;
    for (WORD w : {kCondInsert, kCondEdit, kCondDelete}) AddButton(w);
    m_vCondList.emplace_back();
    m_vCondList.back().m_Param.Set(kCondList, nullptr, pConds, nullptr, TRUE, MakeCondText, FALSE, 0, 99, 0, TRUE,
                                   FALSE);
}

// Attaches only what has been bound, so it must run after BindFields. Groups left empty by a page
// attach nothing.
void cEntryPage::AttachAll()
{
    InitCtrlGroups(m_vCondList);
    InitCtrlGroups(m_vEditChar);
    InitCtrlGroups(m_vEditByte);
    InitCtrlGroups(m_vEditShort);
    InitCtrlGroups(m_vEditInt);
    InitCtrlGroups(m_vEditStr);
    InitCtrlGroups(m_vComboChar);
    InitCtrlGroups(m_vComboByte);
    InitCtrlGroups(m_vComboShort);
    InitCtrlGroups(m_vCheck);
    InitCtrlGroups(m_vButton);
    InitCtrlGroups(m_vStatic);
    InitCtrlGroups(m_vBitmap);
}

// Order: base init, then the arrows and label, the page's fields, attach, list keys and menu,
// OnAttached, and the display with m_bLoading set. m_bReady is set last, so every notice raised
// during setup is ignored by OnCommand.
void cEntryPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    AddButton(kPrevButton);
    AddButton(kNextButton);
    m_vStatic.emplace_back();
    m_vStatic.back().m_Param.Set(kNoLabel);
    BindFields();
    AttachAll();
    if (!m_vCondList.empty()) {
        cCtrlList<cEdCond>& list = m_vCondList.At(0).m_Ctrl;
        // The clipboard is taken from a global shared by the entry pages and saved back on
        // WM_DESTROY, so copied conditions outlive the sheet.
        list.SetClip(g_vEntryCondClip);
        list.BindAccelerators(kCondAccelTable, kCondAccelIds[0], kCondAccelIds[1], kCondAccelIds[2],
                              kCondAccelIds[3], kCondAccelIds[4], kCondAccelIds[5], kCondAccelIds[6]);
        list.BindPopupMenu(kCondMenu, kCondMenuIds[0], kCondMenuIds[1], kCondMenuIds[2], kCondMenuIds[3],
                           kCondMenuIds[4], kCondMenuIds[5], kCondMenuIds[6]);
    }
    OnAttached();
    ShowNumber();
    BeginListRedraw();
    ShowEdit();
    if (!m_vCondList.empty()) m_vCondList.At(0).m_Ctrl.SelectOnly(0, FALSE);
    RedrawList();
    UpdateEnables();
    m_bReady = 1;
}

// Targets that are not numbered hide the label and both arrows. Numbered targets show
// StageEditState.m_nSelIndex.
void cEntryPage::ShowNumber()
{
    if (GetEditTarget(StageEditState.m_nEditOwner).bNumbered) {
        SetNoText(*FindId(kNoLabel), StageEditState.m_nSelIndex);
    } else {
        for (WORD w : {kNoLabel, kPrevButton, kNextButton}) FindId(w)->Show(FALSE);
    }
}

// Linear search of the attached controls. On a miss it reports the id and returns one shared
// static control, so callers can call Enable or Show without a null check.
cCtrl* cEntryPage::FindId(WORD wId)
{
    for (cCtrl* pCtrl : GetCtrls())
        if (pCtrl->GetId() == wId) return pCtrl;
    ReportMissingCtrl(wId);
    static cCtrl s_None;
    return &s_None;
}

// The same search without the report, for controls a template may lack.
BOOL cEntryPage::HasId(WORD wId)
{
    for (cCtrl* pCtrl : GetCtrls())
        if (pCtrl->GetId() == wId) return TRUE;
    return FALSE;
}

void cEntryPage::EnableId(WORD wId, BOOL bEnable)
{
    FindId(wId)->Enable(bEnable);
}

// Looks only at bound check groups; any other id reads as unchecked.
BOOL cEntryPage::IsChecked(WORD wId)
{
    for (cCtrlGroup<cCtrlCheck<BYTE>>& group : m_vCheck)
        if (group.m_Ctrl.GetId() == wId) return group.m_Ctrl.GetCheck() == BST_CHECKED;
    return FALSE;
}

// A flag past the end of the vector reads as clear, matching how BindInheritBoxes pads it.
BOOL cEntryPage::FlagSet(int nFlag)
{
    const cVector<BYTE>& flags = InheritFlags();
    return flags.GetSize() > nFlag && flags[static_cast<size_t>(nFlag)] != 0;
}

// DataToCtrls triggers change notices; the flag makes OnCommand skip them.
void cEntryPage::ShowEdit()
{
    m_bLoading = 1;
    DataToCtrls();
    m_bLoading = 0;
}

// Each box is enabled only while the entry has a source and BoxAllowed agrees. Each control listed
// for the group follows GroupCtrlEnabled, which by default locks it while the flag is set.
// Example: with source 0 every box is disabled, yet a group whose flag is still set stays locked.
// PageRules runs last, so a page can override these results.
void cEntryPage::UpdateEnables()
{
    // The rules read the entry as the controls show it.
    CtrlsToData();
    int nGroups = 0;
    const INHERIT_GROUP* pGroups = Groups(&nGroups);
    const BOOL bHasSource = InheritSource() != 0;
    for (int g = 0; g < nGroups; ++g) {
        const int nFlag = pGroups[g].nFlag;
        EnableId(pGroups[g].wBox, bHasSource && BoxAllowed(nFlag));
        for (WORD w : pGroups[g].awCtrls) {
            // A zero ends a group's control list early.
            if (w == 0) break;
            EnableId(w, GroupCtrlEnabled(nFlag, w));
        }
    }
    if (m_bSourceCombos) {
        const BOOL bChoose = GetEditTarget(StageEditState.m_nEditOwner).bChooseSource;
        EnableId(kSourceCombo, bChoose);
        // The entry combo needs both a target that lets the user choose and a chosen source.
        EnableId(kEntryCombo, bChoose && bHasSource);
    }
    PageRules();
}

// The flags vector may be bound to boxes on several pages, so clearing it affects them all. After
// a refill the controls are read again, because the refill can change which entry is selected. The
// copy then inherits, the controls are redisplayed, and the rules and previews are refreshed.
void cEntryPage::OnInheritSourceChange()
{
    CtrlsToData();
    if (InheritSource() == 0) {
        // No source: every flag of the entry goes, those of the other page too.
        cVector<BYTE>& flags = InheritFlags();
        std::fill(flags.begin(), flags.end(), 0);
    } else {
        RefillInheritItems();
        CtrlsToData();
    }
    ApplyInherit();
    ShowEdit();
    UpdateEnables();
    Draw();
}

// Each half runs only while its group is not inherited, so locked controls keep their values. Kind
// 1: frame 0..39 and number 1..119 with the list enabled. Kind 4: frame 0..239 and number
// 1..max(1, bitmaps - 1) with the list disabled; 10 special bitmaps give 1..9, while 0 or 1 give
// 1..1. Other kinds disable the frame and allow numbers 1..119.
void cEntryPage::GraphicRules(int nGraphicFlag, int nMarkFlag)
{
    if (!FlagSet(nGraphicFlag)) {
        cCtrlGroup<cCtrlEditVal<short>>* pGraphic = FindCtrl(m_vEditShort, kGraphic);
        cCtrlGroup<cCtrlEditVal<short>>* pFrame = FindCtrl(m_vEditShort, kFrame);
        cCtrlGroup<cCtrlCombo<BYTE>>* pKind = FindCtrl(m_vComboByte, kGraphicKind);
        if (pGraphic && pFrame && pKind) {
            const int nKind = pKind->m_Ctrl.GetCurData();
            const int nBmps = g_Database.m_vBmpCharaExc.GetSize();
            pFrame->m_Ctrl.Enable(nKind == kGraphicKindChara || nKind == kGraphicKindCharaExc);
            if (nKind == kGraphicKindChara) pFrame->m_Ctrl.SetRange(0, 39);
            if (nKind == kGraphicKindCharaExc) pFrame->m_Ctrl.SetRange(0, 239);
            pGraphic->m_Ctrl.SetRange(1, static_cast<short>(nKind == kGraphicKindCharaExc ? std::max(1, nBmps - 1) : 119));
            EnableId(kGraphicList, nKind != kGraphicKindCharaExc);
            // A new range holds for the value shown and stored at once.
            pFrame->m_Ctrl.CtrlToData();
            pGraphic->m_Ctrl.CtrlToData();
            // The redisplay raises change notices of its own; m_bLoading keeps them from counting
            // as edits.
            m_bLoading = 1;
            pFrame->m_Ctrl.DataToCtrl();
            pGraphic->m_Ctrl.DataToCtrl();
            m_bLoading = 0;
        }
    }
    // The mark number and its list are enabled only while the mark display combo holds a nonzero
    // value. If that combo is missing, both are disabled.
    if (!FlagSet(nMarkFlag)) {
        cCtrlGroup<cCtrlCombo<BYTE>>* pShow = FindCtrl(m_vComboByte, kMarkShow);
        const BOOL bMark = pShow && pShow->m_Ctrl.GetCurData() != 0;
        EnableId(kMark, bMark);
        EnableId(kMarkList, bMark);
    }
}

// The graphic list opens the picker for the current kind, and the mark list opens it with set 4. A
// cancelled picker, or a missing kind combo or edit, leaves the edit unchanged.
void cEntryPage::PickInto(WORD wButton)
{
    int nResult = 0;
    int bPicked = 0;
    if (wButton == kGraphicList) {
        cCtrlGroup<cCtrlCombo<BYTE>>* pKind = FindCtrl(m_vComboByte, kGraphicKind);
        bPicked = pKind && PickGraphicByKind(&nResult, pKind->m_Ctrl.GetCurData(), this, nullptr);
    } else {
        bPicked = PickGraphic(&nResult, 4, this, nullptr);
    }
    cCtrlGroup<cCtrlEditVal<short>>* pEdit = FindCtrl(m_vEditShort, wButton == kGraphicList ? kGraphic : kMark);
    if (bPicked && pEdit) pEdit->m_Ctrl.SetValue(static_cast<short>(nResult));
}

// Returns 0 when the page has no condition list, so OnCommand goes on to PageCommand. A selection
// change is claimed so that nothing else reacts to it.
int cEntryPage::CondListCommand(WPARAM wParam)
{
    if (m_vCondList.empty()) return 0;
    const WORD wId = LOWORD(wParam);
    const WORD wCode = HIWORD(wParam);
    cCtrlList<cEdCond>& list = m_vCondList.At(0).m_Ctrl;
    // The appearance conditions take no distance conditions (context 0).
    constexpr int kNoDistance = 0;
    if (wId == kCondList && wCode == LBN_SELCHANGE) return 1;  // the kit read the selection back
    if ((wId == kCondInsert && wCode == BN_CLICKED) || wId == kCondInsertKey || wId == kCondInsertMenu) {
        InsertCondition(list, kNoDistance, m_pModelessList);
        return 1;
    }
    if ((wId == kCondEdit && wCode == BN_CLICKED) || (wId == kCondList && wCode == LBN_DBLCLK)) {
        EditCondition(list, kNoDistance, m_pModelessList);
        return 1;
    }
    if (wId == kCondDelete && wCode == BN_CLICKED) {
        list.Delete(-1, FALSE);
        return 1;
    }
    // One distance condition anywhere on the clipboard refuses the whole paste with an error
    // message.
    if (m_bRefuseDistance && (wId == kPasteKey || wId == kPasteMenu)) {
        const cVector<cEdCond>& clip = list.GetClip();
        const bool bDistance = std::any_of(clip.begin(), clip.end(),
                                           [](const cEdCond& c) { return c.m_nKind == kDistanceCondType; });
        if (bDistance) {
            ErrorMsgf("「距離条件」の貼り付けはできません！");
            return 1;
        }
    }
    // Other keys and menu items go to the list's own handlers; a nonzero result means one of them
    // acted.
    return list.OnAccelCommand(wParam) || list.OnMenuCommand(wParam);
}

// The base class runs first. If several groups share the sending box id, the last one wins.
// Branches are tried in order and only one runs. Once the page is ready and not loading, every
// command (handled or not) marks the sheet changed, and the list is always redrawn.
void cEntryPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    if (m_bReady && !m_bLoading) {
        const WORD wId = LOWORD(wParam);
        const WORD wCode = HIWORD(wParam);
        int nGroups = 0;
        const INHERIT_GROUP* pGroups = Groups(&nGroups);
        const INHERIT_GROUP* pBox = nullptr;
        for (int g = 0; g < nGroups; ++g)
            if (pGroups[g].wBox == wId) pBox = &pGroups[g];
        if (wCode == BN_CLICKED && (wId == kPrevButton || wId == kNextButton)) {
            // StepEntry stores the copy and loads the next entry. The first condition row is
            // reselected and the label renumbered.
            StepEntry(wId == kPrevButton ? -1 : 1);
            ShowEdit();
            if (!m_vCondList.empty()) m_vCondList.At(0).m_Ctrl.SelectOnly(0, FALSE);
            SetNoText(*FindId(kNoLabel), StageEditState.m_nSelIndex);
            UpdateEnables();
            Draw();
        } else if (pBox && wCode == BN_CLICKED) {
            // A box ticked now copies its group from the parent; unticking keeps the values.
            if (IsChecked(wId)) {
                // The click has already toggled the box; reading the controls stores the new flag
                // so ApplyInherit sees it.
                CtrlsToData();
                ApplyInherit();
                ShowEdit();
            }
            UpdateEnables();
            Draw();
        } else if (m_bSourceCombos && wId == kSourceCombo && wCode == CBN_SELCHANGE) {
            OnInheritSourceChange();
        } else if (m_bSourceCombos && wId == kEntryCombo && wCode == CBN_SELCHANGE) {
            CtrlsToData();
            ApplyInherit();
            ShowEdit();
            UpdateEnables();
            Draw();
        } else if (wCode == BN_CLICKED && (wId == kGraphicList || wId == kMarkList)) {
            PickInto(wId);
            UpdateEnables();
            Draw();
        } else if (!CondListCommand(wParam) && !PageCommand(wParam) && GetChangedCtrlId(wParam)) {
            UpdateEnables();
            Draw();
        }
        // Tells the property sheet that the page changed, which enables its Apply button.
        if (m_hSheet) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
    }
    RedrawList();
}

// The base class handles the message first, and its result is returned unless a branch returns
// earlier.
LRESULT cEntryPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_NOTIFY:
        switch (reinterpret_cast<const NMHDR*>(lParam)->code) {
        case PSN_KILLACTIVE:
            // Stores the controls when leaving the page. FALSE in DWLP_MSGRESULT lets the page be
            // left.
            CtrlsToData();
            OnKillActive();
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, FALSE);
            return TRUE;
        case PSN_SETACTIVE:
            // On return the copy is shown again, since another page may have changed it meanwhile.
            BeginListRedraw();
            ShowEdit();
            RedrawList();
            if (GetEditTarget(StageEditState.m_nEditOwner).bNumbered)
                SetNoText(*FindId(kNoLabel), StageEditState.m_nSelIndex);
            UpdateEnables();
            Draw();
            break;
        case PSN_APPLY:
            OnApply();
            // Reports success to the sheet after the page's OnApply.
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
            return TRUE;
        case PSN_RESET: OnReset(); break;
        }
        break;
    case WM_CONTEXTMENU:
        OnListContextMenu(wParam, lParam);
        return TRUE;
    case WM_CLOSE: End(0); return TRUE;
    case WM_DESTROY:
        // Saves the list's clipboard to the global that the next page will start from.
        if (!m_vCondList.empty()) g_vEntryCondClip = m_vCondList.At(0).m_Ctrl.GetClip();
        OnDestroy();
        break;
    case WM_DRAWITEM: Draw(); return TRUE;  // the previews are drawn by the page
    }
    return result;
}

// Only the condition list answers; the result is FALSE when the page has none.
BOOL cEntryPage::OnListContextMenu(WPARAM wParam, LPARAM lParam)
{
    return !m_vCondList.empty() && m_vCondList.At(0).m_Ctrl.OnContextMenu(wParam, lParam);
}

// Does nothing before initialisation ends. Each preview is cleared to black in its work bitmap,
// drawn by DrawEntry and copied 32×32 to the window. A preview lacking either DC is skipped, and
// both previews get the same DrawEntry picture.
void cEntryPage::Draw()
{
    if (!m_hWnd || !m_bReady) return;
    for (cCtrlGroup<cCtrlBitmap>& group : m_vBitmap) {
        cCtrlBitmap& preview = group.m_Ctrl;
        if (!preview.GetWork().GetDC() || !preview.GetWnd().GetDC()) continue;
        preview.GetWork().Fill(RGB(0, 0, 0));
        DrawEntry(&preview.GetWork());
        BitBlt(preview.GetWnd().GetDC(), 0, 0, 32, 32, preview.GetWork().GetDC(), 0, 0, SRCCOPY);
    }
}
