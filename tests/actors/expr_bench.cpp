// Figures of the expression evaluator: ExecCode evaluations per second and the time of one
// evaluation for typical code texts and for a 100-character text with calls and brackets.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "actor_fixture.h"
#include "expr.h"

namespace {

double Seconds(const LARGE_INTEGER& a, const LARGE_INTEGER& b, const LARGE_INTEGER& f)
{
    return static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(f.QuadPart);
}

}  // namespace

int main()
{
    cActorStage stage(20, 15, 1);
    cPlayer& player = stage.AddPlayer(MakeEntry(), 2, 5);
    cComChara& chara = stage.AddChara(MakeEntry(500), 5, 5, 10);
    chara.SetTarget(&player);
    stage.m_Scene.m_StageVars.assign(kStageVarCount, 0);
    const char* const texts[] = {
        "v1 = v1 + rand(1,6) * 2",
        "C3 = S1 + 1",
        "tg.hp = tg.hp - power",
        "v2 = ( v1 + 3 ) * 4 % 7",
        // 100 characters with calls and brackets
        "v1 = ( rand(1,6) + ( v2 * 3 ) ) % 7 + ( C3 - ( S1 + rand(2,9) ) ) * 2 v3 = ( v1 + v2 ) / ( 1 + 2 )",
    };
    LARGE_INTEGER freq;
    QueryPerformanceFrequency(&freq);
    std::printf("%-100s %14s %10s\n", "code", "per second", "us each");
    for (const char* text : texts) {
        const int nRuns = 200000;
        chara.m_vVars.assign(kCharaVarCount, 0);
        LARGE_INTEGER t0, t1;
        QueryPerformanceCounter(&t0);
        int nOk = 0;
        for (int i = 0; i < nRuns; ++i) {
            nOk += ExecCode(text, chara);
            if ((i & 1023) == 0) chara.m_nHP = 500;
        }
        QueryPerformanceCounter(&t1);
        const double s = Seconds(t0, t1, freq);
        std::printf("%-100s %14.0f %10.3f%s\n", text, nRuns / s, s * 1e6 / nRuns, nOk == nRuns ? "" : "  (errors)");
        std::printf("  (%d characters)\n", static_cast<int>(std::strlen(text)));
    }
    return 0;
}
