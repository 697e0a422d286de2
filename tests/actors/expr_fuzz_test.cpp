// Random code texts through the evaluator from a fixed seed: every text ends in time, the
// error flag follows the reported errors, written values stay in their ranges and lists at
// their sizes; random well-formed arithmetic agrees with a small reference evaluator.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "actor_fixture.h"
#include "expr.h"
#include "game_random.h"
#include "report_fixture.h"
#include "stage_values.h"

namespace {

// Number of error messages received since the last reset; each test run sets it to 0 just before
// ExecCode.
int s_nMessages = 0;

// Set as the evaluator's error sink in SetUp; it only counts messages and ignores their text.
void Count(const char*)
{
    ++s_nMessages;
}

// Ends the program when one text runs longer than the bound.
class Watchdog {
public:
    // m_thread is declared last, so the atomics and m_text are built before Watch starts reading
    // them.
    Watchdog() : m_thread([this] { Watch(); }) {}
    // Watch sees m_bStop within one 50 ms sleep, so the join returns promptly.
    ~Watchdog()
    {
        m_bStop = true;
        m_thread.join();
    }
    // Arms the watch with the current time; Done disarms it by storing 0, which Watch treats as
    // idle.
    void Start(const std::string& text)
    {
        m_text = text;
        m_nStarted = Now();
    }
    void Done() { m_nStarted = 0; }

private:
    static long long Now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void Watch()
    {
        while (!m_bStop) {
            const long long nStarted = m_nStarted;
            // A time over 2000 ms since Start means the text has not ended; _Exit ends the program
            // at once, since the stuck thread can never be joined.
            if (nStarted && Now() - nStarted > 2000) {
                std::fprintf(stderr, "no end within 2 s: %.200s\n", m_text.c_str());
                std::fflush(stderr);
                std::_Exit(3);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    std::atomic<bool> m_bStop{false};
    std::atomic<long long> m_nStarted{0};
    std::string m_text;
    std::thread m_thread;
};

// Words, prefixes, operators, numbers at and past the int limits, a tab and a few bytes outside
// ASCII, all joined without separators so that malformed texts come up often.
const char* const s_apszPieces[] = {
    "v1", "v2", "v8", "hp", "sp", "mhp", "msp", "cid", "z", "mark", "sight", "power", "imp", "def", "impd", "stop",
    "getsc", "time", "scrlx", "scrly", "score", "life", "rand", "C0", "C255", "C256", "C-1", "S1", "S254", "S999",
    "my.", "tg.", "pl.", "sys.", "xx.", ".", "=", "+", "-", "*", "/", "%", "(", ")", ",", " ", " ", " ", "0", "1",
    "-1", "7", "999999", "-2147483648", "2147483647", "12345678901234567890", "\t", "\x82\xa0", "\x81\x40", "\x88(",
    "rand(", "rand(1,6)", "C", "S",
};

// Joins 1 to 24 random pieces.
std::string RandomText(std::mt19937& rng)
{
    std::string s;
    const int n = std::uniform_int_distribution<int>(1, 24)(rng);
    const int nPieces = static_cast<int>(sizeof(s_apszPieces) / sizeof(s_apszPieces[0]));
    for (int i = 0; i < n; ++i) s += s_apszPieces[std::uniform_int_distribution<int>(0, nPieces - 1)(rng)];
    return s;
}

// Makes 1 to 4 edits; the position may equal the size, which only an insert can use; the byte is
// never 0, so c_str never cuts the text short.
std::string Mutate(std::string s, std::mt19937& rng)
{
    const int n = std::uniform_int_distribution<int>(1, 4)(rng);
    for (int i = 0; i < n; ++i) {
        const size_t at = std::uniform_int_distribution<size_t>(0, s.size())(rng);
        const char c = static_cast<char>(std::uniform_int_distribution<int>(1, 255)(rng));
        switch (std::uniform_int_distribution<int>(0, 2)(rng)) {
        case 0: s.insert(at, 1, c); break;
        case 1: if (at < s.size()) s.erase(at, 1); break;
        default: if (at < s.size()) s[at] = c; break;
        }
    }
    return s;
}

// Random well-formed arithmetic as the code writes it, with its value by the reference.
struct REF {
    std::string text;
    int value;
    bool bError;
};

// Keeps the low 32 bits as a signed value: INT_MAX * 2 = 4294967294 becomes -2.
int RefWrap(long long v)
{
    return static_cast<int>(static_cast<unsigned>(static_cast<unsigned long long>(v)));
}

// A sequence of operands and operators; a bracketed operand is its own evaluation, whose
// error makes it 0 and lets the outer one go on.
REF RandomSequence(std::mt19937& rng, int nDepth, bool& bAnyError)
{
    const char* const ops = "+-*/%";
    std::vector<long long> values;
    std::vector<char> opers;
    std::string text;
    const int n = std::uniform_int_distribution<int>(1, 5)(rng);
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            const char op = ops[std::uniform_int_distribution<int>(0, 4)(rng)];
            opers.push_back(op);
            text += std::string(" ") + op + " ";
        }
        // One operand in four is a bracketed sequence, and only up to depth 4, so nesting stays
        // bounded.
        if (nDepth < 4 && std::uniform_int_distribution<int>(0, 3)(rng) == 0) {
            REF inner = RandomSequence(rng, nDepth + 1, bAnyError);
            text += "( " + inner.text + " )";
            values.push_back(inner.bError ? 0 : inner.value);
        } else {
            const int kinds = std::uniform_int_distribution<int>(0, 9)(rng);
            // Four kinds in ten are fixed extremes (INT_MIN, INT_MAX, -1, 0) to test wrapping and
            // division edge cases.
            const int v = kinds == 0 ? INT_MIN : kinds == 1 ? INT_MAX : kinds == 2 ? -1 : kinds == 3 ? 0
                                                               : std::uniform_int_distribution<int>(-50, 50)(rng);
            text += std::to_string(v);
            values.push_back(v);
        }
    }
    // Multiplicative level, then additive, each left to right.
    std::vector<long long> vals{values[0]};
    std::vector<char> adds;
    for (size_t i = 0; i < opers.size(); ++i) {
        const long long b = values[i + 1];
        const char op = opers[i];
        if (op == '*' || op == '/' || op == '%') {
            const long long a = vals.back();
            // A zero divisor makes this whole sequence an error with value 0, and bAnyError tells
            // the caller that some part failed.
            if ((op == '/' || op == '%') && b == 0) {
                bAnyError = true;
                return {text, 0, true};
            }
            // Folding into vals.back() turns a run of * / % into one term before the additive
            // pass: for 2 + 3 * 4 - 5, vals becomes {2, 12, 5} and adds {+, -}, giving 9. Working
            // in long long lets INT_MIN / -1 give 2147483648, which RefWrap turns back into
            // INT_MIN.
            vals.back() = RefWrap(op == '*' ? a * b : op == '/' ? a / b : a % b);
        } else {
            adds.push_back(op);
            vals.push_back(b);
        }
    }
    long long v = vals[0];
    for (size_t i = 0; i < adds.size(); ++i) v = RefWrap(adds[i] == '+' ? v + vals[i + 1] : v - vals[i + 1]);
    return {text, static_cast<int>(v), false};
}

class ExprFuzzTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_pStage.reset(new cActorStage(20, 15, 1));
        m_pPlayer = &m_pStage->AddPlayer(MakeEntry(), 2, 5);
        m_pChara = &m_pStage->AddChara(MakeEntry(50), 5, 5, 10);
        m_pStage->m_Scene.m_StageVars.assign(kStageVarCount, 0);
        SetExprErrorSink(Count);
        // A fixed random seed makes rand() in the texts repeat from run to run.
        GameSrand(1);
    }
    void TearDown() override
    {
        SetExprErrorSink(nullptr);
        m_pStage.reset();
        ReportFixture::TearDown();
    }

