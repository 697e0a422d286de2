#include "game_project.h"

#include <fstream>

#include "bmp_maker.h"
#include "database.h"
#include "file_bytes.h"
#include "key_input.h"
#include "project_paths.h"
#include "recordfile.h"
#include "system.h"
#include "version.h"
#include "wait_until.h"
#include "window_search.h"
#include "worldmap.h"
#include "../../data/palette.h"

namespace {

// How long a held key waits for a frame of the Game to read it: a loaded machine can leave
// the Game without a frame for a second or more.
const DWORD kKeyReadBoundMs = 10000;

std::string ProgramFolder()
{
    char szPath[MAX_PATH];
    GetModuleFileNameA(nullptr, szPath, MAX_PATH);
    std::string path = szPath;
    return path.substr(0, path.rfind('\\'));
}

// 16 x 24, 8 bits: palette entry n is (n, 255 - n, 128); the top rows hold entry 0, the
// transparent colour, and the 16 x 16 block of every entry starts at row 8.
Bytes PaletteBitmap()
{
    std::vector<Rgb> colors(256);
    for (int n = 0; n < 256; ++n) colors[n] = {static_cast<uint8_t>(n), static_cast<uint8_t>(255 - n), 128};
    std::vector<uint8_t> indices(16 * 24, 0);
    for (int i = 0; i < 256; ++i) indices[16 * 8 + i] = static_cast<uint8_t>(i);
    return MakeBmp8(16, 24, colors, indices);
}

}  // namespace

std::string TestProject::WindowedIni(int nDirect3D, int nShowFps)
{
    return "Direct3D=" + std::to_string(nDirect3D) + "\nWindowMode=1\nBpp=0\nVSync=0\nShowFps=" +
           std::to_string(nShowFps) + "\nExit\n";
}

TestProject::TestProject(const std::string& ini)
{
    ScopedCurrentFolder current(m_folder.Path());
    g_nAppVersion = kBuildVersion;
    for (const char* pszFolder : {"data", "data\\database", "bmp", "bmp\\plt", "user_data"})
        CreateDirectoryA(pszFolder, nullptr);
    cEdDatabase database;
    database.SaveAllDatabases();
    cEdSystem system;
    system.m_strTitle.Set("テストゲーム");
    system.Save(kSystemPath);
    cEdWorldMap().Save(kWorldMapPath);
    cEdPalette().Save(kCommonPalettePath);
    WriteAllBytes("bmp\\plt\\Palette.bmp", PaletteBitmap());
    std::vector<Rgb> colors = {{0, 0, 0}, {255, 255, 255}};
    WriteAllBytes("bmp\\Debug.bmp", MakeBmp8(32, 32, colors, std::vector<uint8_t>(32 * 32, 1)));
    // The title's pictures: the title with a white band at its top left, the text window and
    // the cursors.
    std::vector<uint8_t> title(640 * 480, 0);
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 200; ++x) title[static_cast<size_t>(y * 640 + x)] = 1;
    WriteAllBytes("bmp\\Title.bmp", MakeBmp8(640, 480, colors, title));
    WriteAllBytes("bmp\\Window.bmp", MakeBmp8(32, 32, colors, std::vector<uint8_t>(32 * 32, 0)));
    WriteAllBytes("bmp\\Accessory.bmp", MakeBmp8(128, 128, colors, std::vector<uint8_t>(128 * 128, 1)));
    WriteText("System.ini", ini);
    CopyProgram();
}

void TestProject::WriteText(const std::string& name, const std::string& text) const
{
    std::ofstream(Path(name), std::ios::binary) << text;
}

void TestProject::Remove(const std::string& name) const { DeleteFileA(Path(name).c_str()); }

void TestProject::CopyProgram(bool bVox) const
{
    CopyFileA((ProgramFolder() + "\\Game.exe").c_str(), Path("Game.exe").c_str(), FALSE);
    if (bVox) CopyFileA((ProgramFolder() + "\\Vox.dll").c_str(), Path("Vox.dll").c_str(), FALSE);
    else DeleteFileA(Path("Vox.dll").c_str());
}

std::vector<std::string> TestProject::ReportLines() const { return ReadLines(Path("Report_Game.txt")); }

GameProcess::GameProcess(const TestProject& project, const std::string& args, int nShow)
{
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    if (nShow >= 0) {
        si.dwFlags = STARTF_USESHOWWINDOW;
        si.wShowWindow = static_cast<WORD>(nShow);
    }
    std::string cmd = "\"" + project.Path("Game.exe") + "\"" + (args.empty() ? "" : " " + args);
    CreateProcessA(project.Path("Game.exe").c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr,
                   project.m_folder.Path().c_str(), &si, &m_info);
}

GameProcess::~GameProcess()
{
    if (!m_info.hProcess) return;
    if (WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_info.hProcess, 99);
        WaitForSingleObject(m_info.hProcess, 5000);
    }
    CloseHandle(m_info.hThread);
    CloseHandle(m_info.hProcess);
}

std::function<int(const std::string&)> AnswerBoxes(const char* pszCaption, int nAnswer)
{
    const std::string caption = pszCaption ? pszCaption : "";
    return [caption, nAnswer](const std::string& seen) { return caption.empty() || seen == caption ? nAnswer : 0; };
}

bool BringToFront(HWND hWnd)
{
    if (GetForegroundWindow() == hWnd) return true;
    SetForegroundWindow(hWnd);
    return PumpUntil([hWnd] { return GetForegroundWindow() == hWnd; }, 30000);
}

