// Characters drawn through each effect handler, their marks and gauges, on Direct3D and on
// DirectDraw at 8, 16 and 32 bits, full screen at the display's own size; pixels read back
// from the back buffer at chosen points; also the stage's order of the items, characters and
// shots of one Z. With CHARA_SCREENSHOT=FILE the back buffer of every handler at scale 1 is
// written to FILE, the depth and kind added before ".bmp" (for one look at them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "blit.h"
#include "chara_screen.h"
#include "colour_anim.h"
#include "database.h"
#include "display.h"
#include "display_fixture.h"
#include "effect_inst.h"
#include "file_bytes.h"
#include "font.h"
#include "game_stage_host.h"
#include "item_obj.h"
#include "msg_text.h"
#include "../../game/gfx/palette.h"  // the graphics layer's, not the palette set of the data model
#include "palette_variant.h"
#include "pic_source.h"
#include "restore.h"
#include "scene_stage.h"
#include "shot_launch.h"
#include "shot_obj.h"
#include "stage.h"
#include "system.h"

namespace {

const int kX = 100, kY = 100;  // the character's screen position

class CharaDrawDevice : public ::testing::TestWithParam<DepthCase> {
protected:
    void SetUp() override
    {
        m_screen = std::make_unique<cCharaScreen>();
        ASSERT_TRUE(m_screen->Start(GetParam().nMode, GetParam().nBpp, GetParam().pszName));
        m_pChara = &m_screen->AddChara();
        Place(1);
    }
    void TearDown() override { m_screen.reset(); }
    // The character at (kX, kY) at scale S.
    void Place(int S) { m_screen->Place(*m_pChara, S, kX, kY); }
    DWORD Colour(int nPal) const { return PalNumToRGB(static_cast<DWORD>(nPal)) & 0xFFFFFF; }
    // Checks a point of the back buffer relative to the character: R, B, G, Y, W a palette
    // colour; '.' the gray background; '*' drawn; 'm' drawn, neither red nor blue (a mix);
    // ',' the background above 8 bits (the 8-bit blend takes index 0 as transparent, the
    // test palette's key is 1); '~' the background in DirectDraw (Wine's Direct3D keeps the
    // key's colour in a texture loaded with a colour key, so the effects that read pixels
    // take the key dots of the picture for colours).
    void Check(const cSurfaceLock& lock, int dx, int dy, char cat, const std::string& what)
    {
        const DWORD v = DeviceValueAt(lock, kX + dx, kY + dy);
        const DWORD gray = Colour(kPalGray), red = Colour(kPalRed), blue = Colour(kPalBlue);
        bool ok = false;
        switch (cat) {
        case 'R': ok = v == red; break;
        case 'B': ok = v == blue; break;
        case 'G': ok = v == Colour(kPalGreen); break;
        case 'Y': ok = v == Colour(kPalYellow); break;
        case 'W': ok = v == Colour(kPalWhite); break;
        case '.': ok = v == gray; break;
        case ',': ok = v == gray || GetParam().nBpp == 8; break;
        case '~': ok = v == gray || GetParam().nMode == kModeDirect3D; break;
        case '*': ok = v != gray; break;
        case 'm': ok = v != gray && v != red && v != blue; break;
        default: break;
        }
        EXPECT_TRUE(ok) << what << " at (" << dx << ", " << dy << ") '" << cat << "': 0x" << std::hex << v;
    }
    // Whether anything was drawn outside the character's rectangle (within 20 dots of it).
    bool DrawnOutside(const cSurfaceLock& lock, int W, int H)
    {
        const DWORD gray = Colour(kPalGray);
        for (int y = -20; y < H + 20; ++y)
            for (int x = -20; x < W + 20; ++x) {
                if (x >= 0 && x < W && y >= 0 && y < H) continue;
                if (DeviceValueAt(lock, kX + x, kY + y) != gray) return true;
            }
        return false;
    }

