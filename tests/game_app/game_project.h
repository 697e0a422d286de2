// A small project folder written with the record classes, with Game.exe beside it, and the
// Game run as its own process the way a player or the Editor starts it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "screen_capture.h"
#include "temp_folder.h"

// The project files the Game reads at start-up: every database, System.dat, WorldMap.dat,
// CommonPalette.cplt4, the palette picture, bmp\Debug.bmp and the title's pictures, a
// windowed System.ini, and Game.exe with Vox.dll.
class TestProject {
public:
    // The System.ini of a windowed start on the given back end.
    static std::string WindowedIni(int nDirect3D, int nShowFps = 1);

    explicit TestProject(const std::string& ini = WindowedIni(1));
    // A fresh sample project as the generator writes it (link the sample library), with
    // Game.exe and Vox.dll and the System.ini of a windowed start on the given back end.
    struct FromSample {
        int nDirect3D;
    };
    explicit TestProject(FromSample sample);
    std::string Path(const std::string& name) const { return m_folder / name; }
    void WriteText(const std::string& name, const std::string& text) const;
    void Remove(const std::string& name) const;
    // Game.exe, with Vox.dll unless bVox is false.
    void CopyProgram(bool bVox = true) const;
    std::vector<std::string> ReportLines() const;

    TempFolder m_folder;
};

// The Game running in a project folder.
class GameProcess {
public:
    // nShow < 0: started without a show command (SW_SHOWDEFAULT).
    GameProcess(const TestProject& project, const std::string& args, int nShow);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    DWORD Id() const { return m_info.dwProcessId; }
    HANDLE Process() const { return m_info.hProcess; }
    // The time-outs only bound a failing wait; they are generous because the test programs
    // run beside others and a loaded machine starts and ends the Game slowly.
    // The visible main window, or null after the time-out; messages of this thread are
    // dispatched meanwhile.
    HWND WaitWindow(DWORD dwTimeout = 45000);
    // The exit code, or -1 after the time-out (the process is then terminated).
    int WaitExit(DWORD dwTimeout = 45000);
    // Makes the Game the active application and presses a key through the input queue (the
    // window takes it from its queue: Escape).
    void PressKey(HWND hWnd, WORD vk);

private:
    PROCESS_INFORMATION m_info = {};
};

// The answer of a box watcher for the boxes of one caption (null: every box); others are
// left alone.
std::function<int(const std::string&)> AnswerBoxes(const char* pszCaption, int nAnswer);

// The window made the foreground window; false when it is not within a few seconds.
bool BringToFront(HWND hWnd);
// Whether a window of the process other than its main window (a dialog, a box) is in front.
bool DialogInFront(DWORD dwProcessId, HWND hMain);
// A key held down with the Game's window in front until a frame of the Game has read it, then
// let go, as a player presses it: however late the frames of a loaded machine come, one of
// them sees the key, and only a few do. False when no frame read it within seconds (the Game
// reads no keys then, or the scene ignores this one) or another window came in front.
bool HoldKey(HWND hWnd, WORD vk);

// The Editor's main window as the Game sees it: class and title "Tarnwick4". It logs the
// WM_COPYDATA notices it receives.
struct NOTICE {
    HWND hFrom;
    ULONG_PTR dwData;
    DWORD cbData;
    int nValue;
};
class EditorStandIn {
public:
    EditorStandIn();
    ~EditorStandIn();
    std::vector<NOTICE> m_notices;

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    HWND m_hWnd = nullptr;
};

// Writes a capture as a 24-bit BMP file (nothing for an empty capture).
void WriteScreenshot(const ScreenShot& shot, const std::string& path);
// Writes a capture as a 24-bit BMP into the folder named by GAME_SHOT_DIR, when set.
void KeepScreenshot(const ScreenShot& shot, const std::string& name);
// The row under the sample's yellow cursor arrow in a 640 x 480 capture: the arrow within the
// column (x, w wide) of rows nRowHeight high from y; -1 when none shows.
int CursorRowAt(const std::vector<DWORD>& screen, int x, int w, int y, int nRowHeight);
// The title text menu's row under the cursor (the arrow left of the captions at (192,
// 240 + 32 row)).
int TitleCursorRow(const std::vector<DWORD>& screen);
// The sample's cursor arrow in its own colour within the rectangle (x, y, w, h) of a 640 x 480
// capture: a fade that dims the screen dims it too, and the menus and lists draw it only once
// their fade-in is over.
bool ShowsCursorIn(const std::vector<DWORD>& screen, int x, int y, int w, int h);
