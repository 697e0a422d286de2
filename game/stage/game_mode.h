// The two numberings of how a game is played. The game mode is the title menu's entry the
// player chose; the record kind picks the records a game keeps (rankings, saves, the pause
// menu's retry rule). Every conversion goes through RecordKindOf.
#pragma once

enum eGameMode {
    kGameNewStory = 0,
    kGameContinueStory = 1,
    kGameChallenge = 2,
    kGameFree = 3,
    kGameReplay = 4,
};

enum eRecordKind {
    kRecordStory = 0,
    kRecordChallenge = 1,
    kRecordFree = 2,
    kRecordReplay = 3,
};

// The record kind of a game mode; -1 for a menu entry that starts no game (options, quit).
int RecordKindOf(int nGameMode);
