// A display object of a blocking action (a message, a game wait, the extra-life mark): it is
// drawn over the frozen stage while the pause thread runs.
#pragma once

#include <windows.h>

class cWaitObj {
public:
    virtual ~cWaitObj() = default;
    // One frame of the object; 1 once it has finished (it is then removed).
    virtual int Draw(BOOL bFreeze) = 0;
};
