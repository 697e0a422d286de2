// The database window "データベース": a modeless property sheet with one page per database,
// in the databases' order. OK and 適用 write every page that has a window back into its
// database and save all ten database files; Cancel and the close box keep the databases as
// they were at the last apply. While a page with an animated preview is shown, the Editor's
// idle step draws it 60 times a second.
#pragma once

#include "bitmap_db.h"
#include "database_page.h"
#include "effect_db.h"
#include "propsheet.h"

class cAnimeSetPage;

class cDatabaseSheet : public cPropSheet {
public:
    // The databases in tab order.
    enum : int { kTabAnimeSet, kTabAnime, kTabCharaBmp, kTabSwordType, kTabEffect, kTabCharaEffect, kTabScrEffect,
                 kTabPicture, kTabSound, kTabBgm, kTabCount };

    cDatabaseSheet(int nMode, cDlg* pParent, cModelessList* pList);
    ~cDatabaseSheet() override;

    // Constructs the pages and shows the sheet on its first tab; 0 when it cannot be shown.
    int CreatePages();
    // Applies every page in tab order and saves all databases; a file that cannot be
    // written is named in an error box.
    void SaveAll();
    // Draws the current page's preview (one tick further with bAdvance), or lets a page
    // without one paint itself.
    void DrawPage(BOOL bAdvance);
    // The current page has an animated preview.
    BOOL IsPreviewShown() const;

    cAnimeSetPage* AnimeSetPage() const;
    cDatabasePageBase* Page(int nTab) const { return m_apPages[nTab]; }
    cDatabasePageBase* CurrentPage() const;

private:
    cDatabasePageBase* m_apPages[kTabCount] = {};
};

// The open database window; null when there is none.
cDatabaseSheet* DatabaseWindow();
// The stage-edit window's command: hides and disables the other modeless windows and opens
// a new database window in place of one still open.
void OpenDatabaseWindow(cDlg* pParent, cModelessList* pList);
// The idle step's part: 1 while the window shows a page with a preview (the idle step then
// paces itself at 60 frames a second); DrawDatabaseWindow draws the current page's preview.
BOOL DatabasePreviewShown();
void DrawDatabaseWindow(BOOL bAdvance);

// For the pages: the window's apply and its closing step.
void SaveDatabaseWindow();
void OnDatabaseWindowClosed();
// The basic anime set page's selected state row (-1 without one) and its flying shift shown,
// which the pattern dialog's preview adds.
int AnimeSetStateRow();
int AnimeSetShownFlyShift();
// The item the effect frame dialog and the sword position dialog edit: the current row of
// the page's item list; null without one.
cEdEffectFrame* EffectPageFrame();
cEdSwordPos* SwordPagePosition();
