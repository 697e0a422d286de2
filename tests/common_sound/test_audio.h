// Audio files made at build time (sox) in test_audio\ beside the test program.
#pragma once

#include <string>

// The path of a file in test_audio\: "tone.ogg" is a 0.25-second stereo tone, "tone.wav" a
// 3-second mono one.
std::string TestAudioPath(const char* pszName);
