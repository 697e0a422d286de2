// What each index of a command's parameter list means, kind by kind, with the option tables
// whose row numbers the parameters store. An item command of kind k (2..21) has the layout
// of the character kind k + 15; item kind 1 ("フローの変更") has its own.
#pragma once

// One parameter: a short meaning, the option table whose row it stores (null for numbers,
// flags and list indexes) and its value range in the editor (nMax -1: an index into a
// database or palette list, bounded by that list).
struct COMMAND_PARAM {
    const char* pszMeaning;
    const char* const* ppszOptions;
    int nMin;
    int nMax;
};

struct COMMAND_LAYOUT {
    const COMMAND_PARAM* pParams;
    int nCount;
};

// The layout of a kind of either vocabulary; kinds without parameters or outside their
// table give an empty layout.
const COMMAND_LAYOUT& GetCommandLayout(int bItemCmd, int nKind);

// Parameter indexes by meaning.
enum eTurnParam { kTurnFacing };
enum eJumpParam { kJumpHeightMode, kJumpFastSpeed, kJumpMaxHeight, kJumpSlowSpeed, kJumpMinHeight };
enum eFlowOpParam { kFlowOpOperation, kFlowOpWhich, kFlowOpId };
enum eClearParam { kClearDestination, kClearStageNo, kClearWorldWarp, kClearWorldX, kClearWorldY };
enum eGameWaitParam { kGameWaitTime };
enum eMessageParam {
    kMsgPosition, kMsgX, kMsgY, kMsgOffsetX, kMsgOffsetY, kMsgKeepOnScreen, kMsgShowTime, kMsgTime, kMsgPause,
    kMsgShowVariables
};
enum eTargetParam {
    kTargetWho, kTargetForce, kTargetAllForces, kTargetRange, kTargetNotSelf, kTargetNotInvincibleHit,
    kTargetNotInvinciblePass, kTargetNotBlockChara, kTargetById, kTargetCharaId
};
enum eStatusParam {
    kStatLeftType, kStatLeftVarClass, kStatLeftVar, kStatLeftWhose, kStatLeftState, kStatOperation, kStatRightType,
    kStatConstant, kStatRandMin, kStatRandMax, kStatRightVarClass, kStatRightVar, kStatRightWhose, kStatRightState,
    kStatPercent, kStatPercentMode, kStatShowBar, kStatNoneIfInvincible
};
enum eStatus2Param { kStat2Whose, kStat2State, kStat2Value };
enum eGetItemParam { kGetItemPalette, kGetItemIndex };
enum eGraphicParam { kGraphicSet, kGraphicNo, kGraphicOffset };
enum eDatabaseParam { kDatabaseIndex };  // kinds 26, 27, 34: the database entry
enum eEffectParam { kEffectIndex, kEffectPosition, kEffectX, kEffectY, kEffectOffsetX, kEffectOffsetY, kEffectScale, kEffectPause };
enum ePixelEffectParam { kPixelEffectIndex, kPixelEffectMode, kPixelEffectLoop };  // kinds 29 and 30
enum ePictureParam {
    kPictureIndex, kPicturePosition, kPictureX, kPictureY, kPictureOffsetX, kPictureOffsetY, kPictureFront,
    kPictureScale, kPictureShowTime, kPictureTime, kPicturePause
};
enum eScreenColorParam { kColorRed, kColorGreen, kColorBlue, kColorStrength, kColorRestore, kColorTime, kColorInstant, kColorFlashes };
enum eBackgroundParam { kBackgroundNo, kBackgroundAction };
enum eBgmParam { kBgmIndex, kBgmLoop };
enum eFlowChangeParam { kFlowChangeOperation, kFlowChangeId };

// Option tables of the layouts (each ended by an empty string).
extern const char* const g_apszTurnFacings[];
extern const char* const g_apszJumpHeightModes[];
extern const char* const g_apszFlowOperations[];
extern const char* const g_apszFlowTargets[];
extern const char* const g_apszClearDestinations[];
extern const char* const g_apszMessagePositions[];
extern const char* const g_apszShowTimes[];
extern const char* const g_apszTargetKinds[];
extern const char* const g_apszTargetRanges[];
extern const char* const g_apszStatusSides[];
extern const char* const g_apszVarClasses[];
extern const char* const g_apszWhose[];
// The owner words where the player stands in for the character (block and item entries).
extern const char* const g_apszPlayerWhose[];
extern const char* const g_apszStatusOperations[];
extern const char* const g_apszRightSideTypes[];
extern const char* const g_apszPercentModes[];
extern const char* const g_apszPaletteChoices[];
extern const char* const g_apszEffectPositions[];
extern const char* const g_apszEffectModes[];
extern const char* const g_apszBackgroundActions[];
extern const char* const g_apszFlowChangeOperations[];
extern const char* const g_apszFlowChangeIds[];

// A row of the character and system state tables: label, value range, the range of an
// operand compared with or applied to it, whether the state has a maximum (HP and SP) and
// whether an operand may be given in per cent.
struct STATE_ROW {
    const char* pszLabel;
    int nMin;
    int nMax;
    int nOperandMin;
    int nOperandMax;
    int bHasMax;
    int bPercentOperand;
};
constexpr int kCharaStateCount = 15;
constexpr int kSystemStateCount = 5;
constexpr int kStateFlagCount = 7;
constexpr int kStateFlagGiant = 5;
extern const STATE_ROW g_aCharaStates[kCharaStateCount];
extern const STATE_ROW g_aSystemStates[kSystemStateCount];
// The state flags of "ステータスの操作2" with the option table of each flag's values
// ("巨大化" stores the scale 1..10 and uses the enlargement table).
extern const char* const g_apszStateFlags[kStateFlagCount + 1];
extern const char* const* const g_appszStateFlagValues[kStateFlagCount];
extern const char* const g_apszSystemFlags[3];
extern const char* const g_apszScrollModes[3];

// Labels of a character or system state row; "" outside the tables.
const char* CharaStateLabel(int nState);
const char* SystemStateLabel(int nState);
// The name of a stored value of a state flag ("巨大化" stores 1..10 for its rows 0..9); ""
// outside the tables.
const char* StateFlagValueName(int nState, int nValue);
