// Figures of the interpreter's update step: 1,000 characters with 8 flows each (trigger-0
// flows with conditions and two-step key conditions) through the contacts, trigger 0, the
// animation schedule and the flow pass. Prints the time and the heap allocations per step.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "actor_fixture.h"
#include "command_layout.h"

namespace {
std::atomic<long long> s_nAllocs{0};
}

void* operator new(size_t n)
{
    ++s_nAllocs;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The compiler takes these replacements' free for a mismatch with the built-in new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr int kCharas = 1000;
constexpr int kFlowsEach = 8;

cEdChara BenchEntry()
{
    cEdChara entry = MakeEntry(100);
    for (int f = 0; f < kFlowsEach; ++f) {
        // Even flows: their condition holds, they run a 1-second wait and a status operation.
        // Odd flows: their conditions hold but their two-step keys never match.
        cEdFlow flow = MakeFlow(0, {MakeStageVarCommand(f, 1, 1, true), MakeCommand(1, 1)}, f % 3);
        cEdCond cond;
        cond.m_nKind = 2;
        cond.m_nCompare = 5;  // stage variable f below 1000000
        cond.m_nValue = 1000000;
        cond.m_nVar = static_cast<short>(f);
        flow.m_vCond.push_back(cond);
        cEdCond hp;
        hp.m_nKind = 4;
        hp.m_nLeftState = 1;
        hp.m_nCompare = 2;
        hp.m_nValue = 1;
        flow.m_vCond.push_back(hp);
        flow.m_vKeyCond.push_back(MakeKeyCond(4));
        flow.m_vKeyCond.push_back(MakeKeyCond(f % 2 ? 2 : 1, f % 2 ? 1 : 2));
        flow.m_bHoldRepeat = 1;
        entry.m_vFlow.push_back(flow);
    }
    return entry;
}

double Seconds(const LARGE_INTEGER& a, const LARGE_INTEGER& b, const LARGE_INTEGER& freq)
{
    return static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(freq.QuadPart);
}

}  // namespace

int main()
{
    cActorStage stage(200, 100, 1);
    stage.AddPlayer(MakeEntry(), 2, 5);
    const cEdChara entry = BenchEntry();
    for (int i = 0; i < kCharas; ++i) stage.AddChara(entry, 5 + i % 150, 5 + i / 150, 10 + i);
    // Input: "↓" held, then neutral: the key walk has a real history to go through.
    for (int i = 0; i < 40; ++i) stage.RecordInput(i % 10 < 5 ? 8 : 0, 0);
    for (int i = 0; i < 120; ++i) stage.RunFrame();

    // Five blocks of 120 steps: the machine may be shared, so the best and the median block
    // are printed.
    constexpr int kBlocks = 5, kBlockSteps = 120;
    LARGE_INTEGER freq, t0, t1;
    QueryPerformanceFrequency(&freq);
    double adMs[kBlocks];
    const long long nAllocs0 = s_nAllocs;
    for (int b = 0; b < kBlocks; ++b) {
        QueryPerformanceCounter(&t0);
        for (int i = 0; i < kBlockSteps; ++i) stage.RunFrame();
        QueryPerformanceCounter(&t1);
        adMs[b] = Seconds(t0, t1, freq) * 1000.0 / kBlockSteps;
    }
    const long long nAllocs = s_nAllocs - nAllocs0;
    std::sort(adMs, adMs + kBlocks);

    std::printf("characters %d, flows each %d, update steps %d\n", kCharas, kFlowsEach, kBlocks * kBlockSteps);
    std::printf("time per update step: best %.3f ms, median %.3f ms\n", adMs[0], adMs[kBlocks / 2]);
    std::printf("heap allocations per update step: %.2f\n", static_cast<double>(nAllocs) / (kBlocks * kBlockSteps));
    std::printf("stage variable 0 (runs of flow 0): %d\n", stage.m_Scene.m_StageVars[0]);
    return 0;
}
