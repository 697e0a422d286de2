/*
 * Builds the three stage setting pages, gives them to the base property sheet through m_Pages and
 * titles its window; ApplyAll later moves each page's values out. The sheet owns the pages and
 * deletes them only after the base has destroyed its window.
 */
#include "stage_settings_sheet.h"

#include <new>

#include "msgbox.h"
#include "stage_advanced_page.h"
#include "stage_basic_page.h"
#include "stage_hitbox_page.h"
#include "stage_settings_ids.h"

cStageSettingsSheet::cStageSettingsSheet(int nMode, cDlg* pParent, cModelessList* pList, cPropSheet** ppOwner)
    : cPropSheet(nMode, pParent, pList)
{
    Register(ppOwner);
}

cStageSettingsSheet::~cStageSettingsSheet()
{
    // Destroy runs while the pages still exist; a page that was never allocated is still null
    // here, and deleting it does nothing.
    Destroy();
    delete m_lpBasicPage;
    delete m_lpAdvancedPage;
    delete m_lpHitBoxPage;
}

int cStageSettingsSheet::Create()
{
    try {
        m_lpBasicPage = new cStageBasicPage(IDD_STAGE_BASIC, m_pParentDlg, kWndPage, m_pModelessList);
        m_lpAdvancedPage = new cStageAdvancedPage(IDD_STAGE_ADVANCED, m_pParentDlg, kWndPage, m_pModelessList);
        m_lpHitBoxPage = new cStageHitBoxPage(IDD_STAGE_HITBOX, m_pParentDlg, kWndPage, m_pModelessList);
    } catch (const std::bad_alloc&) {
        // When a later allocation throws, the pages already made stay in their members, and the
        // destructor deletes them.
        OutOfMemory();
        return 0;
    }
    m_Pages.push_back(m_lpBasicPage);
    m_Pages.push_back(m_lpAdvancedPage);
    m_Pages.push_back(m_lpHitBoxPage);
    if (!cPropSheet::Create()) return 0;
    SetWindowTextA(m_hSheet, "ステージの設定");
    return 1;
}

void cStageSettingsSheet::ApplyAll()
{
    m_lpBasicPage->Apply();
    m_lpAdvancedPage->CtrlsToData();
    m_lpHitBoxPage->CtrlsToData();
}
