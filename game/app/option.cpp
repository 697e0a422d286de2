/*
 * Holds the player's options: the constructor sets the defaults, the five fields are registered
 * with the record in a fixed order, and loading reads into a scratch object, pulls each value back
 * into its range and only then copies it over.
 */
#include "option.h"

namespace {

const int kVolumeLevels[kVolumeSteps] = {-10000, -3000, -2000, -1300, -800, -500, -300, -150, -80, -30, 0};

}  // namespace

int VolumeLevel(int nStep)
{
    // Out-of-range steps fall back to the default step, so VolumeLevel(12) reads step 7 and
    // returns -150.
    if (nStep < 0 || nStep >= kVolumeSteps) nStep = kDefaultVolume;
    return kVolumeLevels[nStep];
}

cOption::cOption() { SetDefault(); }

void cOption::SetDefault()
{
    Clear();
    m_bMusic = 1;
    m_nVolume = kDefaultVolume;
    m_strName.Set("aaa");
}

void cOption::RegisterFields(int)
{
    ResetFields();
    AddInt(&m_nPalette);
    AddInt(&m_bMusic);
    AddInt(&m_nVolume);
    AddInt(&m_nRankingMode);
    AddString(&m_strName);
}

int cOption::LoadOptions(const char* pszPath)
{
    // Reading into a scratch cOption leaves this object's values as they were when Load fails.
    cOption read;
    if (!read.Load(pszPath)) return 0;
    if (read.m_nPalette < 0 || read.m_nPalette >= kPaletteVariants) read.m_nPalette = 0;
    // Any nonzero music value becomes 1, so a stored 5 reads as on.
    if (read.m_bMusic != 0) read.m_bMusic = 1;
    if (read.m_nVolume < 0 || read.m_nVolume >= kVolumeSteps) read.m_nVolume = kDefaultVolume;
    if (read.m_nRankingMode < 0 || read.m_nRankingMode >= kRankingModes) read.m_nRankingMode = 0;
    CopyFields(read);
    return 1;
}
