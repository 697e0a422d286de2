// Message texts, effect animations and pictures over the stage without a device: the "#"
// expansion, the placements, the timers and the hit effect's geometry.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "actor_fixture.h"
#include "database.h"
#include "game_random.h"
#include "msg_text.h"
#include "report_fixture.h"
#include "stage_anims.h"

namespace {

// Each test gets a new cActorStage(40, 30, 1) and a copy of the effect entries, which TearDown
// restores.
class StageItemsTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_pStage.reset(new cActorStage(40, 30, 1));
        m_savedEffects = g_Database.m_vEffect;
    }
    void TearDown() override
    {
        // g_EffectFrames is built from the entries, so it is rebuilt after they are put back.
        g_Database.m_vEffect = m_savedEffects;
        BuildEffectFrames(g_Database, &g_EffectFrames);
        m_pStage.reset();
        ReportFixture::TearDown();
    }
    // Effect entry 1: nW x nH cells with the frames (frame, tenths) given.
    void SetEffect(int nW, int nH, int bEnlarge, std::initializer_list<std::pair<int, int>> frames)
    {
        // Only entry 1 is set, with frame times in tenths, and g_EffectFrames is rebuilt so it
        // follows the new frames.
        g_Database.m_vEffect.resize(2);
        cEdEffect& e = g_Database.m_vEffect[1];
        e.m_nWidth = nW;
        e.m_nHeight = nH;
        e.m_bAllowEnlarge = bEnlarge;
        e.m_vFrames.clear();
        for (const auto& f : frames) {
            cEdEffectFrame frame;
            frame.m_nFrame = f.first;
            frame.m_nTime = f.second;
            e.m_vFrames.push_back(frame);
        }
        BuildEffectFrames(g_Database, &g_EffectFrames);
    }

    std::unique_ptr<cActorStage> m_pStage;
    cVector<cEdEffect> m_savedEffects;
};

TEST_F(StageItemsTest, HashSequencesExpandAndMalformedOnesStay)
{
    cVector<int>& common = g_SaveData.m_vCommonVars;
    common[3] = 42;
    common[4] = -7;
    common[5] = INT_MIN;
    common[7] = 5;
    m_pStage->m_Scene.m_StageVars[2] = 9;
    const std::string kLongNumber = "#C" + std::string(40, '9');
    const struct {
        const char* pszIn;
        std::string out;
    } cases[] = {
        {"HP #C3.", "HP 42"},
        {"#C3_5", "   42"},
        {"#C3_3Z", "042"},
        {"#C3_P", "+42"},
        {"#C4_3", "-  7"},
        {"#C4_3Z", "-007"},
        {"#C5", "-2147483648"},
        {"#c7.abc", "5abc"},
        {"#c7abc", "5abc"},
        {"#C7_12", " 5"},
        {"#C7_", "5"},
        {"#S2 #s2.", "9 9"},
        {"#SC3", "42"},  // C wins over S
        {"#C00000000000000000000000000003", "42"},
        {"##C3#C3", "#4242"},
        {"\x81\x40#C3", "\x81\x40" "42"},
        {"#", "#"},
        {"abc#", "abc#"},
        {"#C.", "#C."},
        {"#C0", "#C0"},
        {"#C256", "#C256"},
        {"#3", "#3"},
        {"#C", "#C"},
        {"ab\x82", "ab\x82"},  // a lead byte with nothing after it
        {"\x82#C3", "\x82" "42"},
    };
    // #C n reads common variable n and #S n a stage variable, in either case, and a '.' after the
    // number is swallowed. _w pads to width w with spaces, Z pads with zeros and P adds a plus,
    // with the minus kept in front: -7 at width 3 gives "-  7". Also, "##" gives one '#'. Indexes
    // 0 and 256, a missing number and a 40-digit number stay as written. The bytes of a two-byte
    // character pass through unchanged.
    for (const auto& c : cases) EXPECT_EQ(c.out, cMsgText::ExpandVariables(c.pszIn)) << c.pszIn;
    EXPECT_EQ(kLongNumber, cMsgText::ExpandVariables(kLongNumber));
    // Malformed sequences are left in the text and post no close.
    EXPECT_EQ(0, TakePostedCloses());
}

