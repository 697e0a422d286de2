/*
 * Builds the project options sheet from a general page and an inheritance page, both bound
 * directly to the global g_PrjOption. The sheet registers itself in s_pPrjOptionSheet so the
 * general page can reach it. On apply, only the general page calls SaveAll, which makes both pages
 * store their controls and then writes the options file. The general page also opens the entry
 * sheets for the default block, chara and item, and holds them in m_apSheets until it is
 * destroyed. OpenPrjOptionSheet deletes any sheet still held before building a new one.
 */
#include "prj_option_sheet.h"

#include "comboitems.h"
#include "editor_globals.h"
#include "editor_records.h"
#include "entry_sheets.h"
#include "file_entry_page.h"
#include "msgbox.h"
#include "palette_entries.h"
#include "prj_option_ids.h"
#include "project_paths.h"
#include "stage_edit_state.h"
#include "stage_edit_wnd.h"

namespace {

// The stage-edit window's pointer to the open sheet; the modeless list clears it when it
// deletes the closed sheet.
cPropSheet* s_pPrjOptionSheet = nullptr;

// The inheritance check boxes: for block, chara and item in turn, the column of new
// stage-palette data, of data placed from the common palette and of data placed from the
// stage palette, each row by row; ended by -1.
constexpr int kFlagCounts[kEntryKindCount] = {11, 37, 13};
// Three flag columns for each kind: 3 × (11 + 37 + 13) = 183 boxes in all.
constexpr int kFlagBoxes = 3 * (11 + 37 + 13);
constexpr int kInheritBoxIds[] = {1257, 1258, 1259, 1260, 1261, 1262, 1263, 1264, 1265, 11301, 1366, 1307, 1308, 1309, 1310, 1311, 1312, 1313, 1314, 1315, 1328, 1367, 1188, 1189, 1190, 1191, 1192, 1193, 1194, 1195, 1196, 11300, 1365, 1268, 1269, 1270, 1271, 1272, 1273, 1274, 1275, 1276, 1277, 1278, 1279, 1280, 1281, 1282, 1283, 1284, 1285, 1286, 1287, 1288, 1289, 1290, 1291, 1292, 1293, 1294, 1295, 1296, 1297, 1298, 1299, 1301, 1303, 1369, 1371, 1375, 1330, 1331, 1332, 1333, 1334, 1335, 1336, 1337, 1338, 1339, 1340, 1341, 1342, 1343, 1344, 1345, 1346, 1347, 1348, 1349, 1316, 1317, 1318, 1319, 1320, 1321, 1322, 1323, 1324, 1325, 1326, 1327, 1329, 1370, 1373, 1374, 1376, 1197, 1198, 1199, 1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1212, 1213, 1214, 1215, 1216, 1217, 1218, 1219, 1220, 1221, 1222, 1223, 1224, 1225, 1226, 1227, 1228, 1300, 1302, 1368, 1372, 1377, 1229, 1243, 1244, 1245, 1246, 1247, 1248, 1249, 1250, 1251, 1252, 1253, 1363, 1350, 1351, 1352, 1353, 1354, 1355, 1356, 1357, 1358, 1359, 1360, 1361, 1364, 1242, 1231, 1232, 1233, 1234, 1235, 1236, 1237, 1238, 1239, 1240, 1241, 1362, -1};
// Adding a flag to kFlagCounts without adding its box id here, or the reverse, fails the build.
static_assert(sizeof(kInheritBoxIds) / sizeof(kInheritBoxIds[0]) == kFlagBoxes + 1 &&
                  kInheritBoxIds[kFlagBoxes] == -1,
              "one inheritance box per flag of the nine flag vectors");

// The source combos by setting and kind.
constexpr WORD kSourceCombos[kInheritSettingCount][kEntryKindCount] = {
    {1255, 1266, 1230}, {1304, 1305, 1306}, {1256, 1267, 1254}};

// The game program dialog starts in the current folder.
const FILEENTRYROW kGamePrograms = {".\\", "ゲームプログラムの選択", "ExeFile ( *.exe )", "*.exe"};
const WORD kDefaultEntryButtons[kEntryKindCount] = {IDC_PRJ_DEFAULT_BLOCK, IDC_PRJ_DEFAULT_CHARA, IDC_PRJ_DEFAULT_ITEM};

// Tells the parent property sheet that a page changed, which enables its Apply button.
void MarkChanged(HWND hPage)
{
    SendMessageA(GetParent(hPage), PSM_CHANGED, reinterpret_cast<WPARAM>(hPage), 0);
}

// Casts the registered sheet pointer to the options sheet; it is null while none is registered.
cPrjOptionSheet* OpenSheet()
{
    return static_cast<cPrjOptionSheet*>(s_pPrjOptionSheet);
}

}  // namespace

