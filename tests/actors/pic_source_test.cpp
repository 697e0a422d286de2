/*
 * Tests where PicSource and ThumbSource find a picture's pixels. For each picture kind, number and
 * frame, they check which surfaces of the system table or the dedicated set serve it, at what
 * source offset and cell size. The fixture swaps g_PicSheets for 69 local system surfaces and 8
 * dedicated ones. It gives the database four character-exception entries, two of them giant with
 * scales 2 and 17, and TearDown restores both globals. Row and Ded turn a returned surface pointer
 * back into its index in those arrays, or -1 for null, so the tables can name surfaces by number.
 */
#include <gtest/gtest.h>

#include <string>

#include "database.h"
#include "pic_source.h"
#include "player.h"
#include "surface.h"

namespace {

// The system picture table and eight dedicated surfaces, by address.
class PicSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = g_PicSheets;
        // In PICSHEETS order: system surfaces and their count, then dedicated surfaces and their
        // count.
        g_PicSheets = {m_sys, 69, m_dedicated, 8};
        m_bmps = g_Database.m_vBmpCharaExc;
        g_Database.m_vBmpCharaExc.resize(4);
        g_Database.m_vBmpCharaExc[1].m_bGiant = 1;
        g_Database.m_vBmpCharaExc[1].m_nGiantScale = 2;
        g_Database.m_vBmpCharaExc[2].m_bGiant = 1;
        g_Database.m_vBmpCharaExc[2].m_nGiantScale = 17;  // outside 1..16: no cell size of its own
    }
    void TearDown() override
    {
        g_PicSheets = m_saved;
        g_Database.m_vBmpCharaExc = m_bmps;
    }
    int Row(const DDSURFACEDATA* p) const { return p ? static_cast<int>(p - m_sys) : -1; }
    int Ded(const DDSURFACEDATA* p) const { return p ? static_cast<int>(p - m_dedicated) : -1; }

    DDSURFACEDATA m_sys[69];
    DDSURFACEDATA m_dedicated[8];
    PICSHEETS m_saved;
    cVector<cEdBmp_CharaExc> m_bmps;
};

TEST_F(PicSourceTest, SheetsAndCellsByKindAndMode)
{
    cPlayer right;
    right.m_nDir = 1;
    const struct {
        int mode, kind, pic, frame, extra;
        const cGameObj* obj;
        int s0, s1, s2, s3, x, y;
    } cases[] = {
        {0, kPicBlock, 17, 0, 0, nullptr, 2, 3, 2, 3, 32, 64},
        {1, kPicChara, 17, 1, 2, &right, 7, 25, 6, 24, 96, 64},
        {1, kPicChara, 17, 1, 0, nullptr, 6, 24, 7, 25, 32, 64},
        {0, kPicChara, 3, 21, 0, nullptr, 5, 23, -1, -1, 32, 96},
        {0, kPicChara, 3, 5, 0, nullptr, 4, 22, -1, -1, 160, 96},
        {2, kPicItem, 16, 0, 1, nullptr, 40, 41, 40, 41, 96, 32},
        {0, kPicItem, 16, 0, 1, nullptr, 40, 41, 40, 41, 64, 32},
        {0, kPicShot, 31, 0, 0, nullptr, 63, 63, -1, -1, 64, 32},
        {1, kPicShot, 31, 0, 0, &right, 64, 64, 63, 63, 64, 32},
        {0, kPicChara, 120, 0, 0, nullptr, -1, -1, -1, -1, 0, 0},  // past the eight character files
        {0, kPicBlock, -1, 0, 0, nullptr, -1, -1, -1, -1, 0, 0},
        {0, 7, 1, 0, 0, nullptr, -1, -1, -1, -1, 0, 0},
    };
    for (const auto& c : cases) {
        // Zeroed so that any surface PicSource leaves unset reads as -1.
        PICSRC r = {};
        PicSource(r, c.mode, c.kind, c.pic, c.frame, c.obj, c.extra);
        EXPECT_EQ(c.s0, Row(r.lpSrc[0])) << c.kind << " " << c.pic;
        EXPECT_EQ(c.s1, Row(r.lpSrc[1])) << c.kind << " " << c.pic;
        EXPECT_EQ(c.s2, Row(r.lpSrc[2])) << c.kind << " " << c.pic;
        EXPECT_EQ(c.s3, Row(r.lpSrc[3])) << c.kind << " " << c.pic;
        if (c.s0 >= 0) {
            EXPECT_EQ(c.x, r.nSrcX) << c.kind << " " << c.pic;
            EXPECT_EQ(c.y, r.nSrcY) << c.kind << " " << c.pic;
        }
        // Only dedicated pictures get a cell size of their own; every kind here keeps 0 and 1.
        EXPECT_EQ(0, r.bCellSize);
        EXPECT_EQ(1, r.nCellSize);
    }
}