    void ExpectInRanges(const cChara& c, const std::string& text)
    {
        const cEdChara& e = c.m_Entry;
        ASSERT_EQ(kCharaVarCount, c.m_vVars.GetSize()) << text;
        for (int i = 1; i < kCharaVarCount; ++i) ASSERT_LE(std::abs(c.m_vVars[static_cast<size_t>(i)]), 999999) << text;
        ASSERT_TRUE(c.m_nHP >= 0 && c.m_nHP <= 999999) << text;
        ASSERT_TRUE(c.m_nSP >= 0 && c.m_nSP <= 999999) << text;
        ASSERT_TRUE(e.m_nHp >= 1 && e.m_nHp <= 999999) << text;
        ASSERT_TRUE(e.m_nSp >= 1 && e.m_nSp <= 999999) << text;
        ASSERT_LE(e.m_nCharaId, 99) << text;
        ASSERT_LE(e.m_nZ, 7) << text;
        ASSERT_TRUE(e.m_nMark >= 0 && e.m_nMark <= 119) << text;
        ASSERT_LE(e.m_nSightRange, 40) << text;
        ASSERT_TRUE(e.m_nBodyImpact >= -20 && e.m_nBodyImpact <= 20) << text;
        ASSERT_LE(e.m_nImpactResist, 20) << text;
        ASSERT_TRUE(e.m_nStopEase >= 0 && e.m_nStopEase <= 200) << text;
        ASSERT_TRUE(e.m_nDefense >= 0 && e.m_nDefense <= 999999) << text;
        ASSERT_LE(std::abs(e.m_nBodyPower), 999999) << text;
        ASSERT_LE(std::abs(e.m_nScore), 999999) << text;
    }

