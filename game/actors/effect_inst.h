// A running character or screen effect. Only the start is reached yet; the stepping and
// drawing are not written yet.
#pragma once

class cEffectInst {
public:
    short m_nEffect = 0;  // 0 none
    int m_nMode = 0;
    int m_bLoop = 0;

    void Clear() { *this = cEffectInst(); }
    void Start(short nEffect, int nMode, int bLoop);
};
