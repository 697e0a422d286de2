// The values of the running stage that characters, commands and objects read: the update
// steps per frame and the speed divisors, gravity, limits and repeat period. Every stage
// set-up fills them.
#pragma once

class cEdStage;

extern int g_nSubSteps;     // N: update steps per frame
extern double g_dSubSteps;  // D: the speed divisor (N as a double)

struct STAGEVALUES {
    double dBrakeDivisor = 1.0;  // the second speed divisor, used for the brake
    double dGravity = 0.0;       // gravity per update step
    double dSpeedLimit = 32.0;   // speed limit per update step
    int nFallThreshold = 8;      // in multiples of the gravity, for body impacts
    int nFallOffLimit = 8;       // update steps without ground before a walker falls: 8 N
    int nSearchOnScreen = 0;
    int nRepeatPeriod = 1;       // P: repeat period of the shot, summon and turn commands
    int nItemHitW = 32;
    int nItemHitH = 32;
    double dJumpScroll = 0.0;    // J: follows the vertical auto-scroll speed
    int nScrollSpeedX = 0;       // auto-scroll speeds, -480..480 tenths of a dot per frame
    int nScrollSpeedY = 0;
    int nFps = 60;
};
extern STAGEVALUES g_StageValues;

// Sets N, D and the values that derive from them for a stage of nSubSteps update steps.
void SetSubSteps(int nSubSteps);
// The stage's own values of its hit-check level: N and D, gravity per update step (the
// stage's gravity / N squared), the speed limit per step and the fall-off limit.
void SetStageSteps(const cEdStage& stage);
