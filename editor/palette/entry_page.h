// What the pages of the block, chara and item data sheets share: the control groups bound to
// the page's copy of the entry, the "継承→" boxes with the controls each one locks, the
// inherit source and entry combos, ← and → with the "No." label, the graphic and mark rules,
// the previews, the appearance-condition list and the page-switch protocol.
#pragma once

#include "chara_inherit.h"
#include "comboitems.h"
#include "condition.h"
#include "ctrlbitmap.h"
#include "ctrlcombo.h"
#include "ctrleditval.h"
#include "ctrlgroup.h"
#include "ctrllist.h"
#include "ctrlsimple.h"
#include "dlg.h"

class cBitmap;

class cEntryPage : public cDlg {
public:
    cEntryPage(UINT nTemplateId, cDlg* pParent, cModelessList* pList);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Both previews show the entry as the controls show it.
    void Draw() override;

protected:
    // Binds the page's fields to its copy (called once, at WM_INITDIALOG).
    virtual void BindFields() = 0;
    // The page's inherit groups (flag, box, locked controls).
    virtual const INHERIT_GROUP* Groups(int* pnCount) const = 0;
    // The copy's inherit source (0 none) and flags.
    virtual int InheritSource() const = 0;
    virtual cVector<BYTE>& InheritFlags() = 0;
    // The copy takes the groups whose flags are set from its parent entry.
    virtual void ApplyInherit() = 0;
    // The page's own enable rules and change handlers, run after the inherit rule.
    virtual void PageRules() {}
    // Whether a group's box may be ticked while the entry has a source, and whether a control
    // of a group is enabled (by default: while the group's flag is clear).
    virtual BOOL BoxAllowed(int nFlag) { return TRUE; }
    virtual BOOL GroupCtrlEnabled(int nFlag, WORD wId) { return !FlagSet(nFlag); }
    // A command of the page's own; 1 when handled.
    virtual int PageCommand(WPARAM wParam) { return 0; }
    // ← and →: the copy stored, the next entry of the list copy loaded.
    virtual void StepEntry(int nStep) = 0;
    // Draws the entry (kind, number, frame and mark as the controls show them).
    virtual void DrawEntry(cBitmap* pDst) = 0;
    virtual void OnApply() {}
    virtual void OnReset() {}
    virtual void OnKillActive() {}
    virtual void OnDestroy() {}
    // After the controls are attached (lists bind their keys and clipboards).
    virtual void OnAttached() {}
    // A right click on the page's list (WM_CONTEXTMENU): the list's menu on the row under the
    // pointer; TRUE when it came from the list.
    virtual BOOL OnListContextMenu(WPARAM wParam, LPARAM lParam);

    // Binding helpers for BindFields.
    template <class T>
    void AddEdit(cVector<cCtrlGroup<cCtrlEditVal<T>>>& groups, WORD wId, T* pValue, T nMin, T nMax, WORD wSpin)
    {
        groups.emplace_back();
        groups.back().m_Param.Set(wId, pValue, nMin, nMax, wSpin, static_cast<T>(1));
    }
    template <class T>
    void AddCombo(cVector<cCtrlGroup<cCtrlCombo<T>>>& groups, WORD wId, T* pValue, const char* const* ppszItems,
                  int nOffset)
    {
        m_vTables.emplace_back();
        MakeTextTable(m_vTables.back(), ppszItems);
        groups.emplace_back();
        groups.back().m_Param.SetTable(wId, pValue, m_vTables.back().data(), nOffset);
    }
    template <class T>
    void AddItems(cVector<cCtrlGroup<cCtrlCombo<T>>>& groups, WORD wId, T* pValue, cVector<cString>& items, int nOffset)
    {
        groups.emplace_back();
        groups.back().m_Param.SetVector(wId, pValue, &items, nOffset);
    }
    void AddCheck(WORD wId, BYTE* pValue);
    void AddButton(WORD wId);
    // The inherit boxes of the groups, bound to the copy's flags (the flags made whole first).
    void BindInheritBoxes();
    // The graphic kind 1254, number 1036 and frame 1038 with its list 1446, the mark display
    // 1260 and number 11040 with its list 1445, and the two previews 1060 and 1070.
    void BindGraphicAndMark(BYTE* pKind, short* pGraphic, short* pFrame, BYTE* pMarkShow, short* pMark);
    // The inherit source combo 1268 (the target's sources) and entry combo 1269 (items).
    void BindSourceCombos(BYTE* pSource, short* pIndex, cVector<cString>& items);
    // The name 1002 (20 characters), the appearance-condition list 1044 with its judge type
    // 1255 and once-met box 1051; bRefuseDistance: a distance condition is never pasted into
    // the list (block page and item page 1; chara page 1 takes it).
    void BindNameAndConditions(cString* pName, cVector<cEdCond>* pConds, BYTE* pJudge, BYTE* pLatch,
                               BOOL bRefuseDistance);

