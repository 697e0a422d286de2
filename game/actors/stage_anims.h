// Effect animations and pictures over the stage: an Effect database entry played as a frame
// animation, and a Picture database entry shown, each at a stage position and following the
// scroll. The stage draws every item each frame and removes it when its draw answers 1.
#pragma once

#include <windows.h>

#include "animeplayer.h"
#include "surface.h"

// A box in stage dots, edges included.
struct BOX {
    int nLeft, nTop, nRight, nBottom;
};

class cEffectAnim {
public:
    // At a position and size worked out by the caller (the effect command).
    cEffectAnim(int nEffect, double x, double y, int nWidth, int nHeight, BOOL bRunDuringHold);
    // A hit between two objects: centred on their overlap, enlarged by the attacker's scale
    // when the entry allows it, with a random jitter of up to 4 dots per scale step.
    cEffectAnim(int nEffect, const BOX& a, const BOX& b, int nScale);

    // 1 when the animation has ended (or the entry has no frames).
    int Draw(DDSURFACEDATA* lpDst, BOOL bHold);

    short m_nEffect = 0;
    double m_dX = 0.0, m_dY = 0.0;
    int m_nWidth = 0, m_nHeight = 0;
    int m_bScaled = 0;
    cAnimePlayer m_Player;
    int m_bRunDuringHold = 0;

private:
    void PreparePlayer();
};

class cPictureInst {
public:
    void Set(short nPicture, double x, double y, int nWidth, int nHeight, int nLayer, int nPercent, int nDisplayMode,
             int nTime, BOOL bRunDuringHold);
    // 1 when a timed picture has run out (the owner then releases its surface).
    int Draw(DDSURFACEDATA* lpDst, BOOL bHold);

    short m_nPicture = 0;
    double m_dX = 0.0, m_dY = 0.0;
    int m_nWidth = 0, m_nHeight = 0;
    int m_bScaled = 0;
    int m_nLayer = 0;  // 1: in front of the characters
    int m_nDisplayMode = 0;
    int m_nTimeLeft = 0;
    int m_bRunDuringHold = 0;
    DDSURFACEDATA* m_lpSurface = nullptr;  // in g_PictureSurface
};

// Per Effect entry its frame animation: {frame, time x 6} per frame, then the end marker.
extern cVector<cVector<ANIMEFRAME>> g_EffectFrames;
class cEdDatabase;
void BuildEffectFrames(const cEdDatabase& db, cVector<cVector<ANIMEFRAME>>* pOut);
// An effect's drawn size at a percentage: size x percent x 0.01, rounded half away from 0.
int EffectDisplaySize(int nSize, int nPercent);
// The Effect entry's frames in 1/60 s: what a blocking effect waits.
int EffectFrameTime(int nEffect);

// The stage's effect pictures: entry k (from 1) at 2(k - 1), its pixel copy after it.
extern SurfaceVector g_EffectSurface;
extern PictureVector g_EffectBmpData;
// The pictures of the picture command, with their rows (file names); lists, so that the
// addresses the device restore keeps stay valid while pictures come and go.
extern SurfaceList g_PictureSurface;
extern PictureList g_PictureBmpData;
// The effect picture of an entry, or null when the stage has none for it.
DDSURFACEDATA* EffectPicture(int nEffect);
// Loads the Picture entry's file as the last picture surface. A file that cannot be loaded
// shows "<file> 読み込み失敗！", closes the Game and leaves nothing behind: null then.
DDSURFACEDATA* LoadStagePicture(short nPicture);
// Releases a picture surface with its row.
void ReleaseStagePicture(DDSURFACEDATA* lpSD);
