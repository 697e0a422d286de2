/*
 * Sets up a stage with no device for character tests, kept in globals: the constructor points the
 * global stage scene at its own scene, sizes both scroll axes and the map cell array, and empties
 * the player and character lists, which the destructor clears again. Added characters go into
 * those global lists with 32 x 32 boxes. RunFrame resets each one's group starts, then runs the
 * sub-steps. The free builders make entries, commands and flows, and FiredTriggers reads and
 * resets the running flows.
 */
#include "actor_fixture.h"

#include "command_layout.h"
#include "map_cell.h"
#include "stage_values.h"

cActorStage::cActorStage(int nCols, int nRows, int nSubSteps, double dGravity)
{
    g_pStageScene = &m_Scene;
    SetSubSteps(nSubSteps);
    g_StageValues = STAGEVALUES();
    g_StageValues.dGravity = dGravity;
    m_Scene.m_ScrollX.SetGrid(0, nCols);
    m_Scene.m_ScrollY.SetGrid(1, nRows);
    m_Scene.m_ScrollX.dPos = m_Scene.m_ScrollX.nBase;
    m_Scene.m_ScrollY.dPos = m_Scene.m_ScrollY.nBase;
    // One map cell per pitch column and grid row; both counts come from SetGrid, so the axes must
    // be set first.
    g_MapCells.assign(static_cast<size_t>(m_Scene.m_ScrollX.nPitch) * m_Scene.m_ScrollY.nGridCells, cMapCell());
    g_Players.clear();
    // Room for one player only: a second AddPlayer may reallocate and move the player whose
    // reference was returned earlier.
    g_Players.reserve(1);
    g_CharaList.clear();
    g_SaveData = cSaveData();
}

cActorStage::~cActorStage()
{
    g_CharaList.clear();
    g_Players.clear();
    g_MapCells.clear();
    g_pStageScene = nullptr;
}

void cActorStage::SetBlock(int nCol, int nRow)
{
    // Stage cell (2, 5) is map cell (12, 15).
    cMapCell& cell = MapCellAt(nCol + 10, nRow + 10);
    cell.m_nGraphic = 1;
    cell.m_nBlockType = 1;
    cell.m_nIgnoreForce = -1;
}

namespace {

void SetUpChara(cChara& chara, const cEdChara& entry, int nCol, int nRow, int nSerial, int bCom)
{
    chara.Init(nSerial, bCom, 0, entry.m_nForce, entry.m_nGraphic, nullptr, 0, 0, 0, 32, 32, 32, 32,
               entry.m_bFaceRight, entry.m_nFly, 0);
    // The position is the centre of the cell in dots: column 2 gives (2 + 10) * 32 + 16 = 400.
    chara.Reset(&entry, (nCol + 10) * 32 + 16, (nRow + 10) * 32 + 16, 0);
    chara.PlaceAtCell(nCol, nRow);
    chara.BuildFlows(chara.m_Entry.m_vFlow, chara.m_nDir, FALSE, 0);  // facing right mirrors, as the Game's set-up
}

}  // namespace

cPlayer& cActorStage::AddPlayer(const cEdChara& entry, int nCol, int nRow)
{
    g_Players.emplace_back();
    cPlayer& player = g_Players.back();
    player.m_pInput = &m_Input;
    SetUpChara(player, entry, nCol, nRow, 1, 0);
    return player;
}

cComChara& cActorStage::AddChara(const cEdChara& entry, int nCol, int nRow, int nSerial)
{
    g_CharaList.emplace_back();
    cComChara& chara = g_CharaList.back();
    SetUpChara(chara, entry, nCol, nRow, nSerial, 1);
    return chara;
}

void cActorStage::RunFrame()
{
    // Group starts are reset once per frame, not once per sub-step.
    for (cPlayer& player : g_Players) player.ResetGroupStarts();
    for (cComChara& chara : g_CharaList) chara.ResetGroupStarts();
    for (int i = 0; i < g_nSubSteps; ++i) RunStep();
}

void cActorStage::RunStep()
{
    ++m_nStep;
    // The player's own update keeps its screen rectangle; the distance conditions read it.
    for (cPlayer& player : g_Players) player.UpdateScreenRect();
    auto step = [](cChara& chara) {
        chara.ClearContacts();
        chara.FireTrigger(0);
        chara.RunAnimeSchedule();
        chara.RunFlows(FALSE);
    };
    // Players step before computer characters, each in list order.
    for (cPlayer& player : g_Players) step(player);
    for (cComChara& chara : g_CharaList) step(chara);
}

