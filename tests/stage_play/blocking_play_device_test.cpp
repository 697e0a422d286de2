// The commands that hold the stage, played on the sample project's stage in a window on
// Direct3D and on DirectDraw: a character's flow shows a message, an effect and a picture
// that run by themselves, then holds a game wait, a message until decide, an effect and a
// picture with "一時停止". Sixteen characters run a looping character effect of each kind
// meanwhile. Every frame the pause thread draws is recorded: each hold lasts exactly its
// frames with only its own object held and drawn on top, the frozen stage's effects and
// items do not move, and each hold lets go of its own object and surface only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor_fixture.h"
#include "command_layout.h"
#include "effect_inst.h"
#include "effect_vocab.h"
#include "file_bytes.h"
#include "file_entry.h"
#include "font.h"
#include "game_globals.h"
#include "msg_text.h"
#include "sample_records.h"
#include "shown_stage.h"
#include "stage_anims.h"

namespace {

enum { kPltWalker = 2 };
constexpr int kFloorRow = 12, kPresenterCol = 19, kFirstEffectCol = 3;
constexpr int kHeldEffect = 1, kLongEffect = 2;  // Effect entries the test adds
constexpr int kCommonVar = 1, kCommonValue = 42;
constexpr int kMessageDraws = 20;  // decide is pressed after the held message's 20th frame
constexpr int kSeDecide = 1, kSeMessage = 11;
const char kEffectBmp[] = "bmp\\effect\\Hold.bmp";
const char kPictureBmp[] = "bmp\\picture\\Hold.bmp";
const DWORD kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

enum { kHoldWait, kHoldMessage, kHoldEffect, kHoldPicture };  // the pause request's kinds

// Two 32 x 32 frames side by side: red, then green.
void WriteEffectBitmap()
{
    std::vector<Rgb> pixels(64 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) pixels[static_cast<size_t>(y * 64 + x)] = x < 32 ? Rgb{255, 0, 0} : Rgb{0, 255, 0};
    WriteAllBytes(kEffectBmp, MakeBmp24(64, 32, pixels));
}

cEdEffect EffectEntry(std::initializer_list<int> times)
{
    cEdEffect e;
    e.m_strPath.Set(kEffectBmp);
    e.m_nWidth = e.m_nHeight = 32;
    int nFrame = 0;
    for (int t : times) {
        cEdEffectFrame frame;
        frame.m_nFrame = nFrame++;
        frame.m_nTime = t;
        e.m_vFrames.push_back(frame);
    }
    return e;
}

cEdCommand Command(int nKind, std::initializer_list<std::pair<int, int>> params)
{
    cEdCommand cmd = MakeCommand(nKind);
    for (const auto& p : params) cmd.m_vParam[static_cast<size_t>(p.first)] = p.second;
    return cmd;
}

// The effect-character flow's commands: three items that run by themselves (a message of the
// literal value at screen cell (1, 3), the long effect at cell (1, 8), the picture at cell
// (12, 1), each for 100 tenths), then the four holds at the screen centre, then a long wait.
std::vector<cEdCommand> PresenterCommands()
{
    enum { kShowTimed = 2, kAtScreenCell = 3 };
    cEdCommand literal = Command(19, {{kMsgPosition, kPlaceScreenCell}, {kMsgX, 1}, {kMsgY, 3},
                                      {kMsgShowTime, kShowTimed}, {kMsgTime, 100}});
    literal.m_strText.Set(std::to_string(kCommonValue).c_str());
    cEdCommand held = Command(19, {{kMsgPosition, kPlaceCentre}, {kMsgPause, 1}, {kMsgShowVariables, 1}});
    held.m_strText.Set(("#C" + std::to_string(kCommonVar)).c_str());
    return {
        literal,
        Command(28, {{kEffectIndex, kLongEffect}, {kEffectPosition, kAtScreenCell}, {kEffectX, 1}, {kEffectY, 8},
                     {kEffectScale, 100}}),
        Command(31, {{kPictureIndex, 1}, {kPicturePosition, kAtScreenCell}, {kPictureX, 12}, {kPictureY, 1},
                     {kPictureScale, 100}, {kPictureShowTime, kShowTimed}, {kPictureTime, 100}}),
        Command(18, {{kGameWaitTime, 5}}),
        held,
        Command(28, {{kEffectIndex, kHeldEffect}, {kEffectScale, 100}, {kEffectPause, 1}}),
        Command(31, {{kPictureIndex, 1}, {kPictureScale, 100}, {kPictureShowTime, kShowTimed}, {kPictureTime, 3},
                     {kPicturePause, 1}}),
        MakeCommand(1, 600),
    };
}

// What one frame drawn while the stage is held shows.
struct HeldFrame {
    int nKind = -1;
    const void* pHeld = nullptr;
    size_t nHeld = 0, nMsgs = 0, nEffects = 0, nPictures = 0;
    size_t nMsgSurfaces = 0, nPictureSurfaces = 0;
    std::vector<double> effectCounters;  // the looping character effects' progress, by kind
    DWORD centre = 0;
    int nRead = 0;
};

// The character effects' progress in the order of their kinds (1 .. 16): -1 for a kind no
// character shows, -2 for one whose effect has gone.
std::vector<double> EffectCounters()
{
    std::vector<double> counters(kCharaEffectTypeCount + 1, -1.0);
    for (const cComChara& chara : g_CharaList) {
        const int k = chara.m_Entry.m_nStartEffect;
        if (k < 1 || k > kCharaEffectTypeCount) continue;
        counters[static_cast<size_t>(k)] = chara.m_CharaEffect.m_nEffect == k ? chara.m_CharaEffect.m_dProgress : -2.0;
    }
    counters.erase(counters.begin());
    return counters;
}

class BlockingPlay : public ShownStageTest {
protected:
    void SetUp() override
    {
        ShownStageTest::SetUp();
        if (HasFatalFailure()) return;
        // One CharaEffect entry of each kind with its defaults; an effect of 1 + 2 tenths and
        // one of 100 tenths from a bitmap made here; one picture.
        g_Database.m_vCharaEffect.resize(kCharaEffectTypeCount + 1);
        for (int k = 1; k <= kCharaEffectTypeCount; ++k) {
            cEdCharaEffect& e = g_Database.m_vCharaEffect[static_cast<size_t>(k)];
            e.m_nType = k;
            for (int p = 0; p < kEffectParamCount; ++p) e.m_anParam[p] = GetCharaEffectParam(k, p).nDefault;
        }
        g_Database.CopySpareEffectTables();
        BuildCharaEffectTemplates(&g_CharaEffectTemplate, &g_CharaEffectTemplateRev);
        WriteEffectBitmap();
        g_Database.m_vEffect.resize(kHeldEffect);
        g_Database.m_vEffect.push_back(EffectEntry({1, 2}));
        g_Database.m_vEffect.push_back(EffectEntry({100, 100}));
        BuildEffectFrames(g_Database, &g_EffectFrames);
        WriteAllBytes(kPictureBmp, MakeBmp24(48, 24, std::vector<Rgb>(48 * 24, Rgb{0, 0, 255})));
        g_Database.m_vPicture.resize(1);
        cEdPicture picture;
        picture.m_strPath.Set(kPictureBmp);
        g_Database.m_vPicture.push_back(picture);

        ASSERT_TRUE(DDCreateOffScreen(&m_window, 64, 64, 0, 0, 0, 0));
        m_font.Create("ＭＳ ゴシック", 0, 15, 16, 16, 255, &m_window, 1, 16, nullptr);
        g_pMsgFont = &m_font;
    }
    void TearDown() override
    {
        m_play.reset();
        g_pMsgFont = nullptr;
        m_font.Release();
        DDReleaseSurface(&m_window);
        ShownStageTest::TearDown();
    }
    // The sample's stage without its walkers, flier and heart: player 1 at column 2, the
    // sixteen effect characters standing from column 3, the presenter at column 19.
    cEdStage HoldStage()
    {
        cEdStage stage;
        EXPECT_EQ(stage.LoadFile(kSampleStagePath), 1);
        auto cell = [&](int c, int r) { return static_cast<size_t>(stage.CellIndex(c, r)); };
        stage.m_bShowReady = stage.m_bShowStageNo = stage.m_bStatusWindow = 0;
        for (auto rc : {std::make_pair(10, 10), std::make_pair(26, 10), std::make_pair(33, 7)})
            stage.m_vChara[cell(rc.first, rc.second)] = cEdChara();
        stage.m_vItem[cell(18, 10)] = cEdItem();
        stage.m_vItem[cell(37, 12)] = cEdItem();
        cEdChara stander = g_CommonPalette.m_vChara[kPltWalker];
        stander.m_nHp = 100;
        stander.m_vFlow.assign(1, MakeFlow(0, {MakeCommand(1, 10)}));
        for (int k = 1; k <= kCharaEffectTypeCount; ++k) {
            cEdChara chara = stander;
            chara.m_nStartEffect = static_cast<short>(k);
            chara.m_nStartEffectMode = 0;
            chara.m_bStartEffectLoop = 1;
            stage.PutCharaAt(stage.CellIndex(kFirstEffectCol + k - 1, kFloorRow), chara);
        }
        cEdChara presenter = stander;
        const std::vector<cEdCommand> cmds = PresenterCommands();
        presenter.m_vFlow.assign(1, MakeFlow(0, {}));
        for (const cEdCommand& cmd : cmds) presenter.m_vFlow[0].m_vCmd.push_back(cmd);
        stage.PutCharaAt(stage.CellIndex(kPresenterCol, kFloorRow), presenter);
        return stage;
    }

