#include "thread.h"

#include <process.h>

#include "report.h"

namespace {
// Polls of 1 ms after which a thread that ignores WM_QUIT is terminated.
const int kPollsBeforeTerminate = 200;

void DropMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
}
}  // namespace

cThread::cThread(eThreadStop stop)
    : m_stop(stop), m_hRunStart(CreateEventA(nullptr, FALSE, FALSE, nullptr)),
      m_hRunEnd(CreateEventA(nullptr, TRUE, TRUE, nullptr))
{
}

cThread::~cThread()
{
    Exit();
    CloseHandle(m_hRunStart);
    CloseHandle(m_hRunEnd);
}

unsigned __stdcall cThread::ThreadProc(void* pParam)
{
    cThread& self = *static_cast<cThread*>(pParam);
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the message queue exists from the start
    for (;;) {
        WaitForSingleObject(self.m_hRunStart, INFINITE);
        if (self.m_bEnding) return 0;
        self.m_pfn(self.m_pParam);
        self.EndRun();
    }
}

void cThread::EndRun()
{
    // From here posts are refused; one already past the check is waited for. What the run
    // left unread (a late WM_QUIT, a wake-up) is then dropped, before the end is signalled,
    // so that nothing posted for this run reaches the next.
    m_bTakesPosts = false;
    while (m_nPostsInFlight) SwitchToThread();
    DropMessages();
    SetEvent(m_hRunEnd);
}

bool cThread::RunInProgress() const
{
    return m_bRunning && m_hThread && WaitForSingleObject(m_hRunEnd, 0) == WAIT_TIMEOUT &&
           WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT;
}

int cThread::Create(THREADPROC pfn, void* pParam)
{
    if (RunInProgress()) return 0;
    // A thread that was ended by force or by its owner's Exit elsewhere starts anew.
    if (m_hThread && WaitForSingleObject(m_hThread, 0) != WAIT_TIMEOUT) CloseThread();
    m_pfn = pfn;
    m_pParam = pParam;
    ResetEvent(m_hRunEnd);
    if (!m_hThread) {
        m_bEnding = false;
        unsigned nId = 0;
        const uintptr_t h = _beginthreadex(nullptr, 0, ThreadProc, this, 0, &nId);
        if (!h) {
            SetEvent(m_hRunEnd);
            return 0;
        }
        m_nThreadId = nId;
        m_hThread = reinterpret_cast<HANDLE>(h);
    }
    m_bRunning = true;
    m_bTakesPosts = true;
    SetEvent(m_hRunStart);
    return 1;
}

int cThread::Resume()
{
    HANDLE h = m_hThread;
    if (!h || m_nSuspends <= 0) return 1;
    --m_nSuspends;
    return ResumeThread(h) != static_cast<DWORD>(-1) ? 1 : 0;
}

int cThread::Suspend()
{
    if (!RunInProgress()) return 1;
    if (SuspendThread(m_hThread) == static_cast<DWORD>(-1)) return 0;
    ++m_nSuspends;
    return 1;
}

int cThread::PostThreadMsg(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The post counts as in flight before the run is looked at: the run's end then either
    // sees it and waits for it, or has already refused it (both sides are sequentially
    // consistent).
    ++m_nPostsInFlight;
    const bool bPosted = m_bTakesPosts && PostThreadMessageA(m_nThreadId, uMsg, wParam, lParam);
    --m_nPostsInFlight;
    return bPosted ? 1 : 0;
}

void cThread::PostUntilReceived(UINT uMsg)
{
    // A run that has already ended takes nothing more: the posting stops then.
    while (!PostThreadMsg(uMsg) && m_bTakesPosts) Sleep(1);
}

void cThread::Wait()
{
    if (!m_bRunning) return;
    HANDLE h = m_hThread;
    if (h) {
        HANDLE waits[2] = {m_hRunEnd, h};
        if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0) CloseThread();
    }
    m_bRunning = false;
}

HANDLE cThread::AskToEnd()
{
    HANDLE h = m_hThread;
    if (!h) return nullptr;
    // ResumeThread returns the count before the call: resume until it was 1 or 0.
    for (;;) {
        const DWORD nPrevious = ResumeThread(h);
        if (nPrevious == static_cast<DWORD>(-1) || nPrevious <= 1) break;
    }
    m_nSuspends = 0;
    m_bEnding = true;
    SetEvent(m_hRunStart);
    PostThreadMsg(WM_QUIT);
    return h;
}

void cThread::Exit()
{
    if (!m_hThread) return;
    WriteDebugLogf("Exit: asked to end");
    HANDLE h = AskToEnd();
    int nPolls = 0;
    while (WaitForSingleObject(h, 1) == WAIT_TIMEOUT) {
        PostThreadMsg(WM_QUIT);
        ++nPolls;
        if (m_stop == eThreadStop::TerminateAfterPolls && nPolls >= kPollsBeforeTerminate) TerminateThread(h, 0);
    }
    WriteDebugLogf("Exit: ended");
    CloseThread();
}

void cThread::CloseThread()
{
    // The window thread's Exit and the owner's Wait may both find the thread ended.
    if (HANDLE h = m_hThread.exchange(nullptr)) CloseHandle(h);
    m_nThreadId = 0;
    m_bRunning = false;
    m_bTakesPosts = false;
    m_nSuspends = 0;
    ResetEvent(m_hRunStart);
    SetEvent(m_hRunEnd);
}
