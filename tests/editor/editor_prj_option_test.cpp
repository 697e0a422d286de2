// The real Editor's project options sheet on a copy of the sample: each of the 183
// inheritance boxes changes exactly one flag of data\PrjOption.dat, the source combos store
// their values (2 for "ステージパレット"), the path rule, a default chara edited through its
// sheet and saved with the options, and Cancel writing nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor_driver.h"
#include "editor_on_sample.h"
#include "file_bytes.h"
#include "prjoption.h"
#include "sample.h"
#include "temp_folder.h"

namespace {

// Fixture on EditorOnSample; the sample folder and Editor are reached through its static s_pFolder
// and s_pEditor, and the helpers read the options back from the file rather than asking the
// Editor.
class EditorPrjOptionTest : public EditorOnSample {
protected:
    static std::string OptionPath() { return *s_pFolder / "data\\PrjOption.dat"; }
    // A load failure is reported as a test failure, yet the default record is still returned, so
    // later checks run and fail on it too.
    static cEdPrjOption SavedOptions()
    {
        cEdPrjOption options;
        EXPECT_TRUE(options.Load(OptionPath().c_str()));
        return options;
    }

    // Sends command 40062 and waits for the sheet with this title; pages are then picked by index
    // with ShowPage (0 is "全般", 1 is "継承のデフォルト", as the tests check).
    HWND Open() { return OpenSheet(40062, "プロジェクトオプション"); }
    // Apply writes the file but keeps the sheet open; Sync waits until the Editor has handled the
    // press, so the next SavedOptions reads the written state.
    static void ApplyNow(HWND hSheet)
    {
        SendBounded(hSheet, PSM_PRESSBUTTON, PSBTN_APPLYNOW, 0);
        Sync(hSheet);
    }
};

// The check boxes of a page in the order of their windows.
std::vector<int> CheckBoxIds(HWND hPage)
{
    std::vector<int> ids;
    // GW_CHILD then GW_HWNDNEXT walks only the page's direct children, in their window order.
    for (HWND hChild = GetWindow(hPage, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        char szClass[32] = "";
        GetClassNameA(hChild, szClass, sizeof(szClass));
        // BS_TYPEMASK isolates the button type, so other style bits don't matter; radio, push and
        // three-state buttons are left out.
        if (lstrcmpiA(szClass, "Button") == 0 && (GetWindowLongA(hChild, GWL_STYLE) & BS_TYPEMASK) == BS_AUTOCHECKBOX)
            ids.push_back(GetDlgCtrlID(hChild));
    }
    return ids;
}

// The flags that differ between two records, as (vector, index).
std::vector<std::pair<int, int>> ChangedFlags(cEdPrjOption& a, cEdPrjOption& b)
{
    std::vector<std::pair<int, int>> changed;
    // Covers every setting × kind vector and compares rows up to the shorter size; a size
    // difference fails the EXPECT_EQ but its extra rows are not listed.
    for (int v = 0; v < kInheritSettingCount * kEntryKindCount; ++v) {
        const cVector<BYTE>& x = a.m_vbInherit[v];
        const cVector<BYTE>& y = b.m_vbInherit[v];
        EXPECT_EQ(x.size(), y.size());
        for (int i = 0; i < x.GetSize() && i < y.GetSize(); ++i)
            if (x[static_cast<size_t>(i)] != y[static_cast<size_t>(i)]) changed.emplace_back(v, i);
    }
    return changed;
}

// Each click plus Apply must change exactly one flag, no two boxes the same one; before is
// advanced after each box, so only the latest click is compared.
TEST_F(EditorPrjOptionTest, EachInheritanceBoxChangesExactlyOneFlag)
{
    HWND hSheet = Open();
    HWND hPage = ShowPage(hSheet, 1);
    EXPECT_EQ(WindowText(hPage), "継承のデフォルト");
    const std::vector<int> ids = CheckBoxIds(hPage);
    ASSERT_EQ(ids.size(), 183u);
    cEdPrjOption before = SavedOptions();
    std::set<std::pair<int, int>> seen;
    std::vector<std::pair<int, std::pair<int, int>>> boxFlags;
    for (int nId : ids) {
        ClickItem(hPage, nId);
        ApplyNow(hSheet);
        cEdPrjOption after = SavedOptions();
        const std::vector<std::pair<int, int>> changed = ChangedFlags(before, after);
        ASSERT_EQ(changed.size(), 1u) << "box " << nId;
        // insert returns false for a flag an earlier box already changed.
        EXPECT_TRUE(seen.insert(changed[0]).second) << "box " << nId;
        boxFlags.emplace_back(nId, changed[0]);
        before = after;
    }
    // A few boxes against the flags they belong to: (setting * 3 + kind, row).
    const std::pair<int, std::pair<int, int>> known[] = {
        {11301, {0, 9}}, {1328, {3, 9}}, {11300, {6, 9}}, {1268, {1, 0}}, {1370, {4, 33}},
        {1377, {7, 36}}, {1229, {2, 0}}, {1361, {5, 11}}, {1362, {8, 12}},
    };
    // find matches the id and the flag together, so a box tied to another flag fails.
    for (const auto& entry : known)
        EXPECT_NE(std::find(boxFlags.begin(), boxFlags.end(), entry), boxFlags.end()) << "box " << entry.first;
    // Cancel after Apply keeps what Apply wrote; only the absence of message boxes is checked.
    CloseSheet(hSheet, PSBTN_CANCEL);
    EXPECT_TRUE(NewBoxes().empty()) << DescribeBoxes(NewBoxes());
}

TEST_F(EditorPrjOptionTest, CombosStoreTheirValuesAndThePathRuleKeepsTheText)
{
    HWND hSheet = Open();
    HWND hGeneral = ShowPage(hSheet, 0);
    EXPECT_EQ(WindowText(hGeneral), "全般");
    // Starts from 1373 unchecked so the path edit 1372 is enabled; two clicks later it is
    // unchecked again, which is why m_bFindGame is expected to be 0.
    if (ItemCheckBounded(hGeneral, 1373) == BST_CHECKED) ClickItem(hGeneral, 1373);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hGeneral, 1372)));
    SetItemText(hGeneral, 1372, "..\\Game\\Game.exe");
    ClickItem(hGeneral, 1373);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hGeneral, 1372)));
    ClickItem(hGeneral, 1373);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hGeneral, 1372)));
    EXPECT_EQ(ItemTextCp932(hGeneral, 1372), "..\\Game\\Game.exe");
    ChooseComboItem(hGeneral, 1436, 2);

    HWND hInherit = ShowPage(hSheet, 1);
    struct ComboCase {
        int nId, nItem, nSetting, nKind, nValue;
    };
    // The item index is not the stored value: item 1 stores 2 for 1256 but 1 for 1305 and 1266.
    const ComboCase combos[] = {
        {1256, 1, kInheritStageToPlaced, kEntryBlock, 2}, {1254, 0, kInheritStageToPlaced, kEntryItem, 0},
        {1305, 1, kInheritCommonToPlaced, kEntryChara, 1}, {1230, 0, kInheritStage, kEntryItem, 0},
        {1266, 1, kInheritStage, kEntryChara, 1},
    };
    for (const ComboCase& c : combos) ChooseComboItem(hInherit, c.nId, c.nItem);
    CloseSheet(hSheet, PSBTN_OK);

    cEdPrjOption saved = SavedOptions();
    EXPECT_EQ(saved.m_bFindGame, 0);
    EXPECT_STREQ(saved.m_strGamePath.GetStr(), "..\\Game\\Game.exe");
    EXPECT_EQ(saved.m_nOldStageFile, 2);
    for (const ComboCase& c : combos) EXPECT_EQ(saved.InheritSrc(c.nSetting, c.nKind), c.nValue) << c.nId;
    EXPECT_TRUE(NewBoxes().empty()) << DescribeBoxes(NewBoxes());
}

