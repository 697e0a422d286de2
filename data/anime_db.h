// Animation databases: Anime entries (frame lists) and AnimeSet entries (the four state
// animations of a character with three frame shifts).
#pragma once

#include "record.h"

class cEdAnimeFrame : public cRecord {
    RECORD_LAYOUTS(cEdAnimeFrame)

public:
    int m_nFrame;        // frame number within the graphic
    int m_nTime;         // display time in tenths of a second
    int m_bExecCommand;  // run the command at this frame

    cEdAnimeFrame() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int nVersion) override;
    bool operator==(const cEdAnimeFrame& o) const;
};

// The sample kinds with which the Editor previews a pattern.
extern const char* const g_apszAnimeSampleKinds[];
constexpr int kAnimeSampleKindCount = 5;

class cEdAnime : public cRecord {
    RECORD_LAYOUTS(cEdAnime)

public:
    cString m_strName;
    short m_nSampleNo;
    BYTE m_nSampleKind;
    short m_nStartFrame;
    cVector<cEdAnimeFrame> m_vFrames;

    cEdAnime() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    bool operator==(const cEdAnime& o) const;
};

// The four state animations of an AnimeSet, by index.
extern const char* const g_apszAnimeStateNames[];
constexpr int kAnimeStateCount = 4;

class cEdAnimeSet : public cRecord {
    RECORD_LAYOUTS(cEdAnimeSet)

public:
    cString m_strName;
    int m_nInvincibleShift;
    int m_nBlockShift;
    int m_nFlyShift;
    cVector<cEdAnime> m_vStates;

    cEdAnimeSet() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    bool operator==(const cEdAnimeSet& o) const;
};
