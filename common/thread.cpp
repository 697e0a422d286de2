#include "thread.h"

#include <process.h>

#include <utility>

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

typedef std::lock_guard<std::mutex> cLockHold;
}  // namespace

cThreadHandle::~cThreadHandle()
{
    if (m_h) CloseHandle(m_h);
}

cThreadHandle& cThreadHandle::operator=(cThreadHandle&& other) noexcept
{
    std::swap(m_h, other.m_h);
    return *this;
}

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
        bool bEnding = false;
        THREADPROC pfn = nullptr;
        void* pRunParam = nullptr;
        {
            cLockHold lock(self.m_lock);
            bEnding = self.m_bEnding;
            pfn = self.m_pfn;
            pRunParam = self.m_pParam;
        }
        // A run handed over when the thread is to end is never started, but it ends all the same.
        if (!bEnding) pfn(pRunParam);
        self.EndRun();
        if (bEnding) return 0;
    }
}

void cThread::EndRun()
{
    {
        cLockHold lock(m_lock);
        if (m_run != eRun::Running) return;
        m_run = eRun::Ending;
    }
    // Posts are refused from here, and every post taken before is in the queue: what the run
    // left unread (a late WM_QUIT, a wake-up) is dropped before the end is signalled, so that
    // nothing posted for this run reaches the next.
    DropMessages();
    cLockHold lock(m_lock);
    m_run = eRun::None;
    SetEvent(m_hRunEnd);
}

bool cThread::ThreadAlive() const
{
    return m_hThread && WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT;
}

cThreadHandle cThread::HoldThread() const
{
    HANDLE h = nullptr;
    if (m_hThread &&
        !DuplicateHandle(GetCurrentProcess(), m_hThread, GetCurrentProcess(), &h, 0, FALSE, DUPLICATE_SAME_ACCESS)) {
        WriteReport("スレッドのハンドルを複製できません (%lu)", GetLastError());
        h = nullptr;
    }
    return cThreadHandle(h);
}

int cThread::Create(THREADPROC pfn, void* pParam)
{
    cLockHold lock(m_lock);
    if (m_bRefusing) return 0;
    const bool bAlive = ThreadAlive();
    if (bAlive && m_run != eRun::None) return 0;
    // A thread that was ended by force or by its owner's Exit elsewhere starts anew.
    if (m_hThread && !bAlive) ForgetThread();
    m_pfn = pfn;
    m_pParam = pParam;
    ResetEvent(m_hRunEnd);
    if (!m_hThread) {
        unsigned nId = 0;
        const uintptr_t h = _beginthreadex(nullptr, 0, ThreadProc, this, 0, &nId);
        if (!h) {
            SetEvent(m_hRunEnd);
            return 0;
        }
        m_nThreadId = nId;
        m_hThread = reinterpret_cast<HANDLE>(h);
    }
    m_run = eRun::Running;
    m_bJoinPending = true;
    SetEvent(m_hRunStart);
    return 1;
}

void cThread::RefuseRuns()
{
    cLockHold lock(m_lock);
    m_bRefusing = true;
}

void cThread::AcceptRuns()
{
    cLockHold lock(m_lock);
    m_bRefusing = false;
}

bool cThread::RunsRefused() const
{
    cLockHold lock(m_lock);
    return m_bRefusing;
}

int cThread::Resume()
{
    cLockHold lock(m_lock);
    if (!m_hThread || m_nSuspends <= 0) return 1;
    --m_nSuspends;
    return ResumeThread(m_hThread) != static_cast<DWORD>(-1) ? 1 : 0;
}

int cThread::Suspend()
{
    // Under the lock the run cannot end meanwhile: a run that has ended (or is dropping what
    // it left) is not suspended inside its own end.
    cLockHold lock(m_lock);
    if (m_run != eRun::Running || !ThreadAlive()) return 1;
    if (SuspendThread(m_hThread) == static_cast<DWORD>(-1)) return 0;
    ++m_nSuspends;
    return 1;
}

int cThread::PostThreadMsg(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cLockHold lock(m_lock);
    return m_run == eRun::Running && PostThreadMessageA(m_nThreadId, uMsg, wParam, lParam) ? 1 : 0;
}

