/*
 * Edits one command through a table of control rows (CMD_KIND_DESC) instead of hand-written code.
 * The constructor gives the command its parameter slots and block, then Bind makes one typed
 * control group per row, bound to the command field the row's accessor returns. OnInitDialog
 * creates the controls, fills palette-entry lists, copies the data in and applies the rules.
 * OnCommand and WndProc keep rules and preview current, and Finish copies the controls back on OK.
 * The descriptor's hooks get the dialog and work through the id-based accessors (ValueOf,
 * SetEditRange, ShowComboItems and the like), which find a control by trying each group type in
 * turn.
 */
#include "cmd_dlg.h"

#include <cmath>

#include "action_vocab.h"
#include "block.h"
#include "comboitems.h"
#include "database.h"
#include "palette_entries.h"
#include "palette_source.h"
#include "stage_edit_state.h"
#include "variable_rename.h"

namespace {

// ItemsFor picks this table or g_apszItemSources for drop sources, and kCommonSummonSources or
// kSummonSources for summon sources, by EditingCommonEntry; each table ends with an empty entry as
// its end mark.
const char* const kCommonDropSources[] = {"なし", "コモンパレット", ""};
const char* const kSummonSources[] = {"コモンパレット", "ステージパレット", ""};
const char* const kCommonSummonSources[] = {"コモンパレット", ""};

// 1 while the shared stage edit state says the command being edited belongs to the common palette,
// else 0.
int EditingCommonEntry() { return StageEditState.m_nEditOwner == kEditCommonPalette; }

// Linear search by control id that returns the first match, or null when this group type has no
// such id; the accessor chains below rely on the null to try the next type.
template <class C>
C* FindIn(cVector<cCtrlGroup<C>>& groups, WORD wId)
{
    for (cCtrlGroup<C>& group : groups)
        if (group.m_Param.nId == wId) return &group.m_Ctrl;
    return nullptr;
}

template <class T>
void AddEditTo(cVector<cCtrlGroup<cCtrlEditVal<T>>>& groups, const CMD_CTRL& c, void* pField)
{
    groups.resize(groups.size() + 1);
    // Row limits are cast to T, so fractions are cut for integer fields (a step of 0.5 on an int
    // edit becomes 0).
    groups.back().m_Param.Set(c.wId, static_cast<T*>(pField), static_cast<T>(c.dMin), static_cast<T>(c.dMax), c.wSpin,
                              static_cast<T>(c.dStep));
}

// Text tables keep their empty end mark and are bound as tables; the other lists as vectors.
template <class T>
void AddComboTo(cVector<cCtrlGroup<cCtrlCombo<T>>>& groups, const CMD_CTRL& c, void* pField, cVector<cString>* pItems,
                bool bTable)
{
    groups.resize(groups.size() + 1);
    // A table binding keeps the list's data pointer, so the list must not grow afterwards; Bind's
    // reserve ensures this.
    if (bTable)
        groups.back().m_Param.SetTable(c.wId, static_cast<T*>(pField), pItems->data(), c.nOffset);
    else
        groups.back().m_Param.SetVector(c.wId, static_cast<T*>(pField), pItems, c.nOffset);
}

// The new range holds at once: the edit and its spin take it, and a shown value outside it
// is shown clamped (a value inside is left alone, so the change notes no new change).
template <class T>
void SetRangeOf(cCtrlEditVal<T>* p, double dMin, double dMax)
{
    if (!p) return;
    const T shown = p->GetValue();
    p->SetRange(static_cast<T>(dMin), static_cast<T>(dMax));
    // Clamp already uses the new range: a shown 50 with a new range of 0 to 30 is set to 30, and a
    // shown 20 is left alone.
    if (p->Clamp(shown) != shown) p->SetValue(p->Clamp(shown));
}

}  // namespace

// Distance in dots per unit of speed; with unit 0 the distance is first multiplied by 16, and
// speed 0 gives 0 instead of dividing. Example: distance 1, unit 0, speed 160 gives 16 / 160 =
// 0.1.
double DistanceSpeedRatio(int nDistance, int nUnit, int nSpeed)
{
    if (nSpeed == 0) return 0.0;
    const int nDots = nUnit == 0 ? nDistance * 16 : nDistance;
    return static_cast<double>(nDots) / static_cast<double>(nSpeed);
}

