/*
 * Tests the command workers and item commands on a small actor stage, where a character gets one
 * flow of commands, frames are run, and the scene's stage variables, shot list, flags, effects and
 * backgrounds are checked. SetUp hooks the fixture's main window so every play-sound and
 * play-music message is recorded in s_Sounds and s_Music before it goes on to the previous window
 * procedure; the expected sound values are the command's sound number plus 16. Tests call
 * g_aCommandWorkers entries directly, or go through RunItemCommand for the item form. Several
 * tests replace global tables (sword types, anime frames, stage backs, effect templates) for their
 * own data and then restore or clear them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actor_fixture.h"
#include "database.h"
#include "effect_inst.h"
#include "executors.h"
#include "mainwnd.h"
#include "report_fixture.h"
#include "run_anime.h"
#include "shot_obj.h"
#include "sound_request.h"
#include "stage.h"
#include "stage_values.h"

namespace {

// The wParam of each kMsgPlaySound message, in arrival order; it is cleared in SetUp so each test
// compares only its own requests.
std::vector<WPARAM> s_Sounds;
// The wParam and lParam of each kMsgPlayBgm message, also cleared in SetUp.
std::vector<std::pair<WPARAM, LPARAM>> s_Music;
// The window procedure returned by SetWindowLongPtrA when the hook is set; SoundWndProc hands
// every message on to it.
WNDPROC s_pfnBase = nullptr;

// Records and then forwards every message, so the window handles sound messages just as it would
// without the hook.
LRESULT CALLBACK SoundWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == kMsgPlaySound) s_Sounds.push_back(wParam);
    if (uMsg == kMsgPlayBgm) s_Music.emplace_back(wParam, lParam);
    return CallWindowProcA(s_pfnBase, hWnd, uMsg, wParam, lParam);
}

// The executors on a stage whose main window records the sound requests it gets.
class ExecutorTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        s_Sounds.clear();
        s_Music.clear();
        // The old procedure is saved before any stage exists, so sounds requested while the stage
        // and its player are built are recorded too.
        s_pfnBase = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SoundWndProc)));
        // A fresh stage and player for each test, so flows, shots and scene values never carry
        // over between tests.
        m_pStage.reset(new cActorStage(20, 15, 1));
        m_pStage->AddPlayer(MakeEntry(), 2, 5);
    }
    void TearDown() override
    {
        // The stage is released before the base fixture's teardown runs.
        m_pStage.reset();
        ReportFixture::TearDown();
    }

    // Gives the new character one flow, numbered 0, holding cmds, adds it at 5,5 and returns a
    // reference into the stage, which is valid while m_pStage lives.
    cComChara& CharaWith(std::initializer_list<cEdCommand> cmds)
    {
        cEdChara entry = MakeEntry();
        entry.m_vFlow.push_back(MakeFlow(0, cmds));
        return m_pStage->AddChara(entry, 5, 5, 10);
    }

    std::unique_ptr<cActorStage> m_pStage;
};

TEST_F(ExecutorTest, ShotKindsWithoutTheirBlockLastTheirTimeAndCreateNothing)
{
    // 6 and 1 calls of kind 13 (acting on each call with a period of 1), 6 calls of a kind
    // from no table, then the status operation: the flow ends in step 14.
    cComChara& chara = CharaWith({MakeCommand(13, 1), MakeCommand(11), MakeCommand(12), MakeCommand(40, 1),
                                  MakeStageVarCommand(0, 1, 1)});
    // 15 frames is one more than the 14 steps the flow needs, so the final status command has run
    // and the flow has stopped.
    for (int i = 0; i < 15; ++i) m_pStage->RunFrame();
    EXPECT_EQ(1, m_pStage->m_Scene.m_StageVars[0]);
    EXPECT_EQ(0, chara.m_vFlows[0].m_bRunning);
    // None of these commands carries an m_pShot block, so kinds 11 and 12 run their time without
    // creating objects.
    EXPECT_TRUE(m_pStage->m_Scene.m_ShotList.empty());
}

// A shot block of one object flying left from the user.
cEdShot OneShotBlock()
{
    cEdShot block;
    block.m_nFormation = 4;
    block.m_nCount = 1;
    block.m_nCloneCount = 0;
    block.m_nDir = 2;
    block.m_nScale = 1;
    block.m_nSpeed = 10;
    block.m_nForce = 1;
    return block;
}

TEST_F(ExecutorTest, RepeatingKindsActOncePerPeriodWithTheirSoundFirst)
{
    // With a period of 4, the 12 frames below make the shot act on calls 0, 4 and 8, which gives
    // the three shots counted later.
    g_StageValues.nRepeatPeriod = 4;
    // A single sword position lasting 100 frames keeps the one sword alive past the 12 frames, so
    // it is still in the shot list when counted.
    cEdSwordType type;
    type.m_vPositions.assign(1, cEdSwordPos());
    type.m_vPositions[0].m_nTime = 100;
    g_Database.m_vSwordType.assign(1, type);
    cEdCommand shot = MakeCommand(11, 2);  // 12 calls: acting on calls 0, 4 and 8
    shot.m_nSound = 3;
    // Cleared so the sound is requested whatever the user's screen state.
    shot.m_bMuteOffScreen = 0;
    shot.m_pShot.reset(new cEdShot(OneShotBlock()));
    cEdCommand sword = MakeCommand(12, 2, true);  // one sword for the whole command
    sword.m_nSound = 5;
    sword.m_bMuteOffScreen = 0;
    sword.m_pShot.reset(new cEdShot(OneShotBlock()));
    CharaWith({sword, shot});
    for (int i = 0; i < 12; ++i) m_pStage->RunFrame();
    int nShots = 0, nSwords = 0;
    // Objects with m_bShotPic count as shots and the rest as swords.
    for (const cShotObj& s : m_pStage->m_Scene.m_ShotList) ++(s.m_bShotPic ? nShots : nSwords);
    EXPECT_EQ(3, nShots);
    EXPECT_EQ(1, nSwords);
    // The sword's sound 5 comes once, first, because the sword command runs first; then the shot's
    // sound 3 follows once per acting call, each value plus 16.
    EXPECT_EQ((std::vector<WPARAM>{5 + 16, 3 + 16, 3 + 16, 3 + 16}), s_Sounds);
    m_pStage->m_Scene.m_ShotList.clear();
    // g_Database is global, so the sword type table is emptied here for later tests.
    g_Database.m_vSwordType.clear();
}

TEST_F(ExecutorTest, NoSoundForSoundZeroOrAnOffScreenUserWithTheMuteFlag)
{
    // Sound 0 requests nothing even though the mute flag is left as it is.
    cEdCommand silent = MakeCommand(11);
    silent.m_nSound = 0;
    silent.m_pShot.reset(new cEdShot(OneShotBlock()));
    cEdCommand muted = MakeCommand(11);
    muted.m_nSound = 7;
    muted.m_bMuteOffScreen = 1;
    muted.m_pShot.reset(new cEdShot(OneShotBlock()));
    cComChara& chara = CharaWith({silent, muted});
    // Two frames run the two commands, one each, so both shots exist afterwards.
    m_pStage->RunFrame();
    m_pStage->RunFrame();
    EXPECT_TRUE(s_Sounds.empty());
    EXPECT_EQ(2u, m_pStage->m_Scene.m_ShotList.size()) << "an off-screen user still fires";
    // With m_nScreenState at 1 the user counts as on screen; over the next two frames only the
    // muted command's sound 7 is expected, because sound 0 never plays.
    chara.m_nScreenState = 1;
    m_pStage->RunFrame();
    m_pStage->RunFrame();
    EXPECT_EQ((std::vector<WPARAM>{7 + 16}), s_Sounds);
    m_pStage->m_Scene.m_ShotList.clear();
}

TEST_F(ExecutorTest, ItemCommandsShareTheWorkers)
{
    cComChara& chara = CharaWith({});
    cEdCommand status = MakeStageVarCommand(2, 9);
    status.m_bItemCmd = 1;
    status.m_nKind = 7;
    // As an item command, the status operation returns 0 and writes 9 into stage variable 2, just
    // as the flow form does.
    EXPECT_EQ(0, RunItemCommand(chara, status));
    EXPECT_EQ(9, m_pStage->m_Scene.m_StageVars[2]);
    cEdCommand clear = MakeCommand(2);
    clear.m_bItemCmd = 1;
    // A clear returns 1 and sets the next stage to 1 without raising an end request.
    EXPECT_EQ(1, RunItemCommand(chara, clear));
    EXPECT_EQ(1, m_pStage->m_Scene.m_nNextStage);  // the next stage; the item answers the clear
    EXPECT_EQ(0, m_pStage->m_Scene.m_nEndRequest);
    cEdCommand change = MakeCommand(1);
    change.m_bItemCmd = 1;
    change.m_vParam = {2, 0};  // "削除" of "全て削除"
    // A second flow is added and the flows are rebuilt so the delete has more than one flow to
    // remove.
    chara.m_Entry.m_vFlow.push_back(MakeFlow(1, {MakeCommand(1, 10)}));
    chara.BuildFlows(chara.m_Entry.m_vFlow, 0, FALSE, 0);
    EXPECT_EQ(0, RunItemCommand(chara, change));
    // The delete-all change leaves the character with no flows at all.
    EXPECT_TRUE(chara.m_vFlows.empty());
    cEdCommand unknown = MakeCommand(30);
    unknown.m_bItemCmd = 1;
    // An unknown kind still returns 0.
    EXPECT_EQ(0, RunItemCommand(chara, unknown));
}

// The same flow moves a character the same way whether its entry brought it or an item's
// "フローの変更" added it: facing right mirrors both.
TEST_F(ExecutorTest, AFlowAddedByAnItemMirrorsAsTheCharactersOwnFlows)
{
    cEdMove move;
    move.m_nAngle = 30;
    move.m_bMirrorTurn = 1;  // turns over when mirrored
    // Flow 5 with a single move command at angle 30, shared by the entry and by the item command.
    const cEdFlow flow = MakeFlow(5, {MakeMoveCommand(2, 10, move)});
    cEdCommand add = MakeCommand(1);
    add.m_bItemCmd = 1;
    add.m_vParam = {0, 0};  // "追加"
    add.m_vFlow.push_back(flow);
    // Each facing builds a fresh character from an entry that already holds the flow, then the
    // item adds the same flow again as a second flow.
    for (int bFaceRight : {0, 1}) {
        SCOPED_TRACE(bFaceRight);
        cEdChara entry = MakeEntry();
        entry.m_bFaceRight = static_cast<BYTE>(bFaceRight);
        entry.m_vFlow.push_back(flow);
        cComChara chara;
        chara.Init(1, &entry, nullptr, 400, 400, 0);
        EXPECT_EQ(0, RunItemCommand(chara, add));
        ASSERT_EQ(chara.m_vFlows.size(), 2u);
        // Facing right turns the angle 30 over to 330, which is 360 minus 30, because
        // m_bMirrorTurn is set; facing left keeps 30.
        EXPECT_EQ(chara.m_vFlows[0].m_vCmds[0].m_nAngle, bFaceRight ? 330 : 30);
        // The added flow must carry the same angle as the entry's own flow under either facing.
        EXPECT_EQ(chara.m_vFlows[1].m_vCmds[0].m_nAngle, chara.m_vFlows[0].m_vCmds[0].m_nAngle);
    }
}

TEST_F(ExecutorTest, SoundAndMusicCommandsReachTheMainWindow)
{
    cComChara& chara = CharaWith({});
    // Screen state 0: the user is off screen for the first three calls.
    chara.m_nScreenState = 0;
    cEdCommand none = MakeCommand(34);
    cEdCommand sound = MakeCommand(34);
    sound.m_vParam[0] = 5;
    sound.m_bMuteOffScreen = 0;
    cEdCommand muted = sound;
    muted.m_bMuteOffScreen = 1;
    // The first parameter is left as it is, so no sound is requested.
    g_aCommandWorkers[34](chara, none);
    g_aCommandWorkers[34](chara, muted);  // the user is off screen
    g_aCommandWorkers[34](chara, sound);
    chara.m_nScreenState = 1;
    g_aCommandWorkers[34](chara, muted);
    // Two requests are expected: the unmuted call while off screen, and the muted call once the
    // user is on screen.
    EXPECT_EQ((std::vector<WPARAM>{5 + 16, 5 + 16}), s_Sounds);

    cEdCommand bgm = MakeCommand(35);
    bgm.m_vParam[0] = 3;
    bgm.m_vParam[1] = 1;
    bgm.m_bItemCmd = 1;
    bgm.m_nKind = 20;  // the item form runs the same worker
    EXPECT_EQ(0, RunItemCommand(chara, bgm));
    // Parameters 3 and 1 are expected to arrive as the pair {4, 3}, and the loop flag of the save
    // data is expected to be set.
    EXPECT_EQ((std::vector<std::pair<WPARAM, LPARAM>>{{4, 3}}), s_Music);
    EXPECT_EQ(1, g_SaveData.m_bBgmLoop);
}

TEST_F(ExecutorTest, StatusTwoSetsFlagsVanishesAndSwitchesAutoScroll)
{
    cComChara& chara = CharaWith({});
    cComChara& other = CharaWith({});
    cPlayer& player = g_Players[0];
    // Builds an operation-23 command whose parameters are, in order, whose status changes, which
    // item and the value.
    auto status2 = [](int nWhose, int nWhich, int nValue) {
        cEdCommand cmd = MakeCommand(23);
        cmd.m_vParam = {nWhose, nWhich, nValue};
        return cmd;
    };
    m_pStage->m_Scene.m_pCurChara = &chara;
    chara.SetTarget(nullptr);
    // Acting on the target with no target set changes nothing, so the HP check flag stays 0.
    g_aCommandWorkers[23](chara, status2(1, 0, 1));  // no target: nothing
    EXPECT_EQ(0, m_pStage->m_Scene.m_bHpCheck);
    chara.SetTarget(&other);
    g_aCommandWorkers[23](chara, status2(1, 0, 1));
    // Vanishing the target sets m_bVanish on it and also raises the scene's HP check.
    EXPECT_EQ(1, other.m_bVanish);
    EXPECT_EQ(1, m_pStage->m_Scene.m_bHpCheck);
    g_aCommandWorkers[23](chara, status2(0, 1, 1));
    g_aCommandWorkers[23](chara, status2(0, 2, 1));
    g_aCommandWorkers[23](chara, status2(0, 4, 2));
    g_aCommandWorkers[23](chara, status2(0, 6, 1));
    EXPECT_EQ(1, chara.m_Entry.m_bTransparent);
    EXPECT_EQ(1, chara.m_Entry.m_bFixFacing);
    EXPECT_EQ(2, chara.m_Entry.m_nInvincible);
    EXPECT_EQ(1, chara.m_Entry.m_bScrollSync);
    EXPECT_EQ(1, chara.m_bAutoScrollSync);
    // The width before scaling, so the checks below can show that scale 2 doubles it and scale 1
    // restores it.
    const int nPicW = chara.m_nPicW;
    g_aCommandWorkers[23](chara, status2(0, 5, 2));
    EXPECT_EQ(2, chara.m_Entry.m_nScale);
    EXPECT_EQ(2 * nPicW, chara.m_nPicW);
    g_aCommandWorkers[23](chara, status2(0, 5, -3));  // a scale below 1 counts as 1
    EXPECT_EQ(1, chara.m_Entry.m_nScale);
    EXPECT_EQ(nPicW, chara.m_nPicW);
    g_aCommandWorkers[23](chara, status2(0, 3, 1));  // flying is the player's only
    EXPECT_EQ(0, chara.m_bFly);
    g_aCommandWorkers[23](player, status2(0, 3, 1));
    EXPECT_EQ(1, player.m_bFly);
    EXPECT_EQ(1, player.m_Entry.m_nFly);
    g_aCommandWorkers[23](player, status2(0, 5, 2));  // the player's box view follows its scale
    EXPECT_EQ(player.m_nW * player.m_nH, player.m_vHitBoxView[0].w * player.m_vHitBoxView[0].h);
    chara.SetTarget(&player);
    g_aCommandWorkers[23](chara, status2(1, 0, 1));
    // Vanishing the player, as target, sets its HP to 0.
    EXPECT_EQ(0, player.m_nHP);

    g_StageValues.nScrollSpeedX = 30;
    // Scroll speed 30 is expected as dSpeed 3.0, a tenth of it.
    g_aCommandWorkers[23](chara, status2(2, 0, 1));
    EXPECT_EQ(1, m_pStage->m_Scene.m_ScrollX.bAuto);
    EXPECT_DOUBLE_EQ(3.0, m_pStage->m_Scene.m_ScrollX.dSpeed);
    g_aCommandWorkers[23](chara, status2(2, 1, 1));
    EXPECT_EQ(1, m_pStage->m_Scene.m_ScrollY.bAuto);
    // Value 0 turns the horizontal auto scroll off and sets its speed to 0.
    g_aCommandWorkers[23](chara, status2(2, 0, 0));
    EXPECT_EQ(0, m_pStage->m_Scene.m_ScrollX.bAuto);
    EXPECT_EQ(0.0, m_pStage->m_Scene.m_ScrollX.dSpeed);
}

TEST_F(ExecutorTest, GraphicAnimeAndBackgroundCommands)
{
    cComChara& chara = CharaWith({});
    cEdCommand graphic = MakeCommand(25);
    graphic.m_vParam = {2, 17, 3};
    g_aCommandWorkers[25](chara, graphic);
    EXPECT_EQ(2, chara.m_Entry.m_nGraphicSet);
    EXPECT_EQ(17, chara.m_Entry.m_nGraphic);
    EXPECT_EQ(3, chara.m_Entry.m_nGraphicOffset);
    // The graphic number 17 is also expected in m_nSetup.
    EXPECT_EQ(17, chara.m_nSetup);

    // Two anime sets, each with one sequence whose first frame has value 7 and is followed by the
    // end marker; the command below plays set 1.
    g_AnimeFrames.assign(2, cVector<cVector<ANIMEFRAME>>(1, cVector<ANIMEFRAME>{{7, 6, 1}, {kAnimeEnd, 0, 1}}));
    cFlowInst flow;
    flow.m_nSerial = 41;
    // The current flow's serial 41 becomes the new anime's key; the pointer is reset before the
    // local flow goes out of scope.
    m_pStage->m_Scene.m_pCurFlow = &flow;
    cEdCommand anime = MakeCommand(27);
    anime.m_vParam[0] = 1;
    const size_t nBefore = chara.m_RunAnimes.size();
    g_aCommandWorkers[27](chara, anime);
    ASSERT_EQ(nBefore + 1, chara.m_RunAnimes.size());
    EXPECT_EQ(41, chara.m_RunAnimes.front().nKey);
    EXPECT_EQ(7, chara.m_RunAnimes.front().player.GetValue());
    m_pStage->m_Scene.m_pCurFlow = nullptr;
    g_AnimeFrames.clear();

    const cVector<cEdStageBack> savedBacks = g_Stage.m_vBack;
    g_Stage.m_vBack.assign(2, cEdStageBack());
    g_Stage.m_vBack[1].m_bShown = 0;
    cEdCommand back = MakeCommand(33);
    const struct {
        int nNo, nAction, bShown0, bShown1;
    } steps[] = {{2, 0, 0, 1}, {2, 2, 0, 0}, {1, 2, 1, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}, {3, 0, 0, 0}};
    g_Stage.m_vBack[0].m_bShown = 0;
    for (const auto& step : steps) {
        back.m_vParam = {step.nNo, step.nAction};
        g_aCommandWorkers[33](chara, back);
        EXPECT_EQ(step.bShown0, g_Stage.m_vBack[0].m_bShown) << step.nNo << " " << step.nAction;
        EXPECT_EQ(step.bShown1, g_Stage.m_vBack[1].m_bShown) << step.nNo << " " << step.nAction;
    }
    g_Stage.m_vBack = savedBacks;

    // Effects start from their templates; the screen colour takes the command's values.
    const cVector<cEffectInst> savedChara = g_CharaEffectTemplate, savedScreen = g_ScrEffectTemplate;
    // Empty templates at index 1; the screen template's progress is set to 40 to show it is copied
    // into the scene's effect.
    g_CharaEffectTemplate.assign(2, cEffectInst());
    g_ScrEffectTemplate.assign(2, cEffectInst());
    g_ScrEffectTemplate[1].m_dProgress = 40.0;
    cEdCommand effect = MakeCommand(29);
    effect.m_vParam = {1, 0, 1};
    // Parameters {1, 0, 1} start character effect 1 with its loop on.
    g_aCommandWorkers[29](chara, effect);
    EXPECT_EQ(1, chara.m_CharaEffect.m_nEffect);
    EXPECT_EQ(1, chara.m_CharaEffect.m_bLoop);
    effect.m_vParam = {1, 0, 0};
    // Worker 30 starts the screen effect from g_ScrEffectTemplate, marked as a screen effect.
    g_aCommandWorkers[30](chara, effect);
    const cScreenEffect& screen = m_pStage->m_Scene.m_ScreenEffect;
    EXPECT_EQ(1, screen.m_Effect.m_nEffect);
    EXPECT_EQ(1, screen.m_Effect.m_bScreen);
    EXPECT_EQ(40.0, screen.m_Effect.m_dProgress);
    g_CharaEffectTemplate = savedChara;
    g_ScrEffectTemplate = savedScreen;
    cEdCommand colour = MakeCommand(32);
    colour.m_vParam = {255, 0, 0, 60, 0, 10};  // short: the flash values read 0
    g_aCommandWorkers[32](chara, colour);
    EXPECT_EQ(1, screen.m_Color.m_bActive);
    EXPECT_EQ(60, screen.m_Color.m_nDegree);
    EXPECT_EQ(255, screen.m_Color.m_bRed);
}

}  // namespace
