/*
 * Names, notes and parameter tables of the per-pixel effect types, for characters and for the
 * screen. The name and note arrays start at the first type and end with an empty string, while
 * each parameter table starts with an empty row 0. The rows therefore run one ahead of the names:
 * character row 6, with its blink interval, goes with name 5, "点滅". GetCharaEffectParam and
 * GetScrEffectParam both go through LookUp, which treats bad indexes as empty.
 */
#include "effect_vocab.h"

namespace {

// The label of parameter 0 of every type that has parameters: run time in tenths of a second.
const char kTime[] = "実行時間(1/10s)";
// The note of a type with no remark for either the Direct3D enabled line or the disabled line.
const char kNoNote[] = "Direct3D有効時：\nDirect3D無効時：";
// The empty parameter: unused slots of a type, row 0 and any lookup out of range give it.
const EFFECT_PARAM kNone = {"", 0, 0, 0};

using ParamRow = EFFECT_PARAM[kEffectParamCount];

// In every row, the three numbers are a lower bound, an upper bound and a value between them, for
// example "分割数" 2, 16, 4. Row 12 ("レンズ", name 11) is the one character type that uses all five
// slots.
const ParamRow kCharaParams[kCharaEffectTypeCount + 1] = {
    {kNone, kNone, kNone, kNone, kNone},
    {{kTime, 1, 9999, 5}, {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, kNone, kNone},
    {{kTime, 1, 9999, 5}, {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, {"分割数", 2, 16, 4}, kNone},
    {{kTime, 1, 9999, 5}, {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, {"分割数", 2, 16, 4}, kNone},
    {{kTime, 1, 9999, 5}, {"開始幅(dot)", 0, 999, 0}, {"終了幅(dot)", 0, 999, 32}, {"波の数", 2, 16, 4}, kNone},
    {{kTime, 1, 9999, 5}, {"開始幅(dot)", 0, 999, 0}, {"終了幅(dot)", 0, 999, 32}, {"波の数", 2, 16, 4}, kNone},
    {{kTime, 1, 9999, 10}, {"点滅間隔(1/60s)", 1, 9999, 2}, kNone, kNone, kNone},
    {{kTime, 1, 9999, 10}, {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, kNone, kNone},
    {{kTime, 1, 9999, 10}, {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, kNone, kNone},
    {{kTime, 1, 9999, 10}, {"開始位置(dot)", 0, 9999, 0}, {"終了位置(dot)", 0, 9999, 256}, kNone, kNone},
    {{kTime, 1, 9999, 5}, {"開始半径(dot)", 0, 32, 32}, {"終了半径(dot)", 0, 32, 0}, kNone, kNone},
    {{kTime, 1, 9999, 10}, {"開始幅(dot)", 0, 320, 32}, {"終了幅(dot)", 0, 320, 64}, kNone, kNone},
    {{kTime, 1, 9999, 10}, {"開始距離", 0, 100, 100}, {"終了距離", 0, 100, 5}, {"ズレX(dot)", -16, 16, 0},
     {"ズレY(dot)", -16, 16, 0}},
    {{kTime, 1, 9999, 10}, {"開始合成度", 1, 4, 1}, {"終了合成度", 1, 4, 1}, {"色", 16, 207, 16}, kNone},
    {{kTime, 1, 9999, 10}, {"点滅間隔(1/60s)", 1, 9999, 9999}, kNone, kNone, kNone},
    {{kTime, 1, 9999, 10}, {"開始強度", 1, 16, 1}, {"終了強度", 1, 16, 8}, kNone, kNone},
    {{kTime, 1, 9999, 10}, {"開始強度", 1, 1, 1}, {"終了強度", 1, 4, 4}, kNone, kNone},
};

// Bounds are in screen dots, for example "移動" (row 1, name 0) takes X within ±640 and Y within
// ±480 and by default moves from X 0 to X 640.
const ParamRow kScrParams[kScrEffectTypeCount + 1] = {
    {kNone, kNone, kNone, kNone, kNone},
    {{kTime, 1, 9999, 10}, {"開始座標X(dot)", -640, 640, 0}, {"開始座標Y(dot)", -480, 480, 0},
     {"終了座標X(dot)", -640, 640, 640}, {"終了座標Y(dot)", -480, 480, 0}},
    {{kTime, 1, 9999, 10}, {"振動幅(dot)", 1, 640, 4}, {"振動回数", 1, 9999, 4}, kNone, kNone},
    {{kTime, 1, 9999, 10}, {"振動幅(dot)", 1, 480, 4}, {"振動回数", 1, 9999, 4}, kNone, kNone},
    {{kTime, 1, 9999, 10}, {"開始位置(dot)", 0, 640, 0}, {"終了位置(dot)", 0, 640, 640}, {"分割数", 2, 240, 15}, kNone},
    {{kTime, 1, 9999, 10}, {"開始位置(dot)", 0, 480, 0}, {"終了位置(dot)", 0, 480, 480}, {"分割数", 2, 320, 20}, kNone},
    {{kTime, 1, 9999, 10}, {"開始幅(dot)", 0, 640, 0}, {"終了幅(dot)", 0, 640, 640}, {"波の数", 2, 240, 15}, kNone},
    {{kTime, 1, 9999, 10}, {"開始位置(dot)", 0, 480, 0}, {"終了位置(dot)", 0, 480, 480}, {"波の数", 2, 320, 20}, kNone},
    {{kTime, 1, 9999, 10}, {"点滅間隔(1/60s)", 1, 9999, 10}, kNone, kNone, kNone},
    {{kTime, 1, 9999, 10}, {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, kNone, kNone},
    {{kTime, 1, 9999, 10}, {"開始半径(dot)", 0, 640, 640}, {"終了半径(dot)", 0, 640, 0}, kNone, kNone},
    {{kTime, 1, 9999, 10}, {"開始幅(dot)", 0, 6400, 640}, {"終了幅(dot)", 0, 6400, 1280}, kNone, kNone},
    {{kTime, 1, 9999, 10}, {"開始距離", 0, 1500, 1500}, {"終了距離", 0, 1500, 5}, {"ズレX(dot)", -320, 320, 0},
     {"ズレY(dot)", -240, 240, 0}},
    {{kTime, 1, 9999, 10}, {"開始強度", 1, 240, 1}, {"終了強度", 1, 240, 60}, kNone, kNone},
};

const EFFECT_PARAM& LookUp(const ParamRow* pRows, int nTypeCount, int nType, int nParam)
{
    // The unsigned cast also catches negatives: type -1 becomes a huge value and falls back to row
    // 0, which is all empty. A type equal to the count is allowed, since the table has count + 1
    // rows.
    if (static_cast<unsigned>(nType) > static_cast<unsigned>(nTypeCount)) nType = 0;
    // The same cast for the parameter index; any index outside 0..4 gives kNone.
    if (static_cast<unsigned>(nParam) >= static_cast<unsigned>(kEffectParamCount)) return kNone;
    return pRows[nType][nParam];
}

}  // namespace

const char* const g_apszCharaEffectNames[kCharaEffectTypeCount + 1] = {
    "破裂", "分割（横）", "分割（縦）", "波（横）", "波（縦）", "点滅", "回転A", "回転B", "回転（奥）",
    "円",   "拡大",       "レンズ",     "色変化",   "半透明",   "モザイク", "ぼかし", ""};

// One two-line note per type, in name order: the remark with Direct3D enabled, then with it
// disabled.
const char* const g_apszCharaEffectNotes[kCharaEffectTypeCount + 1] = {
    "Direct3D有効時：遅い\nDirect3D無効時：遅い",
    kNoNote,
    kNoNote,
    "Direct3D有効時：やや遅い\nDirect3D無効時：遅い",
    "Direct3D有効時：やや遅い\nDirect3D無効時：遅い",
    "Direct3D有効時：速い\nDirect3D無効時：速い",
    "Direct3D有効時：回転Aと回転Bは同じ\nDirect3D無効時：巨大キャラには実行速度重視",
    "Direct3D有効時：回転Aと回転Bは同じ\nDirect3D無効時：やや遅い。巨大キャラには描画精度重視",
    kNoNote,
    "Direct3D有効時：やや遅い\nDirect3D無効時：遅い",
    kNoNote,
    "Direct3D有効時：遅い\nDirect3D無効時：遅い",
    "Direct3D有効時：\nDirect3D無効時：画面が8bit色→精度悪い、16bit色以上→やや遅い",
    "Direct3D有効時：画面エフェクト実行中は遅い\nDirect3D無効時：画面が8bit色→精度悪い、16bit色以上→遅過ぎ",
    "Direct3D有効時：遅い\nDirect3D無効時：画面が16bit色以上だとやや遅い",
    "Direct3D有効時：遅い\nDirect3D無効時：画面が16bit色以上でのみ有効。遅い",
    ""};

const char* const g_apszScrEffectNames[kScrEffectTypeCount + 1] = {
    "移動", "振動（横）", "振動（縦）", "分割（横）", "分割（縦）", "波（横）", "波（縦）",
    "点滅", "回転",       "円",         "拡大",       "レンズ",     "モザイク", ""};

const char* const g_apszScrEffectNotes[kScrEffectTypeCount + 1] = {
    kNoNote,
    kNoNote,
    kNoNote,
    kNoNote,
    kNoNote,
    "Direct3D有効時：やや遅い\nDirect3D無効時：やや遅い",
    "Direct3D有効時：遅い\nDirect3D無効時：遅い",
    "Direct3D有効時：速い\nDirect3D無効時：速い",
    "Direct3D有効時：\nDirect3D無効時：遅い",
    "Direct3D有効時：やや遅い\nDirect3D無効時：やや遅い",
    kNoNote,
    "Direct3D有効時：遅過ぎ\nDirect3D無効時：遅過ぎ",
    "Direct3D有効時：遅過ぎ\nDirect3D無効時：画面が16bit色以上だと遅過ぎ",
    ""};

// For example, (12, 3) gives "ズレX(dot)" with -16..16 and value 0, and (12, 5) gives the empty
// parameter.
const EFFECT_PARAM& GetCharaEffectParam(int nType, int nParam)
{
    return LookUp(kCharaParams, kCharaEffectTypeCount, nType, nParam);
}

const EFFECT_PARAM& GetScrEffectParam(int nType, int nParam)
{
    return LookUp(kScrParams, kScrEffectTypeCount, nType, nParam);
}
