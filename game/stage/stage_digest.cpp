/*
 * Folds a running stage into one digest: the scene's counters and axes, the score, lives and layer
 * offsets first, then the sizes of seven lists, then every player, computer character, shot and
 * item in list order. The order of the Add calls is part of the value, so reordering or adding a
 * field changes every digest.
 */
#include "stage_digest.h"

#include "actor_globals.h"
#include "fnv_digest.h"
#include "scene_stage.h"
#include "shot_obj.h"
#include "stage.h"

namespace {

// A list's size as a fixed-width number (size_t differs between the builds).
template <class L>
void AddSize(cDigest& d, const L& list)
{
    d.Add(static_cast<uint32_t>(list.size()));
}

void AddObject(cDigest& d, const cGameObj& obj)
{
    d.Add(obj.m_nSerial);
    d.Add(obj.m_dX);
    d.Add(obj.m_dY);
    d.Add(obj.m_dVX);
    d.Add(obj.m_dVY);
    d.Add(obj.m_nDir);
    d.Add(obj.m_bActive);
}

void AddChara(cDigest& d, const cChara& chara)
{
    AddObject(d, chara);
    d.Add(chara.m_dKnockX);
    d.Add(chara.m_dKnockY);
    d.Add(chara.m_nHP);
    d.Add(chara.m_nSP);
    d.Add(chara.m_bDead);
}

}  // namespace

uint64_t StageDigest(const cSceneStage& scene)
{
    cDigest d;
    d.Add(scene.m_nState);
    d.Add(scene.m_nStep);
    d.Add(scene.m_nEndRequest);
    d.Add(scene.m_nTime);
    d.Add(scene.m_nFrames);
    d.Add(scene.m_nPlayTime);
    d.Add(scene.m_nSubStepCount);
    d.Add(scene.m_nCharaSerial);
    d.Add(scene.m_nItemSerial);
    d.Add(scene.m_nShotSerial);
    d.Add(scene.m_ScrollX.dPos);
    d.Add(scene.m_ScrollY.dPos);
    d.Add(g_SaveData.m_nScore);
    d.Add(g_SaveData.m_nLives);
    for (const cEdStageBack& back : g_Stage.m_vBack) {
        d.Add(back.m_dOffsetX);
        d.Add(back.m_dOffsetY);
    }

    // Players and computer characters add the same fields, so without the sizes a character could
    // move between the two lists and leave the digest unchanged; the effect, message and picture
    // lists enter by size only.
    AddSize(d, g_Players);
    AddSize(d, g_CharaList);
    AddSize(d, g_ItemList);
    AddSize(d, scene.m_ShotList);
    AddSize(d, scene.m_EffectList);
    AddSize(d, scene.m_MsgList);
    AddSize(d, scene.m_PictureList);
    for (const cPlayer& player : g_Players) AddChara(d, player);
    for (const cComChara& chara : g_CharaList) AddChara(d, chara);
    for (const cShotObj& shot : scene.m_ShotList) AddObject(d, shot);
    for (const cItemObj& item : g_ItemList) AddObject(d, item);
    return d.Value();
}