    cCtrl* FindId(WORD wId);
    BOOL HasId(WORD wId);
    void EnableId(WORD wId, BOOL bEnable);
    BOOL IsChecked(WORD wId);
    BOOL FlagSet(int nFlag);
    // The controls show the copy; their change notices meanwhile are not the user's.
    void ShowEdit();
    // The inherit rule (boxes enabled only with a source, a set flag locks its group), the
    // source combos by the edit target, then the page's rules.
    void UpdateEnables();
    // The inherit source changed: "継承しない" clears every flag of the entry; a source
    // refills the entry combo (RefillInheritItems). The copy then takes what it inherits.
    void OnInheritSourceChange();
    virtual void RefillInheritItems() {}
    // The graphic kind sets the frame's and number's ranges (キャラ 0..39, 専用bmp 0..239 and
    // numbers up to the last special bitmap, other kinds no frame); the mark display enables
    // the mark number. Each rule only while its group is not inherited.
    void GraphicRules(int nGraphicFlag, int nMarkFlag);
    // 一覧 of the graphic (1446) or of the mark (1445): the picker, the edit takes the choice.
    void PickInto(WORD wButton);
    // The edit target's "No." label, or the label and arrows hidden.
    void ShowNumber();

    int m_bReady = 0;
    int m_bLoading = 0;
    cVector<cVector<cString>> m_vTables;  // item tables of the text combos
    cVector<cCtrlGroup<cCtrlEditVal<char>>> m_vEditChar;
    cVector<cCtrlGroup<cCtrlEditVal<BYTE>>> m_vEditByte;
    cVector<cCtrlGroup<cCtrlEditVal<short>>> m_vEditShort;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> m_vEditInt;
    cVector<cCtrlGroup<cCtrlEditStr>> m_vEditStr;
    cVector<cCtrlGroup<cCtrlCombo<char>>> m_vComboChar;
    cVector<cCtrlGroup<cCtrlCombo<BYTE>>> m_vComboByte;
    cVector<cCtrlGroup<cCtrlCombo<short>>> m_vComboShort;
    cVector<cCtrlGroup<cCtrlCheck<BYTE>>> m_vCheck;  // the inherit boxes first
    cVector<cCtrlGroup<cCtrlButton>> m_vButton;
    cVector<cCtrlGroup<cCtrlStatic>> m_vStatic;
    cVector<cCtrlGroup<cCtrlBitmap>> m_vBitmap;
    cVector<cCtrlGroup<cCtrlList<cEdCond>>> m_vCondList;

private:
    void AttachAll();
    BOOL m_bSourceCombos = FALSE;
    BOOL m_bRefuseDistance = FALSE;
    // The condition list's commands: insert and edit through the condition dialog (no
    // distance conditions here), delete, the keys and menu; a paste of a distance condition
    // is refused. 1 when handled.
    int CondListCommand(WPARAM wParam);
};

// The target's inherit sources: placed entries offer three, a stage palette entry two, the
// common palette and the project default "継承しない" only.
const char* const* InheritSourceItems();
