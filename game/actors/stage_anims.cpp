/*
 * Builds the per-effect frame tables from the Effect database, then plays them as cEffectAnim
 * items and draws Picture entries as cPictureInst items, both at stage positions shifted by the
 * scroll. BuildEffectFrames has to fill g_EffectFrames before effects are constructed, because
 * PreparePlayer copies the table for its effect once, at construction; an effect without a table
 * plays nothing. Effect pictures come from g_EffectSurface, two slots per entry. Picture surfaces
 * are appended by LoadStagePicture together with a row naming their file, and ReleaseStagePicture
 * erases the pair. Each Draw answers 1 when its item should be removed.
 */
#include "stage_anims.h"

#include <algorithm>

#include "blit.h"
#include "database.h"
#include "game_random.h"
#include "mainwnd.h"
#include "msgbox.h"
#include "report.h"
#include "run_anime.h"
#include "scene_stage.h"

cVector<cVector<ANIMEFRAME>> g_EffectFrames;
SurfaceVector g_EffectSurface;
PictureVector g_EffectBmpData;
SurfaceList g_PictureSurface;
PictureList g_PictureBmpData;

namespace {

const cEdEffect& EffectEntry(int nEffect)
{
    return g_Database.m_vEffect.At(nEffect);
}

// An effect number outside the database is reported once and then stands for entry 0.
short CheckedEffect(int nEffect)
{
    // Called only for the report that an out-of-range number triggers; the returned entry is
    // discarded.
    EffectEntry(nEffect);
    return static_cast<short>(nEffect >= 0 && nEffect < g_Database.m_vEffect.GetSize() ? nEffect : 0);
}

int Round(double d)
{
    // Rounds half away from zero, because the cast truncates toward zero: 2.5 becomes 3.0 and then
    // 3, and -2.5 becomes -3.0 and then -3.
    return static_cast<int>(d < 0.0 ? d - 0.5 : d + 0.5);
}

}  // namespace

void BuildEffectFrames(const cEdDatabase& db, cVector<cVector<ANIMEFRAME>>* pOut)
{
    pOut->clear();
    pOut->reserve(db.m_vEffect.size());
    for (const cEdEffect& effect : db.m_vEffect) {
        cVector<ANIMEFRAME> frames;
        // One extra slot for the end marker appended after the loop.
        frames.reserve(effect.m_vFrames.size() + 1);
        for (const cEdEffectFrame& frame : effect.m_vFrames) frames.push_back({frame.m_nFrame, frame.m_nTime * 6, 1});
        // The end marker makes the player answer kAnimeEnd after the last frame, which is how Draw
        // learns to return 1.
        frames.push_back({kAnimeEnd, 0, 1});
        pOut->push_back(frames);
    }
}

int EffectDisplaySize(int nSize, int nPercent)
{
    // The product is taken in 64 bits, so a large size times a percent cannot overflow an int. For
    // example, size 33 at 50 gives 16.5, which rounds to 17.
    return Round(static_cast<double>(static_cast<long long>(nPercent) * nSize) * 0.01);
}

int EffectFrameTime(int nEffect)
{
    long long nSum = 0;
    // Each frame time is scaled by 6 and summed in 64 bits. The sum is then clamped to 0..INT_MAX,
    // so negative totals give 0 and very long ones stop at the int limit.
    for (const cEdEffectFrame& frame : EffectEntry(nEffect).m_vFrames) nSum += static_cast<long long>(frame.m_nTime) * 6;
    return static_cast<int>(std::max(0LL, std::min<long long>(nSum, 0x7FFFFFFF)));
}

DDSURFACEDATA* EffectPicture(int nEffect)
{
    // Entry k uses slot 2(k - 1): effect 3 maps to slot 4. Effect 0 and negative numbers always
    // give null.
    const long long nIndex = 2LL * (nEffect - 1);
    if (nEffect < 1 || nIndex >= g_EffectSurface.GetSize()) return nullptr;
    return &g_EffectSurface[static_cast<size_t>(nIndex)];
}

