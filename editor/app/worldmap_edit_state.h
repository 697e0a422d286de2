// What the world-map editor keeps between messages: the mode (chips or events), the brushes,
// the right-drag pick-up, the event clipboard, each mode's state while the other is active,
// and three steps of undo and redo of the map's cells and placed events.
#pragma once

#include <deque>
#include <vector>

#include "containers.h"
#include "worldmap.h"

// The brush holds at most this many cells: the largest map the settings allow.
constexpr int kWorldBrushWidth = 200;
constexpr int kWorldBrushHeight = 150;
constexpr int kWorldHistoryDepth = 3;

enum eWorldMapMode { kWorldModeChips = 0, kWorldModeEvents = 1 };

// Six words a mode keeps while the other mode is active.
struct WORLDMODESTATE {
    int nPenMode;
    int nPickUp;
    int nSelection;
    int nListRow;
    int nBrushWidth;
    int nBrushHeight;
};

// Snapshots of the map, newest last; the two lists always have the same length.
struct WORLDMAP_HISTORY {
    std::deque<cVector<int>> cells;
    std::deque<cVector<cEdWorldEvent>> events;
    bool Empty() const { return cells.empty(); }
    void Clear();
};

class cWorldMapEditState {
public:
    int m_nMode = kWorldModeChips;
    int m_nPenMode = 0;
    int m_bPickUp = 0;  // a right-drag pick-up has started
    std::vector<int> m_vnBrush = std::vector<int>(kWorldBrushWidth * kWorldBrushHeight, 0);  // row-major, 200 per row
    cEdWorldEvent m_EventBrush;
    cEdWorldEvent* m_pEventUnderCursor = nullptr;
    int m_bClipboard = 0;
    cEdWorldEvent m_Clipboard;
    int m_nSelection = 0;  // chip index or template index, -1 none
    int m_nListRow = 0;    // selected row of the event palette
    int m_nPickX = -1, m_nPickY = -1;
    int m_nBrushWidth = 1, m_nBrushHeight = 1;
    int m_bPickUpRunning = 0;
    WORLDMODESTATE m_aSaved[2] = {{0, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 1, 1}};
    WORLDMAP_HISTORY m_Undo;
    WORLDMAP_HISTORY m_Redo;

    // The state for a freshly opened world-map window; the event templates give event
    // mode its first brush.
    void Reset(const cEdWorldMap& map);
    // Switches to mode m (0 or 1), keeping the left mode's six words; false when nothing
    // changed. The window updates its marks and palette afterwards.
    bool SetMode(int nMode);
    bool ToggleMode() { return SetMode(m_nMode == kWorldModeChips ? kWorldModeEvents : kWorldModeChips); }
    void SetPenMode(int nPenMode);

    // Memory that snapshots may take: the smaller of free physical and free address space.
    static unsigned long long AvailableMemory();
    // Bytes a snapshot of the map takes, as the history estimates it.
    static unsigned long long SnapshotSize(const cEdWorldMap& map);
    // Appends a snapshot of the map to the lists, dropping the oldest beyond three. With too
    // little memory every list is emptied and 0 answered.
    int PushUndo(WORLDMAP_HISTORY& history, const cEdWorldMap& map, unsigned long long nAvailable = AvailableMemory());
    // Steps back (forth): the current map goes onto the other lists and the newest snapshot
    // replaces it. When that push finds too little memory the map stays as it is. 1 when
    // the map was restored.
    int Undo(cEdWorldMap& map, unsigned long long nAvailable = AvailableMemory());
    int Redo(cEdWorldMap& map, unsigned long long nAvailable = AvailableMemory());
    void ClearHistory();

    int& Brush(int nRow, int nColumn) { return m_vnBrush[static_cast<size_t>(nRow * kWorldBrushWidth + nColumn)]; }
    int Brush(int nRow, int nColumn) const { return m_vnBrush[static_cast<size_t>(nRow * kWorldBrushWidth + nColumn)]; }

    // The right-drag pick-up of chip mode at map cell (x, y): a press starts it, a release
    // takes the dragged rectangle (either direction) into the brush, clamped to the brush.
    void StartPickUp(int nX, int nY);
    void FinishPickUp(const cEdWorldMap& map, int nX, int nY);
    void CancelPickUp();

private:
    int Step(WORLDMAP_HISTORY& from, WORLDMAP_HISTORY& to, cEdWorldMap& map, unsigned long long nAvailable);
};

extern cWorldMapEditState WorldMapEditState;

// The chip at a map cell, or -1 outside the map.
int WorldCellChip(const cEdWorldMap& map, int nX, int nY);
// Stamps the chip brush with its upper-left cell at (x, y): only cells inside the map and
// only brush values that are chips of the map's list.
void StampChipBrush(cEdWorldMap& map, const cWorldMapEditState& state, int nX, int nY);
// A copy of the event brush placed at (x, y), numbered first when bAutoNumbers is set
// (against the event that stood there).
void PlaceEventBrush(cEdWorldMap& map, const cWorldMapEditState& state, int nX, int nY, bool bAutoNumbers);
