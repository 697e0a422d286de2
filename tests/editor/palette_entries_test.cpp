// The palette windows' entry operations and the data move, on palette lists built in the
// test, without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_move.h"
#include "palette_entries.h"
#include "palette_ids.h"
#include "saved_project_records.h"
#include "stage.h"
#include "stage_edit_state.h"

namespace {

// Collects each entry's name in list order, so that a whole palette can be compared with one
// EXPECT_EQ.
template <class T>
std::vector<std::string> Names(const cVector<T>& list)
{
    std::vector<std::string> names;
    for (const T& entry : list) names.push_back(entry.m_strName.GetStr());
    return names;
}

// For example, Numbered("c", {0, 5}) gives c0 and c5, the same names Fill gives.
std::vector<std::string> Numbered(const char* pszPrefix, std::vector<int> numbers)
{
    std::vector<std::string> names;
    for (int n : numbers) names.push_back(pszPrefix + std::to_string(n));
    return names;
}

// Block lists named c0, c1 … (common) and s0, s1 … (stage).
class PaletteEntriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // g_Stage is kept here and restored in TearDown, because the tests change its stage
        // palette and its flags.
        m_SavedStage = g_Stage;
        StageEditState.Reset();
        // g_pPrjOption points at default options, so every test starts from the same inheritance
        // settings.
        g_PrjOption.SetDefault();
        g_pPrjOption = &g_PrjOption;
        // Ten entries in each list: common c0 … c9 and stage s0 … s9.
        Fill(g_CommonPalette.m_vBlock, "c", 10);
        Fill(g_Stage.m_vPltBlock, "s", 10);
    }
    void TearDown() override
    {
        g_Stage = m_SavedStage;
        StageEditState.Reset();
    }
    // Recreate sizes the list to nCount first, so that entry i can be named prefix + i.
    static void Fill(cVector<cEdBlock>& list, const char* pszPrefix, int nCount)
    {
        Recreate(list, static_cast<size_t>(nCount));
        for (int i = 0; i < nCount; ++i) list.At(i).m_strName.Set((pszPrefix + std::to_string(i)).c_str());
    }

    SavedProjectRecords m_SavedRecords;
    cEdStage m_SavedStage;
    // Both objects act on the global lists and on StageEditState: one on the common palette's
    // blocks, one on the stage palette's blocks.
    cPaletteEntries m_Common{kCommonPalette, kEntryBlock};
    cPaletteEntries m_StagePalette{kStagePalette, kEntryBlock};
};

TEST_F(PaletteEntriesTest, CutAndInsertCopiedMovesTheEntry)
{
    cStageEditState& state = StageEditState;
    // c5 is cut (TRUE) and inserted before entry 2, which gives c0, c1, c5, c2, c3, c4, c6 …. The
    // selection ends at 2, on the moved entry, and the clipboard is emptied because a cut entry is
    // inserted only once.
    m_Common.Pick(5);
    m_Common.CopyEntry(5, TRUE);
    m_Common.Pick(2);
    m_Common.InsertCopied(2);
    m_Common.UpdatePen();  // the window's follow-up
    EXPECT_EQ(Numbered("c", {0, 1, 5, 2, 3, 4, 6, 7, 8, 9}), Names(g_CommonPalette.m_vBlock));
    EXPECT_EQ(0, state.m_bClipValid);
    EXPECT_EQ(2, state.m_nSelIndex);
    // The pen follows the selection after UpdatePen, so its entry 0 is c5.
    EXPECT_EQ("c5", std::string(state.m_PenBlock.At(0).m_strName.GetStr()));
}

