// The sample's stage in its states on the front-end scene fixture (both back ends), as test
// play starts it.
#include "front_scene_fixture.h"

#include <cstring>
#include <vector>

#include "actor_globals.h"
#include "database.h"
#include "effect_inst.h"
#include "game_start.h"
#include "init_game.h"
#include "scene.h"
#include "scene_stage.h"
#include "scene_title.h"

namespace {

// The yellow pixels of a 16 x 16 place of the back buffer.
int YellowPixels(const ScreenShot& screen, int x0, int y0)
{
    int n = 0;
    for (int y = y0; y < y0 + 16; ++y)
        for (int x = x0; x < x0 + 16; ++x) {
            const DWORD c = screen.At(x, y);
            n += (c >> 16 & 0xFF) > 200 && (c >> 8 & 0xFF) > 180 && (c & 0xFF) < 140;
        }
    return n;
}

// The sample's stage as test play starts it, on the device: play, the pause menu with its
// cursor on "つづける", a screen effect, a tint (dropped by DirectDraw at this depth) and the
// result, each kept as a screenshot with FRONT_SCENE_SCREENSHOT.
TEST_P(FrontScene, TheSampleStageInItsStates)
{
    const char* pszBackEnd = GetParam().pszName;
    g_bStartStage = 1;
    ASSERT_TRUE(StartStageGame("data\\stg4\\Sample.stg4_410", 1));
    g_SceneManager.SetMenuChoice(kTitleFree);
    g_SceneManager.m_nScene = kSceneStage;
    g_SceneManager.m_nPrevScene = kSceneTitle;
    for (int i = 0; i < 200 && !(g_pStageScene && g_pStageScene->m_nState == kStatePlay); ++i) Frame();
    ASSERT_TRUE(g_pStageScene && g_pStageScene->m_nState == kStatePlay);
    cSceneStage& scene = *g_pStageScene;
    for (int i = 0; i < 5; ++i) Frame();
    Screenshot("stage_play", pszBackEnd);

    scene.m_nSavedState = kStatePlay;
    scene.m_nSavedStep = scene.m_nStep;
    scene.m_nState = kStatePause;
    scene.m_nStep = 0;
    Frame();
    Frame();
    ScreenShot screen = ReadBackBuffer();
    EXPECT_GE(YellowPixels(screen, 264, 288), 10) << "the cursor on the second row";
    EXPECT_EQ(YellowPixels(screen, 264, 272), 0);
    Screenshot("stage_pause", pszBackEnd);
    scene.m_nState = kStatePlay;

    // A looping wave of the rows (entry 0 is no effect).
    if (g_Database.m_vScrEffect.empty()) g_Database.m_vScrEffect.resize(1);
    cEdScrEffect wave;
    wave.m_nType = 6;
    const int anWave[5] = {10, 0, 24, 3, 0};
    memcpy(wave.m_anParam, anWave, sizeof(anWave));
    g_Database.m_vScrEffect.push_back(wave);
    BuildScrEffectTemplates(&g_ScrEffectTemplate, &g_ScrEffectTemplateRev);
    scene.m_ScreenEffect.m_Effect.StartScreen(static_cast<short>(g_Database.m_vScrEffect.size() - 1), 0, 1);
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_NE(scene.m_ScreenEffect.m_Effect.m_nEffect, 0);
    Screenshot("stage_effect", pszBackEnd);
    scene.m_ScreenEffect.m_Effect.StartScreen(0, 0, 0);
    Frame();

    // Red at degree 50 at once.
    Frame();
    const ScreenShot plain = ReadBackBuffer();
    const int anTint[8] = {255, 0, 0, 50, 0, 0, 0, 1};
    scene.m_ScreenEffect.m_Color.Set(anTint);
    Frame();
    screen = ReadBackBuffer();
    const DWORD before = plain.At(100, 240), after = screen.At(100, 240);
    if (GetParam().nDirect3D) {
        EXPECT_GT(after >> 16 & 0xFF, before >> 16 & 0xFF) << std::hex << before << " " << after;
        EXPECT_TRUE(scene.m_ScreenEffect.m_Color.m_bActive);
    } else {
        EXPECT_FALSE(scene.m_ScreenEffect.m_Color.m_bActive);
    }
    Screenshot("stage_tint", pszBackEnd);

    scene.m_ScreenEffect.m_Color = cScreenColor();
    scene.EndStage();
    scene.m_nState = kStateResult;
    scene.m_nStep = 0;
    for (int i = 0; i < 26; ++i) Frame();  // "CLEAR！" is whole from the 25th
    EXPECT_EQ(scene.m_nState, kStateResult);
    Screenshot("stage_result", pszBackEnd);
    g_bStartStage = 0;
}

}  // namespace
