// What is being edited on the stage: the open stage's path and changed flags, the layer, the
// pen and its size, the palette selection and clipboard, the drag state and the cell under
// the mouse. One instance, StageEditState, lives for the whole run; it has no window.
#pragma once

#include <boost/shared_ptr.hpp>

#include "block.h"
#include "chara.h"
#include "containers.h"
#include "cstring.h"
#include "item.h"

class cEdStage;

// Layer masks of the undo history: which placed grids a snapshot holds.
enum : int { kUndoBlocks = 1, kUndoCharas = 2, kUndoItems = 4, kUndoAll = 7 };
int UndoFlagOfLayer(int nLayer);

// One ring of stage snapshots (the undo or the redo ring). Level i, counted from the most
// recent, lives in slot (m_nHead + i) mod depth, so a push or a pop moves the head instead
// of copying every level; each slot holds pitch x height entries per grid and the mask of
// the grids it holds.
struct cHistoryRing {
    cVector<cVector<cEdBlock>> m_Blocks;
    cVector<cVector<cEdChara>> m_Charas;
    cVector<cVector<cEdItem>> m_Items;
    cVector<int> m_Flags;
    int m_nHead = 0;

    int Depth() const { return m_Flags.GetSize(); }
    int Slot(int nLevel) const { return (m_nHead + nLevel) % Depth(); }
    void Release();
};

// Layers of the stage editor.
enum : int { kLayerBlocks = 0, kLayerCharas = 1, kLayerItems = 2, kLayerCount = 3 };

// Pen modes and the cursors drawn on the stage.
enum : int { kPenNormal = 0, kPenLine = 1, kPenRect = 2, kPenFill = 3, kPenEdit = 4 };
enum : int { kCursorPen = 0, kCursorLine = 1, kCursorRect = 2, kCursorCell = 3, kCursorSelect = 5 };

// The cell under the mouse: its stage cell (scroll position included) and the pixel of its
// top-left corner in the view.
struct CURSORCELL {
    int nX = 0;
    int nY = 0;
    int nViewX = 0;
    int nViewY = 0;
};

class cCursorCell {
public:
    cCursorCell() { Reset(); }
    // One zeroed cell record, the current pointer on it.
    void Reset();
    CURSORCELL& Get() { return *m_pCurrent; }
    const CURSORCELL& Get() const { return *m_pCurrent; }

private:
    CURSORCELL* m_pCurrent = nullptr;
    cVector<CURSORCELL> m_vCells;
};

// The window that shows the layer: told after every layer switch.
class cLayerView {
public:
    virtual ~cLayerView() = default;
    virtual void OnLayerSwitched() = 0;
};

class cStageEditState {
public:
    cString m_strStagePath;
    int m_bStageOpen = 0;
    int m_bStageChanged = 0;
    int m_bCommonChanged = 0;
    int m_bWorldMapChanged = 0;
    int m_nLayer = kLayerBlocks;
    int m_nReturnLayer = kLayerBlocks;
    int m_nPenMode = kPenNormal;
    int m_nCursorKind = kCursorPen;
    int m_nRClickMode = 0;
    cVector<cEdBlock> m_PenBlock;
    cVector<cEdChara> m_PenChara;
    cVector<cEdItem> m_PenItem;
    cEdBlock* m_lpEditBlock = nullptr;
    cEdChara* m_lpEditChara = nullptr;
    cEdItem* m_lpEditItem = nullptr;
    int m_nEditOwner = 0;
    void* m_lpCondContext = nullptr;
    void* m_lpFlowContext = nullptr;
    void* m_lpCommandContext = nullptr;
    boost::shared_ptr<cEdBlock> m_ClipBlock;
    boost::shared_ptr<cEdChara> m_ClipChara;
    boost::shared_ptr<cEdItem> m_ClipItem;
    int m_bClipValid = 0;
    int m_nClipIndex = 0;
    int m_nClipPalette = 0;
    int m_bClipCut = 0;
    int m_nSelPalette = 0;
    int m_nSelIndex = 0;  // -1 while the pen was taken from the stage
    int m_nSelStartX = -1;
    int m_nSelStartY = -1;
    int m_nPenW = 1;
    int m_nPenH = 1;
    int m_bDragging = 0;
    int m_nLineStartX = 0;
    int m_nLineStartY = 0;
    int m_nRectStartX = 0;
    int m_nRectStartY = 0;
    int m_nRectW = 0;
    int m_nRectH = 0;
    // What each layer had picked when it was left: the selection and the pen size.
    struct LAYERMEMORY {
        int nSelIndex = 0;
        int nPenW = 1;
        int nPenH = 1;
    };
    LAYERMEMORY m_aLayerMemory[kLayerCount];
    cHistoryRing m_Undo;
    cHistoryRing m_Redo;
    int m_nUndoCount = 0;  // levels in use
    int m_nRedoCount = 0;
    cCursorCell m_Cursor;

    cStageEditState() { Reset(); }
    // A fresh start; the layer memory and the undo counts stay.
    void Reset();
    void SetLayer(int nLayer);
    // Switches for a while: the current layer is remembered to return to.
    void SetLayerTemp(int nLayer);
    void NextLayer();
    void SetPenMode(int nMode);
    void SetRClickMode(int nMode);
    void ClearClipboard();
    void SetView(cLayerView* pView) { m_pView = pView; }

    // The undo history of the stage's placed grids (stage_history.cpp).
    // Bytes one level of the history takes on a stage of nPitch x nHeight cells.
    static unsigned long long HistoryLevelSize(int nPitch, int nHeight);
    // The memory the history may take: the smaller of the free physical memory and the free
    // address space.
    static unsigned long long AvailableHistoryMemory();
    // Empties and re-allocates both rings for the stage's size and undo depth; with less
    // memory than the depth needs (or when an allocation fails) the depth is lowered, and the
    // stage keeps the lowered depth. Returns the depth allocated.
    int ResizeHistory(cEdStage& stage, unsigned long long nAvailable = AvailableHistoryMemory());
    void ClearHistory();
    int HistoryDepth() const { return m_Undo.Depth(); }
    // Puts the present state of the masked grids onto a ring (the oldest level falls off
    // when it is full). Nothing while the history is off or a test play runs.
    int PushSnapshot(int nMask, cHistoryRing& ring, cEdStage& stage, int* pCount);
    // A snapshot before an edit: onto the undo ring; the redo ring is emptied.
    void PushUndo(cEdStage& stage, int nMask);
    // Steps back or forward: 0 when there is nothing to step to.
    int Undo(cEdStage& stage);
    int Redo(cEdStage& stage);

private:
    void SwitchLayer(int nLayer);
    int StepHistory(cEdStage& stage, cHistoryRing& from, int* pFromCount, cHistoryRing& to, int* pToCount);
    cLayerView* m_pView = nullptr;
};

extern cStageEditState StageEditState;
