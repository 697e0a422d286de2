/*
 * Runs the options scene as a single state. Init lists the visible option entries and draws them
 * with their values onto one 640×480 work surface, which each frame copies to the back buffer. The
 * step works in two modes: choosing a row with a one-column cursor, or editing the chosen value
 * with a second cursor pushed on the cursor stack. A value takes effect as soon as it changes, and
 * cancel puts back the value saved when editing began. The fade-out hook restarts the music and
 * saves the options to kOptionPath.
 */
#include "scene_option.h"

#include "actor_globals.h"
#include "blit.h"
#include "charcount.h"
#include "game_globals.h"
#include "game_wnd.h"
#include "init_game.h"
#include "option.h"
#include "option_entries.h"
#include "project_paths.h"
#include "report.h"
#include "restore.h"
#include "sound.h"
#include "sound_request.h"
#include "system.h"

namespace {

// Rows start at y 96 and lie 16 pixels apart; the row cursor sits at x 48 and the value cursor at
// x 192, just left of the values at 208.
constexpr int kRowsY = 96;
constexpr int kCaptionX = 64;
constexpr int kValueX = 208;
constexpr int kCursorX = 48;
constexpr int kValueCursorX = 192;
// The heading is the title menu's caption of the options.
constexpr int kTitleOptionsEntry = 5;

// The only work surface, created in Init. Callers check that g_SceneSurface is not empty first.
DDSURFACEDATA& Panel()
{
    return g_SceneSurface.At(0);
}

}  // namespace

// A single state, so every frame after the fade-in runs Step.
cSceneOption::cSceneOption() : cFrontScene(kSceneOption, kLatchDecideCancel, kMusicOptions, kOptionPictures)
{
    SetStates({[this] { Step(); }});
}

void cSceneOption::Init()
{
    cFrontScene::Init();
    // The entries must be known before DrawPanel, which lays out one row per entry. The panel is
    // drawn only if its work surface was created.
    m_vEntries = VisibleMenuEntries(g_System.m_vOptionMenu);
    if (MakeWorkSurfaces({SIZE{640, 480}}, 0)) DrawPanel();
}

void cSceneOption::DrawPanel()
{
    if (g_SceneSurface.empty()) return;
    DDSURFACEDATA& panel = Panel();
    g_Font[3].DrawWindow(&panel, 1, 1, 638, 478);
    const char* pszHeading = g_System.m_vTitleMenu.At(kTitleOptionsEntry).m_strCaption.GetStr();
    // The heading is centred on x 320 at 16 pixels per character of its count; for example, 4
    // characters start at 320 - 64 = 256.
    g_Font[3].Draw(&panel, 320 - 16 * GetCharCount(pszHeading), 32, pszHeading, FALSE);
    for (size_t i = 0; i < m_vEntries.size(); ++i) {
        const int nEntry = m_vEntries[i];
        // Row i sits 16·i below the first row, so row 3 is at y 144. This matches the cursor grid
        // in ChooseStep.
        const int y = kRowsY + 16 * static_cast<int>(i);
        g_Font[1].Draw(&panel, kCaptionX, y, g_System.m_vOptionMenu.At(nEntry).m_strCaption.GetStr(), FALSE);
        // An entry with an empty value text, such as a plain action row, shows only its caption.
        const cString value = OptionValueText(g_Option, nEntry);
        if (!value.IsEmpty()) g_Font[1].Draw(&panel, kValueX, y, value.GetStr(), FALSE);
    }
}

void cSceneOption::DrawScreen()
{
    if (g_SceneSurface.empty()) return;
    DDSURFACEDATA& panel = Panel();
    // A surface whose contents were lost is redrawn before it is copied, so the screen never shows
    // a blank panel.
    if (TakeLostContents(panel)) DrawPanel();
    DDBltRect(&BackBufferSD, 0, 0, 640, 480, &panel, 0, 0, 0);
}

void cSceneOption::Step()
{
    // kStart is the state on entry and after leaving for the title. It resets the row cursor to
    // its default before choosing begins.
    if (m_nWork == kStart) {
        g_CursorStack.Top() = CURSORENTRY();
        m_nWork = kChoosing;
    }
    if (m_nWork == kChoosing) ChooseStep();
    else EditStep();
}

