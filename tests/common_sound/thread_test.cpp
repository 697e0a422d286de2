#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "thread.h"
#include "wait_until.h"

namespace {

struct WorkerState {
    std::atomic<int> nStarted{0};
    std::atomic<int> nFinished{0};
    int nBusyMs = 0;  // work after WM_APP during which the queue is not read
};

// A well-behaved worker: a message loop that starts on WM_APP and returns on WM_QUIT.
unsigned __stdcall LoopWorker(void* p)
{
    auto* state = static_cast<WorkerState*>(p);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_APP) {
            state->nStarted = 1;
            Sleep(state->nBusyMs);
        }
    }
    state->nFinished = 1;
    return 0;
}

// A worker that never reads its queue.
unsigned __stdcall DeafWorker(void* p)
{
    auto* state = static_cast<WorkerState*>(p);
    state->nStarted = 1;
    for (;;) Sleep(5);
}

// The worker's WM_APP taken; a worker that never takes it fails the test.
bool Started(const WorkerState& state)
{
    return WaitUntil([&] { return state.nStarted != 0; }, 30000);
}

}  // namespace

TEST(Thread, ExitWithoutThreadReturnsAtOnce)
{
    cThread thread;
    thread.Exit();
    EXPECT_FALSE(thread.RunPending());
    EXPECT_EQ(thread.Resume(), 1);
    EXPECT_EQ(thread.Suspend(), 1);
}

TEST(Thread, StartedByPostingUntilTheQueueExistsAndQuitsOnExit)
{
    WorkerState state;
    cThread thread;
    ASSERT_EQ(thread.Create(LoopWorker, &state), 1);
    thread.PostUntilReceived(WM_APP);
    ASSERT_TRUE(Started(state));
    thread.Exit();
    EXPECT_EQ(state.nFinished, 1);
    EXPECT_FALSE(thread.RunPending());
}

TEST(Thread, ExitResumesAThreadSuspendedTwice)
{
    WorkerState state;
    cThread thread;
    ASSERT_EQ(thread.Create(LoopWorker, &state), 1);
    thread.PostUntilReceived(WM_APP);
    ASSERT_TRUE(Started(state));
    ASSERT_EQ(thread.Suspend(), 1);
    ASSERT_EQ(thread.Suspend(), 1);
    thread.Exit();
    EXPECT_EQ(state.nFinished, 1) << "the worker returned by itself, not terminated";
}

TEST(Thread, WorkerThatIgnoresQuitIsTerminatedAfterThePolls)
{
    WorkerState state;
    cThread thread;
    ASSERT_EQ(thread.Create(DeafWorker, &state), 1);
    ASSERT_TRUE(Started(state));
    thread.Exit();
    EXPECT_FALSE(thread.RunPending());
    EXPECT_EQ(state.nFinished, 0);
}

TEST(Thread, LoaderThreadIsWaitedForUntilItsWorkEnds)
{
    WorkerState state;
    state.nBusyMs = 600;  // longer than the 200 polls of the other rule
    cThread thread(eThreadStop::WaitForEnd);
    ASSERT_EQ(thread.Create(LoopWorker, &state), 1);
    thread.PostUntilReceived(WM_APP);
    ASSERT_TRUE(Started(state));
    thread.Exit();
    EXPECT_EQ(state.nFinished, 1);
    EXPECT_FALSE(thread.RunPending());
}

namespace {

constexpr UINT kMsgAsk = WM_APP + 1;

// A loader's run that does not take its request to quit: once woken it sends to a window of
// the thread that stops it (as a read that reports to the window thread) and keeps the answer.
struct Sender {
    HWND hTo = nullptr;
    std::atomic<bool> bSending{false};
    std::atomic<LRESULT> nAnswer{0};
};

unsigned __stdcall SendingWorker(void* p)
{
    auto* sender = static_cast<Sender*>(p);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0 && msg.message != WM_APP) {
    }
    DWORD_PTR nAnswer = 0;
    sender->bSending = true;
    // Bounded only so that a stop that answers nothing fails the test instead of hanging it.
    if (SendMessageTimeoutA(sender->hTo, kMsgAsk, 0, 0, SMTO_NORMAL, 30000, &nAnswer))
        sender->nAnswer = static_cast<LRESULT>(nAnswer);
    return 0;
}

