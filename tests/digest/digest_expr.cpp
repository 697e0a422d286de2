// The expression evaluator: a fixed list of code texts with random numbers, wrapping,
// clamping and assignments; every variable and status after each text.
#include "actor_fixture.h"
#include "digest.h"
#include "expr.h"
#include "game_random.h"

namespace {
// An error sink that ignores every message; it is installed for this case and removed at its end.
void DropExprError(const char*) {}
}  // namespace

DIGEST_CASE(Expressions, 0x9cacf8f27b8f8f91ull)
{
    cActorStage stage(20, 15, 1);
    cPlayer& player = stage.AddPlayer(MakeEntry(), 2, 5);
    cComChara& chara = stage.AddChara(MakeEntry(500), 5, 5, 10);
    chara.SetTarget(&player);
    // The stage variables are sized and zeroed so that index 1 exists and starts at a known value.
    stage.m_Scene.m_StageVars.assign(kStageVarCount, 0);
    SetExprErrorSink(DropExprError);
    // A fixed seed makes every rand() in the texts give the same sequence on each run.
    GameSrand(99);
    const char* const texts[] = {
        "v1 = v1 + rand(1,6) * 2", "v2 = ( v1 * 7919 ) % 1000 - 500", "C3 = S1 + rand(-5,5)",
        "tg.hp = tg.hp - ( v2 % 13 )", "v3 = -2147483648 / -1 + v1", "v4 = 2147483647 * 3 % 1000",
        "mhp = v1 * 9 hp = hp + rand(0,50)", "S1 = ( S1 + v2 ) * 3", "v5 = 7 / 0", "score = score + v1 * 11",
    };
    // Fifty rounds let the variables accumulate across the texts, so wrapping and clamping are
    // reached.
    for (int round = 0; round < 50; ++round) {
        for (const char* text : texts) {
            pDigest->Add(ExecCode(text, chara));
            for (int v : chara.m_vVars) pDigest->Add(v);
            pDigest->Add(chara.m_nHP);
            pDigest->Add(chara.m_Entry.m_nHp);
            pDigest->Add(player.m_nHP);
            pDigest->Add(g_SaveData.m_vCommonVars[3]);
            pDigest->Add(stage.m_Scene.m_StageVars[1]);
            pDigest->Add(g_SaveData.m_nScore);
        }
    }
    SetExprErrorSink(nullptr);
}
