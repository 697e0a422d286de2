// Figures of the Game's frame loop (not a test): the Game runs windowed on its title scene
// for 10 seconds in a project folder of the tests; printed are the frame rate, the spread
// and the maximum of the intervals between frames, and the processor time used.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "game_main.h"
#include "game_project.h"
#include "game_wnd.h"
#include "scene.h"
#include "scene_factory.h"
#include "scene_title.h"

namespace {

const double kSeconds = 10.0;

LARGE_INTEGER s_frequency;
std::vector<LONGLONG> s_frames;

// The title scene, with a time mark on each frame.
class cTimedTitle : public cSceneTitle {
public:
    void Run() override
    {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        if (s_frames.size() < s_frames.capacity()) s_frames.push_back(now.QuadPart);
        cSceneTitle::Run();
    }
};

cScene* MakeTimedScene(int nScene)
{
    return nScene == kSceneTitle ? new cTimedTitle : MakeGameScene(nScene);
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

}  // namespace

// "dd" as the argument: DirectDraw instead of Direct3D.
int main(int argc, char** argv)
{
    const int nDirect3D = argc > 1 && !strcmp(argv[1], "dd") ? 0 : 1;
    TestProject project(TestProject::WindowedIni(nDirect3D, 1));
    ScopedCurrentFolder current(project.m_folder.Path());
    QueryPerformanceFrequency(&s_frequency);
    s_frames.reserve(4000);
    g_SceneManager.m_pfnMakeScene = MakeTimedScene;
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
    printf("back end       %s\n", nDirect3D ? "Direct3D" : "DirectDraw");
    printf("frames         %zu in %.1f s\n", intervals.size(), dSum / 1000.0);
    printf("frame rate     %.2f fps\n", 1000.0 / dMean);
    printf("interval       mean %.2f ms, spread (sd) %.2f ms, min %.2f ms, max %.2f ms\n", dMean, dStd, dMin, dMax);
    printf("intervals>20ms %zu\n", static_cast<size_t>(std::count_if(intervals.begin(), intervals.end(),
                                                                      [](double d) { return d > 20.0; })));
    printf("cpu time       %.2f s over about %.1f s of running (%.0f%% of one core)\n", dCpu, dWall,
           100.0 * dCpu / dWall);
    printf("exit code      %d\n", nExit);
    return 0;
}
