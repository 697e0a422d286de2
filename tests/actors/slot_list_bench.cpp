// Figures of the title's slot list: LoadSlotInfos over 99 written story slots, each with a
// stocked player, best scores and every world flag. Prints the slot file size and the time
// of a listing (the best of five).
#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "save_data.h"
#include "temp_folder.h"

int main()
{
    TempFolder folder;
    ScopedCurrentFolder cwd(folder.Path());
    CreateDirectoryA("user_data", nullptr);
    CreateDirectoryA("user_data\\story", nullptr);

    cSaveData save;
    save.m_vStock[0].m_Chara.m_vFlow.resize(20);
    save.m_vBest.resize(50);
    for (int i = 0; i < 50; ++i) save.m_vBest[i].m_strStem.Format("data\\stg4\\stage%02d.", i);
    for (int i = 0; i < kSaveSlotCount; ++i) {
        if (!save.SaveSlot(i)) {
            printf("slot %d could not be written\n", i + 1);
            return 1;
        }
    }
    WIN32_FILE_ATTRIBUTE_DATA attr = {};
    GetFileAttributesExA(MakeStoryPath(0).GetStr(), GetFileExInfoStandard, &attr);

    LARGE_INTEGER freq, t0, t1;
    QueryPerformanceFrequency(&freq);
    double dBest = 1e9;
    cVector<cSaveSlotInfo> headers;
    for (int run = 0; run < 5; ++run) {
        QueryPerformanceCounter(&t0);
        LoadSlotInfos(headers);
        QueryPerformanceCounter(&t1);
        dBest = std::min(dBest, static_cast<double>(t1.QuadPart - t0.QuadPart) / static_cast<double>(freq.QuadPart));
    }
    int nValid = 0;
    for (const cSaveSlotInfo& h : headers) nValid += h.m_bValid;
    printf("slot file: %lu bytes; valid slots: %d\n", attr.nFileSizeLow, nValid);
    printf("LoadSlotInfos over %d slots: %.4f s (goal under 0.1 s)\n", kSaveSlotCount, dBest);
    return 0;
}
