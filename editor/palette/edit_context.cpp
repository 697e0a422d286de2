#include "edit_context.h"

#include "command_layout.h"

cBlockDataSheet* g_lpBlockSheet = nullptr;
cCharaDataSheet* g_lpCharaSheet = nullptr;
cItemDataSheet* g_lpItemSheet = nullptr;

const char* const* CondOwnerWords()
{
    if (!g_lpCharaSheet && (g_lpBlockSheet || g_lpItemSheet)) return g_apszPlayerWhose;
    return g_apszWhose;
}
