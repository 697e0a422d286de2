// What the entry pages offer for each edit target, and where an apply writes the chara.
#include <gtest/gtest.h>

#include <string>

#include "action_vocab.h"
#include "entry_targets.h"
#include "saved_project_records.h"
#include "stage.h"
#include "stage_edit_state.h"

namespace {

// Counts the entries of a list that ends with an entry whose first character is zero; the list
// must end with such an entry, or the loop reads past its end.
int CountItems(const char* const* ppsz)
{
    int n = 0;
    while (ppsz[n][0]) ++n;
    return n;
}

TEST(EntryTargetsTest, SourcesLabelAndLocksByTarget)
{
    // Each row gives an edit target index with its expected source count and flags; 9 lies outside
    // 0 to 3 and is expected to behave like target 3.
    struct {
        int nTarget, nSources;
        BOOL bChoose, bNumbered, bLock;
    } const cases[] = {
        {0, 3, TRUE, FALSE, TRUE},   // placed: all three sources, 操作 locked, no label
        {1, 2, TRUE, TRUE, FALSE},   // stage palette: 継承しない, コモンパレット
        {2, 1, FALSE, TRUE, FALSE},  // common palette: 継承しない only, combos disabled
        {3, 1, FALSE, FALSE, TRUE},  // project default
        {9, 1, FALSE, FALSE, TRUE},  // damaged: as the default
    };
    for (const auto& c : cases) {
        const EDIT_TARGET& t = GetEditTarget(c.nTarget);
        // Streaming the target index into each check names the failing row in the message.
        EXPECT_EQ(CountItems(t.ppszInheritSources), c.nSources) << c.nTarget;
        EXPECT_STREQ(t.ppszInheritSources[0], "継承しない");
        EXPECT_EQ(t.bChooseSource, c.bChoose) << c.nTarget;
        EXPECT_EQ(t.bNumbered, c.bNumbered) << c.nTarget;
        EXPECT_EQ(t.bLockControl, c.bLock) << c.nTarget;
    }
}

TEST(EntryTargetsTest, ApplyWritesWhereTheTargetKeepsTheChara)
{
    // The stage palette and both changed flags are copied here and put back at the end, since
    // every apply below writes into globals.
    SavedProjectRecords saved;
    const cVector<cEdChara> stagePalette = g_Stage.m_vPltChara;
    const int bStageChanged = StageEditState.m_bStageChanged;
    const int bCommonChanged = StageEditState.m_bCommonChanged;

    cEdChara edit;
    edit.m_strName.Set("編集後");
    edit.m_nHp = 77;
    // Entry 1 of the three-entry list copy is renamed, so the first apply can show that the whole
    // list is written, not just the edited entry.
    cVector<cEdChara> listCopy(3);
    listCopy[1].m_strName.Set("別の編集");

    StageEditState.m_bCommonChanged = 0;
    // Target 2 replaces the common palette with the list copy, puts the edit at index 2 and sets
    // only the common changed flag.
    ApplyEntryEdit(2, 2, edit, listCopy, nullptr);
    ASSERT_EQ(g_CommonPalette.m_vChara.GetSize(), 3);
    EXPECT_EQ(g_CommonPalette.m_vChara[2].m_nHp, 77);
    EXPECT_EQ(g_CommonPalette.m_vChara[1].m_strName.Std(), "別の編集");  // edits of stepped entries go too
    EXPECT_EQ(StageEditState.m_bCommonChanged, 1);

    StageEditState.m_bStageChanged = 0;
    // Target 1 writes the edit into entry 1 of the stage palette.
    ApplyEntryEdit(1, 1, edit, listCopy, nullptr);
    EXPECT_EQ(g_Stage.m_vPltChara[1].m_strName.Std(), "編集後");
    EXPECT_EQ(StageEditState.m_bStageChanged, 1);

    cEdChara placed;
    StageEditState.m_bStageChanged = 0;
    // Target 0 writes into the placed chara given by pointer and marks the stage changed.
    ApplyEntryEdit(0, 0, edit, listCopy, &placed);
    EXPECT_EQ(placed.m_nHp, 77);
    EXPECT_EQ(StageEditState.m_bStageChanged, 1);

    // Target 3 writes the project default chara.
    ApplyEntryEdit(3, 0, edit, listCopy, nullptr);
    EXPECT_EQ(g_PrjOption.m_DefaultChara.m_nHp, 77);

    g_Stage.m_vPltChara = stagePalette;
    StageEditState.m_bStageChanged = bStageChanged;
    StageEditState.m_bCommonChanged = bCommonChanged;
}

}  // namespace
