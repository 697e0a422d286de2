// Command summaries: every kind's line, the time estimates, the item kinds' mapping, and
// stale or damaged references that print a placeholder without the fatal index report.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cmd_text.h"
#include "action_vocab.h"
#include "command_layout.h"
#include "database.h"
#include "text_records.h"

namespace {

using CommandSummaryTest = TextRecordsTest;

// One table row: a label printed on failure, the command kind handed to Command, a lambda that
// fills the fields the summary reads, and the exact line Summary must return.
struct SummaryCase {
    const char* pszWhat;
    int nKind;
    std::function<void(cEdCommand&)> setUp;
    const char* pszExpected;
};

// Replaces any move block the command holds with a fresh default one and returns it, so a lambda
// can set the first field inline; later fields are set through c.m_pMove because the returned
// reference is not kept. The rows show speed 10 whenever no speed is set (for example "誘導移動 ◆ 時0
// 速10").
cEdMove& Move(cEdCommand& c)
{
    c.m_pMove.reset(new cEdMove());
    return *c.m_pMove;
}

// Same as Move for the shot block: any earlier block is dropped, and the fresh default one is
// returned for chaining.
cEdShot& Shot(cEdCommand& c)
{
    c.m_pShot.reset(new cEdShot());
    return *c.m_pShot;
}

// Applies the (parameter index, value) pairs in order, so a repeated index keeps its last value.
// The write uses operator[] with no growth, so it relies on Command having sized m_vParam past
// every k… index used here.
void SetParams(cEdCommand& c, std::vector<std::pair<int, int>> values)
{
    for (const auto& v : values) c.m_vParam[static_cast<size_t>(v.first)] = v.second;
}

// Walked by EveryKindReadsItsLine and again by ItemKindsReadAsTheirCharaKinds, which replays rows
// of kind 17 and up as item commands, so those rows' text must not change for item commands. A
// leading "P-" marks a parallel command. "4.0?" for speed 20 over distance 3 is
// EstimateMoveTime(20, 3, 0). "60.0?" for the circle is EstimateTurnTime(360, 0, 10). The anime's
// 3 is the frame times 1 + 2 that SetTimes writes.
const std::vector<SummaryCase> kCases = {
    {"wait", 1, [](cEdCommand& c) { c.m_nTime = 10; }, "10 ◆ ウエイト ◆"},
    {"parallel wait", 1, [](cEdCommand& c) { c.m_nTime = 5; c.m_bParallel = 1; }, "P-5 ◆ ウエイト ◆"},
    {"straight by speed and distance", 2,
     [](cEdCommand& c) { Move(c).m_nSpecType = 2; c.m_pMove->m_nSpeed = 20; c.m_pMove->m_nDistance = 3; },
     "4.0? ◆ 直線移動 ◆ 前 速20 距3"},
    {"straight at speed 0, in dots, parallel", 2,
     [](cEdCommand& c) {
         // Speed 0 gives an estimate of 0.0 rather than a division, matching EstimateMoveTime(0,
         // 3, 0) in the last test.
         cEdMove& m = Move(c);
         m.m_nSpecType = 2;
         m.m_nSpeed = 0;
         m.m_nDistance = 40;
         // Unit 1 makes the distance print with a "dot" suffix.
         m.m_nDistanceUnit = 1;
         c.m_bParallel = 1;
     },
     "P-0.0? ◆ 直線移動 ◆ 前 速0 距40dot"},
    {"straight by time and speed with an angle", 2,
     [](cEdCommand& c) { c.m_nTime = 30; Move(c).m_nDir = 3; c.m_pMove->m_nAngle = -45; },
     "30 ◆ 直線移動 ◆ 右-45 時30 速10"},
    {"straight to a target, both axes", 2,
     [](cEdCommand& c) {
         cEdMove& m = Move(c);
         // Direction type 1 swaps the direction word for 目標(x,y). Spec type 1 then prints 時 and 距
         // in place of the default 時 and 速.
         m.m_nDirType = 1;
         m.m_nTargetX = 4;
         m.m_nTargetY = -2;
         m.m_nSpecType = 1;
         m.m_nDistance = 6;
         c.m_nTime = 12;
     },
     "12 ◆ 直線移動 ◆ 目標(4,-2) 時12 距6"},
    {"straight to a target, X only", 2,
     [](cEdCommand& c) { Move(c).m_nDirType = 1; c.m_pMove->m_nTargetX = 4; c.m_pMove->m_bTargetY = 0; },
     "0 ◆ 直線移動 ◆ 目標(4,-) 時0 速10"},
    {"straight to a target, neither axis", 2,
     [](cEdCommand& c) { Move(c).m_nDirType = 1; c.m_pMove->m_bTargetX = 0; c.m_pMove->m_bTargetY = 0; },
     "0 ◆ 直線移動 ◆ 目標(-,-) 時0 速10"},
    {"ground turn", 3, [](cEdCommand& c) { c.m_nTime = 8; Move(c).m_nSpeed = 15; }, "8 ◆ 地上折り返し移動 ◆ 時8 速15"},
    {"circle by speed", 4,
     [](cEdCommand& c) { Move(c).m_nSpecType = 1; c.m_pMove->m_nDistance = 360; },
     "60.0? ◆ 円移動 ◆ 速10 角0～360"},
    {"circle by time", 4,
     [](cEdCommand& c) { c.m_nTime = 20; Move(c).m_nAngle = 90; c.m_pMove->m_nDistance = 180; },
     "20 ◆ 円移動 ◆ 時20 角90～180"},
    {"charge", 5, [](cEdCommand& c) { Move(c).m_nSpecType = 1; c.m_pMove->m_nDistance = 2; }, "0 ◆ 突撃移動 ◆ 時0 距2"},
    {"homing", 6, [](cEdCommand& c) { Move(c); }, "0 ◆ 誘導移動 ◆ 時0 速10"},
    {"escape to a target ignores the boxes", 7,
     [](cEdCommand& c) { Move(c).m_nDirType = 1; c.m_pMove->m_bTargetX = 0; c.m_pMove->m_nTargetY = 3; },
     "0 ◆ 画面外回避移動 ◆ 目標(0,3) 時0 速10"},
    {"escape by direction", 7, [](cEdCommand& c) { Move(c).m_nDir = 6; }, "0 ◆ 画面外回避移動 ◆ 上 時0 速10"},
    {"stop movement", 8, [](cEdCommand& c) { c.m_nTime = 3; }, "3 ◆ 移動の無効化 ◆"},
    {"turn", 9, [](cEdCommand& c) { SetParams(c, {{kTurnFacing, 2}}); }, "0 ◆ 向き変更 ◆ ターゲットがいる方を向く"},
    {"jump of one height", 10, [](cEdCommand& c) { SetParams(c, {{kJumpMaxHeight, 4}, {kJumpMinHeight, 1}}); },
     "? ◆ ジャンプ ◆ 高さ4"},
    {"parallel jump by speed", 10,
     [](cEdCommand& c) {
         // A parallel command whose time cannot be known prints "P-?".
         c.m_bParallel = 1;
         // Height mode 2 prints the min～max range. The row above, without this mode, prints only
         // the max height.
         SetParams(c, {{kJumpHeightMode, 2}, {kJumpMaxHeight, 4}, {kJumpMinHeight, 1}});
     },
     "P-? ◆ ジャンプ ◆ 高さ1～4"},
    {"shot", 11,
     [](cEdCommand& c) {
         cEdShot& s = Shot(c);
         s.m_nFormation = 2;
         // The count and clone count print together, as 数3(1).
         s.m_nCount = 3;
         s.m_nCloneCount = 1;
         s.m_nDir = 1;
         s.m_nAngle = 15;
         s.m_nSpeed = 40;
         s.m_nPower = 5;
         s.m_nMoveType = 1;
         c.m_nTime = 6;
     },
     "6 ◆ ショット ◆ 拡散 数3(1) 後15 速40 威5 主人公を狙う"},
    {"sword", 12, [](cEdCommand& c) { Shot(c).m_nMoveType = 1; c.m_pShot->m_nPower = 7; }, "0 ◆ ソード ◆ 長剣 威7"},
    {"block summon of a stage entry", 13,
     [](cEdCommand& c) { Shot(c).m_nSummonSrc = 1; c.m_pShot->m_nSummonIdx = 2; }, "0 ◆ ブロック召喚 ◆ 「002 岩」"},
    {"block summon that removes", 13, [](cEdCommand& c) { Shot(c).m_nBlockMode = 1; },
     "0 ◆ ブロック召喚 ◆ ブロックを消す"},
    {"chara summon", 14, [](cEdCommand& c) { Shot(c).m_nSummonIdx = 1; }, "0 ◆ キャラ召喚 ◆ 「001 スライム」"},
    {"item summon", 15, [](cEdCommand& c) { Shot(c).m_nSummonSrc = 1; c.m_pShot->m_nSummonIdx = 1; },
     "0 ◆ アイテム召喚 ◆ 「001 鍵」"},
    {"flow operation by id", 16,
     [](cEdCommand& c) { c.m_bParallel = 1; SetParams(c, {{kFlowOpOperation, 2}, {kFlowOpWhich, 2}, {kFlowOpId, 3}}); },
     "P-0 ◆ フローの操作 ◆ 一時停止 IDで指定(C)"},
    {"flow operation on this flow", 16, [](cEdCommand&) {}, "0 ◆ フローの操作 ◆ 開始 このフロー"},
    {"stage clear", 17, [](cEdCommand&) {}, "0 ◆ ステージクリア ◆"},
    {"game wait", 18, [](cEdCommand& c) { SetParams(c, {{kGameWaitTime, 25}}); }, "25 ◆ ゲームウエイト ◆"},
    {"message until a key", 19, [](cEdCommand& c) { c.m_strText.Set("こんにちは"); }, "? ◆ メッセージ ◆ こんにちは"},
    {"message until the stage ends", 19, [](cEdCommand& c) { SetParams(c, {{kMsgShowTime, 1}}); },
     "P-∞ ◆ メッセージ ◆ "},
    {"parallel message for a time", 19,
     [](cEdCommand& c) { c.m_bParallel = 1; SetParams(c, {{kMsgShowTime, 2}, {kMsgTime, 30}}); },
     "P-30 ◆ メッセージ ◆ "},
    {"warp by direction", 20, [](cEdCommand& c) { Move(c).m_nDir = 2; c.m_pMove->m_nDistance = 5; },
     "0 ◆ ワープ ◆ 方向と距離で指定 左 距5"},
    {"warp to a point", 20,
     [](cEdCommand& c) {
         cEdMove& m = Move(c);
         // Direction type 2 is the 目標座標で指定 form, and target type 1 adds 絶対座標 before the point.
         m.m_nDirType = 2;
         m.m_nTargetType = 1;
         m.m_nTargetX = 10;
         m.m_nTargetY = 7;
     },
     "0 ◆ ワープ ◆ 目標座標で指定 絶対座標 (10,7)"},
    {"target", 21, [](cEdCommand& c) { SetParams(c, {{kTargetWho, 2}}); }, "0 ◆ ターゲットの設定 ◆ 最も近いキャラ"},
    {"status of a chara variable", 22, [](cEdCommand& c) { SetParams(c, {{kStatLeftVar, 1}, {kStatConstant, 3}}); },
     "0 ◆ ステータスの操作 ◆ 自分 の 「1 キャラ変数-1」を ＝ 3"},
    {"status with a percent of a target's status", 22,
     [](cEdCommand& c) {
         // Right type 2 reads another chara's status. With the percent flag set, state 3 prints as
         // 最大HP%.
         SetParams(c, {{kStatLeftState, 1}, {kStatOperation, 2}, {kStatRightType, 2}, {kStatRightWhose, 1},
                       {kStatRightState, 3}, {kStatPercent, 1}});
     },
     "0 ◆ ステータスの操作 ◆ 自分 の HP を － ターゲット の 最大HP%"},
    {"status of a variable by a random range", 22,
     [](cEdCommand& c) {
         // Right type 1 prints the random range as min～max, here -5～5.
         SetParams(c, {{kStatLeftType, 1}, {kStatLeftVar, 2}, {kStatOperation, 1}, {kStatRightType, 1},
                       {kStatRandMin, -5}, {kStatRandMax, 5}});
     },
     "0 ◆ ステータスの操作 ◆ 「002 残り」を ＋ -5～5"},
    {"system status by a stage variable", 22,
     [](cEdCommand& c) {
         // Left whose 2 is a system status with no owner word. Right type 3 with variable class 1
         // names the stage variable 「001 スイッチ」.
         SetParams(c, {{kStatLeftWhose, 2}, {kStatLeftState, 3}, {kStatRightType, 3}, {kStatRightVarClass, 1},
                       {kStatRightVar, 1}});
     },
     "0 ◆ ステータスの操作 ◆ スコア を ＝ 「001 スイッチ」"},
    {"status by a target's chara variable and a system status", 22,
     [](cEdCommand& c) {
         // Right whose 2 with the default right state prints the system status 時間.
         SetParams(c, {{kStatLeftWhose, 1}, {kStatLeftVar, 8}, {kStatRightType, 2}, {kStatRightWhose, 2}});
     },
     "0 ◆ ステータスの操作 ◆ ターゲット の 「8 キャラ変数-8」を ＝ 時間"},
    {"giant size 3 names the third value", 23, [](cEdCommand& c) { SetParams(c, {{kStat2State, 5}, {kStat2Value, 3}}); },
     "0 ◆ ステータスの操作2 ◆ 自分 の 巨大化 を ×9 にする"},
    {"system scroll", 23,
     [](cEdCommand& c) { SetParams(c, {{kStat2Whose, 2}, {kStat2State, 1}, {kStat2Value, 1}}); },
     "0 ◆ ステータスの操作2 ◆ 縦スクロール を オートスクロール にする"},
    {"get item", 24, [](cEdCommand& c) { SetParams(c, {{kGetItemPalette, 1}, {kGetItemIndex, 2}}); },
     "0 ◆ アイテムの取得 ◆ 「002 宝石」"},
    {"graphic", 25, [](cEdCommand&) {}, "0 ◆ グラフィックの変更 ◆"},
    {"anime set", 26, [](cEdCommand& c) { SetParams(c, {{kDatabaseIndex, 1}}); }, "0 ◆ 基本アニメセットの変更 ◆ 歩き"},
    {"anime", 27, [](cEdCommand& c) { SetParams(c, {{kDatabaseIndex, 1}}); }, "3 ◆ アニメの実行 ◆ 走る"},
    {"effect", 28, [](cEdCommand& c) { SetParams(c, {{kEffectIndex, 1}}); }, "7 ◆ エフェクトの実行 ◆ 爆発"},
    {"effect 0 clears", 28, [](cEdCommand&) {}, "P-0 ◆ ◆ エフェクトの実行 ◆ エフェクトの消去"},
    {"chara effect round trip, looped", 29,
     [](cEdCommand& c) { SetParams(c, {{kPixelEffectIndex, 1}, {kPixelEffectMode, 2}, {kPixelEffectLoop, 1}}); },
     "24 ◆ キャラエフェクトの実行 ◆ 点滅 往復実行 ループ実行"},
    {"chara effect none", 29, [](cEdCommand&) {}, "0 ◆ キャラエフェクトの実行 ◆ なし"},
    {"screen effect", 30, [](cEdCommand& c) { SetParams(c, {{kPixelEffectIndex, 1}}); }, "15 ◆ 画面エフェクトの実行 ◆ 揺れ"},
    {"picture for a time", 31,
     [](cEdCommand& c) { SetParams(c, {{kPictureIndex, 1}, {kPictureShowTime, 2}, {kPictureTime, 40}}); },
     "40 ◆ ピクチャーの表示 ◆ 看板"},
    {"picture 0 clears", 31, [](cEdCommand&) {}, "P-0 ◆ ◆ ピクチャーの表示 ◆ ピクチャーの消去"},
    {"screen colour flashes", 32,
     [](cEdCommand& c) {
         // The expected time, 12, is the 4-frame colour time repeated for 3 flashes.
         SetParams(c, {{kColorRed, 255}, {kColorGreen, 0}, {kColorBlue, 8}, {kColorStrength, 50}, {kColorTime, 4},
                       {kColorInstant, 1}, {kColorFlashes, 3}});
     },
     "12 ◆ 画面の色を変更 ◆ R255 G0 B8 50% 瞬間表示 × 3"},
    {"screen colour restored", 32, [](cEdCommand& c) { SetParams(c, {{kColorRestore, 1}, {kColorTime, 4}}); },
     "4 ◆ 画面の色を変更 ◆ 元に戻す"},
    {"background", 33, [](cEdCommand& c) { SetParams(c, {{kBackgroundNo, 2}, {kBackgroundAction, 2}}); },
     "0 ◆ 背景の変更 ◆ 2番 を 反転(表示⇔非表示)"},
    {"sound", 34, [](cEdCommand& c) { SetParams(c, {{kDatabaseIndex, 1}}); }, "0 ◆ 効果音の再生 ◆ ジャンプ"},
    {"bgm", 35, [](cEdCommand& c) { SetParams(c, {{kBgmIndex, 1}}); }, "0 ◆ BGMの再生 ◆ 森"},
    {"code", 36, [](cEdCommand& c) { c.m_strText.Set("my.hp=1"); }, "0 ◆ コードの実行 ◆ my.hp=1"},
};

// Anime 1 shows 3 tenths, effect 1 seven, chara effect 1 lasts 12, screen effect 1 lasts 15.
void SetTimes()
{
    // Writes into entry 1 of each database list, so that entry must already exist when the fixture
    // starts. The anime's two frames sum to 1 + 2 = 3.
    g_Database.m_vAnime[1].m_vFrames.resize(2);
    g_Database.m_vAnime[1].m_vFrames[0].m_nTime = 1;
    g_Database.m_vAnime[1].m_vFrames[1].m_nTime = 2;
    g_Database.m_vEffect[1].m_vFrames.resize(1);
    g_Database.m_vEffect[1].m_vFrames[0].m_nTime = 7;
    g_Database.m_vCharaEffect[1].m_anParam[0] = 12;
    g_Database.m_vScrEffect[1].m_anParam[0] = 15;
}

// Each row gets a fresh command, so no row's setup leaks into the next. The single
// ExpectNoBadIndex after the loop covers every row.
TEST_F(CommandSummaryTest, EveryKindReadsItsLine)
{
    SetTimes();
    for (const SummaryCase& k : kCases) {
        cEdCommand cmd = Command(k.nKind);
        k.setUp(cmd);
        EXPECT_EQ(Summary(cmd), k.pszExpected) << k.pszWhat;
    }
    ExpectNoBadIndex();
}

TEST_F(CommandSummaryTest, ItemKindsReadAsTheirCharaKinds)
{
    SetTimes();
    // Item kind 1 reads as フローの変更 rather than the chara kind 1 wait, which is why it is checked
    // apart from the table.
    EXPECT_EQ(Summary(Command(1, 1)), "0 ◆ フローの変更 ◆");
    for (const SummaryCase& k : kCases) {
        // Only chara kinds 17 and up map to item kinds, as kind − 15. For example, stage clear 17
        // becomes item 2 and code 36 becomes item 21.
        if (k.nKind < 17) continue;
        cEdCommand cmd = Command(k.nKind - 15, 1);
        k.setUp(cmd);
        std::string expected = k.pszExpected;
        // The name listed for the chara kind (first argument 0) must appear in the expected line.
        // This guards against a row whose text would not name its kind.
        const std::string name = GetCommandKind(0, k.nKind).pszName;
        EXPECT_NE(expected.find(name), std::string::npos);
        EXPECT_EQ(Summary(cmd), expected) << k.pszWhat;
    }
    ExpectNoBadIndex();
}

// Kind 0 in both tables, chara kind 37 (one past the last row's 36), and item kind 22 (which would
// map to 37) all give an empty line without an index report.
TEST_F(CommandSummaryTest, KindsWithoutFormatterGiveAnEmptyLine)
{
    EXPECT_EQ(Summary(Command(0)), "");
    EXPECT_EQ(Summary(Command(0, 1)), "");
    cEdCommand damaged = Command(1);
    damaged.m_nKind = 37;
    EXPECT_EQ(Summary(damaged), "");
    // The item flag is switched on after construction, so the same command is now read through the
    // item mapping: 22 + 15 = 37.
    damaged.m_bItemCmd = 1;
    damaged.m_nKind = 22;
    EXPECT_EQ(Summary(damaged), "");
    ExpectNoBadIndex();
}

// Nothing here calls SetTimes; the assign calls replace each frame list outright.
TEST_F(CommandSummaryTest, AnimeTimeIsHeldAt9999AndEffectTimeWrapsIn16Bits)
{
    g_Database.m_vAnime[1].m_vFrames.assign(3, cEdAnimeFrame());
    for (cEdAnimeFrame& f : g_Database.m_vAnime[1].m_vFrames) f.m_nTime = 4000;
    cEdCommand anime = Command(27);
    anime.m_vParam[kDatabaseIndex] = 1;
    // Three frames of 4000 sum to 12000, which prints held at 9999.
    EXPECT_EQ(Summary(anime), "9999 ◆ アニメの実行 ◆ 走る");
    g_Database.m_vEffect[1].m_vFrames.assign(9, cEdEffectFrame());
    for (cEdEffectFrame& f : g_Database.m_vEffect[1].m_vFrames) f.m_nTime = 4000;
    cEdCommand effect = Command(28);
    effect.m_vParam[kEffectIndex] = 1;
    // Nine frames of 4000 sum to 36000, which does not fit in 16 bits and wraps to -29536, as the
    // cast to short reproduces.
    EXPECT_EQ(Summary(effect), std::to_string(static_cast<short>(36000)) + " ◆ エフェクトの実行 ◆ 爆発");
}

// A stale entry number, an option outside its table, a missing block or a short parameter
// list prints a placeholder ("?" for a name, nothing for an option word), never reading
// outside a list and never asking the Editor to close.
TEST_F(CommandSummaryTest, StaleAndDamagedValuesPrintPlaceholders)
{
    struct Damaged {
        int nKind;
        std::function<void(cEdCommand&)> setUp;
        const char* pszExpected;
    };
    // Examples from the rows: summon index 9 beyond the block list prints 「009 ?」. Kinds 2, 4, 11
    // and 20 with no move or shot block print only their head. Parameter indexes 50 and -3 print
    // ?. Picture show-time 5 leaves the time field empty, so that line starts with a space. A
    // cleared parameter list reads like all zeros: 開始 このフロー.
    const std::vector<Damaged> cases = {
        {13, [](cEdCommand& c) { Shot(c).m_nSummonSrc = 1; c.m_pShot->m_nSummonIdx = 9; }, "0 ◆ ブロック召喚 ◆ 「009 ?」"},
        {14, [](cEdCommand& c) { Shot(c).m_nSummonSrc = 7; c.m_pShot->m_nSummonIdx = 1; }, "0 ◆ キャラ召喚 ◆ 「001 ?」"},
        {13, [](cEdCommand& c) { Shot(c).m_nBlockMode = 9; }, "0 ◆ ブロック召喚 ◆"},
        {12, [](cEdCommand& c) { Shot(c).m_nMoveType = 200; }, "0 ◆ ソード ◆ ? 威0"},
        {11, [](cEdCommand& c) { Shot(c).m_nFormation = 99; c.m_pShot->m_nDir = 99; c.m_pShot->m_nMoveType = 99; },
         "0 ◆ ショット ◆  数0(0)  速0 威0 "},
        {2, [](cEdCommand& c) { c.m_nTime = 4; }, "4 ◆ 直線移動 ◆"},
        {4, [](cEdCommand&) {}, "0 ◆ 円移動 ◆"},
        {11, [](cEdCommand&) {}, "0 ◆ ショット ◆"},
        {20, [](cEdCommand&) {}, "0 ◆ ワープ ◆"},
        {2, [](cEdCommand& c) { Move(c).m_nSpecType = 7; c.m_pMove->m_nDirType = 5; }, "0 ◆ 直線移動 ◆"},
        {27, [](cEdCommand& c) { c.m_vParam[kDatabaseIndex] = 50; }, "0 ◆ アニメの実行 ◆ ?"},
        {28, [](cEdCommand& c) { c.m_vParam[kEffectIndex] = -3; }, "0 ◆ エフェクトの実行 ◆ ?"},
        {29, [](cEdCommand& c) { c.m_vParam[kPixelEffectIndex] = 4; c.m_vParam[kPixelEffectMode] = 9; },
         "0 ◆ キャラエフェクトの実行 ◆ ? "},
        {31, [](cEdCommand& c) { c.m_vParam[kPictureIndex] = 3; c.m_vParam[kPictureShowTime] = 5; },
         " ◆ ピクチャーの表示 ◆ ?"},
        {22,
         [](cEdCommand& c) {
             // A stale variable 300 prints 「300 ?」, operation 40 prints no word, and right state 0
             // of whose 0 leaves an empty 「」.
             SetParams(c, {{kStatLeftType, 1}, {kStatLeftVarClass, 1}, {kStatLeftVar, 300}, {kStatOperation, 40},
                           {kStatRightType, 2}, {kStatRightWhose, 0}, {kStatRightState, 0}, {kStatRightVar, 12}});
         },
         "0 ◆ ステータスの操作 ◆ 「300 ?」を  自分 の 「」"},
        {22, [](cEdCommand& c) { SetParams(c, {{kStatLeftWhose, 4}, {kStatRightType, 9}}); }, "0 ◆ ステータスの操作 ◆ ＝"},
        {23, [](cEdCommand& c) { SetParams(c, {{kStat2State, 5}, {kStat2Value, 0}}); },
         "0 ◆ ステータスの操作2 ◆ 自分 の 巨大化 を  にする"},
        {23, [](cEdCommand& c) { SetParams(c, {{kStat2State, 12}}); }, "0 ◆ ステータスの操作2 ◆ 自分 の  を  にする"},
        {24, [](cEdCommand& c) { SetParams(c, {{kGetItemPalette, 0}, {kGetItemIndex, 5}}); }, "0 ◆ アイテムの取得 ◆ 「005 ?」"},
        {16, [](cEdCommand& c) { c.m_vParam.clear(); }, "0 ◆ フローの操作 ◆ 開始 このフロー"},
        {9, [](cEdCommand& c) { SetParams(c, {{kTurnFacing, 6}}); }, "0 ◆ 向き変更 ◆ "},
    };
    for (const Damaged& d : cases) {
        cEdCommand cmd = Command(d.nKind);
        d.setUp(cmd);
        // These rows carry no label, so the kind is the only tag on a failure.
        EXPECT_EQ(Summary(cmd), d.pszExpected) << "kind " << d.nKind;
    }
    ExpectNoBadIndex();
}

TEST(CommandTimeEstimateTest, MoveAndTurnTimes)
{
    // Distance 48 in unit 1 gives the same 4.0 as 3 in unit 0, a ratio of 16 between the units.
    EXPECT_DOUBLE_EQ(EstimateMoveTime(20, 3, 0), 4.0);
    EXPECT_DOUBLE_EQ(EstimateMoveTime(20, 48, 1), 4.0);
    EXPECT_DOUBLE_EQ(EstimateMoveTime(0, 3, 0), 0.0);
    // A negative speed is not clamped and yields a negative time.
    EXPECT_DOUBLE_EQ(EstimateMoveTime(-10, 3, 0), -8.0);
    EXPECT_DOUBLE_EQ(EstimateTurnTime(360, 0, 10), 60.0);
    EXPECT_NEAR(EstimateTurnTime(350, 0, 100), 5.8333, 1e-4);  // the sweep is not cut to whole steps
    // Speed 0 returns 0 rather than dividing.
    EXPECT_DOUBLE_EQ(EstimateTurnTime(90, 0, 0), 0.0);
    cString text;
    cEdCommand cmd;
    // A default command is not parallel, so only the formatted estimate is appended: 5.8333
    // printed with one decimal becomes "5.8?".
    AppendCmdTimeText(text, cmd, "%0.1lf?", EstimateTurnTime(350, 0, 100));
    EXPECT_EQ(text.Std(), "5.8?");
}

}  // namespace
