/*
 * Tests cEdCommand, a record holding its own parameters, optional move and shot blocks, and nested
 * flows of further commands. Commands are built in memory by MakeCommand or as older-version file
 * bytes by CommandFile, then loaded, written, validated or compared. The tests pin the exact file
 * form, the per-version parameter upgrades, how Validate fits parameters to each kind's count and
 * to database sizes, and the palette checks. Several tests first resize g_Database,
 * g_CommonPalette or m_stage, because validation reads those sizes.
 */
#include <gtest/gtest.h>

#include "action_vocab.h"
#include "command_layout.h"
#include "flow.h"
#include "project_state.h"
#include "record_bytes.h"

namespace {

// Builds a command with exactly the given parameters, without fitting them to the kind's count.
// The output messages call bItemCmd 1 "item" and 0 "chara".
cEdCommand MakeCommand(int nKind, std::vector<int> params, int bItemCmd = 0)
{
    cEdCommand cmd;
    cmd.m_bItemCmd = static_cast<BYTE>(bItemCmd);
    cmd.m_nKind = static_cast<BYTE>(nKind);
    cmd.m_vParam.assign(params.begin(), params.end());
    return cmd;
}

// A command file as an older build wrote it: the command's fields and exactly the stored
// parameters (writing would first fit them to the current count).
Bytes CommandFile(int bItemCmd, int nKind, const std::vector<int>& params, bool bShot = false)
{
    ByteWriter w;
    // These are the same fixed fields as the file-form test's expected bytes, with every value 0
    // except the byte 1 before the last short.
    w.Int(8).Byte(static_cast<uint8_t>(bItemCmd)).Byte(static_cast<uint8_t>(nKind)).Short(0).Short(0).Byte(0).Short(0).Byte(1).Short(0);
    w.Int(1).Str("");
    // A 0 here means no move block. The file-form test writes 1 followed by the move's bytes in
    // this place.
    w.Int(0);
    if (bShot) {
        cEdShot shot;
        shot.m_nGraphic = 5;
        // An optional block is a flag int of 1 followed by its record. The graphic value 5 lets
        // the version-219 test see that step change it to 6.
        w.Int(1).Raw(RecordBytes(shot));
    } else {
        w.Int(0);
    }
    w.Int(0);
    // The stored count comes straight from params, so an old file can hold fewer or more
    // parameters than the kind now takes.
    w.Int(static_cast<int>(params.size()));
    for (int n : params) w.Int(n);
    return w.Get();
}

std::vector<int> Params(const cEdCommand& cmd)
{
    // Copies the parameter container into a std::vector so that EXPECT_EQ can compare and print
    // it.
    return std::vector<int>(cmd.m_vParam.begin(), cmd.m_vParam.end());
}

}  // namespace

class Commands : public ProjectStateTest {};