LRESULT CALLBACK AnsweringProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return uMsg == kMsgAsk ? 42 : DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

}  // namespace

TEST(Thread, LoaderThreadIsWaitedForAnsweringWhatItSends)
{
    // The loader is never ended by force: while it is waited for, what it sends to the waiting
    // thread is answered, or neither would ever go on.
    WNDCLASSA wc = {};
    wc.lpfnWndProc = AnsweringProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ThreadTestAnswering";
    RegisterClassA(&wc);
    Sender sender;
    sender.hTo = CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(sender.hTo, nullptr);
    cThread thread(eThreadStop::WaitForEnd);
    ASSERT_EQ(thread.Create(SendingWorker, &sender), 1);
    thread.PostUntilReceived(WM_APP);
    ASSERT_TRUE(WaitUntil([&] { return sender.bSending.load(); }, 30000));
    thread.Exit();
    EXPECT_EQ(sender.nAnswer, 42) << "what the loader sent was not answered while it was waited for";
    EXPECT_FALSE(thread.RunPending());
    DestroyWindow(sender.hTo);
}

TEST(Thread, WaitJoinsAFinishedThread)
{
    WorkerState state;
    cThread thread;
    ASSERT_EQ(thread.Create(LoopWorker, &state), 1);
    thread.PostUntilReceived(WM_QUIT);
    thread.Wait();
    EXPECT_EQ(state.nFinished, 1);
    EXPECT_FALSE(thread.RunPending());
}

namespace {

// A run that returns at once, without reading its queue.
unsigned __stdcall QuickWorker(void* p)
{
    if (p) *static_cast<DWORD*>(p) = GetCurrentThreadId();
    return 0;
}

}  // namespace

TEST(Thread, PostingStopsWhenTheRunHasEnded)
{
    cThread thread;
    ASSERT_EQ(thread.Create(QuickWorker, nullptr), 1);
    WaitForSingleObject(thread.RunEndHandle(), INFINITE);
    thread.PostUntilReceived(WM_APP);  // returns instead of posting forever
    thread.Wait();
    EXPECT_FALSE(thread.RunPending());
}

TEST(Thread, EveryRunGoesToTheSameThreadUntilExit)
{
    // A thread that draws gets a drawing context of its own, kept until the device goes:
    // runs must not each bring a new thread.
    cThread thread;
    DWORD first = 0;
    ASSERT_EQ(thread.Create(QuickWorker, &first), 1);
    thread.Wait();
    ASSERT_NE(first, 0u);
    for (int i = 0; i < 100; ++i) {
        DWORD id = 0;
        ASSERT_EQ(thread.Create(QuickWorker, &id), 1);
        EXPECT_TRUE(thread.RunPending());
        thread.Wait();
        ASSERT_EQ(id, first) << "run " << i;
        EXPECT_FALSE(thread.RunPending());
    }
    thread.Exit();
    DWORD after = 0;
    ASSERT_EQ(thread.Create(QuickWorker, &after), 1);
    thread.Wait();
    EXPECT_NE(after, first) << "Exit ended the thread; the next run starts a new one";
}

namespace {

// A run that reads one message, keeps what it was (WM_QUIT included) and returns.
unsigned __stdcall FirstMessageWorker(void* p)
{
    MSG msg;
    *static_cast<UINT*>(p) = GetMessageA(&msg, nullptr, 0, 0) > 0 ? msg.message : WM_QUIT;
    return 0;
}

// Waits for the run's end; a run that never ends within the bound fails the test.
bool RunEnds(cThread& thread)
{
    return WaitForSingleObject(thread.RunEndHandle(), 10000) == WAIT_OBJECT_0;
}

}  // namespace

