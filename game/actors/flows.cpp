// Flow instances: building them from a character's flows, starting, stopping and running
// them step by step, and the animations their commands schedule.
#include <algorithm>

#include "actor_globals.h"
#include "command.h"
#include "database.h"
#include "flow_groups.h"
#include "report.h"
#include "scene_stage.h"
#include "stage_values.h"

namespace {

// Kinds from kFirstOnceKind to kLastKind are the only commands a stage-start flow runs; Jump and
// Sword are checked by BuildAnimeSchedule and Message by IsMessageThatWaits.
enum { kKindJump = 10, kKindSword = 12, kKindMessage = 19, kFirstOnceKind = 16, kLastKind = 36 };

// A message command waits when its parameter 6 is 0.
bool IsMessageThatWaits(const cEdCommand& cmd)
{
    return cmd.m_nKind == kKindMessage && cmd.m_vParam.At(6) == 0;
}

// Depends on m_pCurChara having been set; RunFlows sets it before running any flow.
cChara& CurrentChara()
{
    return *g_pStageScene->m_pCurChara;
}

}  // namespace

// Rewinds only the timing and per-run state; movement fields such as the trail, velocity and speed
// keep their values.
void cCmdInst::Restart()
{
    m_nLeft = m_nTotal;
    m_bDone = 0;
    m_nCall = 0;
    m_bStarted = 0;
    m_dPhaseX = m_dPhaseY = 0.0;
}

// The command publishes itself as the scene's current command before dispatching, so the executor
// can find it. A total of 12 gives 12 calls; a total of 0 gives exactly one call, because Restart
// leaves m_nLeft at 0, which drops to -1 and is clamped back.
int cCmdInst::RunOnce()
{
    g_pStageScene->m_pCurCmd = this;
    CurrentChara().DispatchCommand(*this);
    m_nLeft -= 1;
    if (m_nLeft <= 0) {
        m_nLeft = 0;
        return 1;
    }
    return 0;
}

// The ended mark is only recorded here; RunFlows frees the busy flags of ended groups after its
// whole loop.
void cFlowInst::MarkGroupEnded(cChara& owner) const
{
    const int nGroup = FlowGroupOf(*m_pFlow);
    if (nGroup == 0) return;
    owner.m_vGroupEnded[nGroup] = 1;
    owner.m_bGroupEnded = 1;
}

// The current character must be this flow's owner, because the group busy and started flags go on
// CurrentChara. Stage-start flows run to completion and stop inside this call.
void cFlowInst::Start()
{
    m_bRunning = 1;
    m_nCur = 0;
    m_nFrames = 0;
    m_bMsgWait = 0;
    for (cCmdInst& cmd : m_vCmds) cmd.m_bDone = 0;
    m_bStartedNow = 1;
    const int nGroup = FlowGroupOf(*m_pFlow);
    if (m_pFlow->m_nTrigger == kTriggerAlways && nGroup != 0) {
        cChara& chara = CurrentChara();
        chara.m_vGroupBusy[nGroup] = 1;
        chara.m_vGroupStarted[nGroup] = 1;
    }
    if (m_pFlow->m_nTrigger == kTriggerStageStart) RunAtStageStart();
}

// Each eligible command is expected to finish in one call (zero time); if one does not, only a
// debug line is written and the command is still marked done.
void cFlowInst::RunAtStageStart()
{
    cChara& owner = CurrentChara();
    g_pStageScene->m_pCurFlow = this;
    m_bBreak = 0;
    for (cCmdInst& cmd : m_vCmds) {
        const int nKind = cmd.m_pCmd->m_nKind;
        // Serial commands and kinds outside the range are skipped entirely.
        if (!cmd.m_pCmd->m_bParallel || nKind < kFirstOnceKind || nKind > kLastKind) continue;
        cmd.Restart();
        if (!cmd.RunOnce()) WriteDebugLog("使用時間0なので、ここにくることはあり得ないはず！");
        cmd.m_bDone = 1;
        // A command that sets m_bBreak stops the remaining commands; Stop still runs.
        if (m_bBreak) break;
    }
    Stop(owner);
}

