/*
 * Maps each options-menu entry to the cOption field it edits and that field's inclusive range,
 * steps a value with wraparound, formats values for display, and sends palette and volume changes
 * to the display and the sound table at once.
 */
#include "option_entries.h"

#include "game_globals.h"
#include "palette_variant.h"
#include "sound.h"
#include "input.h"

const char* const RankingModeNames[kRankingModes] = {"手動登録（登録名入力）", "手動登録（登録名固定）",
                                                      "自動登録（登録名入力）", "自動登録（登録名固定）"};

OPTIONVALUE OptionValueOf(cOption& option, int nEntry)
{
    switch (nEntry) {
    case kOptionPalette: return {&option.m_nPalette, 0, kPaletteVariants - 1};
    case kOptionMusic: return {&option.m_bMusic, 0, 1};
    case kOptionVolume: return {&option.m_nVolume, 0, kVolumeSteps - 1};
    case kOptionRankingMode: return {&option.m_nRankingMode, 0, kRankingModes - 1};
    // The name entry, the back entry and any unknown id get a null pointer, so a caller must check
    // pnValue before stepping.
    default: return {nullptr, 0, 0};
    }
}

int StepOptionValue(int nValue, int nMin, int nMax, short nKeys)
{
    // Holding both keys in one frame always leaves the value where it was, wraps included: at the
    // maximum, up gives the minimum and down turns it back to the maximum.
    if (nKeys & kDirUp && ++nValue > nMax) nValue = nMin;
    if (nKeys & kDirDown && --nValue < nMin) nValue = nMax;
    return nValue;
}

cString OptionValueText(const cOption& option, int nEntry)
{
    cString text;
    switch (nEntry) {
    case kOptionPalette: text.Format("%d", option.m_nPalette); break;
    case kOptionMusic: text.Set(option.m_bMusic ? "ON" : "OFF"); break;
    case kOptionVolume: text.Format("%d", option.m_nVolume); break;
    case kOptionRankingMode:
        // The mode is checked before it indexes the name table, so an out-of-range mode yields
        // empty text.
        if (option.m_nRankingMode >= 0 && option.m_nRankingMode < kRankingModes)
            text.Set(RankingModeNames[option.m_nRankingMode]);
        break;
    case kOptionName: text = option.m_strName; break;
    default: break;
    }
    return text;
}

void ApplyOptionValue(const cOption& option, int nEntry)
{
    if (nEntry == kOptionPalette) LoadHbtPalette(option.m_nPalette);
    else if (nEntry == kOptionVolume) SetSoundVolume(option.m_nVolume);
}

void SetSoundVolume(int nStep)
{
    const int nLevel = VolumeLevel(nStep);
    // Each of a sound's nCount entries gets the same level; step 10, for example, sets 0 on all of
    // them.
    for (DSSOUNDDATA& sound : g_Sound)
        for (int i = 0; i < sound.nCount; ++i) DS_SetVolume(&sound, i, nLevel, FALSE);
}
