#include "effect_inst.h"

#include "not_built.h"

void cEffectInst::Start(short nEffect, int nMode, int bLoop)
{
    CountNotBuilt("cEffectInst::Start");
}
