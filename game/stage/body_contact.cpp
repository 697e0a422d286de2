// Body contact of characters with block characters: landing and riding on them, head bumps,
// side pushes, ceilings and the squeeze that kills.
#include <algorithm>
#include <limits>

#include "actor_globals.h"
#include "object_boxes.h"
#include "scene_stage.h"
#include "stage_values.h"

namespace {

// Triggers fired: 5 on any contact with a block character, 6 while riding one, 16 on a carrier
// ridden by a non-computer character, and 17 on any ridden carrier.
enum { kTrigBlockChara = 5, kTrigOnBlockChara = 6, kTrigRiddenByPlayer = 16, kTrigRidden = 17 };

constexpr double kUnset = -1.0;  // a position candidate not set yet
// Map push-back moves at most 15 steps of 0.1 dot, which is 1.5 dots per side.
constexpr int kMapPushSteps = 15;
constexpr double kMapPushStep = 0.1;
constexpr double kBelowReach = 5.0;

CONTACTBOX PrevBoxOf(const cChara& c)
{
    // The box saved from the previous step, used to tell which side a contact came from.
    return {c.m_SavedBox[0], c.m_SavedBox[1], c.m_SavedBox[2], c.m_SavedBox[3]};
}

bool PassesBlocks(const cChara& c)
{
    // A flying character in block mode 0 ignores block characters completely, so every public test
    // here answers 0 for it.
    return c.m_bFly && c.m_nBlockMode == 0;
}

// A block character another character collides with.
bool IsCandidate(const cComChara& b, const cChara& k)
{
    // Excludes the character itself by serial, as well as dead, inactive and non-block characters.
    return b.m_Entry.m_bBlock && !b.m_bDead && b.m_bActive && b.m_nSerial != k.m_nSerial;
}

// Calls fn(b) for the characters of the list that may be block characters touching box, in
// list order, until fn answers true: those near it in the block characters' grid, or every
// character when the grid may not be used. fn makes the exact tests. True when fn stopped.
template <class Fn>
bool ForBlocksNear(cSceneStage& scene, cList<cComChara>& list, const CONTACTBOX& box, Fn fn)
{
    bool bStopped = false;
    // On the grid path the lambda hands fn's answer to ForEach and keeps it in bStopped. Without a
    // grid the whole list is scanned in order.
    if (cBucketGrid<cComChara>* pGrid = scene.m_Grids.BlockCharas(list)) {
        pGrid->ForEach(box, [&](cComChara& b) { return bStopped = fn(b); });
        return bStopped;
    }
    for (cComChara& b : list) {
        if (fn(b)) return true;
    }
    return false;
}

// A segment of the character's box as a flat box.
bool TouchesSegment(const cComChara& b, double x1, double y1, double x2, double y2)
{
    return BoxesOverlap(BoxOf(b), {x1, y1, x2, y2});
}

// A position candidate of one side: the new position and the block that set it.
struct PUSH {
    // dSpeed is the block's velocity on the same axis and decides later whether the block is
    // moving into the character or away from it.
    double dPos = kUnset;
    double dSpeed = 0.0;
    int nSerial = -1;
    cComChara* pBlock = nullptr;

