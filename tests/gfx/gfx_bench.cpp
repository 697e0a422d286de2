// Prints the cost of the graphics layer's own pixel work on a screen-sized picture, without
// a device: gfx_bench.exe [repeats]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "circle.h"
#include "pixelmath.h"
#include "textlayout.h"

namespace {

double Now()
{
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

template <class F>
void Measure(const char* pszName, int nRepeats, F work)
{
    const double start = Now();
    for (int i = 0; i < nRepeats; ++i) work();
    printf("%-44s %10.3f ms\n", pszName, (Now() - start) * 1000.0 / nRepeats);
}

}  // namespace

int main(int argc, char** argv)
{
    const int nRepeats = argc > 1 ? atoi(argv[1]) : 50;
    const int w = 640, h = 480;
    std::vector<BYTE> indices(w * h), out(w * h);
    for (int i = 0; i < w * h; ++i) indices[i] = static_cast<BYTE>(i * 7);
    std::vector<WORD> pixels(w * h);
    DWORD entries[256];
    const DDPIXELFORMATINFO f565 = {11, 5, 0, 0, 31, 63, 31, 0};
    for (int i = 0; i < 256; ++i) {
        const BYTE entry[4] = {static_cast<BYTE>(i % 32), static_cast<BYTE>(i % 64), static_cast<BYTE>(i / 8), 0};
        entries[i] = PackEntryPixel(entry, f565);
    }
    for (int i = 0; i < w * h; ++i) pixels[i] = static_cast<WORD>(entries[indices[i]]);

    printf("per call, %d x %d, %d repeats\n", w, h, nRepeats);
    Measure("8-bit index copy, bottom-up", nRepeats, [&] {
        CopyMirroredIndices(INDEXPICTURE{indices.data(), w, w, h, true}, out.data(), w, w, h, 0, 0);
    });
    Measure("8-bit index copy, cells of 32 mirrored", nRepeats, [&] {
        CopyMirroredIndices(INDEXPICTURE{indices.data(), w, w, h, true}, out.data(), w, w, h, 32, 0);
    });
    Measure("16-bit palette-index copy", nRepeats,
            [&] { BuildIndexCopy16(pixels.data(), w, w, h, entries, out.data()); });
    Measure("disc rows, radius 640 (one screen frame)", nRepeats,
            [&] { volatile size_t n = CircleRows(640, 320, 240, 320, w).size(); (void)n; });
    Measure("same-size clipping x 10000", nRepeats, [&] {
        volatile LONG sum = 0;
        for (int i = 0; i < 10000; ++i) sum += ClipSameSizeBlt(i % 700 - 30, i % 500 - 10, 64, 32, 0, 0, 64, 32, w, h).x;
    });
    Measure("text cells, 256 bytes x 100", nRepeats, [&] {
        static const std::string text = std::string(120, 'A') + std::string(68, '\x82') + "\n" + std::string(67, 'b');
        volatile size_t n = 0;
        for (int i = 0; i < 100; ++i) n += LayoutCells(text.c_str(), 16, 20).size();
    });
    return 0;
}