TEST_F(Commands, FileFormHoldsTheFieldsThenBlocksFlowsAndParameters)
{
    cEdCommand cmd = MakeCommand(19, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    cmd.m_strText = "こんにちは #C1.";
    cmd.m_nTime = 25;
    cmd.m_nTimeClone = -3;
    cmd.m_bParallel = 1;
    cmd.m_nSound = 1;
    cmd.m_nAnime = 1;
    cmd.m_pMove.reset(new cEdMove());
    cmd.m_vFlow.resize(1);
    cmd.m_vFlow[0].m_nId = 2;
    cmd.m_vFlow[0].m_vCmd.push_back(MakeCommand(18, {7}));

    cEdMove move;
    cEdFlow flow = cmd.m_vFlow[0];
    ByteWriter expected;
    // The ints 1 before the text and before the move bytes, and the 0 after them, are the same
    // markers CommandFile writes. The flow list is its count 1 followed by the flow's own record,
    // which carries its nested command.
    expected.Int(8).Byte(0).Byte(19).Short(25).Short(-3).Byte(1).Short(1).Byte(1).Short(1).Int(1).Str("こんにちは #C1.");
    expected.Int(1).Raw(RecordBytes(move)).Int(0);
    expected.Int(1).Raw(RecordBytes(flow));
    expected.Int(10);
    for (int n = 1; n <= 10; ++n) expected.Int(n);
    const Bytes bytes = RecordBytes(cmd);
    EXPECT_EQ(bytes, expected.Get());

    cEdCommand read;
    ASSERT_EQ(LoadRecordBytes(read, 410, bytes), 1);
    EXPECT_TRUE(read == cmd);
    ASSERT_TRUE(read.m_pMove);
    EXPECT_FALSE(read.m_pShot);
    // The nested command's parameter survives two levels of records and is read back through At.
    EXPECT_EQ(read.m_vFlow[0].m_vCmd[0].m_vParam.At(0), 7);
}

TEST_F(Commands, CopiesOwnTheirBlocks)
{
    cEdCommand a = MakeCommand(11, {});
    a.m_pShot.reset(new cEdShot());
    a.m_pShot->m_nCount = 3;
    // Copying must deep-copy the shot block. b gets its own cEdShot, so a change through b leaves
    // a's count at 3, and the contents then compare unequal.
    cEdCommand b = a;
    ASSERT_TRUE(b.m_pShot);
    EXPECT_NE(b.m_pShot.get(), a.m_pShot.get());
    b.m_pShot->m_nCount = 9;
    EXPECT_EQ(a.m_pShot->m_nCount, 3);
    EXPECT_FALSE(a == b);
    b = a;
    EXPECT_TRUE(a == b);
    cEdCommand none;
    // Assigning a command without a shot must drop b's block instead of keeping the old one.
    b = none;
    EXPECT_FALSE(b.m_pShot);
}

TEST_F(Commands, ParameterUpgradesOfOlderFiles)
{
    // At 190, character kind 31 and item kind 16 get a 1 inserted as the seventh parameter, and at
    // 144 kind 17 is padded with zeros to five. At 165, kind 35 with 3 reads {1, 1}, and item kind
    // 20's 0 becomes 1. At 209, kind 23's 6 becomes 7 only when the first value is 0. At 218, kind
    // 25's 5 becomes 6 but 119 stays.
    struct Case {
        int nVersion, bItemCmd, nKind;
        std::vector<int> stored, read;
    } const cases[] = {
        {190, 0, 31, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10}},
        {190, 1, 16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10}},
        {160, 0, 22, {0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {160, 0, 22, {0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {160, 1, 7, {0, 0, 0, 2, 12, 0, 2, 0, 0, 0, 0, 0, 1, 11, 0, 0, 0, 0}, {0, 0, 0, 2, 12, 0, 2, 0, 0, 0, 0, 0, 1, 13, 0, 0, 0, 0}},
        {144, 0, 17, {1, 5}, {1, 5, 0, 0, 0}},
        {165, 0, 35, {3}, {1, 1}},
        {165, 1, 20, {1, 0}, {1, 1}},
        {188, 0, 21, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 0, 3, 4, 5, 6, 7, 8, 9}},
        {194, 0, 29, {1, 1}, {1, 0, 1}},
        {194, 1, 15, {1, 1}, {1, 0, 1}},
        {202, 0, 16, {2}, {2, 0, 0}},
        {209, 0, 23, {0, 6, 1}, {0, 7, 1}},
        {209, 0, 23, {2, 6, 1}, {2, 6, 1}},
        {218, 0, 25, {3, 119, 0}, {3, 119, 0}},
        {218, 0, 25, {3, 5, 0}, {3, 6, 0}},
        {218, 1, 10, {2, 5, 0}, {2, 5, 0}},
    };
    for (const Case& c : cases) {
        cEdCommand cmd;
        ASSERT_EQ(LoadRecordBytes(cmd, c.nVersion, CommandFile(c.bItemCmd, c.nKind, c.stored)), 1);
        EXPECT_EQ(Params(cmd), c.read) << c.nVersion << (c.bItemCmd ? " item " : " chara ") << c.nKind;
    }
}

TEST_F(Commands, UpgradesNeverReachMissingParametersOrBlocks)
{
    // "ステータスの操作" of an old file with only two parameters: the renumbering is skipped.
    cEdCommand status;
    // With only two stored parameters, the renumbered position (index 4) does not exist, so that
    // step is skipped. The list is still fitted to the kind's 18 parameters.
    ASSERT_EQ(LoadRecordBytes(status, 160, CommandFile(0, 22, {0, 0})), 1);
    EXPECT_EQ(status.m_vParam.size(), 18u);
    // A shot and a sword without their block: the graphic and swing steps are skipped.
    for (int nKind : {11, 12}) {
        cEdCommand shot;
        // Without a block, the version-219 steps must not touch the missing shot. The write that
        // follows must also run with no block.
        ASSERT_EQ(LoadRecordBytes(shot, 219, CommandFile(0, nKind, {})), 1);
        EXPECT_FALSE(shot.m_pShot);
        RecordBytes(shot);
    }
    cEdCommand withBlock;
    ASSERT_EQ(LoadRecordBytes(withBlock, 219, CommandFile(0, 11, {}, true)), 1);
    ASSERT_TRUE(withBlock.m_pShot);
    EXPECT_EQ(withBlock.m_pShot->m_nGraphic, 6);
}

TEST_F(Commands, ValidationFitsParametersAndResetsDatabaseIndexes)
{
    // Validate checks database indexes against these sizes: five animations and three sounds.
    g_Database.m_vAnime.resize(5);
    g_Database.m_vSound.resize(3);
    // Kind 27 keeps 4 but resets -1 and 5 to 1. Kind 34 is cut to one parameter, and its 3 (past
    // three sounds) becomes 1. Kind 9 with no parameters gets a single 0, and kinds outside the
    // tables end with none. An out-of-range index resets to 1 here and to 0 with the one-entry
    // database below.
    struct Case {
        int bItemCmd, nKind;
        std::vector<int> params, validated;
    } const cases[] = {
        {0, 27, {-1}, {1}},
        {0, 27, {5}, {1}},
        {0, 27, {4}, {4}},
        {1, 12, {9}, {1}},
        {0, 26, {1}, {0}},  // the AnimeSet database holds one entry
        {0, 34, {3, 8, 8}, {1}},
        {0, 35, {2}, {1, 0}},  // the Bgm database holds two entries
        {0, 9, {}, {0}},
        {0, 37, {1, 2}, {}},    // a kind outside the table has no parameters
        {1, 22, {1, 2}, {}},
        {0, 255, {1}, {}},
    };
    for (const Case& c : cases) {
        cEdCommand cmd = MakeCommand(c.nKind, c.params, c.bItemCmd);
        cmd.Validate();
        EXPECT_EQ(Params(cmd), c.validated) << (c.bItemCmd ? "item " : "chara ") << c.nKind;
    }

    // With a one-entry database the reset goes to entry 0.
    g_Database.m_vAnime.resize(1);
    // With one animation, the parameter 3 and m_nAnime 1 are both out of range and reset to 0. The
    // negative m_nSound also becomes 0.
    cEdCommand anime = MakeCommand(27, {3});
    anime.m_nAnime = 1;
    anime.m_nSound = -2;
    anime.Validate();
    EXPECT_EQ(Params(anime), std::vector<int>({0}));
    EXPECT_EQ(anime.m_nAnime, 0);
    EXPECT_EQ(anime.m_nSound, 0);
}

TEST_F(Commands, SwordTimeIsTheSwingOfItsSwordType)
{
    // Sword type 1 gets three positions of time 4 each. Validate replaces the 77 with their sum, 3
    // × 4 = 12.
    g_Database.m_vSwordType.resize(2);
    g_Database.m_vSwordType[1].m_vPositions.resize(3);
    for (cEdSwordPos& pos : g_Database.m_vSwordType[1].m_vPositions) pos.m_nTime = 4;
    cEdCommand sword = MakeCommand(12, {});
    sword.m_nTime = 77;
    sword.m_pShot.reset(new cEdShot());
    sword.m_pShot->m_nMoveType = 1;
    sword.Validate();
    EXPECT_EQ(sword.m_nTime, 12);

    // The sum 20000 + 4 + 4 is above the limit, so the time is capped at 9999.
    g_Database.m_vSwordType[1].m_vPositions[0].m_nTime = 20000;
    sword.Validate();
    EXPECT_EQ(sword.m_nTime, 9999);

    // m_nMoveType selects the sword type. Type 2 is past the two entries, so it resets to 0, and
    // the time then comes from type 0, a default entry, giving 1.
    sword.m_pShot->m_nMoveType = 2;  // past the database: sword type 0
    sword.Validate();
    EXPECT_EQ(sword.m_pShot->m_nMoveType, 0);
    EXPECT_EQ(sword.m_nTime, 1);
}

TEST_F(Commands, PaletteReferencesOutsideThePalettesAreReset)
{
    g_CommonPalette.m_vItem.resize(4);
    m_stage.m_vChara.resize(6);

    cEdCommand shot = MakeCommand(11, {});
    shot.m_pShot.reset(new cEdShot());
    shot.m_pShot->m_nItemSrc = 1;
    shot.m_pShot->m_nItemIdx = 4;
    // An item reference of source 1, index 4 is out of range, so both the source and the index
    // reset to 0.
    shot.ValidatePaletteRefs();
    EXPECT_EQ(shot.m_pShot->m_nItemSrc, 0);
    EXPECT_EQ(shot.m_pShot->m_nItemIdx, 0);

    cEdCommand summon = MakeCommand(14, {});
    summon.m_pShot.reset(new cEdShot());
    summon.m_pShot->m_nSummonSrc = 1;
    // With six stage characters, index 5 is kept while 6 is out of range and resets to 1.
    summon.m_pShot->m_nSummonIdx = 5;
    summon.ValidatePaletteRefs();
    EXPECT_EQ(summon.m_pShot->m_nSummonIdx, 5);
    summon.m_pShot->m_nSummonIdx = 6;
    summon.ValidatePaletteRefs();
    EXPECT_EQ(summon.m_pShot->m_nSummonIdx, 1);

    cEdCommand getItem = MakeCommand(9, {0, -1}, 1);
    // The item kind 9 command's second parameter, -1, is out of range and becomes 1.
    getItem.ValidatePaletteRefs();
    EXPECT_EQ(Params(getItem), std::vector<int>({0, 1}));

    // Commands of a command's own flows are checked too.
    cEdCommand change = MakeCommand(1, {0, 1}, 1);
    change.m_vFlow.resize(1);
    // The nested kind 24 command's index 2 is reset to 1.
    change.m_vFlow[0].m_vCmd.push_back(MakeCommand(24, {1, 2}));
    change.ValidatePaletteRefs();
    EXPECT_EQ(Params(change.m_vFlow[0].m_vCmd[0]), std::vector<int>({1, 1}));

    // Without a registered stage, references into the stage palette are left alone.
    SetStagePaletteSource(nullptr);
    cEdCommand stageItem = MakeCommand(24, {1, 40});
    stageItem.ValidatePaletteRefs();
    EXPECT_EQ(Params(stageItem), std::vector<int>({1, 40}));
}

TEST_F(Commands, TestPlayFlowsAreDroppedOnlyWhereTheProgramSaysSo)
{
    cEdCommand change = MakeCommand(1, {0, 1}, 1);
    change.m_vFlow.resize(3);
    change.m_vFlow[0].m_nId = 1;
    change.m_vFlow[1].m_nId = 2;
    change.m_vFlow[1].m_bTestOnly = 1;
    change.m_vFlow[2].m_nId = 3;
    // Only flow 2 is marked test-only. A normal load keeps all three flows.
    const Bytes bytes = RecordBytes(change);

    cEdCommand editor;
    ASSERT_EQ(LoadRecordBytes(editor, 410, bytes), 1);
    EXPECT_EQ(editor.m_vFlow.size(), 3u);

    // With g_bDropTestOnlyFlows set, the loader skips the marked flow, and the others keep their
    // order: ids 1, then 3.
    g_bDropTestOnlyFlows = 1;
    cEdCommand game;
    ASSERT_EQ(LoadRecordBytes(game, 410, bytes), 1);
    ASSERT_EQ(game.m_vFlow.size(), 2u);
    EXPECT_EQ(game.m_vFlow[0].m_nId, 1);
    EXPECT_EQ(game.m_vFlow[1].m_nId, 3);
}

TEST_F(Commands, EveryLayoutMatchesItsKindsParameterCount)
{
    for (int bItem = 0; bItem <= 1; ++bItem) {
        // Kinds 0 to 40 run past the end of both tables, so out-of-range kinds must agree too,
        // with a count of 0 on both sides.
        for (int nKind = 0; nKind <= 40; ++nKind) {
            const COMMAND_LAYOUT& layout = GetCommandLayout(bItem, nKind);
            EXPECT_EQ(layout.nCount, GetCommandKind(bItem, nKind).nParamCount) << bItem << " " << nKind;
            // Every described parameter must carry a nonempty meaning string.
            for (int i = 0; i < layout.nCount; ++i) EXPECT_NE(layout.pParams[i].pszMeaning[0], '\0');
        }
    }
}

TEST_F(Commands, ParametersReadByMeaningThroughTheLayouts)
{
    // Every referenced database and the common palette get 20 entries, so that the stored values
    // 10 + i stay in range.
    g_Database.m_vPicture.resize(20);
    g_Database.m_vEffect.resize(20);
    g_Database.m_vCharaEffect.resize(20);
    g_Database.m_vScrEffect.resize(20);
    g_Database.m_vSound.resize(20);
    g_Database.m_vBgm.resize(20);
    g_Database.m_vAnime.resize(20);
    g_Database.m_vAnimeSet.resize(20);
    g_CommonPalette.m_vItem.resize(20);
    // Each kind stored with parameter i holding 10 + i; one parameter of each is then read by
    // its meaning.
    struct Case {
        int bItemCmd, nKind, nParam;
        const char* pszMeaning;
    } const cases[] = {
        {0, 9, kTurnFacing, "向き"},
        {0, 10, kJumpMinHeight, "最小ジャンプの高さ"},
        {0, 16, kFlowOpId, "フローID"},
        {0, 17, kClearWorldY, "ワールドマップY"},
        {0, 18, kGameWaitTime, "待ち時間(1/10s)"},
        {0, 19, kMsgShowVariables, "#C1～255. でコモン変数、 #S1～255. でステージ変数を表示"},
        {0, 21, kTargetCharaId, "キャラID"},
        {0, 22, kStatRightState, "右辺のステータス"},
        {0, 22, kStatNoneIfInvincible, "対象キャラ（左辺）が無敵なら無効"},
        {0, 23, kStat2Value, "値"},
        {0, 24, kGetItemIndex, "アイテム"},
        {0, 25, kGraphicOffset, "ズレ"},
        {0, 26, kDatabaseIndex, "アニメセット"},
        {0, 27, kDatabaseIndex, "アニメ"},
        {0, 28, kEffectPause, "一時停止"},
        {0, 29, kPixelEffectLoop, "ループ実行"},
        {0, 30, kPixelEffectIndex, "画面エフェクト"},
        {0, 31, kPictureFront, "キャラより手前に表示"},
        {0, 32, kColorFlashes, "点滅回数"},
        {0, 33, kBackgroundAction, "動作"},
        {0, 34, kDatabaseIndex, "効果音"},
        {0, 35, kBgmLoop, "ループ再生"},
        {1, 1, kFlowChangeId, "フローID"},
        {1, 4, kMsgTime, "時間(1/10s)"},
        {1, 20, kBgmIndex, "BGM"},
    };
    for (const Case& c : cases) {
        const int nCount = GetCommandKind(c.bItemCmd, c.nKind).nParamCount;
        std::vector<int> stored;
        for (int i = 0; i < nCount; ++i) stored.push_back(10 + i);
        // Kind 24's first parameter chooses the palette. The value 0 selects the common palette,
        // whose 20 items keep the stored index in range.
        if (c.nKind == 24 && !c.bItemCmd) stored[0] = 0;  // the common palette
        cEdCommand cmd;
        ASSERT_EQ(LoadRecordBytes(cmd, 410, CommandFile(c.bItemCmd, c.nKind, stored)), 1);
        const COMMAND_LAYOUT& layout = GetCommandLayout(c.bItemCmd, c.nKind);
        ASSERT_LT(c.nParam, layout.nCount);
        EXPECT_STREQ(layout.pParams[c.nParam].pszMeaning, c.pszMeaning) << c.nKind;
        // The layout index for the meaning must be where the value was stored: parameter nParam
        // holds 10 + nParam.
        EXPECT_EQ(cmd.m_vParam.At(c.nParam), 10 + c.nParam) << c.nKind;
    }
    // Options read through their tables.
    const COMMAND_LAYOUT& status = GetCommandLayout(0, 22);
    EXPECT_STREQ(status.pParams[kStatOperation].ppszOptions[5], "÷ X の余り");
    EXPECT_STREQ(GetCommandLayout(1, 2).pParams[kClearDestination].ppszOptions[2], "ワールドクリア");
    EXPECT_STREQ(GetCommandLayout(0, 31).pParams[kPictureShowTime].ppszOptions[1], "ステージ終了まで表示");
    EXPECT_STREQ(g_appszStateFlagValues[5][9], "×100");
    EXPECT_STREQ(g_appszStateFlagValues[3][2], "ON (ブロックに当たる)");
    EXPECT_STREQ(GetCommandLayout(0, 25).pParams[kGraphicSet].ppszOptions[3], "ショット");
}

TEST_F(Commands, DamagedFilesFailTheirLoadAtAnyCut)
{
    cEdCommand cmd = MakeCommand(1, {1, 3}, 1);
    cmd.m_strText = "テキスト";
    cmd.m_pMove.reset(new cEdMove());
    cmd.m_pShot.reset(new cEdShot());
    cmd.m_vFlow.resize(1);
    cmd.m_vFlow[0].m_vCond.resize(1);
    cmd.m_vFlow[0].m_vKeyCond.resize(1);
    cmd.m_vFlow[0].m_vCmd.push_back(MakeCommand(19, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const Bytes whole = RecordBytes(cmd);
    // Each cut of the file at 5-byte steps, from empty up to just short of the whole, must fail
    // the load and return 0.
    for (size_t nLength = 0; nLength < whole.size(); nLength += 5) {
        cEdCommand read;
        EXPECT_EQ(LoadRecordBytes(read, 410, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(nLength))), 0)
            << nLength;
    }
    // A parameter count the file cannot hold.
    Bytes huge = whole;
    // The parameter count is the int before the last two parameter ints: 4 × 2 bytes and then 4
    // more back from the end. Setting its top byte (offset +3 in little-endian order) to 0x40
    // gives a count over a billion, which the remaining bytes cannot hold.
    const size_t nCountAt = whole.size() - 4 * 2 - 4;
    huge[nCountAt + 3] = 0x40;
    cEdCommand read;
    EXPECT_EQ(LoadRecordBytes(read, 410, huge), 0);
}
