// Page 3: stock targets, bitmap format with the transparent colour, system sounds and music.
#include "system_ids.h"
#include "system_pages.h"

#include <string>

#include "bgm_preview.h"
#include "comboitems.h"
#include "database.h"
#include "file_entry_page.h"
#include "system.h"

namespace {

// The stock-target boxes in the order of the stock flags.
const WORD kStockIds[kStockCount] = {1327, 1328, 1329, 1330, 1331, 1332, 1333, 1334, 1335,
                                     1336, 1337, 1338, 1339, 1340, 1341, 1342, 1343, 1344,
                                     1345, 1346, 1347, 1348, 1408, 1416, 1417};

// A sound row: the path edit, "参照" and "再生".
struct SoundRow {
    WORD wPath, wBrowse, wPlay;
};
// Row i binds system sound i (m_vstrSE index i); OnButton finds a row by its button ids.
const SoundRow kSounds[kSystemSoundCount] = {
    {1355, 1356, 1357}, {1358, 1359, 1360}, {1361, 1362, 1363}, {1364, 1365, 1366}, {1367, 1368, 1369},
    {1370, 1371, 1372}, {1373, 1374, 1375}, {1376, 1377, 1378}, {1379, 1380, 1381}, {1382, 1383, 1384},
    {1385, 1386, 1387}, {1388, 1389, 1390}, {1391, 1392, 1393}, {1394, 1395, 1396}, {1397, 1398, 1399},
    {1400, 1401, 1402}, {1405, 1406, 1407},
};

// A music row: the combo box, "再生" and "ループ再生".
struct BgmRow {
    WORD wCombo, wPlay, wLoop;
};
// Row i binds music slot i (m_vnBgm and m_vbBgmLoop index i); all four combo boxes share one item
// list.
const BgmRow kBgms[kSystemBgmCount] = {{1349, 1350, 1453}, {1352, 1351, 1454}, {1354, 1353, 1455}, {1404, 1403, 1456}};

// The transparent colour's edits and spins, red, green, blue.
const WORD kColourEdits[3][2] = {{1410, 1411}, {1412, 1413}, {1414, 1415}};

// The browse settings shared by every sound row.
const FILEENTRYROW kSoundFiles = {"wave\\", "効果音の選択", "WaveFile ( *.wav )", "*.wav"};

}  // namespace

cSystemPage3::cSystemPage3(cDlg* pParent, cModelessList* pList) : cSystemPage(IDD_SYSTEM_PAGE3, pParent, pList, FALSE)
{
    cEdSystem& s = g_System;
    for (int i = 0; i < kStockCount; ++i) BindCheck(kStockIds[i], &s.m_vbStock.At(i));
    MakeTextTable(m_vFormats, g_apszColorDepthNames);
    BindComboTable(IDC_SYS_BMP_FORMAT, &s.m_nBmpColorDepth, m_vFormats);
    BYTE* const apbyColour[3] = {&s.m_byTransR, &s.m_byTransG, &s.m_byTransB};
    for (int c = 0; c < 3; ++c) BindByte(kColourEdits[c][0], kColourEdits[c][1], apbyColour[c]);
    for (int i = 0; i < kSystemSoundCount; ++i) {
        // Paths are plain bytes up to MAX_PATH - 1, which fits the MAX_PATH buffer OnButton reads
        // them into.
        BindString(kSounds[i].wPath, &s.m_vstrSE.At(i), MAX_PATH - 1, FALSE);
        BindButton(kSounds[i].wBrowse);
        BindButton(kSounds[i].wPlay);
    }
    // Position 0 is "なし" and position i shows BGM entry i as a three-digit number and its name,
    // e.g. entry 5 as "005 " and the name, so a position equals the entry index.
    MakeComboItems(m_vBgmItems, g_Database.m_vBgm, "なし", 0, 3, 0);
    // An empty BGM database yields no items; the lone "なし" keeps the combo boxes selectable.
    if (m_vBgmItems.empty()) m_vBgmItems.push_back(cString("なし"));
    for (int i = 0; i < kSystemBgmCount; ++i) {
        BindComboItems(kBgms[i].wCombo, &s.m_vnBgm.At(i), &m_vBgmItems);
        BindButton(kBgms[i].wPlay);
        BindCheck(kBgms[i].wLoop, &s.m_vbBgmLoop.At(i));
    }
}

void cSystemPage3::Rule()
{
    const int nFormat = static_cast<int>(SendDlgItemMessageA(m_hWnd, IDC_SYS_BMP_FORMAT, CB_GETCURSEL, 0, 0));
    // Only formats 0 and 1 change anything; any other selection, and no selection (-1), leaves the
    // colour edits as they are.
    if (nFormat != 0 && nFormat != 1) return;
    // The colour edits are enabled only for format 1.
    for (const WORD* pwEdit : kColourEdits) EnableItem(pwEdit[0], nFormat == 1);
}

void cSystemPage3::OnButton(WORD wId)
{
    for (const BgmRow& row : kBgms) {
        if (wId != row.wPlay) continue;
        // Plays the combo box's current position, applied or not.
        PlayBgmEntry(static_cast<int>(SendDlgItemMessageA(m_hWnd, row.wCombo, CB_GETCURSEL, 0, 0)));
        return;
    }
    for (const SoundRow& row : kSounds) {
        if (wId == row.wBrowse) {
            BrowseEntryFile(m_hWnd, kSoundFiles, row.wPath);
            return;
        }
        if (wId != row.wPlay) continue;
        char szPath[MAX_PATH] = "";
        GetDlgItemTextA(m_hWnd, row.wPath, szPath, sizeof(szPath));
        // Reads the path edit, so an unapplied path plays; an empty edit plays nothing.
        if (szPath[0]) PlayPreviewSound(m_hWnd, &g_SoundPreview, szPath);
        return;
    }
}
