#include "chara_bmp_page.h"

#include "database.h"
#include "editor_globals.h"
#include "editor_project.h"
#include "msgbox.h"

namespace {

const DBPAGE_LIST<cEdBmp_CharaExc> kList = {IDD_DB_CHARABMP, IDC_CHARABMP_LIST, 1, 999, NameItemText<cEdBmp_CharaExc>};
const FILEENTRYROW kFile = {"bmp\\chara_sp\\", "専用bmpの選択", "BitmapFile ( *.bmp )", "*.bmp"};

// The giant size is the cells per side; its item shows the cell count (value 2 is "×4").
const cString* GiantScaleItems()
{
    static cString s_aItems[10];
    if (s_aItems[0].IsEmpty())
        for (int n = 2; n <= 10; ++n) s_aItems[n - 2].Format("×%d", n * n);
    return s_aItems;
}

}  // namespace

cCharaBmpPage::cCharaBmpPage(cDlg* pParent, cModelessList* pList)
    : cFileEntryPage<cEdBmp_CharaExc>(kList, kFile, g_Database.m_vBmpCharaExc, pParent, pList)
{
    m_vCheck.resize(2);
    m_vCheck.At(1).m_Param.Set(IDC_CHARABMP_GIANT, &m_Edit.m_bGiant);
    m_vComboInt.resize(1);
    m_vComboInt.At(0).m_Param.SetTable(IDC_CHARABMP_SCALE, &m_Edit.m_nGiantScale, GiantScaleItems(), 2);
}

void cCharaBmpPage::Rule()
{
    cFileEntryPage<cEdBmp_CharaExc>::Rule();
    EnableItem(IDC_CHARABMP_SCALE, IsDlgButtonChecked(m_hWnd, IDC_CHARABMP_GIANT) == BST_CHECKED);
}

void cCharaBmpPage::Apply()
{
    cFileEntryPage<cEdBmp_CharaExc>::Apply();
    // Palettes and previews show the new pictures at once, whether or not the page was shown.
    if (!LoadCharaExcBitmaps(CharaExcBitmaps, g_Database.m_vBmpCharaExc))
        ErrorMsgf("キャラの専用bmpの生成に失敗しました！");
}
