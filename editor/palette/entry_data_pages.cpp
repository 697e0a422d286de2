/*
 * Implements the block page and the two item pages. Each page edits a copy of one entry:
 * BindFields ties that copy to the controls, and PageRules re-checks what they enable. The
 * constructors copy the palette's list for the owner being edited and load the selected entry.
 * StepEntry stores the controls, moves through that list and loads the new entry. The two item
 * pages share one item, handing their copy to each other through the sheet's SyncPages when
 * stepping or leaving a page; page 1's OnApply writes the result with ApplyEntryEdit.
 */
#include "entry_data_pages.h"

#include <windows.h>
#include <commctrl.h>

#include "action_vocab.h"
#include "cmd_text.h"
#include "comboitems.h"
#include "database.h"
#include "edit_context.h"
#include "entry_data_sheets.h"
#include "entry_step.h"
#include "entry_targets.h"
#include "graphic_draw.h"
#include "item_cmd_palette.h"
#include "palette.h"
#include "palette_entries.h"
#include "palette_source.h"
#include "stage.h"
#include "stage_edit_state.h"

namespace {

// Each row ties a group number and its box ID to the controls the group covers; GroupsOf passes
// the table and its row count to the base page.
const INHERIT_GROUP kBlockGroups[] = {
    {0, 1024, {1002}},
    {1, 1025, {1044, 1041, 1042, 1043, 1255, 1051}},
    {2, 1026, {1254, 1036, 1446, 1038}},
    {3, 1027, {1181}},
    {4, 1028, {1258}},
    {5, 1029, {1260, 11040, 1445}},
    {6, 1030, {1259}},
    {7, 1031, {1262}},
    {8, 1032, {1263, 1130}},
    {9, 1033, {1270, 12640}},
    {10, 1034, {1182}},
};

const INHERIT_GROUP kItemPage1Groups[] = {
    {0, 1024, {1002}},
    {1, 1025, {1044, 1041, 1042, 1043, 1255, 1051}},
    {2, 1026, {1040}},
    {3, 1027, {1048}},
    {4, 1028, {1254, 1036, 1446, 1038}},
    {5, 1029, {1256}},
    {6, 1030, {1258}},
    {7, 1031, {1260, 11040, 1445}},
};

// Page 2 continues the group numbers at 8, after page 1's 0 to 7, so both pages index the same
// m_bbInherit vector of the item.
const INHERIT_GROUP kItemPage2Groups[] = {
    {8, 1024, {1266}},
    {9, 1025, {1265}},
    {10, 1026, {1177}},
    {11, 1027, {1131}},
    {12, 1028, {1068, 1070, 1069, 1095}},
};

// N is deduced from the array, so the count always matches the table.
template <class T, int N>
const INHERIT_GROUP* GroupsOf(const T (&groups)[N], int* pnCount)
{
    *pnCount = N;
    return groups;
}

// The block's action: the range of X and the value X takes when the action is chosen.
struct BLOCK_ACTION {
    int nMin, nMax, nDefault;
};
// Indexed by m_nAction. When min equals max, X has no range and its edit box is disabled.
const BLOCK_ACTION kBlockActions[] = {
    {0, 0, 0}, {1, 20, 7}, {0, 0, 0}, {0, 500, 200}, {1, 200, 30}, {1, 200, 30},
};
// These are groups 8 and 9 of kBlockGroups, which cover the action combo with X and the item
// source with the item combo. PageRules skips a group's rules while FlagSet reports that group's
// flag.
constexpr int kBlockActionFlag = 8;
constexpr int kBlockItemFlag = 9;
enum : WORD { kActionCombo = 1263, kActionX = 1130, kItemSourceCombo = 1270, kItemCombo = 12640 };

// The item sources a block offers: the stage palette only where a stage entry is edited.
const char* const kCommonItemSources[] = {"なし", "コモンパレット", ""};
const char* const* ItemSourceItems()
{
    const int nTarget = StageEditState.m_nEditOwner;
    // Only placed entries and stage palette entries are offered the stage palette as an item
    // source.
    return nTarget == kEditPlaced || nTarget == kEditStagePalette ? g_apszItemSources : kCommonItemSources;
}

// The palette list of an inheritance or item source; null for "none".
template <class T>
const cVector<T>* SourceList(int nSrc)
{
    cPaletteSource* pPalette = PaletteOfSource(nSrc);
    // The typed null pointer only selects the PaletteList overload for T. A source with no palette
    // gives null, which callers treat as having no list.
    return pPalette ? &PaletteList(*pPalette, static_cast<const T*>(nullptr)) : nullptr;
}

// Flags missing from a short (damaged) vector read as clear.
void PadFlags(cVector<BYTE>& flags, int nCount)
{
    // The vector only grows; a longer vector keeps its extra flags. For example, 7 stored flags
    // with nCount 11 get four zero flags added at the end.
    if (flags.GetSize() < nCount) flags.resize(static_cast<size_t>(nCount), 0);
}

}  // namespace

