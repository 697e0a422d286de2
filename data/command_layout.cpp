/*
 * Holds the option tables and the parameter layouts of commands. A COMMAND_PARAM row gives a
 * parameter's label, an optional option table and a minimum and maximum. A layout pairs a row
 * array with its row count, kCharaLayouts holds one layout per character command kind, and
 * GetCommandLayout picks the layout of a character or item command. The parameter counts that
 * Upgrade in command.cpp gives old lists, such as 10 for kind 21 and 11 for kind 31, equal these
 * layouts' row counts. The state label helpers return an empty string for an index outside their
 * table.
 */
#include "command_layout.h"

#include "action_vocab.h"
#include "list_index.h"

// Option tables end with an empty string, and a parameter using one has a maximum of the option
// count less one: this table has six options, and kTurn allows 0 to 5.
const char* const g_apszTurnFacings[] = {"左を向く",
                                         "右を向く",
                                         "ターゲットがいる方を向く",
                                         "ターゲットがいる方の逆を向く",
                                         "最後にブロックが当たった方を向く",
                                         "最後にブロックが当たった方の逆を向く",
                                         ""};
const char* const g_apszJumpHeightModes[] = {"高さがキーで調節できない", "高さがキーで調節できる(主人公のみ有効)",
                                             "慣性移動速度に応じて高さを決定(主人公のみ有効)", ""};
const char* const g_apszFlowOperations[] = {"開始", "終了", "一時停止", "再開", "削除", "永久停止", ""};
const char* const g_apszFlowTargets[] = {"このフロー", "このフロー以外全て", "IDで指定", ""};
const char* const g_apszClearDestinations[] = {"次のステージへ", "番号で指定", "ワールドクリア", ""};
// Nine options, so kMessage allows 0 to 8 for its first row.
const char* const g_apszMessagePositions[] = {"画面中央に表示",     "自分の上に表示",     "自分の下に表示",
                                              "自分の中心に表示",   "主人公の上に表示",   "主人公の下に表示",
                                              "主人公の中心に表示", "画面座標で指定",     "ステージ座標で指定",
                                              ""};
const char* const g_apszShowTimes[] = {"進行キーが押されるまで表示", "ステージ終了まで表示", "時間で指定", ""};
const char* const g_apszTargetKinds[] = {"主人公", "自分", "最も近いキャラ", "キャラ(キャラIDで指定)", ""};
const char* const g_apszTargetRanges[] = {"全範囲（画面内のキャラ優先）", "全範囲", "画面内のみ", ""};
const char* const g_apszStatusSides[] = {"ステータス", "変数", ""};
const char* const g_apszVarClasses[] = {"コモン変数", "ステージ変数", ""};
const char* const g_apszWhose[] = {"自分", "ターゲット", "システム", ""};
const char* const g_apszPlayerWhose[] = {"主人公", "ターゲット", "システム", ""};
// Seven operations, matching the 0 to 6 range of the operation row in kStatus.
const char* const g_apszStatusOperations[] = {"＝", "＋", "－", "×", "÷", "÷ X の余り", "X ％", ""};
const char* const g_apszRightSideTypes[] = {"定数", "乱数", "ステータス", "変数", ""};
const char* const g_apszPercentModes[] = {"通常の計算", "最大値に対する％で指定", "現在値に対する％で指定", ""};
const char* const g_apszPaletteChoices[] = {"コモンパレット", "ステージパレット", ""};
const char* const g_apszEffectPositions[] = {"画面中央に表示", "キャラの中心に表示", "主人公の中心に表示",
                                             "画面座標で指定", "ステージ座標で指定", ""};
