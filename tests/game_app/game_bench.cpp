// Figures of the Game's frame loop (not a test): the Game runs windowed for 10 seconds in a
// project folder of the tests, once on its title scene and once on the floor (a scene that
// only clears the back buffer, with no text, presented at the same pacing on the same back
// end), each in a process of its own. Printed for each are the frame rate, the spread and
// the maximum of the intervals between frames and the processor time used, then the ratio
// of the title's processor time to the floor's.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game_main.h"
#include "game_project.h"
#include "game_wnd.h"
#include "blit.h"
#include "scene.h"
#include "scene_factory.h"
#include "scene_title.h"
#include "surface.h"

namespace {

const double kSeconds = 10.0;

LARGE_INTEGER s_frequency;
std::vector<LONGLONG> s_frames;

void MarkFrame()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    if (s_frames.size() < s_frames.capacity()) s_frames.push_back(now.QuadPart);
}

// The title scene, with a time mark on each frame.
class cTimedTitle : public cSceneTitle {
public:
    void Run() override
    {
        MarkFrame();
        cSceneTitle::Run();
    }
};

// In place of the title: the back buffer cleared, nothing drawn.
class cFloorScene : public cScene {
public:
    void Run() override
    {
        MarkFrame();
        DDClearSurface(&BackBufferSD, 0);
    }
};

cScene* MakeTimedScene(int nScene)
{
    return nScene == kSceneTitle ? new cTimedTitle : MakeGameScene(nScene);
}

cScene* MakeFloorScene(int nScene)
{
    return nScene == kSceneTitle ? new cFloorScene : MakeGameScene(nScene);
}

DWORD WINAPI Driver(void*)
{
    while (!g_hMainWnd || !g_bInitDone) Sleep(10);
    HWND hWnd = g_hMainWnd;
    SetForegroundWindow(hWnd);
    Sleep(static_cast<DWORD>(kSeconds * 1000 + 1000));
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    return 0;
}

double Seconds(const FILETIME& ft)
{
    return (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32 | ft.dwLowDateTime) / 1e7;
}

// Runs this program again with the arguments; its output is printed and returned.
std::string RunChild(const std::string& arguments)
{
    char szSelf[MAX_PATH];
    GetModuleFileNameA(nullptr, szSelf, MAX_PATH);
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
    HANDLE hRead = nullptr, hWrite = nullptr;
    if (!CreatePipe(&hRead, &hWrite, &sa, 0)) return "";
    SetHandleInformation(hRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = si.hStdError = hWrite;
    PROCESS_INFORMATION pi = {};
    std::string line = "\"" + std::string(szSelf) + "\" " + arguments;
    const BOOL bStarted = CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    CloseHandle(hWrite);
    std::string output;
    char buffer[4096];
    DWORD dwRead = 0;
    while (bStarted && ReadFile(hRead, buffer, sizeof buffer, &dwRead, nullptr) && dwRead)
        output.append(buffer, dwRead);
    CloseHandle(hRead);
    if (bStarted) {
        WaitForSingleObject(pi.hProcess, INFINITE);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    fputs(output.c_str(), stdout);
    fflush(stdout);
    return output;
}

// The percentage of one core on the processor line of a run's output; negative when absent.
double CorePercent(const std::string& output)
{
    const size_t at = output.find("cpu time");
    const size_t open = output.find('(', at);
    return at == std::string::npos || open == std::string::npos ? -1.0 : atof(output.c_str() + open + 1);
}

// One run: the title (with the frame rate shown) or the floor.
int RunScene(int nDirect3D, bool bFloor)
{
    TestProject project(TestProject::WindowedIni(nDirect3D, bFloor ? 0 : 1));
    ScopedCurrentFolder current(project.m_folder.Path());
    QueryPerformanceFrequency(&s_frequency);
    s_frames.reserve(4000);
    g_SceneManager.m_pfnMakeScene = bFloor ? MakeFloorScene : MakeTimedScene;
    HANDLE hDriver = CreateThread(nullptr, 0, Driver, nullptr, 0, nullptr);

    FILETIME created, exited, kernel0, user0, kernel1, user1;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel0, &user0);
    const int nExit = GameMain(GetModuleHandleA(nullptr), "", SW_SHOWNORMAL);
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel1, &user1);
    WaitForSingleObject(hDriver, INFINITE);
    CloseHandle(hDriver);

    // The first second is start-up; the figures cover the next kSeconds.
    const double dTick = 1000.0 / static_cast<double>(s_frequency.QuadPart);
    std::vector<double> intervals;
    for (size_t i = 1; i < s_frames.size(); ++i) intervals.push_back((s_frames[i] - s_frames[i - 1]) * dTick);
    if (intervals.size() < 100) {
        printf("too few frames: %zu (exit code %d)\n", s_frames.size(), nExit);
        return 1;
    }
    intervals.erase(intervals.begin(), intervals.begin() + 30);
    double dSum = 0;
    for (double d : intervals) dSum += d;
    const double dMean = dSum / static_cast<double>(intervals.size());
    double dVar = 0;
    for (double d : intervals) dVar += (d - dMean) * (d - dMean);
    const double dStd = std::sqrt(dVar / static_cast<double>(intervals.size()));
    const double dMax = *std::max_element(intervals.begin(), intervals.end());
    const double dMin = *std::min_element(intervals.begin(), intervals.end());
    const double dCpu = Seconds(kernel1) - Seconds(kernel0) + Seconds(user1) - Seconds(user0);
    const double dWall = dSum / 1000.0 + 1.0;
    printf("%-14s %s\n", bFloor ? "floor" : "title", nDirect3D ? "Direct3D" : "DirectDraw");
    printf("frames         %zu in %.1f s\n", intervals.size(), dSum / 1000.0);
    printf("frame rate     %.2f fps\n", 1000.0 / dMean);
    printf("interval       mean %.2f ms, spread (sd) %.2f ms, min %.2f ms, max %.2f ms\n", dMean, dStd, dMin, dMax);
    printf("intervals>20ms %zu\n", static_cast<size_t>(std::count_if(intervals.begin(), intervals.end(),
                                                                      [](double d) { return d > 20.0; })));
    printf("cpu time       %.2f s over about %.1f s of running (%.1f%% of one core)\n", dCpu, dWall,
           100.0 * dCpu / dWall);
    printf("exit code      %d\n", nExit);
    return 0;
}

}  // namespace

// "dd" as the first argument: DirectDraw instead of Direct3D. "title" or "floor" after it
// makes one run in this process.
int main(int argc, char** argv)
{
    const bool bDirectDraw = argc > 1 && !strcmp(argv[1], "dd");
    const int nArg = bDirectDraw ? 2 : 1;
    if (argc > nArg) return RunScene(bDirectDraw ? 0 : 1, !strcmp(argv[nArg], "floor"));
    const std::string prefix = bDirectDraw ? "dd " : "";
    const double dTitle = CorePercent(RunChild(prefix + "title"));
    printf("\n");
    const double dFloor = CorePercent(RunChild(prefix + "floor"));
    if (dTitle < 0 || dFloor <= 0) {
        printf("a run printed no processor time\n");
        return 1;
    }
    printf("\ntitle / floor  %.2f (processor time)\n", dTitle / dFloor);
    return 0;
}
