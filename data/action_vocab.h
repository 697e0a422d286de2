// Vocabulary of the action records: the option tables of the movement and shot blocks, the
// command kinds of both vocabularies, condition kinds, flow triggers and key names. Every
// caller takes names and counts from these tables; a lookup with an index from a file that
// lies outside its table gives the table's none row.
#pragma once

#include "effect_vocab.h"

// Parameter descriptor of a formation or movement type, in the form of the effect
// parameters (label, minimum, maximum, default); an empty label means unused.
using ACTION_PARAM = EFFECT_PARAM;

constexpr int kDirectionCount = 13;
constexpr int kRotationCount = 4;
constexpr int kFormationCount = 6;
constexpr int kMoveTypeCount = 10;
constexpr int kFormParamCount = 3;
constexpr int kScaleCount = 10;
constexpr int kCharaCommandCount = 36;
constexpr int kItemCommandCount = 21;
constexpr int kItemKindOffset = 15;  // item kind k (2..21) is character kind k + 15
constexpr int kCondKindCount = 7;
constexpr int kDistShapeCount = 7;
constexpr int kDistRangeCount = 2;
constexpr int kTriggerCount = 20;
constexpr int kKeyCount = 19;
constexpr int kFlowIdCount = 27;

// String tables, each ended by an empty string.
extern const char* const g_apszMoveDirTypes[3];
extern const char* const g_apszWarpDirTypes[4];
extern const char* const g_apszDirections[kDirectionCount + 1];
extern const char* const g_apszRotations[kRotationCount + 1];
extern const char* const g_apszMoveTargetTypes[5];
extern const char* const g_apszWarpTargetTypes[4];
extern const char* const g_apszMoveSpecTypes[4];
extern const char* const g_apszCircleSpecTypes[3];
extern const char* const g_apszDistanceUnits[3];
extern const char* const g_apszFormations[kFormationCount + 1];
extern const char* const g_apszMoveTypes[kMoveTypeCount + 1];
extern const char* const g_apszScales[kScaleCount + 1];
// What a block summon does, and whose side a summoned chara takes.
extern const char* const g_apszBlockSummonTypes[4];
extern const char* const g_apszSummonFactionTypes[4];
extern const char* const g_apszCondKinds[kCondKindCount + 1];
// The shapes and the sides of a distance condition.
extern const char* const g_apszDistShapes[kDistShapeCount + 1];
extern const char* const g_apszDistRanges[kDistRangeCount + 1];
extern const char* const g_apszPositionStates[5];
extern const char* const g_apszTriggers[kTriggerCount + 1];
extern const char* const g_apszFlowIds[kFlowIdCount + 1];
extern const char* const g_apszFlowGroups[kFlowIdCount + 1];
extern const char* const g_apszJudgeTypes[3];
extern const char* const g_apszKeyNames[kKeyCount + 1];
extern const char* const g_apszKeyStates[4];
extern const char* const g_apszKeyJudgeTypes[4];
// Condition vocabulary: the eight character variables and the sense of a condition.
extern const char* const g_apszCharaVariables[9];
extern const char* const g_apszCondSenses[3];
// Option tables that several entries and commands share.
extern const char* const g_apszOffOn[3];
extern const char* const g_apszMarkShows[4];
extern const char* const g_apszFlyModes[5];
extern const char* const g_apszInvincibleModes[4];
// The picture sets of graphics ("ブロック" .. "専用bmp"): the Anime database's sample kinds.
extern const char* const* const g_apszGraphicSets;

// Row 12 of the direction table ("入力方向"): the direction row for the direction keys held
// (a key row 0..8 of the key table); neutral, and any other row, gives the facing.
int InputDirectionRow(int nKeyRow, bool bFacingRight);

// The row of a string table for an index read from a file: "" outside [0, nCount).
const char* TableText(const char* const* ppszTable, int nCount, int nIndex);
// The same for a table whose end is its empty string.
const char* TableText(const char* const* ppszTable, int nIndex);

// The name of character variable nNumber (1..8); "" for other numbers.
const char* CharaVariableName(int nNumber);

// Descriptor [row][parameter] of a formation or movement type; unused outside the table.
const ACTION_PARAM& GetFormationParam(int nFormation, int nParam);
const ACTION_PARAM& GetMoveTypeParam(int nMoveType, int nParam);

// Row of a command kind table: row 0 is the none row (empty name, no parameters).
struct COMMAND_KIND {
    const char* pszName;
    int nParamCount;
};

// The kind of either vocabulary; a kind outside its table gives the none row.
const COMMAND_KIND& GetCommandKind(int bItemCmd, int nKind);
// The character kind whose layout an item kind shares (item 1 has its own: 0 is returned).
int CharaKindOfItemKind(int nItemKind);