    bool IsSet() const { return dPos != kUnset; }
    void Take(double dNew, cComChara& b, double dBlockSpeed)
    {
        dPos = dNew;
        dSpeed = dBlockSpeed;
        nSerial = b.m_nSerial;
        pBlock = &b;
    }
    void TakeLarger(double dNew, cComChara& b, double dBlockSpeed)
    {
        // Left and top candidates keep the largest position, which pushes furthest right or down.
        // For example, two blocks giving 101.5 and 120.5 leave 120.5.
        if (!IsSet() || dNew > dPos) Take(dNew, b, dBlockSpeed);
    }
    void TakeSmaller(double dNew, cComChara& b, double dBlockSpeed)
    {
        if (!IsSet() || dNew < dPos) Take(dNew, b, dBlockSpeed);
    }
};

struct CONTACT {
    // xL/xR and yU/yD are the side and vertical candidates; start is the box on entry, used to
    // restore x when pinched and for the embedding test.
    PUSH xL, xR, yU, yD;
    CONTACTBOX start;
    bool bTouched = false;
    bool bLanded = false;
};

// The jump ends as at a ceiling of the map.
void EndJump(cChara& k)
{
    k.m_bJumpCut = k.m_bJump = 1;
    k.m_bStopJump = 1;
}

void SetWallBump(cChara& k, const PUSH& p)
{
    // A side bump marks the character as having left its block, unless the pushing block is the
    // one it rides.
    if (!(k.m_bOnBlockChara && p.nSerial == k.m_nRideSerial)) k.m_bLeftBlockChara = 1;
}

void LeftPush(cChara& k, CONTACT& c, cComChara& b)
{
    k.m_bHitL = 1;
    // The character goes 1.5 dots right of the block's right edge. A right push places it 0.5 dot
    // short of the block's left edge.
    c.xL.TakeLarger(b.m_dX2 + 1.5, b, b.m_dVX);
}

void RightPush(cChara& k, CONTACT& c, cComChara& b)
{
    k.m_bHitR = 1;
    c.xR.TakeSmaller(b.m_dX - k.m_nW - 0.5, b, b.m_dVX);
}

// The highest landing place wins; between equal places the first block in list order.
void LandOn(cChara& k, CONTACT& c, cComChara& b)
{
    // A block moving up under the character sets HitD even when a higher landing place wins.
    if (b.m_dVY < 0) k.m_bHitD = 1;
    const double dTop = b.m_dY - k.m_nH;
    // A strict comparison is used, so an equal top does not replace the first. The ride box
    // records the carrier's box for FollowCarrier.
    if (c.yD.IsSet() && !(dTop < c.yD.dPos)) return;
    c.yD.Take(dTop, b, b.m_dVY);
    k.m_nRideSerial = b.m_nSerial;
    k.m_RideBox[0] = b.m_dX;
    k.m_RideBox[1] = b.m_dY;
    k.m_RideBox[2] = b.m_dX2;
    k.m_RideBox[3] = b.m_dY2;
}

// The first block over the character's upper half becomes its ceiling; with bMovingDownSetsU
// a ceiling moving down also sets U.
bool CeilingSearch(cSceneStage& scene, cChara& k, cList<cComChara>& list, bool bMovingDownSetsU)
{
    const double dHalf = k.m_dY + k.m_nH / 2;
    cComChara* pCeiling = nullptr;
    ForBlocksNear(scene, list, {k.m_dX, k.m_dY, k.m_dX2, dHalf}, [&](cComChara& b) {
        // The first candidate overlapping the character's upper half, with edges inclusive, is
        // taken.
        if (!IsCandidate(b, k) || !(k.m_dX <= b.m_dX2 && k.m_dX2 >= b.m_dX && k.m_dY <= b.m_dY2 && dHalf >= b.m_dY))
            return false;
        pCeiling = &b;
        return true;
    });
    if (!pCeiling) return false;
    const cComChara& b = *pCeiling;
    // The character is put 1 dot below the ceiling's bottom with the ceiling's vertical speed, and
    // its side hits are cleared.
    if (bMovingDownSetsU && b.m_dVY > 0) k.m_bHitU = 1;
    k.m_dMoveY = 0.0;
    EndJump(k);
    k.m_dVY = b.m_dVY;
    k.m_dY = b.m_dY2 + 1;
    k.LimitY();
    k.m_bHitL = k.m_bHitR = 0;
    return true;
}

void FlyingCandidate(cChara& k, CONTACT& c, cComChara& b)
{
    double w = 0.0, h = 0.0;
    OverlapExtents(BoxOf(k), BoxOf(b), w, h);
    // A zero overlap width means no contact.
    if (w == 0.0) return;
    c.bTouched = true;
    // An overlap wider than tall is resolved vertically using the top and bottom edges inset by 1
    // dot; otherwise it is resolved on the left and right edges.
    if (w > h) {
        if (TouchesSegment(b, k.m_dX + 1, k.m_dY, k.m_dX2 - 1, k.m_dY)) {
            k.m_bHitU = 1;
            c.yU.TakeLarger(b.m_dY2 + 1, b, b.m_dVY);
        }
        if (TouchesSegment(b, k.m_dX + 1, k.m_dY2, k.m_dX2 - 1, k.m_dY2)) {
            k.m_bHitD = 1;
            c.yD.TakeSmaller(b.m_dY - k.m_nH, b, b.m_dVY);
        }
    } else {
        if (TouchesSegment(b, k.m_dX, k.m_dY + 1, k.m_dX, k.m_dY2 - 1)) {
            k.m_bHitL = 1;
            c.xL.TakeLarger(b.m_dX2 + 1, b, b.m_dVX);
        }
        if (TouchesSegment(b, k.m_dX2, k.m_dY + 1, k.m_dX2, k.m_dY2 - 1)) {
            k.m_bHitR = 1;
            c.xR.TakeSmaller(b.m_dX - k.m_nW, b, b.m_dVX);
        }
    }
}

void WalkingCandidate(cChara& k, CONTACT& c, cComChara& b)
{
    const CONTACTBOX box = BoxOf(k), blockBox = BoxOf(b), blockPrev = PrevBoxOf(b), prev = PrevBoxOf(k);
    if (!BoxesOverlap(box, blockBox)) return;
    c.bTouched = true;
    const double dHalf = k.m_dY + k.m_nH / 2;
    const CONTACTBOX head = {k.m_dX, k.m_dY, k.m_dX2, dHalf};
    // The previous horizontal span with the current vertical span, to see whether the character
    // came from above or below.
    const CONTACTBOX swept = {prev.x, k.m_dY, prev.right, k.m_dY2};
    double hw = 0.0, hh = 0.0;
    OverlapExtents(head, blockBox, hw, hh);
    // A contact in the upper half of the character.
    if (hw != 0.0) {
        const bool bSweptHits = BoxesOverlap(swept, blockPrev);
        // It lands when falling faster than 2 / g_dSubSteps and its previous top was above the
        // block's previous top. For example, with g_dSubSteps 4 the threshold is 0.5.
        if (k.m_dVY > 2 / g_dSubSteps && bSweptHits && prev.y < blockPrev.y) {
            LandOn(k, c, b);
            return;
        }
        // It is a head bump when the overlap is wider than tall by more than 0.4 / g_dSubSteps
        // with the character's bottom below the block's, or when it swept in from below without
        // overlapping before.
        if ((hw - hh > 0.4 / g_dSubSteps && k.m_dY2 > b.m_dY2) ||
            (bSweptHits && prev.y > blockPrev.y && !BoxesOverlap(prev, blockBox))) {
            if (b.m_dVY > 0) k.m_bHitU = 1;
            c.yU.TakeLarger(b.m_dY2 + 1, b, b.m_dVY);
            // Rising while riding also sets HitD.
            if (k.m_bOnBlockChara && k.m_dVY < 0) k.m_bHitD = 1;
            return;
        }
        const bool bRight = TouchesSegment(b, k.m_dX2, k.m_dY, k.m_dX2, dHalf);
        const bool bLeft = TouchesSegment(b, k.m_dX, k.m_dY, k.m_dX, dHalf);
        // The direction of motion picks which side is tested first, and only one push is taken.
        if (k.m_dVX >= 0) {
            if (bRight) RightPush(k, c, b);
            else if (bLeft) LeftPush(k, c, b);
        } else {
            if (bLeft) LeftPush(k, c, b);
            else if (bRight) RightPush(k, c, b);
        }
        return;
    }
    double w = 0.0, h = 0.0;
    OverlapExtents(box, blockBox, w, h);
    // In the lower half, a narrow overlap pushes sideways (both sides can be set). Otherwise it
    // lands if the bottom third, inset by 1 dot, touches the block.
    if (w < h) {
        if (TouchesSegment(b, k.m_dX2, k.m_dY, k.m_dX2, k.m_dY2)) RightPush(k, c, b);
        if (TouchesSegment(b, k.m_dX, k.m_dY, k.m_dX, k.m_dY2)) LeftPush(k, c, b);
        return;
    }
    if (BoxesOverlap({k.m_dX + 1, k.m_dY2 - k.m_nH / 3, k.m_dX2 - 1, k.m_dY2}, blockBox)) LandOn(k, c, b);
}

void FireOnCarrier(cChara& k, cComChara& carrier)
{
    if (!k.m_bCom) carrier.FireTrigger(kTrigRiddenByPlayer);
    carrier.FireTrigger(kTrigRidden);
}

void ApplyLanding(cChara& k, CONTACT& c)
{
    // Landing on a block moving down while touching a map block cell ends the riding instead.
    if (c.yD.dSpeed > 0 && k.TouchesBlockCell()) {
        k.m_bOnBlockChara = 0;
        return;
    }
    k.m_dMoveY = 0.0;
    c.bLanded = true;
    // The carrier's triggers fire only on the step the riding starts.
    if (!k.m_bOnBlockChara) {
        k.m_bOnBlockChara = 1;
        if (c.yD.pBlock) FireOnCarrier(k, *c.yD.pBlock);
    }
    k.m_dY = c.yD.dPos;
    k.LimitY();
    k.StopFalling();
    // When any non-computer character lands, the first player's no-jump flag is cleared.
    if (!k.m_bCom && !g_Players.empty()) g_Players.front().m_bNoJump = 0;
}

void ApplyCeiling(cSceneStage& scene, cChara& k, CONTACT& c, cList<cComChara>& list)
{
    // A ceiling moving up is ignored when the new place would touch a map block cell or a block
    // character other than that ceiling.
    if (c.yU.dSpeed < 0 &&
        (k.TouchesBlockCell() || scene.OverlapsOtherBlockChara(k, {k.m_dX, c.yU.dPos, k.m_dX2, k.m_dY2}, list, c.yU.nSerial))) {
        return;
    }
    k.m_dY = c.yU.dPos;
    EndJump(k);
    k.m_dMoveY = 0.0;
    k.m_dVY = c.yU.dSpeed;
    k.LimitY();
    scene.PushOutY(k);
}

void ApplySidePushes(cSceneStage& scene, cChara& k, CONTACT& c, cList<cComChara>& list)
{
    // Left is applied and then right, so right decides x when both are set.
    for (const PUSH* p : {&c.xL, &c.xR}) {
        if (!p->IsSet()) continue;
        k.m_dMoveX = 0.0;
        SetWallBump(k, *p);
        k.m_dX = p->dPos;
        k.LimitX();
    }
    // When pinched on both sides without a floor, the start x is restored and a ceiling is
    // searched for, with a ceiling moving down setting HitU.
    if (c.xL.IsSet() && c.xR.IsSet() && !c.yD.IsSet()) {
        k.m_dX = c.start.x;
        k.LimitX();
        CeilingSearch(scene, k, list, true);
    }
}

void WalkingPass(cSceneStage& scene, cChara& k, CONTACT& c, cList<cComChara>& list)
{
    ForBlocksNear(scene, list, BoxOf(k), [&](cComChara& b) {
        if (IsCandidate(b, k)) WalkingCandidate(k, c, b);
        return false;
    });
    if (!list.empty()) {
        const bool bBothSides = c.xL.IsSet() && c.xR.IsSet();
        bool bSidePushes = true;
        // With both sides set and no floor, a ceiling is searched for and the side pushes are
        // dropped. With a floor and at most one side, it lands. A ceiling without a floor goes
        // through ApplyCeiling. A floor with both sides set only gets the side pushes.
        if (!c.yU.IsSet() || c.yD.IsSet()) {
            if (bBothSides && !c.yD.IsSet()) {
                CeilingSearch(scene, k, list, false);
                k.m_bHitL = k.m_bHitR = 0;
                bSidePushes = false;
            } else if (!bBothSides && c.yD.IsSet()) {
                ApplyLanding(k, c);
            }
        } else {
            ApplyCeiling(scene, k, c, list);
        }
        if (bSidePushes) ApplySidePushes(scene, k, c, list);
    }
    if (c.bTouched || k.m_bOnBlockChara) k.FireTrigger(kTrigBlockChara);
    if (k.m_bOnBlockChara) k.FireTrigger(kTrigOnBlockChara);
}

// Block mode 1: each candidate moves the character flush to its block, unless the block
// moves away while the character does not follow; then the other axis is tested again.
// false when the contact ends at once.
bool ApplyFlyingPushes(cSceneStage& scene, cChara& k, CONTACT& c, cList<cComChara>& list)
{
    if (c.xL.IsSet()) {
        k.m_dMoveX = 0.0;
        // The left push holds when the block moves right or stays still, or when the character
        // moves left. Otherwise the block is moving away, so the hit is dropped and the vertical
        // axis is tested again.
        if (c.xL.dSpeed >= 0 || k.m_dVX < 0) {
            k.m_dX = c.xL.dPos;
            k.m_bLeftBlockChara = 1;
            k.LimitX();
        } else {
            k.m_bHitL = 0;
            scene.RetestOtherAxis(k, list, TRUE);
        }
    }
    if (c.xR.IsSet()) {
        k.m_dMoveX = 0.0;
        // This mirrors the left case. A block moving right while the character does not move right
        // releases it.
        if (c.xR.dSpeed > 0 && !(k.m_dVX > 0)) {
            k.m_bHitR = 0;
            scene.RetestOtherAxis(k, list, TRUE);
        } else {
            k.m_dX = c.xR.dPos;
            k.m_bLeftBlockChara = 1;
            k.LimitX();
        }
    }
    if (c.yU.IsSet()) {
        k.m_dMoveY = 0.0;
        if (c.yU.dSpeed >= 0 || k.m_dVY < 0) {
            k.m_dY = c.yU.dPos;
            k.LimitY();
        } else {
            k.m_bHitU = 0;
            scene.RetestOtherAxis(k, list, FALSE);
        }
    }
    if (c.yD.IsSet()) {
        k.m_dMoveY = 0.0;
        // A floor moving down away from the character ends the contact: the horizontal axis is
        // retested, and the riding triggers are skipped.
        if (c.yD.dSpeed > 0 && !(k.m_dVY > 0)) {
            k.m_bHitD = 0;
            scene.RetestOtherAxis(k, list, FALSE);
            return false;
        }
        k.m_dY = c.yD.dPos;
        k.LimitY();
    }
    if (k.m_bOnBlockChara) {
        k.FireTrigger(kTrigBlockChara);
        k.FireTrigger(kTrigOnBlockChara);
    }
    return true;
}

// Pushes back out of map cells in steps of 0.1 dot, at most 15 per side.
void PushBackFromMap(cChara& k)
{
    // Each set hit flag moves the character toward that side by 0.1 dot while it touches a map
    // block cell.
    const struct {
        int bFlag;
        double dX, dY;
    } sides[] = {{k.m_bHitL, -kMapPushStep, 0.0}, {k.m_bHitR, kMapPushStep, 0.0},
                 {k.m_bHitU, 0.0, -kMapPushStep}, {k.m_bHitD, 0.0, kMapPushStep}};
    for (const auto& side : sides) {
        if (!side.bFlag) continue;
        for (int i = 0; i < kMapPushSteps && k.TouchesBlockCell(); ++i) {
            if (side.dX != 0.0) {
                k.m_dX += side.dX;
                k.LimitX();
            } else {
                k.m_dY += side.dY;
                k.LimitY();
            }
        }
    }
}

}  // namespace

