/*
 * Builds the picture and sound pages from the shared file-entry page. Each page has its own record
 * table, list row and file dialog row. The sound page also plays the current record's file when
 * its play button is clicked.
 */
#include "picture_sound_page.h"

#include "comboitems.h"
#include "database.h"
#include "editor_globals.h"

namespace {

const DBPAGE_LIST<cEdPicture> kPictureList = {IDD_DB_PICTURE, IDC_PICTURE_LIST, 1, 999, NameItemText<cEdPicture>};
const FILEENTRYROW kPictureFile = {"bmp\\picture\\", "ビットマップの選択", "BitmapFile ( *.bmp )", "*.bmp"};
const DBPAGE_LIST<cEdSound> kSoundList = {IDD_DB_SOUND, IDC_SOUND_LIST, 1, 999, NameItemText<cEdSound>};
const FILEENTRYROW kSoundFile = {"wave", "効果音の選択", "WaveFile ( *.wav )", "*.wav"};

}  // namespace

cPicturePage::cPicturePage(cDlg* pParent, cModelessList* pList)
    : cFileEntryPage<cEdPicture>(kPictureList, kPictureFile, g_Database.m_vPicture, pParent, pList)
{
}

cSoundPage::cSoundPage(cDlg* pParent, cModelessList* pList)
    : cFileEntryPage<cEdSound>(kSoundList, kSoundFile, g_Database.m_vSound, pParent, pList)
{
}

int cSoundPage::OnPageCommand(WPARAM wParam)
{
    // Every other command goes to the file-entry page, so browsing and the name rule still work
    // here.
    if (LOWORD(wParam) != IDC_PLAY || HIWORD(wParam) != BN_CLICKED) return cFileEntryPage<cEdSound>::OnPageCommand(wParam);
    // An empty path plays nothing, but the click still counts as handled.
    if (!m_Edit.m_strPath.IsEmpty()) PlayPreviewSound(m_hWnd, &g_MciPreview, m_Edit.m_strPath.Std());
    return 1;
}