// ---- Block page ----

cBlockPage::cBlockPage(UINT nTemplateId, cDlg* pParent, cModelessList* pList) : cEntryPage(nTemplateId, pParent, pList)
{
    const cStageEditState& state = StageEditState;
    // The list copy is filled only for the stage and common palettes; for any other owner it stays
    // empty.
    if (state.m_nEditOwner == kEditStagePalette) m_vList = g_Stage.m_vPltBlock;
    else if (state.m_nEditOwner == kEditCommonPalette) m_vList = g_CommonPalette.m_vBlock;
    m_Edit.m_bbInherit.reserve(64);  // the boxes stay bound to the flags while entries change
    if (state.m_lpEditBlock) SetData(*state.m_lpEditBlock);
}

void cBlockPage::SetData(const cEdBlock& block)
{
    m_Edit = block;
    PadFlags(m_Edit.m_bbInherit, 11);
    // Resetting to -1 makes the next PageRules keep the stored X rather than the new action's
    // default.
    m_nPrevAction = -1;
    // Both combo lists are rebuilt because the new entry may use different sources.
    RefillInheritItems();
    RefillItemItems();
}

const INHERIT_GROUP* cBlockPage::Groups(int* pnCount) const
{
    return GroupsOf(kBlockGroups, pnCount);
}

cCtrlCombo<short>* cBlockPage::ShortCombo(WORD wId)
{
    // Returns null before the window exists, so the Refill methods then rebuild only the item
    // vector.
    if (!m_hWnd) return nullptr;
    cCtrlGroup<cCtrlCombo<short>>* pGroup = FindCtrl(m_vComboShort, wId);
    return pGroup ? &pGroup->m_Ctrl : nullptr;
}

void cBlockPage::RefillInheritItems()
{
    // If the source has no palette, the old combo items stay.
    if (const cVector<cEdBlock>* pList = SourceList<cEdBlock>(m_Edit.m_nInheritSrc)) {
        MakeBlockComboItems(m_vInheritItems, *pList);
        if (cCtrlCombo<short>* pCombo = ShortCombo(1269)) pCombo->SetItemVector(&m_vInheritItems);
    }
}

void cBlockPage::RefillItemItems()
{
    if (const cVector<cEdItem>* pList = SourceList<cEdItem>(m_Edit.m_nItemSrc)) {
        MakeItemComboItems(m_vItemItems, *pList);
        if (cCtrlCombo<short>* pCombo = ShortCombo(kItemCombo)) pCombo->SetItemVector(&m_vItemItems);
    }
}

void cBlockPage::BindFields()
{
    cEdBlock& e = m_Edit;
    BindSourceCombos(&e.m_nInheritSrc, &e.m_nInheritIdx, m_vInheritItems);
    BindInheritBoxes();
    BindNameAndConditions(&e.m_strName, &e.m_vCond, &e.m_nCondJudge, &e.m_bCondLatch, TRUE);
    BindGraphicAndMark(&e.m_nGraphicSet, &e.m_nGraphic, &e.m_nFrame, &e.m_nMarkShow, &e.m_nMark);
    AddCheck(1181, &e.m_bFront);
    AddCombo(m_vComboByte, 1258, &e.m_bTransparent, g_apszOffOn, 0);
    AddCombo(m_vComboByte, 1259, &e.m_nBlockType, g_apszBlockTypes, 0);
    // "なし" is -1, stored as 255.
    AddCombo(m_vComboChar, 1262, reinterpret_cast<char*>(&e.m_nIgnoreForce), g_apszIgnoreForces, -1);
    AddCombo(m_vComboByte, kActionCombo, &e.m_nAction, g_apszBlockActions, 0);
    // X is bound with the widest range, -999..999; PageRules narrows it to the chosen action's
    // range.
    AddEdit<int>(m_vEditInt, kActionX, &e.m_nActionX, -999, 999, 1087);
    AddCombo(m_vComboByte, kItemSourceCombo, &e.m_nItemSrc, ItemSourceItems(), 0);
    AddItems(m_vComboShort, kItemCombo, &e.m_nItemIdx, m_vItemItems, 1);
    AddCheck(1182, &e.m_bNoSummon);
}

