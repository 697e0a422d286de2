// The movement commands: straight (by direction, angle and point), ground turn, circle,
// charge, homing with a trail and off-screen avoidance, with aiming at a scrolling target;
// every command's velocity after each update step.
#include "actor_fixture.h"
#include "digest.h"
#include "move.h"
#include "stage_values.h"

DIGEST_CASE(Movement, 0x406214f3b62c7e02ull)
{
    // The player is synced with an auto-scroll of 13 on x and -7 on y, so aiming follows a target
    // that also moves with the scroll.
    cActorStage stage(30, 20, 2);
    cPlayer& player = stage.AddPlayer(MakeEntry(), 2, 5);
    player.m_bAutoScrollSync = 1;
    stage.m_Scene.m_ScrollX.SetAutoScroll(TRUE, 13);
    stage.m_Scene.m_ScrollY.SetAutoScroll(TRUE, -7);
    cEdMove straight;
    straight.m_nAngle = 33;
    straight.m_nSpeed = 17;
    cEdMove point;
    point.m_nDirType = 1;
    point.m_nTargetX = 3;
    point.m_nTargetY = -2;
    point.m_nSpeed = 23;
    cEdMove circle;
    circle.m_nRadius = 3;
    circle.m_nDistance = 270;
    cEdMove homing;
    homing.m_nSpeed = 19;
    homing.m_nRadius = 2;
    homing.m_bStopAtTarget = 0;
    cEdMove avoid;
    avoid.m_nDir = 2;
    // The seven commands are each added once walking and once flying, giving fourteen characters.
    const cEdCommand cmds[] = {
        MakeMoveCommand(2, 3, straight), MakeMoveCommand(2, 3, point),  MakeMoveCommand(3, 3, straight),
        MakeMoveCommand(4, 3, circle),   MakeMoveCommand(5, 3, homing), MakeMoveCommand(6, 3, homing),
        MakeMoveCommand(7, 3, avoid),
    };
    int nSerial = 10;
    for (const cEdCommand& cmd : cmds) {
        for (int bFly = 0; bFly < 2; ++bFly) {
            cEdChara entry = MakeEntry();
            entry.m_nFly = static_cast<BYTE>(bFly);
            entry.m_vFlow.push_back(MakeFlow(0, {cmd}));
            // Each start cell comes from the serial, so serial 10 starts at (14, 6) and serial 11
            // at (15, 7).
            stage.AddChara(entry, 4 + nSerial % 20, 3 + nSerial % 7, nSerial).SetTarget(&player);
            ++nSerial;
        }
    }
    for (int frame = 0; frame < 40; ++frame) {
        // The player is moved before each frame, so homing and aiming see a new target every step.
        player.m_dX += 3.25;
        player.m_dY -= 1.5;
        stage.RunFrame();
        for (const cComChara& c : g_CharaList) {
            // The first command instance's velocity is digested beside the character's own
            // velocity and direction.
            const cCmdInst& s = c.m_vFlows[0].m_vCmds[0];
            pDigest->Add(s.m_dVX);
            pDigest->Add(s.m_dVY);
            pDigest->Add(c.m_dVX);
            pDigest->Add(c.m_dVY);
            pDigest->Add(c.m_nDir);
        }
    }
}
