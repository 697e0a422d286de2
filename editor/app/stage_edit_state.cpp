#include "stage_edit_state.h"

#include "stage.h"

void cCursorCell::Reset()
{
    // Always exactly one cell record. m_pCurrent points into the vector, so it is set again after
    // the assign.
    m_vCells.assign(1, CURSORCELL());
    m_pCurrent = &m_vCells.At(0);
}

void cStageEditState::Reset()
{
    m_bStageOpen = m_bStageChanged = m_bCommonChanged = m_bWorldMapChanged = 0;
    m_nLayer = m_nReturnLayer = kLayerBlocks;
    m_nPenMode = kPenNormal;
    m_nCursorKind = kCursorPen;
    m_nRClickMode = 0;
    m_nSelPalette = 0;
    m_nSelIndex = 0;
    m_nPenW = m_nPenH = 1;
    m_nSelStartX = m_nSelStartY = -1;
    m_bDragging = 0;
    m_lpEditBlock = nullptr;
    m_lpEditChara = nullptr;
    m_lpEditItem = nullptr;
    m_lpCondContext = m_lpFlowContext = m_lpCommandContext = nullptr;
    ClearClipboard();
    // The three pens are rebuilt as one-entry vectors, matching the 1 x 1 pen size set above.
    Recreate(m_PenBlock, 1);
    Recreate(m_PenChara, 1);
    Recreate(m_PenItem, 1);
    m_strStagePath.Set("");
}

void cStageEditState::SetLayer(int nLayer)
{
    m_nReturnLayer = nLayer;
    SwitchLayer(nLayer);
}

void cStageEditState::SetLayerTemp(int nLayer)
{
    m_nReturnLayer = m_nLayer;
    SwitchLayer(nLayer);
}

void cStageEditState::NextLayer()
{
    SetLayer((m_nLayer + 1) % kLayerCount);
}

void cStageEditState::SwitchLayer(int nLayer)
{
    // An out-of-range layer only clears the clipboard; the layer, the selection and the view stay
    // as they were.
    if (nLayer < 0 || nLayer >= kLayerCount) {
        ClearClipboard();
        return;
    }
    if (nLayer != m_nLayer) {
        // The leaving layer's selection and pen size are stored and the target's are restored. For
        // example, on leaving blocks with a 3 x 2 pen, that size comes back when the blocks layer
        // is selected again.
        m_aLayerMemory[m_nLayer] = LAYERMEMORY{m_nSelIndex, m_nPenW, m_nPenH};
        const LAYERMEMORY& next = m_aLayerMemory[nLayer];
        m_nSelIndex = next.nSelIndex;
        m_nPenW = next.nPenW;
        m_nPenH = next.nPenH;
    }
    m_nLayer = nLayer;
    if (m_pView) m_pView->OnLayerSwitched();
    // Setting the pen mode again recomputes the cursor kind after the switch.
    SetPenMode(m_nPenMode);
    ClearClipboard();
}

void cStageEditState::SetPenMode(int nMode)
{
    // Indexed by the pen mode: fill and edit both use the cell cursor. A mode outside 0..kPenEdit
    // is still stored, but the old cursor is kept.
    static const int kCursorOfMode[] = {kCursorPen, kCursorLine, kCursorRect, kCursorCell, kCursorCell};
    m_nPenMode = nMode;
    if (nMode >= 0 && nMode <= kPenEdit) m_nCursorKind = kCursorOfMode[nMode];
}

void cStageEditState::SetRClickMode(int nMode)
{
    m_nRClickMode = nMode;
    ClearClipboard();
}

void cStageEditState::ClearClipboard()
{
    m_bClipValid = m_bClipCut = 0;
    m_ClipBlock.reset();
    m_ClipChara.reset();
    m_ClipItem.reset();
}
