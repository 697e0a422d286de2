// The entry operations of one palette list (blocks, charas or items of the common palette or
// of the open stage's palette) on the stage editor's selection, pen and palette clipboard:
// picking, copying, pasting, inserting, deleting and changing the number of entries. They
// know no window, so the palette windows and the tests share them.
#pragma once

#include "block.h"
#include "chara.h"
#include "item.h"
#include "prjoption.h"

// Which palette: the common one or the open stage's.
enum : int { kCommonPalette = 0, kStagePalette = 1 };
// Where the entry open in a data sheet lives (m_nEditOwner): placed in the stage, a palette
// entry, or the project's default entry.
enum : int { kEditPlaced = 0, kEditStagePalette = 1, kEditCommonPalette = 2, kEditDefault = 3, kEditTargetCount = 4 };
// Inheritance sources of an entry.
enum : int { kInheritNone = 0, kInheritFromCommon = 1, kInheritFromStage = 2 };
// The number of entries a palette list may be given (entry 0 not counted).
constexpr int kMaxPaletteEntries = 999;

class cPaletteEntries {
public:
    cPaletteEntries(int bStage, int nKind) : m_bStage(bStage), m_nKind(nKind) {}

    int IsStage() const { return m_bStage; }
    int Kind() const { return m_nKind; }
    // The same kind in the other palette.
    cPaletteEntries Twin() const { return cPaletteEntries(!m_bStage, m_nKind); }
    // Entries in the list, entry 0 included.
    int GetCount() const;
    const char* EntryName(int n) const;
    // The selection is an entry of this palette.
    bool HoldsSelection() const;

    // Makes entry n the selection and the pen (nothing when n is outside the list).
    void Pick(int n);
    // The pen entry of this kind from the selection, with the default inheritance of an
    // entry placed from the selection's palette; a selection past its list becomes 0.
    void UpdatePen() const;
    // The clipboard of the kind holds a copy of entry n; bCut marks it as cut.
    void CopyEntry(int n, BOOL bCut);
    // Entry n (clamped to the last) becomes a copy of the clipboard's entry; its inheritance
    // from its own palette is dropped.
    void PasteEntry(int n);
    // A copy of the project's default entry goes before n (at the end for n at or past the
    // end); a new stage entry inherits from the same number of its default palette.
    void InsertNew(int n);
    // InsertNew, then the clipboard's entry pasted there; a cut source is deleted, so the
    // entry moves (between the palettes too), and the clipboard is emptied.
    void InsertCopied(int n);
    // Erases entry n; the clipboard and the selection follow the entries after it. Entry 0
    // and the last entry of a two-entry list stay (a list keeps its empty entry and one more).
    void DeleteEntry(int n);
    // The list gets nLast + 1 entries: new ones are default entries (stage entries with the
    // default inheritance), entries past nLast go. The clipboard is emptied.
    void SetLastIndex(int nLast);
    // The stage's inheritance of this kind applied again, from the common palette on.
    void ApplyInheritOfKind() const;
    // The stage's placed entries that inherit from the stage palette.
    void ApplyStageInheritOfKind() const;
    // Marks this palette changed.
    void MarkChanged() const;
    // The stage and the common palette checked and their inheritance applied.
    static void ValidateAll();

    // Calls f with a pointer of the kind's entry type (null; it selects overloads).
    template <class F>
    void ForKind(F&& f) const
    {
        switch (m_nKind) {
        case kEntryBlock: f(static_cast<cEdBlock*>(nullptr)); break;
        case kEntryChara: f(static_cast<cEdChara*>(nullptr)); break;
        case kEntryItem: f(static_cast<cEdItem*>(nullptr)); break;
        default: break;
        }
    }

private:
    int m_bStage;
    int m_nKind;
};

// Whether an item of the entry pop-up menu applies to entry n (0 the empty entry): on entry 0
// only the two that add at the end; pasting needs a copied (not cut) entry.
bool EntryMenuItemEnabled(unsigned nId, int n, int bClipValid, int bClipCut);

// The list of one entry type in the common (0) or the stage (1) palette.
cVector<cEdBlock>& PaletteListOf(int bStage, const cEdBlock*);
cVector<cEdChara>& PaletteListOf(int bStage, const cEdChara*);
cVector<cEdItem>& PaletteListOf(int bStage, const cEdItem*);

// The pen entries and the entry open in a data sheet, of one entry type.
cVector<cEdBlock>& PenOf(const cEdBlock*);
cVector<cEdChara>& PenOf(const cEdChara*);
cVector<cEdItem>& PenOf(const cEdItem*);
cEdBlock*& EditPointerOf(const cEdBlock*);
cEdChara*& EditPointerOf(const cEdChara*);
cEdItem*& EditPointerOf(const cEdItem*);
