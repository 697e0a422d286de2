// One worker thread of a program. Each Create hands the thread a function to run (a run);
// the owner suspends, resumes, joins (Wait) or stops (Exit) it. A run is asked to quit with
// WM_QUIT to the thread's message queue.
//
// What is posted through the class reaches the run it was posted for and no other: posts are
// taken only from Create until the run has ended, and what the run left unread is dropped
// before its end is signalled. Between runs the thread reads no messages. A run ends when its
// function returns, when the thread is asked to end before it started the run, or when the
// thread is ended.
//
// The thread is kept between runs and only Exit ends it: the platform's drawing gives every
// thread that draws a context of its own, freed only with the display device, so a new thread
// for every pause of the stage would grow the process by megabytes each time.
#pragma once

#include <windows.h>

#include <mutex>

// A handle of its own to a thread, to wait on: it stays that thread's until it is let go,
// whatever the thread's owner does meanwhile (the owner closes its handle when it forgets
// the thread, and the value may then name another object).
class cThreadHandle {
public:
    cThreadHandle() = default;
    explicit cThreadHandle(HANDLE h) : m_h(h) {}
    ~cThreadHandle();
    cThreadHandle(cThreadHandle&& other) noexcept : m_h(other.m_h) { other.m_h = nullptr; }
    cThreadHandle& operator=(cThreadHandle&& other) noexcept;
    cThreadHandle(const cThreadHandle&) = delete;
    cThreadHandle& operator=(const cThreadHandle&) = delete;

    HANDLE Get() const { return m_h; }
    explicit operator bool() const { return m_h != nullptr; }

private:
    HANDLE m_h = nullptr;
};

// How Exit ends a thread that does not quit when asked.
enum class eThreadStop {
    // Terminated from the 200th poll of 1 ms on (threads that only run their own loop).
    TerminateAfterPolls,
    // Waited for without limit, answering what is sent to the waiting thread: a thread that
    // reads files (the stage loader) is never terminated, since it may hold a file or the C
    // runtime's locks.
    WaitForEnd,
};

class cThread {
public:
    typedef unsigned(__stdcall* THREADPROC)(void*);

    explicit cThread(eThreadStop stop = eThreadStop::TerminateAfterPolls);
    ~cThread();
    cThread(const cThread&) = delete;
    cThread& operator=(const cThread&) = delete;

    // Runs pfn(pParam) at once on the thread, which is started first when there is none;
    // 0 when the thread cannot be started, a run is still in progress or runs are refused.
    int Create(THREADPROC pfn, void* pParam);
    // From RefuseRuns until AcceptRuns, Create hands over no run: a program that closes stops
    // its workers while one of them may still hand another a run.
    void RefuseRuns();
    void AcceptRuns();
    bool RunsRefused() const;
    // Suspends the thread while a run is in progress (an idle thread waits on an event and
    // holds nothing); Resume undoes one such Suspend. 1 when there was nothing to do or the
    // call succeeded.
    int Resume();
    int Suspend();
    // Waits until the run has ended (or the thread was ended). No time-out.
    void Wait();
    // Resumes the thread fully, asks the run and the thread to quit, waits for the thread's
    // end (see eThreadStop) and, once it has ended, forgets it (a thread that another caller
    // started meanwhile is kept).
    void Exit();
    // Exit's request without the wait: the thread ends once its run has returned, and a run
    // handed over but not yet started ends unstarted. A handle of the thread to wait on, null
    // when there is no thread.
    cThreadHandle AskToEnd();

    // Posts to the current run: 1 when the message was queued for it; 0 when no run is in
    // progress or the thread has no message queue yet.
    int PostThreadMsg(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);
    // Posts uMsg until the thread's message queue exists (Sleep(1) between tries); nothing
    // when no run is in progress or it has ended.
    void PostUntilReceived(UINT uMsg);

    DWORD GetId() const;
    // From Create until Wait or Exit.
    bool RunPending() const;
    // Signalled once the current run has ended.
    HANDLE RunEndHandle() const { return m_hRunEnd; }

private:
    enum class eRun {
        None,     // no run: posts are refused and a new run may be handed over
        Running,  // from Create until the run has ended: posts reach the run
        Ending,   // the run has ended and its leftovers are being dropped
    };
    static unsigned __stdcall ThreadProc(void* pParam);
    // Every way out of a run on the thread goes here.
    void EndRun();
    // One look of Exit's wait, of at most dwMs: true once the thread has ended.
    bool WaitForThreadEnd(const cThreadHandle& hThread, DWORD dwMs);
    // The lock is held for these three.
    bool ThreadAlive() const;
    cThreadHandle HoldThread() const;
    // Closes the thread's handle and clears every state of it and its run.
    void ForgetThread();

    eThreadStop m_stop;
    HANDLE m_hRunStart;  // auto-reset: a run was handed over, or the thread is to end
    HANDLE m_hRunEnd;    // manual reset: the run has ended
    THREADPROC m_pfn = nullptr;
    void* m_pParam = nullptr;

    // The owner, the window thread and the thread itself meet here: everything below is read
    // and written under it, and a post is made under it, so that the run's end and a post
    // (or a Suspend) never cross.
    mutable std::mutex m_lock;
    eRun m_run = eRun::None;
    bool m_bJoinPending = false;  // from Create until Wait or Exit
    bool m_bEnding = false;       // the thread is to end
    bool m_bRefusing = false;     // Create hands over no run
    int m_nSuspends = 0;          // Suspends not yet undone by Resume
    DWORD m_nThreadId = 0;
    HANDLE m_hThread = nullptr;
};