void cBlockPage::PageRules()
{
    GraphicRules(2, 5);
    if (!FlagSet(kBlockActionFlag)) {
        cCtrlGroup<cCtrlEditVal<int>>* pX = FindCtrl(m_vEditInt, kActionX);
        // An action of 6 or more reads row 0, whose 0..0 range disables X.
        const int nAction = m_Edit.m_nAction < 6 ? m_Edit.m_nAction : 0;
        const BLOCK_ACTION& action = kBlockActions[nAction];
        if (pX) {
            pX->m_Ctrl.Enable(action.nMin != action.nMax);
            pX->m_Ctrl.SetRange(action.nMin, action.nMax);
            pX->m_Ctrl.GetSpin().SetRange(action.nMin, action.nMax);
            // A newly chosen action starts X at its default; opening keeps the stored X.
            m_bLoading = 1;
            // For example, switching from action 1 to action 3 sets X to 200, while reopening an
            // entry on action 3 keeps its stored X, clamped to the control's 0..500.
            pX->m_Ctrl.SetValue(m_nPrevAction != -1 && m_nPrevAction != nAction ? action.nDefault
                                                                                  : pX->m_Ctrl.Clamp(m_Edit.m_nActionX));
            m_bLoading = 0;
            // Writes the value shown back into m_Edit.m_nActionX so the data matches the control.
            pX->m_Ctrl.CtrlToData();
        }
        // This is updated only when the action rules run, so while the flag is set the last action
        // stays on record.
        m_nPrevAction = nAction;
    }
    if (!FlagSet(kBlockItemFlag)) {
        EnableId(kItemCombo, m_Edit.m_nItemSrc != 0);
        // The entry list follows the chosen item source.
        if (m_Edit.m_nItemSrc != 0 && ShortCombo(kItemCombo)) {
            const cVector<cEdItem>* pList = SourceList<cEdItem>(m_Edit.m_nItemSrc);
            cVector<cString> items;
            if (pList) MakeItemComboItems(items, *pList);
            if (items != m_vItemItems) RefillItemItems();
        }
    }
}

void cBlockPage::StepEntry(int nStep)
{
    // The controls are stored into m_Edit before StepEntryData reads it. If no step happens, the
    // page stays as it is.
    CtrlsToData();
    cStageEditState& state = StageEditState;
    if (!StepEntryData(&state.m_lpEditBlock, &state.m_nSelIndex, nStep, m_vList, m_Edit)) return;
    SetData(*state.m_lpEditBlock);
}

void cBlockPage::DrawEntry(cBitmap* pDst)
{
    DrawBlockGraphic(pDst, 0, 0, &m_Edit, FALSE);
}

void cBlockPage::OnReset()
{
    // RememberPage runs only when the sheet is a cEntrySheet.
    if (auto* pSheet = dynamic_cast<cEntrySheet*>(m_pSheet)) pSheet->RememberPage();
}

void cBlockPage::OnApply()
{
    // Does what OnReset does, then stores the controls and writes the copy. The placed entry
    // pointer is passed only for kEditPlaced.
    OnReset();
    CtrlsToData();
    cStageEditState& state = StageEditState;
    ApplyEntryEdit(state.m_nEditOwner, state.m_nSelIndex, m_Edit, m_vList,
                   state.m_nEditOwner == kEditPlaced ? state.m_lpEditBlock : nullptr);
}

// ---- What the item pages share ----

cItemPage::cItemPage(UINT nTemplateId, cDlg* pParent, cModelessList* pList, int nPage)
    : cEntryPage(nTemplateId, pParent, pList), m_nPage(nPage)
{
    m_Edit.m_bbInherit.reserve(64);  // the boxes stay bound to the flags while items change
}

void cItemPage::SetItem(const cEdItem& item)
{
    m_Edit = item;
    // kItemGroupCount covers the groups of both pages; OnItemLoaded lets page 1 rebuild its
    // inheritance list.
    PadFlags(m_Edit.m_bbInherit, kItemGroupCount);
    OnItemLoaded();
}

cItemDataSheet* cItemPage::Sheet() const
{
    return dynamic_cast<cItemDataSheet*>(m_pSheet);
}

cVector<cEdItem>* cItemPage::ListCopy() const
{
    cItemDataSheet* pSheet = Sheet();
    // Null when there is no sheet or page 1 is missing, and StepEntry then does nothing.
    return pSheet && pSheet->Page1() ? &pSheet->Page1()->List() : nullptr;
}

