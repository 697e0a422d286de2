/*
 * Fixture for summary and sentence tests: SetUp copies the stage's block, chara, item and variable
 * lists, then replaces them, several database lists, the common palette and the project variable
 * list with short named lists. TearDown restores the four stage lists and releases the saved
 * records before the base fixture's own TearDown runs. Command and Summary build a zeroed command
 * and render its row text, and ExpectNoBadIndex checks the report afterwards.
 */
#include "text_records.h"

#include "action_vocab.h"
#include "cmd_text.h"
#include "stage.h"

namespace {

// Replaces the list's contents with one default entry per name, in the given order; each call here
// passes an empty first name, so the named entries start at index 1.
template <class T>
void Name(cVector<T>& list, std::initializer_list<const char*> names)
{
    list.clear();
    for (const char* p : names) {
        list.emplace_back();
        list.back().m_strName.Set(p);
    }
}

}  // namespace

void TextRecordsTest::SetUp()
{
    ReportFixture::SetUp();
    // The saved records are created after the base SetUp and released before the base TearDown, so
    // they live inside the base fixture's lifetime.
    m_pSaved = std::make_unique<SavedProjectRecords>();
    // These copies are taken before Name overwrites the stage lists below.
    m_vStageBlocks = g_Stage.m_vPltBlock;
    m_vStageCharas = g_Stage.m_vPltChara;
    m_vStageItems = g_Stage.m_vPltItem;
    m_vStageVars = g_Stage.m_vValInfo;
    Name(g_Database.m_vAnimeSet, {"", "歩き"});
    Name(g_Database.m_vAnime, {"", "走る"});
    Name(g_Database.m_vSwordType, {"", "長剣"});
    Name(g_Database.m_vEffect, {"", "爆発"});
    Name(g_Database.m_vCharaEffect, {"", "点滅"});
    Name(g_Database.m_vScrEffect, {"", "揺れ"});
    Name(g_Database.m_vPicture, {"", "看板"});
    Name(g_Database.m_vSound, {"", "ジャンプ"});
    Name(g_Database.m_vBgm, {"", "森"});
    Name(g_CommonPalette.m_vBlock, {"", "レンガ"});
    Name(g_CommonPalette.m_vChara, {"", "スライム"});
    Name(g_CommonPalette.m_vItem, {"", "コイン"});
    // The stage lists hold two named entries and the common palette one, so indexes 1 and 2 name
    // different records.
    Name(g_Stage.m_vPltBlock, {"", "氷", "岩"});
    Name(g_Stage.m_vPltChara, {"", "コウモリ", "ゴースト"});
    Name(g_Stage.m_vPltItem, {"", "鍵", "宝石"});
    Name(g_vValInfo, {"", "得点", "残り"});
    Name(g_Stage.m_vValInfo, {"", "スイッチ"});
}

void TextRecordsTest::TearDown()
{
    g_Stage.m_vPltBlock = m_vStageBlocks;
    g_Stage.m_vPltChara = m_vStageCharas;
    g_Stage.m_vPltItem = m_vStageItems;
    g_Stage.m_vValInfo = m_vStageVars;
    m_pSaved.reset();
    ReportFixture::TearDown();
}

cEdCommand TextRecordsTest::Command(int nKind, int bItemCmd)
{
    cEdCommand cmd;
    cmd.m_bItemCmd = static_cast<BYTE>(bItemCmd);
    cmd.m_nKind = static_cast<BYTE>(nKind);
    // The parameter count comes from the kind table, which differs between item and non-item
    // commands.
    cmd.m_vParam.assign(static_cast<size_t>(GetCommandKind(bItemCmd, nKind).nParamCount), 0);
    return cmd;
}

std::string TextRecordsTest::Summary(const cEdCommand& cmd)
{
    // Starting from non-empty text means any leftover of "old" would show in the returned summary.
    cString text("old");
    CommandSummary(&text, 0, &cmd);
    return text.Std();
}

void TextRecordsTest::ExpectNoBadIndex()
{
    // Both a report line and a close request count as a bad index.
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_EQ(TakePostedCloses(), 0);
}
