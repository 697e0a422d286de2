/*
 * Checks cEdPalette as a whole file: its record write, loading through LoadFile into the global
 * common palette, padding of short lists, reserved entry 0, reference checks at the end of the
 * read and refusal of damaged files. PaletteFile builds a file by hand: the version word 410, zero
 * generic fields, zero strings, then each list as a count followed by its entries' RecordBytes.
 * Write puts that file in the fixture's temporary folder, optionally cut short.
 */
#include <gtest/gtest.h>

#include "project_state.h"
#include "record_bytes.h"

namespace {

// A palette file made by hand: the version word, the empty generic part and the three lists.
class PaletteFile {
public:
    PaletteFile(const std::vector<cEdBlock>& blocks, const std::vector<cEdChara>& charas, const std::vector<cEdItem>& items)
    {
        ByteWriter w;
        w.Int(410).Int(0).Int(0);
        Append(w, blocks);
        Append(w, charas);
        Append(w, items);
        m_bytes = w.Get();
    }
    const Bytes& Get() const { return m_bytes; }
    std::string Write(const TempFolder& folder, size_t nCut = 0) const
    {
        const std::string path = folder / "CommonPalette.cplt4";
        // Dropping nCut bytes from the end makes a truncated file; nCut must not exceed the file
        // size.
        WriteAllBytes(path, Bytes(m_bytes.begin(), m_bytes.end() - static_cast<std::ptrdiff_t>(nCut)));
        return path;
    }

private:
    template <class T>
    static void Append(ByteWriter& w, std::vector<T> entries)
    {
        w.Int(static_cast<int>(entries.size()));
        for (T& entry : entries) w.Raw(RecordBytes(entry));
    }

    Bytes m_bytes;
};

cEdBlock NamedBlock(const char* pszName, int nGraphic)
{
    cEdBlock block;
    block.m_strName = pszName;
    block.m_nGraphic = static_cast<short>(nGraphic);
    return block;
}

}  // namespace

class PaletteSet : public ProjectStateTest {
protected:
    TempFolder m_folder;
};

TEST_F(PaletteSet, NewPaletteIsWrittenWithTwoEntriesPerList)
{
    cEdPalette palette;
    const Bytes bytes = RecordBytes(palette);
    // A fresh palette writes 0 generic fields, 0 strings and a first list count of 2, so new lists
    // start with two entries.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 12), ByteWriter().Int(0).Int(0).Int(2).Get());
    cEdPalette read;
    ASSERT_EQ(LoadRecordBytes(read, 410, bytes), 1);
    EXPECT_EQ(read.m_vBlock.size(), 2u);
    EXPECT_EQ(read.m_vChara.size(), 2u);
    EXPECT_EQ(read.m_vItem.size(), 2u);
    EXPECT_EQ(RecordBytes(read), bytes);
}

TEST_F(PaletteSet, ShortListsGetTheProjectsDefaultEntry)
{
    cEdPrjOption options;
    options.m_DefaultChara.m_strName = "既定キャラ";
    options.m_DefaultChara.m_nHp = 77;
    g_pPrjOption = &options;
    // One chara makes that list short, so its second entry is filled from g_pPrjOption's default
    // chara. Three items need no padding and stay three.
    const PaletteFile file({cEdBlock(), NamedBlock("a", 1)}, {cEdChara()}, {cEdItem(), cEdItem(), cEdItem()});
    ASSERT_EQ(g_CommonPalette.LoadFile(file.Write(m_folder).c_str()), 1);
    ASSERT_EQ(g_CommonPalette.m_vChara.size(), 2u);
    EXPECT_STREQ(g_CommonPalette.m_vChara[1].m_strName.GetStr(), "既定キャラ");
    EXPECT_EQ(g_CommonPalette.m_vChara[1].m_nHp, 77);
    EXPECT_EQ(g_CommonPalette.m_vItem.size(), 3u);

    // The Game has no project options: a plain new entry.
    g_pPrjOption = nullptr;
    ASSERT_EQ(g_CommonPalette.LoadFile(file.Write(m_folder).c_str()), 1);
    // With no options the padded entry has the plain default HP of 10.
    EXPECT_EQ(g_CommonPalette.m_vChara[1].m_nHp, 10);
}

