// The bitmap conversion on bitmaps made here: the index rules, the output's colour table and
// headers, short colour tables, and the files it refuses without writing anything; and the
// files the tool lists when files and folders are dropped on it.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "bmp_builder.h"
#include "bmpconvert.h"
#include "bmpconvert_dlg.h"
#include "file_bytes.h"
#include "temp_folder.h"

namespace {

// Reads a little-endian 32-bit field of a header.
uint32_t U32(const Bytes& b, size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// The reference palette's entry i is grey i. The project palette's entry i has only red i, because
// RGBQUAD holds blue, green, red.
class BmpConvertTest : public ::testing::Test {
protected:
    BmpConvertTest()
    {
        for (int i = 0; i < 256; ++i) {
            m_ref[i] = RGBQUAD{static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i), 0};  // grey i
            m_project[i] = RGBQUAD{0, 0, static_cast<BYTE>(i), 0};                                     // red i
        }
    }
    // Packs grey i as 0xRRGGBB for the input palettes built by the tests.
    static uint32_t Grey(int i) { return (i << 16) | (i << 8) | i; }
    // Writes the input to in.bmp and converts it into out.bmp with the fixture's two palettes.
    eBmpConvert Convert(const Bytes& input, const BMPCONVERT_SETTINGS& settings = {})
    {
        WriteAllBytes(m_dir / "in.bmp", input);
        return ConvertBitmapFile((m_dir / "in.bmp").c_str(), (m_dir / "out.bmp").c_str(), m_ref, m_project, settings);
    }
    Bytes Output() const { return ReadAllBytes(m_dir / "out.bmp"); }

    TempFolder m_dir;
    RGBQUAD m_ref[256];
    RGBQUAD m_project[256];
};

TEST_F(BmpConvertTest, PixelsTakeTheNearestUsableEntry)
{
    // Input index k has the colour of reference entry kTargets[k].
    const int kTargets[] = {0, 5, 100, 220, 255, 16, 100, 207};
    // The expected output index for each input index. Index 6 becomes 0 by the transparency rule
    // and index 7 becomes 12 by the line-colour rule.
    const int kExpected[] = {52, 16, 100, 16, 31, 16, 0, 12};
    std::vector<uint32_t> palette;
    for (int t : kTargets) palette.push_back(Grey(t));
    BmpParams params;
    params.nWidth = 8;
    params.nHeight = 2;
    std::vector<uint32_t> pixels = {0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 0};
    BMPCONVERT_SETTINGS settings;
    settings.bUseTransColor = 1;  // index 6 shares its colour with index 2, yet becomes 0
    settings.nTransColor = 6;
    settings.bReplaceLineColor = 1;
    settings.nLineColorFrom = 7;
    settings.nLineColorTo = 12;
    ASSERT_EQ(Convert(MakeBmp(params, pixels, palette), settings), eBmpConvert::Ok);

    const Bytes out = Output();
    // The size is 1078 bytes, from the 14-byte file header, the 40-byte info header and 256
    // four-byte table entries, plus 8 × 2 pixel bytes; rows of 8 need no padding.
    ASSERT_EQ(out.size(), 1078u + 16u);
    // The file size is at offset 2, the pixel data offset at 10, and the used colour count 32
    // bytes into the info header.
    EXPECT_EQ(U32(out, 2), out.size());
    EXPECT_EQ(U32(out, 10), 1078u);
    EXPECT_EQ(U32(out, 14 + 32), 256u);
    // Bottom-up rows: the file's first row is the picture's last.
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(out[1078 + 8 + x], kExpected[x]) << x;
        EXPECT_EQ(out[1078 + x], kExpected[7 - x]) << x;
    }
    // The colour table: the reference palette, with 10..15 and 208..239 from the project.
    for (int i : {0, 9, 10, 15, 16, 207, 208, 239, 240, 255}) {
        // Project entries have green 0 and grey entries have green equal to red, so the green byte
        // shows which palette an entry came from.
        const bool bProject = (i >= 10 && i <= 15) || (i >= 208 && i <= 239);
        EXPECT_EQ(out[54 + 4 * i + 2], i) << i;                     // red
        EXPECT_EQ(out[54 + 4 * i + 1], bProject ? 0 : i) << i;      // green
    }
}

TEST_F(BmpConvertTest, ShortTableTopDownAndPaddingAreReadAsStored)
{
    BmpParams params;
    params.nWidth = 3;
    params.nHeight = 2;
    params.nColours = 4;
    params.nClrUsed = 4;
    params.bTopDown = true;
    // A 3 × 2 top-down bitmap with a four-entry colour table.
    ASSERT_EQ(Convert(MakeBmp(params, {0, 1, 2, 3, 2, 1}, {Grey(0), Grey(30), Grey(60), Grey(90)})), eBmpConvert::Ok);
    const Bytes out = Output();
    // Each 3-byte row is padded to 4 bytes, giving 8 pixel bytes.
    ASSERT_EQ(out.size(), 1078u + 8u);
    EXPECT_EQ(static_cast<int32_t>(U32(out, 22)), -2);  // still top-down
    // Input greys 0, 30, 60 and 90 map to indices 52, 30, 60 and 90; the fourth byte of each row
    // is padding.
    const uint8_t kRows[] = {52, 30, 60, 0, 90, 60, 30, 0};
    EXPECT_EQ(0, memcmp(&out[1078], kRows, sizeof(kRows)));
}

