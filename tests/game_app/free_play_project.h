// The sample project made ready for free play end to end, through the record classes: the
// replay's ranking setting as free play's, and a stage "Clear" derived from the sample's
// stage that holding right clears (no enemy, the goal flag a few cells right of the hero).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game_driver.h"

class cEdSystem;

constexpr char kClearStageName[] = "Clear.stg4_410";
constexpr char kClearReplayName[] = "Clear_00.rpl4_410";

bool PrepareFreePlayProject(const TestProject& project);
// The System.dat of the project in the current folder loaded, changed by edit and saved;
// false when it cannot be loaded or saved.
bool EditSystemFile(const std::function<void(cEdSystem&)>& edit);
// Files that free play cannot play, beside the prepared project's: "NoHero.stg4_410" without
// the hero, "Cut.stg4_410" cut in the middle, "Try.rpl4_410" (a replay) in data\stg4\, and
// "Cut.rpl4_410", a replay cut in the middle, in user_data\rpl4\.
bool WriteUnplayableFiles(const TestProject& project);

// Holds right from the stage's start until the result panel shows (drawn whole in the frame
// that shows it).
bool PlayToTheClear(GameDriver& game);
// A stage on the screen: the coin symbol of its status bar drawn in its yellow (at the
// end of the stage's fade-in).
bool IsStageShown(const ScreenShot& shot);
// The result panel of the cleared stage with all five ranking items: its window.
constexpr int kResultPanelX = 336, kResultPanelY = 224, kResultPanelW = 256, kResultPanelH = 80;
// The ranking list panel at (184, 64) shown after a registration: its window one dot in.
constexpr int kRankListX = 185, kRankListY = 65, kRankListW = 270, kRankListH = 350;

// The first place's name of each list of a ranking file, by default free play's of "Clear"
// (none when it cannot be read).
std::vector<std::string> FirstRankNames(const TestProject& project, const char* pszFile = "user_data\\free\\Clear.rkg");

// Whether the name dialog's edit has all of its text selected.
bool IsNameSelected(HWND hDlg);
