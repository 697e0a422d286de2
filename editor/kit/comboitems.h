// Item texts for combo boxes built from the databases and the palette entries, and the
// preview of the sound a sound combo box selects.
#pragma once

#include <windows.h>
#include <string>
#include <mmsystem.h>

#include "block.h"
#include "chara.h"
#include "containers.h"
#include "ctrlcombo.h"
#include "ctrlgroup.h"
#include "cstring.h"
#include "item.h"
#include "mcisound.h"
#include "numformat.h"
#include "valinfo.h"

// The Editor's sound preview; the Editor opens it at start-up and closes it at exit.
extern MCISOUNDDATA g_SoundPreview;
// Plays a wave or MIDI file once on slot 0 of the preview; "読み込み失敗！" and 0 when it
// cannot be played.
int PlayPreviewSound(HWND hNotify, MCISOUNDDATA* pPreview, const std::string& path);

// One item per database entry from index nFirst on: pszFirst for entry nFirst when given,
// else the number nBase + index zero-padded to nDigits, a blank and the entry's name.
template <class T>
void MakeComboItems(cVector<cString>& items, const cVector<T>& db, const char* pszFirst, int nFirst, int nDigits,
                    int nBase)
{
    const int nCount = db.GetSize();
    items.clear();
    if (nCount <= nFirst) return;
    items.resize(static_cast<size_t>(nCount - nFirst));
    cString number;
    for (int i = nFirst; i < nCount; ++i) {
        cString& item = items[static_cast<size_t>(i - nFirst)];
        if (i == nFirst && pszFirst) {
            item.Set(pszFirst);
            continue;
        }
        FormatZeroPad(number, nBase + i, nDigits);
        item.Format("%s %s", number.GetStr(), db[static_cast<size_t>(i)].m_strName.GetStr());
    }
}

// A combo box's item table from texts ended by an empty one (kept as its end mark).
void MakeTextTable(cVector<cString>& table, const char* const* ppszItems);
// A combo box's item list from texts ended by an empty one (without the end mark).
void MakeTextItems(cVector<cString>& items, const char* const* ppszItems);

// One item per palette entry from entry 1 on (entry 0 is reserved), numbered from "001".
void MakeBlockComboItems(cVector<cString>& items, const cVector<cEdBlock>& blocks);
void MakeCharaComboItems(cVector<cString>& items, const cVector<cEdChara>& charas);
void MakeItemComboItems(cVector<cString>& items, const cVector<cEdItem>& entries);
// One item per variable from variable 1 on ("001 name"); a list of 0 or 1 variables gives none.
void MakeValComboItems(cVector<cString>& items, const cVector<cEdValInfo>& variables);

// Builds the items and refills the combo box with that id with them.
void SetBlockComboItems(cVector<cCtrlGroup<cCtrlCombo<short>>>& groups, WORD wId, cVector<cString>& items,
                        const cVector<cEdBlock>& blocks);
void SetCharaComboItems(cVector<cCtrlGroup<cCtrlCombo<short>>>& groups, WORD wId, cVector<cString>& items,
                        const cVector<cEdChara>& charas);
void SetItemComboItems(cVector<cCtrlGroup<cCtrlCombo<int>>>& groups, WORD wId, cVector<cString>& items,
                       const cVector<cEdItem>& entries);

// Plays the Sound database entry the combo box with that id selects (1 .. count - 1);
// 1 when it plays. A file that cannot play shows "読み込み失敗！".
int PlayComboSound(HWND hNotify, cVector<cCtrlGroup<cCtrlCombo<short>>>& groups, WORD wId);
int PreviewComboSound(HWND hNotify, cVector<cCtrlGroup<cCtrlCombo<int>>>& groups, WORD wId);