    DDSURFACEDATA m_window = {};
    cFont m_font;
};

TEST_P(BlockingPlay, EachHoldLastsItsFramesAndLetsGoOnlyItsOwnObject)
{
    const cEdStage stage = HoldStage();
    if (HasFailure()) return;
    m_play = std::make_unique<cStagePlay>();
    cStagePlay& play = *m_play;
    cScriptedHost& host = play.m_Host;
    host.m_bShown = true;
    std::vector<HeldFrame> held;  // every frame the pause thread drew
    int nMessageDraws = 0;
    play.OnDrawn([&] {
        if (!thPause.RunPending() || thPause.GetId() != GetCurrentThreadId()) return;
        cSceneStage& scene = play.Scene();
        HeldFrame f;
        f.nKind = scene.m_Wait.nKind;
        f.pHeld = scene.m_WaitObjList.empty() ? nullptr : scene.m_WaitObjList.back();
        f.nHeld = scene.m_WaitObjList.size();
        f.nMsgs = scene.m_MsgList.size();
        f.nEffects = scene.m_EffectList.size();
        f.nPictures = scene.m_PictureList.size();
        f.nMsgSurfaces = g_MsgSurface.size();
        f.nPictureSurfaces = g_PictureSurface.size();
        f.effectCounters = EffectCounters();
        const std::vector<DWORD> px = ShownPixels(320, 240, 1, 1);
        f.centre = px.empty() ? 0 : px[0] & 0xFFFFFF;
        f.nRead = host.m_nRead;
        if (f.nKind == kHoldMessage) {
            // Both message surfaces: the literal value's and the held one's expanded "#C1".
            EXPECT_EQ(g_MsgSurface.size(), 2u);
            if (g_MsgSurface.size() == 2) {
                EXPECT_GT(g_MsgSurface.front().nWidth, 2);
                EXPECT_EQ(g_MsgSurface.back().nWidth, g_MsgSurface.front().nWidth);
                EXPECT_EQ(g_MsgSurface.back().nHeight, g_MsgSurface.front().nHeight);
            }
            // Decide is pressed on the read after the held message's 20th frame.
            if (++nMessageDraws == kMessageDraws) host.m_Script = {{host.m_nRead, 0, 0}, {1, 0, kButtonDecide}};
        }
        held.push_back(f);
    });
    play.Start(stage, FALSE, 3);
    g_SaveData.m_vCommonVars.At(kCommonVar) = kCommonValue;

    // Play until three frames after the held picture; player 1's height after each frame
    // once the message has been answered.
    double dYBeforeDecide = 0.0;
    std::vector<double> yAfterDecide;
    std::vector<std::vector<double>> playCounters;
    int nAfter = -1;
    for (int i = 0; i < 200 && nAfter < 3; ++i) {
        play.Frame();
        playCounters.push_back(EffectCounters());
        if (nMessageDraws < kMessageDraws) dYBeforeDecide = play.Player().m_dY;
        else yAfterDecide.push_back(play.Player().m_dY);
        if (nAfter >= 0 || (!held.empty() && held.back().nKind == kHoldPicture)) ++nAfter;
    }
    ASSERT_EQ(nAfter, 3) << held.size() << " frames held";

    // The pause thread's frames in runs of one hold each (one read a frame; the read that
    // ends a hold draws nothing).
    std::vector<std::vector<HeldFrame>> runs;
    for (const HeldFrame& f : held) {
        if (runs.empty() || runs.back().back().nRead + 1 != f.nRead) runs.emplace_back();
        runs.back().push_back(f);
    }
    ASSERT_EQ(runs.size(), 4u);
    const struct {
        int nKind;
        size_t nFrames;  // drawn while held; the next read ends the hold
        size_t nDrawnOn;  // the frames that show the held object
        size_t nMsgSurfaces, nPictureSurfaces;
        DWORD firstCentre, lastCentre;  // 0: the frozen stage shows there
    } expected[] = {
        {kHoldWait, 30, 30, 1, 1, 0, 0},                    // 5 tenths
        {kHoldMessage, kMessageDraws, kMessageDraws, 2, 1, 0, 0},  // until decide
        // 1 + 2 tenths; the animation's first tick is counted as it starts, so its frames show
        // 5 and 12 times and it ends itself in the last frame, which the stage draws without it.
        {kHoldEffect, 18, 17, 1, 1, kRed, kGreen},
        {kHoldPicture, 18, 18, 1, 2, kBlue, kBlue},  // 3 tenths
    };
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::vector<HeldFrame>& run = runs[r];
        SCOPED_TRACE("hold " + std::to_string(r));
        EXPECT_EQ(run.size(), expected[r].nFrames);
        const HeldFrame& first = run.front();
        for (size_t i = 0; i < run.size(); ++i) {
            const HeldFrame& f = run[i];
            EXPECT_EQ(f.nKind, expected[r].nKind);
            const bool bShown = i < expected[r].nDrawnOn;
            EXPECT_EQ(f.nHeld, bShown ? 1u : 0u) << "frame " << i;
            EXPECT_EQ(f.pHeld, bShown ? first.pHeld : nullptr) << "frame " << i;
            EXPECT_EQ(f.nMsgs, 1u);
            EXPECT_EQ(f.nEffects, 1u);
            EXPECT_EQ(f.nPictures, 1u);
            EXPECT_EQ(f.nMsgSurfaces, expected[r].nMsgSurfaces);
            EXPECT_EQ(f.nPictureSurfaces, expected[r].nPictureSurfaces);
            EXPECT_EQ(f.effectCounters, first.effectCounters) << "the held stage's character effects stand still";
        }
        const HeldFrame& lastShown = run[expected[r].nDrawnOn - 1];
        if (expected[r].firstCentre) {
            EXPECT_EQ(first.centre, expected[r].firstCentre) << std::hex << first.centre;
            EXPECT_EQ(lastShown.centre, expected[r].lastCentre) << std::hex << lastShown.centre;
        }
        for (const HeldFrame& f : run) {
            if (&f - &run.front() < static_cast<long>(expected[r].nDrawnOn) && expected[r].firstCentre) continue;
            EXPECT_NE(f.centre, kRed);
            EXPECT_NE(f.centre, kGreen);
            EXPECT_NE(f.centre, kBlue);
        }
        for (double c : first.effectCounters) EXPECT_GE(c, 0.0) << "every kind still runs";
    }