const char* const g_apszEffectModes[] = {"通常実行", "反転実行", "往復実行", ""};
const char* const g_apszBackgroundActions[] = {"表示", "非表示", "反転(表示⇔非表示)", ""};
const char* const g_apszFlowChangeOperations[] = {"追加", "変更", "削除", ""};
// Index 0 plus the 26 letters make 27 options, hence the maximum of 26 in kFlowChange.
const char* const g_apszFlowChangeIds[] = {"全て削除", "A", "B", "C", "D", "E", "F", "G", "H", "I",
                                           "J",        "K", "L", "M", "N", "O", "P", "Q", "R", "S",
                                           "T",        "U", "V", "W", "X", "Y", "Z", ""};

// The row order gives the state number that CharaStateLabel and the state rows of kStatus (0 to
// kCharaStateCount - 1) use.
const STATE_ROW g_aCharaStates[kCharaStateCount] = {
    {"キャラ変数", -999999, 999999, -999999, 999999, 0, 1},
    {"HP", 0, 999999, -999999, 999999, 1, 1},
    {"SP", 0, 999999, -999999, 999999, 1, 1},
    {"最大HP", 0, 999999, -999999, 999999, 0, 1},
    {"最大SP", 0, 999999, -999999, 999999, 0, 1},
    {"キャラID", 0, 99, -99, 99, 0, 0},
    {"Z座標", 0, 8, -8, 8, 0, 0},
    {"マーク番号", 0, 119, -121, 119, 0, 0},
    {"視界範囲(hbl)", 0, 40, -40, 40, 0, 1},
    {"体当たりの威力", -999999, 999999, -999999, 999999, 0, 1},
    {"体当たりの衝撃", -20, 20, -20, 20, 0, 1},
    {"防御力", 0, 999999, -999999, 999999, 0, 1},
    {"衝撃耐性", 0, 20, -20, 20, 0, 1},
    {"止まりやすさ", 0, 200, -200, 200, 0, 1},
    {"獲得スコア", -999999, 999999, -999999, 999999, 0, 1},
};
const STATE_ROW g_aSystemStates[kSystemStateCount] = {
    {"時間", 0, 999, -999, 999, 0, 1},
    {"横スクロール速度", -480, 480, -480, 480, 0, 1},
    {"縦スクロール速度", -480, 480, -480, 480, 0, 1},
    {"スコア", 0, 999999, -999999, 999999, 0, 1},
    {"残り人数", 0, 99, -99, 99, 0, 1},
};

namespace {

// A one-option table, used as the value table of the first state flag.
const char* const kOnOnly[] = {"ON", ""};

}  // namespace

// Flag names and, in g_appszStateFlagValues, their value tables share one index, so a new flag
// needs an entry in both arrays.
const char* const g_apszStateFlags[kStateFlagCount + 1] = {
    "消滅", "透明", "向き固定", "飛行", "無敵", "巨大化", "オートスクロールとシンクロ", ""};
const char* const* const g_appszStateFlagValues[kStateFlagCount] = {
    kOnOnly, g_apszOffOn, g_apszOffOn, g_apszFlyModes, g_apszInvincibleModes, g_apszScales, g_apszOffOn};
const char* const g_apszSystemFlags[3] = {"横スクロール", "縦スクロール", ""};
const char* const g_apszScrollModes[3] = {"主人公の位置に合わせてスクロール", "オートスクロール", ""};