TEST_F(PaletteEntriesTest, CutInTheStagePaletteMovesToTheCommonOneWithoutItsInheritance)
{
    // s4 inherits from common entry 4. After the cut, the stage list shrinks to nine entries, and
    // the entry inserted at common index 3 loses that link.
    g_Stage.m_vPltBlock.At(4).m_nInheritSrc = kInheritFromCommon;
    g_Stage.m_vPltBlock.At(4).m_nInheritIdx = 4;
    m_StagePalette.CopyEntry(4, TRUE);
    m_Common.InsertCopied(3);
    EXPECT_EQ(Numbered("s", {0, 1, 2, 3, 5, 6, 7, 8, 9}), Names(g_Stage.m_vPltBlock));
    ASSERT_EQ(11, g_CommonPalette.m_vBlock.GetSize());
    EXPECT_EQ("s4", std::string(g_CommonPalette.m_vBlock.At(3).m_strName.GetStr()));
    EXPECT_EQ(kInheritNone, g_CommonPalette.m_vBlock.At(3).m_nInheritSrc);
    EXPECT_EQ(0, StageEditState.m_bClipValid);
    EXPECT_EQ(1, StageEditState.m_bStageChanged);
}

TEST_F(PaletteEntriesTest, PasteInTheStagePaletteKeepsCommonInheritanceOnly)
{
    struct Case {
        int nSource;
        int nKept;
    } cases[] = {{kInheritFromCommon, kInheritFromCommon}, {kInheritFromStage, kInheritNone}};
    for (const Case& c : cases) {
        g_Stage.m_vPltBlock.At(6).m_nInheritSrc = static_cast<BYTE>(c.nSource);
        m_StagePalette.CopyEntry(6, FALSE);
        m_StagePalette.PasteEntry(20);  // past the end: the last entry
        // Paste overwrites and does not insert, so entry 9 now carries s6's name.
        EXPECT_EQ("s6", std::string(g_Stage.m_vPltBlock.At(9).m_strName.GetStr()));
        EXPECT_EQ(c.nKept, g_Stage.m_vPltBlock.At(9).m_nInheritSrc) << c.nSource;
    }
}

TEST_F(PaletteEntriesTest, DeleteMovesTheSelectionAndTheClipboard)
{
    cStageEditState& state = StageEditState;
    m_Common.Pick(4);
    m_Common.DeleteEntry(4);
    EXPECT_EQ(0, state.m_nSelIndex);  // the picked entry went: the empty entry

    // After the earlier delete the list is c0 … c3, c5 … c9. Picking 6 (c7), clipping 8 (c9) and
    // deleting 2 lowers both indexes by one, to 5 and 7. The selection still names c7.
    m_Common.Pick(6);
    m_Common.CopyEntry(8, FALSE);
    m_Common.DeleteEntry(2);
    EXPECT_EQ(5, state.m_nSelIndex);
    EXPECT_EQ(7, state.m_nClipIndex);
    EXPECT_EQ("c7", std::string(state.m_PenBlock.At(0).m_strName.GetStr()));
    m_Common.DeleteEntry(7);  // the clipboard's source
    EXPECT_EQ(0, state.m_bClipValid);

    m_Common.InsertNew(3);  // a new entry at the selection shifts a later clipboard
    m_Common.CopyEntry(5, FALSE);
    m_Common.InsertNew(2);
    // InsertNew at 2 comes before clipboard index 5, so the clipboard index rises to 6.
    EXPECT_EQ(6, state.m_nClipIndex);

    m_Common.DeleteEntry(0);  // the empty entry stays
    EXPECT_EQ("c0", std::string(g_CommonPalette.m_vBlock.At(0).m_strName.GetStr()));
}

TEST_F(PaletteEntriesTest, CountChangeKeepsOrAddsDefaultEntriesAndEmptiesTheClipboard)
{
    // New stage entries default to inheriting from the common palette. SetLastIndex(3) cuts the
    // stage list to s0 … s3 and empties the clipboard, even though its source, entry 2, survives.
    g_PrjOption.InheritSrc(kInheritStage, kEntryBlock) = kInheritFromCommon;
    Fill(g_CommonPalette.m_vBlock, "c", 15);
    m_StagePalette.CopyEntry(2, FALSE);
    m_StagePalette.SetLastIndex(3);
    EXPECT_EQ(Numbered("s", {0, 1, 2, 3}), Names(g_Stage.m_vPltBlock));
    EXPECT_EQ(0, StageEditState.m_bClipValid);

    Fill(g_Stage.m_vPltBlock, "s", 10);
    // Last index 20 means 21 entries. The new entries 10 … 20 get their inheritance from the
    // project option set above.
    m_StagePalette.SetLastIndex(20);
    ASSERT_EQ(21, g_Stage.m_vPltBlock.GetSize());
    for (int i = 10; i <= 20; ++i) {
        const cEdBlock& entry = g_Stage.m_vPltBlock.At(i);
        // Common entries 10 … 14 exist: the same number is the parent; past them none.
        EXPECT_EQ(i < 15 ? kInheritFromCommon : kInheritNone, entry.m_nInheritSrc) << i;
        EXPECT_EQ(i < 15 ? i : 0, entry.m_nInheritIdx) << i;
    }
    EXPECT_EQ(1, StageEditState.m_bStageChanged);
}

