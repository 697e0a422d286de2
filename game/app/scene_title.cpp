/*
 * Runs the title scene with two states: the main menu, and the list of story slots opened by
 * Continue. Init lists the visible title entries and places the cursor on the entry chosen last.
 * It then sizes and draws a work surface holding either picture strips or captions, which each
 * frame lays over the title picture. Choosing an entry records it, sets whether this game keeps
 * rankings, and then starts the game, opens the slot list, or leaves for another scene. Loading a
 * slot either leaves for the world map or refuses the slot and stays on the list.
 */
#include "scene_title.h"

#include <algorithm>

#include "actor_globals.h"
#include "blit.h"
#include "charcount.h"
#include "frame.h"
#include "game_globals.h"
#include "game_start.h"
#include "mainwnd.h"
#include "msgbox.h"
#include "replay_requests.h"
#include "restore.h"
#include "save_data.h"
#include "slot_list.h"
#include "sound.h"
#include "sound_request.h"
#include "system.h"

namespace {

// The menu is drawn at y 240. Its x is 192 for captions and is worked out in Init for picture
// menus.
constexpr int kMenuX = 192;
constexpr int kMenuY = 240;
constexpr int kSlotX = 152;
constexpr int kSlotY = 160;
constexpr int kSlotRows = 10;
// The ranking settings of the record kinds; replays use the fourth.
constexpr int kRankingReplay = 3;

// The ranking setting's on flag for a record kind, read when a game starts.
int RankingOn(int nKind)
{
    return g_System.m_vRanking.At(nKind).m_bOn;
}

// The menu's only work surface, sized in Init.
DDSURFACEDATA& MenuSurface()
{
    return g_SceneSurface.At(0);
}

}  // namespace

// m_nMenuX starts at the caption position, and Init changes it only for picture menus.
cSceneTitle::cSceneTitle()
    : cFrontScene(kSceneTitle, kLatchDecideCancel, kMusicTitle, kTitlePictures), m_nMenuX(kMenuX)
{
    SetStates({[this] { MenuStep(); }, [this] { SlotListStep(); }});
}

void cSceneTitle::Init()
{
    cFrontScene::Init();
    m_vEntries = VisibleMenuEntries(g_System.m_vTitleMenu);
    // The last chosen entry is found by its number, not its row, because hidden entries change the
    // row order.
    const auto it = std::find(m_vEntries.begin(), m_vEntries.end(), g_SceneManager.m_nMenuChoice);
    // An entry not listed leaves the row out of range: the first move makes it 0.
    g_CursorStack.Top().nIndex[1] = static_cast<int>(it - m_vEntries.begin());

    // The surface is one 32-pixel row per entry plus a 2-pixel border in height.
    const int nCount = static_cast<int>(m_vEntries.size());
    const DDSURFACEDATA& modes = g_SysSurface[kSysPicGameMode];
    SIZE size;
    // For a picture menu the surface is 32 pixels wider than the picture, to leave room for the
    // cursor column on the left.
    if (g_System.m_bTitleImage) {
        // The menu is centred on x 288. For example, a picture 192 wide gives x 192 and a surface
        // 224 wide.
        m_nMenuX = 288 - modes.nWidth / 2;
        size.cx = modes.nWidth + 32;
    } else {
        int nLongest = 0;
        for (int n : m_vEntries)
            nLongest = std::max(nLongest, GetCharCount(g_System.m_vTitleMenu.At(n).m_strCaption.GetStr()));
        // For captions, the width is 32 pixels per character of the longest caption plus 34. For
        // example, 5 characters give 194.
        size.cx = 32 * nLongest + 34;
    }
    size.cy = 32 * nCount + 2;
    // The menu is drawn only once its surface exists.
    if (MakeWorkSurfaces({size}, 1)) DrawMenuSurface();
}

