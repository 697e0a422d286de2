#include "executors.h"

#include "character.h"
#include "command.h"
#include "expr.h"
#include "move_commands.h"
#include "not_built.h"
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

int ItemFlowChange(cChara&, const cEdCommand&)
{
    CountNotBuilt(GetCommandKind(1, 1).pszName);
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
    ItemNone,   ItemFlowChange, ItemStageClear, ItemWorker, ItemWorker, ItemWorker, ItemWorker, ItemWorker,
    ItemWorker, ItemWorker,     ItemWorker,     ItemWorker, ItemWorker, ItemWorker, ItemWorker, ItemWorker,
    ItemWorker, ItemWorker,     ItemWorker,     ItemWorker, ItemWorker, ItemWorker,
};

int RunItemCommand(cChara& chara, const cEdCommand& cmd)
{
    if (cmd.m_nKind > kItemCommandCount) return 0;
    return g_aItemCommands[cmd.m_nKind](chara, cmd);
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
