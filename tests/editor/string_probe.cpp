// A program whose string 1 is not the Game's mark: test play must not take it for the Game.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return 0;
}
