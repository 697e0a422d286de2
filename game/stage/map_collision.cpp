// Map collision of characters: the side tests after each move, the push-outs after the body
// contact, and the blocked test of summons and the warp. The sampling and the reading of a
// hit kind are the pure functions of map_sampling; here they act on the character.
#include "actor_globals.h"
#include "map_cell.h"
#include "map_sampling.h"
#include "numeric.h"
#include "scene_stage.h"
#include "stage_values.h"

namespace {

enum { kTrigBlock = 9, kTrigBlockSide = 10, kTrigBlockLeft = 11, kTrigBlockRight = 12 };

// The cells of the running stage as a character of force nForce sees them.
class cStageCellKinds final : public cCellKinds {
public:
    cStageCellKinds(const cSceneStage& scene, int nForce)
        : cCellKinds(scene.m_ScrollX.nShift), m_nPitch(scene.m_ScrollX.nPitch), m_nForce(nForce)
    {
    }
    int KindAt(int nCol, int nRow) const override
    {
        const cMapCell* pCell = CellAt(IndexOf(nCol, nRow));
        return nCol >= 0 && nCol < m_nPitch && pCell ? pCell->GetHitAttr(m_nForce) : 0;
    }

private:
    int m_nPitch;
    int m_nForce;
};

bool PassesBlocks(const cChara& chara)
{
    return chara.m_bFly && chara.m_nBlockMode == 0;
}

BOOL DiesOnBlock(const cChara& chara)
{
    return chara.m_bFly && chara.m_nBlockMode == 2;
}

int KindOf(int nCell, const cChara& chara)
{
    const cMapCell* pCell = CellAt(nCell);
    return pCell ? static_cast<signed char>(pCell->GetHitAttr(chara.m_nCellKey)) : 0;
}

}  // namespace

cMapCell* CellAt(int nCell)
{
    return nCell >= 0 && static_cast<size_t>(nCell) < g_MapCells.size() ? &g_MapCells[static_cast<size_t>(nCell)]
                                                                          : nullptr;
}

int cSceneStage::LineCell(cChara& chara, double x1, double y1, double x2, double y2)
{
    const cStageCellKinds map(*this, chara.m_nCellKey);
    return SampleLineCell(map, EdgeTestPoints(chara.m_nW, chara.m_nH), DoubleToInt(x1), DoubleToInt(y1),
                          DoubleToInt(x2), DoubleToInt(y2));
}

int cSceneStage::FootCell(cChara& chara)
{
    const cStageCellKinds map(*this, chara.m_nCellKey);
    return SampleFootCell(map, EdgeTestPoints(chara.m_nW, chara.m_nH), DoubleToInt(chara.m_dX),
                          DoubleToInt(chara.m_dX2), DoubleToInt(chara.m_dY2), chara.m_nW);
}

int cSceneStage::CornerCell(int nLeft, int nTop, int nRight, int nBottom, int nForce)
{
    return SampleCornerCell(cStageCellKinds(*this, nForce), nLeft, nTop, nRight, nBottom);
}

namespace {

// The left or right edge against the cells along it: pushed back to the cell boundary, with
// triggers 9, 10 and 11 (left) or 12 (right), or 2 when the block kills.
int CollideSideX(cSceneStage& scene, cChara& chara, bool bRight)
{
    if (PassesBlocks(chara)) return 0;
    const double x = bRight ? chara.m_dX2 : chara.m_dX;
    const int nKind = KindOf(scene.LineCell(chara, x, chara.m_dY, x, chara.m_dY2), chara);
    switch (ClassifySide(nKind, !chara.m_bCom, DiesOnBlock(chara))) {
    case kSideDeath: return 2;
    case kSideSolid:
        (bRight ? chara.m_bHitR : chara.m_bHitL) = 1;
        chara.m_dX = bRight ? PushRightEdgeOut(chara.m_dX, chara.m_dX2) : PushLeftEdgeOut(chara.m_dX);
        chara.m_dMoveX = 0.0;
        chara.LimitX();
        chara.m_nLastBlockSide = bRight ? 1 : 0;
        chara.FireTrigger(kTrigBlock);
        chara.FireTrigger(kTrigBlockSide);
        chara.FireTrigger(bRight ? kTrigBlockRight : kTrigBlockLeft);
        return 0;
    default: return 0;
    }
}

}  // namespace

