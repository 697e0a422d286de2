// The player's own settings (user_data\Option.dat): the 8-bit palette, music on or off, the
// sound-effect volume, and how a ranking place is registered.
#pragma once

#include "record.h"

const int kVolumeSteps = 11;
const int kDefaultVolume = 7;
const int kPaletteVariants = 24;
const int kRankingModes = 4;

// DirectSound volume (hundredths of a decibel) of a volume step; a step out of range is
// taken as the default step.
int VolumeLevel(int nStep);

class cOption : public cRecord {
    RECORD_LAYOUTS(cOption)

public:
    int m_nPalette;
    int m_bMusic;
    int m_nVolume;
    int m_nRankingMode;
    cString m_strName;

    cOption();
    void SetDefault();
    void RegisterFields(int nVersion) override;
    // Loads the file; a missing or damaged file leaves the defaults (0). Values outside the
    // options' ranges are set back to a usable one.
    int LoadOptions(const char* pszPath);
};

extern cOption g_Option;
