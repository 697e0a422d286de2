// The status operation ("ステータスの操作" and its item command): one status of a character,
// one system status or one variable changed by one of seven operations, then clamped to its
// range. Every operation is computed in 64 bits before the clamp, so no overflow and no
// division trap can occur.
#pragma once

class cChara;
class cEdCommand;

enum eStatusOp { kOpSet, kOpAdd, kOpSub, kOpMul, kOpDiv, kOpMod, kOpPercent };

void DoStatusOperation(cChara& chara, const cEdCommand& cmd);
// 0 =, 1 +, 2 -, 3 x, 4 / (truncating; by 0 no change), 5 remainder (by 0 no change),
// 6 v percent of x; any other op no change; then x is clamped to lo..hi.
void ApplyOp(int& x, int v, int op, int lo, int hi);
// The same on an 8-bit and a 16-bit value; v is taken in that width.
void ApplyOp8(signed char& x, int v, int op, int lo, int hi);
void ApplyOp16(short& x, int v, int op, int lo, int hi);
// a x nPercent / 100 rounded half away from zero, exactly, in 64 bits.
long long RoundPercent(long long a, long long nPercent);
