/*
 * Builds a small project folder for the Editor's tests. It writes 8-bit BMP pictures whose pixels
 * hold colour numbers of one test palette, two 24-bit toolbar strips and the data folders.
 * Optionally it also saves a stage with a few placed entries, plus an editor config that names
 * that stage as the last one. WriteSmallProject makes the target folder current for its duration,
 * so every path written here is relative to the project folder.
 */
#include "small_project.h"

#include <vector>

#include "bmp_builder.h"
#include "editconfig.h"
#include "file_bytes.h"
#include "stage.h"
#include "temp_folder.h"

// WriteTestStage and the saved config both use this path, so the config names the stage that was
// written.
const char kTestStagePath[] = "data\\stg4\\Test.stg4_410";

namespace {

std::vector<uint32_t> TestPalette()
{
    // Each of the 256 palette colours is packed as 0xRRGGBB.
    std::vector<uint32_t> palette(256);
    for (int i = 0; i < 256; ++i) {
        const COLORREF c = TestColour(i);
        // For example, colour 1 is RGB(1, 254, 37), packed as 0x01FE25.
        palette[i] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
    return palette;
}

// An 8-bit picture whose pixel (x, y) has colour colour(x, y).
template <class F>
void WritePicture(const char* pszPath, int nWidth, int nHeight, F colour)
{
    std::vector<uint32_t> pixels;
    // The pixels are stored row by row, top row first, one colour number each.
    pixels.reserve(static_cast<size_t>(nWidth) * nHeight);
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x) pixels.push_back(static_cast<uint32_t>(colour(x, y)));
    BmpParams params;
    params.nWidth = nWidth;
    params.nHeight = nHeight;
    WriteAllBytes(pszPath, MakeBmp(params, pixels, TestPalette()));
}

void WriteToolbarStrip(const char* pszPath, int nImages)
{
    BmpParams params;
    params.nWidth = 16 * nImages;
    params.nHeight = 15;
    params.nBpp = 24;
    std::vector<uint32_t> pixels(static_cast<size_t>(params.nWidth) * 15);
    // The index is taken on the flat list, and the width is a multiple of 16, so each 16-pixel
    // image has its left 8 columns in one colour and its right 8 in the other.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i % 16) < 8 ? 0x2040C0 : 0xE0E0E0;
    WriteAllBytes(pszPath, MakeBmp(params, pixels));
}

cEdBlock TestBlock()
{
    cEdBlock block;
    block.m_nGraphicSet = 0;
    block.m_nGraphic = 1;
    return block;
}

cEdChara TestChara(int nControl, int bFaceRight)
{
    cEdChara chara;
    chara.m_nGraphicSet = 1;
    chara.m_nGraphic = 1;
    chara.m_nControl = static_cast<BYTE>(nControl);
    chara.m_bFaceRight = static_cast<BYTE>(bFaceRight);
    return chara;
}

void WriteTestStage()
{
    cEdStage stage;
    stage.SetDefault();
    stage.SetSize(kTestStageWidth, kTestStageHeight, 0, 0);
    stage.m_vBlock.At(stage.CellIndex(101, 50)) = TestBlock();
    cEdItem item;
    item.m_nGraphicSet = 2;
    item.m_nGraphic = 1;
    stage.m_vItem.At(stage.CellIndex(101, 50)) = item;
    cEdChara player = TestChara(0, 0);
    stage.PutCharaAt(stage.CellIndex(100, 50), player);
    cEdChara other = TestChara(1, 1);
    stage.PutCharaAt(stage.CellIndex(102, 50), other);
    stage.Save(kTestStagePath);
}

}  // namespace

COLORREF TestColour(int n)
{
    if (n == 0 || n == 15) return RGB(0, 0, 0);
    if (n == 255) return RGB(255, 255, 255);
    // For example, n = 16 gives RGB(16, 239, 80), since 16 * 37 = 592 and the mask wraps it to 80.
    return RGB(n, 255 - n, (n * 37) & 0xFF);
}

void WriteTestPictures()
{
    // Return values are ignored, so folders that already exist are left in place.
    for (const char* pszFolder : {"bmp", "bmp\\plt", "e_bmp"}) CreateDirectoryA(pszFolder, nullptr);
    WritePicture("bmp\\plt\\Palette.bmp", 1, 1, [](int, int) { return 0; });
    WritePicture("bmp\\plt\\Palette2.bmp", 1, 1, [](int, int) { return 0; });
    // A pixel takes its colour from its 32-pixel cell: 16 + 15 * column + row. Pixel (40, 70) lies
    // in column 1, row 2, so its colour is 33.
    WritePicture("bmp\\Block.bmp", 256, 480, [](int x, int y) { return kTestBlockColour + (x / 32) * 15 + y / 32; });
    for (int k = 1; k <= 8; ++k) {
        const std::string path = "bmp\\Character" + std::to_string(k) + ".bmp";
        WritePicture(path.c_str(), 640, 480, [k](int, int) { return kTestCharaColour + k; });
    }
    // Even 32-pixel columns get 150 + j and odd ones 160 + j, with j = x / 64. At x = 100 the
    // column is 3 (odd) and j is 1, so the colour is 161.
    WritePicture("bmp\\Item.bmp", 512, 480, [](int x, int) {
        return (x / 32) % 2 ? kTestItemColour + 10 + x / 64 : kTestItemColour + x / 64;
    });
    WritePicture("bmp\\Item_Mini.bmp", 256, 240, [](int, int) { return kTestItemMiniColour; });
    WritePicture("bmp\\Shot.bmp", 128, 480, [](int x, int) { return kTestShotColour + x / 32; });
    WritePicture("bmp\\Mark.bmp", 256, 480, [](int, int) { return kTestMarkColour; });
    for (const char* pszPath : {"bmp\\WorldMapChip.bmp", "bmp\\WorldEvent.bmp", "bmp\\Symbol.bmp", "bmp\\Accessory.bmp"})
        WritePicture(pszPath, 32, 32, [](int, int) { return kTestOtherColour; });
    WriteToolbarStrip("e_bmp\\ToolBar_Palette.bmp", 3);
    WriteToolbarStrip("e_bmp\\ToolBar_TestPlay.bmp", 2);
}

void WriteSmallProject(const std::string& folder, const SmallProjectOptions& options)
{
    ScopedCurrentFolder current(folder);
    WriteTestPictures();
    // bDataFolder picks the folder that receives stg4; the stage path itself always points into
    // data.
    const char* pszData = options.bDataFolder ? "data" : "default";
    CreateDirectoryA(pszData, nullptr);
    CreateDirectoryA((std::string(pszData) + "\\stg4").c_str(), nullptr);
    CreateDirectoryA("e_data", nullptr);
    // Without a stage, no config is written either.
    if (!options.bStage) return;
    WriteTestStage();
    cEditConfig config;
    config.m_strLastStagePath.Set(kTestStagePath);
    config.Save("e_data\\EditConfig.dat");
}
