/*
 * Reads, writes, validates and edits a stage record, keeping its placed entries as full grids or
 * as lists according to the stage form chosen at start-up. Reading takes the settings, ranking and
 * vanish ranges first, checks the size, then reads the palette and placed lists with inheritance
 * held back, then the backgrounds, variables and end marker, and finishes with Upgrade for old
 * versions and Validate. Writing mirrors this through WriteBody, storing each placed entry behind
 * a cell index. Most operations hold a cStagePaletteScope so that entry references resolve against
 * this stage's palette. Inheritance runs in dependency order: first entries inheriting from source
 * 1, palette before placed, then placed entries inheriting from source 2.
 */
#include "stage.h"

#include <algorithm>

#include "action_vocab.h"
#include "database.h"
#include "inherit.h"
#include "prjoption.h"

// Defined before s_registerLiveStage in this file, so it is already constructed when that object's
// constructor takes its address.
cEdStage g_Stage;

namespace {

eStageForm s_form = eStageForm::Grids;

// The live stage is the stage palette that entries outside any stage operation follow.
struct RegisterLiveStage {
    // Runs during static initialisation, so entries read or edited outside any cStagePaletteScope
    // fall back to g_Stage's palette.
    RegisterLiveStage() { SetStagePaletteSource(&g_Stage); }
} s_registerLiveStage;

template <class T>
bool IsPlaced(const T& entry)
{
    // Graphic 0 marks an empty grid cell or an unused entry.
    return entry.m_nGraphic != 0;
}

bool IsPlayer(const cEdChara& chara)
{
    // Only a placed chara with control 0 counts as the player; the player checks and moves below
    // rely on this test.
    return IsPlaced(chara) && chara.m_nControl == 0;
}

// The fewest bytes a placed entry takes in a file: its cell index, the two counts of its
// record part, its cell, its flag and condition counts, and the chara's item link and flow
// count or the item's command count. Bounds the counts a damaged file can claim.
constexpr size_t MinPlacedBytes(const cEdBlock*) { return 24; }
constexpr size_t MinPlacedBytes(const cEdChara*) { return 32; }
constexpr size_t MinPlacedBytes(const cEdItem*) { return 28; }

// A palette list of a stage or stage palette file; entry 0 is reserved and always a fresh
// default entry, whatever the file held.
template <class T>
void ReadPaletteList(cVector<T>& v, cFileReader& file)
{
    cRecord::ReadVector(v, file);
    // This runs after the whole list is read, so whatever the file stored in slot 0 is discarded
    // even when the list has one entry.
    if (!v.empty()) v[0] = T();
}

// A list with fewer than two entries gets entry 1: the project's default entry of its kind
// with the project's default inheritance for stage palette entries (plain where the program
// has no project options).
template <class T>
void PadPaletteList(cVector<T>& v, int nKind)
{
    // An empty list becomes a default entry 0 plus the project entry 1, and a one-entry list gains
    // only entry 1. Lists of two or more entries are left as they are.
    if (v.size() >= 2) return;
    v.resize(2);
    // The typed null pointer only selects the DefaultEntryOf overload for T.
    v[1] = DefaultEntryOf(static_cast<const T*>(nullptr));
    // The inheritance source and flags are looked up per entry kind, nKind, in the stage
    // inheritance table.
    if (g_pPrjOption)
        SetDefaultInherit(v[1], g_pPrjOption->InheritSrc(kInheritStage, nKind), 1,
                          g_pPrjOption->InheritFlags(kInheritStage, nKind));
}

template <class T>
void ApplyInheritFrom(cVector<T>& v, int nSrc, bool bPlacedOnly)
{
    for (T& entry : v) {
        // With bPlacedOnly set, empty grid cells are skipped, so their default content never
        // inherits.
        if (entry.m_nInheritSrc == nSrc && (!bPlacedOnly || IsPlaced(entry))) entry.ApplyInherit();
    }
}

template <class T>
void ApplyInheritInOrder(cVector<T>& palette, cVector<T>& placed)
{
    // Stage palette entries take their common-palette values first, so that placed entries
    // inheriting from the stage palette (source 2, last) copy already-resolved values.
    ApplyInheritFrom(palette, 1, false);
    ApplyInheritFrom(placed, 1, true);
    ApplyInheritFrom(placed, 2, true);
}

// f(entry) on every palette entry, then on every placed entry (empty grid cells are never
// stored, so they are skipped), blocks, charas, items.
template <class F>
void ForEachEntry(cEdStage& stage, F f)
{
    // Palette entries come before placed ones, so a placed entry sees palette entries that have
    // already been handled by f.
    for (cEdBlock& e : stage.m_vPltBlock) f(e);
    for (cEdChara& e : stage.m_vPltChara) f(e);
    for (cEdItem& e : stage.m_vPltItem) f(e);
    for (cEdBlock& e : stage.m_vBlock)
        if (IsPlaced(e)) f(e);
    for (cEdChara& e : stage.m_vChara)
        if (IsPlaced(e)) f(e);
    for (cEdItem& e : stage.m_vItem)
        if (IsPlaced(e)) f(e);
}

// Placed entries as lists: int32 count, then per entry an int32 cell index 0 and the entry.
template <class T>
void WritePlacedList(const cVector<T>& v, cFileWriter& file)
{
    // The count is written ahead of the entries, so it is taken in a separate pass.
    const int nCount = static_cast<int>(std::count_if(v.begin(), v.end(), IsPlaced<T>));
    file.WriteInt(nCount);
    for (const T& entry : v) {
        if (!IsPlaced(entry)) continue;
        // In list form a cell comes from the entry's own column and row; ReadPlaced reads this
        // index in list form but does not use it.
        file.WriteInt(0);
        WriteElement(file, entry);
    }
}

}  // namespace