void cItemPage::StepEntry(int nStep)
{
    cVector<cEdItem>* pList = ListCopy();
    if (!pList) return;
    CtrlsToData();
    cStageEditState& state = StageEditState;
    if (!StepEntryData(&state.m_lpEditItem, &state.m_nSelIndex, nStep, *pList, m_Edit)) return;
    SetItem(*state.m_lpEditItem);
    // After a step, the other page receives the new item so that both pages show the same entry.
    if (cItemDataSheet* pSheet = Sheet()) pSheet->SyncPages(m_Edit, m_nPage);
}

void cItemPage::DrawEntry(cBitmap* pDst)
{
    DrawItemGraphic(pDst, 0, 0, &m_Edit, FALSE);
}

void cItemPage::OnKillActive()
{
    if (cItemDataSheet* pSheet = Sheet()) pSheet->SyncPages(m_Edit, m_nPage);
}

// ---- Item page 1 ----

cItemPage1::cItemPage1(UINT nTemplateId, cDlg* pParent, cModelessList* pList) : cItemPage(nTemplateId, pParent, pList, 0)
{
    const cStageEditState& state = StageEditState;
    // As on the block page, the list copy is filled only for the stage and common palettes.
    if (state.m_nEditOwner == kEditStagePalette) m_vList = g_Stage.m_vPltItem;
    else if (state.m_nEditOwner == kEditCommonPalette) m_vList = g_CommonPalette.m_vItem;
    if (state.m_lpEditItem) SetItem(*state.m_lpEditItem);
}

const INHERIT_GROUP* cItemPage1::Groups(int* pnCount) const
{
    return GroupsOf(kItemPage1Groups, pnCount);
}

void cItemPage1::RefillInheritItems()
{
    const cVector<cEdItem>* pList = SourceList<cEdItem>(m_Edit.m_nInheritSrc);
    if (!pList) return;
    MakeItemComboItems(m_vInheritItems, *pList);
    // Without a window, only the item vector is rebuilt.
    if (!m_hWnd) return;
    if (cCtrlGroup<cCtrlCombo<short>>* pCombo = FindCtrl(m_vComboShort, 1269))
        pCombo->m_Ctrl.SetItemVector(&m_vInheritItems);
}

void cItemPage1::BindFields()
{
    cEdItem& e = m_Edit;
    BindSourceCombos(&e.m_nInheritSrc, &e.m_nInheritIdx, m_vInheritItems);
    BindInheritBoxes();
    BindNameAndConditions(&e.m_strName, &e.m_vCond, &e.m_nCondJudge, &e.m_bCondLatch, TRUE);
    AddEdit<short>(m_vEditShort, 1040, &e.m_nOffsetX, -640, 640, 1045);
    AddEdit<short>(m_vEditShort, 1048, &e.m_nOffsetY, -640, 640, 1049);
    BindGraphicAndMark(&e.m_nGraphicSet, &e.m_nGraphic, &e.m_nFrame, &e.m_nMarkShow, &e.m_nMark);
    AddEdit<BYTE>(m_vEditByte, 1256, &e.m_nZ, 0, 7, 1257);
    AddCombo(m_vComboByte, 1258, &e.m_bTransparent, g_apszOffOn, 0);
}

void cItemPage1::PageRules()
{
    GraphicRules(4, 7);
}

void cItemPage1::OnReset()
{
    if (cItemDataSheet* pSheet = Sheet()) pSheet->RememberPage();
}

void cItemPage1::OnApply()
{
    OnReset();
    // The page shown stores its controls; page 2's edits reached this copy when it was left.
    if (cItemDataSheet* pSheet = Sheet()) {
        // When page index 1 is showing, page 2 stores its controls and its copy replaces this one;
        // SetItem also rebuilds page 1's inheritance list. With no sheet, the copy is written
        // without storing any controls.
        if (pSheet->GetCurPage() == 1 && pSheet->Page2()) {
            pSheet->Page2()->CtrlsToData();
            SetItem(pSheet->Page2()->EditCopy());
        } else {
            CtrlsToData();
        }
    }
    cStageEditState& state = StageEditState;
    ApplyEntryEdit(state.m_nEditOwner, state.m_nSelIndex, m_Edit, m_vList,
                   state.m_nEditOwner == kEditPlaced ? state.m_lpEditItem : nullptr);
}

// ---- Item page 2 ----

namespace {

enum : WORD { kCmdInsert = 1068, kCmdEdit = 1070, kCmdDelete = 1069, kCmdList = 1095, kSoundCombo = 1131 };
// Each table holds seven IDs in the order BindAccelerators and BindPopupMenu take them, and
// PageCommand reads index 4 of each as insert.
constexpr WORD kCmdAccelIds[] = {40009, 40001, 40007, 0, 40033, 0, 40032};
constexpr WORD kCmdMenuIds[] = {40038, 40039, 40040, 0, 40042, 0, 40043};

}  // namespace

