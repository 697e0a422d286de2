// The player character: its key-held jump, the screen following it, its box against items,
// the view of its hit boxes, its sight and the item commands it runs when it takes an item.
#pragma once

#include "character.h"
#include "command.h"

class cInputState;

// The actions of a block ("アクション"), by number.
enum eBlockAction { kActionJump = 1, kActionNoJump, kActionSpeed, kActionLeft, kActionRight };

// What the stage engine keeps on the player about the block under it and the items it
// touches.
struct PLAYERBLOCKSTATE {
    int m_bNoJump = 0;           // the block under the player forbids jumping ("ジャンプ禁止")
    int m_nBlockAction = 0;      // the running block action: 3 speed factor, 4 left, 5 right
    double m_dBlockValue = 0.0;  // its factor (3) or its speed per sub-step (4, 5)
    double m_dBlockRate = 0.0;   // 4 / D: how fast a speed factor changes an inertial speed
    int m_nBlockSteps = 0;       // sub-steps the block action still applies
    int m_nBlockItemWait = 0;    // sub-steps before a block's item can be taken again
    cList<int> m_TouchedItems;   // serials of the items the player touches
    HITBOXDEF m_ItemBox;         // the player's box against items
};

// How one of the player's boxes is shown on screen.
struct HITBOXVIEW {
    int nKind = 0;    // 0 body, 1 body-contact box, 2 item box, 3 shot box
    int nMode = 0;    // 0 not shown, 1 filled, 2 outline
    int nColour = 0;  // palette colour
    int x = 0, y = 0, w = 0, h = 0;
    int nBlink = 0;   // 0..31: four neighbouring colours, eight frames each
};

struct PLAYERSTEPSTATE {
    int m_nJumpHold = 0;     // update steps the jump key has been held in this jump
    int m_bJumpReady = 1;    // a jump may start: the key was let go since the last one
    int m_bJumpDone = 0;     // the jump ran in this step
    int m_nFrames = 0;       // update steps counted
    cVector<HITBOXVIEW> m_vHitBoxView;  // largest first
    cVector<cEdCommand> m_vItemCmds;    // "フローの変更" item commands kept for the step's end
    // Read by the play step: input ignored, and no death by squeezing or pushing.
    int m_bIgnoreDirInput = 0;
    int m_bIgnoreButtonInput = 0;
    int m_bNoDeath = 0;
};

class cPlayer : public cChara, public PLAYERBLOCKSTATE, public PLAYERSTEPSTATE {
public:
    cInputState* m_pInput = nullptr;

    cPlayer() = default;
    cPlayer(const cPlayer& o) : cChara(o), PLAYERBLOCKSTATE(o), PLAYERSTEPSTATE(o), m_pInput(o.m_pInput) {}
    cPlayer& operator=(const cPlayer& o)
    {
        cChara::operator=(o);
        PLAYERBLOCKSTATE::operator=(o);
        PLAYERSTEPSTATE::operator=(o);
        m_pInput = o.m_pInput;
        return *this;
    }

    // Set-up from the stage's player entry (its scale 0 becomes 1 in the entry itself) at
    // the placement centre (dX, dY): sizes from the stage's player hit ranges, its input, its
    // flying mode and scale, facing and flows.
    void Init(int nIndex, cEdChara* pEntry, double dX, double dY);

    void ScaleHitBoxes(int nScale) override;
    void UpdateHitBoxX() override;
    void UpdateHitBoxY() override;
    // The window follows the player on an axis without auto-scroll; then a flying player is
    // kept within the scroll limits, a walking one within the stage's own area.
    int LimitX() override;
    int LimitY() override;
    // Never removed at an edge: 0.
    int StepX() override;
    // 7 when a walking player fell below the stage's own area.
    int StepY() override;
    // 2 ... as a placed character; the pending "フローの変更" commands run after the flows,
    // and a step without the jump command ends the jump's key hold.
    int Update(int bDeathOnly) override;
    // The key-held jump: it rises while the flow's last key condition holds, up to the
    // command's time; letting go early cuts the rise to 30 %.
    void Jump(cCmdInst* pState) override;

    using cGameObj::SetFlyMode;
    // The flying mode ("飛行" 0..3) and every size that depends on it; with bScale the sizes
    // are scaled by the entry's "巨大化".
    void SetFlyMode(int nFly, BOOL bScale);
    void GetBodySize(int* pOfsX, int* pOfsY, int* pW, int* pH) const;
    void BuildHitBoxView();
    void DrawWithHitBoxes(DDSURFACEDATA* lpDst, BOOL bHold);
    void DrawSight(DDSURFACEDATA* lpDst);
    // With the X axis auto-scrolling, position and scroll are truncated apart so the picture
    // does not jitter.
    void UpdateScreenRect();

    // Runs an item's commands as the player: 0, 1 when one cleared the stage, 2 as soon as
    // the player's HP is below 1.
    int RunItemCommands(const cVector<cEdCommand>& cmds);
    // Floats the picture of a taken item over the player for 30 frames.
    void ShowPickupMark(int nGraphicKind, int nGraphicNo, int nFrame);
    int IsNotTouching(int nItem) const;
    void ForgetTouch(int nItem);
    // The standing cell at the start of a sub-step, so that the block item's pass tells a new
    // landing from standing on.
    void RememberFootValue() { m_pPrevFootCell = m_pFootCell; }
};
