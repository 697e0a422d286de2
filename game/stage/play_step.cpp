/*
 * Runs one frame of stage play. OnPlay reads or replays player 1's input, advances the clock, then
 * runs sub-steps 1 to g_nSubSteps until one ends the frame, and draws the stage only when none
 * did. Each sub-step first refreshes immunity, contacts, saved boxes and summoned lifetimes and
 * steps the scrolls. It then moves the block characters, the player, the other characters and the
 * shots in that order, and finally runs the block-item, hit and item passes. Every part answers
 * kGoOn or kEndFrame, and kEndFrame stops the remaining sub-steps. While player 1 is dead only the
 * bookkeeping, the scrolls and the shots run.
 */
#include "scene_stage.h"

#include <climits>

#include "actor_globals.h"
#include "area_out.h"
#include "game_mode.h"
#include "mainwnd.h"
#include "report.h"
#include "shot_obj.h"
#include "sound_request.h"
#include "stage_host.h"
#include "stage_values.h"
#include "system.h"
#include "stage_vocab.h"

namespace {

constexpr int kSePlayerDeath = 8;
constexpr int kSeEnemyDeath = 9;
// Play time is counted in hundredths of a second and capped here, which is 99:59.99 in
// TimeToText's form.
constexpr int kMaxPlayTime = 599999;
// Trigger number fired once per sub-step for the player and for each live, active character before
// its commands run.
constexpr int kTriggerEveryStep = 0;

// Results of the steps of one sub-step.
enum eStepEnd { kGoOn, kEndFrame };

// Nonzero when the character touches on two opposite sides, left and right or up and down; the
// step loops treat that as being crushed.
int Squeezed(const cChara& c)
{
    return (c.m_bHitL && c.m_bHitR) || (c.m_bHitU && c.m_bHitD);
}

void DecayKnock(cChara& c)
{
    c.DecayKnockX();
    c.DecayKnockY();
}

}  // namespace

// The iterator is advanced before the body because RemoveShot may erase the current shot. A shot
// goes when Update answers nonzero or when it hits a block. The vanish-area test runs only on
// sub-step 1, never for swords, and uses the enemy area for shots with m_bCom set.
void cSceneStage::StepShots(int nSubStep)
{
    const AREAOUTSETTINGS playerShots = VanishArea(kVanishPlayerShot);
    const AREAOUTSETTINGS otherShots = VanishArea(kVanishEnemyShot);
    for (auto it = m_ShotList.begin(); it != m_ShotList.end();) {
        cShotObj& shot = *it++;
        bool bGone = shot.Update() != 0;
        if (!bGone) {
            shot.ApplyGravity();
            shot.StepY();
            shot.StepX();
            bGone = (nSubStep == 1 && !shot.IsSword() && shot.IsOutOfArea(shot.m_bCom ? otherShots : playerShots)) ||
                    shot.HitsBlock();
        }
        if (bGone) RemoveShot(&shot);
    }
}

// Once play time reaches 599999 the frame count stops growing. Time is frames * 100 / 60 in 64
// bits so the product cannot overflow; for example, 90 frames give 150, which is 1.50 s.
void cSceneStage::UpdateClock()
{
    if (m_nPlayTime > kMaxPlayTime - 1) return;
    ++m_nFrames;
    m_nPlayTime = static_cast<int>(static_cast<long long>(m_nFrames) * 100 / 60);
    if (m_nPlayTime > kMaxPlayTime) m_nPlayTime = kMaxPlayTime;
}

