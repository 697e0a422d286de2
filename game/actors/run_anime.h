// An animation running over a character's base animation: started by "アニメの実行" or by
// the animation schedule of a running command.
#pragma once

#include "animeplayer.h"

struct RUNANIME {
    cAnimePlayer player;
    int bTimed = 0;     // 1 for schedule entries
    int nRemaining = 0; // frames; decreased by 1 every advanced frame
    int nExtra = 0;     // the command time of a schedule entry
    int nKey = 0;       // unique number of the flow instance that started it
    int bStopped = 0;
};

// The frame end marker of an Anime's frame list: the animation is over.
constexpr int kAnimeEnd = -4;
