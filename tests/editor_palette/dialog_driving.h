// Plays the user's part in the modal dialogs that a command of the code under test opens:
// a timer waits for the window of the next step's caption and acts on it. The helpers act on
// dialog controls as a user would (commands as the controls send them) and read them back.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct STEP {
    std::string caption;  // the window the step acts on
    std::function<void(HWND)> act;
};

class ModalScript {
public:
    explicit ModalScript(std::vector<STEP> steps) : m_steps(std::move(steps))
    {
        s_pScript = this;
        m_nTimer = SetTimer(nullptr, 0, 15, &ModalScript::Tick);
    }
    ~ModalScript()
    {
        KillTimer(nullptr, m_nTimer);
        s_pScript = nullptr;
    }
    size_t Done() const { return m_nNext; }
    const std::vector<std::string>& Seen() const { return m_seen; }

private:
    static BOOL CALLBACK Find(HWND hWnd, LPARAM lParam)
    {
        auto* pFound = reinterpret_cast<std::pair<std::string, HWND>*>(lParam);
        char szCaption[128] = "";
        GetWindowTextA(hWnd, szCaption, sizeof(szCaption));
        if (IsWindowVisible(hWnd) && IsWindowEnabled(hWnd) && pFound->first == szCaption) pFound->second = hWnd;
        return TRUE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        ModalScript* p = s_pScript;
        if (!p || p->m_nNext >= p->m_steps.size()) return;
        std::pair<std::string, HWND> found(p->m_steps[p->m_nNext].caption, nullptr);
        EnumThreadWindows(GetCurrentThreadId(), &ModalScript::Find, reinterpret_cast<LPARAM>(&found));
        if (!found.second) return;
        const STEP& step = p->m_steps[p->m_nNext++];
        p->m_seen.push_back(step.caption);
        step.act(found.second);  // may run a nested modal dialog, played by later ticks
    }

    static inline ModalScript* s_pScript = nullptr;
    std::vector<STEP> m_steps;
    size_t m_nNext = 0;
    UINT_PTR m_nTimer = 0;
    std::vector<std::string> m_seen;
};

inline void Command(HWND hDlg, WORD wId, WORD wCode)
{
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(wId, wCode), reinterpret_cast<LPARAM>(GetDlgItem(hDlg, wId)));
}
inline void Click(HWND hDlg, WORD wId)
{
    Command(hDlg, wId, BN_CLICKED);
}
inline void Type(HWND hDlg, WORD wId, const char* pszText)
{
    SetDlgItemTextA(hDlg, wId, pszText);
}
inline void Choose(HWND hDlg, WORD wId, int nPos)
{
    SendDlgItemMessageA(hDlg, wId, CB_SETCURSEL, static_cast<WPARAM>(nPos), 0);
    Command(hDlg, wId, CBN_SELCHANGE);
}
inline void Tick(HWND hDlg, WORD wId, bool bOn)
{
    SendDlgItemMessageA(hDlg, wId, BM_SETCHECK, bOn ? BST_CHECKED : BST_UNCHECKED, 0);
    Click(hDlg, wId);
}
inline bool Enabled(HWND hDlg, WORD wId)
{
    return IsWindowEnabled(GetDlgItem(hDlg, wId)) != 0;
}
inline bool Checked(HWND hDlg, WORD wId)
{
    return SendDlgItemMessageA(hDlg, wId, BM_GETCHECK, 0, 0) == BST_CHECKED;
}
inline std::string Text(HWND hDlg, WORD wId)
{
    char sz[256] = "";
    GetDlgItemTextA(hDlg, wId, sz, sizeof(sz));
    return sz;
}
inline std::vector<std::string> ComboItems(HWND hDlg, WORD wId)
{
    std::vector<std::string> items;
    const int n = static_cast<int>(SendDlgItemMessageA(hDlg, wId, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        char sz[256] = "";
        SendDlgItemMessageA(hDlg, wId, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(sz));
        items.push_back(sz);
    }
    return items;
}
inline std::vector<std::string> ListRows(HWND hDlg, WORD wId)
{
    std::vector<std::string> rows;
    const int n = static_cast<int>(SendDlgItemMessageA(hDlg, wId, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        char sz[512] = "";
        SendDlgItemMessageA(hDlg, wId, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(sz));
        rows.push_back(sz);
    }
    return rows;
}
// OK and Cancel of every page.
inline void Ok(HWND hDlg)
{
    Click(hDlg, 1000);
}
inline void Cancel(HWND hDlg)
{
    Click(hDlg, 1001);
}

