/*
 * Manages the Game's replay slots. Each new try moves the current recording and its start snapshot
 * into the previous slot. A free numbered file name is proposed for saving. Saving and opening
 * each have two sides: the game thread turns F1/F2 or an open request into an AskWindowThread
 * message, and the window thread's handlers show the file dialogs and write or read the file. The
 * same globals g_Replay, g_PrevReplay and their snapshots are touched by the code of both sides.
 */
#include "replay_requests.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "actor_globals.h"
#include "circle.h"
#include "filedialogs.h"
#include "game_globals.h"
#include "game_wnd.h"
#include "input.h"
#include "mainwnd.h"
#include "msgbox.h"
#include "paths.h"
#include "scene.h"
#include "sound_request.h"
#include "system.h"
#include "version.h"

namespace {

const char kReplayFolder[] = "user_data\\rpl4\\";
// The title menu's replay entry: the stage plays a replay.
const int kMenuReplay = 4;
// While an empty slot's key stays down, the refusal sound plays at most once per this many calls.
const int kRefusalFrames = 60;

// Frames before an empty slot is refused with a sound again.
int s_nRefusalWait = 0;

// The extension is "rpl4_" followed by kBuildVersion in decimal, so the save filter and default
// extension follow the build.
std::string ReplayExt()
{
    char szExt[32];
    snprintf(szExt, sizeof(szExt), "rpl4_%d", kBuildVersion);
    return szExt;
}

}  // namespace

void RotateReplaySlots(int nSeed)
{
    // The previous slot and snapshot must be copied before the current ones are overwritten; the
    // new snapshot is the progress at the start of this try.
    g_PrevReplay = g_Replay;
    g_PrevStageStartSave = g_StageStartSave;
    g_StageStartSave = g_SaveData;
    g_Replay.Reset();
    g_Replay.m_nSeed = nSeed;
}

void ProposeReplayName(char* pszOut, const char* pszStagePath)
{
    pszOut[0] = '\0';
    char szName[MAX_PATH];
    // An empty or over-long stage path, or a failed extension change, leaves pszOut empty.
    if (!pszStagePath[0] || strlen(pszStagePath) >= MAX_PATH || !ChangeExt(szName, pszStagePath, ReplayExt().c_str()))
        return;
    PathToFileName(szName);
    char szPath[MAX_PATH];
    if (snprintf(szPath, sizeof(szPath), "%s%s", kReplayFolder, szName) >= MAX_PATH) return;
    char szCandidate[MAX_PATH] = "";
    // Setting i and j to 9 ends both loops at the first free name. For example, if _00 exists and
    // _01 does not, the result is _01. When none is free, szCandidate keeps the last name made,
    // _88.
    for (int i = 0; i <= 8; ++i) {
        for (int j = 0; j <= 8; ++j) {
            if (!MakeNumberedName(szCandidate, szPath, i, j)) return;
            if (GetFileAttributesA(szCandidate) == INVALID_FILE_ATTRIBUTES) {
                i = j = 9;  // the first free name
            }
        }
    }
    // Only the file name is returned, because the dialog is given the folder separately.
    PathToFileName(szCandidate);
    lstrcpynA(pszOut, szCandidate, MAX_PATH);
}

BOOL SelectReplaySavePath(char* pszOut, const char* pszStagePath)
{
    ProposeReplayName(pszOut, pszStagePath);
    const std::string ext = ReplayExt();
    const std::string filter = "ReplayFile ( *." + ext + " )";
    const std::string pattern = "*." + ext;
    return SaveFileDialog(GetActiveWindow(), pszOut, kReplayFolder, "保存先のファイル選択", filter.c_str(),
                          pattern.c_str(), ext.c_str(), TRUE);
}

int RequestReplaySave()
{
    // Saving is off while replaying (the title's replay choice) and when the System keeps no
    // replay keys.
    if (g_SceneManager.m_nMenuChoice == kMenuReplay || !g_System.m_bReplayKeys) return 0;
    // The countdown runs on every call that passes the first check, whether or not a key is down.
    if (s_nRefusalWait > 0) --s_nRefusalWait;
    int nSlot;
    // F1 is tested before F2, so with both keys down the current slot is chosen.
    if (IsKeyDown(VK_F1)) nSlot = 0;
    else if (IsKeyDown(VK_F2)) nSlot = 1;
    else return 0;
    // An empty slot is refused here without asking the window thread.
    if ((nSlot == 0 ? g_Replay : g_PrevReplay).IsEmpty()) {
        if (s_nRefusalWait <= 0) {
            RequestSE(kSeRefusal);
            s_nRefusalWait = kRefusalFrames;
        }
        return 0;
    }
    RequestSE(kSeDecide);
    // The slot travels as wParam. SaveReplayRequest reads 1 as the previous slot and any other
    // value as the current one.
    AskWindowThread(kMsgSaveReplay, static_cast<WPARAM>(nSlot));
    return 1;
}

int RequestReplayOpen()
{
    return AskWindowThread(kMsgChooseReplay, 0);
}

int OpenReplayFile(const char* pszPath, cString* pstrError)
{
    // On any failure the function returns before the load path is recorded.
    switch (g_Replay.LoadReplay(pszPath, &g_Stage, &g_StageLoaded, &g_SaveData)) {
    case kReplayLoaded: break;
    case kReplayMissing: pstrError->Format("リプレイファイル %s の読み込みに失敗しました！", pszPath); return 0;
    case kReplayDamaged: pstrError->Format("リプレイファイル %s が破損しています！", pszPath); return 0;
    case kReplayNoPlayer:
        pstrError->Format("リプレイファイル %s は主人公が配置されていないのでプレイできません！", pszPath);
        return 0;
    }
    // Every restart of the replay reads it again from here.
    g_Stage.m_strLoadPath = pszPath;
    return 1;
}

int OpenReplayRequest(WPARAM)
{
    char szPath[MAX_PATH] = "";
    if (!OpenFileDialog(g_hMainWnd, szPath, MAX_PATH, "user_data\\rpl4", "リプレイファイルの選択",
                        "ReplayFile ( *.rpl4_* )", "rpl4_*", FALSE, nullptr))
        return 0;
    cString path(szPath);
    // The chosen path is made relative before it is kept as the load path for restarts.
    MakeRelativePathStr(path);
    cString strError;
    if (OpenReplayFile(path.GetStr(), &strError)) return 1;
    ErrorMsgf("%s", strError.GetStr());
    return 0;
}

int SaveReplayRequest(WPARAM wParam)
{
    char szPath[MAX_PATH];
    // The proposed name always comes from g_SaveData's stage stem, whichever slot is being saved.
    if (!SelectReplaySavePath(szPath, g_SaveData.m_strStageStem.GetStr())) return 0;
    const bool bPrevious = wParam == 1;
    cReplayInput& input = bPrevious ? g_PrevReplay : g_Replay;
    // Each slot is saved with the snapshot taken at its own start, so a previous try is not paired
    // with the current progress.
    cSaveData& start = bPrevious ? g_PrevStageStartSave : g_StageStartSave;
    if (!input.SaveReplay(szPath, &g_Stage, &g_StageLoaded, &start)) {
        // Nothing is left of the file; the play goes on.
        ErrorMsgf("リプレイファイル %s の保存に失敗しました！", szPath);
        return 0;
    }
    return 1;
}
