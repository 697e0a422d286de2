/*
 * Runs the save menu reached from the world map. After the fade-in, the menu step turns a decided
 * entry n into state n + 2, which runs one nested step. Those steps are the slot list with its
 * save confirmation, the auto-save choice, the return to the world map, and the confirmation to go
 * to the title. Each nested step starts when m_nWork is 0: it pushes or reuses a cursor on
 * g_CursorStack, draws its own screen each frame, and comes back through ReturnToMenu.
 * ReturnToMenu pops the cursor and resets m_nWork so the next entry starts afresh. Saving writes
 * g_SaveData into the chosen slot and records that slot in it first.
 */
#include "scene_save.h"

#include <algorithm>

#include "actor_globals.h"
#include "blit.h"
#include "charcount.h"
#include "frame.h"
#include "game_globals.h"
#include "msgbox.h"
#include "ranking.h"
#include "save_data.h"
#include "scene_stage.h"
#include "slot_list.h"
#include "sound.h"
#include "sound_request.h"
#include "sys_text_window.h"
#include "system.h"

namespace {

// The menu window starts at (264, 192) and slot rows are 16 pixels high from (152, 160). At most
// kSlotRows slots show at once.
constexpr int kMenuX = 264;
constexpr int kMenuY = 192;
constexpr int kTotalScoreY = 260;
constexpr int kSlotX = 152;
constexpr int kSlotY = 160;
constexpr int kSlotRows = 10;
constexpr int kConfirmY = 400;
constexpr int kAutoSaveY = 224;
constexpr int kNoSlotY = 232;
constexpr int kToTitleY = 224;

// Game texts of the windows.
constexpr int kTextTotalScore = 4;
constexpr int kTextSaveConfirm = 12;  // "セーブする", "やっぱりやめる"
constexpr int kTextAutoSave = 14;     // "オートセーブＯＮ", "オートセーブＯＦＦ"
constexpr int kTextNoSlot = 16;
constexpr int kTextToTitle = 17;      // "タイトルへ戻る", "やっぱりやめる"

// Sub-steps of the slot list.
enum { kSlotsStart = 0, kSlotsChoose = 1, kSlotsConfirm = 2 };
// Sub-steps of the auto-save choice.
enum { kAutoStart = 0, kAutoChoose = 1, kAutoNoSlot = 2 };

const cEdSysMenuItem& MenuItem(int nEntry)
{
    return g_System.m_vMapMenu.At(nEntry);
}

// Colour 16 is the background of every screen of this scene.
void FillScreen()
{
    DDClearSurface(&BackBufferSD, 16);
}

}  // namespace

// The steps are listed in eSaveState order from kSaveMenu to kSaveToTitle, so entry n's state n +
// 2 reaches its step. The Back entry leaves at once.
cSceneSave::cSceneSave() : cFrontScene(kSceneSave, kLatchDecideCancel, kMusicStory, kSavePictures)
{
    SetStates({[this] { MenuStep(); }, [this] { SlotStep(); }, [this] { AutoSaveStep(); },
               [this] { LeaveTo(kSceneWorldMap); }, [this] { ToTitleStep(); }});
}

// The cursor stack is reset so that each visit opens on the first menu row with no nested cursors
// left over.
void cSceneSave::Init()
{
    cFrontScene::Init();
    m_vEntries = VisibleMenuEntries(g_System.m_vMapMenu);
    g_CursorStack.Reset();
}

// During the fade-in, the menu and a fixed cursor picture on the first row are drawn. The menu
// state begins only when the fade has finished.
void cSceneSave::FadeIn()
{
    DrawScreen();
    DDBltRect(&BackBufferSD, kMenuX, kMenuY, 16, 16, &g_SysSurface[kSysPicAccessory], 64, 0, 1);
    if (FadeScreenIn()) m_nState = kSaveMenu;
}

// The hand-over and the state of -1 follow only on the frame where the fade-out completes.
void cSceneSave::Exit()
{
    if (!FadeScreenOut()) return;
    FillScreen();
    HandOver();
    m_nState = -1;
}

