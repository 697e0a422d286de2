// The state condition pages ("ステータス条件2", "ステータス条件3") and the distance page.
#include "action_vocab.h"
#include "comboitems.h"
#include "command_layout.h"
#include "cond_dlg.h"
#include "worldmap.h"

namespace {

// Control ids of the state pages; kCompare is used by all three pages here.
enum : WORD { kOwner = 11174, kState = 1173, kValue = 1397, kCompare = 1048 };
// Owner row 2 is the system, the third item FillOwnerItems adds with bWithSystem.
constexpr int kSystemOwner = 2;
constexpr int kFirstStateRow = 1;  // "消滅" (row 0) is never offered

}  // namespace

// ---- ステータス条件2

cStatusCond2Page::cStatusCond2Page(UINT nTemplateId, cDlg* pParent, int nKind, const EDITDLG_PARAM* pRequest,
                                   cModelessList* pList, cCtrl* pOwner, int nOwnerParam)
    : cConditionPage(nTemplateId, pParent, nKind, pRequest, pList, pOwner, nOwnerParam)
{
    cEdCond& c = Cond();
    // A new condition starts at state row 1, the first row the chara list offers.
    if (IsNew()) c.m_nLeftState = kFirstStateRow;  // "透明"
    FillOwnerItems(m_vOwners, TRUE);
    // The chara list holds rows 1 .. kStateFlagCount - 1, so its combo gets offset kFirstStateRow
    // and item 0 stands for row 1; the system list starts at 0.
    for (int i = kFirstStateRow; i < kStateFlagCount; ++i) m_vCharaFlags.push_back(cString(g_apszStateFlags[i]));
    MakeTextItems(m_vSystemFlags, g_apszSystemFlags);
    const BOOL bSystem = c.m_nLeftWhose == kSystemOwner;
    AddItems(m_vByteCombo, kOwner, &c.m_nLeftWhose, &m_vOwners, 0);
    AddItems(m_vByteCombo, kState, &c.m_nLeftState, bSystem ? &m_vSystemFlags : &m_vCharaFlags,
             bSystem ? 0 : kFirstStateRow);
    // m_vValues is still empty here; OnShown fills it from the chosen state.
    AddItems(m_vShortCombo, kValue, &c.m_nVar, &m_vValues, 0);
    AddCombo(m_vByteCombo, kCompare, &c.m_nCompare, Table(g_apszWorldComparisons));
}

void cStatusCond2Page::OnValueChange(WORD wId)
{
    // A new state needs only new value names. Any other change, the owner above all, goes through
    // UpdateCtrls, which also swaps the state list.
    if (wId == kState) RefillValueList();
    else UpdateCtrls();
}

void cStatusCond2Page::UpdateCtrls()
{
    const int nOwner = ComboData(kOwner);
    // A missing owner combo gives -1 and stops here.
    if (nOwner < 0 || nOwner > kSystemOwner) return;
    cCtrlCombo<BYTE>& states = ByteCombo(kState);
    if (nOwner == kSystemOwner) {
        states.SetMin(0);
        states.SetItemVector(&m_vSystemFlags);
    } else {
        states.SetMin(kFirstStateRow);
        states.SetItemVector(&m_vCharaFlags);
    }
    RefillValueList();
}

// The value names of the chosen state; "巨大化" stores its scale from 1. The value shown (the
// stored one at first) stays chosen, clamped into the new list.
void cStatusCond2Page::RefillValueList()
{
    const int nOwner = ComboData(kOwner);
    if (nOwner < 0 || nOwner > kSystemOwner) return;
    const int nRow = ComboData(kState);
    // A system owner needs no row check, since its value names do not depend on the row.
    if (nOwner != kSystemOwner && (nRow < 0 || nRow >= kStateFlagCount)) return;
    cCtrlCombo<short>& values = ShortCombo(kValue);
    // Before m_bReady the value combo has no list yet, so the stored value is kept; afterwards the
    // value on screen is kept.
    const short nShown = IsReady() ? values.GetCurData() : Cond().m_nVar;
    MakeTextItems(m_vValues, nOwner == kSystemOwner ? g_apszScrollModes : g_appszStateFlagValues[nRow]);
    // Example: a chara owner with the giant state and three value names gives nFirst 1 and nLast
    // 3, so a shown 0 becomes 1 and a shown 5 becomes 3.
    const short nFirst = nOwner != kSystemOwner && nRow == kStateFlagGiant ? 1 : 0;
    const short nLast = static_cast<short>(nFirst + m_vValues.GetSize() - 1);
    values.SetMin(nFirst);
    values.SetItemVector(&m_vValues);
    values.SelectData(nShown < nFirst ? nFirst : nShown > nLast ? nLast : nShown);
}

// ---- ステータス条件3

cStatusCond3Page::cStatusCond3Page(UINT nTemplateId, cDlg* pParent, int nKind, const EDITDLG_PARAM* pRequest,
                                   cModelessList* pList, cCtrl* pOwner, int nOwnerParam)
    : cConditionPage(nTemplateId, pParent, nKind, pRequest, pList, pOwner, nOwnerParam)
{
    cEdCond& c = Cond();
    // Owners without the system, so the list has two items.
    FillOwnerItems(m_vOwners, FALSE);
    AddItems(m_vByteCombo, kOwner, &c.m_nLeftWhose, &m_vOwners, 0);
    AddCombo(m_vByteCombo, kState, &c.m_nLeftState, Table(g_apszPositionStates));
    AddCombo(m_vByteCombo, kCompare, &c.m_nCompare, Table(g_apszCondSenses));
}

// ---- 距離条件

cDistanceCondPage::cDistanceCondPage(UINT nTemplateId, cDlg* pParent, int nKind, const EDITDLG_PARAM* pRequest,
                                     cModelessList* pList, cCtrl* pOwner, int nOwnerParam)
    : cConditionPage(nTemplateId, pParent, nKind, pRequest, pList, pOwner, nOwnerParam)
{
    cEdCond& c = Cond();
    // A new distance condition starts at 10, inside the edit's range 0 .. 40.
    if (IsNew()) c.m_nValue = 10;
    AddCombo(m_vByteCombo, 1049, &c.m_nShape, Table(g_apszDistShapes));
    AddValue(1183, &c.m_nValue, 0, 40, 1184);
    AddCombo(m_vByteCombo, kCompare, &c.m_nCompare, Table(g_apszDistRanges));
}
