// GDI bitmaps: BMP header checks, loading 8- and 24-bit pictures into DIB sections, masks,
// mirrored cells, masked blits, grids, the shared palette and the project picture table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bitmap.h"
#include "bmp_builder.h"
#include "bmpfile.h"
#include "message_box_watcher.h"
#include "projectbitmaps.h"
#include "temp_folder.h"

namespace {

// Reads pixel (x, y) from a 24-bit buffer that uses bmp's stride and returns it as 0xRRGGBB. It is
// also used on mask buffers, which must therefore share the picture's stride.
uint32_t Pixel24(const cBitmap& bmp, const BYTE* pBits, int x, int y)
{
    // Row y is taken at offset y times the stride with no flip. The tests therefore expect row 0
    // of the loaded DIB memory to be the top row, whatever the file's row order.
    const BYTE* p = pBits + static_cast<size_t>(y) * bmp.GetStride() + 3 * x;
    // DIB bytes are stored blue, green, red, so p[2] is red.
    return (p[2] << 16) | (p[1] << 8) | p[0];
}

int Pixel8(const cBitmap& bmp, const BYTE* pBits, int x, int y)
{
    // Returns the palette index at (x, y) of an 8-bit buffer with bmp's stride.
    return pBits[static_cast<size_t>(y) * bmp.GetStride() + x];
}

class BitmapTest : public ::testing::Test {
protected:
    // Resets the shared palette state before every test, so transparent and opaque indices set by
    // one test cannot carry over into the next.
    void SetUp() override
    {
        // A palette in which every entry differs: (i, 255 − i, i / 2).
        g_BmpPalette = BMPPALETTESTATE();
        // RGBQUAD lists blue first, so entry i has red i, green 255−i and blue i/2. Since no two
        // entries match, a lookup by colour finds exactly one index.
        for (int i = 0; i < 256; ++i)
            g_BmpPalette.palette[i] = RGBQUAD{static_cast<BYTE>(i / 2), static_cast<BYTE>(255 - i), static_cast<BYTE>(i), 0};
    }

    // Writes the bytes under the temp folder and returns the full path. Reusing a name overwrites
    // the earlier file.
    std::string Write(const std::string& name, const Bytes& bytes)
    {
        const std::string path = m_folder / name;
        WriteAllBytes(path, bytes);
        return path;
    }

