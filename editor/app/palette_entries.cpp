/*
 * Implements the entry operations for three entry types by tag dispatch: ForKind calls a lambda
 * with a null pointer of the kind's type, and overloads such as PaletteListOf, PenOf and ClipOf
 * pick that type's list, pen or clipboard. All state lives in StageEditState, g_Stage and
 * g_CommonPalette, so any two cPaletteEntries of the same palette and kind act on the same data.
 * Clipboard and selection indexes are kept in step with inserts and deletions. Entry 0 is the
 * empty entry: it is never erased, pasted over or preceded by an insert.
 */
#include "palette_entries.h"

#include <algorithm>
#include <type_traits>

#include <boost/make_shared.hpp>

#include "editor_records.h"
#include "inherit.h"
#include "palette.h"
#include "palette_ids.h"
#include "stage.h"
#include "stage_edit_state.h"

namespace {

// One clipboard per entry type, but the validity, cut, index and palette flags in StageEditState
// are shared; a paste into a kind that was never copied finds a null pointer and does nothing.
boost::shared_ptr<cEdBlock>& ClipOf(const cEdBlock*) { return StageEditState.m_ClipBlock; }
boost::shared_ptr<cEdChara>& ClipOf(const cEdChara*) { return StageEditState.m_ClipChara; }
boost::shared_ptr<cEdItem>& ClipOf(const cEdItem*) { return StageEditState.m_ClipItem; }

}  // namespace

cVector<cEdBlock>& PenOf(const cEdBlock*) { return StageEditState.m_PenBlock; }
cVector<cEdChara>& PenOf(const cEdChara*) { return StageEditState.m_PenChara; }
cVector<cEdItem>& PenOf(const cEdItem*) { return StageEditState.m_PenItem; }

cEdBlock*& EditPointerOf(const cEdBlock*) { return StageEditState.m_lpEditBlock; }
cEdChara*& EditPointerOf(const cEdChara*) { return StageEditState.m_lpEditChara; }
cEdItem*& EditPointerOf(const cEdItem*) { return StageEditState.m_lpEditItem; }

cVector<cEdBlock>& PaletteListOf(int bStage, const cEdBlock*)
{
    return bStage ? g_Stage.m_vPltBlock : g_CommonPalette.m_vBlock;
}
cVector<cEdChara>& PaletteListOf(int bStage, const cEdChara*)
{
    return bStage ? g_Stage.m_vPltChara : g_CommonPalette.m_vChara;
}
cVector<cEdItem>& PaletteListOf(int bStage, const cEdItem*)
{
    return bStage ? g_Stage.m_vPltItem : g_CommonPalette.m_vItem;
}

int cPaletteEntries::GetCount() const
{
    int nCount = 0;
    // The lambda runs once, for the matching type; an unknown kind leaves 0.
    ForKind([&](auto* tag) { nCount = PaletteListOf(m_bStage, tag).GetSize(); });
    return nCount;
}

const char* cPaletteEntries::EntryName(int n) const
{
    const char* psz = "";
    ForKind([&](auto* tag) {
        const auto& list = PaletteListOf(m_bStage, tag);
        // An index outside the list gives the empty string.
        if (n >= 0 && n < list.GetSize()) psz = list.At(n).m_strName.GetStr();
    });
    return psz;
}

bool cPaletteEntries::HoldsSelection() const
{
    // m_nSelPalette holds 0 or 1 like m_bStage, so equality tells whether the selection lies in
    // this palette.
    return StageEditState.m_nSelPalette == m_bStage;
}

void cPaletteEntries::Pick(int n)
{
    if (n < 0 || n >= GetCount()) return;
    StageEditState.m_nSelPalette = m_bStage;
    StageEditState.m_nSelIndex = n;
    UpdatePen();
}