TEST_F(PaletteSet, EntriesReadSelfContainedAndEntryZeroIsReserved)
{
    g_CommonPalette.m_vBlock.resize(4);  // the stored parent exists when the file is written
    cEdBlock child = NamedBlock("子", 8);
    child.m_nInheritSrc = 1;
    child.m_nInheritIdx = 3;
    // The child has all eleven block flags on and a parent at index 3. After LoadFile it keeps its
    // source and index, its flags read 0, and its name and graphic stay its own rather than the
    // parent's 99.
    child.m_bbInherit.assign(11, 1);
    cEdChara zero;
    zero.m_nGraphic = 5;
    zero.m_strName = "予約";
    zero.m_vFlow.resize(1);
    zero.m_vFlow[0].m_vCmd.resize(1);
    const PaletteFile file({NamedBlock("零", 3), cEdBlock(), child, NamedBlock("親", 99)}, {zero, cEdChara()},
                           {cEdItem(), cEdItem()});
    ASSERT_EQ(g_CommonPalette.LoadFile(file.Write(m_folder).c_str()), 1);

    const cEdBlock& read = g_CommonPalette.m_vBlock[2];
    EXPECT_EQ(read.m_nInheritSrc, 1);
    EXPECT_EQ(read.m_nInheritIdx, 3);
    EXPECT_EQ(read.m_bbInherit, cVector<BYTE>(11, 0));
    EXPECT_STREQ(read.m_strName.GetStr(), "子");
    EXPECT_EQ(read.m_nGraphic, 8);

    // Entry 0 of each list is reserved: block 零 with graphic 3 and a chara with a flow both read
    // back as empty default entries.
    EXPECT_STREQ(g_CommonPalette.m_vBlock[0].m_strName.GetStr(), "");
    EXPECT_EQ(g_CommonPalette.m_vBlock[0].m_nGraphic, 0);
    EXPECT_EQ(g_CommonPalette.m_vChara[0].m_nGraphic, 0);
    EXPECT_TRUE(g_CommonPalette.m_vChara[0].m_vFlow.empty());
    EXPECT_STREQ(g_CommonPalette.m_vChara[0].m_strName.GetStr(), "");
}

TEST_F(PaletteSet, ReferencesAreCheckedAgainstThePalettesAtTheEndOfTheRead)
{
    cEdCommand summon;
    summon.m_nKind = 14;
    summon.m_pShot.reset(new cEdShot());
    summon.m_pShot->m_nSummonSrc = 0;
    summon.m_pShot->m_nSummonIdx = 2;  // the third chara of the palette being read
    cEdChara chara;
    chara.m_nGraphic = 1;
    chara.m_vFlow.resize(1);
    chara.m_vFlow[0].m_vCmd.push_back(summon);
    cEdBlock block = NamedBlock("b", 1);
    block.m_nItemSrc = 1;
    block.m_nItemIdx = 2;  // past the two items
    const PaletteFile file({cEdBlock(), block}, {cEdChara(), chara, cEdChara()}, {cEdItem(), cEdItem()});
    ASSERT_EQ(g_CommonPalette.LoadFile(file.Write(m_folder).c_str()), 1);
    // Summon index 2 is valid against the three charas being read and stays. The block's item
    // index 2 is past the two items, so both source and index become 0.
    EXPECT_EQ(g_CommonPalette.m_vChara[1].m_vFlow[0].m_vCmd[0].m_pShot->m_nSummonIdx, 2);
    EXPECT_EQ(g_CommonPalette.m_vBlock[1].m_nItemSrc, 0);
    EXPECT_EQ(g_CommonPalette.m_vBlock[1].m_nItemIdx, 0);

    // After the chara list shrinks to two, ValidateAll(TRUE) brings the summon index from 2 to 1.
    g_CommonPalette.m_vChara.resize(2);
    g_CommonPalette.ValidateAll(TRUE);
    EXPECT_EQ(g_CommonPalette.m_vChara[1].m_vFlow[0].m_vCmd[0].m_pShot->m_nSummonIdx, 1);
}

TEST_F(PaletteSet, DamagedFilesLeaveThePaletteAsItWas)
{
    g_CommonPalette.m_vBlock.assign(3, NamedBlock("元", 2));
    const cEdPalette before = g_CommonPalette;
    const PaletteFile file({cEdBlock(), NamedBlock("新", 4)}, {cEdChara(), cEdChara()}, {cEdItem(), cEdItem()});
    // Cuts of 1 byte, of 10 bytes, and of all but the first 20 bytes each make LoadFile return 0
    // and leave the palette equal to the copy taken before.
    for (size_t nCut : {size_t(1), size_t(10), file.Get().size() - 20}) {
        EXPECT_EQ(g_CommonPalette.LoadFile(file.Write(m_folder, nCut).c_str()), 0) << nCut;
        EXPECT_TRUE(g_CommonPalette == before) << nCut;
        EXPECT_STREQ(g_CommonPalette.m_vBlock[1].m_strName.GetStr(), "元");
    }
    // A list count that the file cannot hold.
    Bytes huge = file.Get();
    // Bytes 12 to 15 hold the block list count, after the version word and two zero counts.
    // Little-endian FF FF FF 0F makes it 0x0FFFFFFF, far more entries than the file holds.
    huge[12] = 0xFF;
    huge[13] = 0xFF;
    huge[14] = 0xFF;
    huge[15] = 0x0F;
    WriteAllBytes(m_folder / "huge.cplt4", huge);
    EXPECT_EQ(g_CommonPalette.LoadFile((m_folder / "huge.cplt4").c_str()), 0);
    // A missing file also returns 0, and after every failure the palette is unchanged.
    EXPECT_EQ(g_CommonPalette.LoadFile((m_folder / "missing.cplt4").c_str()), 0);
    EXPECT_TRUE(g_CommonPalette == before);
}
