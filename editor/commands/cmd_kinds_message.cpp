// The rows of the command dialogs of kinds 19 to 24: message, warp, target, the status
// operations and the item get; and the code a table cannot say: the message's pause flag
// and variable names, the status operation's lists, ranges and remembered status, the state
// values whose first value is the state's minimum, and the item list of the chosen palette.
#include "cmd_kind_rows.h"

namespace {

constexpr int kSystemOwner = 2;
constexpr int kValueLimit = 999999;

// ---- メッセージ

enum : WORD { kMsgCommonVars = 1046, kMsgCommonRename = 1378, kMsgStageVars = 1050, kMsgStageRename = 1051 };

cVector<cEdValInfo>& VariablesOf(int nClass) { return nClass == 1 ? g_Stage.m_vValInfo : g_vValInfo; }

// The display time decides the pause: until a key ticks it, until the stage ends clears it.
void MessageRules(cCmdDlg& dlg)
{
    const int nShowTime = static_cast<int>(dlg.ValueOf(1233));
    if (nShowTime == 0) dlg.SetCheck(1231, 1);
    if (nShowTime == 1) dlg.SetCheck(1231, 0);
}

// A common name changed here is written to data\GValInfo.dat at once.
void MessageChanged(cCmdDlg& dlg, WORD wId, WORD wCode)
{
    if (wCode != BN_CLICKED) return;
    if (wId == kMsgCommonRename) dlg.RenameVariableOf(kMsgCommonVars, 0, wId, TRUE);
    if (wId == kMsgStageRename) dlg.RenameVariableOf(kMsgStageVars, 1, wId, FALSE);
}

// A paused message stops the flow; one that does not pause runs beside it.
void MessageStored(cCmdDlg& dlg)
{
    cEdCommand& cmd = dlg.Cmd();
    cmd.m_bParallel = cmd.m_vParam.At(kMsgPause) ? 0 : 1;
}

// ---- ワープ

// Absolute and screen coordinates are never mirrored.
void WarpRules(cCmdDlg& dlg)
{
    if (static_cast<int>(dlg.ValueOf(1127)) == 2 && static_cast<int>(dlg.ValueOf(1129)) != 0) {
        dlg.SetCheck(1144, 0);
        dlg.SetCheck(1145, 0);
    }
}

// ---- ステータスの操作

// One side of the operation: the subject (left) or the operand (right). nStatusKind and
// nVarKind are the values of the side's kind combo that name a status and a variable.
struct SIDE {
    WORD wKind, wOwner, wStatus, wClass, wVar, wRename;
    int nStatusKind, nVarKind;
    int iKind, iOwner, iStatus, iClass;  // the parameters the four combos store
};
const SIDE kSubject = {11175, 1400, 1401, 11176, 1402, 1405, 0, 1, kStatLeftType, kStatLeftWhose, kStatLeftState,
                       kStatLeftVarClass};
const SIDE kOperand = {11177, 11178, 1176, 11179, 1051, 1052, 2, 3, kStatRightType, kStatRightWhose, kStatRightState,
                       kStatRightVarClass};

enum : WORD { kConstant = 1403, kRandMin = 1048, kRandMax = 1054, kPercent = 1175, kCalcMode = 11180, kShowBar = 1398 };
enum : int { kOperandConstant = 0, kOperandRandom = 1 };

// The subject status last chosen in any status operation dialog (-1 none yet).
int s_nLastSubjectStatus = -1;

// What a side's combos choose: the stored values while the dialog opens, else the shown ones.
struct CHOICE {
    int nKind, nOwner, nStatus, nClass;
};
CHOICE StoredChoice(cCmdDlg& dlg, const SIDE& s)
{
    const cVector<int>& p = dlg.Cmd().m_vParam;
    return {p.At(static_cast<size_t>(s.iKind)), p.At(static_cast<size_t>(s.iOwner)), p.At(static_cast<size_t>(s.iStatus)),
            p.At(static_cast<size_t>(s.iClass))};
}
CHOICE ShownChoice(cCmdDlg& dlg, const SIDE& s)
{
    return {static_cast<int>(dlg.ValueOf(s.wKind)), static_cast<int>(dlg.ValueOf(s.wOwner)),
            static_cast<int>(dlg.ValueOf(s.wStatus)), static_cast<int>(dlg.ValueOf(s.wClass))};
}

// The row of a status in its owner's table; null outside the table.
const STATE_ROW* StatusRow(int nOwner, int nStatus)
{
    if (nOwner == kSystemOwner) return nStatus >= 0 && nStatus < kSystemStateCount ? &g_aSystemStates[nStatus] : nullptr;
    return nStatus >= 0 && nStatus < kCharaStateCount ? &g_aCharaStates[nStatus] : nullptr;
}

bool NamesCharaVariable(const SIDE& s, const CHOICE& c)
{
    return c.nKind == s.nStatusKind && c.nOwner != kSystemOwner && c.nStatus == 0;
}

// The status names of the owner's table, and the variable list: the eight character
// variables for the status キャラ変数, else the variables of the chosen class (also while
// the combo is disabled, so its stored number stays shown).
void ShowSideLists(cCmdDlg& dlg, const SIDE& s, const CHOICE& c)
{
    if (cVector<cString>* pItems = dlg.ItemsOf(s.wStatus)) {
        pItems->clear();
        if (c.nOwner == kSystemOwner)
            for (const STATE_ROW& row : g_aSystemStates) pItems->push_back(cString(row.pszLabel));
        else
            for (const STATE_ROW& row : g_aCharaStates) pItems->push_back(cString(row.pszLabel));
        dlg.ShowComboItems(s.wStatus, 0);
    }
    if (cVector<cString>* pItems = dlg.ItemsOf(s.wVar)) {
        if (NamesCharaVariable(s, c)) MakeTextItems(*pItems, g_apszCharaVariables);
        else MakeValComboItems(*pItems, VariablesOf(c.nClass == 1 ? 1 : 0));
        dlg.ShowComboItems(s.wVar, 1);
    }
}

void StatusLists(cCmdDlg& dlg)
{
    ShowSideLists(dlg, kSubject, StoredChoice(dlg, kSubject));
    ShowSideLists(dlg, kOperand, StoredChoice(dlg, kOperand));
}

// The variable combo and its rename button by the side's choice.
void EnableSideVariable(cCmdDlg& dlg, const SIDE& s, const CHOICE& c)
{
    const bool bCharaVariable = NamesCharaVariable(s, c);
    const bool bVariable = c.nKind == s.nVarKind;
    dlg.EnableId(s.wVar, bCharaVariable || bVariable);
    dlg.EnableId(s.wRename, bVariable);
}

void SetOperandRange(cCmdDlg& dlg, int nMin, int nMax)
{
    const int nOperandKind = static_cast<int>(dlg.ValueOf(kOperand.wKind));
    if (nOperandKind == kOperandConstant) dlg.SetEditRange(kConstant, nMin, nMax);
    if (nOperandKind == kOperandRandom) {
        dlg.SetEditRange(kRandMin, nMin, nMax);
        dlg.SetEditRange(kRandMax, nMin, nMax);
    }
}

// The subject status decides the operand's range, whether ％ may be given, and whether HP
// and SP offer their calculation mode and bar. When the status differs from the one last
// chosen, the operand values are brought into the new range at once.
void SubjectStatusStep(cCmdDlg& dlg)
{
    const CHOICE c = ShownChoice(dlg, kSubject);
    if (c.nKind == kSubject.nVarKind) {
        dlg.EnableId(kShowBar, FALSE);
        dlg.EnableId(kCalcMode, FALSE);
        SetOperandRange(dlg, -kValueLimit, kValueLimit);
        return;
    }
    const STATE_ROW* pRow = StatusRow(c.nOwner, c.nStatus);
    if (!pRow) return;
    SetOperandRange(dlg, pRow->nOperandMin, pRow->nOperandMax);
    const bool bHpSp = c.nOwner != kSystemOwner && (c.nStatus == 1 || c.nStatus == 2);
    dlg.EnableId(kPercent, !bHpSp && pRow->bPercentOperand);
    dlg.EnableId(kCalcMode, bHpSp);
    dlg.EnableId(kShowBar, bHpSp);
    if (!dlg.IsReady()) return;
    if (s_nLastSubjectStatus != -1 && s_nLastSubjectStatus != c.nStatus)
        for (WORD wId : {kConstant, kRandMin, kRandMax}) dlg.RecheckEdit(wId);
    s_nLastSubjectStatus = c.nStatus;
}

void StatusRules(cCmdDlg& dlg)
{
    // The lists first: a refill may move the chosen status.
    for (const SIDE* pSide : {&kSubject, &kOperand}) {
        ShowSideLists(dlg, *pSide, ShownChoice(dlg, *pSide));
        EnableSideVariable(dlg, *pSide, ShownChoice(dlg, *pSide));
    }
    SubjectStatusStep(dlg);
}

// Variables are renamed only where the side names a variable; this dialog writes no file:
// the common names are saved with the others when they are next written.
void StatusChanged(cCmdDlg& dlg, WORD wId, WORD wCode)
{
    if (wCode != BN_CLICKED) return;
    for (const SIDE* pSide : {&kSubject, &kOperand}) {
        if (wId != pSide->wRename) continue;
        const CHOICE c = ShownChoice(dlg, *pSide);
        if (c.nKind != pSide->nVarKind) return;
        const int nClass = c.nClass == 1 ? 1 : 0;
        if (dlg.RenameVariableOf(pSide->wVar, nClass, wId, FALSE) == IDOK) ShowSideLists(dlg, *pSide, c);
    }
}

// ---- ステータスの操作2

enum : WORD { kFlagOwner = 11174, kFlag = 1173, kFlagValue = 1397 };

// The state names of the owner's table, then the value names of the state; "巨大化" stores
// its values from 1, the others from 0.
void ShowFlagNames(cCmdDlg& dlg, int nOwner)
{
    if (cVector<cString>* pItems = dlg.ItemsOf(kFlag))
        MakeTextItems(*pItems, nOwner == kSystemOwner ? g_apszSystemFlags : g_apszStateFlags);
    dlg.ShowComboItems(kFlag, 0);
}

void ShowFlagValues(cCmdDlg& dlg, int nOwner, int nFlag)
{
    const bool bSystem = nOwner == kSystemOwner;
    if (!bSystem && (nFlag < 0 || nFlag >= kStateFlagCount)) return;
    if (cVector<cString>* pItems = dlg.ItemsOf(kFlagValue))
        MakeTextItems(*pItems, bSystem ? g_apszScrollModes : g_appszStateFlagValues[nFlag]);
    dlg.ShowComboItems(kFlagValue, !bSystem && nFlag == kStateFlagGiant ? 1 : 0);
}

void FlagLists(cCmdDlg& dlg)
{
    const cVector<int>& p = dlg.Cmd().m_vParam;
    ShowFlagNames(dlg, p.At(kStat2Whose));
    ShowFlagValues(dlg, p.At(kStat2Whose), p.At(kStat2State));
}

void FlagRules(cCmdDlg& dlg)
{
    const int nOwner = static_cast<int>(dlg.ValueOf(kFlagOwner));
    ShowFlagNames(dlg, nOwner);
    ShowFlagValues(dlg, nOwner, static_cast<int>(dlg.ValueOf(kFlag)));
}

// ---- アイテムの取得

enum : WORD { kGetPalette = 1408, kGetItem = 1409, kGetWarning = 1450 };

void GetItemLists(cCmdDlg& dlg) { dlg.RefillEntries(kGetItem, kItemsSummonItem, dlg.Cmd().m_vParam.At(kGetItemPalette)); }
void GetItemRules(cCmdDlg& dlg) { dlg.RefillEntries(kGetItem, kItemsSummonItem, static_cast<int>(dlg.ValueOf(kGetPalette))); }

// The warning applies to items whose flow changes add flows: shown where the command is
// part of a flow.
void GetItemInit(cCmdDlg& dlg) { dlg.ShowId(kGetWarning, dlg.Request().nContext == kCmdInFlowList); }

// ---- Defaults

void MessageDefaults(cEdCommand& c)
{
    c.m_nTime = 0;
    c.m_bParallel = 0;
    c.m_vParam.At(kMsgKeepOnScreen) = 1;
    c.m_vParam.At(kMsgTime) = 30;
    c.m_vParam.At(kMsgPause) = 1;
}
void Parallel(cEdCommand& c)
{
    c.m_nTime = 0;
    c.m_bParallel = 1;
}
void WarpDefaults(cEdCommand& c)
{
    Parallel(c);
    c.m_pMove->m_nDistance = 2;
    c.m_pMove->m_bMirrorX = 0;
}
void TargetDefaults(cEdCommand& c)
{
    Parallel(c);
    c.m_vParam.At(kTargetNotSelf) = 1;
    c.m_vParam.At(kTargetNotInvinciblePass) = 1;
}
void StatusDefaults(cEdCommand& c)
{
    Parallel(c);
    c.m_vParam.At(kStatLeftVar) = 1;
    c.m_vParam.At(kStatRightVar) = 1;
    c.m_vParam.At(kStatShowBar) = 1;
}
void GetItemDefaults(cEdCommand& c)
{
    Parallel(c);
    c.m_vParam.At(kGetItemIndex) = 1;
}

}  // namespace

