/*
 * Plays a MIDI file through a stream device. The file is read whole, converted to a format-0
 * image, and cut into stream buffers for the driver. Open starts a message thread for the driver's
 * callbacks, opens the stream on that thread's id, and queues the first buffer while STOPPED.
 * Play, Stop and the callbacks share the read position, buffer index and state under one critical
 * section. The destructor ends the thread before closing the stream.
 */
#include "midiplayer.h"


#include "midiconvert.h"
#include "midistream.h"
#include "report.h"

namespace {

// Holds a lock for one scope.
class cLock {
public:
    explicit cLock(CRITICAL_SECTION* p) : m_p(p) { EnterCriticalSection(m_p); }
    ~cLock() { LeaveCriticalSection(m_p); }

private:
    CRITICAL_SECTION* m_p;
};

// The whole file, or false when it cannot be opened or read.
bool ReadWholeFile(const char* pszFile, std::vector<BYTE>* pBytes)
{
    // With share mode 0, the open fails while another handle has the file open.
    HANDLE h = CreateFileA(pszFile, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size;
    // Sizes of 0x7FFFFFFF or more are refused, so the size fits the DWORD count of a single
    // ReadFile.
    bool bOk = GetFileSizeEx(h, &size) && size.QuadPart < 0x7FFFFFFF;
    if (bOk) {
        pBytes->assign(static_cast<size_t>(size.QuadPart), 0);
        DWORD nRead = 0;
        // An empty file succeeds without a read; otherwise one read must return the whole size.
        bOk = pBytes->empty() ||
              (ReadFile(h, pBytes->data(), static_cast<DWORD>(pBytes->size()), &nRead, nullptr) &&
               nRead == pBytes->size());
    }
    CloseHandle(h);
    return bOk;
}

}  // namespace

void cMidiData::Load(const char* pszFile)
{
    // The name is kept even when loading fails, so reports can still name the file.
    m_strFile.Set(pszFile);
    m_image.clear();
    std::vector<BYTE> file;
    if (!ReadWholeFile(pszFile, &file)) {
        WriteReportDebug("Midi %s Create ファイルが開けません", pszFile);
        return;
    }
    switch (ConvertMidiFile(file.data(), file.size(), &m_image)) {
    case eMidiCheck::Ok: return;
    case eMidiCheck::NotStandard: WriteReportDebug("Midi %s Init 標準MIDIでない(4)", pszFile); break;
    case eMidiCheck::BadHeaderLength: WriteReportDebug("Midi %s Init 標準MIDIでない(6)", pszFile); break;
    case eMidiCheck::Format2: WriteReportDebug("Midi %s Init 対応フォーマットが2でない", pszFile); break;
    case eMidiCheck::FormatAbove2: WriteReportDebug("Midi %s Init 対応フォーマットが0または1でない", pszFile); break;
    }
    // Any partial image is dropped, so HasImage is false after every failure.
    m_image.clear();
}

cMidiPlayer::cMidiPlayer(const char* pszFile, cMidiStreamDevice& device) : m_device(device)
{
    InitializeCriticalSection(&m_lock);
    Load(pszFile);
    if (HasImage()) Open();
}

cMidiPlayer::~cMidiPlayer()
{
    // The thread goes first, so that no callback acts on a stream being closed.
    m_thread.Exit();
    Close();
    DeleteCriticalSection(&m_lock);
}

void cMidiPlayer::ReportError(const char* pszStep, MMRESULT mr)
{
    if (mr == MMSYSERR_NOERROR) return;
    char szError[512] = "";
    mciGetErrorStringA(mr, szError, sizeof(szError));
    WriteReportDebug("Midi %s %s %s", GetFileName(), pszStep, szError);
}

void cMidiPlayer::Open()
{
    for (int i = 0; i < kBuffers; ++i) {
        // Each header points at its own fixed buffer, and dwUser records its index.
        m_buffers[i].assign(kBufferSize, 0);
        m_headers[i].lpData = reinterpret_cast<LPSTR>(m_buffers[i].data());
        m_headers[i].dwBufferLength = kBufferSize;
        m_headers[i].dwUser = i;
    }
    m_nNextBuffer = 0;
    if (!m_thread.Create(StreamThread, this)) return;
    // The stream is opened only after this, because the driver's callbacks are posted to the
    // thread id as thread messages.
    m_thread.PostUntilReceived(WM_APP);

    HMIDISTRM hStream = nullptr;
    const MMRESULT mr = m_device.Open(&hStream, m_thread.GetId());
    if (mr != MMSYSERR_NOERROR) {
        // Without a stream (no MIDI device) the player does nothing at all.
        ReportError("Open", mr);
        // m_hStream stays null, so IsReady is false and every playing method returns at once.
        m_thread.Exit();
        return;
    }
    // Bytes 12 and 13 of the image hold the division copied from the file header.
    ReportError("Property", m_device.SetTimeDivision(hStream, static_cast<DWORD>((m_image[12] << 8) | m_image[13])));
    cLock lock(&m_lock);
    m_hStream = hStream;
    // Reading starts at the first event, just after the 22-byte image header.
    m_nReadPos = kMidiImageHeaderSize;
    m_state = STOPPED;
    // The first buffer is queued while the player is stopped; Play then restarts the stream and
    // queues the second.
    FillBuffer();
}

void cMidiPlayer::Close()
{
    if (!m_hStream) return;
    ReportError("Reset", m_device.Reset(m_hStream));
    for (MIDIHDR& header : m_headers) ReportError("Unprepare", m_device.Unprepare(m_hStream, &header));
    ReportError("Close", m_device.Close(m_hStream));
    m_hStream = nullptr;
}

void cMidiPlayer::FillBuffer()
{
    // Once the read position reaches the image end, there is nothing left to send.
    if (m_nReadPos >= m_image.size()) return;
    MIDIHDR& header = m_headers[m_nNextBuffer];
    // If the next buffer in turn is still with the driver, filling waits for MM_MOM_DONE, which
    // OnBufferDone handles.
    if (header.dwFlags & MHDR_INQUEUE) return;
    // The buffer takes as many events as fit, and when it stops early its last event carries the
    // callback flag.
    const STREAMBUFFERRESULT result = BuildStreamBuffer(m_image.data(), m_image.size(), m_nReadPos,
                                                        m_buffers[m_nNextBuffer].data(), kBufferSize);
    if (result.nDropped) {
        WriteReportDebug("Midi %s Out 長すぎるエクスクルーシブを省きました(%d)", GetFileName(), result.nDropped);
    }
    m_nReadPos = result.nReadPos;
    header.dwBytesRecorded = static_cast<DWORD>(result.nBytesRecorded);
    // Flags are cleared before Prepare so that no bits from the buffer's previous use remain.
    header.dwFlags = 0;
    header.dwOffset = 0;
    ReportError("Prepare", m_device.Prepare(m_hStream, &header));
    ReportError("Out", m_device.Out(m_hStream, &header));
    // Buffers alternate 0, 1, 0, and so on.
    m_nNextBuffer = (m_nNextBuffer + 1) % kBuffers;
}

void cMidiPlayer::Play(BOOL bLoop)
{
    cLock lock(&m_lock);
    if (!m_hStream) return;
    m_bLoop = bLoop;
    // A play request while already playing only updates the loop flag.
    if (m_state == PLAYING) return;
    const eState previous = m_state;
    ReportError("Restart", m_device.Restart(m_hStream));
    m_state = PLAYING;
    // A paused stream keeps its queue, so nothing is filled when it resumes.
    if (previous == STOPPED) FillBuffer();
}

void cMidiPlayer::Stop(BOOL bPause)
{
    cLock lock(&m_lock);
    if (!m_hStream) return;
    if (!bPause) {
        ReportError("Stop", m_device.Stop(m_hStream));
        m_state = STOPPED;
        // Rewinding refills a buffer from the first event right away, so the next Play starts from
        // the beginning.
        m_nReadPos = kMidiImageHeaderSize;
        FillBuffer();
    } else if (m_state == PLAYING) {
        ReportError("Pause", m_device.Pause(m_hStream));
        m_state = PAUSED;
    }
}

void cMidiPlayer::OnPositionCallback(const MIDIHDR* pHeader)
{
    cLock lock(&m_lock);
    if (!m_hStream) return;
    DWORD nEvent = 0;
    // dwOffset points at the event that raised the callback; its event word is the third DWORD, at
    // offset 8, and data too short for it leaves 0.
    if (pHeader->dwOffset + 12 <= pHeader->dwBytesRecorded) memcpy(&nEvent, pHeader->lpData + pHeader->dwOffset + 8, 4);
    if (IsStreamEndMarker(nEvent)) {
        // Stop and Play take m_lock again on this thread, which a critical section allows.
        Stop(0);
        // For a loop, the rewound stream is restarted, and that queues the second buffer.
        if (m_bLoop) Play(m_bLoop);
    } else {
        // Any other marked event ends a full buffer, so the next one is filled.
        FillBuffer();
    }
}

void cMidiPlayer::OnBufferDone()
{
    cLock lock(&m_lock);
    // Buffers are refilled only while playing, so buffers returned after a stop or pause are not
    // refilled.
    if (m_hStream && m_state == PLAYING) FillBuffer();
}

unsigned __stdcall cMidiPlayer::StreamThread(void* pParam)
{
    auto* pPlayer = static_cast<cMidiPlayer*>(pParam);
    MSG msg;
    // The loop runs until GetMessage returns 0 on WM_QUIT, or -1 on error.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        // lParam carries the header of the buffer whose event raised the callback.
        if (msg.message == MM_MOM_POSITIONCB) pPlayer->OnPositionCallback(reinterpret_cast<const MIDIHDR*>(msg.lParam));
        else if (msg.message == MM_MOM_DONE) pPlayer->OnBufferDone();
    }
    return 0;
}
