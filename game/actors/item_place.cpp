/*
 * Builds an item from its palette entry, with a 32-dot picture and the stage's item hit box
 * centred in it. Places it on a cell so that its bottom stays fixed when it is scaled.
 */
#include "item_obj.h"

#include "stage_values.h"

void cItemObj::SetEntry(int nSerial, cEdItem& entry, BOOL bFromSetup)
{
    if (entry.m_nScale == 0) entry.m_nScale = 1;
    m_Entry = entry;
    const int w = g_StageValues.nItemHitW, h = g_StageValues.nItemHitH;
    Init(nSerial, 0, 0, 0, entry.m_nGraphic, nullptr, 0, 16 - w / 2, 16 - h / 2, w, h, 32, 32, 0, 1, 0);
    m_bAutoScrollSync = 0;
    m_bFromSetup = bFromSetup;
    if (bFromSetup) m_bActive = 1;
    else SetScale(m_Entry.m_nScale, 1);
}

void cItemObj::PlaceAtCell(int nCol, int nRow)
{
    m_dX = (nCol + 10) * 32 + m_nBasePicOfsX + 0.5;
    m_dY = (nRow + 10) * 32 + m_nBasePicOfsY;
    KeepPlaceOnScale(m_Entry.m_nScale, 1);
    ClampX(2);
    ClampY(2);
}

void cItemObj::KeepBaseOnScale(int nNew, int nOld)
{
    if (nNew == nOld) return;
    // Height 24 with offset 8 going from scale 1 to 2 raises y by 32.
    m_dY -= (nNew - nOld) * (m_nBaseH + m_nBasePicOfsY);
    ClampY(2);
}
