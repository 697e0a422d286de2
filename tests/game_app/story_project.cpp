/*
 * Builds the story project on top of the free-play copy and drives Game.exe through its screens by
 * reading pixels. The file helpers switch the current folder to the project and set g_nAppVersion
 * before touching the record classes, so relative paths such as data\\WorldMap.dat resolve inside
 * the project. The screen helpers share one pattern: capture a rectangle, press a key until it
 * differs, then wait until repeated captures match so the next comparison starts from a settled
 * picture.
 */
#include "story_project.h"

#include <algorithm>

#include "file_bytes.h"
#include "save_data.h"
#include "saved_project_records.h"
#include "system.h"
#include "version.h"
#include "wait_until.h"
#include "worldmap.h"

namespace {

// Indices into the System file's ranking list; kGameClearToMap is the page value that sends the
// player back to the world map after a clear.
const int kModeStory = 0, kModeChallenge = 1, kModeFree = 2;
const int kGameClearToMap = 0;

// Copies the project's Clear stage under another name in the same folder, overwriting any file
// already there; true only if the copy succeeded.
bool CopyStage(const TestProject& project, const char* pszTo)
{
    return CopyFileA(project.Path(std::string("data\\stg4\\") + kClearStageName).c_str(),
                     project.Path(std::string("data\\stg4\\") + pszTo).c_str(), FALSE) != 0;
}

}  // namespace

bool PrepareStoryProject(const TestProject& project)
{
    project.WriteText("System.ini", TestProject::WindowedIni(1, 0));
    // The stage copies below read the Clear stage, so they run only after the free-play
    // preparation has succeeded.
    if (!PrepareFreePlayProject(project)) return false;
    // The world 2 stage and both challenge worlds' files; the refusal test deletes c01-1 to make a
    // challenge world fail.
    if (!CopyStage(project, kWorld2StageName) || !CopyStage(project, "c01-1.stg4_410") ||
        !CopyStage(project, "c02-1.stg4_410"))
        return false;

    ScopedCurrentFolder current(project.m_folder.Path());
    SavedProjectRecords saved;
    g_nAppVersion = kBuildVersion;
    const bool bEdited = EditSystemFile([](cEdSystem& sys) {
        // Story and challenge rankings both take the free-play entry, so all three modes keep
        // rankings.
        sys.m_vRanking.At(kModeStory) = sys.m_vRanking.At(kModeFree);
        sys.m_vRanking.At(kModeChallenge) = sys.m_vRanking.At(kModeFree);
        sys.m_nChallengeWorlds = 2;
        sys.m_bChallengeAllWorlds = 0;
    });
    if (!bEdited) return false;

    cEdWorldMap map;
    if (!map.Load("data\\WorldMap.dat")) return false;
    // World 1 is found by its cell; the function returns false if the map has no event there.
    cEdWorldEvent* pWorld1 = map.FindEvent(kWorld1X, kWorld1Y);
    if (!pWorld1) return false;
    cEdWorldEventPage& page1 = pWorld1->m_vPages[0];
    page1.m_nGameClear = kGameClearToMap;
    page1.m_strStartStage = std::string("data\\stg4\\").append(kClearStageName).c_str();
    // World 2 starts as a copy of world 1, so it inherits page settings such as clear-to-map; it
    // then gets number 2, requires world 1, uses its own stage and is placed one cell below.
    cEdWorldEvent world2 = *pWorld1;
    world2.m_strName = "ワールド2";
    cEdWorldEventPage& page2 = world2.m_vPages[0];
    page2.m_nWorldNo = 2;
    page2.m_nRequiredWorld = 1;
    page2.m_strWorldName = "ふたつめの塔";
    page2.m_strStartStage = std::string("data\\stg4\\").append(kWorld2StageName).c_str();
    map.PutEvent(world2, kWorld2X, kWorld2Y);
    return map.Save("data\\WorldMap.dat") != 0;
}

bool PointWorld1At(const TestProject& project, const std::string& stagePath, bool bStartOnIt)
{
    ScopedCurrentFolder current(project.m_folder.Path());
    SavedProjectRecords saved;
    g_nAppVersion = kBuildVersion;
    cEdWorldMap map;
    if (!map.Load("data\\WorldMap.dat")) return false;
    cEdWorldEvent* pWorld1 = map.FindEvent(kWorld1X, kWorld1Y);
    if (!pWorld1) return false;
    // Only the first page's stage changes; without bStartOnIt the sample's start cell (9, 7)
    // stays.
    pWorld1->m_vPages[0].m_strStartStage = stagePath.c_str();
    if (bStartOnIt) {
        map.m_nStartX = kWorld1X;
        map.m_nStartY = kWorld1Y;
    }
    return map.Save("data\\WorldMap.dat") != 0;
}

bool WriteProgress(const TestProject& project, const char* pszFile, bool bCut)
{
    ScopedCurrentFolder current(project.m_folder.Path());
    g_nAppVersion = kBuildVersion;
    cSaveData progress;
    // A default cSaveData gives the progress of a new game.
    if (!progress.Save(pszFile)) return false;
    if (!bCut) return true;
    const Bytes whole = ReadAllBytes(pszFile);
    // Keeps the first half of the bytes, rounded down: a 301-byte file becomes 150 bytes, which
    // the Game then reports as damaged.
    WriteAllBytes(pszFile, Bytes(whole.begin(), whole.begin() + whole.size() / 2));
    return true;
}

