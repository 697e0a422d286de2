// The three settings pages of the chara data sheet. What they share lives in the base: the
// edit copy of the chara, ← and → over page 1's list copy, the inherit boxes with the
// controls each one locks, the controls that only a computer chara has, the preview, and
// the page-switch protocol (a page that is left hands its copy to the other pages).
#pragma once

#include "chara.h"
#include "condition.h"
#include "ctrlbitmap.h"
#include "ctrlcombo.h"
#include "ctrleditval.h"
#include "ctrlgroup.h"
#include "ctrllist.h"
#include "ctrlsimple.h"
#include "dlg.h"

class cCharaDataSheet;

class cCharaEntryPage : public cDlg {
public:
    // nPage: 0 .. 2 for the sheet's pages 1 .. 3.
    cCharaEntryPage(UINT nTemplateId, cDlg* pParent, cModelessList* pList, int nPage);

    // The edit copy becomes the chara; a shown page shows it.
    void SetChara(const cEdChara& chara);
    const cEdChara& EditCopy() const { return m_Edit; }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The preview of the chara in item 1060 (page 2 also 1070).
    void Draw() override;

protected:
    // Binds the page's fields to the edit copy (called once, by the derived constructor).
    virtual void BindFields() = 0;
    // The page's own enable rules, run after the inherit and computer-only rules.
    virtual void PageRules() {}
    // A command of the page's own (page 1's list); 1 when handled.
    virtual int PageCommand(WPARAM wParam) { return 0; }
    // After the controls are attached (page 1 binds its list's keys and clipboard).
    virtual void OnAttached() {}
    virtual void OnApply() {}
    virtual void OnReset() {}
    virtual void OnDestroy() {}

    cCharaDataSheet* Sheet() const;
    cVector<cEdChara>* ListCopy() const;
    // The inherit boxes and every rule that enables controls.
    void UpdateEnables();
    void EnableId(WORD wId, BOOL bEnable);
    cCtrl* FindId(WORD wId);
    BOOL IsChecked(WORD wId);
    void Step(int nStep);
    // The controls show the edit copy.
    void ShowEdit();
    // Makes the edit copy's inherit flags whole, so every box has its flag.
    void PadInheritFlags();
    void AddTable(cVector<cString>& table, const char* const* ppszItems);

    int m_nPage;
    cEdChara m_Edit;
    int m_bReady = 0;
    int m_bLoading = 0;
    cVector<cCtrlGroup<cCtrlEditVal<BYTE>>> m_vEditByte;
    cVector<cCtrlGroup<cCtrlEditVal<char>>> m_vEditChar;
    cVector<cCtrlGroup<cCtrlEditVal<short>>> m_vEditShort;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> m_vEditInt;
    cVector<cCtrlGroup<cCtrlEditStr>> m_vEditStr;
    cVector<cCtrlGroup<cCtrlCombo<BYTE>>> m_vComboByte;
    cVector<cCtrlGroup<cCtrlCombo<short>>> m_vComboShort;
    cVector<cCtrlGroup<cCtrlCheck<BYTE>>> m_vCheck;  // the inherit boxes first
    cVector<cCtrlGroup<cCtrlButton>> m_vButton;
    cVector<cCtrlGroup<cCtrlStatic>> m_vStatic;
    cVector<cCtrlGroup<cCtrlBitmap>> m_vBitmap;
    cVector<cCtrlGroup<cCtrlList<cEdCond>>> m_vCondList;
    // Item tables of the combos; each ends with an empty string.
    cVector<cVector<cString>> m_vTables;

private:
    void AttachAll();
    void BindCommon();
};

// Page 1: inheritance, name, control, force, ID, appearance conditions, facing, clones and
// start offsets. It keeps the palette list copy and writes the sheet's result on OK.
class cCharaPage1 : public cCharaEntryPage {
public:
    cCharaPage1(UINT nTemplateId, cDlg* pParent, cModelessList* pList);
    cVector<cEdChara>& ListCopy() { return m_vList; }

protected:
    void BindFields() override;
    void PageRules() override;
    int PageCommand(WPARAM wParam) override;
    void OnApply() override;
    void OnReset() override;
    void OnDestroy() override;
    void OnAttached() override;

private:
    void FillInheritItems();
    cVector<cEdChara> m_vList;
    cVector<cString> m_vInheritItems;
};

// Page 2: graphic, anime set, Z order, transparency, chara effects, mark and the states.
class cCharaPage2 : public cCharaEntryPage {
public:
    cCharaPage2(UINT nTemplateId, cDlg* pParent, cModelessList* pList);

protected:
    void BindFields() override;
    void PageRules() override;
    int PageCommand(WPARAM wParam) override;

private:
    cVector<cString> m_vAnimeSets, m_vCharaEffects;
};

// Page 3: abilities, body hit, action condition, score and the carried item.
class cCharaPage3 : public cCharaEntryPage {
public:
    cCharaPage3(UINT nTemplateId, cDlg* pParent, cModelessList* pList);

protected:
    void BindFields() override;
    void PageRules() override;

private:
    cVector<cString> m_vEffects;
};
