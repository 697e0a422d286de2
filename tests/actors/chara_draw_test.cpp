// Picture selection, gauges, death and the effect's progress through drawing, without a
// device: every handler still advances its effect when there is nothing to draw into.
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "colour_anim.h"
#include "database.h"
#include "effect_inst.h"
#include "pic_source.h"
#include "report_fixture.h"
#include "shot_obj.h"
#include "stage_values.h"
#include "system.h"

namespace {

// A running animation showing nValue for nTicks ticks, then the end marker (bEnds) or again.
RUNANIME Running(int nValue, int nTicks, bool bEnds, int bTimed, int nRemaining, int nKey = 1)
{
    RUNANIME r;
    cVector<ANIMEFRAME> frames = {{nValue, nTicks, 0}, {bEnds ? kAnimeEnd : ANIME_LOOP, 0, 0}};
    r.player.SetAnimations(cVector<cVector<ANIMEFRAME>>(1, frames));
    r.bTimed = bTimed;
    r.nRemaining = nRemaining;
    r.nKey = nKey;
    return r;
}

cEdCharaEffect CharaEffect(int nType, int t, int p2, int p3, int p4 = 0)
{
    return MakeEffectEntry<cEdCharaEffect>(nType, {t, p2, p3, p4, 0});
}

class CharaDrawTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_savedDb = g_Database;
        m_savedSystem = g_System;
        m_pStage.reset(new cActorStage(20, 15, 1));
        m_pPlayer = &m_pStage->AddPlayer(MakeEntry(), 2, 5);
        // Effects: 1 blink every 2 frames for 1 tenth; 2 burst 0 -> 6 in a tenth; 3 a kind
        // that is not one; 4 a split into 0 parts; 5 a depth turn.
        g_Database.m_vCharaEffect.assign(1, cEdCharaEffect());
        for (const cEdCharaEffect& e : {CharaEffect(6, 1, 2, 0), CharaEffect(1, 1, 0, 6), CharaEffect(40, 1, 0, 6),
                                        CharaEffect(2, 1, 0, 6, 0), CharaEffect(9, 1, 0, 6)})
            g_Database.m_vCharaEffect.push_back(e);
        g_Database.CopySpareEffectTables();
        BuildCharaEffectTemplates(&g_CharaEffectTemplate, &g_CharaEffectTemplateRev);
    }
    void TearDown() override
    {
        m_pStage.reset();
        g_Database = m_savedDb;
        g_System = m_savedSystem;
        BuildCharaEffectTemplates(&g_CharaEffectTemplate, &g_CharaEffectTemplateRev);
        ReportFixture::TearDown();
    }
    cComChara& AddChara(const cEdChara& entry = MakeEntry()) { return m_pStage->AddChara(entry, 8, 5, ++m_nSerial); }

    std::unique_ptr<cActorStage> m_pStage;
    cPlayer* m_pPlayer = nullptr;
    cEdDatabase m_savedDb;
    cEdSystem m_savedSystem;
    int m_nSerial = 10;
};

TEST_F(CharaDrawTest, RunningAnimationThatShows)
{
    cComChara& c = AddChara();
    const int kBase = -100;  // the base animation's value
    const struct {
        const char* name;
        std::vector<RUNANIME> list;  // front first
        int shows;
        size_t left;
    } cases[] = {
        {"none: the base animation", {}, kBase, 0},
        {"untimed only: the front", {Running(70, 5, false, 0, 0), Running(71, 5, false, 0, 0)}, 70, 2},
        {"the timed entry with the least time left", {Running(70, 5, false, 0, 0), Running(72, 5, false, 1, 9),
                                                      Running(73, 5, false, 1, 4)}, 73, 3},
        // After the first entry that ran out, only entries that ran out more recently win.
        {"run out: the most recent after the first", {Running(72, 5, false, 1, 1), Running(73, 5, false, 1, -3),
                                                      Running(74, 5, false, 1, 0), Running(75, 5, false, 1, 3)}, 74, 4},
        {"the end marker leaves the list", {Running(76, 1, true, 0, 0), Running(77, 5, false, 0, 0)}, 77, 1},
        {"stopped entries neither show nor advance", {Running(78, 5, false, 0, 0), Running(79, 5, false, 0, 0)}, 79,
         2},
    };
    for (const auto& test : cases) {
        c.m_RunAnimes.assign(test.list.begin(), test.list.end());
        if (std::string(test.name).find("stopped") != std::string::npos) c.m_RunAnimes.front().bStopped = 1;
        cAnimePlayer base = c.m_Anime;
        const int nBase = base.Next();
        EXPECT_EQ(c.CurrentAnimeValue(FALSE), test.shows == kBase ? nBase : test.shows) << test.name;
        EXPECT_EQ(c.m_RunAnimes.size(), test.left) << test.name;
    }
    // Counting: an advanced entry loses one frame; held, nothing moves.
    c.m_RunAnimes.assign({Running(72, 5, false, 1, 3)});
    c.CurrentAnimeValue(FALSE);
    EXPECT_EQ(c.m_RunAnimes.front().nRemaining, 2);
    c.CurrentAnimeValue(TRUE);
    EXPECT_EQ(c.m_RunAnimes.front().nRemaining, 2);
}

