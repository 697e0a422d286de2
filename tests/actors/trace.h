// Records every call of the "ウエイト" executor as "step:flow.command#call", so that tests
// can compare the sequencing of flows with an expected trace.
#pragma once

#include <string>

#include "actor_fixture.h"
#include "executors.h"

class cCallTrace {
public:
    explicit cCallTrace(const cActorStage& stage);
    ~cCallTrace();

    std::string m_strTrace;

private:
    static void Record(cChara& chara, cCmdInst& state);
    CommandExecutor m_pfnSaved;
};
