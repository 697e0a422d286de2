/*
 * Runs the new-stage dialog. Its edits and combo are bound straight to EditConfig fields, the
 * browse buttons fill the file edits, and OK builds the new stage in a local cEdStage that takes
 * over g_Stage only after the template and the palette choice have both succeeded. After every
 * command, once initialised, the palette-file controls are enabled or disabled to follow the
 * combo. The choices are written to the edit config file only when a stage is created.
 */
#include "new_stage_dlg.h"

#include "editconfig.h"
#include "editor_globals.h"
#include "editor_records.h"
#include "filedialogs.h"
#include "inherit.h"
#include "inputdlg.h"
#include "mainwnd.h"
#include "msgbox.h"
#include "palette.h"
#include "paths.h"
#include "prjoption.h"
#include "project_paths.h"
#include "resource.h"
#include "stage.h"
#include "stage_edit_state.h"

namespace {

// Combo indexes that CreateStage switches on; kKeepPalette falls to the default case and leaves
// the palette the template or default stage brought.
enum : int { kKeepPalette = 0, kEmptyPalette = 1, kCommonCopy = 2, kPaletteFile = 3 };

const cString* PaletteChoices()
{
    // The static array outlives the call, so the returned pointer stays valid; each call sets the
    // same five strings again.
    static cString s_aChoices[5];
    for (int i = 0; i < 5; ++i) s_aChoices[i].Set(g_apszNewStagePalettes[i]);
    return s_aChoices;
}

// Entry 0 stays the empty entry; entry i inherits from common palette entry i with the
// project's default inheritance of stage palette entries of its kind.
template <class T>
void CopyCommonList(cVector<T>& stageList, const cVector<T>& commonList, int nKind)
{
    stageList = commonList;
    // An empty common list still yields the one empty entry, so At(0) below is in range.
    if (stageList.empty()) stageList.resize(1);
    stageList.At(0) = T();
    const cVector<BYTE>& flags = g_PrjOption.InheritFlags(0, nKind);
    for (int i = 1; i < stageList.GetSize(); ++i) SetDefaultInherit(stageList.At(i), 1, i, flags);
}

}  // namespace

cNewStageDlg::cNewStageDlg(cDlg* pParent, cModelessList* pList) : cDlg(IDD_NEW_STAGE, pParent, kWndDialog, pList)
{
    SetMetrics(0, 0, 100, 100, 640, 480, 0, FALSE, 0, 0, 0, 0);
    m_vEditStr.resize(2);
    // A length of MAX_PATH - 1 leaves room for the terminator, so the path fits a MAX_PATH buffer.
    m_vEditStr.At(0).m_Param.Set(IDC_NEW_TEMPLATE, &EditConfig.m_strNewStageTemplate, MAX_PATH - 1, FALSE);
    m_vEditStr.At(1).m_Param.Set(IDC_NEW_PALETTE_FILE, &EditConfig.m_strNewStagePaletteFile, MAX_PATH - 1, FALSE);
    m_vCombo.resize(1);
    // The combo writes the chosen index into m_nNewStagePalette, which CreateStage reads after
    // CtrlsToData.
    m_vCombo.At(0).m_Param.SetTable(IDC_NEW_PALETTE_CHOICE, &EditConfig.m_nNewStagePalette, PaletteChoices(), 0);
    m_vButton.resize(2);
    m_vButton.At(0).m_Param.Set(IDC_NEW_TEMPLATE_BROWSE);
    m_vButton.At(1).m_Param.Set(IDC_NEW_PALETTE_BROWSE);
}

cNewStageDlg::~cNewStageDlg()
{
    Destroy();
}

LRESULT cNewStageDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base handles the message first; WM_CLOSE then ends the dialog with 0, as Cancel does,
    // whatever the base returned.
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_CLOSE) {
        End(0);
        return TRUE;
    }
    return result;
}

void cNewStageDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    InitCtrlGroups(m_vEditStr);
    InitCtrlGroups(m_vCombo);
    InitCtrlGroups(m_vButton);
    DataToCtrls();
    UpdateControls();
    // Set last, so that commands arriving while the groups are attached and filled do not reach
    // UpdateControls.
    m_bInitialised = 1;
}

void cNewStageDlg::UpdateControls()
{
    const int nChoice = static_cast<int>(SendDlgItemMessageA(m_hWnd, IDC_NEW_PALETTE_CHOICE, CB_GETCURSEL, 0, 0));
    // CB_GETCURSEL returns CB_ERR (-1) with no selection; the enabling is then left as it was.
    if (nChoice < 0) return;
    EnableCtrl(m_vEditStr, IDC_NEW_PALETTE_FILE, nChoice == kPaletteFile);
    EnableCtrl(m_vButton, IDC_NEW_PALETTE_BROWSE, nChoice == kPaletteFile);
}

void cNewStageDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_NEW_TEMPLATE_BROWSE:
        BrowseFileIntoEdit(m_hWnd, IDC_NEW_TEMPLATE, "data\\stg4\\", "ステージの選択", "StageFile ( *.stg4_* )",
                           "stg4_*");
        break;
    case IDC_NEW_PALETTE_BROWSE:
        BrowseFileIntoEdit(m_hWnd, IDC_NEW_PALETTE_FILE, "data\\plt4\\", "ステージパレットの選択",
                           "PaletteFile ( *.plt4 )", "plt4");
        break;
    case IDC_NEW_CANCEL:
    case IDCANCEL: End(0); return;
    // The dialog ends whether or not creation succeeded; only the return code tells the caller.
    case IDC_NEW_OK: End(CreateStage() ? IDOK : 0); return;
    }
    // Any other command, such as a combo selection change, re-evaluates which palette-file
    // controls are enabled.
    if (m_bInitialised) UpdateControls();
}

// The new stage is built apart and replaces the open one only when it is complete, so that a
// template or palette file that cannot be read leaves the open stage as it was.
int cNewStageDlg::CreateStage()
{
    // With a stage open the user must confirm discarding it; answering anything but yes returns 0,
    // which still ends the dialog.
    if (StageEditState.m_bStageOpen &&
        MessageBoxA(m_hWnd, "現在のステージは破棄されます。\n新規作成しますか？\n", "新規作成の確認", MB_YESNO) != IDYES)
        return 0;
    // Controls are read into EditConfig first, so the references below see the values just
    // entered.
    CtrlsToData();
    ShowWaitMessage(m_pParentDlg, &g_ModelessList, "ステージを作成しています...", "ステージの新規作成", nullptr, 0, TRUE);
    const cString& templ = EditConfig.m_strNewStageTemplate;
    const cString& paletteFile = EditConfig.m_strNewStagePaletteFile;
    const int nChoice = EditConfig.m_nNewStagePalette;
    // A missing palette file is caught before any loading. Every failure path closes the wait
    // window before showing its error, since that window keeps the other modeless windows
    // disabled.
    if (nChoice == kPaletteFile && GetFileAttributesA(paletteFile.GetStr()) == INVALID_FILE_ATTRIBUTES) {
        CloseWaitMessage();
        ErrorMsgf("ステージパレットファイル %s が見つかりません！", paletteFile.GetStr());
        return 0;
    }
    cEdStage fresh;
    const cStagePaletteScope scope(&fresh);
    if (!templ.IsEmpty()) {
        char szNewest[MAX_PATH] = "";
        // FindNewestFile turns the template name into its newest file with the stage extension;
        // failing to find or to load it gives the same error.
        if (!FindNewestFile(szNewest, templ.GetStr(), kStageExt) || !fresh.Load(szNewest)) {
            CloseWaitMessage();
            ErrorMsgf("ステージファイル %s が見つかりません！", templ.GetStr());
            return 0;
        }
    } else {
        fresh.SetDefault();
        fresh.Validate();
    }
    switch (nChoice) {
    case kEmptyPalette:
        Recreate(fresh.m_vPltBlock, 1);
        Recreate(fresh.m_vPltChara, 1);
        Recreate(fresh.m_vPltItem, 1);
        break;
    case kCommonCopy:
        CopyCommonList(fresh.m_vPltBlock, g_CommonPalette.m_vBlock, 0);
        CopyCommonList(fresh.m_vPltChara, g_CommonPalette.m_vChara, 1);
        CopyCommonList(fresh.m_vPltItem, g_CommonPalette.m_vItem, 2);
        break;
    case kPaletteFile:
        if (!fresh.LoadPalette(paletteFile.GetStr(), FALSE)) {
            CloseWaitMessage();
            ErrorMsgf("ステージパレットファイル %s の読み込みに失敗しました！", paletteFile.GetStr());
            return 0;
        }
        break;
    default: break;
    }
    // Validated again, since the palette lists may have been replaced after the template was
    // loaded.
    fresh.Validate();
    // From here the stage is committed: history is cleared, the old stage's wheel direction is
    // carried over, and the open stage is left with an empty path.
    StageEditState.ClearHistory();
    fresh.m_nWheelDir = g_Stage.m_nWheelDir;
    g_Stage.TakeOver(fresh);
    StageEditState.m_bStageOpen = 1;
    StageEditState.m_strStagePath.Set("");
    EditConfig.Save(kEditConfigPath);
    CloseWaitMessage();
    return 1;
}
