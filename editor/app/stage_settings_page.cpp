/*
 * The base WndProc handles each message first. Afterwards, activating a page refreshes its
 * enables, WM_CLOSE ends it with 0, and every command after set-up refreshes the enables and tells
 * the sheet that the page changed.
 */
#include "stage_settings_page.h"

#include <commctrl.h>

LRESULT cStageSettingsPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == PSN_SETACTIVE) UpdateEnables();
    if (uMsg == WM_CLOSE) {
        End(0);
        return TRUE;
    }
    return result;
}

void cStageSettingsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    if (!m_bInitialised) return;
    if (GetChangedCtrlId(wParam)) UpdateEnables();
    if (m_hSheet) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}
