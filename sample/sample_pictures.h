// The sample's pictures: every sheet the two programs read, drawn by code at the sizes and
// in the cells they read them.
#pragma once

#include <string>
#include <vector>

#include "sample_image.h"

struct SamplePicture {
    std::string path;  // relative to the project folder
    cImage8 image;
    bool bOpaque;      // drawn without the transparent colour: holds no entry 0
};

// Character rows of Character1.bmp (graphic numbers of kind "キャラ").
enum { kHeroGraphic = 1, kWalkerGraphic = 2, kFlierGraphic = 3 };
// Block graphics.
enum { kGroundBlock = 1, kDirtBlock, kBrickBlock, kStoneBlock, kQuestionBlock, kUsedBlock, kWoodBlock, kIceBlock };
// Item graphics.
enum { kHeartItem = 1, kCoinItem, kFlagItem, kGemItem };
// World-map chips and world events.
enum { kGrassChip, kWaterChip, kTreeChip, kRoadChip, kRoadVChip, kHillChip, kSandChip, kFlowerChip, kBridgeChip, kRockChip };
enum { kCastleEvent, kTowerEvent };

// Sheets of blocks, characters, items, shots and marks.
void AddSpriteSheets(std::vector<SamplePicture>& out);
// Screens, captions, the world map's pictures, the palette pictures and the Editor's
// toolbar strips.
void AddScreenPictures(std::vector<SamplePicture>& out, const char* pszTitle, const char* const* ppszMenu);