namespace {

// The miss of player 1: the death sound and its death; a death that clears the stage ends it.
int PlayerMisses(cSceneStage& scene, cPlayer& player)
{
    RequestSE(kSePlayerDeath);
    if (player.Die() == 1) {
        scene.EndStage();
        scene.m_nState = kStateResult;
    }
    // A miss always ends the frame, whether or not Die reported that the stage ended.
    return kEndFrame;
}

// A character the play step kills: the death sound, then the defeat; 1 when that ended the
// stage or the try.
int DefeatChara(cSceneStage& scene, cChara& chara)
{
    RequestSE(kSeEnemyDeath);
    return scene.Defeat(chara) != 0;
}

// A character whose own commands killed it.
int CommandsKilled(cSceneStage& scene, cComChara& chara)
{
    // With the death-effect switch on, the sound plays and the character is unlinked only when
    // Defeat answered nonzero. With it off there is no sound and the character is always unlinked.
    const int nResult = scene.Defeat(chara);
    if (g_System.m_bDeathEffectByCommand) {
        RequestSE(kSeEnemyDeath);
        if (nResult) scene.UnlinkChara(&chara);
    } else {
        scene.UnlinkChara(&chara);
    }
    return nResult != 0;
}

// Block characters, sub-step part 8.
int StepBlockCharas(cSceneStage& scene)
{
    // The iterator is advanced first because UnlinkChara may remove the current character. Only
    // live, active block characters are stepped here.
    for (auto it = g_CharaList.begin(); it != g_CharaList.end();) {
        cComChara& chara = *it++;
        if (!chara.m_Entry.m_bBlock || chara.m_bDead || !chara.m_bActive) continue;
        chara.FireTrigger(kTriggerEveryStep);
        if (chara.Update(0)) {
            if (CommandsKilled(scene, chara)) return kEndFrame;
            continue;
        }
        // The HP check runs after each character's commands and can end the frame.
        if (scene.m_bHpCheck && scene.HpCheck()) return kEndFrame;
        const int nX = chara.StepX();
        const int nCollideX = scene.CollideX(chara);
        chara.ApplyCharaGravity();
        const int nY = chara.StepY();
        // The tests short-circuit, so CollideY runs only when StepY did not answer 7 and the X
        // collision did not answer 2. A StepX of 4 or a StepY of 8 unlinks the character without a
        // defeat or a sound.
        if (nY == 7 || nCollideX == 2 || scene.CollideY(chara) == 2) {
            if (DefeatChara(scene, chara)) return kEndFrame;
        } else if (nX == 4 || nY == 8) {
            scene.UnlinkChara(&chara);
        } else {
            DecayKnock(chara);
        }
    }
    return kGoOn;
}

// Player 1's death cause to the debug trace, then the miss.
int PlayerDies(cSceneStage& scene, cPlayer& player, const char* pszCause, bool bSqueezed)
{
    // For a squeeze, the four contact flags go to the trace and the box saved at the start of the
    // sub-step is restored. Each cause text names which test killed the player.
    if (bSqueezed) {
        WriteDebugLogf("Player[P1].LRUD = %d,%d,%d,%d", player.m_bHitL, player.m_bHitR, player.m_bHitU, player.m_bHitD);
        player.RestoreBox();
    }
    WriteDebugLog(pszCause);
    return PlayerMisses(scene, player);
}

// Player 1, sub-step part 9.
int StepPlayer(cSceneStage& scene, cPlayer& player)
{
    player.FireTrigger(kTriggerEveryStep);
    if (player.Update(0)) return PlayerMisses(scene, player);
    // An end request of 1 ends the stage and shows the result; 2 counts as a miss.
    if (scene.m_nEndRequest == 1) {
        scene.EndStage();
        scene.m_nState = kStateResult;
        return kEndFrame;
    }
    if (scene.m_nEndRequest == 2) return PlayerMisses(scene, player);
    if (scene.m_bHpCheck && scene.HpCheck()) return kEndFrame;
    scene.BlockAction(player);
    // A player standing on a block character is carried with it before its own X move.
    if (player.m_bOnBlockChara) scene.FollowCarrier(player, g_CharaList);

    player.StepX();
    scene.ScreenEdgeX(player);
    if (scene.CollideX(player) == 2) return PlayerDies(scene, player, "Dead 1", false);
    scene.ScreenEdgeX(player);
    player.ApplyCharaGravity();
    if (player.StepY() == 7) return PlayerDies(scene, player, "Dead 2", false);
    if (scene.ScreenEdgeY(player) == 2) return PlayerDies(scene, player, "Dead 3", false);
    if (scene.CollideY(player) == 2) return PlayerDies(scene, player, "Dead 4", false);
    if (scene.ScreenEdgeY(player) == 2) return PlayerDies(scene, player, "Dead 5", false);
    // The no-death switch spares the player only these squeezes and pushes.
    const bool bMortal = !player.m_bNoDeath;
    if (bMortal && Squeezed(player)) return PlayerDies(scene, player, "Dead SP", true);
    // BodyContact always runs. Its answer of 2 kills only a player not yet dead and without the
    // no-death switch.
    if (scene.BodyContact(player, g_CharaList) == 2 && !player.m_bDead && bMortal)
        return PlayerDies(scene, player, "Dead 6", false);
    // PushOutX is called only when a left or right contact is set, and PushOutY only when an up or
    // down contact is set.
    if ((player.m_bHitL || player.m_bHitR) && scene.PushOutX(player) == 2 && !player.m_bDead && bMortal)
        return PlayerDies(scene, player, "Dead 7", false);
    if ((player.m_bHitU || player.m_bHitD) && scene.PushOutY(player) == 2 && !player.m_bDead && bMortal)
        return PlayerDies(scene, player, "Dead 8", false);
    // The squeeze is tested again because the push-outs may have left the player touching opposite
    // sides.
    if (bMortal && Squeezed(player)) return PlayerDies(scene, player, "Dead 9", true);
    DecayKnock(player);
    return kGoOn;
}

// The other characters, sub-step part 10.
int StepCharas(cSceneStage& scene)
{
    for (auto it = g_CharaList.begin(); it != g_CharaList.end();) {
        cComChara& chara = *it++;
        if (chara.m_Entry.m_bBlock || chara.m_bDead || !chara.m_bActive) continue;
        chara.FireTrigger(kTriggerEveryStep);
        if (chara.Update(0)) {
            // A character flagged to vanish by its commands is unlinked without a defeat or a
            // sound.
            if (chara.m_bVanish) scene.UnlinkChara(&chara);
            else if (CommandsKilled(scene, chara)) return kEndFrame;
            continue;
        }
        if (scene.m_bHpCheck && scene.HpCheck()) return kEndFrame;
        if (chara.m_bOnBlockChara) scene.FollowCarrier(chara, g_CharaList);
        const int nX = chara.StepX();
        const int nCollideX = scene.CollideX(chara);
        chara.ApplyCharaGravity();
        const int nY = chara.StepY();
        const int nCollideY = scene.CollideY(chara);
        const int nContact = scene.BodyContact(chara, g_CharaList);
        // Unlike the block loop, every collision test and both push-outs run before the death
        // test. The push-out answers are ignored, and the squeeze is judged after them.
        scene.PushOutX(chara);
        scene.PushOutY(chara);
        if (Squeezed(chara) || nY == 7 || nCollideX == 2 || nCollideY == 2 || nContact == 2) {
            if (DefeatChara(scene, chara)) return kEndFrame;
        } else if (nX == 4 || nY == 8) {
            scene.UnlinkChara(&chara);
        } else {
            DecayKnock(chara);
        }
    }
    return kGoOn;
}

// The stage ends (1) or the player misses (2) by a pass's result.
int PassResult(cSceneStage& scene, cPlayer& player, int nResult)
{
    if (nResult == 1) {
        scene.EndStage();
        scene.m_nState = kStateResult;
        return kEndFrame;
    }
    if (nResult == 2) return PlayerMisses(scene, player);
    return kGoOn;
}

// A summoned character's lifetime, sub-step part 4: true when it ran out and the character
// left the stage.
bool LifetimeEnds(cSceneStage& scene, cComChara& chara)
{
    // INT_MAX means no limit, and dead characters do not count down. With a reserve of 3, the
    // character survives three sub-steps and is unlinked on the fourth, when the count drops below
    // 0.
    if (chara.m_bDead || chara.m_nReserve == INT_MAX || --chara.m_nReserve >= 0) return false;
    scene.UnlinkChara(&chara);
    return true;
}

// Lifetimes of summoned items, sub-step part 4.
void CountItemLifetimes()
{
    for (auto it = g_ItemList.begin(); it != g_ItemList.end();) {
        // Items are erased straight from the list; an item with a reserve of 0 goes at its first
        // count.
        if (it->m_nReserve != INT_MAX && --it->m_nReserve < 0) it = g_ItemList.erase(it);
        else ++it;
    }
}

int RunSubStep(cSceneStage& scene, cPlayer& player, int nSubStep)
{
    scene.m_nSubStep = nSubStep;
    ++scene.m_nSubStepCount;
    player.TickImmunity();
    scene.ActivityPass();
    // Taken after ActivityPass. A player dead at this point skips lifetimes, character steps and
    // the passes for the whole sub-step, even if something later in it would change that.
    const bool bAlive = !player.m_bDead;
    player.ClearContacts();
    player.SaveBox();
    player.RememberFootValue();
    // One walk for the characters' start of the sub-step: their lifetimes, then immunity,
    // contacts and saved box. Nothing in between reads those, and a character whose
    // lifetime ends is gone, so this is the state of one walk per step.
    for (auto it = g_CharaList.begin(); it != g_CharaList.end();) {
        cComChara& chara = *it++;
        if (bAlive && LifetimeEnds(scene, chara)) continue;
        chara.TickImmunity();
        chara.ClearContacts();
        chara.SaveBox();
    }
    if (bAlive) CountItemLifetimes();
    scene.m_ScrollX.Step();
    scene.m_ScrollY.Step();
    // Block characters are marked not still only while they move, then still while the player and
    // the other characters are stepped against them.
    scene.m_Grids.SetBlockCharasStill(FALSE);
    if (bAlive && StepBlockCharas(scene) == kEndFrame) return kEndFrame;
    scene.m_Grids.SetBlockCharasStill(TRUE);
    if (bAlive) {
        if (StepPlayer(scene, player) == kEndFrame) return kEndFrame;
        if (StepCharas(scene) == kEndFrame) return kEndFrame;
    }
    scene.StepShots(nSubStep);
    if (!bAlive) return kGoOn;
    // Matches StepShots, whose vanish-area test also runs only on sub-step 1.
    if (nSubStep == 1) scene.VanishPass();
    if (PassResult(scene, player, scene.BlockItem(player)) == kEndFrame) return kEndFrame;
    if (PassResult(scene, player, scene.HitPass()) == kEndFrame) return kEndFrame;
    return PassResult(scene, player, scene.ItemPass(player));
}

}  // namespace

