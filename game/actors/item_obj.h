// An item on a running stage. Its entry, placing, drawing and commands come with the item
// logic.
#pragma once

#include "game_obj.h"

class cItemObj : public cGameObj {
public:
    cItemObj() = default;
    cItemObj(const cItemObj&) = default;
    cItemObj& operator=(const cItemObj&) = default;
};
