/*
 * Defines the option tables, the parameter descriptors of formations and movement types, and the
 * command kind tables that the header declares, along with bounded lookups over them. Every string
 * table ends with an empty string, and the second TableText overload relies on that end marker.
 * LookUp, TableText and GetCommandKind turn an index outside a table into an empty string or the
 * table's empty row, so callers can pass values read from a file without checking them first. Item
 * command kinds reuse the character kind rows through a fixed offset; only item kind 1 has a row
 * of its own.
 */
#include "action_vocab.h"

#include "anime_db.h"

const char* const g_apszMoveDirTypes[3] = {"方向で指定", "目標座標で指定", ""};
const char* const g_apszWarpDirTypes[4] = {"方向と距離で指定", "ターゲットからの方向と距離で指定", "目標座標で指定", ""};
const char* const g_apszDirections[kDirectionCount + 1] = {"前",   "後",   "左",   "右",   "前Y", "後Y",     "上",
                                                           "下",   "左上", "左下", "右上", "右下", "入力方向", ""};
const char* const g_apszRotations[kRotationCount + 1] = {
    "右回り", "左回り", "左向きなら右回り、右向きなら左回り", "左向きなら左回り、右向きなら右回り", ""};
const char* const g_apszMoveTargetTypes[5] = {"配置位置からの相対座標", "相対座標", "絶対座標", "画面座標", ""};
const char* const g_apszWarpTargetTypes[4] = {"相対座標", "絶対座標", "画面座標", ""};
const char* const g_apszMoveSpecTypes[4] = {"時間と速度を指定", "時間と距離を指定", "速度と距離を指定", ""};
const char* const g_apszCircleSpecTypes[3] = {"時間を指定", "速度を指定", ""};
const char* const g_apszDistanceUnits[3] = {"(hbl)で指定", "(dot)で指定", ""};

const char* const g_apszFormations[kFormationCount + 1] = {"直進A", "直進B", "拡散", "落雷", "爆発", "包囲", ""};
const char* const g_apszMoveTypes[kMoveTypeCount + 1] = {"直進",
                                                         "主人公を狙う",
                                                         "近いキャラを狙う",
                                                         "ターゲットを狙う",
                                                         "主人公へ誘導",
                                                         "近いキャラへ誘導（対象死亡時、誘導を無効化）",
                                                         "ターゲットへ誘導",
                                                         "近いキャラへ誘導（対象死亡時、対象を変更）",
                                                         "ウェーブ",
                                                         "落下",
                                                         ""};
const char* const g_apszBlockSummonTypes[4] = {"ブロックを召喚", "ブロックを消す",
                                                "ブロックがなければ召喚、ブロックがあれば消す", ""};
const char* const g_apszSummonFactionTypes[4] = {"パレットの設定に準ずる", "使用者と同じ", "番号で指定", ""};
const char* const g_apszScales[kScaleCount + 1] = {"しない", "×4",  "×9",  "×16", "×25", "×36",
                                                   "×49",    "×64", "×81", "×100", ""};

const char* const g_apszCondKinds[kCondKindCount + 1] = {"コモン変数条件", "ステージ変数条件", "キャラ変数条件",
                                                         "ステータス条件", "ステータス条件2",   "ステータス条件3",
                                                         "距離条件",       ""};
const char* const g_apszDistShapes[kDistShapeCount + 1] = {"横", "前", "後", "縦", "前Y", "後Y", "円", ""};
const char* const g_apszDistRanges[kDistRangeCount + 1] = {"以内", "外", ""};
const char* const g_apszPositionStates[5] = {"左向き", "右向き", "ブロックに乗っている(ブロックキャラも含む)",
                                             "画面内にいる", ""};
const char* const g_apszTriggers[kTriggerCount + 1] = {"常時",
                                                       "ダメージを受けた時",
                                                       "衝撃を受けた時",
                                                       "死亡した時",
                                                       "キャラに当たった時",
                                                       "ブロックキャラに当たった時",
                                                       "ブロックキャラに乗っている時",
                                                       "ショットに当たった時",
                                                       "アイテムに当たった時",
                                                       "ブロックに当たった時",
                                                       "自分の左右にブロックが当たった時",
                                                       "自分の左にブロックが当たった時",
                                                       "自分の右にブロックが当たった時",
                                                       "自分の上下にブロックが当たった時",
                                                       "自分の上にブロックが当たった時",
                                                       "自分の下にブロックが当たった時",
                                                       "主人公に乗られている時",
                                                       "キャラに乗られている時",
                                                       "ステージ開始前",
                                                       "なし（フローの操作コマンドで実行）",
                                                       ""};
const char* const g_apszFlowIds[kFlowIdCount + 1] = {"-", "A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                     "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
                                                     "T", "U", "V", "W", "X", "Y", "Z", ""};
const char* const g_apszFlowGroups[kFlowIdCount + 1] = {"-", "a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                        "j", "k", "l", "m", "n", "o", "p", "q", "r", "s",
                                                        "t", "u", "v", "w", "x", "y", "z", ""};
