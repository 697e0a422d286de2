// The rows of the command dialogs of kinds 25 to 31: graphic, anime set, anime, effect, chara
// effect, screen effect and picture; and the code a table cannot say: the graphic kind's
// ranges and preview, the effect's and picture's enables, and the parallel flag that OK takes
// from 一時停止.
#include "anime_sample_page.h"
#include "cmd_kind_rows.h"
#include "comboitems.h"
#include "database_rules.h"
#include "graphic_draw.h"

namespace {

// ---- Database lists: "%s %s" with three-digit numbers ----

// AnimeSet has no reserved entry: entry 0 is listed first, numbered 001.
void AnimeSetItems(cVector<cString>& items) { MakeComboItems(items, g_Database.m_vAnimeSet, nullptr, 0, 3, 1); }
void AnimeItems(cVector<cString>& items) { MakeComboItems(items, g_Database.m_vAnime, nullptr, 1, 3, 0); }
void EffectItems(cVector<cString>& items) { MakeComboItems(items, g_Database.m_vEffect, "エフェクトの消去", 0, 3, 0); }
void CharaEffectItems(cVector<cString>& items) { MakeComboItems(items, g_Database.m_vCharaEffect, "なし", 0, 3, 0); }
void ScrEffectItems(cVector<cString>& items) { MakeComboItems(items, g_Database.m_vScrEffect, "なし", 0, 3, 0); }
void PictureItems(cVector<cString>& items) { MakeComboItems(items, g_Database.m_vPicture, "ピクチャーの消去", 0, 3, 0); }

// ---- グラフィックの変更 ----

constexpr WORD kKindCombo = 1254, kNumberEdit = 1036, kOffsetEdit = 1038, kPickButton = 1446;

void DrawGraphicPreview(cCmdDlg& dlg)
{
    DrawSampleFrame(dlg.Preview(), static_cast<int>(dlg.ValueOf(kKindCombo)),
                    static_cast<int>(dlg.ValueOf(kNumberEdit)), static_cast<int>(dlg.ValueOf(kOffsetEdit)));
}

// The offset and the number follow the graphic kind: キャラ ±19, 専用bmp ±239 and the special
// pictures' count, the other kinds no offset; special pictures have no picker. The ranges
// change with the kind only, so a value being typed is not cut short.
void GraphicRules(cCmdDlg& dlg)
{
    const int nKind = static_cast<int>(dlg.ValueOf(kKindCombo));
    const SAMPLERULE rule = GetSampleRule(nKind, g_Database.m_vBmpCharaExc.GetSize());
    dlg.EnableId(kOffsetEdit, rule.bStartEnabled);
    dlg.EnableId(kPickButton, rule.bPickEnabled);
    if (dlg.m_nMemory[0] != nKind) {
        dlg.m_nMemory[0] = nKind;
        if (rule.nStartMax >= 0) dlg.SetEditRange(kOffsetEdit, -rule.nStartMax, rule.nStartMax);
        dlg.SetEditRange(kNumberEdit, 1, rule.nNumberMax);
    }
    dlg.Draw();
}

void GraphicChanged(cCmdDlg& dlg, WORD wId, WORD wCode)
{
    if (wId != kPickButton || wCode != BN_CLICKED) return;
    int nPicked = 0;
    if (PickGraphicByKind(&nPicked, static_cast<int>(dlg.ValueOf(kKindCombo)), &dlg, dlg.FindById(kPickButton)))
        dlg.SetEditValue(kNumberEdit, nPicked);
}

// ---- エフェクトの実行, ピクチャーの表示 ----

constexpr WORD kPosition = 1232, kScreenX = 1206, kScreenY = 1210, kPause = 1231;

// Position, offsets and scale while something is shown; the coordinates only for the
// positions 画面座標で指定 and ステージ座標で指定.
void EnablePlacing(cCmdDlg& dlg, BOOL bShown)
{
    for (WORD id : {kPosition, WORD{1040}, WORD{1048}, WORD{1208}}) dlg.EnableId(id, bShown);
    const int nPosition = static_cast<int>(dlg.ValueOf(kPosition));
    const BOOL bCoords = bShown && (nPosition == 3 || nPosition == 4);
    dlg.EnableId(kScreenX, bCoords);
    dlg.EnableId(kScreenY, bCoords);
}

void EffectRules(cCmdDlg& dlg)
{
    const BOOL bShown = dlg.ValueOf(1230) != 0;
    EnablePlacing(dlg, bShown);
    dlg.EnableId(kPause, bShown);
}

// The display time decides 時間 and 一時停止: until the advance key pauses, until the stage
// ends does not, by time both are the author's.
void PictureRules(cCmdDlg& dlg)
{
    const BOOL bShown = dlg.ValueOf(1234) != 0;
    EnablePlacing(dlg, bShown);
    dlg.EnableId(1181, bShown);
    dlg.EnableId(1233, bShown);
    const int nShowTime = static_cast<int>(dlg.ValueOf(1233));
    const BOOL bByTime = bShown && nShowTime == 2;
    dlg.EnableId(1113, bByTime);
    dlg.EnableId(kPause, bByTime);
    if (!bShown) return;
    if (nShowTime == 0) dlg.SetCheck(kPause, 1);
    if (nShowTime == 1) dlg.SetCheck(kPause, 0);
}

// A paused display runs the command alone; otherwise the flow goes on beside it.
template <int PAUSE>
void ParallelFromPause(cCmdDlg& dlg)
{
    cEdCommand& cmd = dlg.Cmd();
    cmd.m_bParallel = cmd.m_vParam.At(PAUSE) ? 0 : 1;
}

// ---- Defaults: no time, parallel ----

void NoTimeParallel(cEdCommand& c)
{
    c.m_nTime = 0;
    c.m_bParallel = 1;
}
void GraphicDefaults(cEdCommand& c)
{
    NoTimeParallel(c);
    c.m_vParam.At(kGraphicSet) = kSourceChara;
    c.m_vParam.At(kGraphicNo) = 1;
}
void FirstEntryDefaults(cEdCommand& c)
{
    NoTimeParallel(c);
    c.m_vParam.At(kDatabaseIndex) = 1;
}
void EffectDefaults(cEdCommand& c)
{
    FirstEntryDefaults(c);
    c.m_vParam.At(kEffectScale) = 100;
}
void PictureDefaults(cEdCommand& c)
{
    FirstEntryDefaults(c);
    c.m_vParam.At(kPictureFront) = 1;
    c.m_vParam.At(kPictureScale) = 100;
    c.m_vParam.At(kPictureTime) = 10;
}

}  // namespace

