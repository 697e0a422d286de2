/*
 * Holds a list of timelines and plays one at a time. Next counts ticks of the current frame; when
 * they reach its duration it moves to the next frame and applies any marker there at once, so a
 * marker frame is never returned as a picture. RestartAnime and SetAnime switch timelines, subject
 * to the current frame's no-interrupt flag.
 */
#include "animeplayer.h"

void cAnimePlayer::Rewind()
{
    m_nAnime = 0;
    m_nFrame = 0;
    m_nTick = 0;
}

void cAnimePlayer::SetAnimations(const cVector<cVector<ANIMEFRAME>>& src)
{
    m_vAnimes.clear();
    Rewind();
    m_vAnimes = src;
}

void cAnimePlayer::SetAnimationTable(const ANIMEFRAME* const* ppTable)
{
    if (!ppTable) return;
    m_vAnimes.clear();
    Rewind();
    for (; *ppTable; ++ppTable) {
        cVector<ANIMEFRAME> timeline;
        for (const ANIMEFRAME* pFrame = *ppTable;; ++pFrame) {
            timeline.push_back(*pFrame);
            if (pFrame->nValue < 0) break;
        }
        m_vAnimes.push_back(timeline);
    }
}

const ANIMEFRAME& cAnimePlayer::CurrentFrame() const
{
    return m_vAnimes.At(m_nAnime).At(m_nFrame);
}

int cAnimePlayer::RestartAnime(int nAnime, BOOL bForce)
{
    if (!bForce && CurrentFrame().bNoInterrupt) return 0;
    m_nAnime = nAnime;
    m_nFrame = 0;
    m_nTick = 0;
    return 1;
}

int cAnimePlayer::SetAnime(int nAnime, BOOL bForce)
{
    if (nAnime == m_nAnime) return 1;
    return RestartAnime(nAnime, bForce);
}

int cAnimePlayer::Next()
{
    if (m_vAnimes.empty()) return 0;
    // Example with frames {5,3},{7,2},{HOLD}: calls return 5, 5, 7, 7, 7, …, and every second tick
    // the hold sends frame 2 back to frame 1.
    if (++m_nTick >= CurrentFrame().nFrames) {
        m_nTick = 0;
        // A timeline that ends without a marker stays on its last frame.
        const int nLast = m_vAnimes.At(m_nAnime).GetSize() - 1;
        if (m_nFrame < nLast) ++m_nFrame;
        const ANIMEFRAME& frame = CurrentFrame();
        switch (frame.nValue) {
        case ANIME_JUMP: RestartAnime(frame.nFrames, TRUE); break;
        case ANIME_LOOP: m_nFrame = 0; break;
        case ANIME_HOLD:
            // A hold marker at frame 0 has no previous frame to show.
            if (m_nFrame > 0) --m_nFrame;
            break;
        default: break;
        }
    }
    return GetValue();
}

int cAnimePlayer::GetValue() const
{
    if (m_vAnimes.empty()) return 0;
    return CurrentFrame().nValue;
}