int IsDistanceSpeedRatioValid(double dRatio)
{
    // Compared at two decimals, as the dialog shows the ratio (1 hbl at 160 is 0.10).
    const double dRounded = std::round(dRatio * 1e6) / 1e6;
    // Valid only when the magnitude is at least 0.1, so the 0 returned for speed 0 is invalid.
    // Example: 16 dots at speed 200 gives 0.08, invalid.
    return dRounded >= 0.1 || dRounded <= -0.1;
}

cCmdDlg::cCmdDlg(UINT nTemplateId, cDlg* pParent, int nKind, const EDITITEMDATA* pRequest, cModelessList* pList,
                 cCtrl* pOwnerList, int nOwnerParam, const CMD_KIND_DESC* pDesc)
    : cDlg(nTemplateId, pParent, nKind, pList), m_Request(*pRequest), m_pDesc(pDesc)
{
    (void)nOwnerParam;
    // The dialog opens at the top-left corner of the page whose list asked for it.
    if (pOwnerList && pOwnerList->GetHwnd()) m_hPlaceOver = GetParent(pOwnerList->GetHwnd());
    cEdCommand& cmd = Cmd();
    // resize keeps the stored values, fills new slots with 0 and drops slots past the kind's
    // count.
    cmd.m_vParam.resize(static_cast<size_t>(GetCommandKind(cmd.m_bItemCmd, cmd.m_nKind).nParamCount), 0);
    // Without a descriptor nothing is bound, and the dialog runs with no control groups.
    if (m_pDesc) {
        // A command of a block kind always has its block: a new command gets a fresh one,
        // and so does a stored command whose file held none.
        if (m_Request.bNew || (m_pDesc->nBlock == 1 && !cmd.m_pMove)) {
            // A new command always gets a fresh block, replacing any it had: block kind 1 is a
            // move, kind 2 a shot.
            if (m_pDesc->nBlock == 1) cmd.m_pMove.reset(new cEdMove());
        }
        if (m_Request.bNew || (m_pDesc->nBlock == 2 && !cmd.m_pShot)) {
            if (m_pDesc->nBlock == 2) cmd.m_pShot.reset(new cEdShot());
        }
        // Defaults run only for new commands, after the block exists, so they can fill it.
        if (m_Request.bNew && m_pDesc->pfnDefaults) m_pDesc->pfnDefaults(cmd);
        // Bind must come after the blocks are made, as the field accessors may point into them.
        Bind();
    }
}

cCmdDlg::~cCmdDlg() = default;

cVector<cString>* cCmdDlg::ItemsFor(const CMD_CTRL& c)
{
    // Appends one list per combo row in call order; ItemsOf finds a combo's list by that same
    // order.
    m_vItems.resize(m_vItems.size() + 1);
    cVector<cString>& items = m_vItems.back();
    switch (c.nSource) {
    case kItemsTable: MakeTextTable(items, c.ppszTable); break;
    case kItemsAnime: MakeComboItems(items, g_Database.m_vAnime, "なし", 0, 2, 0); break;
    case kItemsSound: MakeComboItems(items, g_Database.m_vSound, "なし", 0, 2, 0); break;
    case kItemsEffect: MakeComboItems(items, g_Database.m_vEffect, "なし", 0, 2, 0); break;
    case kItemsSwordType: MakeComboItems(items, g_Database.m_vSwordType, nullptr, 0, 2, 0); break;
    case kItemsSoundEntry: MakeComboItems(items, g_Database.m_vSound, nullptr, 1, 3, 0); break;
    case kItemsDropSource:
        MakeTextTable(items, EditingCommonEntry() ? kCommonDropSources : g_apszItemSources);
        break;
    case kItemsSummonSource:
        MakeTextTable(items, EditingCommonEntry() ? kCommonSummonSources : kSummonSources);
        break;
    case kItemsFilled: c.pfnItems(items); break;
    // Palette-entry sources get an empty list here, filled by RefillEntries once the control
    // exists.
    default: break;  // palette entries: filled by RefillEntries once the control exists
    }
    return &items;
}