    // The parts of the one test, each on the layer brought up once.
    void EachHandlerAtScaleOneAndTwo();
    void BlinkHidesThreeFramesThenShowsTwo();
    void MarksAndGauges();
    void PaletteVariantAndCycling();
    void HitBoxViews();
    void ZOrderOfItemsCharactersAndShots();
    void MessageAfterADisplayLoss();
    // Takes the display away and gives it back, as the Game meets it: DirectDraw full screen
    // loses the activation (every surface lost) and gets it again, then the stage frame's
    // restore runs; Direct3D rebuilds its device.
    void LoseAndRestoreTheDisplay();

    std::unique_ptr<cCharaScreen> m_screen;
    cComChara* m_pChara = nullptr;
};

struct POINTCHECK {
    int dx, dy;
    char cat;
};

void CharaDrawDevice::EachHandlerAtScaleOneAndTwo()
{
    const struct {
        const char* name;
        int kind, S;
        double progress;
        int p2, p4, p5;
        bool outside;  // something must be drawn outside the rectangle
        std::vector<POINTCHECK> points;
    } cases[] = {
        {"plain", 0, 1, 0, 0, 0, 0, false, {{5, 10, 'R'}, {25, 10, 'B'}, {1, 1, '.'}, {-2, 10, '.'}}},
        {"plain S2", 0, 2, 0, 0, 0, 0, false, {{10, 20, 'R'}, {50, 20, 'B'}, {2, 2, '.'}, {66, 20, '.'}}},
        {"burst", 1, 1, 8, 0, 0, 0, true, {}},
        {"burst S2", 1, 2, 8, 0, 0, 0, true, {}},
        {"split rows", 2, 1, 8, 0, 4, 0, true, {{36, 4, 'B'}, {3, 4, '.'}, {-5, 12, 'R'}}},
        {"split rows S2", 2, 2, 8, 0, 4, 0, true, {{70, 4, 'B'}, {5, 4, '.'}, {-10, 20, 'R'}}},
        {"split columns", 3, 1, 8, 0, 4, 0, true, {{4, 36, 'R'}, {4, 4, '.'}, {12, -5, 'R'}}},
        {"split into 0 parts", 2, 1, 8, 0, 0, 0, false, {{5, 10, 'R'}, {25, 10, 'B'}}},
        {"wave rows", 4, 1, 8, 0, 2, 0, true, {}},
        {"wave columns S2", 5, 2, 8, 0, 2, 0, true, {}},
        {"rotation A", 7, 1, 180, 0, 0, 0, false, {{5, 10, 'B'}, {25, 10, 'R'}}},
        {"rotation A S2", 7, 2, 180, 0, 0, 0, false, {{10, 20, 'B'}, {50, 20, 'R'}}},
        {"rotation B", 8, 1, 180, 0, 0, 0, false, {{5, 10, 'B'}, {25, 10, 'R'}}},
        {"rotation B S2", 8, 2, 180, 0, 0, 0, false, {{10, 20, 'B'}, {50, 20, 'R'}}},
        {"depth turn", 9, 1, 8, 0, 0, 0, false, {{4, 10, '.'}, {10, 10, 'R'}, {20, 10, 'B'}, {28, 10, '.'}}},
        {"depth turn, other side", 9, 1, 24, 0, 0, 0, false, {{4, 10, '.'}, {16, 10, 'G'}}},
        {"depth turn S2", 9, 2, 8, 0, 0, 0, false, {{4, 20, '.'}, {20, 20, 'R'}, {50, 20, 'B'}, {60, 20, '.'}}},
        {"circle", 10, 1, 8, 0, 0, 0, false, {{16, 16, '*'}, {12, 16, 'R'}, {2, 16, '.'}, {16, 2, '.'}}},
        {"circle S2", 10, 2, 8, 0, 0, 0, false, {{32, 32, '*'}, {24, 32, 'R'}, {4, 32, '.'}}},
        {"enlarge", 11, 1, 64, 0, 0, 0, true, {{-10, 10, 'R'}, {44, 10, 'B'}}},
        {"enlarge S2", 11, 2, 64, 0, 0, 0, true, {{-10, 20, 'R'}, {75, 20, 'B'}}},
        {"lens", 12, 1, 100, 0, 0, 0, false, {{16, 16, '*'}, {-10, 16, '.'}}},
        {"lens S2", 12, 2, 100, 0, 0, 0, false, {{32, 32, '*'}, {-10, 32, '.'}}},
        {"colour change", 13, 1, 1, 0, kPalWhite, 0, false, {{5, 10, 'm'}, {25, 10, 'm'}, {1, 1, '.'}}},
        {"colour change S2", 13, 2, 1, 0, kPalWhite, 0, false, {{10, 20, 'm'}, {50, 20, 'm'}, {2, 2, '.'}}},
        {"half transparent", 14, 1, 0, 9999, 0, 0, false, {{5, 10, 'm'}, {25, 10, 'm'}, {1, 1, ','}}},
        {"half transparent S2", 14, 2, 0, 9999, 0, 0, false, {{10, 20, 'm'}, {50, 20, 'm'}}},
        {"mosaic", 15, 1, 4, 0, 0, 0, false, {{20, 20, 'B'}, {6, 10, 'R'}, {1, 1, '~'}}},
        {"mosaic S2", 15, 2, 4, 0, 0, 0, false, {{40, 40, 'B'}, {10, 20, 'R'}}},
        // 8 bits pull the picture towards colour 31 instead of blurring: every dot mixes.
        {"blur", 16, 1, 1, 0, 0, 0, false, {{16, 10, 'm'}, {1, 1, '~'}}},
        {"blur S2", 16, 2, 1, 0, 0, 0, false, {{32, 20, 'm'}}},
    };
    const char* pszShot = getenv("CHARA_SCREENSHOT");
    for (const auto& t : cases) {
        cEdCharaEffect& e = g_Database.m_vCharaEffect[t.kind ? t.kind : 1];
        e.m_anParam[1] = t.p2;
        e.m_anParam[3] = t.p4;
        e.m_anParam[4] = t.p5;
        Place(t.S);
        cChara& c = *m_pChara;
        c.m_CharaEffect.Start(static_cast<short>(t.kind), kEffectNormal, 0);
        c.m_CharaEffect.m_dProgress = t.progress;
        DDClearSurface(&BackBufferSD, kPalGray);
        // Held: the picture as the effect stands.
        c.Draw(&BackBufferSD, TRUE);
        cSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(&BackBufferSD, GetParam().nBpp)) << t.name;
        for (const POINTCHECK& p : t.points) Check(lock, p.dx, p.dy, p.cat, t.name);
        if (t.outside) {
            EXPECT_TRUE(DrawnOutside(lock, c.m_nPicW, c.m_nPicH)) << t.name;
        }
        EXPECT_EQ(c.m_CharaEffect.m_nEffect, t.kind) << t.name;
        if (pszShot && t.S == 1) {
            std::string path = pszShot;
            path.insert(path.size() - 4, std::string(GetParam().pszName) + "_" + std::to_string(t.kind));
            WriteScreenshot(lock, path.c_str());
        }
    }
}

