/*
 * Two static tables drive the page. Each HITBOXROW ties control IDs to a HITSIZE member of
 * cEdStage and, in some rows, to a position member; each HITSHOWROW ties a display combo and a
 * colour combo to two further members. The constructor turns both tables into control groups bound
 * to g_Stage through member pointers, so DataToCtrls and CtrlsToData move every value without
 * per-field code. OnInitDialog fills the controls, sets the enables and appends the defaults of a
 * fresh cEdStage to each row label, and it sets m_bInitialised last so that the base ignores
 * commands raised during set-up.
 */
#include "stage_hitbox_page.h"

#include <commctrl.h>

#include "comboitems.h"
#include "stage_vocab.h"

namespace {

// One row of the page: its label, the width and height edits with their spins, the largest
// size, and the position combo (0 = none) with the field it edits.
struct HITBOXROW {
    WORD wLabel;
    WORD wWidth, wWidthSpin, wHeight, wHeightSpin;
    int nMax;
    WORD wPosition;
    // These member pointers are applied to g_Stage in the constructor and to a default cEdStage
    // for the labels.
    HITSIZE cEdStage::*pSize;
    int cEdStage::*pPosition;
};

// A row with 0 in wPosition has nullptr in pPosition and gets no position combo; every other row
// carries both.
const HITBOXROW kRows[] = {
    {12862, 1312, 1313, 11232, 11177, 32, 1314, &cEdStage::m_PlayerWalkBlock, &cEdStage::m_nPlayerBlockPosWalk},
    {12863, 1315, 1316, 11237, 11182, 32, 1317, &cEdStage::m_PlayerFlyBlock, &cEdStage::m_nPlayerBlockPosFly},
    {12860, 1270, 1271, 11224, 11169, 32, 1286, &cEdStage::m_PlayerWalkChara, &cEdStage::m_nPlayerCharaPosWalk},
    {12861, 1304, 1305, 11230, 11175, 32, 1306, &cEdStage::m_PlayerFlyChara, &cEdStage::m_nPlayerCharaPosFly},
    {1287, 1272, 1273, 11225, 11170, 32, 0, &cEdStage::m_PlayerItem, nullptr},
    {1290, 1276, 1277, 11226, 11171, 32, 0, &cEdStage::m_PlayerShot, nullptr},
    {1326, 1320, 1321, 11238, 11183, 32, 1322, &cEdStage::m_EnemyWalkBlock, &cEdStage::m_nEnemyBlockPosWalk},
    {1327, 1323, 1324, 11239, 11184, 32, 1325, &cEdStage::m_EnemyFlyBlock, &cEdStage::m_nEnemyBlockPosFly},
    {1291, 1280, 1281, 11227, 11172, 32, 1310, &cEdStage::m_EnemyWalkChara, &cEdStage::m_nEnemyCharaPosWalk},
    {1308, 1307, 1309, 11231, 11176, 32, 1311, &cEdStage::m_EnemyFlyChara, &cEdStage::m_nEnemyCharaPosFly},
    {1292, 1288, 1289, 11229, 11174, 32, 0, &cEdStage::m_EnemyShot, nullptr},
    {1293, 1282, 1283, 11228, 11173, 32, 0, &cEdStage::m_ItemChara, nullptr},
    {1300, 1284, 1285, 11233, 11178, 16, 0, &cEdStage::m_PlayerShotChara, nullptr},
    {1301, 1294, 1295, 11234, 11179, 16, 0, &cEdStage::m_PlayerShotShot, nullptr},
    {1302, 1296, 1297, 11235, 11180, 16, 0, &cEdStage::m_EnemyShotChara, nullptr},
    {1303, 1298, 1299, 11236, 11181, 16, 0, &cEdStage::m_EnemyShotShot, nullptr},
};

// The display of the hero's boxes: display combo, colour combo and their fields.
struct HITSHOWROW {
    WORD wShow, wColor;
    int cEdStage::*pShow;
    int cEdStage::*pColor;
};

const HITSHOWROW kShows[] = {
    {1318, 1319, &cEdStage::m_nPlayerBlockShow, &cEdStage::m_nPlayerBlockColor},
    {1268, 1269, &cEdStage::m_nPlayerCharaShow, &cEdStage::m_nPlayerCharaColor},
    {1274, 1275, &cEdStage::m_nPlayerItemShow, &cEdStage::m_nPlayerItemColor},
    {1278, 1279, &cEdStage::m_nPlayerShotShow, &cEdStage::m_nPlayerShotColor},
};

}  // namespace