// Stop does nothing once m_bRunning is clear. Zeroing m_nLeft makes RunStep restart each command
// the next time the flow starts.
void cFlowInst::Stop(cChara& owner)
{
    if (!m_bRunning) return;
    m_bRunning = 0;
    for (cCmdInst& cmd : m_vCmds) cmd.m_nLeft = 0;
    MarkGroupEnded(owner);
}

// The flag is set even when the flow is idle, but the group is marked ended only for a running
// flow; m_bRunning is left set.
void cFlowInst::Disable(cChara& owner)
{
    m_bDisabled = 1;
    if (!m_bRunning) return;
    for (cCmdInst& cmd : m_vCmds) cmd.m_nLeft = 0;
    MarkGroupEnded(owner);
}

// Walks commands 0..m_nCur, and the bound is checked again on every pass. A parallel command moves
// m_nCur past itself at once, so the next command starts in the same step; a serial command holds
// m_nCur until it finishes.
int cFlowInst::RunStep()
{
    g_pStageScene->m_pCurFlow = this;
    m_bBreak = 0;
    const int nLast = m_vCmds.GetSize() - 1;
    for (int i = 0; i <= m_nCur && i <= nLast; ++i) {
        cCmdInst& cmd = m_vCmds[i];
        if (cmd.m_bDone) continue;
        const cEdCommand& rec = *cmd.m_pCmd;
        // m_nLeft 0 means unstarted or run out, so the command restarts. Starting a serial command
        // that is not a waiting message clears the message wait.
        if (cmd.m_nLeft == 0) {
            cmd.Restart();
            if (!rec.m_bParallel && !IsMessageThatWaits(rec)) m_bMsgWait = 0;
        }
        if (rec.m_bParallel) {
            if (cmd.RunOnce()) {
                cmd.m_bDone = 1;
                // Finishing the last command ends the flow even if earlier parallel commands are
                // still running.
                if (i == nLast) return 1;
            }
            if (i == m_nCur) m_nCur = i + 1;
            if (m_bBreak) return 0;
        } else {
            const int bFinished = cmd.RunOnce();
            if (bFinished) {
                cmd.m_bDone = 1;
                // The wait stays set until the next serial, non-waiting command starts.
                if (IsMessageThatWaits(rec)) m_bMsgWait = 1;
                if (i == nLast) return 1;
            }
            if (m_bBreak) return 0;
            if (bFinished) {
                // The next command starts in the next update step.
                m_nCur += 1;
                break;
            }
        }
    }
    // An empty flow, or a last command already done, counts as finished. Otherwise the flow clock
    // advances, and RunAnimeSchedule matches it against nStart.
    if (nLast < 0 || m_vCmds[nLast].m_bDone) return 1;
    m_nFrames += 1;
    return 0;
}