TEST_F(StageItemsTest, PlacementsFollowTheScrollTheCharacterAndStayOnScreen)
{
    cScrollAxis& sx = m_pStage->m_Scene.m_ScrollX;
    cScrollAxis& sy = m_pStage->m_Scene.m_ScrollY;
    sx.dPos = 400.5;
    sy.dPos = 330.25;
    cComChara& chara = m_pStage->AddChara(MakeEntry(), 5, 5, 10);
    // 600.75 - 400.5 = 200.25 and 530.5 - 330.25 = 200.25, so the character is at 200, 200 on
    // screen.
    chara.m_dX = 600.75;  // on screen at 200
    chara.m_dY = 530.5;   // on screen at 200
    chara.m_nPicW = 32;
    chara.m_nPicH = 48;
    chara.m_nPicOfsX = 4;
    chara.m_nPicOfsY = 6;
    const struct {
        int nPlacement, nCol, nRow, nOffX, nOffY, bKeep, nX, nY;
    } cases[] = {
        {0, 0, 0, 5, -3, 0, 5 - 20 + 320, -3 - 10 + 240},
        {1, 0, 0, 2, 1, 0, 200 + 16 - 20 - 4 + 2, 200 - 6 - 20 + 1},
        {4, 0, 0, 0, 0, 0, 192, 174},
        {2, 0, 0, 0, 0, 0, 192, 200 + 48 - 6 + 1},
        {6, 0, 0, 0, 0, 0, 192, 200 + 24 - 10 - 6},
        {7, 3, 2, 1, 1, 0, 97, 65},
        {8, 15, 12, 0, 0, 0, static_cast<int>(800 - 400.5), static_cast<int>(704 - 330.25)},
        {7, -1, 0, 0, 0, 1, 0, 20},         // pushed in at the left and under the status bar
        {7, 19, 14, 31, 31, 1, 600, 460},   // pushed back from the right and bottom edges
        {7, 19, 14, 0, 0, 1, 600, 448},     // 608 + 40 >= 639; 448 + 20 < 479 stays
        {9, 0, 0, 0, 0, 0, 300, 230},       // a placement from no table: the centre
    };
    // Placement 0 centres the 40 x 20 item on the 640 x 480 screen and adds the offset: 320 - 20 +
    // 5 = 305. Placement 7 counts 32-dot screen cells: 3 * 32 + 1 = 97. Placement 9 has no table
    // entry and falls back to the centre: 320 - 20 = 300.
    for (const auto& c : cases) {
        cMsgText item(kMsgTimer, nullptr, 0, 0, 0, c.nPlacement, c.nCol, c.nRow, c.nOffX, c.nOffY, c.bKeep, 0, 0, 0,
                      10, 0, 0);
        item.m_nWidth = 40;
        item.m_nHeight = 20;
        int x = 0, y = 0;
        ASSERT_EQ(1, item.Place(&x, &y)) << c.nPlacement;
        // KeepOnScreen pushes x -32 to 0 and y 0 to 20, under the status bar. It moves 19 * 32 +
        // 31 = 639 back to 640 - 40 = 600, and 14 * 32 + 31 = 479 back to 480 - 20 = 460.
        if (c.bKeep) KeepOnScreen(&x, &y, 40, 20);
        EXPECT_EQ(c.nX, x) << c.nPlacement << " " << c.nCol;
        EXPECT_EQ(c.nY, y) << c.nPlacement << " " << c.nCol;
    }
    // Character 77 was never added, so the graphic cannot be placed, and Draw returns 0 instead of
    // the 1 that ends an item.
    cMsgText lost(kMsgGraphic, nullptr, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 77, 0, 0);
    int x = 0, y = 0;
    EXPECT_EQ(0, lost.Place(&x, &y));
    EXPECT_EQ(0, lost.Draw(nullptr, FALSE));  // a graphic waits for its character
}

