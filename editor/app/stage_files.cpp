/*
 * SaveStage first warns when no player is placed and calls RemoveExtraPlayers, then takes one of
 * two paths: overwriting a path that already has this build's extension goes to SaveInPlace, and
 * everything else goes to SaveUnderChosenName, which asks for a name and may then move or delete
 * an older build's file. Both paths put the wait window around the write and clear m_bStageChanged
 * only after g_Stage.Save succeeds, so a failed save leaves the stage marked changed. OpenStage
 * resets the undo history only after a successful load. The palette functions report a failure
 * through ErrorMsgf and return 0.
 */
#include "stage_files.h"

#include <cstdio>
#include <string>

#include "editor_globals.h"
#include "editor_records.h"
#include "inputdlg.h"
#include "filedialogs.h"
#include "msgbox.h"
#include "palette.h"
#include "paths.h"
#include "project_paths.h"
#include "prjoption.h"
#include "stage.h"
#include "stage_edit_state.h"
#include "stage_load.h"
#include "version.h"

namespace {

const char kStageFolder[] = "data\\stg4";
const char kStagePaletteFolder[] = "data\\plt4";
const char kSaveTitle[] = "保存先のファイルの選択";
const char kOpenTitle[] = "読み込むファイルの選択";
const char kPaletteFilter[] = "StagePaletteFile ( *.plt4 )";
const char kPalettePattern[] = "*.plt4";

HWND OwnerWindow(cDlg* pOwner)
{
    return pOwner ? pOwner->GetHwnd() : nullptr;
}

std::string FileNameOf(const char* pszPath)
{
    // FindFileNamePos gives the offset of the name part, so data\stg4\a.x gives a.x, which is then
    // joined to another folder.
    return pszPath + FindFileNamePos(pszPath);
}

// Paths compared without their extensions and case: the same stage of another build.
bool SameStageName(cString oldPath, cString newPath)
{
    // Both arguments are copies, so stripping their extensions leaves the caller's paths intact;
    // data\a.old and DATA\A.new then compare equal.
    RemoveExtStr(oldPath);
    RemoveExtStr(newPath);
    return lstrcmpiA(oldPath.GetStr(), newPath.GetStr()) == 0;
}

void ReportSaveFailure(const char* pszPath)
{
    ErrorMsgf("ステージファイル %s の保存に失敗しました！", pszPath);
}

// The stage file of an older build that was just saved again with this build's extension.
void HandleOldBuildFile(const char* pszOldPath)
{
    // m_nOldStageFile decides what happens to the older file: 0 moves it into kOldStageFolder,
    // replacing a file of the same name there; 2 deletes it; any other value leaves it where it
    // is.
    switch (g_PrjOption.m_nOldStageFile) {
    case 0: {
        CreateDirectoryA(kOldStageFolder, nullptr);
        const std::string moved = kOldStageFolder + FileNameOf(pszOldPath);
        MoveFileExA(pszOldPath, moved.c_str(), MOVEFILE_COPY_ALLOWED | MOVEFILE_REPLACE_EXISTING);
        break;
    }
    case 2: DeleteFileA(pszOldPath); break;
    default: break;
    }
}

// The previous file is copied to data\work\ first, so that a save cut short by a crash can
// be repaired at the next load; the write itself replaces the file only when it is whole.
int SaveInPlace(cDlg* pOwner)
{
    cStageEditState& state = StageEditState;
    // When nothing changed there is nothing to write, and the call counts as a success.
    if (!state.m_bStageChanged) return 1;
    const char* pszPath = state.m_strStagePath.GetStr();
    ShowWaitMessage(pOwner, &g_ModelessList, "ステージを保存しています...", "ステージの保存", nullptr, 0, TRUE);
    CreateDirectoryA(kWorkFolder, nullptr);
    const std::string backup = kWorkFolder + FileNameOf(pszPath);
    // A failed copy, for example of a file that does not exist yet, does not stop the save; it
    // only means no backup needs removing afterwards.
    const bool bBackup = CopyFileA(pszPath, backup.c_str(), FALSE) != 0;
    const int bSaved = g_Stage.Save(pszPath);
    // The backup is deleted only after a good write; after a failed write it stays in kWorkFolder.
    if (bSaved && bBackup && !DeleteFileA(backup.c_str())) DebugMsgf("バックアップファイルの削除に失敗しました！");
    CloseWaitMessage();
    if (!bSaved) {
        ReportSaveFailure(pszPath);
        return 0;
    }
    state.m_bStageChanged = 0;
    return 1;
}

int SaveUnderChosenName(cDlg* pOwner, BOOL bOverwrite)
{
    cStageEditState& state = StageEditState;
    const cString oldPath = state.m_strStagePath;
    char szPath[MAX_PATH] = "";
    // A name is proposed only when overwriting an existing path, and it is that path with this
    // build's extension; otherwise the dialog opens with an empty name.
    const bool bPropose = !oldPath.IsEmpty() && bOverwrite;
    if (bPropose) ChangeExt(szPath, oldPath.GetStr(), CurrentStageExt());
    char szFilter[64], szPattern[64];
    snprintf(szFilter, sizeof(szFilter), "StageFile ( *.%s )", CurrentStageExt());
    snprintf(szPattern, sizeof(szPattern), "*.%s", CurrentStageExt());
    // Cancelling returns 0 without touching the stage, its path or its changed flag.
    if (!SaveFileDialog(OwnerWindow(pOwner), szPath, "data\\stg4\\", kSaveTitle, szFilter, szPattern,
                        CurrentStageExt(), bPropose))
        return 0;
    ShowWaitMessage(pOwner, &g_ModelessList, "ステージを保存しています...", "ステージの保存", nullptr, 0, TRUE);
    const int bSaved = g_Stage.Save(szPath);
    CloseWaitMessage();
    if (!bSaved) {
        ReportSaveFailure(szPath);
        return 0;
    }
    cString newPath(szPath);
    // The stored path is made relative, like the one OpenStage records, so both are kept in the
    // same form.
    MakeRelativePathStr(newPath);
    state.m_strStagePath = newPath;
    // The old file counts as an older build's only when it had another extension and the chosen
    // name differs from it only by extension; a save under a new name leaves the old file alone.
    if (bPropose && !IsExt(oldPath.GetStr(), CurrentStageExt()) && SameStageName(oldPath, newPath))
        HandleOldBuildFile(oldPath.GetStr());
    state.m_bStageChanged = 0;
    return 1;
}

}  // namespace

