// Draw time per frame of characters on each back end and depth, full screen: 1,000 drawn
// plainly, and 50 under each of the per-pixel effects. Prints one line per case (not a
// test). Optional arguments pick cases: a back end and depth ("Direct3D32", "DirectDraw8", ...)
// and a load ("plain", or the effect's name).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "chara_screen.h"
#include "effect_inst.h"
#include "surface.h"

namespace {

struct DEPTH {
    int nMode, nBpp;
    const char* pszName;
};

struct LOAD {
    const char* pszName;
    int nKind;  // 0 plain
    int nCount;
    double dProgress;
};

const int kWarmUpFrames = 5;  // not timed: the first frames also upload and convert the pictures
const int kFrames = 30;

double Now()
{
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(f.QuadPart);
}

// Milliseconds per frame of drawing nCount characters with the effect, spread over the
// screen; held, so that the effect stands where it was put.
double Measure(const DEPTH& d, const LOAD& load)
{
    cCharaScreen screen;
    if (!screen.Start(d.nMode, d.nBpp, d.pszName)) return -1.0;
    std::vector<cComChara*> charas;
    for (int i = 0; i < load.nCount; ++i) {
        cComChara& c = screen.AddChara();
        screen.Place(c, 1, 8 + (i % 40) * 15, 8 + (i / 40) * 18);
        c.m_CharaEffect.Start(static_cast<short>(load.nKind), kEffectNormal, 1);
        c.m_CharaEffect.m_dProgress = load.dProgress;
        charas.push_back(&c);
    }
    for (int f = 0; f < kWarmUpFrames; ++f)
        for (cComChara* c : charas) c->Draw(&BackBufferSD, TRUE);
    const double t0 = Now();
    for (int f = 0; f < kFrames; ++f)
        for (cComChara* c : charas) c->Draw(&BackBufferSD, TRUE);
    return (Now() - t0) / kFrames;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* pszDepth = argc > 1 ? argv[1] : nullptr;
    const char* pszLoad = argc > 2 ? argv[2] : nullptr;
    const DEPTH depths[] = {{kModeDirect3D, 32, "Direct3D32"},
                            {kModeDirectDraw, 8, "DirectDraw8"},
                            {kModeDirectDraw, 16, "DirectDraw16"},
                            {kModeDirectDraw, 32, "DirectDraw32"}};
    const LOAD loads[] = {{"plain", 0, 1000, 0},    {"色変化", 13, 50, 1},  {"半透明", 14, 50, 0},
                          {"モザイク", 15, 50, 4}, {"ぼかし", 16, 50, 2}, {"レンズ", 12, 50, 50},
                          {"回転B", 8, 50, 30}};
    for (const DEPTH& d : depths) {
        if (pszDepth && strcmp(pszDepth, d.pszName) != 0) continue;
        for (const LOAD& load : loads) {
            if (pszLoad && strcmp(pszLoad, load.pszName) != 0) continue;
            const double ms = Measure(d, load);
            printf("%-13s %-10s x%-5d %8.2f ms/frame\n", d.pszName, load.pszName, load.nCount, ms);
            fflush(stdout);
        }
    }
    return 0;
}
