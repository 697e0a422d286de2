// The world map's rules: which page of an event shows, where the walker may step, and the
// lives a world starts with.
#include <algorithm>

#include "actor_globals.h"
#include "game_globals.h"
#include "save_data.h"
#include "scene_worldmap.h"
#include "system.h"
#include "worldmap.h"

namespace {

constexpr int kStoryKind = 0;  // the System's per-kind lives: story first

// The comparison codes of the page conditions, as the Editor names them.
bool Compare(int nVar, int nComparison, int nValue)
{
    switch (nComparison) {
    case 0: return nVar == nValue;  // である
    case 1: return nVar != nValue;  // でない
    case 2: return nVar >= nValue;  // 以上
    case 3: return nVar <= nValue;  // 以下
    case 4: return nVar > nValue;   // より上
    case 5: return nVar < nValue;   // より下
    default: return false;
    }
}

bool PageHolds(const cEdWorldEventPage& page)
{
    const cSaveData& save = g_SaveData;
    if (page.m_nRequiredWorld > 0 && !save.m_vWorldCleared.At(page.m_nRequiredWorld)) return false;
    if (page.m_nCondVar != 0 &&
        !Compare(save.m_vCommonVars.At(page.m_nCondVar), page.m_nComparison, page.m_nCondValue))
        return false;
    return save.m_nTotalScore >= page.m_nRequiredTotalScore;
}

}  // namespace

const cEdWorldEventPage* cSceneWorldMap::FindPage(const cEdWorldEvent* pEvent)
{
    if (!pEvent) return nullptr;
    for (const cEdWorldEventPage& page : pEvent->m_vPages)
        if (PageHolds(page)) return &page;
    return nullptr;
}

bool cSceneWorldMap::IsCleared(const cEdWorldEventPage& page)
{
    return g_SaveData.m_vWorldCleared.At(page.m_nWorldNo) != 0;
}

bool cSceneWorldMap::IsPassable(const cEdWorldEventPage& page)
{
    return page.m_bPassableUncleared || IsCleared(page);
}

int cSceneWorldMap::CellIndex(const cEdWorldMap& map, int nCol, int nRow)
{
    const int nColumn = std::max(0, std::min(nCol, map.m_nWidth - 1));
    if (nRow < 0) return nColumn;
    return nColumn + (std::min(nRow, map.m_nHeight - 1) << map.m_nPitchShift);
}

bool cSceneWorldMap::IsBlocked(int nCol, int nRow)
{
    cEdWorldMap& map = g_WorldMap;
    if (const cEdWorldEventPage* pPage = FindPage(map.FindEvent(nCol, nRow))) return pPage->m_nType == kEventWall;
    const int nChip = map.m_vnCells.At(CellIndex(map, nCol, nRow));
    return map.m_vChips.At(nChip).m_bImpassable != 0;
}

int cSceneWorldMap::EnteringLives(int nLives)
{
    // Infinite story lives stay infinite whether or not the worlds share them.
    if (g_System.m_vbInfiniteLives.At(kStoryKind)) return kInfiniteLives;
    // Shared: what is left, with the one the stage's start takes.
    if (g_System.m_bStoryShareLives) return nLives + 1;
    return g_System.m_vnLives.At(kStoryKind);
}

void cSceneWorldMap::MoveCursor(short nKeys)
{
    CURSORENTRY& cursor = g_CursorStack.Top();
    const cEdWorldMap& map = g_WorldMap;
    if (nKeys & (CURSOR_KEY_LEFT | CURSOR_KEY_RIGHT | CURSOR_KEY_UP | CURSOR_KEY_DOWN)) {
        g_SaveData.m_nPrevMapX = cursor.nIndex[0];
        g_SaveData.m_nPrevMapY = cursor.nIndex[1];
        m_BeforeStep = cursor;
        int& nCol = cursor.nIndex[0];
        int& nRow = cursor.nIndex[1];
        if (nKeys & CURSOR_KEY_LEFT) {
            m_nFacing = kFacingLeft;
            nCol = std::max(nCol - 1, 0);
        } else if (nKeys & CURSOR_KEY_RIGHT) {
            m_nFacing = kFacingRight;
            nCol = std::min(nCol + 1, map.m_nWidth - 1);
        } else if (nKeys & CURSOR_KEY_UP) {
            m_nFacing = kFacingUp;
            nRow = std::max(nRow - 1, 0);
        } else {
            m_nFacing = kFacingDown;
            nRow = std::min(nRow + 1, map.m_nHeight - 1);
        }
        if (IsBlocked(nCol, nRow)) {
            cursor = m_BeforeStep;
        } else {
            m_nViewCol = nCol - 9;
            m_nViewRow = nRow - 7;
        }
    }
    cursor.x = 288;
    cursor.y = 224;
}