// Draws the menu window around its captions, then the story's total score below it, but only if
// that option is on and the score is positive.
void cSceneSave::DrawScreen()
{
    FillScreen();
    int nLongest = 0;
    for (int n : m_vEntries) nLongest = std::max(nLongest, GetCharCount(MenuItem(n).m_strCaption.GetStr()));
    const int nCount = static_cast<int>(m_vEntries.size());
    // The window is one character wider than the longest caption and 16 pixels per entry. For
    // example, a longest caption of 6 characters gives a window 112 pixels wide, and four entries
    // make it 64 pixels high.
    DDBltFrame(&BackBufferSD, kMenuX, kMenuY, (nLongest + 1) * 16, 16 * nCount, &g_SysSurface[kSysPicWindow], 1, 240);
    for (int i = 0; i < nCount; ++i)
        g_Font[1].Draw(&BackBufferSD, kMenuX + 16, kMenuY + 16 * i,
                       MenuItem(m_vEntries[static_cast<size_t>(i)]).m_strCaption.GetStr(), FALSE);

    const int nTotal = g_SaveData.m_nTotalScore;
    if (g_System.m_bStoryTotalScore && nTotal > 0) {
        const char* pszText = SystemTerm(kTextTotalScore);
        // The score window is as wide as the text plus the score's digits and centred on x 320.
        // For example, 4 characters and 12345 give 16·9 = 144 pixels starting at x 248.
        const int nWidth = 16 * (GetCharCount(pszText) + CountDigits(nTotal));
        const int x = 320 - nWidth / 2;
        g_Font[1].DrawWindow(&BackBufferSD, x, kTotalScoreY, nWidth, 16);
        g_Font[1].Printf(&BackBufferSD, x, kTotalScoreY, "%s%d", pszText, nTotal);
    }
}

// The screen and cursor are drawn before the buttons are read, so the frame that decides still
// shows the menu.
void cSceneSave::MenuStep()
{
    const short nKeys = Directions();
    g_CursorStack.MoveGrid(&nKeys, kMenuX, kMenuY, 0, 16, 1, static_cast<int>(m_vEntries.size()));
    PlayCursorSE(&nKeys, 2, kSeCursor);
    DrawScreen();
    DrawCursor(64, 0, 16);
    const int nButtons = Buttons();
    if (nButtons & kButtonDecide) {
        RequestSE(kSeDecide);
        const int nEntry = m_vEntries.at(static_cast<size_t>(g_CursorStack.Top().nIndex[1]));
        // The nested step gets its own cursor, and the menu's row stays below it for the return.
        g_CursorStack.Push(0);
        // Entry numbers map straight onto states. Save (0) leads to kSaveSlots (2), and To Title
        // (3) leads to kSaveToTitle (5).
        m_nState = nEntry + kSaveSlots;
    } else if (nButtons & kButtonCancel) {
        RequestSE(kSeCancel);
        m_nState = kSaveBack;
    }
}

// Resetting m_nWork makes the next nested step run its start again.
void cSceneSave::ReturnToMenu()
{
    g_CursorStack.Pop(1);
    // The menu is drawn in the same frame so the screen does not go blank between states.
    m_nWork = 0;
    m_nState = kSaveMenu;
    DrawScreen();
    DrawCursor(64, 0, 16);
}

// The slot information is loaded afresh each time the list opens, so the dates shown match the
// files.
void cSceneSave::SlotStep()
{
    if (m_nWork == kSlotsStart) {
        // The list opens at the slot saved to or loaded from last; MoveList brings the cursor
        // and the first row into the list.
        CURSORENTRY& cursor = g_CursorStack.Top();
        cursor = CURSORENTRY();
        cursor.nIndex[1] = g_SaveData.m_nSaveSlot;
        LoadSlotInfos(g_SaveSlotInfo);
        // The window shows the smaller of the slot count and kSlotRows.
        m_nSlotRows = std::min(kSaveSlotCount, kSlotRows);
        m_nSlotTop = cursor.nIndex[1];
        m_nWork = kSlotsChoose;
    }
    if (m_nWork == kSlotsChoose) ChooseSlotStep();
    else ConfirmSaveStep();
}

