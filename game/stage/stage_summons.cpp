/*
 * Puts characters and items into the stage, either at a map cell or at a position a shot summons
 * them to, and puts, erases or toggles a map block at a shot's position. Each character call makes
 * the entry's character plus m_nCloneCount clones, each shifted by its clone offset and kept only
 * if its box lies in the stage. Summons stop at a list-size cap, and the report is written once
 * per flag. A serial counter goes up only for objects that are kept, so serials stay consecutive.
 * Block summons can put the old cell back when CheckSummonOverlap finds a player or character in
 * it.
 */
#include "scene_stage.h"

#include "actor_globals.h"
#include "map_cell.h"
#include "report.h"
#include "shot.h"
#include "stage_values.h"

// Shifts the box by the base offset plus the clone offset times the clone index i; facing right
// with a mirror switch flips the sign. Example: offset X 8, clone X 16, i 2 gives 40, or -40 when
// mirrored. Both edges move, so the width stays the same.
void AddCloneOffset(cChara& chara, int i)
{
    const cEdChara& e = chara.m_Entry;
    int ox = e.m_nOffsetX + e.m_nOffsetXClone * i;
    int oy = e.m_nOffsetY + e.m_nOffsetYClone * i;
    if (e.m_bFaceRight && e.m_bMirrorX) ox = -ox;
    if (e.m_bFaceRight && e.m_bMirrorY) oy = -oy;
    chara.m_dX += ox;
    chara.m_dX2 += ox;
    chara.m_dY += oy;
    chara.m_dY2 += oy;
}

// True while nSize is under nCap. At or over the cap, the report is written only when bReported is
// still 0, and the flag is then set, so later refusals stay silent.
bool UnderCap(size_t nSize, size_t nCap, int& bReported, const char* pszWhat)
{
    if (nSize < nCap) return true;
    if (!bReported) {
        bReported = 1;
        WriteReport("%sが上限の%u個に達したため、これ以上作成しません", pszWhat, static_cast<unsigned>(nCap));
    }
    return false;
}

namespace {

// The lists' names in the cap's report line.
constexpr char kSummonedCharas[] = "召喚キャラ";
constexpr char kSummonedItems[] = "召喚アイテム";

// The shot's lifetime in update steps, for example lifetime 10 with 2 sub-steps gives 120.
int LifeSteps(const cEdShot& shot)
{
    return shot.m_nLifetime * g_nSubSteps * 6;
}

// A new last character of the list stays when its box lies in the grid: clamped, its
// screen rectangle set. Otherwise it is removed: false.
bool KeepIfInGrid(cList<cComChara>& list)
{
    // Precondition: the caller has just appended, so back() is the new character.
    cComChara& chara = list.back();
    if (!chara.IsInStage(TRUE)) {
        list.pop_back();
        return false;
    }
    chara.LimitX();
    chara.LimitY();
    chara.UpdateScreenRect();
    return true;
}

}  // namespace

// The loop runs m_nCloneCount + 1 times, with i 0 as the original. Init gets a start centre such
// as (2 + 10) * 32 + 16 = 400 for column 2. PlaceAtCell then sets the cell position, and the clone
// offset is added after that.
void cSceneStage::PlaceChara(cList<cComChara>& list, int nCol, int nRow, int* pSerial, const cEdChara& entry,
                             const cItemObj* pItem)
{
    cEdChara copy(entry);
    for (int i = 0; i <= copy.m_nCloneCount; ++i) {
        list.emplace_back();
        cComChara& chara = list.back();
        chara.Init(*pSerial, &copy, pItem, (nCol + 10) * 32 + 16, (nRow + 10) * 32 + 16, i);
        chara.PlaceAtCell(nCol, nRow);
        AddCloneOffset(chara, i);
        if (KeepIfInGrid(list)) ++*pSerial;
    }
}

