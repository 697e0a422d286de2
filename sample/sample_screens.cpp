// Screens, captions, menus, the world map's pictures, the palette pictures and the Editor's
// toolbar strips.
#include <cstdio>

#include "sample_colours.h"
#include "sample_pictures.h"

namespace {

using Map = std::vector<const char*>;

// Sky from dark at the top to light at the horizon, hills and a few clouds: opaque.
cImage8 Landscape(int nHillRamp, int nSeed)
{
    cImage8 s(640, 480, Shade(kGrey, 15));
    // Every row is overwritten with sky, so the grey fill above only shows where nothing is drawn.
    // The shade is 6 + y·9/480: row 0 gets 6 and row 479 gets 6 + 4311/480 = 14.
    for (int y = 0; y < 480; ++y) s.FillRect(0, y, 640, 1, Shade(kSky, 6 + y * 9 / 480));
    for (int c = 0; c < 5; ++c) {
        // The seed shifts the clouds sideways, and y cycles through 40, 93, 146, 59 and 112 for c
        // = 0 to 4. With seed 1, cloud 0 sits at (67, 40).
        const int x = (c * 151 + nSeed * 67) % 600, y = 40 + (c * 53) % 140;
        // Two overlapping ellipses form the cloud, and a darker 2-dot strip under them shades its
        // base.
        s.FillEllipse(x, y, 70, 22, Shade(kGrey, 15));
        s.FillEllipse(x + 20, y - 10, 40, 24, Shade(kGrey, 15));
        s.FillRect(x + 6, y + 16, 58, 2, Shade(kGrey, 13));
    }
    // Layer 0 (base 320, shade 5) is drawn first and layer 1 (base 380, shade 8) after it, so the
    // nearer hills cover the farther ones.
    for (int layer = 0; layer < 2; ++layer) {
        const int shade = layer ? 8 : 5, base = layer ? 380 : 320;
        for (int x = 0; x < 640; ++x) {
            // A sum of two triangle waves gives rolling hills without floating point.
            const int t1 = (x + 97 * layer + nSeed * 40) % 320, t2 = (x * 3 + 50 * layer) % 210;
            // Both terms fold a sawtooth into a triangle: t1 peaks at 160 and halving gives 0 to
            // 80, while t2 peaks at 105 and quartering gives 0 to 26. For x = 0, layer 0 and seed
            // 1, t1 = 40 and t2 = 0, so h = 20 and the hilltop is at y = 300.
            const int h = (t1 < 160 ? t1 : 320 - t1) / 2 + (t2 < 105 ? t2 : 210 - t2) / 4;
            // Each column is filled from the hilltop down to the bottom edge, which is 480 − base
            // + h dots tall.
            s.FillRect(x, base - h, 1, 480 - base + h, Shade(nHillRamp, shade));
            // The top dot is 4 shades lighter and outlines the ridge.
            s.Set(x, base - h, Shade(nHillRamp, shade + 4));
        }
    }
    return s;
}

cImage8 TitleScreen(const char* pszTitle)
{
    // Seed 1 gives the title its own cloud and hill layout; the backdrop added below uses seed 3.
    cImage8 s = Landscape(kGreen, 1);
    // The panel uses entry 243, the same ground as the window texture, framed in the window frame
    // colour.
    s.FillRect(60, 110, 520, 110, 243);
    s.FrameRect(60, 110, 520, 110, kWindowFrame);
    // The text call is given the centre x when its flag is true, as the cell notes in WordSheet
    // show, so 320 centres the title on the 640-dot screen.
    s.Text(320, 140, pszTitle, 48, Shade(kYellow, 13), true, kBlack);
    return s;
}

// The texture of text windows: dark blue with faint diagonal lines.
cImage8 WindowTexture()
{
    cImage8 s(640, 480, 243);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if ((x + y) % 8 == 0) s.Set(x, y, 244);
    return s;
}

cImage8 StatusBar()
{
    cImage8 s(640, 20, 244);
    // A one-dot frame-coloured line at the top and a dark line at row 19 border the 20-dot bar.
    s.FillRect(0, 0, 640, 1, kWindowFrame);
    s.FillRect(0, 19, 640, 1, Shade(kGrey, 3));
    return s;
}

cImage8 WorldBack()
{
    cImage8 s(640, 480, Shade(kBlue, 6));
    // Dashes 8 × 1 repeat every 32 dots. Each 16-dot row starts 16 dots further right than the one
    // before, so the rows are staggered: row 0 starts at x = 0, row 16 at x = 16.
    for (int y = 0; y < 480; y += 16)
        for (int x = (y / 16) % 2 * 16; x < 640; x += 32) s.FillRect(x + 4, y + 7, 8, 1, Shade(kBlue, 9));
    return s;
}

// ---- captions and menus --------------------------------------------------------------------

cImage8 WordSheet()
{
    // The sheet is transparent except for the text, so it can be drawn over any screen.
    cImage8 s(320, 192, kTransparent);
    const int kText = Shade(kYellow, 12);
    s.Text(64, 4, "STAGE", 28, kText, true, kBlack);      // (0, 0) 128 × 32
    s.Text(200, 4, "READY", 28, kText, true, kBlack);     // (160, 0) 80 × 32
    s.Text(64, 36, "REPLAY", 28, kText, true, kBlack);    // (0, 32) 128 × 32
    s.Text(64, 68, "CLEAR！", 28, kText, true, kBlack);   // (0, 64) 128 × 32
    s.Text(72, 100, "GAMEOVER", 28, kText, true, kBlack); // (0, 96) 144 × 32
    // Ten digit cells of 32 dots fill the 320-dot width exactly. Digit d is centred at 32d + 16,
    // in yellow at row 128 for stage numbers and in white at row 160 for times.
    for (int d = 0; d < 10; ++d) {
        // Builds a one-character string with its terminator.
        const char sz[2] = {static_cast<char>('0' + d), 0};
        s.Text(32 * d + 16, 130, sz, 28, kText, true, kBlack);            // stage number digits
        s.Text(32 * d + 16, 162, sz, 28, Shade(kGrey, 15), true, kBlack);  // time digits
    }
    return s;
}

cImage8 GameModeSheet(const char* const* ppszMenu)
{
    // Seven rows of 32 dots make up the 224-dot height.
    cImage8 s(192, 224, kTransparent);
    // Exactly seven captions are read, so ppszMenu needs at least seven entries. Each is centred
    // at x = 96.
    for (int i = 0; i < 7; ++i) s.Text(96, 32 * i + 4, ppszMenu[i], 24, kTextColour, true, kTextShadow);
    return s;
}

cImage8 SymbolSheet()
{
    // Ten ramps for 26 letters: the colour repeats every ten, so 'K' (i = 10) is red again.
    static const int kRamps[] = {kRed, kOrange, kYellow, kGreen, kTeal, kBlue, kPurple, kPink, kBrown, kSky};
    // 26 cells of 16 dots give the 416-dot width.
    cImage8 s(416, 16, kTransparent);
    for (int i = 0; i < 26; ++i) {
        s.FillEllipse(16 * i + 1, 1, 14, 14, Shade(kRamps[i % 10], 8));
        const char sz[2] = {static_cast<char>('A' + i), 0};
        s.Text(16 * i + 8, 2, sz, 12, Shade(kGrey, 15), true);
        s.Outline(16 * i, 0, 16, 16, kBlack);
    }
    return s;
}

const cInk kWalkerInk = {{'R', Shade(kRed, 9)}, {'S', Shade(kSkin, 9)}, {'e', kBlack}, {'B', Shade(kBlue, 9)},
                         {'k', Shade(kBrown, 4)}, {'h', Shade(kBrown, 6)}};
// The world-map walker, 16 × 16 drawn at twice the size: facing down, up, left.
const Map kWalkerFront[2] = {
    {"................", ".....RRRRRR.....", "....RRRRRRRR....", "....hSSSSSSh....", "....SeSSSSeS....",
     "....SSSSSSSS....", ".....SSSSSS.....", "....BBBBBBBB....", "...SBBBBBBBBS...", "...SBBBBBBBBS...",
     "....BBBBBBBB....", ".....BB..BB.....", ".....BB..BB.....", "....kkk..kkk....", "................"},
    {"................", ".....RRRRRR.....", "....RRRRRRRR....", "....hSSSSSSh....", "....SeSSSSeS....",
     "....SSSSSSSS....", ".....SSSSSS.....", "....BBBBBBBB....", "...SBBBBBBBBS...", "...SBBBBBBBBS...",
     "....BBBBBBBB....", ".....BB..BB.....", "....BB....BB....", "...kkk....kkk...", "................"},
};
const Map kWalkerBack[2] = {
    {"................", ".....RRRRRR.....", "....RRRRRRRR....", "....hhhhhhhh....", "....hhhhhhhh....",
     "....hhhhhhhh....", ".....hhhhhh.....", "....BBBBBBBB....", "...SBBBBBBBBS...", "...SBBBBBBBBS...",
     "....BBBBBBBB....", ".....BB..BB.....", ".....BB..BB.....", "....kkk..kkk....", "................"},
    {"................", ".....RRRRRR.....", "....RRRRRRRR....", "....hhhhhhhh....", "....hhhhhhhh....",
     "....hhhhhhhh....", ".....hhhhhh.....", "....BBBBBBBB....", "...SBBBBBBBBS...", "...SBBBBBBBBS...",
     "....BBBBBBBB....", ".....BB..BB.....", "....BB....BB....", "...kkk....kkk...", "................"},
};
const Map kWalkerSide[2] = {
    {"................", "......RRRR......", "....RRRRRRR.....", "...RRRRRRRRR....", "....hSSSShhh....",
     "...SeSSSShhh....", "...SSSSSShh.....", ".....SSSSS......", ".....BBBBB......", "....SBBBBBB.....",
     "....SBBBBBB.....", ".....BBBBB......", ".....BB.BB......", "....kkk.kkk.....", "................"},
    {"................", "......RRRR......", "....RRRRRRR.....", "...RRRRRRRRR....", "....hSSSShhh....",
     "...SeSSSShhh....", "...SSSSSShh.....", ".....SSSSS......", ".....BBBBB......", "....SBBBBBB.....",
     "....SBBBBBB.....", ".....BBBBB......", "....BB...BB.....", "...kkk...kkk....", "................"},
};

cImage8 AccessorySheet()
{
    cImage8 s(128, 224, kTransparent);
    const int kCursor = Shade(kYellow, 12);
    // (0, 0) 32 × 32 cursor: a hand-like arrow pointing right.
    for (int k = 0; k < 10; ++k) s.FillRect(6 + k, 6 + k, 1, 20 - 2 * k, kCursor);
    // This square is the arrow's tail on its left.
    s.FillRect(2, 13, 6, 6, kCursor);
    s.Outline(0, 0, 32, 32, kBlack);
    // (64, 0) 16 × 16 cursor.
    for (int k = 0; k < 6; ++k) s.FillRect(66 + k, 2 + k, 1, 12 - 2 * k, kCursor);
    s.Outline(64, 0, 16, 16, kBlack);
    // (80, 0) the same cursor greyed: the row of a menu behind the one in front.
    for (int k = 0; k < 6; ++k) s.FillRect(82 + k, 2 + k, 1, 12 - 2 * k, Shade(kGrey, 10));
    s.Outline(80, 0, 16, 16, kBlack);
    // (96, 0) 32 × 32 cleared mark: a red ring.
    s.FillEllipse(98, 2, 28, 28, Shade(kRed, 9));
    // Painting a smaller ellipse with the transparent colour inside the red one leaves only a
    // ring.
    s.FillEllipse(103, 7, 18, 18, kTransparent);
    s.Outline(96, 0, 32, 32, kBlack);
    // Row 32: the status symbols of items 0-4 (world score, score, HP, SP, lives).
    s.FillEllipse(2, 34, 12, 12, Shade(kYellow, 10));
    s.FillEllipse(18, 34, 12, 12, Shade(kYellow, 12));
    s.FillRect(23, 36, 2, 8, Shade(kYellow, 6));
    // Two circles and rows that narrow by 2 dots each build a heart.
    s.FillEllipse(34, 35, 6, 6, Shade(kRed, 9));
    s.FillEllipse(38, 35, 6, 6, Shade(kRed, 9));
    for (int k = 0; k < 5; ++k) s.FillRect(34 + k, 38 + k, 10 - 2 * k, 1, Shade(kRed, 9));
    // Rows that widen by 2 dots going down form a blue triangle.
    for (int k = 0; k < 5; ++k) s.FillRect(55 - k, 34 + 2 * k, 1 + 2 * k, 2, Shade(kBlue, 10));
    s.FillRect(66, 34, 12, 12, Shade(kSkin, 9));
    s.FillRect(66, 34, 12, 4, Shade(kRed, 9));
    // Row 48: the lives icon and the ranking marker.
    s.FillEllipse(2, 50, 12, 12, Shade(kSkin, 9));
    s.FillRect(2, 50, 12, 4, Shade(kRed, 9));
    s.Set(5, 56, kBlack);
    // A triangle pointing right, like the cursors.
    for (int k = 0; k < 6; ++k) s.FillRect(18 + k, 50 + k, 1, 12 - 2 * k, Shade(kRed, 10));
    // Five 16-dot cells on row 32 and two on row 48 are outlined.
    for (int x = 0; x < 80; x += 16) s.Outline(x, 32, 16, 16, kBlack);
    for (int x = 0; x < 32; x += 16) s.Outline(x, 48, 16, 16, kBlack);
    // The world-map walker: down (0, 64), up (64, 64), left (64, 96), right (0, 96); the
    // second frame 32 dots further right.
    for (int f = 0; f < 2; ++f) {
        s.DrawMap(32 * f, 64, kWalkerFront[f], kWalkerInk, 2);
        s.DrawMap(64 + 32 * f, 64, kWalkerBack[f], kWalkerInk, 2);
        s.DrawMap(64 + 32 * f, 96, kWalkerSide[f], kWalkerInk, 2);
        // The true argument flips the left-facing side map, so the right-facing walker needs no
        // map of its own.
        s.DrawMap(32 * f, 96, kWalkerSide[f], kWalkerInk, 2, true);
    }
    for (int y = 64; y < 128; y += 32)
        for (int x = 0; x < 128; x += 32) s.Outline(x, y, 32, 32, kBlack);
    // Gauges of the status window: frames 50 × 16 at (0, 128) HP and (64, 128) SP, fills 16
    // high at rows 144 (value) and 160 (low value), the loss at row 176.
    for (int c : {0, 64}) {
        s.FillRect(c, 128, 50, 16, kBlack);
        s.FrameRect(c, 128, 50, 16, kWindowFrame);
        s.FillRect(c, 144, 50, 16, Shade(c ? kBlue : kGreen, 10));
        s.FillRect(c, 160, 50, 16, Shade(kOrange, 10));
        s.FillRect(c, 176, 50, 16, Shade(kRed, 7));
        s.FillRect(c, 192, 50, 16, Shade(kYellow, 13));  // the gain marker (row base + 4 steps)
    }
    // Character gauges from row 208, 2 dots a bar: background, bar, low bar, loss, gain.
    for (int c : {0, 64}) {
        // Two-dot bars stacked from row 208 to row 217 in the order named above.
        s.FillRect(c, 208, 50, 2, kBlack);
        s.FillRect(c, 210, 50, 2, Shade(c ? kBlue : kGreen, 11));
        s.FillRect(c, 212, 50, 2, Shade(kOrange, 11));
        s.FillRect(c, 214, 50, 2, Shade(kRed, 8));
        s.FillRect(c, 216, 50, 2, Shade(kYellow, 14));
    }
    return s;
}

// ---- the world map ---------------------------------------------------------------------------

void DrawChip(cImage8& s, int p, int x, int y)
{
    // Every chip starts on grass. Water, sand and bridge then cover it completely, and the other
    // chips draw on top of it.
    const int kGrass = Shade(kGreen, 9);
    s.FillRect(x, y, 32, 32, kGrass);
    // A p that no case names comes out as plain grass.
    switch (p) {
    case kGrassChip:
        // The modulo scatters six short tufts: k = 1 lands at (x + 12, y + 9).
        for (int k = 0; k < 6; ++k) s.FillRect(x + (k * 11) % 29 + 1, y + (k * 7) % 27 + 2, 1, 3, Shade(kGreen, 6));
        break;
    case kWaterChip:
        s.FillRect(x, y, 32, 32, Shade(kBlue, 8));
        for (int k = 0; k < 3; ++k) s.FillRect(x + 4 + 9 * k, y + 8 + 8 * (k % 2), 6, 1, Shade(kBlue, 12));
        break;
    case kTreeChip:
        s.FillRect(x + 14, y + 20, 4, 10, Shade(kBrown, 6));
        s.FillEllipse(x + 5, y + 2, 22, 20, Shade(kGreen, 5));
        s.FillEllipse(x + 9, y + 5, 8, 6, Shade(kGreen, 8));
        break;
    case kRoadChip:
        s.FillRect(x, y + 8, 32, 16, Shade(kBrown, 11));
        break;
    case kRoadVChip:
        s.FillRect(x + 8, y, 16, 32, Shade(kBrown, 11));
        break;
    case kHillChip:
        // Fourteen 2-dot rows narrow by 2 dots each going up, from a 28-dot base, and get lighter
        // every four rows (shades 7 to 10).
        for (int k = 0; k < 14; ++k) s.FillRect(x + 2 + k, y + 28 - 2 * k, 28 - 2 * k, 2, Shade(kBrown, 7 + k / 4));
        break;
    case kSandChip:
        s.FillRect(x, y, 32, 32, Shade(kYellow, 12));
        break;
    case kFlowerChip:
        for (int k = 0; k < 4; ++k) s.FillRect(x + 4 + 7 * k, y + 6 + 5 * (k % 3), 3, 3, Shade(k % 2 ? kPink : kYellow, 11));
        break;
    case kBridgeChip:
        s.FillRect(x, y, 32, 32, Shade(kBlue, 8));
        s.FillRect(x, y + 8, 32, 16, Shade(kBrown, 8));
        // Plank seams at k = 0, 6 … 30: six dark lines.
        for (int k = 0; k < 32; k += 6) s.FillRect(x + k, y + 8, 1, 16, Shade(kBrown, 5));
        break;
    case kRockChip:
        s.FillEllipse(x + 4, y + 8, 24, 20, Shade(kGrey, 8));
        s.FillEllipse(x + 8, y + 10, 8, 6, Shade(kGrey, 12));
        break;
    }
}

cImage8 ChipSheet()
{
    cImage8 s(160, 64, kTransparent);
    // Chip p goes to column p % 5 and row p / 5, so p = 7 lands at (64, 32).
    for (int p = 0; p < 10; ++p) DrawChip(s, p, 32 * (p % 5), 32 * (p / 5));
    return s;
}

// Events: a row of 32 dots per graphic, column 0 not cleared, column 1 cleared.
cImage8 EventSheet()
{
    cImage8 s(64, 64, kTransparent);
    for (int c = 0; c < 2; ++c) {
        // Column 0 holds the uncleared look and column 1 the cleared look of the same event.
        const int x = 32 * c;
        // A castle: walls, two towers, a gate, a flag that turns from red to blue when cleared.
        s.FillRect(x + 4, 14, 24, 16, Shade(kGrey, 10));
        s.FillRect(x + 2, 8, 8, 22, Shade(kGrey, 11));
        s.FillRect(x + 22, 8, 8, 22, Shade(kGrey, 11));
        for (int k = 0; k < 3; ++k) {
            s.FillRect(x + 2 + 3 * k, 6, 2, 2, Shade(kGrey, 11));
            s.FillRect(x + 22 + 3 * k, 6, 2, 2, Shade(kGrey, 11));
        }
        s.FillRect(x + 13, 20, 6, 10, Shade(kBrown, 4));
        s.FillRect(x + 15, 0, 1, 12, Shade(kGrey, 5));
        // Only the flag colour changes between the columns of the castle.
        s.FillRect(x + 16, 1, 7, 4, c ? Shade(kBlue, 10) : Shade(kRed, 10));
        s.Outline(x, 0, 32, 32, kBlack);
        // A tower.
        s.FillRect(x + 10, 38, 12, 24, Shade(kBrown, 9));
        // The tower roof is shade 7 before it is cleared and shade 12 after.
        s.FillRect(x + 8, 36, 16, 4, Shade(kRed, c ? 12 : 7));
        s.FillRect(x + 14, 52, 4, 10, kBlack);
        s.Outline(x, 32, 32, 32, kBlack);
    }
    return s;
}

// ---- palette pictures and the Editor's toolbars ----------------------------------------------

// (0, 0) holds entry 0; from row 8 the 16 × 16 block of all entries, entry 16y + x at (x, 8 + y).
cImage8 PalettePicture()
{
    cImage8 s(16, 24, kTransparent);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) s.Set(x, 8 + y, 16 * y + x);
    return s;
}

