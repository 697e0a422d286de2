// The pages of the block data sheet ("ブロックデータ", one page) and of the item data sheet
// ("アイテムデータ": page 1 with the appearance and display, page 2 with the state, the
// pick-up and the item's commands). Each page edits a copy of the entry; the block page and
// item page 1 keep the copy of the palette's list that ← and → step through and write the
// result back on OK.
#pragma once

#include "block.h"
#include "command.h"
#include "entry_page.h"
#include "item.h"

class cBlockPage : public cEntryPage {
public:
    cBlockPage(UINT nTemplateId, cDlg* pParent, cModelessList* pList);
    const cEdBlock& EditCopy() const { return m_Edit; }

protected:
    void BindFields() override;
    const INHERIT_GROUP* Groups(int* pnCount) const override;
    int InheritSource() const override { return m_Edit.m_nInheritSrc; }
    cVector<BYTE>& InheritFlags() override { return m_Edit.m_bbInherit; }
    void ApplyInherit() override { m_Edit.ApplyInherit(); }
    void PageRules() override;
    void StepEntry(int nStep) override;
    void DrawEntry(cBitmap* pDst) override;
    void RefillInheritItems() override;
    void OnApply() override;
    void OnReset() override;

private:
    // The copy becomes the entry; the palette combos follow its sources.
    void SetData(const cEdBlock& block);
    void RefillItemItems();
    cCtrlCombo<short>* ShortCombo(WORD wId);

    cEdBlock m_Edit;
    cVector<cEdBlock> m_vList;
    cVector<cString> m_vInheritItems, m_vItemItems;
    int m_nPrevAction = -1;  // the action whose X range holds; -1 before the first
};

class cItemDataSheet;

// What the two item pages share: the copy of the item and the sheet's other page.
class cItemPage : public cEntryPage {
public:
    cItemPage(UINT nTemplateId, cDlg* pParent, cModelessList* pList, int nPage);
    // The copy becomes the item (the other page handed it over).
    void SetItem(const cEdItem& item);
    const cEdItem& EditCopy() const { return m_Edit; }

protected:
    int InheritSource() const override { return m_Edit.m_nInheritSrc; }
    cVector<BYTE>& InheritFlags() override { return m_Edit.m_bbInherit; }
    void ApplyInherit() override { m_Edit.ApplyInherit(); }
    void StepEntry(int nStep) override;
    void DrawEntry(cBitmap* pDst) override;
    void OnKillActive() override;
    cItemDataSheet* Sheet() const;
    // The list copy the pages step through (page 1's).
    cVector<cEdItem>* ListCopy() const;
    virtual void OnItemLoaded() {}

    int m_nPage;
    cEdItem m_Edit;
};

// Item page 1: inheritance, name, appearance conditions, the start offset and the display.
class cItemPage1 : public cItemPage {
public:
    cItemPage1(UINT nTemplateId, cDlg* pParent, cModelessList* pList);
    cVector<cEdItem>& List() { return m_vList; }

protected:
    void BindFields() override;
    const INHERIT_GROUP* Groups(int* pnCount) const override;
    void PageRules() override;
    void RefillInheritItems() override;
    void OnItemLoaded() override { RefillInheritItems(); }
    void OnApply() override;
    void OnReset() override;

private:
    cVector<cEdItem> m_vList;
    cVector<cString> m_vInheritItems;
};

// Item page 2: "巨大化", the pick-up type, the mark above the taker, the sound and the item's
// commands, inserted and edited through the item command palette.
class cItemPage2 : public cItemPage {
public:
    cItemPage2(UINT nTemplateId, cDlg* pParent, cModelessList* pList);
    cCtrlList<cEdCommand>& CommandList() { return m_vCmdList.At(0).m_Ctrl; }

protected:
    void BindFields() override;
    const INHERIT_GROUP* Groups(int* pnCount) const override;
    int PageCommand(WPARAM wParam) override;
    void OnAttached() override;
    void OnDestroy() override;
    BOOL OnListContextMenu(WPARAM wParam, LPARAM lParam) override;

private:
    cVector<cString> m_vSounds;
    cVector<cCtrlGroup<cCtrlList<cEdCommand>>> m_vCmdList;
};