int cSceneStage::BodyContact(cChara& k, cList<cComChara>& list)
{
    if (PassesBlocks(k)) return 0;
    CONTACT c;
    c.start = BoxOf(k);
    if (k.m_bFly) {
        ForBlocksNear(*this, list, c.start, [&](cComChara& b) {
            if (IsCandidate(b, k)) FlyingCandidate(k, c, b);
            return false;
        });
        if (c.bTouched) k.FireTrigger(kTrigBlockChara);
        // Block mode 2 only reports: it answers 2 when any side found a block, and moves nothing.
        if (k.m_nBlockMode == 2) return c.xL.IsSet() || c.xR.IsSet() || c.yU.IsSet() || c.yD.IsSet() ? 2 : 0;
        if (!ApplyFlyingPushes(*this, k, c, list)) return 0;
    } else {
        WalkingPass(*this, k, c, list);
    }
    // The answer 2 reports a squeeze: hits on opposite sides, or every corner held by block
    // characters.
    if ((k.m_bHitL && k.m_bHitR) || (k.m_bHitU && k.m_bHitD) || IsEmbedded(k, c.start)) return 2;
    PushBackFromMap(k);
    // The character is still flagged as riding but did not land this step. It keeps riding when
    // not knocked upward and a block lies within 5 dots below, and its ride box is refreshed from
    // the carrier; otherwise it leaves.
    if (k.m_bOnBlockChara && !c.bLanded) {
        if (k.m_dKnockY >= 0 && (IsCarrierBelow(k) || IsBlockCharaBelow(k))) {
            if (const cComChara* pCarrier = m_Grids.FindBySerial(list, k.m_nRideSerial)) {
                k.m_nAirTime = 0;
                k.m_bKnock = 0;
                k.m_RideBox[0] = pCarrier->m_dX;
                k.m_RideBox[1] = pCarrier->m_dY;
                k.m_RideBox[2] = pCarrier->m_dX2;
                k.m_RideBox[3] = pCarrier->m_dY2;
            }
            return 0;
        }
        k.LeaveBlockChara(TRUE);
    }
    return 0;
}