    // After the holds the items that run by themselves are still there with their surfaces
    // only; nothing is held.
    cSceneStage& scene = play.Scene();
    EXPECT_TRUE(scene.m_WaitObjList.empty());
    EXPECT_EQ(scene.m_MsgList.size(), 1u);
    EXPECT_EQ(scene.m_EffectList.size(), 1u);
    EXPECT_EQ(scene.m_PictureList.size(), 1u);
    EXPECT_EQ(g_MsgSurface.size(), 1u);
    EXPECT_EQ(g_PictureSurface.size(), 1u);
    ASSERT_FALSE(scene.m_MsgList.empty());
    EXPECT_EQ(scene.m_MsgList.front().m_lpSurface, &g_MsgSurface.front());
    ASSERT_FALSE(scene.m_PictureList.empty());
    EXPECT_EQ(scene.m_PictureList.front().m_lpSurface, &g_PictureSurface.front());

    // The character effects of every kind ran during play.
    ASSERT_GE(playCounters.size(), 2u);
    EXPECT_NE(playCounters.front(), playCounters.back());
    // The message's sound and the decide that ended it; the press did not also make the
    // player jump (a jump rises 6 dots in its first frame).
    EXPECT_EQ(play.SoundCount(kSeMessage), 1);
    EXPECT_EQ(play.SoundCount(kSeDecide), 1);
    ASSERT_FALSE(yAfterDecide.empty());
    for (double y : yAfterDecide) EXPECT_NEAR(y, dYBeforeDecide, 2.0);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, BlockingPlay, ::testing::ValuesIn(kShownBackEnds),
                         [](const ::testing::TestParamInfo<BackEndCase>& info) { return info.param.pszName; });

}  // namespace
