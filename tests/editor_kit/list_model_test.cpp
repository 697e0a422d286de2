// The list control's records, selection, edit copy and clipboard, run against a list box in
// memory: display, the record operations with their limits, the clipboard and its copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command.h"
#include "ctrllist.h"
#include "memory_listbox.h"

namespace {

// The display callback handed to param.Set. It ignores the index argument and returns the record's
// own text, so any row number such as "1 " in "1 r0" is added by the list, not here.
void NameText(cString* pOut, int, const cString* pRecord)
{
    pOut->Set(pRecord->GetStr());
}

using Rows = std::vector<std::string>;
using Sel = std::vector<int>;

// The defaults give a single-selection list with an edit copy and an extra row, no numbering and
// no offset, limited to 0..999 records. Each test changes only the fields it checks.
struct ListShape {
    bool bMulti = false;
    int nMin = 0;
    int nMax = 999;
    int nOffset = 0;
    bool bExtra = true;
    bool bNumbered = false;
    bool bEdit = true;
};

// A list of strings "r0", "r1", ... bound to a list box in memory.
class StringList {
public:
    // Members are built in declaration order, so data, edit and box already exist when param takes
    // their addresses. The records are filled before InitDetached, which reads param and fills the
    // box at once.
    StringList(int nCount, ListShape s) : box(s.bMulti)
    {
        for (int i = 0; i < nCount; ++i) data.push_back(cString(("r" + std::to_string(i)).c_str()));
        // When bEdit is false the list gets nullptr instead of &edit, so it has no edit copy to
        // load records into or store them from.
        param.Set(1, nullptr, &data, s.bEdit ? &edit : nullptr, s.bMulti, NameText, s.bNumbered, s.nMin, s.nMax,
                  s.nOffset, s.bExtra, FALSE);
        list.InitDetached(&box, &param);
    }
    // The user selects rows (the first is the caret) and the dialog hears the change.
    void UserSelect(const Sel& rows)
    {
        // Clearing every flag first makes the box's selection exactly the given rows. Both nCaret
        // and nCurSel are set so that one call works for either kind of box, because the memory
        // box reads nCaret in multiple mode and nCurSel otherwise. An empty list leaves caret 0
        // and no current selection.
        std::fill(box.sel.begin(), box.sel.end(), 0);
        for (int r : rows) box.sel[r] = 1;
        box.nCaret = rows.empty() ? 0 : rows[0];
        box.nCurSel = rows.empty() ? -1 : rows[0];
        // The memory box sends no notification, so the change is reported by hand. This is the
        // call that loads the caret's record into the edit copy.
        list.OnSelChange();
    }
    // The records are copied into std::string so EXPECT_EQ can compare them with Rows literals and
    // print both sides on a failure.
    Rows Data() const
    {
        Rows out;
        for (const cString& s : data) out.push_back(s.GetStr());
        return out;
    }

