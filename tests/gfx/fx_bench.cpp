// Times the effect kernels on 640 x 480 pictures at every depth each one handles, beside a
// plain memcpy of the same bytes, so that every kernel shows as a multiple of the
// memory-copy limit. The straightforward blur is timed too, for what the running sums save.
// Run: tools/wine-run --root BUILD/wine BUILD/bin/fx_bench.exe
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <random>

#include "fx_area.h"
#include "fx_blend.h"
#include "fx_move.h"
#include "fx_pictures.h"
#include "fx_reference.h"

namespace {

const int kWidth = 640, kHeight = 480;

// Milliseconds per call, averaged over enough calls to fill about a quarter of a second.
double MsPerCall(const std::function<void()>& f)
{
    LARGE_INTEGER freq, t0, t1;
    QueryPerformanceFrequency(&freq);
    f();
    int nCalls = 0;
    QueryPerformanceCounter(&t0);
    do {
        f();
        ++nCalls;
        QueryPerformanceCounter(&t1);
    } while (t1.QuadPart - t0.QuadPart < freq.QuadPart / 4);
    return 1000.0 * double(t1.QuadPart - t0.QuadPart) / double(freq.QuadPart) / nCalls;
}

template <class T>
struct cBench {
    FXFORMAT f;
    cPicture<T> src{kWidth, kHeight}, dst{kWidth, kHeight};
    double dCopyMs = 0;
    std::vector<BYTE> table = std::vector<BYTE>(65536), palette = std::vector<BYTE>(1024, 20);

    explicit cBench(const FXFORMAT& fmt) : f(fmt)
    {
        std::mt19937 rng(7);
        FillRandom(&src, &rng, f.dwKey, 5);
        FillRandom(&dst, &rng, f.dwKey, 5);
        for (size_t i = 0; i < table.size(); ++i) table[i] = BYTE(i * 7 >> 3);
        const size_t nBytes = src.pixels.size() * sizeof(T);
        dCopyMs = MsPerCall([&] { memcpy(dst.pixels.data(), src.pixels.data(), nBytes); });
        printf("%-30s %2d bits  %8.3f ms\n", "memcpy of the picture", f.nBpp, dCopyMs);
    }
    void Row(const char* name, const std::function<void()>& f)
    {
        const double ms = MsPerCall(f);
        printf("%-30s %2d bits  %8.3f ms  %6.1f x memcpy\n", name, this->f.nBpp, ms, ms / dCopyMs);
    }
    void Run()
    {
        FXPICTURE s = src.View(), d = dst.View();
        const int w = kWidth, h = kHeight;
        Row("mosaic, blocks of 8", [&] { FxMosaic(d, 0, 0, w, h, 8, s, 0, 0, 1, f); });
        if (f.nBpp != 8) {
            Row("blur, ranges 2", [&] { FxBlur(d, 0, 0, w, h, 2, 2, s, 0, 0, 1, f); });
            Row("blur, ranges 8", [&] { FxBlur(d, 0, 0, w, h, 8, 8, s, 0, 0, 1, f); });
            Row("  cell-by-cell blur, ranges 2", [&] { fxref::BlurReference(dst, 0, 0, w, h, 2, 2, src, 0, 0, 1, f); });
            Row("  cell-by-cell blur, ranges 8", [&] { fxref::BlurReference(dst, 0, 0, w, h, 8, 8, src, 0, 0, 1, f); });
        }
        Row("lens, whole screen", [&] { FxLens(d, w / 2, h / 2, 400, 200, s, w / 2, h / 2, w, h, f); });
        Row("rotation, 45 degrees", [&] { FxRotate(d, w / 2, h / 2, w, h, w / 2, h / 2, 45, s, 0, 0, 1, f); });
        Row("half blend, 3 times", [&] {
            FxHalfBlend(d, 0, 0, w, h, s, 0, 0, 1, palette.data(), table.data(), 9, 3, f);
        });
        Row("half-transparent blit", [&] { FxHalfBlt(d, 0, 0, w, h, s, 0, 0, 1, table.data(), f); });
        if (f.nBpp == 32) {
            Row("half-transparent, read-back", [&] { FxHalfBltOpaque32(d, 0, 0, w, h, s, 0, 0, 1); });
        }
        if (f.nBpp != 8) Row("fade, level 128", [&] { FxFade(d, 128, 10, 20, 30, s, f); });
    }
};

}  // namespace

int main()
{
    printf("Effect kernels on %d x %d pictures\n", kWidth, kHeight);
    cBench<BYTE>(Format8()).Run();
    cBench<WORD>(Format565()).Run();
    cBench<DWORD>(Format32()).Run();
    return 0;
}
