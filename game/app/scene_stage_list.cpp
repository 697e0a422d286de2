/*
 * Runs the challenge world list as one state. Init restores the cursor row and first visible row
 * kept from the last visit, clamped to the rows there are now, and makes the world under the
 * cursor current. The rows are the worlds that can be played: all of them when every world is
 * open, otherwise those opened so far. Each frame counts the rows again, moves the scrolling
 * cursor, and reselects the world and redraws the panel whenever a direction key is pressed.
 * Deciding a row starts that world and remembers the cursor for the next visit. The panel is a
 * 640×480 work surface copied to the back buffer each frame.
 */
#include "scene_stage_list.h"

#include <algorithm>

#include "actor_globals.h"
#include "blit.h"
#include "charcount.h"
#include "game_globals.h"
#include "game_start.h"
#include "msgbox.h"
#include "ranking.h"
#include "restore.h"
#include "save_data.h"
#include "scene_title.h"
#include "sound.h"
#include "sound_request.h"
#include "system.h"

namespace {

// The cursor's rows start 4 pixels above the panel's world rows at y 164 and keep the same
// 32-pixel step.
constexpr int kListTop = 160;  // the cursor's first row
constexpr int kRowHeight = 32;
constexpr int kCursorX = 32;
// No more than ten rows are visible at once; the rest scroll.
constexpr int kMaxVisibleRows = 10;
// Where the ranking list is drawn on the panel instead of the high-score column.
constexpr int kRankingX = 292;
constexpr int kRankingY = 108;
// The System's game texts the list shows.
constexpr int kTextWorld = 0;
constexpr int kTextHiScore = 3;
constexpr int kTextTotalScore = 4;

DDSURFACEDATA& Panel()
{
    return g_SceneSurface.At(0);
}

// True when the ranking setting for challenge records is on.
bool ChallengeRankingOn()
{
    return g_System.m_vRanking.At(kRecordChallenge).m_bOn != 0;
}

}  // namespace

// A negative world count in the System settings gives 0 rows, not a negative count.
int ChallengeRowCount()
{
    if (g_System.m_bChallengeAllWorlds) return std::max(g_System.m_nChallengeWorlds, 0);
    return g_SaveData.m_nWorldsOpened;
}

// The rows from nTop to the end, capped at ten. For example, 14 rows from nTop 6 gives min(10, 8)
// = 8, and nTop past the end gives 0.
int VisibleChallengeRows(int nRows, int nTop)
{
    // The outer max keeps the result at 0 or above when nTop is past nRows.
    return std::max(std::min(kMaxVisibleRows, nRows - nTop), 0);
}

// The four-button latch lets the ranking buttons work here as well as decide and cancel.
cSceneStageList::cSceneStageList()
    : cFrontScene(kSceneStageList, kLatchFourButtons, kMusicChallenge, kStageListPictures)
{
    SetStates({[this] { StepList(); }});
}

// The first CountRows sets m_nRows for the clamping below; the second recounts the visible rows
// for the clamped m_nTop.
void cSceneStageList::Init()
{
    cFrontScene::Init();
    CountRows();
    // The row and first row kept from the last visit, inside the list as it is now.
    int& nRow = g_CursorStack.Top().nIndex[1];
    // The kept row is clamped to 0..m_nRows - 1. With no rows it becomes 0, and world 1 is still
    // selected below.
    nRow = std::max(std::min(g_SceneManager.m_nListCursor, m_nRows - 1), 0);
    // The first row may be no greater than m_nRows - 10. For example, 14 rows allow a first row of
    // 0..4, so the window always stays full when it can be.
    m_nTop = std::max(std::min(g_SceneManager.m_nListTop, m_nRows - kMaxVisibleRows), 0);
    CountRows();
    // Rows count from 0 and worlds from 1.
    SelectWorld(nRow + 1);
    if (MakeWorkSurfaces({{640, 480}}, 0)) DrawPanel();
}

// Both counts are stored in members that StepList and DrawPanel read.
void cSceneStageList::CountRows()
{
    m_nRows = ChallengeRowCount();
    m_nVisible = VisibleChallengeRows(m_nRows, m_nTop);
}

// The ranking for the current game mode is loaded by the selected stage's stem. This happens only
// when rankings are on for this game.
void cSceneStageList::SelectWorld(int nWorld)
{
    g_SaveData.SetStagePath(ChallengeStagePath(nWorld).GetStr());
    if (g_SceneManager.m_bRanking) g_Ranking.LoadFor(g_SceneManager.m_nGameMode, g_SaveData.m_strStageStem.GetStr());
}