void SetStageForm(eStageForm form)
{
    // Nothing here stops a later call; per the header, the form is set once before any stage
    // exists.
    s_form = form;
}

eStageForm GetStageForm()
{
    return s_form;
}

void cEdStageBack::SetDefault()
{
    // Every field is cleared first, so fields not set below start at zero.
    Clear();
    m_bShown = 1;
    // 16 is the low end of the colour range.
    m_nColor = 16;
    m_dSpeedX = m_dSpeedY = 0.1;
}

void cEdStageBack::RegisterFields(int nVersion)
{
    ResetFields();
    // The order of these calls is the field order in the file. Version 61, for example, stores
    // doubles for the speeds plus the two auto flags, but puts two plain ints where the offsets
    // go.
    if (nVersion >= 62) AddInt(&m_bShown);
    AddInt(&m_bUseColor);
    AddInt(&m_nColor);
    AddInt(&m_bFront);
    if (nVersion >= 61) {
        AddDouble(&m_dSpeedX);
        AddDouble(&m_dSpeedY);
        AddInt(&m_bAutoX);
        AddInt(&m_bAutoY);
    } else {
        AddInt(&g_nDummyInt);  // the speeds of older builds, dropped
        AddInt(&g_nDummyInt);
    }
    AddString(&m_strPicture);
    if (nVersion >= 62) {
        AddDouble(&m_dOffsetX);
        AddDouble(&m_dOffsetY);
    } else if (nVersion == 61) {
        AddInt(&g_nDummyInt);
        AddInt(&g_nDummyInt);
    }
}

void cEdVanishRange::RegisterFields(int nVersion)
{
    ResetFields();
    AddInt(&m_abEnable[kEdgeLeft]);
    // Files before version 125 hold the left flag alone; the other three flags keep their prior
    // values. All four margins are always stored.
    if (nVersion >= 125) {
        AddInt(&m_abEnable[kEdgeRight]);
        AddInt(&m_abEnable[kEdgeTop]);
        AddInt(&m_abEnable[kEdgeBottom]);
    }
    for (int& nMargin : m_anMargin) AddInt(&nMargin);
}

void cEdVanishRange::Set(int bLeft, int bRight, int bTop, int bBottom, int nLeft, int nRight, int nTop, int nBottom)
{
    m_abEnable[kEdgeLeft] = bLeft;
    m_abEnable[kEdgeRight] = bRight;
    m_abEnable[kEdgeTop] = bTop;
    m_abEnable[kEdgeBottom] = bBottom;
    m_anMargin[kEdgeLeft] = nLeft;
    m_anMargin[kEdgeRight] = nRight;
    m_anMargin[kEdgeTop] = nTop;
    m_anMargin[kEdgeBottom] = nBottom;
}

