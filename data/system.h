// The System record (data\System.dat): the project-wide settings the Game reads at start-up.
#pragma once

#include "record.h"
#include "system_vocab.h"

// One item of the status window.
class cEdSysStatusItem : public cRecord {
    RECORD_LAYOUTS(cEdSysStatusItem)

public:
    // The status item's fields in file order; m_bShowNumber is present only in files from version
    // 204.
    int m_bShow;
    int m_bSymbol;
    cString m_strCaption;
    int m_nDigits;
    int m_bShowNumber;

    cEdSysStatusItem() { Clear(); }
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    // RecordsEqual compares the registered fields only.
    bool operator==(const cEdSysStatusItem& o) const { return RecordsEqual(*this, o); }
};

// One entry of a menu.
class cEdSysMenuItem : public cRecord {
    RECORD_LAYOUTS(cEdSysMenuItem)

public:
    int m_bShow;
    cString m_strCaption;

    cEdSysMenuItem()
    {
        Clear();
        // A new menu entry starts shown.
        m_bShow = 1;
    }
    void RegisterFields(int nVersion) override;
    bool operator==(const cEdSysMenuItem& o) const { return RecordsEqual(*this, o); }
};

// The ranking settings of one mode.
class cEdSysRanking : public cRecord {
    RECORD_LAYOUTS(cEdSysRanking)

public:
    int m_bOn;
    // Not a registered field: Read and Write handle it after the registered fields, and operator==
    // compares it separately.
    cVector<BYTE> m_vbColumns;  // score, time left, clear time, HP left, SP left

    cEdSysRanking();
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    bool operator==(const cEdSysRanking& o) const { return RecordsEqual(*this, o) && m_vbColumns == o.m_vbColumns; }
};

// One item of the Game's System.ini with its default value.
class cEdSysIniItem : public cRecord {
    RECORD_LAYOUTS(cEdSysIniItem)

public:
    int m_nKind;  // 0 number, 1 text
    cString m_strKey;
    // Used when m_nKind is 0; m_strDefault is used when it is 1, as SetNumber and SetText set
    // them.
    int m_nDefault;
    cString m_strDefault;

    cEdSysIniItem() { Clear(); }
    void RegisterFields(int nVersion) override;
    void SetNumber(const char* pszKey, int nNumber);
    void SetText(const char* pszKey, const char* pszText);
    bool operator==(const cEdSysIniItem& o) const { return RecordsEqual(*this, o); }
};

// The project-wide record. Its scalar fields are registered by version in RegisterFields; the
// lists after them are read and written in their own order by Read and Write.
class cEdSystem : public cRecord {
    RECORD_LAYOUTS(cEdSystem)

public:
    cString m_strTitle;
    int m_b1UpOnClear;
    int m_nScorePer1Up;
    int m_bHidePlacedOnPause;
    int m_bSymbolImages;
    int m_nFont;
    int m_bEvenCharSpacing;
    int m_bTestFlowsAlways;
    int m_bReplayKeys;
    int m_bTitleImage;
    int m_bStoryShareLives;
    int m_bStoryMapOnDeath;
    int m_bStoryLivesOnMap;
    int m_nChallengeWorlds;
    int m_bChallengeAllWorlds;
    int m_bStoryHiScore;
    int m_bStoryTotalScore;
    int m_bStoryRestoreVars;
    int m_bStoryRetry;
    int m_bChallengeHiScore;
    int m_bChallengeTotalScore;
    int m_bChallengeRestoreVars;
    int m_bChallengeRetry;
    int m_bFreeRestoreVars;
    int m_bTestRestoreVars;
    int m_nBmpColorDepth;
    BYTE m_byTransR, m_byTransG, m_byTransB;
    int m_bCompatAutoScroll;
    int m_bCompatFlyingGiant;
    int m_bDeathEffectByCommand;
    int m_bInvincibleEffect;
    int m_bColorAnimation;

    // One flag per entry of g_apszStockNames, in the same order; Upgrade inserts entries at 9, 14
    // and 16 for older files.
    cVector<BYTE> m_vbStock;
    cVector<cEdSysStatusItem> m_vStatus;
    cVector<int> m_vnLives;
    // Holds one value per lives mode, four in the defaults, and is stored as int values, not
    // bytes.
    cVector<int> m_vbInfiniteLives;
    cVector<cEdSysRanking> m_vRanking;
    cVector<cString> m_vstrTerms;
    cVector<cString> m_vstrSE;
    cVector<int> m_vnBgm;
    cVector<BYTE> m_vbBgmLoop;
    cVector<cEdSysMenuItem> m_vTitleMenu;
    cVector<cEdSysMenuItem> m_vMapMenu;
    cVector<cEdSysMenuItem> m_vOptionMenu;
    cVector<cEdSysIniItem> m_vIni;

    // A default-constructed record holds a new project's settings; PadListsToTheirSizes relies on
    // this.
    cEdSystem() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    // A BGM choice past the end of the Bgm database becomes 0 (none).
    void CheckBgm();

private:
    // Called only from Read, for files before version 410, and it reads g_nReadVersion.
    void Upgrade();
    void PadListsToTheirSizes();
};

extern cEdSystem g_System;
