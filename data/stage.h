// A stage: its settings, its own palette of block, chara and item entries, the entries placed
// on its cells, its background layers and its stage variables. One stage is one file,
// data\stg4\<name>.stg4_410, ending with an end marker; its palette alone can be kept in a
// stage palette file (data\plt4\<name>.plt4).
#pragma once

#include "block.h"
#include "chara.h"
#include "item.h"
#include "palette_source.h"
#include "record.h"
#include "stage_vocab.h"
#include "valinfo.h"

// How the program keeps the placed entries. The Editor edits them on full grids: one entry
// per cell, pitch x height entries, cell index = row << pitch shift + column, empty cells
// holding entries with graphic 0. The Game plays them from lists of the placed entries
// alone, each entry's own column and row giving its cell.
enum class eStageForm { Grids, Lists };
// Chosen once at start-up, before the first stage is made or read; grids until then.
void SetStageForm(eStageForm form);
eStageForm GetStageForm();

constexpr int kStageEndMarker = 123456789;
constexpr int kMinStageWidth = 20;
constexpr int kMaxStageWidth = 512;
constexpr int kMinStageHeight = 15;
constexpr int kMaxStageHeight = 512;
constexpr int kStageVariableCount = 255;
constexpr int kCellDots = 32;

// One background layer, drawn in list order.
class cEdStageBack : public cRecord {
    RECORD_LAYOUTS(cEdStageBack)

public:
    int m_bShown;
    int m_bUseColor;  // fill with a colour instead of the picture
    int m_nColor;     // 16..207
    int m_bFront;     // drawn in front of the characters
    double m_dSpeedX;
    double m_dSpeedY;
    int m_bAutoX;
    int m_bAutoY;
    cString m_strPicture;  // under bmp\back\.
    double m_dOffsetX;     // current auto-scroll offsets
    double m_dOffsetY;

    cEdStageBack() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int nVersion) override;
    bool operator==(const cEdStageBack& o) const { return RecordsEqual(*this, o); }
};

// Automatic vanishing of the objects of one kind that leave the screen: an object vanishes
// once it is the margin (in blocks) beyond an enabled edge.
enum eScreenEdge { kEdgeLeft, kEdgeRight, kEdgeTop, kEdgeBottom, kEdgeCount };

class cEdVanishRange : public cRecord {
    RECORD_LAYOUTS(cEdVanishRange)

public:
    int m_abEnable[kEdgeCount];
    int m_anMargin[kEdgeCount];  // 0..99

    cEdVanishRange() { Clear(); }
    void RegisterFields(int nVersion) override;
    void Set(int bLeft, int bRight, int bTop, int bBottom, int nLeft, int nRight, int nTop, int nBottom);
    bool operator==(const cEdVanishRange& o) const { return RecordsEqual(*this, o); }
};

// A hit range of the stage settings, in dots.
struct HITSIZE {
    int nWidth;
    int nHeight;
};

class cEdStage : public cRecord, public cPaletteSource {
    RECORD_LAYOUTS(cEdStage)

public:
    cString m_strName;
    cVector<cEdBlock> m_vBlock;  // placed entries (see eStageForm)
    cVector<cEdChara> m_vChara;
    cVector<cEdItem> m_vItem;
    cVector<cEdBlock> m_vPltBlock;  // the stage palette; entry 0 is reserved, at least 2 entries
    cVector<cEdChara> m_vPltChara;
    cVector<cEdItem> m_vPltItem;
    cVector<cEdStageBack> m_vBack;
    cVector<cEdValInfo> m_vValInfo;  // stage variable names

