// The running state of a character's flow (cFlowInst) and of each of its commands
// (cCmdInst), and the animations a flow schedules while it runs.
#pragma once

#include "containers.h"

class cChara;
class cEdCommand;
class cEdFlow;
class cEdKeyCond;

// Positions a trail-following homing movement keeps.
struct TRAILPOINT {
    double dX, dY;
};

class cCmdInst {
public:
    cEdCommand* m_pCmd = nullptr;
    int m_bDone = 0;
    int m_nTotal = 0;  // execution time in update steps
    int m_nLeft = 0;   // update steps left; 0 = not started
    unsigned char m_nDirCode = 0;
    int m_nOfsX = 0, m_nOfsY = 0;
    double m_dSpeed = 0.0;
    int m_nAngle = 0;
    int m_nArg1 = 0, m_nArg2 = 0, m_nArg3 = 0;
    cList<TRAILPOINT> m_Trail;
    double m_dVX = 0.0, m_dVY = 0.0;
    int m_nFace = 0;  // 0 keep, 1 left, 2 right
    int m_nCall = 0;
    int m_bStarted = 0;
    double m_dPhaseX = 0.0, m_dPhaseY = 0.0;
    double m_dSpeed2 = 0.0;
    int m_nLastDir = 0;

    void Restart();
    // One call of the command's executor for the stage scene's current character; answers
    // 1 when the command has had its last call.
    int RunOnce();
};

struct ANIMESCHED {
    int nStart;          // update steps of the flow's clock
    short nAnime;        // Anime database index
    short nSkip;         // frames skipped at the start
    short nLength;       // frames
    short nCmdTime;      // the command's execution time x 6
    int bHoldPose;       // 0 for "ジャンプ" and "ソード"
};

class cFlowInst {
public:
    unsigned m_nIndex = 0;
    unsigned m_nSerial = 0;
    cEdFlow* m_pFlow = nullptr;
    unsigned char m_bCondLatched = 0;
    cVector<cEdKeyCond*> m_vKeyConds;
    int m_bKeysWereTrue = 0;
    cVector<cCmdInst> m_vCmds;
    cVector<ANIMESCHED> m_vAnimeSchedule;
    int m_bRunning = 0;
    int m_bPaused = 0;
    int m_bDisabled = 0;
    int m_bDelete = 0;
    int m_nCur = 0;
    int m_nFrames = 0;
    int m_nStartKey = 0;
    int m_bStartedNow = 0;
    int m_bMsgWait = 0;
    int m_bBreak = 0;

    void Start();
    void Stop(cChara& owner);
    void Pause() { m_bPaused = 1; }
    void Resume() { m_bPaused = 0; }
    void Disable(cChara& owner);
    // One run of the flow in an update step; answers 1 when the flow has finished.
    int RunStep();

private:
    void RunAtStageStart();
    void MarkGroupEnded(cChara& owner) const;
};
