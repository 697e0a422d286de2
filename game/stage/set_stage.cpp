/*
 * Builds the stage scene for a first start or a restart. SetStage clears every object, restores
 * the settings on a restart, seeds the random generator, takes stock statuses and picks the BGM,
 * then lays out the scroll axes and the map cells from the stage's blocks. It places the player,
 * centres the window on it and places the characters and items. After the groups, vanish switches,
 * lists, timers and inputs are reset, the player and characters fire trigger 18. A failure at the
 * map cells or a missing player asks the main window to close and returns 0.
 */
#include "scene_stage.h"

#include <mmsystem.h>

#include <stdexcept>

#include "actor_globals.h"
#include "display.h"
#include "game_mode.h"
#include "game_random.h"
#include "mainwnd.h"
#include "map_cell.h"
#include "msgbox.h"
#include "../gfx/palette.h"  // the display palette
#include "report.h"
#include "shot_obj.h"
#include "stage.h"
#include "stage_host.h"
#include "stage_pictures.h"
#include "stage_values.h"
#include "sub_step_on.h"
#include "system.h"
#include "timers.h"

namespace {

// A seed of 0 means none has been chosen yet, so a new one is taken from the clock.
constexpr int kSceneSeedUnset = 0;

// Empties the stage's objects; the links between characters and shots are cut first so
// that no destructor follows a pointer into an object already gone.
void ClearObjects(cSceneStage& scene)
{
    for (cPlayer& player : g_Players) player.m_vAimingShots.clear();
    for (cComChara& chara : g_CharaList) chara.m_vAimingShots.clear();
    for (cShotObj& shot : scene.m_ShotList) shot.m_pTarget = nullptr;
    // The groups are refilled with one empty list per force rather than emptied, so every force
    // index stays valid.
    scene.m_ShotGroups.assign(kForceCount, cList<cShotObj*>());
    scene.m_ShotList.clear();
    scene.m_CharaGroups.assign(kForceCount, cList<cChara*>());
    g_CharaList.clear();
    g_ItemList.clear();
    scene.m_Grids.SetBlockCharasStill(FALSE);
}

int AnyEdge(const cEdVanishRange& range)
{
    // Any enabled edge turns vanishing on for that kind; a range with none enabled gives 0.
    for (int b : range.m_abEnable) {
        if (b) return 1;
    }
    return 0;
}

// The axes over the stage: the grid, the auto-scroll and the limits.
void SetUpAxes(cSceneStage& scene, const cEdStage& stage)
{
    scene.m_ScrollX.SetGrid(0, stage.m_nWidth);
    scene.m_ScrollX.SetAutoScroll(stage.m_nScrollX == 1, stage.m_nAutoSpeedX);
    scene.m_ScrollX.SetLimits(stage.m_anLimit[kEdgeLeft], stage.m_anLimit[kEdgeRight], stage.m_abLimit[kEdgeLeft],
                              stage.m_abLimit[kEdgeRight]);
    scene.m_ScrollY.SetGrid(1, stage.m_nHeight);
    scene.m_ScrollY.SetAutoScroll(stage.m_nScrollY == 1, stage.m_nAutoSpeedY);
    scene.m_ScrollY.SetLimits(stage.m_anLimit[kEdgeTop], stage.m_anLimit[kEdgeBottom], stage.m_abLimit[kEdgeTop],
                              stage.m_abLimit[kEdgeBottom]);
}

}  // namespace

