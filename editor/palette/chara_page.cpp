/*
 * Implements what the three chara pages share. Each page edits its own copy, m_Edit, of the chara
 * and takes its inherit groups and computer-only ids from the chara_inherit tables by m_nPage.
 * Entries are stepped through the list copy that page 1 of the sheet keeps. When a page steps to
 * another entry or is left, its copy goes to the other pages through the sheet's SyncPages.
 */
#include "chara_page.h"

#include "chara_inherit.h"
#include "chara_sheet.h"
#include "entry_step.h"
#include "entry_targets.h"
#include "graphic_draw.h"
#include "stage_edit_state.h"

namespace {

const EDIT_TARGET& Target()
{
    return GetEditTarget(StageEditState.m_nEditOwner);
}

}  // namespace

cCharaEntryPage::cCharaEntryPage(UINT nTemplateId, cDlg* pParent, cModelessList* pList, int nPage)
    : cEntryPage(nTemplateId, pParent, pList), m_nPage(nPage)
{
    m_Edit.m_bbInherit.reserve(64);  // the boxes stay bound to the flags while charas change
    // While this base constructor runs, the RefillInheritItems call inside SetChara reaches no
    // derived page's override. cCharaPage1 refills its items itself after its list is set.
    if (StageEditState.m_lpEditChara) SetChara(*StageEditState.m_lpEditChara);
}

void cCharaEntryPage::SetChara(const cEdChara& chara)
{
    m_Edit = chara;
    // Flags missing from a short (damaged) vector read as clear.
    if (m_Edit.m_bbInherit.GetSize() < kCharaInheritFlagCount) m_Edit.m_bbInherit.resize(kCharaInheritFlagCount, 0);
    RefillInheritItems();
}

void cCharaEntryPage::BindFields()
{
    BindInheritBoxes();
    m_vBitmap.emplace_back();
    m_vBitmap.back().m_Param.Set(1060, 32, 32);
    BindPageFields();
}

const INHERIT_GROUP* cCharaEntryPage::Groups(int* pnCount) const
{
    const CHARA_PAGE_RULES& rules = CharaPageRules(m_nPage);
    *pnCount = rules.nGroups;
    return rules.pGroups;
}

BOOL cCharaEntryPage::BoxAllowed(int nFlag)
{
    // 操作 stays as it is for a placed chara and the project default.
    return !(m_nPage == 0 && nFlag == 1 && Target().bLockControl);
}

// The flag argument is not used: the id alone finds the group again, so the computer-only and
// page-0 rules apply here too.
BOOL cCharaEntryPage::GroupCtrlEnabled(int, WORD wId)
{
    return CharaPageCtrlEnabled(m_nPage, wId, m_Edit, Target().bLockControl);
}

void cCharaEntryPage::PageRules()
{
    const CHARA_PAGE_RULES& rules = CharaPageRules(m_nPage);
    // Computer-only controls are enabled here from the tables; the page's CharaRules runs last and
    // can narrow them further.
    for (int i = 0; i < rules.nComputerOnly; ++i)
        EnableId(rules.pComputerOnly[i], CharaPageCtrlEnabled(m_nPage, rules.pComputerOnly[i], m_Edit,
                                                              Target().bLockControl));
    CharaRules();
}

cCharaDataSheet* cCharaEntryPage::Sheet() const
{
    return dynamic_cast<cCharaDataSheet*>(m_pSheet);
}

cVector<cEdChara>* cCharaEntryPage::ListCopy() const
{
    cCharaDataSheet* pSheet = Sheet();
    return pSheet && pSheet->Page1() ? &pSheet->ListCopy() : nullptr;
}

void cCharaEntryPage::StepEntry(int nStep)
{
    cVector<cEdChara>* pList = ListCopy();
    if (!pList) return;
    // The controls are stored first so that edits to the entry being left reach m_Edit before
    // StepEntryData gets it. If the step fails, the page keeps its current copy and the other
    // pages are not synced.
    CtrlsToData();
    cStageEditState& state = StageEditState;
    if (!StepEntryData(&state.m_lpEditChara, &state.m_nSelIndex, nStep, *pList, m_Edit)) return;
    SetChara(*state.m_lpEditChara);
    if (cCharaDataSheet* pSheet = Sheet()) pSheet->SyncPages(m_Edit, m_nPage);
}

void cCharaEntryPage::OnKillActive()
{
    if (cCharaDataSheet* pSheet = Sheet()) pSheet->SyncPages(m_Edit, m_nPage);
}

void cCharaEntryPage::DrawEntry(cBitmap* pDst)
{
    DrawCharaGraphic(pDst, 0, 0, &m_Edit, FALSE);
}
