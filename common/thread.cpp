#include "thread.h"

#include <process.h>

#include "report.h"

namespace {
// Polls of 1 ms after which a thread that ignores WM_QUIT is terminated.
const int kPollsBeforeTerminate = 200;
}  // namespace

int cThread::Create(THREADPROC pfn, void* pParam)
{
    unsigned nId = 0;
    const uintptr_t h = _beginthreadex(nullptr, 0, pfn, pParam, 0, &nId);
    if (!h) return 0;
    m_hThread = reinterpret_cast<HANDLE>(h);
    m_nThreadId = nId;
    return 1;
}

int cThread::Resume()
{
    if (!m_hThread) return 1;
    return ResumeThread(m_hThread) != static_cast<DWORD>(-1) ? 1 : 0;
}

int cThread::Suspend()
{
    if (!m_hThread) return 1;
    return SuspendThread(m_hThread) != static_cast<DWORD>(-1) ? 1 : 0;
}

int cThread::PostThreadMsg(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return PostThreadMessageA(m_nThreadId, uMsg, wParam, lParam) ? 1 : 0;
}

void cThread::PostUntilReceived(UINT uMsg)
{
    // A thread that has already ended never gets a queue: the posting stops then.
    while (m_hThread && WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT && !PostThreadMsg(uMsg)) Sleep(1);
}

void cThread::Wait()
{
    if (!m_hThread) return;
    while (WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT) Sleep(1);
    CloseThread();
}

void cThread::Exit()
{
    if (!m_hThread) return;
    // ResumeThread returns the count before the call: resume until it was 1 or 0.
    for (;;) {
        const DWORD nPrevious = ResumeThread(m_hThread);
        if (nPrevious == static_cast<DWORD>(-1) || nPrevious <= 1) break;
    }
    WriteDebugLogf("Exit A");
    PostThreadMsg(WM_QUIT);
    WriteDebugLogf("Exit B");
    WriteDebugLogf("Exit C");
    int nPolls = 0;
    while (WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT) {
        Sleep(1);
        PostThreadMsg(WM_QUIT);
        ++nPolls;
        if (m_stop == eThreadStop::TerminateAfterPolls && nPolls >= kPollsBeforeTerminate) {
            TerminateThread(m_hThread, 0);
        }
    }
    WriteDebugLogf("Exit D");
    CloseThread();
    WriteDebugLogf("Exit E");
}

void cThread::CloseThread()
{
    CloseHandle(m_hThread);
    m_hThread = nullptr;
    m_nThreadId = 0;
}
