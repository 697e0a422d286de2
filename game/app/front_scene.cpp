/*
 * Runs the frame the front-end scenes share. Run latches player 1's input, calls Init once while
 * the state is -1, then calls the handler at m_nState in m_States. SetStates puts the scene's
 * steps between FadeIn at state 0 and Exit as the last state. FadeIn moves to state 1, the first
 * step, and LeaveTo jumps to Exit, whose finished fade-out hands over to m_nNextScene. Work
 * surfaces and their picture rows live in the globals g_SceneSurface and g_SceneBmpData, which are
 * released when made anew and on destruction.
 */
#include "front_scene.h"

#include "actor_globals.h"
#include "blit.h"
#include "display.h"
#include "game_globals.h"
#include "mainwnd.h"
#include "../gfx/palette.h"  // the display palettes (two headers share the name)
#include "ranking.h"
#include "report.h"
#include "sound_request.h"
#include "system.h"
#include "transitions.h"

cFrontScene::cFrontScene(int nSceneId, int nLatchMask, int nMusic, const PICTURELIST& pictures)
    : m_nSceneId(nSceneId), m_nLatchMask(nLatchMask), m_nMusic(nMusic), m_Pictures(pictures)
{
}

cFrontScene::~cFrontScene()
{
    // Only the system pictures in this scene's own list are released, by their ids.
    for (int i = 0; i < m_Pictures.nCount; ++i) DDReleaseSurface(&g_SysSurface[m_Pictures.pIds[i]]);
    DDReleaseSurfaceVector(g_SceneSurface);
    g_SceneSurface.clear();
    g_SceneBmpData.clear();
}

void cFrontScene::SetStates(std::vector<std::function<void()>> steps)
{
    m_States.clear();
    // The order is required: Run starts the table at 0, FadeIn sets 1, and LeaveTo picks size() -
    // 1.
    m_States.push_back([this] { FadeIn(); });
    for (auto& step : steps) m_States.push_back(std::move(step));
    m_States.push_back([this] { Exit(); });
}

void cFrontScene::Run()
{
    cInputState& input = g_InputState.At(0);
    input.RepeatKeys();
    input.LatchButtons(m_nLatchMask);
    if (m_nState == -1) {
        try {
            Init();
        } catch (const char* pszText) {
            LogAndClose(g_hMainWnd, "%s", pszText);
        }
        m_nState = 0;
    }
    // A state outside the table runs no handler.
    if (m_nState >= 0 && m_nState < static_cast<int>(m_States.size())) m_States[static_cast<size_t>(m_nState)]();
}

void cFrontScene::Init()
{
    SendMessageA(g_hMainWnd, kMsgPlayBgm, static_cast<WPARAM>(m_nMusic), 0);
    if (!DDLoadSurfaces(g_SysSurface, m_Pictures.pIds, m_Pictures.nCount)) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
    g_CursorStack.Reset();
    m_nWork = 0;
}

void cFrontScene::FadeIn()
{
    if (!DDIsDirect3D() && g_DD.nBitsPerPixel == 8) RedrawWorkSurfaces();
    DrawScreen();
    if (FadeScreenIn()) m_nState = 1;
}

void cFrontScene::Exit()
{
    // Until the fade-out completes, Exit returns and is called again on the next frame.
    if (!FadeScreenOut()) return;
    DDClearSurface(&BackBufferSD, 16);
    OnFadedOut();
    g_CursorStack.Reset();
    HandOver();
}

void cFrontScene::HandOver()
{
    g_SceneManager.m_nPrevScene = m_nSceneId;
    // The next scene is whatever LeaveTo stored in m_nNextScene.
    g_SceneManager.m_nScene = g_SceneManager.m_nNextScene;
}

void cFrontScene::LeaveTo(int nNextScene)
{
    g_SceneManager.m_nNextScene = nNextScene;
    // The Exit handler is always the last entry that SetStates added.
    m_nState = static_cast<int>(m_States.size()) - 1;
}

bool cFrontScene::MakeWorkSurfaces(const std::vector<SIZE>& sizes, int bColorKey)
{
    DDReleaseSurfaceVector(g_SceneSurface);
    g_SceneSurface.clear();
    g_SceneBmpData.clear();
    // The display keeps Direct3D surfaces by address: the vectors must not move later.
    g_SceneSurface.reserve(sizes.size());
    g_SceneBmpData.reserve(sizes.size());
    for (const SIZE& size : sizes) {
        // On failure the surfaces made so far stay in g_SceneSurface until the next call or the
        // destructor releases them.
        if (!DDAppendOffScreen(g_SceneSurface, g_SceneBmpData, size.cx, size.cy, bColorKey, 0)) {
            PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
            return false;
        }
    }
    return true;
}

short cFrontScene::Directions()
{
    return static_cast<short>(g_InputState.At(0).m_nDir);
}

int cFrontScene::Buttons()
{
    return g_InputState.At(0).m_nButtons;
}

void cFrontScene::DrawCursor(int sx, int sy, int nSize)
{
    const CURSORENTRY& cursor = g_CursorStack.Top();
    DDBltRect(&BackBufferSD, cursor.x, cursor.y, nSize, nSize, &g_SysSurface[kSysPicAccessory], sx, sy, 1);
}

std::vector<int> VisibleMenuEntries(const cVector<cEdSysMenuItem>& menu)
{
    std::vector<int> entries;
    for (int i = 0; i < menu.GetSize(); ++i)
        if (menu[static_cast<size_t>(i)].m_bShow) entries.push_back(i);
    if (entries.empty()) entries.push_back(0);
    return entries;
}

BOOL FadeScreenIn()
{
    return DDFadeInScreen(g_DisplayPalette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeTime, g_ProjectPalette, 0);
}

BOOL FadeScreenOut()
{
    return DDFadeOutScreen(g_DisplayPalette, 0, 255, 0, 0, 0, g_SceneManager.m_nFadeTime, g_ProjectPalette, 0);
}

bool cFrontScene::StepRankingButtons(int nButtons, bool bRankingOn)
{
    cSaveData& save = g_SaveData;
    bool bRedraw = false;
    if (nButtons & kButtonThird) {
        if (bRankingOn) {
            RequestSE(kSePageSwitch);
            // With rankings on, C toggles the panel each time it is pressed.
            save.m_bRankingShown = !save.m_bRankingShown;
            bRedraw = true;
        } else if (save.m_bRankingShown) {
            // A ranking left shown by the saved progress is hidden.
            save.m_bRankingShown = 0;
            bRedraw = true;
        }
    }
    if ((nButtons & kButtonFourth) && bRankingOn) {
        const int nKind = g_SceneManager.m_nGameMode;
        // With fewer than two items, V plays no sound and steps nothing but still asks for a
        // redraw.
        if (RankingItemCount(nKind) >= 2) {
            RequestSE(kSePageSwitch);
            save.StepRankingItem(nKind, 1);
        }
        bRedraw = true;
    }
    return bRedraw;
}
