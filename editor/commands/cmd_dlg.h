// The command dialog engine: one dialog class for every command kind, fed by the kind's
// descriptor (cmd_kinds.cpp). A descriptor lists the template, the new-command defaults, the
// bound controls (edits, check boxes, combo boxes, labels) with the field each one edits,
// and the enable and show rules; the few things a table cannot say are hooks of the row.
#pragma once

#include <windows.h>

#include "command.h"
#include "ctrlcombo.h"
#include "ctrleditval.h"
#include "ctrlgroup.h"
#include "ctrllist.h"
#include "ctrlsimple.h"
#include "ctrlbitmap.h"
#include "ctrleditstr.h"
#include "ctrlslider.h"
#include "dlg.h"

// The request a list hands to a command dialog: its record is the command edited in place.
using EDITITEMDATA = EDITDLG_PARAM;
// The request's context when the command belongs to a flow of an action-flow page (a
// chara's, or the nested flows of an item's flow command), not to an item's own list.
constexpr int kCmdInFlowList = 1;

// Where a bound field lives and its type.
enum eCmdFieldType : BYTE { kFieldByte, kFieldChar, kFieldShort, kFieldInt, kFieldDouble, kFieldText };
struct CMD_FIELD {
    BYTE nType = kFieldByte;
    void* (*pfnAt)(cEdCommand&) = nullptr;
};

// Sources of combo items other than a text table.
enum eComboSource : BYTE {
    kItemsTable,       // ppszTable
    kItemsAnime,       // Anime database, "なし" first
    kItemsSound,       // Sound database, "なし" first
    kItemsEffect,      // Effect database, "なし" first
    kItemsSwordType,   // SwordType database from entry 0
    kItemsDropSource,  // drop-item sources (common-palette variant while a common entry is edited)
    kItemsSummonSource,
    kItemsDropItem,    // items of the drop-item source's palette
    kItemsSummonBlock, // entries of the summon source's palette
    kItemsSummonChara,
    kItemsSummonItem,
    kItemsFilled,      // made by the control's pfnItems
    kItemsSoundEntry,  // Sound entries from 1, three digits (offset 1); a choice plays
    kItemsByHook,      // chosen by the kind's hooks from the dialog's state (ShowComboItems)
};

// A slider keeps its value edit in wSpin, its line size in dStep and its page size in nPage;
// a text edit its maximum length in dMax, or, with nLines, its lines and characters per line.
// A combo without a field edits a value of the dialog's own that starts at its offset.
enum eCmdCtrlKind : BYTE { kCtlEdit, kCtlCheck, kCtlCombo, kCtlLabel, kCtlButton, kCtlPreview, kCtlSlider, kCtlText };

struct CMD_CTRL {
    BYTE nCtrl;
    WORD wId;
    CMD_FIELD field;
    WORD wSpin = 0;          // edits
    double dMin = 0, dMax = 0, dStep = 1;  // a preview's side in pixels is dMax (16 when 0)
    BYTE nSource = kItemsTable;  // combos
    const char* const* ppszTable = nullptr;
    int nOffset = 0;
    void (*pfnItems)(cVector<cString>& items) = nullptr;  // kItemsFilled
    int nPage = 0;  // sliders
    int nLineWidth = 0, nLines = 0;  // multi-line texts
};

// "wTarget is enabled (or shown) while wSource ...": a check box ticked (nMask 1) or clear
// (nMask 0), or a combo box whose value's bit is set in nMask.
struct CMD_RULE {
    WORD wTarget;
    WORD wSource;
    unsigned nMask;
    BYTE bShow = 0;
};

class cCmdDlg;

struct CMD_KIND_DESC {
    WORD wTemplate;
    void (*pfnDefaults)(cEdCommand& cmd);       // new commands, after the base's
    const CMD_CTRL* pCtrls;
    int nCtrls;
    const CMD_RULE* pRules;
    int nRules;
    BYTE nBlock;                                 // 0 none, 1 movement block, 2 shot block
    // Code a table cannot say: after the rules, on OK (0 refuses), after a value change.
    void (*pfnUpdate)(cCmdDlg& dlg) = nullptr;
    int (*pfnCheckOk)(cCmdDlg& dlg) = nullptr;
    void (*pfnChanged)(cCmdDlg& dlg, WORD wId, WORD wCode) = nullptr;
    void (*pfnInit)(cCmdDlg& dlg) = nullptr;
    void (*pfnDraw)(cCmdDlg& dlg) = nullptr;
    void (*pfnStored)(cCmdDlg& dlg) = nullptr;   // on OK, after the controls are stored
    void (*pfnEnd)(cCmdDlg& dlg) = nullptr;  // as the dialog ends, by OK, cancel or its close box
    // Fills the lists of kItemsByHook combos from the stored command, before the controls show it.
    void (*pfnLists)(cCmdDlg& dlg) = nullptr;
};

// The descriptor of a character command kind 1 .. 36; null for others.
const CMD_KIND_DESC* GetCmdKindDesc(int nKind);
// The descriptor of item kind 1, "フローの変更".
const CMD_KIND_DESC* GetItemFlowCmdDesc();

