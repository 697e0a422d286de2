/*
 * Turns a music request's two message parameters into one decision: the slot, stop or play, the
 * file, its loop flag and whether a playing slot restarts. Slots 0 to 3 read the System record's
 * lists, and slot 4 takes its Bgm index from lParam and the stage's loop flag.
 */
#include "bgm_request.h"

#include "system_vocab.h"

BGMREQUEST MakeBgmRequest(WPARAM wParam, LPARAM lParam, int nScene, int nPrevScene, BOOL bStageLoop,
                          const cEdSystem& system, const cEdDatabase& database)
{
    // The default does nothing and restarts the slot; a wParam above 4 returns it unchanged.
    BGMREQUEST r = {kBgmNothing, 0, "", FALSE, TRUE};
    if (wParam > 4) return r;
    r.nSlot = static_cast<int>(wParam);
    int nBgm;
    if (wParam == 4) {
        nBgm = static_cast<int>(lParam);
        r.bLoop = bStageLoop;
    } else {
        // A slot past the end of either list reads 0, so that slot stops the music.
        nBgm = r.nSlot < system.m_vnBgm.GetSize() ? system.m_vnBgm[wParam] : 0;
        r.bLoop = r.nSlot < system.m_vbBgmLoop.GetSize() ? system.m_vbBgmLoop[wParam] : 0;
        if (wParam == 1 && ((nScene == 1 && nPrevScene == 2) || (nScene == 2 && nPrevScene == 1))) r.bRestart = FALSE;
    }
    // Index 0, a negative index or one past the Bgm table stops the music, as lParam 0 does for
    // slot 4.
    if (nBgm <= 0 || nBgm >= database.m_vBgm.GetSize()) {
        r.action = kBgmStop;
        return r;
    }
    r.action = kBgmPlay;
    r.file = database.m_vBgm[static_cast<size_t>(nBgm)].m_strPath.GetStr();
    return r;
}