// Without bInsert, every instance is replaced and points into the caller's flows, which must
// outlive them. With bInsert, copies go into m_Entry.m_vFlow at nAt (or at the end when nAt is
// past it), with new instances beside them.
void cChara::BuildFlows(cVector<cEdFlow>& flows, int nMirror, BOOL bInsert, unsigned nAt)
{
    const unsigned nCount = static_cast<unsigned>(flows.size());
    unsigned u = 0;
    if (bInsert) {
        // Copies first: flows may be a list that the insertion moves.
        const cVector<cEdFlow> copies(flows);
        cVector<cEdFlow>& own = m_Entry.m_vFlow;
        if (nAt < own.size()) {
            own.insert(own.begin() + nAt, copies.begin(), copies.end());
            // Inserting can move the existing flows, so RelinkFlows below repoints every instance
            // and fixes m_nIndex.
            m_vFlows.insert(m_vFlows.begin() + nAt, nCount, cFlowInst());
            u = nAt;
        } else {
            u = static_cast<unsigned>(m_vFlows.size());
            own.insert(own.end(), copies.begin(), copies.end());
            m_vFlows.resize(m_vFlows.size() + nCount);
        }
    } else {
        m_vFlows.assign(nCount, cFlowInst());
    }
    const int N = g_nSubSteps;
    for (unsigned i = 0; i < nCount; ++i) {
        cFlowInst& inst = m_vFlows[u + i];
        cEdFlow& flow = bInsert ? m_Entry.m_vFlow[u + i] : flows[i];
        inst.m_nIndex = u + i;
        inst.m_pFlow = &flow;
        // The serial is unique per character build and keys this flow's running animations for
        // RemoveAnimes and the Stop and Resume helpers.
        inst.m_nSerial = static_cast<unsigned>(m_nFlowSerial++);
        inst.m_vKeyConds.clear();
        for (cEdKeyCond& key : flow.m_vKeyCond) inst.m_vKeyConds.push_back(&key);
        inst.m_vCmds.assign(flow.m_vCmd.size(), cCmdInst());
        for (size_t j = 0; j < flow.m_vCmd.size(); ++j) {
            cCmdInst& s = inst.m_vCmds[j];
            cEdCommand& cmd = flow.m_vCmd[j];
            s.m_pCmd = &cmd;
            // The total is counted in update steps: time 2, no clone term and 2 sub-steps give (0
            // + 2) * 2 * 6 = 24.
            s.m_nTotal = (cmd.m_nTimeClone * m_nClone + cmd.m_nTime) * N * 6;
            if (cmd.m_pMove) {
                const cEdMove& m = *cmd.m_pMove;
                s.m_dSpeed = (m.m_nSpeed + m.m_nSpeedClone * m_nClone) * 0.1 / g_dSubSteps;
                if (m.m_bInertia) s.m_dSpeed2 = m.m_nInertiaMax * 0.1 / g_dSubSteps;
                s.m_nDirCode = m.m_nDir;
            }
            StartMovement(s, nMirror);
        }
    }
    // Insertion repoints all instances (RelinkFlows also notes triggers); a full rebuild only
    // needs the trigger mask, since its pointers are fresh.
    if (bInsert) RelinkFlows();
    else NoteFlowTriggers();
    for (unsigned i = 0; i < nCount; ++i) BuildAnimeSchedule(m_vFlows[u + i]);
}

// S is the animation's lead-in: the sum of frame times before the first frame with m_bExecCommand.
// The lead-in is placed so that this frame lands on the command's start. Example with S = 4 and 1
// sub-step: an earlier serial total of 30 gives nStart 30 - 24 = 6 and length 24; an earlier total
// of 18 leaves L = 6, so the entry starts at 0 with skip 6 and length 18.
void cChara::BuildAnimeSchedule(cFlowInst& inst) const
{
    const int N = g_nSubSteps;
    inst.m_vAnimeSchedule.clear();
    int T = 0;
    for (size_t j = 0; j < inst.m_vCmds.size(); ++j) {
        const cCmdInst& s = inst.m_vCmds[j];
        const cEdCommand& cmd = *s.m_pCmd;
        if (cmd.m_nAnime != 0) {
            int S = 0;
            for (const cEdAnimeFrame& pattern : g_Database.m_vAnime.At(cmd.m_nAnime).m_vFrames) {
                if (pattern.m_bExecCommand) break;
                S += pattern.m_nTime;
            }
            ANIMESCHED entry = {};
            entry.nAnime = cmd.m_nAnime;
            entry.nCmdTime = static_cast<short>(cmd.m_nTime * 6);
            entry.bHoldPose = cmd.m_nKind == kKindJump || cmd.m_nKind == kKindSword ? 0 : 1;
            long long L = 6LL * S * N;
            bool bEndsAtStart = L <= 0;
            // Earlier serial commands are subtracted in turn until the lead-in fits in the time
            // before this command.
            for (size_t k = j; k-- > 0 && !bEndsAtStart;) {
                if (inst.m_vCmds[k].m_pCmd->m_bParallel) continue;
                L -= inst.m_vCmds[k].m_nTotal;
                bEndsAtStart = L <= 0;
            }
            if (bEndsAtStart) {
                entry.nStart = T - 6 * S * N;
                entry.nSkip = 0;
                entry.nLength = static_cast<short>(6 * S);
            } else {
                entry.nStart = 0;
                entry.nSkip = static_cast<short>(std::min<long long>(L / N, 6LL * S));
                entry.nLength = static_cast<short>(6 * S - entry.nSkip);
            }
            inst.m_vAnimeSchedule.push_back(entry);
        }
        // Parallel commands run alongside the next one, so they do not advance the schedule clock
        // T.
        if (!cmd.m_bParallel) T += s.m_nTotal;
    }
}

