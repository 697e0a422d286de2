/*
 * Registers a class with the test's procedure and creates a 10×10 window without WS_VISIBLE, so it
 * stays hidden. The destructor destroys the window before unregistering the class.
 */
#include "test_window.h"

TestWindow::TestWindow(const char* pszClass, WNDPROC pfnProc) : m_class(pszClass)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = pfnProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = pszClass;
    RegisterClassA(&wc);
    m_hWnd = CreateWindowA(pszClass, "", 0, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
}

TestWindow::~TestWindow()
{
    if (m_hWnd) DestroyWindow(m_hWnd);
    UnregisterClassA(m_class.c_str(), GetModuleHandleA(nullptr));
}