cEdStage::cEdStage() : m_nWheelDir(0), m_bFindNewest(0), m_bLoadSuccess(0)
{
    SetDefault();
}

// The field order is the file layout, so a new field needs a version gate here and a default in
// Upgrade for older files. Without that, every later field would shift.
void cEdStage::RegisterFields(int v)
{
    ResetFields();
    AddString(&m_strName);
    AddInt(&m_nWidth);
    AddInt(&m_nPitch);
    AddInt(&m_nPitchShift);
    AddInt(&m_nHeight);
    for (int& bLimit : m_abLimit) AddInt(&bLimit);
    for (int& nLimit : m_anLimit) AddInt(&nLimit);
    AddInt(&m_nFrameRate);
    AddInt(&m_bTimeLimit);
    AddInt(&m_nTimeLimit);
    AddInt(&m_nWarningTime);
    AddInt(&m_nScrollX);
    AddInt(&m_nScrollY);
    AddInt(&m_nAutoSpeedX);
    AddInt(&m_nAutoSpeedY);
    AddDouble(&m_dGravity);
    AddInt(&m_nHitLevel);
    AddInt(&m_nShotPrecision);
    AddInt(&m_nBgm);
    if (v >= 166) AddInt(&m_bBgmLoop);
    if (v >= 199) AddInt(&m_bKeepBgm);
    AddInt(&m_bZOrder);
    AddInt(&m_bStatusFromStock);
    AddInt(&m_bStatusToStock);
    if (v >= 183) AddInt(&m_bStatusWindow);
    if (v >= 184) AddInt(&m_bNoKeyWaitAfterClear);
    AddInt(&m_bShowStageNo);
    if (v >= 225) AddInt(&m_bShowReady);
    AddInt(&m_bShowClear);
    AddInt(&m_bShowGameOver);
    // A hit size is always stored as width, then height.
    auto addSize = [this](HITSIZE& size) {
        AddInt(&size.nWidth);
        AddInt(&size.nHeight);
    };
    if (v >= 200) {
        addSize(m_PlayerWalkBlock);
        addSize(m_PlayerFlyBlock);
    }
    addSize(m_PlayerWalkChara);
    if (v >= 155) addSize(m_PlayerFlyChara);
    addSize(m_PlayerShot);
    addSize(m_PlayerItem);
    if (v >= 200) {
        AddInt(&m_nPlayerBlockPosWalk);
        AddInt(&m_nPlayerBlockPosFly);
    }
    if (v >= 155) {
        AddInt(&m_nPlayerCharaPosWalk);
        AddInt(&m_nPlayerCharaPosFly);
    }
    if (v >= 200) AddInt(&m_nPlayerBlockShow);
    AddInt(&m_nPlayerCharaShow);
    AddInt(&m_nPlayerShotShow);
    AddInt(&m_nPlayerItemShow);
    if (v >= 200) AddInt(&m_nPlayerBlockColor);
    AddInt(&m_nPlayerCharaColor);
    AddInt(&m_nPlayerShotColor);
    AddInt(&m_nPlayerItemColor);
    if (v >= 200) {
        addSize(m_EnemyWalkBlock);
        addSize(m_EnemyFlyBlock);
    }
    addSize(m_EnemyWalkChara);
    if (v >= 155) addSize(m_EnemyFlyChara);
    addSize(m_EnemyShot);
    if (v >= 200) {
        AddInt(&m_nEnemyBlockPosWalk);
        AddInt(&m_nEnemyBlockPosFly);
    }
    if (v >= 155) {
        AddInt(&m_nEnemyCharaPosWalk);
        AddInt(&m_nEnemyCharaPosFly);
    }
    addSize(m_ItemChara);
    addSize(m_PlayerShotChara);
    addSize(m_PlayerShotShot);
    addSize(m_EnemyShotChara);
    addSize(m_EnemyShotShot);
    // The derived physics values are stored too, but Validate recomputes them through SetHitLevel
    // after each read and before each write.
    AddInt(&m_nUndoCount);
    AddInt(&m_nPixelWidth);
    AddInt(&m_nPixelHeight);
    AddInt(&m_nSubSteps);
    AddDouble(&m_dSubSteps);
    AddDouble(&m_dSubSteps2);
    AddDouble(&m_dMaxSpeed);
    AddDouble(&m_dGravityPerStep2);
    AddDouble(&m_dMaxSpeedPerStep);
    AddInt(&m_nSubSteps8);
    AddInt(&m_bNoDamageOffScreen);
    AddInt(&m_nPlayerSameCharaInvincible);
    AddInt(&m_nPlayerInvincible);
    AddInt(&m_nEnemySameCharaInvincible);
    AddInt(&m_nEnemyInvincible);
}

