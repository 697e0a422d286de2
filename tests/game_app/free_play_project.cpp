/*
 * Prepares a scratch copy of the sample for the free-play tests and gives the tests helpers that
 * drive and read the Game. The preparing functions switch into the project's folder, set
 * g_nAppVersion, and load the databases and common palette before reading a stage, so the record
 * classes read and write the files there. PlayToTheClear and IsStageShown work through the
 * GameDriver and its screen captures. FirstRankNames reads a ranking file, and IsNameSelected
 * queries the name dialog of the running Game.
 */
#include "free_play_project.h"

#include <gtest/gtest.h>

#include "bounded_send.h"
#include "database.h"
#include "file_bytes.h"
#include "palette.h"
#include "ranking.h"
#include "replay_input.h"
#include "sample_pictures.h"
#include "sample_records.h"
#include "save_data.h"
#include "saved_project_records.h"
#include "stage.h"
#include "system.h"
#include "version.h"

namespace {

// Indices into the System.dat ranking settings vector for free play and for replay.
const int kModeFree = 2, kModeReplay = 3;
const int kHeroRow = 12, kFlagColumn = 6;
// Gap between repeated key-downs in PlayToTheClear.
const DWORD kKeyRepeatMs = 100;

}  // namespace

// The path is relative, so the caller must already be in the project's folder.
bool EditSystemFile(const std::function<void(cEdSystem&)>& edit)
{
    cEdSystem sys;
    if (!sys.Load("data\\System.dat")) return false;
    edit(sys);
    return sys.Save("data\\System.dat") != FALSE;
}

bool PrepareFreePlayProject(const TestProject& project)
{
    ScopedCurrentFolder current(project.m_folder.Path());
    SavedProjectRecords saved;
    g_nAppVersion = kBuildVersion;
    // The replay mode's ranking setting becomes a copy of free play's; a failed load or save ends
    // the preparation with false.
    if (!EditSystemFile([](cEdSystem& sys) { sys.m_vRanking.At(kModeReplay) = sys.m_vRanking.At(kModeFree); }))
        return false;

    if (!g_Database.LoadAllDatabases(cEdDatabase::kGameLoad) || !g_CommonPalette.LoadFile("data\\CommonPalette.cplt4"))
        return false;
    cEdStage stage;
    if (!stage.Load(kSampleStagePath)) return false;
    int nHeroColumn = -1, nHeroRow = -1;
    const int nHero = stage.FindPlayer(&nHeroColumn, &nHeroRow);
    // The hero must exist and stand on kHeroRow, because the flag is placed on that same row
    // below; any other layout fails the preparation.
    if (nHero < 0 || nHeroRow != kHeroRow) return false;
    cEdItem flag;
    // Every item is cleared after the last one with the flag graphic is kept aside, so with
    // several flags the last one in the vector wins.
    for (cEdItem& item : stage.m_vItem) {
        if (item.m_nGraphic == kFlagItem) flag = item;
        item = cEdItem();
    }
    // Every character except the hero is emptied, leaving nothing in the way of holding right.
    for (int i = 0; i < stage.m_vChara.GetSize(); ++i)
        if (i != nHero) stage.m_vChara[i] = cEdChara();
    // A stage without a flag item gives nothing to clear on.
    if (flag.m_nGraphic != kFlagItem) return false;
    // The kept flag goes to column kFlagColumn on the hero's row.
    stage.m_vItem.At(static_cast<size_t>(stage.CellIndex(kFlagColumn, kHeroRow))) = flag;
    // Saved under a new name, so the sample stage file is left as it was.
    return stage.Save((std::string("data\\stg4\\") + kClearStageName).c_str()) != 0;
}