TEST(Thread, WhatIsPostedBetweenRunsReachesNoRunAndTakesNothingFromTheNext)
{
    // A late WM_QUIT (meant for the run that has ended) must not end the next run, and a
    // stray post between runs must not make the thread drop the next run's wake-up. Runs
    // follow each other at once, as back-to-back holds of the stage do.
    for (const UINT uBetween : {static_cast<UINT>(WM_QUIT), static_cast<UINT>(WM_USER)}) {
        cThread thread;
        for (int nTry = 0; nTry < 300; ++nTry) {
            ASSERT_EQ(thread.Create(QuickWorker, nullptr), 1);
            thread.Wait();
            ASSERT_EQ(thread.PostThreadMsg(uBetween), 0) << "no run takes it; try " << nTry;
            UINT uFirst = 0;
            ASSERT_EQ(thread.Create(FirstMessageWorker, &uFirst), 1);
            thread.PostUntilReceived(WM_APP);
            ASSERT_TRUE(RunEnds(thread)) << "the run's wake-up was lost; message " << uBetween << ", try " << nTry;
            thread.Wait();
            ASSERT_EQ(uFirst, static_cast<UINT>(WM_APP)) << "message " << uBetween << ", try " << nTry;
        }
    }
}

TEST(Thread, OneRunAtATimeAndAQuitEndsOnlyTheRun)
{
    WorkerState state;
    cThread thread;
    ASSERT_EQ(thread.Create(LoopWorker, &state), 1);
    thread.PostUntilReceived(WM_APP);
    EXPECT_EQ(thread.Create(QuickWorker, nullptr), 0) << "one run at a time";
    ASSERT_EQ(thread.PostThreadMsg(WM_QUIT), 1);
    ASSERT_TRUE(RunEnds(thread));
    thread.Wait();
    EXPECT_EQ(state.nStarted, 1);
    EXPECT_EQ(state.nFinished, 1);
    DWORD id = 0;
    ASSERT_EQ(thread.Create(QuickWorker, &id), 1) << "the thread outlives the run";
    thread.Wait();
    EXPECT_NE(id, 0u);
}

