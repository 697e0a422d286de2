// A running character or screen effect: the database entry that defines it, how it is
// played (normal, reversed, round trip, looping) and a progress value moving from a start
// to an end value at a fixed speed per frame. Starting an effect copies a template made at
// start-up from the entry, one table for playing forwards and one for playing backwards.
#pragma once

#include <windows.h>

#include "containers.h"

class cEdTypedEffect;

enum eEffectMode { kEffectNormal = 0, kEffectReversed = 1, kEffectRoundTrip = 2 };

class cEffectInst {
public:
    short m_nEffect = 0;  // entry number; 0 none
    const cEdTypedEffect* m_pEntry = nullptr;  // in the normal or the reversed copy
    int m_nMode = 0;
    int m_bLoop = 0;
    int m_bReversedLeg = 0;  // the current leg runs on the reversed template
    int m_nRestarts = 0;     // 0 at every start and restart
    int m_bScreen = 0;       // a screen effect: its tables are the screen ones

    // Character part.
    int m_nStart = 0;
    int m_nEnd = 0;
    int m_nCounter = 0;
    int m_bFlag = 0;
    // Screen part: the drawing's own values (the shift of 移動 and 振動, the wave phase, the
    // blink counter and state).
    double m_dShift = 0.0;
    int m_nFirst = 0;
    int m_nSecond = 0;
    // Both.
    double m_dProgress = 0.0;
    double m_dStep = 0.0;

    void Clear() { *this = cEffectInst(); }
    // Builds the template of entry nIndex from the CharaEffect (ScrEffect) table, or with
    // bReversed from its spare copy, whose start and end parameters are swapped first.
    void SetupChara(short nIndex, BOOL bReversed);
    void SetupScreen(short nIndex, BOOL bReversed);
    // Copies the template of entry nIndex: the reversed one for mode 1, else the normal one.
    void Start(short nIndex, int nMode, int bLoop);
    void StartScreen(short nIndex, int nMode, int bLoop);
    // The same entry again; a round trip turns to its other leg first.
    void Restart();
    // One frame of a character effect: 1 when it has ended.
    int StepChara();
    // One frame of a screen effect with the drawing's own range and speed: 1 when it has
    // ended. The truncated progress is compared.
    int Step(int nFrom, int nTo, double dStep);

private:
    void Begin(short nIndex, int nMode, int bLoop, int bScreen);
    void CopyTemplate(short nIndex, BOOL bReversed);
    // After the end was passed: a loop, or the first leg of a round trip, starts again (0).
    int EndPassed();
};

// The four template tables, one element per CharaEffect (ScrEffect) entry.
extern cVector<cEffectInst> g_CharaEffectTemplate;
extern cVector<cEffectInst> g_CharaEffectTemplateRev;
extern cVector<cEffectInst> g_ScrEffectTemplate;
extern cVector<cEffectInst> g_ScrEffectTemplateRev;

// Sizes both tables to the CharaEffect (ScrEffect) count of the database set and sets up
// entry i of the first from the table and of the second, reversed, from the spare copy.
void BuildCharaEffectTemplates(cVector<cEffectInst>* pNormal, cVector<cEffectInst>* pReversed);
void BuildScrEffectTemplates(cVector<cEffectInst>* pNormal, cVector<cEffectInst>* pReversed);