void CharaDrawDevice::BlinkHidesThreeFramesThenShowsTwo()
{
    cEdCharaEffect& e = g_Database.m_vCharaEffect[6];
    e.m_anParam[1] = 2;
    cChara& c = *m_pChara;
    c.m_CharaEffect.Start(6, kEffectNormal, 0);
    std::string seen;
    for (int i = 0; i < 7; ++i) {
        DDClearSurface(&BackBufferSD, kPalGray);
        c.Draw(&BackBufferSD, FALSE);
        cSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(&BackBufferSD, GetParam().nBpp));
        seen += DeviceValueAt(lock, kX + 5, kY + 10) == Colour(kPalRed) ? 'o' : '.';
    }
    EXPECT_EQ(seen, "...oo..");
}

void CharaDrawDevice::MarksAndGauges()
{
    cChara& c = *m_pChara;
    c.m_Entry.m_nMarkShow = 1;
    c.m_Entry.m_nMark = 0;
    c.m_nHP = 90;
    c.ChangeHP(10, FALSE, TRUE);  // a 5-dot gain marker at the end of a full bar
    DDClearSurface(&BackBufferSD, kPalGray);
    c.Draw(&BackBufferSD, TRUE);
    c.DrawHpGauge(&BackBufferSD);
    // The SP gauge with a low bar and a loss after it.
    c.m_SPGauge = {120, -5.0, 0.0, 10};
    c.DrawSpGauge(&BackBufferSD);
    {
        cSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(&BackBufferSD, GetParam().nBpp));
        Check(lock, 16, 16, 'Y', "mark");
        Check(lock, 5, 10, 'R', "mark keeps the picture");
        // HP at y - 3 from x + 16 - 25: bar, then the gain marker over its last 5 dots.
        Check(lock, -9 + 2, -3, 'G', "HP bar");
        Check(lock, -9 + 47, -3, 'B', "HP gain marker");
        Check(lock, -9 + 2, -2, 'G', "HP bar second row");
        Check(lock, -9 + 2, -1, '.', "below the HP bar");
        // SP at y - 7: a low bar of 10, then 5 lost dots, then the background.
        Check(lock, -9 + 2, -7, 'Y', "SP low bar");
        Check(lock, -9 + 12, -7, 'R', "SP loss");
        Check(lock, -9 + 20, -7, 'W', "SP background");
    }
    // Scale 2: the mark stretched over the picture.
    Place(2);
    DDClearSurface(&BackBufferSD, kPalGray);
    c.Draw(&BackBufferSD, TRUE);
    c.m_bDead = 1;
    c.DrawHpGauge(&BackBufferSD);
    cSurfaceLock lock;
    ASSERT_TRUE(lock.Lock(&BackBufferSD, GetParam().nBpp));
    Check(lock, 32, 32, 'Y', "mark S2");
    Check(lock, 10, 20, 'R', "picture S2");
    Check(lock, 7 + 2, -3, '.', "no gauge when dead");
}

