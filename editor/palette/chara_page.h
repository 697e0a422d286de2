// The three settings pages of the chara data sheet. What they share with each other lives in
// the base, on the entry-page base of every data sheet: the edit copy of the chara, ← and →
// over page 1's list copy, the chara's inherit groups and the controls that only a computer
// chara has, the preview, and the hand-over of the copy to the other pages when one is left.
#pragma once

#include "chara.h"
#include "entry_page.h"

class cCharaDataSheet;

class cCharaEntryPage : public cEntryPage {
public:
    // nPage: 0 .. 2 for the sheet's pages 1 .. 3.
    cCharaEntryPage(UINT nTemplateId, cDlg* pParent, cModelessList* pList, int nPage);

    // The edit copy becomes the chara; a shown page shows it.
    void SetChara(const cEdChara& chara);
    const cEdChara& EditCopy() const { return m_Edit; }

protected:
    // Binds the page's own fields to the edit copy (after the inherit boxes and the preview).
    virtual void BindPageFields() = 0;
    // The page's own enable rules, run after the inherit and computer-only rules.
    virtual void CharaRules() {}

    void BindFields() override;
    const INHERIT_GROUP* Groups(int* pnCount) const override;
    int InheritSource() const override { return m_Edit.m_nInheritSrc; }
    cVector<BYTE>& InheritFlags() override { return m_Edit.m_bbInherit; }
    void ApplyInherit() override { m_Edit.ApplyInherit(); }
    BOOL BoxAllowed(int nFlag) override;
    BOOL GroupCtrlEnabled(int nFlag, WORD wId) override;
    void PageRules() override;
    void StepEntry(int nStep) override;
    void DrawEntry(cBitmap* pDst) override;
    void OnKillActive() override;

    cCharaDataSheet* Sheet() const;
    cVector<cEdChara>* ListCopy() const;

    int m_nPage;
    cEdChara m_Edit;
};

// Page 1: inheritance, name, control, force, ID, appearance conditions, facing, clones and
// start offsets. It keeps the palette list copy and writes the sheet's result on OK.
class cCharaPage1 : public cCharaEntryPage {
public:
    cCharaPage1(UINT nTemplateId, cDlg* pParent, cModelessList* pList);
    cVector<cEdChara>& ListCopy() { return m_vList; }

protected:
    void BindPageFields() override;
    void RefillInheritItems() override;
    void OnApply() override;
    void OnReset() override;

private:
    cVector<cEdChara> m_vList;
    cVector<cString> m_vInheritItems;
};

// Page 2: graphic, anime set, Z order, transparency, chara effects, mark and the states.
class cCharaPage2 : public cCharaEntryPage {
public:
    cCharaPage2(UINT nTemplateId, cDlg* pParent, cModelessList* pList);

protected:
    void BindPageFields() override;
    void CharaRules() override;

private:
    cVector<cString> m_vAnimeSets, m_vCharaEffects;
};

// Page 3: abilities, body hit, action condition, score and the carried item.
class cCharaPage3 : public cCharaEntryPage {
public:
    cCharaPage3(UINT nTemplateId, cDlg* pParent, cModelessList* pList);

protected:
    void BindPageFields() override;
    void CharaRules() override;

private:
    cVector<cString> m_vEffects;
};
