#include "anime_page.h"

#include <memory>

#include "anime_pattern_dlg.h"
#include "database.h"

namespace {

const DBPAGE_LIST<cEdAnime> kList = {IDD_DB_ANIME, IDC_ANIME_LIST, 1, 999, NameItemText<cEdAnime>};

}  // namespace

cAnimePage::cAnimePage(cDlg* pParent, cModelessList* pList)
    : cAnimeSamplePage<cEdAnime>(kList, g_Database.m_vAnime, pParent, pList)
{
    m_vEditStr.resize(1);
    m_vEditStr.At(0).m_Param.Set(IDC_DB_NAME, &m_Edit.m_strName, kRecordNameChars, TRUE);
    m_vButton.resize(m_vButton.GetSize() + 1);
    m_vButton.back().m_Param.Set(IDC_ANIME_PATTERN);
    BindSample(SAMPLEFIELDS{&m_Edit.m_nSampleKind, &m_Edit.m_nSampleNo, &m_Edit.m_nStartFrame});
}

int cAnimePage::OnPageCommand(WPARAM wParam)
{
    if (LOWORD(wParam) == IDC_ANIME_PATTERN && HIWORD(wParam) == BN_CLICKED) EditPattern();
    return cAnimeSamplePage<cEdAnime>::OnPageCommand(wParam);
}

// The click counts as a value change: the frames as the dialog left them are stored with
// the rest of the edit copy, whether it ended with OK or not.
void cAnimePage::EditPattern()
{
    if (List().GetCurDataIndex() == -1) return;
    g_PatternTarget = PATTERNTARGET{&m_Edit, FALSE};
    cCtrlGroup<cCtrlButton>* pButton = FindCtrl(m_vButton, IDC_ANIME_PATTERN);
    m_pModelessList->EnableAll(FALSE);
    {
        auto pDlg = std::make_unique<cAnimePatternDlg>(IDD_ANIME_PATTERN, this, 1, m_pModelessList,
                                                       pButton ? &pButton->m_Ctrl : nullptr, 1);
        pDlg->DoModal(0);
    }
    m_pModelessList->EnableAll(TRUE);
}

void cAnimePage::DrawPreview(BOOL bAdvance)
{
    if (!m_bInitialised) return;
    m_Sample.Draw(PreviewPlayerValue(bAdvance));
}
