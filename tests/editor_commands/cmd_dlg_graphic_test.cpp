// The command dialogs of kinds 25 to 31 (graphic, anime set, anime, effect, chara effect,
// screen effect, picture) on their real templates: what OK stores for a new command and how
// it reads in the command list, Cancel, clamping, the graphic kind's ranges and preview, the
// database lists, the enables of effects and pictures and the parallel flag OK takes from
// 一時停止.
#include <algorithm>
#include <string>
#include <vector>

#include "action_vocab.h"
#include "cmd_dlg_fixture.h"
#include "command_layout.h"
#include "graphic_draw.h"

namespace {

class GraphicCmdDlgTest : public CmdDlgTest {
protected:
    void SetUp() override
    {
        CmdDlgTest::SetUp();
        Named(g_Database.m_vAnimeSet, 3, "set");
        Named(g_Database.m_vCharaEffect, 3, "charafx");
        Named(g_Database.m_vScrEffect, 3, "scrfx");
        Named(g_Database.m_vPicture, 3, "picture");
        Named(g_Database.m_vBmpCharaExc, 2, "bmp");
        g_Database.m_vAnime.At(1).m_vFrames.resize(2);
        g_Database.m_vAnime.At(1).m_vFrames.At(0).m_nTime = 3;
        g_Database.m_vAnime.At(1).m_vFrames.At(1).m_nTime = 4;
    }
    int Count(WORD wId) const { return static_cast<int>(SendMessageA(Item(wId), CB_GETCOUNT, 0, 0)); }
    std::string ItemText(WORD wId, int nPos) const
    {
        char sz[128] = {};
        SendMessageA(Item(wId), CB_GETLBTEXT, static_cast<WPARAM>(nPos), (LPARAM)sz);
        return sz;
    }
    // Types into an edit as the author does: the text, then its change notices.
    void Enter(WORD wId, const char* psz)
    {
        Type(wId, psz);
        SendMessageA(m_hDlg, WM_COMMAND, MAKEWPARAM(wId, EN_UPDATE), (LPARAM)Item(wId));
    }
};

struct GraphicKindCase {
    int nKind;
    std::vector<int> params;  // stored by OK on a new command
    int bParallel;
    const char* pszSummary;
    WORD wTypedEdit;  // 0: none
    const char* pszTyped;
    int nParam;
    int nClamped;
};

TEST_F(GraphicCmdDlgTest, EveryKindStoresItsDefaultsKeepsACancelledCommandAndClampsTyping)
{
    const GraphicKindCase cases[] = {
        {25, {1, 1, 0}, 1, "P-0 ◆ グラフィックの変更 ◆", 1038, "200", 2, 19},
        {26, {0}, 1, "P-0 ◆ 基本アニメセットの変更 ◆ set0", 0, nullptr, 0, 0},
        {27, {1}, 1, "P-7 ◆ アニメの実行 ◆ anime1", 0, nullptr, 0, 0},
        {28, {1, 0, 0, 0, 0, 0, 100, 0}, 1, "P-0 ◆ エフェクトの実行 ◆ effect1", 1208, "2000", 6, 1000},
        {29, {1, 0, 0}, 1, "P-0 ◆ キャラエフェクトの実行 ◆ charafx1", 0, nullptr, 0, 0},
        {30, {1, 0, 0}, 1, "P-0 ◆ 画面エフェクトの実行 ◆ scrfx1", 0, nullptr, 0, 0},
        // Shown until the advance key: 一時停止 ticked, so the command does not run in parallel.
        {31, {1, 0, 0, 0, 0, 0, 1, 100, 0, 10, 1}, 0, "? ◆ ピクチャーの表示 ◆ picture1", 1040, "-1000", 4, -999},
    };
    for (const GraphicKindCase& kc : cases) {
        KindRow row;
        row.expected.m_nKind = static_cast<BYTE>(kc.nKind);
        row.expected.m_nTime = 0;
        row.expected.m_bParallel = static_cast<BYTE>(kc.bParallel);
        row.expected.m_vParam.assign(kc.params.begin(), kc.params.end());
        row.pszSummary = kc.pszSummary;
        row.afterOpen = [&] {
            char szCaption[64] = {};
            GetWindowTextA(m_hDlg, szCaption, sizeof(szCaption));
            EXPECT_STREQ(GetCommandKind(0, kc.nKind).pszName, szCaption);
        };
        // Reopened: a changed choice cancelled, and OK unchanged.
        row.change = [&] { Select(GetCmdKindDesc(kc.nKind)->pCtrls[0].wId, 2); };
        row.wTypedEdit = kc.wTypedEdit;
        row.typed = kc.pszTyped ? kc.pszTyped : "";
        row.read = [&](const cEdCommand& c) { return c.m_vParam[static_cast<size_t>(kc.nParam)]; };
        row.nClamped = kc.nClamped;
        CheckKindRow(row);
    }
}

TEST_F(GraphicCmdDlgTest, GraphicKindSetsTheRangesThePickerAndThePreview)
{
    // Character graphic 1 of a sheet painted blue, with its own cell red.
    cEdChara shown;
    GRAPHICCELL cell;
    ASSERT_TRUE(GetGraphicCell(kGraphicKindChara, kSourceChara, 1, 0, &shown, FALSE, &cell));
    ProjectBitmaps.resize(std::max<size_t>(ProjectBitmaps.size(), static_cast<size_t>(cell.nBitmap) + 1));
    cBitmap& sheet = ProjectBitmaps.At(cell.nBitmap);
    ASSERT_TRUE(sheet.Create(std::max(640, cell.sx + 32), std::max(480, cell.sy + 32), 24, FALSE));
    sheet.Fill(RGB(0, 0, 255));
    RECT rc = {cell.sx, cell.sy, cell.sx + cell.sw, cell.sy + cell.sh};
    HBRUSH hRed = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(sheet.GetDC(), &rc, hRed);
    DeleteObject(hRed);

    cEdCommand cmd;
    Open(cmd, 25, 1);
    EXPECT_EQ("キャラ", Text(1254));
    EXPECT_EQ("1", Text(1036));
    EXPECT_TRUE(Enabled(1038));
    EXPECT_TRUE(Enabled(1446));
    EXPECT_EQ(std::make_pair(-19, 19), SpinRange(1039));
    EXPECT_EQ(std::make_pair(1, 119), SpinRange(1037));
    cBitmap& work = m_pDlg->Preview()->GetWork();
    EXPECT_EQ(32, work.GetWidth());
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(work.GetDC(), 16, 16));
    Enter(1036, "2");
    EXPECT_EQ(RGB(0, 0, 255), GetPixel(work.GetDC(), 16, 16));