void cCmdDlg::AddEdit(const CMD_CTRL& c, void* pField)
{
    // A field type outside these five adds no group, so that row's edit stays unbound.
    switch (c.field.nType) {
    case kFieldByte: AddEditTo(m_vEditByte, c, pField); break;
    case kFieldChar: AddEditTo(m_vEditChar, c, pField); break;
    case kFieldShort: AddEditTo(m_vEditShort, c, pField); break;
    case kFieldInt: AddEditTo(m_vEditInt, c, pField); break;
    case kFieldDouble: AddEditTo(m_vEditDouble, c, pField); break;
    }
}

void cCmdDlg::AddCombo(const CMD_CTRL& c, void* pField)
{
    cVector<cString>* pItems = ItemsFor(c);
    const bool bTable = c.nSource == kItemsTable || c.nSource == kItemsDropSource || c.nSource == kItemsSummonSource;
    // A row without a field gets its own short value, starting at the row's offset; Bind reserves
    // m_vOwnValues so its address stays fixed.
    if (!pField) {
        m_vOwnValues.push_back(static_cast<short>(c.nOffset));
        AddComboTo(m_vComboShort, c, &m_vOwnValues.back(), pItems, bTable);
        return;
    }
    switch (c.field.nType) {
    case kFieldByte: AddComboTo(m_vComboByte, c, pField, pItems, bTable); break;
    case kFieldShort: AddComboTo(m_vComboShort, c, pField, pItems, bTable); break;
    // Any other field type is bound as int.
    default: AddComboTo(m_vComboInt, c, pField, pItems, bTable); break;
    }
}

void cCmdDlg::Bind()
{
    // The groups keep pointers into the item lists: reserve both before filling them.
    int nCombos = 0, n[8] = {};
    for (int i = 0; i < m_pDesc->nCtrls; ++i) {
        const CMD_CTRL& c = m_pDesc->pCtrls[i];
        if (c.nCtrl == kCtlCombo) ++nCombos;
        if (c.nCtrl == kCtlEdit) ++n[c.field.nType];
    }
    m_vItems.reserve(static_cast<size_t>(nCombos));
    m_vEditByte.reserve(static_cast<size_t>(n[kFieldByte]));
    m_vEditChar.reserve(static_cast<size_t>(n[kFieldChar]));
    m_vEditShort.reserve(static_cast<size_t>(n[kFieldShort]));
    m_vEditInt.reserve(static_cast<size_t>(n[kFieldInt]));
    m_vEditDouble.reserve(static_cast<size_t>(n[kFieldDouble]));
    m_vComboByte.reserve(static_cast<size_t>(nCombos));
    m_vComboShort.reserve(static_cast<size_t>(nCombos));
    m_vComboInt.reserve(static_cast<size_t>(nCombos));
    // Check groups are reserved for every row, an upper bound on their count.
    m_vCheckByte.reserve(static_cast<size_t>(m_pDesc->nCtrls));
    m_vCheckInt.reserve(static_cast<size_t>(m_pDesc->nCtrls));
    m_vOwnValues.reserve(static_cast<size_t>(nCombos));
    cEdCommand& cmd = Cmd();
    for (int i = 0; i < m_pDesc->nCtrls; ++i) {
        const CMD_CTRL& c = m_pDesc->pCtrls[i];
        // A row with no accessor gets a null field.
        void* pField = c.field.pfnAt ? c.field.pfnAt(cmd) : nullptr;
        switch (c.nCtrl) {
        case kCtlEdit: AddEdit(c, pField); break;
        case kCtlCheck:
            // Int checks bind to int fields; any other field type is bound as a byte.
            if (c.field.nType == kFieldInt) {
                m_vCheckInt.resize(m_vCheckInt.size() + 1);
                m_vCheckInt.back().m_Param.Set(c.wId, static_cast<int*>(pField));
            } else {
                m_vCheckByte.resize(m_vCheckByte.size() + 1);
                m_vCheckByte.back().m_Param.Set(c.wId, static_cast<BYTE*>(pField));
            }
            break;
        case kCtlCombo: AddCombo(c, pField); break;
        case kCtlLabel:
            m_vLabel.resize(m_vLabel.size() + 1);
            m_vLabel.back().m_Param.Set(c.wId);
            break;
        case kCtlButton:
            m_vButton.resize(m_vButton.size() + 1);
            m_vButton.back().m_Param.Set(c.wId);
            break;
        case kCtlPreview: {
            // The preview side comes from dMax, and is 16 when dMax is not positive. resize(1)
            // allows only one preview, so a later preview row replaces the earlier one.
            const int nSide = c.dMax > 0 ? static_cast<int>(c.dMax) : 16;
            m_vPreview.resize(1);
            m_vPreview.back().m_Param.Set(c.wId, nSide, nSide);
            break;
        }
        case kCtlSlider:
            m_vSlider.resize(m_vSlider.size() + 1);
            m_vSlider.back().m_Param.Set(c.wId, static_cast<int*>(pField), static_cast<int>(c.dMin),
                                         static_cast<int>(c.dMax), c.nPage, static_cast<int>(c.dStep), c.wSpin);
            break;
        case kCtlText: {
            m_vText.resize(m_vText.size() + 1);
            EDITSTR_PARAM& param = m_vText.back().m_Param;
            param.Set(c.wId, static_cast<cString*>(pField), static_cast<int>(c.dMax), FALSE);
            if (c.nLines) {
                // A double-byte character counts one; the buffer holds every line with its end.
                param.nLineWidth = c.nLineWidth;
                param.nMaxLines = c.nLines;
                // Each line counts two more characters for its break, plus one for the terminating
                // zero: 3 lines of 20 give 3 * 22 + 1 = 67.
                param.nMaxLen = c.nLines * (c.nLineWidth + 2) + 1;
                param.bDoubleByte = TRUE;
            }
            break;
        }
        }
    }
}

void cCmdDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    // The dialog moves to the owner page's top-left corner, kept inside the work area.
    if (m_hPlaceOver) {
        RECT rc;
        GetWindowRect(m_hPlaceOver, &rc);
        MoveInsideWorkArea(rc.left, rc.top);
    }
    InitCtrlGroups(m_vEditInt);
    InitCtrlGroups(m_vEditShort);
    InitCtrlGroups(m_vEditByte);
    InitCtrlGroups(m_vEditChar);
    InitCtrlGroups(m_vEditDouble);
    InitCtrlGroups(m_vCheckByte);
    InitCtrlGroups(m_vCheckInt);
    InitCtrlGroups(m_vComboByte);
    InitCtrlGroups(m_vComboShort);
    InitCtrlGroups(m_vComboInt);
    InitCtrlGroups(m_vSlider);
    InitCtrlGroups(m_vText);
    InitCtrlGroups(m_vPreview);
    InitCtrlGroups(m_vLabel);
    InitCtrlGroups(m_vButton);
    if (m_pDesc) {
        // Palette entry lists follow their stored source.
        for (int i = 0; i < m_pDesc->nCtrls && Cmd().m_pShot; ++i) {
            const CMD_CTRL& c = m_pDesc->pCtrls[i];
            if (c.nCtrl != kCtlCombo || c.nSource < kItemsDropItem || c.nSource > kItemsSummonItem) continue;
            const cEdShot& shot = *Cmd().m_pShot;
            RefillEntries(c.wId, c.nSource, c.nSource == kItemsDropItem ? shot.m_nItemSrc : shot.m_nSummonSrc);
        }
        if (m_pDesc->pfnLists) m_pDesc->pfnLists(*this);
    }
    // Data goes to the controls only after every list is filled, so stored selections find their
    // items.
    DataToCtrls();
    UpdateCtrls();
    if (m_pDesc && m_pDesc->pfnInit) m_pDesc->pfnInit(*this);
    // Set last, so notifications sent during setup are ignored by OnCommand and Draw.
    m_bReady = 1;
    Draw();  // a preview shows the opened values at once
}

