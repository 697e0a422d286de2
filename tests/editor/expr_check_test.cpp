/*
 * Checks the editor's expression checker against a table of texts, each with its expected outcome
 * and the single error message it should report, then checks computed values for precedence,
 * brackets, signed division and clamping. The fixture points the checker's error sink at Capture
 * before each test and removes it afterwards. Capture appends every reported message to
 * s_Messages, so a case can count the messages its expression produced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action_vocab.h"
#include "command_layout.h"
#include "expr_check.h"
#include "expr_lang.h"
#include "worldmap.h"

namespace {

// Shared by Capture and the tests; each case clears it so that the single-message check covers one
// expression only.
std::vector<std::string> s_Messages;

void Capture(const char* pszMessage)
{
    s_Messages.push_back(pszMessage);
}

class ExprCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_Messages.clear();
        // Installed per test so that every message reaches s_Messages; TearDown passes nullptr to
        // remove it again.
        SetExprErrorSink(Capture);
    }
    void TearDown() override { SetExprErrorSink(nullptr); }
};

TEST_F(ExprCheckTest, TextsAndOutcomes)
{
    const struct {
        const char* text;
        // 1 when CheckExpression accepts the text, 0 when it rejects it.
        int ok;
        const char* message;  // the one error box shown, or null
    } cases[] = {
        {"1 + 2 * 3", 1, nullptr},
        {"2 * 3 + 1", 1, nullptr},
        {"1 + 2 + 3", 1, nullptr},
        {"rand(1,10)", 1, nullptr},
        {"rand(10, 1)", 1, nullptr},
        {"my.hp = rand(1, (2 + 3))", 1, nullptr},
        {"C12 = 5", 1, nullptr},
        {"S1 = C2 + 1", 1, nullptr},
        {"sys.time + tg.v8 - pl.getsc", 1, nullptr},
        {"v1 = 100 / C3", 1, nullptr},  // a variable is never taken for 0
        {"rand(-2147483648, 2147483647)", 1, nullptr},
        {"-2147483648 / -1", 1, nullptr},
        {"-2147483648 % -1", 1, nullptr},
        {"+7 - -3", 1, nullptr},
        {"rand(1)", 0, "関数 rand の引数が不正です！"},
        {"rand(1, 2, 3)", 0, "関数 rand の引数が不正です！"},
        {"(1 + 2", 0, "\")\"が見つかりません！"},
        {"rand(1, 2", 0, "関数 rand で\")\"が見つかりません！"},
        {"5-3", 0, "定数 \"5-3\" が認識できません！"},
        {"hp2", 0, "定数 \"hp2\" が認識できません！"},
        {"foo(1)", 0, "定数 \"foo(1)\" が認識できません！"},
        {"xy.hp", 0, "オブジェクト \"xy.\" が認識できません！"},
        {"10 / (5 - 5)", 0, "0除算が行われました！(10 / 0)"},
        {"7 % 0", 0, "0除算が行われました！(7 % 0)"},
        {"+ 5", 0, "演算子 \"+\" の左右に値がありません！"},
        {"5 +", 0, "演算子 \"+\" の左右に値がありません！"},
        {"1 + + 2", 0, "演算子 \"+\" の左右に値がありません！"},
        {"5 = 3", 0, "\"=\" の左側に代入先がありません！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this clear, a message from the previous case would break this case's count of
        // exactly one.
        s_Messages.clear();
        EXPECT_EQ(c.ok, CheckExpression(c.text, 0));
        if (c.message) {
            // ASSERT ends this case before s_Messages[0] is read from an empty list.
            ASSERT_EQ(1u, s_Messages.size());
            EXPECT_EQ(c.message, s_Messages[0]);
        } else {
            EXPECT_TRUE(s_Messages.empty());
        }
    }
}

TEST_F(ExprCheckTest, ValuesFollowPrecedenceAndBrackets)
{
    EXPECT_EQ(7, ExpandExpression("1 + 2 * 3", 0));
    EXPECT_EQ(9, ExpandExpression("(1 + 2) * 3", 0));
    // Division truncates toward zero: 7 / -3 is -2.33, taken as -2. The remainder keeps 7 = -3 *
    // -2 + 1, so 7 % -3 is 1.
    EXPECT_EQ(-2, EvalFlatExpression("7 / -3", 0));
    EXPECT_EQ(1, EvalFlatExpression("7 % -3", 0));
    EXPECT_EQ(999999, ExpandExpression("C1 = 5000000", 0));  // clamped into the variable range
    // With both bounds equal to 3 the random range holds one value, so the result is fixed.
    const int v = ExpandExpression("rand(3, (1 + 2))", 0);
    EXPECT_EQ(3, v);
    EXPECT_TRUE(s_Messages.empty());
}

TEST_F(ExprCheckTest, ConditionVocabularyTables)
{
    // These are spot checks of fixed vocabulary tables at chosen indexes.
    EXPECT_STREQ("1 キャラ変数-1", g_apszCharaVariables[0]);
    EXPECT_STREQ("8 キャラ変数-8", g_apszCharaVariables[7]);
    EXPECT_STREQ("", g_apszCharaVariables[8]);
    EXPECT_STREQ("でないなら", g_apszCondSenses[1]);
    EXPECT_STREQ("X ％", g_apszStatusOperations[6]);
    EXPECT_STREQ("より下", g_apszWorldComparisons[5]);
}

}  // namespace
