// One worker thread of a program: started with a thread function, suspended, resumed,
// joined, and stopped by asking it to quit (WM_QUIT to its message queue).
#pragma once

#include <windows.h>

// How Exit ends a thread that does not quit when asked.
enum class eThreadStop {
    // Terminated from the 200th poll of 1 ms on (threads that only run their own loop).
    TerminateAfterPolls,
    // Waited for without limit: a thread that reads files (the stage loader) is never
    // terminated, since it may hold a file or the C runtime's locks.
    WaitForEnd,
};

class cThread {
public:
    typedef unsigned(__stdcall* THREADPROC)(void*);

    explicit cThread(eThreadStop stop = eThreadStop::TerminateAfterPolls) : m_stop(stop) {}
    ~cThread() { Exit(); }
    cThread(const cThread&) = delete;
    cThread& operator=(const cThread&) = delete;

    // Starts pfn(pParam) at once; 0 when the thread cannot be started.
    int Create(THREADPROC pfn, void* pParam);
    // 1 when there is no thread or the call succeeded.
    int Resume();
    int Suspend();
    // Waits until the thread has ended, then closes its handle. No time-out.
    void Wait();
    // Resumes the thread fully, asks it to quit, waits for it (see eThreadStop), closes it.
    void Exit();

    // 1 when a posted message arrived (the thread has a message queue).
    int PostThreadMsg(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);
    // Posts uMsg until the thread's message queue exists (Sleep(1) between tries); nothing
    // when there is no thread or it has ended.
    void PostUntilReceived(UINT uMsg);

    DWORD GetId() const { return m_nThreadId; }
    HANDLE GetHandle() const { return m_hThread; }

private:
    void CloseThread();

    eThreadStop m_stop;
    unsigned m_nThreadId = 0;
    HANDLE m_hThread = nullptr;
};