LRESULT cCmdDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CLOSE) {
        // Closing the window is treated like Cancel and never reaches the base handler.
        Finish(0);
        return TRUE;
    }
    LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    // A moved slider is handled: what depends on it is drawn again.
    if (uMsg == WM_HSCROLL && !m_vSlider.empty()) result = TRUE;
    // Once ready, the preview is drawn again after any handled message.
    if (result && m_bReady) Draw();
    return result;
}

void cCmdDlg::Draw()
{
    if (m_pDesc && m_pDesc->pfnDraw && m_bReady) m_pDesc->pfnDraw(*this);
}

void cCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base handler runs first, so the bound controls hold the new value before the hooks read
    // it.
    cDlg::OnCommand(wParam, lParam);
    const WORD wId = LOWORD(wParam);
    const WORD wCode = HIWORD(wParam);
    // Id 1000 acts as OK. pfnCheckOk may veto it, which leaves the dialog open with nothing
    // stored.
    if (wId == 1000 && wCode == BN_CLICKED) {
        if (m_pDesc && m_pDesc->pfnCheckOk && !m_pDesc->pfnCheckOk(*this)) return;
        Finish(IDOK);
        return;
    }
    if ((wId == 1001 && wCode == BN_CLICKED) || wId == IDCANCEL) {
        Finish(0);
        return;
    }
    if (!m_bReady) return;
    if (wCode == CBN_SELCHANGE && IsSoundCombo(wId)) {
        // Int-bound sound combos use PreviewComboSound, short ones PlayComboSound; a byte-bound
        // sound combo plays nothing.
        if (FindIn(m_vComboInt, wId))
            PreviewComboSound(m_hWnd, m_vComboInt, wId);
        else
            PlayComboSound(m_hWnd, m_vComboShort, wId);
    }
    if (m_pDesc && m_pDesc->pfnChanged) m_pDesc->pfnChanged(*this, wId, wCode);
    // Rules are applied again only when GetChangedCtrlId reports a changed control.
    if (GetChangedCtrlId(wParam)) UpdateCtrls();
}

void cCmdDlg::Finish(int nResult)
{
    // pfnEnd runs on both outcomes, before anything is stored.
    if (m_pDesc && m_pDesc->pfnEnd) m_pDesc->pfnEnd(*this);
    if (nResult == IDOK) {
        CtrlsToData();
        // pfnStored sees the values CtrlsToData has just written back.
        if (m_pDesc && m_pDesc->pfnStored) m_pDesc->pfnStored(*this);
    }
    End(nResult);
}

int cCmdDlg::IsSoundCombo(WORD wId) const
{
    for (int i = 0; m_pDesc && i < m_pDesc->nCtrls; ++i) {
        const CMD_CTRL& c = m_pDesc->pCtrls[i];
        // 1 only for combo rows whose items come from the sound list, with or without the leading
        // entry.
        if (c.wId == wId && c.nCtrl == kCtlCombo && (c.nSource == kItemsSound || c.nSource == kItemsSoundEntry)) return 1;
    }
    return 0;
}

cCtrl* cCmdDlg::FindById(WORD wId)
{
    // Searches every control the base dialog holds; the first with the id wins.
    for (cCtrl* pCtrl : GetCtrls())
        if (pCtrl->GetId() == wId) return pCtrl;
    return nullptr;
}

void cCmdDlg::EnableId(WORD wId, BOOL bEnable)
{
    if (cCtrl* pCtrl = FindById(wId)) pCtrl->Enable(bEnable);
}

void cCmdDlg::ShowId(WORD wId, BOOL bShow)
{
    if (cCtrl* pCtrl = FindById(wId)) pCtrl->Show(bShow);
}