    TempFolder m_folder;
    // Collects the message boxes shown during the test, so Seen() can check their number, caption
    // and text.
    MessageBoxWatcher m_boxes;
};

struct LayoutCase {
    const char* pszName;
    BmpParams params;
    eBmpCheck expected;
};

// Starts from the default BmpParams and applies one edit. Capture-free lambdas convert to the
// function pointer it takes.
BmpParams Params(void (*edit)(BmpParams&))
{
    BmpParams params;
    edit(params);
    return params;
}

TEST(BmpLayout, ChecksHeadersAgainstTheFile)
{
    // Each case changes one thing in the default 4×2 8-bit file. "pixels inside colour table"
    // moves the pixel offset 8 bytes back into the table. "truncated rows" drops the last pixel
    // byte.
    const LayoutCase cases[] = {
        {"8-bit", BmpParams(), eBmpCheck::Ok},
        {"24-bit", Params([](BmpParams& s) { s.nBpp = 24; }), eBmpCheck::Ok},
        {"top-down", Params([](BmpParams& s) { s.bTopDown = true; }), eBmpCheck::Ok},
        {"124-byte header", Params([](BmpParams& s) { s.nInfoSize = 124; }), eBmpCheck::Ok},
        {"16 colours", Params([](BmpParams& s) { s.nColours = 16; s.nClrUsed = 16; }), eBmpCheck::Ok},
        {"gap before pixels", Params([](BmpParams& s) { s.nOffBitsDelta = 6; }), eBmpCheck::Ok},
        {"32-bit", Params([](BmpParams& s) { s.nBpp = 32; }), eBmpCheck::UnsupportedDepth},
        {"4-bit", Params([](BmpParams& s) { s.nBpp = 4; }), eBmpCheck::UnsupportedDepth},
        {"no BM", Params([](BmpParams& s) { s.pszMagic = "XY"; }), eBmpCheck::Malformed},
        {"12-byte header", Params([](BmpParams& s) { s.nInfoSize = 12; }), eBmpCheck::Malformed},
        {"RLE8", Params([](BmpParams& s) { s.nCompression = 1; }), eBmpCheck::Malformed},
        {"width 0", Params([](BmpParams& s) { s.nWidth = 0; }), eBmpCheck::Malformed},
        {"height 0", Params([](BmpParams& s) { s.nHeight = 0; }), eBmpCheck::Malformed},
        {"truncated rows", Params([](BmpParams& s) { s.nTruncate = 1; }), eBmpCheck::Malformed},
        {"colour count 300", Params([](BmpParams& s) { s.nClrUsed = 300; }), eBmpCheck::Malformed},
        {"pixels inside colour table", Params([](BmpParams& s) { s.nOffBitsDelta = -8; s.nTruncate = 0; }), eBmpCheck::Malformed},
    };
    for (const LayoutCase& c : cases) {
        const Bytes bytes = MakeBmp(c.params, {});
        BmpLayout layout;
        // Streaming the name labels which case failed.
        EXPECT_EQ(CheckBmpLayout(bytes.data(), bytes.size(), bytes.size(), &layout), c.expected) << c.pszName;
    }
    // A huge size in the header is refused by the file's own length.
    Bytes bytes = MakeBmp(BmpParams(), {});
    // Offsets 18–21 hold the info header's width, after the 14-byte file header and the 4-byte
    // header size. Setting them to 0x0FFFFFFF implies rows far longer than the file.
    bytes[18] = 0xFF, bytes[19] = 0xFF, bytes[20] = 0xFF, bytes[21] = 0x0F;
    BmpLayout layout;
    EXPECT_EQ(CheckBmpLayout(bytes.data(), bytes.size(), bytes.size(), &layout), eBmpCheck::Malformed);
}

TEST_F(BitmapTest, EightBitRowsLoadWithoutSkewInEveryFileLayout)
{
    // A row of width 3 at 8 bits holds 3 bytes plus 1 byte of padding. A loader that ignored the
    // padding would shift each row one byte further than the last.
    const std::vector<uint32_t> pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9};  // 3 × 3: rows padded to 4 bytes
    // Bottom-up rows, top-down rows, a 108-byte header with a 16-entry table, and a 10-byte gap
    // before the pixels.
    const BmpParams cases[] = {
        Params([](BmpParams& s) { s.nWidth = 3; s.nHeight = 3; }),
        Params([](BmpParams& s) { s.nWidth = 3; s.nHeight = 3; s.bTopDown = true; }),
        Params([](BmpParams& s) { s.nWidth = 3; s.nHeight = 3; s.nInfoSize = 108; s.nColours = 16; s.nClrUsed = 16; }),
        Params([](BmpParams& s) { s.nWidth = 3; s.nHeight = 3; s.nOffBitsDelta = 10; }),
    };
    for (const BmpParams& params : cases) {
        cBitmap bmp;
        // The FALSE argument loads without a mask, and the two zero cell sizes mean no mirroring.
        ASSERT_EQ(bmp.Load(Write("a.bmp", MakeBmp(params, pixels)).c_str(), 0, FALSE, 0, 0), 1);
        ASSERT_EQ(bmp.GetInfo().bmBitsPixel, 8);
        // Flushes pending GDI work before the DIB section's memory is read directly.
        GdiFlush();
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(Pixel8(bmp, bmp.GetBits(), x, y), 1 + y * 3 + x) << x << "," << y;
    }
    // A successful load shows no message box.
    EXPECT_TRUE(m_boxes.Seen().empty());
}

TEST_F(BitmapTest, EightBitMaskMarksTheTransparentIndex)
{
    // Because the palette colours are distinct, these calls set the transparent index to 7 and the
    // opaque index to 15.
    SetTransparentColor(&g_BmpPalette.palette[7]);
    SetMaskOpaqueColor(&g_BmpPalette.palette[15]);
    BmpParams params;
    cBitmap bmp;
    ASSERT_EQ(bmp.Load(Write("m.bmp", MakeBmp(params, {7, 1, 2, 7, 3, 7, 7, 4})).c_str(), 0, TRUE, 0, 0), 1);
    GdiFlush();
    // The mask holds 255 wherever the picture has index 7, and the opaque index 15 everywhere
    // else.
    const int expected[] = {255, 15, 15, 255, 15, 255, 255, 15};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Pixel8(bmp, bmp.GetMaskBits(), i % 4, i / 4), expected[i]) << i;
}

