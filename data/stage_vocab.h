// Vocabulary of the stage settings: the option tables the stage dialogs offer, stored in the
// stage record as row indexes. Each table ends with an empty string; look rows up with
// TableText (action_vocab.h). The ranking items use the System record's ranking column
// names (system_vocab.h), which are the same five texts.
#pragma once

// The object kinds of the five vanish ranges, in their stored order.
enum eVanishKind { kVanishEnemy, kVanishEnemyBlock, kVanishItem, kVanishPlayerShot, kVanishEnemyShot, kVanishKindCount };
constexpr int kRankingItemCount = 5;
constexpr int kHitLevelCount = 19;  // levels 1..19, row = level - 1

extern const char* const g_apszScrollKinds[3];
extern const char* const g_apszResizeHorzDirs[3];
extern const char* const g_apszResizeVertDirs[3];
extern const char* const g_apszHitLevels[kHitLevelCount + 1];
extern const char* const g_apszShotPrecisions[7];
extern const char* const g_apszHitRangePositions[3];
extern const char* const g_apszHitRangePositionsShort[3];
extern const char* const g_apszHitRangeShows[4];
extern const char* const g_apszHitRangeColors[9];
extern const char* const g_apszWheelDirections[3];
extern const char* const g_apszVanishKinds[kVanishKindCount + 1];
