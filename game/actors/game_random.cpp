/*
 * One module-wide LCG state, starting at 1, is reseeded by GameSrand and advanced once per
 * GameRand; GameRandBetween reduces a draw modulo the span.
 */
#include "game_random.h"

namespace {
unsigned s_nState = 1;
}

void GameSrand(unsigned nSeed)
{
    s_nState = nSeed;
}

int GameRand()
{
    s_nState = s_nState * 214013u + 2531011u;
    return static_cast<int>((s_nState >> 16) & 0x7FFF);
}

int GameRandBetween(int a, int b)
{
    const long long lo = a < b ? a : b;
    const long long hi = a < b ? b : a;
    return static_cast<int>(lo + GameRand() % (hi - lo + 1));
}
