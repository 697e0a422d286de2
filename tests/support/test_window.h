// A hidden window of its own class with the test's window procedure, gone with the object.
#pragma once

#include <windows.h>

#include <string>

class TestWindow {
public:
    TestWindow(const char* pszClass, WNDPROC pfnProc);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND Get() const { return m_hWnd; }

private:
    std::string m_class;
    HWND m_hWnd = nullptr;
};
