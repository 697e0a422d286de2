// The player's progress: one record that is the live state of a game (score, lives, common
// variables, world-map position, best scores, challenge results) and, written whole, the
// file of a story slot (user_data\story\StoryNN.dat) and of the challenge
// (user_data\challenge\Challenge.dat).
#pragma once

#include <windows.h>

#include "chara.h"
#include "containers.h"
#include "cstring.h"
#include "record.h"
#include "stage_vocab.h"

constexpr int kCommonVarCount = 256;
constexpr int kWorldFlagCount = 1000;
constexpr int kInfiniteLives = 999999;
constexpr int kSaveSlotCount = 99;

// One stored player state: the player character's entry and what it had left.
class cSaveStock : public cRecord {
    RECORD_LAYOUTS(cSaveStock)

public:
    cEdChara m_Chara;
    int m_nHP = 0;
    int m_nSP = 0;
    int m_nTime = 0;
    int m_nLives = 0;
    int m_nBgm = 0;

    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
};

// The best result score of one story stage, by its stage stem.
class cStageBest : public cRecord {
    RECORD_LAYOUTS(cStageBest)

public:
    int m_nBest = 0;
    cString m_strStem;

    void RegisterFields(int nVersion) override;
};

// The challenge result of one world.
class cWorldResult : public cRecord {
    RECORD_LAYOUTS(cWorldResult)

public:
    int m_bCleared = 0;
    int m_nBest = 0;

    void RegisterFields(int nVersion) override;
};

// How reading a progress file ended.
enum eSaveLoad {
    kSaveLoaded,   // read whole and taken over
    kSaveMissing,  // no file (or it cannot be opened)
    kSaveDamaged,  // the file exists but is damaged or truncated; nothing was taken over
};

class cEdWorldEventPage;
class cChara;

class cSaveData : public cRecord {
    RECORD_LAYOUTS(cSaveData)

public:
    int m_bStockStored = 0;
    cVector<cSaveStock> m_vStock;
    int m_nMapX = 0;
    int m_nMapY = 0;
    cVector<int> m_vWorldCleared;
    int m_nLap = 0;
    cVector<int> m_vCommonVars;
    cString m_strStageStem;
    int m_nWorld = 0;
    int m_nStage = 0;
    int m_nStartLives = 0;  // lives a stage starts with; 999999 infinite
    int m_nLives = 0;       // 0..99; 999999 infinite
    int m_nScore = 0;       // 0..999999
    int m_nResultScore = 0;
    int m_nTotalScore = 0;
    int m_nResultTimeLeft = 0;
    int m_nResultClearTime = 0;
    int m_nResultHP = 0;
    int m_nResultSP = 0;
    int m_bNumberedStages = 0;
    int m_nBgm = 0;
    int m_bBgmLoop = 0;
    int m_nWalkerDir = 0;  // 0 down, 1 up, 2 left, 3 right
    int m_bBackToMap = 0;
    int m_nPrevMapX = 0;
    int m_nPrevMapY = 0;
    cVector<cStageBest> m_vBest;
    int m_nWorldsOpened = 1;
    cVector<cWorldResult> m_vWorldResults;
    int m_nSaveSlot = -1;  // 0..98, -1 none
    int m_bAutoSave = 0;
    SYSTEMTIME m_SaveTime = {};
    cString m_strPlayerName;
    int m_bRankingShown = 0;
    int m_nRankingItem = 0;

    // Run time only: snapshots taken at a stage start, and the world-map page being played.
    cVector<int> m_vStartVars;
    int m_nLivesAtStart = 0;
    int m_nResultScoreAtStart = 0;
    const cEdWorldEventPage* m_pPage = nullptr;

    cSaveData() { Reset(); }

    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    // Brings stored values into what the world map, the System record and the lists allow.
    void Validate();
    // A new game: every saved value 0, one default stock, the world flags with world 0
    // cleared, 256 common variables 0, one world opened, no slot, the name "aaa".
    void Reset();
    void SetPlayerCount(int nCount);
    // Steps the shown ranking item among those switched on for record kind nKind: nStep
    // times to the next (4 wraps to 0), backwards for a negative step; 0 moves on only from
    // an item that is off. Nothing when none is on.
    void StepRankingItem(int nKind, int nStep);