// The player's palette variant and the turning of entries 208 .. 239 reach the hardware
// palette only in 8-bit DirectDraw.
void CharaDrawDevice::PaletteVariantAndCycling()
{
    const bool b8 = GetParam().nMode == kModeDirectDraw && GetParam().nBpp == 8;
    CreateDirectoryA("bmp", nullptr);
    CreateDirectoryA("bmp\\plt", nullptr);
    CreateDirectoryA("bmp\\hbt", nullptr);
    ASSERT_TRUE(CopyFileA("palette.bmp", "bmp\\plt\\Palette.bmp", FALSE));
    WriteAllBytes("bmp\\hbt\\hbt01.dat", std::vector<uint8_t>(10, 9));
    memset(g_BlendTable, kPalYellow, sizeof(g_BlendTable));
    const std::vector<Rgb> colours = TestColors();
    // Variant 1: ramp 1 shows ramp 2, from a 10-byte blend table that keeps the rest.
    EXPECT_EQ(LoadHbtPalette(1), 1);
    PALETTEENTRY shown[256] = {};
    if (b8) {
        ASSERT_EQ(g_DD.pPalette->GetEntries(0, 0, 256, shown), DD_OK);
        EXPECT_EQ(shown[16].peRed, colours[32].r);
        EXPECT_EQ(shown[16].peGreen, colours[32].g);
        EXPECT_EQ(shown[207].peRed, colours[31].r);
        EXPECT_EQ(g_BlendTable[9], 9);
        EXPECT_EQ(g_BlendTable[10], kPalYellow);
        // A missing blend table: the error box, and 0.
        EXPECT_EQ(LoadHbtPalette(5), 0);
        const std::vector<SeenMessageBox> boxes = m_screen->m_display->TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "bmp\\hbt\\hbt05.dat の読み込みに失敗！");
    } else {
        // Other modes read no file.
        EXPECT_EQ(g_BlendTable[9], kPalYellow);
        EXPECT_EQ(LoadHbtPalette(5), 1);
    }
    // The groups of four turn once every 6 frames.
    g_System.m_bColorAnimation = 1;
    const std::vector<BYTE> cycling(g_DisplayPalette + 4 * 208, g_DisplayPalette + 4 * 240);
    const BYTE before = g_DisplayPalette[4 * 209];
    int nFirstTurn = 0;
    for (int i = 1; i <= 12 && !nFirstTurn; ++i) {
        AnimateColours();
        if (g_DisplayPalette[4 * 208] == before) nFirstTurn = i;
    }
    if (b8) {
        EXPECT_GE(nFirstTurn, 1);
        EXPECT_LE(nFirstTurn, 6);
        for (int i = 0; i < 5; ++i) AnimateColours();
        ASSERT_EQ(g_DD.pPalette->GetEntries(0, 0, 256, shown), DD_OK);
        EXPECT_EQ(shown[208].peRed, g_DisplayPalette[4 * 208]);
        EXPECT_EQ(g_DisplayPalette[4 * 208], before);  // not turned again within 5 frames
        AnimateColours();
        EXPECT_NE(g_DisplayPalette[4 * 208], before);
    } else {
        EXPECT_EQ(std::vector<BYTE>(g_DisplayPalette + 4 * 208, g_DisplayPalette + 4 * 240), cycling);
    }
}