const char* CurrentStageExt()
{
    static char szExt[16] = "";
    // The extension is built on the first call and kept in the static buffer; every later call
    // returns the same pointer.
    if (!szExt[0]) snprintf(szExt, sizeof(szExt), "%s_%d", kStageExt, kBuildVersion);
    return szExt;
}

int OpenStage(cDlg* pOwner)
{
    char szPath[MAX_PATH] = "";
    if (!OpenFileDialog(OwnerWindow(pOwner), szPath, sizeof(szPath), kStageFolder, kOpenTitle,
                        "StageFile ( *.stg4_* )", "stg4_*", FALSE, nullptr))
        return 0;
    ShowWaitMessage(pOwner, &g_ModelessList, "ステージを読み込んでいます...", "ステージの読み込み", nullptr, 0, TRUE);
    MakeRelativePath(szPath);
    const int bLoaded = LoadStage(szPath, FALSE, nullptr);
    CloseWaitMessage();
    if (!bLoaded) return 0;
    // The previous stage's history no longer fits the new grids, so it is emptied; because this
    // happens only after a successful load, a failed load keeps the old stage and its history.
    StageEditState.ClearHistory();
    StageEditState.m_bStageOpen = 1;
    StageEditState.m_strStagePath.Set(szPath);
    return 1;
}

int SaveStage(cDlg* pOwner, BOOL bOverwrite)
{
    // The warning does not stop the save.
    if (!g_Stage.HasPlayer())
        MsgBox(OwnerWindow(pOwner), "まだプレイヤーが配置されていないので遊ぶことはできません！", "警告", MB_OK);
    // This runs before either save path, so both of them write the trimmed stage.
    g_Stage.RemoveExtraPlayers();
    const cString& path = StageEditState.m_strStagePath;
    // An overwrite of a file with an older build's extension, or of a stage never saved, falls
    // through to the dialog.
    if (!path.IsEmpty() && bOverwrite && IsExt(path.GetStr(), CurrentStageExt())) return SaveInPlace(pOwner);
    return SaveUnderChosenName(pOwner, bOverwrite);
}

int LoadStagePalette(cDlg* pOwner)
{
    char szPath[MAX_PATH] = "";
    if (!OpenFileDialog(OwnerWindow(pOwner), szPath, sizeof(szPath), kStagePaletteFolder, kOpenTitle, kPaletteFilter,
                        kStagePaletteExt, FALSE, nullptr))
        return 0;
    if (!g_Stage.LoadPalette(szPath, FALSE)) {
        ErrorMsgf("ステージパレットファイル %s の読み込みに失敗しました！", szPath);
        return 0;
    }
    return 1;
}

int SaveStagePalette(cDlg* pOwner)
{
    char szPath[MAX_PATH] = "";
    if (!SaveFileDialog(OwnerWindow(pOwner), szPath, "data\\plt4\\", kSaveTitle, kPaletteFilter, kPalettePattern,
                        kStagePaletteExt, FALSE))
        return 0;
    if (!g_Stage.SavePalette(szPath)) {
        ErrorMsgf("ステージパレットファイル %s の保存に失敗しました！", szPath);
        return 0;
    }
    return 1;
}

int SaveCommonPalette()
{
    // m_bCommonChanged is cleared only on a successful write, so after a failure the palette stays
    // marked changed.
    if (g_CommonPalette.Save(kCommonPalettePath)) {
        StageEditState.m_bCommonChanged = 0;
        return 1;
    }
    ErrorMsgf("コモンパレットファイル %s の保存に失敗しました！", kCommonPalettePath);
    return 0;
}
