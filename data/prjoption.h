// Project options (data\PrjOption.dat): the default block, chara and item entries new palette
// entries start from, the default inheritance settings of new entries, where test play finds
// the Game program, and what an overwrite save does with a stage file of an older build.
#pragma once

#include "block.h"
#include "chara.h"
#include "item.h"
#include "record.h"

// Entry kinds of the per-kind settings, in their stored order.
enum eEntryKind { kEntryBlock, kEntryChara, kEntryItem, kEntryKindCount };
// The three inheritance settings of each kind, in their stored order.
enum eInheritSetting { kInheritStage, kInheritCommonToPlaced, kInheritStageToPlaced, kInheritSettingCount };

class cEdPrjOption : public cRecord {
    RECORD_LAYOUTS(cEdPrjOption)

public:
    cEdBlock m_DefaultBlock;
    cEdChara m_DefaultChara;
    cEdItem m_DefaultItem;
    // [setting * 3 + kind]: stage ×3, common-to-placed ×3, stage-to-placed ×3.
    int m_anInheritSrc[kInheritSettingCount * kEntryKindCount];
    cVector<BYTE> m_vbInherit[kInheritSettingCount * kEntryKindCount];
    int m_bFindGame;
    cString m_strGamePath;
    int m_nOldStageFile;  // 0 move to data\stg4\old_ver\, 1 keep, 2 delete

    cEdPrjOption() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;

    int& InheritSrc(int nSetting, int nKind) { return m_anInheritSrc[nSetting * kEntryKindCount + nKind]; }
    cVector<BYTE>& InheritFlags(int nSetting, int nKind) { return m_vbInherit[nSetting * kEntryKindCount + nKind]; }

private:
    void Upgrade();
};

// The Editor's project options; null in the Game, which has none.
extern cEdPrjOption* g_pPrjOption;

// The entry a short palette list gets as entry 1: the project's default entry of its kind
// where the program has project options, else a plain new entry.
const cEdBlock& DefaultEntryOf(const cEdBlock*);
const cEdChara& DefaultEntryOf(const cEdChara*);
const cEdItem& DefaultEntryOf(const cEdItem*);
constexpr char kPrjOptionFile[] = "PrjOption.dat";

// Texts of the options sheet (each ended by an empty string).
extern const char* const g_apszOldStageFileChoices[4];
// The stage and common-to-placed sources offer the first two rows of the inheritance
// source table (values 0 and 1); the stage-to-placed source offers these two (values 0, 2).
extern const char* const g_apszStageToPlacedSources[3];
