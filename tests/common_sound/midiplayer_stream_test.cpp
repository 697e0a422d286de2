#include <gtest/gtest.h>

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "midi_bytes.h"
#include "midiplayer.h"
#include "midistream.h"
#include "report_fixture.h"

namespace {

// A stand-in MIDI stream that plays nothing: it keeps the queued buffers, and the test
// makes it reach a buffer's last event and give the buffer back, as a driver would.
class FakeStream : public cMidiStreamDevice {
public:
    struct Queued {
        DWORD_PTR nBuffer;  // the header's user value
        DWORD nFirstEvent;  // event word of its first event
    };

    ~FakeStream() override
    {
        if (m_hReadHook) UnhookWindowsHookEx(m_hReadHook);
        CloseHandle(m_hMarkerRead);
    }

    MMRESULT Open(HMIDISTRM* phStream, DWORD nThreadId) override
    {
        m_nThreadId = nThreadId;
        m_hReadHook = SetWindowsHookExA(WH_GETMESSAGE, &FakeStream::ReadHook, nullptr, nThreadId);
        if (!m_hReadHook) ADD_FAILURE() << "cannot watch the messages the player's thread reads: " << GetLastError();
        *phStream = reinterpret_cast<HMIDISTRM>(static_cast<INT_PTR>(1));
        Log("Open");
        return MMSYSERR_NOERROR;
    }
    MMRESULT SetTimeDivision(HMIDISTRM, DWORD nDivision) override
    {
        Log("Division " + std::to_string(nDivision));
        return MMSYSERR_NOERROR;
    }
    MMRESULT Prepare(HMIDISTRM, MIDIHDR* pHeader) override
    {
        pHeader->dwFlags |= MHDR_PREPARED;
        return MMSYSERR_NOERROR;
    }
    MMRESULT Out(HMIDISTRM, MIDIHDR* pHeader) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        pHeader->dwFlags |= MHDR_INQUEUE;
        pHeader->dwFlags &= ~MHDR_DONE;
        m_queue.push_back(pHeader);
        DWORD nFirst = 0;
        memcpy(&nFirst, pHeader->lpData + 8, 4);
        m_outs.push_back(Queued{pHeader->dwUser, nFirst});
        return MMSYSERR_NOERROR;
    }
    MMRESULT Restart(HMIDISTRM) override { return Log("Restart"); }
    MMRESULT Pause(HMIDISTRM) override { return Log("Pause"); }
    MMRESULT Stop(HMIDISTRM) override
    {
        ReturnAll();
        return Log("Stop");
    }
    MMRESULT Reset(HMIDISTRM) override
    {
        ReturnAll();
        return Log("Reset");
    }
    MMRESULT Unprepare(HMIDISTRM, MIDIHDR* pHeader) override
    {
        pHeader->dwFlags &= ~MHDR_PREPARED;
        return MMSYSERR_NOERROR;
    }
    MMRESULT Close(HMIDISTRM) override { return Log("Close"); }

    // Plays the oldest queued buffer to its end: the position callback of its last event, then
    // the buffer back; with bCallbackHandledFirst, the buffer only once the player has handled
    // the callback.
    void FinishBuffer(bool bCallbackHandledFirst = false)
    {
        MIDIHDR* pHeader;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ASSERT_FALSE(m_queue.empty());
            pHeader = m_queue.front();
        }
        pHeader->dwOffset = LastEventOffset(pHeader);
        PostToPlayer(MM_MOM_POSITIONCB, pHeader);
        if (bCallbackHandledFirst) {
            ASSERT_TRUE(WaitUntilHandled());
        }
        GiveBack(pHeader);
    }
    std::vector<Queued> Outs()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_outs;
    }
    std::vector<std::string> Calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    // Waits until the player's thread has handled every message the stream gave it: the player
    // then queues nothing more until the test finishes a buffer. True when nCount buffers were
    // queued in all.
    bool WaitForOuts(size_t nCount) { return WaitUntilHandled() && Outs().size() == nCount; }

