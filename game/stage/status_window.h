// The status bar at the top of the stage screen (world score, score, HP and SP gauges, lives)
// and the remaining time below it. The layout is kept apart from the drawing so that it can be
// checked without a device.
#pragma once

#include <vector>

#include "containers.h"

class cEdSysStatusItem;
class cFont;

// The items of the bar, in the System record's order.
enum eBarItem { kBarWorldScore, kBarScore, kBarHp, kBarSp, kBarLives };

// A shown item of the bar: which one, where it starts and the width of its label.
struct STATUSPLACE {
    int nItem;
    int x;
    int nLabelW;
};
// The shown items, laid out evenly over the bar by their widths.
std::vector<STATUSPLACE> StatusLayout(const cVector<cEdSysStatusItem>& items);
// The length of a gauge's fill: current x 50 / maximum, 0 for a maximum of 0 and never below
// 0; a value above the maximum gives a fill longer than the frame.
int GaugeFill(int nCurrent, int nMax);

// The Game's four text fonts, as the stage draws with them; the Game points this at its fonts
// once they exist.
extern cFont* g_pGameFonts;
