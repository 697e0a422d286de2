/*
 * Runs the program under a debugger loop on a thread of its own, which is the thread that creates
 * the process and so the one that receives its debug events. Run takes events until the exit event
 * and records each thread start, with the module that holds its start address and the callback's
 * mark, in m_starts under m_lock. The id, failure flag and exit code are atomics read from the
 * test's thread. m_hEnded is set on every path out of Run, and WaitExit and the destructor wait on
 * it.
 */
#include "debugged_process.h"

#include <psapi.h>

#include <algorithm>
#include <cctype>

// m_thread is the last member, so the callback and m_hEnded exist before Run starts; the strings
// are copied into the lambda, so Run's references outlive this constructor.
DebuggedProcess::DebuggedProcess(const std::string& program, const std::string& args, const std::string& folder,
                                 int nShow, OnThreadStart onThreadStart)
    : m_onThreadStart(std::move(onThreadStart)), m_hEnded(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
      m_thread([=] { Run(program, args, folder, nShow); })
{
}

DebuggedProcess::~DebuggedProcess()
{
    // A zero wait ends a program still running, so the join below is sure to return.
    WaitExit(0);
    m_thread.join();
    CloseHandle(m_hEnded);
}

int DebuggedProcess::WaitExit(DWORD dwTimeout)
{
    // m_bFailed is true when the process could not be created or a debug event could not be waited
    // for.
    if (WaitForSingleObject(m_hEnded, dwTimeout) == WAIT_OBJECT_0) return m_bFailed ? -1 : static_cast<int>(m_nExitCode);
    // The debugger's thread takes the program's end and then ends too.
    if (HANDLE hProcess = OpenProcess(PROCESS_TERMINATE, FALSE, m_nId)) {
        // The termination arrives in Run as the exit event, which ends its loop and sets m_hEnded
        // for the wait below.
        TerminateProcess(hProcess, 99);
        CloseHandle(hProcess);
    }
    WaitForSingleObject(m_hEnded, INFINITE);
    return -1;
}

std::vector<DebuggedProcess::ThreadStart> DebuggedProcess::ThreadStarts() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_starts;
}

std::string DebuggedProcess::ModuleOf(HANDLE hProcess, const void* pAddress) const
{
    HMODULE ahModules[512];
    DWORD cbNeeded = 0;
    // When the program has more than 512 modules, cbNeeded exceeds the buffer and only the first
    // 512 are searched: 600 modules give nModules = 512.
    if (!EnumProcessModules(hProcess, ahModules, sizeof(ahModules), &cbNeeded)) return "";
    const DWORD nModules = std::min<DWORD>(cbNeeded / sizeof(HMODULE), 512);
    const auto address = reinterpret_cast<ULONG_PTR>(pAddress);
    for (DWORD i = 0; i < nModules; ++i) {
        MODULEINFO info = {};
        if (!GetModuleInformation(hProcess, ahModules[i], &info, sizeof(info))) continue;
        const auto base = reinterpret_cast<ULONG_PTR>(info.lpBaseOfDll);
        // The image covers [base, base + SizeOfImage), with its end excluded.
        if (address < base || address >= base + info.SizeOfImage) continue;
        char szName[MAX_PATH] = "";
        GetModuleBaseNameA(hProcess, ahModules[i], szName, MAX_PATH);
        std::string name = szName;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        return name;
    }
    return "";
}

void DebuggedProcess::Run(const std::string& program, const std::string& args, const std::string& folder, int nShow)
{
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = static_cast<WORD>(nShow);
    // The program is quoted so a path with spaces stays the first argument; args follow after one
    // space, only when not empty.
    std::string cmd = "\"" + program + "\"" + (args.empty() ? "" : " " + args);
    PROCESS_INFORMATION pi = {};
    // CreateProcessA takes the command line as a writable buffer, hence the non-const string.
    if (!CreateProcessA(program.c_str(), &cmd[0], nullptr, nullptr, FALSE, DEBUG_ONLY_THIS_PROCESS, nullptr,
                        folder.c_str(), &si, &pi)) {
        m_bFailed = true;
        SetEvent(m_hEnded);
        return;
    }
    // Id() reads 0 until this store, after the process exists.
    m_nId = pi.dwProcessId;
    for (bool bEnded = false; !bEnded;) {
        DEBUG_EVENT ev = {};
        if (!WaitForDebugEvent(&ev, INFINITE)) {
            m_bFailed = true;
            break;
        }
        DWORD dwContinue = DBG_CONTINUE;
        switch (ev.dwDebugEventCode) {
        case CREATE_PROCESS_DEBUG_EVENT:
            // The debugger receives these image file handles and nothing here reads them.
            if (ev.u.CreateProcessInfo.hFile) CloseHandle(ev.u.CreateProcessInfo.hFile);
            break;
        case LOAD_DLL_DEBUG_EVENT:
            if (ev.u.LoadDll.hFile) CloseHandle(ev.u.LoadDll.hFile);
            break;
        case CREATE_THREAD_DEBUG_EVENT: {
            ThreadStart start;
            // The whole program stands still until ContinueDebugEvent, so the callback sees it as
            // at this thread's start.
            start.module = ModuleOf(pi.hProcess, reinterpret_cast<const void*>(ev.u.CreateThread.lpStartAddress));
            start.nMark = m_onThreadStart ? m_onThreadStart(pi.dwProcessId, start.module, ev.u.CreateThread.hThread) : 0;
            // Only the append is locked, so ThreadStarts always copies a whole vector.
            std::lock_guard<std::mutex> lock(m_lock);
            m_starts.push_back(start);
            break;
        }
        case EXCEPTION_DEBUG_EVENT:
            // The program's own exceptions go to its own handlers; only breakpoints (the
            // loader's first one) are the debugger's.
            if (ev.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT) dwContinue = DBG_EXCEPTION_NOT_HANDLED;
            break;
        case EXIT_PROCESS_DEBUG_EVENT:
            m_nExitCode = ev.u.ExitProcess.dwExitCode;
            bEnded = true;
            break;
        default: break;
        }
        // Every event, the exit one included, is continued; the program stays stopped until then.
        ContinueDebugEvent(ev.dwProcessId, ev.dwThreadId, dwContinue);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    // Set last, after the exit code is stored, so a waiter that wakes reads it.
    SetEvent(m_hEnded);
}
