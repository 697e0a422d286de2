#include "sample_colours.h"

#include <vector>

namespace {

RGBQUAD Rgb(int r, int g, int b)
{
    RGBQUAD q = {};
    q.rgbRed = static_cast<BYTE>(r);
    q.rgbGreen = static_cast<BYTE>(g);
    q.rgbBlue = static_cast<BYTE>(b);
    return q;
}

// The full-strength colour of each ramp; greys are made apart.
const int kRampBase[kRampCount][3] = {
    {255, 255, 255}, {230, 40, 40},  {250, 140, 30}, {250, 220, 40}, {60, 190, 50},  {40, 180, 170},
    {50, 90, 230},   {140, 70, 210}, {240, 110, 170}, {250, 200, 150}, {160, 100, 50}, {110, 180, 250},
};

// Shade s of a base value: from a quarter of it up to the full value at shade 9, then
// towards white.
int ShadeValue(int nBase, int s)
{
    if (s <= 9) return nBase * (9 + 27 * s / 9) / 36;
    return nBase + (255 - nBase) * (s - 9) * 6 / 80;
}

struct Palette {
    RGBQUAD c[kPaletteSize];
    Palette()
    {
        c[kTransparent] = Rgb(255, 0, 255);
        for (int i = 1; i <= 9; ++i) c[i] = Rgb(8 * i, 4 * i, 2 * i);  // reserved
        c[kOutBrown] = Rgb(70, 35, 10);
        c[kOutGreen] = Rgb(15, 60, 20);
        c[kOutBlue] = Rgb(15, 25, 90);
        c[kOutRed] = Rgb(100, 15, 20);
        c[kOutGrey] = Rgb(50, 50, 56);
        c[kBlack] = Rgb(0, 0, 0);
        for (int s = 0; s < 16; ++s) c[Shade(kGrey, s)] = Rgb(17 * s, 17 * s, 17 * s);
        for (int r = 1; r < kRampCount; ++r) {
            for (int s = 0; s < 16; ++s)
                c[Shade(r, s)] = Rgb(ShadeValue(kRampBase[r][0], s), ShadeValue(kRampBase[r][1], s),
                                     ShadeValue(kRampBase[r][2], s));
        }
        // Cycling groups of four: hit-box colours and the cycling parts of pictures.
        const int kGroups[6][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {230, 0, 140}, {110, 0, 230}};
        for (int g = 0; g < 6; ++g) {
            for (int k = 0; k < 4; ++k) {
                const int n = 4 - k;  // full strength first
                c[208 + 4 * g + k] = Rgb(kGroups[g][0] * n / 4, kGroups[g][1] * n / 4, kGroups[g][2] * n / 4);
            }
        }
        for (int k = 0; k < 4; ++k) c[232 + k] = Rgb(24 * k, 24 * k, 24 * k);  // black, turning through dark greys
        c[236] = Rgb(255, 40, 40);  // rainbow
        c[237] = Rgb(40, 220, 40);
        c[238] = Rgb(40, 80, 255);
        c[239] = Rgb(255, 230, 40);
        c[kWindowFrame] = Rgb(232, 232, 248);
        c[kTextColour] = Rgb(255, 255, 255);
        c[kTextShadow] = Rgb(32, 32, 64);
        c[243] = Rgb(20, 30, 110);   // window fill, dark blue
        c[244] = Rgb(12, 18, 70);    // its darker edge
        c[245] = Rgb(255, 250, 200); // highlight
        for (int i = 246; i < 255; ++i) c[i] = Rgb(255 - 2 * (i - 245), 255, 255 - 2 * (i - 245));  // unused
        c[kWhite] = Rgb(255, 255, 255);
    }
};

const Palette& ThePalette()
{
    static const Palette palette;
    return palette;
}

// The entry of variant n that shows the colour entry i shows in variant 0 (n below 12).
int RotatedIndex(int nVariant, int i)
{
    if (i < 16 || i > kLastBlendColour) return i;
    return 16 + ((i - 16 - 16 * nVariant) % 192 + 192) % 192;
}

// The entry shown by index i of variant n.
int SourceIndex(int nVariant, int i)
{
    if (i < 16 || i > kLastBlendColour) return i;
    if (nVariant < kRampCount) return 16 + (i - 16 + 16 * nVariant) % 192;
    return 16 + 16 * (nVariant - kRampCount) + (i - 16) % 16;
}

// Fills the table of palette c with the nearest among candidates [nFirst, nLast], the
// lowest index winning ties.
void ComputeTable(const RGBQUAD* c, int nFirst, int nLast, uint8_t* pTable)
{
    for (int a = 0; a < kPaletteSize; ++a) {
        for (int b = a; b < kPaletteSize; ++b) {
            const int r = c[a].rgbRed + c[b].rgbRed, g = c[a].rgbGreen + c[b].rgbGreen,
                      bl = c[a].rgbBlue + c[b].rgbBlue;
            int nBest = nFirst, nBestDist = 0x7FFFFFFF;
            for (int k = nFirst; k <= nLast; ++k) {
                const int dr = r - 2 * c[k].rgbRed, dg = g - 2 * c[k].rgbGreen, db = bl - 2 * c[k].rgbBlue;
                const int d = dr * dr + dg * dg + db * db;
                if (d < nBestDist) {
                    nBestDist = d;
                    nBest = k;
                }
            }
            pTable[a * 256 + b] = pTable[b * 256 + a] = static_cast<uint8_t>(nBest);
        }
    }
}

struct BlendTables {
    std::vector<uint8_t> bytes;
    BlendTables() : bytes(static_cast<size_t>(kVariantCount) * kBlendTableSize)
    {
        uint8_t* p0 = bytes.data();
        ComputeTable(ThePalette().c, kFirstBlendColour, kLastBlendColour, p0);
        // A rotation only moves colours between entries: the nearest colour stays the same.
        for (int n = 1; n < kRampCount; ++n) {
            uint8_t* p = p0 + n * kBlendTableSize;
            for (int a = 0; a < kPaletteSize; ++a) {
                for (int b = 0; b < kPaletteSize; ++b) {
                    const int j = p0[SourceIndex(n, a) * 256 + SourceIndex(n, b)];
                    p[a * 256 + b] = static_cast<uint8_t>(RotatedIndex(n, j));
                }
            }
        }
        // One-hue variants: every colour of 16-207 is already in the first ramp.
        for (int n = kRampCount; n < kVariantCount; ++n) {
            RGBQUAD c[kPaletteSize];
            VariantColours(n, c);
            ComputeTable(c, kFirstBlendColour, 31, bytes.data() + n * kBlendTableSize);
        }
    }
};

}  // namespace

const RGBQUAD* SampleColours() { return ThePalette().c; }

void VariantColours(int nVariant, RGBQUAD* pOut)
{
    const RGBQUAD* c = SampleColours();
    for (int i = 0; i < kPaletteSize; ++i) pOut[i] = c[SourceIndex(nVariant, i)];
}

const uint8_t* BlendTable(int nVariant)
{
    static const BlendTables tables;  // made by the first caller, kept for the process
    return tables.bytes.data() + nVariant * kBlendTableSize;
}
