// A chara palette entry: one kind of character with its action program, as an entry of the
// common or a stage palette or as a character placed in a stage cell.
#pragma once

#include "condition.h"
#include "flow.h"
#include "record.h"

constexpr int kCharaGroupCount = 37;

// The option tables of a chara's own fields, each ended by an empty string.
extern const char* const g_apszCharaControls[3];
extern const char* const g_apszPlayerNumbers[2];
extern const char* const g_apszSightShapes[6];
extern const char* const g_apszBodyHitRanges[5];
extern const char* const g_apszActRanges[5];
extern const char* const g_apszActJudges[4];

class cEdChara : public cRecord {
    RECORD_LAYOUTS(cEdChara)

public:
    short m_nX;
    short m_nY;
    int m_nDropItem;  // placed: number of the carried item among the stage's placed items, -1 none
    BYTE m_nInheritSrc;
    short m_nInheritIdx;
    cVector<BYTE> m_bbInherit;
    cString m_strName;
    cVector<cEdCond> m_vCond;
    BYTE m_nCondJudge;
    BYTE m_bCondLatch;
    BYTE m_bFaceRight;
    BYTE m_nCloneCount;
    short m_nOffsetX;
    short m_nOffsetXClone;
    short m_nOffsetY;
    short m_nOffsetYClone;
    BYTE m_bMirrorX;
    BYTE m_bMirrorY;
    short m_nGraphic;  // 0: empty entry
    BYTE m_nGraphicSet;
    short m_nGraphicOffset;
    short m_nAnimeSet;
    BYTE m_nZ;
    BYTE m_bTransparent;
    short m_nStartEffect;
    BYTE m_nStartEffectMode;
    BYTE m_bStartEffectLoop;
    short m_nDeathEffect;
    BYTE m_nDeathEffectMode;
    BYTE m_nMarkShow;
    short m_nMark;
    BYTE m_nControl;  // 0 player, 1 computer
    BYTE m_nPlayerNo;
    BYTE m_nForce;
    BYTE m_nCharaId;
    BYTE m_nFly;
    BYTE m_bFixFacing;
    BYTE m_nInvincible;
    BYTE m_nInvincibleFx;
    BYTE m_bBlock;
    BYTE m_nScale;
    BYTE m_bScrollSync;
    BYTE m_nSightShape;
    BYTE m_nSightRange;
    int m_nHp;
    int m_nSp;
    short m_nStopEase;
    BYTE m_nBodyHitRange;
    int m_nBodyPower;
    signed char m_nBodyImpact;
    short m_nBodyEffect;
    int m_nDefense;
    BYTE m_nImpactResist;
    int m_nScore;
    BYTE m_bCarryItem;
    BYTE m_bGroup;
    short m_nGroup;
    BYTE m_nActRange;
    BYTE m_nActJudge;
    cVector<cEdFlow> m_vFlow;

    cEdChara() { SetDefault(); }
    void SetDefault();
    void SetEmpty() { SetDefault(); }
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    void Validate();
    void ValidateFlowRefs();
    void ApplyInherit();
    static void CopyGroup(cEdChara& entry, const cEdChara& parent, int nGroup);
    bool operator==(const cEdChara& o) const;
    bool operator!=(const cEdChara& o) const { return !(*this == o); }

private:
    void Upgrade();
};
