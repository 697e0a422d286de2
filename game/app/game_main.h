// The Game program: WinMain's body, in the library so that tests can link it.
#pragma once

#include <windows.h>

int GameMain(HINSTANCE hInstance, const char* pszCmdLine, int nCmdShow);
