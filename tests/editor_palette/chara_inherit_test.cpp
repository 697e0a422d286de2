// The chara pages' enable rules: inherit groups lock their controls, computer-only controls
// follow 操作, and the control choice stays locked for a placed chara and the default.
#include <gtest/gtest.h>

#include <set>

#include "chara_inherit.h"

namespace {

TEST(CharaInheritTest, EveryFlagOfThePagesHasOneGroup)
{
    std::set<int> flags;
    for (int nPage = 0; nPage < kCharaEntryPageCount; ++nPage) {
        const CHARA_PAGE_RULES& rules = CharaPageRules(nPage);
        for (int g = 0; g < rules.nGroups; ++g) {
            EXPECT_TRUE(flags.insert(rules.pGroups[g].nFlag).second);
            EXPECT_NE(rules.pGroups[g].awCtrls[0], 0);
        }
        for (int i = 0; i < rules.nComputerOnly; ++i) EXPECT_GE(CharaInheritFlagOfCtrl(nPage, rules.pComputerOnly[i]), 0);
    }
    EXPECT_EQ(flags.size(), static_cast<size_t>(kCharaFlowsFlag));  // flags 0..35; 36 is the flow page's
    EXPECT_EQ(*flags.rbegin(), kCharaFlowsFlag - 1);
}

TEST(CharaInheritTest, EnableRulesByFlagsControlAndTarget)
{
    struct Case {
        int nPage;
        WORD wId;
        int nSetFlag;  // -1 none
        BYTE nControl;
        BOOL bLockControl;
        BOOL bEnabled;
    } const cases[] = {
        {0, 1002, -1, 1, FALSE, TRUE},   // name
        {0, 1002, 0, 1, FALSE, FALSE},   // inherited name
        {0, 1002, 1, 1, FALSE, TRUE},    // another group's flag
        {0, 1044, -1, 1, FALSE, TRUE},   // conditions of a computer chara
        {0, 1044, -1, 0, FALSE, FALSE},  // of a player chara
        {0, 1259, -1, 0, FALSE, FALSE},  // clone count of a player chara
        {0, 1259, 6, 1, FALSE, FALSE},   // inherited clone count
        {0, 1256, -1, 1, FALSE, TRUE},   // 操作 of a palette entry
        {0, 1256, -1, 1, TRUE, FALSE},   // of a placed chara or the default
        {0, 1257, -1, 0, TRUE, FALSE},
        {1, 1262, -1, 0, FALSE, FALSE},  // block combo of a player chara
        {1, 1262, -1, 1, FALSE, TRUE},
        {1, 1263, 10, 1, FALSE, FALSE},  // anime set inherited
        {1, 1263, 3, 1, FALSE, TRUE},    // page 1's chara ID flag leaves page 2's 1263 alone
        {2, 1061, 23, 1, FALSE, FALSE},  // HP inherited
        {2, 1071, -1, 0, FALSE, FALSE},  // score of a player chara
        {2, 1071, 34, 1, FALSE, FALSE},
        {2, 1071, -1, 1, FALSE, TRUE},
        {2, 1099, 23, 0, TRUE, TRUE},    // in no table
        {7, 1002, 0, 0, TRUE, TRUE},     // no such page
    };
    for (const Case& c : cases) {
        cEdChara chara;
        chara.m_nControl = c.nControl;
        chara.m_bbInherit.assign(kCharaInheritFlagCount, 0);
        if (c.nSetFlag >= 0) chara.m_bbInherit[static_cast<size_t>(c.nSetFlag)] = 1;
        EXPECT_EQ(CharaPageCtrlEnabled(c.nPage, c.wId, chara, c.bLockControl), c.bEnabled)
            << "page " << c.nPage << " id " << c.wId << " flag " << c.nSetFlag;
    }
    cEdChara shortFlags;  // a damaged record with fewer flags reads the missing ones as clear
    shortFlags.m_bbInherit.clear();
    EXPECT_TRUE(CharaPageCtrlEnabled(2, 1061, shortFlags, FALSE));
}

}  // namespace
