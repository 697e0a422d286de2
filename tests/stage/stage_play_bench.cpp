// Figures of the play step on a generated stage of 1,000 live objects: walking characters of
// four forces that fire shots, moving block characters, items and the shots in flight. The
// stage is set up as the Game does it and played through the stage scene's play state from a
// fixed input record for 3,600 frames at hit-test level 10 and at level 1, without the pacing
// wait. Prints the update time (the sub-steps) and the draw time per frame, each as mean, 95th
// percentile and maximum, the thread's processor time per frame, the peak memory and a digest
// of the final state. Without a display the drawing does only its state work (effects, timers,
// death ends). The contact and hit tests find their candidates in their grids unless the
// fourth argument is 0 (then they loop over every object; the digests are the same). With
// "draw" as the first argument the stage is played at level 10 on the real back ends instead
// (Direct3D 9 and DirectDraw 7 at 32 bits windowed, DirectDraw 7 at 16 and 8 bits full screen
// at the display's size), every object drawn from test sheets, and the time of showing each
// frame is printed apart from its drawing.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "actor_fixture.h"
#include "actor_globals.h"
#include "blit.h"
#include "chara_screen.h"
#include "font.h"
#include "map_cell.h"
#include "scene_stage.h"
#include "shot_obj.h"
#include "stage.h"
#include "stage_digest.h"
#include "stage_host.h"
#include "stage_values.h"
#include "status_window.h"
#include "system.h"

