/*
 * Runs a fixed, seeded stage and returns one text line per frame, so two runs can be compared.
 * Helpers build conditions, random-add commands and hurt commands. RunActorScenario lays a block
 * row and places a keyed player and two characters whose flows write stage variables, then fires
 * their stage-start trigger. Each frame it records input, pushes the characters into the floor or
 * ceiling on set frames, runs the frame and appends the variables, HPs and heights.
 */
#include "scenario.h"

#include <cstdio>

#include "actor_fixture.h"
#include "command_layout.h"
#include "game_random.h"
#include "status_values.h"

namespace {

cEdCond Cond(int nKind, int nCompare, int nValue, int nVar = 0)
{
    // The condition fields are narrow, so kind, compare and var are cast down to fit.
    cEdCond cond;
    cond.m_nKind = static_cast<BYTE>(nKind);
    cond.m_nCompare = static_cast<BYTE>(nCompare);
    cond.m_nValue = nValue;
    cond.m_nVar = static_cast<short>(nVar);
    return cond;
}

cEdFlow When(cEdFlow flow, std::initializer_list<cEdCond> conds, int nJudge = 0)
{
    for (const cEdCond& c : conds) flow.m_vCond.push_back(c);
    // The conditions are appended after any the flow already has.
    flow.m_nJudge = static_cast<BYTE>(nJudge);
    return flow;
}

// Adds a random number between 1 and nMax to stage variable nVar.
cEdCommand AddRandom(int nVar, int nMax)
{
    cEdCommand cmd = MakeStageVarCommand(nVar, 0, 1);
    // Right type 1 makes the added value random, drawn from kStatRandMin to kStatRandMax instead
    // of a constant.
    cmd.m_vParam[kStatRightType] = 1;
    cmd.m_vParam[kStatRandMin] = 1;
    cmd.m_vParam[kStatRandMax] = nMax;
    return cmd;
}

cEdCommand HurtTarget(int nAmount)
{
    // Command 22 works on the target's HP as its left side, with operation 2 and nAmount as the
    // constant.
    cEdCommand cmd = MakeCommand(22);
    cmd.m_vParam[kStatLeftWhose] = kWhoseTarget;
    cmd.m_vParam[kStatLeftState] = kStatusHP;
    cmd.m_vParam[kStatOperation] = 2;
    cmd.m_vParam[kStatConstant] = nAmount;
    return cmd;
}

}  // namespace

