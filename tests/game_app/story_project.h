// The scratch project of the whole Game played end to end, made from the free-play copy
// through the record classes: world 1 plays the stage "Clear" and leads back to the world map
// after its clear, a second world one cell below it appears once world 1 is cleared, and two
// challenge worlds (one opened at first) play "Clear" too. The story and challenge rankings
// are on; Direct3D windowed without the frame counter. Helpers to move through the world map, the save menu and the option list by the
// screen's pixels.
#pragma once

#include <string>
#include <vector>

#include "free_play_project.h"
#include "game_driver.h"

class cSaveData;

// The sample's start cell, and the worlds of the scratch project.
constexpr int kStartX = 9, kStartY = 7;
constexpr int kWorld1X = 13, kWorld1Y = 7;
constexpr int kWorld2X = 13, kWorld2Y = 8;
constexpr char kWorld2StageName[] = "Clear2.stg4_410";
constexpr char kStorySlot1[] = "user_data\\story\\Story01.dat";
constexpr char kChallengeFile[] = "user_data\\challenge\\Challenge.dat";

bool PrepareStoryProject(const TestProject& project);
// World 1 of the project (prepared or the sample) pointed at another start stage; with
// bStartOnIt the new game starts on its cell.
bool PointWorld1At(const TestProject& project, const std::string& stagePath, bool bStartOnIt);

// A progress file of a new game written into the project, cut to its first half when bCut.
bool WriteProgress(const TestProject& project, const char* pszFile, bool bCut);
// A progress file of the project read whole into *pOut.
bool ReadProgress(const TestProject& project, const char* pszFile, cSaveData* pOut);

// A rectangle of the screen.
struct ScreenRect {
    int x, y, w, h;
};
// The challenge list's rows right of the cursor column, and that column.
constexpr ScreenRect kChallengeRows = {64, 160, 576, 280};
constexpr ScreenRect kChallengeCursor = {32, 160, 32, 320};
// The cursor column of the slot lists, the title's and the save menu's.
constexpr ScreenRect kSlotCursor = {152, 160, 16, 160};
// The world map's rows above the walker: the view scrolls under them with each step,
// nothing else there moves.
constexpr ScreenRect kMapAboveWalker = {0, 64, 288, 128};
// The Game's window and its title screen shown.
bool WaitTitleScreen(GameDriver& game);
// The title menu's cursor from "はじめから" to the entry, then decide until the title's top
// changes (the title left, or its slot list shown).
bool LeaveTitleBy(GameDriver& game, int nEntry);
// The pixels of the rectangle on the screen now.
std::vector<DWORD> Pixels(GameDriver& game, const ScreenRect& region);
// The Game closed as by its window's close box; true when it ends with exit code 0.
bool Quit(GameDriver& game);
// The key pressed until the rectangle shows something else than before (each move of a
// cursor, each scene change).
bool PressUntilChanged(GameDriver& game, const std::string& step, WORD vk, const ScreenRect& region);
// The rectangle unchanged for a second: a fade is over even when the Game skips frames.
bool WaitStill(GameDriver& game, const std::string& step, const ScreenRect& region);
// A menu or list told by its cursor in its own colour within its cursor column: the scene's
// fade-in is over, which a still screen does not tell (a fade that stalls leaves one dimmed).
bool WaitCursor(GameDriver& game, const std::string& step, const ScreenRect& column);
// The walker one cell on: the map view scrolls under it, a whole cell in one frame.
bool StepWalker(GameDriver& game, WORD vk);
// The world map drawn with the walker able to walk (the fade-in over).
bool WaitWorldMap(GameDriver& game);
// The play confirmation ("ステージに挑む" / "やっぱりやめる") over the map.
bool IsPlayConfirmShown(const ScreenShot& shot);
// A two-row choice of the System texts at (x, y) that opens on its lower row: up, then
// decide until the choice is gone.
bool ChooseUpperRow(GameDriver& game, const std::string& step, const ScreenRect& choice);
// The save menu's entries from the top, each move of the cursor seen.
bool MoveSaveMenuCursor(GameDriver& game, int nFrom, int nTo);
// The window is shown (or gone) on the screen.
bool IsShown(GameDriver& game, const ScreenRect& window);
// X on the world map until the save menu shows.
bool OpenSaveMenu(GameDriver& game);
enum eSaveMenuEntry { kSaveMenuSave, kSaveMenuAutoSave, kSaveMenuBack, kSaveMenuToTitle };
// The ranking panel of the world map and of the challenge list, one dot inside its frame.
constexpr ScreenRect kMapRanking = {368, 65, 270, 350};
// The save menu's window (four entries, "オートセーブ" the widest) and its cursor column.
constexpr ScreenRect kSaveMenu = {264, 192, 112, 64};
constexpr ScreenRect kSaveMenuCursor = {264, 192, 16, 64};
// The choices of the save menu (System texts 12, 14 and 17 with the cursor column).
constexpr ScreenRect kSaveConfirm = {256, 400, 128, 32};
constexpr ScreenRect kAutoSaveChoice = {240, 224, 160, 32};
constexpr ScreenRect kToTitleChoice = {256, 224, 128, 32};
constexpr ScreenRect kPlayConfirm = {240, 260, 128, 32};