const char* const g_apszJudgeTypes[3] = {"全ての条件が真なら成立", "1つ以上の条件が真なら成立", ""};
const char* const g_apszKeyNames[kKeyCount + 1] = {
    "方向キーニュートラル", "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓", "方向キーのいずれか",
    "アクションキーニュートラル", "Z", "X", "C", "V", "A", "S", "D", "F", ""};
const char* const g_apszKeyStates[4] = {"--", "押", "離", ""};
const char* const g_apszKeyJudgeTypes[4] = {"全てのキーが真なら成立", "1つ以上のキーが真なら成立",
                                            "1つだけキーが真なら成立", ""};
const char* const g_apszCharaVariables[9] = {"1 キャラ変数-1", "2 キャラ変数-2", "3 キャラ変数-3",
                                             "4 キャラ変数-4", "5 キャラ変数-5", "6 キャラ変数-6",
                                             "7 キャラ変数-7", "8 キャラ変数-8", ""};
const char* const g_apszCondSenses[3] = {"なら", "でないなら", ""};
const char* const g_apszOffOn[3] = {"OFF", "ON", ""};
const char* const g_apszMarkShows[4] = {"表示しない", "表示する", "エディターでのみ表示", ""};
const char* const g_apszFlyModes[5] = {"OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)",
                                       "ON (ブロックに当たると即死)", ""};
const char* const g_apszInvincibleModes[4] = {"OFF", "ON (ショットが当たる)", "ON (ショットがすり抜ける)", ""};
// Points at the anime sample kind array itself, not a copy, so both names share the same rows and
// the same empty end string.
const char* const* const g_apszGraphicSets = g_apszAnimeSampleKinds;

namespace {

// The empty label marks a parameter slot as unused; LookUp also returns this descriptor for any
// index outside its table.
const ACTION_PARAM kUnused = {"", 0, 0, 0};
const ACTION_PARAM kInterval = {"間隔(hbl)", 0, 40, 0};
const ACTION_PARAM kCourse = {"軌道変更(hbl)", 0, 40, 0};
const ACTION_PARAM kForce = {"対象勢力", 0, 7, 0};
const ACTION_PARAM kHomeStart = {"誘導開始(hbl)", 0, 40, 0};
// The default equals the maximum, so homing runs to the end of the range unless it is lowered.
const ACTION_PARAM kHomeEnd = {"誘導終了(hbl)", 0, 999, 999};

using ParamRow = ACTION_PARAM[kFormParamCount];

// Rows follow the order of g_apszFormations, three slots each; row 3 is the only one that uses all
// three slots, and row 4 uses none.
const ParamRow kFormationParams[kFormationCount] = {
    {kInterval, kUnused, kUnused},
    {kInterval, kUnused, kUnused},
    {{"角度", 0, 180, 30}, kUnused, kUnused},
    {kInterval, {"列の数", 1, 50, 1}, {"列の間隔(hbl)", 0, 40, 0}},
    {kUnused, kUnused, kUnused},
    {{"距離(hbl)", 0, 40, 6}, kUnused, kUnused},
};

// Rows follow the order of g_apszMoveTypes. The rows that pick a nearby character (2, 5 and 7) add
// kForce to choose the side that is targeted, and row 8 has three slots of its own.
const ParamRow kMoveTypeParams[kMoveTypeCount] = {
    {kUnused, kUnused, kUnused},
    {kCourse, kUnused, kUnused},
    {kCourse, kForce, kUnused},
    {kCourse, kUnused, kUnused},
    {kHomeStart, kHomeEnd, kUnused},
    {kHomeStart, kHomeEnd, kForce},
    {kHomeStart, kHomeEnd, kUnused},
    {kHomeStart, kHomeEnd, kForce},
    {{"波の最大(hbl)", 0, 100, 4}, {"波の速度", 0, 100, 4}, {"開始角度", 0, 359, 0}},
    {kCourse, kUnused, kUnused},
};

// Shared bounds check for both descriptor tables; nRows is the row count of the table passed in,
// and the slot count is fixed at kFormParamCount.
const ACTION_PARAM& LookUp(const ParamRow* pRows, int nRows, int nRow, int nParam)
{
    // Casting to unsigned turns a negative index into a huge value, so this single comparison
    // rejects both -1 and nRows.
    if (static_cast<unsigned>(nRow) >= static_cast<unsigned>(nRows)) return kUnused;
    if (static_cast<unsigned>(nParam) >= static_cast<unsigned>(kFormParamCount)) return kUnused;
    return pRows[nRow][nParam];
}

// Row index is the character command kind, and row 0 is the none row. The table holds
// kCharaCommandCount + 1 rows, so kind 36 is valid. The number is how many parameters a command of
// that kind carries.
const COMMAND_KIND kCharaKinds[kCharaCommandCount + 1] = {
    {"", 0},
    {"ウエイト", 0},
    {"直線移動", 0},
    {"地上折り返し移動", 0},
    {"円移動", 0},
    {"突撃移動", 0},
    {"誘導移動", 0},
    {"画面外回避移動", 0},
    {"移動の無効化", 0},
    {"向き変更", 1},
    {"ジャンプ", 5},
    {"ショット", 0},
    {"ソード", 0},
    {"ブロック召喚", 0},
    {"キャラ召喚", 0},
    {"アイテム召喚", 0},
    {"フローの操作", 3},
    {"ステージクリア", 5},
    {"ゲームウエイト", 1},
    {"メッセージ", 10},
    {"ワープ", 0},
    {"ターゲットの設定", 10},
    {"ステータスの操作", 18},
    {"ステータスの操作2", 3},
    {"アイテムの取得", 2},
    {"グラフィックの変更", 3},
    {"基本アニメセットの変更", 1},
    {"アニメの実行", 1},
    {"エフェクトの実行", 8},
    {"キャラエフェクトの実行", 3},
    {"画面エフェクトの実行", 3},
    {"ピクチャーの表示", 11},
    {"画面の色を変更", 8},
    {"背景の変更", 2},
    {"効果音の再生", 1},
    {"BGMの再生", 2},
    {"コードの実行", 0},
};

// The row of item kind 1, which has no counterpart in the character table.
const COMMAND_KIND kFlowChange = {"フローの変更", 2};

}  // namespace

