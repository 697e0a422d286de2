// The sample's files: identical generations, the refusal of a used folder, every picture's
// form and colours, and the blend tables.
#include <gtest/gtest.h>

#include <cstring>

#include "file_bytes.h"
#include "sample_colours.h"
#include "sample_fixture.h"

namespace {

using SampleFiles = SampleProjectFixture;

// Relative paths of every file under a folder, with their bytes.
void CollectFiles(const std::string& root, const std::string& rel, std::vector<std::pair<std::string, Bytes>>* pOut)
{
    // Walks the folder depth-first, recording each path below root beginning with rel; subfolders
    // recurse with a trailing backslash. A folder that cannot be opened adds nothing. Entries are
    // appended in the order FindNextFileA gives them, and callers compare lists by position.
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((root + rel + "*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = fd.cFileName;
        // Skips the self and parent entries, which would otherwise recurse without end.
        if (name == "." || name == "..") continue;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            CollectFiles(root, rel + name + "\\", pOut);
        else
            pOut->emplace_back(rel + name, ReadAllBytes(root + rel + name));
    } while (FindNextFileA(h, &fd));
    FindClose(h);
}

TEST_F(SampleFiles, TwoGenerationsGiveTheSameBytesAndDefaultCopiesData)
{
    const std::string second = m_folder / "second";
    const SampleResult result = WriteSample(second.c_str(), TitleOggBesideProgram().c_str());
    ASSERT_TRUE(result.bOk) << result.error;
    std::vector<std::pair<std::string, Bytes>> a, b;
    CollectFiles(m_project, "\\", &a);
    CollectFiles(second, "\\", &b);
    // More than 80 files keeps two empty listings from passing as equal.
    ASSERT_GT(a.size(), 80u);
    // Paths and bytes must agree file for file across the two generations.
    EXPECT_TRUE(a == b);

    std::vector<std::pair<std::string, Bytes>> data, defaults;
    CollectFiles(m_project, "\\data\\", &data);
    CollectFiles(m_project, "\\default\\", &defaults);
    ASSERT_EQ(data.size(), 18u);  // ten databases, five project files, three stages
    for (size_t i = 0; i < data.size(); ++i) {
        EXPECT_EQ(data[i].first.substr(6), defaults[i].first.substr(9));
        EXPECT_TRUE(data[i].second == defaults[i].second) << data[i].first;
    }
}

TEST_F(SampleFiles, AFolderThatIsNotEmptyOrAFileIsRefused)
{
    // Writing again over the finished project fails, with an error saying the folder is not empty.
    const SampleResult again = WriteSample(m_project.c_str(), TitleOggBesideProgram().c_str());
    EXPECT_FALSE(again.bOk);
    EXPECT_NE(again.error.find("空のフォルダではありません"), std::string::npos);

    const std::string used = m_folder / "used";
    CreateDirectoryA(used.c_str(), nullptr);
    // A folder holding one file is refused before anything is written: the file keeps its byte and
    // no System.ini appears.
    WriteAllBytes(used + "\\note.txt", {'x'});
    EXPECT_FALSE(WriteSample(used.c_str(), TitleOggBesideProgram().c_str()).bOk);
    EXPECT_EQ(ReadAllBytes(used + "\\note.txt"), Bytes{'x'});
    EXPECT_FALSE(FileExists(used + "\\System.ini"));

    const std::string file = m_folder / "file";
    WriteAllBytes(file, {'y'});
    // A path naming a file instead of a folder is refused too.
    EXPECT_FALSE(WriteSample(file.c_str(), TitleOggBesideProgram().c_str()).bOk);

    // A tune path that does not exist fails, and the error names the file.
    const SampleResult noTune = WriteSample((m_folder / "new").c_str(), (m_folder / "missing.ogg").c_str());
    EXPECT_FALSE(noTune.bOk);
    EXPECT_NE(noTune.error.find("missing.ogg"), std::string::npos);
}

// Reads four bytes little-endian. The top byte is widened to uint32_t before the 24-bit shift, so
// a value of 0x80 or more does not shift into the sign bit of int.
uint32_t U32(const Bytes& b, size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24; }

// One expected picture: its path, pixel size, and whether it must avoid entry 0, the transparent
// colour.
struct PictureRow {
    const char* pszPath;
    int nWidth;
    int nHeight;
    bool bOpaque;
};

const PictureRow kPictures[] = {
    {"bmp\\Block.bmp", 256, 480, false},        {"bmp\\Character1.bmp", 640, 480, false},
    {"bmp\\Character2.bmp", 640, 480, false},   {"bmp\\Character3.bmp", 640, 480, false},
    {"bmp\\Character4.bmp", 640, 480, false},   {"bmp\\Character5.bmp", 640, 480, false},
    {"bmp\\Character6.bmp", 640, 480, false},   {"bmp\\Character7.bmp", 640, 480, false},
    {"bmp\\Character8.bmp", 640, 480, false},   {"bmp\\Item.bmp", 512, 480, false},
    {"bmp\\Item_Mini.bmp", 256, 240, false},    {"bmp\\Shot.bmp", 128, 480, false},
    {"bmp\\Mark.bmp", 256, 480, false},         {"bmp\\WorldMapChip.bmp", 160, 64, false},
    {"bmp\\WorldEvent.bmp", 64, 64, false},     {"bmp\\Symbol.bmp", 416, 16, false},
    {"bmp\\Accessory.bmp", 128, 224, false},    {"bmp\\Word.bmp", 320, 192, false},
    {"bmp\\GameMode.bmp", 192, 224, false},     {"bmp\\Title.bmp", 640, 480, true},
    {"bmp\\Window.bmp", 640, 480, true},        {"bmp\\back\\Hills.bmp", 640, 480, true},
    {"bmp\\WorldBack.bmp", 640, 480, true},     {"bmp\\StatusWindow.bmp", 640, 20, true},
    {"bmp\\Debug.bmp", 64, 16, true},           {"e_bmp\\ToolBar_Palette.bmp", 48, 15, true},
    {"e_bmp\\ToolBar_TestPlay.bmp", 32, 15, true}, {"e_bmp\\ToolBar_Pen.bmp", 80, 15, true},
    {"e_bmp\\ToolBar_PltEdit.bmp", 32, 15, true},  {"e_bmp\\ToolBar_WorldPalette.bmp", 32, 15, true},
    {"bmp\\plt\\Palette.bmp", 16, 24, false},   {"bmp\\plt\\Palette2.bmp", 16, 24, false},
};

TEST_F(SampleFiles, EveryPictureIsAn8BitBottomUpFileWithTheProjectPalette)
{
    const RGBQUAD* pColours = SampleColours();
    for (const PictureRow& row : kPictures) {
        SCOPED_TRACE(row.pszPath);
        const Bytes b = ReadAllBytes(row.pszPath);
        // Rows are padded to a multiple of 4 bytes, so width 15 gives stride 16 and width 48 stays
        // 48.
        const int nStride = (row.nWidth + 3) & ~3;
        // 1078 is the 14-byte file header, the 40-byte info header and 256 four-byte colour
        // entries, so nothing follows the pixels.
        ASSERT_EQ(b.size(), 1078u + static_cast<size_t>(nStride) * row.nHeight);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(U32(b, 10), 1078u);  // pixels right after the full colour table
        EXPECT_EQ(U32(b, 14), 40u);
        EXPECT_EQ(static_cast<int>(U32(b, 18)), row.nWidth);
        EXPECT_EQ(static_cast<int>(U32(b, 22)), row.nHeight);  // positive: bottom-up
        EXPECT_EQ(b[28], 8);
        EXPECT_EQ(U32(b, 30), 0u);  // BI_RGB
        // Each colour entry starts at 54 + 4 * i and is stored blue, green, red; the fourth byte
        // is not checked.
        for (int i = 0; i < 256; ++i) {
            const uint8_t* q = &b[54 + 4 * i];
            ASSERT_TRUE(q[0] == pColours[i].rgbBlue && q[1] == pColours[i].rgbGreen && q[2] == pColours[i].rgbRed)
                << "colour " << i;
        }
        // Palette pictures hold every entry, so the range checks below do not apply to them.
        if (strstr(row.pszPath, "plt\\")) continue;
        bool bHasZero = false, bOutside = false;
        // Row order does not matter since every pixel is visited, and padding bytes past the width
        // are not read.
        for (int y = 0; y < row.nHeight; ++y) {
            for (int x = 0; x < row.nWidth; ++x) {
                const int p = b[1078 + static_cast<size_t>(y) * nStride + x];
                bHasZero = bHasZero || p == 0;
                bOutside = bOutside || (p != 0 && (p < kFirstPictureColour || p > kLastPictureColour));
            }
        }
        EXPECT_FALSE(bOutside) << "an entry of 1-9 or 246-255";
        EXPECT_FALSE(row.bOpaque && bHasZero) << "an opaque picture holds the transparent colour";
    }
}

TEST_F(SampleFiles, PalettePictureLayoutAndTheUniqueTransparentColour)
{
    const Bytes b = ReadAllBytes("bmp\\plt\\Palette.bmp");
    // The file is bottom-up with a 16-byte stride, so top row y is file row 23 - y.
    auto pixel = [&b](int x, int y) { return b[1078 + static_cast<size_t>(23 - y) * 16 + x]; };
    EXPECT_EQ(pixel(0, 0), 0);
    // Rows 8 to 23 hold the 16x16 grid of all entries; for example, pixel (3, 10) is 16 * 2 + 3 =
    // 35.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(pixel(x, 8 + y), 16 * y + x);
    EXPECT_EQ(ReadAllBytes("bmp\\plt\\Palette2.bmp"), b);

    const RGBQUAD* c = SampleColours();
    // Packs a colour into 16-bit 5-6-5 form. Entry 0 must differ from every other entry even after
    // this reduction, so on such a surface no other colour matches the transparent one.
    auto rgb565 = [](const RGBQUAD& q) { return (q.rgbRed >> 3) << 11 | (q.rgbGreen >> 2) << 5 | q.rgbBlue >> 3; };
    for (int i = 1; i < 256; ++i) {
        EXPECT_FALSE(c[i].rgbRed == c[0].rgbRed && c[i].rgbGreen == c[0].rgbGreen && c[i].rgbBlue == c[0].rgbBlue) << i;
        EXPECT_NE(rgb565(c[i]), rgb565(c[0])) << i;
    }
    // kBlack must be pure black.
    EXPECT_EQ(c[kBlack].rgbRed + c[kBlack].rgbGreen + c[kBlack].rgbBlue, 0);
}

bool SameColour(const RGBQUAD& a, const RGBQUAD& b)
{
    return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen && a.rgbBlue == b.rgbBlue;
}

TEST_F(SampleFiles, BlendTables)
{
    // One table per variant, named hbt00.dat upward, each checked against that variant's colours.
    for (int n = 0; n < kVariantCount; ++n) {
        SCOPED_TRACE(n);
        char szPath[32];
        snprintf(szPath, sizeof(szPath), "bmp\\hbt\\hbt%02d.dat", n);
        const Bytes t = ReadAllBytes(szPath);
        // One byte per pair of entries, with the mix of a and b at a * 256 + b.
        ASSERT_EQ(t.size(), 65536u);
        RGBQUAD c[256];
        VariantColours(n, c);
        for (int a = 0; a < 256; ++a) {
            for (int b = 0; b < 256; ++b) {
                const int m = t[a * 256 + b];
                // Mixing is symmetric and always lands in the blend range.
                ASSERT_EQ(m, t[b * 256 + a]);
                ASSERT_TRUE(m >= kFirstBlendColour && m <= kLastBlendColour) << a << "," << b;
            }
            if (a >= kFirstBlendColour && a <= kLastBlendColour) {
                // An entry in the blend range mixed with itself shows its own colour. a * 257 is a
                // * 256 + a, the diagonal.
                ASSERT_TRUE(SameColour(c[t[a * 257]], c[a])) << a;
            }
        }
    }
    // Variant 1 turns the ramps by one: its blends show variant 0's colours of the entries
    // whose colours it shows.
    RGBQUAD c0[256], c1[256];
    VariantColours(0, c0);
    VariantColours(1, c1);
    EXPECT_TRUE(SameColour(c1[16], c0[32]));
    EXPECT_TRUE(SameColour(c1[207], c0[31]));
    const Bytes t0 = ReadAllBytes("bmp\\hbt\\hbt00.dat"), t1 = ReadAllBytes("bmp\\hbt\\hbt01.dat");
    // Maps a variant-1 entry to the variant-0 entry with the same colour. The 192 entries from 16
    // to 207 shift by 16 cyclically, so 16 becomes 32 and 207 becomes 16 + 207 % 192 = 31; others
    // map to themselves.
    auto variant0Entry = [](int i) { return i >= 16 && i <= 207 ? 16 + (i - 16 + 16) % 192 : i; };
    // Every variant-1 mix must show the colour of the variant-0 mix of the matching entries.
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b)
            ASSERT_TRUE(SameColour(c1[t1[a * 256 + b]], c0[t0[variant0Entry(a) * 256 + variant0Entry(b)]])) << a << "," << b;
    // A mix is the nearest colour: red and white make a light red, not a grey.
    const RGBQUAD& pink = c0[t0[Shade(kRed, 9) * 256 + kWhite]];
    // A grey would have red close to green, so a gap of more than 40 shows the mix kept its hue.
    EXPECT_GT(pink.rgbRed, pink.rgbGreen + 40);
}

}  // namespace
