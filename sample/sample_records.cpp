/*
 * Builds the sample project's records in memory, namely a database of one animation set, sounds
 * and music, a system record, a common palette of blocks, characters and items, one 40 × 15 stage
 * and a world map, and saves them as data files. WriteSampleRecords first installs the sample
 * database and palette in the globals through cGlobalRecordsScope, so every save runs while they
 * are in place. When WriteSampleRecords returns, the scope's destructor puts the previous globals
 * back. Each save result goes through one check lambda, which keeps the first failing path and
 * still lets the remaining saves run. SampleTitleMenu is separate and only reads captions from a
 * default system record.
 */
#include "sample_records.h"

#include "database.h"
#include "editconfig.h"
#include "editor_records.h"
#include "palette.h"
#include "prjoption.h"
#include "sample_pictures.h"
#include "stage.h"
#include "system.h"
#include "valinfo.h"
#include "worldmap.h"

namespace {

// Flow triggers, keys and directions by their rows in the vocabulary tables.
enum { kTriggerAlways = 0 };
// These values are bare row numbers, so each must match the order of its vocabulary table.
enum { kKeyLeft = 1, kKeyRight = 2, kKeyZ = 11 };
enum { kKeyPressed = 1 };
enum { kDirLeft = 2, kDirRight = 3, kDirUp = 6, kDirDown = 7 };
enum { kMoveLine = 2, kMoveGroundTurn = 3, kJump = 10 };
enum { kItemStageClear = 2, kItemStatus = 7 };  // item-command kinds
enum { kHeroAnimeSet = 1 };

cEdDatabase SampleDatabase()
{
    cEdDatabase db;
    cEdAnimeSet set;
    set.m_strName = "サンプル";
    // Replaces a state's frames with one frame per listed number, each lasting one time unit.
    auto frames = [](cEdAnime& anime, std::initializer_list<int> frameNumbers) {
        anime.m_vFrames.clear();
        for (int n : frameNumbers) {
            cEdAnimeFrame frame;
            frame.m_nFrame = n;
            frame.m_nTime = 1;  // 0.1 s
            anime.m_vFrames.push_back(frame);
        }
    };
    frames(set.m_vStates[0], {0});     // 立ち
    frames(set.m_vStates[1], {1, 2});  // 立ち移動
    frames(set.m_vStates[2], {1, 2});  // 飛行
    frames(set.m_vStates[3], {1, 2});  // 飛行移動
    // Every sample character refers to this set through kHeroAnimeSet.
    db.m_vAnimeSet.push_back(set);

    // A generic lambda, so the same code fills sound and music entries with a name and a path
    // relative to the project folder.
    auto file = [](auto& entry, const char* pszName, const char* pszPath) {
        entry.m_strName = pszName;
        entry.m_strPath = pszPath;
    };
    // Resized to three before indexing, so kJumpSound and kPickUpSound must be below 3; entries
    // not named here keep their defaults.
    db.m_vSound.resize(3);
    file(db.m_vSound[kJumpSound], "ジャンプ", "wave\\jump.wav");
    file(db.m_vSound[kPickUpSound], "アイテム取得", "wave\\pickup.wav");
    db.m_vBgm.resize(3);
    file(db.m_vBgm[kTitleBgm], "タイトル", "bgm\\title.ogg");
    file(db.m_vBgm[kStageBgm], "ステージ", "bgm\\stage.mid");
    // The files hold what the Editor saves: entry 0 of the typed effects is "no effect".
    db.ResetEffectNone();
    return db;
}

cEdSystem SampleSystem()
{
    cEdSystem sys;
    sys.m_strTitle = kSampleTitle;
    // Every system music slot is set to the title tune.
    for (int& n : sys.m_vnBgm) n = kTitleBgm;
    // System sounds by their rows: cursor, decide, cancel, error, damage, stage clear.
    const struct {
        int nRow;
        const char* pszPath;
    } kSounds[] = {{0, "wave\\cursor.wav"}, {1, "wave\\decide.wav"}, {2, "wave\\cancel.wav"},
                   {3, "wave\\error.wav"},  {7, "wave\\damage.wav"}, {14, "wave\\clear.wav"}};
    // Only the listed rows get a path; the other rows keep what a default cEdSystem holds.
    for (const auto& s : kSounds) sys.m_vstrSE[static_cast<size_t>(s.nRow)] = s.pszPath;
    sys.m_nChallengeWorlds = 1;
    return sys;
}

cEdBlock SampleBlock(const char* pszName, int nGraphic)
{
    cEdBlock block;
    block.m_strName = pszName;
    block.m_nGraphic = static_cast<short>(nGraphic);
    return block;
}

cEdKeyCond HeldKey(int nKey)
{
    // Marks only nKey as pressed; KeyFlow uses this to make a flow that answers one key.
    cEdKeyCond key;
    key.m_vKey[static_cast<size_t>(nKey)] = kKeyPressed;
    key.m_nPressMin = 1;
    key.m_nPressMax = 1;
    key.m_bPressEndless = 1;
    return key;
}

cEdCommand LineMove(int nDir, int nTime, int nSpeed)
{
    // A straight move for nTime units at nSpeed in one given direction, with its move record
    // attached through m_pMove.
    cEdCommand cmd;
    cmd.m_nKind = kMoveLine;
    cmd.m_nTime = static_cast<short>(nTime);
    cmd.m_pMove.reset(new cEdMove());
    cmd.m_pMove->m_nDirType = 0;  // "方向で指定"
    cmd.m_pMove->m_nDir = static_cast<BYTE>(nDir);
    cmd.m_pMove->m_nSpecType = 0;  // "時間と速度を指定"
    cmd.m_pMove->m_nSpeed = static_cast<short>(nSpeed);
    return cmd;
}

// Commands are stored in the order given; Flier passes two, up then down.
cEdFlow AlwaysFlow(std::initializer_list<cEdCommand> commands)
{
    cEdFlow flow;
    flow.m_nTrigger = kTriggerAlways;
    for (const cEdCommand& cmd : commands) flow.m_vCmd.push_back(cmd);
    return flow;
}

cEdFlow KeyFlow(int nKey, int bHoldRepeat, const cEdCommand& cmd)
{
    cEdFlow flow = AlwaysFlow({cmd});
    // Stored as a byte: Hero passes 1 for both walking flows and 0 for the jump.
    flow.m_bHoldRepeat = static_cast<BYTE>(bHoldRepeat);
    flow.m_vKeyCond.push_back(HeldKey(nKey));
    return flow;
}

cEdChara SampleChara(const char* pszName, int nGraphic)
{
    cEdChara chara;
    chara.m_strName = pszName;
    chara.m_nGraphic = static_cast<short>(nGraphic);
    // All sample characters share the one animation set built in SampleDatabase.
    chara.m_nAnimeSet = kHeroAnimeSet;
    chara.m_bFixFacing = 0;
    return chara;
}

cEdChara Hero()
{
    cEdChara hero = SampleChara("主人公", kHeroGraphic);
    hero.m_nControl = 0;
    hero.m_nForce = 0;
    hero.m_nHp = 10;
    // The right and left arrows each give a one-unit line move at speed 20.
    hero.m_vFlow.push_back(KeyFlow(kKeyRight, 1, LineMove(kDirRight, 1, 20)));
    hero.m_vFlow.push_back(KeyFlow(kKeyLeft, 1, LineMove(kDirLeft, 1, 20)));
    cEdCommand jump;
    jump.m_nKind = kJump;
    jump.m_vParam.assign({1, 0, 6, 0, 1});  // height by the key, up to 6 half blocks
    jump.m_nSound = kJumpSound;
    hero.m_vFlow.push_back(KeyFlow(kKeyZ, 0, jump));
    return hero;
}

cEdChara Enemy(const char* pszName, int nGraphic)
{
    cEdChara enemy = SampleChara(pszName, nGraphic);
    enemy.m_nForce = 1;
    enemy.m_nBodyPower = 2;
    return enemy;
}

cEdChara Walker()
{
    cEdChara walker = Enemy("スライム", kWalkerGraphic);
    cEdCommand turn;
    turn.m_nKind = kMoveGroundTurn;
    turn.m_nTime = 10;
    turn.m_pMove.reset(new cEdMove());
    turn.m_pMove->m_nSpeed = 5;
    walker.m_vFlow.push_back(AlwaysFlow({turn}));
    return walker;
}

cEdChara Flier()
{
    cEdChara flier = Enemy("コウモリ", kFlierGraphic);
    flier.m_nFly = 1;  // "ON (ブロックをすり抜ける)"
    // The two moves mirror each other: ten units at speed 5 up, then the same down.
    flier.m_vFlow.push_back(AlwaysFlow({LineMove(kDirUp, 10, 5), LineMove(kDirDown, 10, 5)}));
    return flier;
}

cEdItem SampleItem(const char* pszName, int nGraphic, int nItemKind, std::initializer_list<int> params)
{
    cEdItem item;
    item.m_strName = pszName;
    item.m_nGraphic = static_cast<short>(nGraphic);
    cEdCommand cmd;
    // The flag marks this as an item command, so nItemKind is one of the item-command kinds such
    // as kItemStatus or kItemStageClear.
    cmd.m_bItemCmd = 1;
    cmd.m_nKind = static_cast<BYTE>(nItemKind);
    cmd.m_vParam.assign(params);
    item.m_vCmd.push_back(cmd);
    return item;
}

// Status operation on the taker's HP: "ステータス", its own HP, "＋", the constant n.
cEdItem StatusItem(const char* pszName, int nGraphic, int nAdd)
{
    // nAdd sits at index 7 of the 18 parameters; the heart passes 5.
    cEdItem item = SampleItem(pszName, nGraphic, kItemStatus, {0, 0, 0, 0, 1, 1, 0, nAdd, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    item.m_nSound = kPickUpSound;
    return item;
}

// Common palette entries, by index (0 is reserved).
enum { kPltGround = 1, kPltDirt, kPltBrick, kPltStone, kPltQuestion };
enum { kPltHero = 1, kPltWalker, kPltFlier };
enum { kPltHeart = 1, kPltCoin, kPltFlag };

cEdPalette SampleCommonPalette()
{
    cEdPalette palette;
    // resize(1) leaves exactly one default entry whatever the list held, so index 0 stays reserved
    // and the pushes below land on the kPlt numbers: ground 1, dirt 2, brick 3, stone 4, question
    // 5.
    palette.m_vBlock.resize(1);
    palette.m_vBlock.push_back(SampleBlock("地面", kGroundBlock));
    palette.m_vBlock.push_back(SampleBlock("土", kDirtBlock));
    palette.m_vBlock.push_back(SampleBlock("レンガ", kBrickBlock));
    palette.m_vBlock.push_back(SampleBlock("石", kStoneBlock));
    palette.m_vBlock.push_back(SampleBlock("？ブロック", kQuestionBlock));
    palette.m_vChara.resize(1);
    palette.m_vChara.push_back(Hero());
    palette.m_vChara.push_back(Walker());
    palette.m_vChara.push_back(Flier());
    palette.m_vItem.resize(1);
    palette.m_vItem.push_back(StatusItem("ハート", kHeartItem, 5));
    // The coin has a sound but no command, unlike the heart and the flag.
    cEdItem coin;
    coin.m_strName = "コイン";
    coin.m_nGraphic = kCoinItem;
    coin.m_nSound = kPickUpSound;
    palette.m_vItem.push_back(coin);
    palette.m_vItem.push_back(SampleItem("ゴール", kFlagItem, kItemStageClear, {2, 0, 0, 0, 0}));  // ワールドクリア
    return palette;
}

constexpr int kStageWidth = 40, kStageHeight = 15;

cEdStage SampleStage(const cEdPalette& palette)
{
    cEdStage stage;
    stage.SetSize(kStageWidth, kStageHeight, 0, 0);
    stage.m_strName = "サンプル";
    stage.m_nBgm = kStageBgm;
    cEdStageBack back;
    back.m_bShown = 1;
    back.m_strPicture = "bmp\\back\\Hills.bmp";
    // assign replaces any default backgrounds with this single one.
    stage.m_vBack.assign(1, back);

    // Cells are addressed through CellIndex; n must be one of the kPlt numbers, an index into the
    // palette lists built above.
    auto block = [&](int x, int y, int n) { stage.m_vBlock[static_cast<size_t>(stage.CellIndex(x, y))] = palette.m_vBlock[static_cast<size_t>(n)]; };
    auto chara = [&](int x, int y, int n) {
        cEdChara c = palette.m_vChara[static_cast<size_t>(n)];
        stage.PutCharaAt(stage.CellIndex(x, y), c);
    };
    auto item = [&](int x, int y, int n) { stage.m_vItem[static_cast<size_t>(stage.CellIndex(x, y))] = palette.m_vItem[static_cast<size_t>(n)]; };

    // Rows 13 and 14 are the bottom two of the 15: ground on top and dirt below, across all 40
    // columns.
    for (int x = 0; x < kStageWidth; ++x) {
        block(x, 13, kPltGround);
        block(x, 14, kPltDirt);
    }
    // Brick platforms one row above the hero's head: a jump of two cells lands on them, and
    // the floor below stays free for walking.
    const int kPlatforms[][2] = {{8, 12}, {17, 20}, {24, 29}, {32, 34}};
    for (const auto& p : kPlatforms)
        for (int x = p[0]; x <= p[1]; ++x) block(x, 11, kPltBrick);
    // The hero stands on row 12, just above the ground; the walkers start on row 10, above the
    // row-11 platforms (x 10 over 8–12, x 26 over 24–29), and the flier is over 32–34.
    chara(2, 12, kPltHero);
    chara(10, 10, kPltWalker);
    chara(26, 10, kPltWalker);
    chara(33, 7, kPltFlier);
    // The heart rests over the 17–20 platform; the flag stands on the ground at x 37 of 40.
    item(18, 10, kPltHeart);
    item(37, 12, kPltFlag);
    return stage;
}

cEdWorldMap SampleWorldMap()
{
    cEdWorldMap map;
    map.m_strName = "サンプルワールド";
    map.m_bUseBackPicture = 1;
    map.m_strBackPicture = "bmp\\WorldBack.bmp";
    map.m_nStartX = 9;
    map.m_nStartY = 7;
    // Chip i uses graphic i, so the chip enumeration must follow the chip sheet's order; water,
    // tree, hill and rock are marked impassable.
    for (size_t i = 0; i < map.m_vChips.size(); ++i) {
        cEdWorldChip& chip = map.m_vChips[i];
        chip.m_nGraphic = static_cast<int>(i);
        chip.m_bImpassable = i == kWaterChip || i == kTreeChip || i == kHillChip || i == kRockChip;
        chip.m_strLabel = chip.m_bImpassable ? "通行不可" : "通行可";
    }
    // The row stride is 1 << m_nPitchShift, not m_nWidth.
    auto cell = [&map](int x, int y) -> int& { return map.m_vnCells[static_cast<size_t>((y << map.m_nPitchShift) + x)]; };
    for (int y = 0; y < map.m_nHeight; ++y) {
        for (int x = 0; x < map.m_nWidth; ++x) {
            // A border two cells deep is water; inside it, cells where 7x + 3y is a multiple of 11
            // get flowers, for example x = 3, y = 4 gives 33.
            const bool bWater = x < 2 || y < 2 || x >= map.m_nWidth - 2 || y >= map.m_nHeight - 2;
            cell(x, y) = bWater ? kWaterChip : (x * 7 + y * 3) % 11 == 0 ? kFlowerChip : kGrassChip;
        }
    }
    const int kTrees[][2] = {{4, 4}, {5, 4}, {4, 10}, {15, 3}, {16, 10}, {6, 9}, {12, 11}, {14, 4}};
    for (const auto& t : kTrees) cell(t[0], t[1]) = kTreeChip;
    // The road runs from the start cell (9, 7) east to x 13, where the world event is placed.
    for (int x = 9; x <= 13; ++x) cell(x, 7) = kRoadChip;

    cEdWorldEvent world;
    world.m_strName = "ワールド1";
    cEdWorldEventPage& page = world.m_vPages[0];
    page.m_nType = 0;
    page.m_nGraphic = kCastleEvent;
    page.m_nWorldNo = 1;
    page.m_bPassableUncleared = 0;
    page.m_bPlayableAfterClear = 1;
    page.m_nGameClear = 2;  // "タイトルへ戻る"
    page.m_strWorldName = "はじまりの城";
    // The same stage path that the Editor config below names as its last stage.
    page.m_strStartStage = kSampleStagePath;
    map.PutEvent(world, 13, 7);
    return map;
}

// Puts the sample's records in place of the global ones that saving validates against.
class cGlobalRecordsScope {
public:
    // The previous globals are copied out before being replaced and are written back by the
    // destructor, so they are restored however the enclosing function is left.
    cGlobalRecordsScope(const cEdDatabase& db, const cEdPalette& palette)
        : m_database(g_Database), m_palette(g_CommonPalette), m_form(GetStageForm()), m_pOptions(g_pPrjOption),
          m_nVersion(g_nAppVersion)
    {
        g_Database = db;
        g_CommonPalette = palette;
        SetStageForm(eStageForm::Grids);
        // Project options are cleared while the scope lasts, and the version is set to 410,
        // matching the .stg4_410 names of the stage files saved below.
        g_pPrjOption = nullptr;
        g_nAppVersion = 410;
    }
    ~cGlobalRecordsScope()
    {
        g_Database = m_database;
        g_CommonPalette = m_palette;
        SetStageForm(m_form);
        g_pPrjOption = m_pOptions;
        g_nAppVersion = m_nVersion;
    }

private:
    cEdDatabase m_database;
    cEdPalette m_palette;
    eStageForm m_form;
    cEdPrjOption* m_pOptions;
    int m_nVersion;
};

}  // namespace

const char* const* SampleTitleMenu()
{
    // A default cEdSystem supplies the captions; apsz is refilled on each call and points into
    // this static record.
    static const cEdSystem sys;
    static const char* apsz[kTitleMenuCount];
    for (int i = 0; i < kTitleMenuCount; ++i) apsz[i] = sys.m_vTitleMenu[static_cast<size_t>(i)].m_strCaption.GetStr();
    return apsz;
}

bool WriteSampleRecords(const std::string& folder, std::string* pError)
{
    // The scope copies db into g_Database, and the database files below are saved from that
    // global.
    const cEdDatabase db = SampleDatabase();
    cEdPalette palette = SampleCommonPalette();
    const cGlobalRecordsScope scope(db, palette);
    const std::string data = folder + "\\data\\";
    bool bOk = true;
    // Only the first failing path is kept, and later saves still run. pError is written only when
    // a save fails, and it must not be null then.
    auto check = [&](int nResult, const std::string& path) {
        if (!nResult && bOk) {
            *pError = path;
            bOk = false;
        }
    };

    // Each list of the installed database goes to its own file under data\database, named by
    // ForEachList; the third argument is unused.
    g_Database.ForEachList([&](auto& v, const char* pszFileName, int) {
        const std::string path = data + "database\\" + pszFileName;
        check(SaveDatabaseFile(v, path.c_str()), path);
    });
    cEdSystem sys = SampleSystem();
    check(sys.Save((data + "System.dat").c_str()), data + "System.dat");
    cEdPrjOption options;
    check(options.Save((data + "PrjOption.dat").c_str()), data + "PrjOption.dat");
    // One default entry for each of the kCommonVariableCount common variables.
    const cVector<cEdValInfo> vValInfo(kCommonVariableCount);
    check(SaveValInfoFile(vValInfo, (data + "GValInfo.dat").c_str()), data + "GValInfo.dat");
    check(palette.Save((data + "CommonPalette.cplt4").c_str()), data + "CommonPalette.cplt4");
    cEdWorldMap map = SampleWorldMap();
    check(map.Save((data + "WorldMap.dat").c_str()), data + "WorldMap.dat");

    // Default.stg4_410 is a stage in its default state; the sample stage is then saved twice from
    // the same record, as Sample and c01-1.
    cEdStage blank;
    check(blank.Save((data + "stg4\\Default.stg4_410").c_str()), data + "stg4\\Default.stg4_410");
    cEdStage stage = SampleStage(palette);
    for (const char* pszName : {"Sample", "c01-1"}) {
        const std::string path = data + "stg4\\" + pszName + ".stg4_410";
        check(stage.Save(path.c_str()), path);
    }

    cEditConfig config;
    config.m_strLastStagePath = kSampleStagePath;
    // The Editor's config goes in e_data beside data and names the sample stage as the last one
    // opened.
    const std::string configPath = folder + "\\e_data\\EditConfig.dat";
    check(config.Save(configPath.c_str()), configPath);
    // True only if every save above succeeded; the globals are restored after this line, when the
    // scope is destroyed.
    return bOk;
}
