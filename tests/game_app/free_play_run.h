// The free-play run end to end on Game.exe, shown at the title: フリー → the stage "Clear"
// held right to its clear → F1 saves the replay → F3 registers "ABC" typed in the name
// dialog → the ranking, V, decide → decide restarts the stage → the pause menu back to the
// title → リプレイ plays the saved file to the same result panel. Windowed and full screen.
#pragma once

#include <string>

#include "game_driver.h"

// Screenshots are named "<what>_<suffix>".
void PlayFreeEndToEnd(GameDriver& game, const TestProject& project, const std::string& suffix);