    std::unique_ptr<cActorStage> m_pStage;
    cPlayer* m_pPlayer = nullptr;
    cComChara* m_pChara = nullptr;
};

TEST_F(ExprFuzzTest, RandomTextsEndInTimeAndKeepEveryValueInRange)
{
    std::mt19937 rng(20261214);
    Watchdog watchdog;
    const char* const valid[] = {"v1 = v1 + rand(1,6) * 2", "C3 = S1 + 1", "tg.hp = tg.hp - ( power * 2 )",
                                 "v2 = ( v1 + ( 3 * ( 4 - 1 ) ) ) % 7", "score = score + getsc life = life - 1"};
    for (int i = 0; i < 40000; ++i) {
        std::string text;
        // Case 0 mutates a valid text, case 1 makes 100 to 200 opening brackets around 1 with 0 to
        // 200 closing ones, and every 400th run has a number of more than 4100 digits (400 is a
        // multiple of 8, so those runs all fall in case 2); the rest are random texts.
        switch (i % 8) {
        case 0: text = Mutate(valid[i % 5], rng); break;
        case 1: text = std::string(std::uniform_int_distribution<int>(100, 200)(rng), '(') + "1" +
                       std::string(std::uniform_int_distribution<int>(0, 200)(rng), ')');
            break;
        case 2:
            if (i % 400 == 2) {
                text = "v1 = " + std::string(4100 + i % 7, '9');
                break;
            }
            // fall through
        default: text = RandomText(rng); break;
        }
        // Every third run has no target, which exercises the tg. words that need one.
        const bool bTarget = i % 3 != 0;
        m_pChara->SetTarget(bTarget ? m_pPlayer : nullptr);
        s_nMessages = 0;
        watchdog.Start(text);
        const int nResult = ExecCode(text.c_str(), *m_pChara);
        watchdog.Done();
        const int bFlag = ExprErrorFlag();
        // The result is 0 exactly when the error flag is 1.
        ASSERT_EQ(nResult == 0, bFlag == 1) << text;
        if (s_nMessages > 0) {
            ASSERT_EQ(1, bFlag) << text;
        }
        if (bFlag && s_nMessages == 0) {  // only a "tg." word without a target fails silently
            ASSERT_FALSE(bTarget) << text;
            ASSERT_NE(std::string::npos, text.find("tg.")) << text;
        }
        ExpectInRanges(*m_pChara, text);
        ExpectInRanges(*m_pPlayer, text);
        ASSERT_EQ(kCommonVarCount, g_SaveData.m_vCommonVars.GetSize());
        ASSERT_EQ(kStageVarCount, m_pStage->m_Scene.m_StageVars.GetSize());
        for (int v : g_SaveData.m_vCommonVars) ASSERT_LE(std::abs(v), 999999) << text;
        for (int v : m_pStage->m_Scene.m_StageVars) ASSERT_LE(std::abs(v), 999999) << text;
        const cSceneStage& scene = m_pStage->m_Scene;
        ASSERT_TRUE(scene.m_nTime >= 0 && scene.m_nTime <= 999) << text;
        ASSERT_LE(std::abs(g_StageValues.nScrollSpeedX), 480) << text;
        ASSERT_LE(std::abs(g_StageValues.nScrollSpeedY), 480) << text;
        ASSERT_TRUE(g_SaveData.m_nScore >= 0 && g_SaveData.m_nScore <= 999999) << text;
        ASSERT_TRUE(g_SaveData.m_nLives == kInfiniteLives || (g_SaveData.m_nLives >= 0 && g_SaveData.m_nLives <= 99))
            << text;
        if (m_pChara->m_Entry.m_nHp < 5) m_pChara->m_Entry.m_nHp = 50;  // keep statuses lively
    }
}

TEST_F(ExprFuzzTest, WellFormedArithmeticAgreesWithAReference)
{
    std::mt19937 rng(7);
    for (int i = 0; i < 20000; ++i) {
        bool bAnyError = false;
        const REF ref = RandomSequence(rng, 0, bAnyError);
        const std::string code = "v1 = " + ref.text;
        // A value the code never writes itself, so a failed top-level sequence can be seen to
        // leave v1 untouched.
        m_pChara->m_vVars[1] = 12345;
        s_nMessages = 0;
        const int nResult = ExecCode(code.c_str(), *m_pChara);
        // An error in any bracket still makes the result 0, even though the outer evaluation goes
        // on with that bracket counting as 0.
        ASSERT_EQ(bAnyError ? 0 : 1, nResult) << code;
        // The stored value is expected to be clamped to ±999999; an error in the top-level
        // sequence keeps the old 12345.
        const int nWant = ref.bError ? 12345 : ref.value < -999999 ? -999999 : ref.value > 999999 ? 999999 : ref.value;
        ASSERT_EQ(nWant, m_pChara->m_vVars[1]) << code;
    }
}

}  // namespace