void cPaletteEntries::UpdatePen() const
{
    cStageEditState& state = StageEditState;
    // -1 means nothing is selected; the pen is then left as it is.
    if (state.m_nSelIndex == -1) return;
    const int bSelStage = state.m_nSelPalette ? 1 : 0;
    ForKind([&](auto* tag) {
        const auto& list = PaletteListOf(bSelStage, tag);
        auto& pen = PenOf(tag);
        // The pen is kept at least one entry long, so At(0) is valid.
        if (pen.empty()) pen.resize(1);
        // A selection outside the list, e.g. index 12 after the list shrank to 10 entries, falls
        // back to entry 0, copied without any inheritance.
        if (state.m_nSelIndex < 0 || state.m_nSelIndex >= list.GetSize()) {
            state.m_nSelIndex = 0;
            pen.At(0) = list.At(0);
        } else {
            pen.At(0) = list.At(state.m_nSelIndex);
            // The placed inheritance depends on the palette the selection came from; the
            // selection's index becomes the source index.
            const int nSetting = bSelStage ? kInheritStageToPlaced : kInheritCommonToPlaced;
            SetDefaultInherit(pen.At(0), g_PrjOption.InheritSrc(nSetting, m_nKind), state.m_nSelIndex,
                              g_PrjOption.InheritFlags(nSetting, m_nKind));
        }
    });
    state.m_nPenW = state.m_nPenH = 1;
}

void cPaletteEntries::CopyEntry(int n, BOOL bCut)
{
    if (n < 0 || n >= GetCount()) return;
    ForKind([&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        // make_shared copy-constructs the entry, so later changes to the list do not change the
        // clipboard.
        ClipOf(tag) = boost::make_shared<T>(PaletteListOf(m_bStage, tag).At(n));
    });
    cStageEditState& state = StageEditState;
    state.m_bClipValid = 1;
    state.m_bClipCut = bCut ? 1 : 0;
    // The source index and palette are kept so that Draw can frame the source and a cut can delete
    // it later.
    state.m_nClipIndex = n;
    state.m_nClipPalette = m_bStage;
}

void cPaletteEntries::PasteEntry(int n)
{
    if (!StageEditState.m_bClipValid) return;
    ForKind([&](auto* tag) {
        auto& list = PaletteListOf(m_bStage, tag);
        const auto& pClip = ClipOf(tag);
        // n is clamped to the last entry: pasting at 999 in a 10-entry list overwrites entry 9.
        const int nAt = std::min(n, list.GetSize() - 1);
        if (!pClip || nAt < 1) return;  // entry 0 stays the empty entry
        auto& entry = list.At(nAt);
        entry = *pClip;
        // A common entry keeps no inheritance; a stage entry keeps inheritance from the common
        // palette but drops inheritance from the stage palette.
        if (!m_bStage || entry.m_nInheritSrc == kInheritFromStage) entry.m_nInheritSrc = kInheritNone;
    });
}

void cPaletteEntries::InsertNew(int n)
{
    if (n < 1) return;  // nothing goes before the empty entry
    int nAt = n;
    ForKind([&](auto* tag) {
        auto& list = PaletteListOf(m_bStage, tag);
        const auto& defaultEntry = DefaultEntryOf(tag);
        // n at or past the end appends; e.g. InsertNew(999) on 10 entries pushes entry 10, and nAt
        // becomes 10.
        if (n >= list.GetSize()) list.push_back(defaultEntry);
        else list.insert(list.begin() + n, defaultEntry);
        nAt = std::min(n, list.GetSize() - 1);
        if (m_bStage)
            SetDefaultInherit(list.At(nAt), g_PrjOption.InheritSrc(kInheritStage, m_nKind), nAt,
                              g_PrjOption.InheritFlags(kInheritStage, m_nKind));
    });
    cStageEditState& state = StageEditState;
    // A clipboard source at or after the new entry has moved down one, so its index follows.
    if (state.m_bClipValid && state.m_nClipPalette == m_bStage && state.m_nClipIndex >= nAt) ++state.m_nClipIndex;
}

void cPaletteEntries::InsertCopied(int n)
{
    cStageEditState& state = StageEditState;
    if (!state.m_bClipValid || n < 1) return;
    // Inserting first gives the paste an empty slot; InsertNew has already shifted the clipboard
    // index, so a cut below deletes the moved source.
    InsertNew(n);
    PasteEntry(n);
    if (state.m_bClipCut) {
        if (state.m_nClipPalette == m_bStage) {
            DeleteEntry(state.m_nClipIndex);
        } else {
            // The other palette deletes its source and marks itself changed; the caller marks this
            // palette.
            Twin().DeleteEntry(state.m_nClipIndex);
            Twin().MarkChanged();
        }
    }
    // The clipboard is spent after one insert, whether its entry was cut or copied.
    state.m_bClipValid = state.m_bClipCut = 0;
}

