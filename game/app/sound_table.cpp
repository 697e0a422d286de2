/*
 * Builds the Game's sound table: the System's list of system sounds, then the Sound database's
 * paths, each entry filled by the same settings.
 */
#include "sound_table.h"

#include <cstring>

#include "system_vocab.h"

namespace {

void SetEntry(SOUNDDESC* p, const char* pszFile)
{
    // Zeroing first leaves every field SetEntry does not set at 0.
    memset(p, 0, sizeof(*p));
    lstrcpynA(p->szFile, pszFile, MAX_PATH);
    p->nCount = 1;
    p->nVolume = 0;
    p->bFlag = 1;
}

}  // namespace

void BuildSoundTable(const cEdSystem& system, const cEdDatabase& database, cVector<SOUNDDESC>* pOut)
{
    // Database entry 0 is skipped, so 5 entries add 4 sounds at kSystemSoundCount ..
    // kSystemSoundCount + 3, and 0 or 1 entries add none.
    const int nDbSounds = database.m_vSound.GetSize() > 1 ? database.m_vSound.GetSize() - 1 : 0;
    pOut->assign(static_cast<size_t>(kSystemSoundCount + nDbSounds), SOUNDDESC());
    for (int i = 0; i < kSystemSoundCount; ++i)
        SetEntry(&(*pOut)[static_cast<size_t>(i)],
                 i < system.m_vstrSE.GetSize() ? system.m_vstrSE[static_cast<size_t>(i)].GetStr() : "");
    for (int i = 0; i < nDbSounds; ++i)
        SetEntry(&(*pOut)[static_cast<size_t>(kSystemSoundCount + i)],
                 database.m_vSound[static_cast<size_t>(i + 1)].m_strPath.GetStr());
}
