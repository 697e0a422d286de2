/*
 * Builds paths to test audio files in a folder beside the running executable.
 */
#include "test_audio.h"

#include <windows.h>

std::string TestAudioPath(const char* pszName)
{
    char szExe[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, szExe, MAX_PATH);
    std::string path = szExe;
    path.erase(path.find_last_of('\\') + 1);
    return path + "test_audio\\" + pszName;
}