void cThread::PostUntilReceived(UINT uMsg)
{
    for (;;) {
        {
            cLockHold lock(m_lock);
            if (m_run != eRun::Running || !ThreadAlive()) return;
            if (PostThreadMessageA(m_nThreadId, uMsg, 0, 0)) return;
        }
        Sleep(1);
    }
}

DWORD cThread::GetId() const
{
    cLockHold lock(m_lock);
    return m_nThreadId;
}

bool cThread::RunPending() const
{
    cLockHold lock(m_lock);
    return m_bJoinPending;
}

void cThread::Wait()
{
    cThreadHandle hThread;
    {
        cLockHold lock(m_lock);
        if (!m_bJoinPending) return;
        hThread = HoldThread();
    }
    HANDLE waits[2] = {m_hRunEnd, hThread.Get()};
    const DWORD dw = WaitForMultipleObjects(hThread ? 2 : 1, waits, FALSE, INFINITE);
    cLockHold lock(m_lock);
    // A thread that ended without ending its run (it was ended by force) is let go.
    if (dw != WAIT_OBJECT_0 && m_hThread && !ThreadAlive()) ForgetThread();
    m_bJoinPending = false;
}

cThreadHandle cThread::AskToEnd()
{
    cLockHold lock(m_lock);
    if (!m_hThread) return cThreadHandle();
    // Set before the thread can run again, so that a run handed over but not yet started
    // ends unstarted instead of starting.
    m_bEnding = true;
    // ResumeThread returns the count before the call: resume until it was 1 or 0.
    for (;;) {
        const DWORD nPrevious = ResumeThread(m_hThread);
        if (nPrevious == static_cast<DWORD>(-1) || nPrevious <= 1) break;
    }
    m_nSuspends = 0;
    SetEvent(m_hRunStart);
    if (m_run == eRun::Running) PostThreadMessageA(m_nThreadId, WM_QUIT, 0, 0);
    return HoldThread();
}

bool cThread::WaitForThreadEnd(const cThreadHandle& hThread, DWORD dwMs)
{
    if (!hThread) {
        // No handle of its own could be made: the owner's, looked at under the lock so that no
        // other caller closes it meanwhile.
        {
            cLockHold lock(m_lock);
            if (!ThreadAlive()) return true;
        }
        Sleep(dwMs);
        return false;
    }
    if (m_stop == eThreadStop::TerminateAfterPolls) return WaitForSingleObject(hThread.Get(), dwMs) != WAIT_TIMEOUT;
    // A loader is waited for without limit: what it sends to this thread meanwhile (a box of
    // its read) is answered, or neither would go on.
    HANDLE h = hThread.Get();
    if (MsgWaitForMultipleObjects(1, &h, FALSE, dwMs, QS_SENDMESSAGE) != WAIT_OBJECT_0 + 1)
        return WaitForSingleObject(h, 0) != WAIT_TIMEOUT;
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    return false;
}

void cThread::Exit()
{
    const cThreadHandle hThread = AskToEnd();
    {
        cLockHold lock(m_lock);
        if (!m_hThread) return;
    }
    WriteDebugLogf("Exit: asked to end");
    int nPolls = 0;
    while (!WaitForThreadEnd(hThread, 1)) {
        PostThreadMsg(WM_QUIT);
        if (m_stop == eThreadStop::TerminateAfterPolls && ++nPolls >= kPollsBeforeTerminate) {
            cLockHold lock(m_lock);
            if (hThread) TerminateThread(hThread.Get(), 0);
            else if (m_hThread) TerminateThread(m_hThread, 0);
        }
    }
    WriteDebugLogf("Exit: ended");
    cLockHold lock(m_lock);
    // The window thread's Exit and the owner's may both find the thread ended; a thread
    // started meanwhile is left alone.
    if (m_hThread && !ThreadAlive()) ForgetThread();
}

void cThread::ForgetThread()
{
    CloseHandle(m_hThread);
    m_hThread = nullptr;
    m_nThreadId = 0;
    m_run = eRun::None;
    m_bJoinPending = false;
    m_bEnding = false;
    m_nSuspends = 0;
    ResetEvent(m_hRunStart);
    SetEvent(m_hRunEnd);
}
