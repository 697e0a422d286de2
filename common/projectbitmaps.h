// The Editor's 32 project pictures and the table they are loaded from.
#pragma once

#include "bitmap.h"
#include "containers.h"

constexpr int kProjectBitmapCount = 32;
constexpr int kProjectBackBitmap = 0;        // the stage's background
constexpr int kProjectWorldBackBitmap = 22;  // the world map's background

// The load request of project picture nIndex (0 … 31).
BMPLOADDATA GetProjectBitmapRequest(int nIndex);

// Loads all 32 pictures into pBitmaps (resized to 32). Pictures 0 and 22 come from the
// given background paths and are released when a path is empty. Every failure shows its
// box; 1 when every picture but the two backgrounds loaded.
int LoadProjectBitmaps(cVector<cBitmap>* pBitmaps, const char* pszStageBack, const char* pszWorldBack);