// The game path edit, the find-game box and the old-stage combo are bound straight to g_PrjOption,
// so CtrlsToData writes into the live options.
cPrjGeneralPage::cPrjGeneralPage(cDlg* pParent, cModelessList* pList) : cRecordDlg(IDD_PRJ_GENERAL, pParent, 2, pList)
{
    cEdPrjOption& o = g_PrjOption;
    m_vEditStr.resize(1);
    m_vEditStr.At(0).m_Param.Set(IDC_PRJ_GAME_PATH, &o.m_strGamePath, MAX_PATH - 1, FALSE);
    m_vCheck.resize(1);
    m_vCheck.At(0).m_Param.Set(IDC_PRJ_FIND_GAME, &o.m_bFindGame);
    // The choice table is a member, so the data pointer handed to SetTable stays valid for the
    // page's lifetime.
    MakeTextTable(m_vOldStageChoices, g_apszOldStageFileChoices);
    m_vComboInt.resize(1);
    m_vComboInt.At(0).m_Param.SetTable(IDC_PRJ_OLD_STAGE, &o.m_nOldStageFile, m_vOldStageChoices.data(), 0);
    const WORD buttons[] = {IDC_PRJ_GAME_BROWSE, IDC_PRJ_DEFAULT_BLOCK, IDC_PRJ_DEFAULT_CHARA, IDC_PRJ_DEFAULT_ITEM};
    m_vButton.resize(4);
    for (int i = 0; i < 4; ++i) m_vButton.At(i).m_Param.Set(buttons[i]);
}

cPrjGeneralPage::~cPrjGeneralPage()
{
    // Each slot is cleared before its sheet is deleted, so nothing reached during the deletion
    // still finds a pointer to that sheet in the slot.
    for (cPropSheet*& pSheet : m_apSheets) {
        cPropSheet* pOpen = pSheet;
        pSheet = nullptr;
        DeleteEntrySheetQuietly(pOpen);
    }
}

void cPrjGeneralPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    AttachValueCtrls();
    DataToCtrls();
    // PathRule runs after DataToCtrls because it reads the find-game box that DataToCtrls has just
    // set.
    PathRule();
    // Until this is set, OnCommand ignores commands. Notifications raised while the controls are
    // filled therefore neither open a sheet nor mark the page changed.
    m_bInitialised = 1;
}

void cPrjGeneralPage::PathRule()
{
    EnableItem(IDC_PRJ_GAME_PATH, IsDlgButtonChecked(m_hWnd, IDC_PRJ_FIND_GAME) != BST_CHECKED);
}

void cPrjGeneralPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cRecordDlg::OnCommand(wParam, lParam);
    if (!m_bInitialised) return;
    const WORD wId = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        // The browse result is dropped: a path that cannot be made relative just leaves the edit
        // as it was.
        if (wId == IDC_PRJ_GAME_BROWSE) BrowseEntryFile(m_hWnd, kGamePrograms, IDC_PRJ_GAME_PATH);
        // The clicked id is matched against kDefaultEntryButtons. For example,
        // IDC_PRJ_DEFAULT_CHARA matches index 1, and that index is passed to OpenDefaultEntry as
        // the kind.
        for (int nKind = 0; nKind < kEntryKindCount; ++nKind)
            if (wId == kDefaultEntryButtons[nKind]) OpenDefaultEntry(nKind);
    }
    // PathRule re-runs only when a control reports a change. Any command after initialisation
    // marks the page changed, even one that changed nothing.
    if (GetChangedCtrlId(wParam)) PathRule();
    MarkChanged(m_hWnd);
}

