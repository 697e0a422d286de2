#include "save_data.h"

void cSaveData::Reset()
{
    m_vCommonVars.assign(kCommonVarCount, 0);
    m_nLives = m_nStartLives;
    m_nScore = 0;
}
