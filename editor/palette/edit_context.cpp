/*
 * Defines the shared globals the palette pages read: the open entry sheet, the clipboards and the
 * flow-edit record.
 */
#include "edit_context.h"

#include "command_layout.h"

cBlockDataSheet* g_lpBlockSheet = nullptr;
cCharaDataSheet* g_lpCharaSheet = nullptr;
cItemDataSheet* g_lpItemSheet = nullptr;
cVector<cEdCond> g_vEntryCondClip;
cVector<cEdFlow> g_vFlowClip;
cVector<cEdCond> g_vCondClip;
cVector<cEdKeyCond> g_vKeyCondClip;
cVector<cEdCommand> g_vCommandClip;
cVector<cEdCommand> g_vItemCmdClip;
cDlg* g_lpItemCmdPalette = nullptr;
FLOWEDITDATA g_FlowEditData;

const char* const* CondOwnerWords()
{
    // The player words are used only for a block or item sheet, and only when no chara sheet or
    // item command palette is open.
    if (!g_lpCharaSheet && !g_lpItemCmdPalette && (g_lpBlockSheet || g_lpItemSheet)) return g_apszPlayerWhose;
    return g_apszWhose;
}
