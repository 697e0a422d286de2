// The sample project's palette and the blend tables of its 24 palette variants.
//
// Layout: 0 the transparent colour (no other entry has its RGB or 5-6-5 value); 1-9 kept
// out of pictures; 10-15 outline colours, 15 black; 16-207 twelve ramps of 16 shades, dark
// to light, greys first; 208-239 eight groups of four (red, green, blue, yellow, 赤紫, 青紫,
// black, rainbow); 240 the window frame; 241-242 text; 243-254 extra picture colours;
// 255 white.
#pragma once

#include <windows.h>

#include <cstdint>

constexpr int kPaletteSize = 256;
constexpr int kTransparent = 0;
constexpr int kFirstPictureColour = 10;
constexpr int kLastPictureColour = 245;
constexpr int kFirstBlendColour = 10;   // blend results lie among the entries the
constexpr int kLastBlendColour = 207;   // colour cycling leaves alone
constexpr int kRampCount = 12;
constexpr int kVariantCount = 24;
constexpr int kBlendTableSize = 65536;

// Outline colours.
enum { kOutBrown = 10, kOutGreen = 11, kOutBlue = 12, kOutRed = 13, kOutGrey = 14, kBlack = 15 };
// Ramps.
enum eRamp { kGrey, kRed, kOrange, kYellow, kGreen, kTeal, kBlue, kPurple, kPink, kSkin, kBrown, kSky };
// Single entries.
enum { kWindowFrame = 240, kTextColour = 241, kTextShadow = 242, kWhite = 255 };

// Entry of shade s (0 dark … 15 light) of a ramp.
constexpr int Shade(int nRamp, int nShade) { return 16 + 16 * nRamp + nShade; }

// The 256 colours of bmp\plt\Palette.bmp.
const RGBQUAD* SampleColours();
// The colours of palette variant n (0 … 23): below 12 the ramps rotated by n, from 12 every
// ramp a copy of ramp n − 11.
void VariantColours(int nVariant, RGBQUAD* pOut);
// The 65536-byte blend table of variant n: [a * 256 + b] is the entry among 10-207 nearest
// in RGB to the mean of colours a and b of that variant. Computed once per process.
const uint8_t* BlendTable(int nVariant);
