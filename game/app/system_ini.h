// System.ini: the player's display settings, a hand-written text file in the Game's folder,
// and the rules that turn them into the screen mode.
#pragma once

#include <windows.h>

#include <cstddef>

#include "system.h"

struct SYSTEMINI {
    int nDirect3D;            // non-zero: Direct3D 9, else DirectDraw 7
    int nWindowMode;          // non-zero: window
    int nBpp;                 // 0: automatic
    int nVSync;               // 0 off, 1 on, 2 or more automatic
    int nShowFps;
    char szFreeStage[MAX_PATH];
};

extern SYSTEMINI g_SystemIni;

// The defaults of the System record's six items.
void GetSystemIniDefaults(SYSTEMINI* pOut, const cVector<cEdSysIniItem>& items);
// Reads the file's bytes (a carriage return ends a value; a name or value past 2047 bytes
// is ignored; numbers are clamped to int); 1 when the "Exit" line (or a NUL byte, or the read limit) ended
// the read, 0 otherwise. Values read stay in pOut either way.
int ReadSystemIniBytes(const char* pData, size_t nSize, SYSTEMINI* pOut, const cVector<cEdSysIniItem>& items);
// 0 when the file cannot be read.
int ReadSystemIni(const char* pszPath, SYSTEMINI* pOut, const cVector<cEdSysIniItem>& items);

// What the screen-mode rules look at besides the file's four numbers.
struct SCREENMODEINPUT {
    int nDirect3D, nWindowMode, nBpp, nVSync;
    int nColorMode;     // the System record's: 0 = 256 colours with palette
    int nProcessors;
    int nDesktopBpp;
    int nWindowsMajor;  // 6 = Vista
    int nCmdShow;       // the show command the Game was started with
};

struct SCREENMODE {
    int nDirect3D;
    int bWindowed;
    int nBpp;
    int nVSync;
    int nShowCmd;
    const char* pszError;  // null: the mode is valid; else the text of the refusal box
};

SCREENMODE ComputeScreenMode(const SCREENMODEINPUT& in);