// The list scrolls through all kSaveSlotCount slots with m_nSlotTop as its first row.
void cSceneSave::ChooseSlotStep()
{
    const short nKeys = Directions();
    g_CursorStack.MoveList(&nKeys, TRUE, &m_nSlotTop, kSlotY, 16, kSlotX, m_nSlotRows, kSaveSlotCount, TRUE);
    PlayCursorSE(&nKeys, 3, kSeCursor);
    const int nButtons = Buttons();
    if (nButtons & kButtonDecide) {
        RequestSE(kSeDecide);
        // The slot is noted before Push, while the top cursor is still the list's.
        m_nChosenSlot = g_CursorStack.Top().nIndex[1];
        g_CursorStack.Push(0);
        // The confirmation starts on "やっぱりやめる".
        g_CursorStack.Top().nIndex[1] = 1;
        m_nWork = kSlotsConfirm;
        const short nNone = 0;
        // The confirmation window's cursor is placed with no keys pressed, so it is at its window
        // on the first frame it is drawn.
        g_CursorStack.MoveGrid(&nNone, ConfirmX(), kConfirmY, 0, 16, 1, 2);
        DrawConfirmScreen();
        return;
    }
    if (nButtons & kButtonCancel) {
        RequestSE(kSeCancel);
        ReturnToMenu();
        return;
    }
    DrawSlotScreen();
    DrawCursor(64, 0, 16);
}

// The x of a window holding two texts from kTextSaveConfirm, centred on 320. The list and the
// choice both use it.
int cSceneSave::ConfirmX()
{
    return SysTextWindowX(320, kTextSaveConfirm, 2, 1);
}

void cSceneSave::ConfirmSaveStep()
{
    const int nRow = MoveChoiceCursor(ConfirmX(), kConfirmY);
    const int nButtons = Buttons();
    if (nButtons & (kButtonDecide | kButtonCancel)) {
        // Cancel and "やっぱりやめる" both leave the slot unchanged. Every path then pops back to the
        // slot list.
        if (!(nButtons & kButtonDecide)) {
            RequestSE(kSeCancel);
        } else if (nRow == 0) {
            // The record names its own slot before it is written.
            RequestSE(kSeSave);
            g_SaveData.m_nSaveSlot = m_nChosenSlot;
            SaveInto(m_nChosenSlot);
        } else {
            RequestSE(kSeDecide);
        }
        g_CursorStack.Pop(1);
        m_nWork = kSlotsChoose;
        DrawSlotScreen();
        DrawCursor(64, 0, 16);
        return;
    }
    DrawConfirmScreen();
}

// SaveSlot returns true on success. Only a failure plays a sound and reports, naming the slot's
// story path.
void cSceneSave::SaveInto(int nSlot)
{
    if (g_SaveData.SaveSlot(nSlot)) return;
    RequestSE(kSeRefusal);
    WriteReportMsg("%s に保存できませんでした！", MakeStoryPath(nSlot).GetStr());
}

// The list shows m_nSlotRows slots from m_nSlotTop, each drawn from the g_SaveSlotInfo loaded when
// the list opened.
void cSceneSave::DrawSlotScreen()
{
    FillScreen();
    DrawSlotList(&BackBufferSD, kSlotX, kSlotY, g_SaveSlotInfo, m_nSlotTop, m_nSlotRows);
}

// The list cursor below is drawn as a fixed marker, and the live cursor is drawn on the
// confirmation's rows.
void cSceneSave::DrawConfirmScreen()
{
    DrawSlotScreen();
    DrawSysTextWindow(&BackBufferSD, ConfirmX(), kConfirmY, kTextSaveConfirm, 2, 1);
    if (const CURSORENTRY* pList = g_CursorStack.Below())
        DDBltRect(&BackBufferSD, pList->x, pList->y, 16, 16, &g_SysSurface[kSysPicAccessory], 80, 0, 1);
    DrawCursor(64, 0, 16);
}

