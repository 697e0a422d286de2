#include "sound_request.h"

#include "mainwnd.h"

// The system sounds take the first rows of the sound numbers; the database sounds follow.
constexpr int kSystemSoundRows = 16;

void RequestSE(int nSe)
{
    SendMessageA(g_hMainWnd, kMsgPlaySound, static_cast<WPARAM>(nSe), 0);
}

void RequestDbSE(short nSoundId)
{
    if (nSoundId == 0) return;
    SendMessageA(g_hMainWnd, kMsgPlaySound, static_cast<WPARAM>(nSoundId + kSystemSoundRows), 0);
}
