// The row of item kind 1, "フローの変更": the operation, the flow ID it works on (not for 追加)
// and the nested flows edited on the action-flow page in its flow-list mode (not for 削除).
#include "cmd_kind_rows.h"
#include "edit_context.h"
#include "flow.h"
#include "flow_page.h"

namespace {

enum : WORD { kOperation = 1178, kFlowId = 1096, kEditFlows = 1179 };
enum : int { kOpAdd = 0, kOpChange = 1, kOpDelete = 2 };

void TitleOfKind(cCmdDlg& dlg)
{
    SetWindowTextA(dlg.GetHwnd(), GetCommandKind(1, 1).pszName);
}

// "フローの設定": the page runs modally on the command's flows (one default flow when it has
// none). Its OK writes the flows at once, whatever this dialog's OK or Cancel does later.
void EditNestedFlows(cCmdDlg& dlg, WORD wId, WORD wCode)
{
    if (wId != kEditFlows || wCode != BN_CLICKED) return;
    cEdCommand& cmd = dlg.Cmd();
    g_FlowEditData.pFlows = &cmd.m_vFlow;
    g_FlowEditData.nOperation = static_cast<int>(dlg.ValueOf(kOperation));
    g_FlowEditData.nId = static_cast<int>(dlg.ValueOf(kFlowId));
    if (cmd.m_vFlow.empty()) cmd.m_vFlow.emplace_back();
    EnableWindow(dlg.GetHwnd(), FALSE);
    RunFlowDataPage(&dlg, dlg.ModelessList());
    g_FlowEditData.pFlows = nullptr;
    EnableWindow(dlg.GetHwnd(), TRUE);
    SetActiveWindow(dlg.GetHwnd());
}

KindRow ItemFlowRow()
{
    KindRow row = Row(217, nullptr,
                      {Combo(kOperation, PARF(0), g_apszFlowChangeOperations),
                       Combo(kFlowId, PARF(1), g_apszFlowChangeIds), Plain(kCtlButton, kEditFlows)},
                      {CMD_RULE{kFlowId, kOperation, Only(kOpChange) | Only(kOpDelete)},
                       CMD_RULE{kEditFlows, kOperation, Only(kOpAdd) | Only(kOpChange)}},
                      0);
    row.desc.pfnInit = TitleOfKind;
    row.desc.pfnChanged = EditNestedFlows;
    return row;
}

}  // namespace

const CMD_KIND_DESC* GetItemFlowCmdDesc()
{
    static KindRow s_row = ItemFlowRow();
    s_row.desc.pCtrls = s_row.ctrls.data();
    s_row.desc.nCtrls = static_cast<int>(s_row.ctrls.size());
    s_row.desc.pRules = s_row.rules.data();
    s_row.desc.nRules = static_cast<int>(s_row.rules.size());
    return &s_row.desc;
}