    // The stored settings, in file order.
    int m_nWidth;  // cells, 20..512
    int m_nPitch;  // row pitch of the grids
    int m_nPitchShift;
    int m_nHeight;  // cells, 15..512
    int m_abLimit[kEdgeCount];  // scroll limits switched on
    int m_anLimit[kEdgeCount];  // left and right a column, top and bottom a row
    int m_nFrameRate;
    int m_bTimeLimit;
    int m_nTimeLimit;
    int m_nWarningTime;
    int m_nScrollX;  // scroll kind table
    int m_nScrollY;
    int m_nAutoSpeedX;
    int m_nAutoSpeedY;
    double m_dGravity;
    int m_nHitLevel;       // 1..19
    int m_nShotPrecision;  // chara-versus-shot precision table
    int m_nBgm;            // Bgm database index
    int m_bBgmLoop;
    int m_bKeepBgm;
    int m_bZOrder;
    int m_bStatusFromStock;
    int m_bStatusToStock;
    int m_bStatusWindow;
    int m_bNoKeyWaitAfterClear;
    int m_bShowStageNo;
    int m_bShowReady;
    int m_bShowClear;
    int m_bShowGameOver;
    HITSIZE m_PlayerWalkBlock;
    HITSIZE m_PlayerFlyBlock;
    HITSIZE m_PlayerWalkChara;
    HITSIZE m_PlayerFlyChara;
    HITSIZE m_PlayerShot;
    HITSIZE m_PlayerItem;
    int m_nPlayerBlockPosWalk;  // hit-range position table
    int m_nPlayerBlockPosFly;
    int m_nPlayerCharaPosWalk;
    int m_nPlayerCharaPosFly;
    int m_nPlayerBlockShow;  // hit-range display table
    int m_nPlayerCharaShow;
    int m_nPlayerShotShow;
    int m_nPlayerItemShow;
    int m_nPlayerBlockColor;  // hit-range colour table
    int m_nPlayerCharaColor;
    int m_nPlayerShotColor;
    int m_nPlayerItemColor;
    HITSIZE m_EnemyWalkBlock;
    HITSIZE m_EnemyFlyBlock;
    HITSIZE m_EnemyWalkChara;
    HITSIZE m_EnemyFlyChara;
    HITSIZE m_EnemyShot;
    int m_nEnemyBlockPosWalk;
    int m_nEnemyBlockPosFly;
    int m_nEnemyCharaPosWalk;
    int m_nEnemyCharaPosFly;
    HITSIZE m_ItemChara;
    HITSIZE m_PlayerShotChara;
    HITSIZE m_PlayerShotShot;
    HITSIZE m_EnemyShotChara;
    HITSIZE m_EnemyShotShot;
    int m_nUndoCount;
    int m_nPixelWidth;
    int m_nPixelHeight;
    // Derived from the hit-check level (SetHitLevel).
    int m_nSubSteps;
    double m_dSubSteps;
    double m_dSubSteps2;
    double m_dMaxSpeed;
    double m_dGravityPerStep2;
    double m_dMaxSpeedPerStep;
    int m_nSubSteps8;
    int m_bNoDamageOffScreen;
    int m_nPlayerSameCharaInvincible;  // 1/60 s
    int m_nPlayerInvincible;
    int m_nEnemySameCharaInvincible;
    int m_nEnemyInvincible;

    cVector<int> m_vnRanking;  // score, time left, clear time, HP left, SP left
    cEdVanishRange m_aVanish[kVanishKindCount];

    // Not stored.
    int m_nWheelDir;  // Editor: mouse-wheel scroll direction of the stage-edit window
    cString m_strLoadPath;
    int m_bFindNewest;
    int m_bLoadSuccess;

    cEdStage();
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    // Reads a stage file into a new record and takes it over only when the whole file was
    // read: 0 when it cannot be opened or is damaged, this stage then unchanged.
    int LoadFile(const char* pszPath);
    // Becomes the stage read: its settings and entries (read keeps this stage's entries).
    void TakeOver(cEdStage& read);

    // Brings the record into a consistent state; every read and write runs it.
    void Validate();
    // Every palette entry and every placed entry validates itself; with bApplyInherit all
    // of them then apply their inheritance, in the same order.
    void ValidateEntries(BOOL bApplyInherit);
    // Inheritance in dependency order: palette entries inheriting from the common palette,
    // then placed entries inheriting from the common palette, then from the stage palette.
    void ApplyInheritBlocks();
    void ApplyInheritCharas();
    void ApplyInheritItems();
    // Placed entries that inherit from the stage palette.
    void ApplyStageInheritBlocks();
    void ApplyStageInheritCharas();
    void ApplyStageInheritItems();

