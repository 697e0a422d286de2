// A picture drawn into a static dialog item. The dialog base keeps one as its canvas
// (item 1006); the drawing operations belong to the control kit.
#pragma once

#include "ctrl.h"

class cCtrlBitmap : public cCtrl {
public:
    cCtrlBitmap() { m_nKind = kCtrlBitmap; }
};