// The player's body box as an outline and its shot box filled; above 8 bits the colours step
// through their four neighbours every 8 frames, at 8 bits the palette turns them instead.
void CharaDrawDevice::HitBoxViews()
{
    cEdChara entry = MakeEntry();
    entry.m_nGraphicSet = kPicChara;
    cPlayer& player = m_screen->m_pStage->AddPlayer(entry, 8, 5);
    m_screen->Place(player, 1, kX, kY);
    HITBOXVIEW outline;
    outline.nKind = 0;
    outline.nMode = 2;
    outline.nColour = kPalGreen;
    outline.w = 20;
    outline.h = 12;
    HITBOXVIEW filled = outline;
    filled.nKind = 3;
    filled.nMode = 1;
    filled.nColour = kPalWhite;
    filled.w = filled.h = 4;
    player.m_ShotBox.nLeft = player.m_ShotBox.nTop = 24;
    player.m_vHitBoxView = {outline, filled};
    for (int nFrame = 0; nFrame < 9; ++nFrame) {
        DDClearSurface(&BackBufferSD, kPalGray);
        player.DrawWithHitBoxes(&BackBufferSD, FALSE);
    }
    const bool b8 = GetParam().nBpp == 8;
    const DWORD v = PalNumToRGB(static_cast<DWORD>(kPalGreen + (b8 ? 0 : 1))) & 0xFFFFFF;
    const DWORD w = PalNumToRGB(static_cast<DWORD>(kPalWhite + (b8 ? 0 : 1))) & 0xFFFFFF;
    cSurfaceLock lock;
    ASSERT_TRUE(lock.Lock(&BackBufferSD, GetParam().nBpp));
    EXPECT_EQ(v, DeviceValueAt(lock, kX, kY + 6));       // the outline's left edge
    EXPECT_EQ(v, DeviceValueAt(lock, kX + 19, kY + 11));  // its far corner
    EXPECT_NE(v, DeviceValueAt(lock, kX + 8, kY + 6));   // inside: the picture
    EXPECT_EQ(w, DeviceValueAt(lock, kX + 26, kY + 26));  // the filled box
    EXPECT_EQ(9, player.m_vHitBoxView[0].nBlink);
}

