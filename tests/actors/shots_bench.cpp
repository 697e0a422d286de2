// Figures of shots in flight: 1,000 shots (straight, aiming, homing, wave and falling, 200
// each) and 200 placed characters over 600 frames at N = 1 and N = 4, each shot updated,
// moved and tested against the map in every update step. Then a flow that fires far more
// shots than the list's cap every update step, and a character that summons itself and a
// burst of items every update step, to show the memory staying flat once the caps are
// reached. Prints the update time per frame and the peak memory.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>

#include "actor_fixture.h"
#include "palette.h"
#include "shot_launch.h"
#include "shot_obj.h"
#include "stage.h"

namespace {

constexpr int kShots = 1000;
constexpr int kCharas = 200;
constexpr int kFrames = 600;

double Seconds(const LARGE_INTEGER& a, const LARGE_INTEGER& b, const LARGE_INTEGER& freq)
{
    return static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(freq.QuadPart);
}

double PeakMegabytes()
{
    PROCESS_MEMORY_COUNTERS pmc = {};
    pmc.cb = sizeof(pmc);
    GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof(pmc));
    return static_cast<double>(pmc.PeakPagefileUsage) / (1024.0 * 1024.0);
}

cEdShot BenchShot(int nMoveType)
{
    cEdShot s;
    s.m_nScale = 1;
    s.m_nForce = 1;
    s.m_nSpeed = 20;
    s.m_nMoveType = static_cast<BYTE>(nMoveType);
    s.m_anMoveParam[0] = nMoveType == 8 ? 2 : 1;
    s.m_anMoveParam[1] = nMoveType == 8 ? 10 : 40;
    s.m_anMoveParam[2] = 0;
    s.m_bRange = s.m_bLifetime = 0;
    s.m_bPassBlock = 0;
    return s;
}

// The objects of a frame's update steps as the stage moves shots: update (removing those that
// answer 1), gravity, vertical and horizontal step, the block test.
void StepShots(SHOTLIST& shots)
{
    for (auto it = shots.begin(); it != shots.end();) {
        if (it->Update()) {
            it = shots.erase(it);
            continue;
        }
        it->ApplyGravity();
        it->StepY();
        it->StepX();
        it->HitsBlock();
        ++it;
    }
}

void RunFlight(int N)
{
    cActorStage stage(400, 60, N, 0.05);
    g_Stage.m_EnemyShotShot = g_Stage.m_EnemyShotChara = {12, 12};
    stage.AddPlayer(MakeEntry(), 20, 20);
    for (int i = 0; i < kCharas; ++i) stage.AddChara(MakeEntry(), 10 + (i % 50) * 7, 5 + (i / 50) * 10, 10 + i);
    cComChara& user = g_CharaList.front();
    SHOTLIST& shots = stage.m_Scene.m_ShotList;
    static const int kTypes[] = {0, 1, 4, 8, 9};
    for (int i = 0; i < kShots; ++i) {
        cEdShot block = BenchShot(kTypes[i % 5]);
        SHOTLAUNCH l;
        l.nX = 400 + (i * 37) % 11000;
        l.nY = 400 + (i * 53) % 1200;
        l.dVX = (i % 2 ? 1.5 : -1.5);
        l.dVY = (i % 3) - 1.0;
        l.dSpeed = 2.0;
        cShotObj shot;
        shot.Setup(i, &user, kCmdShot, &block, &l);
        shots.push_back(shot);
    }
    LARGE_INTEGER freq, t0, t1;
    QueryPerformanceFrequency(&freq);
    double dTotal = 0, dWorst = 0;
    for (int f = 0; f < kFrames; ++f) {
        QueryPerformanceCounter(&t0);
        for (int s = 0; s < N; ++s) {
            stage.RunStep();
            StepShots(shots);
        }
        QueryPerformanceCounter(&t1);
        const double dMs = Seconds(t0, t1, freq) * 1000.0;
        dTotal += dMs;
        dWorst = std::max(dWorst, dMs);
    }
    std::printf("N = %d: %d shots, %d characters, %d frames: %.3f ms per frame (worst %.3f), %zu shots left, "
                "peak memory %.1f MB\n",
                N, kShots, kCharas, kFrames, dTotal / kFrames, dWorst, shots.size(), PeakMegabytes());
}

