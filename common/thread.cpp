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
        const DWORD dw = MsgWaitForMultipleObjects(1, &self.m_hRunStart, FALSE, INFINITE, QS_ALLPOSTMESSAGE);
        if (self.m_bEnding) return 0;
        if (dw == WAIT_OBJECT_0) {
            self.m_pfn(self.m_pParam);
            // What was posted for the run and not taken by it (a late WM_QUIT, a wake-up)
            // must not reach the next run.
            DropMessages();
            SetEvent(self.m_hRunEnd);
        } else {
            DropMessages();  // between runs nothing is read
        }
    }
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
    SetEvent(m_hRunStart);
    return 1;
}

int cThread::Resume()
{
    HANDLE h = m_hThread;
    if (!h) return 1;
    return ResumeThread(h) != static_cast<DWORD>(-1) ? 1 : 0;
}

int cThread::Suspend()
{
    HANDLE h = m_hThread;
    if (!h) return 1;
    return SuspendThread(h) != static_cast<DWORD>(-1) ? 1 : 0;
}

int cThread::PostThreadMsg(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return PostThreadMessageA(m_nThreadId, uMsg, wParam, lParam) ? 1 : 0;
}

void cThread::PostUntilReceived(UINT uMsg)
{
    // A run that has already ended reads nothing more: the posting stops then.
    while (RunInProgress() && !PostThreadMsg(uMsg)) Sleep(1);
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
    m_bEnding = true;
    SetEvent(m_hRunStart);
    PostThreadMsg(WM_QUIT);
    return h;
}

void cThread::Exit()
{
    if (!m_hThread) return;
    WriteDebugLogf("Exit A");
    HANDLE h = AskToEnd();
    WriteDebugLogf("Exit B");
    WriteDebugLogf("Exit C");
    int nPolls = 0;
    while (WaitForSingleObject(h, 0) == WAIT_TIMEOUT) {
        Sleep(1);
        PostThreadMsg(WM_QUIT);
        ++nPolls;
        if (m_stop == eThreadStop::TerminateAfterPolls && nPolls >= kPollsBeforeTerminate) TerminateThread(h, 0);
    }
    WriteDebugLogf("Exit D");
    CloseThread();
    WriteDebugLogf("Exit E");
}

void cThread::CloseThread()
{
    // The window thread's Exit and the owner's Wait may both find the thread ended.
    if (HANDLE h = m_hThread.exchange(nullptr)) CloseHandle(h);
    m_nThreadId = 0;
    m_bRunning = false;
    ResetEvent(m_hRunStart);
    SetEvent(m_hRunEnd);
}
