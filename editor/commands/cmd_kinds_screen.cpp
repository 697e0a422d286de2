// The rows of the command dialogs of kinds 32 to 36: screen colour, background, sound, BGM
// and code; and their code a table cannot say (the colour swatch and the restore rule, the
// BGM preview and its stop, the code check, the variable names).
#include "bgm_preview.h"
#include "cmd_kind_rows.h"
#include "comboitems.h"
#include "editor_records.h"
#include "expr_check.h"
#include "stage.h"

namespace {

// A track bar with the value edit that shows its position.
CMD_CTRL Slider(WORD id, WORD wValueEdit, CMD_FIELD f, int nMax, int nPage)
{
    CMD_CTRL c{kCtlSlider, id, f};
    c.wSpin = wValueEdit;
    c.dMax = nMax;
    c.dStep = 1;
    c.nPage = nPage;
    return c;
}

// A one-line text edit of at most nMax single-byte characters.
CMD_CTRL TextEdit(WORD id, CMD_FIELD f, int nMax)
{
    CMD_CTRL c{kCtlText, id, f};
    c.dMax = nMax;
    return c;
}

CMD_CTRL Swatch(WORD id, int nSize)
{
    CMD_CTRL c{kCtlPreview, id, CMD_FIELD{}};
    c.dMax = nSize;
    return c;
}

// ---- 画面の色を変更 ----

constexpr WORD kRed = 1245, kGreen = 1246, kBlue = 1247, kStrength = 1251;
constexpr WORD kRestore = 1241, kInstant = 1248, kFlashes = 1208;

// Restoring the original colour has no flash: 瞬間表示 is cleared, and its count is used
// only while 瞬間表示 is ticked.
void ScreenColorRules(cCmdDlg& dlg)
{
    if (dlg.ValueOf(kRestore) != 0) dlg.SetCheck(kInstant, 0);
    dlg.EnableId(kFlashes, dlg.ValueOf(kInstant) != 0);
}

// The swatch shows the red, green and blue positions; the strength does not change it.
void DrawSwatch(cCmdDlg& dlg)
{
    cCtrlBitmap* pSwatch = dlg.Preview();
    if (!pSwatch || !pSwatch->GetWork().GetDC() || !pSwatch->GetWnd().GetDC()) return;
    cBitmap& work = pSwatch->GetWork();
    work.Fill(RGB(static_cast<int>(dlg.ValueOf(kRed)), static_cast<int>(dlg.ValueOf(kGreen)),
                  static_cast<int>(dlg.ValueOf(kBlue))));
    BitBlt(pSwatch->GetWnd().GetDC(), 0, 0, work.GetWidth(), work.GetHeight(), work.GetDC(), 0, 0, SRCCOPY);
}

// ---- BGMの再生 ----

void BgmItems(cVector<cString>& items) { MakeComboItems(items, g_Database.m_vBgm, "BGMの停止", 0, 3, 0); }

constexpr WORD kBgmCombo = 11222, kBgmPlay = 1309;

void BgmChanged(cCmdDlg& dlg, WORD wId, WORD wCode)
{
    if (wId == kBgmPlay && wCode == BN_CLICKED) PlayBgmEntry(static_cast<int>(dlg.ValueOf(kBgmCombo)));
}

// The preview ends with the dialog, whichever way it is left.
void StopBgm(cCmdDlg&) { g_Music.Stop(); }

// ---- コードの実行 ----

constexpr WORD kCode = 1377, kCommonVar = 1045, kCommonRename = 1378, kStageVar = 1049, kStageRename = 1051;


int CheckCode(cCmdDlg& dlg) { return CheckExpression(dlg.TextOf(kCode), 0); }

void CodeChanged(cCmdDlg& dlg, WORD wId, WORD wCode)
{
    if (wCode != BN_CLICKED) return;
    if (wId == kCommonRename) dlg.RenameVariableOf(kCommonVar, 0, kCommonRename, TRUE);
    if (wId == kStageRename) dlg.RenameVariableOf(kStageVar, 1, kStageRename, FALSE);
}

// ---- Defaults ----

void Parallel(cEdCommand& c) { c.m_bParallel = 1; }
void ParallelFirstEntry(cEdCommand& c)
{
    c.m_bParallel = 1;
    c.m_vParam.At(0) = 1;
}

}  // namespace

void AddScreenSoundKinds(std::vector<KindRow>& k)
{
    // Kind 32 "画面の色を変更" (cScreenColorCmdDlg)
    k[32] = Row(238, Parallel,
                {Slider(kRed, 1242, PARF(kColorRed), 255, 30), Slider(kGreen, 1243, PARF(kColorGreen), 255, 30),
                 Slider(kBlue, 1244, PARF(kColorBlue), 255, 30), Slider(kStrength, 1250, PARF(kColorStrength), 100, 10),
                 Check(kRestore, PARF(kColorRestore)), Edit(1113, 1114, PARF(kColorTime), 0, 999),
                 Check(kInstant, PARF(kColorInstant)), Edit(kFlashes, 1209, PARF(kColorFlashes), 1, 99),
                 Swatch(1249, 32)},
                {{kRed, kRestore, 0}, {kGreen, kRestore, 0}, {kBlue, kRestore, 0}, {kStrength, kRestore, 0},
                 {kInstant, kRestore, 0}},
                0);
    k[32].desc.pfnUpdate = ScreenColorRules;
    k[32].desc.pfnDraw = DrawSwatch;
    // Kind 33 "背景の変更" (cBackCmdDlg)
    k[33] = Row(240, ParallelFirstEntry,
                {Edit(1259, 1260, PARF(kBackgroundNo), 1, 8), Combo(1261, PARF(kBackgroundAction), g_apszBackgroundActions)},
                {}, 0);
    // Kind 34 "効果音の再生" (cSoundCmdDlg): a choice plays at once.
    k[34] = Row(228, ParallelFirstEntry, Join({{ListCombo(1131, PARF(0), kItemsSoundEntry, 1)}, kOffScreen}), {}, 0);
    // Kind 35 "BGMの再生" (cBgmCmdDlg)
    k[35] = Row(229, ParallelFirstEntry,
                {FilledCombo(kBgmCombo, PARF(kBgmIndex), BgmItems), Plain(kCtlButton, kBgmPlay), Check(1168, PARF(kBgmLoop))},
                {}, 0);
    k[35].desc.pfnChanged = BgmChanged;
    k[35].desc.pfnEnd = StopBgm;
    // Kind 36 "コードの実行" (cCodeCmdDlg): the variable combos only choose whose name changes.
    k[36] = Row(252, Parallel,
                {TextEdit(kCode, CMDF(m_strText), 100), FilledCombo(kCommonVar, CMD_FIELD{}, CommonVarItems, 1),
                 Plain(kCtlButton, kCommonRename), FilledCombo(kStageVar, CMD_FIELD{}, StageVarItems, 1),
                 Plain(kCtlButton, kStageRename)},
                {}, 0);
    k[36].desc.pfnCheckOk = CheckCode;
    k[36].desc.pfnChanged = CodeChanged;
}