    // A stage palette file: its version word, then the three palette lists. Loading reads
    // the whole file before it changes anything: 0 when it cannot be opened or is damaged.
    int LoadPalette(const char* pszPath, BOOL bStripCR);
    int SavePalette(const char* pszPath);

    // The first player chara in scan order (row by row from the top, each row from the
    // left; list order for lists): its index among the placed charas, -1 when none; the
    // column and row when asked (-1, -1 when none).
    int FindPlayer(int* pnColumn = nullptr, int* pnRow = nullptr) const;
    BOOL HasPlayer() const { return FindPlayer() >= 0; }
    // Keeps only the last player in scan order; the others become empty charas.
    void RemoveExtraPlayers();
    // Puts a chara into a grid cell, keeping the grid at one player at most.
    void PutCharaAt(int nCell, cEdChara& chara);
    // Copies the settings, backgrounds, stage variables, vanish ranges and ranking items;
    // with bClearObjects then empties all six entry lists.
    void CopySettings(const cEdStage& src, BOOL bClearObjects);
    // Stores the level and the values derived from it.
    void SetHitLevel(int nLevel);
    // A stage file body (after the version word) with the settings part of settings and
    // the palette and placed lists of this stage, placed lists in the list form.
    void WriteReplayStage(cFileWriter& file, const cEdStage& settings);

    // Resizing and resetting (stage_size.cpp).
    // New size in cells; columns are added or cut on the right (nHorzDir 0) or the left (1),
    // rows at the bottom (nVertDir 0) or the top (1). 0 when a size is 0, nothing changed.
    int SetSize(int nWidth, int nHeight, int nHorzDir, int nVertDir);
    // The state of a new, empty 20 x 15 stage.
    void SetDefault();
    void SetDefaultVanish();
    void SetDefaultHitRanges();

    int CellIndex(int nColumn, int nRow) const { return (nRow << m_nPitchShift) + nColumn; }

    cVector<cEdBlock>& PaletteBlocks() override { return m_vPltBlock; }
    cVector<cEdChara>& PaletteCharas() override { return m_vPltChara; }
    cVector<cEdItem>& PaletteItems() override { return m_vPltItem; }

private:
    void Upgrade();
    void PullScrollLimits();
    // Grids: whether a cell index lies inside the stage (not in a row's padding).
    bool IsCellInside(int nCell) const;
    // Calls f(index) for the placed-entry indexes in scan order (grids: the cells of the
    // stage row by row, each row from the left; lists: list order) until f returns false.
    template <class F>
    void ScanCells(size_t nSize, F f) const;
    template <class T>
    void ReadPlaced(cVector<T>& placed, cFileReader& file);
    // The file body with the settings part of settings and the entries of this stage.
    void WriteBody(cFileWriter& file, cEdStage& settings, bool bGrids);
    template <class T>
    void WritePlacedGrid(cVector<T>& grid, cFileWriter& file);
    void SetDropItemLinks();
};

// The stage being edited or played.
extern cEdStage g_Stage;

// Releases all storage of a list, then fills it with n default entries.
template <class T>
void Recreate(cVector<T>& v, size_t n)
{
    cVector<T>().swap(v);
    v.assign(n, T());
}

// While one exists, the given stage is the stage palette that entries' references follow.
class cStagePaletteScope {
public:
    explicit cStagePaletteScope(cPaletteSource* pStage) : m_pPrevious(GetStagePaletteSource())
    {
        SetStagePaletteSource(pStage);
    }
    ~cStagePaletteScope() { SetStagePaletteSource(m_pPrevious); }
    cStagePaletteScope(const cStagePaletteScope&) = delete;
    cStagePaletteScope& operator=(const cStagePaletteScope&) = delete;

private:
    cPaletteSource* m_pPrevious;
};
