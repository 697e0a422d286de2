// Player 1 against the items of the stage, and the effect of an item given to the player.
#include "actor_globals.h"
#include "scene_stage.h"
#include "sound_request.h"

namespace {

// Removed items leave the list after their effect; kept items stay and act once per touch, tracked
// by serial.
enum eTakeType { kTakeRemoved = 0, kTakeKept = 1, kTakeNever = 2 };
constexpr char kTrigItem = 8;

bool TouchesItem(const cPlayer& player, const cItemObj& item)
{
    const HITBOXDEF& b = player.m_ItemBox;
    return item.IsInBox(b.dLeft, b.dTop, b.dRight, b.dBottom) != 0;
}

}  // namespace

int cSceneStage::ItemEffect(cItemObj* pItem, cPlayer& player)
{
    // A null, never-taken or inactive item has no effect and gives 0; otherwise the result is that
    // of the item's commands.
    if (!pItem || pItem->m_Entry.m_nTakeType == kTakeNever || !pItem->m_bActive) return 0;
    const cEdItem& entry = pItem->m_Entry;
    if (entry.m_bShowOnTake) player.ShowPickupMark(entry.m_nGraphicSet, entry.m_nGraphic, entry.m_nFrame);
    RequestDbSE(pItem->m_Entry.m_nSound);
    const int nResult = player.RunItemCommands(pItem->m_Entry.m_vCmd);
    m_Grids.Changed();  // the commands may have moved the player
    return nResult;
}

int cSceneStage::ItemEffectOfEntry(const cEdItem& entry, cPlayer& player)
{
    // A temporary active item runs an entry's effect outside g_ItemList.
    cItemObj item;
    item.m_Entry = entry;
    item.m_bActive = 1;
    return ItemEffect(&item, player);
}

int cSceneStage::ItemPass(cPlayer& player)
{
    for (auto it = g_ItemList.begin(); it != g_ItemList.end();) {
        cItemObj& item = *it;
        const int nType = item.m_Entry.m_nTakeType;
        if (!item.m_bActive || nType == kTakeNever) {
            ++it;
            continue;
        }
        if (!TouchesItem(player, item)) {
            // Leaving a kept item forgets its serial, so touching it again runs its effect again.
            if (nType == kTakeKept) player.ForgetTouch(item.m_nSerial);
            ++it;
            continue;
        }
        player.FireTrigger(kTrigItem);
        if (nType == kTakeKept) {
            // While the serial is still recorded the contact is not new, so the effect is skipped.
            if (!player.IsNotTouching(item.m_nSerial)) {
                ++it;
                continue;
            }
            player.m_TouchedItems.push_back(item.m_nSerial);
        }
        const int nResult = ItemEffect(&item, player);
        it = nType == kTakeRemoved ? g_ItemList.erase(it) : std::next(it);
        // A nonzero result ends the pass at once; items after this one are not checked this frame.
        if (nResult != 0) return nResult;
    }
    return 0;
}
