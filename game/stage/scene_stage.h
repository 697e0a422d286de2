// The stage scene: one stage from its set-up through play, pause, miss and result to the
// hand-over to the next scene. The characters, commands and objects reach the live scene
// through g_pStageScene while it exists.
#pragma once

#include <windows.h>

#include "containers.h"
#include "cstring.h"
#include "scene_base.h"
#include "scroll_axis.h"
#include "thread.h"
#include "wait_obj.h"

class cChara;
class cFlowInst;
class cMapCell;
class cCmdInst;
class cSaveData;
class cShotObj;

constexpr int kForceCount = 8;
constexpr int kStageVarCount = 255;
constexpr int kRankCategoryCount = 5;  // score, time bonus, clear time, HP left, SP left

// The scene's states.
enum eStageState {
    kStateFadeIn = 0,
    kStateIntro = 1,
    kStatePlay = 2,
    kStatePause = 3,
    kStateResult = 4,
    kStateMissMenu = 5,
    kStateGameOver = 6,
    kStateExit = 7,
    kStageStateCount = 8,
};

// What the pause thread waits for.
struct cWaitDesc {
    int nKind = 0;
    int nDelay = 0;
    int bWaitKey = 0;
    int nFrames = 0;
    int nSpare = 0;

    // Kind 1 waiting for the key starts after 10 frames unless bNoDelay.
    void Set(int nNewKind, int bNewWaitKey, int nNewFrames, int bNoDelay);
};

class cSceneStage;
typedef void (*STAGESTATEHANDLER)(cSceneStage& scene);

class cSceneStage : public cScene {
public:
    cSceneStage();
    ~cSceneStage() override;
    cSceneStage(const cSceneStage&) = delete;
    cSceneStage& operator=(const cSceneStage&) = delete;

    // Init on the first frame (a thrown text closes the Game), then the current state.
    void Run() override;

    int m_nStep = 0;  // 0: the state was just entered
    STAGESTATEHANDLER m_pfnState[kStageStateCount];
    int m_nSavedState = 0;  // where the pause menu returns to
    int m_nSavedStep = 0;
    int m_nEndRequest = 0;  // 0 none, 1 the stage is cleared, 2 the player misses
    cScrollAxis m_ScrollX;
    cScrollAxis m_ScrollY;
    cList<cShotObj> m_ShotList;  // the live shots and swords
    cVector<cList<cChara*>> m_CharaGroups;
    cVector<cList<cShotObj*>> m_ShotGroups;
    cList<cWaitObj*> m_WaitObjList;  // owned; the blocking actions' display objects
    cWaitDesc m_Wait;
    int m_bClosing = 0;  // the main window closed while the pause thread ran

    // Flow-start context: the character whose flows run, the flow and the command.
    cChara* m_pCurChara = nullptr;
    cFlowInst* m_pCurFlow = nullptr;
    cCmdInst* m_pCurCmd = nullptr;

    int m_nPlayers = 0;
    int m_nSubStep = 0;       // 1-based update step inside the frame
    int m_nSubStepCount = 0;  // update steps since the stage began
    cVector<int> m_SubStepOn;
    int m_nTime = 0;          // stage time in seconds, 0..999
    int m_bNoTimeLimit = 0;
    int m_nFrames = 0;
    int m_nPlayTime = 0;      // clear time in 1/100 s
    int m_nCount = 0;
    int m_nCount2 = 0;
    int m_nSeed = 0;
    int m_bButtonLatch = 0;   // buttons read as released until all were let go
    int m_bHpCheck = 0;       // a command left another character's HP at 0 or below
    cVector<int> m_StageVars;
    cVector<unsigned char> m_KeyGroupBlock;
    int m_nCharaSerial = 0;
    int m_nItemSerial = 0;
    int m_bVanishChara = 0;
    int m_bVanishBlockChara = 0;
    int m_bVanishItem = 0;
    cVector<int> m_SummonedCells;
    int m_nNextStage = 0;  // the stage a clear leads to; 0 none
    int m_bRanked = 0;
    cVector<int> m_RankPos;
    cVector<int> m_RankValue;
    cString m_RankName;
    int m_bRankDone = 0;

    int m_nFps = 0;  // frames of the last second, written by the scene manager

    // The scores, sums and lives of a new run, both windows at 0 and the counters cleared;
    // in single-stage play the stage number becomes 1.
    void ResetRun(cSaveData& save, BOOL bSingleStage);
    // Takes a life for a try: 1 when the try may start (single-stage play and infinite
    // lives take nothing), 0 when no life is left.
    static int TakeLife(cSaveData& save, BOOL bSingleStage);
    // The Space key asks for the pause: sound 4, the state kept to return to; 1 then.
    int CheckPauseKey();
    // Plays the stage's music nBgm (0 stops it) through the window thread.
    static void RequestBgm(cSaveData& save, int nBgm, BOOL bLoop);

    // The window's edges push the character when the axis scrolls by itself or the
    // character flies; ScreenEdgeY gives 2 for a walking character crushed from above.
    void ScreenEdgeX(cChara& chara);
    int ScreenEdgeY(cChara& chara);

    // The map's solid test for a character (the warp's): its box touches a colliding cell
    // or overlaps a block character; a flying character passing through blocks never is.
    int IsSolidFor(cChara& chara);
    // The appearance conditions of a cell against player 1: none, or held once with the
    // cell's latch switch on, or holding now (which sets the latch).
    BOOL CheckCellConds(const cMapCell& cell);

    // The frame's one draw: play, freeze, status window and bottom text flags.
    virtual void DrawStage(int bPlay, int bFreeze, int bStatus, int bBottomText);

    // A blocking action on the game thread: pObj (owned from now on) is shown over the
    // frozen stage while the pause thread waits as wait says; bWakeUp posts WM_APP until the
    // thread's queue exists. Returns when the thread has ended (at once when it could not
    // start).
    void RunBlocking(cWaitObj* pObj, const cWaitDesc& wait, BOOL bWakeUp);
    // One extra life's mark over player 1 for 30 frames.
    void ShowExtraLife();
    // Registers a ranked result once (by the registration mode), then shows the ranking.
    void RegisterRanking();
    // The newest file of stage n of the running sequence into strOut: 1 when found, else 0
    // with strOut empty.
    int BuildNextStagePath(cString& strOut, int n);
    // 1 when stage n of the running sequence has no file.
    int HasNoNextStage(int n);

    void ClearFlowContext() { m_pCurChara = nullptr; m_pCurFlow = nullptr; m_pCurCmd = nullptr; }

    // The handlers of states 1 to 6.
    static void OnIntro(cSceneStage& scene);
    static void OnPlay(cSceneStage& scene);
    static void OnPause(cSceneStage& scene);
    static void OnResult(cSceneStage& scene);
    static void OnMissMenu(cSceneStage& scene);
    static void OnGameOver(cSceneStage& scene);
};

extern cSceneStage* g_pStageScene;

// The thread of the blocking actions and the thread of the ranking display.
extern cThread thPause;
extern cThread thRanking;

// Bodies of the two threads (their parameter: the stage scene).
unsigned __stdcall PauseThreadBody(void* pScene);
unsigned __stdcall RankingThreadBody(void* pScene);