template <class F>
void cEdStage::ScanCells(size_t nSize, F f) const
{
    // In list form, indexes are visited in order from 0 to nSize - 1.
    if (GetStageForm() == eStageForm::Lists) {
        for (size_t i = 0; i < nSize; ++i) {
            if (!f(i)) return;
        }
        return;
    }
    // Row padding is skipped. With a pitch of 32 (shift 5) and a width of 20, row 1 starts at
    // index 32, and indexes 20 to 31 are never visited.
    for (int nRow = 0; nRow < m_nHeight; ++nRow) {
        for (int nColumn = 0; nColumn < m_nWidth; ++nColumn) {
            const size_t i = static_cast<size_t>(CellIndex(nColumn, nRow));
            // Indexes only grow in scan order, so the first index past nSize ends the whole scan.
            if (i >= nSize || !f(i)) return;
        }
    }
}

bool cEdStage::IsCellInside(int nCell) const
{
    // The mask assumes the pitch is 2 to the power of the shift. With pitch 32, width 20: cell 53
    // has column 21, which is padding, so it lies outside; cell 40 is column 8, row 1, which lies
    // inside if the height is above 1.
    return nCell >= 0 && (nCell & (m_nPitch - 1)) < m_nWidth && (nCell >> m_nPitchShift) < m_nHeight;
}

void cEdStage::Read(cFileReader& file)
{
    // Entries read here resolve their references against this stage's palette, not the live
    // stage's.
    const cStagePaletteScope scope(this);
    cRecord::Read(file);
    m_vnRanking.Read(file);
    for (cEdVanishRange& range : m_aVanish) range.Read(file);
    if (file.IsDamaged()) return;
    // The size is checked before SetSize so that a damaged file cannot make it build oversized
    // grids.
    if (m_nWidth < kMinStageWidth || m_nWidth > kMaxStageWidth || m_nHeight < kMinStageHeight ||
        m_nHeight > kMaxStageHeight) {
        file.MarkDamaged("ステージの大きさが不正です");
        return;
    }
    {
        // Inheritance is applied once everything is read, in dependency order (Validate).
        const cNoInheritOnRead noInherit;
        ReadPaletteList(m_vPltBlock, file);
        ReadPaletteList(m_vPltChara, file);
        ReadPaletteList(m_vPltItem, file);
        // In list form ReadPlaced rebuilds each list, so only grids are cleared before SetSize
        // rebuilds them.
        if (GetStageForm() == eStageForm::Grids) {
            m_vBlock.clear();
            m_vChara.clear();
            m_vItem.clear();
        }
        SetSize(m_nWidth, m_nHeight, 0, 0);  // the pitch follows the width; grids start empty
        ReadPlaced(m_vBlock, file);
        ReadPlaced(m_vChara, file);
        ReadPlaced(m_vItem, file);
    }
    ReadVector(m_vBack, file);
    ReadVector(m_vValInfo, file);
    if (g_nReadVersion >= 173) {
        int nMarker = 0;
        // A failed read of the marker is left to the reader; only a marker that was read and
        // differs marks the file damaged.
        if (file.ReadInt(&nMarker) && nMarker != kStageEndMarker) file.MarkDamaged("終端マークがありません");
    }
    // A damaged read stops here, leaving a partly filled record; LoadFile then drops it.
    if (file.IsDamaged()) return;
    // Upgrade fills the settings older files lack before Validate derives values from them.
    if (g_nReadVersion < 410) Upgrade();
    Validate();
}

