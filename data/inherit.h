// The inheritance rule that block, chara and item entries share: an entry names a parent by
// a source (1 common palette, 2 stage palette) and an index into that palette's list of its
// own type, and copies the field groups whose flags are set.
#pragma once

#include <algorithm>

#include "containers.h"
#include "list_index.h"
#include "msgbox.h"
#include "palette_source.h"

// The parent entry, or null when nothing is to be copied. Index 0 and source 0 mean none;
// another source value, or the stage while none is registered, finds nothing. An index
// outside the list sets the source to 0 (the index stays). An entry is never its own parent.
template <class T>
const T* FindInheritParent(const T& self, BYTE& nSrc, short nIdx)
{
    if (nIdx == 0 || nSrc == 0) return nullptr;
    cPaletteSource* pPalette = PaletteOfSource(nSrc);
    if (!pPalette) return nullptr;
    const cVector<T>& list = PaletteList(*pPalette, &self);
    if (IndexOutside(nIdx, list.size())) {
        nSrc = 0;
        return nullptr;
    }
    const T* pParent = &list[static_cast<size_t>(nIdx)];
    return pParent == &self ? nullptr : pParent;
}

// Copies the flagged groups of the parent: pfnCopy(entry, parent, group) for every set flag
// below nGroups, in flag order.
template <class T>
void ApplyInheritFlags(T& self, BYTE& nSrc, short nIdx, const cVector<BYTE>& vbFlags, int nGroups,
                       void (*pfnCopy)(T&, const T&, int))
{
    const T* pParent = FindInheritParent(self, nSrc, nIdx);
    if (!pParent) return;
    for (int i = 0; i < nGroups && i < static_cast<int>(vbFlags.size()); ++i) {
        if (vbFlags[static_cast<size_t>(i)]) pfnCopy(self, *pParent, i);
    }
}

// A reference into a palette (an inheritance parent or an obtained item) whose index lies
// outside its list: source and index both become 0.
template <class T>
void CheckPaletteRef(BYTE& nSrc, short& nIdx)
{
    cPaletteSource* pPalette = PaletteOfSource(nSrc);
    if (!pPalette) return;
    if (IndexOutside(nIdx, PaletteList(*pPalette, static_cast<const T*>(nullptr)).size())) {
        nSrc = 0;
        nIdx = 0;
    }
}

// Gives an entry the inheritance a new entry gets by default: parent nIdx (taken as the
// 16-bit index it is stored as) of palette nSrc (0 none, 1 common, 2 stage) with the flags
// given, then applies it. An index outside that palette's list clears the source, the index
// and every flag instead.
template <class T>
void SetDefaultInherit(T& entry, int nSrc, int nIdx, const cVector<BYTE>& vbFlags)
{
    const short nIndex = static_cast<short>(nIdx);
    cPaletteSource* pPalette = PaletteOfSource(nSrc);
    if (pPalette && IndexOutside(nIndex, PaletteList(*pPalette, &entry).size())) {
        entry.m_nInheritSrc = 0;
        entry.m_nInheritIdx = 0;
        entry.m_bbInherit.assign(entry.m_bbInherit.size(), 0);
    } else {
        entry.m_nInheritSrc = static_cast<BYTE>(nSrc);
        entry.m_nInheritIdx = nIndex;
        if (entry.m_bbInherit.size() != vbFlags.size())
            DebugMsgf("lpData->m_bbInherit.size() != DefInheritCheck.size()\nデフォルトの継承設定がおかしい？");
        entry.m_bbInherit = vbFlags;
    }
    entry.ApplyInherit();
}

// Field groups that the entry types share.
template <class T>
void CopyConditionGroup(T& e, const T& p)
{
    e.m_vCond = p.m_vCond;
    e.m_nCondJudge = p.m_nCondJudge;
    e.m_bCondLatch = p.m_bCondLatch;
}
template <class T>
void CopyMarkGroup(T& e, const T& p)
{
    e.m_nMarkShow = p.m_nMarkShow;
    e.m_nMark = p.m_nMark;
}

// Entry fields that the entry types check and upgrade alike.
// An enlargement of 0 or below (the byte read as signed) becomes 1.
inline void CheckScale(BYTE& nScale)
{
    if (static_cast<signed char>(nScale) <= 0) nScale = 1;
}
// Files before 219 number the graphics of the shot picture set from 0.
inline void UpgradeShotGraphic(BYTE nGraphicSet, short& nGraphic)
{
    if (g_nReadVersion < 219 && nGraphicSet == 3) nGraphic = static_cast<short>(std::min(nGraphic + 1, 119));
}
// Every group is addressed by its flag: a short list of a damaged file gets cleared flags.
inline void PadFlags(cVector<BYTE>& vbFlags, size_t nGroups)
{
    if (vbFlags.size() < nGroups) vbFlags.resize(nGroups, 0);
}

// Inserts a set flag at nAt into a flag list of nSize flags: the list is resized to nSize,
// flags from nAt on move up (the last is lost) and flag nAt becomes nValue.
void InsertFlag(cVector<BYTE>& vbFlags, size_t nSize, size_t nAt, BYTE nValue);

// Reads the raw int16 cell coordinates of a placed entry.
void ReadCellPosition(cFileReader& file, short& nX, short& nY);
void WriteCellPosition(cFileWriter& file, short nX, short nY);
