// The command executor table: one executor per character command kind (0..36), and the
// item command table (0..21) whose kinds 2..21 share the workers of kinds 17..36.
#pragma once

#include "action_vocab.h"

class cChara;
class cCmdInst;
class cEdCommand;

// Called once per update step while the command runs.
using CommandExecutor = void (*)(cChara& chara, cCmdInst& state);
// The work of a kind 17..36, shared by the character and the item commands.
using CommandWorker = void (*)(cChara& chara, const cEdCommand& cmd);
// An item command: 0 go on, 1 the stage is cleared.
using ItemCommand = int (*)(cChara& chara, const cEdCommand& cmd);

// Indexed by the command kind. Kinds 11..15 repeat with the stage's period and request the
// command's sound first; that wrapping is done here, around their executors.
extern CommandExecutor g_aCommandExecutors[kCharaCommandCount + 1];
extern CommandWorker g_aCommandWorkers[kCharaCommandCount + 1];
extern const ItemCommand g_aItemCommands[kItemCommandCount + 1];

// Runs the item command of its kind; a kind outside the table does nothing and answers 0.
int RunItemCommand(cChara& chara, const cEdCommand& cmd);
// An item's commands begin: its first message opens a window, the later ones continue it.
void BeginItemCommands();
// "フローの変更" applied now: adds, replaces or removes the character's flows.
void ApplyFlowChange(cChara& chara, const cEdCommand& cmd);
// Whether the character counts as on screen: a computer-controlled character by the stage
// engine's screen state, the player by its box.
int IsCharaOnScreen(const cChara& chara);
