// A running stage without a device for the character tests: a stage scene with both axes
// and the map cells set by hand, player 1 with its input, placed characters, and builders
// of flows and commands.
#pragma once

#include <string>

#include "actor_globals.h"
#include "command.h"
#include "move.h"
#include "input_state.h"
#include "scene_stage.h"

class cActorStage {
public:
    // A stage nCols x nRows cells with N update steps per frame and gravity per step.
    cActorStage(int nCols, int nRows, int nSubSteps, double dGravity = 0.0);
    ~cActorStage();

    // Puts a block (type 1) into stage cell (col, row).
    void SetBlock(int nCol, int nRow);
    // Player 1 at stage cell (col, row), with this stage's input.
    cPlayer& AddPlayer(const cEdChara& entry, int nCol, int nRow);
    // A computer-controlled character at stage cell (col, row) running the entry's flows.
    cComChara& AddChara(const cEdChara& entry, int nCol, int nRow, int nSerial);
    // One frame: the group marks of the frame, then N update steps of every character.
    void RunFrame();
    // One update step: contacts, trigger 0, the animation schedule and the flow pass.
    void RunStep();
    // Appends one frame of input to player 1's key histories.
    void RecordInput(int nDir, int nActions);

    cSceneStage m_Scene;
    cInputState m_Input;
    int m_nStep = 0;  // update steps run
};

// Puts a character at (x, y) with the speed (vx, vy): its previous box is where it was one
// step before, its contact flags are cleared.
void PutChara(cChara& chara, double x, double y, double vx = 0.0, double vy = 0.0);
// Gives the character a flow for each trigger, so that FiredTriggers shows which fired.
void WatchTriggers(cChara& chara, std::initializer_list<int> triggers);
// The triggers whose flows were started since the last call, in flow order; the flows are
// made idle again.
std::string FiredTriggers(cChara& chara);
// Character entry of a 32 x 32 character with the given flows' owner fields left default.
cEdChara MakeEntry(int nHp = 100);
cEdCommand MakeCommand(int nKind, int nTime = 0, bool bParallel = false);
// A movement-type command with its movement block.
cEdCommand MakeMoveCommand(int nKind, int nTime, const cEdMove& m);
// "ステータスの操作" setting stage variable nVar to nValue (operation op).
cEdCommand MakeStageVarCommand(int nVar, int nValue, int op = 0, bool bParallel = false);
cEdFlow MakeFlow(int nTrigger, std::initializer_list<cEdCommand> cmds, int nGroup = 0);
cEdKeyCond MakeKeyCond(int nKey, int nFlag = 1);
