// Item entries and item commands of the stage tests.
#pragma once

#include "command.h"
#include "item.h"

// Item command: stage variable 0 += 1.
cEdCommand CountItemCommand();
// Item command "ステージクリア".
cEdCommand StageClearItemCommand();
// An item of pick-up type nTakeType whose effect counts in stage variable 0.
cEdItem CountingItem(int nTakeType);
