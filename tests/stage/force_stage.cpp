/*
 * Builds a stage of forces for tests. The constructor adds player 1 to force 0 and resets the
 * global system and stage switches, so no death effect and no invincibility apply unless a test
 * sets them. The destructor clears shots and items and restores the globals copied at
 * construction. AddChara and AddShot take serials from one counter and put each object into its
 * force's list.
 */
#include "force_stage.h"

#include <string>

#include "shared_ops.h"

ForceStage::ForceStage() : m_Stage(40, 30, 1)
{
    cEdChara entry = MakeEntry(30);
    entry.m_nForce = 0;
    m_pPlayer = &m_Stage.AddPlayer(entry, 2, 2);
    Place(*m_pPlayer, 400.0, 400.0);
    Scene().m_CharaGroups[0].push_back(m_pPlayer);
    // Flags sub-step 1 on, so shots can hit characters in HitPass.
    Scene().m_SubStepOn.assign(1, 1);
    Scene().m_nSubStep = 1;
    g_ItemList.clear();
    g_System.m_bDeathEffectByCommand = 0;
    g_System.m_b1UpOnClear = 0;
    g_Stage.m_bNoDamageOffScreen = 0;
    g_Stage.m_nPlayerInvincible = g_Stage.m_nEnemyInvincible = 0;
    g_Stage.m_nPlayerSameCharaInvincible = g_Stage.m_nEnemySameCharaInvincible = 0;
}

ForceStage::~ForceStage()
{
    Scene().m_ShotList.clear();
    for (cList<cShotObj*>& group : Scene().m_ShotGroups) group.clear();
    g_ItemList.clear();
    // Undoes the constructor's resets and any changes made by the test.
    g_System = m_SavedSystem;
    g_Stage = m_SavedStage;
}

cComChara& ForceStage::AddChara(int nForce, double x, double y, int nHp)
{
    cEdChara entry = MakeEntry(nHp);
    entry.m_nForce = static_cast<BYTE>(nForce);
    cComChara& chara = m_Stage.AddChara(entry, 2, 2, m_nSerial++);
    Place(chara, x, y);
    Scene().m_CharaGroups[nForce].push_back(&chara);
    return chara;
}

cShotObj& ForceStage::AddShot(int nForce, double x, double y, int nPower, BOOL bSword)
{
    cShotObj shot;
    shot.m_nGroup = nForce;
    shot.m_nSerial = m_nSerial++;
    shot.m_bShotPic = bSword ? 0 : 1;
    shot.m_bActive = shot.m_nScreenState = 1;
    shot.m_dHitL = x;
    shot.m_dHitT = y;
    // Edges are inclusive: x + 15 makes the box 16 dots wide.
    shot.m_dHitR = x + 15;
    shot.m_dHitB = y + 15;
    shot.m_Shot.m_nPower = nPower;
    AddShotToStage(Scene().m_ShotList, shot);
    // Returns the element in the list, because the local copy dies when the call returns.
    return Scene().m_ShotList.back();
}

void ForceStage::Place(cChara& chara, double x, double y)
{
    PutChara(chara, x, y);
    chara.m_bActive = chara.m_nScreenState = 1;
    for (HITBOXDEF* pBox : {&chara.m_BodyBox, &chara.m_ShotBox}) {
        pBox->dLeft = x;
        pBox->dTop = y;
        pBox->dRight = x + 31;
        pBox->dBottom = y + 31;
    }
}

std::string ForceStage::Sounds()
{
    std::string str;
    // For example, requests 7 then 9 give "7 9".
    for (WPARAM n : m_Window.m_Sounds) str += (str.empty() ? "" : " ") + std::to_string(n);
    m_Window.m_Sounds.clear();
    return str;
}
