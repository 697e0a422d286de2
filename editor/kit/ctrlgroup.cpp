/*
 * Reports failed control lookups and tells, per control kind, which WM_COMMAND notification code
 * counts as a change.
 */
#include "ctrlgroup.h"

#include "mainwnd.h"
#include "msgbox.h"

void ReportMissingCtrl(WORD wId)
{
    DebugMsgf("コントロールID 【%u】 が見つかりません！", wId);
    RequestMainWindowClose();
}

BOOL IsCtrlChange(int nKind, WORD wId, WPARAM wParam)
{
    if (LOWORD(wParam) != wId) return FALSE;
    const WORD nCode = HIWORD(wParam);
    switch (nKind) {
    case kCtrlButton:
    case kCtrlCheck: return nCode == BN_CLICKED;
    case kCtrlEditVal:
    case kCtrlEditStr: return nCode == EN_CHANGE;
    case kCtrlCombo: return nCode == CBN_SELCHANGE;
    case kCtrlList: return nCode == LBN_SELCHANGE;
    // Other kinds, the up-down included, never count as a change even when the id matches.
    default: return FALSE;
    }
}
