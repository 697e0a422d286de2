// The executors of the movement command kinds 2 to 10 and of the flow, clear, warp and
// target kinds 16, 17, 20 and 21 (17, 20 and 21 as workers shared with the item commands).
#pragma once

class cChara;
class cCmdInst;
class cEdCommand;

void ExecStraight(cChara& chara, cCmdInst& s);        // 2 "直線移動"
void ExecGroundTurn(cChara& chara, cCmdInst& s);      // 3 "地上折り返し移動"
void ExecCircle(cChara& chara, cCmdInst& s);          // 4 "円移動"
void ExecCharge(cChara& chara, cCmdInst& s);          // 5 "突撃移動"
void ExecHoming(cChara& chara, cCmdInst& s);          // 6 "誘導移動"
void ExecAvoidOffscreen(cChara& chara, cCmdInst& s);  // 7 "画面外回避移動"
void ExecStopMovement(cChara& chara, cCmdInst& s);    // 8 "移動の無効化"
void ExecTurn(cChara& chara, cCmdInst& s);            // 9 "向き変更"
void ExecJump(cChara& chara, cCmdInst& s);            // 10 "ジャンプ"

void ExecFlowOperation(cChara& chara, cCmdInst& s);               // 16 "フローの操作"
void DoStageClear(cChara& chara, const cEdCommand& cmd);          // 17 "ステージクリア"
void DoWarp(cChara& chara, const cEdCommand& cmd);                // 20 "ワープ"
void DoSetTarget(cChara& chara, const cEdCommand& cmd);           // 21 "ターゲットの設定"