TEST_F(BmpConvertTest, FilesItCannotReadAreRefusedAndNothingIsWritten)
{
    const struct {
        const char* pszName;
        BmpParams params;
        eBmpConvert result;
    } kCases[] = {
        {"24-bit", [] { BmpParams p; p.nBpp = 24; return p; }(), eBmpConvert::Not256},
        {"4-bit", [] { BmpParams p; p.nBpp = 4; p.nColours = 16; return p; }(), eBmpConvert::Not256},
        {"RLE8", [] { BmpParams p; p.nCompression = 1; return p; }(), eBmpConvert::Unsupported},
        {"pixels past the end", [] { BmpParams p; p.nTruncate = 3; return p; }(), eBmpConvert::Unsupported},
        {"longer header", [] { BmpParams p; p.nInfoSize = 108; return p; }(), eBmpConvert::Unsupported},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        // The previous output is deleted first, so the FileExists check tests only this case.
        DeleteFileA((m_dir / "out.bmp").c_str());
        EXPECT_EQ(Convert(MakeBmp(c.params, {})), c.result);
        EXPECT_FALSE(FileExists(m_dir / "out.bmp"));
    }
    // Written over its input, a refused file stays as it was.
    BmpParams rle;
    rle.nCompression = 1;
    const Bytes input = MakeBmp(rle, {});
    WriteAllBytes(m_dir / "in.bmp", input);
    const std::string path = m_dir / "in.bmp";
    // Converted in place, the refused input is left byte for byte as it was.
    EXPECT_EQ(ConvertBitmapFile(path.c_str(), path.c_str(), m_ref, m_project, {}), eBmpConvert::Unsupported);
    EXPECT_EQ(ReadAllBytes(path), input);
    // A missing input gives LoadFailed.
    EXPECT_EQ(ConvertBitmapFile((m_dir / "none.bmp").c_str(), path.c_str(), m_ref, m_project, {}),
              eBmpConvert::LoadFailed);
    EXPECT_STREQ(ConvertFailureText(eBmpConvert::Not256, "a.bmp", "b.bmp").GetStr(), "a.bmp は256色ではありません！");
}

TEST(BmpToolDropTest, FoldersAddTheirBitmapsAndFilesNeedTheExactExtension)
{
    TempFolder dir;
    ScopedCurrentFolder current(dir.Path());
    // sub.bmp is a folder, so its name alone doesn't make it a bitmap.
    for (const char* pszFolder : {"bmp", "bmp\\x", "bmp\\x\\sub.bmp"}) CreateDirectoryA(pszFolder, nullptr);
    // c.txt has another extension and d.BMP differs only in case, so neither is listed.
    for (const char* pszFile : {"bmp\\x\\a.bmp", "bmp\\x\\b.bmp", "bmp\\x\\c.txt", "bmp\\d.BMP", "bmp\\e.bmp"})
        WriteAllBytes(pszFile, MakeBmp(BmpParams(), {}));
    // The common control classes are registered before the dialog is created.
    InitCommonControls();
    cModelessList modeless;
    cBmpConvertDlg dlg(nullptr, &modeless);
    dlg.Create(0, FALSE);
    ASSERT_NE(dlg.GetHwnd(), nullptr);

    const cVector<cString> dropped = {cString((dir / "bmp\\x").c_str()), cString((dir / "bmp\\e.bmp").c_str()),
                                      cString((dir / "bmp\\d.BMP").c_str())};
    dlg.AddDroppedPaths(dropped);
    std::vector<std::string> listed;
    for (const cString& path : dlg.GetPaths()) listed.push_back(path.GetStr());
    std::sort(listed.begin(), listed.end());
    // Paths are listed relative to the current folder set above, and the folder's bitmaps appear
    // beside the dropped file.
    EXPECT_EQ(listed, (std::vector<std::string>{"bmp\\e.bmp", "bmp\\x\\a.bmp", "bmp\\x\\b.bmp"}));
    // Dropped again: nothing listed twice.
    dlg.AddDroppedPaths(dropped);
    EXPECT_EQ(dlg.GetPaths().size(), 3u);
    // The list box shows four rows while GetPaths holds three paths.
    EXPECT_EQ(SendMessageA(GetDlgItem(dlg.GetHwnd(), 1328), LB_GETCOUNT, 0, 0), 4);
    dlg.End(0);
}

}  // namespace