TEST_F(CharaDrawTest, FrameOffsetAndInvincibilityTint)
{
    cComChara& c = AddChara();
    g_Database.m_vAnimeSet.assign(1, cEdAnimeSet());
    g_Database.m_vAnimeSet[0].m_nFlyShift = 100;
    g_Database.m_vAnimeSet[0].m_nBlockShift = 20;
    g_Database.m_vAnimeSet[0].m_nInvincibleShift = 3;
    c.m_Entry.m_nAnimeSet = 0;
    c.m_Entry.m_nGraphicOffset = 1000;
    c.m_Entry.m_nFly = 1;
    c.m_Entry.m_bBlock = 1;
    c.m_Entry.m_nInvincible = 1;
    c.m_Entry.m_nInvincibleFx = 2;
    g_System.m_bInvincibleEffect = 1;
    PICSRC src = {};
    src.bTint = 1;
    // DirectDraw (no device here): never tinted.
    EXPECT_EQ(c.GetFrameOffset(&src), 1123);
    EXPECT_EQ(src.bTint, 0);
}

TEST_F(CharaDrawTest, GaugeMarkerShrinksAndTheGaugeEnds)
{
    cComChara& c = AddChara();
    c.m_nHP = 90;
    c.ChangeHP(10, FALSE, TRUE);
    ASSERT_DOUBLE_EQ(c.m_HPGauge.dMarker, 5.0);
    c.DrawHpGauge(nullptr);
    EXPECT_EQ(c.m_HPGauge.nCounter, 119);
    EXPECT_NEAR(c.m_HPGauge.dMarker, 5.0 - 1.0 / 12, 1e-12);
    for (int i = 0; i < 59; ++i) c.DrawHpGauge(nullptr);
    EXPECT_EQ(c.m_HPGauge.nCounter, 60);
    EXPECT_NEAR(c.m_HPGauge.dMarker, 0.0, 1e-9);
    c.DrawHpGauge(nullptr);
    EXPECT_EQ(c.m_HPGauge.dMarker, 0.0);
    // Dead: nothing, not even the count.
    c.m_bDead = 1;
    c.DrawHpGauge(nullptr);
    EXPECT_EQ(c.m_HPGauge.nCounter, 59);
    c.m_bDead = 0;
    for (int i = 0; i < 70; ++i) c.DrawHpGauge(nullptr);
    EXPECT_EQ(c.m_HPGauge.nCounter, 0);
}

