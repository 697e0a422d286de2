// The executors of the movement command kinds 2 to 10 and of the flow, clear, warp and
// target kinds 16, 17, 20 and 21 (17, 20 and 21 as workers shared with the item commands),
// and the workers of the kinds that change a status, a picture or a sound at once or show
// something the player may have to wait for.
#pragma once

#include <windows.h>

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
void DoGameWait(cChara& chara, const cEdCommand& cmd);            // 18 "ゲームウエイト"
// 19 "メッセージ": continued when the current flow's previous command was a message shown
// until the key; the item command passes its own flag to ShowMessage.
void DoMessage(cChara& chara, const cEdCommand& cmd);
void ShowMessage(cChara& chara, const cEdCommand& cmd, BOOL bContinued);
void DoWarp(cChara& chara, const cEdCommand& cmd);                // 20 "ワープ"
void DoSetTarget(cChara& chara, const cEdCommand& cmd);           // 21 "ターゲットの設定"
void DoStatus2(cChara& chara, const cEdCommand& cmd);             // 23 "ステータスの操作2"
void DoGetItem(cChara& chara, const cEdCommand& cmd);             // 24 "アイテムの取得"
void DoChangeGraphic(cChara& chara, const cEdCommand& cmd);       // 25 "グラフィックの変更"
void DoChangeAnimeSet(cChara& chara, const cEdCommand& cmd);      // 26 "基本アニメセットの変更"
void DoRunAnime(cChara& chara, const cEdCommand& cmd);            // 27 "アニメの実行"
void DoShowEffect(cChara& chara, const cEdCommand& cmd);          // 28 "エフェクトの実行"
void DoCharaEffect(cChara& chara, const cEdCommand& cmd);         // 29 "キャラエフェクトの実行"
void DoScreenEffect(cChara& chara, const cEdCommand& cmd);        // 30 "画面エフェクトの実行"
void DoShowPicture(cChara& chara, const cEdCommand& cmd);         // 31 "ピクチャーの表示"
void DoScreenColour(cChara& chara, const cEdCommand& cmd);        // 32 "画面の色を変更"
void DoBackground(cChara& chara, const cEdCommand& cmd);          // 33 "背景の変更"
void DoPlaySound(cChara& chara, const cEdCommand& cmd);           // 34 "効果音の再生"
void DoPlayBgm(cChara& chara, const cEdCommand& cmd);             // 35 "BGMの再生"
