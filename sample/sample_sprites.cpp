// Blocks, characters, items, shots and marks. Sheets face left; the programs make the
// right-facing copies by mirroring each cell.
#include "sample_colours.h"
#include "sample_pictures.h"

namespace {

using Map = std::vector<const char*>;

// ---- characters (16 × 16 maps drawn at twice the size) -----------------------------------

const cInk kHeroInk = {{'R', Shade(kRed, 9)},   {'r', Shade(kRed, 5)},   {'h', Shade(kBrown, 6)},
                       {'S', Shade(kSkin, 9)},  {'s', Shade(kSkin, 6)},  {'e', kBlack},
                       {'B', Shade(kBlue, 9)},  {'b', Shade(kBlue, 5)},  {'p', Shade(kBlue, 3)},
                       {'k', Shade(kBrown, 4)}, {'w', Shade(kGrey, 15)}};

const Map kHeroTop = {
    "................", "......RRRR......", "....RRRRRRR.....", "...rRRRRRRRR....", "....hhSSShhh....",
    "...SeSSSShhh....", "...SSSSSShh.....", "....SsSSSh......", ".....BBBBB......", "....SBBBBBBS....",
    "....SbBBBBbS....", ".....bbbbbb.....",
};
// Four leg rows are added to the twelve top rows to make a 16-row frame: the stand, a wide stride,
// and legs drawn together.
const Map kHeroLegs[3] = {
    {".....ppppp......", ".....pp.pp......", "....kkk.kkk.....", "................"},
    {".....ppppp......", "....pp...pp.....", "...kkk...kkk....", "................"},
    {".....ppppp......", "......ppp.......", ".....kkkk.......", "................"},
};

const cInk kSlimeInk = {{'g', Shade(kGreen, 9)}, {'G', Shade(kGreen, 5)}, {'l', Shade(kGreen, 14)},
                        {'w', Shade(kGrey, 15)}, {'k', kBlack}};
const Map kSlime = {
    "......gggg......", "....gggggggg....", "...gglgggggggg..", "..ggllggggggggg.", "..gglwkgwkgggggg",
    "..ggwkggwkgggggg", "..gggggggggggggg", "..GGgggggggggGGG", "...GGGGGGGGGGGG.",
};

const cInk kBatInk = {{'v', Shade(kPurple, 6)}, {'V', Shade(kPurple, 9)}, {'w', Shade(kPurple, 4)},
                      {'e', Shade(kYellow, 13)}, {'t', Shade(kGrey, 15)}};
const Map kBatFrames[2] = {
    {"................", "..w..........w..", "..ww........ww..", "..www..VV..www..", "..wwwwVVVVwwww..",
     "...wwvVVVVvww...", "....vevVVevv....", "....vvtvvtvv....", ".....vvvvvv.....", "......v..v......",
     "................", "................"},
    {"................", "................", "................", ".......VV.......", "......VVVV......",
     "....wvVVVVvw....", "..wwvevVVevvww..", ".wwwvvtvvtvvwww.", ".ww..vvvvvv..ww.", ".w....v..v....w.",
     "................", "................"},
};

// The frame of a character in a 32 × 32 cell: stand (0) and two walk or wing frames.
void DrawCharacter(cImage8& sheet, int nGraphic, int nFrame, int x, int y)
{
    switch (nGraphic) {
    case kHeroGraphic: {
        // The shared top is copied, then the frame's legs are appended. nFrame must be 0 to 2.
        Map rows = kHeroTop;
        rows.insert(rows.end(), kHeroLegs[nFrame].begin(), kHeroLegs[nFrame].end());
        sheet.DrawMap(x, y, rows, kHeroInk, 2);
        break;
    }
    case kWalkerGraphic:
        // The slime is 9 rows (18 dots) tall and sits at y + 14 for the stand. Frame 1 drops 2
        // dots and frame 2 rises 2, which gives it a bounce.
        sheet.DrawMap(x, y + 14 + (nFrame == 1 ? 2 : nFrame == 2 ? -2 : 0), kSlime, kSlimeInk, 2);
        break;
    case kFlierGraphic:
        // Frames 0 and 1 both draw wings up; only frame 2 draws wings down.
        sheet.DrawMap(x, y + 4, kBatFrames[nFrame == 2 ? 1 : 0], kBatInk, 2);
        break;
    }
    sheet.Outline(x, y, 32, 32, kBlack);
}

// Ramp colours mapped by f(ramp, shade); every other entry kept.
template <class F>
void RampMap(uint8_t* pMap, F f)
{
    // Every entry first maps to itself, so colours outside the ramps pass through unchanged. Then
    // each ramp shade is overwritten with f's result.
    for (int i = 0; i < 256; ++i) pMap[i] = static_cast<uint8_t>(i);
    for (int r = 0; r < kRampCount; ++r)
        for (int s = 0; s < 16; ++s) pMap[Shade(r, s)] = static_cast<uint8_t>(f(r, s));
}

cImage8 CharacterSheet(int nSheet)
{
    cImage8 sheet(640, 480, kTransparent);
    uint8_t tint[256], stone[256], recolour[256];
    // Tint lifts each shade by 6, capped at 15: shade 4 becomes 10, and shade 10 or higher becomes
    // 15.
    RampMap(tint, [](int r, int s) { return Shade(r, s < 10 ? s + 6 : 15); });
    // Stone sends every ramp to grey shade s/2 + 4, which lies between 4 and 11.
    RampMap(stone, [](int, int s) { return Shade(kGrey, s / 2 + 4); });
    // Sheets 2-8: the same characters in other colours (ramps turned, greys kept).
    RampMap(recolour, [nSheet](int r, int s) { return Shade(r == kGrey ? r : 1 + (r - 1 + 2 * nSheet) % 11, s); });
    for (int g = kHeroGraphic; g <= kFlierGraphic; ++g) {
        // Each graphic gets a row of 32 dots, so graphic ids serve as row indexes.
        const int y = 32 * g;
        for (int f = 0; f < 3; ++f) {
            DrawCharacter(sheet, g, f, 32 * f, y);
            // Sheet 0 keeps its own colours. The recolour runs before the copies, so the
            // invincible and block-state frames inherit the sheet's colours.
            if (nSheet > 0) sheet.Recolour(32 * f, y, 32, 32, recolour);
            // The sheet copies from itself into columns 4 to 6 and later 8 to 10, so columns 3 and
            // 7 stay transparent.
            sheet.Copy(sheet, 32 * f, y, 32, 32, 32 * (4 + f), y);  // invincible: offset 4
            sheet.Recolour(32 * (4 + f), y, 32, 32, tint);
            sheet.Copy(sheet, 32 * f, y, 32, 32, 32 * (8 + f), y);  // block state: offset 8
            sheet.Recolour(32 * (8 + f), y, 32, 32, stone);
        }
    }
    return sheet;
}

// ---- blocks -------------------------------------------------------------------------------

void Bevel(cImage8& s, int x, int y, int nRamp, int nShade)
{
    // Light top and left edges and dark bottom and right edges give a raised look. nShade ± 4 must
    // stay within 0 to 15; the callers' values from 7 to 10 do.
    s.FillRect(x, y, 32, 32, Shade(nRamp, nShade));
    s.FillRect(x, y, 32, 2, Shade(nRamp, nShade + 4));
    s.FillRect(x, y, 2, 32, Shade(nRamp, nShade + 3));
    s.FillRect(x, y + 30, 32, 2, Shade(nRamp, nShade - 4));
    s.FillRect(x + 30, y, 2, 32, Shade(nRamp, nShade - 3));
}

void Dirt(cImage8& s, int x, int y)
{
    s.FillRect(x, y, 32, 32, Shade(kBrown, 7));
    static const int kPebbles[][2] = {{4, 6}, {20, 4}, {12, 14}, {26, 18}, {6, 24}, {18, 26}, {28, 9}};
    for (const auto& p : kPebbles) {
        s.FillRect(x + p[0], y + p[1], 3, 2, Shade(kBrown, 4));
        // A light dot on each pebble's corner catches the light.
        s.Set(x + p[0], y + p[1], Shade(kBrown, 10));
    }
}

void DrawBlock(cImage8& s, int n, int x, int y)
{
    switch (n) {
    case kGroundBlock:
        Dirt(s, x, y);
        s.FillRect(x, y, 32, 8, Shade(kGreen, 9));
        s.FillRect(x, y, 32, 2, Shade(kGreen, 12));
        for (int i = 0; i < 32; i += 4) s.FillRect(x + i + 1, y + 8, 2, 2 + (i / 4) % 3, Shade(kGreen, 6));
        break;
    case kDirtBlock:
        Dirt(s, x, y);
        break;
    case kBrickBlock:
        s.FillRect(x, y, 32, 32, Shade(kGrey, 11));  // mortar
        for (int row = 0; row < 4; ++row) {
            // Odd rows shift by 8 dots, staggering the courses. Each brick is 15 wide and 7 high,
            // leaving a 1-dot mortar line.
            const int off = row % 2 ? 8 : 0;
            for (int b = -1; b < 2; ++b) {
                const int bx = off + 16 * b;
                // Bricks are clipped to the cell: on row 1, b = −1 gives bx = −8 and a 7-dot
                // piece, and b = 1 gives bx = 24 and an 8-dot piece.
                const int l = bx < 0 ? 0 : bx, r = bx + 15 > 32 ? 32 : bx + 15;
                if (r <= l) continue;
                s.FillRect(x + l, y + 8 * row, r - l, 7, Shade(kOrange, 6));
                s.FillRect(x + l, y + 8 * row, r - l, 1, Shade(kOrange, 9));
            }
        }
        break;
    case kStoneBlock:
        Bevel(s, x, y, kGrey, 8);
        s.FillRect(x + 8, y + 10, 6, 2, Shade(kGrey, 5));
        s.FillRect(x + 18, y + 20, 7, 2, Shade(kGrey, 5));
        break;
    case kQuestionBlock:
        Bevel(s, x, y, kYellow, 9);
        for (int cx : {4, 26})
            for (int cy : {4, 26}) s.FillRect(x + cx, y + cy, 2, 2, Shade(kBrown, 5));
        s.Text(x + 16, y + 6, "?", 22, Shade(kBrown, 5), true, Shade(kYellow, 14));
        break;
    case kUsedBlock:
        Bevel(s, x, y, kBrown, 7);
        break;
    case kWoodBlock:
        s.FillRect(x, y, 32, 32, Shade(kBrown, 9));
        for (int j = 0; j < 32; j += 8) s.FillRect(x, y + j + 7, 32, 1, Shade(kBrown, 5));
        s.FillRect(x + 3, y + 3, 2, 2, Shade(kBrown, 4));
        s.FillRect(x + 27, y + 19, 2, 2, Shade(kBrown, 4));
        break;
    case kIceBlock:
        Bevel(s, x, y, kSky, 10);
        s.FillRect(x + 6, y + 6, 8, 2, Shade(kSky, 15));
        s.FillRect(x + 6, y + 6, 2, 8, Shade(kSky, 15));
        break;
    }
}

cImage8 BlockSheet()
{
    cImage8 sheet(256, 480, kTransparent);
    // Fifteen blocks fill each 32-dot column (480 / 32): block n goes to column n / 15 and row n %
    // 15.
    for (int n = kGroundBlock; n <= kIceBlock; ++n) DrawBlock(sheet, n, 32 * (n / 15), 32 * (n % 15));
    return sheet;
}

// ---- items: 64-dot pairs, the left 32 shown, the right 32 the second frame ----------------

const cInk kItemInk = {{'r', Shade(kRed, 9)},     {'R', Shade(kRed, 6)},     {'w', Shade(kRed, 14)},
                       {'y', Shade(kYellow, 10)}, {'Y', Shade(kYellow, 6)},  {'W', Shade(kYellow, 15)},
                       {'g', Shade(kGrey, 9)},    {'G', Shade(kGrey, 13)},   {'f', Shade(kGreen, 9)},
                       {'F', Shade(kGreen, 6)},   {'b', Shade(kBlue, 9)},    {'B', Shade(kBlue, 13)},
                       {'k', Shade(kBrown, 5)}};

const Map kHeart = {"................", "................", "...rrr....rrr...", "..rwwrr..rrrrr..",
                    ".rwwrrrrrrrrrrr.", ".rwrrrrrrrrrrrR.", ".rrrrrrrrrrrrrR.", "..rrrrrrrrrrrR..",
                    "...rrrrrrrrrR...", "....rrrrrrrR....", ".....rrrrrR.....", "......rrrR......",
                    ".......rR.......", "................"};
const Map kCoins[2] = {
    {"................", ".....yyyyyy.....", "...yyWWWWWWyy...", "..yWWyyyyyyYYy..", "..yWyyyYYyyyYy..",
     ".yWyyyyYWyyyyYy.", ".yWyyyyYWyyyyYy.", ".yWyyyyYWyyyyYy.", ".yWyyyyYWyyyyYy.", ".yWyyyyYWyyyyYy.",
     "..yWyyyYWyyyYy..", "..yYYyyyyyyYYy..", "...yyYYYYYYyy...", ".....yyyyyy.....", "................"},
    {"................", ".......yy.......", "......yWWy......", "......yWYy......", ".....yWyyYy.....",
     ".....yWyYYy.....", ".....yWyYYy.....", ".....yWyYYy.....", ".....yWyYYy.....", ".....yWyYYy.....",
     ".....yWyyYy.....", "......yWYy......", "......yYYy......", ".......yy.......", "................"},
};
const Map kFlags[2] = {
    {"........G.......", "......rrgg......", "....rrrrgg......", "..rrrwrrgg......", "rrrrrrrrgg......",
     "..rrrrrrgg......", "....rrrrgg......", "......rrgg......", "........gg......", "........gg......",
     "........gg......", "........gg......", "........gg......", "........gg......", "......kkkkkk....",
     ".....kkkkkkkk..."},
    {"........G.......", ".......rgg......", ".....rrrgg......", "...rrrwrgg......", ".rrrrrrrgg......",
     "rrrrrrrrgg......", "...rrrrrgg......", ".....rrrgg......", ".......rgg......", "........gg......",
     "........gg......", "........gg......", "........gg......", "........gg......", "......kkkkkk....",
     ".....kkkkkkkk..."},
};
const Map kGem = {"................", "................", "....BBBBBBBB....", "...BbbBBbbBBb...", "..bbbbbbbbbbbb..",
                  "...bbbbbbbbbb...", "....bbbbbbbb....", ".....bbbbbb.....", "......bbbb......", ".......bb.......",
                  "................"};

void DrawItem(cImage8& s, int n, int nFrame, int x, int y)
{
    switch (n) {
    case kHeartItem:
        s.DrawMap(x, y + 2, kHeart, kItemInk, 2);
        // The second frame adds a bright spot as a glint.
        if (nFrame) s.FillRect(x + 6, y + 10, 4, 4, Shade(kRed, 15));
        break;
    case kCoinItem:
        // The second coin map is drawn edge-on, so alternating the frames makes the coin spin.
        s.DrawMap(x, y + 2, kCoins[nFrame], kItemInk, 2);
        break;
    case kFlagItem:
        s.DrawMap(x, y, kFlags[nFrame], kItemInk, 2);
        break;
    case kGemItem:
        s.DrawMap(x, y + 6, kGem, kItemInk, 2);
        if (nFrame) s.FillRect(x + 8, y + 10, 2, 2, Shade(kGrey, 15));
        break;
    }
    s.Outline(x, y, 32, 32, kBlack);
}

void ItemSheets(cImage8& item, cImage8& mini)
{
    for (int n = kHeartItem; n <= kGemItem; ++n) {
        // Each item takes a 64-dot pair: frame 0 on the left and frame 1 on the right, 15 pairs to
        // a column.
        const int x = 64 * (n / 15), y = 32 * (n % 15);
        for (int f = 0; f < 2; ++f) {
            DrawItem(item, n, f, x + 32 * f, y);
            // The small sheet: the same pair at half the size.
            for (int j = 0; j < 16; ++j)
                for (int i = 0; i < 16; ++i)
                    mini.Set(32 * (n / 15) + 16 * f + i, 16 * (n % 15) + j, item.Get(x + 32 * f + 2 * i, y + 2 * j));
        }
    }
}

// ---- shots: graphic n, frame f at (32·(n/30) + 16f, 16·(n%30)) ------------------------------

void ShotSheet(cImage8& s)
{
    for (int f = 0; f < 2; ++f) {
        // Graphic 0's row is left empty; graphics 1 to 4 use rows 16 to 64, with frame f at x =
        // 16f.
        int x = 16 * f, y = 16 * 1;  // 1: a ball
        s.FillEllipse(x + 3, y + 3, 10, 10, Shade(kGrey, 14 - 2 * f));
        s.FillRect(x + 5, y + 5, 2, 2, Shade(kGrey, 15));
        y = 16 * 2;  // 2: a fireball
        s.FillEllipse(x + 2 + f, y + 3, 12 - f, 10, Shade(kOrange, 9));
        s.FillEllipse(x + 4, y + 5, 6, 6, Shade(kYellow, 13));
        y = 16 * 3;  // 3: an arrow, pointing left
        s.FillRect(x + 3, y + 7, 12, 2, Shade(kBrown, 8));
        for (int k = 0; k < 4; ++k) s.FillRect(x + 1 + k, y + 7 - k, 1, 2 + 2 * k, Shade(kGrey, 12));
        // The fletching narrows in frame 1 (from 6 to 4 dots), which makes it flicker.
        s.FillRect(x + 13, y + 5 + f, 2, 6 - 2 * f, Shade(kRed, 9));
        y = 16 * 4;  // 4: a star
        s.FillRect(x + 7, y + 2 + f, 2, 12 - 2 * f, Shade(kYellow, 12));
        s.FillRect(x + 2 + f, y + 7, 12 - 2 * f, 2, Shade(kYellow, 12));
        s.FillRect(x + 5, y + 5, 6, 6, Shade(kYellow, 10));
        // Runs once per frame, so each frame's four cells get an outline.
        for (int n = 1; n <= 4; ++n) s.Outline(x, 16 * n, 16, 16, kBlack);
    }
}

// ---- marks: 32 × 32 cells, 15 to a column ------------------------------------------------

void MarkSheet(cImage8& s)
{
    // Mark 0 has no symbol and the loop starts at 1, so entry 0 of both tables is never drawn.
    static const char* const kMarks[] = {"", "!", "?", "♪", "…"};
    static const int kRamps[] = {0, kRed, kBlue, kGreen, kGrey};
    for (int m = 1; m <= 4; ++m) {
        const int x = 32 * (m / 15), y = 32 * (m % 15);
        // A white balloon with a small tail below it carries the symbol.
        s.FillEllipse(x + 4, y + 2, 24, 22, Shade(kGrey, 15));
        s.FillRect(x + 14, y + 23, 4, 4, Shade(kGrey, 15));
        s.Text(x + 16, y + 4, kMarks[m], 18, Shade(kRamps[m], 7), true);
        s.Outline(x, y, 32, 32, kBlack);
    }
}

}  // namespace

void AddSpriteSheets(std::vector<SamplePicture>& out)
{
    out.push_back({"bmp\\Block.bmp", BlockSheet(), false});
    // Sheet numbers 0 to 7 are written as files Character1 to Character8; only the first keeps the
    // original colours.
    for (int n = 0; n < 8; ++n) out.push_back({"bmp\\Character" + std::to_string(n + 1) + ".bmp", CharacterSheet(n), false});
    // The small item sheet is half the size of the full one in each direction.
    cImage8 item(512, 480, kTransparent), mini(256, 240, kTransparent);
    ItemSheets(item, mini);
    out.push_back({"bmp\\Item.bmp", item, false});
    out.push_back({"bmp\\Item_Mini.bmp", mini, false});
    cImage8 shot(128, 480, kTransparent), mark(256, 480, kTransparent);
    ShotSheet(shot);
    MarkSheet(mark);
    out.push_back({"bmp\\Shot.bmp", shot, false});
    out.push_back({"bmp\\Mark.bmp", mark, false});
}