private:
    // A message the player's thread reads in its turn and does not act on.
    static const UINT kMarker = WM_APP + 100;

    // On the player's thread, for each message it reads: a marker signals the event it carries.
    static LRESULT CALLBACK ReadHook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const MSG* pMsg = reinterpret_cast<const MSG*>(lParam);
        if (nCode == HC_ACTION && wParam == PM_REMOVE && pMsg->message == kMarker) {
            SetEvent(reinterpret_cast<HANDLE>(pMsg->lParam));
        }
        return CallNextHookEx(nullptr, nCode, wParam, lParam);
    }
    // The thread reads its messages in the order they were posted, so once it reads a marker it
    // has handled every message posted before. One that the stream posted meanwhile (a buffer
    // given back by a stop that a callback made) is waited for with another marker. A thread
    // that reads no marker within the bound (which only ends a hung wait) fails the test.
    bool WaitUntilHandled()
    {
        for (;;) {
            const int nPosts = PostCount();
            PostThreadMessageA(m_nThreadId, kMarker, 0, reinterpret_cast<LPARAM>(m_hMarkerRead));
            if (WaitForSingleObject(m_hMarkerRead, 10000) != WAIT_OBJECT_0) {
                ADD_FAILURE() << "the player's thread read no marker within 10 s";
                return false;
            }
            if (PostCount() == nPosts) return true;
        }
    }
    // A message of the stream to the player's thread, counted with the post under the lock.
    void PostToPlayer(UINT uMsg, MIDIHDR* pHeader)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        PostThreadMessageA(m_nThreadId, uMsg, 0, reinterpret_cast<LPARAM>(pHeader));
        ++m_nPosts;
    }
    int PostCount()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_nPosts;
    }
    MMRESULT Log(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(call);
        return MMSYSERR_NOERROR;
    }
    static DWORD LastEventOffset(const MIDIHDR* pHeader)
    {
        DWORD nOffset = 0;
        for (DWORD n = 0; n < pHeader->dwBytesRecorded;) {
            nOffset = n;
            DWORD nEvent;
            memcpy(&nEvent, pHeader->lpData + n + 8, 4);
            n += 12 + ((nEvent & kStreamLongFlag) ? ((nEvent & 0xFFFFFF) + 3) & ~3u : 0);
        }
        return nOffset;
    }
    void GiveBack(MIDIHDR* pHeader)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
                if (*it == pHeader) {
                    m_queue.erase(it);
                    break;
                }
            }
            pHeader->dwFlags = (pHeader->dwFlags & ~MHDR_INQUEUE) | MHDR_DONE;
        }
        PostToPlayer(MM_MOM_DONE, pHeader);
    }
    void ReturnAll()
    {
        std::deque<MIDIHDR*> queue;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            queue.swap(m_queue);
        }
        for (MIDIHDR* pHeader : queue) {
            pHeader->dwFlags = (pHeader->dwFlags & ~MHDR_INQUEUE) | MHDR_DONE;
            PostToPlayer(MM_MOM_DONE, pHeader);
        }
    }

    std::mutex m_mutex;
    DWORD m_nThreadId = 0;
    HHOOK m_hReadHook = nullptr;
    HANDLE m_hMarkerRead = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    int m_nPosts = 0;  // messages posted to the player's thread
    std::deque<MIDIHDR*> m_queue;
    std::vector<Queued> m_outs;
    std::vector<std::string> m_calls;
};

// A song of nNotes note-on events, one tick apart: 2000 fit one buffer.
std::string WriteSong(const TempFolder& folder, int nNotes)
{
    MidiBytes events;
    for (int i = 0; i < nNotes; ++i) Append(events, {0x01, 0x90, static_cast<uint8_t>(i % 128), 0x40});
    const std::string path = folder / "song.mid";
    WriteMidiFile(path, Smf(0, {WithEnd(events)}, 96));
    return path;
}

DWORD NoteOn(int i)
{
    return 0x00400090u | ((i % 128) << 8);
}

class MidiPlayerStream : public ReportFixture {
protected:
    FakeStream m_stream;
};

}  // namespace

