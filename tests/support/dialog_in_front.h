// A dialog of this process brought to the front, as the player answering it does.
#pragma once

#include <windows.h>

// Waits until a dialog or box of this process shows, then brings it to the front: the dialog
// once it is in front; null when none is in front within dwMs. One that shows but does not
// come in front is cancelled, so that the test waiting on it ends.
HWND OwnDialogInFront(DWORD dwMs);
