/*
 * Builds and runs the single database window. A file-level pointer holds the open sheet and is
 * registered with it, so that its owner list can clear it. The sheet owns one heap-allocated page
 * per database, created in tab order and deleted only after the sheet's window is gone. The free
 * functions give the Editor's idle step, the pages and the item dialogs access through that
 * pointer. Most of them return null, -1 or 0, or do nothing, when no window is open.
 */
#include "database_sheet.h"

#include <string>
#include <vector>

#include "anime_page.h"
#include "anime_set_page.h"
#include "bgm_page.h"
#include "chara_bmp_page.h"
#include "effect_page.h"
#include "effect_type_page.h"
#include "picture_sound_page.h"
#include "sword_type_page.h"
#include "database.h"
#include "msgbox.h"
#include "stage_edit_wnd.h"
#include "editor_globals.h"

namespace {

// The stage-edit window's pointer to its database window; the modeless list clears it when
// it deletes the closed window.
cPropSheet* s_pDatabaseWindow = nullptr;

}  // namespace

cDatabaseSheet* DatabaseWindow()
{
    return static_cast<cDatabaseSheet*>(s_pDatabaseWindow);
}

cDatabaseSheet::cDatabaseSheet(int nMode, cDlg* pParent, cModelessList* pList) : cPropSheet(nMode, pParent, pList)
{
    Register(&s_pDatabaseWindow);
}

cDatabaseSheet::~cDatabaseSheet()
{
    // The pages' windows go with the sheet's window, before the pages.
    Destroy();
    for (cDatabasePageBase*& pPage : m_apPages) {
        // Each page was allocated with new in CreatePages; a slot still null because the pages
        // were never created is deleted as a no-op.
        delete pPage;
        pPage = nullptr;
    }
}

int cDatabaseSheet::CreatePages()
{
    m_apPages[kTabAnimeSet] = new cAnimeSetPage(m_pParentDlg, m_pModelessList);
    m_apPages[kTabAnime] = new cAnimePage(m_pParentDlg, m_pModelessList);
    m_apPages[kTabCharaBmp] = new cCharaBmpPage(m_pParentDlg, m_pModelessList);
    m_apPages[kTabSwordType] = new cSwordTypePage(m_pParentDlg, m_pModelessList);
    m_apPages[kTabEffect] = new cEffectPage(m_pParentDlg, m_pModelessList);
    m_apPages[kTabCharaEffect] = new cCharaEffectPage(m_pParentDlg, m_pModelessList);
    m_apPages[kTabScrEffect] = new cScrEffectPage(m_pParentDlg, m_pModelessList);
    m_apPages[kTabPicture] = new cPicturePage(m_pParentDlg, m_pModelessList);
    m_apPages[kTabSound] = new cSoundPage(m_pParentDlg, m_pModelessList);
    m_apPages[kTabBgm] = new cBgmPage(m_pParentDlg, m_pModelessList);
    // m_Pages gets the same order as m_apPages, which lets CurrentPage map the sheet's current
    // index back to a page.
    for (cDatabasePageBase* pPage : m_apPages) m_Pages.push_back(pPage);
    // If the sheet cannot be created, the pages stay allocated and the destructor frees them.
    if (!Create()) return 0;
    SetWindowTextA(m_hSheet, "データベース");
    return 1;
}

void cDatabaseSheet::SaveAll()
{
    for (cDatabasePageBase* pPage : m_apPages)
        if (pPage) pPage->Apply();
    std::vector<std::string> failed;
    // A true result ends the call here; otherwise the paths collected in failed are listed one per
    // line in a single error box.
    if (g_Database.SaveAllDatabases(&failed)) return;
    std::string names;
    for (const std::string& path : failed) names += path + "\n";
    ErrorMsgf("%sの保存に失敗しました！", names.c_str());
}

cDatabasePageBase* cDatabaseSheet::CurrentPage() const
{
    if (!m_hSheet || !SendMessageA(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)) return nullptr;  // closed
    const int nCurrent = GetCurPage();
    // The index is checked against m_Pages before the cast, so an out-of-range tab gives null.
    if (nCurrent < 0 || nCurrent >= m_Pages.GetSize()) return nullptr;
    return static_cast<cDatabasePageBase*>(m_Pages.At(nCurrent));
}

BOOL cDatabaseSheet::IsPreviewShown() const
{
    const cDatabasePageBase* pPage = CurrentPage();
    return pPage && pPage->HasPreview();
}

void cDatabaseSheet::DrawPage(BOOL bAdvance)
{
    cDatabasePageBase* pPage = CurrentPage();
    if (!pPage) return;
    if (pPage->HasPreview()) pPage->DrawPreview(bAdvance);
    else pPage->Draw();
}

cAnimeSetPage* cDatabaseSheet::AnimeSetPage() const
{
    return static_cast<cAnimeSetPage*>(m_apPages[kTabAnimeSet]);
}

void OpenDatabaseWindow(cDlg* pParent, cModelessList* pList)
{
    pList->ShowAll(FALSE);
    pList->EnableAll(FALSE);
    // A window still open is deleted first, and the pointer is reset explicitly before the new
    // sheet is stored in it.
    delete DatabaseWindow();
    s_pDatabaseWindow = nullptr;
    cDatabaseSheet* pSheet = new cDatabaseSheet(1, pParent, pList);
    s_pDatabaseWindow = pSheet;
    pSheet->CreatePages();
}

BOOL DatabasePreviewShown()
{
    return DatabaseWindow() && DatabaseWindow()->IsPreviewShown();
}

void DrawDatabaseWindow(BOOL bAdvance)
{
    if (DatabaseWindow()) DatabaseWindow()->DrawPage(bAdvance);
}

void SaveDatabaseWindow()
{
    if (DatabaseWindow()) DatabaseWindow()->SaveAll();
}

void OnDatabaseWindowClosed()
{
    if (g_pStageEditWnd) g_pStageEditWnd->OnDatabaseClosed();
}

int AnimeSetStateRow()
{
    const cDatabaseSheet* pSheet = DatabaseWindow();
    // AnimeSetPage stays null until CreatePages has run, hence the second test.
    return pSheet && pSheet->AnimeSetPage() ? pSheet->AnimeSetPage()->StateRow() : -1;
}

int AnimeSetShownFlyShift()
{
    const cDatabaseSheet* pSheet = DatabaseWindow();
    return pSheet && pSheet->AnimeSetPage() ? pSheet->AnimeSetPage()->ShownFlyShift() : 0;
}

cEdEffectFrame* EffectPageFrame()
{
    const cDatabaseSheet* pSheet = DatabaseWindow();
    // The page at kTabEffect is cast to cEffectPage, the type CreatePages stores in that slot.
    return pSheet ? static_cast<cEffectPage*>(pSheet->Page(cDatabaseSheet::kTabEffect))->CurrentItem() : nullptr;
}

cEdSwordPos* SwordPagePosition()
{
    const cDatabaseSheet* pSheet = DatabaseWindow();
    return pSheet ? static_cast<cSwordTypePage*>(pSheet->Page(cDatabaseSheet::kTabSwordType))->CurrentItem() : nullptr;
}
