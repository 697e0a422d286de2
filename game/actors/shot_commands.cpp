// The actions of the shot, sword and summon commands (kinds 11 to 15). A command without its
// shot block does nothing.
#include "shot_commands.h"

#include "character.h"
#include "command.h"
#include "database.h"
#include "flow_inst.h"
#include "scene_stage.h"
#include "shared_ops.h"
#include "shot_launch.h"
#include "shot_obj.h"

void ActShot(cChara& chara, cCmdInst& state)
{
    // Every action reads the command's shot block first and does nothing without one.
    cEdShot* pShot = state.m_pCmd->m_pShot.get();
    if (pShot) FireShots(g_pStageScene->m_ShotList, &chara, &state, pShot);
}

void ActSword(cChara& chara, cCmdInst& state)
{
    cEdShot* pShot = state.m_pCmd->m_pShot.get();
    cSceneStage& scene = *g_pStageScene;
    // The sword does not go through FireShots, so it checks the shot cap itself; its size is the
    // first position of the sword type chosen by the shot's move type.
    if (!pShot || !ShotRoomLeft(scene.m_ShotList)) return;
    const cEdSwordPos& first = g_Database.m_vSwordType.At(pShot->m_nMoveType).m_vPositions.At(0);
    SHOTLAUNCH l;
    l.nW = first.m_nWidth;
    l.nH = first.m_nHeight;
    l.nSwordByte = pShot->m_nMoveType;
    cShotObj sword;
    sword.Setup(scene.m_nShotSerial, &chara, kCmdSword, pShot, &l);
    AddShotToStage(scene.m_ShotList, sword);
    // The serial advances only after the sword is stored, as for shots launched by SpawnLaunched.
    ++scene.m_nShotSerial;
    // The target is cleared on the stored copy in the list, since the local sword was copied into
    // it.
    scene.m_ShotList.back().SetTarget(nullptr);
}

void ActBlockSummon(cChara& chara, cCmdInst& state)
{
    // Summons skip the shot cap; SummonBlocks, SummonCharas and SummonItems apply their own
    // checks.
    if (cEdShot* pShot = state.m_pCmd->m_pShot.get()) SummonBlocks(&chara, &state, pShot);
}

void ActCharaSummon(cChara& chara, cCmdInst& state)
{
    if (cEdShot* pShot = state.m_pCmd->m_pShot.get()) SummonCharas(&chara, &state, pShot);
}

void ActItemSummon(cChara& chara, cCmdInst& state)
{
    if (cEdShot* pShot = state.m_pCmd->m_pShot.get()) SummonItems(&chara, &state, pShot);
}