void cSceneOption::ChooseStep()
{
    const short nKeys = Directions();
    // One column of m_vEntries.size() rows, 16 pixels apart, starting at (48, 96).
    g_CursorStack.MoveGrid(&nKeys, kCursorX, kRowsY, 0, 16, 1, static_cast<int>(m_vEntries.size()));
    PlayCursorSE(&nKeys, 2, kSeCursor);
    const int nButtons = Buttons();
    if (nButtons & kButtonDecide) {
        RequestSE(kSeDecide);
        // The cursor row indexes m_vEntries, and that entry's number picks the action. The at()
        // check throws on a row outside the list.
        Choose(m_vEntries.at(static_cast<size_t>(g_CursorStack.Top().nIndex[1])));
        // Once Choose has started leaving, nothing more is drawn this frame.
        if (m_nState == kOptionExit) return;
    } else if (nButtons & kButtonCancel) {
        RequestSE(kSeCancel);
        m_nWork = kStart;
        LeaveTo(kSceneTitle);
        return;
    }
    // If Choose has just started editing, the row and value cursors are drawn instead of the
    // single row cursor.
    DrawScreen();
    if (m_nWork == kEditing) DrawEditCursors();
    else DrawCursor(64, 0, 16);
}

void cSceneOption::Choose(int nEntry)
{
    switch (nEntry) {
    case kOptionName:
        // The dialog edits the options' name; the panel shows it as the dialog left it.
        AskNameEntry();
        DrawPanel();
        break;
    case kOptionBack:
        m_nWork = kStart;
        LeaveTo(kSceneTitle);
        break;
    default:
        // Entries with no value pointer, which have no editable number, are ignored.
        if (!OptionValueOf(g_Option, nEntry).pnValue) break;
        m_nEntry = nEntry;
        // The value at the start of editing is kept so that cancel can restore it.
        m_nBefore = *OptionValueOf(g_Option, nEntry).pnValue;
        // A new cursor entry for the edit. The row cursor stays below it, where DrawEditCursors
        // finds it.
        g_CursorStack.Push(0);
        m_nWork = kEditing;
        break;
    }
}

void cSceneOption::EditStep()
{
    const OPTIONVALUE value = OptionValueOf(g_Option, m_nEntry);
    const short nKeys = Directions();
    // StepOptionValue computes the next value from the keys within nMin..nMax. It is stored only
    // for up or down, so left and right leave the value alone.
    const int nStepped = StepOptionValue(*value.pnValue, value.nMin, value.nMax, nKeys);
    // Storing the value, applying it and redrawing the panel make the change visible and in force
    // in the same frame.
    if (nKeys & (kDirUp | kDirDown)) {
        *value.pnValue = nStepped;
        ApplyOptionValue(g_Option, m_nEntry);
        DrawPanel();
    }
    PlayCursorSE(&nKeys, 2, kSeCursor);
    const int nButtons = Buttons();
    // Decide keeps the current value. Cancel restores m_nBefore and applies it again, so any
    // setting changed along the way is undone.
    if (nButtons & (kButtonDecide | kButtonCancel)) {
        if (nButtons & kButtonDecide) {
            RequestSE(kSeDecide);
        } else {
            RequestSE(kSeCancel);
            *value.pnValue = m_nBefore;
            ApplyOptionValue(g_Option, m_nEntry);
            DrawPanel();
        }
        // Popping the edit cursor makes the row cursor the top again for choosing.
        g_CursorStack.Pop(1);
        m_nWork = kChoosing;
        DrawScreen();
        DrawCursor(64, 0, 16);
        return;
    }
    DrawScreen();
    DrawEditCursors();
}

// Both cursors are drawn as fixed pictures from the accessory sheet, not through DrawCursor.
void cSceneOption::DrawEditCursors()
{
    // Below() is the row cursor under the pushed edit cursor. Without it there is nothing to draw.
    const CURSORENTRY* pRow = g_CursorStack.Below();
    if (!pRow) return;
    DDSURFACEDATA* lpAccessory = &g_SysSurface[kSysPicAccessory];
    DDBltRect(&BackBufferSD, pRow->x, pRow->y, 16, 16, lpAccessory, 80, 0, 1);
    DDBltRect(&BackBufferSD, kValueCursorX, pRow->y, 16, 16, lpAccessory, 64, 0, 1);
}

// The music system is shut down and restarted so that a changed music option takes effect on
// leaving.
void cSceneOption::OnFadedOut()
{
    g_Music.UnInit();
    StartMusicIfOn();
    if (!g_Option.Save(kOptionPath)) WriteReport("%s の保存に失敗しました！", kOptionPath);
}
