/*
 * Tests the world map record: a new map's defaults, an unchanged round trip, and reading a
 * version-208 event page. They also cover keeping the top-left cells when resizing, validation of
 * events and start cells, event placement and world numbering, and refusing damaged files. Cells
 * are indexed as (y << m_nPitchShift) + x, so rows are m_nPitch cells apart whatever the width.
 * World builds an event whose first page has type 0 and the given world number.
 */
#include <gtest/gtest.h>

#include "record_bytes.h"
#include "report_fixture.h"
#include "worldmap.h"

namespace {

cEdWorldEvent World(int nNumber)
{
    cEdWorldEvent event;
    event.m_vPages[0].m_nType = 0;
    event.m_vPages[0].m_nWorldNo = nNumber;
    return event;
}

}  // namespace

TEST(WorldMap, NewMapHasItsDefaults)
{
    cEdWorldMap map;
    EXPECT_EQ(map.m_nWidth, 20);
    EXPECT_EQ(map.m_nHeight, 15);
    EXPECT_EQ(map.m_nPitch, 32);
    EXPECT_EQ(map.m_nPitchShift, 5);
    // The cell buffer is pitch times height, 32 × 15 = 480, not width times height.
    EXPECT_EQ(map.m_vnCells.size(), 32u * 15u);
    ASSERT_EQ(map.m_vChips.size(), 10u);
    EXPECT_EQ(map.m_vChips[4].m_bImpassable, 1);
    EXPECT_STREQ(map.m_vChips[5].m_strLabel.GetStr(), "通行可");
    ASSERT_EQ(map.m_vTemplates.size(), 1u);
    EXPECT_STREQ(map.m_vTemplates[0].m_strName.GetStr(), "デフォルト");
    EXPECT_STREQ(map.m_strName.GetStr(), "ワールド");
}

TEST(WorldMap, RoundTripAndOldPagesWithoutTheTotalScore)
{
    cEdWorldMap map;
    // (3 << 5) + 4 is the cell at x 4, y 3, the same cell the event is put on below.
    map.m_vnCells[(3 << 5) + 4] = 7;
    cEdWorldEvent event = World(1);
    event.m_vPages[0].m_strStartStage = "data\\stg4\\w1.stg4_410";
    event.m_vPages[0].m_nRequiredTotalScore = 500;
    map.PutEvent(event, 4, 3);
    const Bytes bytes = RecordBytes(map);
    cEdWorldMap loaded;
    ASSERT_EQ(LoadRecordBytes(loaded, 410, bytes), 1);
    EXPECT_EQ(RecordBytes(loaded), bytes);
    EXPECT_EQ(loaded.m_vnCells[(3 << 5) + 4], 7);

    // A version-208 page holds ten ints and reads with no required total score.
    cEdWorldEventPage page;
    page.m_nRequiredTotalScore = 9;
    // The version-208 page starts with the count 10 followed by ten ints and then an int and two
    // strings.
    ASSERT_EQ(LoadRecordBytes(page, 208, ByteWriter().Int(10).Int(0).Int(1).Int(2).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0)
                                            .Int(2).Str("W").Str("s").Get()),
              1);
    // The field starts at 9, so reading it as 0 shows that the load resets a value the old layout
    // lacks.
    EXPECT_EQ(page.m_nRequiredTotalScore, 0);
    EXPECT_EQ(page.m_nWorldNo, 2);
    const Bytes written = RecordBytes(page);
    // Rewritten at the current version, the page begins with the count 11, one int more.
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 4), ByteWriter().Int(11).Get());
}

TEST(WorldMap, ShrinkingKeepsTheTopLeftAndValidationDropsEventsOutside)
{
    cEdWorldMap map;
    ASSERT_EQ(map.SetSize(30, 15), 1);
    // The shift is read from the map rather than fixed at 5, because SetSize may change the pitch
    // with the width.
    for (int x = 0; x < 30; ++x) map.m_vnCells[(2u << map.m_nPitchShift) + static_cast<unsigned>(x)] = x;
    cEdWorldEvent event = World(1);
    map.PutEvent(event, 25, 2);
    ASSERT_EQ(map.SetSize(20, 15), 1);
    for (int x = 0; x < 20; ++x) EXPECT_EQ(map.m_vnCells[(2u << map.m_nPitchShift) + static_cast<unsigned>(x)], x);
    // Shrinking the width keeps the event at x 25; only Validate removes it.
    EXPECT_EQ(map.m_vEvents.size(), 1u);
    map.m_nStartX = 25;
    map.m_nStartY = 3;
    map.Validate();
    EXPECT_TRUE(map.m_vEvents.empty());
    // The start cell is clamped into the 20-wide map, so x 25 becomes 19 while y 3 was already
    // inside.
    EXPECT_EQ(map.m_nStartX, 19);
    EXPECT_EQ(map.m_nStartY, 3);
    // A zero width is refused with 0 and leaves the size unchanged.
    EXPECT_EQ(map.SetSize(0, 5), 0);
    EXPECT_EQ(map.m_nWidth, 20);
}