    cVector<cString> data;
    cString edit;
    cMemoryListBox box;
    LIST_PARAM<cString> param;
    cCtrlList<cString> list;
};

TEST(ListModel, RowsAreNumberedToTheDigitsOfTheRecordsShown)
{
    const struct {
        int nRecords;
        int nOffset;
        const char* pszFirst;
        const char* pszLast;
    } kCases[] = {
        {9, 0, "1 r0", "9 r8"},
        {10, 0, "01 r0", "10 r9"},
        {100, 0, "001 r0", "100 r99"},
        {13, 1, "01 r1", "12 r12"},  // record 0 is before the offset and never shows
    };
    // Numbers are padded to the digit count of the highest number shown. Nine records give
    // "1".."9", while ten give "01".."10". With offset 1 and 13 records, 12 rows are numbered
    // 01..12, starting at record r1.
    for (const auto& c : kCases) {
        ListShape s;
        s.bNumbered = true;
        s.nOffset = c.nOffset;
        StringList l(c.nRecords, s);
        SCOPED_TRACE(c.pszFirst);
        // The row count is the records from the offset on, plus the extra row. For example, 13 - 1
        // + 1 = 13.
        ASSERT_EQ(l.box.GetCount(), c.nRecords - c.nOffset + 1);
        EXPECT_EQ(l.box.rows.front(), c.pszFirst);
        EXPECT_EQ(l.box.rows[l.box.rows.size() - 2], c.pszLast);
        // The extra row is always last and shows 64 dashes in place of a number and a record.
        EXPECT_EQ(l.box.rows.back(), std::string(64, '-'));
    }
}

TEST(ListModel, InitSelectsAndLoadsRowZeroOrNothing)
{
    StringList full(3, ListShape{});
    // With records present, set-up alone makes row 0 current in both the list and the box, and
    // loads r0 into the edit copy before any user selection.
    EXPECT_EQ(full.list.GetCurRow(), 0);
    EXPECT_EQ(full.box.nCurSel, 0);
    EXPECT_STREQ(full.edit.GetStr(), "r0");

    ListShape noExtra;
    noExtra.bExtra = false;
    StringList empty(0, noExtra);  // minimum 0 without an extra row: no current row allowed
    EXPECT_EQ(empty.list.GetCurRow(), -1);
    EXPECT_EQ(empty.box.GetCount(), 0);

    StringList onlyExtra(0, ListShape{});  // an extra row alone: it becomes current
    EXPECT_EQ(onlyExtra.box.GetCount(), 1);
    EXPECT_EQ(onlyExtra.list.GetCurRow(), 0);
    // Here row 0 is the extra row, so a current row exists but it maps to no record.
    EXPECT_EQ(onlyExtra.list.GetCurDataIndex(), -1);
}

TEST(ListModel, SelectionReadsBackAndTheExtraRowLoadsTheBlank)
{
    ListShape multi;
    multi.bMulti = true;
    StringList l(4, multi);
    // The caret comes first in the list, so row 2, not row 1, is the current row and the record
    // that gets loaded.
    l.UserSelect({2, 1});
    EXPECT_EQ(l.list.GetCurSel(), 2);
    EXPECT_EQ(l.list.GetCurDataIndex(), 2);
    EXPECT_STREQ(l.edit.GetStr(), "r2");
    // A caret on an unselected row counts as no current row; with an edit copy the caret
    // moves to the first selected row.
    l.box.sel = {0, 1, 0, 1, 0};
    l.box.nCaret = 0;
    // The flags cover four records plus the extra row. The caret sits on row 0, which is not
    // selected, so there is no current row.
    EXPECT_EQ(l.list.GetCurSel(), -1);
    EXPECT_TRUE(l.list.OnSelChange());
    EXPECT_EQ(l.list.GetCurRow(), 1);
    EXPECT_STREQ(l.edit.GetStr(), "r1");
    // The extra row: no record, the blank record in the edit copy, nothing stored.
    l.UserSelect({4});
    EXPECT_EQ(l.list.GetCurDataIndex(), -1);
    EXPECT_STREQ(l.edit.GetStr(), "");
    l.edit.Set("x");
    // On the extra row the edit copy is not stored anywhere. "x" is neither appended nor written
    // over a record, and the call reports false.
    EXPECT_FALSE(l.list.StoreEdit());
    EXPECT_EQ(l.Data(), (Rows{"r0", "r1", "r2", "r3"}));
    // A record row takes the edit copy back.
    l.UserSelect({3});
    l.edit.Set("x");
    EXPECT_TRUE(l.list.StoreEdit());
    EXPECT_EQ(l.Data(), (Rows{"r0", "r1", "r2", "x"}));
}

TEST(ListModel, RecordOperationsSingleSelection)
{
    const struct {
        const char* pszName;
        int nCount;
        int nMin;
        int nMax;
        int nSelect;  // row the user selects first
        int (*op)(cCtrlList<cString>&);
        // This is 1 when the operation changed the records and 0 when a limit or the row refused
        // it.
        int nResult;
        Rows data;
        // For example, in "count below current" row 2 is current and SetDataNum(1) leaves only r0,
        // so the current row falls back to 0 and r0 is loaded. In "delete last", removing row 2
        // moves the current row up to 1 and loads r1.
        int nCurRow;
        const char* pszEdit;
    } kCases[] = {
        {"add", 2, 0, 9, 0, [](cCtrlList<cString>& l) { return l.AddNew(); }, 1, {"r0", "r1", ""}, 2, ""},
        {"add at max", 2, 0, 2, 0, [](cCtrlList<cString>& l) { return l.AddNew(); }, 0, {"r0", "r1"}, 0, "r0"},
        {"insert", 2, 0, 9, 1, [](cCtrlList<cString>& l) { return l.InsertNew(); }, 1, {"r0", "", "r1"}, 1, ""},
        {"insert on extra row", 2, 0, 9, 2, [](cCtrlList<cString>& l) { return l.InsertNew(); }, 1, {"r0", "r1", ""},
         2, ""},
        {"insert at max", 2, 0, 2, 1, [](cCtrlList<cString>& l) { return l.InsertNew(); }, 0, {"r0", "r1"}, 1, "r1"},
        {"clear", 2, 0, 9, 1, [](cCtrlList<cString>& l) { return l.ClearData(); }, 1, {"r0", ""}, 1, ""},
        {"clear extra row", 2, 0, 9, 2, [](cCtrlList<cString>& l) { return l.ClearData(); }, 1, {"r0", "r1"}, 2, ""},
        {"delete middle", 3, 0, 9, 1, [](cCtrlList<cString>& l) { return l.Delete(-1, FALSE); }, 1, {"r0", "r2"}, 1,
         "r2"},
        {"delete last", 3, 0, 9, 2, [](cCtrlList<cString>& l) { return l.Delete(-1, FALSE); }, 1, {"r0", "r1"}, 1,
         "r1"},
        {"delete at min", 2, 2, 9, 0, [](cCtrlList<cString>& l) { return l.Delete(-1, FALSE); }, 0, {"r0", "r1"}, 0,
         "r0"},
        {"delete extra row", 2, 0, 9, 2, [](cCtrlList<cString>& l) { return l.Delete(-1, FALSE); }, 1, {"r0", "r1"},
         2, ""},
        {"count up", 2, 1, 4, 1, [](cCtrlList<cString>& l) { return l.SetDataNum(4); }, 1, {"r0", "r1", "", ""}, 1,
         "r1"},
        {"count below current", 3, 1, 4, 2, [](cCtrlList<cString>& l) { return l.SetDataNum(1); }, 1, {"r0"}, 0,
         "r0"},
        {"count above max", 2, 1, 4, 0, [](cCtrlList<cString>& l) { return l.SetDataNum(5); }, 0, {"r0", "r1"}, 0,
         "r0"},
        {"count below min", 2, 1, 4, 0, [](cCtrlList<cString>& l) { return l.SetDataNum(0); }, 0, {"r0", "r1"}, 0,
         "r0"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        ListShape s;
        s.nMin = c.nMin;
        s.nMax = c.nMax;
        StringList l(c.nCount, s);
        l.UserSelect({c.nSelect});
        // In "insert on extra row" the insert behaves like an add: the blank record is appended
        // and stays current on row 2.
        EXPECT_EQ(c.op(l.list), c.nResult);
        EXPECT_EQ(l.Data(), c.data);
        EXPECT_EQ(l.list.GetCurRow(), c.nCurRow);
        EXPECT_EQ(l.box.nCurSel, c.nCurRow);
        EXPECT_STREQ(l.edit.GetStr(), c.pszEdit);
        // Whatever the operation did, the box is rebuilt with one row per record plus the extra
        // row.
        EXPECT_EQ(l.box.GetCount(), static_cast<int>(c.data.size()) + 1);
    }
}

TEST(ListModel, RecordOperationsMultipleSelection)
{
    const struct {
        const char* pszName;
        int nCount;
        int nMin;
        bool bExtra;
        Sel select;  // caret first
        int (*op)(cCtrlList<cString>&);
        int nResult;
        Rows data;
        // In "insert keeps flags by row" the selection stays on rows 1 and 3 by number. After the
        // blank goes in at row 1, row 3 holds r2. In "delete stops at the minimum from the top", 5
        // records with a minimum of 3 allow only two deletions. Rows 0 and 2 go, r4 survives as
        // row 2, and that row is current.
        Sel shown;  // selected rows afterwards
        int nCurRow;
    } kCases[] = {
        {"insert keeps flags by row", 5, 0, true, {1, 3}, [](cCtrlList<cString>& l) { return l.InsertNew(); }, 1,
         {"r0", "", "r1", "r2", "r3", "r4"}, {1, 3}, 1},
        {"add keeps the selection", 3, 0, true, {0}, [](cCtrlList<cString>& l) { return l.AddNew(); }, 1,
         {"r0", "r1", "r2", ""}, {0}, 3},
        {"clear the selected", 4, 0, true, {1, 3, 4}, [](cCtrlList<cString>& l) { return l.ClearData(); }, 1,
         {"r0", "", "r2", ""}, {1, 3, 4}, 1},
        {"delete the selected", 5, 0, true, {3, 0, 2}, [](cCtrlList<cString>& l) { return l.Delete(-1, FALSE); }, 1,
         {"r1", "r4"}, {1}, 1},
        {"delete stops at the minimum from the top", 5, 3, true, {4, 0, 2, 4},
         [](cCtrlList<cString>& l) { return l.Delete(-1, FALSE); }, 1, {"r1", "r3", "r4"}, {2}, 2},
        {"delete the last row with an extra row", 3, 0, true, {2},
         [](cCtrlList<cString>& l) { return l.Delete(-1, FALSE); }, 1, {"r0", "r1"}, {2}, 2},
        {"delete the last row without an extra row", 3, 1, false, {2},
         [](cCtrlList<cString>& l) { return l.Delete(-1, FALSE); }, 1, {"r0", "r1"}, {1}, 1},
        {"delete the current row only", 4, 0, true, {1, 2}, [](cCtrlList<cString>& l) { return l.Delete(1, TRUE); },
         1, {"r0", "r2", "r3"}, {1}, 1},
        {"delete with nothing selected", 3, 0, true, {}, [](cCtrlList<cString>& l) { return l.Delete(-1, FALSE); }, 0,
         {"r0", "r1", "r2"}, {0}, 0},
        {"delete only the extra row", 3, 0, true, {3}, [](cCtrlList<cString>& l) { return l.Delete(-1, FALSE); }, 0,
         {"r0", "r1", "r2"}, {3}, 3},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        ListShape s;
        s.bMulti = true;
        s.nMin = c.nMin;
        s.bExtra = c.bExtra;
        StringList l(c.nCount, s);
        l.UserSelect(c.select);
        EXPECT_EQ(c.op(l.list), c.nResult);
        EXPECT_EQ(l.Data(), c.data);
        // After a refused operation only the records are compared. The shown and nCurRow values of
        // the refused cases are never checked.
        if (c.nResult) {
            EXPECT_EQ(l.box.Selected(), c.shown);
            EXPECT_EQ(l.list.GetCurRow(), c.nCurRow);
        }
    }
}

TEST(ListModel, DeletingEveryRecordResetsTheEditCopy)
{
    ListShape s;
    s.bMulti = true;
    StringList l(2, s);
    l.UserSelect({0, 1});
    // With the minimum at 0 both selected records go. The extra row is then the only row and
    // becomes the selection, and the edit copy gets the blank record.
    EXPECT_TRUE(l.list.Delete(-1, FALSE));
    EXPECT_TRUE(l.data.empty());
    EXPECT_STREQ(l.edit.GetStr(), "");
    EXPECT_EQ(l.box.Selected(), (Sel{0}));  // the extra row
    EXPECT_EQ(l.list.GetLastOp(), kListOpDelete);
}

TEST(ListModel, ClipboardCopiesPastesAndRefusesPastTheMaximum)
{
    ListShape s;
    s.bMulti = true;
    s.nMax = 6;
    StringList l(4, s);
    l.UserSelect({1, 3});
    // The clipboard now holds r1 and r3, in row order.
    EXPECT_TRUE(l.list.Copy());
    l.UserSelect({0});
    // Pasting on row 0 inserts the clipboard before that row. The edit copy then holds the first
    // pasted record, r1.
    EXPECT_TRUE(l.list.Paste());
    EXPECT_EQ(l.Data(), (Rows{"r1", "r3", "r0", "r1", "r2", "r3"}));
    EXPECT_STREQ(l.edit.GetStr(), "r1");
    // Six records: one more paste would pass the maximum and is refused whole.
    EXPECT_FALSE(l.list.Paste());
    EXPECT_EQ(l.data.size(), 6u);
    // The clipboard survives a new set-up of the list.
    l.list.InitDetached(&l.box, &l.param);
    EXPECT_EQ(l.list.GetClip().size(), 2u);

    // A paste on the extra row appends, and the edit copy holds the first pasted record.
    ListShape wide;
    wide.bMulti = true;
    // This list has the default maximum of 999, so the paste below cannot be refused for size.
    StringList m(2, wide);
    m.UserSelect({0});
    EXPECT_TRUE(m.list.Copy());
    m.UserSelect({2});
    EXPECT_TRUE(m.list.Paste());
    EXPECT_EQ(m.Data(), (Rows{"r0", "r1", "r0"}));
    EXPECT_STREQ(m.edit.GetStr(), "r0");
}

TEST(ListModel, SingleSelectionClipboardRefusals)
{
    ListShape s;
    s.nMin = 2;
    StringList l(2, s);
    l.UserSelect({0});
    EXPECT_TRUE(l.list.Copy());
    l.UserSelect({2});
    // Copy refuses the extra row and keeps the earlier clipboard, which still holds r0.
    EXPECT_FALSE(l.list.Copy());  // the extra row: refused, clipboard kept
    ASSERT_EQ(l.list.GetClip().size(), 1u);
    l.UserSelect({1});
    // At the minimum of 2, Cut still replaces the clipboard with r1 but keeps the record, and
    // reports false.
    EXPECT_FALSE(l.list.Cut());  // at the minimum: copied but not removed
    EXPECT_STREQ(l.list.GetClip()[0].GetStr(), "r1");
    EXPECT_EQ(l.Data(), (Rows{"r0", "r1"}));
    // Paste is not held back by the minimum. The copy of r1 goes in before row 1, giving two r1
    // records.
    EXPECT_TRUE(l.list.Paste());
    EXPECT_EQ(l.Data(), (Rows{"r0", "r1", "r1"}));

    ListShape noExtra;
    noExtra.bExtra = false;
    StringList empty(0, noExtra);
    // Without records or an extra row there is no current row to paste at, so the paste is refused
    // even though the clipboard is empty.
    EXPECT_FALSE(empty.list.Paste());  // no current row
}

TEST(ListModel, PastedCommandsOwnTheirParameterBlocks)
{
    // The single record owns a cEdMove block with angle 10. That block is the part the clipboard
    // and the pastes must copy rather than share.
    cVector<cEdCommand> data(1);
    data[0].m_pMove.reset(new cEdMove());
    data[0].m_pMove->m_nAngle = 10;
    cEdCommand edit;
    cMemoryListBox box(true);
    LIST_PARAM<cEdCommand> param;
    param.Set(1095, nullptr, &data, &edit, TRUE, nullptr, FALSE, 0, 999, 0, TRUE, FALSE);
    cCtrlList<cEdCommand> list;
    list.InitDetached(&box, &param);
    ASSERT_TRUE(list.Copy());
    ASSERT_TRUE(list.Paste());
    ASSERT_TRUE(list.Paste());
    ASSERT_EQ(data.size(), 3u);
    // Two of the three records are changed afterwards. The third record and the clipboard entry
    // keep angle 10, and no two compared records point at the same block.
    data[0].m_pMove->m_nAngle = 20;
    data[1].m_pMove->m_nAngle = 30;
    EXPECT_EQ(data[2].m_pMove->m_nAngle, 10);
    EXPECT_EQ(list.GetClip()[0].m_pMove->m_nAngle, 10);
    EXPECT_NE(data[0].m_pMove.get(), data[1].m_pMove.get());
    EXPECT_NE(list.GetClip()[0].m_pMove.get(), data[2].m_pMove.get());
}

// The record is loaded once, by the selection change that the owner hears after the menu's
// row was selected, not by the selection as well.
TEST(ListModel, SelectAtPointKeepsAMultipleSelectionOnlyWhenOnIt)
{
    ListShape s;
    s.bMulti = true;
    StringList l(5, s);
    l.UserSelect({1, 3});
    l.edit.Set("edited");
    // The memory box takes the point's y as the row. Row 3 is inside the selection {1, 3}, so the
    // selection is kept and only the current row moves. The edited text stays until OnSelChange
    // runs.
    EXPECT_TRUE(l.list.SelectAtPoint(POINT{0, 3}));
    EXPECT_EQ(l.box.Selected(), (Sel{1, 3}));
    EXPECT_EQ(l.list.GetCurRow(), 3);
    EXPECT_STREQ(l.edit.GetStr(), "edited");
    l.list.OnSelChange();
    EXPECT_STREQ(l.edit.GetStr(), "r3");
    // Row 2 lies outside the selection, so it replaces the whole selection.
    EXPECT_TRUE(l.list.SelectAtPoint(POINT{0, 2}));
    EXPECT_EQ(l.box.Selected(), (Sel{2}));
    // There are only six rows, so y = 9 hits no row. The call reports false and keeps the
    // selection.
    EXPECT_FALSE(l.list.SelectAtPoint(POINT{0, 9}));  // below the last row
    EXPECT_EQ(l.box.Selected(), (Sel{2}));
}

TEST(ListModel, FileListAddsWithoutDuplicatesPastItsMaximumAndEmpties)
{
    ListShape s;
    s.nMax = 2;
    StringList l(0, s);
    // With TRUE, a text already present is skipped, including the second "a" in the same call.
    // Three records are kept against a maximum of 2.
    l.list.AddItems(cVector<cString>{"a", "b", "a", "c"}, TRUE);  // also within one call
    EXPECT_EQ(l.Data(), (Rows{"a", "b", "c"}));                    // the maximum is not looked at
    l.list.AddItem(cString("b"), TRUE);
    // With FALSE the duplicate check is off, so a second "b" is appended.
    l.list.AddItem(cString("b"), FALSE);
    EXPECT_EQ(l.Data(), (Rows{"a", "b", "c", "b"}));
    l.list.RemoveAll();
    EXPECT_TRUE(l.data.empty());
    // RemoveAll leaves only the extra row's dashes in the box.
    EXPECT_EQ(l.box.rows, (Rows{std::string(64, '-')}));
}

}  // namespace
