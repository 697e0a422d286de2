#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "database.h"
#include "effect_inst.h"
#include "report_fixture.h"

namespace {

cEdCharaEffect CharaEntry(int nType, int t, int p2, int p3, int p4 = 0, int p5 = 0)
{
    return MakeEffectEntry<cEdCharaEffect>(nType, {t, p2, p3, p4, p5});
}

cEdScrEffect ScrEntry(int nType, int t, int p2, int p3, int p4 = 0, int p5 = 0)
{
    return MakeEffectEntry<cEdScrEffect>(nType, {t, p2, p3, p4, p5});
}

// The templates of a small database made here; the global tables are put back afterwards.
class EffectInstTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_savedDb = g_Database;
        m_saved[0] = g_CharaEffectTemplate;
        m_saved[1] = g_CharaEffectTemplateRev;
        m_saved[2] = g_ScrEffectTemplate;
        m_saved[3] = g_ScrEffectTemplateRev;
    }
    void TearDown() override
    {
        g_Database = m_savedDb;
        g_CharaEffectTemplate = m_saved[0];
        g_CharaEffectTemplateRev = m_saved[1];
        g_ScrEffectTemplate = m_saved[2];
        g_ScrEffectTemplateRev = m_saved[3];
        ReportFixture::TearDown();
    }
    void Build(std::initializer_list<cEdCharaEffect> chara, std::initializer_list<cEdScrEffect> scr = {})
    {
        g_Database.m_vCharaEffect.assign(1, cEdCharaEffect());
        g_Database.m_vCharaEffect.insert(g_Database.m_vCharaEffect.end(), chara);
        g_Database.m_vScrEffect.assign(1, cEdScrEffect());
        g_Database.m_vScrEffect.insert(g_Database.m_vScrEffect.end(), scr);
        g_Database.CopySpareEffectTables();
        BuildCharaEffectTemplates(&g_CharaEffectTemplate, &g_CharaEffectTemplateRev);
        BuildScrEffectTemplates(&g_ScrEffectTemplate, &g_ScrEffectTemplateRev);
    }
    // Steps until the effect reports its end (at most nLimit steps): the step that did, or 0.
    static int StepsToEnd(cEffectInst& e, int nLimit)
    {
        for (int i = 1; i <= nLimit; ++i)
            if (e.StepChara()) return i;
        return 0;
    }

    cEdDatabase m_savedDb;
    cVector<cEffectInst> m_saved[4];
};

TEST_F(EffectInstTest, CharacterTemplatesByKind)
{
    Build({CharaEntry(1, 5, 0, 32), CharaEntry(4, 2, 10, 4, 3), CharaEntry(6, 10, 2, 0), CharaEntry(14, 0, 9999, 0),
           CharaEntry(17, 5, 0, 32), CharaEntry(2, 0, 0, 12)});
    ASSERT_EQ(g_CharaEffectTemplate.size(), 7u);
    const cEffectInst& burst = g_CharaEffectTemplate[1];
    EXPECT_EQ(burst.m_nStart, 0);
    EXPECT_EQ(burst.m_nEnd, 32);
    EXPECT_DOUBLE_EQ(burst.m_dProgress, 0.0);
    EXPECT_DOUBLE_EQ(burst.m_dStep, 32.0 / 30.0);
    EXPECT_EQ(burst.m_pEntry, &g_Database.m_vCharaEffect[1]);
    // Reversed: start and end swapped in the spare copy, which the template points into.
    const cEffectInst& burstRev = g_CharaEffectTemplateRev[1];
    EXPECT_EQ(burstRev.m_nStart, 32);
    EXPECT_EQ(burstRev.m_nEnd, 0);
    EXPECT_DOUBLE_EQ(burstRev.m_dProgress, 32.0);
    EXPECT_EQ(burstRev.m_pEntry, &g_Database.m_vCharaEffectSpare[1]);
    EXPECT_EQ(g_Database.m_vCharaEffectSpare[1].m_anParam[1], 32);
    EXPECT_EQ(g_Database.m_vCharaEffect[1].m_anParam[1], 0);
    // A descending wave: the step is the distance's size.
    EXPECT_DOUBLE_EQ(g_CharaEffectTemplate[2].m_dStep, 6.0 / 12.0);
    // Blink: 0 up to the time at a tenth per frame.
    const cEffectInst& blink = g_CharaEffectTemplate[3];
    EXPECT_EQ(blink.m_nEnd, 10);
    EXPECT_DOUBLE_EQ(blink.m_dStep, 0.16666666666666666);
    // A time of 0 counts as 1; an unknown kind stays zero; a split of time 0 runs 6 frames.
    EXPECT_EQ(g_CharaEffectTemplate[4].m_nEnd, 1);
    EXPECT_EQ(g_CharaEffectTemplate[5].m_nEnd, 0);
    EXPECT_DOUBLE_EQ(g_CharaEffectTemplate[5].m_dStep, 0.0);
    EXPECT_DOUBLE_EQ(g_CharaEffectTemplate[6].m_dStep, 2.0);
}

