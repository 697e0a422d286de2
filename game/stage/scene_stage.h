// The stage scene as the characters, commands and objects see it: the scroll axes, the
// object lists and groups, the stage variables and time, and the context of the flow pass
// (the character, flow and command being run). The live scene is reached through
// g_pStageScene while it exists.
#pragma once

#include "containers.h"
#include "scene_base.h"
#include "scroll_axis.h"

class cChara;
class cFlowInst;
class cMapCell;
class cCmdInst;
class cShotObj;

constexpr int kForceCount = 8;
constexpr int kStageVarCount = 255;

class cSceneStage : public cScene {
public:
    cSceneStage();
    ~cSceneStage();

    int m_nEndRequest = 0;  // 0 none, 1 the stage is cleared, 2 the player misses
    int m_nNextStage = 0;   // the stage a clear leads to; 0 the world is cleared
    cScrollAxis m_ScrollX;
    cScrollAxis m_ScrollY;
    cList<cShotObj> m_ShotList;  // the live shots and swords
    cVector<cList<cChara*>> m_CharaGroups;
    cVector<cList<cShotObj*>> m_ShotGroups;

    // Flow-start context: the character whose flows run, the flow and the command.
    cChara* m_pCurChara = nullptr;
    cFlowInst* m_pCurFlow = nullptr;
    cCmdInst* m_pCurCmd = nullptr;

    int m_nTime = 0;         // stage time in seconds, 0..999
    int m_bNoTimeLimit = 0;
    int m_bHpCheck = 0;      // a command left another character's HP at 0 or below
    cVector<int> m_StageVars;
    cVector<unsigned char> m_KeyGroupBlock;
    int m_nShotSerial = 0;
    int m_nCharaSerial = 0;
    int m_nItemSerial = 0;

    int m_nFps = 0;          // frames of the last second, written by the scene manager
    int m_bQuitRequest = 0;  // the window closes once the pause thread has ended

    // The map's solid test for a character (the warp's): its box touches a colliding cell
    // or overlaps a block character; a flying character passing through blocks never is.
    int IsSolidFor(cChara& chara);
    // The appearance conditions of a cell against player 1: none, or held once with the
    // cell's latch switch on, or holding now (which sets the latch).
    BOOL CheckCellConds(const cMapCell& cell);

    void ClearFlowContext() { m_pCurChara = nullptr; m_pCurFlow = nullptr; m_pCurCmd = nullptr; }
};

extern cSceneStage* g_pStageScene;