namespace {

// Numbers, flags and database indexes carry no option table.
constexpr int kFlagMax = 1;
constexpr int kListBound = -1;  // an index into a database or palette list: bounded by that list

const COMMAND_PARAM kTurn[] = {{"向き", g_apszTurnFacings, 0, 5}};
const COMMAND_PARAM kJump[] = {
    {"高さの決め方", g_apszJumpHeightModes, 0, 2},
    {"最大ジャンプになる慣性移動速度", nullptr, 0, 200},
    {"最大ジャンプの高さ", nullptr, 1, 20},
    {"最小ジャンプになる慣性移動速度", nullptr, 0, 200},
    {"最小ジャンプの高さ", nullptr, 1, 20},
};
// Three rows, the size Upgrade gives kind 16 lists from files before version 203.
const COMMAND_PARAM kFlowOp[] = {
    {"操作", g_apszFlowOperations, 0, 5},
    {"対象", g_apszFlowTargets, 0, 2},
    {"フローID", g_apszFlowIds, 0, 26},
};
// Five rows; Upgrade resizes kind 17 lists from files before version 145 to this size.
const COMMAND_PARAM kClear[] = {
    {"行き先", g_apszClearDestinations, 0, 2},
    {"ステージ番号", nullptr, 1, 99},
    {"ワールドマップ上のワープ", nullptr, 0, kFlagMax},
    {"ワールドマップX", nullptr, 0, 999},
    {"ワールドマップY", nullptr, 0, 999},
};
const COMMAND_PARAM kGameWait[] = {{"待ち時間(1/10s)", nullptr, 0, 999}};
const COMMAND_PARAM kMessage[] = {
    {"表示位置", g_apszMessagePositions, 0, 8},
    {"X(bl)", nullptr, 0, 20},
    {"Y(bl)", nullptr, 0, 15},
    {"ズレX(dot)", nullptr, -999, 999},
    {"ズレY(dot)", nullptr, -999, 999},
    {"ウインドウが画面からはみ出ないように自動調整", nullptr, 0, kFlagMax},
    {"表示時間", g_apszShowTimes, 0, 2},
    {"時間(1/10s)", nullptr, 1, 9999},
    {"一時停止", nullptr, 0, kFlagMax},
    {"#C1～255. でコモン変数、 #S1～255. でステージ変数を表示", nullptr, 0, kFlagMax},
};
// Ten rows; Upgrade inserts a 0 at row 2 of kind 21 lists from files before version 189 to reach
// this count.
const COMMAND_PARAM kTarget[] = {
    {"ターゲット", g_apszTargetKinds, 0, 3},
    {"対象勢力", nullptr, 0, 7},
    {"全勢力", nullptr, 0, kFlagMax},
    {"検索範囲", g_apszTargetRanges, 0, 2},
    {"自分は対象外", nullptr, 0, kFlagMax},
    {"無敵（ショットが当たる）キャラは対象外", nullptr, 0, kFlagMax},
    {"無敵（ショットがすり抜ける）キャラは対象外", nullptr, 0, kFlagMax},
    {"ブロックキャラは対象外", nullptr, 0, kFlagMax},
    {"対象キャラID", nullptr, 0, kFlagMax},
    {"キャラID", nullptr, 0, 98},
};
// Rows 0, 3, 4 and 6, 12, 13 are the ones ShiftStatus in command.cpp reads for kind 22: row 4
// moves up only when row 0 is 0 and row 3 is not 2, and row 13 only when row 6 is 2 and row 12 is
// not 2.
const COMMAND_PARAM kStatus[] = {
    {"左辺", g_apszStatusSides, 0, 1},
    {"左辺の変数の種類", g_apszVarClasses, 0, 1},
    {"左辺の変数", nullptr, 0, 255},
    {"左辺の対象", g_apszWhose, 0, 2},
    {"左辺のステータス", nullptr, 0, kCharaStateCount - 1},
    {"演算", g_apszStatusOperations, 0, 6},
    {"右辺", g_apszRightSideTypes, 0, 3},
    {"定数", nullptr, -999999, 999999},
    {"乱数の最小", nullptr, -999999, 999999},
    {"乱数の最大", nullptr, -999999, 999999},
    {"右辺の変数の種類", g_apszVarClasses, 0, 1},
    {"右辺の変数", nullptr, 0, 255},
    {"右辺の対象", g_apszWhose, 0, 2},
    {"右辺のステータス", nullptr, 0, kCharaStateCount - 1},
    {"％で指定", nullptr, 0, kFlagMax},
    {"％の計算", g_apszPercentModes, 0, 2},
    {"キャラの頭上にバーを表示", nullptr, 0, kFlagMax},
    {"対象キャラ（左辺）が無敵なら無効", nullptr, 0, kFlagMax},
};
const COMMAND_PARAM kStatus2[] = {
    {"対象", g_apszWhose, 0, 2},
    {"ステータス", nullptr, 0, kStateFlagCount - 1},
    {"値", nullptr, 0, 10},
};
// Row 0 picks one of two palettes and row 1 indexes it; cEdCommand::ValidatePaletteRefs resets an
// index outside that palette to its first entry.
const COMMAND_PARAM kGetItem[] = {
    {"パレット", g_apszPaletteChoices, 0, 1},
    {"アイテム", nullptr, 0, kListBound},
};
// The graphic range ends at 119, the same cap Upgrade uses when it moves kind 25 graphics up by
// one.
const COMMAND_PARAM kGraphic[] = {
    {"グラフィックの種類", g_apszGraphicSets, 0, 4},
    {"グラフィック", nullptr, 1, 119},
    {"ズレ", nullptr, -999, 999},
};
// cEdCommand::Validate checks the list-bounded first row of kinds 26 to 31, 34 and 35 against the
// matching database list; an anime set index outside it becomes 0, while the others become the
// list's first entry.
const COMMAND_PARAM kAnimeSet[] = {{"アニメセット", nullptr, 0, kListBound}};
const COMMAND_PARAM kAnime[] = {{"アニメ", nullptr, 0, kListBound}};
const COMMAND_PARAM kEffect[] = {
    {"エフェクト", nullptr, 0, kListBound},
    {"表示位置", g_apszEffectPositions, 0, 4},
    {"X(bl)", nullptr, 0, 511},
    {"Y(bl)", nullptr, 0, 511},
    {"ズレX(dot)", nullptr, -999, 999},
    {"ズレY(dot)", nullptr, -999, 999},
    {"拡大率(％)", nullptr, 1, 1000},
    {"一時停止", nullptr, 0, kFlagMax},
};
// Three rows; Upgrade inserts a 0 at row 1 for kinds 29 and 30 from files before version 195.
const COMMAND_PARAM kCharaEffect[] = {
    {"キャラエフェクト", nullptr, 0, kListBound},
    {"実行タイプ", g_apszEffectModes, 0, 2},
    {"ループ実行", nullptr, 0, kFlagMax},
};
const COMMAND_PARAM kScrEffect[] = {
    {"画面エフェクト", nullptr, 0, kListBound},
    {"実行タイプ", g_apszEffectModes, 0, 2},
    {"ループ実行", nullptr, 0, kFlagMax},
};
// Eleven rows; Upgrade inserts a 1 at row 6 for kind 31 from files before version 194.
const COMMAND_PARAM kPicture[] = {
    {"ピクチャー", nullptr, 0, kListBound},
    {"表示位置", g_apszEffectPositions, 0, 4},
    {"X(bl)", nullptr, 0, 511},
    {"Y(bl)", nullptr, 0, 511},
    {"ズレX(dot)", nullptr, -999, 999},
    {"ズレY(dot)", nullptr, -999, 999},
    {"キャラより手前に表示", nullptr, 0, kFlagMax},
    {"拡大率(％)", nullptr, 1, 1000},
    {"表示時間", g_apszShowTimes, 0, 2},
    {"時間(1/10s)", nullptr, 1, 9999},
    {"一時停止", nullptr, 0, kFlagMax},
};
const COMMAND_PARAM kScreenColor[] = {
    {"赤", nullptr, 0, 255},
    {"緑", nullptr, 0, 255},
    {"青", nullptr, 0, 255},
    {"強さ(％)", nullptr, 0, 100},
    {"元の色に戻す", nullptr, 0, kFlagMax},
    {"変化の時間(1/10s)", nullptr, 0, 999},
    {"瞬間表示", nullptr, 0, kFlagMax},
    {"点滅回数", nullptr, 1, 99},
};
const COMMAND_PARAM kBackground[] = {
    {"背景", nullptr, 1, 8},
    {"動作", g_apszBackgroundActions, 0, 2},
};
const COMMAND_PARAM kSound[] = {{"効果音", nullptr, 0, kListBound}};
// Two rows; Upgrade sets row 1 to 1 for kind 35 lists from files before version 166.
const COMMAND_PARAM kBgm[] = {
    {"BGM", nullptr, 0, kListBound},
    {"ループ再生", nullptr, 0, kFlagMax},
};
const COMMAND_PARAM kFlowChange[] = {
    {"操作", g_apszFlowChangeOperations, 0, 2},
    {"フローID", g_apszFlowChangeIds, 0, 26},
};

// The row count comes from sizeof, so adding or removing a row updates its layout without a
// separate count.
#define LAYOUT(a) {a, static_cast<int>(sizeof(a) / sizeof(a[0]))}
const COMMAND_LAYOUT kNoParams = {nullptr, 0};

// Indexed directly by kind, with entry 0 for kind 0 (none) and 37 entries for kinds 0 to
// kCharaCommandCount: kind 22 reads kStatus with its 18 rows, and kind 36 has no parameters.
const COMMAND_LAYOUT kCharaLayouts[kCharaCommandCount + 1] = {
    kNoParams,           kNoParams,          kNoParams,        kNoParams,          kNoParams,
    kNoParams,           kNoParams,          kNoParams,        kNoParams,          LAYOUT(kTurn),
    LAYOUT(kJump),       kNoParams,          kNoParams,        kNoParams,          kNoParams,
    kNoParams,           LAYOUT(kFlowOp),    LAYOUT(kClear),   LAYOUT(kGameWait),  LAYOUT(kMessage),
    kNoParams,           LAYOUT(kTarget),    LAYOUT(kStatus),  LAYOUT(kStatus2),   LAYOUT(kGetItem),
    LAYOUT(kGraphic),    LAYOUT(kAnimeSet),  LAYOUT(kAnime),   LAYOUT(kEffect),    LAYOUT(kCharaEffect),
    LAYOUT(kScrEffect),  LAYOUT(kPicture),   LAYOUT(kScreenColor), LAYOUT(kBackground), LAYOUT(kSound),
    LAYOUT(kBgm),        kNoParams,
};
// Item command kind 1 has this layout of its own, since CharaKindOfItemKind gives it no character
// kind.
const COMMAND_LAYOUT kFlowChangeLayout = LAYOUT(kFlowChange);
#undef LAYOUT

}  // namespace

