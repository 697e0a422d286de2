// The Game's sound effects: the System record's 17 system sounds, then one per Sound
// database entry from entry 1 on; window message 1029 plays them by this number.
#pragma once

#include "database.h"
#include "sound.h"
#include "system.h"

// First number of the Sound database's entries.
const int kDbSoundBase = 16;

// 17 + max(Sound count - 1, 0) entries; system sounds missing from the System list are
// empty names. Each entry: one buffer, the loader's volume, enabled.
void BuildSoundTable(const cEdSystem& system, const cEdDatabase& database, cVector<SOUNDDESC>* pOut);
