// The stage scene: one stage from its set-up through play, pause, miss and result to the
// hand-over to the next scene. The characters, commands and objects reach the live scene
// through g_pStageScene while it exists.
#pragma once

#include <windows.h>

#include "containers.h"
#include "contact_box.h"
#include "cstring.h"
#include "effect_inst.h"
#include "msg_text.h"
#include "scene_base.h"
#include "screen_effect.h"
#include "scroll_axis.h"
#include "stage_anims.h"
#include "stage_grids.h"
#include "thread.h"
#include "wait_obj.h"

class cChara;
class cComChara;
class cEdItem;
class cFlowInst;
class cItemObj;
class cMapCell;
class cPlayer;
class cCmdInst;
class cEdBlock;
class cEdChara;
class cEdItem;
class cEdShot;
class cSaveData;
class cShotObj;

constexpr int kForceCount = 8;
constexpr int kStageVarCount = 255;
constexpr int kRankCategoryCount = 5;  // score, time bonus, clear time, HP left, SP left
// Summons stop creating characters (items) while the stage's list holds this many.
constexpr size_t kSummonedCharaCap = 4096;
constexpr size_t kSummonedItemCap = 4096;
// True while a list of nSize objects may grow under nCap; the first refusal of a stage writes
// its report line naming the objects.
bool UnderCap(size_t nSize, size_t nCap, int& bReported, const char* pszWhat);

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

    // Init on the first frame (a thrown text closes the Game), then the current state;
    // nothing after a failed Init, and only the close request once the window closed
    // during a blocking action.
    void Run() override;
    // The pictures, a new run's scores and lives unless the stage follows itself, the stage
    // set up and the menu cursor reset.
    void Init() override;
    // State 0: the stage fades in, then the intro. State 7: it fades out and hands over.
    void FadeIn() override;
    void Exit() override;
    // Builds the playable stage (restart: a try after a miss or a retry, from the stage as
    // loaded; first start: a new stage). 0 when the map does not fit in memory (the Game
    // then closes).
    virtual int SetStage(BOOL bRestart, BOOL bFirstStart);

    int m_nStep = 0;  // 0: the state was just entered
    STAGESTATEHANDLER m_pfnState[kStageStateCount];
    int m_nSavedState = 0;  // where the pause menu returns to
    int m_nSavedStep = 0;
    int m_nEndRequest = 0;  // 0 none, 1 the stage is cleared, 2 the player misses
    cScrollAxis m_ScrollX;
    cScrollAxis m_ScrollY;
    cList<cShotObj> m_ShotList;  // the live shots and swords
    int m_nShotSerial = 0;
    int m_bShotCapReported = 0;  // the shot list's cap was reported on this stage
    cVector<cList<cChara*>> m_CharaGroups;
    cVector<cList<cShotObj*>> m_ShotGroups;
    // Where the contact and hit tests find their candidates; m_Grids.m_bEnabled 0 makes
    // them loop over every object instead (the same results, slower).
    cStageGrids m_Grids;
    cList<cWaitObj*> m_WaitObjList;  // owned; the blocking actions' display objects
    cScreenEffect m_ScreenEffect;
    cWaitDesc m_Wait;
    // Drawn over the stage every frame; an item whose draw answers 1 is removed (a picture
    // with its surface).
    cList<cMsgText> m_MsgList;
    cList<cEffectAnim> m_EffectList;
    cList<cPictureInst> m_PictureList;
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
    int m_nNextScene = 0;   // the scene Exit hands over to
    int m_bInitFailed = 0;  // Init could not set the stage up: no state runs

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

    // The stage clock, once per frame with -1: every 60th call moves the time by nDelta
    // (at most 999); 1 when it reached 0 (time up). Never with no time limit.
    int TickTime(int nDelta);
    // The clear's accounting: totals and result sums, extra lives (each with its message),
    // and the ranking places when the result may rank.
    void EndStage();
    // The bookkeeping when the result is left, by game mode: the next scene.
    int AfterResult();
    // Removes a character without a death: out of its force group, the hit lists of the
    // shots and the character list; nothing keeps pointing at it.
    void UnlinkChara(cChara* pChara);
    // A death: 2 for the player; a computer character not yet dying dies (1 when that ended
    // the stage); else 0.
    int Kill(cChara& chara);
    // Kill and its consequences: the stage ends on 1, player 1 misses on 2. The Kill result.
    int Defeat(cChara& chara);
    // A character that commands (a status operation, code) killed: Defeat, then it stays
    // for its death effect with the enemy death sound when the System says so and the stage
    // goes on, else it leaves at once. The Defeat result.
    int DefeatByCommand(cComChara& chara);
    // Player 1 misses: its death sound and its death; the stage ends when that cleared it.
    void MissPlayer();
    // The characters whose HP a command left at 0 or below die, and the ones asked to vanish
    // go: 1 when the frame must end.
    int HpCheck();

    // The window's edges push the character when the axis scrolls by itself or the
    // character flies; ScreenEdgeY gives 2 for a walking character crushed from above.
    void ScreenEdgeX(cChara& chara);
    int ScreenEdgeY(cChara& chara);

    // The appearance conditions of a cell against player 1: none, or held once with the
    // cell's latch switch on, or holding now (which sets the latch).
    BOOL IsCellPresent(const cMapCell& cell);

    // Map collision of a character after its move on one axis, and again after the body
    // contact pushed it: 0 when nothing happened or the character was pushed back to a cell
    // boundary, 2 when the block kills it. A flyer passing through blocks takes no part.
    // The cell sampling answers cell indexes of g_MapCells.
    int LineCell(cChara& chara, double x1, double y1, double x2, double y2);
    int FootCell(cChara& chara);
    int CornerCell(int nLeft, int nTop, int nRight, int nBottom, int nForce);
    int CollideLeft(cChara& chara);
    int CollideRight(cChara& chara);
    int CollideTop(cChara& chara);
    int CollideBottom(cChara& chara);
    int CollideX(cChara& chara);
    int CollideY(cChara& chara);
    int PushOutX(cChara& chara);
    int PushOutY(cChara& chara);
    // 1 when the character would stand inside a block: a corner cell of its cell box is
    // solid for it, or it overlaps a block character (summons and the warp test it).
    int IsBlocked(cChara& chara);

    // Body contact of a character with the block characters of the list (living, active,
    // other than itself): standing and riding on them, bumping into them, being pushed and
    // squeezed. BodyContact answers 2 when the character is squeezed or embedded.
    int BodyContact(cChara& chara, cList<cComChara>& list);
    // A rider takes its carrier's move since the carrier's box was copied.
    int FollowCarrier(cChara& chara, cList<cComChara>& list);
    void RetestOtherAxis(cChara& chara, cList<cComChara>& list, BOOL bVertical);
    // 1 when each corner of the character, now or at its start box, lies in a block character.
    int IsEmbedded(cChara& chara, const CONTACTBOX& start);
    // Within 5 dots below the character: its carrier, or any block character.
    int IsCarrierBelow(cChara& chara);
    int IsBlockCharaBelow(cChara& chara);
    int OverlapsOtherBlockChara(cChara& chara, const CONTACTBOX& box, cList<cComChara>& list, int nExcluded);
    int OverlapsBlockChara(cChara& chara, cList<cComChara>& list);

    // Once per sub-step: player 1 is active and on screen; characters and items are active
    // while they appear and then on screen by their boxes; shots are active.
    void ActivityPass();

    // The "アクション" of the block player 1 stands on, before its horizontal move: a jump,
    // no jumping, or a speed factor or push for one frame, restarted while it stays on it.
    void BlockAction(cPlayer& player);
    // The "取得アイテム" of the block player 1 stands on, once per second or per landing:
    // 0, or the stage-end (1) or miss (2) code of the item's effect.
    int BlockItem(cPlayer& player);
    // Items touching player 1's item box: trigger 8 and the item's effect, once per touch
    // for the kind kept on the stage (1), removing the kind taken (0). 0, 1 or 2.
    int ItemPass(cPlayer& player);
    // The item given to the player: its sound and its commands; 0, 1 (stage cleared) or 2
    // (the player misses). Nothing for no item, an item never taken or an inactive one.
    int ItemEffect(cItemObj* pItem, cPlayer& player);

    // The item of a palette entry given to the player, as ItemEffect.
    int ItemEffectOfEntry(const cEdItem& entry, cPlayer& player);

    // The forces' hits of one sub-step (shots against characters in the flagged sub-steps,
    // characters against characters, shots against shots): 0, 1 (the stage ends) or 2 (the
    // player misses).
    int HitPass();
    int ShotsAgainstCharas();
    int CharasAgainstCharas();
    // Characters and items far enough outside the screen by the stage's vanish ranges go.
    void VanishPass();
    // The shots move: one that its update ends goes; the others fall and step. In sub-step 1
    // a shot (not a sword) outside its owner's vanish range goes ("主人公のショット" for the
    // player's, "敵のショット" for any other's); in any sub-step one a block stops.
    void StepShots(int nSubStep);

    // Shots of each pair of forces i < j whose hit boxes overlap: the ones that vanish on
    // shots leave the stage by their vanish values.
    void ShotsAgainstShots();
    // Takes the shot out of its force's list and destroys it.
    void RemoveShot(cShotObj* pShot);

    // The world's layers of a frame: the background layers' own scrolling, the layers of one
    // position (0 behind the objects, 1 in front; with no layer shown at all, position 0
    // fills the screen with colour 16) and the visible map blocks of one display layer.
    void StepBackScroll();
    void DrawBackLayers(DDSURFACEDATA* lpDst, int nPosition);
    void DrawMapCells(DDSURFACEDATA* lpDst, BYTE nLayer);
    // The running screen effect turns the finished frame; it ends itself when its handler
    // reports the end. bFreeze: drawn, but nothing advances.
    void DrawScreenEffect(BOOL bFreeze);
    // The screen colour over everything, on the back buffer (in 8-bit DirectDraw through the
    // palette; dropped at other DirectDraw depths).
    void DrawScreenColor(DDSURFACEDATA* lpDst, BOOL bFreeze);
    // The status bar of the stage's items, and the remaining time with its warning beep once a
    // second in the last seconds (bSound: during play).
    void DrawStatusWindow(DDSURFACEDATA* lpDst);
    void DrawTime(DDSURFACEDATA* lpDst, BOOL bSound);
    // The frame's one draw: play, freeze, status window and bottom text flags.
    virtual void DrawStage(int bPlay, int bFreeze, int bStatus, int bBottomText);
    // Player 1 with its gauges, or its death effect; a finished death leads to the next try,
    // the miss menu or the game over.
    void DrawPlayer(BOOL bFreeze);
    // A placed character: 1 when its death effect has finished (it is then unlinked).
    int DrawChara(cComChara& chara, BOOL bFreeze);
    // The shown pictures of one layer (0 behind the objects, 1 in front).
    void DrawPictures(DDSURFACEDATA* lpDst, BYTE nLayer, BOOL bFreeze);
    // Once per played frame: the frame count and the clear time in 1/100 s (at most 599999).
    void UpdateClock();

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

    // The characters of one placed entry at stage cell (col, row): one per instance of its
    // clone count, moved by the instance's offset; instances outside the grid are dropped
    // and take no serial. pItem: the item carried (copied into each), or none.
    void PlaceChara(cList<cComChara>& list, int nCol, int nRow, int* pSerial, const cEdChara& entry,
                    const cItemObj* pItem);
    // One placed item at stage cell (col, row) moved by its shifts; dropped outside the grid.
    void PlaceItem(cList<cItemObj>& list, int nCol, int nRow, int* pSerial, const cEdItem& entry);
    // The summon commands' objects. (x, y) is the grid position the formation gives to the
    // object's picture corner: the object appears exactly there. A summoned character faces
    // nDir and belongs to force nForce; one that would start inside a block or a block
    // character is removed again. Past the list's cap nothing is created (reported once a
    // stage).
    void SummonChara(cList<cComChara>& list, double x, double y, int nForce, int nDir, const cEdShot& shot,
                     const cEdChara& entry, int* pSerial);
    void SummonItem(cList<cItemObj>& list, double x, double y, const cEdShot& shot, const cEdItem& entry,
                    int* pSerial);
    // Whether the stage's character (item) list takes one more summoned object; a full list
    // says so once a stage.
    bool RoomForSummonedChara();
    bool RoomForSummonedItem();
    // Puts, removes or toggles the block in the cell under the centre of (x, y, 32, 32),
    // by the command's summon type; cells outside the grid and protected cells stay.
    void SummonBlock(double x, double y, const cEdShot& shot, const cEdBlock& block);
    // Marks the players and active characters the new block of cell nCell covers; 1 when
    // the command's fail switch for one of them is on.
    int CheckSummonOverlap(int nCell, int nCol, int nRow, const cEdShot& shot);
    int m_bCharaCapReported = 0;  // the caps' report lines of this stage
    int m_bItemCapReported = 0;

    void ClearFlowContext() { m_pCurChara = nullptr; m_pCurFlow = nullptr; m_pCurCmd = nullptr; }

    // The handlers of states 1 to 6; OnPlay plays one frame in the stage's sub-steps.
    static void OnIntro(cSceneStage& scene);
    static void OnPlay(cSceneStage& scene);
    static void OnPause(cSceneStage& scene);
    static void OnResult(cSceneStage& scene);
    static void OnMissMenu(cSceneStage& scene);
    static void OnGameOver(cSceneStage& scene);
};

extern cSceneStage* g_pStageScene;

// System text n, or "" past the list.
const char* SystemTerm(int n);

// Moves a character by the start offset of instance i of its entry ("初期位置のズレ" plus i
// times its clone value, mirrored for a character facing right when the entry says so).
void AddCloneOffset(cChara& chara, int i);

// The thread of the blocking actions and the thread of the ranking display.
extern cThread thPause;
extern cThread thRanking;

// Bodies of the two threads (their parameter: the stage scene).
unsigned __stdcall PauseThreadBody(void* pScene);
unsigned __stdcall RankingThreadBody(void* pScene);