TEST_F(EditorPrjOptionTest, TheDefaultCharaIsEditedInItsSheetAndSavedWithTheOptions)
{
    HWND hSheet = Open();
    HWND hGeneral = ShowPage(hSheet, 0);
    // Posted, not sent, so the test thread is not held while the chara sheet is open.
    PostMessageA(GetDlgItem(hGeneral, 1431), BM_CLICK, 0, 0);
    HWND hChara = s_pEditor->WaitForWindow("#32770", "キャラデータ", 15000);
    ASSERT_NE(hChara, nullptr);
    // While the chara sheet is open, the options sheet is disabled.
    EXPECT_FALSE(IsWindowEnabled(hSheet));
    HWND hCharaPage = reinterpret_cast<HWND>(SendBounded(hChara, PSM_GETCURRENTPAGEHWND, 0, 0));
    SetItemText(hCharaPage, 1002, "既定のキャラ");
    PostMessageA(hChara, PSM_PRESSBUTTON, PSBTN_OK, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hChara); }, 15000));
    EXPECT_TRUE(EditorProcess::WaitUntil([&] { return IsWindowEnabled(hSheet) != FALSE; }));
    // The stage window stays hidden while the options sheet is open.
    EXPECT_FALSE(IsWindowVisible(m_hStage));
    CloseSheet(hSheet, PSBTN_OK);
    EXPECT_STREQ(SavedOptions().m_DefaultChara.m_strName.GetStr(), "既定のキャラ");
}

TEST_F(EditorPrjOptionTest, CancelLeavesTheFileAsItWas)
{
    // Read before the sheet opens; after edits on both pages and Cancel, the file's bytes must be
    // identical.
    const Bytes before = ReadAllBytes(OptionPath());
    HWND hSheet = Open();
    HWND hGeneral = ShowPage(hSheet, 0);
    ClickItem(hGeneral, 1373);
    ChooseComboItem(hGeneral, 1436, 1);
    HWND hInherit = ShowPage(hSheet, 1);
    ClickItem(hInherit, 1257);
    ClickItem(hInherit, 1377);
    ChooseComboItem(hInherit, 1267, 0);
    CloseSheet(hSheet, PSBTN_CANCEL);
    EXPECT_EQ(ReadAllBytes(OptionPath()), before);
}

}  // namespace