// Repoints every instance by index into m_Entry.m_vFlow; the flow, key-condition and command
// counts must match the entry's, since At is used for every element.
void cChara::RelinkFlows()
{
    for (size_t i = 0; i < m_vFlows.size(); ++i) {
        cFlowInst& inst = m_vFlows[i];
        cEdFlow& flow = m_Entry.m_vFlow.At(static_cast<int>(i));
        inst.m_nIndex = static_cast<unsigned>(i);
        inst.m_pFlow = &flow;
        for (size_t j = 0; j < inst.m_vKeyConds.size(); ++j) inst.m_vKeyConds[j] = &flow.m_vKeyCond.At(static_cast<int>(j));
        for (size_t j = 0; j < inst.m_vCmds.size(); ++j) inst.m_vCmds[j].m_pCmd = &flow.m_vCmd.At(static_cast<int>(j));
    }
    NoteFlowTriggers();
}

// One bit per trigger value; triggers of 31 and above all share bit 31.
void cChara::NoteFlowTriggers()
{
    m_nFlowTriggers = 0;
    for (const cFlowInst& inst : m_vFlows)
        if (inst.m_pFlow) m_nFlowTriggers |= 1u << std::min<unsigned>(inst.m_pFlow->m_nTrigger, 31);
}

// The flow is stopped first, so its group is marked ended and its animations are dropped by
// serial; then both lists lose entry i and everything is relinked.
void cChara::RemoveFlow(int i)
{
    cFlowInst& inst = m_vFlows.At(i);
    inst.Stop(*this);
    RemoveAnimes(static_cast<int>(inst.m_nSerial));
    if (i < 0 || i >= m_vFlows.GetSize() || i >= m_Entry.m_vFlow.GetSize()) return;
    m_Entry.m_vFlow.erase(m_Entry.m_vFlow.begin() + i);
    m_vFlows.erase(m_vFlows.begin() + i);
    RelinkFlows();
}

// Id 0 clears every flow and animation. Otherwise i is not advanced after a removal, because the
// next flow moves into slot i. Returns the first removed index, or -1 when none matched.
int cChara::RemoveFlowsById(char nId)
{
    if (nId == 0) {
        for (cFlowInst& inst : m_vFlows) inst.Stop(*this);
        m_vFlows.clear();
        m_Entry.m_vFlow.clear();
        m_RunAnimes.clear();
        RelinkFlows();
        return 0;
    }
    int nFirst = -1;
    for (int i = 0; i < m_vFlows.GetSize();) {
        if (m_vFlows[i].m_pFlow->m_nId == static_cast<unsigned char>(nId)) {
            if (nFirst < 0) nFirst = i;
            RemoveFlow(i);
        } else {
            ++i;
        }
    }
    return nFirst;
}

// The copied instances are relinked to this character's own entry flows, so src must match them in
// count and shape.
void cChara::ReplaceFlows(const cVector<cFlowInst>& src)
{
    m_vFlows = src;
    RelinkFlows();
}

