// The modeless property sheet "ステージの設定" on the open stage: the basic page, the advanced
// page and the hit-box page. The values reach the stage on OK or Apply.
#pragma once

#include "propsheet.h"

class cStageBasicPage;
class cStageAdvancedPage;
class cStageHitBoxPage;

class cStageSettingsSheet : public cPropSheet {
public:
    // Registered with the modeless list, which deletes the closed sheet and clears *ppOwner.
    cStageSettingsSheet(int nMode, cDlg* pParent, cModelessList* pList, cPropSheet** ppOwner);
    ~cStageSettingsSheet() override;

    // Makes the three pages and shows the sheet; 0 when it cannot be made.
    int Create();
    // The basic page's apply, then the stores of the other pages (a page never shown has no
    // controls and stores nothing).
    void ApplyAll();

private:
    cStageBasicPage* m_lpBasicPage = nullptr;
    cStageAdvancedPage* m_lpAdvancedPage = nullptr;
    cStageHitBoxPage* m_lpHitBoxPage = nullptr;
};
