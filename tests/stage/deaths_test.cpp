// Kill, Defeat and the HP check on the stage of forces, and the drop item of a death.
#include <gtest/gtest.h>

#include "force_stage.h"
#include "item_obj.h"
#include "msg_text.h"
#include "stage_items.h"

namespace {

// A computer character that carries an item.
class cCarrier : public cComChara {
public:
    cItemObj* GetDropItem() override { return &m_Item; }
    cItemObj m_Item;
};

class Deaths : public ForceStage {
protected:
    int Count() { return Scene().m_StageVars[0]; }
};

TEST_F(Deaths, KillAndDefeat)
{
    cComChara& enemy = AddChara(1, 500.0, 400.0);
    enemy.m_Entry.m_nScore = 100;
    WatchTriggers(enemy, {3});
    // The player's death is the caller's: Kill only reports it.
    EXPECT_EQ(2, Scene().Kill(*m_pPlayer));
    EXPECT_EQ(0, m_pPlayer->m_bDead);
    // A computer character dies once: its death flow, its score, dead.
    EXPECT_EQ(0, Scene().Kill(enemy));
    EXPECT_EQ("3", FiredTriggers(enemy));
    EXPECT_EQ(1, enemy.m_bDead);
    EXPECT_EQ(100, g_SaveData.m_nScore);
    EXPECT_EQ(0, Scene().Kill(enemy));
    EXPECT_EQ("", FiredTriggers(enemy));
    EXPECT_EQ(100, g_SaveData.m_nScore);
    // Defeating the player is its miss: the death sound and its death.
    Scene().m_nState = kStatePlay;
    EXPECT_EQ(2, Scene().Defeat(*m_pPlayer));
    EXPECT_EQ("8", Sounds());
    EXPECT_EQ(1, m_pPlayer->m_bDead);
    EXPECT_EQ(kStatePlay, Scene().m_nState);
}

TEST_F(Deaths, ADeathAfterTheClearEndsTheStage)
{
    cComChara& boss = AddChara(1, 500.0, 400.0);
    boss.m_Entry.m_nScore = 100;
    Scene().m_nEndRequest = 1;
    Scene().m_nState = kStatePlay;
    EXPECT_EQ(1, Scene().Defeat(boss));
    // The score counts and goes into the clear's total; the boss stays as it was.
    EXPECT_EQ(kStateResult, Scene().m_nState);
    EXPECT_EQ(100, g_SaveData.m_nResultScore);
    EXPECT_EQ(0, boss.m_bDead);
}

TEST_F(Deaths, TheDropItemGoesToPlayer1)
{
    cEdChara entry = MakeEntry();
    const struct {
        const char* pszWhat;
        int nTakeType, bActive, bClears;
        int nKill, nCount, bDead;
    } cases[] = {
        {"taken", 0, 1, 0, 0, 1, 1},
        {"kept on the stage", 1, 1, 0, 0, 1, 1},
        {"never taken", 2, 1, 0, 0, 0, 1},
        {"switched off", 0, 0, 0, 0, 0, 1},
        {"clearing the stage", 0, 1, 1, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Scene().m_StageVars.assign(kStageVarCount, 0);
        Scene().m_nEndRequest = 0;
        cCarrier carrier;
        carrier.Reset(&entry, 500.0, 400.0, 0);
        carrier.m_bCom = 1;
        carrier.m_Item.m_Entry = CountingItem(c.nTakeType);
        if (c.bClears) carrier.m_Item.m_Entry.m_vCmd.push_back(StageClearItemCommand());
        carrier.m_Item.m_bActive = c.bActive;
        carrier.m_Item.m_Entry.m_bShowOnTake = 1;
        carrier.m_Item.m_Entry.m_nGraphic = 7;
        Scene().m_MsgList.clear();
        EXPECT_EQ(c.nKill, Scene().Kill(carrier));
        EXPECT_EQ(c.nCount, Count());
        EXPECT_EQ(c.bDead, carrier.m_bDead);
        // A given item floats up over the player.
        ASSERT_EQ(static_cast<size_t>(c.nCount), Scene().m_MsgList.size());
        if (c.nCount) {
            const cMsgText& shown = Scene().m_MsgList.back();
            EXPECT_EQ(kMsgGraphic, shown.m_nKind);
            EXPECT_EQ(7, shown.m_nGraphicNo);
            EXPECT_EQ(m_pPlayer->m_nSerial, shown.m_nCharaKey);
        }
    }
}

TEST_F(Deaths, HpCheck)
{
    // Player 1 at 0 HP misses.
    m_pPlayer->m_nHP = 0;
    EXPECT_EQ(1, Scene().HpCheck());
    EXPECT_EQ(1, m_pPlayer->m_bDead);
    EXPECT_EQ("8", Sounds());
    m_pPlayer->m_bDead = 0;
    m_pPlayer->m_nHP = 30;

    // Without the death effect switch: the one asked to vanish and the one at 0 HP go at
    // once; the living one and one already dying stay.
    cComChara& vanishing = AddChara(1, 500.0, 400.0);
    vanishing.m_bVanish = 1;
    cComChara& zero = AddChara(1, 540.0, 400.0);
    zero.m_nHP = 0;
    zero.m_Entry.m_nScore = 7;
    cComChara& dying = AddChara(2, 580.0, 400.0);
    dying.m_nHP = 0;
    dying.m_bDead = 1;
    cComChara& living = AddChara(2, 620.0, 400.0);
    EXPECT_EQ(0, Scene().HpCheck());
    ASSERT_EQ(2u, g_CharaList.size());
    EXPECT_EQ(&dying, &g_CharaList.front());
    EXPECT_EQ(&living, &g_CharaList.back());
    EXPECT_EQ(0u, Scene().m_CharaGroups[1].size());
    EXPECT_EQ(7, g_SaveData.m_nScore);
    EXPECT_EQ("", Sounds());

    // With it, a character at 0 HP stays for its death effect with the enemy death sound.
    g_System.m_bDeathEffectByCommand = 1;
    living.m_nHP = -5;
    EXPECT_EQ(0, Scene().HpCheck());
    EXPECT_EQ(2u, g_CharaList.size());
    EXPECT_EQ(1, living.m_bDead);
    EXPECT_EQ("9", Sounds());

    // A death once the stage is cleared ends the frame, and that character goes.
    cComChara& last = AddChara(3, 660.0, 400.0);
    last.m_nHP = 0;
    Scene().m_nEndRequest = 1;
    EXPECT_EQ(1, Scene().HpCheck());
    EXPECT_EQ(kStateResult, Scene().m_nState);
    EXPECT_EQ(2u, g_CharaList.size());
    EXPECT_EQ(0u, Scene().m_CharaGroups[3].size());
}

}  // namespace
