#include "project_load.h"

#include <windows.h>

#include <string>

#include "damaged_file.h"
#include "database.h"
#include "editor_records.h"
#include "msgbox.h"
#include "palette.h"
#include "paths.h"
#include "project_paths.h"
#include "system.h"
#include "worldmap.h"

namespace {

const char* const kPalettePictures[] = {"bmp\\plt\\Palette.bmp", "bmp\\plt\\Palette2.bmp"};

// Reads a record file whole: a file that cannot be opened or is damaged leaves the record
// as it was.
template <class T>
int LoadWhole(T& record, const char* pszPath)
{
    T read = record;
    if (!read.Load(pszPath)) return 0;
    record = read;
    return 1;
}
int LoadWhole(cEdPalette& palette, const char* pszPath)
{
    return palette.LoadFile(pszPath);
}

// data\ failed: what it held is kept if it was there, then the record is written to data\.
template <class F>
void WriteBackToData(const char* pszDataPath, F save)
{
    if (KeepDamagedFile(pszDataPath)) save();
}

// data\, else default\, else the record's defaults; data\ gets the record when it failed.
template <class T>
void LoadWithDefaults(T& record, const char* pszDataPath, const char* pszDefaultPath)
{
    if (LoadWhole(record, pszDataPath)) return;
    if (!LoadWhole(record, pszDefaultPath)) record.SetDefault();
    WriteBackToData(pszDataPath, [&] { record.Save(pszDataPath); });
}

// data\, else default\ (its failure leaves the record as constructed); data\ gets the
// record when it failed.
template <class T>
void LoadKeepingConstructed(T& record, const char* pszDataPath, const char* pszDefaultPath)
{
    if (LoadWhole(record, pszDataPath)) return;
    LoadWhole(record, pszDefaultPath);
    WriteBackToData(pszDataPath, [&] { record.Save(pszDataPath); });
}

void LoadCommonVariables()
{
    if (LoadValInfoFile(g_vValInfo, kGValInfoPath)) return;
    if (!LoadValInfoFile(g_vValInfo, kGValInfoDefaultPath)) g_vValInfo.assign(kCommonVariableCount, cEdValInfo());
    WriteBackToData(kGValInfoPath, [] { SaveValInfoFile(g_vValInfo, kGValInfoPath); });
}

// A default stage of any build in data\stg4\ counts; else the newest in default\stg4\ is
// copied there under its own name (never over an existing file).
void ProvideDefaultStage()
{
    cString found;
    if (FindNewestFileStr(&found, cString(kDefaultStagePath), kStageExt)) return;
    if (!FindNewestFileStr(&found, cString(kDefaultStageDefaultPath), kStageExt)) return;
    const std::string target = GetFolderOfPath(kDefaultStagePath) + "\\" + (found.GetStr() + FindFileNamePos(found.GetStr()));
    CopyFileA(found.GetStr(), target.c_str(), TRUE);
}

}  // namespace

int LoadProjectFiles()
{
    g_pPrjOption = &g_PrjOption;
    LoadCommonVariables();
    g_Database.LoadAllDatabases(cEdDatabase::kEditorLoad);
    LoadWithDefaults(g_System, kSystemPath, kSystemDefaultPath);
    LoadWithDefaults(g_CommonPalette, kCommonPalettePath, kCommonPaletteDefaultPath);
    LoadKeepingConstructed(g_PrjOption, kPrjOptionPath, kPrjOptionDefaultPath);
    LoadKeepingConstructed(g_WorldMap, kWorldMapPath, kWorldMapDefaultPath);
    ProvideDefaultStage();
    for (const char* pszPicture : kPalettePictures) {
        if (GetFileAttributesA(pszPicture) == INVALID_FILE_ATTRIBUTES) {
            ErrorMsgf("パレットの生成に失敗！\n%s が見つかりません！", pszPicture);
            return 0;
        }
    }
    return 1;
}
