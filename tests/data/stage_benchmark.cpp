// Benchmark of the stage file: the largest stage (512 x 512 cells) with an entry placed in
// every cell of all three grids is saved and loaded back; the same bytes are then read and
// written raw, so the record layer's cost shows beside the cost of the bytes alone. A save
// replaces the previous file, which costs the file system more than writing a new one, so
// the raw write is also timed replacing the file. Each figure is the best of five rounds.
//   stage_benchmark.exe [folder]   (default: the current folder; the file is removed after)
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "stage.h"

namespace {

double Seconds()
{
    LARGE_INTEGER freq, now;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(freq.QuadPart);
}

double MegaBytes(size_t nBytes)
{
    return static_cast<double>(nBytes) / (1024.0 * 1024.0);
}

void PrintMemory(const char* pszWhen)
{
    PROCESS_MEMORY_COUNTERS pmc = {};
    pmc.cb = sizeof(pmc);
    GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof(pmc));
    printf("memory %-8s now %8.1f MB, peak %8.1f MB\n", pszWhen, MegaBytes(pmc.WorkingSetSize),
           MegaBytes(pmc.PeakWorkingSetSize));
}

void FillEveryCell(cEdStage& stage)
{
    for (int nRow = 0; nRow < stage.m_nHeight; ++nRow) {
        for (int nColumn = 0; nColumn < stage.m_nWidth; ++nColumn) {
            const size_t nCell = static_cast<size_t>(stage.CellIndex(nColumn, nRow));
            const short nGraphic = static_cast<short>(1 + (nRow * 7 + nColumn) % 200);
            stage.m_vBlock[nCell].m_nGraphic = nGraphic;
            stage.m_vChara[nCell].m_nGraphic = nGraphic;
            stage.m_vItem[nCell].m_nGraphic = nGraphic;
        }
    }
    stage.m_vChara[0].m_nControl = 0;  // one player
}

// Reads the whole file in one piece into new memory, as a load reads into new records; the
// seconds it took.
double RawRead(const std::string& path, std::vector<char>* pBytes)
{
    std::vector<char>().swap(*pBytes);
    const double dStart = Seconds();
    FILE* fp = fopen(path.c_str(), "rb");
    if (fp) {
        fseek(fp, 0, SEEK_END);
        pBytes->resize(static_cast<size_t>(ftell(fp)));
        fseek(fp, 0, SEEK_SET);
        if (fread(pBytes->data(), 1, pBytes->size(), fp) != pBytes->size()) pBytes->clear();
        fclose(fp);
    }
    return Seconds() - dStart;
}

// Writes the bytes to a new file in one piece, then removes it; the seconds it took.
double RawWrite(const std::string& path, const std::vector<char>& bytes)
{
    const double dStart = Seconds();
    FILE* fp = fopen(path.c_str(), "wb");
    if (fp) {
        fwrite(bytes.data(), 1, bytes.size(), fp);
        fclose(fp);
    }
    const double dWrite = Seconds() - dStart;
    DeleteFileA(path.c_str());
    return dWrite;
}

// Writes the bytes to a new file that then replaces the file at path, as a save replaces the
// previous file; the seconds it took.
double RawReplace(const std::string& path, const std::string& newPath, const std::vector<char>& bytes)
{
    const double dStart = Seconds();
    FILE* fp = fopen(newPath.c_str(), "wb");
    if (fp) {
        fwrite(bytes.data(), 1, bytes.size(), fp);
        fclose(fp);
    }
    MoveFileExA(newPath.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return Seconds() - dStart;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ".";
    const std::string path = folder + "\\benchmark.stg4_410";
    cEdStage stage;
    stage.SetSize(kMaxStageWidth, kMaxStageHeight, 0, 0);
    FillEveryCell(stage);
    PrintMemory("built");

    // Each figure is the best of a few rounds, so that other work on the machine weighs less.
    constexpr int kRounds = 5;
    double dSave = 1e9, dLoad = 1e9, dRaw = 1e9, dRawWrite = 1e9, dRawReplace = 1e9;
    std::vector<char> bytes;
    for (int nRound = 0; nRound < kRounds; ++nRound) {
        const double dSave0 = Seconds();
        if (!stage.Save(path.c_str())) {
            printf("save failed: %s\n", path.c_str());
            return 1;
        }
        dSave = std::min(dSave, Seconds() - dSave0);
        if (nRound == 0) PrintMemory("saved");

        // Loading keeps the stage it replaces until the file is read, as the Editor's does.
        const double dLoad0 = Seconds();
        const int nLoaded = stage.LoadFile(path.c_str());
        dLoad = std::min(dLoad, Seconds() - dLoad0);
        if (nRound == 0) PrintMemory("loaded");
        if (!nLoaded) {
            printf("load failed: %s\n", path.c_str());
            return 1;
        }

        // The same bytes read and written in one piece each, as the floor of a load and a save.
        dRaw = std::min(dRaw, RawRead(path, &bytes));
        dRawWrite = std::min(dRawWrite, RawWrite(folder + "\\benchmark.raw", bytes));
        dRawReplace = std::min(dRawReplace, RawReplace(path, folder + "\\benchmark.raw", bytes));
    }

    printf("file  %8.1f MB (%zu bytes), %zu placed entries\n", MegaBytes(bytes.size()), bytes.size(),
           stage.m_vBlock.size() + stage.m_vChara.size() + stage.m_vItem.size());
    printf("best of %d rounds:\n", kRounds);
    printf("save       %8.3f s\n", dSave);
    printf("load       %8.3f s\n", dLoad);
    printf("raw read   %8.3f s\n", dRaw);
    printf("raw write  %8.3f s\n", dRawWrite);
    printf("raw write replacing the file %8.3f s\n", dRawReplace);
    printf("load / raw read:  %.1f\n", dLoad / dRaw);
    printf("save / raw write: %.1f\n", dSave / dRawWrite);
    printf("save / raw write replacing the file: %.1f\n", dSave / dRawReplace);
    // A load builds the three empty grids before it reads into them.
    const double dGrids0 = Seconds();
    {
        cEdStage empty;
        empty.SetSize(kMaxStageWidth, kMaxStageHeight, 0, 0);
    }
    printf("empty grids built and freed %8.3f s\n", Seconds() - dGrids0);
    DeleteFileA(path.c_str());
    return 0;
}
