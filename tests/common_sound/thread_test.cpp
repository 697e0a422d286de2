#include <gtest/gtest.h>

#include <atomic>

#include "thread.h"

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

}  // namespace

TEST(Thread, ExitWithoutThreadReturnsAtOnce)
{
    cThread thread;
    thread.Exit();
    EXPECT_EQ(thread.GetHandle(), nullptr);
    EXPECT_EQ(thread.Resume(), 1);
    EXPECT_EQ(thread.Suspend(), 1);
}

TEST(Thread, StartedByPostingUntilTheQueueExistsAndQuitsOnExit)
{
    WorkerState state;
    cThread thread;
    ASSERT_EQ(thread.Create(LoopWorker, &state), 1);
    thread.PostUntilReceived(WM_APP);
    while (!state.nStarted) Sleep(1);
    thread.Exit();
    EXPECT_EQ(state.nFinished, 1);
    EXPECT_EQ(thread.GetHandle(), nullptr);
}

TEST(Thread, ExitResumesAThreadSuspendedTwice)
{
    WorkerState state;
    cThread thread;
    ASSERT_EQ(thread.Create(LoopWorker, &state), 1);
    thread.PostUntilReceived(WM_APP);
    while (!state.nStarted) Sleep(1);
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
    while (!state.nStarted) Sleep(1);
    thread.Exit();
    EXPECT_EQ(thread.GetHandle(), nullptr);
    EXPECT_EQ(state.nFinished, 0);
}

TEST(Thread, LoaderThreadIsWaitedForUntilItsWorkEnds)
{
    WorkerState state;
    state.nBusyMs = 600;  // longer than the 200 polls of the other rule
    cThread thread(eThreadStop::WaitForEnd);
    ASSERT_EQ(thread.Create(LoopWorker, &state), 1);
    thread.PostUntilReceived(WM_APP);
    while (!state.nStarted) Sleep(1);
    thread.Exit();
    EXPECT_EQ(state.nFinished, 1);
    EXPECT_EQ(thread.GetHandle(), nullptr);
}

TEST(Thread, WaitJoinsAFinishedThread)
{
    WorkerState state;
    cThread thread;
    ASSERT_EQ(thread.Create(LoopWorker, &state), 1);
    thread.PostUntilReceived(WM_QUIT);
    thread.Wait();
    EXPECT_EQ(state.nFinished, 1);
    EXPECT_EQ(thread.GetHandle(), nullptr);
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
    EXPECT_EQ(thread.GetHandle(), nullptr);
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
        EXPECT_NE(thread.GetHandle(), nullptr);
        thread.Wait();
        ASSERT_EQ(id, first) << "run " << i;
        EXPECT_EQ(thread.GetHandle(), nullptr);
    }
    thread.Exit();
    DWORD after = 0;
    ASSERT_EQ(thread.Create(QuickWorker, &after), 1);
    thread.Wait();
    EXPECT_NE(after, first) << "Exit ended the thread; the next run starts a new one";
}

TEST(Thread, AQuitPostedAfterARunDoesNotEndTheNext)
{
    WorkerState state;
    cThread thread;
    ASSERT_EQ(thread.Create(QuickWorker, nullptr), 1);
    thread.Wait();
    // Late: meant for the run that has ended.
    ASSERT_EQ(thread.PostThreadMsg(WM_QUIT), 1);
    Sleep(50);
    ASSERT_EQ(thread.Create(LoopWorker, &state), 1);
    thread.PostUntilReceived(WM_APP);
    const DWORD dwStart = GetTickCount();
    while (!state.nStarted && GetTickCount() - dwStart < 5000) Sleep(1);
    EXPECT_EQ(state.nStarted, 1);
    EXPECT_EQ(state.nFinished, 0);
    EXPECT_EQ(thread.Create(QuickWorker, nullptr), 0) << "one run at a time";
    thread.Exit();
    EXPECT_EQ(state.nFinished, 1);
}

TEST(Thread, ExitEndsAThreadBetweenRunsAndWaitReturnsAfterAnExit)
{
    cThread thread;
    ASSERT_EQ(thread.Create(QuickWorker, nullptr), 1);
    thread.Wait();
    ASSERT_EQ(thread.Suspend(), 1);
    HANDLE h = thread.AskToEnd();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(WaitForSingleObject(h, 5000), WAIT_OBJECT_0) << "a suspended, idle thread ends when asked";
    thread.Exit();
    thread.Wait();
    EXPECT_EQ(thread.GetHandle(), nullptr);
}