template <class T>
void cEdStage::ReadPlaced(cVector<T>& placed, cFileReader& file)
{
    int nCount = 0;
    // The minimum entry size limits how many entries the remaining bytes can hold, so a damaged
    // count is rejected before any allocation.
    if (!file.ReadListCount(MinPlacedBytes(static_cast<T*>(nullptr)), &nCount)) return;
    const bool bGrids = GetStageForm() == eStageForm::Grids;
    // A list is rebuilt with nCount default entries, filled in by file order; grids were already
    // sized by SetSize.
    if (!bGrids) Recreate(placed, static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i) {
        int nCell = 0;
        if (!file.ReadInt(&nCell)) return;
        if (bGrids) {
            // An inside cell also lies within the pitch x height grid, so the index below stays in
            // range.
            if (!IsCellInside(nCell)) {
                file.MarkDamaged("セルの位置が不正です");
                return;
            }
            placed[static_cast<size_t>(nCell)].Read(file);
            continue;
        }
        // The Game takes each entry's cell from the entry itself.
        T& entry = placed[static_cast<size_t>(i)];
        entry.Read(file);
        if (file.IsDamaged()) return;
        // Entries are read in full first, then their column and row are checked against the stage
        // size.
        if (entry.m_nX < 0 || entry.m_nX >= m_nWidth || entry.m_nY < 0 || entry.m_nY >= m_nHeight) {
            file.MarkDamaged("セルの位置が不正です");
            return;
        }
    }
}

void cEdStage::Upgrade()
{
    const int v = g_nReadVersion;
    if (v < 155) {
        // Before version 155 there were no separate flying sizes, so these copy the walking sizes.
        m_PlayerFlyChara = m_PlayerWalkChara;
        m_EnemyFlyChara = m_EnemyWalkChara;
        m_nPlayerCharaPosWalk = m_nPlayerCharaPosFly = 0;
        m_nEnemyCharaPosWalk = m_nEnemyCharaPosFly = 0;
    }
    if (v < 166) m_bBgmLoop = 1;
    if (v < 181) {
        // The list is extended to the full item count with zeros; items 3 and 4 (HP left, SP left)
        // are zeroed even when the file held them.
        m_vnRanking.resize(kRankingItemCount, 0);
        m_vnRanking[3] = m_vnRanking[4] = 0;
    }
    if (v < 183) m_bStatusWindow = 1;
    if (v < 184) m_bNoKeyWaitAfterClear = 0;
    if (v < 199) m_bKeepBgm = 0;
    if (v < 200) {
        // Block hit ranges arrived in version 200; older stages get these fixed values.
        m_PlayerWalkBlock = {16, 24};
        m_PlayerFlyBlock = {16, 16};
        m_nPlayerBlockPosWalk = 1;
        m_nPlayerBlockPosFly = 0;
        m_nPlayerBlockShow = 0;
        m_nPlayerBlockColor = 5;
        m_EnemyWalkBlock = {16, 30};
        m_EnemyFlyBlock = {16, 30};
        m_nEnemyBlockPosWalk = 1;
        m_nEnemyBlockPosFly = 1;
    }
    if (v < 208) m_nWheelDir = 0;
    if (v < 225) m_bShowReady = 0;
}

void cEdStage::Write(cFileWriter& file)
{
    // This stage supplies both the settings and the entries; grid form writes grids, list form
    // writes lists.
    WriteBody(file, *this, GetStageForm() == eStageForm::Grids);
}

void cEdStage::WriteReplayStage(cFileWriter& file, const cEdStage& settings)
{
    // The replay stage always uses list form. Only the settings, ranking, vanish ranges,
    // backgrounds and variables come from settings.
    WriteBody(file, const_cast<cEdStage&>(settings), false);
}

void cEdStage::WriteBody(cFileWriter& file, cEdStage& settings, bool bGrids)
{
    const cStagePaletteScope scope(this);
    // Validate runs first, so the palettes are padded and the derived physics values match the hit
    // level before anything is written.
    Validate();
    settings.cRecord::Write(file);
    settings.m_vnRanking.Write(file);
    for (cEdVanishRange& range : settings.m_aVanish) range.Write(file);
    WriteVector(m_vPltBlock, file);
    WriteVector(m_vPltChara, file);
    WriteVector(m_vPltItem, file);
    if (bGrids) {
        // Chara drop links index items by their position among the written items, so they are set
        // just before the grids are written.
        SetDropItemLinks();
        WritePlacedGrid(m_vBlock, file);
        WritePlacedGrid(m_vChara, file);
        WritePlacedGrid(m_vItem, file);
    } else {
        WritePlacedList(m_vBlock, file);
        WritePlacedList(m_vChara, file);
        WritePlacedList(m_vItem, file);
    }
    WriteVector(settings.m_vBack, file);
    WriteVector(settings.m_vValInfo, file);
    file.WriteInt(kStageEndMarker);
}