int cSceneStage::CollideLeft(cChara& chara)
{
    return CollideSideX(*this, chara, false);
}

int cSceneStage::CollideRight(cChara& chara)
{
    return CollideSideX(*this, chara, true);
}

int cSceneStage::CollideTop(cChara& chara)
{
    if (PassesBlocks(chara)) return 0;
    const int nKind = KindOf(LineCell(chara, chara.m_dX, chara.m_dY, chara.m_dX2, chara.m_dY), chara);
    switch (ClassifySide(nKind, !chara.m_bCom, DiesOnBlock(chara))) {
    case kSideDeath: return 2;
    case kSideSolid: chara.HitCeiling(); return 0;
    default: return 0;
    }
}

namespace {

// The player stands on the cell under its feet, a computer character on the cell found.
void StandOn(cSceneStage& scene, cChara& chara, int nCell)
{
    chara.m_pFootCell = CellAt(chara.m_bCom ? nCell : scene.FootCell(chara));
    chara.m_pLastFootCell = chara.m_pFootCell;
}

// The bottom edge against the cell found: land, or die on it. nKind 0 is left to the caller.
int LandOnCell(cSceneStage& scene, cChara& chara, int nCell, int nKind)
{
    if (ClassifySide(nKind, !chara.m_bCom, DiesOnBlock(chara)) == kSideDeath) {
        if (nKind == 2) chara.m_pLastFootCell = chara.m_pFootCell = CellAt(nCell);
        return 2;
    }
    StandOn(scene, chara, nCell);
    chara.LandOnBlock();
    return 0;
}

}  // namespace

int cSceneStage::CollideBottom(cChara& chara)
{
    if (PassesBlocks(chara)) return 0;
    const int nCell = LineCell(chara, chara.m_dX, chara.m_dY2, chara.m_dX2, chara.m_dY2);
    const int nKind = KindOf(nCell, chara);
    if (nKind == 1 || nKind == 2) return LandOnCell(*this, chara, nCell, nKind);
    chara.m_pFootCell = nullptr;
    if (++chara.m_nAirTime >= g_StageValues.nFallOffLimit) {
        if (chara.m_bCom) {
            chara.m_bAir = 1;
        } else if (!chara.m_bOnBlockChara) {
            chara.m_bAir = 1;
            chara.m_bJumpCut = 1;
        }
    }
    return 0;
}

int cSceneStage::CollideX(cChara& chara)
{
    if (PassesBlocks(chara)) return 0;
    const bool bRightFirst = (chara.m_bFly && chara.m_nBlockMode == 1) || chara.m_dVX > 0;
    if (bRightFirst) return CollideRight(chara) == 2 ? 2 : CollideLeft(chara);
    return CollideLeft(chara) == 2 ? 2 : CollideRight(chara);
}

int cSceneStage::CollideY(cChara& chara)
{
    if (PassesBlocks(chara)) return 0;
    chara.m_pFootCell = nullptr;
    const bool bBottomFirst = (chara.m_bFly && chara.m_nBlockMode == 1) || chara.m_dVY > 0;
    if (bBottomFirst) return CollideBottom(chara) == 2 ? 2 : CollideTop(chara);
    return CollideTop(chara) == 2 ? 2 : CollideBottom(chara);
}

int cSceneStage::PushOutX(cChara& chara)
{
    if (PassesBlocks(chara)) return 0;
    return CollideRight(chara) == 2 ? 2 : CollideLeft(chara);
}

int cSceneStage::PushOutY(cChara& chara)
{
    if (PassesBlocks(chara)) return 0;
    const int nCell = LineCell(chara, chara.m_dX, chara.m_dY2, chara.m_dX2, chara.m_dY2);
    const int nKind = KindOf(nCell, chara);
    if ((nKind == 1 || nKind == 2) && LandOnCell(*this, chara, nCell, nKind) == 2) return 2;
    return CollideTop(chara);
}

int cSceneStage::IsBlocked(cChara& chara)
{
    if (PassesBlocks(chara)) return 0;
    const int nCell = CornerCell(chara.m_nCol, chara.m_nRow, chara.m_nCol2, chara.m_nRow2, chara.m_nCellKey);
    return KindOf(nCell, chara) != 0 || OverlapsBlockChara(chara, g_CharaList);
}
