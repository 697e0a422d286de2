// Combo boxes, check boxes, string edits, buttons, statics and pictures on a real dialog,
// and the lookup of controls by id.
#include <string>
#include <vector>

#include "comboitems.h"
#include "ctrlbitmap.h"
#include "ctrleditval.h"
#include "ctrlsimple.h"
#include "database.h"
#include "kit_fixture.h"
#include "wait_until.h"

namespace {

using CtrlTest = KitTest;

// Reads every item's text through CB_GETLBTEXT into a 256-byte buffer, in list order.
std::vector<std::string> ComboTexts(HWND hCombo)
{
    std::vector<std::string> texts;
    const int nCount = static_cast<int>(SendMessageA(hCombo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < nCount; ++i) {
        char sz[256] = {};
        SendMessageA(hCombo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(sz));
        texts.push_back(sz);
    }
    return texts;
}

// Returns CB_GETCURSEL as is, so -1 means no selection.
int CurSel(HWND hCombo)
{
    return static_cast<int>(SendMessageA(hCombo, CB_GETCURSEL, 0, 0));
}

TEST_F(CtrlTest, ComboMapsPositionsThroughItsOffsetAndKeepsItsValueOnRefill)
{
    static const cString kTable[] = {"なし", "小", "大", ""};
    short nSize = 1;
    int nLevel = 12;
    cVector<cString> levels = {"A", "B", "C"};
    // Two combos: a table combo with offset 0 for a short, and a vector combo with offset 10 for
    // an int.
    cVector<cCtrlGroup<cCtrlCombo<short>>> shorts(1);
    shorts[0].m_Param.SetTable(IDC_COMBO, &nSize, kTable, 0);
    cVector<cCtrlGroup<cCtrlCombo<int>>> ints(1);
    ints[0].m_Param.SetVector(IDC_VALUE_COMBO, &nLevel, &levels, 10);
    const auto open = Open([&](cTestDlg& d) {
        d.InitCtrlGroups(shorts);
        d.InitCtrlGroups(ints);
    });
    cCtrlCombo<int>& level = ints[0].m_Ctrl;
    EXPECT_EQ(ComboTexts(Item(IDC_COMBO)), (std::vector<std::string>{"なし", "小", "大"}));
    // nSize 1 with offset 0 selects position 1, "小".
    EXPECT_EQ(CurSel(Item(IDC_COMBO)), 1);
    // nLevel 12 minus offset 10 selects position 2, "C".
    EXPECT_EQ(CurSel(Item(IDC_VALUE_COMBO)), 2);
    EXPECT_EQ(level.GetCurData(), 12);

    // A refill of the changed vector keeps the selected value.
    levels.insert(levels.begin(), cString("Z"));
    // After "Z" is inserted there are four items, and value 12 is selected again at position 2,
    // which now shows "B" rather than "C".
    level.SetItemVector(&levels);
    EXPECT_EQ(ComboTexts(Item(IDC_VALUE_COMBO)).size(), 4u);
    EXPECT_EQ(level.GetCurData(), 12);

    // No selection reads as offset - 1; Adjust then selects the first item.
    level.SelectData(99);
    EXPECT_EQ(CurSel(Item(IDC_VALUE_COMBO)), -1);
    // No selection reads as 10 - 1 = 9.
    EXPECT_EQ(level.GetCurData(), 9);
    // Adjust selects position 0, which reads as the offset, 10.
    level.Adjust();
    EXPECT_EQ(level.GetCurData(), 10);

    // SetMin raises a lower bound value; the shown position now stands for a value + 5.
    nLevel = 2;
    level.SelectData(12);
    // SetMin moves the bound variable from 2 up to 5 and makes 5 the new offset, so position 2 now
    // reads 5 + 2 = 7.
    level.SetMin(5);
    EXPECT_EQ(nLevel, 5);
    EXPECT_EQ(CurSel(Item(IDC_VALUE_COMBO)), 2);
    EXPECT_EQ(level.GetCurData(), 7);

    // The store reads the selection; the value is untouched until then.
    SendMessageA(Item(IDC_COMBO), CB_SETCURSEL, 2, 0);
    EXPECT_EQ(nSize, 1);
    // CtrlsToData stores position 2 into nSize and 7 into nLevel.
    m_dlg.CtrlsToData();
    EXPECT_EQ(nSize, 2);
    EXPECT_EQ(nLevel, 7);
}

TEST_F(CtrlTest, ComboWithAValueTableRefusesOffsetChanges)
{
    char cKind = 30;
    cVector<cString> names = {"十", "二十", "三十"};
    cVector<char> values = {10, 20, 30};
    cVector<cCtrlGroup<cCtrlCombo<char>>> combos(1);
    // Positions map through the values vector rather than an offset: cKind 30 is values[2], so
    // position 2 is selected.
    combos[0].m_Param.SetValueTable(IDC_COMBO, &cKind, &values, &names, 0);
    const auto open = Open([&](cTestDlg& d) { d.InitCtrlGroups(combos); });
    cCtrlCombo<char>& combo = combos[0].m_Ctrl;
    EXPECT_EQ(CurSel(Item(IDC_COMBO)), 2);

    EXPECT_EQ(combo.GetCurData(), 30);
    combo.SelectData(10);
    EXPECT_EQ(CurSel(Item(IDC_COMBO)), 0);

    cKind = 2;
    // SetMin and Adjust are both refused for a value table: cKind stays 2 and the selection stays
    // at 0.
    combo.SetMin(5);
    combo.Adjust();
    EXPECT_EQ(cKind, 2);
    EXPECT_EQ(CurSel(Item(IDC_COMBO)), 0);
    // Position 3 lies past the three values, so it reads as -1, the same as no selection.
    EXPECT_EQ(combo.PosToData(3), -1);
    EXPECT_EQ(combo.PosToData(-1), -1);  // no selection: offset - 1
    combo.SelectData(25);                // a value without an item clears the selection
    EXPECT_EQ(CurSel(Item(IDC_COMBO)), -1);
    EXPECT_TRUE(m_errors.Seen().empty());  // the refusals are debug messages only
}

// kTable above shows three of its four entries; a table holding only its final empty entry leaves
// the combo with no items and no selection.
TEST_F(CtrlTest, AnEmptyTableLeavesTheComboEmpty)
{
    static const cString kEmpty[] = {""};
    int nValue = 0;
    cVector<cCtrlGroup<cCtrlCombo<int>>> combos(1);
    combos[0].m_Param.SetTable(IDC_COMBO, &nValue, kEmpty, 0);
    const auto open = Open([&](cTestDlg& d) { d.InitCtrlGroups(combos); });
    EXPECT_EQ(SendMessageA(Item(IDC_COMBO), CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(CurSel(Item(IDC_COMBO)), -1);
}

TEST_F(CtrlTest, SoundComboPlaysOnlyARealEntry)
{
    // The global sound list is saved here and restored at the end, so the resize below does not
    // leak into other tests.
    const cVector<cEdSound> saved = g_Database.m_vSound;
    g_Database.m_vSound.resize(2);
    // Entry 1 points at a file that is not there, so playing it should fail.
    g_Database.m_vSound[1].m_strPath.Set("wave\\missing.wav");
    MciInit(&g_SoundPreview);
    const char* files[] = {"wave\\free.wav", nullptr};
    // The file list ends with nullptr.
    MciOpenAll(&g_SoundPreview, "waveaudio", files);
    cVector<cString> items;
    short nSound = 0;
    cVector<cCtrlGroup<cCtrlCombo<short>>> combos(1);
    combos[0].m_Param.SetVector(IDC_COMBO, &nSound, &items, 0);
    const auto open = Open([&](cTestDlg& d) { d.InitCtrlGroups(combos); });
    // The items are built after the dialog opens, and Reload makes the combo show them.
    MakeComboItems(items, g_Database.m_vSound, "なし", 0, 2, 0);
    combos[0].m_Ctrl.Reload();
    // nSound 0 selects the label entry, so nothing plays and no box appears.
    EXPECT_EQ(PlayComboSound(m_dlg.GetHwnd(), combos, IDC_COMBO), 0);
    EXPECT_TRUE(m_errors.Seen().empty());
    combos[0].m_Ctrl.SelectData(1);
    EXPECT_EQ(PlayComboSound(m_dlg.GetHwnd(), combos, IDC_COMBO), 0);
    // Playing entry 1 fails and reports it in a box that may appear later, so the test polls for
    // up to 30000 ms.
    ASSERT_TRUE(WaitUntil([&] { return !m_errors.Seen().empty(); }, 30000)) << "no box";
    ASSERT_EQ(m_errors.Seen().size(), 1u);
    EXPECT_EQ(m_errors.Seen()[0].text, "読み込み失敗！");
    // The preview is shut down before the saved sound list is restored.
    MciUnInit(&g_SoundPreview);
    g_Database.m_vSound = saved;
}

TEST_F(CtrlTest, CheckAndStringStoreOnlyThroughCtrlToData)
{
    char cFlag = 0;
    cString name("旧名");
    cVector<cCtrlGroup<cCtrlCheck<char>>> checks(1);
    checks[0].m_Param.Set(IDC_KIT_CHECK, &cFlag);
    cVector<cCtrlGroup<cCtrlEditStr>> strings(1);
    strings[0].m_Param.Set(IDC_STR_EDIT, &name, 12, TRUE);
    const auto open = Open([&](cTestDlg& d) {
        d.InitCtrlGroups(checks);
        d.InitCtrlGroups(strings);
    });
    EXPECT_EQ(Text(IDC_STR_EDIT), "旧名");
    // SetCheck and SetText change only the controls; cFlag and name keep their old values until
    // CtrlsToData.
    checks[0].m_Ctrl.SetCheck(1);
    strings[0].m_Ctrl.SetText(cString("新しい名前"));
    EXPECT_EQ(checks[0].m_Ctrl.GetCheck(), 1);
    EXPECT_EQ(cFlag, 0);
    EXPECT_EQ(name.Std(), "旧名");
    m_dlg.CtrlsToData();
    EXPECT_EQ(cFlag, 1);
    EXPECT_EQ(name.Std(), "新しい名前");
    cFlag = 0;
    // DataToCtrls pushes the reset cFlag back to the box, which shows unchecked.
    m_dlg.DataToCtrls();
    EXPECT_EQ(SendMessageA(Item(IDC_KIT_CHECK), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(CtrlTest, StringReadLimitFollowsTheDoubleByteFlag)
{
    cString text;
    cCtrlGroup<cCtrlEditStr> wide, narrow;
    // Both groups use the same edit, the same string and a limit of 12. The last flag decides how
    // many characters a read returns.
    wide.m_Param.Set(IDC_STR_EDIT, &text, 12, TRUE);
    narrow.m_Param.Set(IDC_STR_EDIT, &text, 12, FALSE);
    const auto open = Open([](cTestDlg&) {});
    wide.Attach(&m_dlg);  // not routed: the box keeps whatever is set
    narrow.Attach(&m_dlg);
    // Forty characters are put in the box, more than either limit.
    SetWindowTextA(Item(IDC_STR_EDIT), std::string(40, 'a').c_str());
    cString out;
    wide.m_Ctrl.GetText(&out);
    // With the flag TRUE the read returns 24 characters, twice the limit.
    EXPECT_EQ(out.Std().size(), 24u);
    narrow.m_Ctrl.GetText(&out);
    // With the flag FALSE the read stops at exactly the limit, 12.
    EXPECT_EQ(out.Std().size(), 12u);
}

TEST_F(CtrlTest, PictureKeepsOrTakesItsSizeAndGetsAWorkBitmap)
{
    cVector<cCtrlGroup<cCtrlBitmap>> pictures(2);
    // A size of 0 by 0 keeps the control's dialog size; 50 by 40 resizes it.
    pictures[0].m_Param.Set(IDC_PICTURE, 0, 0);
    pictures[1].m_Param.Set(IDC_SIZED_PICTURE, 50, 40);
    RECT rcBefore = {};
    const auto open = Open([&](cTestDlg& d) {
        // The rectangle is taken before InitCtrlGroups, so it holds the control's original
        // placement.
        GetWindowRect(GetDlgItem(d.GetHwnd(), IDC_SIZED_PICTURE), &rcBefore);
        d.InitCtrlGroups(pictures);
    });
    RECT rcClient = {};
    GetClientRect(Item(IDC_PICTURE), &rcClient);
    EXPECT_GT(rcClient.right, 0);
    // The work bitmap of the unsized picture matches its client area and has 32 bits per pixel.
    EXPECT_EQ(pictures[0].m_Ctrl.GetWork().GetWidth(), rcClient.right);
    EXPECT_EQ(pictures[0].m_Ctrl.GetWork().GetHeight(), rcClient.bottom);
    EXPECT_EQ(pictures[0].m_Ctrl.GetWork().GetInfo().bmBitsPixel, 32);
    RECT rcAfter = {};
    GetWindowRect(Item(IDC_SIZED_PICTURE), &rcAfter);
    EXPECT_EQ(rcAfter.right - rcAfter.left, 50);
    EXPECT_EQ(rcAfter.bottom - rcAfter.top, 40);
    EXPECT_EQ(rcAfter.left, rcBefore.left);  // it stays where it was
    EXPECT_EQ(rcAfter.top, rcBefore.top);
    EXPECT_EQ(pictures[1].m_Ctrl.GetWork().GetWidth(), 50);
    EXPECT_NE(pictures[1].m_Ctrl.GetWnd().GetDC(), nullptr);
    // Drawing goes from the work bitmap to the window.
    pictures[1].m_Ctrl.GetWork().Fill(RGB(255, 0, 0));
    // Fills the work bitmap and copies its whole 50 by 40 area to the window's DC.
    pictures[1].m_Ctrl.GetWnd().Blt(0, 0, 50, 40, &pictures[1].m_Ctrl.GetWork(), 0, 0, TRUE);
}

TEST_F(CtrlTest, LookupsFindTheFirstGroupAndAMissingIdClosesTheMainWindow)
{
    cVector<cCtrlGroup<cCtrlButton>> buttons(2);
    // Both groups use IDC_BUTTON, so the lookup has to choose between them.
    buttons[0].m_Param.Set(IDC_BUTTON);
    buttons[1].m_Param.Set(IDC_BUTTON);
    cVector<cCtrlGroup<cCtrlStatic>> statics;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> edits(1);
    int nValue = 0;
    edits[0].m_Param.Set(IDC_INT_EDIT, &nValue, 0, 9, 0, 1);
    const auto open = Open([&](cTestDlg& d) {
        d.InitCtrlGroups(statics);  // nothing to append
        d.InitCtrlGroups(buttons);
        d.InitCtrlGroups(edits);
    });
    // Three controls are registered: two buttons and one edit. The empty statics vector adds none.
    EXPECT_EQ(m_dlg.GetCtrls().size(), 3u);
    // FindCtrl returns the first group with the id.
    EXPECT_EQ(FindCtrl(buttons, IDC_BUTTON), &buttons[0]);
    ShowCtrl(buttons, IDC_BUTTON, FALSE);
    EXPECT_FALSE(IsWindowVisible(Item(IDC_BUTTON)));
    EnableCtrl(buttons, IDC_BUTTON, FALSE);
    EXPECT_FALSE(IsWindowEnabled(Item(IDC_BUTTON)));

    // A button's click and an edit's EN_UPDATE are changes to the dialog.
    EXPECT_EQ(m_dlg.GetChangedCtrlId(MAKEWPARAM(IDC_BUTTON, BN_CLICKED)), IDC_BUTTON);
    EXPECT_EQ(m_dlg.GetChangedCtrlId(MAKEWPARAM(IDC_INT_EDIT, EN_UPDATE)), IDC_INT_EDIT);
    // EN_CHANGE on the value edit does not count as a dialog change, so the id reads as 0.
    EXPECT_EQ(m_dlg.GetChangedCtrlId(MAKEWPARAM(IDC_INT_EDIT, EN_CHANGE)), 0);

    // With the Destroy close style, a lookup of an id that is not there destroys the main window.
    SetCloseStyle(eCloseStyle::Destroy);
    // Id 4321 is not in the vector, so FindCtrl returns nullptr and m_hWnd is no longer a window.
    EXPECT_EQ(FindCtrl(buttons, 4321), nullptr);
    EXPECT_FALSE(IsWindow(m_hWnd));
    EXPECT_TRUE(m_errors.Seen().empty());  // the message shows with the debug flag only
    EnableCtrl(edits, 4321, FALSE);          // does nothing
    EXPECT_TRUE(IsWindowEnabled(Item(IDC_INT_EDIT)));
}

}  // namespace