// Only the cells holding an entry are stored, in scan order, each entry knowing its cell.
template <class T>
void cEdStage::WritePlacedGrid(cVector<T>& grid, cFileWriter& file)
{
    // Two scans are needed: the count goes before the entries.
    int nCount = 0;
    ScanCells(grid.size(), [&](size_t i) {
        if (IsPlaced(grid[i])) ++nCount;
        return true;
    });
    file.WriteInt(nCount);
    ScanCells(grid.size(), [&](size_t i) {
        T& entry = grid[i];
        if (!IsPlaced(entry)) return true;
        // Column and row are set from the index so that a list-form reader finds the cell. With
        // pitch 32 (shift 5), index 70 gives column 6, row 2.
        entry.m_nX = static_cast<short>(i & static_cast<size_t>(m_nPitch - 1));
        entry.m_nY = static_cast<short>(i >> m_nPitchShift);
        file.WriteInt(static_cast<int>(i));
        entry.Write(file);
        return true;
    });
}

// A computer chara that carries the item of its own cell is linked to that item by the
// item's position among the stored items; every other placed chara gets -1.
void cEdStage::SetDropItemLinks()
{
    int nItemsBefore = 0;
    // The items are counted in the same scan order WritePlacedGrid uses. If items stand at the
    // first and third scanned cells and a carrying computer chara shares the third, its link is 1.
    ScanCells(m_vChara.size(), [&](size_t i) {
        const bool bItemHere = i < m_vItem.size() && IsPlaced(m_vItem[i]);
        cEdChara& chara = m_vChara[i];
        if (IsPlaced(chara)) chara.m_nDropItem = chara.m_nControl == 1 && chara.m_bCarryItem && bItemHere ? nItemsBefore : -1;
        if (bItemHere) ++nItemsBefore;
        return true;
    });
}

int cEdStage::LoadFile(const char* pszPath)
{
    cEdStage read;
    // The wheel direction is carried into the temporary and back by TakeOver; Upgrade resets it to
    // 0 for files before version 208.
    read.m_nWheelDir = m_nWheelDir;
    if (!read.Load(pszPath)) return 0;
    TakeOver(read);
    return 1;
}

void cEdStage::TakeOver(cEdStage& read)
{
    // Passing FALSE leaves the entry lists for the swaps below, which hand this stage's former
    // entries to read.
    CopySettings(read, FALSE);
    m_vBlock.swap(read.m_vBlock);
    m_vChara.swap(read.m_vChara);
    m_vItem.swap(read.m_vItem);
    m_vPltBlock.swap(read.m_vPltBlock);
    m_vPltChara.swap(read.m_vPltChara);
    m_vPltItem.swap(read.m_vPltItem);
    m_nWheelDir = read.m_nWheelDir;
}

void cEdStage::Validate()
{
    const cStagePaletteScope scope(this);
    // The scroll limits are pulled in before the rest, since they depend only on width and height.
    PullScrollLimits();
    // The hit-check level divides the physics: a level outside 1..19 from a file is clamped.
    SetHitLevel(std::min(std::max(m_nHitLevel, 1), kHitLevelCount));
    // A Bgm index that IndexOutside reports outside the database falls back to 0.
    if (IndexOutside(m_nBgm, g_Database.m_vBgm.size())) m_nBgm = 0;
    if (m_vnRanking.size() < kRankingItemCount) m_vnRanking.resize(kRankingItemCount, 0);
    PadPaletteList(m_vPltBlock, kEntryBlock);
    PadPaletteList(m_vPltChara, kEntryChara);
    PadPaletteList(m_vPltItem, kEntryItem);
    // This runs after padding, so entry 1 of each palette is validated and inherits like the rest.
    ValidateEntries(TRUE);
}

