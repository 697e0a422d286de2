// The entries of the options menu: what each edits in the player's options, its range, the
// text shown for its value, and how a changed value takes effect.
#pragma once

#include "cstring.h"
#include "option.h"

// Option menu entries.
enum eOptionEntry {
    kOptionPalette = 0,
    kOptionMusic = 1,
    kOptionVolume = 2,
    kOptionRankingMode = 3,
    kOptionName = 4,
    kOptionBack = 5,
};

// Names of the ranking registration modes.
extern const char* const RankingModeNames[kRankingModes];

// The value an entry edits with up and down, and its range; no value (null) for the name and
// back entries.
struct OPTIONVALUE {
    int* pnValue;
    int nMin;
    int nMax;
};
OPTIONVALUE OptionValueOf(cOption& option, int nEntry);

// One frame of editing: up adds one (past the maximum it becomes the minimum), then down
// takes one (below the minimum it becomes the maximum).
int StepOptionValue(int nValue, int nMin, int nMax, short nKeys);

// The text of an entry's value: numbers in decimal, music "ON" or "OFF", the mode's name, the
// name; nothing for back.
cString OptionValueText(const cOption& option, int nEntry);

// A changed value takes effect at once where it can: the palette variant (8-bit DirectDraw
// only) and every sound's volume. Music and the ranking mode wait until they are used.
void ApplyOptionValue(const cOption& option, int nEntry);
// Every sound of the Game's sound table at the volume of a volume step.
void SetSoundVolume(int nStep);
