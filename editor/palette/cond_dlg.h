// The condition dialog "条件" and its pages. A new condition shows one button per condition
// type; the button sets the type and runs that type's page, a modal dialog of its own. An
// existing condition opens its page at once. Each page edits the condition of the request in
// place: OK stores every control, Cancel and the close box store nothing.
#pragma once

#include "condition.h"
#include "ctrlcombo.h"
#include "ctrleditval.h"
#include "ctrlgroup.h"
#include "ctrllist.h"
#include "ctrlsimple.h"
#include "dlg.h"

// The condition types (the type byte of a condition, 1 .. 7).
enum : int {
    kCondCommonVar = 1,
    kCondStageVar,
    kCondCharaVar,
    kCondStatus,
    kCondStatus2,
    kCondStatus3,
    kCondDistance,
    kCondTypeCount = kCondDistance
};

class cConditionDlg : public cDlg {
public:
    // The request's record is the cEdCond; its context is 1 where distance conditions are
    // allowed (the action-flow page's lists).
    cConditionDlg(UINT nTemplateId, cDlg* pParent, int nKind, const EDITDLG_PARAM* pRequest, cModelessList* pList,
                  cCtrl* pOwner, int nOwnerParam);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    // Runs the page of the type (1 .. 7) modally; its result. Without an open entry sheet
    // there is no page to run and the result is 1.
    int RunPage(int nType);

private:
    EDITDLG_PARAM m_Request;
    cCtrl* m_pOwnerList;
    int m_bReady = 0;
    cVector<cCtrlGroup<cCtrlButton>> m_vButton;
};

// The base of the condition pages: OK, Cancel and close, and the enable rule run after
// every change of a bound control.
class cConditionPage : public cDlg {
public:
    cConditionPage(UINT nTemplateId, cDlg* pParent, int nKind, const EDITDLG_PARAM* pRequest, cModelessList* pList,
                   cCtrl* pOwner, int nOwnerParam);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

protected:
    // The page's enable rule.
    virtual void UpdateCtrls() {}
    // After the controls show the condition, before the enable rule.
    virtual void OnShown() {}
    // A bound control's value changed (once the page is initialised): the enable rule.
    virtual void OnValueChange(WORD wId) { UpdateCtrls(); }
    // A click of a button of the page other than OK and Cancel.
    virtual void OnButton(WORD wId) {}
    // The page's copy of the condition, which OK writes back (a list refill while the page
    // is open changes nothing of the record).
    cEdCond& Cond() { return m_Edit; }
    BOOL IsNew() const { return m_Request.bNew != 0; }
    BOOL IsReady() const { return m_bReady; }

    void AddCombo(cVector<cCtrlGroup<cCtrlCombo<BYTE>>>& groups, WORD wId, BYTE* pValue, const cVector<cString>& table);
    void AddItems(cVector<cCtrlGroup<cCtrlCombo<BYTE>>>& groups, WORD wId, BYTE* pValue, cVector<cString>* pItems,
                  int nOffset);
    void AddItems(cVector<cCtrlGroup<cCtrlCombo<short>>>& groups, WORD wId, short* pValue, cVector<cString>* pItems,
                  int nOffset);
    void AddValue(WORD wId, int* pValue, int nMin, int nMax, WORD wSpin);
    void AddButton(WORD wId);
    // The value a combo box shows, not stored.
    int ComboData(WORD wId);
    cCtrlCombo<BYTE>& ByteCombo(WORD wId);
    cCtrlCombo<short>& ShortCombo(WORD wId);
    cCtrlEditVal<int>& ValueEdit(WORD wId);
    void EnableId(WORD wId, BOOL bEnable);
    // An item table of a string table ended by an empty string.
    const cVector<cString>& Table(const char* const* ppszItems);

    cVector<cCtrlGroup<cCtrlEditVal<int>>> m_vValue;
    cVector<cCtrlGroup<cCtrlCombo<BYTE>>> m_vByteCombo;
    cVector<cCtrlGroup<cCtrlCombo<short>>> m_vShortCombo;
    cVector<cCtrlGroup<cCtrlCheck<BYTE>>> m_vCheck;
    cVector<cCtrlGroup<cCtrlButton>> m_vButton;

private:
    EDITDLG_PARAM m_Request;
    cEdCond m_Edit;
    int m_bReady = 0;
    cVector<cVector<cString>> m_vTables;
};