int cSceneStage::FollowCarrier(cChara& k, cList<cComChara>& list)
{
    if (k.m_bFly) return 0;
    cComChara* pCarrier = m_Grids.FindBySerial(list, k.m_nRideSerial);
    if (!pCarrier) return 0;
    // The horizontal speed adds the carrier's move since the ride box was recorded. The vertical
    // speed is replaced by it.
    k.m_dVX += pCarrier->m_dX - k.m_RideBox[0];
    k.m_dVY = pCarrier->m_dY - k.m_RideBox[1];
    FireOnCarrier(k, *pCarrier);
    return 0;
}

void cSceneStage::RetestOtherAxis(cChara& k, cList<cComChara>& list, BOOL bVertical)
{
    // first holds the top or left candidate, and second holds the bottom or right one.
    PUSH first, second;  // top and bottom, or left and right
    ForBlocksNear(*this, list, BoxOf(k), [&](cComChara& b) {
        if (!IsCandidate(b, k) || !BoxesOverlap(BoxOf(k), BoxOf(b))) return false;
        if (bVertical) {
            if (TouchesSegment(b, k.m_dX + 1, k.m_dY, k.m_dX2 - 1, k.m_dY)) {
                k.m_bHitU = 1;
                first.TakeLarger(b.m_dY2 + 1, b, b.m_dVY);
            }
            // Unlike the top edge, the bottom and right edges here are tested without the 1-dot
            // inset.
            if (TouchesSegment(b, k.m_dX, k.m_dY2, k.m_dX2, k.m_dY2)) {
                k.m_bHitD = 1;
                second.TakeSmaller(b.m_dY - k.m_nH, b, b.m_dVY);
            }
        } else {
            if (TouchesSegment(b, k.m_dX, k.m_dY + 1, k.m_dX, k.m_dY2 - 1)) {
                k.m_bHitL = 1;
                first.TakeLarger(b.m_dX2 + 1, b, b.m_dVX);
            }
            if (TouchesSegment(b, k.m_dX2, k.m_dY, k.m_dX2, k.m_dY2)) {
                k.m_bHitR = 1;
                second.TakeSmaller(b.m_dX - k.m_nW, b, b.m_dVX);
            }
        }
        return false;
    });
    // first is applied before second, so second decides the position when both are set.
    for (const PUSH* p : {&first, &second}) {
        if (!p->IsSet()) continue;
        if (bVertical) {
            k.m_dY = p->dPos;
            k.LimitY();
        } else {
            SetWallBump(k, *p);
            k.m_dX = p->dPos;
            k.LimitX();
        }
    }
}