TEST_F(EffectInstTest, CharacterStepping)
{
    // Entry 3 runs 0 -> 6 at 1 per frame.
    Build({CharaEntry(1, 1, 0, 32), CharaEntry(13, 10, 1, 1), CharaEntry(1, 1, 0, 6)});
    const struct {
        const char* name;
        short index;
        int mode, loop;
        int limit;
        int endsAt;  // 0: never within the limit
    } cases[] = {
        {"normal 0->6 at 1", 3, kEffectNormal, 0, 20, 7},
        {"reversed 6->0", 3, kEffectReversed, 0, 20, 7},
        {"round trip: two legs", 3, kEffectRoundTrip, 0, 40, 14},
        {"normal with loop", 3, kEffectNormal, 1, 200, 0},
        {"reversed with loop", 3, kEffectReversed, 1, 200, 0},
        {"round trip with loop", 3, kEffectRoundTrip, 1, 200, 0},
        {"equal start and end", 2, kEffectNormal, 0, 1000, 0},
    };
    for (const auto& c : cases) {
        cEffectInst e;
        e.Start(c.index, c.mode, c.loop);
        EXPECT_EQ(StepsToEnd(e, c.limit), c.endsAt) << c.name;
    }
    // The end is passed strictly: 0 -> 32 at 8 ends on the fifth step, at 40.
    cEffectInst e;
    e.Start(1, kEffectNormal, 0);
    e.m_dStep = 8.0;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(e.StepChara(), 0);
    EXPECT_DOUBLE_EQ(e.m_dProgress, 32.0);
    EXPECT_EQ(e.StepChara(), 1);
    EXPECT_DOUBLE_EQ(e.m_dProgress, 40.0);
    // A round trip turns to the reversed template and back again with the loop.
    cEffectInst trip;
    trip.Start(3, kEffectRoundTrip, 1);
    EXPECT_EQ(StepsToEnd(trip, 7), 0);
    EXPECT_EQ(trip.m_bReversedLeg, 1);
    EXPECT_EQ(trip.m_nStart, 6);
    EXPECT_DOUBLE_EQ(trip.m_dProgress, 6.0);
    EXPECT_EQ(StepsToEnd(trip, 7), 0);
    EXPECT_EQ(trip.m_bReversedLeg, 0);
    EXPECT_EQ(trip.m_nRestarts, 0);
}

TEST_F(EffectInstTest, ScreenTemplatesAndStep)
{
    Build({}, {ScrEntry(1, 10, 1, 2, 640, 4), ScrEntry(2, 10, 4, 4), ScrEntry(4, 5, 0, 640, 15), ScrEntry(8, 10, 10, 0)});
    EXPECT_EQ(g_ScrEffectTemplate[1].m_nFirst, 1);
    EXPECT_EQ(g_ScrEffectTemplate[1].m_nSecond, 2);
    // The move swaps p2 with p4 and p3 with p5: reversed it starts at the end point.
    EXPECT_EQ(g_ScrEffectTemplateRev[1].m_nFirst, 640);
    EXPECT_EQ(g_ScrEffectTemplateRev[1].m_nSecond, 4);
    EXPECT_DOUBLE_EQ(g_ScrEffectTemplate[2].m_dStep, 0.16666666666666666);
    EXPECT_DOUBLE_EQ(g_ScrEffectTemplate[3].m_dStep, 640.0 / 30.0);
    EXPECT_DOUBLE_EQ(g_ScrEffectTemplateRev[3].m_dProgress, 640.0);
    EXPECT_EQ(g_ScrEffectTemplate[4].m_nFirst, 0);

    // 0 -> 10 at 0.4 ends at the first step where the progress reaches 11.0 or more.
    cEffectInst e;
    e.StartScreen(3, kEffectNormal, 0);
    e.m_dProgress = 0.0;
    int nSteps = 0;
    while (!e.Step(0, 10, 0.4) && nSteps < 100) ++nSteps;
    EXPECT_EQ(nSteps + 1, 28);
    EXPECT_GE(e.m_dProgress, 11.0);
    EXPECT_LT(e.m_dProgress - 0.4, 11.0);
    // A screen round trip restarts on the screen's reversed table.
    cEffectInst trip;
    trip.StartScreen(3, kEffectRoundTrip, 0);
    trip.m_dProgress = 640.0;
    EXPECT_EQ(trip.Step(0, 640, 1.0), 0);
    EXPECT_EQ(trip.m_bReversedLeg, 1);
    EXPECT_EQ(trip.m_bScreen, 1);
    EXPECT_DOUBLE_EQ(trip.m_dProgress, 640.0);
}

}  // namespace
