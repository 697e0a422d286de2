// The vocabulary of the two per-pixel effect kinds: type names, notes, and per type the five
// parameter descriptors. Type t has name and note t - 1; descriptor row 0 is "no effect".
#pragma once

struct EFFECT_PARAM {
    const char* pszLabel;  // empty: the parameter is not used by the type
    short nMin;
    short nMax;
    short nDefault;
};

constexpr int kEffectParamCount = 5;
constexpr int kCharaEffectTypeCount = 16;
constexpr int kScrEffectTypeCount = 13;

// Names and notes end with an empty string.
extern const char* const g_apszCharaEffectNames[kCharaEffectTypeCount + 1];
extern const char* const g_apszCharaEffectNotes[kCharaEffectTypeCount + 1];
extern const char* const g_apszScrEffectNames[kScrEffectTypeCount + 1];
extern const char* const g_apszScrEffectNotes[kScrEffectTypeCount + 1];

// Descriptor [type][parameter]; a type outside the table gives the "no effect" row.
const EFFECT_PARAM& GetCharaEffectParam(int nType, int nParam);
const EFFECT_PARAM& GetScrEffectParam(int nType, int nParam);
