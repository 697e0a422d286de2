/*
 * Sets up, reads, upgrades and writes the project options, and supplies the default entries that
 * palettes pad short lists with. Read takes the registered fields, then the three default entries
 * with inheritance off, skips old window placements and reads each stored flag vector. Files older
 * than 410 go through Upgrade, which inserts or sizes flag groups; short vectors are then padded
 * and the default entries' inherit flags cleared. Write stores the default entries and all nine
 * flag vectors unconditionally, in the same order Read takes them.
 */
#include "prjoption.h"

#include "inherit.h"
#include "windowpos.h"

cEdPrjOption* g_pPrjOption = nullptr;

// Falls back to a static plain entry while g_pPrjOption is null, so callers always get a valid
// reference.
const cEdBlock& DefaultEntryOf(const cEdBlock*)
{
    static const cEdBlock plain;
    return g_pPrjOption ? g_pPrjOption->m_DefaultBlock : plain;
}

const cEdChara& DefaultEntryOf(const cEdChara*)
{
    static const cEdChara plain;
    return g_pPrjOption ? g_pPrjOption->m_DefaultChara : plain;
}

const cEdItem& DefaultEntryOf(const cEdItem*)
{
    static const cEdItem plain;
    return g_pPrjOption ? g_pPrjOption->m_DefaultItem : plain;
}

const char* const g_apszOldStageFileChoices[4] = {"旧バージョンのステージファイルを「old_ver」フォルダへ移動(推奨)",
                                                  "旧バージョンのステージファイルをそのまま残す",
                                                  "旧バージョンのステージファイルを削除", ""};
const char* const g_apszStageToPlacedSources[3] = {"継承しない", "ステージパレット", ""};

namespace {

// Flag count of each kind, indexed by eEntryKind; every flag vector is sized or padded to it.
constexpr size_t kGroupCounts[kEntryKindCount] = {kBlockGroupCount, kCharaGroupCount, kItemGroupCount};
constexpr int kWindowPosCountBefore130 = 11;

}  // namespace

void cEdPrjOption::SetDefault()
{
    Clear();
    m_bFindGame = 1;
    m_strGamePath = "";
    m_DefaultBlock.SetDefault();
    m_DefaultChara.SetDefault();
    m_DefaultItem.SetDefault();
    m_DefaultBlock.m_nGraphic = 1;
    m_DefaultChara.m_nGraphic = 1;
    m_DefaultItem.m_nGraphic = 1;
    // Per kind: sources stage 0, common-to-placed 1, stage-to-placed 2; stage flags all off,
    // common-to-placed flags all on.
    for (int k = 0; k < kEntryKindCount; ++k) {
        InheritSrc(kInheritStage, k) = 0;
        InheritSrc(kInheritCommonToPlaced, k) = 1;
        InheritSrc(kInheritStageToPlaced, k) = 2;
        InheritFlags(kInheritStage, k).assign(kGroupCounts[k], 0);
        InheritFlags(kInheritCommonToPlaced, k).assign(kGroupCounts[k], 1);
    }
    // Groups a placed object keeps for itself by default: the block's and the item's
    // conditions; the chara's conditions, facing, group and carried item.
    InheritFlags(kInheritCommonToPlaced, kEntryBlock)[1] = 0;
    for (size_t nFlag : {4, 5, 33, 35}) InheritFlags(kInheritCommonToPlaced, kEntryChara)[nFlag] = 0;
    InheritFlags(kInheritCommonToPlaced, kEntryItem)[1] = 0;
    // The stage-to-placed vectors copy the finished common-to-placed ones, exceptions included;
    // copying before the exceptions above would leave those groups at 1.
    for (int k = 0; k < kEntryKindCount; ++k)
        InheritFlags(kInheritStageToPlaced, k) = InheritFlags(kInheritCommonToPlaced, k);
}

void cEdPrjOption::RegisterFields(int nVersion)
{
    ResetFields();
    // Files before 130 hold four values ahead of the sources; they are read into throwaway targets
    // so the later fields line up.
    if (nVersion < 130) {
        AddString(&g_strDummy);
        AddInt(&g_nDummyInt);
        AddString(&g_strDummy);
        AddString(&g_strDummy);
    }
    // Each call covers one setting's three sources, which sit side by side because the index is
    // setting * 3 + kind; common-to-placed sources are stored from 70, the other two from 51.
    if (nVersion >= 51) AddInt(&m_anInheritSrc[kInheritStage * kEntryKindCount], kEntryKindCount);
    if (nVersion >= 70) AddInt(&m_anInheritSrc[kInheritCommonToPlaced * kEntryKindCount], kEntryKindCount);
    if (nVersion >= 51) AddInt(&m_anInheritSrc[kInheritStageToPlaced * kEntryKindCount], kEntryKindCount);
    AddInt(&m_bFindGame);
    AddString(&m_strGamePath);
    if (nVersion >= 142) AddInt(&m_nOldStageFile);
}

