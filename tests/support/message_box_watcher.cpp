/*
 * A thread polls every 50 ms for visible dialog-class windows of the watched process, tool windows
 * excepted. It asks the answer function about each new caption and posts the chosen command as a
 * button click. An answered box's handle goes into m_answered, and its caption and longest static
 * text into m_seen, both under m_mutex, which Seen and AnsweredClosed read. The destructor sets
 * m_bStop and joins, so it waits for the current pass and pause.
 */
#include "message_box_watcher.h"

#include <algorithm>

#include "window_search.h"

namespace {

// The longest static text of the box is its message.
BOOL CALLBACK LongestStatic(HWND hWnd, LPARAM lParam)
{
    // lParam carries the text found so far; each longer static replaces it, and texts over 4095
    // characters are cut.
    std::string* pText = reinterpret_cast<std::string*>(lParam);
    char szClass[16] = {};
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (lstrcmpiA(szClass, "Static") != 0) return TRUE;
    char szText[4096] = {};
    GetWindowTextA(hWnd, szText, sizeof(szText));
    if (strlen(szText) > pText->size()) *pText = szText;
    return TRUE;
}

}  // namespace

MessageBoxWatcher::MessageBoxWatcher(int nAnswer, const char* pszCaption)
    : MessageBoxWatcher(GetCurrentProcessId(), [nAnswer, caption = std::string(pszCaption ? pszCaption : "")](
                                                   const std::string& seen) { return caption.empty() || seen == caption ? nAnswer : 0; })
{
}

MessageBoxWatcher::MessageBoxWatcher(DWORD dwProcessId, std::function<int(const std::string& caption)> answerFor)
    : m_dwProcessId(dwProcessId), m_answerFor(std::move(answerFor)), m_thread([this] { Watch(); })
{
}

MessageBoxWatcher::~MessageBoxWatcher()
{
    m_bStop = true;
    m_thread.join();
}

std::vector<SeenMessageBox> MessageBoxWatcher::Seen()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_seen;
}

bool MessageBoxWatcher::AnsweredClosed()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A handle that is no longer a window counts as closed.
    return std::none_of(m_answered.begin(), m_answered.end(), [](HWND hBox) { return IsWindow(hBox) != FALSE; });
}

void MessageBoxWatcher::Watch()
{
    while (!m_bStop) {
        for (HWND hBox : FindTopLevelWindows(m_dwProcessId, "#32770")) {
            // A tool window (the Editor's group strip) is never a message box.
            if (!IsWindowVisible(hBox) || (GetWindowLongA(hBox, GWL_EXSTYLE) & WS_EX_TOOLWINDOW)) continue;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // continue leaves the block, so the lock is dropped before the next box.
                if (std::find(m_answered.begin(), m_answered.end(), hBox) != m_answered.end()) continue;
            }
            // The caption is read without a message to the window's thread: that thread may be
            // waiting for this one (in Seen() or in the destructor).
            SeenMessageBox seen;
            WCHAR szWide[256] = {};
            InternalGetWindowText(hBox, szWide, 256);
            char szCaption[512] = {};
            // Converted with the fixed code page 932, not the machine's ANSI page, so a caption
            // gives the same bytes on every locale.
            WideCharToMultiByte(932, 0, szWide, -1, szCaption, sizeof(szCaption), nullptr, nullptr);
            seen.caption = szCaption;
            const int nAnswer = m_answerFor(seen.caption);
            // A box left alone is not remembered, so it is asked about again on the next pass.
            if (!nAnswer) continue;
            EnumChildWindows(hBox, LongestStatic, reinterpret_cast<LPARAM>(&seen.text));
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_seen.push_back(seen);
                m_answered.push_back(hBox);
            }
            // Posted, not sent, so the watcher never waits on the box's thread; the id with
            // BN_CLICKED is what a click on that button gives its dialog.
            PostMessageA(hBox, WM_COMMAND, MAKEWPARAM(nAnswer, BN_CLICKED), 0);
        }
        Sleep(50);
    }
}