void cPrjGeneralPage::OpenDefaultEntry(int nKind)
{
    // The stage-edit state is pointed at the project default of the chosen kind, and the other two
    // pointers are cleared, so the entry sheet edits exactly one default entry.
    cStageEditState& state = StageEditState;
    state.m_nEditOwner = kEditDefault;
    state.m_lpEditBlock = nKind == kEntryBlock ? &g_PrjOption.m_DefaultBlock : nullptr;
    state.m_lpEditChara = nKind == kEntryChara ? &g_PrjOption.m_DefaultChara : nullptr;
    state.m_lpEditItem = nKind == kEntryItem ? &g_PrjOption.m_DefaultItem : nullptr;
    // The other modeless windows stay disabled while the entry sheet is open.
    m_pModelessList->EnableAll(FALSE);
    // A sheet already open for this kind is deleted first, with its slot cleared beforehand as in
    // the destructor. OpenEntrySheet then stores the new sheet through &m_apSheets[nKind].
    cPropSheet* pOld = m_apSheets[nKind];
    m_apSheets[nKind] = nullptr;
    DeleteEntrySheetQuietly(pOld);
    OpenEntrySheet(nKind, this, m_pModelessList, &m_apSheets[nKind]);
}

INT_PTR cPrjGeneralPage::DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base handles every message first; the cases below only add to its result.
    const INT_PTR result = cRecordDlg::DlgProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_DESTROY:
        // The general page is built with every sheet, so its destruction stands for the sheet
        // closing.
        if (g_pStageEditWnd) g_pStageEditWnd->OnPrjOptionClosed();
        return result;
    case WM_NOTIFY: {
        // The general page is made whenever the sheet is: it alone saves, once per apply.
        const UINT nCode = reinterpret_cast<const NMHDR*>(lParam)->code;
        if (nCode == static_cast<UINT>(PSN_APPLY) && OpenSheet()) OpenSheet()->SaveAll();
        // After OK or Cancel the message loop collects the closed sheet with the next message.
        if (nCode == static_cast<UINT>(PSN_APPLY) || nCode == static_cast<UINT>(PSN_RESET))
            PostMessageA(hWnd, WM_NULL, 0, 0);
        break;
    }
    }
    return result;
}

void cPrjGeneralPage::Apply()
{
    // A page that was never shown has no window, so nothing is read and its options keep their
    // values.
    if (m_hWnd) CtrlsToData();
}

