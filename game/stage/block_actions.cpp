// The actions and items of the block under player 1.
#include "actor_globals.h"
#include "item.h"
#include "map_cell.h"
#include "scene_stage.h"
#include "sound_request.h"
#include "stage_values.h"

namespace {

constexpr int kBlockJumpSound = 10;

// The block under the player acts on it: it stands on a cell that is solid for it.
const cMapCell* ActingCell(const cPlayer& player)
{
    const cMapCell* pCell = player.m_pFootCell;
    return pCell && pCell->GetHitAttr(player.m_nCellKey) != 0 ? pCell : nullptr;
}

}  // namespace

void cSceneStage::BlockAction(cPlayer& player)
{
    if (player.m_bFly) return;
    const cMapCell* pCell = player.m_nBlockSteps == 0 ? ActingCell(player) : nullptr;
    if (pCell) {
        const int X = pCell->m_nActionX;
        switch (pCell->m_nAction) {
        case kActionJump:
            RequestSE(kBlockJumpSound);
            // A jump of exactly that height: no key extends or cuts it.
            player.m_dVY = player.JumpSpeed(static_cast<signed char>(X));
            player.m_bJump = player.m_bJumpCut = 1;
            player.m_bOnBlockChara = 0;
            break;
        case kActionNoJump: player.m_bNoJump = 1; break;
        case kActionSpeed:
            player.m_nBlockAction = kActionSpeed;
            player.m_dBlockValue = X * 0.01;
            player.m_nBlockSteps = g_nSubSteps;
            break;
        case kActionLeft:
        case kActionRight:
            player.m_nBlockAction = pCell->m_nAction;
            player.m_dBlockValue = X * 0.1 / g_dSubSteps;
            player.m_nBlockSteps = g_nSubSteps;
            break;
        default: break;
        }
        if (pCell->m_nAction != kActionNoJump) player.m_bNoJump = 0;
    }
    if (player.m_nBlockSteps == 0) return;
    switch (player.m_nBlockAction) {
    case kActionSpeed: player.m_dVX *= player.m_dBlockValue; break;
    case kActionLeft:
        player.m_dVX -= player.m_dBlockValue;
        if (player.m_dMoveX > 0) player.m_dMoveX = 0.0;
        break;
    case kActionRight:
        player.m_dVX += player.m_dBlockValue;
        if (player.m_dMoveX < 0) player.m_dMoveX = 0.0;
        break;
    default: break;
    }
    // Pressed onto the block at the end, so the next bottom test finds it and it acts again.
    if (--player.m_nBlockSteps == 0 && player.m_dVY >= 0) player.m_dVY += 1.0;
}

int cSceneStage::BlockItem(cPlayer& player)
{
    if (player.m_bFly) return 0;
    bool bApplied = false;
    const cMapCell* pCell = player.m_nBlockItemWait == 0 ? ActingCell(player) : nullptr;
    const cEdItem* pEntry = pCell ? cEdItem::FindItem(pCell->m_nItemSrc, pCell->m_nItemIdx) : nullptr;
    if (pEntry) {
        if (const int nResult = ItemEffectOfEntry(*pEntry, player)) return nResult;
        player.m_nBlockItemWait = g_nSubSteps * 60;
        bApplied = true;
    }
    if (player.m_nBlockItemWait == 0) return 0;
    if (player.m_bAir) {
        player.m_nBlockItemWait = 0;
        return 0;
    }
    --player.m_nBlockItemWait;
    // A new landing on another block's cell gives its item again at once.
    if (player.m_pFootCell && player.m_pLastFootCell != player.m_pPrevFootCell && !bApplied) {
        player.m_nBlockItemWait = 0;
        if (player.m_dVY >= 0) player.m_dVY += 1.0;
    }
    return 0;
}