TEST_F(CharaDrawTest, EffectsAdvanceThroughDrawing)
{
    // Blink with interval 2: hidden 3 frames, then shown 2 and hidden 2 in turn; it lasts
    // 6 frames.
    cComChara& c = AddChara();
    c.m_CharaEffect.Start(1, kEffectNormal, 0);
    std::string shown;
    for (int i = 0; i < 7; ++i) {
        const int bFlag = c.m_CharaEffect.m_bFlag;
        c.Draw(nullptr, FALSE);
        shown += bFlag ? 'o' : '.';
    }
    EXPECT_EQ(shown, "...oo..");
    EXPECT_EQ(c.m_CharaEffect.m_nEffect, 0);
    // Held: nothing moves.
    c.m_CharaEffect.Start(2, kEffectNormal, 0);
    c.Draw(nullptr, TRUE);
    EXPECT_DOUBLE_EQ(c.m_CharaEffect.m_dProgress, 0.0);
    // Transparent: not drawn, but the effect runs out.
    c.m_Entry.m_bTransparent = 1;
    for (int i = 0; i < 7; ++i) c.Draw(nullptr, FALSE);
    EXPECT_EQ(c.m_CharaEffect.m_nEffect, 0);
    c.m_Entry.m_bTransparent = 0;
    // A kind that is not one draws plainly and ends at once; split into 0 parts and a depth
    // turn of a picture under 2 dots wide draw plainly and run their time.
    c.m_CharaEffect.Start(3, kEffectNormal, 0);
    c.Draw(nullptr, FALSE);
    EXPECT_EQ(c.m_CharaEffect.m_nEffect, 0);
    for (short nEffect : {4, 5}) {
        c.m_CharaEffect.Start(nEffect, kEffectNormal, 0);
        c.m_nPicW = 1;
        int nFrames = 0;
        while (c.m_CharaEffect.m_nEffect && nFrames < 100) {
            c.Draw(nullptr, FALSE);
            ++nFrames;
        }
        EXPECT_EQ(nFrames, 7) << nEffect;
    }
}

TEST_F(CharaDrawTest, DyingCharactersLastFrames)
{
    // A computer character goes in the frame its death effect ends, or at once without one.
    cComChara& c = AddChara();
    c.m_CharaEffect.Start(2, kEffectNormal, 0);
    int nFrames = 1;
    while (!c.DrawCharaEffect(nullptr, FALSE) && nFrames < 100) ++nFrames;
    EXPECT_EQ(nFrames, 7);
    EXPECT_EQ(c.DrawCharaEffect(nullptr, FALSE), 1);
    // A player is held 60 frames more: 7 frames of its effect, then the 61st counted frame;
    // held frames (every tenth) count for nothing.
    m_pPlayer->m_CharaEffect.Start(2, kEffectNormal, 0);
    nFrames = 1;
    while (!m_pPlayer->DrawCharaEffect(nullptr, nFrames % 10 == 0) && nFrames < 200) ++nFrames;
    EXPECT_EQ(nFrames, 7 + 61 + 7);
}

TEST_F(CharaDrawTest, DeathScoreLinksAndTheClearFlag)
{
    cEdChara entry = MakeEntry();
    entry.m_nScore = 100;
    entry.m_nDeathEffect = 2;
    cComChara& dying = AddChara(entry);
    cComChara& a = AddChara();
    cComChara& b = AddChara();
    cComChara& other = AddChara();
    a.SetTarget(&dying);
    b.SetTarget(&dying);
    dying.SetTarget(&other);
    cShotObj shot;
    shot.SetTarget(&dying);

    g_SaveData.m_nScore = 999989;
    EXPECT_EQ(dying.Die(), 0);
    EXPECT_EQ(g_SaveData.m_nScore, 999999);
    EXPECT_EQ(a.m_pTarget, nullptr);
    EXPECT_EQ(b.m_pTarget, nullptr);
    EXPECT_TRUE(dying.m_vTargetedBy.empty());
    EXPECT_EQ(dying.m_pTarget, nullptr);
    EXPECT_TRUE(other.m_vTargetedBy.empty());
    EXPECT_EQ(shot.m_pTarget, nullptr);
    EXPECT_TRUE(dying.m_vAimingShots.empty());
    EXPECT_EQ(dying.m_bDead, 1);
    EXPECT_EQ(dying.m_CharaEffect.m_nEffect, 2);

    // A negative score value never takes the score below 0; with the stage cleared the
    // links stay and no death effect starts.
    cEdChara loser = MakeEntry();
    loser.m_nScore = -100;
    loser.m_nDeathEffect = 2;
    cComChara& second = AddChara(loser);
    a.SetTarget(&second);
    g_SaveData.m_nScore = 50;
    m_pStage->m_Scene.m_nEndRequest = 1;
    EXPECT_EQ(second.Die(), 1);
    EXPECT_EQ(g_SaveData.m_nScore, 0);
    EXPECT_EQ(a.m_pTarget, &second);
    EXPECT_EQ(second.m_bDead, 0);
    EXPECT_EQ(second.m_CharaEffect.m_nEffect, 0);
}

}  // namespace
