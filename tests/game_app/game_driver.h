// Plays Game.exe end to end as a player does: started in a project folder, real keys sent to
// its window (the Game reads the keyboard with GetAsyncKeyState, so only input through the
// system's queue reaches it), and each screen waited for by what shows: a dialog, a box, a
// file, pixels of the window. A wait that times out names its step and saves a screenshot.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game_project.h"
#include "message_box_watcher.h"
#include "screen_capture.h"

// A window drawn with its one-dot frame around (x, y, w, h) of a whole 640 x 480 screen of the
// Game: the frame's right and bottom edges one colour (titles and markers may cover the
// others), something else inside.
bool ShowsFramedWindow(const ScreenShot& shot, int x, int y, int w, int h);
// A whole screen of the Game without that window (an empty capture is no screen yet).
bool ShowsNoFramedWindow(const ScreenShot& shot, int x, int y, int w, int h);
// Whether pixels read again from a screen show something other than before: an empty read (no
// whole screen) shows nothing yet.
bool ShowsChange(const std::vector<DWORD>& now, const std::vector<DWORD>& before);

class GameDriver {
public:
    // Starts the Game (SW_SHOWNORMAL) and answers its "エラー" boxes with OK, recording them.
    explicit GameDriver(const TestProject& project, const std::string& args = "");
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    DWORD Id() const { return m_game.Id(); }
    HANDLE Process() const { return m_game.Process(); }
    // The Game's main window once it is shown; null (and a failure named by the step) after
    // the time-out.
    HWND WaitWindow();
    HWND Window() const { return m_hWnd; }

    // Real keys. The Game's window (or the Game's dialog given) is brought to the front first.
    // Hold keeps a key down until a frame of the Game has read it (false when none did within
    // seconds); a dialog takes the key from its queue, so for one it is pressed and let go.
    bool Hold(WORD vk, HWND hTo = nullptr);
    void KeyDown(WORD vk, HWND hTo = nullptr);
    void KeyUp(WORD vk);
    // The name dialog's name replaced by the characters typed, until its edit shows them.
    bool TypeName(const std::string& step, HWND hDlg, const std::wstring& text);

    // Waits until the condition holds, pumping this thread's messages; after the time-out a
    // failure names the step and a screenshot "timeout_<step>" is saved.
    bool WaitFor(const std::string& step, const std::function<bool()>& condition, DWORD dwTimeout = 90000);
    // A visible dialog of the Game with this title (null when there is none).
    HWND FindDialog(const char* pszTitle) const;
    // The name-entry dialog: the Game's dialog with the name edit.
    HWND FindNameDialog() const;
    // A file of the project folder that exists.
    bool WaitFile(const std::string& step, const std::string& path);
    // Boxes answered so far reaching the count, and closed.
    bool WaitBoxes(const std::string& step, size_t nCount);
    // A window with its frame drawn at (x, y, w, h) of the Game's screen.
    bool WaitFramedWindow(const std::string& step, int x, int y, int w, int h);
    // The sample's title screen shown with its menu, the fade-in over.
    bool WaitTitle();
    // The key pressed, and again every three seconds, until the condition holds (a screen that
    // ignores the key for a while, such as a stage's start, then takes it); never while a
    // dialog of the Game is in front, which the key would reach.
    bool PressUntil(const std::string& step, WORD vk, const std::function<bool()>& condition);
    // The key held down until find gives the dialog it opens (null after the time-out): no
    // second press reaches the dialog, whose edit would take it. It is pressed anew every
    // three seconds only while the Game has no dialog at all (a scene not yet taking keys).
    HWND OpenDialogBy(const std::string& step, WORD vk, const std::function<HWND()>& find);
    // A window that closes.
    bool WaitClosed(const std::string& step, HWND hWnd);

    ScreenShot Capture() const;
    // The Game's client area as seen on the screen saved as "<name>.bmp" in the screenshot
    // folder: GAME_SHOT_DIR when set, else "shots" beside the test program.
    void Screenshot(const std::string& name) const;

    // The file dialog in front: its proposed name replaced by the name when one is given,
    // then its OK command.
    void AnswerFileDialog(HWND hDlg, const std::string& name = "");

    std::vector<SeenMessageBox> Boxes() { return m_boxes->Seen(); }
    // The exit code once the Game has ended, -1 after the time-out.
    int WaitExit() { return m_game.WaitExit(90000); }

private:
    // A key the Game read just before it opened a dialog (pressed again while this program
    // waited for the read) may still wait in the dialog's queue and type into its edit: a
    // character typed after the keys, once the edit shows it, proves they have all landed.
    bool TakeWaitingKeys(const std::string& step, HWND hDlg, int nEditId);

    GameProcess m_game;
    std::unique_ptr<MessageBoxWatcher> m_boxes;
    HWND m_hWnd = nullptr;
};

// The title menu's entries by number, as the sample's System record lists them.
enum eTitleEntry { kTitleNewGame, kTitleContinue, kTitleChallenge, kTitleFree, kTitleReplay, kTitleOptions, kTitleQuit };
// The title menu's cursor from one entry to another (every entry shown), each move seen.
bool MoveTitleCursor(GameDriver& game, int nFrom, int nTo);
// The cursor moved from the entry to "しゅうりょう" and decide pressed until the window is
// gone: the exit code (-1 when the Game does not end).
int QuitFromTitle(GameDriver& game, int nFrom);
// The cursor moved to the entry and decide pressed until the entry's file dialog shows; the
// dialog, or null.
HWND ChooseTitleDialog(GameDriver& game, int nFrom, int nTo, const char* pszTitle);
