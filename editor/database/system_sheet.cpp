/*
 * Creates the six settings pages with the sheet, keeps the open sheet in a file-level pointer and
 * saves the System record when the sheet applies. OpenSystemSheet hides and disables the other
 * modeless windows, deletes any sheet still open, then builds a new one and its pages. The pointer
 * is set before the pages are created. SaveSystemSheet reaches the open sheet through that
 * pointer. OnSystemSheetClosed asks the stage-edit window, when there is one, to revalidate its
 * data.
 */
#include "system_sheet.h"

#include "editor_globals.h"
#include "msgbox.h"
#include "project_paths.h"
#include "stage_edit_wnd.h"
#include "system.h"
#include "system_pages.h"

namespace {

// The stage-edit window's pointer to the open sheet; the modeless list clears it when it
// deletes the closed sheet.
cPropSheet* s_pSystemSheet = nullptr;

}  // namespace

cSystemSheet::cSystemSheet(int nMode, cDlg* pParent, cModelessList* pList) : cPropSheet(nMode, pParent, pList)
{
    Register(&s_pSystemSheet);
}

cSystemSheet::~cSystemSheet()
{
    // The pages' windows go with the sheet's window, before the pages.
    Destroy();
    for (cSystemPage*& pPage : m_apPages) {
        delete pPage;
        pPage = nullptr;
    }
}

int cSystemSheet::CreatePages()
{
    m_apPages[0] = new cSystemPage1(m_pParentDlg, m_pModelessList);
    m_apPages[1] = new cSystemPage2(m_pParentDlg, m_pModelessList);
    m_apPages[2] = new cSystemPage3(m_pParentDlg, m_pModelessList);
    m_apPages[3] = new cSystemPage4(m_pParentDlg, m_pModelessList);
    m_apPages[4] = new cSystemPage5(m_pParentDlg, m_pModelessList);
    m_apPages[5] = new cSystemPage6(m_pParentDlg, m_pModelessList);
    for (cSystemPage* pPage : m_apPages) m_Pages.push_back(pPage);
    // On failure the pages stay in m_apPages and the destructor deletes them.
    if (!Create()) return 0;
    SetWindowTextA(m_hSheet, "システムの設定");
    return 1;
}

void cSystemSheet::ApplyAndSave()
{
    for (int nRound = 0; nRound < 2; ++nRound)
        for (cSystemPage* pPage : m_apPages) pPage->Apply();
    if (!g_System.Save(kSystemPath)) ErrorMsgf("%s の保存に失敗しました！", kSystemPath);
}

void OpenSystemSheet(cDlg* pParent, cModelessList* pList)
{
    pList->ShowAll(FALSE);
    pList->EnableAll(FALSE);
    // A sheet still open is deleted before the new one takes the pointer.
    delete s_pSystemSheet;
    s_pSystemSheet = nullptr;
    cSystemSheet* pSheet = new cSystemSheet(1, pParent, pList);
    s_pSystemSheet = pSheet;
    pSheet->CreatePages();
}

void SaveSystemSheet()
{
    if (s_pSystemSheet) static_cast<cSystemSheet*>(s_pSystemSheet)->ApplyAndSave();
}

void OnSystemSheetClosed()
{
    if (g_pStageEditWnd) g_pStageEditWnd->RevalidateData();
}