// The rows are counted before MoveList so the cursor sees the current list, and again after it so
// m_nVisible matches any change to m_nTop.
void cSceneStageList::StepList()
{
    CountRows();
    const short nKeys = Directions();
    g_CursorStack.MoveList(&nKeys, TRUE, &m_nTop, kListTop, kRowHeight, kCursorX, m_nVisible, m_nRows, TRUE);
    PlayCursorSE(&nKeys, 3, kSeCursor);
    CountRows();
    // Any direction key reselects the cursor's world and redraws the panel, even when the cursor
    // stayed where it was.
    if (nKeys) {
        SelectWorld(g_CursorStack.Top().nIndex[1] + 1);
        DrawPanel();
    }
    // Decide, cancel and the ranking buttons are checked in that order, so only one of them acts
    // per frame.
    const int nButtons = Buttons();
    if (nButtons & kButtonDecide) {
        Choose();
        if (m_nState == kStageListExit) return;
    } else if (nButtons & kButtonCancel) {
        RequestSE(kSeCancel);
        LeaveTo(kSceneTitle);
        return;
    } else if (StepRankingButtons(nButtons, ChallengeRankingOn())) {
        DrawPanel();
    }
    DrawScreen();
    DrawCursor(0, 0, 32);
}

// On a failed start the scene stays on the list, and the kept cursor is not changed.
void cSceneStageList::Choose()
{
    const int nRow = g_CursorStack.Top().nIndex[1];
    if (!StartChallengeWorld(nRow + 1)) {
        RequestSE(kSeRefusal);
        ErrorMsgf("ステージファイル %s が読み込めません！", ChallengeStagePath(nRow + 1).GetStr());
        return;
    }
    RequestSE(kSeDecide);
    // Only a start that succeeds stores the row and first row for the next visit's Init.
    g_SceneManager.m_nListCursor = nRow;
    g_SceneManager.m_nListTop = m_nTop;
    LeaveTo(kSceneStage);
}

// A panel whose contents were lost is redrawn before it is copied.
void cSceneStageList::DrawScreen()
{
    if (g_SceneSurface.empty()) return;
    DDSURFACEDATA& panel = Panel();
    if (TakeLostContents(panel)) DrawPanel();
    DDBltRect(&BackBufferSD, 0, 0, 640, 480, &panel, 0, 0, 0);
}

// Draws the frame, the heading, the total score, the high-score header or ranking, and one line
// per visible world.
void cSceneStageList::DrawPanel()
{
    if (g_SceneSurface.empty()) return;
    DDSURFACEDATA& panel = Panel();
    cFont& large = g_Font[3];
    cFont& small = g_Font[1];
    const cSaveData& save = g_SaveData;
    large.DrawWindow(&panel, 1, 1, 638, 478);

    const char* pszCaption = g_System.m_vTitleMenu.At(kTitleChallenge).m_strCaption.GetStr();
    large.Draw(&panel, 320 - 16 * GetCharCount(pszCaption), 32, pszCaption, FALSE);
    // The total score line is centred on 320 at 8 pixels per character and digit. For example, 4
    // characters and 12345 start at 320 - 72 = 248.
    if (g_System.m_bChallengeTotalScore && save.m_nTotalScore > 0) {
        const char* pszTotal = SystemTerm(kTextTotalScore);
        small.Printf(&panel, 320 - 8 * (GetCharCount(pszTotal) + CountDigits(save.m_nTotalScore)), 88, "%s%d", pszTotal,
                     save.m_nTotalScore);
    }
    // The high-score header is drawn only while the ranking is hidden, since the ranking takes its
    // place.
    if (!save.m_bRankingShown && g_System.m_bChallengeHiScore)
        large.Printf(&panel, 32, 132, "         %s", SystemTerm(kTextHiScore));

    const char* pszWorld = SystemTerm(kTextWorld);
    const int f = GetCharCount(pszWorld);
    // Visible row i shows world m_nTop + i + 1 at y 164 + 32·i.
    for (int i = 0; i < m_nVisible; ++i) {
        const int w = m_nTop + i;
        const int y = 164 + 32 * i;
        large.Printf(&panel, 64, y, "%s%d", pszWorld, w + 1);
        // A world with no stored result shows only its name.
        if (w >= save.m_vWorldResults.GetSize()) continue;
        const cWorldResult& result = save.m_vWorldResults[w];
        // The cleared mark sits four 32-pixel cells past the world label's character count.
        if (result.m_bCleared)
            DDBltRect(&panel, (f + 4) * 32, y, 32, 32, &g_SysSurface[kSysPicAccessory], 96, 0, 1);
        // The best score is drawn 192 pixels right of the label's width.
        if (g_System.m_bChallengeHiScore) large.Printf(&panel, 32 * f + 192, y, "%d", result.m_nBest);
    }
    // The ranking shows the stored ranking item with no highlighted row.
    if (ChallengeRankingOn() && save.m_bRankingShown)
        g_Ranking.DrawList(&panel, kRankingX, kRankingY, save.m_nRankingItem, -1);
}
