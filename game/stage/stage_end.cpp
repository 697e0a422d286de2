// The stage clock, the end of a stage with its result accounting, extra lives and ranking
// places, and the choice of the next scene when the result is left.
#include <algorithm>
#include <climits>

#include "actor_globals.h"
#include "game_mode.h"
#include "mainwnd.h"
#include "ranking.h"
#include "scene_stage.h"
#include "sound_request.h"
#include "stage.h"
#include "stage_host.h"
#include "system.h"
#include "timers.h"
#include "worldmap.h"

namespace {

constexpr int kMaxLives = 99;
constexpr int kTimeMax = 999;
constexpr int kTimeTicks = 60;  // calls of the clock per second

int AddClamped(int a, int b)
{
    const long long n = static_cast<long long>(a) + b;
    return static_cast<int>(std::min<long long>(std::max<long long>(n, INT_MIN), INT_MAX));
}

}  // namespace

int cSceneStage::TickTime(int nDelta)
{
    if (m_bNoTimeLimit) return 0;
    if (!TickEvery(1, kTimeTicks)) return 0;
    m_nTime += nDelta;
    if (m_nTime >= 1000) m_nTime = kTimeMax;
    if (m_nTime <= 0) {
        m_nTime = 0;
        return 1;
    }
    return 0;
}

void cSceneStage::EndStage()
{
    cSaveData& save = g_SaveData;
    cStageHost& host = *g_pStageHost;
    // The run's total is the progress record's result score (the sum of best scores is
    // another total).
    const int nOldTotal = save.m_nResultScore;
    save.m_nResultScore = AddClamped(save.m_nResultScore, save.m_nScore);
    if (!m_bNoTimeLimit) save.m_nResultTimeLeft = AddClamped(save.m_nResultTimeLeft, m_nTime);
    save.m_nResultClearTime = AddClamped(save.m_nResultClearTime, m_nPlayTime);
    if (!g_Players.empty()) {
        save.m_nResultHP = AddClamped(save.m_nResultHP, g_Players[0].m_nHP);
        save.m_nResultSP = AddClamped(save.m_nResultSP, g_Players[0].m_nSP);
    }

    const int nStep = g_System.m_nScorePer1Up;
    if (save.m_nLives != kInfiniteLives && g_System.m_b1UpOnClear && nStep > 0) {
        const int nExtra = save.m_nResultScore / nStep - nOldTotal / nStep;
        for (int i = 0; i < nExtra; ++i) {
            save.m_nLives = std::min(save.m_nLives + 1, kMaxLives);
            RequestSE(kSeExtraLife);
            ShowExtraLife();
        }
    }

    m_bRankDone = 0;
    m_bRanked = 0;
    m_RankPos.assign(kRankCategoryCount, -1);
    const int bSingleStage = host.IsSingleStage();
    if (!bSingleStage && !(host.RankingOn() && HasNoNextStage(m_nNextStage))) return;
    m_RankValue.assign(kRankCategoryCount, 0);
    m_RankValue[0] = save.m_nResultScore;
    m_RankValue[1] = save.m_nResultTimeLeft;
    m_RankValue[2] = save.m_nResultClearTime;
    m_RankValue[3] = save.m_nResultHP;
    m_RankValue[4] = save.m_nResultSP;
    if (host.IsByEditor()) return;
    const int nKind = host.RecordKind();
    if (nKind < 0 || nKind >= g_System.m_vRanking.GetSize()) return;
    const cVector<BYTE>& modeOn = g_System.m_vRanking[nKind].m_vbColumns;
    for (int i = 0; i < kRankCategoryCount; ++i) {
        const bool bOn = i < modeOn.GetSize() && modeOn[i] && i < g_Stage.m_vnRanking.GetSize() &&
                         g_Stage.m_vnRanking[i];
        if (!bOn) continue;
        m_RankPos[i] = g_Ranking.m_vLists.At(i).FindPos(m_RankValue[i]);
        if (m_RankPos[i] != -1) m_bRanked = 1;
    }
}

int cSceneStage::AfterResult()
{
    cSaveData& save = g_SaveData;
    cStageHost& host = *g_pStageHost;
    if (g_Stage.m_bStatusToStock) {
        const int nBgm = save.m_nBgm;
        for (int i = 0; i < g_Players.GetSize(); ++i)
            save.StoreStock(i, g_Players[i], g_Players[i].m_nHP, g_Players[i].m_nSP, 0, m_nTime, save.m_nLives, nBgm);
    }
    const int nStage = save.m_nStage;
    const int nMode = host.GameMode();
    // The next stage of the running sequence: loaded, the stage scene again with its replay
    // records started afresh. A next stage file that exists but cannot be played was
    // reported by the loader: the Game closes, and nothing is credited for a stage never
    // played (the title is only the scene the close leaves behind). -1: no next stage.
    auto playNext = [&]() -> int {
        if (!save.m_bNumberedStages || m_nNextStage == 0) return -1;
        save.m_nStage = m_nNextStage;
        cString path;
        if (!BuildNextStagePath(path, m_nNextStage)) return -1;
        if (!host.LoadStageFile(path.GetStr())) {
            save.m_nStage = nStage;
            PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
            return kSceneTitle;
        }
        host.ResetReplays();
        return kSceneStage;
    };
    switch (nMode) {
    case kGameChallenge: {
        if (const int nNext = playNext(); nNext >= 0) return nNext;
        if (save.m_nWorld >= 1 && save.m_nWorld <= save.m_vWorldResults.GetSize()) {
            cWorldResult& result = save.m_vWorldResults[save.m_nWorld - 1];
            result.m_bCleared = 1;
            if (save.m_nResultScore > result.m_nBest) {
                save.m_nTotalScore = AddClamped(save.m_nTotalScore, save.m_nResultScore - result.m_nBest);
                result.m_nBest = save.m_nResultScore;
            }
        }
        if (save.m_nWorld >= save.m_nWorldsOpened)
            save.m_nWorldsOpened = std::min(save.m_nWorld + 1, std::max(g_System.m_nChallengeWorlds, 1));
        host.SaveChallenge();
        save.m_nStage = nStage;
        return kSceneStageList;
    }
    case kGameFree:
        if (!save.m_bNumberedStages || host.IsSingleStage()) return kSceneStage;
        if (const int nNext = playNext(); nNext >= 0) return nNext;
        save.m_nStage = nStage;
        return kSceneTitle;
    case kGameReplay:
        save.RestoreStageStart(TRUE);
        return kSceneStage;
    case kGameNewStory:
    case kGameContinueStory: {
        if (const int nNext = playNext(); nNext >= 0) return nNext;
        save.m_nStage = nStage;
        if (save.m_nWorld >= 0 && save.m_nWorld < save.m_vWorldCleared.GetSize()) save.m_vWorldCleared[save.m_nWorld] = 1;
        save.RecordBest(save.m_strStageStem, save.m_nResultScore);
        const int nAfterClear = save.m_pPage ? save.m_pPage->m_nGameClear : 0;
        // "2周目へ突入": the next lap. The world map saves on its own when auto save is on.
        if (nAfterClear == 1) {
            save.NextRound();
            return kSceneWorldMap;
        }
        if (nAfterClear == 2) {
            host.SetMenuChoice(nMode);
            return kSceneTitle;
        }
        return kSceneWorldMap;
    }
    default: return kSceneStageList;
    }
}
