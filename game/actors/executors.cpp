#include "executors.h"

#include "actor_globals.h"
#include "character.h"
#include "command.h"
#include "command_layout.h"
#include "expr.h"
#include "move_commands.h"
#include "scene_stage.h"
#include "shot_commands.h"
#include "sound_request.h"
#include "stage_values.h"
#include "status_op.h"

namespace {

enum { kKindSword = 12, kKindItemSummon = 15 };

void NoWork(cChara&, cCmdInst&) {}

// The actions of kinds 11..15 that the repeat wrapping calls.
const CommandExecutor s_aRepeatingActions[kKindItemSummon + 1] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    ActShot, ActSword, ActBlockSummon, ActCharaSummon, ActItemSummon,
};

// Kinds 11..15 act when the call counter is 0, with the command's sound first; the counter
// returns to 0 at the stage's repeat period, except for kind 12, which acts once.
void RunRepeating(cChara& chara, cCmdInst& state)
{
    const cEdCommand& cmd = *state.m_pCmd;
    if (state.m_nCall == 0) {
        if (!(cmd.m_bMuteOffScreen && !IsCharaOnScreen(chara))) RequestDbSE(cmd.m_nSound);
        s_aRepeatingActions[cmd.m_nKind](chara, state);
    }
    ++state.m_nCall;
    const int nPeriod = g_StageValues.nRepeatPeriod > 0 ? g_StageValues.nRepeatPeriod : 1;
    if (cmd.m_nKind != kKindSword && state.m_nCall >= nPeriod) state.m_nCall = 0;
}

void RunWorker(cChara& chara, cCmdInst& state)
{
    g_aCommandWorkers[state.m_pCmd->m_nKind](chara, *state.m_pCmd);
}

// "コードの実行": runs the command's code text.
void RunCode(cChara& chara, const cEdCommand& cmd)
{
    ExecCode(cmd.m_strText.GetStr(), chara);
}

int ItemNone(cChara&, const cEdCommand&)
{
    return 0;
}

// "ステージクリア" as a character's command: its answer 1 becomes the clear result.
void RunStageClear(cChara& chara, cCmdInst& state)
{
    DoStageClear(chara, *state.m_pCmd);
    g_pStageScene->m_nEndRequest = 1;
}

enum { kFlowAdd, kFlowReplace, kFlowRemove };

// While player 1's own flows run, its flows are not changed under them: the command waits
// in the player until they have run.
int ItemFlowChange(cChara& chara, const cEdCommand& cmd)
{
    if (!g_Players.empty() && g_pStageScene->m_pCurChara == &g_Players.front()) {
        g_Players.front().m_vItemCmds.push_back(cmd);
        return 0;
    }
    ApplyFlowChange(chara, cmd);
    return 0;
}

// The messages of one item's run after its first continue the first one's window.
int s_bItemMsgContinued = 0;

int ItemMessage(cChara& chara, const cEdCommand& cmd)
{
    ShowMessage(chara, cmd, s_bItemMsgContinued);
    s_bItemMsgContinued = 1;
    return 0;
}

int ItemWorker(cChara& chara, const cEdCommand& cmd)
{
    g_aCommandWorkers[cmd.CharaKind()](chara, cmd);
    return 0;
}

int ItemStageClear(cChara& chara, const cEdCommand& cmd)
{
    DoStageClear(chara, cmd);
    return 1;
}

}  // namespace

CommandExecutor g_aCommandExecutors[kCharaCommandCount + 1] = {
    NoWork,           NoWork,           ExecStraight,     ExecGroundTurn,   ExecCircle,       ExecCharge,
    ExecHoming,       ExecAvoidOffscreen, ExecStopMovement, ExecTurn,       ExecJump,         RunRepeating,
    RunRepeating,     RunRepeating,     RunRepeating,     RunRepeating,     ExecFlowOperation, RunStageClear,
    RunWorker,        RunWorker,        RunWorker,        RunWorker,        RunWorker,        RunWorker,
    RunWorker,        RunWorker,        RunWorker,        RunWorker,        RunWorker,        RunWorker,
    RunWorker,        RunWorker,        RunWorker,        RunWorker,        RunWorker,        RunWorker,
    RunWorker,
};

CommandWorker g_aCommandWorkers[kCharaCommandCount + 1] = {
    nullptr,        nullptr,        nullptr,           nullptr,        nullptr,        nullptr,        nullptr,
    nullptr,        nullptr,        nullptr,           nullptr,        nullptr,        nullptr,        nullptr,
    nullptr,        nullptr,        nullptr,           DoStageClear,   DoGameWait,     DoMessage,      DoWarp,
    DoSetTarget,    DoStatusOperation, DoStatus2,     DoGetItem,      DoChangeGraphic, DoChangeAnimeSet, DoRunAnime,
    DoShowEffect,   DoCharaEffect,  DoScreenEffect,    DoShowPicture,  DoScreenColour, DoBackground,   DoPlaySound,
    DoPlayBgm,      RunCode,
};

const ItemCommand g_aItemCommands[kItemCommandCount + 1] = {
    ItemNone,   ItemFlowChange, ItemStageClear, ItemWorker, ItemMessage, ItemWorker, ItemWorker, ItemWorker,
    ItemWorker, ItemWorker,     ItemWorker,     ItemWorker, ItemWorker, ItemWorker, ItemWorker, ItemWorker,
    ItemWorker, ItemWorker,     ItemWorker,     ItemWorker, ItemWorker, ItemWorker,
};

int RunItemCommand(cChara& chara, const cEdCommand& cmd)
{
    if (cmd.m_nKind > kItemCommandCount) return 0;
    return g_aItemCommands[cmd.m_nKind](chara, cmd);
}

void BeginItemCommands()
{
    s_bItemMsgContinued = 0;
}

void ApplyFlowChange(cChara& chara, const cEdCommand& cmd)
{
    cVector<cEdFlow> flows(cmd.m_vFlow);
    const char nId = static_cast<char>(cmd.m_vParam.At(kFlowChangeId));
    // Mirrored by the rule of the character's own flows: facing right mirrors.
    const int nMirror = chara.m_nDir;
    switch (cmd.m_vParam.At(kFlowChangeOperation)) {
    case kFlowAdd: chara.BuildFlows(flows, nMirror, TRUE, static_cast<unsigned>(chara.m_vFlows.size())); break;
    case kFlowReplace: {
        const int nAt = chara.RemoveFlowsById(nId);
        const unsigned nEnd = static_cast<unsigned>(chara.m_vFlows.size());
        chara.BuildFlows(flows, nMirror, TRUE, nAt < 0 ? nEnd : static_cast<unsigned>(nAt));
        break;
    }
    case kFlowRemove: chara.RemoveFlowsById(nId); break;
    default: break;
    }
}

int IsCharaOnScreen(const cChara& chara)
{
    return chara.m_bCom ? chara.m_nScreenState != 0 : chara.IsOnScreen();
}

void cChara::DispatchCommand(cCmdInst& state)
{
    const int nKind = state.m_pCmd->m_nKind;
    if (nKind > kCharaCommandCount) return;  // a kind from no table: lasts its time, does nothing
    g_aCommandExecutors[nKind](*this, state);
}