// Picture and caption menus both place row i at y 32·i with the content starting at x 32.
void cSceneTitle::DrawMenuSurface()
{
    if (g_SceneSurface.empty()) return;
    DDSURFACEDATA& menu = MenuSurface();
    if (g_System.m_bTitleImage) {
        DDSURFACEDATA& modes = g_SysSurface[kSysPicGameMode];
        // In picture mode the surface is first filled with 0 so nothing from an earlier draw shows
        // around the strips.
        DDFillSurface(&menu, 0, 0, menu.nWidth, menu.nHeight, 0);
        // Row i copies the picture's strip at y 32 times its entry number, so a hidden entry's
        // strip is skipped.
        for (size_t i = 0; i < m_vEntries.size(); ++i)
            DDBltRect(&menu, 32, 32 * static_cast<int>(i), modes.nWidth, 32, &modes, 0, 32 * m_vEntries[i], 0);
        return;
    }
    DDBltFrame(&menu, 1, 1, menu.nWidth - 2, menu.nHeight - 2, &g_SysSurface[kSysPicWindow], 1, 240);
    for (size_t i = 0; i < m_vEntries.size(); ++i)
        g_Font[3].Draw(&menu, 32, 32 * static_cast<int>(i), g_System.m_vTitleMenu.At(m_vEntries[i]).m_strCaption.GetStr(),
                       FALSE);
}

// The title picture is drawn first so the screen still shows it when the menu surface is missing.
void cSceneTitle::DrawScreen()
{
    // Each frame starts from the full title picture, so nothing from the slot list remains.
    DDBltRect(&BackBufferSD, 0, 0, 640, 480, &g_SysSurface[kSysPicTitle], 0, 0, 0);
    if (g_SceneSurface.empty()) return;
    DDSURFACEDATA& menu = MenuSurface();
    if (TakeLostContents(menu)) DrawMenuSurface();
    DDBltRect(&BackBufferSD, m_nMenuX, kMenuY, menu.nWidth, menu.nHeight, &menu, 0, 0, 1);
}

// The cursor grid steps 32 pixels per row and uses the same x as the menu surface.
void cSceneTitle::MenuStep()
{
    const short nKeys = Directions();
    g_CursorStack.MoveGrid(&nKeys, m_nMenuX, kMenuY, 0, 32, 1, static_cast<int>(m_vEntries.size()));
    PlayCursorSE(&nKeys, 2, kSeCursor);
    // Cancel is ignored here; the title has no scene to go back to.
    if (Buttons() & kButtonDecide) {
        RequestSE(kSeDecide);
        Choose(m_vEntries.at(static_cast<size_t>(g_CursorStack.Top().nIndex[1])));
        // Once Choose has started leaving, nothing more is drawn this frame.
        if (m_nState == kTitleExit) return;
    }
    DrawScreen();
    // Entering the slot list, the menu's cursor is no longer on top.
    if (m_nState == kTitleMenu) DrawCursor(0, 0, 32);
}

// The ranking flag is set before each game starts, so the start and the scenes after it read the
// right kind.
void cSceneTitle::Choose(int nEntry)
{
    cSceneManager& manager = g_SceneManager;
    // Recording the choice lets the next visit's Init place the cursor back on this entry.
    manager.SetMenuChoice(nEntry);
    switch (nEntry) {
    case kTitleNewGame:
        // A new game starts the story and goes straight to the world map.
        manager.m_bRanking = RankingOn(kRecordStory);
        StartStoryGame();
        LeaveTo(kSceneWorldMap);
        break;
    case kTitleContinue:
        manager.m_bRanking = RankingOn(kRecordStory);
        g_CursorStack.Push(0);
        m_nState = kTitleSlotList;
        m_nWork = 0;
        break;
    case kTitleChallenge:
        manager.m_bRanking = RankingOn(kRecordChallenge);
        // The challenge progress is loaded first, because the world list reads its opened worlds
        // and results.
        if (g_SaveData.LoadChallenge() != kSaveLoaded) {
            // No readable challenge progress: a fresh one with a cleared result per world.
            g_SaveData.Reset();
            g_SaveData.m_vWorldResults.assign(static_cast<size_t>(std::max(g_System.m_nChallengeWorlds, 0)),
                                              cWorldResult());
        }
        LeaveTo(kSceneStageList);
        break;
    case kTitleFree:
        manager.m_bRanking = RankingOn(kRecordFree);
        // Free play and replays leave only when a stage file is chosen or a replay opens.
        // Otherwise the menu stays.
        if (ChooseStageFile()) LeaveTo(kSceneStage);
        break;
    case kTitleReplay:
        manager.m_bRanking = RankingOn(kRankingReplay);
        if (RequestReplayOpen()) LeaveTo(kSceneStage);
        break;
    case kTitleOptions: LeaveTo(kSceneOption); break;
    // Quit asks the main window to close and leaves the scene running until then.
    case kTitleQuit: PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0); break;
    default: break;
    }
}