    // Names the stage being played: the stem is the path up to and with its last dot, or for
    // a stage of a numbered sequence ("-1" in the path) the text before that "-" and a dot.
    void SetStagePath(const char* pszPath);
    // The stage-start snapshot: the common variables, the lives and the result score.
    void SaveStageStart();
    // Back to the snapshot: everything with bAll; otherwise the result score, and the common
    // variables when the mode's restore switch is on. The restored result score.
    int RestoreStageStart(BOOL bAll);
    // The best result score of a stage stem: a new or better one raises the sum of best
    // scores (m_nTotalScore) by what it adds.
    void RecordBest(const cString& strStem, int nScore);
    // The best result score of a stage stem, 0 when it has none.
    int GetBest(const cString& strStem) const;
    // A player's state into its stock, item by item as the System's carry-over flags say; the
    // HP, SP, time, lives and BGM number are the values passed.
    void StoreStock(int nPlayer, const cChara& chara, int nHP, int nSP, short nEffect, int nTime, int nLives,
                    int nBgm);
    // The stored state back onto a player character, the lives, and the live stage's time
    // limit and BGM number (the set-up reads both after it); nothing before a state was stored.
    void ApplyStock(int nPlayer, cChara& chara);
    // The stored HP and SP, each only when it is carried over.
    void GetStockHpSp(int nPlayer, int* pnHP, int* pnSP) const;
    // The next lap: every world uncleared, the walker on the world map's start cell.
    void NextRound();

    // Writes story slot nSlot (0..98) with the local time; 1 on success. On failure the
    // previous file, the record's save time and the slot header stay as they were.
    int SaveSlot(int nSlot);
    // Reads story slot nSlot over the live record and applies the story lives rule; a
    // missing or damaged file leaves the live record as it was (a damaged one is set aside).
    eSaveLoad LoadSlot(int nSlot);
    // Reads Challenge.dat over the live record and applies the challenge lives rule.
    eSaveLoad LoadChallenge();
    // Reads a progress file into *pOut only when the whole file reads.
    static eSaveLoad ReadFile(const char* pszPath, cSaveData* pOut);
    // ReadFile of a player's file: a damaged one is set aside as "<name>.damaged" with a
    // report line and a box.
    static eSaveLoad ReadPlayerFile(const char* pszPath, cSaveData* pOut);

private:
    void ApplyLivesRule(int nGameMode);
    int m_nPageSlot = 0;  // field 4: always written as 0
};

// The header of one story slot as the slot lists show it.
class cSaveSlotInfo {
public:
    int m_bValid = 0;
    SYSTEMTIME m_Time = {};

    // "YYYY/MM/DD hh:mm\n" for a valid slot; empty otherwise.
    cString PrintDate() const;
};

extern cVector<cSaveSlotInfo> g_SaveSlotInfo;  // kSaveSlotCount headers

extern const char* const g_pszChallengePath;  // "user_data\challenge\Challenge.dat"
// "user_data\story\StoryNN.dat" with NN = nSlot + 1 in two digits.
cString MakeStoryPath(int nSlot);
// Fills every header from its slot file: valid only when the file reads whole (a damaged
// one is set aside).
void LoadSlotInfos(cVector<cSaveSlotInfo>& headers);

// The carry-over flags of the System record ("ストックの対象").
enum eStockItem {
    kStockGraphic, kStockAnimeSet, kStockZ, kStockTransparent, kStockEffect, kStockFixFacing, kStockFly,
    kStockInvincible, kStockScale, kStockScrollSync, kStockSight, kStockHP, kStockSP, kStockMaxHP, kStockMaxSP,
    kStockBodyRange, kStockBodyPower, kStockBodyImpact, kStockDefense, kStockImpactResist, kStockStopEase,
    kStockFlows, kStockTime, kStockLives, kStockBgm, kStockItemCount
};
