/*
 * Builds the sword type page on the item list page over cDatabasePage. It adds two bitmap paths,
 * each with its own browse button, and the position dialog, which is bound to the position
 * currently selected in that list. The name follows the left bitmap path, and the right bitmap
 * never affects it.
 */
#include "sword_type_page.h"

#include "database.h"
#include "database_sheet.h"

namespace {

const DBPAGE_LIST<cEdSwordType> kList = {IDD_DB_SWORDTYPE, IDC_SWORD_LIST, 0, 99, NameItemText<cEdSwordType>};
const FILEENTRYROW kFile = {"bmp\\sword\\", "ビットマップの選択", "BitmapFile ( *.bmp )", "*.bmp"};
const ITEMLISTROW<cEdSwordType, cEdSwordPos> kPositions = {IDC_SWORD_POSITIONS, IDC_SWORD_INSERT, IDC_SWORD_EDIT,
                                                           IDC_SWORD_DELETE,    IDD_SWORD_POS,    &cEdSwordType::m_vPositions,
                                                           SwordPosItemText};

}  // namespace

cSwordTypePage::cSwordTypePage(cDlg* pParent, cModelessList* pList)
    : cItemListPage(kPositions, kList, g_Database.m_vSwordType, pParent, pList)
{
    // A sword type has two paths instead of one, so this page binds its own name and path edits
    // rather than using cFileEntryPage.
    m_vEditStr.resize(3);
    m_vEditStr.At(0).m_Param.Set(IDC_DB_NAME, &m_Edit.m_strName, kRecordNameChars, TRUE);
    m_vEditStr.At(1).m_Param.Set(IDC_SWORD_LEFT, &m_Edit.m_strBmpLeft, MAX_PATH - 1, FALSE);
    m_vEditStr.At(2).m_Param.Set(IDC_SWORD_RIGHT, &m_Edit.m_strBmpRight, MAX_PATH - 1, FALSE);
    m_vCheck.resize(1);
    m_vCheck.At(0).m_Param.Set(IDC_ENTRY_SAME_AS_FILE, &m_Edit.m_bSameAsFile);
}

int cSwordTypePage::OnPageCommand(WPARAM wParam)
{
    // Each browse button fills only its own path edit, with a path relative to the project folder.
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_SWORD_LEFT_BROWSE)
        return BrowseEntryFile(m_hWnd, kFile, IDC_SWORD_LEFT);
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_SWORD_RIGHT_BROWSE)
        return BrowseEntryFile(m_hWnd, kFile, IDC_SWORD_RIGHT);
    // Any other command goes to the item list page. The record page sees it there first, and then
    // the position commands run.
    return cItemListPage::OnPageCommand(wParam);
}

void cSwordTypePage::Rule()
{
    // Only the left bitmap drives the name. With the box ticked, the name edit is disabled and
    // shows the left file's name.
    EnableItem(IDC_DB_NAME, !FollowFileName(m_hWnd, IDC_SWORD_LEFT));
}

// The dialog ticks "右向きなら反転" of X as it opens, also when it is then cancelled.
cSwordPosDlg::cSwordPosDlg(UINT nTemplateId, cDlg* pParent, int, cModelessList* pList, cCtrl* pOwner, int nOwnerParam)
    : cItemDlg(nTemplateId, pParent, pList, pOwner, nOwnerParam), m_vDirections(TextItems(g_apszSwordDirections))
{
    // s_None takes the bindings when no position is current, so the controls always have a target.
    // It is shared by every dialog opened that way.
    static cEdSwordPos s_None;  // the list opens the dialog only on a position
    cEdSwordPos* pPos = SwordPagePosition();
    if (!pPos) pPos = &s_None;
    pPos->m_bFlipX = 1;
    m_vEditInt.resize(7);
    // Offsets run from -320 to 320 and from -240 to 240. The source corner runs to 639 and 479,
    // the size to 640 by 480, and the time to 999. Each edit is paired with its spin control.
    m_vEditInt.At(0).m_Param.Set(IDC_POS_X, &pPos->m_nOffsetX, -320, 320, IDC_POS_X_SPIN, 1);
    m_vEditInt.At(1).m_Param.Set(IDC_POS_Y, &pPos->m_nOffsetY, -240, 240, IDC_POS_Y_SPIN, 1);
    m_vEditInt.At(2).m_Param.Set(IDC_POS_SRC_X, &pPos->m_nSrcX, 0, 639, IDC_POS_SRC_X_SPIN, 1);
    m_vEditInt.At(3).m_Param.Set(IDC_POS_SRC_Y, &pPos->m_nSrcY, 0, 479, IDC_POS_SRC_Y_SPIN, 1);
    m_vEditInt.At(4).m_Param.Set(IDC_POS_WIDTH, &pPos->m_nWidth, 0, 640, IDC_POS_WIDTH_SPIN, 1);
    m_vEditInt.At(5).m_Param.Set(IDC_POS_HEIGHT, &pPos->m_nHeight, 0, 480, IDC_POS_HEIGHT_SPIN, 1);
    m_vEditInt.At(6).m_Param.Set(IDC_POS_TIME, &pPos->m_nTime, 0, 999, IDC_POS_TIME_SPIN, 1);
    m_vCheck.resize(2);
    m_vCheck.At(0).m_Param.Set(IDC_POS_FLIP_X, &pPos->m_bFlipX);
    m_vCheck.At(1).m_Param.Set(IDC_POS_FLIP_Y, &pPos->m_bFlipY);
    m_vComboInt.resize(1);
    // The direction combo lists m_vDirections, which the member initialiser has already filled
    // from g_apszSwordDirections.
    m_vComboInt.At(0).m_Param.SetVector(IDC_POS_DIR, &pPos->m_nDir, &m_vDirections, 0);
}
