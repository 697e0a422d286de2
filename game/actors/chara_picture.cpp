// Which frame of its animation and of its picture sheet a character shows, and the HP and
// SP gauges drawn over it after a change.
#include "blit.h"
#include "character.h"
#include "colour_anim.h"
#include "database.h"
#include "pic_source.h"
#include "system.h"

namespace {

constexpr int kSysPicGauges = 49;
constexpr int kGaugeWidth = 50;
constexpr int kGaugeMarkerFrames = 60;  // the marker shrinks to nothing over these

}  // namespace

int cChara::CurrentAnimeValue(BOOL bHold)
{
    if (!bHold) {
        m_Anime.Next();
        for (auto it = m_RunAnimes.begin(); it != m_RunAnimes.end();) {
            if (it->bStopped) {
                ++it;
            } else if (it->player.Next() == kAnimeEnd) {
                it = m_RunAnimes.erase(it);
            } else {
                --it->nRemaining;
                ++it;
            }
        }
    }
    if (m_RunAnimes.empty()) return m_Anime.GetValue();

    // Untimed entries (the newest first) show until a timed one is chosen; among timed
    // entries the one with the least time left, and once one has run out, the one that ran
    // out last.
    const RUNANIME* pBest = nullptr;
    int m = 2147483647;
    bool bFound = false;
    for (const RUNANIME& r : m_RunAnimes) {
        if (r.bStopped) continue;
        if (bFound) {
            if (r.nRemaining <= 0 && m <= 0 && r.nRemaining > m) {
                m = r.nRemaining;
                pBest = &r;
            }
        } else if (r.bTimed) {
            if (r.nRemaining <= 0 && m <= 0) {
                bFound = true;
                m = r.nRemaining;
                pBest = &r;
            } else if (r.nRemaining < m) {
                m = r.nRemaining;
                pBest = &r;
            }
        } else if (!pBest) {
            m = 2147483647;
            pBest = &r;
        }
    }
    return pBest ? pBest->player.GetValue() : m_Anime.GetValue();
}

int cChara::GetFrameOffset(PICSRC* pSrc)
{
    pSrc->bTint = 0;
    int n = m_Entry.m_nGraphicOffset;
    const cEdAnimeSet& set = g_Database.m_vAnimeSet.At(m_Entry.m_nAnimeSet);
    if (m_Entry.m_nFly) n += set.m_nFlyShift;
    if (m_Entry.m_bBlock) n += set.m_nBlockShift;
    if (m_Entry.m_nInvincible) {
        n += set.m_nInvincibleShift;
        const int e = m_Entry.m_nInvincibleFx;
        if (DDIsDirect3D() && g_System.m_bInvincibleEffect && e >= 1 && e <= kAnimColourCount) {
            pSrc->bTint = 1;
            pSrc->nTintColour = static_cast<int>(g_AnimColours[e - 1].dwColour);
            pSrc->nTintOp = g_AnimColours[e - 1].nColourOp;
        }
    }
    return n;
}

void cChara::DrawHpGauge(DDSURFACEDATA* lpDst)
{
    DrawGauge(lpDst, &m_HPGauge, FALSE);
}

void cChara::DrawSpGauge(DDSURFACEDATA* lpDst)
{
    DrawGauge(lpDst, &m_SPGauge, TRUE);
}

void cChara::DrawGauge(DDSURFACEDATA* lpDst, GAUGEVIEW* g, BOOL bSp)
{
    if (g->nCounter <= 0 || m_bDead) return;
    DDSURFACEDATA* lpPic = SysPicture(kSysPicGauges);
    if (lpPic) {
        // A tall gauge picture keeps its rows 2 dots apart from row 208.
        const bool bTall = lpPic->nHeight > 208;
        const int nBase = bTall ? 208 : 128, nStep = bTall ? 2 : 16, nLoss = bTall ? 214 : 176;
        const int sx = bSp ? 64 : 0;
        const int x = m_rcScreen.left + m_nPicW / 2 - kGaugeWidth / 2;
        const int y = m_rcScreen.top - (bSp ? 7 : 3);
        DDBltRect(lpDst, x, y, kGaugeWidth, 2, lpPic, sx, nBase, 1);
        DDBltRect(lpDst, x, y, g->nBar, 2, lpPic, sx, nBase + (g->nBar <= 16 ? 2 : 1) * nStep, 1);
        if (g->dMarker >= 0) {
            const int w = static_cast<int>(g->dMarker);
            DDBltRect(lpDst, x + g->nBar - w, y, w, 2, lpPic, sx, nBase + 4 * nStep, 1);
        } else {
            DDBltRect(lpDst, x + g->nBar, y, static_cast<int>(-g->dMarker), 2, lpPic, sx, nLoss, 1);
        }
    }
    if (--g->nCounter < kGaugeMarkerFrames) g->dMarker = 0.0;
    else g->dMarker -= g->dMarkerStep;
}