TEST_F(MidiPlayerStream, LongSongAlternatesBuffersAndLoopsFromTheStart)
{
    cMidiPlayer player(WriteSong(m_folder, 5000).c_str(), m_stream);
    ASSERT_TRUE(player.IsReady());
    EXPECT_EQ(m_stream.Calls(), (std::vector<std::string>{"Open", "Division 96"}));
    ASSERT_TRUE(m_stream.WaitForOuts(1)) << "the start is queued at once";

    player.Play(TRUE);
    ASSERT_TRUE(m_stream.WaitForOuts(2));
    m_stream.FinishBuffer();
    ASSERT_TRUE(m_stream.WaitForOuts(3)) << "the finished buffer is filled with the rest";
    m_stream.FinishBuffer();
    ASSERT_TRUE(m_stream.WaitForOuts(3)) << "nothing is left to queue";
    m_stream.FinishBuffer();  // the end marker: rewind and play again
    ASSERT_TRUE(m_stream.WaitForOuts(5));

    const std::vector<FakeStream::Queued> outs = m_stream.Outs();
    const DWORD_PTR expectedBuffers[] = {0, 1, 0, 1, 0};
    const DWORD expectedFirst[] = {NoteOn(0), NoteOn(2000), NoteOn(4000), NoteOn(0), NoteOn(2000)};
    for (size_t i = 0; i < outs.size(); ++i) {
        EXPECT_EQ(outs[i].nBuffer, expectedBuffers[i]) << i;
        EXPECT_EQ(outs[i].nFirstEvent, expectedFirst[i]) << i;
    }
    EXPECT_EQ(player.GetState(), cMidiPlayer::PLAYING);
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(MidiPlayerStream, WithoutLoopingTheSongEndsStoppedAndRewound)
{
    cMidiPlayer player(WriteSong(m_folder, 10).c_str(), m_stream);
    player.Play(FALSE);
    ASSERT_TRUE(m_stream.WaitForOuts(1)) << "the whole song is in the first buffer";
    m_stream.FinishBuffer();
    ASSERT_TRUE(m_stream.WaitForOuts(2));
    EXPECT_EQ(m_stream.Outs().back().nFirstEvent, NoteOn(0)) << "the start is queued for the next Play";
    EXPECT_EQ(player.GetState(), cMidiPlayer::STOPPED);
    EXPECT_EQ(m_stream.Calls().back(), "Stop");
}

TEST_F(MidiPlayerStream, PauseContinuesStopStartsAgain)
{
    cMidiPlayer player(WriteSong(m_folder, 5000).c_str(), m_stream);
    player.Play(TRUE);
    ASSERT_TRUE(m_stream.WaitForOuts(2));
    player.Stop(TRUE);
    EXPECT_EQ(player.GetState(), cMidiPlayer::PAUSED);
    player.Play(TRUE);
    EXPECT_TRUE(m_stream.WaitForOuts(2)) << "playing after a pause queues nothing new";
    EXPECT_EQ(m_stream.Calls(), (std::vector<std::string>{"Open", "Division 96", "Restart", "Pause", "Restart"}));

    player.Stop(FALSE);
    EXPECT_EQ(player.GetState(), cMidiPlayer::STOPPED);
    ASSERT_TRUE(m_stream.WaitForOuts(3));
    EXPECT_EQ(m_stream.Outs().back().nFirstEvent, NoteOn(0));
    player.Play(TRUE);
    ASSERT_TRUE(m_stream.WaitForOuts(4));
    EXPECT_EQ(m_stream.Outs().back().nFirstEvent, NoteOn(2000));
}

TEST_F(MidiPlayerStream, BufferGivenBackAfterItsCallbackIsStillRefilled)
{
    cMidiPlayer player(WriteSong(m_folder, 5000).c_str(), m_stream);
    player.Play(TRUE);
    ASSERT_TRUE(m_stream.WaitForOuts(2));
    // The callback of buffer 0's last event is handled while buffer 0 is still queued.
    m_stream.FinishBuffer(true);
    ASSERT_TRUE(m_stream.WaitForOuts(3));
    EXPECT_EQ(m_stream.Outs().back().nFirstEvent, NoteOn(4000));
}

TEST_F(MidiPlayerStream, DestroyingThePlayerClosesTheStream)
{
    {
        cMidiPlayer player(WriteSong(m_folder, 10).c_str(), m_stream);
        player.Play(TRUE);
    }
    const std::vector<std::string> calls = m_stream.Calls();
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()), (std::vector<std::string>{"Reset", "Close"}));
}