int cSceneStage::SetStage(BOOL bRestart, BOOL bFirstStart)
{
    WriteDebugLog("In SetStage");
    ClearObjects(*this);
    const BOOL bReplay = g_pStageHost->GameMode() == kGameReplay;

    if (bRestart) {
        // Posting WM_CLOSE does not end this call; setup continues.
        if (bReplay && !g_pStageHost->RereadReplay()) {
            ErrorMsgf("リプレイファイルを読み直せませんでした！");
            PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
        }
        // Everything the commands changed during the last try is undone. The copy as loaded
        // holds the settings only; the placed lists stay the live stage's own.
        cEdStage& loaded = g_pStageHost->LoadedStage();
        g_Stage.CopySettings(loaded, FALSE);
    }
    cEdStage& stage = g_Stage;

    // A replay reuses its recorded seed, and recording keys draws a new one and starts a recorded
    // try. Otherwise a seed once chosen is kept across restarts.
    if (bReplay) {
        m_nSeed = g_pStageHost->ReplaySeed();
    } else if (g_System.m_bReplayKeys) {
        m_nSeed = static_cast<int>(timeGetTime());
        g_pStageHost->BeginRecordedTry(m_nSeed);
    } else if (m_nSeed == kSceneSeedUnset) {
        m_nSeed = static_cast<int>(timeGetTime());
    }
    GameSrand(static_cast<unsigned>(m_nSeed));

    // A stage that inherits statuses takes them from the stock into its player entry; the
    // stock's time and BGM become the stage's, read below.
    int nCol = 0, nRow = 0;
    const int nPlayerEntry = stage.FindPlayer(&nCol, &nRow);
    const bool bFromStock = stage.m_bStatusFromStock && nPlayerEntry >= 0;
    if (bFromStock) {
        cPlayer holder;
        // The entry is copied into a temporary player so that ApplyStock can work on it, then
        // copied back into the stage's list.
        holder.m_Entry = stage.m_vChara.At(nPlayerEntry);
        g_SaveData.ApplyStock(0, holder);
        stage.m_vChara.At(nPlayerEntry) = holder.m_Entry;
    }

    const int nBgm = stage.m_nBgm;
    // On a first start the BGM is requested unless it is kept and equal to the save data's BGM; a
    // kept BGM 0 is requested anyway. On a restart only a changed BGM is requested.
    if (bFirstStart) {
        if (!stage.m_bKeepBgm || nBgm != g_SaveData.m_nBgm) RequestBgm(g_SaveData, nBgm, stage.m_bBgmLoop);
        else if (nBgm == 0) RequestBgm(g_SaveData, 0, stage.m_bBgmLoop);
    } else if (nBgm != g_SaveData.m_nBgm) {
        RequestBgm(g_SaveData, nBgm, stage.m_bBgmLoop);
    }

    m_nCharaSerial = m_nItemSerial = m_nShotSerial = 0;
    stage.SetHitLevel(stage.m_nHitLevel);
    SetStageSteps(stage);
    g_StageValues.nItemHitW = stage.m_ItemChara.nWidth;
    g_StageValues.nItemHitH = stage.m_ItemChara.nHeight;
    SetUpAxes(*this, stage);

    try {
        g_MapCells.clear();
        // Rows are the stage height plus 20 margin rows, each row as long as the horizontal pitch;
        // e.g. height 30 and pitch 128 give 6400 cells.
        g_MapCells.resize(static_cast<size_t>(stage.m_nHeight + 20) * static_cast<size_t>(m_ScrollX.nPitch));
    } catch (const std::exception&) {  // no memory, or more cells than a vector can hold
        ErrorMsgf("メモリ不足により、ステージの初期設定に失敗しました！");
        PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
        return 0;
    }
    // Blocks are stored shifted by the ten-cell margin.
    for (const cEdBlock& block : stage.m_vBlock) MapCellAt(block.m_nX + 10, block.m_nY + 10).SetBlock(block);

    // A stage without a player cannot be played: the guarded access reports it and closes.
    if (nPlayerEntry < 0) {
        ReportBadIndex('V', nPlayerEntry, stage.m_vChara.size(), sizeof(cEdChara));
        RequestMainWindowClose();
        return 0;
    }
    m_nPlayers = 1;
    g_Players.clear();
    g_Players.reserve(1);
    g_Players.emplace_back();
    WriteDebugLog("A");
    cPlayer& player = g_Players.front();
    cEdChara playerEntry(stage.m_vChara.At(nPlayerEntry));
    // The start point is the centre of the player's cell in grid dots; cell (2, 3) gives (400,
    // 432).
    player.Init(m_nCharaSerial++, &playerEntry, (nCol + 10) * 32 + 16, (nRow + 10) * 32 + 16);
    player.PlaceAtCell(nCol, nRow);
    AddCloneOffset(player, 0);
    // HP and SP from the stock replace those set by Init, so this must come after Init.
    if (bFromStock) g_SaveData.GetStockHpSp(0, &player.m_nHP, &player.m_nSP);
    player.m_Anime.RestartAnime(player.m_bFly ? 2 : 0, TRUE);

    WriteDebugLog("B");
    // Centres the window on the player; e.g. x 1000 with width 32 gives 1000 − 320 + 16 = 696,
    // before clamping.
    m_ScrollX.dPos = player.m_dX - 320 + player.m_nW / 2;
    m_ScrollY.dPos = player.m_dY - 240 + player.m_nH / 2;
    m_ScrollX.Clamp();
    m_ScrollY.Clamp();
    player.UpdateScreenRect();
    // The sight mask is rebuilt after the screen rectangle is updated.
    if (player.m_nSight) RebuildSightMask();

    m_StageVars.assign(kStageVarCount, 0);
    WriteDebugLog("10");

    // A character placed on an item's cell carries that item, which is then not placed.
    cVector<int> used(stage.m_vItem.size(), 0);
    for (const cEdChara& entry : stage.m_vChara) {
        // Only characters with a graphic and control 1 are placed here. A drop item outside the
        // item list places the character carrying nothing.
        if (entry.m_nGraphic == 0 || entry.m_nControl != 1) continue;
        if (entry.m_nDropItem < 0 || entry.m_nDropItem >= static_cast<int>(stage.m_vItem.size())) {
            PlaceChara(g_CharaList, entry.m_nX, entry.m_nY, &m_nCharaSerial, entry, nullptr);
            continue;
        }
        cEdItem itemEntry(stage.m_vItem[static_cast<size_t>(entry.m_nDropItem)]);
        cItemObj item;
        item.SetEntry(m_nItemSerial++, itemEntry, TRUE);
        PlaceChara(g_CharaList, entry.m_nX, entry.m_nY, &m_nCharaSerial, entry, &item);
        // Marks the item so that the loop below does not place it; each character naming the same
        // item carries its own copy.
        used[static_cast<size_t>(entry.m_nDropItem)] = 1;
    }
    for (size_t i = 0; i < stage.m_vItem.size(); ++i) {
        const cEdItem& entry = stage.m_vItem[i];
        if (!used[i] && entry.m_nGraphic != 0) PlaceItem(g_ItemList, entry.m_nX, entry.m_nY, &m_nItemSerial, entry);
    }

    WriteDebugLog("11");
    WriteDebugLog("12");
    WriteDebugLog("C");
    WriteDebugLog("D");
    // The player joins its cell group before the characters; the grids are then marked as changed.
    m_CharaGroups.At(player.m_nCellKey).push_back(&player);
    for (cComChara& chara : g_CharaList) m_CharaGroups.At(chara.m_nCellKey).push_back(&chara);
    m_Grids.Changed();

    m_bVanishChara = AnyEdge(stage.m_aVanish[kVanishEnemy]);
    m_bVanishBlockChara = AnyEdge(stage.m_aVanish[kVanishEnemyBlock]);
    m_bVanishItem = AnyEdge(stage.m_aVanish[kVanishItem]);

    // The wait objects are owned by their list and deleted here; the picture surfaces are released
    // before their list is emptied.
    for (cWaitObj* pObj : m_WaitObjList) delete pObj;
    m_WaitObjList.clear();
    m_EffectList.clear();
    m_MsgList.clear();
    m_PictureList.clear();
    for (DDSURFACEDATA& sd : g_PictureSurface) DDReleaseSurface(&sd);
    g_PictureSurface.clear();
    g_PictureBmpData.clear();
    m_ScreenEffect = cScreenEffect();
    m_bShotCapReported = m_bCharaCapReported = m_bItemCapReported = 0;

    m_SubStepOn = BuildSubStepOn(g_nSubSteps, stage.m_nShotPrecision);

    m_nEndRequest = m_nCount = m_nCount2 = 0;
    // Without a time limit the clock shows 999.
    m_bNoTimeLimit = stage.m_bTimeLimit ? 0 : 1;
    m_nTime = stage.m_bTimeLimit ? stage.m_nTimeLimit : 999;
    m_nFrames = m_nPlayTime = 0;
    m_nNextStage = m_nSubStep = m_nSubStepCount = 0;

    g_SaveData.m_nScore = 0;
    g_SaveData.SaveStageStart();

    for (cInputState& input : g_pStageHost->Inputs()) {
        input.ResetMenuState();
        input.ClearRuns();
    }
    g_pStageHost->Cursor().Reset();
    TickEvery(0, static_cast<UINT>(stage.m_nFrameRate));
    for (cEdStageBack& back : stage.m_vBack) back.m_dOffsetX = back.m_dOffsetY = 0.0;
    DDShowDisplayPalette();
    g_pStageHost->SetFrameRate(stage.m_nFrameRate);

    player.FireTrigger(18);
    // The iterator moves on before the trigger, so unlinking or defeating the character leaves the
    // loop valid.
    for (auto it = g_CharaList.begin(); it != g_CharaList.end();) {
        cComChara& chara = *it++;
        chara.FireTrigger(18);
        if (chara.m_bVanish) UnlinkChara(&chara);
        else if (chara.m_nHP < 1) Defeat(chara);
    }

    ActivityPass();
    DDSelectRenderTarget(FALSE);
    WriteDebugLog("Out SetStage");
    return 1;
}