// Works in three sub-steps: start, choose, and a notice when no slot has been used yet.
void cSceneSave::AutoSaveStep()
{
    if (m_nWork == kAutoStart) {
        CURSORENTRY& cursor = g_CursorStack.Top();
        cursor = CURSORENTRY();
        // The choice opens on the current setting: row 0 for on, row 1 for off.
        cursor.nIndex[1] = g_SaveData.m_bAutoSave ? 0 : 1;
        // A slot below 0 means the story has never been saved or loaded, so auto save has no file
        // to write. Only the notice is shown.
        m_nWork = g_SaveData.m_nSaveSlot < 0 ? kAutoNoSlot : kAutoChoose;
    }
    // The buttons are read once and serve both the notice and the choice.
    const int nButtons = Buttons();
    if (m_nWork == kAutoNoSlot) {
        // No slot to save into yet: the message until decide or cancel.
        if (nButtons & (kButtonDecide | kButtonCancel)) {
            RequestSE(nButtons & kButtonDecide ? kSeDecide : kSeCancel);
            ReturnToMenu();
            return;
        }
        FillScreen();
        DrawSysTextWindow(&BackBufferSD, SysTextWindowX(320, kTextNoSlot, 1, 0), kNoSlotY, kTextNoSlot, 1, 0);
        return;
    }
    // The choice window is centred on 320 for the two auto-save texts, with the cursor on their
    // rows.
    const int x = SysTextWindowX(320, kTextAutoSave, 2, 1);
    const int nRow = MoveChoiceCursor(x, kAutoSaveY);
    if (nButtons & (kButtonDecide | kButtonCancel)) {
        if (!(nButtons & kButtonDecide)) {
            RequestSE(kSeCancel);
        } else if (nRow == 0) {
            // Saved first, switched on after: the file keeps the switch it had until the next
            // save, as the record has always been written.
            RequestSE(kSeDecide);
            SaveInto(g_SaveData.m_nSaveSlot);
            g_SaveData.m_bAutoSave = 1;
        } else {
            RequestSE(kSeDecide);
            g_SaveData.m_bAutoSave = 0;
        }
        ReturnToMenu();
        return;
    }
    DrawTextsScreen(kTextAutoSave, x, kAutoSaveY);
}

// Like the save confirmation, this choice starts on row 1 ("やっぱりやめる"). A stray decide press
// therefore does not leave the story.
void cSceneSave::ToTitleStep()
{
    if (m_nWork == 0) {
        CURSORENTRY& cursor = g_CursorStack.Top();
        cursor = CURSORENTRY();
        cursor.nIndex[1] = 1;
        m_nWork = 1;
    }
    const int x = SysTextWindowX(320, kTextToTitle, 2, 1);
    const int nRow = MoveChoiceCursor(x, kToTitleY);
    const int nButtons = Buttons();
    // Only decide on row 0 goes to the title. Decide on row 1, or cancel, returns to the menu.
    if (nButtons & kButtonDecide && nRow == 0) {
        RequestSE(kSeDecide);
        LeaveTo(kSceneTitle);
        return;
    }
    if (nButtons & (kButtonDecide | kButtonCancel)) {
        RequestSE(nButtons & kButtonDecide ? kSeDecide : kSeCancel);
        ReturnToMenu();
        return;
    }
    DrawTextsScreen(kTextToTitle, x, kToTitleY);
}

// Two rows 16 pixels apart. The returned row is 0 or 1 once any key has moved the cursor within
// the grid.
int cSceneSave::MoveChoiceCursor(int x, int y)
{
    const short nKeys = Directions();
    g_CursorStack.MoveGrid(&nKeys, x, y, 0, 16, 1, 2);
    PlayCursorSE(&nKeys, 2, kSeCursor);
    return g_CursorStack.Top().nIndex[1];
}

// Used by the auto-save and to-title choices, which draw nothing behind their windows.
void cSceneSave::DrawTextsScreen(int nFirst, int x, int y)
{
    FillScreen();
    DrawSysTextWindow(&BackBufferSD, x, y, nFirst, 2, 1);
    DrawCursor(64, 0, 16);
}