// One check box is bound to each inheritance flag, walking kind, then setting, then flag, which is
// the order of kInheritBoxIds. The block's first setting takes boxes 0–10 and its second takes
// 11–21, and nBox ends at kFlagBoxes.
cPrjInheritPage::cPrjInheritPage(cDlg* pParent, cModelessList* pList) : cRecordDlg(IDD_PRJ_INHERIT, pParent, 2, pList)
{
    cEdPrjOption& o = g_PrjOption;
    m_vFlags.resize(kFlagBoxes);
    int nBox = 0;
    for (int nKind = 0; nKind < kEntryKindCount; ++nKind) {
        for (int nSetting = 0; nSetting < kInheritSettingCount; ++nSetting) {
            cVector<BYTE>& flags = o.InheritFlags(nSetting, nKind);
            // An upgraded or damaged file's short vector gets its missing flags clear.
            if (flags.GetSize() < kFlagCounts[nKind]) flags.resize(kFlagCounts[nKind], 0);
            for (int i = 0; i < kFlagCounts[nKind]; ++i, ++nBox)
                m_vFlags.At(nBox).m_Param.Set(static_cast<WORD>(kInheritBoxIds[nBox]), &flags.At(i));
        }
    }
    // The first two settings offer "継承しない" (0) and "コモンパレット" (1), the third
    // "継承しない" (0) and "ステージパレット" (2).
    const char* const apszCommonSources[3] = {g_apszInheritSources[0], g_apszInheritSources[1], ""};
    MakeTextTable(m_vCommonSources, apszCommonSources);
    MakeTextTable(m_vStageSources, g_apszStageToPlacedSources);
    // The stage combo's two rows map to the stored values 0 and 2, so its second row writes 2, not
    // 1.
    m_vStageSourceValues = {0, 2};
    m_vComboInt.resize(kInheritSettingCount * kEntryKindCount);
    for (int nSetting = 0; nSetting < kInheritSettingCount; ++nSetting) {
        for (int nKind = 0; nKind < kEntryKindCount; ++nKind) {
            // Combos are indexed setting-major: setting 1, kind 2 gives 1 × 3 + 2 = 5.
            COMBO_PARAM<int>& param = m_vComboInt.At(nSetting * kEntryKindCount + nKind).m_Param;
            int* pValue = &o.InheritSrc(nSetting, nKind);
            // Only the stage-to-placed setting uses the stage table and its value map; the other
            // settings store the row as given by the common table.
            if (nSetting == kInheritStageToPlaced)
                param.SetTable(kSourceCombos[nSetting][nKind], pValue, m_vStageSources.data(), 0, &m_vStageSourceValues);
            else param.SetTable(kSourceCombos[nSetting][nKind], pValue, m_vCommonSources.data(), 0);
        }
    }
}

void cPrjInheritPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    AttachValueCtrls();
    // The byte check boxes are attached through InitCtrlGroups before DataToCtrls fills them.
    InitCtrlGroups(m_vFlags);
    DataToCtrls();
    m_bInitialised = 1;
}

void cPrjInheritPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cRecordDlg::OnCommand(wParam, lParam);
    // Every command after initialisation marks the page changed.
    if (m_bInitialised) MarkChanged(m_hWnd);
}

void cPrjInheritPage::Apply()
{
    if (m_hWnd) CtrlsToData();
}

cPrjOptionSheet::cPrjOptionSheet(int nMode, cDlg* pParent, cModelessList* pList) : cPropSheet(nMode, pParent, pList)
{
    Register(&s_pPrjOptionSheet);
}

cPrjOptionSheet::~cPrjOptionSheet()
{
    // The pages' windows go with the sheet's window, before the pages.
    Destroy();
    // The sheet owns both pages and deletes them only after its window is gone.
    delete m_pGeneral;
    delete m_pInherit;
}

int cPrjOptionSheet::CreatePages()
{
    // Both pages are built each time, and the general page is pushed first.
    m_pGeneral = new cPrjGeneralPage(m_pParentDlg, m_pModelessList);
    m_pInherit = new cPrjInheritPage(m_pParentDlg, m_pModelessList);
    m_Pages.push_back(m_pGeneral);
    m_Pages.push_back(m_pInherit);
    // If the sheet cannot be created, the pages stay owned by the sheet and are deleted with it.
    if (!Create()) return 0;
    SetWindowTextA(m_hSheet, "プロジェクトオプション");
    return 1;
}

void cPrjOptionSheet::SaveAll()
{
    // Apply does nothing on a page that was never shown, so that page's options are saved
    // unchanged.
    m_pGeneral->Apply();
    m_pInherit->Apply();
    // g_PrjOption already holds the new values even when the save fails.
    if (!g_PrjOption.Save(kPrjOptionPath)) ErrorMsgf("%s の保存に失敗しました！", kPrjOptionPath);
}

void OpenPrjOptionSheet(cDlg* pParent, cModelessList* pList)
{
    pList->ShowAll(FALSE);
    pList->EnableAll(FALSE);
    // The pointer is reset to null before the new sheet is built, because the new sheet's
    // constructor registers it.
    delete s_pPrjOptionSheet;
    s_pPrjOptionSheet = nullptr;
    cPrjOptionSheet* pSheet = new cPrjOptionSheet(1, pParent, pList);
    s_pPrjOptionSheet = pSheet;
    pSheet->CreatePages();
}