// Toolbar strips: images of 16 × 15 on the button colour.
cImage8 ToolbarStrip(int nImages, void (*pfnDraw)(cImage8&, int, int))
{
    // Each image takes 16 dots of width on the button-grey ground. The callback must handle every
    // i from 0 to nImages − 1.
    cImage8 s(16 * nImages, 15, Shade(kGrey, 11));
    for (int i = 0; i < nImages; ++i) pfnDraw(s, i, 16 * i);
    return s;
}

void PaletteIcon(cImage8& s, int i, int x)
{
    // Three ramps, so this icon only suits a strip of three images, which is how it is used below.
    static const int kRamps[] = {kBrown, kGreen, kYellow};
    s.FillRect(x + 2, 2, 12, 11, Shade(kRamps[i], 9));
    s.FrameRect(x + 2, 2, 12, 11, kBlack);
    s.Text(x + 8, 1, i == 0 ? "B" : i == 1 ? "C" : "I", 12, kBlack, true);
}
void TestPlayIcon(cImage8& s, int i, int x)
{
    // Columns shrink by 2 dots each to form a play triangle: green for image 0 and blue for image
    // 1.
    for (int k = 0; k < 6; ++k) s.FillRect(x + 4 + k, 2 + k, 1, 11 - 2 * k, Shade(i ? kBlue : kGreen, 8));
}
void PenIcon(cImage8& s, int i, int x)
{
    const int c = Shade(kBlue, 7);
    switch (i) {
    case 0: for (int k = 0; k < 10; ++k) s.FillRect(x + 3 + k, 12 - k, 2, 2, c); break;     // pen
    case 1: s.FrameRect(x + 2, 2, 12, 11, c); break;                                       // rectangle
    case 2: s.FillRect(x + 2, 2, 12, 11, c); break;                                        // filled rectangle
    // The slope 11/12 carries the line from y = 2 at k = 0 to y = 12 at k = 11.
    case 3: for (int k = 0; k < 12; ++k) s.FillRect(x + 2 + k, 2 + k * 11 / 12, 1, 1, c); break;  // line
    // Every i from 4 up falls here and draws a blot with a white spot.
    default: s.FillEllipse(x + 2, 2, 12, 11, c); s.FillRect(x + 7, 6, 2, 3, Shade(kGrey, 15)); break;  // fill
    }
}
void PltEditIcon(cImage8& s, int i, int x)
{
    s.FillRect(x + 2, 2, 12, 11, Shade(kGrey, 15));
    s.FrameRect(x + 2, 2, 12, 11, kBlack);
    // The red bar moves 3 dots lower per image: y = 5 for image 0 and y = 8 for image 1.
    s.FillRect(x + 4, 5 + 3 * i, 8, 2, Shade(kRed, 8));
}
void WorldPaletteIcon(cImage8& s, int i, int x)
{
    // Image 0 is a four-colour chip grid; any other image is a grey box with a flagged pole.
    if (i == 0) {
        s.FillRect(x + 2, 2, 6, 5, Shade(kGreen, 9));
        s.FillRect(x + 8, 2, 6, 5, Shade(kBlue, 8));
        s.FillRect(x + 2, 7, 6, 6, Shade(kBrown, 10));
        s.FillRect(x + 8, 7, 6, 6, Shade(kGreen, 5));
    } else {
        s.FillRect(x + 3, 5, 10, 8, Shade(kGrey, 9));
        s.FillRect(x + 7, 1, 1, 5, kBlack);
        s.FillRect(x + 8, 1, 4, 3, Shade(kRed, 9));
    }
}

}  // namespace