// The item is built locally, so one that falls outside the stage leaves no trace and uses no
// serial. The screen rectangle is set on the copy inside the list.
void cSceneStage::PlaceItem(cList<cItemObj>& list, int nCol, int nRow, int* pSerial, const cEdItem& entry)
{
    cEdItem copy(entry);
    cItemObj item;
    item.SetEntry(*pSerial, copy, TRUE);
    item.PlaceAtCell(nCol, nRow);
    item.m_dX += copy.m_nOffsetX;
    item.m_dX2 += copy.m_nOffsetX;
    item.m_dY += copy.m_nOffsetY;
    item.m_dY2 += copy.m_nOffsetY;
    if (!item.IsInStage(TRUE)) return;
    item.ClampX(2);
    item.ClampY(2);
    list.push_back(item);
    list.back().UpdateScreenRect();
    ++*pSerial;
}

// Counts the global character list against the summon cap and shares the report flag with
// SummonChara.
bool cSceneStage::RoomForSummonedChara()
{
    return UnderCap(g_CharaList.size(), kSummonedCharaCap, m_bCharaCapReported, kSummonedCharas);
}

bool cSceneStage::RoomForSummonedItem()
{
    return UnderCap(g_ItemList.size(), kSummonedItemCap, m_bItemCapReported, kSummonedItems);
}

// Force and facing come from the caller, and a no-score shot zeroes the score on the copy only, so
// the entry is left unchanged. The cap is checked before every clone, so a group can be cut short
// part way.
void cSceneStage::SummonChara(cList<cComChara>& list, double x, double y, int nForce, int nDir, const cEdShot& shot,
                              const cEdChara& entry, int* pSerial)
{
    cEdChara copy(entry);
    copy.m_nForce = static_cast<BYTE>(nForce);
    copy.m_bFaceRight = static_cast<BYTE>(nDir);
    if (shot.m_bNoScore) copy.m_nScore = 0;
    for (int i = 0; i <= copy.m_nCloneCount; ++i) {
        if (!UnderCap(list.size(), kSummonedCharaCap, m_bCharaCapReported, kSummonedCharas)) return;
        list.emplace_back();
        cComChara& chara = list.back();
        chara.Init(*pSerial, &copy, nullptr, x + 16, y + 16, i);
        // The box comes from the position plus the picture offset. For example, x 100, offset 4
        // and width 24 give 104..127.
        chara.m_dX = x + chara.m_nPicOfsX;
        chara.m_dY = y + chara.m_nPicOfsY;
        chara.m_dX2 = chara.m_dX + chara.m_nW - 1;
        chara.m_dY2 = chara.m_dY + chara.m_nH - 1;
        AddCloneOffset(chara, i);
        // A clone outside the stage or blocked is removed and takes no serial.
        if (!KeepIfInGrid(list)) continue;
        if (IsBlocked(chara)) {
            list.pop_back();
            continue;
        }
        if (shot.m_bLifetime) chara.m_nReserve = LifeSteps(shot);
        // The group under the character's cell key gets a pointer to the element inside list.
        m_CharaGroups.At(chara.m_nCellKey).push_back(&chara);
        ++*pSerial;
    }
}

void cSceneStage::SummonItem(cList<cItemObj>& list, double x, double y, const cEdShot& shot, const cEdItem& entry,
                             int* pSerial)
{
    // Checked once for the single item.
    if (!UnderCap(list.size(), kSummonedItemCap, m_bItemCapReported, kSummonedItems)) return;
    cEdItem copy(entry);
    cItemObj item;
    item.SetEntry(*pSerial, copy, FALSE);
    item.m_dX = x + item.m_nPicOfsX + copy.m_nOffsetX;
    item.m_dY = y + item.m_nPicOfsY + copy.m_nOffsetY;
    item.m_dX2 = item.m_dX + item.m_nW - 1;
    item.m_dY2 = item.m_dY + item.m_nH - 1;
    if (!item.IsInStage(TRUE)) return;
    item.ClampX(2);
    item.ClampY(2);
    if (shot.m_bLifetime) item.m_nReserve = LifeSteps(shot);
    list.push_back(item);
    list.back().UpdateScreenRect();
    ++*pSerial;
}

