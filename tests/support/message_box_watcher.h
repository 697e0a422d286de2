// Answers the message boxes that the code under test shows on this process's threads and
// records their captions and texts.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SeenMessageBox {
    std::string caption;
    std::string text;
};

class MessageBoxWatcher {
public:
    // nAnswer: the command sent to each box (IDOK, IDYES, IDNO, ...). With pszCaption only
    // boxes of that caption are answered, so that the test's own dialogs stay open. With
    // dwProcessId the boxes of that process are watched instead of this one's.
    explicit MessageBoxWatcher(int nAnswer = IDOK, const char* pszCaption = nullptr, DWORD dwProcessId = 0);
    ~MessageBoxWatcher();
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    std::vector<SeenMessageBox> Seen();

private:
    void Watch();

    int m_nAnswer;
    std::string m_caption;
    DWORD m_dwProcessId;
    std::atomic<bool> m_bStop{false};
    std::mutex m_mutex;
    std::vector<SeenMessageBox> m_seen;
    std::vector<HWND> m_answered;
    std::thread m_thread;
};
