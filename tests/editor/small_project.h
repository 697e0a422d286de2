// A small project folder for the Editor's tests: the palette and project pictures (each
// picture filled with colour numbers of its own, so that drawn pixels tell where they came
// from), the toolbar strips, and optionally a stage that the settings name as the last one.
#pragma once

#include <windows.h>

#include <string>

// Colour numbers of the pictures.
enum : int {
    kTestBlockColour = 16,   // block cell n has colour 16 + n (n = 0 … 119)
    kTestCharaColour = 140,  // character sheet k (1 … 8) has colour 140 + k
    kTestItemColour = 150,   // item column 2j colour 150 + j, column 2j + 1 colour 160 + j
    kTestItemMiniColour = 170,
    kTestShotColour = 180,   // the shots of column j colour 180 + j
    kTestMarkColour = 190,
    kTestOtherColour = 200,
};

// Colour n of the test palette: 0 and 15 black (transparent and mask), 255 white, the rest
// distinct.
COLORREF TestColour(int n);

// The stage written by WriteSmallProject: 200 x 100 cells, the player at (100, 50), a block
// with an item at (101, 50), a chara facing right at (102, 50).
constexpr int kTestStageWidth = 200;
constexpr int kTestStageHeight = 100;
extern const char kTestStagePath[];  // relative to the project folder

struct SmallProjectOptions {
    bool bStage = true;       // the stage, named as the last stage in e_data\EditConfig.dat
    bool bDataFolder = true;  // data\ (else default\ alone)
};

// Writes the project into the folder (which must exist).
void WriteSmallProject(const std::string& folder, const SmallProjectOptions& options = SmallProjectOptions());
// Writes the pictures alone into the current folder's bmp\ (for tests inside this process).
void WriteTestPictures();