void cEdStage::PullScrollLimits()
{
    // For width 30, the left limit is capped at 10 and the right at 29. Limits are only lowered,
    // never raised.
    const int anMax[kEdgeCount] = {m_nWidth - kMinStageWidth, m_nWidth - 1, m_nHeight - kMinStageHeight, m_nHeight - 1};
    for (int i = 0; i < kEdgeCount; ++i) m_anLimit[i] = std::min(m_anLimit[i], anMax[i]);
}

void cEdStage::ValidateEntries(BOOL bApplyInherit)
{
    const cStagePaletteScope scope(this);
    // Every entry is validated before any entry applies inheritance, so no entry inherits from one
    // not yet validated.
    ForEachEntry(*this, [](auto& entry) { entry.Validate(); });
    if (bApplyInherit) ForEachEntry(*this, [](auto& entry) { entry.ApplyInherit(); });
}

void cEdStage::ApplyInheritBlocks()
{
    const cStagePaletteScope scope(this);
    ApplyInheritInOrder(m_vPltBlock, m_vBlock);
}

void cEdStage::ApplyInheritCharas()
{
    const cStagePaletteScope scope(this);
    ApplyInheritInOrder(m_vPltChara, m_vChara);
}

void cEdStage::ApplyInheritItems()
{
    const cStagePaletteScope scope(this);
    ApplyInheritInOrder(m_vPltItem, m_vItem);
}

void cEdStage::ApplyStageInheritBlocks()
{
    const cStagePaletteScope scope(this);
    // Only source 2 is applied, for use after the stage palette has been replaced.
    ApplyInheritFrom(m_vBlock, 2, true);
}

void cEdStage::ApplyStageInheritCharas()
{
    const cStagePaletteScope scope(this);
    ApplyInheritFrom(m_vChara, 2, true);
}

void cEdStage::ApplyStageInheritItems()
{
    const cStagePaletteScope scope(this);
    ApplyInheritFrom(m_vItem, 2, true);
}

int cEdStage::LoadPalette(const char* pszPath, BOOL bStripCR)
{
    const cStagePaletteScope scope(this);
    cFileReader file;
    // The file is read into locals first, so a failed Open or Close leaves the current palette
    // untouched.
    if (!file.Open(pszPath)) return 0;
    cVector<cEdBlock> vBlock;
    cVector<cEdChara> vChara;
    cVector<cEdItem> vItem;
    ReadPaletteList(vBlock, file);
    ReadPaletteList(vChara, file);
    ReadPaletteList(vItem, file);
    // Close reports whether the read went through without damage; any failure returns 0 before the
    // swap.
    if (!file.Close()) return 0;
    if (bStripCR) {
        for (cEdBlock& e : vBlock) e.RemoveCR();
        for (cEdChara& e : vChara) e.RemoveCR();
        for (cEdItem& e : vItem) e.RemoveCR();
    }
    m_vPltBlock.swap(vBlock);
    m_vPltChara.swap(vChara);
    m_vPltItem.swap(vItem);
    // Placed entries inheriting from the stage palette pick up the values of the newly loaded
    // palette.
    ApplyStageInheritBlocks();
    ApplyStageInheritCharas();
    ApplyStageInheritItems();
    return 1;
}

int cEdStage::SavePalette(const char* pszPath)
{
    const cStagePaletteScope scope(this);
    cFileWriter file;
    if (!file.Open(pszPath)) return 0;
    WriteVector(m_vPltBlock, file);
    WriteVector(m_vPltChara, file);
    WriteVector(m_vPltItem, file);
    // Success depends on Close, so a failed flush returns 0 even though the lists were written.
    return file.Close();
}

int cEdStage::FindPlayer(int* pnColumn, int* pnRow) const
{
    int nFound = -1;
    ScanCells(m_vChara.size(), [&](size_t i) {
        if (!IsPlayer(m_vChara[i])) return true;
        nFound = static_cast<int>(i);
        // Returning false ends the scan at the first player.
        return false;
    });
    int nColumn = -1, nRow = -1;
    if (nFound >= 0) {
        const cEdChara& player = m_vChara[static_cast<size_t>(nFound)];
        const bool bGrids = GetStageForm() == eStageForm::Grids;
        // In grid form the cell index gives the position; in list form the entry's own column and
        // row do.
        nColumn = bGrids ? (nFound & (m_nPitch - 1)) : player.m_nX;
        nRow = bGrids ? (nFound >> m_nPitchShift) : player.m_nY;
    }
    if (pnColumn) *pnColumn = nColumn;
    if (pnRow) *pnRow = nRow;
    return nFound;
}