// Entries start only in the step where the flow clock equals nStart. For holding poses with a
// command time of 2 or more, the first no-interrupt frame is stretched by nCmdTime - 1: a time of
// 12 adds 11 frames.
void cChara::RunAnimeSchedule()
{
    for (cFlowInst& inst : m_vFlows) {
        if (!inst.m_bRunning || inst.m_bPaused) continue;
        for (const ANIMESCHED& entry : inst.m_vAnimeSchedule) {
            if (entry.nStart != inst.m_nFrames) continue;
            cVector<cVector<ANIMEFRAME>> animes(1, g_AnimeFrames.At(entry.nAnime).At(0));
            if (entry.nCmdTime >= 2 && entry.bHoldPose) {
                for (ANIMEFRAME& frame : animes[0]) {
                    if (frame.bNoInterrupt) {
                        frame.nFrames += entry.nCmdTime - 1;
                        break;
                    }
                }
            }
            m_RunAnimes.emplace_back();
            RUNANIME& run = m_RunAnimes.back();
            run.bTimed = 1;
            run.nRemaining = entry.nLength;
            run.nExtra = entry.nCmdTime;
            run.nKey = static_cast<int>(inst.m_nSerial);
            run.player.SetAnimations(animes);
            // The pre-skipped lead-in is applied as ticks after the restart.
            run.player.RestartAnime(0, TRUE);
            run.player.AddTicks(entry.nSkip);
        }
    }
}

// When dying, only death-trigger flows run. The loop stops and returns 1 once the character
// vanishes, or when a non-death flow leaves HP at 0 or below outside dying.
int cChara::RunFlows(BOOL bDying)
{
    cSceneStage& scene = *g_pStageScene;
    scene.m_pCurChara = this;
    int bEnded = 0;
    for (int i = 0; i < m_vFlows.GetSize(); ++i) {
        cFlowInst& inst = m_vFlows[i];
        if (!inst.m_bRunning) continue;
        // A running flow without commands is simply stopped.
        if (inst.m_vCmds.empty()) {
            inst.Stop(*this);
            continue;
        }
        if (inst.m_bPaused || inst.m_bDisabled) continue;
        const int nTrigger = inst.m_pFlow->m_nTrigger;
        if (bDying && nTrigger != kTriggerDeath) continue;
        if (inst.RunStep()) m_vFlows[i].Stop(*this);
        if (m_bVanish || (!bDying && nTrigger != kTriggerDeath && m_nHP <= 0)) {
            bEnded = 1;
            break;
        }
    }
    scene.ClearFlowContext();
    // Flows marked m_bDelete are removed only after the loop, so the indexes stay valid while
    // flows run.
    if (m_bFlowsToDelete) {
        for (int i = 0; i < m_vFlows.GetSize();) {
            if (m_vFlows[i].m_bDelete) RemoveFlow(i);
            else ++i;
        }
        m_bFlowsToDelete = 0;
    }
    if (m_bGroupEnded) {
        for (int g = 0; g < kFlowGroupSlots; ++g) {
            // Groups are freed after all flows have run, so a group that ended during this step
            // stays busy for the rest of it.
            if (m_vGroupEnded[g]) m_vGroupBusy[g] = m_vGroupEnded[g] = 0;
        }
        m_bGroupEnded = 0;
    }
    return bEnded;
}

void cChara::RemoveAnimes(int nKey)
{
    m_RunAnimes.remove_if([nKey](const RUNANIME& run) { return run.nKey == nKey; });
}

void cChara::StopAnimes(int nKey)
{
    for (auto it = m_RunAnimes.begin(); it != m_RunAnimes.end();) {
        if (it->nKey != nKey) {
            ++it;
        } else if (it->nExtra + it->nRemaining - 1 < 0) {
            it = m_RunAnimes.erase(it);
        } else {
            it->bStopped = 1;
            ++it;
        }
    }
}

void cChara::ResumeAnimes(int nKey)
{
    for (RUNANIME& run : m_RunAnimes) {
        if (run.nKey == nKey) run.bStopped = 0;
    }
}