int cSceneStage::IsEmbedded(cChara& k, const CONTACTBOX& start)
{
    if (PassesBlocks(k)) return 0;
    // Top-left, top-right, bottom-left and bottom-right, with the bottom raised by 1 dot. The
    // start box gives the same four points.
    const double ax[4] = {k.m_dX, k.m_dX2, k.m_dX, k.m_dX2};
    const double ay[4] = {k.m_dY, k.m_dY, k.m_dY2 - 1, k.m_dY2 - 1};
    const double sx[4] = {start.x, start.right, start.x, start.right};
    const double sy[4] = {start.y, start.y, start.bottom - 1, start.bottom - 1};
    // For each corner some block character holds one of its two points: the corners held
    // are gathered over the blocks that overlap the box around the points. The bounds leave
    // out a coordinate that is not a number: no box holds its point.
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // The box around all eight points, so the grid search covers every block that could hold one.
    CONTACTBOX around = {kInf, kInf, -kInf, -kInf};
    for (int i = 0; i < 4; ++i) {
        around = {std::min({around.x, ax[i], sx[i]}), std::min({around.y, ay[i], sy[i]}),
                  std::max({around.right, ax[i], sx[i]}), std::max({around.bottom, ay[i], sy[i]})};
    }
    constexpr int kAllCorners = 15;
    int nHeld = 0;
    ForBlocksNear(*this, g_CharaList, around, [&](cComChara& b) {
        if (!IsCandidate(b, k)) return false;
        const CONTACTBOX box = BoxOf(b);
        for (int i = 0; i < 4; ++i) {
            // Bit i marks corner i. All four bits together make 15.
            if (BoxContains(box, ax[i], ay[i]) || BoxContains(box, sx[i], sy[i])) nHeld |= 1 << i;
        }
        // The search stops as soon as every corner is held.
        return nHeld == kAllCorners;
    });
    return nHeld == kAllCorners;
}

