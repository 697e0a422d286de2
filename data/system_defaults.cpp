// The settings and texts of a new project's System record.
#include "system.h"

#include <initializer_list>

namespace {

// Resizes the menu to the caption count: the entries it adds start shown, while entries already
// present keep their m_bShow. A longer menu is cut to the caption count.
void SetCaptions(cVector<cEdSysMenuItem>& menu, std::initializer_list<const char*> captions)
{
    menu.resize(captions.size());
    size_t i = 0;
    for (const char* pszCaption : captions) menu[i++].m_strCaption = pszCaption;
}

}  // namespace

void cEdSystem::SetDefault()
{
    // Any field that is not set below keeps the value Clear gives it.
    Clear();
    m_nScorePer1Up = 100;
    m_bHidePlacedOnPause = 1;
    m_bSymbolImages = 0;
    m_nFont = kDefaultFont;
    m_bReplayKeys = 1;
    m_bTitleImage = 1;
    m_bStoryRestoreVars = 1;
    m_bChallengeRestoreVars = 1;
    m_bFreeRestoreVars = 1;
    m_bStoryRetry = 1;
    m_bChallengeRetry = 1;

    // Entries 9 and 18 are left as they are.
    m_vbStock.resize(kStockCount, 0);
    for (int i : {0, 1, 13, 14, 16, 17, 19, 20, 21}) m_vbStock[static_cast<size_t>(i)] = 1;
    for (int i : {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 15, 22, 23, 24}) m_vbStock[static_cast<size_t>(i)] = 0;

    m_vStatus.resize(kStatusItemCount);
    // One value per status item; the HP and SP items get 0 digits.
    const int anDigits[kStatusItemCount] = {4, 3, 0, 0, 2};
    const char* const apszCaptions[kStatusItemCount] = {"スコア", "スコア", "HP", "SP", "人"};
    for (size_t i = 0; i < kStatusItemCount; ++i) {
        m_vStatus[i].m_bShow = 1;
        m_vStatus[i].m_bSymbol = 1;
        m_vStatus[i].m_nDigits = anDigits[i];
        m_vStatus[i].m_strCaption = apszCaptions[i];
    }

    m_vRanking.resize(kModeCount);
    for (size_t i = 0; i < kModeCount; ++i) {
        // Only the first three modes start with ranking on, and with every column on; the rest
        // start with everything off.
        const BYTE byOn = i < 3 ? 1 : 0;
        m_vRanking[i].m_bOn = byOn;
        m_vRanking[i].m_vbColumns.assign(kRankingColumnCount, byOn);
    }

    SetCaptions(m_vTitleMenu, {"はじめから", "つづきから", "チャレンジ", "フリー",
                                                                  "リプレイ", "オプション", "しゅうりょう"});
    SetCaptions(m_vMapMenu, {"セーブ", "オートセーブ", "もどる", "タイトルへ"});
    // Entry 0 is the colour option, as the Game's option scene reads the list.
    SetCaptions(m_vOptionMenu, {"カラー", "BGM", "SE", "ランキング登録",
                                                                   "ランキング登録名", "もどる"});

    m_bStoryShareLives = 1;
    m_bStoryMapOnDeath = 1;
    m_bStoryLivesOnMap = 1;
    m_nChallengeWorlds = 40;
    m_bChallengeAllWorlds = 1;
    // Lives per mode: 5, 5 and 5, and 99 for the fourth.
    m_vnLives.assign({5, 5, 5, 99});
    m_vbInfiniteLives.assign({1, 1, 1, 1});
    m_bStoryHiScore = m_bStoryTotalScore = m_bChallengeHiScore = m_bChallengeTotalScore = 1;

    m_vstrTerms.resize(kTermCount);
    // g_apszTermDefaults has one extra trailing empty string, which this loop never copies.
    for (size_t i = 0; i < kTermCount; ++i) m_vstrTerms[i] = g_apszTermDefaults[i];
    m_vstrSE.resize(kSystemSoundCount);
    // BGM 0 means none, as CheckBgm also uses it.
    m_vnBgm.assign(kSystemBgmCount, 0);
    m_vbBgmLoop.assign(kSystemBgmCount, 1);

    m_vIni.resize(kIniItemCount);
    // The order of these items matches Upgrade, which inserts Direct3D at position 0 for files
    // before 286.
    m_vIni[0].SetNumber("Direct3D", 1);
    m_vIni[1].SetNumber("WindowMode", 0);
    m_vIni[2].SetNumber("Bpp", 0);
    m_vIni[3].SetNumber("VSync", 2);
    m_vIni[4].SetNumber("ShowFps", 1);
    m_vIni[5].SetText("FreeStage", "");
}