cString HitBoxLabelSuffix(const HITSIZE& size, int nPosition)
{
    cString text;
    // Only 0 and 1 index the short names; any other value, such as the -1 passed for rows without
    // a position, prints the size alone. Example: a 16 by 24 box at position 1 gives " (16,24,"
    // then the second short name and ")".
    if (nPosition == 0 || nPosition == 1)
        text.Format(" (%d,%d,%s)", size.nWidth, size.nHeight, g_apszHitRangePositionsShort[nPosition]);
    else
        text.Format(" (%d,%d)", size.nWidth, size.nHeight);
    return text;
}

cStageHitBoxPage::cStageHitBoxPage(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList)
    : cStageSettingsPage(nTemplateId, pParent, nKind, pList)
{
    cEdStage& s = g_Stage;
    MakeTextTable(m_vPositions, g_apszHitRangePositions);
    MakeTextTable(m_vShows, g_apszHitRangeShows);
    MakeTextTable(m_vColors, g_apszHitRangeColors);
    for (const HITBOXROW& row : kRows) {
        HITSIZE& size = s.*row.pSize;
        // Each row adds two edits, width first and then height, in table order; the group is
        // pushed first and its param filled in place.
        m_vEditInt.push_back(cCtrlGroup<cCtrlEditVal<int>>());
        m_vEditInt.back().m_Param.Set(row.wWidth, &size.nWidth, 1, row.nMax, row.wWidthSpin, 1);
        m_vEditInt.push_back(cCtrlGroup<cCtrlEditVal<int>>());
        m_vEditInt.back().m_Param.Set(row.wHeight, &size.nHeight, 1, row.nMax, row.wHeightSpin, 1);
        // A row without a position combo stops here, so position combos follow the edits of their
        // own row in table order.
        if (!row.wPosition) continue;
        m_vCombo.push_back(cCtrlGroup<cCtrlCombo<int>>());
        // All position combos share m_vPositions, which is filled above and never changed
        // afterwards, so the pointer from data() stays valid.
        m_vCombo.back().m_Param.SetTable(row.wPosition, &(s.*row.pPosition), m_vPositions.data(), 0);
    }
    for (const HITSHOWROW& row : kShows) {
        m_vCombo.push_back(cCtrlGroup<cCtrlCombo<int>>());
        // After the position combos, m_vCombo holds display and colour combos in pairs.
        m_vCombo.back().m_Param.SetTable(row.wShow, &(s.*row.pShow), m_vShows.data(), 0);
        m_vCombo.push_back(cCtrlGroup<cCtrlCombo<int>>());
        m_vCombo.back().m_Param.SetTable(row.wColor, &(s.*row.pColor), m_vColors.data(), 0);
    }
}

cStageHitBoxPage::~cStageHitBoxPage() = default;

void cStageHitBoxPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    InitCtrlGroups(m_vEditInt);
    InitCtrlGroups(m_vCombo);
    DataToCtrls();
    UpdateEnables();
    AppendDefaultsToLabels();
    m_bInitialised = 1;
}

// The defaults are those of a new stage.
void cStageHitBoxPage::AppendDefaultsToLabels()
{
    // A default-constructed cEdStage supplies the appended values, so the labels show the
    // new-stage default, not the open stage's size.
    const cEdStage defaults;
    for (const HITBOXROW& row : kRows) {
        char szLabel[128] = "";
        // The current label text is read back and the suffix appended to it, so the labels must be
        // fresh from the template, which is the case at OnInitDialog.
        GetDlgItemTextA(m_hWnd, row.wLabel, szLabel, sizeof(szLabel));
        // -1 marks a row without a position, so the suffix holds width and height only.
        const int nPosition = row.pPosition ? defaults.*row.pPosition : -1;
        cString text;
        text.Format("%s%s", szLabel, HitBoxLabelSuffix(defaults.*row.pSize, nPosition).GetStr());
        SetDlgItemTextA(m_hWnd, row.wLabel, text.GetStr());
    }
}

void cStageHitBoxPage::UpdateEnables()
{
    for (const HITSHOWROW& row : kShows) {
        cCtrlGroup<cCtrlCombo<int>>* pShow = FindCtrl(m_vCombo, row.wShow);
        // The colour combo is disabled when its display combo's data is 0, and also when the
        // display combo is not found.
        EnableCtrl(m_vCombo, row.wColor, pShow && pShow->m_Ctrl.GetCurData() != 0);
    }
}