TEST(EntryMenuTest, EntryZeroOffersOnlyTheItemsThatAddAtTheEnd)
{
    // The order of kItems matches the character positions in each pszEnabled string.
    const unsigned kItems[] = {ID_ENTRY_EDIT,          ID_ENTRY_CUT,        ID_ENTRY_COPY,
                               ID_ENTRY_PASTE,         ID_ENTRY_INSERT_COPIED, ID_ENTRY_INSERT_NEW,
                               ID_ENTRY_DELETE,        ID_ENTRY_APPEND_COPIED, ID_ENTRY_APPEND_NEW};
    struct Case {
        int n, bClipValid, bClipCut;
        const char* pszEnabled;  // one character per item of kItems
    } cases[] = {
        {0, 0, 0, "........1"},
        {0, 1, 0, ".......11"},
        {2, 0, 0, "111..11.1"},
        {2, 1, 0, "111111111"},
        {2, 1, 1, "111.11111"},  // a cut entry is inserted, not pasted
    };
    // Entry 0 enables only the append items: append-new always, and append-copied only with a
    // valid clipboard. Entry 2 without a clipboard turns off paste, insert-copied and
    // append-copied.
    for (const Case& c : cases) {
        std::string enabled;
        for (unsigned nId : kItems) enabled += EntryMenuItemEnabled(nId, c.n, c.bClipValid, c.bClipCut) ? '1' : '.';
        EXPECT_EQ(c.pszEnabled, enabled) << c.n << " " << c.bClipValid << c.bClipCut;
    }
}

// nDest names the element, counted in the original list, before which the range lands. Moving 3 …
// 5 to 4 or 6 changes nothing, and nDest 10 appends. Copy-insert of 2 … 4 at 3 puts the copy
// before the old 3. Delete ignores nDest.
TEST(MoveRangeTest, MovesCopiesAndDeletesRanges)
{
    struct Case {
        int nFrom, nTo, nDest, nOperation;
        std::vector<int> expected;
    } cases[] = {
        {2, 3, 6, kMoveEntries, {0, 1, 4, 5, 2, 3, 6, 7, 8, 9}},
        {6, 7, 2, kMoveEntries, {0, 1, 6, 7, 2, 3, 4, 5, 8, 9}},
        {3, 5, 4, kMoveEntries, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {3, 5, 6, kMoveEntries, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {2, 3, 10, kMoveEntries, {0, 1, 4, 5, 6, 7, 8, 9, 2, 3}},
        {2, 3, 10, kCopyInsertEntries, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3}},
        {2, 4, 3, kCopyInsertEntries, {0, 1, 2, 2, 3, 4, 3, 4, 5, 6, 7, 8, 9}},
        {8, 9, 1, kDeleteEntries, {0, 1, 2, 3, 4, 5, 6, 7}},
        {5, 3, 1, kMoveEntries, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},  // first above last: nothing
        {5, 3, 8, kCopyInsertEntries, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        cVector<int> list;
        for (int i = 0; i < 10; ++i) list.push_back(i);
        MoveRange(list, c.nFrom, c.nTo, c.nDest, c.nOperation);
        EXPECT_EQ(c.expected, std::vector<int>(list.begin(), list.end()))
            << c.nFrom << "～" << c.nTo << " → " << c.nDest << " op " << c.nOperation;
    }
}

}  // namespace