void cEdPrjOption::Read(cFileReader& file)
{
    cRecord::Read(file);
    const int v = g_nReadVersion;
    // The default entries are stored from 120 on; the guard keeps their stored values from being
    // overwritten by inheritance.
    if (v >= 120) {
        const cNoInheritOnRead noInherit;
        m_DefaultBlock.Read(file);
        m_DefaultChara.Read(file);
        m_DefaultItem.Read(file);
    }
    // Each placement is read into a temporary that is discarded, only to move the reader past it.
    if (v >= 71 && v < 130) {
        // Window placements of older builds; they are kept in the Editor settings now.
        for (int i = 0; i < kWindowPosCountBefore130; ++i) cEdWindowPos().Read(file);
    }
    for (int s = 0; s < kInheritSettingCount; ++s) {
        // Common-to-placed flags are stored from 70, the other settings from 50; a version-60 file
        // gives stage and stage-to-placed flags only, and the unstored vectors keep their values.
        const bool bStored = s == kInheritCommonToPlaced ? v >= 70 : v >= 50;
        if (!bStored) continue;
        for (int k = 0; k < kEntryKindCount; ++k) {
            // Emptied first, so the result holds only what the file stores.
            InheritFlags(s, k).clear();
            InheritFlags(s, k).Read(file);
        }
    }
    // Upgrade runs before the padding below, so inserted groups land at their old positions and
    // the padding only fills what is still short.
    if (v < 410) Upgrade();
    for (int s = 0; s < kInheritSettingCount; ++s) {
        for (int k = 0; k < kEntryKindCount; ++k) {
            // The sheet shows one check box per group: a short list of a damaged file gets
            // the missing flags cleared.
            cVector<BYTE>& flags = InheritFlags(s, k);
            // Only grows; a longer vector is kept as it is.
            if (flags.size() < kGroupCounts[k]) flags.resize(kGroupCounts[k], 0);
        }
    }
    // The default entries never inherit.
    for (cVector<BYTE>* pFlags : {&m_DefaultBlock.m_bbInherit, &m_DefaultChara.m_bbInherit, &m_DefaultItem.m_bbInherit})
        pFlags->assign(pFlags->size(), 0);
}

// Steps run in ascending version order, each for every file older than its version, so an old file
// passes through each later step in turn, at the positions of the layout of that step. A
// version-100 file gets chara flag 3 inserted, the old-stage choice set to 0, then chara flags 27,
// 24 and 21 inserted.
void cEdPrjOption::Upgrade()
{
    const int v = g_nReadVersion;
    // Inserts a group's flag into the vectors of one kind: stage vectors get 0, the vectors
    // for placed objects 1.
    auto insert = [this](int nKind, size_t nAt) {
        for (int s = 0; s < kInheritSettingCount; ++s)
            InsertFlag(InheritFlags(s, nKind), kGroupCounts[nKind], nAt, s == kInheritStage ? 0 : 1);
    };
    auto resize = [this](int nKind) {
        // Sets every setting's vector of that kind to the current group count; new places get 0.
        for (int s = 0; s < kInheritSettingCount; ++s) InheritFlags(s, nKind).resize(kGroupCounts[nKind], 0);
    };
    if (v < 81) resize(kEntryChara);
    if (v < 88) {
        insert(kEntryBlock, 5);
        insert(kEntryChara, 14);
        insert(kEntryItem, 7);
    }
    if (v < 92) resize(kEntryBlock);
    if (v < 105) insert(kEntryChara, 3);
    // Older files do not store the choice, so it becomes 0.
    if (v < 142) m_nOldStageFile = 0;
    if (v < 168) insert(kEntryChara, 27);
    if (v < 201) insert(kEntryChara, 24);
    if (v < 210) insert(kEntryChara, 21);
}

void cEdPrjOption::Write(cFileWriter& file)
{
    cRecord::Write(file);
    m_DefaultBlock.Write(file);
    m_DefaultChara.Write(file);
    m_DefaultItem.Write(file);
    // Setting-major order (index setting * 3 + kind), the same order Read's loops use.
    for (const cVector<BYTE>& flags : m_vbInherit) flags.Write(file);
}