// "コモン変数条件", "ステージ変数条件" and "キャラ変数条件": [variable] が [value] [comparison].
// The common and stage pages rename the chosen variable with "_".
class cVarCondPage : public cConditionPage {
public:
    cVarCondPage(UINT nTemplateId, cDlg* pParent, int nKind, const EDITDLG_PARAM* pRequest, cModelessList* pList,
                 cCtrl* pOwner, int nOwnerParam);

protected:
    void OnButton(WORD wId) override;

private:
    int m_nClass;  // 0 common, 1 stage, 2 chara variables
    cVector<cString> m_vVarItems;
};

// "ステータス条件": a status or variable compared with a constant, a random range, another
// status or a variable.
class cStatusCondPage : public cConditionPage {
public:
    cStatusCondPage(UINT nTemplateId, cDlg* pParent, int nKind, const EDITDLG_PARAM* pRequest, cModelessList* pList,
                    cCtrl* pOwner, int nOwnerParam);

protected:
    void OnShown() override;
    void UpdateCtrls() override;
    void OnValueChange(WORD wId) override;
    void OnButton(WORD wId) override;

private:
    // A side of the comparison: its kind combo and the value of the kind that names a
    // status ("ステータス") or a variable ("変数"), its owner, status and variable combos.
    struct SIDE {
        WORD wKind, wOwner, wItem, wClass, wVar, wRename;
        int nStatusKind, nVarKind;
    };
    static const SIDE kLeft, kRight;
    void OnItemChange(const SIDE& side);
    void UpdateVarCombo(const SIDE& side);
    void FillStatusItems(const SIDE& side);
    void Rename(const SIDE& side);

    cVector<cString> m_vOwners, m_vCharaStates, m_vSystemStates, m_vCommonVars, m_vStageVars, m_vCharaVars;
};

// "ステータス条件2": a switch state of an owner or of the system has a value.
class cStatusCond2Page : public cConditionPage {
public:
    cStatusCond2Page(UINT nTemplateId, cDlg* pParent, int nKind, const EDITDLG_PARAM* pRequest, cModelessList* pList,
                     cCtrl* pOwner, int nOwnerParam);

protected:
    void OnShown() override { RefillValueList(); }
    void UpdateCtrls() override;
    void OnValueChange(WORD wId) override;

private:
    void RefillValueList();
    cVector<cString> m_vOwners, m_vCharaFlags, m_vSystemFlags, m_vValues;
};

// "ステータス条件3": an owner is or is not in a position state.
class cStatusCond3Page : public cConditionPage {
public:
    cStatusCond3Page(UINT nTemplateId, cDlg* pParent, int nKind, const EDITDLG_PARAM* pRequest, cModelessList* pList,
                     cCtrl* pOwner, int nOwnerParam);

private:
    cVector<cString> m_vOwners;
};

// "距離条件": within or outside a distance in hbl, measured in a shape.
class cDistanceCondPage : public cConditionPage {
public:
    cDistanceCondPage(UINT nTemplateId, cDlg* pParent, int nKind, const EDITDLG_PARAM* pRequest, cModelessList* pList,
                      cCtrl* pOwner, int nOwnerParam);
};

// The owner items of a condition page: "主人公" or "自分" by the open entry sheet, then
// "ターゲット", and "システム" when bWithSystem.
void FillOwnerItems(cVector<cString>& items, BOOL bWithSystem);

// The condition dialog on a condition list: an insert (a new condition at the selection,
// taken back when cancelled) or an edit of the selected condition. nContext 1 allows
// distance conditions (the action-flow page's lists). The dialog's result.
int InsertCondition(cCtrlList<cEdCond>& list, int nContext, cModelessList* pModeless);
int EditCondition(cCtrlList<cEdCond>& list, int nContext, cModelessList* pModeless);
