#include "project_paths.h"

#include <shellapi.h>

#include <string>

#include "msgbox.h"
#include "paths.h"

const char kDataFolder[] = "data\\";
const char kDefaultFolder[] = "default\\";
const char kOldStageFolder[] = "data\\stg4\\old_ver\\";
const char kWorkFolder[] = "data\\work\\";
const char kEditConfigPath[] = "e_data\\EditConfig.dat";
const char kPrjOptionPath[] = "data\\PrjOption.dat";
const char kPrjOptionDefaultPath[] = "default\\PrjOption.dat";
const char kCommonPalettePath[] = "data\\CommonPalette.cplt4";
const char kCommonPaletteDefaultPath[] = "default\\CommonPalette.cplt4";
const char kGValInfoPath[] = "data\\GValInfo.dat";
const char kGValInfoDefaultPath[] = "default\\GValInfo.dat";
const char kDefaultStagePath[] = "data\\stg4\\Default.stg4_***";
const char kDefaultStageDefaultPath[] = "default\\stg4\\Default.stg4_***";
const char kWorldMapPath[] = "data\\WorldMap.dat";
const char kWorldMapDefaultPath[] = "default\\WorldMap.dat";
const char kSystemPath[] = "data\\System.dat";
const char kSystemDefaultPath[] = "default\\System.dat";
const char kStorySaveFolder[] = "user_data\\story\\";
const char kChallengeSaveFolder[] = "user_data\\challenge\\";
const char kFreeSaveFolder[] = "user_data\\free\\";
const char kStorySavePrefix[] = "user_data\\story\\Story";
const char kChallengeSavePath[] = "user_data\\challenge\\Challenge.dat";
const char kOptionPath[] = "user_data\\Option.dat";
const char kUserDataFolder[] = "user_data\\";
const char kKeyConfigPath[] = "user_data\\KeyConfig.dat";

const char kCommonPaletteExt[] = "cplt4";
const char kStageExt[] = "stg4";
const char kStagePaletteExt[] = "plt4";
const char kRankingExt[] = "rkg";

const char* const g_apszInvincibleColors[11] = {"なし", "白", "黒", "赤", "緑", "青", "黄", "赤紫", "青紫", "4色", ""};
const char* const g_apszNewStagePalettes[5] = {"上記ステージのパレットをそのまま使用", "データなし", "コモンパレットをコピー",
                                               "ステージパレットファイルからコピー", ""};

namespace {

// Each parent precedes its children, e.g. "user_data" before "user_data\\story", since
// CreateDirectoryA makes only the last level of a path.
const char* const kProjectFolders[] = {
    "user_data", "user_data\\story", "user_data\\challenge", "user_data\\free", "user_data\\rpl4", "data",
    "data\\database", "data\\stg4", "data\\stg4\\old_ver", "data\\work", "data\\plt4", "bmp", "bmp\\back",
    "bmp\\chara_sp", "bmp\\effect", "bmp\\picture", "bmp\\sword", "bmp\\convert", "bmp\\plt", "bmp\\hbt", "wave",
    "bgm"};

// True only for an existing directory; a file of that name gives false.
bool IsFolder(const char* pszPath)
{
    const DWORD dwAttr = GetFileAttributesA(pszPath);
    return dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & FILE_ATTRIBUTE_DIRECTORY);
}

// pFrom and pTo of the shell's file operation are lists ending with two zero bytes.
std::string DoubleZeroTerminated(const char* pszPath)
{
    // std::string keeps the embedded zeros, so c_str() points at the path followed by two zero
    // bytes.
    std::string s = pszPath;
    s += '\0';
    s += '\0';
    return s;
}

bool ShellFileOperation(UINT wFunc, const std::string& from, const std::string& to)
{
    SHFILEOPSTRUCTA op = {};
    op.wFunc = wFunc;
    op.pFrom = from.c_str();
    // An empty target gives a null pTo, as a delete names none.
    op.pTo = to.empty() ? nullptr : to.c_str();
    // No prompts, progress or error boxes: the return value is the only feedback.
    op.fFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;
    // With one source and one destination, the destination names the copy itself, so default
    // becomes data rather than data\default.
    if (wFunc == FO_COPY) op.fFlags |= FOF_MULTIDESTFILES;
    // Success needs both a zero result and no aborted part.
    return SHFileOperationA(&op) == 0 && !op.fAnyOperationsAborted;
}

}  // namespace

void CreateProjectFolders(const std::string& base)
{
    for (const char* pszFolder : kProjectFolders) CreateDirectoryA((base + pszFolder).c_str(), nullptr);
}

void CreateEditorFolders(const std::string& base)
{
    CreateDirectoryA((base + "e_data").c_str(), nullptr);
    CreateDirectoryA((base + "e_bmp").c_str(), nullptr);
}

int CreateDefaultData(HWND hOwner)
{
    if (IsFolder("data")) return 1;
    if (!IsFolder("default")) return 0;
    if (MsgBox(hOwner, "データが存在しません！デフォルトデータを作成しますか？\n", "デフォルトデータ作成の確認",
               MB_YESNO) != IDYES)
        return 0;
    char szData[MAX_PATH] = "data\\";
    char szDefault[MAX_PATH] = "default";
    // Both become full paths; a failure returns 0 before anything is copied.
    if (!MakeFullPath(szData) || !MakeFullPath(szDefault)) return 0;
    const std::string data(szData, strlen(szData) - 1);  // without the trailing '\'
    if (ShellFileOperation(FO_COPY, DoubleZeroTerminated(szDefault), DoubleZeroTerminated(data.c_str())) &&
        IsFolder("data"))
        return 1;
    if (IsFolder("data")) ShellFileOperation(FO_DELETE, DoubleZeroTerminated(data.c_str()), "");
    return 0;
}