void cPaletteEntries::DeleteEntry(int n)
{
    // Lists of two or fewer entries are left alone, so a list keeps its empty entry and one more.
    if (n < 1 || n >= GetCount() || GetCount() <= 2) return;
    ForKind([&](auto* tag) {
        auto& list = PaletteListOf(m_bStage, tag);
        list.erase(list.begin() + n);
    });
    cStageEditState& state = StageEditState;
    if (state.m_bClipValid && state.m_nClipPalette == m_bStage) {
        // Deleting the clipboard's own source empties the clipboard; a source after it moves up
        // one.
        if (state.m_nClipIndex == n) state.ClearClipboard();
        else if (state.m_nClipIndex > n) --state.m_nClipIndex;
    }
    // A deleted selection falls back to entry 0, a later one moves up one; either way the pen is
    // rebuilt.
    if (state.m_nSelIndex >= 1 && HoldsSelection() && state.m_nSelIndex >= n) {
        if (state.m_nSelIndex == n) state.m_nSelIndex = 0;
        else --state.m_nSelIndex;
        UpdatePen();
    }
}

void cPaletteEntries::SetLastIndex(int nLast)
{
    // Example: nLast 0 becomes 1 and 5000 becomes 999, so a list gets 2 to 1000 entries.
    nLast = std::max(1, std::min(nLast, kMaxPaletteEntries));
    ForKind([&](auto* tag) {
        auto& list = PaletteListOf(m_bStage, tag);
        const int nOldCount = list.GetSize();
        list.resize(static_cast<size_t>(nLast) + 1, DefaultEntryOf(tag));
        if (!m_bStage) return;
        // Only added stage entries, from the old count up to nLast, get default inheritance; when
        // the list shrank, the loop does not run.
        for (int i = nOldCount; i <= nLast; ++i)
            SetDefaultInherit(list.At(i), g_PrjOption.InheritSrc(kInheritStage, m_nKind), i,
                              g_PrjOption.InheritFlags(kInheritStage, m_nKind));
    });
    if (m_bStage) ApplyStageInheritOfKind();
    else ApplyInheritOfKind();
    MarkChanged();
    // The clipboard index may now be past the end, so the clipboard is emptied.
    StageEditState.ClearClipboard();
}

void cPaletteEntries::ApplyInheritOfKind() const
{
    switch (m_nKind) {
    case kEntryBlock: g_Stage.ApplyInheritBlocks(); break;
    case kEntryChara: g_Stage.ApplyInheritCharas(); break;
    case kEntryItem: g_Stage.ApplyInheritItems(); break;
    default: break;
    }
}

void cPaletteEntries::ApplyStageInheritOfKind() const
{
    switch (m_nKind) {
    case kEntryBlock: g_Stage.ApplyStageInheritBlocks(); break;
    case kEntryChara: g_Stage.ApplyStageInheritCharas(); break;
    case kEntryItem: g_Stage.ApplyStageInheritItems(); break;
    default: break;
    }
}

void cPaletteEntries::MarkChanged() const
{
    if (m_bStage) StageEditState.m_bStageChanged = 1;
    else StageEditState.m_bCommonChanged = 1;
}

void cPaletteEntries::ValidateAll()
{
    g_Stage.ValidateEntries(TRUE);
    g_CommonPalette.ValidateAll(TRUE);
}

bool EntryMenuItemEnabled(unsigned nId, int n, int bClipValid, int bClipCut)
{
    const bool bEntry = n > 0;
    switch (nId) {
    case ID_ENTRY_EDIT:
    case ID_ENTRY_CUT:
    case ID_ENTRY_COPY:
    case ID_ENTRY_INSERT_NEW:
    case ID_ENTRY_DELETE: return bEntry;
    case ID_ENTRY_PASTE: return bEntry && bClipValid && !bClipCut;
    case ID_ENTRY_INSERT_COPIED: return bEntry && bClipValid;
    case ID_ENTRY_APPEND_COPIED: return bClipValid != 0;
    case ID_ENTRY_APPEND_NEW: return true;
    default: return false;
    }
}
