// One step of an action program: a command of the character vocabulary (kinds 1..36, used
// in flows) or of the item vocabulary (kinds 1..21, used in item entries), with its
// parameters, text, optional movement and shot blocks and its own flows.
#pragma once

#include "move.h"
#include "record.h"
#include "shot.h"

class cEdFlow;

// Set by the Game when it was not started by the Editor for test play: flows marked
// test-play-only are dropped as they are read.
extern int g_bDropTestOnlyFlows;

class cEdCommand : public cRecord {
    RECORD_LAYOUTS(cEdCommand)

public:
    BYTE m_bItemCmd;  // 0 character command, 1 item command
    BYTE m_nKind;     // 1-based kind of the vocabulary; 0 none
    cVector<int> m_vParam;
    cString m_strText;
    cOptPtr<cEdMove> m_pMove;
    cOptPtr<cEdShot> m_pShot;
    short m_nTime;  // tenths of a second
    short m_nTimeClone;
    BYTE m_bParallel;
    short m_nSound;
    BYTE m_bMuteOffScreen;
    short m_nAnime;
    cVector<cEdFlow> m_vFlow;

    cEdCommand();
    cEdCommand(const cEdCommand& o);
    cEdCommand& operator=(const cEdCommand& o);
    ~cEdCommand() override;

    void SetDefault();
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    void Validate();
    void ValidatePaletteRefs();
    bool operator==(const cEdCommand& o) const;
    bool operator!=(const cEdCommand& o) const { return !(*this == o); }

    // The character kind whose meaning this command has (item kinds 2..21 map to 17..36);
    // 0 for item kind 1 and for kinds outside the tables.
    int CharaKind() const;

private:
    void Upgrade();
};