bool WriteUnplayableFiles(const TestProject& project)
{
    ScopedCurrentFolder current(project.m_folder.Path());
    SavedProjectRecords saved;
    g_nAppVersion = kBuildVersion;
    const std::string clearPath = std::string("data\\stg4\\") + kClearStageName;
    if (!g_Database.LoadAllDatabases(cEdDatabase::kGameLoad) || !g_CommonPalette.LoadFile("data\\CommonPalette.cplt4"))
        return false;
    cEdStage stage;
    if (!stage.Load(clearPath.c_str())) return false;
    // A few frames of holding right, as the replay of a try.
    cReplayInput replay;
    const short words[2] = {2, 0};
    for (int i = 0; i < 30; ++i) replay.RecordFrame(words);
    cSaveData start;
    // The same stage is passed for both stage arguments, with an empty start save, giving a whole
    // replay that lies in the stage dialog's folder.
    if (!replay.SaveReplay("data\\stg4\\Try.rpl4_410", &stage, &stage, &start)) return false;
    const Bytes replayBytes = ReadAllBytes("data\\stg4\\Try.rpl4_410");
    // The first half of the bytes, rounded down for an odd size, makes the cut replay;
    // Cut.stg4_410 is made from the stage the same way.
    WriteAllBytes("user_data\\rpl4\\Cut.rpl4_410", Bytes(replayBytes.begin(), replayBytes.begin() + replayBytes.size() / 2));
    const Bytes stageBytes = ReadAllBytes(clearPath);
    WriteAllBytes("data\\stg4\\Cut.stg4_410", Bytes(stageBytes.begin(), stageBytes.begin() + stageBytes.size() / 2));

    const int nHero = stage.FindPlayer();
    if (nHero < 0) return false;
    // Apart from the removed hero, this is the prepared Clear stage.
    stage.m_vChara[nHero] = cEdChara();
    return stage.Save("data\\stg4\\NoHero.stg4_410") != 0;
}

bool PlayToTheClear(GameDriver& game)
{
    // Held as a keyboard holds a key, repeating its key-down: the system takes a key that
    // it sees up on its own keyboard (after a window of the display changed) as released.
    DWORD dwLastDown = 0;
    // A poll sends another key-down once kKeyRepeatMs has passed since the last one. For example,
    // polls at 0, 40, 90 and 130 ms send downs at 0 and 130.
    const bool bCleared = game.WaitFor("result panel", [&] {
        if (GetTickCount() - dwLastDown >= kKeyRepeatMs) {
            game.KeyDown(VK_RIGHT);
            dwLastDown = GetTickCount();
        }
        return ShowsFramedWindow(game.Capture(), kResultPanelX, kResultPanelY, kResultPanelW, kResultPanelH);
    });
    // Released whether or not the panel showed, so the key is never left held for the next step.
    game.KeyUp(VK_RIGHT);
    return bCleared;
}

std::vector<std::string> FirstRankNames(const TestProject& project, const char* pszFile)
{
    ScopedCurrentFolder current(project.m_folder.Path());
    cRanking ranking;
    std::vector<std::string> names;
    if (!ranking.Load(pszFile)) return names;
    for (const cRankList& list : ranking.m_vLists)
        names.push_back(list.m_vEntries.empty() || !list.m_vEntries[0].bRegistered ? "" : list.m_vEntries[0].strName.Std());
    return names;
}

bool IsStageShown(const ScreenShot& shot)
{
    for (DWORD p : shot.Rect(52, 2, 16, 16)) {
        // Pixels are 0x00RRGGBB. Any strongly yellow pixel (red over 200, green over 150, blue
        // under 80) in the 16 x 16 square at (52, 2) counts.
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (r > 200 && g > 150 && b < 80) return true;
    }
    return false;
}

bool IsNameSelected(HWND hDlg)
{
    // The selection comes back in the result: the pointers of the message would not reach
    // another process.
    const DWORD dwSel = static_cast<DWORD>(SendItemBounded(hDlg, 1003, EM_GETSEL));
    // The low word is the selection's start and the high word its end, so "aaa" is all selected
    // when they are 0 and 3.
    return LOWORD(dwSel) == 0 && HIWORD(dwSel) == ItemTextBounded(hDlg, 1003).size();
}