TEST_F(BitmapTest, MaskedBltShowsTheDestinationThroughTransparentPixels)
{
    const RGBQUAD magenta = {255, 0, 255, 0};
    // Magenta in RGBQUAD's blue-green-red order, which Pixel24 reads back as kKey.
    SetTransparentColor24(&magenta);
    const uint32_t kKey = 0xFF00FF;
    const std::vector<uint32_t> pixels = {kKey, 0x102030, 0x405060, kKey, 0x708090, kKey, kKey, 0xA0B0C0};
    BmpParams params;
    params.nBpp = 24;
    cBitmap src;
    ASSERT_EQ(src.Load(Write("s.bmp", MakeBmp(params, pixels)).c_str(), 0, TRUE, 0, 0), 1);
    cBitmap plain;
    // The same file loaded again without a mask, to show that the key colour is cleared either
    // way.
    ASSERT_EQ(plain.Load(Write("s.bmp", MakeBmp(params, pixels)).c_str(), 0, FALSE, 0, 0), 1);

    cBitmap dst;
    ASSERT_EQ(dst.Create(6, 4, 24, FALSE), 1);
    // The bytes 56 34 12 are blue, green, red, which Pixel24 reads back as 0x123456.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) memcpy(dst.GetBits() + y * dst.GetStride() + 3 * x, "\x56\x34\x12", 3);
    // A 4×2 blit to (1, 1). With the last argument FALSE the source mask is applied.
    dst.Blt(1, 1, 4, 2, &src, 0, 0, FALSE);
    GdiFlush();
    for (int i = 0; i < 8; ++i) {
        const int x = i % 4, y = i / 4;
        const bool bKey = pixels[i] == kKey;
        // After loading, key pixels are black in the colour bits and white in the mask, and every
        // other pixel keeps its colour over a black mask.
        EXPECT_EQ(Pixel24(src, src.GetBits(), x, y), bKey ? 0u : pixels[i]) << i;
        EXPECT_EQ(Pixel24(src, src.GetMaskBits(), x, y), bKey ? 0xFFFFFFu : 0u) << i;
        EXPECT_EQ(Pixel24(plain, plain.GetBits(), x, y), bKey ? 0u : pixels[i]) << i;  // with or without mask
        // The destination keeps its own 0x123456 under key pixels and shows the source colour
        // elsewhere, offset by (1, 1).
        EXPECT_EQ(Pixel24(dst, dst.GetBits(), x + 1, y + 1), bKey ? 0x123456u : pixels[i]) << i;
    }
    for (int x = 0; x < 6; ++x) EXPECT_EQ(Pixel24(dst, dst.GetBits(), x, 0), 0x123456u);  // outside the blit

    dst.Blt(1, 1, 4, 2, &src, 0, 0, TRUE);  // no mask: a plain copy
    GdiFlush();
    // pixels[0] is the key, so the plain copy puts its cleared black value at (1, 1).
    EXPECT_EQ(Pixel24(dst, dst.GetBits(), 1, 1), 0u);
}