class cCmdDlg : public cDlg {
public:
    cCmdDlg(UINT nTemplateId, cDlg* pParent, int nKind, const EDITITEMDATA* pRequest, cModelessList* pList,
            cCtrl* pOwnerList, int nOwnerParam, const CMD_KIND_DESC* pDesc);
    ~cCmdDlg() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void Draw() override;
    virtual void UpdateCtrls();

    // What the kind hooks work with.
    cEdCommand& Cmd() { return *static_cast<cEdCommand*>(m_Request.pRecord); }
    const EDITITEMDATA& Request() const { return m_Request; }
    cModelessList* ModelessList() const { return m_pModelessList; }
    int IsReady() const { return m_bReady; }
    cCtrl* FindById(WORD wId);
    void EnableId(WORD wId, BOOL bEnable);
    void ShowId(WORD wId, BOOL bShow);
    // The value a control now shows (edits parsed from their text, combos their selection,
    // check boxes 0/1); 0 for an unknown id.
    double ValueOf(WORD wId);
    void SetEditValue(WORD wId, double dValue);
    void SetEditRange(WORD wId, double dMin, double dMax);
    // Runs a value edit's change handling again, as after a keystroke.
    void RecheckEdit(WORD wId);
    void SetCheck(WORD wId, int nState);
    void SetLabel(WORD wId, const char* pszText);
    // Refills a palette entry combo (summoned entry, drop item) for a source.
    void RefillEntries(WORD wId, int nSourceKind, int nSource);
    // The text a text edit now shows; "" for an unknown id.
    cString TextOf(WORD wId);
    // Renames the variable that the variable combo shows (class 0 common, 1 stage) through
    // the string input anchored at the button, then refills the combo from its item maker;
    // common names are written to data\GValInfo.dat at once when bSaveCommon is set. IDOK
    // when the name changed.
    int RenameVariableOf(WORD wCombo, int nClass, WORD wButton, BOOL bSaveCommon);
    // The item list of a combo (null for an unknown id). A kItemsByHook combo's hooks fill
    // it, then ShowComboItems shows it with nFirstValue as the value of its first item,
    // keeping the chosen value (clamped into the list); the bound field is not touched.
    cVector<cString>* ItemsOf(WORD wId);
    void ShowComboItems(WORD wId, int nFirstValue);
    cCtrlBitmap* Preview() { return m_vPreview.empty() ? nullptr : &m_vPreview.At(0).m_Ctrl; }
    // Choices a kind's hooks last applied (formation and movement type, graphic kind; -1 none).
    int m_nMemory[2] = {-1, -1};

private:
    void Bind();
    void AddEdit(const CMD_CTRL& c, void* pField);
    void AddCombo(const CMD_CTRL& c, void* pField);
    cVector<cString>* ItemsFor(const CMD_CTRL& c);
    int IsSoundCombo(WORD wId) const;
    void Finish(int nResult);
    template <class F>
    void WithCombo(WORD wId, F f);
    int RuleHolds(const CMD_RULE& rule);
    void Apply(const CMD_RULE* pRules, int nRules);

    EDITITEMDATA m_Request;
    const CMD_KIND_DESC* m_pDesc;
    int m_bReady = 0;
    HWND m_hPlaceOver = nullptr;
    cVector<cVector<cString>> m_vItems;
    cVector<cCtrlGroup<cCtrlEditVal<BYTE>>> m_vEditByte;
    cVector<cCtrlGroup<cCtrlEditVal<char>>> m_vEditChar;
    cVector<cCtrlGroup<cCtrlEditVal<short>>> m_vEditShort;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> m_vEditInt;
    cVector<cCtrlGroup<cCtrlEditVal<double>>> m_vEditDouble;
    cVector<cCtrlGroup<cCtrlCheck<BYTE>>> m_vCheckByte;
    cVector<cCtrlGroup<cCtrlCheck<int>>> m_vCheckInt;
    cVector<cCtrlGroup<cCtrlCombo<BYTE>>> m_vComboByte;
    cVector<cCtrlGroup<cCtrlCombo<short>>> m_vComboShort;
    cVector<cCtrlGroup<cCtrlCombo<int>>> m_vComboInt;
    cVector<cCtrlGroup<cCtrlStatic>> m_vLabel;
    cVector<cCtrlGroup<cCtrlButton>> m_vButton;
    cVector<cCtrlGroup<cCtrlBitmap>> m_vPreview;
    cVector<cCtrlGroup<cCtrlSlider>> m_vSlider;
    cVector<cCtrlGroup<cCtrlEditStr>> m_vText;
    cVector<short> m_vOwnValues;  // what the combos without a field edit
};

// Distance over speed of a movement in "速度と距離を指定": the distance in dots (hbl × 16 for
// unit 0) divided by the speed; 0 for speed 0. Valid at most -0.1 or at least 0.1.
double DistanceSpeedRatio(int nDistance, int nUnit, int nSpeed);
int IsDistanceSpeedRatioValid(double dRatio);
