// Answers the message boxes that the code under test shows on this process's threads and
// records their captions and texts.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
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
    // boxes of that caption are answered, so that the test's own dialogs stay open.
    explicit MessageBoxWatcher(int nAnswer = IDOK, const char* pszCaption = nullptr);
    // Watches the dialogs of another process: answerFor gives the command for a caption, 0
    // to leave that window alone (it is then not recorded either).
    MessageBoxWatcher(DWORD dwProcessId, std::function<int(const std::string& caption)> answerFor);
    ~MessageBoxWatcher();
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    std::vector<SeenMessageBox> Seen();
    // Every box answered so far has closed: input sent now reaches the windows behind them.
    bool AnsweredClosed();

private:
    void Watch();

    DWORD m_dwProcessId;
    std::function<int(const std::string& caption)> m_answerFor;
    std::atomic<bool> m_bStop{false};
    std::mutex m_mutex;
    std::vector<SeenMessageBox> m_seen;
    std::vector<HWND> m_answered;
    std::thread m_thread;
};
