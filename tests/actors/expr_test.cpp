/*
 * Tests the script evaluator that ExecCode runs for a computer character: operator precedence,
 * clamping of results, error texts, status assignments with their limits and side effects,
 * variable scopes and targets, the code commands, and the error box. ExprTest builds a fresh stage
 * per test and points the evaluator's error sink at Capture, so each reported text lands in
 * s_Messages instead of a box. TearDown clears the sink before the stage goes, and the last test
 * clears it on purpose to see the box.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "actor_fixture.h"
#include "executors.h"
#include "expr.h"
#include "game_random.h"
#include "message_box_watcher.h"
#include "report_fixture.h"
#include "stage_values.h"

namespace {

// Error texts reported during a test; Capture takes only the text, so they collect here, and SetUp
// and each table case clear the vector.
std::vector<std::string> s_Messages;

void Capture(const char* pszMessage)
{
    s_Messages.push_back(pszMessage);
}

// The evaluator on the fixture stage: player 1 and a computer character with HP 40 of 50,
// both capturing the error texts.
class ExprTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        // 20 x 15 cells with N = 1 step per frame.
        m_pStage.reset(new cActorStage(20, 15, 1));
        m_pPlayer = &m_pStage->AddPlayer(MakeEntry(), 2, 5);
        cEdChara entry = MakeEntry(50);
        // The character's maximum HP is 50 and its HP 40, so "hp = 500" clamps to 50 and "my.hp +
        // 1" gives 41.
        m_pChara = &m_pStage->AddChara(entry, 5, 5, 10);
        m_pChara->m_nHP = 40;
        // Zero-filled stage variables make S-names read 0 and give the bound past which "S999" is
        // out of range.
        m_pStage->m_Scene.m_StageVars.assign(kStageVarCount, 0);
        s_Messages.clear();
        SetExprErrorSink(Capture);
    }
    void TearDown() override
    {
        // The sink goes back to null before the stage is destroyed, leaving the default error box
        // for any later code.
        SetExprErrorSink(nullptr);
        m_pStage.reset();
        ReportFixture::TearDown();
    }

    // Unprefixed names such as v1 or hp refer to the computer character; the answer is 1 on
    // success and 0 on an error.
    int Run(const std::string& code) { return ExecCode(code.c_str(), *m_pChara); }

    std::unique_ptr<cActorStage> m_pStage;
    cPlayer* m_pPlayer = nullptr;
    cComChara* m_pChara = nullptr;
};

TEST_F(ExprTest, TheLanguageAsTheTableHasIt)
{
    // Worked rows: "2 + 3 * 4" gives 14 by precedence, "10 - 4 - 3" gives 3 left to right, "-7 /
    // 2" truncates to -3, 2000000 clamps to 999999, and an overflowing "2147483647 + 1" gives
    // -999999. "v1=5" without spaces is one word, so nothing is assigned. Some failing codes still
    // assign: "3 + (5 % 0)" leaves v1 at 3 and "4 =" leaves 4.
    const struct {
        std::string code;
        int result;  // ExecCode's answer
        int v1;      // v1 afterwards (starts at 7)
        const char* message;
    } cases[] = {
        {"v1 = 2 + 3 * 4", 1, 14, ""},
        {"v1 = 10 - 4 - 3", 1, 3, ""},
        {"v1 = 7 % -3", 1, 1, ""},
        {"v1 = -7 / 2", 1, -3, ""},
        {"v1 = ( 2 + 3 ) * 4", 1, 20, ""},
        {"v1 = ((1 + 2) * (3 + 4))", 1, 21, ""},
        {"v1 = 2000000", 1, 999999, ""},
        {"v1=5", 1, 7, ""},
        {"v1 = 1.5", 1, 5, ""},
        {"v1 = unknown + 3", 1, 3, ""},
        {"v1 = 5 / 0", 0, 7, "0除算が行われました！(v1 = 5 / 0)"},
        {"v1 = 3 + (5 % 0)", 0, 3, "0除算が行われました！(v1 = 3 + (5 % 0))"},
        {"v1 = (2 + 3", 0, 7, "\")\"が見つかりません！"},
        {"v1 = rand(1)", 0, 7, "関数 rand の引数が不正です！"},
        {"v1 = rand()", 0, 7, "関数 rand の引数が不正です！"},
        {"v1 = rand(1,2,3)", 0, 7, "関数 rand の引数が不正です！"},
        {"foo.v1 = 3", 0, 7, "オブジェクト \"foo.\" が認識できません！"},
        {"v1 = -2147483648 / -1", 1, -999999, ""},
        {"v1 = -2147483648 % -1", 1, 0, ""},
        {"v1 = 2147483647 + 1", 1, -999999, ""},
        {"v1 = 99999999999999999999", 1, 999999, ""},
        {"v1 = C-1", 0, 7, "変数 \"C-1\" は範囲外です！"},
        {"v1 = S999", 0, 7, "変数 \"S999\" は範囲外です！"},
        {"v1 = v2 = 3", 0, 0, "\"=\" の左側に代入先がありません！"},
        {"v1 = sys.hp", 0, 7, "\"sys.hp\" はキャラの値ではありません！"},
        {"+ 3", 0, 7, "演算子 \"+\" の左右に値がありません！"},
        {"v1 = 3 * * 2", 0, 7, "演算子 \"*\" の左右に値がありません！"},
        {"v1 = 4 =", 0, 4, "演算子 \"=\" の左右に値がありません！"},
        {"v1 = " + std::string(4096, '1'), 0, 7, "コードが長すぎます！(4096 バイトまで)"},
    };
    for (const auto& c : cases) {
        // v1 starts at 7 so a case that never assigns shows 7; v2 is reset for "v1 = v2 = 3".
        m_pChara->m_vVars[1] = 7;
        m_pChara->m_vVars[2] = 0;
        s_Messages.clear();
        EXPECT_EQ(c.result, Run(c.code)) << c.code;
        EXPECT_EQ(c.v1, m_pChara->m_vVars[1]) << c.code;
        // The evaluator's error flag must be set exactly when ExecCode answered 0.
        EXPECT_EQ(c.result == 0 ? 1 : 0, ExprErrorFlag()) << c.code;
        if (*c.message) {
            ASSERT_EQ(1u, s_Messages.size()) << c.code;
            EXPECT_EQ(c.message, s_Messages[0]) << c.code;
        } else {
            EXPECT_TRUE(s_Messages.empty()) << c.code << ": " << (s_Messages.empty() ? "" : s_Messages[0]);
        }
    }
}

TEST_F(ExprTest, NestingLimitAndBracketsInsideWords)
{
    // 128 nested brackets are the allowed depth; 129 must fail with the depth text.
    std::string deep = "v1 = " + std::string(128, '(') + "9" + std::string(128, ')');
    EXPECT_EQ(1, Run(deep));
    EXPECT_EQ(9, m_pChara->m_vVars[1]);
    std::string tooDeep = "v1 = " + std::string(129, '(') + "8" + std::string(129, ')');
    EXPECT_EQ(0, Run(tooDeep));
    ASSERT_EQ(1u, s_Messages.size());
    EXPECT_EQ("括弧と関数の入れ子が深すぎます！(128 段まで)", s_Messages[0]);
    // Not a function: the brackets stay in the word, which reads as 0.
    s_Messages.clear();
    EXPECT_EQ(1, Run("v1 = x(3)"));
    EXPECT_EQ(0, m_pChara->m_vVars[1]);
    // Without spaces "rand(1,6)" is part of one word, so no argument error is reported.
    EXPECT_EQ(1, Run("v1=rand(1,6)"));
    EXPECT_TRUE(s_Messages.empty());
}

TEST_F(ExprTest, RandUsesTheGameGeneratorWithinBothBoundsInEitherOrder)
{
    // Bounds given high first must still yield values in 1..6 across 200 draws.
    GameSrand(5);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(1, Run("v1 = rand(6,1)"));
        ASSERT_GE(m_pChara->m_vVars[1], 1);
        ASSERT_LE(m_pChara->m_vVars[1], 6);
    }
    GameSrand(5);
    // Reseeding with 5 and comparing against GameRandBetween(1, 6) shows that rand draws from the
    // game generator.
    const int nFirst = GameRandBetween(1, 6);
    GameSrand(5);
    Run("v1 = rand(1, 6)");
    EXPECT_EQ(nFirst, m_pChara->m_vVars[1]);
    EXPECT_EQ(1, Run("v1 = rand(-2147483648, 2147483647)"));  // the span in 64 bits
}

TEST_F(ExprTest, StatusesClampAndTheirHooks)
{
    cChara& c = *m_pChara;
    // Limits seen here: hp clamps to the maximum 50, z and stop to 0, imp to 20, mhp to at least 1
    // with HP following down, cid to 99 and mark to 119.
    EXPECT_EQ(1, Run("hp = 500"));
    EXPECT_EQ(50, c.m_nHP);
    EXPECT_EQ(1, Run("z = -3 imp = 100"));  // two assignments, one after the other
    EXPECT_EQ(0, c.m_Entry.m_nZ);
    EXPECT_EQ(20, c.m_Entry.m_nBodyImpact);
    EXPECT_EQ(1, Run("mhp = 0"));
    EXPECT_EQ(1, c.m_Entry.m_nHp);
    EXPECT_EQ(1, c.m_nHP);
    EXPECT_EQ(1, Run("mhp = 30 hp = 0"));
    EXPECT_EQ(1, Run("msp = 5"));
    EXPECT_LE(c.m_nSP, 5);
    EXPECT_GE(c.m_nSP, 1);
    EXPECT_EQ(1, Run("cid = 300 mark = 1000 stop = -5"));
    EXPECT_EQ(99, c.m_Entry.m_nCharaId);
    EXPECT_EQ(119, c.m_Entry.m_nMark);
    EXPECT_EQ(0, c.m_Entry.m_nStopEase);

    // hp below 1 on another character: the pending death; on itself: none.
    m_pStage->m_Scene.m_bHpCheck = 0;
    EXPECT_EQ(1, Run("hp = 0"));
    EXPECT_EQ(0, m_pStage->m_Scene.m_bHpCheck);
    EXPECT_EQ(1, Run("pl.hp = 0"));
    EXPECT_EQ(1, m_pStage->m_Scene.m_bHpCheck);
    EXPECT_EQ(0, m_pPlayer->m_nHP);

    // sight: the player's range and radius change (its mask needs the Game's pictures, which
    // this stage has not), a computer character's do not.
    const int nComSight = m_pChara->m_nSight;
    EXPECT_EQ(1, Run("sight = 10"));
    EXPECT_EQ(nComSight, m_pChara->m_nSight);
    EXPECT_EQ(1, Run("pl.sight = 50"));
    // The player's sight 50 is stored as range 40, giving a sight radius of 640.
    EXPECT_EQ(40, m_pPlayer->m_Entry.m_nSightRange);
    EXPECT_EQ(640, m_pPlayer->m_nSight);

    // scrlx re-applies the auto-scroll with its on/off state.
    m_pStage->m_Scene.m_ScrollX.SetAutoScroll(TRUE, 10);
    // With auto-scroll on, 600 becomes a stored speed of 480 and a scroll speed of 48.0.
    EXPECT_EQ(1, Run("scrlx = 600"));
    EXPECT_EQ(480, g_StageValues.nScrollSpeedX);
    EXPECT_DOUBLE_EQ(48.0, m_pStage->m_Scene.m_ScrollX.dSpeed);
}

TEST_F(ExprTest, VariablesTargetsLivesAndTheGauges)
{
    cChara& c = *m_pChara;
    m_pStage->m_Scene.m_StageVars[1] = 41;
    // S1 is the stage variable 41 and C3 the common variable in the save data, so C3 becomes 42.
    EXPECT_EQ(1, Run("C3 = S1 + 1"));
    EXPECT_EQ(42, g_SaveData.m_vCommonVars[3]);

    c.SetTarget(nullptr);
    // No target: "tg." fails with the error flag set but no text.
    EXPECT_EQ(0, Run("tg.hp = 0"));
    EXPECT_TRUE(s_Messages.empty());
    EXPECT_EQ(1, ExprErrorFlag());
    c.SetTarget(m_pPlayer);
    EXPECT_EQ(1, Run("tg.v2 = my.hp + 1"));
    EXPECT_EQ(41, m_pPlayer->m_vVars[2]);

    g_SaveData.m_nLives = kInfiniteLives;
    // With infinite lives, life reads 0 and assigning it changes nothing.
    EXPECT_EQ(1, Run("v1 = life life = 5"));
    EXPECT_EQ(0, c.m_vVars[1]);
    EXPECT_EQ(kInfiniteLives, g_SaveData.m_nLives);
    g_SaveData.m_nLives = 3;
    // Lives clamp to 99 and the score to 0.
    EXPECT_EQ(1, Run("life = life + 200 score = -5"));
    EXPECT_EQ(99, g_SaveData.m_nLives);
    EXPECT_EQ(0, g_SaveData.m_nScore);

    // HP changed by the code: the gauge shows the change; a failed code shows none.
    c.m_HPGauge = GAUGEVIEW();
    // A successful HP change starts the gauge counter; the failing code below leaves it at 0,
    // although its HP assignment comes before the error.
    EXPECT_EQ(1, Run("hp = hp - 10"));
    EXPECT_GT(c.m_HPGauge.nCounter, 0);
    c.m_HPGauge = GAUGEVIEW();
    EXPECT_EQ(0, Run("hp = hp - 10 v1 = 1 / 0"));
    EXPECT_EQ(0, c.m_HPGauge.nCounter);
}

TEST_F(ExprTest, TheCodeCommandAndItsItemCommandRunTheText)
{
    // Kind 36 is the command carrying code text; run by a new character's trigger-0 flow in one
    // frame, it adds 3 to S4.
    cEdCommand code = MakeCommand(36);
    code.m_strText.Set("S4 = S4 + 3");
    cEdChara entry = MakeEntry();
    entry.m_vFlow.push_back(MakeFlow(0, {code}));
    m_pStage->AddChara(entry, 8, 5, 11);
    m_pStage->RunFrame();
    EXPECT_EQ(3, m_pStage->m_Scene.m_StageVars[4]);

    code.m_bItemCmd = 1;
    // The same text as an item command of kind 21 runs again, so S4 reaches 6.
    code.m_nKind = 21;
    EXPECT_EQ(0, RunItemCommand(*m_pChara, code));
    EXPECT_EQ(6, m_pStage->m_Scene.m_StageVars[4]);
}

TEST_F(ExprTest, TheGameShowsErrorsInAnErrorBox)
{
    SetExprErrorSink(nullptr);
    // With no sink the error goes to a message box, which the watcher records and answers with
    // IDOK.
    MessageBoxWatcher watcher(IDOK);
    EXPECT_EQ(0, Run("v1 = 5 / 0"));
    const std::vector<SeenMessageBox> seen = watcher.Seen();
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ("エラー", seen[0].caption);
    EXPECT_EQ("0除算が行われました！(v1 = 5 / 0)", seen[0].text);
}

}  // namespace
