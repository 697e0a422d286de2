/*
 * Builds and runs effect instances. BuildCharaEffectTemplates and BuildScrEffectTemplates fill
 * four global tables with one set-up instance per database entry, one table playing forwards and
 * one backwards. Starting an effect copies the matching template and keeps the play settings. Each
 * frame, StepChara or Step moves m_dProgress by its step towards the end value. When the end is
 * passed, EndPassed either restarts the effect, turning a round trip onto its reversed template,
 * or reports that it has ended.
 */
#include "effect_inst.h"

#include <utility>

#include "database.h"
#include "numeric.h"

cVector<cEffectInst> g_CharaEffectTemplate;
cVector<cEffectInst> g_CharaEffectTemplateRev;
cVector<cEffectInst> g_ScrEffectTemplate;
cVector<cEffectInst> g_ScrEffectTemplateRev;

namespace {

// Progress counts tenths of a second at 60 frames per second.
constexpr double kTenthPerFrame = 0.16666666666666666;

// Parameters by position: the time first, then p2 .. p5.
enum { kTime = 0, kP2 = 1, kP3 = 2, kP4 = 3, kP5 = 4 };

// A time of 0 or less (outside the Editor's range) counts as one tenth.
int EffectTime(const cEdTypedEffect& e)
{
    // For example, with a time of 30 the effect runs for 30 tenths, which is 180 frames at
    // kTenthPerFrame.
    return e.m_anParam[kTime] <= 0 ? 1 : e.m_anParam[kTime];
}

// The speed that moves p2 to p3 in the entry's time.
double RangeStep(const cEdTypedEffect& e)
{
    // The speed is |p3 - p2| / (time * 6), since each tenth lasts 6 frames. For example, p2 0, p3
    // 255 and time 10 give 4.25 per frame, reaching 255 after 60 frames. The difference is
    // computed in long long so that it cannot overflow int.
    const long long nSpan = static_cast<long long>(e.m_anParam[kP3]) - e.m_anParam[kP2];
    return static_cast<double>(nSpan < 0 ? -nSpan : nSpan) / (EffectTime(e) * 6.0);
}

}  // namespace

void cEffectInst::SetupChara(short nIndex, BOOL bReversed)
{
    cEdTypedEffect* pEntry = bReversed ? static_cast<cEdTypedEffect*>(&g_Database.m_vCharaEffectSpare.At(nIndex))
                                       : &g_Database.m_vCharaEffect.At(nIndex);
    // The swap is made in the spare entry itself, so m_pEntry of a reversed template points at the
    // parameters already swapped.
    if (bReversed) std::swap(pEntry->m_anParam[kP2], pEntry->m_anParam[kP3]);
    Clear();
    m_nEffect = nIndex;
    m_pEntry = pEntry;
    const cEdTypedEffect& e = *pEntry;
    switch (e.m_nType) {
    case 1: case 2: case 3: case 4: case 5: case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 15:
    case 16:
        // Range types run from p2 towards p3. Types 6 and 14 count from the 0 left by Clear up to
        // the time, at a sixth per frame.
        m_nStart = e.m_anParam[kP2];
        m_nEnd = e.m_anParam[kP3];
        m_dProgress = e.m_anParam[kP2];
        m_dStep = RangeStep(e);
        break;
    case 6: case 14:
        m_nEnd = EffectTime(e);
        m_dStep = kTenthPerFrame;
        break;
    default: break;
    }
}

void cEffectInst::SetupScreen(short nIndex, BOOL bReversed)
{
    cEdTypedEffect* pEntry = bReversed ? static_cast<cEdTypedEffect*>(&g_Database.m_vScrEffectSpare.At(nIndex))
                                       : &g_Database.m_vScrEffect.At(nIndex);
    if (bReversed) {
        int* p = pEntry->m_anParam;
        // Type 1 swaps the pairs p2/p4 and p3/p5, and any other type swaps p2/p3.
        if (pEntry->m_nType == 1) {
            std::swap(p[kP2], p[kP4]);
            std::swap(p[kP3], p[kP5]);
        } else {
            std::swap(p[kP2], p[kP3]);
        }
    }
    Clear();
    m_nEffect = nIndex;
    m_pEntry = pEntry;
    m_bScreen = 1;
    const cEdTypedEffect& e = *pEntry;
    switch (e.m_nType) {
    case 1:
        m_dStep = kTenthPerFrame;
        m_nFirst = e.m_anParam[kP2];
        m_nSecond = e.m_anParam[kP3];
        break;
    // These types set only the step, so their progress starts at the 0 left by Clear.
    case 2: case 3: case 8: m_dStep = kTenthPerFrame; break;
    case 4: case 5: case 6: case 7: case 9: case 10: case 11: case 12: case 13:
        m_dProgress = e.m_anParam[kP2];
        m_dStep = RangeStep(e);
        break;
    default: break;
    }
}

