// A block palette entry: one kind of block, as an entry of the common or a stage palette or
// as a block placed in a stage cell.
#pragma once

#include "condition.h"
#include "record.h"

constexpr int kBlockGroupCount = 11;

class cEdBlock : public cRecord {
    RECORD_LAYOUTS(cEdBlock)

public:
    short m_nX;  // cell of a placed block (0 in palettes)
    short m_nY;
    BYTE m_nInheritSrc;  // 0 none, 1 common palette, 2 stage palette
    short m_nInheritIdx;
    cVector<BYTE> m_bbInherit;  // one flag per field group
    cString m_strName;
    cVector<cEdCond> m_vCond;
    BYTE m_nCondJudge;
    BYTE m_bCondLatch;
    short m_nGraphic;  // 0: empty entry
    BYTE m_nGraphicSet;
    short m_nFrame;
    BYTE m_bFront;
    BYTE m_bTransparent;
    BYTE m_nMarkShow;
    short m_nMark;
    BYTE m_nBlockType;
    signed char m_nIgnoreForce;  // -1 none
    BYTE m_nAction;
    int m_nActionX;
    BYTE m_nItemSrc;  // 0 none, 1 common palette, 2 stage palette
    short m_nItemIdx;
    BYTE m_bNoSummon;

    cEdBlock() { SetDefault(); }
    void SetDefault();
    void InitEmpty() { SetDefault(); }
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    void Validate();
    void ValidateItemRef();
    void ApplyInherit();
    // Copies field group nGroup of the inheritance table from the parent.
    static void CopyGroup(cEdBlock& entry, const cEdBlock& parent, int nGroup);
    bool operator==(const cEdBlock& o) const;
    bool operator!=(const cEdBlock& o) const { return !(*this == o); }
};

// Option tables of the block entry (each ended by an empty string).
extern const char* const g_apszInheritSources[4];
extern const char* const g_apszBlockTypes[4];
extern const char* const g_apszIgnoreForces[10];
extern const char* const g_apszBlockActions[7];
extern const char* const g_apszItemSources[4];
