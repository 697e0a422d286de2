// MakeSample FOLDER [--time]: writes the sample project into a missing or empty folder.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "sample.h"

// Exits with 2 when no folder is given, 1 with the error message when writing fails, and 0 on
// success.
int main(int argc, char** argv)
{
    const char* pszFolder = nullptr;
    bool bTime = false;
    // Every argument other than --time is taken as the folder, so the last one wins.
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--time") == 0)
            bTime = true;
        else
            pszFolder = argv[i];
    }
    if (!pszFolder) {
        fprintf(stderr, "使い方: MakeSample フォルダ [--time]\n");
        return 2;
    }
    const SampleResult result = WriteSample(pszFolder, TitleOggBesideProgram().c_str());
    if (!result.bOk) {
        fprintf(stderr, "%s\n", result.error.c_str());
        return 1;
    }
    // Prints each timed part in milliseconds, then their total.
    if (bTime) {
        double dTotal = 0;
        for (const auto& part : result.times) {
            printf("%-24s %8.1f ms\n", part.first.c_str(), part.second * 1000);
            dTotal += part.second;
        }
        printf("%-24s %8.1f ms\n", "total", dTotal * 1000);
    }
    return 0;
}
