// A program started with this test program as its debugger, to see what no window or file
// shows: every thread the program starts is reported here while the program stands still,
// so whatever the test reads at that moment (a window of the program) is exact.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class DebuggedProcess {
public:
    // One thread start: the file name (lower case) of the module that holds the thread's start
    // address ("" when none does) and what the test's look at that moment gave for it.
    struct ThreadStart {
        std::string module;
        int nMark = 0;
    };
    // Runs on the debugger's thread at each thread start, the program held meanwhile: it may
    // act on the new thread (hold it with SuspendThread) or the program, and gives the mark.
    typedef std::function<int(DWORD dwProcessId, const std::string& module, HANDLE hThread)> OnThreadStart;

    // Starts the program in the folder with the command line and show command.
    DebuggedProcess(const std::string& program, const std::string& args, const std::string& folder, int nShow,
                    OnThreadStart onThreadStart);
    // Ends the program when it is still there.
    ~DebuggedProcess();
    DebuggedProcess(const DebuggedProcess&) = delete;
    DebuggedProcess& operator=(const DebuggedProcess&) = delete;

    // 0 until the program has started (or failed to: then Failed()).
    DWORD Id() const { return m_nId; }
    bool Failed() const { return m_bFailed; }
    // The exit code once the program has ended, -1 after the time-out (it is then ended).
    int WaitExit(DWORD dwTimeout);
    std::vector<ThreadStart> ThreadStarts() const;

private:
    void Run(const std::string& program, const std::string& args, const std::string& folder, int nShow);
    std::string ModuleOf(HANDLE hProcess, const void* pAddress) const;

    OnThreadStart m_onThreadStart;
    std::atomic<DWORD> m_nId{0};
    std::atomic<bool> m_bFailed{false};
    std::atomic<DWORD> m_nExitCode{0};
    HANDLE m_hEnded;  // set once the program has ended or could not start
    mutable std::mutex m_lock;
    std::vector<ThreadStart> m_starts;
    std::thread m_thread;
};