std::string RunActorScenario()
{
    cActorStage stage(30, 15, 2, 0.125);
    // A fixed seed makes AddRandom's sums, and so the whole trace, repeat on every run.
    GameSrand(20261214);
    // Row 10 is solid across all 30 columns, giving the characters a floor.
    for (int c = 0; c < 30; ++c) stage.SetBlock(c, 10);

    // Player 1: "↓" then "→" with Z adds to variable 0; stage start sets variable 7.
    cEdChara playerEntry = MakeEntry(200);
    cEdFlow combo = MakeFlow(0, {MakeStageVarCommand(0, 1, 1), MakeCommand(1, 1)});
    combo.m_vKeyCond.push_back(MakeKeyCond(4));
    cEdKeyCond rightZ = MakeKeyCond(2);
    rightZ.m_vKey[11] = 1;
    combo.m_vKeyCond.push_back(rightZ);
    combo.m_nKeyEase = 3;
    playerEntry.m_vFlow.push_back(combo);
    playerEntry.m_vFlow.push_back(MakeFlow(18, {MakeStageVarCommand(7, 70, 0, true)}));
    cPlayer& player = stage.AddPlayer(playerEntry, 3, 9);

    // Character A: every condition kind gates one flow.
    cEdChara a = MakeEntry(120);
    a.m_vFlow.push_back(MakeFlow(18, {MakeStageVarCommand(6, 5, 0, true), MakeCommand(1, 3), MakeStageVarCommand(6, 99)}));
    a.m_vFlow.push_back(When(MakeFlow(0, {AddRandom(1, 3), MakeCommand(1, 1)}, 1), {Cond(1, 0, 0, 5)}));
    a.m_vFlow.push_back(When(MakeFlow(0, {MakeStageVarCommand(2, 2, 1), MakeCommand(1, 2)}, 5),
                             {Cond(2, 2, 4, 0)}));
    cEdCond hp = Cond(4, 4, 50);
    hp.m_nLeftState = kStatusHP;
    hp.m_bPercent = 1;
    a.m_vFlow.push_back(When(MakeFlow(0, {HurtTarget(1), MakeCommand(1, 1)}, 2), {hp, Cond(3, 0, 0, 0)}));
    cEdCond fly = Cond(5, 0, 0);
    fly.m_nLeftState = 3;
    cEdCond facing = Cond(6, 0, 0);
    cEdCond onBlock = Cond(6, 0, 0);
    onBlock.m_nLeftState = 2;
    a.m_vFlow.push_back(When(MakeFlow(0, {MakeStageVarCommand(3, 1, 1), MakeCommand(1, 1)}, 3), {fly, facing, onBlock}, 1));
    cEdCond nearby = Cond(7, 0, 10);
    nearby.m_nShape = 1;
    a.m_vFlow.push_back(When(MakeFlow(0, {MakeStageVarCommand(4, 1, 1), MakeCommand(1, 1)}, 4), {nearby}));
    a.m_vFlow.push_back(MakeFlow(15, {MakeStageVarCommand(5, 1, 1)}));
    a.m_vFlow.push_back(MakeFlow(14, {MakeStageVarCommand(5, 100, 1)}));
    cComChara& ca = stage.AddChara(a, 8, 9, 10);

    // Character B: a group of always flows fighting over group 7, and the ceiling.
    cEdChara b = MakeEntry(80);
    b.m_nFly = 1;
    b.m_vFlow.push_back(MakeFlow(0, {AddRandom(8, 10), MakeCommand(1, 1)}, 7));
    b.m_vFlow.push_back(MakeFlow(0, {AddRandom(9, 10), MakeCommand(1, 2)}, 7));
    cEdCond circle = Cond(7, 1, 4);
    circle.m_nShape = 6;
    b.m_vFlow.push_back(When(MakeFlow(0, {HurtTarget(1), MakeCommand(1, 1)}), {circle}));
    b.m_vFlow.push_back(MakeFlow(13, {MakeStageVarCommand(10, 1, 1)}));
    cComChara& cb = stage.AddChara(b, 14, 4, 11);

    // Trigger 18 is fired by hand once before the loop, so the stage-start flows set variables 6
    // and 7 before the first frame.
    player.FireTrigger(18);
    for (cComChara& c : g_CharaList) c.FireTrigger(18);

    // Input: idle, then "↓", a neutral gap, "→" with Z, repeated with gaps of varying length.
    std::string trace;
    char line[256];
    // The loop ends on update steps rather than frames. At 2 steps per frame, the last traced
    // frame is 149.
    for (int frame = 0; stage.m_nStep < 300; ++frame) {
        const int t = frame % 20;
        // gap cycles through 0..3, changing every 20 frames. At frame 50, t = 10 and gap = 2, so
        // after 2 neutral frames the Z presses run from t = 10 to 13.
        const int gap = frame / 20 % 4;
        int nDir = 0, nZ = 0;
        if (t >= 4 && t < 8) nDir = 8;
        else if (t >= 8 + gap && t < 12 + gap) { nDir = 2; nZ = 1; }
        stage.RecordInput(nDir, nZ);
        // As the map collision does: the box has entered the block row (or the ceiling cell)
        // by a few dots when the landing (the ceiling hit) is called.
        if (frame % 25 == 10) {
            // A lands at frames 10, 35, 60, 85, 110 and 135. It is pushed 11 dots down at frame 10
            // and 4 at frame 35 before LimitY and the landing.
            ca.m_dY += 1 + frame % 16;
            ca.LimitY();
            ca.LandOnBlock();
        }
        if (frame % 35 == 20) {
            // At frames 20, 55, 90 and 125, B is pushed up by 1 + frame mod 8 (5 dots at frame 20)
            // before the ceiling hit.
            cb.m_dY -= 1 + frame % 8;
            cb.LimitY();
            cb.HitCeiling();
        }
        // A's facing flips at frames 15, 45, 75 and so on, which exercises the facing condition.
        if (frame % 30 == 15) ca.m_nDir ^= 1;
        stage.RunFrame();
        const cVector<int>& v = stage.m_Scene.m_StageVars;
        // Eleven stage variables, three HPs and two heights, which fit within the 256-byte line.
        std::snprintf(line, sizeof(line), "%d v=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d hp=%d,%d,%d y=%.3f,%.3f\n", frame,
                      v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], player.m_nHP, ca.m_nHP,
                      cb.m_nHP, ca.m_dY, cb.m_dY);
        trace += line;
    }
    return trace;
}

