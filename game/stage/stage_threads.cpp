// The blocking actions of the stage: the game thread waits while the pause thread draws the
// frozen stage with the action's display object on top, reads input and paces the frames;
// the ranking display after a registration runs the same way on its own thread.
#include <algorithm>

#include "actor_globals.h"
#include "input.h"
#include "mainwnd.h"
#include "msg_text.h"
#include "paths.h"
#include "project_paths.h"
#include "ranking.h"
#include "scene_stage.h"
#include "sound_request.h"
#include "stage_host.h"

cThread thPause;
cThread thRanking;

namespace {

constexpr int kExtraLifeKind = 4;
constexpr int kExtraLifeFrames = 30;
// After the window closed, the pause thread ends by itself this long after at the latest.
constexpr DWORD kClosingGraceMs = 2000;

// The extra-life mark floating up over player 1 while the extra-life message runs; its time
// runs while the stage is held.
class cExtraLifeMark : public cWaitObj {
public:
    explicit cExtraLifeMark(int nPlayerSerial)
        : m_Mark(kMsgMark, nullptr, 0, 0, 0, 4, 0, 0, 0, 0, FALSE, kMsgTimed, kExtraLifeFrames, TRUE, nPlayerSerial,
                 FALSE, FALSE)
    {
    }
    int Draw(BOOL bFreeze) override { return m_Mark.Draw(g_pStageHost->BackBuffer(), bFreeze); }

private:
    cMsgText m_Mark;
};

// Takes the next message of the thread's queue: -1 none waiting, 0 WM_QUIT, 1 another.
int TakeMessage()
{
    MSG msg;
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return -1;
    return msg.message == WM_QUIT ? 0 : 1;
}

// One paced frame's input into inputs: 0 when the frame does nothing else (the application
// is not active).
int BeginFrame(cVector<cInputState>& inputs)
{
    cStageHost& host = *g_pStageHost;
    if (!host.IsAppActive()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        return 0;
    }
    host.WaitFrame();
    if (!host.RestoreSurfaces()) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
    host.ReadInput(inputs);
    return 1;
}

// Runs pfn on a thread of the stage and waits until the run has ended. A run that cannot
// start is not waited for; the wake-up stops when the run ended before it read its queue.
void RunThread(cThread& thread, cThread::THREADPROC pfn, cSceneStage* pScene, BOOL bWakeUp)
{
    if (thread.Create(pfn, pScene) && bWakeUp) thread.PostUntilReceived(WM_APP);
    thread.Wait();
}

}  // namespace

unsigned __stdcall PauseThreadBody(void* pParam)
{
    cSceneStage& scene = *static_cast<cSceneStage*>(pParam);
    if (scene.m_bClosing) return 0;
    cVector<cInputState> inputs = g_pStageHost->Inputs();
    cInputState& input = inputs.At(0);
    input.ResetMenuState();
    int bDecideBefore = 0;
    bool bClosingSeen = false;
    DWORD dwClosingSince = 0;
    for (;;) {
        const int nMsg = TakeMessage();
        if (nMsg == 0) break;
        if (nMsg == 1) continue;
        // The window closed: WM_QUIT should follow; if it was lost, quit after a while.
        if (scene.m_bClosing) {
            if (!bClosingSeen) {
                bClosingSeen = true;
                dwClosingSince = GetTickCount();
            } else if (GetTickCount() - dwClosingSince >= kClosingGraceMs) {
                PostThreadMessageA(GetCurrentThreadId(), WM_QUIT, 0, 0);
            }
            Sleep(1);
            continue;
        }
        if (!BeginFrame(inputs)) continue;
        input.RefreshMenuInput();
        if (g_pStageHost->ReplaySaveKeys()) continue;
        cWaitDesc& wait = scene.m_Wait;
        const int bDecide = input.m_nButtons & kButtonDecide;
        if (wait.nDelay > 0) {
            --wait.nDelay;
        } else if (!wait.bWaitKey) {
            if (--wait.nFrames < 0) break;
        } else if (bDecide && !bDecideBefore) {
            RequestSE(kSeDecide);
            scene.m_bButtonLatch = 1;
            break;
        }
        bDecideBefore = bDecide;
        scene.DrawStage(0, 1, 0, 1);
        g_pStageHost->Present();
    }
    return 1;
}