    // 専用bmp with two special pictures: number 1..1, no picker, offset ±239.
    Select(1254, 4);
    EXPECT_EQ(std::make_pair(1, 1), SpinRange(1037));
    EXPECT_EQ("1", Text(1036));
    EXPECT_FALSE(Enabled(1446));
    EXPECT_TRUE(Enabled(1038));
    EXPECT_EQ(std::make_pair(-239, 239), SpinRange(1039));
    // Its offset 200 becomes 19 under キャラ.
    Enter(1038, "200");
    EXPECT_EQ("200", Text(1038));
    Select(1254, 1);
    EXPECT_EQ("19", Text(1038));
    // Blocks have no offset, and the picker again.
    Select(1254, 0);
    EXPECT_FALSE(Enabled(1038));
    EXPECT_TRUE(Enabled(1446));
    EXPECT_EQ(std::make_pair(1, 119), SpinRange(1037));
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ((cVector<int>{0, 1, 19}), cmd.m_vParam);
    ProjectBitmaps.At(cell.nBitmap) = cBitmap();
}

TEST_F(GraphicCmdDlgTest, DatabaseListsNumberTheirEntriesAndOfferEntryZeroAsThePartSays)
{
    const struct {
        int nKind;
        WORD wCombo;
        int nCount;
        const char* pszFirst;
        const char* pszSecond;
        int nStoredForFirst;
    } lists[] = {
        {26, 1223, 3, "001 set0", "002 set1", 0},  // AnimeSet from entry 0
        {27, 1263, 3, "001 anime1", "002 anime2", 1},  // Anime without entry 0
        {28, 1230, 4, "エフェクトの消去", "001 effect1", 0},
        {29, 1264, 3, "なし", "001 charafx1", 0},
        {30, 1235, 3, "なし", "001 scrfx1", 0},
        {31, 1234, 3, "ピクチャーの消去", "001 picture1", 0},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.nKind);
        cEdCommand cmd;
        Open(cmd, l.nKind, 1);
        EXPECT_EQ(l.nCount, Count(l.wCombo));
        EXPECT_EQ(l.pszFirst, ItemText(l.wCombo, 0));
        EXPECT_EQ(l.pszSecond, ItemText(l.wCombo, 1));
        Select(l.wCombo, 0);
        ASSERT_EQ(IDOK, Ok());
        EXPECT_EQ(l.nStoredForFirst, cmd.m_vParam[0]);
    }
}

