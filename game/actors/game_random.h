// The Game's own random numbers for the action programs: the C runtime's rand() sequence
// (state x 214013 + 2531011, value (state >> 16) & 0x7FFF), kept apart from rand() so that
// no other caller can shift a replay. Used on the game thread only.
#pragma once

void GameSrand(unsigned nSeed);
int GameRand();
// A random integer between the two bounds, both included, in either order.
int GameRandBetween(int a, int b);
