// Benchmark of the stage editor's undo history: on stages with an entry in every cell of all
// three grids, the time of a snapshot (PushUndo), of Undo and Redo, of a pen click (a
// snapshot of all layers and a 1 x 1 pen) and of allocating the history, at depths 1 and 9,
// with the memory of the history. The history is bounded by 2 GB, the address space of the
// delivered 32-bit Editor.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>

#include "stage.h"
#include "stage_edit_state.h"
#include "stage_tools.h"

namespace {

constexpr unsigned long long kAddressSpace = 2ull << 30;

double Milliseconds()
{
    LARGE_INTEGER freq, now;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(freq.QuadPart);
}

double MegaBytes(unsigned long long nBytes)
{
    return static_cast<double>(nBytes) / (1024.0 * 1024.0);
}

double WorkingSetMb()
{
    PROCESS_MEMORY_COUNTERS pmc = {};
    pmc.cb = sizeof(pmc);
    GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof(pmc));
    return MegaBytes(pmc.WorkingSetSize);
}

void FillEveryCell(cEdStage& stage)
{
    for (int y = 0; y < stage.m_nHeight; ++y) {
        for (int x = 0; x < stage.m_nWidth; ++x) {
            const size_t nCell = static_cast<size_t>(stage.CellIndex(x, y));
            const short nGraphic = static_cast<short>(1 + (y * 7 + x) % 200);
            stage.m_vBlock[nCell].m_nGraphic = nGraphic;
            stage.m_vChara[nCell].m_nGraphic = nGraphic;
            stage.m_vChara[nCell].m_nControl = 1;
            stage.m_vItem[nCell].m_nGraphic = nGraphic;
        }
    }
}

// The mean time of nRuns calls of f, in milliseconds.
template <class F>
double MeanMs(int nRuns, F f)
{
    const double dStart = Milliseconds();
    for (int i = 0; i < nRuns; ++i) f();
    return (Milliseconds() - dStart) / nRuns;
}

void Measure(int nWidth, int nHeight, int nDepth)
{
    cEdStage stage;
    stage.SetSize(nWidth, nHeight, 0, 0);
    FillEveryCell(stage);
    stage.m_nUndoCount = nDepth;
    cStageEditState state;
    const double dMemBefore = WorkingSetMb();
    const double dStart = Milliseconds();
    const unsigned long long nLimit = std::min(cStageEditState::AvailableHistoryMemory(), kAddressSpace);
    const int nGot = state.ResizeHistory(stage, nLimit);
    const double dResize = Milliseconds() - dStart;
    const double dHistoryMb = WorkingSetMb() - dMemBefore;
    const int nRuns = nWidth * nHeight > 100000 ? 3 : 20;
    const int nEdits = std::max(nGot, 1) * 2;  // fill the ring, then push onto a full one
    const double dPush = MeanMs(nEdits, [&] { state.PushUndo(stage, kUndoAll); });
    const double dUndo = MeanMs(std::max(nGot, 1), [&] { state.Undo(stage); });
    const double dRedo = MeanMs(std::max(nGot, 1), [&] { state.Redo(stage); });
    state.m_nPenW = state.m_nPenH = 1;
    const double dClick = MeanMs(nRuns, [&] {
        state.PushUndo(stage, kUndoAll);
        PlacePen(stage, state, false, 3, 3);
    });
    printf("%3d x %3d depth %d (got %d): resize %9.1f ms, push %8.2f ms, undo %8.2f ms, redo %8.2f ms, "
           "pen click %8.2f ms; history %8.1f MB (estimate %8.1f MB)\n",
           nWidth, nHeight, nDepth, nGot, dResize, dPush, dUndo, dRedo, dClick, dHistoryMb,
           MegaBytes(2ull * static_cast<unsigned long long>(nGot) *
                     cStageEditState::HistoryLevelSize(stage.m_nPitch, stage.m_nHeight)));
    fflush(stdout);
}

}  // namespace

int main()
{
    const int kSizes[][2] = {{20, 15}, {200, 100}, {512, 512}};
    for (const auto& size : kSizes)
        for (int nDepth : {1, 9}) Measure(size[0], size[1], nDepth);
    return 0;
}
