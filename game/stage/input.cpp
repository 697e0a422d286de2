/*
 * Reads the keyboard and joysticks into a cInputState each frame and derives the words other code
 * tests. Every key test and joystick poll goes through a replaceable device table. The state is
 * filled either by the fixed layout (ReadFixed) or by the loaded key configuration
 * (ReadConfigured), as g_KeyConfig.bUseConfig selects; the reader that is not selected returns 0
 * without touching the state. Menus then filter the state with RepeatKeys and LatchButtons.
 * UpdateDerivedWords rebuilds the numpad code and records the frame in the value runs read by
 * ValueAgo and in the per-key press histories.
 */
#include "input.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <mmsystem.h>

#include "report.h"

KEYCONFIG g_KeyConfig;

namespace {

// An axis position at or below kAxisLow counts as left or up, and one above kAxisHigh counts as
// right or down; anything between is neutral.
const WORD kAxisLow = 10000;
const WORD kAxisHigh = 55534;

// Button n of the fixed layout; these are the same letters as the last eight keys of the default
// configuration.
const WORD kFixedButtonKeys[8] = {'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};

// The high bit of GetAsyncKeyState is set while the key is down.
BOOL RealKeyDown(int nVirtualKey) { return (GetAsyncKeyState(nVirtualKey) & 0x8000) != 0; }

const INPUTDEVICES kRealDevices = {RealKeyDown, joyGetPosEx};
INPUTDEVICES s_devices = kRealDevices;

bool KeyDown(int nVirtualKey) { return s_devices.pfnKeyDown(nVirtualKey) != FALSE; }

}  // namespace

void SetInputDevices(const INPUTDEVICES* pDevices)
{
    // A null table restores the real keyboard and joystick; any other table replaces both the key
    // test and the poll.
    s_devices = pDevices ? *pDevices : kRealDevices;
}

BOOL IsKeyDown(int nVirtualKey) { return KeyDown(nVirtualKey) ? TRUE : FALSE; }

int ReadKeyConfig(const char* pszPath, KEYCONFIG* pConfig)
{
    FILE* fp = fopen(pszPath, "rb");
    // When the file cannot be opened, the function returns 0 and *pConfig is left unchanged.
    if (!fp) return 0;
    // The record is zeroed first, so a short file leaves its missing fields at zero before they
    // are clamped.
    KEYCONFIG read = {};
    fread(&read, 1, sizeof(read), fp);
    fclose(fp);
    // Counts outside what the record holds are clamped; a key on a device that is neither the
    // keyboard nor a polled joystick stays inactive when the keys are read.
    bool bOutside = false;
    auto clamp = [&](int& n, int nLow, int nHigh) {
        const int nClamped = std::min(std::max(n, nLow), nHigh);
        bOutside |= nClamped != n;
        n = nClamped;
    };
    // There are four direction keys plus up to eight buttons; ReadConfigured reads nCount - 4
    // buttons.
    clamp(read.nCount, 4, 12);
    clamp(read.nJoysticks, 0, 16);
    for (int i = 0; i < read.nCount; ++i) {
        const int nDevice = read.aKeys[i].nDevice;
        // Only the keys within the clamped count are checked.
        if (nDevice != kKeyboardDevice && (nDevice < 0 || nDevice >= read.nJoysticks)) bOutside = true;
    }
    if (bOutside) WriteReport("キー設定ファイル %s に範囲外の値があります（範囲外のキーは使いません）", pszPath);
    *pConfig = read;
    return 1;
}

void SetDefaultKeyConfig(KEYCONFIG* pConfig)
{
    const WORD codes[12] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, 'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};
    for (int i = 0; i < 12; ++i) {
        pConfig->aKeys[i].nDevice = kKeyboardDevice;
        pConfig->aKeys[i].wCode = codes[i];
    }
    pConfig->nCount = 12;
    pConfig->nJoysticks = 1;
    // With bUseConfig at 0, ReadFixed is the reader that acts, not ReadConfigured.
    pConfig->bUseConfig = 0;
}

// Four codes select an axis test; any other code is no axis. ReadConfigured still matches that
// code against the button bits.
BOOL TestJoyAxis(const JOYINFOEX* pInfo, WORD wCode)
{
    switch (wCode) {
    case 0x100: return pInfo->dwXpos <= kAxisLow;
    case 0x200: return pInfo->dwXpos > kAxisHigh;
    case 0x400: return pInfo->dwYpos <= kAxisLow;
    case 0x800: return pInfo->dwYpos > kAxisHigh;
    default: return FALSE;
    }
}

int DirToNumpad(WORD wDir)
{
    // Left takes 4, right 6, neither 5; up subtracts 3 and down adds 3. For example, left and up
    // give 4 - 3 = 1.
    int nCode = (wDir & kDirLeft) ? 4 : (wDir & kDirRight) ? 6 : 5;
    if (wDir & kDirUp) nCode -= 3;
    else if (wDir & kDirDown) nCode += 3;
    return nCode;
}

void cInputState::SetDefaultJoyButtons()
{
    // Button n of the state maps to joystick button bit n.
    for (int n = 0; n < 8; ++n) m_awJoyButtons[n] = static_cast<WORD>(1 << n);
}

void cInputState::SetRepeat(int nDelay, int nInterval)
{
    m_nRepeatDelay = nDelay;
    m_nRepeatInterval = nInterval;
}

BOOL cInputState::PollJoystick(UINT nJoystick, int nRetry, JOYINFOEX* pInfo)
{
    // After a failed poll, the next 2 * nRetry calls return FALSE without polling. The counter is
    // shared by every joystick this object polls.
    if (!m_bJoyOk && m_nJoyRetry > 0) {
        --m_nJoyRetry;
        return FALSE;
    }
    memset(pInfo, 0, sizeof(*pInfo));
    pInfo->dwSize = sizeof(JOYINFOEX);
    pInfo->dwFlags = JOY_RETURNX | JOY_RETURNY | JOY_RETURNBUTTONS;
    if (s_devices.pfnJoyGetPosEx(nJoystick, pInfo) != JOYERR_NOERROR) {
        m_bJoyOk = FALSE;
        m_nJoyRetry = 2 * nRetry;
        return FALSE;
    }
    m_bJoyOk = TRUE;
    return TRUE;
}

int cInputState::ReadFixed(int nJoystick, int nSources, int nRetry)
{
    if (g_KeyConfig.bUseConfig) return 0;
    JOYINFOEX info;
    bool bJoyButton = false;
    // Only this frame's answer of the joystick counts: a key released while the joystick
    // is not being polled must read as released.
    bool bJoyDir = false;
    // Bit 1 of nSources enables the joystick and bit 2 the keyboard.
    if (PollJoystick(static_cast<UINT>(nJoystick), nRetry, &info) && (nSources & 1)) {
        m_nNumpad = 5;
        m_nDir = 0;
        if (info.dwXpos <= kAxisLow) {
            m_nNumpad = 4;
            m_nDir = kDirLeft;
        } else if (info.dwXpos > kAxisHigh) {
            m_nNumpad = 6;
            m_nDir = kDirRight;
        }
        if (info.dwYpos <= kAxisLow) {
            m_nDir |= kDirUp;
            m_nNumpad -= 3;
        } else if (info.dwYpos > kAxisHigh) {
            m_nDir |= kDirDown;
            m_nNumpad += 3;
        }
        // Only a non-neutral stick or a pressed button counts as the joystick's answer; otherwise
        // the keyboard fills in below.
        bJoyDir = m_nNumpad != 5;
        m_nButtons = 0;
        for (int n = 0; n < 8; ++n)
            if (m_awJoyButtons[n] & info.dwButtons) m_nButtons |= static_cast<WORD>(1 << n);
        bJoyButton = m_nButtons != 0;
    }
    // With the keyboard disabled, a failed or disabled joystick leaves the previous direction and
    // buttons in place.
    if (!(nSources & 2)) return 1;
    if (!bJoyDir) {
        m_nNumpad = 5;
        m_nDir = 0;
        // Opposite keys held together cancel in the numpad code: left and right give 5, yet both
        // direction bits stay set.
        if (KeyDown(VK_LEFT)) m_nDir |= kDirLeft, m_nNumpad -= 1;
        if (KeyDown(VK_RIGHT)) m_nDir |= kDirRight, m_nNumpad += 1;
        if (KeyDown(VK_UP)) m_nDir |= kDirUp, m_nNumpad -= 3;
        if (KeyDown(VK_DOWN)) m_nDir |= kDirDown, m_nNumpad += 3;
    }
    if (!bJoyButton) {
        m_nButtons = 0;
        for (int n = 0; n < 8; ++n)
            if (KeyDown(kFixedButtonKeys[n])) m_nButtons |= static_cast<WORD>(1 << n);
    }
    return 1;
}

int cInputState::ReadConfigured(int nPlayers, int nRetry)
{
    if (!g_KeyConfig.bUseConfig) return 0;
    // The count is clamped again here, because g_KeyConfig may have been filled without
    // ReadKeyConfig.
    const int nJoysticks = std::min(std::max(g_KeyConfig.nJoysticks, 0), 16);
    JOYINFOEX joys[16];
    BOOL abRead[16] = {};
    for (int j = 0; j < nJoysticks; ++j) abRead[j] = PollJoystick(static_cast<UINT>(j), nRetry, &joys[j]);

    // A key on a device outside the polled joysticks, or on one whose poll failed this frame, is
    // inactive.
    auto active = [&](const KEYASSIGN& key, bool bDirection) {
        if (key.nDevice == kKeyboardDevice) return KeyDown(key.wCode);
        if (key.nDevice < 0 || key.nDevice >= nJoysticks || !abRead[key.nDevice]) return false;
        const JOYINFOEX& info = joys[key.nDevice];
        return (bDirection && TestJoyAxis(&info, key.wCode)) || (key.wCode & info.dwButtons) != 0;
    };
    m_nNumpad = 5;
    m_nDir = 0;
    m_nButtons = 0;
    const KEYASSIGN* keys = g_KeyConfig.aKeys;
    // Left is tested before right and up before down, so when both keys of a pair are active, the
    // first one wins.
    if (active(keys[0], true)) m_nDir |= kDirLeft, m_nNumpad -= 1;
    else if (active(keys[1], true)) m_nDir |= kDirRight, m_nNumpad += 1;
    if (active(keys[2], true)) m_nDir |= kDirUp, m_nNumpad -= 3;
    else if (active(keys[3], true)) m_nDir |= kDirDown, m_nNumpad += 3;
    const int nButtons = std::min(std::max(g_KeyConfig.nCount, 4), 12) - 4;
    for (int n = 0; n < nButtons; ++n)
        if (active(keys[4 + n], false)) m_nButtons |= static_cast<WORD>(1 << n);
    return 1;
}

void cInputState::RepeatKeys()
{
    // The raw direction is stored before the masking below, so next frame's comparison sees what
    // was actually held.
    m_wDirHistory = static_cast<WORD>((m_wDirHistory << 4) | (m_nDir & 0xF));
    const int nPrevious = (m_wDirHistory >> 4) & 0xF;
    auto repeat = [&](WORD wBits, int& nCounter) {
        // A change on this axis since the last frame resets the counter, and the press passes
        // through at once.
        if ((m_nDir & wBits) != (nPrevious & wBits)) {
            nCounter = 0;
            return;
        }
        ++nCounter;
        // For example, with delay 20 and interval 5, a held key passes on counts 20, 25, 30 and so
        // on. An interval of 0 never repeats.
        const bool bPass = nCounter >= m_nRepeatDelay && m_nRepeatInterval > 0 && nCounter % m_nRepeatInterval == 0;
        if (!bPass) m_nDir &= ~wBits;
    };
    repeat(kDirLeft | kDirRight, m_nRepeatLR);
    repeat(kDirUp | kDirDown, m_nRepeatUD);
}

// For example, a button pressed while unlatched is kept and sets the latch. While it is held, the
// masked buttons read as released. Once every masked button is up, the latch clears.
void cInputState::LatchButtons(int nMask)
{
    // A mask of 0 means all eight buttons.
    if (nMask == 0) nMask = 0xFF;
    const WORD wEntry = m_nButtons;
    for (int n = 0; n < 8; ++n) {
        const WORD wBit = static_cast<WORD>(1 << n);
        if (!(nMask & wBit)) continue;
        if (m_bLatch && (wEntry & wBit)) m_nButtons &= ~wBit;
        // Only the first unlatched pressed button is kept; the function returns before the masked
        // buttons are cleared.
        if ((m_nButtons & wBit) && !m_bLatch) {
            m_bLatch = TRUE;
            return;
        }
    }
    if (!(wEntry & nMask)) m_bLatch = FALSE;
    else m_nButtons &= ~nMask;
}

void cInputState::ClearDir()
{
    m_nDir = 0;
    m_nNumpad = 5;
}

void cInputState::ClearButtons() { m_nButtons = 0; }

void cInputState::ResetMenuState()
{
    m_nDir = 0;
    m_nButtons = 0;
    m_bLatch = FALSE;
    m_wDirHistory = 0;
    m_nRepeatLR = 0;
    m_nRepeatUD = 0;
}

void cInputState::RefreshMenuInput()
{
    RepeatKeys();
    // Only the first two buttons latch in menus.
    LatchButtons(1 | 2);
}

void cInputState::UpdateDerivedWords()
{
    // The numpad code is rebuilt from m_nDir so that it matches any changes made to the direction
    // after reading.
    m_nNumpad = DirToNumpad(static_cast<WORD>(m_nDir));
    PushRuns();
    UpdateConditionHistory();
}

namespace {

void AddFrame(int& nFrames)
{
    // Saturates at INT_MAX, so a key held for a very long time cannot overflow its count.
    if (nFrames < INT_MAX) ++nFrames;
}

}  // namespace

void cInputState::ClearRuns()
{
    for (auto& ring : m_aRuns)
        for (KEYRUN& run : ring) run = {0, 0};
    m_anRunIndex[0] = m_anRunIndex[1] = 0;
}

void cInputState::PushRuns()
{
    const WORD words[2] = {static_cast<WORD>(m_nDir), static_cast<WORD>(m_nButtons)};
    for (int ch = 0; ch < 2; ++ch) {
        int& nIndex = m_anRunIndex[ch];
        KEYRUN& newest = m_aRuns[ch][nIndex];
        // After ClearRuns, a first frame of value 0 extends the zeroed newest run to one frame
        // instead of opening a new one.
        if (newest.wValue == words[ch]) {
            AddFrame(newest.nFrames);
            continue;
        }
        nIndex = (nIndex + 1) % kWordRuns;
        m_aRuns[ch][nIndex] = {words[ch], 1};
    }
}

WORD cInputState::ValueAgo(int nChannel, int nFrames) const
{
    const KEYRUN* ring = m_aRuns[nChannel == kChannelButtons ? 1 : 0];
    // Frames counted from the newest run backwards, over at most 32 runs: asked for more
    // frames than the ring holds, the walk comes round to the newest run again.
    long long nLeft = static_cast<long long>(nFrames) + 1;
    int k = m_anRunIndex[nChannel == kChannelButtons ? 1 : 0];
    // For example, if the newest run holds A for 3 frames and the one before holds B: nFrames 2
    // gives A, and nFrames 3 leaves 1 after A and gives B. A negative count gives the newest
    // value.
    for (int i = 0; i < kWordRuns; ++i) {
        if (nLeft <= ring[k].nFrames) break;
        nLeft -= ring[k].nFrames;
        k = (k + kWordRuns - 1) % kWordRuns;
    }
    return ring[k].wValue;
}

void cInputState::ResetConditionHistory()
{
    for (int k = 0; k < kHistoryKeys; ++k) {
        for (KEYHISTORY& run : m_History[k]) run = {0, 0};
        // The count is set to full, so the zeroed runs are treated as real released runs.
        m_nRuns[k] = kKeyHistoryRuns;
    }
}

void cInputState::UpdateConditionHistory()
{
    // The direction keys: neutral, the eight directions as exact words, and any direction.
    static const int kDirWords[kDirectionKeys - 1] = {0, 1, 2, 4, 8, 5, 9, 6, 10};
    bool abHeld[kHistoryKeys];
    // Each exact word matches only that combination of direction bits, while the any-direction
    // entry tests the low four bits.
    for (int k = 0; k < kDirectionKeys - 1; ++k) abHeld[k] = m_nDir == kDirWords[k];
    abHeld[kDirectionKeys - 1] = (m_nDir & 0xF) != 0;
    abHeld[kDirectionKeys] = m_nButtons == 0;
    for (int n = 1; n < kActionKeys; ++n) abHeld[kDirectionKeys + n] = (m_nButtons >> (n - 1)) & 1;

    for (int k = 0; k < kHistoryKeys; ++k) {
        KEYHISTORY* runs = m_History[k];
        // Runs are kept newest first; an unchanged state extends the newest run.
        if (m_nRuns[k] > 0 && (runs[0].bPressed != 0) == abHeld[k]) {
            AddFrame(runs[0].nLength);
            continue;
        }
        // A change shifts the runs back, dropping the oldest one.
        for (int r = kKeyHistoryRuns - 1; r > 0; --r) runs[r] = runs[r - 1];
        runs[0] = {abHeld[k] ? 1 : 0, 1};
        if (m_nRuns[k] < kKeyHistoryRuns) ++m_nRuns[k];
    }
}
