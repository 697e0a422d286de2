/*
 * Plays a chosen Bgm database entry's file through the global music player and reports a failure
 * to load or play it.
 */
#include "bgm_preview.h"

#include "database.h"
#include "editor_globals.h"
#include "msgbox.h"

void PlayBgmEntry(int nIndex)
{
    if (nIndex <= 0 || nIndex >= g_Database.m_vBgm.GetSize()) return;
    const char* pszFile = g_Database.m_vBgm.At(nIndex).m_strPath.GetStr();
    if (!g_Music.SetFile(0, pszFile) || !g_Music.Play(0, 0, TRUE, FALSE, TRUE)) ErrorMsgf("読み込み失敗！");
}
