/*
 * Builds item commands and a counting item entry for the stage tests; CountingItem carries one
 * CountItemCommand.
 */
#include "stage_items.h"

#include "actor_fixture.h"
#include "command_layout.h"

namespace {

constexpr int kItemStageClear = 2;
constexpr int kItemStatusOp = 7;  // the worker of "ステータスの操作"

}  // namespace

cEdCommand CountItemCommand()
{
    cEdCommand cmd = MakeStageVarCommand(0, 1, 1);
    // The stage-variable parameters are kept, only the kind becomes the item worker.
    cmd.m_nKind = kItemStatusOp;
    cmd.m_bItemCmd = 1;
    return cmd;
}

cEdCommand StageClearItemCommand()
{
    cEdCommand cmd;
    cmd.m_nKind = kItemStageClear;
    cmd.m_bItemCmd = 1;
    // Gives the command as many zero parameters as the layout of this kind lists.
    cmd.m_vParam.assign(static_cast<size_t>(GetCommandLayout(1, kItemStageClear).nCount), 0);
    return cmd;
}

cEdItem CountingItem(int nTakeType)
{
    cEdItem entry;
    entry.m_nGraphic = 1;
    entry.m_nTakeType = static_cast<BYTE>(nTakeType);
    entry.m_vCmd.push_back(CountItemCommand());
    return entry;
}