cEffectAnim::cEffectAnim(int nEffect, double x, double y, int nWidth, int nHeight, BOOL bRunDuringHold)
    : m_nEffect(CheckedEffect(nEffect)),
      m_dX(x),
      m_dY(y),
      m_nWidth(nWidth),
      m_nHeight(nHeight),
      m_bScaled(nWidth != EffectEntry(m_nEffect).m_nWidth),
      m_bRunDuringHold(bRunDuringHold)
{
    PreparePlayer();
}

cEffectAnim::cEffectAnim(int nEffect, const BOX& a, const BOX& b, int nScale) : m_nEffect(CheckedEffect(nEffect))
{
    const cEdEffect& entry = EffectEntry(m_nEffect);
    const bool bEnlarge = entry.m_bAllowEnlarge && nScale > 1;
    m_bScaled = bEnlarge;
    m_nWidth = bEnlarge ? nScale * entry.m_nWidth : entry.m_nWidth;
    m_nHeight = bEnlarge ? nScale * entry.m_nHeight : entry.m_nHeight;
    BOX o = {0, 0, 0, 0};
    // Edges count as inside. When the boxes do not overlap, o stays all zero, and the effect
    // centres near stage position 0,0.
    if (a.nLeft <= b.nRight && b.nLeft <= a.nRight && a.nTop <= b.nBottom && b.nTop <= a.nBottom)
        o = {std::max(a.nLeft, b.nLeft), std::max(a.nTop, b.nTop), std::min(a.nRight, b.nRight),
             std::min(a.nBottom, b.nBottom)};
    // Centre of the overlap minus half the effect size. An overlap of 10..19 gives 10 + 5 = 15;
    // with a 32-dot effect the left edge lands at -1.
    m_dX = o.nLeft + ((o.nRight - o.nLeft + 1) >> 1) - (m_nWidth >> 1);
    m_dY = o.nTop + ((o.nBottom - o.nTop + 1) >> 1) - (m_nHeight >> 1);
    const int m = entry.m_bAllowEnlarge ? nScale : 1;
    // The span 8m + 1 with the shift 4m gives a jitter of -4m..4m. For m = 2, GameRand() % 17 - 8.
    // The test keeps the modulo away from a span that is not positive.
    const int nSpan = 8 * m + 1;
    if (nSpan > 0) {
        m_dX += GameRand() % nSpan - 4 * m;
        m_dY += GameRand() % nSpan - 4 * m;
    }
    PreparePlayer();
}

void cEffectAnim::PreparePlayer()
{
    // Frame tables not built for this database (or built for another) play nothing.
    static const cVector<ANIMEFRAME> kNoFrames(1, ANIMEFRAME{kAnimeEnd, 0, 1});
    // Effect numbers past the built tables fall back to a table that is only the end marker, so
    // the first Next ends the item.
    const cVector<ANIMEFRAME>& frames =
        m_nEffect < g_EffectFrames.GetSize() ? g_EffectFrames[static_cast<size_t>(m_nEffect)] : kNoFrames;
    // The player gets a single animation (index 0) holding a copy of the effect's frames,
    // restarted from its start.
    m_Player.SetAnimations(cVector<cVector<ANIMEFRAME>>(1, frames));
    m_Player.RestartAnime(0, TRUE);
}

int cEffectAnim::Draw(DDSURFACEDATA* lpDst, BOOL bHold)
{
    const cEdEffect& entry = EffectEntry(m_nEffect);
    // An entry with no frames is removed at once, before the player is touched.
    if (entry.m_vFrames.empty()) return 1;
    int v = 0;
    // During a hold, an item that does not run in holds keeps showing its current frame without
    // advancing.
    if (m_bRunDuringHold || !bHold) {
        v = m_Player.Next();
        if (v == kAnimeEnd) return 1;
    } else {
        v = m_Player.GetValue();
    }
    const cSceneStage& scene = *g_pStageScene;
    // Scroll is subtracted in double and the result truncated toward zero.
    const int x = static_cast<int>(m_dX - scene.m_ScrollX.dPos), y = static_cast<int>(m_dY - scene.m_ScrollY.dPos);
    DDSURFACEDATA* lpSrc = EffectPicture(m_nEffect);
    // v is the frame number, and frames sit side by side in the picture, so frame v starts at v
    // times the cell width. Scaled drawing stretches one entry-sized cell to the requested size.
    // Unscaled drawing copies a cell of the requested width.
    if (m_bScaled)
        DDBlt(lpDst, x, y, m_nWidth, m_nHeight, lpSrc, v * entry.m_nWidth, 0, entry.m_nWidth, entry.m_nHeight, 1);
    else
        DDBltRect(lpDst, x, y, m_nWidth, m_nHeight, lpSrc, v * m_nWidth, 0, 1);
    return 0;
}

