/*
 * Checks the picture table the Game starts with and the calls that change it.
 * BuildSystemPictureTable fills a PICTUREENTRY array of kSysPictureCount rows, checked row by row
 * against kRows and by pattern over the character runs. A second pass counts the rows marked as
 * aliases, and LinkSystemTwins is checked to point each copy's surface at its twin. Further tests
 * check the row ids in the stage, world-map and title load lists, then how SetStageBackRows,
 * SetWorldBackRow and SetPictureRow rewrite single rows. The tests share no state: each builds its
 * own table on the stack.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "sys_pictures.h"

namespace {

// Expected values for one table row, with its fields in the order of the PICTUREENTRY members they
// are compared with; bIndexCopy and nMirrorH are not listed because every listed row must have
// them 0.
struct Row {
    int nRow;
    const char* pszFile;
    int bColorKey, nMemory, bAlias, bOptional, nMirrorW, nWidth, nHeight;
};

// One row of each kind of the table, and both ends of each run.
const Row kRows[] = {
    {0, "bmp\\plt\\Palette.bmp", 0, 1, 0, 0, 0, 0, 0},
    {1, "bmp\\Debug.bmp", 1, 0, 0, 0, 0, 0, 0},
    {2, "bmp\\Block.bmp", 1, 0, 0, 0, 0, 0, 0},
    {3, "bmp\\Block.bmp", 1, 1, 1, 0, 0, 0, 0},
    {4, "bmp\\Character1.bmp", 1, 0, 0, 0, 0, 0, 0},
    {5, "bmp\\Character1.bmp", 1, 0, 0, 0, 32, 0, 0},
    {6, "bmp\\Character2.bmp", 1, 0, 0, 1, 0, 0, 0},
    {19, "bmp\\Character8.bmp", 1, 0, 0, 1, 32, 0, 0},
    {20, "bmp\\Shot.bmp", 1, 0, 0, 0, 0, 0, 0},
    {21, "bmp\\Shot.bmp", 1, 0, 0, 0, 16, 0, 0},
    {22, "bmp\\Character1.bmp", 1, 1, 1, 0, 0, 0, 0},
    {23, "bmp\\Character1.bmp", 1, 1, 1, 0, 32, 0, 0},
    {24, "bmp\\Character2.bmp", 1, 1, 1, 1, 0, 0, 0},
    {37, "bmp\\Character8.bmp", 1, 1, 1, 1, 32, 0, 0},
    {38, "bmp\\Shot.bmp", 1, 1, 1, 0, 0, 0, 0},
    {39, "bmp\\Shot.bmp", 1, 1, 1, 0, 16, 0, 0},
    {40, "bmp\\Item.bmp", 1, 0, 0, 0, 0, 0, 0},
    {41, "bmp\\Item.bmp", 1, 1, 1, 0, 0, 0, 0},
    {42, "bmp\\Item_Mini.bmp", 1, 0, 0, 0, 0, 0, 0},
    {43, "bmp\\Mark.bmp", 1, 0, 0, 0, 0, 0, 0},
    {44, "bmp\\Mark.bmp", 1, 1, 1, 0, 0, 0, 0},
    {45, "bmp\\Window.bmp", 0, 0, 0, 0, 0, 0, 0},
    {46, "bmp\\StatusWindow.bmp", 0, 0, 0, 0, 0, 0, 0},
    {47, "bmp\\Title.bmp", 0, 0, 0, 0, 0, 0, 0},
    {48, "bmp\\GameMode.bmp", 1, 0, 0, 1, 0, 0, 0},
    {49, "bmp\\Accessory.bmp", 1, 0, 0, 0, 0, 0, 0},
    {50, "bmp\\Symbol.bmp", 1, 0, 0, 0, 0, 0, 0},
    {51, "bmp\\Word.bmp", 1, 0, 0, 0, 0, 0, 0},
    {52, "bmp\\WorldMapChip.bmp", 1, 0, 0, 0, 0, 0, 0},
    {53, "bmp\\WorldEvent.bmp", 1, 1, 0, 0, 0, 0, 0},
    {54, "bmp\\WorldBack.bmp", 0, 1, 0, 1, 0, 0, 0},
    {55, "背景その1.bmp", 0, 0, 0, 1, 0, 0, 0},
    {56, "背景その2.bmp", 1, 0, 0, 1, 0, 0, 0},
    {62, "背景その8.bmp", 1, 0, 0, 1, 0, 0, 0},
    {63, "E", 1, 1, 0, 0, 0, 256, 960},
    {64, "E", 1, 1, 0, 0, 0, 256, 960},
    {65, "E", 1, 1, 0, 0, 0, 640, 480},
    {66, "E", 0, 1, 0, 0, 0, 640, 480},
    {67, "E", 1, 0, 0, 0, 0, 640, 480},
    {68, "E", 1, 1, 1, 0, 0, 640, 480},
};

TEST(SystemPictures, TheRowsAsTheGameStartsWithThem)
{
    PICTUREENTRY table[kSysPictureCount];
    // Every byte is set to 0x55 before the build, so a field the builder leaves unwritten fails
    // its check instead of passing by chance as zero.
    memset(table, 0x55, sizeof(table));
    BuildSystemPictureTable(table);
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.nRow);
        const PICTUREENTRY& e = table[r.nRow];
        EXPECT_STREQ(e.szFileName, r.pszFile);
        EXPECT_EQ(e.bColorKey, r.bColorKey);
        EXPECT_EQ(e.nMemory, r.nMemory);
        EXPECT_EQ(e.bAlias, r.bAlias);
        EXPECT_EQ(e.bIndexCopy, 0);
        EXPECT_EQ(e.bOptional, r.bOptional);
        EXPECT_EQ(e.nMirrorW, r.nMirrorW);
        EXPECT_EQ(e.nMirrorH, 0);
        EXPECT_EQ(e.nWidth, r.nWidth);
        EXPECT_EQ(e.nHeight, r.nHeight);
    }
    // Rows 6 .. 19 alternate sheet and mirrored sheet; 24 .. 37 are their copies.
    for (int n = 6; n <= 19; ++n) {
        SCOPED_TRACE(n);
        // Each pair of rows shares one sheet, numbered from 2: n = 6 and 7 give Character2, and n
        // = 19 gives 2 + 13 / 2 = 8, Character8. Odd rows are the mirrored ones, with nMirrorW 32,
        // and row n + 18 repeats row n as an alias.
        const std::string sheet = "bmp\\Character" + std::to_string(2 + (n - 6) / 2) + ".bmp";
        EXPECT_EQ(table[n].szFileName, sheet);
        EXPECT_EQ(table[n].nMirrorW, n % 2 ? 32 : 0);
        EXPECT_EQ(table[n + 18].szFileName, sheet);
        EXPECT_EQ(table[n + 18].nMirrorW, table[n].nMirrorW);
        EXPECT_EQ(table[n + 18].bAlias, 1);
    }
}

TEST(SystemPictures, EveryDirectDrawOnlyRowHasItsTwin)
{
    PICTUREENTRY table[kSysPictureCount];
    BuildSystemPictureTable(table);
    std::set<int> aliased;
    for (int n = 0; n < kSysPictureCount; ++n)
        if (table[n].bAlias) aliased.insert(n);
    // The 22 aliases are rows 3, 41, 44 and 68 plus the 18 rows 22 .. 39; comparing the whole set
    // also catches a stray alias that the count alone would miss.
    EXPECT_EQ(aliased.size(), 22u);
    std::set<int> expected = {3, 41, 44, 68};
    for (int n = 22; n <= 39; ++n) expected.insert(n);
    EXPECT_EQ(aliased, expected);
}

TEST(SystemPictures, EachCopyIsLinkedToItsTwin)
{
    // Only lpAlias is read. In the sampled links, rows 22 .. 39 point 18 rows back (22 to 4, 39 to
    // 21), while 3, 41, 44 and 68 each point at the row just before them.
    DDSURFACEDATA surfaces[kSysPictureCount];
    LinkSystemTwins(surfaces);
    int nLinks = 0;
    for (int n = 0; n < kSysPictureCount; ++n) nLinks += surfaces[n].lpAlias != nullptr;
    EXPECT_EQ(nLinks, 22);
    EXPECT_EQ(surfaces[3].lpAlias, &surfaces[2]);
    EXPECT_EQ(surfaces[22].lpAlias, &surfaces[4]);
    EXPECT_EQ(surfaces[39].lpAlias, &surfaces[21]);
    EXPECT_EQ(surfaces[41].lpAlias, &surfaces[40]);
    EXPECT_EQ(surfaces[44].lpAlias, &surfaces[43]);
    EXPECT_EQ(surfaces[68].lpAlias, &surfaces[67]);
}

TEST(SystemPictures, CallersLoadTheirRows)
{
    // The stage list holds 63 ids, leaving out 48 and 54, which the title and world-map lists use,
    // but keeping 68. The world-map and title lists are compared in full, so their order matters
    // as well.
    EXPECT_EQ(kStagePictures.nCount, 63);
    EXPECT_EQ(kStageAgainPictures.nCount, 8);
    EXPECT_EQ(std::vector<int>(kWorldMapPictures.pIds, kWorldMapPictures.pIds + kWorldMapPictures.nCount),
              (std::vector<int>{54, 52, 53, 49, 45}));
    EXPECT_EQ(std::vector<int>(kTitlePictures.pIds, kTitlePictures.pIds + kTitlePictures.nCount),
              (std::vector<int>{47, 48, 49, 45}));
    const std::set<int> stage(kStagePictures.pIds, kStagePictures.pIds + kStagePictures.nCount);
    EXPECT_EQ(stage.count(48), 0u);
    EXPECT_EQ(stage.count(54), 0u);
    EXPECT_EQ(stage.count(68), 1u);
}

// Every layer drawn from a picture gets it, shown from the start or not (the background
// change reveals a hidden one later); a colour layer and the slots past the list get none.
TEST(SystemPictures, EveryPictureLayerOfTheStageFillsItsSlot)
{
    PICTUREENTRY table[kSysPictureCount];
    BuildSystemPictureTable(table);
    cEdStage stage;
    stage.m_vBack.assign(5, cEdStageBack());
    const char* const names[] = {"bmp\\back\\sky.bmp", "bmp\\back\\sea.bmp", "bmp\\back\\hill.bmp",
                                 "bmp\\back\\later.bmp", "colour.bmp"};
    for (int i = 0; i < 5; ++i) {
        stage.m_vBack[i].m_bShown = 1;
        stage.m_vBack[i].m_bUseColor = 0;
        stage.m_vBack[i].m_strPicture.Set(names[i]);
    }
    // Layer 3 is hidden but still gets a picture row, because it can be shown later. Layer 4 is a
    // colour and gets none, so only four rows are filled: 55 .. 58 in layer order.
    stage.m_vBack[3].m_bShown = 0;    // revealed later
    stage.m_vBack[4].m_bUseColor = 1;  // a plain colour
    SetStageBackRows(table, stage);
    EXPECT_STREQ(table[55].szFileName, "bmp\\back\\sky.bmp");
    EXPECT_STREQ(table[56].szFileName, "bmp\\back\\sea.bmp");
    EXPECT_STREQ(table[57].szFileName, "bmp\\back\\hill.bmp");
    EXPECT_STREQ(table[58].szFileName, "bmp\\back\\later.bmp");
    // The rows after the filled ones must be empty, not left at the names the build gave them.
    for (int n = 59; n <= 62; ++n) EXPECT_STREQ(table[n].szFileName, "") << n;
}

TEST(SystemPictures, NamesThatDoNotFitLeaveTheRowEmpty)
{
    PICTUREENTRY table[kSysPictureCount];
    BuildSystemPictureTable(table);
    cEdWorldMap map;
    // A 300-character name does not fit, so the row is emptied rather than holding a cut-off name;
    // the fitting name that follows fills it again and keeps bOptional at 1.
    map.m_strBackPicture.Set(std::string(300, 'w').c_str());
    SetWorldBackRow(table, map);
    EXPECT_STREQ(table[54].szFileName, "");
    map.m_strBackPicture.Set("bmp\\WorldBack2.bmp");
    SetWorldBackRow(table, map);
    EXPECT_STREQ(table[54].szFileName, "bmp\\WorldBack2.bmp");
    EXPECT_EQ(table[54].bOptional, 1);
    // These two lengths mark the limit: 259 characters plus the terminator fit, while 260 leave
    // the row empty.
    const std::string fits(259, 'a'), tooLong(260, 'a');
    SetPictureRow(&table[1], fits.c_str(), 1, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(table[1].szFileName, fits);
    SetPictureRow(&table[1], tooLong.c_str(), 1, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_STREQ(table[1].szFileName, "");
}

}  // namespace