namespace {

// The frames played, which forces the walkers take (four, or one: no contacts between
// walkers) and how many block characters there are, to see what the pairs cost.
int g_nFrames = 3600;
int g_nWalkerForces = 4;
constexpr int kStageW = 120, kStageH = 30;
constexpr int kWalkers = 600, kItems = 300;  // shots come from the walkers
int g_nBlockCharas = 50;
int g_bGrids = 1;

// The stage as loaded, and input words played back one a frame.
class BenchHost : public cStageHost {
public:
    cEdStage& LoadedStage() override { return m_Loaded; }
    void ReadInput(cVector<cInputState>& inputs) override
    {
        const size_t n = static_cast<size_t>(m_nFrame++) % m_Words.size();
        inputs.At(0).m_nDir = m_Words[n].first;
        inputs.At(0).m_nButtons = m_Words[n].second;
    }
    cEdStage m_Loaded;
    std::vector<std::pair<int, int>> m_Words;
    int m_nFrame = 0;
};

double Now()
{
    static LARGE_INTEGER freq = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(freq.QuadPart);
}

// The drawing timed apart from the frame. On a display the frame starts from a cleared back
// buffer, as a stage's background layer would cover the last one.
class TimedScene : public cSceneStage {
public:
    void DrawStage(int bPlay, int bFreeze, int bStatus, int bBottomText) override
    {
        const double t0 = Now();
        if (m_bClear) DDClearSurface(&BackBufferSD, 0);
        cSceneStage::DrawStage(bPlay, bFreeze, bStatus, bBottomText);
        m_dDrawMs += Now() - t0;
    }
    double m_dDrawMs = 0.0;
    bool m_bClear = false;
};

// The processor time this thread has used, in ms: on a loaded machine it shows the work
// apart from the waits for a core.
double ThreadCpuMs()
{
    FILETIME created, exited, kernel, user;
    if (!GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user)) return 0.0;
    const auto ms = [](const FILETIME& t) {
        return static_cast<double>((static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000.0;
    };
    return ms(kernel) + ms(user);
}

double PeakMegabytes()
{
    PROCESS_MEMORY_COUNTERS pmc = {};
    pmc.cb = sizeof(pmc);
    GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof(pmc));
    return static_cast<double>(pmc.PeakPagefileUsage) / (1024.0 * 1024.0);
}

// Right for two seconds, left for two, a jump pressed for ten frames every 37.
std::vector<std::pair<int, int>> InputRecord()
{
    std::vector<std::pair<int, int>> words;
    for (int f = 0; f < 240; ++f) words.emplace_back(f < 120 ? 2 : 1, f % 37 < 10 ? 1 : 0);
    return words;
}

cEdShot Shot(int nMoveType)
{
    cEdShot s;
    s.m_nScale = 1;
    s.m_nSpeed = 30;
    s.m_nMoveType = static_cast<BYTE>(nMoveType);
    s.m_anMoveParam[0] = 1;
    s.m_anMoveParam[1] = 40;
    s.m_bRange = 1;
    s.m_nRange = 40;  // hbl
    s.m_nPower = 1;
    s.m_nCount = 1;
    return s;
}

cEdChara At(cEdChara e, int nCol, int nRow)
{
    e.m_nX = static_cast<short>(nCol);
    e.m_nY = static_cast<short>(nRow);
    e.m_nDropItem = -1;
    return e;
}

// A walker of force 1..4 that turns at walls; one in three fires one shot each pass of its flow.
cEdChara Walker(int i)
{
    cEdChara e = MakeEntry(1000);
    e.m_nForce = static_cast<BYTE>(1 + i % g_nWalkerForces);
    e.m_bGroup = 1;  // the whole group acts once one of it is in range
    e.m_nGroup = 0;
    cEdMove walk;
    walk.m_nSpeed = static_cast<short>(10 + i % 20);
    cEdCommand move = MakeMoveCommand(3, 10, walk);
    if (i % 3 == 0) {
        cEdCommand fire = MakeCommand(11);  // one volley per pass of the flow
        fire.m_pShot.reset(new cEdShot(Shot(i % 2 ? 0 : 8)));
        e.m_vFlow.push_back(MakeFlow(0, {move, fire}));
    } else {
        e.m_vFlow.push_back(MakeFlow(0, {move}));
    }
    return e;
}

// A block character moving up and down.
cEdChara BlockChara(int i)
{
    cEdChara e = MakeEntry(1000);
    e.m_bBlock = 1;
    e.m_nForce = 5;
    e.m_bGroup = 1;
    e.m_nGroup = 0;
    e.m_nFly = 2;
    cEdMove up;
    up.m_nSpeed = static_cast<short>(5 + i % 5);
    up.m_nAngle = 90;
    cEdMove down = up;
    down.m_nAngle = 270;
    e.m_vFlow.push_back(MakeFlow(0, {MakeMoveCommand(2, 10, up), MakeMoveCommand(2, 10, down)}));
    return e;
}

void BuildStage(cEdStage& s, int nHitLevel)
{
    s.m_nWidth = kStageW;
    s.m_nHeight = kStageH;
    s.m_nHitLevel = nHitLevel;
    s.m_nShotPrecision = 3;
    s.m_nFrameRate = 60;
    s.m_dGravity = 1.0;
    s.m_bTimeLimit = 0;
    cEdChara player = At(MakeEntry(999999), 5, kStageH - 3);
    player.m_nControl = 0;
    player.m_nInvincible = 1;
    s.m_vChara.push_back(player);
    for (int i = 0; i < kWalkers; ++i) s.m_vChara.push_back(At(Walker(i), 2 + (i * 7) % (kStageW - 4), 2 + (i / 40) % (kStageH - 6)));
    for (int i = 0; i < g_nBlockCharas; ++i) s.m_vChara.push_back(At(BlockChara(i), 3 + i * 2, kStageH / 2));
    for (int i = 0; i < kItems; ++i) {
        cEdItem item;
        item.m_nGraphic = 1;
        item.m_nTakeType = 1;
        item.m_nX = static_cast<short>(1 + (i * 11) % (kStageW - 2));
        item.m_nY = static_cast<short>(1 + (i * 3) % (kStageH - 2));
        s.m_vItem.push_back(item);
    }
    for (int c = 0; c < kStageW; ++c) {  // a floor and two walls
        cEdBlock block;
        block.m_nGraphic = 1;
        block.m_nBlockType = 1;
        block.m_nX = static_cast<short>(c);
        block.m_nY = kStageH - 1;
        s.m_vBlock.push_back(block);
    }
    for (int r = 0; r < kStageH - 1; ++r) {
        for (int c : {0, kStageW - 1}) {
            cEdBlock block;
            block.m_nGraphic = 1;
            block.m_nBlockType = 1;
            block.m_nX = static_cast<short>(c);
            block.m_nY = static_cast<short>(r);
            s.m_vBlock.push_back(block);
        }
    }
}

struct Spread {
    double dMean, d95, dMax;
};

Spread SpreadOf(std::vector<double> v)
{
    double dSum = 0;
    for (double x : v) dSum += x;
    std::sort(v.begin(), v.end());
    return {dSum / v.size(), v[v.size() * 95 / 100], v.back()};
}

void PresentAndPump()
{
    PresentBackBuffer();
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// bShow: a display is up; each frame is shown after it is drawn.
void Run(int nHitLevel, bool bShow = false)
{
    BenchHost host;
    host.m_Words = InputRecord();
    BuildStage(host.m_Loaded, nHitLevel);
    g_Stage = host.m_Loaded;
    g_pStageHost = &host;
    TimedScene scene;
    scene.m_bClear = bShow;
    g_pStageScene = &scene;
    scene.m_Grids.m_bEnabled = g_bGrids;
    scene.m_nSeed = 12345;
    if (!scene.SetStage(FALSE, TRUE)) {
        std::printf("level %d: the stage could not be set up\n", nHitLevel);
        return;
    }
    const size_t nStartObjects = g_CharaList.size() + g_ItemList.size() + scene.m_ShotList.size() + 1;
    std::vector<double> update, draw, show;
    update.reserve(g_nFrames);
    draw.reserve(g_nFrames);
    size_t nMaxShots = 0, nObjectsSum = 0;
    const double dCpuStart = ThreadCpuMs();
    for (int f = 0; f < g_nFrames; ++f) {
        scene.m_nState = kStatePlay;
        scene.m_dDrawMs = 0.0;
        const double t0 = Now();
        scene.Run();
        const double dFrame = Now() - t0;
        update.push_back(dFrame - scene.m_dDrawMs);
        draw.push_back(scene.m_dDrawMs);
        if (bShow) {
            const double t1 = Now();
            PresentAndPump();
            show.push_back(Now() - t1);
        }
        nMaxShots = std::max(nMaxShots, scene.m_ShotList.size());
        nObjectsSum += g_CharaList.size() + g_ItemList.size() + scene.m_ShotList.size() + 1;
    }
    const double dCpuPerFrame = (ThreadCpuMs() - dCpuStart) / g_nFrames;
    const Spread u = SpreadOf(update), d = SpreadOf(draw);
    std::printf("level %d (%d sub-steps): %zu objects at the start, %.0f on average, up to %zu shots\n", nHitLevel,
                g_nSubSteps, nStartObjects, static_cast<double>(nObjectsSum) / g_nFrames, nMaxShots);
    std::printf("  update ms per frame: mean %.3f, 95%% %.3f, max %.3f\n", u.dMean, u.d95, u.dMax);
    std::printf("  draw ms per frame%s: mean %.3f, 95%% %.3f, max %.3f\n", bShow ? "" : " (no display)", d.dMean, d.d95,
                d.dMax);
    if (bShow) {
        const Spread p = SpreadOf(show);
        std::printf("  showing the frame, ms: mean %.3f, 95%% %.3f, max %.3f\n", p.dMean, p.d95, p.dMax);
    }
    std::printf("  processor time per frame (update and draw): %.3f ms\n", dCpuPerFrame);
    std::printf("  final: %zu characters, %zu items, %zu shots, state %d, peak memory %.1f MB, digest %016llx\n",
                g_CharaList.size(), g_ItemList.size(), scene.m_ShotList.size(), scene.m_nState, PeakMegabytes(),
                static_cast<unsigned long long>(StageDigest(scene)));
    scene.m_ShotList.clear();
    g_CharaList.clear();
    g_ItemList.clear();
    g_Players.clear();
    g_MapCells.clear();
    g_pStageScene = nullptr;
}

// Level 10 drawn on each back end: the characters and the map cells from a sheet of plain
// blocks, items and shots from the test sheets, the status bar in the test fonts.
void RunOnDisplays()
{
    struct DISPLAYCASE {
        int nMode, nBpp;
        BOOL bWindowed;
        const char* pszName;
    };
    const DISPLAYCASE cases[] = {{1, 32, TRUE, "Direct3D 9, 32 bits, windowed"},
                                 {0, 32, TRUE, "DirectDraw 7, 32 bits, windowed"},
                                 {0, 16, FALSE, "DirectDraw 7, 16 bits, full screen"},
                                 {0, 8, FALSE, "DirectDraw 7, 8 bits, full screen"}};
    for (const DISPLAYCASE& c : cases) {
        cCharaScreen screen;
        const auto block = [](int x, int y) -> BYTE { return x % 32 < 4 && y % 32 < 4 ? kPalKey : kPalGreen; };
        if (!screen.Start(c.nMode, c.nBpp, c.pszName, c.bWindowed) ||
            !LoadTestPicture(&screen.m_sys[kSysPicBlocks], "blocks.bmp", 512, 64, block, 0) ||
            !LoadTestPicture(&screen.m_sys[kSysPicBlocks + 1], "blocks_sys.bmp", 512, 64, block, 1)) {
            std::printf("%s: the display could not be set up\n", c.pszName);
            continue;
        }
        if (DDIsDirect3D()) screen.m_sys[kSysPicBlocks + 1].lpAlias = &screen.m_sys[kSysPicBlocks];
        screen.m_pStage.reset();  // the benchmark sets up its own stage
        cFont fonts[2];
        for (cFont& font : fonts) font.Create("ＭＳ ゴシック", 8, 16, 16, 20, kPalWhite, nullptr, 0, 0, nullptr);
        g_pGameFonts = fonts;
        std::printf("%s\n", c.pszName);
        Run(10, true);
        g_pGameFonts = nullptr;
    }
}

}  // namespace

// stage_play_bench [frames] [forces] [block characters] [grids 1|0]
// stage_play_bench draw [frames]
int main(int argc, char** argv)
{
    static cStageHost s_NoHost;
    if (argc > 1 && std::strcmp(argv[1], "draw") == 0) {
        if (argc > 2) g_nFrames = std::max(1, std::atoi(argv[2]));
        std::printf("%d walkers, %d block characters, %d items; %d frames at level 10 on each back end\n", kWalkers,
                    g_nBlockCharas, kItems, g_nFrames);
        RunOnDisplays();
        g_pStageHost = &s_NoHost;
        return 0;
    }
    if (argc > 1) g_nFrames = std::max(1, std::atoi(argv[1]));
    if (argc > 2) g_nWalkerForces = std::min(4, std::max(1, std::atoi(argv[2])));
    if (argc > 3) g_nBlockCharas = std::min(50, std::max(0, std::atoi(argv[3])));
    if (argc > 4) g_bGrids = std::atoi(argv[4]) != 0;
    std::printf("%d walkers of %d force(s), %d block characters, %d items; ", kWalkers, g_nWalkerForces, g_nBlockCharas,
                kItems);
    std::printf("%d frames from a %zu-frame input record, no pacing wait, %s\n", g_nFrames, InputRecord().size(),
                g_bGrids ? "grids" : "plain loops");
    Run(10);
    Run(1);
    g_pStageHost = &s_NoHost;
    return 0;
}