void cPictureInst::Set(short nPicture, double x, double y, int nWidth, int nHeight, int nLayer, int nPercent,
                       int nDisplayMode, int nTime, BOOL bRunDuringHold)
{
    m_nPicture = nPicture;
    m_dX = x;
    m_dY = y;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_nLayer = nLayer;
    // The percent itself is not kept; only whether it differs from 100.
    m_bScaled = nPercent != 100;
    m_nDisplayMode = nDisplayMode;
    m_nTimeLeft = nTime;
    m_bRunDuringHold = bRunDuringHold;
}

int cPictureInst::Draw(DDSURFACEDATA* lpDst, BOOL bHold)
{
    // Mode 2 is timed: the counter drops on each draw unless held. With nTime 3, draws see 2, 1
    // and 0, all drawn, and the fourth draw sees -1 and answers 1.
    if (m_nDisplayMode == 2) {
        if (m_bRunDuringHold || !bHold) --m_nTimeLeft;
        if (m_nTimeLeft < 0) return 1;
    }
    const cSceneStage& scene = *g_pStageScene;
    const int x = static_cast<int>(m_dX) - static_cast<int>(scene.m_ScrollX.dPos);
    const int y = static_cast<int>(m_dY) - static_cast<int>(scene.m_ScrollY.dPos);
    // An item without a surface stays alive and draws nothing, while a timed one still counts
    // down.
    if (!m_lpSurface) return 0;
    if (m_bScaled)
        DDBlt(lpDst, x, y, m_nWidth, m_nHeight, m_lpSurface, 0, 0, m_lpSurface->nWidth, m_lpSurface->nHeight, 1);
    else
        DDBltRect(lpDst, x, y, m_nWidth, m_nHeight, m_lpSurface, 0, 0, 1);
    return 0;
}

DDSURFACEDATA* LoadStagePicture(short nPicture)
{
    const char* pszFile = g_Database.m_vPicture.At(nPicture).m_strPath.GetStr();
    PICTUREENTRY row = {};
    // lstrcpynA truncates the name to the buffer and always terminates it.
    lstrcpynA(row.szFileName, pszFile, sizeof(row.szFileName));
    row.bColorKey = 1;
    // The surface and its row are appended together, so both lists grow in step, and lpSD points
    // into a list node whose address does not move.
    g_PictureSurface.emplace_back();
    g_PictureBmpData.push_back(row);
    DDSURFACEDATA* lpSD = &g_PictureSurface.back();
    if (DDCreateOffScreenFromFile(lpSD, pszFile, 1, g_DD.nBitsPerPixel, 0, 0, 0, 0, 0, 0) == kSurfaceOk) return lpSD;
    // On failure the just-added surface and row are erased again before the message, the log entry
    // and the close request, so null leaves no entry behind.
    DDEraseSurface(g_PictureSurface, g_PictureBmpData, lpSD);
    ErrorMsgf("%s 読み込み失敗！", pszFile);
    WriteDebugLogf("%s 読み込み失敗！", pszFile);
    RequestMainWindowClose();
    return nullptr;
}

void ReleaseStagePicture(DDSURFACEDATA* lpSD)
{
    // Removes the surface together with its row from the paired lists.
    DDEraseSurface(g_PictureSurface, g_PictureBmpData, lpSD);
}