// Bounded by an explicit count, so it never reads the end string unless nCount includes it.
const char* TableText(const char* const* ppszTable, int nCount, int nIndex)
{
    if (static_cast<unsigned>(nIndex) >= static_cast<unsigned>(nCount)) return "";
    return ppszTable[nIndex];
}

// Checks each row before nIndex and stops at the first empty one. For g_apszOffOn, index 2 passes
// rows 0 and 1 and returns the end string itself; index 3 meets the empty row 2 and returns ""
// without reading past the array.
const char* TableText(const char* const* ppszTable, int nIndex)
{
    if (nIndex < 0) return "";
    for (int i = 0; i < nIndex; ++i)
        if (!ppszTable[i][0]) return "";
    return ppszTable[nIndex];
}

// Converts the 1-based number to a row; the count of 8 keeps the end string out. Number 1 gives
// row 0, while 0 gives -1 and returns "".
const char* CharaVariableName(int nNumber)
{
    return TableText(g_apszCharaVariables, 8, nNumber - 1);
}

// The result is a row of g_apszDirections. For example, key row 1 (←) gives direction row 2, key
// row 3 (↑) gives row 6, and key row 8 (→↓) gives row 11.
int InputDirectionRow(int nKeyRow, bool bFacingRight)
{
    // Key rows 1..8: ←, →, ↑, ↓, ←↑, ←↓, →↑, →↓.
    static const int kRows[9] = {-1, 2, 3, 6, 7, 8, 9, 10, 11};
    // Key row 0 and anything past 8 fall back to the facing: row 3 when facing right, row 2
    // otherwise. Entry 0 of kRows is therefore never read.
    if (nKeyRow < 1 || nKeyRow > 8) return bFacingRight ? 3 : 2;
    return kRows[nKeyRow];
}

// For example, formation 3 with parameter 1 gives the descriptor with range 1..50 and default 1.
const ACTION_PARAM& GetFormationParam(int nFormation, int nParam)
{
    return LookUp(kFormationParams, kFormationCount, nFormation, nParam);
}

// For example, movement type 8 with parameter 2 gives range 0..359 with default 0; type 10 or
// parameter 3 gives kUnused.
const ACTION_PARAM& GetMoveTypeParam(int nMoveType, int nParam)
{
    return LookUp(kMoveTypeParams, kMoveTypeCount, nMoveType, nParam);
}

// Item kinds 2..21 map to character kinds 17..36 (for example 2 → 17 and 21 → 36). Item kind 0,
// item kind 1 and anything out of range give 0, the none row.
int CharaKindOfItemKind(int nItemKind)
{
    if (nItemKind < 2 || nItemKind > kItemCommandCount) return 0;
    return nItemKind + kItemKindOffset;
}

// bItemCmd selects the vocabulary. A character kind indexes kCharaKinds directly; an item kind is
// either the flow change row or a character row reached through the offset.
const COMMAND_KIND& GetCommandKind(int bItemCmd, int nKind)
{
    if (!bItemCmd) {
        // The comparison is greater-than, not greater-or-equal, because the table has one more row
        // than kCharaCommandCount; negative kinds wrap to large values and also fall back to row
        // 0.
        if (static_cast<unsigned>(nKind) > static_cast<unsigned>(kCharaCommandCount)) nKind = 0;
        return kCharaKinds[nKind];
    }
    // Checked before the offset mapping, which would send kind 1 to the none row.
    if (nKind == 1) return kFlowChange;
    return kCharaKinds[CharaKindOfItemKind(nKind)];
}
