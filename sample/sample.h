// The sample project: every file the Game and the Editor need and one small playable stage,
// written into a missing or empty folder.
#pragma once

#include <string>
#include <utility>
#include <vector>

// The title tune, rendered at build time and placed beside the programs.
constexpr char kTitleOggName[] = "title.ogg";

struct SampleResult {
    bool bOk = false;
    std::string error;  // a Japanese message when not bOk
    std::vector<std::pair<std::string, double>> times;  // each part and its seconds
};

// Writes the sample into pszFolder, which must be missing or empty (a folder the user may
// have edited is never overwritten). pszOggSource is the rendered title tune.
SampleResult WriteSample(const char* pszFolder, const char* pszOggSource);

// The title tune beside the running program.
std::string TitleOggBesideProgram();
