#include "scene_worldmap.h"

#include "actor_globals.h"
#include "game_globals.h"
#include "msgbox.h"
#include "ranking.h"
#include "save_data.h"
#include "sound.h"
#include "sound_request.h"
#include "stage_load.h"
#include "sys_text_window.h"
#include "system.h"
#include "worldmap.h"

namespace {

constexpr int kWalkerX = 288;
constexpr int kWalkerY = 224;
constexpr int kViewWalkerCol = 9;  // the walker's cell in the view
constexpr int kViewWalkerRow = 7;
constexpr int kConfirmCentreX = 304;
constexpr int kConfirmY = 260;
constexpr int kTextChallenge = 10;  // "ステージに挑む", then "やっぱりやめる"
constexpr int kPanelWidth = 272;
constexpr int kPanelHeight = 352;
constexpr char kUnreadableStage[] = "ステージファイル %s が読み込めません！";

cSaveData& Save()
{
    return g_SaveData;
}

// A world's first stage into the stage scene's copy; false when it cannot be played.
bool LoadFirstStage(const cEdWorldEventPage& page)
{
    return LoadStage(page.m_strStartStage.GetStr(), TRUE, &g_StageLoaded) != 0;
}

}  // namespace

cSceneWorldMap::cSceneWorldMap() : cFrontScene(kSceneWorldMap, kLatchFourButtons, kMusicStory, kWorldMapPictures)
{
    SetStates({[this] { StepWalk(); }, [this] { StepConfirm(); }});
}

void cSceneWorldMap::Init()
{
    // The background picture is the world map's own.
    SetWorldBackRow(g_SysBmpData, g_WorldMap);
    cFrontScene::Init();
    cSaveData& save = Save();
    PlaceWalker(save.m_nMapX, save.m_nMapY);
    m_nFacing = save.m_nWalkerDir;
    LookUnderWalker();
    m_BeforeStep = g_CursorStack.Top();
    if (MakeWorkSurfaces({{kPanelWidth, kPanelHeight}}, 1)) DrawPanel();
    if (OnWorld()) {
        SelectWorld();
        m_SelectedCell = {save.m_nMapX, save.m_nMapY};
    }
    // The story's one automatic save: back from a stage.
    if (save.m_bAutoSave && g_SceneManager.m_nPrevScene == kSceneStage) save.SaveSlot(save.m_nSaveSlot);
}

void cSceneWorldMap::PlaceWalker(int nCol, int nRow)
{
    CURSORENTRY& cursor = g_CursorStack.Top();
    cursor.nIndex[0] = nCol;
    cursor.nIndex[1] = nRow;
    cursor.x = kWalkerX;
    cursor.y = kWalkerY;
    m_nViewCol = nCol - kViewWalkerCol;
    m_nViewRow = nRow - kViewWalkerRow;
}

void cSceneWorldMap::LookUnderWalker()
{
    const CURSORENTRY& cursor = g_CursorStack.Top();
    m_pEvent = g_WorldMap.FindEvent(cursor.nIndex[0], cursor.nIndex[1]);
    m_pPage = FindPage(m_pEvent);
}

bool cSceneWorldMap::OnWorld() const
{
    return m_pPage && m_pPage->m_nType == kEventWorld;
}

void cSceneWorldMap::SelectWorld()
{
    cSaveData& save = Save();
    save.SetStagePath(m_pPage->m_strStartStage.GetStr());
    m_nBest = save.GetBest(save.m_strStageStem);
    if (!g_SceneManager.m_bRanking) return;
    g_Ranking.LoadFor(g_SceneManager.m_nGameMode, save.m_strStageStem.GetStr());
    save.StepRankingItem(g_SceneManager.m_nGameMode, 0);
    DrawPanel();
}

void cSceneWorldMap::EnterWorld()
{
    cSaveData& save = Save();
    save.SetStagePath(g_Stage.m_strLoadPath.GetStr());
    save.m_nWorld = m_pPage->m_nWorldNo;
    save.m_nStage = 1;
    save.m_nStartLives = EnteringLives(save.m_nLives);
    // The stage's end reads the page's game-clear action.
    save.m_pPage = m_pPage;
}