void cEffectInst::CopyTemplate(short nIndex, BOOL bReversed)
{
    const cVector<cEffectInst>& table = m_bScreen ? (bReversed ? g_ScrEffectTemplateRev : g_ScrEffectTemplate)
                                                  : (bReversed ? g_CharaEffectTemplateRev : g_CharaEffectTemplate);
    // Assigning the template overwrites the whole instance, so the play settings are saved first
    // and restored afterwards, and m_nEffect is set again.
    const int nMode = m_nMode, bLoop = m_bLoop, bLeg = m_bReversedLeg, bScreen = m_bScreen;
    *this = table.At(nIndex);
    m_nEffect = nIndex;
    m_nMode = nMode;
    m_bLoop = bLoop;
    m_bReversedLeg = bLeg;
    m_bScreen = bScreen;
    m_nRestarts = 0;
}

void cEffectInst::Begin(short nIndex, int nMode, int bLoop, int bScreen)
{
    m_bScreen = bScreen;
    m_nMode = nMode;
    m_bLoop = bLoop;
    // Only mode 1 starts on the reversed leg; a round trip starts on the normal leg.
    m_bReversedLeg = nMode == kEffectReversed ? 1 : 0;
    CopyTemplate(nIndex, m_bReversedLeg);
}

void cEffectInst::Start(short nIndex, int nMode, int bLoop)
{
    Begin(nIndex, nMode, bLoop, 0);
}

void cEffectInst::StartScreen(short nIndex, int nMode, int bLoop)
{
    Begin(nIndex, nMode, bLoop, 1);
}

void cEffectInst::Restart()
{
    // Each restart of a round trip flips the leg, so the normal leg is followed by the reversed
    // one.
    if (m_nMode == kEffectRoundTrip) m_bReversedLeg = !m_bReversedLeg;
    CopyTemplate(m_nEffect, m_bReversedLeg);
}

int cEffectInst::EndPassed()
{
    // A looping effect always restarts. A round trip without looping restarts once, after its
    // normal leg, and ends after its reversed leg.
    if (m_bLoop || (m_nMode == kEffectRoundTrip && !m_bReversedLeg)) {
        Restart();
        return 0;
    }
    return 1;
}

int cEffectInst::StepChara()
{
    // The direction comes from the start and end values, and the end counts as passed only when
    // the progress goes strictly beyond m_nEnd. For example, from 0 to 255 at 4.25 per frame,
    // frame 60 reaches 255 and goes on, and frame 61 (259.25) ends the effect.
    if (m_nStart <= m_nEnd) {
        m_dProgress += m_dStep;
        if (m_dProgress <= m_nEnd) return 0;
    } else {
        m_dProgress -= m_dStep;
        if (m_dProgress >= m_nEnd) return 0;
    }
    return EndPassed();
}

int cEffectInst::Step(int nFrom, int nTo, double dStep)
{
    if (nFrom <= nTo) {
        m_dProgress += dStep;
        if (DoubleToInt(m_dProgress) <= nTo) return 0;
    } else {
        m_dProgress -= dStep;
        if (DoubleToInt(m_dProgress) >= nTo) return 0;
    }
    return EndPassed();
}

namespace {

void BuildTemplates(size_t nCount, void (cEffectInst::*setup)(short, BOOL), cVector<cEffectInst>* pNormal,
                    cVector<cEffectInst>* pReversed)
{
    // Both tables are refilled with fresh instances. Then entry i of the normal table is set up
    // from the table, and entry i of the reversed table from the spare copy.
    pNormal->assign(nCount, cEffectInst());
    pReversed->assign(nCount, cEffectInst());
    for (size_t i = 0; i < nCount; ++i) {
        ((*pNormal)[i].*setup)(static_cast<short>(i), FALSE);
        ((*pReversed)[i].*setup)(static_cast<short>(i), TRUE);
    }
}

}  // namespace

void BuildCharaEffectTemplates(cVector<cEffectInst>* pNormal, cVector<cEffectInst>* pReversed)
{
    BuildTemplates(g_Database.m_vCharaEffect.size(), &cEffectInst::SetupChara, pNormal, pReversed);
}

void BuildScrEffectTemplates(cVector<cEffectInst>* pNormal, cVector<cEffectInst>* pReversed)
{
    BuildTemplates(g_Database.m_vScrEffect.size(), &cEffectInst::SetupScreen, pNormal, pReversed);
}