TEST(WorldMap, EventsAndWorldNumbers)
{
    cEdWorldMap map;
    cEdWorldEvent one = World(1), two = World(2), four = World(4);
    map.PutEvent(one, 1, 1);
    map.PutEvent(two, 2, 1);
    map.PutEvent(four, 3, 1);
    // The numbers 1, 2 and 4 are used, so the first free one is 3. When the event at (2, 1) is
    // excluded, 2 counts as free.
    EXPECT_EQ(map.NextFreeWorldNumber(nullptr), 3);
    EXPECT_EQ(map.NextFreeWorldNumber(map.FindEvent(2, 1)), 2);

    cEdWorldEvent road;
    road.m_vPages[0].m_nType = 1;
    map.PutEvent(road, 5, 5);
    cEdWorldEvent second = World(0);
    map.PutEvent(second, 5, 5);
    map.PutEvent(second, 5, 5);
    // The road and then the world event were put on the same cell twice, yet only four events
    // remain: each PutEvent there replaced the one before.
    EXPECT_EQ(map.m_vEvents.size(), 4u);
    EXPECT_EQ(map.m_vEvents.back().m_vPages[0].m_nType, 0);
    EXPECT_EQ(map.HasEventAt(5, 5), 1);

    // Numbers 1, 2 and 4 are taken, so the new event at (5, 5) gets 3.
    map.AssignWorldNumbers(&map.m_vEvents.back(), map.FindEvent(5, 5));
    EXPECT_EQ(map.m_vEvents.back().m_vPages[0].m_nWorldNo, 3);
    EXPECT_EQ(map.DeleteEventsAt(5, 5), 1);
    // The second delete finds nothing at the cell and returns 0.
    EXPECT_EQ(map.DeleteEventsAt(5, 5), 0);
    EXPECT_EQ(map.DeleteEvent(map.FindEvent(1, 1)), 1);
    EXPECT_EQ(map.m_vEvents.size(), 2u);
}

using WorldMapFiles = ReportFixture;

TEST_F(WorldMapFiles, InconsistentOrDamagedMapsFailTheirLoad)
{
    cEdWorldMap good;
    const Bytes bytes = RecordBytes(good);
    struct Case {
        const char* pszName;
        Bytes bytes;
    };
    // The record part: int32 8, then width, height, pitch, shift, start x, start y, colour, picture flag.
    auto withSize = [&](int nWidth, int nHeight) {
        Bytes b = bytes;
        memcpy(&b[4], &nWidth, 4);
        memcpy(&b[8], &nHeight, 4);
        return b;
    };
    const Case cases[] = {
        {"zero width", withSize(0, 15)},
        {"negative height", withSize(20, -3)},
        {"cells that do not fit the size", withSize(40, 15)},
        {"huge width", withSize(0x40000000, 15)},
        {"cut short", Bytes(bytes.begin(), bytes.end() - 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        cEdWorldMap map;
        EXPECT_EQ(LoadRecordBytes(map, 410, c.bytes), 0);
    }

    // A start cell and events outside a consistent map are made consistent.
    cEdWorldMap odd;
    odd.m_nStartX = -4;
    cEdWorldEvent event = World(1);
    odd.m_vEvents.push_back(event);
    odd.m_vEvents.back().m_nX = -1;
    Bytes oddBytes;
    {
        const int nStartX = -4;
        oddBytes = RecordBytes(odd);  // writing validates: the event is dropped, start clamped
        // The start x is put back to -4 after writing, so that the load itself has to clamp it to
        // 0.
        memcpy(&oddBytes[20], &nStartX, 4);
    }
    cEdWorldMap loaded;
    ASSERT_EQ(LoadRecordBytes(loaded, 410, oddBytes), 1);
    EXPECT_EQ(loaded.m_nStartX, 0);
}
