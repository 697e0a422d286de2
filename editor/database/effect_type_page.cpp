/*
 * Defines the ID tables shared by both effect type pages, and the settings of the two pages: each
 * page binds its database vector and list layout to a type row naming its type texts, notes, type
 * count and parameter lookup.
 */
#include "effect_type_page.h"

#include "database.h"

// Index k of the three tables belongs to parameter k: its edit, its spin and its label.
const WORD cEffectTypePageBase::s_awEdit[kEffectParamCount] = {IDC_PARAM1, IDC_PARAM2, IDC_PARAM3, IDC_PARAM4,
                                                               IDC_PARAM5};
const WORD cEffectTypePageBase::s_awSpin[kEffectParamCount] = {IDC_PARAM1_SPIN, IDC_PARAM2_SPIN, IDC_PARAM3_SPIN,
                                                               IDC_PARAM4_SPIN, IDC_PARAM5_SPIN};
const WORD cEffectTypePageBase::s_awLabel[kEffectParamCount] = {IDC_PARAM1_LABEL, IDC_PARAM2_LABEL, IDC_PARAM3_LABEL,
                                                                IDC_PARAM4_LABEL, IDC_PARAM5_LABEL};

namespace {

const DBPAGE_LIST<cEdCharaEffect> kCharaList = {IDD_DB_CHARAEFFECT, IDC_CHARAEFFECT_LIST, 1, 999,
                                                NameItemText<cEdCharaEffect>};
// Type 13 is the character page's swatch type; the screen page passes 0 and gets no swatch.
const EFFECTTYPEROW kCharaTypes = {g_apszCharaEffectNames, g_apszCharaEffectNotes, kCharaEffectTypeCount,
                                   GetCharaEffectParam, 13};
const DBPAGE_LIST<cEdScrEffect> kScrList = {IDD_DB_SCREFFECT, IDC_SCREFFECT_LIST, 1, 999, NameItemText<cEdScrEffect>};
const EFFECTTYPEROW kScrTypes = {g_apszScrEffectNames, g_apszScrEffectNotes, kScrEffectTypeCount, GetScrEffectParam,
                                 0};

}  // namespace

cCharaEffectPage::cCharaEffectPage(cDlg* pParent, cModelessList* pList)
    : cEffectTypePage<cEdCharaEffect>(kCharaList, kCharaTypes, g_Database.m_vCharaEffect, pParent, pList)
{
}

cScrEffectPage::cScrEffectPage(cDlg* pParent, cModelessList* pList)
    : cEffectTypePage<cEdScrEffect>(kScrList, kScrTypes, g_Database.m_vScrEffect, pParent, pList)
{
}