unsigned __stdcall RankingThreadBody(void* pParam)
{
    cSceneStage& scene = *static_cast<cSceneStage*>(pParam);
    const int nKind = g_pStageHost->RecordKind();
    g_SaveData.StepRankingItem(nKind, 0);
    cVector<cInputState>& inputs = g_pStageHost->Inputs();
    for (;;) {
        const int nMsg = TakeMessage();
        if (nMsg == 0) return 1;
        if (nMsg == 1 || !BeginFrame(inputs)) continue;
        cInputState& input = inputs.At(0);
        input.RepeatKeys();
        input.LatchButtons(0);
        if (input.m_nButtons & kButtonDecide) break;
        if ((input.m_nButtons & kButtonFourth) && RankingItemCount(nKind) > 1) {
            RequestSE(kSePageSwitch);
            g_SaveData.StepRankingItem(nKind, 1);
        }
        scene.DrawStage(0, 1, 0, 1);
        const int nShown = g_SaveData.m_nRankingItem;
        const int nMark = nShown >= 0 && nShown < scene.m_RankPos.GetSize() ? scene.m_RankPos[nShown] : -1;
        g_Ranking.DrawList(g_pStageHost->BackBuffer(), 184, 64, nShown, nMark);
        g_pStageHost->Present();
    }
    RequestSE(kSeDecide);
    return 1;
}

void cSceneStage::RunBlocking(cWaitObj* pObj, const cWaitDesc& wait, BOOL bWakeUp)
{
    m_WaitObjList.push_back(pObj);
    m_Wait = wait;
    RunThread(thPause, PauseThreadBody, this, bWakeUp);
    // The object is let go by identity: the stage's drawing may have removed it already.
    const auto it = std::find(m_WaitObjList.begin(), m_WaitObjList.end(), pObj);
    if (it == m_WaitObjList.end()) return;
    delete *it;
    m_WaitObjList.erase(it);
}

void cSceneStage::ShowExtraLife()
{
    cWaitDesc wait;
    wait.nKind = kExtraLifeKind;
    wait.nFrames = kExtraLifeFrames;
    RunBlocking(new cExtraLifeMark(g_Players.empty() ? 0 : g_Players[0].m_nSerial), wait, TRUE);
}

void cSceneStage::RegisterRanking()
{
    cStageHost& host = *g_pStageHost;
    if (!host.RankingOn() || !m_bRanked || m_bRankDone) return;
    const int nMode = host.RankingMode();
    if (nMode == 1 || nMode == 3) {
        m_RankName = host.FixedRankName();
    } else {
        m_RankName = g_SaveData.m_strPlayerName;
        host.EnterRankName(m_RankName);
        g_SaveData.m_strPlayerName = m_RankName;
    }
    RequestSE(kSeRanking);
    for (int i = 0; i < kRankLists && i < m_RankPos.GetSize() && i < m_RankValue.GetSize(); ++i) {
        if (m_RankPos[i] != -1) g_Ranking.m_vLists.At(i).Insert(m_RankName, m_RankValue[i]);
    }
    g_Ranking.SaveFor(host.RecordKind(), g_SaveData.m_strStageStem.GetStr());
    m_bRankDone = 1;
    RunThread(thRanking, RankingThreadBody, this, TRUE);
}

int cSceneStage::BuildNextStagePath(cString& strOut, int n)
{
    strOut.Set("");
    if (!g_SaveData.m_bNumberedStages || n == 0) return 0;
    std::string stem = g_SaveData.m_strStageStem.Std();
    if (!stem.empty()) stem.pop_back();
    cString base;
    base.Format("%s-%d.%s", stem.c_str(), n, kStageExt);
    if (FindNewestFileStr(&strOut, base, kStageExt)) return 1;
    strOut.Set("");
    return 0;
}

int cSceneStage::HasNoNextStage(int n)
{
    cString path;
    return BuildNextStagePath(path, n) ? 0 : 1;
}
