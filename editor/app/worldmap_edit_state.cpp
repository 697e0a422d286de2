/*
 * Keeps the world-map editor's mode, brushes, pick-up and history in one object, and applies the
 * brushes to the map. SetMode saves the leaving mode's six words into m_aSaved and loads the
 * entering mode's, and Reset seeds both slots for a newly opened window. Undo and Redo share Step,
 * which pushes the current map onto the opposite history before it restores the newest snapshot,
 * so a push that runs out of memory leaves the map untouched. The pick-up stores its start cell on
 * the press and copies the dragged chips into the row-major brush on release. StampChipBrush
 * writes that brush back into the map.
 */
#include "worldmap_edit_state.h"

#include <algorithm>
#include <cstdlib>

#include "stage_edit_state.h"

void WORLDMAP_HISTORY::Clear()
{
    cells.clear();
    events.clear();
}

void cWorldMapEditState::Reset(const cEdWorldMap& map)
{
    m_nMode = kWorldModeChips;
    m_nPenMode = 0;
    m_bPickUp = 0;
    m_pEventUnderCursor = nullptr;
    m_bClipboard = 0;
    m_nSelection = 0;
    m_nListRow = 0;
    m_nBrushWidth = m_nBrushHeight = 1;
    m_nPickX = m_nPickY = -1;
    m_bPickUpRunning = 0;
    // The brush vector keeps its 200 x 150 size; only its contents are zeroed.
    std::fill(m_vnBrush.begin(), m_vnBrush.end(), 0);
    m_aSaved[kWorldModeChips] = {0, 0, 0, 0, 1, 1};
    // With no templates, event mode starts with selection and list row -1 and a 0 x 0 brush, so
    // the pen places nothing until a template is chosen; otherwise the first template becomes the
    // event brush.
    if (!map.m_vTemplates.empty()) {
        m_aSaved[kWorldModeEvents] = {0, 0, 0, 0, 1, 1};
        m_EventBrush = map.m_vTemplates[0];
    } else {
        m_aSaved[kWorldModeEvents] = {0, 0, -1, -1, 0, 0};
    }
    ClearHistory();
}

bool cWorldMapEditState::SetMode(int nMode)
{
    if (nMode != kWorldModeChips && nMode != kWorldModeEvents) return false;
    if (nMode == m_nMode) return false;
    // The current mode's words go into its own slot before the target's are loaded, so switching
    // back restores them; a running pick-up is dropped, not carried into the other mode.
    m_aSaved[m_nMode] = {m_nPenMode, m_bPickUp, m_nSelection, m_nListRow, m_nBrushWidth, m_nBrushHeight};
    const WORLDMODESTATE& s = m_aSaved[nMode];
    m_nPenMode = s.nPenMode;
    m_bPickUp = s.nPickUp;
    m_nSelection = s.nSelection;
    m_nListRow = s.nListRow;
    m_nBrushWidth = s.nBrushWidth;
    m_nBrushHeight = s.nBrushHeight;
    m_nMode = nMode;
    m_bPickUpRunning = 0;
    return true;
}

void cWorldMapEditState::SetPenMode(int nPenMode)
{
    m_nPenMode = nPenMode;
    // Pen mode 0 clears the pick-up flag, so a finished pick-up only stays marked in other pen
    // modes.
    if (nPenMode == 0) m_bPickUp = 0;
}

unsigned long long cWorldMapEditState::AvailableMemory()
{
    return cStageEditState::AvailableHistoryMemory();
}

unsigned long long cWorldMapEditState::SnapshotSize(const cEdWorldMap& map)
{
    // 4 bytes per cell plus 76 per event and 16 per page; a 256-cell buffer with two one-page
    // events gives 1024 + 2 * (76 + 16) = 1208.
    unsigned long long n = 4ULL * map.m_vnCells.size();
    for (const cEdWorldEvent& event : map.m_vEvents) n += 76ULL + 16ULL * event.m_vPages.size();
    return n;
}

int cWorldMapEditState::PushUndo(WORLDMAP_HISTORY& history, const cEdWorldMap& map, unsigned long long nAvailable)
{
    // Needs more free memory than one snapshot; at or below it, m_Undo and m_Redo are both emptied
    // through ClearHistory, not only the list passed in.
    if (nAvailable <= SnapshotSize(map)) {
        ClearHistory();
        return 0;
    }
    // Oldest snapshots leave from the front until there is room, so at most kWorldHistoryDepth (3)
    // remain after the push; cells and events are popped together to keep their lengths equal.
    while (history.cells.size() >= static_cast<size_t>(kWorldHistoryDepth)) {
        history.cells.pop_front();
        history.events.pop_front();
    }
    history.cells.push_back(map.m_vnCells);
    history.events.push_back(map.m_vEvents);
    return 1;
}

