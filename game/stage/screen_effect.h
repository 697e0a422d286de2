// The two looks of the whole stage screen that commands start: the screen effect, which turns
// the finished frame through the kind of a ScrEffect entry (moving, shaking, splitting,
// waving, blinking, rotating, a circle, zooming, a lens, a mosaic), and the screen colour, a
// tint, flash or fade back to the plain screen laid over everything.
#pragma once

#include <windows.h>

#include <functional>

#include "effect_inst.h"
#include "surface.h"

constexpr int kScrEffectKindCount = 14;  // kinds 0 (none) .. 13

// What the handlers draw with.
struct SCREFFECTSCREEN {
    DDSURFACEDATA* lpBack = nullptr;
    DDSURFACEDATA* lpWorkA = nullptr;
    DDSURFACEDATA* lpWorkB = nullptr;
    int nCentreX = 0;  // the centre of player 1's screen rectangle
    int nCentreY = 0;
    std::function<void()> drawBackground;  // 点滅: the background layers over the frame
};

// After drawing, the range a handler's progress is stepped over (unless frozen).
struct SCREFFECTSTEP {
    bool bStep;
    int nFrom;
    int nTo;
};
// Draws this frame of the kind with parameters P[0..4] and, unless bFreeze, moves the effect's
// screen values: the shift of 移動 (first, second int) and of 振動 (m_dShift, the first int its
// direction), the wave phase (first int), the blink's frame counter and state (first, second).
using SCREFFECTHANDLER = SCREFFECTSTEP (*)(const int* P, cEffectInst& e, const SCREFFECTSCREEN& s, BOOL bFreeze);
extern const SCREFFECTHANDLER g_aScrEffectHandlers[kScrEffectKindCount];

// One frame of a screen effect: 1 when it has finished. The handler of its entry's kind draws,
// then the effect instance steps the progress over the handler's range (with its loop and round
// trip). The entry's values come from a file: no entry, a kind outside 0..13 or a duration P0
// of 0 or less finishes the effect at once, drawing nothing.
int RunScrEffect(cEffectInst& e, const SCREFFECTSCREEN& s, BOOL bFreeze);

// "拡大" at a progress (the width in dots the screen is shown at) around (cx, cy): enlarged, the
// part (sx, sy, sw, sh) of the work picture fills the screen; reduced, the whole work picture
// goes to (x, y, w, h) on a cleared screen.
struct ZOOMVIEW {
    bool bEnlarged;
    int x, y, w, h;
    int sx, sy, sw, sh;
};
ZOOMVIEW ZoomView(double dProgress, int cx, int cy);
// The strip of "分割" across a side of nSide dots in nDivisions, rounded up; 0 (a plain copy)
// for no divisions.
int SplitStrip(int nSide, int nDivisions);

// The tint degree in percent times K is the strength of a finished tint out of 255. K is the
// double just above 2.55, so that degree 60 ends at level 101 and degree 80 at level 50.
constexpr double kTintScale = 2.5500000000000003;

// What the screen colour shows in one frame: the level (0 the colour alone .. 255 nothing of
// it) and the colour; bPlain: the plain screen (a flash between its shows).
struct TINTFRAME {
    int nLevel;
    BYTE bRed, bGreen, bBlue;
    bool bPlain;
};

class cScreenColor {
public:
    BYTE m_bRed = 0, m_bGreen = 0, m_bBlue = 0;
    int m_nDegree = 0;  // percent, 0..100
    int m_bRestore = 0;
    int m_nDuration = 0;  // frames
    int m_bFlash = 0;
    int m_nFlashCount = 0;
    int m_bActive = 0;
    int m_nFrame = 0;
    int m_nFlashes = 0;
    int m_nLevel = 0;  // the last level computed
    BYTE m_bPrevRed = 0, m_bPrevGreen = 0, m_bPrevBlue = 0;
    int m_nPrevDegree = 0;
    int m_nPrevLevel = 255;

    // Starts a change from the command's parameters: red, green, blue, degree, restore,
    // duration in tenths of a second, flash, flash count. A restore takes back the tint that
    // was there; in Direct3D a restore without a change running is ignored.
    void Set(const int* pnParam);
    // One frame: the level and colour, and the counters moved unless bFreeze. bPalette: the
    // 8-bit DirectDraw rule, where a plain tint ends once its time is up, its palette staying.
    TINTFRAME Advance(BOOL bFreeze, BOOL bPalette);
};

// The scene's screen-effect block: the running effect and the screen colour.
struct cScreenEffect {
    cEffectInst m_Effect;
    cScreenColor m_Color;
};