TEST_F(GraphicCmdDlgTest, EffectEnablesFollowTheEntryAndThePositionAndOkTakesParallelFromPause)
{
    cEdCommand cmd;
    Open(cmd, 28, 1);
    for (WORD id : {1232, 1040, 1048, 1208, 1231}) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_FALSE(Enabled(1206));
    EXPECT_FALSE(Enabled(1210));
    for (int nPos : {3, 4}) {
        Select(1232, nPos);
        EXPECT_TRUE(Enabled(1206));
        EXPECT_TRUE(Enabled(1210));
    }
    Tick(1231, 1);
    // エフェクトの消去: nothing else is open, and OK still reads 一時停止.
    Select(1230, 0);
    for (WORD id : {1232, 1206, 1210, 1040, 1048, 1208, 1231}) EXPECT_FALSE(Enabled(id)) << id;
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ(0, cmd.m_vParam[kEffectIndex]);
    EXPECT_EQ(1, cmd.m_vParam[kEffectPause]);
    EXPECT_EQ(0, cmd.m_bParallel);
    EXPECT_EQ("P-0 ◆ ◆ エフェクトの実行 ◆ エフェクトの消去", Summary(cmd));

    Open(cmd, 28, 0);
    Select(1230, 2);
    Tick(1231, 0);
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ(1, cmd.m_bParallel);
}

TEST_F(GraphicCmdDlgTest, PictureDisplayTimeDecidesTimeAndPause)
{
    cEdCommand cmd;
    Open(cmd, 31, 1);
    EXPECT_EQ("100", Text(1208));
    EXPECT_EQ("10", Text(1113));
    EXPECT_EQ("進行キーが押されるまで表示", Text(1233));
    EXPECT_FALSE(Enabled(1113));
    EXPECT_FALSE(Enabled(1231));
    EXPECT_EQ(1, Checked(1231));
    EXPECT_EQ(1, Checked(1181));
    Select(1233, 1);  // until the stage ends: not paused
    EXPECT_FALSE(Enabled(1113));
    EXPECT_FALSE(Enabled(1231));
    EXPECT_EQ(0, Checked(1231));
    Select(1233, 2);  // by time: the author's
    EXPECT_TRUE(Enabled(1113));
    EXPECT_TRUE(Enabled(1231));
    Tick(1231, 1);
    Enter(1113, "25");
    Select(1232, 4);
    EXPECT_TRUE(Enabled(1206));
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ(2, cmd.m_vParam[kPictureShowTime]);
    EXPECT_EQ(25, cmd.m_vParam[kPictureTime]);
    EXPECT_EQ(0, cmd.m_bParallel);
    EXPECT_EQ("25 ◆ ピクチャーの表示 ◆ picture1", Summary(cmd));

    // ピクチャーの消去: every other control closed; 一時停止 as it stood decides on OK.
    Open(cmd, 31, 0);
    Tick(1231, 0);
    Select(1234, 0);
    for (WORD id : {1232, 1206, 1210, 1040, 1048, 1181, 1208, 1233, 1113, 1231}) EXPECT_FALSE(Enabled(id)) << id;
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ(0, cmd.m_vParam[kPicturePause]);
    EXPECT_EQ(1, cmd.m_bParallel);
    EXPECT_EQ("P-0 ◆ ◆ ピクチャーの表示 ◆ ピクチャーの消去", Summary(cmd));
}

}  // namespace