// With Z on, the objects of one Z are drawn player, items, characters, shots: a Z-3
// character covers a Z-3 item and lies under a Z-3 shot; at Z 2 the item covers it and at
// Z 4 it covers the shot. The item sits 16 dots left of the character, the shot 8 dots
// right and down of its corner.
void CharaDrawDevice::ZOrderOfItemsCharactersAndShots()
{
    cSceneStage& scene = m_screen->m_pStage->m_Scene;
    const cEdStage savedStage = g_Stage;
    g_Stage.m_bZOrder = 1;
    g_Stage.m_vBack.clear();
    g_Stage.m_bStatusWindow = 0;
    scene.m_bNoTimeLimit = 1;
    const int nScrollX = static_cast<int>(scene.m_ScrollX.dPos), nScrollY = static_cast<int>(scene.m_ScrollY.dPos);

    cEdItem itemEntry;
    itemEntry.m_nGraphicSet = kPicItem;
    itemEntry.m_nGraphic = 0;
    itemEntry.m_nScale = 1;
    itemEntry.m_nZ = 3;
    cItemObj item;
    item.SetEntry(1, itemEntry, FALSE);
    item.m_bActive = 1;
    item.m_dX = nScrollX + kX - 16 + item.m_nPicOfsX;
    item.m_dY = nScrollY + kY + item.m_nPicOfsY;
    g_ItemList.push_back(item);

    cEdShot shotEntry;
    shotEntry.m_nGraphic = 0;
    shotEntry.m_nScale = 1;
    shotEntry.m_nZ = 3;
    SHOTLAUNCH launch;
    launch.nX = nScrollX + kX + 8;
    launch.nY = nScrollY + kY + 8;
    cShotObj shot;
    shot.Setup(1, m_pChara, kCmdShot, &shotEntry, &launch);
    shot.m_dX += nScrollX + kX + 8 - (shot.m_dX - shot.m_nPicOfsX);
    shot.m_dY += nScrollY + kY + 8 - (shot.m_dY - shot.m_nPicOfsY);
    shot.m_dX2 = shot.m_dX + shot.m_nW - 1;
    shot.m_dY2 = shot.m_dY + shot.m_nH - 1;
    scene.m_ShotList.push_back(shot);

    const struct {
        int nCharaZ;
        char atItemAndChara, atCharaAndShot;
    } cases[] = {{3, 'R', 'Y'}, {2, 'W', 'Y'}, {4, 'R', 'R'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nCharaZ);
        m_pChara->m_Entry.m_nZ = static_cast<BYTE>(c.nCharaZ);
        DDClearSurface(&BackBufferSD, kPalGray);
        scene.DrawStage(0, 1, 0, 0);
        if (DDIsDirect3D() && g_DD.pD3D->bVirtual) DDCopyVirtualToBack();
        cSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(&BackBufferSD, GetParam().nBpp));
        Check(lock, -8, 10, 'W', "the item alone");
        Check(lock, 5, 10, c.atItemAndChara, "item and character");
        Check(lock, 12, 12, c.atCharaAndShot, "character and shot");
    }
    m_pChara->m_Entry.m_nZ = 0;
    scene.m_ShotList.clear();
    g_ItemList.clear();
    g_Stage = savedStage;
}

void CharaDrawDevice::LoseAndRestoreTheDisplay()
{
    if (GetParam().nMode == kModeDirect3D) {
        ASSERT_EQ(1, DDRestoreSurface());
        return;
    }
    SendMessageA(m_screen->m_display->m_hWnd, WM_ACTIVATEAPP, FALSE, 0);
    SendMessageA(m_screen->m_display->m_hWnd, WM_ACTIVATEAPP, TRUE, 0);
    ASSERT_EQ(DDERR_SURFACELOST, PrimarySD.lpDD->lpSurface->IsLost());
    ASSERT_EQ(TRUE, g_GameStageHost.RestoreSurfaces());
}

