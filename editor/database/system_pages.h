// The six pages of the system settings sheet: 1 general switches and font, 2 play modes and
// rankings, 3 stock targets, bitmap format, system sounds and music, 4 status window and
// menus, 5 terms, 6 the System.ini keys and their defaults.
#pragma once

#include "system_page.h"

class cSystemPage1 : public cSystemPage {
public:
    cSystemPage1(cDlg* pParent, cModelessList* pList);

protected:
    void Rule() override;
    // The font sample follows the combo box, applied or not.
    void Paint() override;

private:
    cVector<cString> m_vFontNames;
};

class cSystemPage2 : public cSystemPage {
public:
    cSystemPage2(cDlg* pParent, cModelessList* pList);

protected:
    void Rule() override;
};

class cSystemPage3 : public cSystemPage {
public:
    cSystemPage3(cDlg* pParent, cModelessList* pList);

protected:
    void Rule() override;
    void OnButton(WORD wId) override;

private:
    cVector<cString> m_vFormats;
    cVector<cString> m_vBgmItems;
};

class cSystemPage4 : public cSystemPage {
public:
    cSystemPage4(cDlg* pParent, cModelessList* pList);

protected:
    void Rule() override;
};

class cSystemPage5 : public cSystemPage {
public:
    cSystemPage5(cDlg* pParent, cModelessList* pList);
};

class cSystemPage6 : public cSystemPage {
public:
    cSystemPage6(cDlg* pParent, cModelessList* pList);
};
