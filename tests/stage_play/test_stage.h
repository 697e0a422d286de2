// The pieces of a test stage, built through the data model as the Editor would save them:
// the player with its walk and jump flows, computer characters, a moving block character,
// shooters and an item that clears the stage.
#pragma once

#include <initializer_list>

#include "chara.h"
#include "input.h"
#include "command.h"
#include "item.h"
#include "shot.h"
#include "stage.h"

// Command kinds and directions the test stages use.
enum : int {
    kCmdKindWait = 1,
    kCmdKindStraight = 2,
    kCmdKindJump = 10,
    kCmdKindShot = 11,
    kMoveLeft = 2,
    kMoveRight = 3,
    kMoveUp = 6,
    kMoveDown = 7,
    kShotAimPlayer = 1,
    kShotWave = 8,
};

// An empty stage of nCols x nRows cells at 60 frames a second: no captions, no status
// window, no time limit.
cEdStage EmptyStage(int nCols, int nRows);
// Solid blocks in row nRow from column nFrom to nTo.
void AddFloor(cEdStage& stage, int nRow, int nFrom, int nTo);
// Player 1 at (col, row) with nHp: → and ← walk 2 dots a step, Z jumps 3 cells.
cEdChara WalkingPlayer(int nCol, int nRow, int nHp);
// A computer character of force nForce at (col, row) running the one flow of commands
// (trigger 0: it starts again once it has ended).
cEdChara ComputerChara(int nCol, int nRow, int nForce, int nHp, std::initializer_list<cEdCommand> cmds);
// A flow started by key nKey (a row of the key table): on each press, or again and again
// while it is held.
cEdFlow KeyFlow(int nKey, const cEdCommand& cmd, bool bWhileHeld);
// A straight move in direction nDir (g_apszDirections row) at nSpeed tenths of a dot a
// step for nTime tenths of a second.
cEdCommand Move(int nDir, int nSpeed, int nTime);
// Waits nTime tenths of a second.
cEdCommand Wait(int nTime);
// A one-shot formation of power 1 toward nDir by the movement type, of the user's force.
cEdShot ShotOf(int nDir, int nMoveType, int nSpeed);
cEdCommand Shoot(const cEdShot& shot);
// An item at (col, row) whose taking clears the stage.
cEdItem ClearingItem(int nCol, int nRow);

// The stage of the replay run: a floor with a gap, the player walking right, a walker whose
// flows toss coins, a block character going up and down, an enemy aiming at the player with a random spread, an
// enemy shooting waves, and the item that clears the stage at the far end.
cEdStage ReplayTestStage();
// The input of the replay run: walking right with jumps, then standing.
struct INPUTRUN {
    int nFrames;
    int nDir;
    int nButtons;
};
const INPUTRUN* ReplayTestInput(int* pnRuns);