// Each bad file makes Load return 0 with no DC and show one box. A missing file, RLE compression,
// truncation, an empty file and an overlong path share one text. An unsupported depth has its own.
TEST_F(BitmapTest, BadFilesAreRefusedWithTheirBox)
{
    BmpParams depth32;
    depth32.nBpp = 32;
    BmpParams rle;
    rle.nCompression = 1;
    BmpParams cut;
    cut.nTruncate = 3;
    const struct {
        std::string path;
        const char* pszText;
    } cases[] = {
        {m_folder / "missing.bmp", "%s が読み込めません！"},
        {Write("rle.bmp", MakeBmp(rle, {})), "%s が読み込めません！"},
        {Write("cut.bmp", MakeBmp(cut, {})), "%s が読み込めません！"},
        {Write("empty.bmp", Bytes()), "%s が読み込めません！"},
        {m_folder / (std::string(300, 'a') + ".bmp"), "%s が読み込めません！"},  // too long for a path buffer
        {Write("d32.bmp", MakeBmp(depth32, {})),
         "%s の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。"},
    };
    for (const auto& c : cases) {
        cBitmap bmp;
        EXPECT_EQ(bmp.Load(c.path.c_str(), 0, TRUE, 32, 0), 0) << c.path;
        EXPECT_EQ(bmp.GetDC(), nullptr);
    }
    // Exactly one box per case, in case order.
    const std::vector<SeenMessageBox> seen = m_boxes.Seen();
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i) {
        char szText[1024];
        // The expected text is the case's template formatted with its path, so each box must name
        // the file it refused.
        snprintf(szText, sizeof(szText), cases[i].pszText, cases[i].path.c_str());
        EXPECT_EQ(seen[i].caption, "エラー");
        EXPECT_EQ(seen[i].text, szText);
    }
}

TEST_F(BitmapTest, EmptyRequestCreatesWhiteEightBitImageWithMask)
{
    // Request 27 yields a 256×480 8-bit picture with a mask whose pixels are all index 255.
    BMPLOADDATA data = GetProjectBitmapRequest(27);
    cBitmap bmp;
    ASSERT_EQ(bmp.LoadBmp(&data), 1);
    EXPECT_EQ(bmp.GetWidth(), 256);
    EXPECT_EQ(bmp.GetHeight(), 480);
    EXPECT_EQ(bmp.GetInfo().bmBitsPixel, 8);
    ASSERT_NE(bmp.GetMaskBits(), nullptr);
    GdiFlush();
    // Samples rows 0 and 479 at columns 0, 85, 170 and 255.
    for (int y = 0; y < 480; y += 479)
        for (int x = 0; x < 256; x += 85) EXPECT_EQ(Pixel8(bmp, bmp.GetBits(), x, y), 255);
    // Release frees both the DC and the bits, so both read back as null.
    bmp.Release();
    EXPECT_EQ(bmp.GetDC(), nullptr);
    EXPECT_EQ(bmp.GetBits(), nullptr);
}