// A message window ("AB" at screen cell (2, 2): 34 x 18 at (64, 64), white letters on blue
// in a green frame), drawn before and after the display was lost and restored. Direct3D
// makes its surfaces anew without contents (spoilt here): the message renders its text
// again. DirectDraw's surfaces are in system memory, which a display loss leaves intact:
// the message shows the window it rendered before, though the window picture it would
// render from again is spoilt now.
void CharaDrawDevice::MessageAfterADisplayLoss()
{
    DDSURFACEDATA window;
    ASSERT_TRUE(DDCreateOffScreen(&window, 64, 64, 0, 0, 0, 0));
    DDClearSurface(&window, kPalBlue);
    cFont font;
    font.Create("ＭＳ ゴシック", 0, 15, 16, 16, kPalWhite, &window, 1, kPalGreen, nullptr);
    g_pMsgFont = &font;
    cString text;
    text.Set("AB");
    cMsgText msg(kMsgText, &text, 0, 0, 0, kPlaceScreenCell, 2, 2, 0, 0, 0, 0, 0, 0, 0, TRUE, 0);
    const auto drawAndCheck = [&](const std::string& when) {
        DDClearSurface(&BackBufferSD, kPalGray);
        EXPECT_EQ(0, msg.Draw(&BackBufferSD, FALSE)) << when;
        cSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(&BackBufferSD, GetParam().nBpp)) << when;
        const auto at = [&](int x, int y) { return DeviceValueAt(lock, x, y); };
        EXPECT_EQ(Colour(kPalGreen), at(64, 64)) << when;
        EXPECT_EQ(Colour(kPalGreen), at(97, 81)) << when;
        EXPECT_EQ(Colour(kPalBlue), at(96, 80)) << when;
        EXPECT_EQ(Colour(kPalGray), at(98, 70)) << when;
        int nInked = 0;
        for (int y = 65; y < 81; ++y)
            for (int x = 65; x < 97; ++x) nInked += at(x, y) != Colour(kPalBlue);
        EXPECT_GT(nInked, 20) << when;
        if (const char* pszShot = getenv("CHARA_SCREENSHOT")) {
            std::string path = pszShot;
            path.insert(path.size() - 4, std::string(GetParam().pszName) + "_message_" + when);
            WriteScreenshot(lock, path.c_str());
        }
    };
    drawAndCheck("before");
    LoseAndRestoreTheDisplay();
    ASSERT_TRUE(RestoreLostSurface(window));
    if (GetParam().nMode == kModeDirect3D) {
        DDClearSurface(&window, kPalBlue);  // the Game's window picture comes back from its file
        ASSERT_TRUE(msg.m_lpSurface->bContentsLost);
        DDClearSurface(msg.m_lpSurface, kPalRed);
    } else {
        EXPECT_FALSE(window.bContentsLost);
        EXPECT_FALSE(msg.m_lpSurface->bContentsLost);
        DDClearSurface(&window, kPalRed);
    }
    drawAndCheck("after");
    EXPECT_FALSE(msg.m_lpSurface->bContentsLost);
    msg.ReleaseSurface();
    g_pMsgFont = nullptr;
    font.Release();
    DDReleaseSurface(&window);
}

// One test per back end and depth: bringing the display up full screen takes most of the
// time.
TEST_P(CharaDrawDevice, HandlersBlinkMarksGaugesAndPalette)
{
    {
        SCOPED_TRACE("handlers");
        EachHandlerAtScaleOneAndTwo();
    }
    {
        SCOPED_TRACE("blink");
        Place(1);
        BlinkHidesThreeFramesThenShowsTwo();
    }
    {
        SCOPED_TRACE("marks and gauges");
        Place(1);
        MarksAndGauges();
    }
    {
        SCOPED_TRACE("hit-box views");
        HitBoxViews();
    }
    {
        SCOPED_TRACE("Z order");
        Place(1);
        ZOrderOfItemsCharactersAndShots();
    }
    {
        SCOPED_TRACE("palette");
        PaletteVariantAndCycling();
    }
    // Last: the display loss leaves the test's own pictures lost.
    SCOPED_TRACE("message");
    MessageAfterADisplayLoss();
}

INSTANTIATE_TEST_SUITE_P(Depths, CharaDrawDevice, ::testing::ValuesIn(kCharaDepths), DepthCaseName);

}  // namespace
