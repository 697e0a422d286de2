// The Editor's own global records, constructed at start-up in this order and destroyed in
// reverse order at exit. The records both programs hold (the loader thread thLoad, g_Stage,
// g_WorldMap, g_CommonPalette, g_System, g_Database) are defined with their classes; none of
// their constructors uses another record, so their order among themselves does not matter.
#pragma once

#include "cstring.h"
#include "editconfig.h"
#include "prjoption.h"
#include "valinfo.h"

// The project folder: the current folder at start-up.
extern cString g_strProjectFolder;
extern cEditConfig EditConfig;
// The Editor's project options; the project load makes g_pPrjOption point at it.
extern cEdPrjOption g_PrjOption;
// The common variable names (data\GValInfo.dat).
extern cVector<cEdValInfo> g_vValInfo;
constexpr int kCommonVariableCount = 256;
