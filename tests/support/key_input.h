// Keys sent through the system's input queue, as the keyboard sends them: the window in front
// takes them, and a program that reads the keyboard's state sees them.
#pragma once

#include <windows.h>

// One key going down or (KEYEVENTF_KEYUP) up; with KEYEVENTF_UNICODE wScan is the character
// typed.
void SendKeyEvent(WORD vk, DWORD dwFlags = 0, WORD wScan = 0);
// The key pressed and let go, both at once in the queue.
void SendKeyPress(WORD vk, DWORD dwFlags = 0, WORD wScan = 0);
