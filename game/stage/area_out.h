// The stage's off-screen removal settings.
#pragma once

struct AREAOUTSETTINGS {
    int bLeft = 0, bRight = 0, bTop = 0, bBottom = 0;
    int nLeft = 0, nRight = 0, nTop = 0, nBottom = 0;  // margins in cells
};

// The removal settings of the stage's vanish range nKind (敵(非ブロック) … 敵のショット).
AREAOUTSETTINGS VanishArea(int nKind);
