/*
 * Builds keyboard INPUT records and hands them to SendInput. A press goes in one call of two
 * events, so no other input comes between its down and up.
 */
#include "key_input.h"

namespace {

INPUT KeyEvent(WORD vk, DWORD dwFlags, WORD wScan)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = wScan;
    input.ki.dwFlags = dwFlags;
    return input;
}

}  // namespace

void SendKeyEvent(WORD vk, DWORD dwFlags, WORD wScan)
{
    INPUT input = KeyEvent(vk, dwFlags, wScan);
    SendInput(1, &input, sizeof(INPUT));
}

void SendKeyPress(WORD vk, DWORD dwFlags, WORD wScan)
{
    INPUT inputs[2] = {KeyEvent(vk, dwFlags, wScan), KeyEvent(vk, dwFlags | KEYEVENTF_KEYUP, wScan)};
    SendInput(2, inputs, sizeof(INPUT));
}