// Checks give their state and combos their selected data. An unknown id, a text box or a label
// gives 0.
double cCmdDlg::ValueOf(WORD wId)
{
    if (auto* p = FindIn(m_vEditShort, wId)) return p->GetValue();
    if (auto* p = FindIn(m_vEditInt, wId)) return p->GetValue();
    if (auto* p = FindIn(m_vEditByte, wId)) return p->GetValue();
    if (auto* p = FindIn(m_vEditChar, wId)) return p->GetValue();
    if (auto* p = FindIn(m_vEditDouble, wId)) return p->GetValue();
    if (auto* p = FindIn(m_vCheckByte, wId)) return p->GetCheck();
    if (auto* p = FindIn(m_vCheckInt, wId)) return p->GetCheck();
    if (auto* p = FindIn(m_vComboByte, wId)) return p->GetCurData();
    if (auto* p = FindIn(m_vComboShort, wId)) return p->GetCurData();
    if (auto* p = FindIn(m_vComboInt, wId)) return p->GetCurData();
    if (auto* p = FindIn(m_vSlider, wId)) return p->GetPos();
    return 0;
}

cString cCmdDlg::TextOf(WORD wId)
{
    cString text;
    if (auto* p = FindIn(m_vText, wId)) p->GetText(&text);
    return text;
}

int cCmdDlg::RenameVariableOf(WORD wCombo, int nClass, WORD wButton, BOOL bSaveCommon)
{
    // Null when wCombo is not a combo row, and nothing is renamed then. The variable renamed is
    // the combo's current value.
    cVector<cString>* pItems = ItemsOf(wCombo);
    if (!pItems) return 0;
    if (RenameVariable(this, m_pModelessList, FindById(wButton), nClass, static_cast<int>(ValueOf(wCombo)),
                       bSaveCommon) != IDOK)
        return 0;
    // The combo's list is made again from its source, now with the new name.
    for (int i = 0; i < m_pDesc->nCtrls; ++i) {
        const CMD_CTRL& c = m_pDesc->pCtrls[i];
        // Only rows filled by their own function are rebuilt; the list is then bound again so the
        // combo shows the new name.
        if (c.wId == wCombo && c.nCtrl == kCtlCombo && c.nSource == kItemsFilled) c.pfnItems(*pItems);
    }
    WithCombo(wCombo, [&](auto& combo) { combo.SetItemVector(pItems); });
    return IDOK;
}

// Only integer edits take the value, cut toward zero; a double edit with this id is left
// unchanged.
void cCmdDlg::SetEditValue(WORD wId, double dValue)
{
    if (auto* p = FindIn(m_vEditShort, wId)) p->SetValue(static_cast<short>(dValue));
    if (auto* p = FindIn(m_vEditInt, wId)) p->SetValue(static_cast<int>(dValue));
    if (auto* p = FindIn(m_vEditByte, wId)) p->SetValue(static_cast<BYTE>(dValue));
    if (auto* p = FindIn(m_vEditChar, wId)) p->SetValue(static_cast<char>(dValue));
}

void cCmdDlg::SetEditRange(WORD wId, double dMin, double dMax)
{
    SetRangeOf(FindIn(m_vEditShort, wId), dMin, dMax);
    SetRangeOf(FindIn(m_vEditInt, wId), dMin, dMax);
    SetRangeOf(FindIn(m_vEditByte, wId), dMin, dMax);
    SetRangeOf(FindIn(m_vEditChar, wId), dMin, dMax);
}

// Runs an edit's change handling as if the user had typed, for integer edits only.
void cCmdDlg::RecheckEdit(WORD wId)
{
    if (auto* p = FindIn(m_vEditShort, wId)) p->OnChange();
    if (auto* p = FindIn(m_vEditInt, wId)) p->OnChange();
    if (auto* p = FindIn(m_vEditByte, wId)) p->OnChange();
    if (auto* p = FindIn(m_vEditChar, wId)) p->OnChange();
}

void cCmdDlg::SetCheck(WORD wId, int nState)
{
    if (auto* p = FindIn(m_vCheckByte, wId)) p->SetCheck(nState);
    if (auto* p = FindIn(m_vCheckInt, wId)) p->SetCheck(nState);
}

void cCmdDlg::SetLabel(WORD wId, const char* pszText)
{
    // Works for any dialog item id, bound or not; before the window exists it does nothing.
    if (m_hWnd) SetDlgItemTextA(m_hWnd, wId, pszText);
}