bool DialogInFront(DWORD dwProcessId, HWND hMain)
{
    HWND hFront = GetForegroundWindow();
    DWORD dwProcess = 0;
    GetWindowThreadProcessId(hFront, &dwProcess);
    return hFront && hFront != hMain && dwProcess == dwProcessId;
}

HWND GameProcess::WaitWindow(DWORD dwTimeout)
{
    HWND hShown = nullptr;
    PumpUntil(
        [&] {
            for (HWND hWnd : FindTopLevelWindows(Id(), "Tarnwick4")) {
                if (!IsWindowVisible(hWnd)) continue;
                hShown = hWnd;
                return true;
            }
            // A Game that has ended shows no window.
            return WaitForSingleObject(m_info.hProcess, 0) == WAIT_OBJECT_0;
        },
        dwTimeout, 20);
    return hShown;
}

int GameProcess::WaitExit(DWORD dwTimeout)
{
    if (!PumpUntil([&] { return WaitForSingleObject(m_info.hProcess, 0) != WAIT_TIMEOUT; }, dwTimeout, 10)) {
        TerminateProcess(m_info.hProcess, 99);
        WaitForSingleObject(m_info.hProcess, 5000);
        return -1;
    }
    DWORD dwCode = 0;
    GetExitCodeProcess(m_info.hProcess, &dwCode);
    return static_cast<int>(dwCode);
}

bool HoldKey(HWND hWnd, WORD vk)
{
    // The Game reads its keys with GetAsyncKeyState, and each read takes the key's "pressed
    // since the last read" mark, whichever program reads it; this program reads the key only
    // here. A mark gone with the key still down means a frame of the Game read the key while
    // it was down; a mark still there is taken by this read, and the key is pressed again (as
    // a keyboard repeats a held key) to set it anew. So is a key that the system let go (it
    // does when a window takes the display's focus and the display's keyboard holds no key).
    if (!BringToFront(hWnd)) return false;
    bool bRead = false;
    SendKeyEvent(vk);
    PumpUntil(
        [&] {
            const SHORT nState = GetAsyncKeyState(vk);
            bRead = !(nState & 1) && (nState & 0x8000);
            // A window of the Game that came in front (a dialog the key opened) must not take
            // the key.
            if (bRead || GetForegroundWindow() != hWnd) return true;
            SendKeyEvent(vk);
            return false;
        },
        kKeyReadBoundMs, 5);
    SendKeyEvent(vk, KEYEVENTF_KEYUP);
    return bRead;
}

void GameProcess::PressKey(HWND hWnd, WORD vk)
{
    BringToFront(hWnd);
    SendKeyPress(vk);
}

namespace {
EditorStandIn* s_pEditor = nullptr;
}

EditorStandIn::EditorStandIn()
{
    s_pEditor = this;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "Tarnwick4";
    RegisterClassA(&wc);
    m_hWnd = CreateWindowExA(0, "Tarnwick4", "Tarnwick4", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                             wc.hInstance, nullptr);
}

EditorStandIn::~EditorStandIn()
{
    DestroyWindow(m_hWnd);
    UnregisterClassA("Tarnwick4", GetModuleHandleA(nullptr));
    s_pEditor = nullptr;
}

LRESULT CALLBACK EditorStandIn::Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_COPYDATA && s_pEditor) {
        const COPYDATASTRUCT* p = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        NOTICE n = {reinterpret_cast<HWND>(wParam), p->dwData, p->cbData, 0};
        if (p->cbData >= sizeof(int)) n.nValue = *static_cast<const int*>(p->lpData);
        s_pEditor->m_notices.push_back(n);
        return TRUE;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

void WriteScreenshot(const ScreenShot& shot, const std::string& path)
{
    if (!shot.Covers(0, 0, shot.nWidth, shot.nHeight)) return;
    std::vector<Rgb> rgb;
    rgb.reserve(shot.pixels.size());
    for (DWORD p : shot.pixels) rgb.push_back({static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)});
    WriteAllBytes(path, MakeBmp24(shot.nWidth, shot.nHeight, rgb));
}

void KeepScreenshot(const ScreenShot& shot, const std::string& name)
{
    const char* pszDir = getenv("GAME_SHOT_DIR");
    if (pszDir) WriteScreenshot(shot, std::string(pszDir) + "\\" + name + ".bmp");
}

int CursorRowAt(const std::vector<DWORD>& screen, int x, int w, int y, int nRowHeight)
{
    for (int row = y; row < 480 && screen.size() == 640u * 480u; ++row)
        for (int col = x; col < x + w; ++col) {
            const DWORD dw = screen[static_cast<size_t>(row * 640 + col)];
            if ((dw >> 16 & 0xFF) > 180 && (dw >> 8 & 0xFF) > 150 && (dw & 0xFF) < 100) return (row - y) / nRowHeight;
        }
    return -1;
}

int TitleCursorRow(const std::vector<DWORD>& screen) { return CursorRowAt(screen, 192, 32, 240, 32); }

bool ShowsCursorIn(const std::vector<DWORD>& screen, int x, int y, int w, int h)
{
    const DWORD kCursor = 0xFBE358;
    // More than half the smaller arrow's 42 dots: not a dot of the same colour in a picture.
    const int kCursorDots = 24;
    if (screen.size() != 640u * 480u || x < 0 || y < 0 || x + w > 640 || y + h > 480) return false;
    int nDots = 0;
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            if ((screen[static_cast<size_t>(row * 640 + col)] & 0xFFFFFF) == kCursor) ++nDots;
    return nDots >= kCursorDots;
}