TEST(Thread, OnlyARunInProgressIsSuspended)
{
    // An idle thread holds nothing, and a thread suspended between runs would never start the
    // next one: Suspend leaves it alone, and the matching Resume does nothing.
    cThread thread;
    ASSERT_EQ(thread.Create(QuickWorker, nullptr), 1);
    thread.Wait();
    ASSERT_EQ(thread.Suspend(), 1);
    DWORD id = 0;
    ASSERT_EQ(thread.Create(QuickWorker, &id), 1);
    ASSERT_TRUE(RunEnds(thread)) << "the idle thread was suspended";
    thread.Wait();
    EXPECT_EQ(thread.Resume(), 1);
    EXPECT_NE(id, 0u);

    // A run in progress is held until Resume.
    WorkerState state;
    ASSERT_EQ(thread.Create(LoopWorker, &state), 1);
    ASSERT_EQ(thread.Suspend(), 1);
    thread.PostUntilReceived(WM_APP);
    thread.PostThreadMsg(WM_QUIT);
    EXPECT_EQ(WaitForSingleObject(thread.RunEndHandle(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_EQ(state.nFinished, 0);
    ASSERT_EQ(thread.Resume(), 1);
    ASSERT_TRUE(RunEnds(thread));
    thread.Wait();
    EXPECT_EQ(state.nFinished, 1);
}

TEST(Thread, ExitEndsAThreadBetweenRunsAndWaitReturnsAfterAnExit)
{
    cThread thread;
    ASSERT_EQ(thread.Create(QuickWorker, nullptr), 1);
    thread.Wait();
    ASSERT_EQ(thread.Suspend(), 1);
    const cThreadHandle hThread = thread.AskToEnd();
    ASSERT_TRUE(hThread);
    EXPECT_EQ(WaitForSingleObject(hThread.Get(), 5000), WAIT_OBJECT_0) << "a suspended, idle thread ends when asked";
    thread.Exit();
    thread.Wait();
    EXPECT_FALSE(thread.RunPending());
}

TEST(Thread, AHandleToWaitOnStaysThatThreadsWhileAnotherCallerForgetsIt)
{
    // Two callers stop the thread (a window's close and the owner's own Exit): the handle one
    // waits on still names that thread after the other has forgotten it.
    cThread thread;
    ASSERT_EQ(thread.Create(QuickWorker, nullptr), 1);
    thread.Wait();
    const DWORD id = thread.GetId();
    const cThreadHandle hHeld = thread.AskToEnd();
    ASSERT_TRUE(hHeld);
    thread.Exit();
    EXPECT_EQ(WaitForSingleObject(hHeld.Get(), 0), WAIT_OBJECT_0);
    EXPECT_EQ(GetThreadId(hHeld.Get()), id);
}

TEST(Thread, RunsRefusedStayRefusedAfterTheThreadIsStopped)
{
    // A program that closes stops the thread, and another of its threads may still hand it a
    // run afterwards: refused until the program takes runs again.
    cThread thread;
    ASSERT_EQ(thread.Create(QuickWorker, nullptr), 1);
    thread.Wait();
    thread.RefuseRuns();
    thread.Exit();
    DWORD id = 0;
    EXPECT_EQ(thread.Create(QuickWorker, &id), 0);
    EXPECT_FALSE(thread.RunPending());
    thread.Wait();  // returns: nothing to wait for
    thread.AcceptRuns();
    ASSERT_EQ(thread.Create(QuickWorker, &id), 1);
    thread.Wait();
    EXPECT_NE(id, 0u);
}

TEST(Thread, AnEndAskedBeforeTheRunStartsEndsTheRunAndItsPosting)
{
    // The idle thread is held by a suspend from outside the class, so the run handed over is
    // not started yet when the end is asked: the run ends unstarted, and a wake-up posted to
    // it on another thread stops instead of posting on.
    cThread thread;
    ASSERT_EQ(thread.Create(QuickWorker, nullptr), 1);
    thread.Wait();
    HANDLE h = OpenThread(THREAD_SUSPEND_RESUME, FALSE, thread.GetId());
    ASSERT_NE(h, nullptr);
    ASSERT_NE(SuspendThread(h), static_cast<DWORD>(-1));
    CloseHandle(h);
    DWORD id = 0;
    ASSERT_EQ(thread.Create(QuickWorker, &id), 1);
    ASSERT_TRUE(thread.AskToEnd());
    std::atomic<bool> bReturned{false};
    std::thread poster([&] {
        thread.PostUntilReceived(WM_APP);
        bReturned = true;
    });
    EXPECT_TRUE(WaitUntil([&] { return bReturned.load(); }, 30000)) << "still posting to a run that has ended";
    EXPECT_TRUE(RunEnds(thread));
    thread.Exit();  // also ends a posting that did not stop
    poster.join();
    EXPECT_EQ(id, 0u) << "the run started after the end was asked";
    EXPECT_FALSE(thread.RunPending());
}

namespace {

struct RacingPosts {
    std::atomic<int> nTaken{0};  // posts the run took
    std::atomic<bool> bStop{false};
};

// A run that returns, without reading its queue, once a post has reached it.
unsigned __stdcall EndsOncePosted(void* p)
{
    const RacingPosts& posts = *static_cast<const RacingPosts*>(p);
    WaitUntil([&] { return posts.nTaken > 0; }, 30000, 0);
    return 0;
}

}  // namespace

TEST(Thread, APostRacingTheEndOfARunReachesThatRunOrIsRefused)
{
    // Another thread posts without pause while the run ends: each post reaches the run (and
    // goes with what it left unread) or is refused; none waits for the next run.
    cThread thread;
    for (int nTry = 0; nTry < 20; ++nTry) {
        RacingPosts posts;
        ASSERT_EQ(thread.Create(EndsOncePosted, &posts), 1);
        std::thread poster([&] {
            while (!posts.bStop)
                if (thread.PostThreadMsg(WM_USER)) ++posts.nTaken;
        });
        thread.Wait();
        posts.bStop = true;
        poster.join();
        UINT uFirst = 0;
        ASSERT_EQ(thread.Create(FirstMessageWorker, &uFirst), 1);
        thread.PostUntilReceived(WM_APP);
        ASSERT_TRUE(RunEnds(thread)) << "try " << nTry;
        thread.Wait();
        ASSERT_EQ(uFirst, static_cast<UINT>(WM_APP)) << "a post for the run before reached this one; try " << nTry;
    }
}
