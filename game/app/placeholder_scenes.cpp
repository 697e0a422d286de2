/*
 * Runs the unbuilt front-end scenes as plain screens and makes the Game's scenes by id. On each
 * frame a plain screen reads menu input, initialises its scene once, clears the back buffer and
 * writes the scene's name.
 */
#include "placeholder_scenes.h"

#include <new>

#include "blit.h"
#include "font.h"
#include "game_globals.h"
#include "report.h"

void RunPlainScreen(cScene& scene, const char* pszName)
{
    g_InputState.At(0).RefreshMenuInput();
    // State -1 marks a scene that has not been initialised. The state becomes 0 even when Init
    // throws, so a failed Init is not tried again.
    if (scene.m_nState == -1) {
        try {
            scene.Init();
        } catch (const char* pszText) {
            LogAndClose(g_hMainWnd, "%s", pszText);
        }
        scene.m_nState = 0;
    }
    DDClearSurface(&BackBufferSD, 0);
    g_Font[1].Draw(&BackBufferSD, 16, 16, pszName, TRUE);
}

void cStageScreen::Run()
{
    // A pending quit request becomes a single WM_CLOSE to the main window and is then cleared, so
    // it is posted once.
    if (m_bQuitRequest) {
        PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
        m_bQuitRequest = 0;
    }
    RunPlainScreen(*this, "cSceneStage");
}

cScene* MakeGameScene(int nScene)
{
    switch (nScene) {
    // Nothrow new gives null instead of throwing when memory runs out; SwitchTo reports that null
    // through OutOfMemory.
    case kSceneTitle: return new (std::nothrow) cSceneTitle;
    case kSceneWorldMap: return new (std::nothrow) cSceneWorldMap;
    case kSceneSave: return new (std::nothrow) cSceneSave;
    case kSceneStageList: return new (std::nothrow) cSceneStageList;
    case kSceneStage: return new (std::nothrow) cStageScreen;
    case kSceneOption: return new (std::nothrow) cSceneOption;
    default: return nullptr;
    }
}
