/*
 * Definitions of the Editor's own global records, in the order the header gives.
 */
#include "editor_records.h"

cString g_strProjectFolder;
cEditConfig EditConfig;
cEdPrjOption g_PrjOption;
cVector<cEdValInfo> g_vValInfo;