TEST_F(BitmapTest, MirrorsWholeCellsAndLeavesTheRemainder)
{
    // Pixel value = x + 16·y on 10 × 6 with cells of 4: the last 2 columns and rows hold no whole cell.
    const int w = 10, h = 6;
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(static_cast<uint32_t>(x + 16 * y));
    BmpParams params;
    params.nWidth = w;
    params.nHeight = h;
    const std::string path = Write("c.bmp", MakeBmp(params, pixels));
    const struct {
        int nCellW, nCellH;
    } cells[] = {{4, 0}, {0, 4}, {4, 4}};
    for (const auto& c : cells) {
        cBitmap bmp;
        ASSERT_EQ(bmp.Load(path.c_str(), 0, FALSE, c.nCellW, c.nCellH), 1);
        GdiFlush();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int sx = x, sy = y;
                // A zero cell size counts as the whole picture for the bounds check, but an axis
                // is mirrored only when its cell size is non-zero.
                const int cw = c.nCellW ? c.nCellW : w, ch = c.nCellH ? c.nCellH : h;
                // A pixel moves only when its cell lies wholly inside the picture. With w = 10 and
                // cw = 4, x = 8 gives (2 + 1)·4 = 12 > 10, so columns 8 and 9 stay. With ch = 4
                // and h = 6, rows 4 and 5 stay.
                if ((x / cw + 1) * cw <= w && (y / ch + 1) * ch <= h) {  // inside a whole cell
                    // Flips the offset within the cell: x = 1 reads from 0 + 3 − 1 = 2, and x = 5
                    // reads from 4 + 3 − 1 = 6.
                    if (c.nCellW) sx = x / cw * cw + cw - 1 - x % cw;
                    if (c.nCellH) sy = y / ch * ch + ch - 1 - y % ch;
                }
                EXPECT_EQ(Pixel8(bmp, bmp.GetBits(), x, y), static_cast<int>(sx + 16 * sy))
                    << c.nCellW << "x" << c.nCellH << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(BitmapTest, GridDrawsCellLinesAndClosingLines)
{
    cBitmap bmp;
    ASSERT_EQ(bmp.Create(70, 70, 24, FALSE), 1);
    memset(bmp.GetBits(), 0, static_cast<size_t>(bmp.GetStride()) * 70);
    // Draws white 32×32 cells over the 64×64 area starting at the origin of a black 70×70 picture.
    bmp.Grid(0, 0, 64, 64, 32, 32, RGB(255, 255, 255));
    GdiFlush();
    std::vector<int> columns, rows;
    for (int i = 0; i < 70; ++i) {
        if (Pixel24(bmp, bmp.GetBits(), i, 10) == 0xFFFFFF) columns.push_back(i);
        if (Pixel24(bmp, bmp.GetBits(), 10, i) == 0xFFFFFF) rows.push_back(i);
    }
    // Lines are found at 0 and 32 for the cells, plus closing lines at 63 and 64. Columns and rows
    // 65 to 69 stay black.
    EXPECT_EQ(columns, (std::vector<int>{0, 32, 63, 64}));
    EXPECT_EQ(rows, (std::vector<int>{0, 32, 63, 64}));
    bmp.Grid(0, 0, 64, 64, 0, 32, RGB(255, 255, 255));  // a zero cell size draws nothing
}

TEST_F(BitmapTest, PaletteComesFromAnEightBitColourTable)
{
    BmpParams params;
    params.nColours = 16;
    params.nClrUsed = 16;
    RGBQUAD palette[256];
    // A 16-entry table whose first two entries come from the given colours. The builder fills the
    // rest with (i, i, i).
    ASSERT_EQ(LoadPaletteFromBmp(palette, Write("p.bmp", MakeBmp(params, {}, {0x0000FF, 0xABCDEF})).c_str()), 1);
    EXPECT_EQ(palette[0].rgbRed, 0);
    EXPECT_EQ(palette[0].rgbBlue, 0xFF);
    EXPECT_EQ(palette[1].rgbRed, 0xAB);
    EXPECT_EQ(palette[1].rgbGreen, 0xCD);
    // Entry 15 is the builder's default grey (15, 15, 15).
    EXPECT_EQ(palette[15].rgbRed, 15);
    EXPECT_EQ(palette[16].rgbRed, 0);  // past the file's table

    BmpParams depth24;
    depth24.nBpp = 24;
    // A 24-bit file has no colour table, so no palette is read.
    EXPECT_EQ(LoadPaletteFromBmp(palette, Write("t.bmp", MakeBmp(depth24, {})).c_str()), 0);
    // A missing shared palette file returns 0, and per the next check shows no box.
    EXPECT_EQ(LoadSharedPalette((m_folder / "none.bmp").c_str()), 0);
    EXPECT_TRUE(m_boxes.Seen().empty());

    // Transparent and opaque colours take their first index, and stay when absent.
    const RGBQUAD absent = {1, 2, 3, 0};
    // The palette's distinct colours make entry 40 map back to index 40.
    SetTransparentColor(&g_BmpPalette.palette[40]);
    SetTransparentColor(&absent);
    EXPECT_EQ(g_BmpPalette.nTransparentIndex, 40);
    SetMaskOpaqueColor(&g_BmpPalette.palette[9]);
    SetMaskOpaqueColor(&absent);
    EXPECT_EQ(g_BmpPalette.nOpaqueIndex, 9);
}

// Index, path relative to the current folder, mask flag and cell width of each request. Cell
// height is 0 in every row checked.
TEST(ProjectBitmaps, RequestTable)
{
    const struct {
        int nIndex;
        const char* pszPath;
        BOOL bMask;
        int nCellW;
    } rows[] = {
        {0, "bmp\\Back.bmp", FALSE, 0},           {1, "bmp\\Block.bmp", FALSE, 0},
        {2, "bmp\\Character1.bmp", TRUE, 0},      {3, "bmp\\Character1.bmp", TRUE, 32},
        {16, "bmp\\Character8.bmp", TRUE, 0},     {17, "bmp\\Character8.bmp", TRUE, 32},
        {18, "bmp\\Item.bmp", TRUE, 0},           {19, "bmp\\Item_Mini.bmp", TRUE, 0},
        {20, "bmp\\Shot.bmp", TRUE, 0},           {21, "bmp\\Mark.bmp", TRUE, 0},
        {22, "bmp\\WorldBack.bmp", FALSE, 0},     {23, "bmp\\WorldMapChip.bmp", TRUE, 0},
        {24, "bmp\\WorldEvent.bmp", TRUE, 0},     {25, "bmp\\Symbol.bmp", TRUE, 0},
        {26, "bmp\\Accessory.bmp", TRUE, 0},      {31, "E", TRUE, 0},
    };
    for (const auto& row : rows) {
        const BMPLOADDATA data = GetProjectBitmapRequest(row.nIndex);
        EXPECT_STREQ(data.szPath, row.pszPath) << row.nIndex;
        EXPECT_EQ(data.bMask, row.bMask) << row.nIndex;
        EXPECT_EQ(data.nCellW, row.nCellW) << row.nIndex;
        EXPECT_EQ(data.nCellH, 0) << row.nIndex;
    }
}

TEST_F(BitmapTest, ProjectPicturesLoadFromTheProjectFolder)
{
    // Switches the current folder to the temp folder, so the requests' relative paths resolve
    // there.
    ScopedCurrentFolder current(m_folder.Path());
    CreateDirectoryA("bmp", nullptr);
    std::vector<uint32_t> pixels;
    // Each 64-pixel row holds indices 0 to 63, so any mirroring shows in the values read back.
    for (int i = 0; i < 64 * 2; ++i) pixels.push_back(static_cast<uint32_t>(i % 64));
    BmpParams params;
    params.nWidth = 64;
    params.nHeight = 2;
    // Writes a file for every request except the one whose path is "E".
    for (int i = 0; i < kProjectBitmapCount; ++i) {
        const BMPLOADDATA data = GetProjectBitmapRequest(i);
        if (strcmp(data.szPath, "E") != 0) WriteAllBytes(data.szPath, MakeBmp(params, pixels));
    }
    WriteAllBytes("bmp\\World2.bmp", MakeBmp(params, pixels));

    cVector<cBitmap> bitmaps;
    // With an empty second argument entry 0 is released, and the third argument's file is loaded
    // as well.
    EXPECT_EQ(LoadProjectBitmaps(&bitmaps, "", "bmp\\World2.bmp"), 1);
    ASSERT_EQ(bitmaps.GetSize(), kProjectBitmapCount);
    EXPECT_EQ(bitmaps.At(0).GetDC(), nullptr);  // no stage background: released
    EXPECT_EQ(bitmaps.At(22).GetWidth(), 64);
    // Entry 31 comes back 480 high even though every file written is 64×2.
    EXPECT_EQ(bitmaps.At(31).GetHeight(), 480);
    GdiFlush();
    EXPECT_EQ(Pixel8(bitmaps.At(2), bitmaps.At(2).GetBits(), 0, 0), 0);
    // Mirrored in 32-wide cells: column 0 now reads 31, and column 32 reads 63.
    EXPECT_EQ(Pixel8(bitmaps.At(3), bitmaps.At(3).GetBits(), 0, 0), 31);  // mirrored in 32-dot columns
    EXPECT_EQ(Pixel8(bitmaps.At(3), bitmaps.At(3).GetBits(), 32, 0), 63);
    EXPECT_TRUE(m_boxes.Seen().empty());
    // A missing background shows its box but does not fail the load.
    EXPECT_EQ(LoadProjectBitmaps(&bitmaps, "bmp\\NoSuch.bmp", ""), 1);
    EXPECT_EQ(m_boxes.Seen().size(), 1u);

    // Removing the file of request 20 makes the whole load return 0. Entry 20 and entry 22 after
    // it have no DC, while entry 0 was loaded.
    DeleteFileA("bmp\\Shot.bmp");
    EXPECT_EQ(LoadProjectBitmaps(&bitmaps, "bmp\\Back.bmp", ""), 0);
    EXPECT_EQ(bitmaps.At(20).GetDC(), nullptr);
    EXPECT_EQ(bitmaps.At(0).GetWidth(), 64);
    EXPECT_EQ(bitmaps.At(22).GetDC(), nullptr);
}

}  // namespace
