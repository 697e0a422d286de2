// Pages 4 (status window and menus), 5 (terms) and 6 (the System.ini keys and defaults).
#include "system_ids.h"
#include "system_pages.h"

#include "system.h"

namespace {

// A status-window row: "表示", "シンボルを表示", the caption, the digits edit and its spin
// with its range (0: none), "数値を表示" (0: none).
struct StatusRow {
    // wDigits and wShowNumber are 0 on rows without that control; the constructor and Rule skip
    // them.
    WORD wShow, wSymbol, wCaption, wDigits, wDigitsSpin;
    int nMaxDigits;
    WORD wShowNumber;
};
// Rows 0, 1 and 4 have a digits edit (up to 9, 9 and 2 digits); rows 2 and 3 have a show-number
// box instead.
const StatusRow kStatus[kStatusItemCount] = {
    {1358, 1359, 1002, 1360, 1373, 9, 0}, {1361, 1362, 1003, 1363, 1323, 9, 0}, {1364, 1365, 1004, 0, 0, 0, 1369},
    {1367, 1368, 1005, 0, 0, 0, 1391},    {1370, 1371, 1006, 1372, 1326, 2, 0},
};
// Caption lengths in double-byte characters.
constexpr int kStatusCaptionChars = 5;
constexpr int kMenuCaptionChars = 8;

struct MenuRow {
    WORD wShow, wCaption;
};
const MenuRow kTitleMenu[kTitleMenuCount] = {{1374, 1007}, {1375, 1008}, {1376, 1009}, {1377, 1010},
                                             {1378, 1011}, {1379, 1012}, {1383, 1016}};
const MenuRow kMapMenu[kMapMenuCount] = {{1380, 1013}, {1381, 1014}, {1382, 1015}, {1390, 1023}};
const MenuRow kOptionMenu[kOptionMenuCount] = {{1384, 1017}, {1385, 1018}, {1386, 1019},
                                               {1387, 1020}, {1388, 1021}, {1389, 1022}};
// A menu's rows with a member pointer to its vector in cEdSystem, so one loop binds and rules all
// three menus.
struct MenuTable {
    const MenuRow* pRows;
    cVector<cEdSysMenuItem> cEdSystem::*pMenu;
};
const MenuTable kMenus[3] = {
    {kTitleMenu, &cEdSystem::m_vTitleMenu}, {kMapMenu, &cEdSystem::m_vMapMenu}, {kOptionMenu, &cEdSystem::m_vOptionMenu}};
constexpr WORD kTitleImage = 1366;

// The terms' edits are 1375 onwards in term order; each with its length in double-byte
// characters.
constexpr WORD kFirstTermEdit = 1375;
// Term i goes to edit kFirstTermEdit + i with kTermChars[i] characters, e.g. term 16 to edit 1391
// with 24.
const int kTermChars[kTermCount] = {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 12, 12, 12, 12, 12, 12, 24, 12, 12, 12, 12, 12, 12, 12, 16, 16, 16, 16};

// The System.ini rows: the key edit, the default edit and its spin (0 for the text item).
struct IniRow {
    WORD wKey, wDefault, wSpin;
};
// The last row has no spin: it is the text item, whose default is a path-length string.
const IniRow kIniRows[kIniItemCount] = {{1418, 1423, 1424}, {1419, 1426, 1427}, {1420, 1428, 1429},
                                        {1421, 1430, 1431}, {1422, 1425, 1434}, {1432, 1433, 0}};
// Keys are plain bytes up to 64; numeric defaults range 0 to 99.
constexpr int kIniKeyBytes = 64;
constexpr int kIniMaxNumber = 99;

}  // namespace

cSystemPage4::cSystemPage4(cDlg* pParent, cModelessList* pList) : cSystemPage(IDD_SYSTEM_PAGE4, pParent, pList, FALSE)
{
    cEdSystem& s = g_System;
    for (int i = 0; i < kStatusItemCount; ++i) {
        const StatusRow& row = kStatus[i];
        cEdSysStatusItem& item = s.m_vStatus.At(i);
        BindCheck(row.wShow, &item.m_bShow);
        BindCheck(row.wSymbol, &item.m_bSymbol);
        BindString(row.wCaption, &item.m_strCaption, kStatusCaptionChars, TRUE);
        // Digits bind only where the row has an edit, from 1 to the row's maximum, e.g. 1 to 2 for
        // row 4.
        if (row.wDigits) BindInt(row.wDigits, row.wDigitsSpin, &item.m_nDigits, 1, row.nMaxDigits);
        if (row.wShowNumber) BindCheck(row.wShowNumber, &item.m_bShowNumber);
    }
    for (const MenuTable& table : kMenus) {
        cVector<cEdSysMenuItem>& menu = s.*table.pMenu;
        // The loop follows the record's menu size and indexes the row table with it, so each menu
        // vector must be no longer than its row table.
        for (int i = 0; i < menu.GetSize(); ++i) {
            BindCheck(table.pRows[i].wShow, &menu.At(i).m_bShow);
            BindString(table.pRows[i].wCaption, &menu.At(i).m_strCaption, kMenuCaptionChars, TRUE);
        }
    }
    BindCheck(kTitleImage, &s.m_bTitleImage);
}

void cSystemPage4::Rule()
{
    for (const StatusRow& row : kStatus) {
        const BOOL bShow = IsChecked(row.wShow);
        EnableItem(row.wSymbol, bShow);
        if (row.wDigits) EnableItem(row.wDigits, bShow);
        // The caption is enabled only when the item is shown and its symbol box is unchecked; the
        // symbol box and digits follow the show box alone.
        EnableItem(row.wCaption, bShow && !IsChecked(row.wSymbol));
    }
    for (const MenuTable& table : kMenus) {
        const int nCount = (g_System.*table.pMenu).GetSize();
        // Each menu caption follows its own show box.
        for (int i = 0; i < nCount; ++i) EnableItem(table.pRows[i].wCaption, IsChecked(table.pRows[i].wShow));
    }
}

cSystemPage5::cSystemPage5(cDlg* pParent, cModelessList* pList) : cSystemPage(IDD_SYSTEM_PAGE5, pParent, pList, FALSE)
{
    for (int i = 0; i < kTermCount; ++i)
        BindString(static_cast<WORD>(kFirstTermEdit + i), &g_System.m_vstrTerms.At(i), kTermChars[i], TRUE);
}

cSystemPage6::cSystemPage6(cDlg* pParent, cModelessList* pList) : cSystemPage(IDD_SYSTEM_PAGE6, pParent, pList, FALSE)
{
    cVector<cEdSysIniItem>& items = g_System.m_vIni;
    // A default binds as a number only for a kind-0 item with a spin, and as a string only for a
    // kind-1 item without one; the kind is read here once, so any other pairing leaves that
    // default edit unbound.
    for (int i = 0; i < kIniItemCount; ++i)
        if (items.At(i).m_nKind == 0 && kIniRows[i].wSpin)
            BindInt(kIniRows[i].wDefault, kIniRows[i].wSpin, &items.At(i).m_nDefault, 0, kIniMaxNumber);
    for (int i = 0; i < kIniItemCount; ++i) BindString(kIniRows[i].wKey, &items.At(i).m_strKey, kIniKeyBytes, FALSE);
    for (int i = 0; i < kIniItemCount; ++i)
        if (items.At(i).m_nKind == 1 && !kIniRows[i].wSpin)
            BindString(kIniRows[i].wDefault, &items.At(i).m_strDefault, MAX_PATH - 1, FALSE);
}