void cSceneWorldMap::FadeIn()
{
    cSaveData& save = Save();
    // Back from a miss the fade-in shows the map without the world's panel and name.
    m_bFullFadeIn = !save.m_bBackToMap;
    cFrontScene::FadeIn();
    if (m_nState != kMapWalk || !OnWorld()) return;
    if (save.m_bBackToMap) {
        // Back from a miss: an uncleared world lets the walker off where it came from.
        save.m_bBackToMap = 0;
        if (!IsCleared(*m_pPage)) {
            PlaceWalker(save.m_nPrevMapX, save.m_nPrevMapY);
            LookUnderWalker();
        }
        return;
    }
    if (IsCleared(*m_pPage)) return;
    // An uncleared world under the walker starts at once.
    if (!LoadFirstStage(*m_pPage)) {
        // Nothing to play here: the title follows instead of the Game closing.
        ErrorMsgf(kUnreadableStage, m_pPage->m_strStartStage.GetStr());
        LeaveTo(kSceneTitle);
        return;
    }
    EnterWorld();
    m_BeforeStep = g_CursorStack.Top();
    // A miss sends the walker back to its previous cell: a world it stood on from the start
    // is that cell.
    save.m_nPrevMapX = m_BeforeStep.nIndex[0];
    save.m_nPrevMapY = m_BeforeStep.nIndex[1];
    m_nWork = 0;
    LeaveTo(kSceneStage);
}

void cSceneWorldMap::Exit()
{
    Draw(true);
    cFrontScene::Exit();
}

void cSceneWorldMap::StepWalk()
{
    const short nKeys = Directions();
    MoveCursor(nKeys);
    PlayCursorSE(&nKeys, 3, kSeCursor);
    LookUnderWalker();
    const int nButtons = Buttons();
    const CURSORENTRY& cursor = g_CursorStack.Top();
    if (OnWorld()) {
        if (cursor.nIndex[0] != m_SelectedCell.x || cursor.nIndex[1] != m_SelectedCell.y) {
            SelectWorld();
            m_SelectedCell = {cursor.nIndex[0], cursor.nIndex[1]};
        }
        if (!IsPassable(*m_pPage)) {
            OpenConfirm();
            return;
        }
        if (nButtons & kButtonDecide) {
            if (IsCleared(*m_pPage) && !m_pPage->m_bPlayableAfterClear) return;
            OpenConfirm();
            return;
        }
        if (StepRankingButtons(nButtons, g_SceneManager.m_bRanking != 0)) DrawPanel();
    }
    if (nButtons & kButtonCancel) {
        RequestSE(kSeMenuCall);
        Save().m_nMapX = cursor.nIndex[0];
        Save().m_nMapY = cursor.nIndex[1];
        m_nWork = 0;
        LeaveTo(kSceneSave);
        return;
    }
    Draw(true);
}

void cSceneWorldMap::OpenConfirm()
{
    const CURSORENTRY& cursor = g_CursorStack.Top();
    Save().m_nMapX = cursor.nIndex[0];
    Save().m_nMapY = cursor.nIndex[1];
    g_CursorStack.Push(0);
    m_nWork = 0;
    m_nState = kMapConfirm;
}

void cSceneWorldMap::CloseConfirm()
{
    g_CursorStack.Pop(1);
    // A world that cannot be passed puts the walker back where it came from.
    if (!IsPassable(*m_pPage)) {
        PlaceWalker(m_BeforeStep.nIndex[0], m_BeforeStep.nIndex[1]);
        LookUnderWalker();
    }
    m_nWork = 0;
    m_nState = kMapWalk;
}

void cSceneWorldMap::StepConfirm()
{
    if (m_nWork == 0) {
        RequestSE(kSeDecide);
        m_bStageLoaded = LoadFirstStage(*m_pPage);
        if (!m_bStageLoaded) ErrorMsgf(kUnreadableStage, m_pPage->m_strStartStage.GetStr());
        g_CursorStack.Top().nIndex[1] = 1;
        m_nWork = 1;
    }
    const int x = SysTextWindowX(kConfirmCentreX, kTextChallenge, 2, 1);
    const short nKeys = Directions();
    g_CursorStack.MoveGrid(&nKeys, x, kConfirmY, 0, 16, 1, 2);
    PlayCursorSE(&nKeys, 2, kSeCursor);
    const int nButtons = Buttons();
    if (nButtons & kButtonDecide) {
        RequestSE(kSeDecide);
        if (g_CursorStack.Top().nIndex[1] == 0 && m_bStageLoaded) {
            Save().m_nWalkerDir = m_nFacing;
            EnterWorld();
            m_nWork = 0;
            LeaveTo(kSceneStage);
            return;
        }
        CloseConfirm();
        Draw(true);
        return;
    }
    if (nButtons & kButtonCancel) {
        RequestSE(kSeCancel);
        CloseConfirm();
        Draw(true);
        return;
    }
    if (StepRankingButtons(nButtons, g_SceneManager.m_bRanking != 0)) DrawPanel();
    Draw(true);
    DrawSysTextWindow(&BackBufferSD, x, kConfirmY, kTextChallenge, 2, 1);
    DrawCursor(64, 0, 16);
}
