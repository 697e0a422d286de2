/*
 * Adds a play button to the file-entry page of the BGM records, and plays the edited record's file
 * when it is clicked.
 */
#include "bgm_page.h"

#include "database.h"
#include "editor_globals.h"
#include "msgbox.h"

namespace {

const DBPAGE_LIST<cEdBgm> kList = {IDD_DB_BGM, IDC_BGM_LIST, 1, 999, NameItemText<cEdBgm>};
const FILEENTRYROW kFile = {"bgm\\", "BGMの選択", "BgmFile ( *.mid;*.ogg )", "*.mid;*.ogg"};

}  // namespace

cBgmPage::cBgmPage(cDlg* pParent, cModelessList* pList)
    : cFileEntryPage<cEdBgm>(kList, kFile, g_Database.m_vBgm, pParent, pList)
{
    m_vButton.resize(m_vButton.GetSize() + 1);
    m_vButton.back().m_Param.Set(IDC_PLAY);
}

int cBgmPage::OnPageCommand(WPARAM wParam)
{
    // Any command other than a play click goes to the file-entry page.
    if (LOWORD(wParam) != IDC_PLAY || HIWORD(wParam) != BN_CLICKED)
        return cFileEntryPage<cEdBgm>::OnPageCommand(wParam);
    // An empty path plays nothing and still reports the command as handled.
    if (m_Edit.m_strPath.IsEmpty()) return 1;
    // The extension decides the player; a path without one leaves the slot without a file.
    g_Music.SetFile(0, m_Edit.m_strPath.GetStr());
    // The file goes into slot 0 and plays from there; a failed play shows an error and returns 0.
    if (!g_Music.Play(0, 0, TRUE, FALSE, TRUE)) {
        ErrorMsgf("読み込み失敗！");
        return 0;
    }
    return 1;
}
