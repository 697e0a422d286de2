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

// A worker that returns at once, before it ever has a message queue.
unsigned __stdcall QuickWorker(void*)
{
    return 0;
}

}  // namespace

TEST(Thread, PostingStopsWhenTheThreadEndedWithoutAQueue)
{
    cThread thread;
    ASSERT_EQ(thread.Create(QuickWorker, nullptr), 1);
    WaitForSingleObject(thread.GetHandle(), INFINITE);
    thread.PostUntilReceived(WM_APP);  // returns instead of posting forever
    thread.Wait();
    EXPECT_EQ(thread.GetHandle(), nullptr);
}