// m_nWork 0 marks the list's first frame. The cursor and first row are reset, and the slot
// information is loaded afresh.
void cSceneTitle::SlotListStep()
{
    CURSORENTRY& cursor = g_CursorStack.Top();
    if (m_nWork == 0) {
        cursor = CURSORENTRY();
        m_nSlotTop = 0;
        m_nWork = 1;
        LoadSlotInfos(g_SaveSlotInfo);
    }
    const short nKeys = Directions();
    // Slot rows are 16 pixels high from (152, 160), with ten visible from m_nSlotTop.
    g_CursorStack.MoveList(&nKeys, TRUE, &m_nSlotTop, kSlotY, 16, kSlotX, kSlotRows, kSaveSlotCount, TRUE);
    PlayCursorSE(&nKeys, 3, kSeCursor);
    const int nButtons = Buttons();
    if (nButtons & kButtonDecide) {
        // ChooseSlot plays its own sound: decide on success, refusal otherwise.
        ChooseSlot(g_CursorStack.Top().nIndex[1]);
        // A successful load has started leaving, so the list is not drawn again.
        if (m_nState != kTitleSlotList) return;
    } else if (nButtons & kButtonCancel) {
        // Cancel pops the slot cursor to return to the menu cursor, and draws the menu in the same
        // frame.
        RequestSE(kSeCancel);
        g_CursorStack.Pop(1);
        m_nState = kTitleMenu;
        m_nWork = 0;
        DrawScreen();
        DrawCursor(0, 0, 32);
        return;
    }
    DrawSlotScreen();
}

// The live progress is replaced only by a load that succeeds.
void cSceneTitle::ChooseSlot(int nSlot)
{
    cSaveSlotInfo& header = g_SaveSlotInfo.At(nSlot);
    // A slot with nothing valid in it is refused without trying to load it.
    if (!header.m_bValid) {
        RequestSE(kSeRefusal);
        return;
    }
    // A slot listed with a date may have gone or been damaged since: it is refused, and the
    // live progress stays as it was.
    const eSaveLoad result = g_SaveData.LoadSlot(nSlot);
    // Clearing the header makes the list show the slot as empty from now on.
    if (result != kSaveLoaded) {
        header = cSaveSlotInfo();
        RequestSE(kSeRefusal);
        // A message appears only when the file is missing; other failures are refused silently.
        if (result == kSaveMissing) ErrorMsgf("%s の読み込みに失敗しました！", MakeStoryPath(nSlot).GetStr());
        return;
    }
    RequestSE(kSeDecide);
    LeaveTo(kSceneWorldMap);
}

// The title picture stays behind the slot list, and the list's cursor is drawn on top of it.
void cSceneTitle::DrawSlotScreen()
{
    DDBltRect(&BackBufferSD, 0, 0, 640, 480, &g_SysSurface[kSysPicTitle], 0, 0, 0);
    DrawSlotList(&BackBufferSD, kSlotX, kSlotY, g_SaveSlotInfo, m_nSlotTop, kSlotRows);
    DrawCursor(64, 0, 16);
}
