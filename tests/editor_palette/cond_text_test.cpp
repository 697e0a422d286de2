// Condition sentences in both owner vocabularies, the flow and key-condition rows, and the
// wrap-around step of ← and →.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "action_vocab.h"
#include "command_layout.h"
#include "cond_text.h"
#include "entry_step.h"
#include "flow_rows.h"
#include "text_records.h"

namespace {

using CondSentenceTest = TextRecordsTest;

// One condition case: setUp fills a default cEdCond, and the two strings are the sentences
// expected from the chara and player owner lists.
struct CondCase {
    std::function<void(cEdCond&)> setUp;
    const char* pszChara;   // in a chara sheet
    const char* pszPlayer;  // in a block or item sheet; null: the chara text with "主人公" for "自分"
};

// Gives the sentence expected with the player vocabulary. An explicit pszPlayer wins; otherwise
// every "自分" in the chara text becomes "主人公". For example, "自分 の HP" gives "主人公 の HP". The search
// restarts from the front after each replacement, which ends because "主人公" holds no "自分".
std::string PlayerText(const CondCase& k)
{
    if (k.pszPlayer) return k.pszPlayer;
    std::string text = k.pszChara;
    const std::string self = "自分";
    for (size_t i = text.find(self); i != std::string::npos; i = text.find(self)) text.replace(i, self.size(), "主人公");
    return text;
}

// Starts the text as "old" so the checks show that MakeCondSentence replaces the text rather than
// appending to it: the empty condition must end up as "", not "old".
std::string Sentence(const cEdCond& cond, const char* const* ppszOwners)
{
    cString text("old");
    MakeCondSentence(text, cond, ppszOwners);
    return text.Std();
}

TEST_F(CondSentenceTest, EveryKindInBothOwnerVocabularies)
{
    // The first case leaves the condition at its defaults, which must give an empty sentence in
    // both vocabularies.
    const std::vector<CondCase> cases = {
        {[](cEdCond&) {}, "", ""},
        {[](cEdCond& c) { c.m_nKind = 1; c.m_nVar = 2; c.m_nValue = 5; c.m_nCompare = 2; },
         "コモン変数条件 ： 「002 残り」 が 5 以上", nullptr},
        {[](cEdCond& c) { c.m_nKind = 2; c.m_nVar = 1; c.m_nValue = -1; c.m_nCompare = 1; },
         "ステージ変数条件 ： 「001 スイッチ」 が -1 でない", nullptr},
        {[](cEdCond& c) { c.m_nKind = 3; c.m_nVar = 8; c.m_nValue = 0; c.m_nCompare = 5; },
         "キャラ変数条件 ： キャラ変数 「8 キャラ変数-8」が 0 より下", nullptr},
        {[](cEdCond& c) {
             c.m_nKind = 4;
             c.m_nLeftState = 1;
             c.m_nValue = 100;
             c.m_bPercent = 1;
             c.m_nCompare = 2;
         },
         "ステータス条件 ： 自分 の HP が 100% 以上", "ステータス条件 ： 主人公 の HP が 100% 以上"},
        {[](cEdCond& c) {
             c.m_nKind = 4;
             c.m_nLeftWhose = 1;
             c.m_nVar = 3;
             c.m_nRightType = 1;
             // A random right side shows as min～max, here -2～9.
             c.m_nRandMin = -2;
             c.m_nRandMax = 9;
             c.m_nCompare = 3;
         },
         "ステータス条件 ： ターゲット の 「3 キャラ変数-3」 が -2～9 以下", nullptr},
        {[](cEdCond& c) {
             c.m_nKind = 4;
             c.m_nLeftWhose = 2;
             c.m_nLeftState = 3;
             c.m_nRightType = 2;
             c.m_nRightState = 14;
         },
         "ステータス条件 ： スコア が 自分 の 獲得スコア である", "ステータス条件 ： スコア が 主人公 の 獲得スコア である"},
        {[](cEdCond& c) {
             c.m_nKind = 4;
             c.m_nLeftType = 1;
             c.m_nLeftVarClass = 1;
             c.m_nVar = 1;
             c.m_nRightType = 3;
             c.m_nRightVar = 2;
             c.m_nCompare = 4;
         },
         "ステータス条件 ： 「001 スイッチ」が 「002 残り」 より上", nullptr},
        {[](cEdCond& c) {
             c.m_nKind = 4;
             c.m_nLeftState = 2;
             c.m_nRightType = 2;
             c.m_nRightWhose = 2;
             c.m_nRightState = 0;
         },
         "ステータス条件 ： 自分 の SP が 時間 である", nullptr},
        {[](cEdCond& c) { c.m_nKind = 5; c.m_nLeftState = 5; c.m_nVar = 3; },
         "ステータス条件2 ： 自分 の 巨大化 が ×9 である", "ステータス条件2 ： 主人公 の 巨大化 が ×9 である"},
        {[](cEdCond& c) { c.m_nKind = 5; c.m_nLeftWhose = 2; c.m_nLeftState = 0; c.m_nVar = 1; c.m_nCompare = 1; },
         "ステータス条件2 ： 横スクロール が オートスクロール でない", nullptr},
        {[](cEdCond& c) { c.m_nKind = 6; c.m_nLeftWhose = 1; c.m_nLeftState = 2; c.m_nCompare = 1; },
         "ステータス条件3 ： ターゲット が ブロックに乗っている(ブロックキャラも含む) でないなら", nullptr},
        {[](cEdCond& c) { c.m_nKind = 6; c.m_nLeftState = 3; },
         "ステータス条件3 ： 自分 が 画面内にいる なら", "ステータス条件3 ： 主人公 が 画面内にいる なら"},
        {[](cEdCond& c) { c.m_nKind = 7; c.m_nShape = 6; c.m_nValue = 4; c.m_nCompare = 1; },
         "距離条件 ： 円 4 外", nullptr},
        // Damaged values: empty words, "?" for a variable missing from its list.
        {[](cEdCond& c) { c.m_nKind = 9; }, "", nullptr},
        {[](cEdCond& c) { c.m_nKind = 1; c.m_nVar = 300; c.m_nCompare = 6; }, "コモン変数条件 ： 「300 ?」 が 0 ", nullptr},
        {[](cEdCond& c) { c.m_nKind = 3; c.m_nVar = 0; }, "キャラ変数条件 ： キャラ変数 「」が 0 である", nullptr},
        {[](cEdCond& c) {
             // Owner and state indexes past their lists leave their words empty instead of
             // failing.
             c.m_nKind = 4;
             c.m_nLeftWhose = 3;
             c.m_nLeftState = 40;
             c.m_nRightType = 2;
             c.m_nRightWhose = 0;
             c.m_nRightState = 30;
         },
         "ステータス条件 ： 自分 の  である", nullptr},
        {[](cEdCond& c) { c.m_nKind = 4; c.m_nLeftType = 1; c.m_nLeftVarClass = 2; c.m_nVar = 1; c.m_nRightType = 7; },
         "ステータス条件 ： 「001 ?」が である", nullptr},
        {[](cEdCond& c) { c.m_nKind = 5; c.m_nLeftState = 9; c.m_nVar = 50; }, "ステータス条件2 ： 自分 の  が  である", nullptr},
        {[](cEdCond& c) { c.m_nKind = 6; c.m_nLeftWhose = 5; c.m_nLeftState = 5; c.m_nCompare = 2; },
         "ステータス条件3 ：  が  ", nullptr},
        {[](cEdCond& c) { c.m_nKind = 7; c.m_nShape = 7; c.m_nCompare = 2; }, "距離条件 ：  0 ", nullptr},
    };
    // Each case builds a fresh condition. The second check prints the chara text so that a failing
    // player sentence names its case.
    for (const CondCase& k : cases) {
        cEdCond cond;
        k.setUp(cond);
        EXPECT_EQ(Sentence(cond, g_apszWhose), k.pszChara);
        EXPECT_EQ(Sentence(cond, g_apszPlayerWhose), PlayerText(k)) << k.pszChara;
    }
    // Checked once after all cases, the damaged ones included.
    ExpectNoBadIndex();
}

TEST(FlowRowsTest, KeyConditionRows)
{
    cEdKeyCond k;
    k.m_nPressMin = 5;
    k.m_nPressMax = 20;
    k.m_vKey[1] = 1;   // ←
    k.m_vKey[11] = 1;  // Z
    k.m_vKey[12] = 2;  // X released: not listed
    cString text;
    // Judge rules 0, 1 and 2 join the listed keys with "+", "･" and "/". Each row starts with the
    // press range min～max.
    const char* const kRows[3] = {"5～20 ： ← + Z ", "5～20 ： ← ･ Z ", "5～20 ： ← / Z "};
    for (int nRule = 0; nRule < 3; ++nRule) {
        k.m_nJudge = static_cast<BYTE>(nRule);
        KeyCondRowText(&text, 0, &k);
        EXPECT_EQ(text.Std(), kRows[nRule]);
    }
    // With the endless flag the range reads 1～∞, although the minimum is still 5.
    k.m_bPressEndless = 1;
    k.m_vKey.assign(kKeyCount, 0);
    k.m_vKey[0] = 1;
    k.m_vKey[18] = 1;
    KeyCondRowText(&text, 0, &k);
    EXPECT_EQ(text.Std(), "1～∞ ： 方n / F ");
    // When every key is released, no key is listed and only the range prefix remains.
    k.m_vKey.assign(kKeyCount, 2);
    KeyCondRowText(&text, 0, &k);
    EXPECT_EQ(text.Std(), "1～∞ ： ");
    // A short key vector from an old file reads its missing keys as untested.
    k.m_vKey.assign(3, 1);
    // Judge 7 is past the three rules, so it has no joining word and the keys are split by bare
    // spaces.
    k.m_nJudge = 7;
    KeyCondRowText(&text, 0, &k);
    EXPECT_EQ(text.Std(), "1～∞ ： 方n  ←  →");
}

// The row shows ×count of commands, then the group and the ID. Defaults show "-", group 2 and ID
// 26 show "b" and "Z", and the out-of-range 27 and 200 show nothing.
TEST(FlowRowsTest, FlowRowCountsCommandsAndNamesGroupAndId)
{
    cEdFlow flow;
    cString text;
    FlowRowText(&text, 0, &flow);
    EXPECT_EQ(text.Std(), "×0 - -");
    flow.m_vCmd.resize(12);
    flow.m_nGroup = 2;
    flow.m_nId = 26;
    FlowRowText(&text, 0, &flow);
    EXPECT_EQ(text.Std(), "×12 b Z");
    flow.m_nGroup = 27;
    flow.m_nId = 200;
    FlowRowText(&text, 0, &flow);
    EXPECT_EQ(text.Std(), "×12  ");
}

// In the range 1..9, stepping below 1 wraps to 9 and stepping past 9 wraps to 1, while inner steps
// just add. The result is both returned and written through the pointer.
TEST(EntryStepTest, AddWrapWrapsAtBothEnds)
{
    struct {
        int nFrom, nDelta, nExpected;
    } const cases[] = {{1, -1, 9}, {9, 1, 1}, {4, 1, 5}, {5, -1, 4}};
    for (const auto& c : cases) {
        int n = c.nFrom;
        EXPECT_EQ(AddWrap(&n, c.nDelta, 1, 9), c.nExpected);
        EXPECT_EQ(n, c.nExpected);
    }
}

}  // namespace