void cEdStage::RemoveExtraPlayers()
{
    std::vector<size_t> players;
    ScanCells(m_vChara.size(), [&](size_t i) {
        if (IsPlayer(m_vChara[i])) players.push_back(i);
        return true;
    });
    // Every player but the last is reset. With players at cells 5, 40 and 70, cells 5 and 40
    // become empty charas.
    for (size_t n = 0; n + 1 < players.size(); ++n) m_vChara[players[n]] = cEdChara();
}

void cEdStage::PutCharaAt(int nCell, cEdChara& chara)
{
    chara.m_bbInherit.At(1) = 0;
    const bool bNewPlayer = IsPlayer(chara);
    const bool bCellPlayer = IsPlayer(m_vChara.At(nCell));
    // When a non-player replaces the player, the player moves to a free cell first, so it is never
    // lost.
    if (bCellPlayer && !bNewPlayer) {
        // The player moves to the first empty cell in scan order (cell 0 when none is).
        size_t nFree = 0;
        ScanCells(m_vChara.size(), [&](size_t i) {
            // The target cell is skipped because it is about to be overwritten.
            if (static_cast<int>(i) == nCell || IsPlaced(m_vChara[i])) return true;
            nFree = i;
            return false;
        });
        m_vChara[nFree] = m_vChara.At(nCell);
    } else if (!bCellPlayer && bNewPlayer) {
        // Placing a new player elsewhere clears the old one. A player placed over a player simply
        // replaces it.
        const int nPlayer = FindPlayer();
        if (nPlayer >= 0) m_vChara[static_cast<size_t>(nPlayer)] = cEdChara();
    }
    m_vChara.At(nCell) = chara;
}

void cEdStage::CopySettings(const cEdStage& src, BOOL bClearObjects)
{
    // Copying from itself skips the copies, but bClearObjects still empties the lists.
    if (&src != this) {
        CopyFields(src);
        m_vBack = src.m_vBack;
        m_vValInfo = src.m_vValInfo;
        for (int i = 0; i < kVanishKindCount; ++i) m_aVanish[i] = src.m_aVanish[i];
        m_vnRanking = src.m_vnRanking;
    }
    if (!bClearObjects) return;
    // Swapping with an empty list frees the storage, where clear() would keep the capacity.
    for (auto* pList : {&m_vBlock, &m_vPltBlock}) cVector<cEdBlock>().swap(*pList);
    for (auto* pList : {&m_vChara, &m_vPltChara}) cVector<cEdChara>().swap(*pList);
    for (auto* pList : {&m_vItem, &m_vPltItem}) cVector<cEdItem>().swap(*pList);
}

void cEdStage::SetHitLevel(int nLevel)
{
    m_nHitLevel = nLevel;
    // Levels 1 to 10 (and 20 upward) keep their own step count and speed cap; levels 11 to 19
    // reuse the steps of level minus 10, with a fixed cap.
    const bool bOwnSpeed = nLevel <= 10 || nLevel >= 20;
    // Level 5 gives 5 steps, a cap of 30, 6 per step and a step count of 40 for m_nSubSteps8.
    // Level 15 gives 5 steps, a cap of 60 and 12 per step. Levels below 1 give 1 step.
    const int nSteps = std::max(bOwnSpeed ? nLevel : nLevel - 10, 1);
    m_nSubSteps = nSteps;
    m_dSubSteps = nSteps;
    m_dSubSteps2 = m_dSubSteps * m_dSubSteps;
    m_dMaxSpeed = bOwnSpeed ? 6.0 * nSteps : 60.0;
    m_dMaxSpeedPerStep = m_dMaxSpeed / m_dSubSteps;
    // Gravity must already be set: with 5 steps, gravity is divided by 25 per step squared.
    m_dGravityPerStep2 = m_dGravity / m_dSubSteps2;
    m_nSubSteps8 = 8 * nSteps;
}