// The generic callable is built for each combo type and called on every group with the id.
template <class F>
void cCmdDlg::WithCombo(WORD wId, F f)
{
    if (auto* p = FindIn(m_vComboByte, wId)) f(*p);
    if (auto* p = FindIn(m_vComboShort, wId)) f(*p);
    if (auto* p = FindIn(m_vComboInt, wId)) f(*p);
}

void cCmdDlg::ShowComboItems(WORD wId, int nFirstValue)
{
    cVector<cString>* pItems = ItemsOf(wId);
    if (!pItems) return;
    // The current choice is kept inside the new range: first value 1 with 5 items turns 9 into 5
    // and 0 into 1.
    WithCombo(wId, [&](auto& combo) {
        using T = decltype(combo.GetCurData());
        const int nChosen = static_cast<int>(combo.GetCurData());
        const int nLast = nFirstValue + pItems->GetSize() - 1;
        combo.SetOffset(nFirstValue);
        combo.SetItemVector(pItems);
        combo.SelectData(static_cast<T>(nChosen < nFirstValue ? nFirstValue : nChosen > nLast ? nLast : nChosen));
    });
}

void cCmdDlg::RefillEntries(WORD wId, int nSourceKind, int nSource)
{
    cVector<cString>* pItems = ItemsOf(wId);
    if (!pItems) return;
    // Drop-item lists read the drop source's palette, every other kind the summon source's;
    // without a palette the list stays empty.
    cPaletteSource* pPalette =
        nSourceKind == kItemsDropItem ? PaletteOfSource(nSource) : PaletteOfSummonSource(nSource);
    pItems->clear();
    if (pPalette) {
        switch (nSourceKind) {
        case kItemsSummonBlock: MakeBlockComboItems(*pItems, pPalette->PaletteBlocks()); break;
        case kItemsSummonChara: MakeCharaComboItems(*pItems, pPalette->PaletteCharas()); break;
        // Drop items and summon items both become item lists.
        default: MakeItemComboItems(*pItems, pPalette->PaletteItems()); break;
        }
    }
    WithCombo(wId, [&](auto& combo) { combo.SetItemVector(pItems); });
}

cVector<cString>* cCmdDlg::ItemsOf(WORD wId)
{
    // The combos' item lists are made in the order of the rows.
    for (int i = 0, n = 0; m_pDesc && i < m_pDesc->nCtrls; ++i) {
        const CMD_CTRL& c = m_pDesc->pCtrls[i];
        if (c.nCtrl != kCtlCombo) continue;
        if (c.wId == wId) return &m_vItems.At(static_cast<size_t>(n));
        ++n;
    }
    return nullptr;
}

int cCmdDlg::RuleHolds(const CMD_RULE& rule)
{
    const int nValue = static_cast<int>(ValueOf(rule.wSource));
    // For a check source, a nonzero mask holds while checked and a zero mask while unchecked.
    if (cCtrl* pSource = FindById(rule.wSource); pSource && pSource->GetKind() == kCtrlCheck)
        return rule.nMask ? nValue != 0 : nValue == 0;
    // Otherwise the source value is a bit index into the mask, and values outside 0 to 31 never
    // hold. Mask 0b101 holds for values 0 and 2.
    return nValue >= 0 && nValue < 32 && (rule.nMask >> nValue & 1u);
}

void cCmdDlg::Apply(const CMD_RULE* pRules, int nRules)
{
    // A control named by several rules is enabled only while all of them hold.
    for (int i = 0; i < nRules; ++i) {
        const CMD_RULE& rule = pRules[i];
        BOOL bOn = TRUE;
        for (int j = 0; j < nRules; ++j)
            if (pRules[j].wTarget == rule.wTarget && pRules[j].bShow == rule.bShow && !RuleHolds(pRules[j])) bOn = FALSE;
        if (rule.bShow)
            ShowId(rule.wTarget, bOn);
        else
            EnableId(rule.wTarget, bOn);
    }
}

void cCmdDlg::UpdateCtrls()
{
    if (!m_pDesc) return;
    // Rules go first, so pfnUpdate can override what they set.
    Apply(m_pDesc->pRules, m_pDesc->nRules);
    if (m_pDesc->pfnUpdate) m_pDesc->pfnUpdate(*this);
}