TEST_F(StageItemsTest, TimedItemsRunOutAndHoldOnlyWhenAsked)
{
    // Held draws do not count; 30 unheld draws return 0 and the 31st returns 1, ending the timer.
    cMsgText timer(kMsgTimer, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, kMsgTimed, 30, 0, 0, 0, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(0, timer.Draw(nullptr, TRUE));
    for (int i = 0; i < 30; ++i) EXPECT_EQ(0, timer.Draw(nullptr, FALSE)) << i;
    EXPECT_EQ(1, timer.Draw(nullptr, FALSE));

    // With time 0 and the hold flag set, the held draw still counts and ends it at once.
    cMsgText held(kMsgTimer, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, kMsgTimed, 0, 1, 0, 0, 0);
    EXPECT_EQ(1, held.Draw(nullptr, TRUE));  // runs while held: 0 -> -1, over
}

TEST_F(StageItemsTest, EffectSizesAndHitEffectsAreCentredAndJittered)
{
    // Sizes are percentages rounded: 32 at 150 percent is 48, and 33 at 50 percent is 16.5, which
    // gives 17.
    EXPECT_EQ(48, EffectDisplaySize(32, 150));
    EXPECT_EQ(17, EffectDisplaySize(33, 50));  // 16.5 rounds away from zero
    EXPECT_EQ(0, EffectDisplaySize(32, 0));

    SetEffect(32, 16, 1, {{0, 1}, {1, 1}});
    // A fixed seed makes the 50 jittered placements repeatable.
    GameSrand(7);
    const BOX a = {100, 200, 139, 239}, b = {120, 210, 179, 219};  // overlap 120..139 x 210..219
    for (int i = 0; i < 50; ++i) {
        // With enlarging on, the cell is tripled to 96 x 48 and centred on the overlap's middle
        // (130, 215). That puts it at 130 - 48 and 215 - 24, within 12 dots of jitter.
        cEffectAnim hit(1, a, b, 3);
        EXPECT_EQ(96, hit.m_nWidth);
        EXPECT_EQ(48, hit.m_nHeight);
        EXPECT_EQ(1, hit.m_bScaled);
        EXPECT_LE(std::abs(hit.m_dX - (120 + 10 - 48)), 12.0);
        EXPECT_LE(std::abs(hit.m_dY - (210 + 5 - 24)), 12.0);
    }
    const BOX away = {500, 500, 510, 510};
    // Boxes that do not overlap give an unscaled cell centred on (0, 0), within 4 dots.
    cEffectAnim apart(1, a, away, 1);
    EXPECT_EQ(0, apart.m_bScaled);
    EXPECT_LE(std::abs(apart.m_dX - (0 + 0 - 16)), 4.0);
    EXPECT_LE(std::abs(apart.m_dY - (0 + 0 - 8)), 4.0);

    SetEffect(32, 16, 0, {{0, 1}});
    cEffectAnim plain(1, a, b, 3);  // no enlarging: cell size, jitter of 4 at most
    EXPECT_EQ(32, plain.m_nWidth);
    EXPECT_LE(std::abs(plain.m_dX - (130 - 16)), 4.0);
}

TEST_F(StageItemsTest, EffectAnimationsEndAtTheMarkerAndStandStillWhileHeld)
{
    // Tenths run at 6 frames each, so 1 + 2 tenths give 6 + 12 = 18 frames.
    SetEffect(16, 16, 0, {{0, 1}, {1, 2}});  // 6 + 12 frames, then the end marker
    EXPECT_EQ(18, EffectFrameTime(1));
    cEffectAnim anim(1, 0.0, 0.0, 16, 16, FALSE);
    EXPECT_EQ(0, anim.m_bScaled);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(0, anim.Draw(nullptr, TRUE));  // held: no time passes
    int nDrawn = 0;
    while (anim.Draw(nullptr, FALSE) == 0 && nDrawn < 100) ++nDrawn;
    EXPECT_EQ(17, nDrawn);  // removed in the 18th frame, where the marker is reached

    cEffectAnim scaled(1, 0.0, 0.0, 24, 24, TRUE);
    EXPECT_EQ(1, scaled.m_bScaled);

    SetEffect(16, 16, 0, {});
    // With no frames the animation ends on its first draw, held or not.
    cEffectAnim empty(1, 0.0, 0.0, 16, 16, FALSE);
    EXPECT_EQ(1, empty.Draw(nullptr, TRUE));

    // A number outside the database is reported once and plays entry 0.
    EXPECT_EQ(0, TakePostedCloses());
    // 9 lies beyond the two entries, so one close is posted at construction and none at the later
    // draw.
    cEffectAnim outside(9, 0.0, 0.0, 16, 16, FALSE);
    EXPECT_EQ(0, outside.m_nEffect);
    EXPECT_EQ(1, TakePostedCloses());
    EXPECT_EQ(1, outside.Draw(nullptr, FALSE));
    EXPECT_EQ(0, TakePostedCloses());
}

TEST_F(StageItemsTest, TimedPicturesCountOnlyWhenNotHeld)
{
    cPictureInst picture;
    // Held draws leave the 60-frame timer untouched; 60 unheld draws return 0 and the 61st ends
    // it.
    picture.Set(1, 10.0, 20.0, 64, 32, 0, 100, 2, 60, FALSE);
    EXPECT_EQ(0, picture.m_bScaled);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(0, picture.Draw(nullptr, TRUE));
    for (int i = 0; i < 60; ++i) EXPECT_EQ(0, picture.Draw(nullptr, FALSE)) << i;
    EXPECT_EQ(1, picture.Draw(nullptr, FALSE));

    cPictureInst shown;
    // At 150 percent the picture counts as scaled, where 100 did not, and with time 0 it does not
    // end within 100 draws.
    shown.Set(1, 0.0, 0.0, 96, 48, 1, 150, 0, 0, FALSE);
    EXPECT_EQ(1, shown.m_bScaled);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(0, shown.Draw(nullptr, FALSE));
}

}  // namespace
