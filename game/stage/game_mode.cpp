/*
 * Maps a title-menu game mode to its record kind; new and continued stories share the story
 * records.
 */
#include "game_mode.h"

int RecordKindOf(int nGameMode)
{
    switch (nGameMode) {
    case kGameNewStory:
    case kGameContinueStory: return kRecordStory;
    case kGameChallenge: return kRecordChallenge;
    case kGameFree: return kRecordFree;
    case kGameReplay: return kRecordReplay;
    default: return -1;
    }
}