void AddGraphicEffectKinds(std::vector<KindRow>& k)
{
    // The placing controls of effects and pictures.
    const Ctrls kPlacing = {Combo(kPosition, PARF(1), g_apszEffectPositions), Edit(kScreenX, 1207, PARF(2), 0, 511),
                            Edit(kScreenY, 1211, PARF(3), 0, 511), Edit(1040, 1045, PARF(4), -999, 999),
                            Edit(1048, 1049, PARF(5), -999, 999)};
    const Ctrls kPixelEffect = {Combo(1178, PARF(1), g_apszEffectModes), Check(1168, PARF(2))};
    // Kind 25 "グラフィックの変更" (cGraphicCmdDlg), with a preview of 32 x 32.
    CMD_CTRL preview = Plain(kCtlPreview, 1070);
    preview.dMax = 32;
    k[25] = Row(232, GraphicDefaults,
                {Combo(kKindCombo, PARF(0), g_apszGraphicSets), Edit(kNumberEdit, 1037, PARF(1), 1, 119),
                 Plain(kCtlButton, kPickButton), Edit(kOffsetEdit, 1039, PARF(2), -999, 999), preview},
                {}, 0);
    k[25].desc.pfnUpdate = GraphicRules;
    k[25].desc.pfnChanged = GraphicChanged;
    k[25].desc.pfnDraw = DrawGraphicPreview;
    // Kind 26 "基本アニメセットの変更" (cAnimeSetCmdDlg)
    k[26] = Row(230, NoTimeParallel, {FilledCombo(1223, PARF(0), AnimeSetItems)}, {}, 0);
    // Kind 27 "アニメの実行" (cAnimeCmdDlg): entry 0 is not offered.
    k[27] = Row(227, FirstEntryDefaults, {FilledCombo(1263, PARF(0), AnimeItems, 1)}, {}, 0);
    // Kind 28 "エフェクトの実行" (cEffectCmdDlg)
    k[28] = Row(234, EffectDefaults,
                Join({{FilledCombo(1230, PARF(0), EffectItems)}, kPlacing,
                      {Edit(1208, 1209, PARF(6), 1, 1000), Check(kPause, PARF(7))}}),
                {}, 0);
    k[28].desc.pfnUpdate = EffectRules;
    k[28].desc.pfnStored = ParallelFromPause<kEffectPause>;
    // Kind 29 "キャラエフェクトの実行" (cCharaEffectCmdDlg)
    k[29] = Row(213, FirstEntryDefaults, Join({{FilledCombo(1264, PARF(0), CharaEffectItems)}, kPixelEffect}), {}, 0);
    // Kind 30 "画面エフェクトの実行" (cScrEffectCmdDlg)
    k[30] = Row(231, FirstEntryDefaults, Join({{FilledCombo(1235, PARF(0), ScrEffectItems)}, kPixelEffect}), {}, 0);
    // Kind 31 "ピクチャーの表示" (cPictureCmdDlg)
    k[31] = Row(233, PictureDefaults,
                Join({{FilledCombo(1234, PARF(0), PictureItems)}, kPlacing,
                      {Check(1181, PARF(6)), Edit(1208, 1209, PARF(7), 1, 1000), Combo(1233, PARF(8), g_apszShowTimes),
                       Edit(1113, 1114, PARF(9), 1, 9999), Check(kPause, PARF(10))}}),
                {}, 0);
    k[31].desc.pfnUpdate = PictureRules;
    k[31].desc.pfnStored = ParallelFromPause<kPicturePause>;
}
