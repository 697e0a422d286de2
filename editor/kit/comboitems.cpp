/*
 * Builds the item texts that combo boxes show for database entries, and plays previews of sounds.
 * The block, character, item and variable makers share one template. The Set variants rebuild the
 * list and hand it to the combo box with the given id. The two sound previews find the combo box,
 * treat its selected value as a Sound database index and play that entry's path on the shared
 * preview.
 */
#include "comboitems.h"

#include <vector>

#include "database.h"
#include "msgbox.h"

MCISOUNDDATA g_SoundPreview;

namespace {

template <class T>
void MakeEntryComboItems(cVector<cString>& items, const cVector<T>& entries)
{
    // No first text, entries from 1, three digits, base 0: entry 1 becomes "001 " and its name,
    // and 0 or 1 entries give no items.
    MakeComboItems(items, entries, nullptr, 1, 3, 0);
}

template <class T>
int PlaySelectedSound(HWND hNotify, cVector<cCtrlGroup<cCtrlCombo<T>>>& groups, WORD wId)
{
    cCtrlGroup<cCtrlCombo<T>>* pGroup = FindCtrl(groups, wId);
    if (!pGroup) return 0;
    const int i = static_cast<int>(pGroup->m_Ctrl.GetCurData());
    // Index 0, no selection and values past the database return 0 without playing.
    if (i < 1 || i >= g_Database.m_vSound.GetSize()) return 0;
    return PlayPreviewSound(hNotify, &g_SoundPreview, g_Database.m_vSound.At(i).m_strPath.Std());
}

}  // namespace

int PlayPreviewSound(HWND hNotify, MCISOUNDDATA* pPreview, const std::string& path)
{
    // The player may rewrite the extension in place: it gets a copy of the path.
    std::vector<char> file(path.begin(), path.end());
    // The copy gets its terminating zero so it can be passed as a C string.
    file.push_back('\0');
    if (!MciPlayFile(hNotify, pPreview, 0, file.data(), 0)) {
        ErrorMsgf("読み込み失敗！");
        return 0;
    }
    return 1;
}

void MakeBlockComboItems(cVector<cString>& items, const cVector<cEdBlock>& blocks)
{
    MakeEntryComboItems(items, blocks);
}

void MakeCharaComboItems(cVector<cString>& items, const cVector<cEdChara>& charas)
{
    MakeEntryComboItems(items, charas);
}

void MakeItemComboItems(cVector<cString>& items, const cVector<cEdItem>& entries)
{
    MakeEntryComboItems(items, entries);
}

void MakeValComboItems(cVector<cString>& items, const cVector<cEdValInfo>& variables)
{
    MakeEntryComboItems(items, variables);
}

void SetBlockComboItems(cVector<cCtrlGroup<cCtrlCombo<short>>>& groups, WORD wId, cVector<cString>& items,
                        const cVector<cEdBlock>& blocks)
{
    MakeBlockComboItems(items, blocks);
    // Without a combo box of that id the items are still rebuilt but nothing is refilled.
    if (auto* pGroup = FindCtrl(groups, wId)) pGroup->m_Ctrl.SetItemVector(&items);
}

void SetCharaComboItems(cVector<cCtrlGroup<cCtrlCombo<short>>>& groups, WORD wId, cVector<cString>& items,
                        const cVector<cEdChara>& charas)
{
    MakeCharaComboItems(items, charas);
    if (auto* pGroup = FindCtrl(groups, wId)) pGroup->m_Ctrl.SetItemVector(&items);
}

void SetItemComboItems(cVector<cCtrlGroup<cCtrlCombo<int>>>& groups, WORD wId, cVector<cString>& items,
                       const cVector<cEdItem>& entries)
{
    MakeItemComboItems(items, entries);
    if (auto* pGroup = FindCtrl(groups, wId)) pGroup->m_Ctrl.SetItemVector(&items);
}

int PlayComboSound(HWND hNotify, cVector<cCtrlGroup<cCtrlCombo<short>>>& groups, WORD wId)
{
    return PlaySelectedSound(hNotify, groups, wId);
}

int PreviewComboSound(HWND hNotify, cVector<cCtrlGroup<cCtrlCombo<int>>>& groups, WORD wId)
{
    return PlaySelectedSound(hNotify, groups, wId);
}

void MakeTextItems(cVector<cString>& items, const char* const* ppszItems)
{
    items.clear();
    // Stops at the first empty text without adding it; the array must end with one.
    for (; **ppszItems; ++ppszItems) items.push_back(cString(*ppszItems));
}

void MakeTextTable(cVector<cString>& table, const char* const* ppszItems)
{
    table.clear();
    for (;; ++ppszItems) {
        table.push_back(cString());
        // The text is stored before the check so the empty end mark is kept, e.g. {"a", "b", ""}
        // gives three entries.
        table.back().Set(*ppszItems);
        if (!**ppszItems) break;
    }
}
