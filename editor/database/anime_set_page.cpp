/*
 * Runs the basic anime set page. The record list starts from the database with every set
 * normalised to four states, the sample controls bind to state 0 of the edit copy, and a second
 * list shows the states. Editing a state copies state 0's sample graphic into it and hands it to
 * the pattern dialog through g_PatternTarget. The edit copy is stored afterwards. The preview adds
 * the flying shift for state rows 2 and 3.
 */
#include "anime_set_page.h"

#include "anime_pattern_dlg.h"
#include "database.h"
#include "database_sheet.h"
#include "editor_globals.h"

namespace {

const DBPAGE_LIST<cEdAnimeSet> kList = {IDD_DB_ANIMESET, IDC_ANIMESET_LIST, 0, 999, NameItemText<cEdAnimeSet>};

// The database as the page starts from it: every set holds its four states, so that the
// controls bound to the first state of the edit copy stay bound.
cVector<cEdAnimeSet>& NormalisedAnimeSets()
{
    // The sets are normalised in place, so the database itself changes before the page is built.
    for (cEdAnimeSet& set : g_Database.m_vAnimeSet) NormaliseAnimeSetStates(set);
    return g_Database.m_vAnimeSet;
}

// The holder of the open pattern dialog, passed to the state list's EditItem.
cDlg* s_pPatternDlg = nullptr;

}  // namespace

cAnimeSetPage::cAnimeSetPage(cDlg* pParent, cModelessList* pList)
    : cAnimeSamplePage<cEdAnimeSet>(kList, NormalisedAnimeSets(), pParent, pList)
{
    m_vEditStr.resize(1);
    m_vEditStr.At(0).m_Param.Set(IDC_DB_NAME, &m_Edit.m_strName, kRecordNameChars, TRUE);
    m_vEditInt.resize(3);
    m_vEditInt.At(0).m_Param.Set(IDC_ANIMESET_INVINCIBLE, &m_Edit.m_nInvincibleShift, 0, 999,
                                 IDC_ANIMESET_INVINCIBLE_SPIN, 1);
    m_vEditInt.At(1).m_Param.Set(IDC_ANIMESET_BLOCK, &m_Edit.m_nBlockShift, 0, 999, IDC_ANIMESET_BLOCK_SPIN, 1);
    m_vEditInt.At(2).m_Param.Set(IDC_ANIMESET_FLY, &m_Edit.m_nFlyShift, 0, 999, IDC_ANIMESET_FLY_SPIN, 1);
    m_vButton.resize(m_vButton.GetSize() + 1);
    m_vButton.back().m_Param.Set(IDC_ANIMESET_EDIT);
    cEdAnime& first = m_Edit.m_vStates.At(0);
    // The sample controls hold the addresses of state 0's fields in the edit copy.
    BindSample(SAMPLEFIELDS{&first.m_nSampleKind, &first.m_nSampleNo, &first.m_nStartFrame});
    m_vStates.resize(1);
    m_vStates.At(0).m_Param.Set(IDC_ANIMESET_STATES, nullptr, &m_Edit.m_vStates, nullptr, FALSE, AnimeStateItemText,
                                FALSE, kAnimeStateCount, kAnimeStateCount, 0, FALSE, FALSE);
}

void cAnimeSetPage::AttachPageLists()
{
    InitCtrlGroups(m_vStates);
}

void cAnimeSetPage::SelectPageLists()
{
    // Selecting the page's lists always selects the first state.
    States().SetCurSel(0, TRUE);
}

INT_PTR cAnimeSetPage::DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const INT_PTR result = cAnimeSamplePage<cEdAnimeSet>::DlgProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_DESTROY:
        // The window closes: a music preview stops and the Editor comes back.
        g_Music.Stop();
        OnDatabaseWindowClosed();
        return result;
    case WM_NOTIFY: {
        // For WM_NOTIFY, lParam points to an NMHDR.
        const UINT nCode = reinterpret_cast<const NMHDR*>(lParam)->code;
        // Apply saves the databases before the message is sent along.
        if (nCode == static_cast<UINT>(PSN_APPLY)) SaveDatabaseWindow();
        // After OK or Cancel the message loop collects the closed window with the next
        // message: one is sent along.
        if (nCode == static_cast<UINT>(PSN_APPLY) || nCode == static_cast<UINT>(PSN_RESET)) PostMessageA(hWnd, WM_NULL, 0, 0);
        break;
    }
    }
    // Every message but WM_DESTROY redraws the preview without advancing it.
    DrawPreview(FALSE);
    return result;
}

int cAnimeSetPage::OnPageCommand(WPARAM wParam)
{
    const WORD wId = LOWORD(wParam);
    const WORD wCode = HIWORD(wParam);
    // A double click on a state and a click on the edit button both edit the selected state; the
    // command still goes to the base afterwards for the pick button.
    if ((wId == IDC_ANIMESET_STATES && wCode == LBN_DBLCLK) || (wId == IDC_ANIMESET_EDIT && wCode == BN_CLICKED))
        EditState();
    return cAnimeSamplePage<cEdAnimeSet>::OnPageCommand(wParam);
}

// The state takes the set's sample graphic (that of state 0) before its frames are edited.
void cAnimeSetPage::EditState()
{
    const int nRow = States().GetCurSel();
    // With no selected state, or a row beyond the states, nothing is edited.
    if (nRow < 0 || nRow >= m_Edit.m_vStates.GetSize()) return;
    cEdAnime& state = m_Edit.m_vStates.At(nRow);
    const cEdAnime& first = m_Edit.m_vStates.At(0);
    state.m_nSampleKind = first.m_nSampleKind;
    state.m_nSampleNo = first.m_nSampleNo;
    state.m_nStartFrame = first.m_nStartFrame;
    // TRUE marks the anime set page as the source, so the dialog disables the command flag.
    g_PatternTarget = PATTERNTARGET{&state, TRUE};
    // The edit copy is stored into the record list only when EditItem reports success.
    if (States().EditItem<cAnimePatternDlg>(&s_pPatternDlg, IDD_ANIME_PATTERN, m_pModelessList, 0, TRUE))
        List().StoreEdit();
}

void cAnimeSetPage::Rule()
{
    cAnimeSamplePage<cEdAnimeSet>::Rule();
    // After the sample rule runs, the preview is redrawn in place.
    DrawPreview(FALSE);
}

void cAnimeSetPage::AfterStore()
{
    const int nRow = States().GetCurSel();
    // Without a selected state, state 0 is previewed.
    SetPreviewAnime(m_Edit.m_vStates.At(nRow >= 0 ? nRow : 0));
}

int cAnimeSetPage::StateRow()
{
    // Gives -1 while the page has no window, so the pattern dialog then sees no flying state.
    return m_hWnd ? States().GetCurSel() : -1;
}

int cAnimeSetPage::ShownFlyShift()
{
    if (!m_hWnd) return 0;
    cCtrlEditVal<int>& fly = m_vEditInt.At(2).m_Ctrl;
    // The shown value is clamped to its 0..999 range, so out-of-range text still gives a valid
    // shift.
    return fly.Clamp(fly.GetValue());
}

void cAnimeSetPage::DrawPreview(BOOL bAdvance)
{
    if (!m_bInitialised || !m_hWnd) return;
    const int nRow = StateRow();
    // Rows 2 and 3 take the flying shift: e.g. row 3 with shift 4 and player value 6 draws 10
    // frames past the start.
    const int nShift = (nRow == 2 || nRow == 3) ? ShownFlyShift() : 0;
    m_Sample.Draw(nShift + PreviewPlayerValue(bAdvance));
}
