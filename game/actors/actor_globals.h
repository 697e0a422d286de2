// The Game's global lists of the running stage's characters, the progress record and the
// frame tables of the Anime database.
#pragma once

#include "animeplayer.h"
#include "com_chara.h"
#include "item_obj.h"
#include "player.h"
#include "save_data.h"

class cEdDatabase;

// Element 0 is player 1. Characters keep pointers to players: a stage set-up reserves the
// players before any character targets one.
extern cVector<cPlayer> g_Players;
extern cList<cComChara> g_CharaList;
extern cList<cItemObj> g_ItemList;
extern cSaveData g_SaveData;
// Per Anime database entry its frame table: one animation of {picture, time x 6, 1} per
// pattern, ended by the end marker -4 where the first end-marked pattern stands (or after
// the last pattern when none is marked).
extern cVector<cVector<cVector<ANIMEFRAME>>> g_AnimeFrames;

void BuildAnimeFrames(const cEdDatabase& db, cVector<cVector<cVector<ANIMEFRAME>>>* pOut);
