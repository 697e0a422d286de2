// The stage-edit window's settings commands: the stage settings sheet and the stage and edit
// option dialogs.
#include <memory>
#include <new>

#include "editor_globals.h"
#include "msgbox.h"
#include "stage.h"
#include "stage_edit_wnd.h"
#include "stage_option_dlg.h"
#include "stage_settings_ids.h"
#include "stage_settings_sheet.h"

// The other windows are hidden and disabled while the sheet is open.
void cStageEditWnd::OnStageSettings()
{
    // Does nothing without an open stage. The other windows are hidden and disabled before the
    // sheet opens.
    if (!StageEditState.m_bStageOpen) return;
    g_ModelessList.ShowAll(FALSE);
    g_ModelessList.EnableAll(FALSE);
    // Any earlier sheet is deleted before the new one is made. The new sheet is given the address
    // of m_lpStageSettings.
    CloseStageSettings();
    auto* pSheet = new (std::nothrow) cStageSettingsSheet(1, this, &g_ModelessList, &m_lpStageSettings);
    if (!pSheet) {
        OutOfMemory();
        return;
    }
    m_lpStageSettings = pSheet;
    pSheet->Create();
}

// The member is set to null before the delete, so it never points at a sheet that is being
// destroyed. With no sheet open, the call deletes null and does nothing.
void cStageEditWnd::CloseStageSettings()
{
    cPropSheet* pSheet = m_lpStageSettings;
    m_lpStageSettings = nullptr;
    delete pSheet;
}

void cStageEditWnd::OnStageSettingsClosed()
{
    g_Stage.Validate();
    // The undo history is resized and the scroll ranges are recomputed before Draw, so the redraw
    // uses the values after the sheet.
    ResizeUndo();
    g_ModelessList.EnableAll(TRUE);
    ShowForLayer();
    UpdateScrollRanges();
    SetTitle();
    Draw();
}

void cStageEditWnd::OnStageOption()
{
    if (!StageEditState.m_bStageOpen) return;
    auto pDlg = std::make_unique<cStageOptionDlg>(IDD_STAGE_OPTION, this, kWndDialog, &g_ModelessList);
    pDlg->DoModal(kRunDisableOthers);
    // The undo controls are refreshed once the modal dialog returns.
    UpdateUndoButtons();
    UpdateUndoMenu();
}

void cStageEditWnd::OnEditOption()
{
    auto pDlg = std::make_unique<cEditOptionDlg>(IDD_EDIT_OPTION, this, kWndDialog, &g_ModelessList);
    pDlg->DoModal(kRunDisableOthers);
}
