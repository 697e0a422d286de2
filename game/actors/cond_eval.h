// The evaluators of the condition kinds 4 to 7: status, on/off status, state and distance.
#pragma once

class cChara;
class cEdCond;

bool EvalStatusCond(const cEdCond& cond, cChara& chara);
bool EvalOnOffCond(cChara& chara, const cEdCond& cond);
bool EvalStateCond(cChara& chara, const cEdCond& cond);
bool EvalDistanceCond(cChara& chara, const cEdCond& cond);
