// The Game's entry point.
#include <windows.h>

#include "game_main.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR pszCmdLine, int nCmdShow)
{
    return GameMain(hInstance, pszCmdLine, nCmdShow);
}
