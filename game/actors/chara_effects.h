// The 17 handlers of the character effects, by kind (0 plain drawing, 1 .. 16 the effect
// kinds). Each draws the character's picture changed by its running effect (nothing
// without a destination or picture source), then, unless bHold, advances the effect and
// answers 1 when it has ended.
#pragma once

#include <windows.h>

class cChara;
struct DDSURFACEDATA;
struct PICSRC;

// A kind outside 0 .. 16 draws plainly.
int RunCharaEffectHandler(int nKind, cChara& chara, DDSURFACEDATA* lpDst, const PICSRC* pSrc, BOOL bHold);

// The work surfaces the handlers draw an enlarged character into: system picture 67 (its
// system-memory twin 68 for the effects that read pixels) and, for 回転B in Direct3D, where
// 68 is 67 itself, system picture 65.
enum { kSysPicSecondWork = 65, kSysPicWork = 67, kSysPicWorkTwin = 68 };
