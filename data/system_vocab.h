// Vocabulary of the System record: the lists' rows, the colour depths and the font names.
#pragma once

constexpr int kStockCount = 25;
constexpr int kStatusItemCount = 5;
constexpr int kModeCount = 4;  // story, challenge, free, and a fourth kept at its default
constexpr int kTermCount = 28;
constexpr int kSystemSoundCount = 17;
constexpr int kSystemBgmCount = 4;
constexpr int kTitleMenuCount = 7;
constexpr int kMapMenuCount = 4;
constexpr int kOptionMenuCount = 6;
constexpr int kIniItemCount = 6;
constexpr int kRankingColumnCount = 5;
constexpr int kFontCount = 122;
constexpr int kDefaultFont = 60;  // "ＭＳ Ｐゴシック"

// Each table ends with an empty string.
extern const char* const g_apszStockNames[kStockCount + 1];
extern const char* const g_apszStatusItemNames[kStatusItemCount + 1];
extern const char* const g_apszTermDefaults[kTermCount + 1];
extern const char* const g_apszSystemSoundNames[kSystemSoundCount + 1];
extern const char* const g_apszSystemBgmNames[kSystemBgmCount + 1];
extern const char* const g_apszRankingColumnNames[kRankingColumnCount + 1];
extern const char* const g_apszColorDepthNames[3];
extern const char* const g_apszFontNames[kFontCount + 1];

// The font face of a font index; an index outside the table gives the default font.
const char* GetFontName(int nFont);