// The checks in order are closing, the pause key, the replay-save keys and a stage with no player.
// Any of them uses up the frame before input is read or the clock runs.
void cSceneStage::OnPlay(cSceneStage& scene)
{
    cStageHost& host = *g_pStageHost;
    if (scene.m_bClosing) {
        PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
        return;
    }
    if (scene.CheckPauseKey()) {
        scene.m_nStep = 0;
        scene.m_nState = kStatePause;
        return;
    }
    if (host.ReplaySaveKeys()) return;
    // A stage that was never set up has no player: its frame is only drawn.
    if (g_Players.empty()) {
        scene.DrawStage(1, 0, 1, 1);
        return;
    }

    cInputState& input = host.Inputs().At(0);
    if (host.GameMode() == kGameReplay) {
        short words[2] = {};
        // A nonzero answer ends the replay. The stage-start progress is restored and the stage is
        // set up again from its intro.
        if (host.ReplayFrame(words)) {
            g_SaveData.RestoreStageStart(TRUE);
            scene.SetStage(TRUE, TRUE);
            scene.m_nStep = 0;
            scene.m_nState = kStateIntro;
            return;
        }
        input.m_nDir = words[0];
        input.m_nButtons = words[1];
    } else {
        host.ReadInput(host.Inputs());
        if (!g_Players.empty()) {
            if (g_Players[0].m_bIgnoreDirInput) input.m_nDir = 0;
            if (g_Players[0].m_bIgnoreButtonInput) input.m_nButtons = 0;
        }
        // The latch hides held buttons until a frame arrives with no buttons pressed, which clears
        // it.
        if (input.m_nButtons == 0) scene.m_bButtonLatch = 0;
        else if (scene.m_bButtonLatch) input.m_nButtons = 0;
        // Recording comes after the ignore masks and the latch, so a replay repeats the words the
        // game actually used.
        if (g_System.m_bReplayKeys) {
            const short words[2] = {static_cast<short>(input.m_nDir), static_cast<short>(input.m_nButtons)};
            host.RecordFrame(words);
        }
    }
    input.UpdateDerivedWords();

    scene.UpdateClock();
    cPlayer& player = g_Players.front();
    // Time running out is a miss for a live player; the frame then ends without drawing.
    if (scene.TickTime(-1) && !player.m_bDead) {
        PlayerMisses(scene, player);
        return;
    }
    player.ResetGroupStarts();
    for (cComChara& chara : g_CharaList) {
        if (!chara.m_bDead) chara.ResetGroupStarts();
    }
    int nEnd = kGoOn;
    for (int i = 1; i <= g_nSubSteps && nEnd == kGoOn; ++i) nEnd = RunSubStep(scene, player, i);
    // Drawing may move the block characters (animations, death effects).
    scene.m_Grids.SetBlockCharasStill(FALSE);
    // A frame ended by a sub-step is not drawn here.
    if (nEnd == kGoOn) scene.DrawStage(1, 0, 1, 1);
}