void cActorStage::RecordInput(int nDir, int nActions)
{
    m_Input.m_nDir = nDir;
    m_Input.m_nButtons = nActions;
    m_Input.UpdateDerivedWords();
}

void PutChara(cChara& chara, double x, double y, double vx, double vy)
{
    // The box is saved one step back and the character is then moved forward: x 100 with vx 4
    // saves the box at 96 and leaves m_dX at 100.
    chara.m_dX = x - vx;
    chara.m_dY = y - vy;
    chara.LimitX();
    chara.LimitY();
    chara.SaveBox();
    chara.m_dX = x;
    chara.m_dY = y;
    chara.LimitX();
    chara.LimitY();
    chara.m_dVX = vx;
    chara.m_dVY = vy;
    chara.ClearContacts();
}

void WatchTriggers(cChara& chara, std::initializer_list<int> triggers)
{
    // The new flows are appended after the entry's own, and all of them are rebuilt facing
    // direction 0.
    for (int nTrigger : triggers) chara.m_Entry.m_vFlow.push_back(MakeFlow(nTrigger, {MakeCommand(1, 10)}));
    chara.BuildFlows(chara.m_Entry.m_vFlow, 0, FALSE, 0);
}

std::string FiredTriggers(cChara& chara)
{
    std::string str;
    for (cFlowInst& inst : chara.m_vFlows) {
        if (!inst.m_bRunning) continue;
        // Triggers 0 and 3 running give "0 3".
        str += (str.empty() ? "" : " ") + std::to_string(inst.m_pFlow->m_nTrigger);
        // Both flags are cleared so that a flow counts only once, until it starts again.
        inst.m_bRunning = inst.m_bStartedNow = 0;
    }
    return str;
}

cEdChara MakeEntry(int nHp)
{
    cEdChara entry;
    entry.m_nGraphic = 1;
    entry.m_nControl = 1;
    entry.m_nHp = nHp;
    entry.m_nSp = 50;
    return entry;
}

cEdCommand MakeCommand(int nKind, int nTime, bool bParallel)
{
    cEdCommand cmd;
    cmd.m_nKind = static_cast<BYTE>(nKind);
    cmd.m_nTime = static_cast<short>(nTime);
    cmd.m_bParallel = bParallel ? 1 : 0;
    // The parameter list gets as many zeros as the layout for this kind has slots.
    cmd.m_vParam.assign(static_cast<size_t>(GetCommandLayout(0, nKind).nCount), 0);
    return cmd;
}

cEdCommand MakeMoveCommand(int nKind, int nTime, const cEdMove& m)
{
    cEdCommand cmd = MakeCommand(nKind, nTime);
    cmd.m_pMove.reset(new cEdMove(m));
    return cmd;
}

cEdCommand MakeStageVarCommand(int nVar, int nValue, int op, bool bParallel)
{
    // Command kind 22 with time 0: the left side is stage variable nVar and the right side is the
    // constant nValue.
    cEdCommand cmd = MakeCommand(22, 0, bParallel);
    cmd.m_vParam[kStatLeftType] = 1;
    cmd.m_vParam[kStatLeftVarClass] = 1;
    cmd.m_vParam[kStatLeftVar] = nVar;
    cmd.m_vParam[kStatOperation] = op;
    cmd.m_vParam[kStatRightType] = 0;
    cmd.m_vParam[kStatConstant] = nValue;
    return cmd;
}

cEdFlow MakeFlow(int nTrigger, std::initializer_list<cEdCommand> cmds, int nGroup)
{
    cEdFlow flow;
    flow.m_nTrigger = static_cast<BYTE>(nTrigger);
    flow.m_nGroup = static_cast<BYTE>(nGroup);
    for (const cEdCommand& cmd : cmds) flow.m_vCmd.push_back(cmd);
    return flow;
}

cEdKeyCond MakeKeyCond(int nKey, int nFlag)
{
    cEdKeyCond cond;
    // Only key nKey carries a flag; the other keys keep their defaults.
    cond.m_vKey[nKey] = static_cast<BYTE>(nFlag);
    cond.m_bPressEndless = 1;
    return cond;
}
