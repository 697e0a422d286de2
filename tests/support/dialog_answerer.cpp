#include "dialog_answerer.h"

#include "bounded_send.h"
#include "window_search.h"

namespace {

const int kFileNameCombo = 0x47C;  // the file-name box of an explorer-style dialog
const int kFileNameEdit = 0x480;

std::string ItemText(HWND hDlg, int nId)
{
    char szText[MAX_PATH] = "";
    GetDlgItemTextA(hDlg, nId, szText, MAX_PATH);
    return szText;
}

}  // namespace

DialogAnswerer::DialogAnswerer(std::string name) : m_name(std::move(name)), m_thread([this] { Run(); }) {}

DialogAnswerer::~DialogAnswerer() { m_thread.join(); }

std::string DialogAnswerer::Title()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_title;
}

std::string DialogAnswerer::ProposedName()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_proposed;
}

void DialogAnswerer::Run()
{
    // A dialog is shown once its set-up is over: its title and proposed name are there. The
    // bound only ends a wait for a dialog that never comes.
    const DWORD dwEnd = GetTickCount() + 45000;
    while (static_cast<LONG>(dwEnd - GetTickCount()) > 0) {
        for (HWND hDlg : FindTopLevelWindows(GetCurrentProcessId(), "#32770")) {
            if (!IsWindowVisible(hDlg)) continue;
            // What the dialog posted to itself while it opened is done too.
            WaitQueueHandled(hDlg);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                char szTitle[256] = "";
                GetWindowTextA(hDlg, szTitle, sizeof(szTitle));
                m_title = szTitle;
                const bool bCombo = GetDlgItem(hDlg, kFileNameCombo) != nullptr;
                m_proposed = ItemText(hDlg, bCombo ? kFileNameCombo : kFileNameEdit);
            }
            if (m_name.empty()) {
                PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
            } else {
                if (!SetDlgItemTextA(hDlg, kFileNameCombo, m_name.c_str()))
                    SetDlgItemTextA(hDlg, kFileNameEdit, m_name.c_str());
                PostMessageA(hDlg, WM_COMMAND, IDOK, 0);
            }
            m_bAnswered = true;
            return;
        }
        Sleep(20);
    }
}
