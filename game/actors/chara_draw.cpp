// Drawing a character: its picture through the handler of its running character effect,
// the mark over it, and the dying character's last frames.
#include "blit.h"
#include "chara_effects.h"
#include "character.h"
#include "database.h"
#include "pic_source.h"
#include "stage_values.h"

namespace {

constexpr int kSysPicMarkTwin = 44;

}  // namespace

void cChara::BuildPicSource(PICSRC& src, int nValue)
{
    // The screen rectangle is refreshed first, because the effect handlers draw at its left and
    // top.
    UpdateScreenRect();
    src = PICSRC();
    const int f = GetFrameOffset(&src);
    PicSource(src, 1, m_Entry.m_nGraphicSet, m_nSetup, f, this, nValue);
}

int cChara::RunCharaEffect(DDSURFACEDATA* lpDst, const PICSRC* pSrc, BOOL bHold)
{
    // Effect 0 means none, so it falls to kind 0 and the picture is drawn plainly.
    const int nKind = m_CharaEffect.m_nEffect ? g_Database.m_vCharaEffect.At(m_CharaEffect.m_nEffect).m_nType : 0;
    // The handler answers 1 once the effect has ended; only then is the effect cleared.
    if (!RunCharaEffectHandler(nKind, *this, lpDst, pSrc, bHold)) return 0;
    m_CharaEffect.m_nEffect = 0;
    return 1;
}

void cChara::Draw(DDSURFACEDATA* lpDst, BOOL bHold)
{
    const int v = CurrentAnimeValue(bHold);
    // A transparent character draws nothing but still advances its effect, so the effect keeps
    // time.
    if (m_Entry.m_bTransparent) {
        StepCharaEffect(bHold);
        return;
    }
    PICSRC src;
    BuildPicSource(src, v);
    RunCharaEffect(lpDst, &src, bHold);
    DrawMark(lpDst);
}

int cChara::StepCharaEffect(BOOL bHold)
{
    return RunCharaEffect(nullptr, nullptr, bHold);
}

int cChara::DrawCharaEffect(DDSURFACEDATA* lpDst, BOOL bHold)
{
    PICSRC src;
    BuildPicSource(src, 0);
    // A computer character has finished dying once it has no effect or its effect has just ended.
    if (m_bCom) return m_CharaEffect.m_nEffect == 0 || RunCharaEffect(lpDst, &src, bHold);
    if (m_CharaEffect.m_nEffect) {
        RunCharaEffect(lpDst, &src, bHold);
        return 0;
    }
    // A player stays one more second.
    if (bHold) return 0;
    // At 60 fps, for example, this answers 1 on the 61st call that is not held.
    return ++m_nDeadFrames > g_StageValues.nFps ? 1 : 0;
}

void cChara::DrawMark(DDSURFACEDATA* lpDst)
{
    if (m_Entry.m_nMarkShow != 1 || m_Entry.m_nMark < 0) return;
    const int m = m_Entry.m_nMark;
    // Marks are laid out 15 to a column. For example, mark 17 reads column 1 and row 2, at (32,
    // 64).
    const int sx = (m / 15) * 32, sy = (m % 15) * 32;
    const int x = m_rcScreen.left, y = m_rcScreen.top;
    // At scale 1 the mark is copied at 32 x 32; when enlarged, it is stretched from the twin
    // picture to the character's picture size.
    if (Scale() <= 1) DDBltRect(lpDst, x, y, 32, 32, SysPicture(kSysPicMarks), sx, sy, 1);
    else DDBlt(lpDst, x, y, m_nPicW, m_nPicH, SysPicture(kSysPicMarkTwin), sx, sy, m_nBasePicW, m_nBasePicH, 1);
}