namespace {

// Values of shot.m_nBlockMode; any other value leaves the cell alone.
enum { kSummonPut, kSummonErase, kSummonToggle };

}  // namespace

void cSceneStage::SummonBlock(double x, double y, const cEdShot& shot, const cEdBlock& block)
{
    // Adding 16.5 and shifting by 5 picks the 32-dot cell. For example, x 47.6 gives 64, which is
    // column 2.
    const int nCol = static_cast<int>(x + 16.5) >> 5;
    const int nRow = static_cast<int>(y + 16.5) >> 5;
    if (nCol < 0 || nRow < 0 || nCol >= m_ScrollX.nPitch || nRow >= m_ScrollY.nGridCells) return;
    // The row goes above the column's bits, for example shift 8, column 2, row 3 gives 770.
    const int nCell = nCol + (nRow << m_ScrollX.nShift);
    cMapCell* pCell = CellAt(nCell);
    if (!pCell || pCell->m_bNoSummon) return;
    cMapCell& cell = *pCell;
    const bool bMayFail = shot.m_bFailOnPlayer || shot.m_bFailOnEnemy;
    // The block goes in; with a fail switch a reported blocker puts the old cell back: 0 then.
    auto put = [&]() {
        // Without a fail switch the overlap check only marks the actors that overlap; its result
        // is ignored and the block stays.
        if (!bMayFail) {
            cell.SetBlock(block);
            CheckSummonOverlap(nCell, nCol, nRow, shot);
            return true;
        }
        const cMapCell saved(cell);
        cell.SetBlock(block);
        if (!CheckSummonOverlap(nCell, nCol, nRow, shot)) return true;
        cell = saved;
        return false;
    };
    switch (shot.m_nBlockMode) {
    case kSummonPut: put(); break;
    case kSummonErase: cell.SetBlock(cEdBlock()); break;
    case kSummonToggle:
        // A cell that was already toggled is not toggled again while it stays in m_SummonedCells.
        for (int n : m_SummonedCells) {
            if (n == nCell) return;
        }
        // A visible cell, with no conditions or with present conditions, is erased, and otherwise
        // a block is put. A put that fails records nothing.
        if (cell.m_nGraphic != 0 && (cell.m_vCond.empty() || IsCellPresent(cell))) cell.SetBlock(cEdBlock());
        else if (!put()) return;
        m_SummonedCells.push_back(nCell);
        break;
    default: break;
    }
}

// Returns 1 at the first overlapping player when m_bFailOnPlayer is set, or at the first character
// when m_bFailOnEnemy is set, so later actors are not marked. Returns 0 otherwise, and also when
// the cell is missing.
int cSceneStage::CheckSummonOverlap(int nCell, int nCol, int nRow, const cEdShot& shot)
{
    const cMapCell* pCell = CellAt(nCell);
    if (!pCell) return 0;
    // Column 2 gives the box 64..95.9, which ends just before the next cell.
    const double l = nCol * 32, t = nRow * 32, r = l + 32 - 0.1, b = t + 32 - 0.1;
    for (cPlayer& player : g_Players) {
        if (player.m_bDead || !pCell->GetHitAttr(player.m_nCellKey) || !player.IsInBox(l, t, r, b)) continue;
        player.m_nInBlock = 2;
        if (shot.m_bFailOnPlayer) return 1;
    }
    for (cComChara& chara : g_CharaList) {
        if (chara.m_bDead || !chara.m_bActive || !pCell->GetHitAttr(chara.m_nCellKey) || !chara.IsInBox(l, t, r, b))
            continue;
        chara.m_nInBlock = 2;
        if (shot.m_bFailOnEnemy) return 1;
    }
    return 0;
}