void AddMessageStatusKinds(std::vector<KindRow>& k)
{
    // Kind 19 "メッセージ" (cMessageCmdDlg)
    k[19] = Row(239, MessageDefaults,
                {MultiLineText(1002, CMDF(m_strText), 39, 29), Check(1235, PARF(9)),
                 FilledCombo(kMsgCommonVars, CMD_FIELD{}, CommonVarItems, 1), Plain(kCtlButton, kMsgCommonRename),
                 FilledCombo(kMsgStageVars, CMD_FIELD{}, StageVarItems, 1), Plain(kCtlButton, kMsgStageRename),
                 Combo(1232, PARF(0), g_apszMessagePositions), Edit(1206, 1207, PARF(1), 0, 20),
                 Edit(1210, 1211, PARF(2), 0, 15), Edit(1040, 1045, PARF(3), -999, 999), Edit(1048, 1049, PARF(4), -999, 999),
                 Check(1234, PARF(5)), Combo(1233, PARF(6), g_apszShowTimes), Edit(1113, 1114, PARF(7), 1, 9999),
                 Check(1231, PARF(8))},
                {{1206, 1232, Only(7) | Only(8)}, {1210, 1232, Only(7) | Only(8)}, {1113, 1233, Only(2)}, {1231, 1233, Only(2)}},
                0);
    k[19].desc.pfnUpdate = MessageRules;
    k[19].desc.pfnChanged = MessageChanged;
    k[19].desc.pfnStored = MessageStored;
    // Kind 20 "ワープ" (cWarpCmdDlg)
    const unsigned kByDistance = Only(0) | Only(1);
    k[20] = Row(264, WarpDefaults,
                Join({{Combo(1127, MOVF(m_nDirType), g_apszWarpDirTypes), Combo(1128, MOVF(m_nDir), g_apszDirections),
                       Edit(1122, 1123, MOVF(m_nDistance), 0, 64), Edit(11240, 11270, MOVF(m_nDistanceClone), -40, 40),
                       Combo(1129, MOVF(m_nTargetType), g_apszWarpTargetTypes)},
                      kTargetOffset}),
                {{1128, 1127, kByDistance},
                 {1122, 1127, kByDistance},
                 {11240, 1127, kByDistance},
                 {1129, 1127, Only(2)},
                 {1135, 1127, Only(2)},
                 {1137, 1127, Only(2)},
                 {1388, 1127, Only(2)},
                 {1390, 1127, Only(2)},
                 {1144, 1127, Only(2)},
                 {1144, 1129, Only(0)},
                 {1145, 1127, Only(2)},
                 {1145, 1129, Only(0)}},
                1);
    k[20].desc.pfnUpdate = WarpRules;
    // Kind 21 "ターゲットの設定" (cTargetCmdDlg)
    const unsigned kSearched = Only(2) | Only(3);
    k[21] = Row(265, TargetDefaults,
                {Combo(1390, PARF(0), g_apszTargetKinds), Combo(1391, PARF(3), g_apszTargetRanges),
                 Edit(1261, 1262, PARF(1), 0, 7), Check(1397, PARF(2)), Check(1395, PARF(8)), Edit(1263, 1264, PARF(9), 0, 98),
                 Check(1392, PARF(4)), Check(1393, PARF(5)), Check(1396, PARF(6)), Check(1394, PARF(7))},
                {{1391, 1390, Only(2)},
                 {1261, 1390, kSearched},
                 {1261, 1397, 0},
                 {1263, 1390, kSearched},
                 {1263, 1395, 1},
                 {1397, 1390, kSearched},
                 {1395, 1390, kSearched},
                 {1392, 1390, kSearched},
                 {1393, 1390, kSearched},
                 {1396, 1390, kSearched},
                 {1394, 1390, kSearched}},
                0);
    // Kind 22 "ステータスの操作" (cStatusCmdDlg): the operand value edits take the subject
    // status's operand range on top of their own.
    k[22] = Row(215, StatusDefaults,
                {Combo(kSubject.wKind, PARF(kStatLeftType), g_apszStatusSides),
                 Combo(kSubject.wOwner, PARF(kStatLeftWhose), g_apszWhose),
                 ListCombo(kSubject.wStatus, PARF(kStatLeftState), kItemsByHook),
                 Combo(kSubject.wClass, PARF(kStatLeftVarClass), g_apszVarClasses),
                 ListCombo(kSubject.wVar, PARF(kStatLeftVar), kItemsByHook, 1), Plain(kCtlButton, kSubject.wRename),
                 Check(kShowBar, PARF(kStatShowBar)), Check(1399, PARF(kStatNoneIfInvincible)),
                 Combo(1174, PARF(kStatOperation), g_apszStatusOperations),
                 Combo(kOperand.wKind, PARF(kStatRightType), g_apszRightSideTypes),
                 Edit(kConstant, 1404, PARF(kStatConstant), -kValueLimit, kValueLimit),
                 Edit(kRandMin, 1053, PARF(kStatRandMin), -kValueLimit, kValueLimit),
                 Edit(kRandMax, 1055, PARF(kStatRandMax), -kValueLimit, kValueLimit),
                 Combo(kOperand.wOwner, PARF(kStatRightWhose), g_apszWhose),
                 ListCombo(kOperand.wStatus, PARF(kStatRightState), kItemsByHook),
                 Combo(kOperand.wClass, PARF(kStatRightVarClass), g_apszVarClasses),
                 ListCombo(kOperand.wVar, PARF(kStatRightVar), kItemsByHook, 1), Plain(kCtlButton, kOperand.wRename),
                 Check(kPercent, PARF(kStatPercent)), Combo(kCalcMode, PARF(kStatPercentMode), g_apszPercentModes)},
                {{kSubject.wOwner, kSubject.wKind, Only(0)},
                 {kSubject.wStatus, kSubject.wKind, Only(0)},
                 {kSubject.wClass, kSubject.wKind, Only(1)},
                 {1399, kSubject.wKind, Only(0)},
                 {1399, kSubject.wOwner, Only(0) | Only(1)},
                 {kConstant, kOperand.wKind, Only(0)},
                 {kRandMin, kOperand.wKind, Only(1)},
                 {kRandMax, kOperand.wKind, Only(1)},
                 {kOperand.wOwner, kOperand.wKind, Only(2)},
                 {kOperand.wStatus, kOperand.wKind, Only(2)},
                 {kOperand.wClass, kOperand.wKind, Only(3)}},
                0);
    k[22].desc.pfnLists = StatusLists;
    k[22].desc.pfnUpdate = StatusRules;
    k[22].desc.pfnChanged = StatusChanged;
    // Kind 23 "ステータスの操作2" (cStatus2CmdDlg)
    k[23] = Row(266, Parallel,
                {Combo(kFlagOwner, PARF(kStat2Whose), g_apszWhose), ListCombo(kFlag, PARF(kStat2State), kItemsByHook),
                 ListCombo(kFlagValue, PARF(kStat2Value), kItemsByHook)},
                {}, 0);
    k[23].desc.pfnLists = FlagLists;
    k[23].desc.pfnUpdate = FlagRules;
    // Kind 24 "アイテムの取得" (cItemGetCmdDlg)
    k[24] = Row(268, GetItemDefaults,
                {ListCombo(kGetPalette, PARF(kGetItemPalette), kItemsSummonSource),
                 ListCombo(kGetItem, PARF(kGetItemIndex), kItemsSummonItem, 1), Plain(kCtlLabel, kGetWarning)},
                {}, 0);
    k[24].desc.pfnLists = GetItemLists;
    k[24].desc.pfnUpdate = GetItemRules;
    k[24].desc.pfnInit = GetItemInit;
}