void AddScreenPictures(std::vector<SamplePicture>& out, const char* pszTitle, const char* const* ppszMenu)
{
    // The third field is true for pictures that are filled edge to edge and false for the sheets
    // drawn on the transparent colour.
    out.push_back({"bmp\\Title.bmp", TitleScreen(pszTitle), true});
    out.push_back({"bmp\\Window.bmp", WindowTexture(), true});
    out.push_back({"bmp\\StatusWindow.bmp", StatusBar(), true});
    // The debug label is built here because no other picture uses it.
    cImage8 debug(64, 16, 244);
    debug.Text(2, 1, "DEBUG", 12, kTextColour);
    out.push_back({"bmp\\Debug.bmp", debug, true});
    // Seed 3 gives the stage backdrop a different cloud and hill layout from the title screen's
    // seed 1.
    out.push_back({"bmp\\back\\Hills.bmp", Landscape(kGreen, 3), true});
    out.push_back({"bmp\\WorldBack.bmp", WorldBack(), true});
    out.push_back({"bmp\\Word.bmp", WordSheet(), false});
    out.push_back({"bmp\\GameMode.bmp", GameModeSheet(ppszMenu), false});
    out.push_back({"bmp\\Symbol.bmp", SymbolSheet(), false});
    out.push_back({"bmp\\Accessory.bmp", AccessorySheet(), false});
    out.push_back({"bmp\\WorldMapChip.bmp", ChipSheet(), false});
    out.push_back({"bmp\\WorldEvent.bmp", EventSheet(), false});
    out.push_back({"bmp\\plt\\Palette.bmp", PalettePicture(), false});
    // Both palette pictures are generated the same way and so are identical.
    out.push_back({"bmp\\plt\\Palette2.bmp", PalettePicture(), false});
    out.push_back({"e_bmp\\ToolBar_Palette.bmp", ToolbarStrip(3, PaletteIcon), true});
    out.push_back({"e_bmp\\ToolBar_TestPlay.bmp", ToolbarStrip(2, TestPlayIcon), true});
    out.push_back({"e_bmp\\ToolBar_Pen.bmp", ToolbarStrip(5, PenIcon), true});
    out.push_back({"e_bmp\\ToolBar_PltEdit.bmp", ToolbarStrip(2, PltEditIcon), true});
    out.push_back({"e_bmp\\ToolBar_WorldPalette.bmp", ToolbarStrip(2, WorldPaletteIcon), true});
}