cItemPage2::cItemPage2(UINT nTemplateId, cDlg* pParent, cModelessList* pList) : cItemPage(nTemplateId, pParent, pList, 1)
{
    MakeComboItems(m_vSounds, g_Database.m_vSound, "なし", 0, 2, 0);
    if (StageEditState.m_lpEditItem) SetItem(*StageEditState.m_lpEditItem);
}

const INHERIT_GROUP* cItemPage2::Groups(int* pnCount) const
{
    return GroupsOf(kItemPage2Groups, pnCount);
}

void cItemPage2::BindFields()
{
    cEdItem& e = m_Edit;
    BindInheritBoxes();
    AddCombo(m_vComboByte, 1266, &e.m_nScale, g_apszScales, 1);
    AddCombo(m_vComboByte, 1265, &e.m_nTakeType, g_apszTakeTypes, 0);
    AddCheck(1177, &e.m_bShowOnTake);
    AddItems(m_vComboShort, kSoundCombo, &e.m_nSound, m_vSounds, 0);
    for (WORD w : {kCmdInsert, kCmdEdit, kCmdDelete}) AddButton(w);
    // Binds the command list to e.m_vCmd and passes CommandSummary to it.
    m_vCmdList.emplace_back();
    m_vCmdList.back().m_Param.Set(kCmdList, nullptr, &e.m_vCmd, nullptr, TRUE, CommandSummary, FALSE, 0, 999, 0, TRUE,
                                  FALSE);
    m_vBitmap.emplace_back();
    m_vBitmap.back().m_Param.Set(1060, 32, 32);
}

void cItemPage2::OnAttached()
{
    // The command list group is set up here, then given the shared item command clipboard and its
    // accelerator and menu IDs, and the first row is selected.
    InitCtrlGroups(m_vCmdList);
    cCtrlList<cEdCommand>& list = CommandList();
    list.SetClip(g_vItemCmdClip);
    list.BindAccelerators(108, kCmdAccelIds[0], kCmdAccelIds[1], kCmdAccelIds[2], kCmdAccelIds[3], kCmdAccelIds[4],
                          kCmdAccelIds[5], kCmdAccelIds[6]);
    list.BindPopupMenu(115, kCmdMenuIds[0], kCmdMenuIds[1], kCmdMenuIds[2], kCmdMenuIds[3], kCmdMenuIds[4],
                       kCmdMenuIds[5], kCmdMenuIds[6]);
    list.SelectOnly(0, FALSE);
}

void cItemPage2::OnDestroy()
{
    // The clipboard is copied back so it outlives the page; the check skips a page whose list was
    // never bound.
    if (!m_vCmdList.empty()) g_vItemCmdClip = CommandList().GetClip();
}

BOOL cItemPage2::OnListContextMenu(WPARAM wParam, LPARAM lParam)
{
    return CommandList().OnContextMenu(wParam, lParam);
}

int cItemPage2::PageCommand(WPARAM wParam)
{
    const WORD wId = LOWORD(wParam);
    const WORD wCode = HIWORD(wParam);
    cCtrlList<cEdCommand>& list = CommandList();
    if (wId == kCmdList && wCode == LBN_SELCHANGE) return 1;  // the kit read the selection back
    // Insert comes from the button, the accelerator or the menu entry at index 4, and edit from
    // the button or a double click. Both open the item command palette on m_Edit.m_vCmd.
    const BOOL bInsert = (wId == kCmdInsert && wCode == BN_CLICKED) || wId == kCmdAccelIds[4] || wId == kCmdMenuIds[4];
    if (bInsert || (wId == kCmdEdit && wCode == BN_CLICKED) || (wId == kCmdList && wCode == LBN_DBLCLK)) {
        EditItemCommandInList(list, m_Edit.m_vCmd, m_pModelessList, bInsert);
        return 1;
    }
    if (wId == kCmdDelete && wCode == BN_CLICKED) {
        list.Delete(-1, FALSE);
        return 1;
    }
    if (wId == kSoundCombo && wCode == CBN_SELCHANGE) {
        PlayComboSound(m_hWnd, m_vComboShort, kSoundCombo);
        return 0;  // the enable rules still run
    }
    // Any other command goes to the list's accelerator handler, then its menu handler; the result
    // is 0 when neither takes it.
    return list.OnAccelCommand(wParam) || list.OnMenuCommand(wParam);
}