TEST_F(PicSourceTest, DedicatedPicturesWithTheirCellSizes)
{
    PICSRC r = {};
    // Picture n uses dedicated surfaces 4(n-1) and 4(n-1)+2, so picture 1 uses 0 and 2; its giant
    // scale 2 sets the cell size.
    PicSource(r, 0, kPicDedicated, 1, 9, nullptr, 0);  // cell size 2
    EXPECT_EQ(0, Ded(r.lpSrc[0]));
    EXPECT_EQ(2, Ded(r.lpSrc[1]));
    EXPECT_EQ(1, r.bCellSize);
    EXPECT_EQ(2, r.nCellSize);
    EXPECT_EQ(64, r.nSrcX);
    EXPECT_EQ(64, r.nSrcY);

    cPlayer right;
    right.m_nDir = 1;
    PicSource(r, 1, kPicDedicated, 2, 17, &right, 1);  // cell size 17: none of its own
    // Mirrored for the right-facing object: picture 2 puts its twins 5 and 7 first, then 4 and 6,
    // and scale 17 leaves no cell size.
    EXPECT_EQ(5, Ded(r.lpSrc[0]));
    EXPECT_EQ(7, Ded(r.lpSrc[1]));
    EXPECT_EQ(4, Ded(r.lpSrc[2]));
    EXPECT_EQ(6, Ded(r.lpSrc[3]));
    EXPECT_EQ(0, r.bCellSize);
    EXPECT_EQ(64, r.nSrcX);  // frame 18
    EXPECT_EQ(32, r.nSrcY);

    // Picture 3 would need surfaces 8 and 10; the null results must replace the surfaces left from
    // the call before.
    for (int nPic : {0, -3, 3}) {  // 3 needs surfaces 8 and 10: past the stage's eight
        PicSource(r, 0, kPicDedicated, nPic, 0, nullptr, 0);
        EXPECT_EQ(nullptr, r.lpSrc[0]) << nPic;
        EXPECT_EQ(nullptr, r.lpSrc[1]) << nPic;
    }
}

// Thumbnails read the system-memory twin of the full-size sheet, except items, which have
// their own small sheet; blocks show their full-size cell.
TEST_F(PicSourceTest, ThumbnailSources)
{
    // kNone marks a column that does not apply; when both row and ded are kNone, ThumbSource must
    // report no surface.
    const int kNone = -100;
    const struct {
        int kind, pic, frame;
        int row, ded, x, y, size;
    } cases[] = {
        {kPicBlock, 16, 0, 3, kNone, 32, 32, 32},
        {kPicChara, 17, 2, 24, kNone, 64, 64, 32},
        {kPicChara, 3, 21, 23, kNone, 32, 96, 32},  // frame 21: the second sheet, column 1
        {kPicItem, 16, 5, 42, kNone, 32, 16, 16},
        {kPicShot, 31, 0, 63, kNone, 64, 32, 32},
        {kPicDedicated, 1, 9, kNone, 2, 64, 64, 64},  // its own cell size 2
        {kPicDedicated, 2, 17, kNone, 6, 32, 32, 32},
        {kPicDedicated, 0, 0, kNone, kNone, 0, 0, 0},
        {kPicDedicated, 3, 0, kNone, kNone, 0, 0, 0},  // past the stage's eight surfaces
        {kPicChara, 120, 0, kNone, kNone, 0, 0, 0},    // past the eight character files
        {kPicItem, -1, 0, kNone, kNone, 0, 0, 0},
        {kPicBlock, -1, 0, kNone, kNone, 0, 0, 0},
        {5, 1, 0, kNone, kNone, 0, 0, 0},
        {-1, 1, 0, kNone, kNone, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.pic) + " " + std::to_string(c.frame));
        const THUMBSRC t = ThumbSource(c.kind, c.pic, c.frame);
        if (c.row == kNone && c.ded == kNone) {
            EXPECT_EQ(nullptr, t.lpSrc);
            continue;
        }
        if (c.row != kNone) EXPECT_EQ(c.row, Row(t.lpSrc));
        else EXPECT_EQ(c.ded, Ded(t.lpSrc));
        EXPECT_EQ(c.x, t.nSrcX);
        EXPECT_EQ(c.y, t.nSrcY);
        EXPECT_EQ(c.size, t.nSrcW);
        EXPECT_EQ(c.size, t.nSrcH);
    }
}

}  // namespace