int cWorldMapEditState::Step(WORLDMAP_HISTORY& from, WORLDMAP_HISTORY& to, cEdWorldMap& map,
                             unsigned long long nAvailable)
{
    // With nothing to restore, the other list is not touched either.
    if (from.Empty()) return 0;
    // A failed push has emptied every list: the map stays as it is.
    if (!PushUndo(to, map, nAvailable)) return 0;
    map.m_vnCells = from.cells.back();
    from.cells.pop_back();
    map.m_vEvents = from.events.back();
    from.events.pop_back();
    // The cursor's event pointer was taken from FindEvent on the map, whose events were just
    // replaced, so it is cleared.
    m_pEventUnderCursor = nullptr;
    return 1;
}

int cWorldMapEditState::Undo(cEdWorldMap& map, unsigned long long nAvailable)
{
    return Step(m_Undo, m_Redo, map, nAvailable);
}

int cWorldMapEditState::Redo(cEdWorldMap& map, unsigned long long nAvailable)
{
    return Step(m_Redo, m_Undo, map, nAvailable);
}

void cWorldMapEditState::ClearHistory()
{
    m_Undo.Clear();
    m_Redo.Clear();
}

void cWorldMapEditState::StartPickUp(int nX, int nY)
{
    m_nPickX = nX;
    m_nPickY = nY;
    m_bPickUp = 1;
    m_nSelection = -1;
    m_bPickUpRunning = 1;
}

void cWorldMapEditState::FinishPickUp(const cEdWorldMap& map, int nX, int nY)
{
    // A release with no drag running, for example after CancelPickUp, does nothing.
    if (!m_bPickUpRunning) return;
    const int nLeft = std::min(m_nPickX, nX);
    const int nTop = std::min(m_nPickY, nY);
    // A map from a file may be larger than the brush: the brush keeps what fits.
    m_nBrushWidth = std::min(std::abs(nX - m_nPickX) + 1, kWorldBrushWidth);
    m_nBrushHeight = std::min(std::abs(nY - m_nPickY) + 1, kWorldBrushHeight);
    // Brush cells beyond the map's right or bottom edge keep their old values. Example: a drag
    // from (3, 5) to (1, 2) gives left 1, top 2 and a 3 x 4 brush.
    for (int r = 0; r < m_nBrushHeight && nTop + r < map.m_nHeight; ++r) {
        for (int c = 0; c < m_nBrushWidth && nLeft + c < map.m_nWidth; ++c) Brush(r, c) = WorldCellChip(map, nLeft + c, nTop + r);
    }
    // Re-applies the current pen mode; with pen mode 0 this clears m_bPickUp.
    SetPenMode(m_nPenMode);
    m_bPickUpRunning = 0;
}

void cWorldMapEditState::CancelPickUp()
{
    m_bPickUpRunning = 0;
    m_bPickUp = 0;
}

int WorldCellChip(const cEdWorldMap& map, int nX, int nY)
{
    // Outside the map's width and height, or past the end of the cell buffer, the answer is -1.
    if (nX < 0 || nY < 0 || nX >= map.m_nWidth || nY >= map.m_nHeight) return -1;
    // Rows have a power-of-two pitch: with m_nPitchShift 8, cell (3, 2) is at (2 << 8) + 3 = 515.
    const size_t n = (static_cast<size_t>(nY) << map.m_nPitchShift) + static_cast<size_t>(nX);
    return n < map.m_vnCells.size() ? map.m_vnCells[n] : -1;
}

void StampChipBrush(cEdWorldMap& map, const cWorldMapEditState& state, int nX, int nY)
{
    const int nChips = map.m_vChips.GetSize();
    for (int r = 0; r < state.m_nBrushHeight && nY + r < map.m_nHeight; ++r) {
        // Brush cells left of or above the map are skipped, but the rest still stamp, so a brush
        // whose corner lies at a negative cell writes its visible part.
        if (nY + r < 0) continue;
        for (int c = 0; c < state.m_nBrushWidth && nX + c < map.m_nWidth; ++c) {
            if (nX + c < 0) continue;
            const int nChip = state.Brush(r, c);
            // Brush values that are not indices into the map's chip list, -1 included, leave the
            // cell unchanged.
            if (nChip < 0 || nChip >= nChips) continue;
            const size_t n = (static_cast<size_t>(nY + r) << map.m_nPitchShift) + static_cast<size_t>(nX + c);
            if (n < map.m_vnCells.size()) map.m_vnCells[n] = nChip;
        }
    }
}

void PlaceEventBrush(cEdWorldMap& map, const cWorldMapEditState& state, int nX, int nY, bool bAutoNumbers)
{
    // The brush is copied, so numbering changes only the placed event and not m_EventBrush.
    cEdWorldEvent event = state.m_EventBrush;
    if (bAutoNumbers) map.AssignWorldNumbers(&event, map.FindEvent(nX, nY));
    map.PutEvent(event, nX, nY);
}