// A character whose flow fires 255 clones of a 127-shot burst every update step.
void RunCapLoop(int N)
{
    cActorStage stage(400, 60, N);
    g_Stage.m_EnemyShotShot = g_Stage.m_EnemyShotChara = {12, 12};
    stage.AddPlayer(MakeEntry(), 20, 20);
    cEdShot block = BenchShot(0);
    block.m_nFormation = 4;
    block.m_nCount = 127;
    block.m_nCloneCount = 255;
    cEdCommand fire = MakeCommand(11, 600);  // acting on every update step for a minute
    fire.m_pShot.reset(new cEdShot(block));
    cEdChara entry = MakeEntry();
    entry.m_vFlow.push_back(MakeFlow(0, {fire}));
    stage.AddChara(entry, 30, 20, 10);
    SHOTLIST& shots = stage.m_Scene.m_ShotList;
    LARGE_INTEGER freq, t0, t1;
    QueryPerformanceFrequency(&freq);
    for (int f = 0; f < 120; ++f) {
        QueryPerformanceCounter(&t0);
        for (int s = 0; s < N; ++s) {
            stage.RunStep();
            StepShots(shots);
        }
        QueryPerformanceCounter(&t1);
        if (f == 0 || f == 10 || f == 119)
            std::printf("cap loop N = %d, frame %d: %zu shots, %.3f ms, peak memory %.1f MB\n", N, f, shots.size(),
                        Seconds(t0, t1, freq) * 1000.0, PeakMegabytes());
    }
    shots.clear();
}

// A common-palette character whose two flows, every update step, summon one more of itself
// and a 127-item burst: the summoned ones do the same, so both lists reach their caps.
void RunSummonLoop(int N)
{
    const cEdPalette saved = g_CommonPalette;
    cActorStage stage(400, 60, N);
    stage.AddPlayer(MakeEntry(), 20, 20);
    g_CommonPalette.m_vItem.assign(2, cEdItem());
    g_CommonPalette.m_vItem[1].m_nGraphic = 1;
    cEdShot charaBlock = BenchShot(0);
    charaBlock.m_nSummonSrc = 0;
    charaBlock.m_nSummonIdx = 1;
    charaBlock.m_nCount = 1;
    charaBlock.m_nDir = 6;  // above the user
    cEdShot itemBlock = charaBlock;
    itemBlock.m_nFormation = 4;
    itemBlock.m_nCount = 127;
    cEdCommand summonChara = MakeCommand(14, 600);
    summonChara.m_pShot.reset(new cEdShot(charaBlock));
    cEdCommand summonItems = MakeCommand(15, 600);
    summonItems.m_pShot.reset(new cEdShot(itemBlock));
    cEdChara entry = MakeEntry();
    entry.m_vFlow.push_back(MakeFlow(0, {summonChara}));
    entry.m_vFlow.push_back(MakeFlow(0, {summonItems}));
    g_CommonPalette.m_vChara.assign(2, cEdChara());
    g_CommonPalette.m_vChara[1] = entry;
    stage.AddChara(entry, 200, 30, 10);
    LARGE_INTEGER freq, t0, t1;
    QueryPerformanceFrequency(&freq);
    double dTotal = 0;
    for (int f = 0; f < kFrames; ++f) {
        QueryPerformanceCounter(&t0);
        for (int s = 0; s < N; ++s) stage.RunStep();
        QueryPerformanceCounter(&t1);
        const double dMs = Seconds(t0, t1, freq) * 1000.0;
        if (f > 0) dTotal += dMs;
        if (f == 0 || f == 10 || f == kFrames - 1)
            std::printf("summon loop N = %d, frame %d: %zu characters, %zu items, %.3f ms, peak memory %.1f MB\n", N,
                        f, g_CharaList.size(), g_ItemList.size(), dMs, PeakMegabytes());
    }
    std::printf("summon loop N = %d: %.3f ms per frame after the first\n", N, dTotal / (kFrames - 1));
    g_ItemList.clear();
    g_CommonPalette = saved;
}

}  // namespace

int main()
{
    std::printf("caps: shots %zu, summoned characters %zu, summoned items %zu\n", kShotCap, kSummonedCharaCap,
                kSummonedItemCap);
    RunFlight(1);
    RunFlight(4);
    RunCapLoop(1);
    RunCapLoop(4);
    RunSummonLoop(1);
    RunSummonLoop(4);
    return 0;
}
