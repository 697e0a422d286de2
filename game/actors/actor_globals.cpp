/*
 * Defines the game's global player, chara, item and save data, and builds per-animation frame
 * tables from the Anime database.
 */
#include "actor_globals.h"

#include "database.h"
#include "run_anime.h"

cVector<cPlayer> g_Players;
cList<cComChara> g_CharaList;
cList<cItemObj> g_ItemList;
cSaveData g_SaveData;
cVector<cVector<cVector<ANIMEFRAME>>> g_AnimeFrames;

void BuildAnimeFrames(const cEdDatabase& db, cVector<cVector<cVector<ANIMEFRAME>>>* pOut)
{
    pOut->clear();
    pOut->reserve(db.m_vAnime.size());
    for (const cEdAnime& anime : db.m_vAnime) {
        cVector<ANIMEFRAME> frames;
        for (const cEdAnimeFrame& pattern : anime.m_vFrames) {
            if (pattern.m_bExecCommand) break;
            // Times are scaled by 6, so patterns of time 2 and 3 become 12 and 18.
            frames.push_back({pattern.m_nFrame, pattern.m_nTime * 6, 1});
        }
        frames.push_back({kAnimeEnd, 0, 1});
        pOut->push_back(cVector<cVector<ANIMEFRAME>>(1, frames));
    }
}
