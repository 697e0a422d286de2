// The Ogg Vorbis player library Vox.dll, loaded at run time. Its export "CreateVox" (no
// arguments) makes a player object whose first word points to its table of operations; each
// operation takes the object itself first.
#pragma once

#include <windows.h>

struct VOXPLAYER;

struct VOXOPS {
    // 0: opens the file (Shift-JIS path); true when it is ready to play.
    bool(__stdcall* Load)(VOXPLAYER* pSelf, const char* pszFile);
    // 1: plays the loaded file from its start.
    void(__stdcall* Play)(VOXPLAYER* pSelf);
    // 2: stops playing; the next Play starts from the beginning.
    void(__stdcall* Stop)(VOXPLAYER* pSelf);
    // 3: stops and forgets the file and the loop count (called before every Load).
    void(__stdcall* Reset)(VOXPLAYER* pSelf);
    // 4: how many times the file plays again after its end; VOX_LOOP_ENDLESS for ever.
    void(__stdcall* SetLoopCount)(VOXPLAYER* pSelf, int nCount);
    // 5: true from Play until the last pass has been heard or Stop.
    bool(__stdcall* IsPlaying)(VOXPLAYER* pSelf);
    // 6: how many times playback reached the end of the file since Play.
    int(__stdcall* GetPassesPlayed)(VOXPLAYER* pSelf);
    void* pReserved[2];  // 7, 8: unused
    // 9: stops and destroys the object.
    void(__stdcall* Release)(VOXPLAYER* pSelf);
};

struct VOXPLAYER {
    const VOXOPS* pOps;
};

const int VOX_LOOP_ENDLESS = 0x7FFFFFFF;

extern "C" typedef VOXPLAYER* (*CREATEVOX)();