// The unsigned cast turns a negative kind into a large value, so -1 yields kNoParams just as 37
// does. Item kinds other than 1 go through CharaKindOfItemKind, so item kind 2 shares the layout
// of character kind 17, kClear.
const COMMAND_LAYOUT& GetCommandLayout(int bItemCmd, int nKind)
{
    if (!bItemCmd) {
        if (static_cast<unsigned>(nKind) > static_cast<unsigned>(kCharaCommandCount)) return kNoParams;
        return kCharaLayouts[nKind];
    }
    if (nKind == 1) return kFlowChangeLayout;
    return kCharaLayouts[CharaKindOfItemKind(nKind)];
}

const char* CharaStateLabel(int nState)
{
    return IndexOutside(nState, kCharaStateCount) ? "" : g_aCharaStates[nState].pszLabel;
}

const char* SystemStateLabel(int nState)
{
    return IndexOutside(nState, kSystemStateCount) ? "" : g_aSystemStates[nState].pszLabel;
}

// The giant flag's value is lowered by one before the lookup, so its value 1 reads entry 0 of its
// table; other flags are looked up by their value directly.
const char* StateFlagValueName(int nState, int nValue)
{
    if (IndexOutside(nState, kStateFlagCount)) return "";
    if (nState == kStateFlagGiant) --nValue;
    return TableText(g_appszStateFlagValues[nState], nValue);
}