namespace {

// A block character within 5 dots below the character: the one of serial nSerial, or any
// with nSerial -1.
int BlockBelow(cSceneStage& scene, const cChara& k, int nSerial)
{
    // The reach extends the character's box 5 dots below its bottom.
    const CONTACTBOX reach = {k.m_dX, k.m_dY, k.m_dX2, k.m_dY2 + kBelowReach};
    return ForBlocksNear(scene, g_CharaList, reach, [&](const cComChara& b) {
        return (nSerial == -1 || b.m_nSerial == nSerial) && IsCandidate(b, k) && BoxesOverlap(reach, BoxOf(b));
    });
}

}  // namespace

int cSceneStage::IsCarrierBelow(cChara& k)
{
    return BlockBelow(*this, k, k.m_nRideSerial);
}

int cSceneStage::IsBlockCharaBelow(cChara& k)
{
    return BlockBelow(*this, k, -1);
}

int cSceneStage::OverlapsOtherBlockChara(cChara& k, const CONTACTBOX& box, cList<cComChara>& list, int nExcluded)
{
    if (PassesBlocks(k)) return 0;
    // nExcluded skips one serial. OverlapsBlockChara passes -1 for it.
    return ForBlocksNear(*this, list, box, [&](const cComChara& b) {
        return IsCandidate(b, k) && b.m_nSerial != nExcluded && BoxesOverlap(box, BoxOf(b));
    });
}

int cSceneStage::OverlapsBlockChara(cChara& k, cList<cComChara>& list)
{
    return OverlapsOtherBlockChara(k, BoxOf(k), list, -1);
}
