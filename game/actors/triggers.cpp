// Flow triggers: starting a character's idle flows of one trigger when their conditions
// hold and their key conditions match, with the flow groups and the held-key edge rule.

#include "actor_globals.h"
#include "conditions.h"
#include "flow_groups.h"
#include "input_state.h"
#include "key_conds.h"
#include "scene_stage.h"

namespace {

// The input whose first held direction a starting flow keeps: player 1's for a
// computer-controlled character, the player's own for a player character.
const cInputState* StartInputOf(const cChara& chara)
{
    const cPlayer* pPlayer = chara.m_bCom ? (g_Players.empty() ? nullptr : &g_Players.front())
                                          : dynamic_cast<const cPlayer*>(&chara);
    return pPlayer ? pPlayer->m_pInput : nullptr;
}

}  // namespace

void cChara::FireTrigger(char nTrigger)
{
    cSceneStage& scene = *g_pStageScene;
    if (!HasFlowsOn(nTrigger)) {
        scene.ClearFlowContext();
        return;
    }
    scene.m_pCurChara = this;
    for (int i = 0; i < m_vFlows.GetSize(); ++i) {
        cFlowInst& inst = m_vFlows[i];
        // The instance's own flags first: they spare a look into the flow of a busy one.
        if (inst.m_bRunning || inst.m_bPaused || inst.m_bDisabled || inst.m_bStartedNow) continue;
        const cEdFlow& flow = *inst.m_pFlow;
        if (flow.m_nTrigger != static_cast<unsigned char>(nTrigger)) continue;
        const int nGroup = FlowGroupOf(flow);
        if (nTrigger == kTriggerAlways && nGroup != 0 && (m_vGroupBusy[nGroup] || m_vGroupStarted[nGroup])) continue;
        if (!IsFlowStartable(inst, *this)) continue;
        if (!CheckKeysForStart(inst)) continue;
        const cInputState* pInput = StartInputOf(*this);
        inst.m_nStartKey = pInput ? FirstHeldDirection(*pInput) : 0;
        inst.Start();
    }
    scene.ClearFlowContext();
}

int cChara::CheckKeysForStart(cFlowInst& inst)
{
    const cEdFlow& flow = *inst.m_pFlow;
    if (inst.m_vKeyConds.empty()) return 1;
    const BOOL bMatch = MatchKeyConds(inst.m_vKeyConds, flow.m_nKeyEase);
    if (flow.m_bHoldRepeat) return bMatch;
    if (!bMatch) {
        inst.m_bKeysWereTrue = 0;
        return 0;
    }
    if (inst.m_bKeysWereTrue) {
        const int nGroup = FlowGroupOf(flow);
        if (flow.m_nTrigger == kTriggerAlways && nGroup != 0) {
            g_pStageScene->m_pCurChara->m_vGroupBusy[nGroup] = 1;
            m_vGroupEnded[nGroup] = 1;
            m_bGroupEnded = 1;
        }
        return 0;
    }
    inst.m_bKeysWereTrue = 1;
    return 1;
}
