/*
 * Sets up a computer-controlled character from its palette entry. It resets the character, then
 * sizes the body against blocks and builds the body and shot boxes from the stage's enemy hit
 * ranges, which depend on whether it flies. It then applies the scale, records the carried item
 * and the free action-range axes, and starts the first animation and the flows.
 */
#include "com_chara.h"

#include "body_box.h"

namespace {

// These are action-range modes 0 .. 3. Mode 2 frees the horizontal position, mode 1 the vertical,
// and mode 3 both.
enum { kActOnScreen, kActScreenX, kActScreenY, kActAnywhere };

}  // namespace

void cComChara::Init(int nIndex, cEdChara* pEntry, const cItemObj* pHeld, double dX, double dY, int nClone)
{
    // The 0 is written back into the entry, so every later use of this entry sees scale 1.
    if (pEntry->m_nScale == 0) pEntry->m_nScale = 1;
    Reset(pEntry, dX, dY, nClone);

    // The body against blocks: a block character fills its cell.
    const cEdStage& stage = g_Stage;
    const bool bFly = pEntry->m_nFly != 0;
    // A block character keeps a 32 by 32 body at offset 0. Other characters take the stage's walk
    // or fly block size.
    HITSIZE size = {32, 32};
    int nOfsX = 0, nOfsY = 0;
    if (!pEntry->m_bBlock) {
        size = bFly ? stage.m_EnemyFlyBlock : stage.m_EnemyWalkBlock;
        BodyOffset(size, bFly ? stage.m_nEnemyBlockPosFly : stage.m_nEnemyBlockPosWalk, &nOfsX, &nOfsY);
    }
    cGameObj::Init(nIndex, pEntry->m_nControl, pEntry->m_nPlayerNo, pEntry->m_nForce, pEntry->m_nGraphic, nullptr, 0,
                   nOfsX, nOfsY, size.nWidth, size.nHeight, 32, 32, pEntry->m_bFaceRight, pEntry->m_nFly, nClone);

    if (pEntry->m_bBlock) {
        // A block character gets an empty body box and a 32 by 32 shot box centred with no offset.
        m_BodyBox = HITBOXDEF();
        CentreBox(m_ShotBox, {32, 32}, 0, 0);
    } else {
        SetBodyBoxByRange(*this, pEntry->m_nBodyHitRange, bFly ? stage.m_EnemyFlyChara : stage.m_EnemyWalkChara,
                          bFly ? stage.m_nEnemyCharaPosFly : stage.m_nEnemyCharaPosWalk, stage.m_EnemyShot,
                          stage.m_EnemyShotChara);
        CentreBox(m_ShotBox, stage.m_EnemyShot, m_nPicOfsX, m_nPicOfsY);
    }
    SetScale(Scale(), 1);

    m_bActiveNow = 0;
    m_nItemBlink = 0;
    if (pHeld) {
        m_HeldItem = *pHeld;
        m_bHasItem = 1;
    } else {
        // With no item, m_bHasItem 0 makes GetDropItem return null, and the held item's m_nSetup
        // is cleared.
        m_HeldItem.m_nSetup = 0;
        m_bHasItem = 0;
    }
    // For example, mode 2 (kActScreenY) frees X only, while Y stays limited by the action range.
    m_bFreeX = pEntry->m_nActRange == kActScreenY || pEntry->m_nActRange == kActAnywhere;
    m_bFreeY = pEntry->m_nActRange == kActScreenX || pEntry->m_nActRange == kActAnywhere;
    m_bWasActive = 0;

    // A flyer starts animation 0 and a walker animation 1.
    m_Anime.RestartAnime(m_bFly ? 0 : 1, TRUE);
    BuildFlows(m_Entry.m_vFlow, m_nDir, FALSE, 0);
}
