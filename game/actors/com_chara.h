// A computer-controlled character placed in the stage or summoned. Its own update, the
// activity range and the drop item come with the placed-character logic.
#pragma once

#include "character.h"

class cComChara : public cChara {
public:
    cComChara() = default;
    cComChara(const cComChara& o) : cChara(o) {}
    cComChara& operator=(const cComChara& o) { cChara::operator=(o); return *this; }

    // A computer-controlled character is kept inside the whole map.
    int LimitX() override { return ClampX(2); }
    int LimitY() override { return ClampY(2); }
};
