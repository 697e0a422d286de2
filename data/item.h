// An item palette entry: one kind of item with the item commands run when it is taken, as
// an entry of the common or a stage palette or as an item placed in a stage cell.
#pragma once

#include "command.h"
#include "condition.h"
#include "record.h"

constexpr int kItemGroupCount = 13;

class cEdItem : public cRecord {
    RECORD_LAYOUTS(cEdItem)

public:
    short m_nX;
    short m_nY;
    BYTE m_nInheritSrc;
    short m_nInheritIdx;
    cVector<BYTE> m_bbInherit;
    cString m_strName;
    cVector<cEdCond> m_vCond;
    BYTE m_nCondJudge;
    BYTE m_bCondLatch;
    short m_nOffsetX;
    short m_nOffsetY;
    short m_nGraphic;  // 0: empty entry
    BYTE m_nGraphicSet;
    short m_nFrame;
    BYTE m_nZ;
    BYTE m_bTransparent;
    BYTE m_nMarkShow;
    short m_nMark;
    BYTE m_nTakeType;
    BYTE m_bShowOnTake;
    BYTE m_nScale;
    short m_nSound;
    cVector<cEdCommand> m_vCmd;  // item commands

    cEdItem() { SetDefault(); }
    void SetDefault();
    void InitEmpty() { SetDefault(); }
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    void Validate();
    void ValidateCmdRefs();
    void ApplyInherit();
    static void CopyGroup(cEdItem& entry, const cEdItem& parent, int nGroup);
    // The item at nIdx of the common palette (source 1) or the stage palette (source 2);
    // null for another source or an index outside the list.
    static cEdItem* FindItem(unsigned char nSrc, short nIdx);
    bool operator==(const cEdItem& o) const;
    bool operator!=(const cEdItem& o) const { return !(*this == o); }
};

extern const char* const g_apszTakeTypes[4];