bool ReadProgress(const TestProject& project, const char* pszFile, cSaveData* pOut)
{
    ScopedCurrentFolder current(project.m_folder.Path());
    // Any read status other than kSaveLoaded counts as failure.
    return cSaveData::ReadFile(pszFile, pOut) == kSaveLoaded;
}

bool WaitTitleScreen(GameDriver& game)
{
    return game.WaitWindow() && game.WaitTitle();
}

bool LeaveTitleBy(GameDriver& game, int nEntry)
{
    // Z is pressed until the top 200 rows change, which covers both leaving the title and opening
    // its slot list.
    return MoveTitleCursor(game, kTitleNewGame, nEntry) && PressUntilChanged(game, "title left", 'Z', {0, 0, 640, 200});
}

std::vector<DWORD> Pixels(GameDriver& game, const ScreenRect& region)
{
    return game.Capture().Rect(region.x, region.y, region.w, region.h);
}

bool Quit(GameDriver& game)
{
    PostMessageA(game.Window(), WM_CLOSE, 0, 0);
    // Posted rather than sent, so the call returns at once; success requires the process to exit
    // with code 0.
    return game.WaitExit() == 0;
}

bool PressUntilChanged(GameDriver& game, const std::string& step, WORD vk, const ScreenRect& region)
{
    auto pixels = [&] { return Pixels(game, region); };
    const std::vector<DWORD> before = pixels();
    // The before picture is captured once, so any difference from it counts as a change.
    if (!game.PressUntil(step, vk, [&] { return ShowsChange(pixels(), before); })) return false;
    // Drawn whole: the next change is measured from the steady picture.
    return game.WaitFor(step + " drawn", [&] {
        // A picture counts as steady when two captures 150 ms apart match; an empty capture never
        // does.
        const std::vector<DWORD> first = pixels();
        PumpFor(150);
        return !first.empty() && pixels() == first;
    });
}

bool WaitStill(GameDriver& game, const std::string& step, const ScreenRect& region)
{
    auto pixels = [&] { return Pixels(game, region); };
    return game.WaitFor(step, [&] {
        const std::vector<DWORD> first = pixels();
        if (first.empty()) return false;
        // Four checks 250 ms apart, about one second; any difference fails this try and WaitFor
        // polls again.
        for (int i = 0; i < 4; ++i) {
            PumpFor(250);
            if (pixels() != first) return false;
        }
        return true;
    });
}

bool WaitCursor(GameDriver& game, const std::string& step, const ScreenRect& column)
{
    return game.WaitFor(step, [&] { return ShowsCursorIn(game.Capture().pixels, column.x, column.y, column.w, column.h); });
}

bool StepWalker(GameDriver& game, WORD vk)
{
    return PressUntilChanged(game, "walker step", vk, kMapAboveWalker);
}

bool WaitWorldMap(GameDriver& game)
{
    // The map, not the screen before it (still while the map's pictures load, or dimmed by
    // its fade-out), and the fade-in over: most of the rows above the walker in the grass's
    // own colour, which a dimmed frame does not have.
    const DWORD kGrass = 0x3CBE32;
    if (!game.WaitFor("world map", [&] {
            const std::vector<DWORD> pixels = Pixels(game, kMapAboveWalker);
            // Alpha is ignored. More than half of the 288 x 128 = 36864 pixels, that is at least
            // 18433, must be grass.
            const auto nGrass = std::count_if(pixels.begin(), pixels.end(), [&](DWORD p) { return (p & 0xFFFFFF) == kGrass; });
            return !pixels.empty() && static_cast<size_t>(nGrass) * 2 > pixels.size();
        }))
        return false;
    return WaitStill(game, "world map still", kMapAboveWalker);
}

bool IsPlayConfirmShown(const ScreenShot& shot)
{
    return ShowsFramedWindow(shot, kPlayConfirm.x, kPlayConfirm.y, kPlayConfirm.w, kPlayConfirm.h);
}

bool ChooseUpperRow(GameDriver& game, const std::string& step, const ScreenRect& choice)
{
    if (!game.WaitFramedWindow(step, choice.x, choice.y, choice.w, choice.h)) return false;
    // The up key is judged only by the 16-pixel cursor column at the choice's left edge.
    if (!PressUntilChanged(game, step + " up", VK_UP, {choice.x, choice.y, 16, choice.h})) return false;
    return game.PressUntil(step + " decided", 'Z', [&] { return ShowsNoFramedWindow(game.Capture(), choice.x, choice.y, choice.w, choice.h); });
}

bool MoveSaveMenuCursor(GameDriver& game, int nFrom, int nTo)
{
    // Each step is checked separately: from 0 to 3 makes three down presses, and nFrom == nTo
    // presses nothing.
    const WORD vk = nTo > nFrom ? VK_DOWN : VK_UP;
    for (int i = std::abs(nTo - nFrom); i > 0; --i)
        if (!PressUntilChanged(game, "save menu cursor", vk, kSaveMenuCursor)) return false;
    return true;
}

bool IsShown(GameDriver& game, const ScreenRect& window)
{
    return ShowsFramedWindow(game.Capture(), window.x, window.y, window.w, window.h);
}

bool OpenSaveMenu(GameDriver& game)
{
    // The frame alone can show before the fade-in ends; the cursor in its own colour confirms the
    // fade is over.
    return game.PressUntil("save menu", 'X', [&] { return IsShown(game, kSaveMenu); }) &&
           WaitCursor(game, "save menu shown", kSaveMenuCursor);
}
