/*
 * Sets up a stored window placement: its defaults, its file fields by version, the read that
 * clamps its position, and an explicit setter that marks it valid.
 */
#include "windowpos.h"

#include <algorithm>

void cEdWindowPos::SetDefault()
{
    Clear();
    m_bVisible = 1;
}

void cEdWindowPos::RegisterFields(int nVersion)
{
    ResetFields();
    // Files of version 71 or lower carry no validity flag, and files of version 121 or lower carry
    // no visibility flag.
    if (nVersion > 71) AddInt(&m_bValid);
    AddInt(&m_nX);
    AddInt(&m_nY);
    AddInt(&m_nWidth);
    AddInt(&m_nHeight);
    if (nVersion > 121) AddInt(&m_bVisible);
}

void cEdWindowPos::Read(cFileReader& file)
{
    cRecord::Read(file);
    m_nX = std::max(0, std::min(m_nX, GetSystemMetrics(SM_CXFULLSCREEN)));
    m_nY = std::max(0, std::min(m_nY, GetSystemMetrics(SM_CYFULLSCREEN)));
}

void cEdWindowPos::Set(int nX, int nY, int nWidth, int nHeight)
{
    m_bValid = 1;
    m_nX = nX;
    m_nY = nY;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
}
