// Steps through timelines of picture numbers with durations in ticks, with loop, hold and
// jump markers. The Editor's previews and the Game's characters use it.
#pragma once

#include "containers.h"

// Frame values below 0 are markers.
enum {
    ANIME_HOLD = -1,  // back one frame: the previous picture stays
    ANIME_LOOP = -2,  // back to frame 0
    ANIME_JUMP = -3,  // start the animation whose number is in the frames field
};

struct ANIMEFRAME {
    int nValue;        // picture number or marker
    int nFrames;       // ticks the frame lasts; for ANIME_JUMP the animation to start
    int bNoInterrupt;  // while current, an animation change that is not forced is refused
};

class cAnimePlayer {
public:
    // Empties the list, rewinds to animation 0, frame 0, and copies src.
    void SetAnimations(const cVector<cVector<ANIMEFRAME>>& src);
    // Built-in tables: one timeline per pointer up to the null one, each up to and including
    // its first frame with a negative value. A null ppTable changes nothing.
    void SetAnimationTable(const ANIMEFRAME* const* ppTable);
    // Makes nAnime current at frame 0; unless bForce, refused (0) during a no-interrupt frame.
    int RestartAnime(int nAnime, BOOL bForce);
    // As RestartAnime, but an animation that is already current runs on (1).
    int SetAnime(int nAnime, BOOL bForce);
    // Advances one tick and returns the current frame's value; 0 with no animations.
    int Next();
    // The current frame's value; 0 with no animations.
    int GetValue() const;
    // Counts nTicks ticks of the current frame at once (a start part-way into a frame).
    void AddTicks(int nTicks) { m_nTick += nTicks; }

    int GetAnime() const { return m_nAnime; }
    int GetFrame() const { return m_nFrame; }

private:
    void Rewind();
    const ANIMEFRAME& CurrentFrame() const;

    cVector<cVector<ANIMEFRAME>> m_vAnimes;
    int m_nAnime = 0;
    int m_nFrame = 0;
    int m_nTick = 0;
};
