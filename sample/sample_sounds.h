// The sample's sound effects (8-bit mono PCM WAVE at 22050 Hz) and its MIDI tune.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SampleFile {
    std::string path;  // relative to the project folder
    std::vector<uint8_t> bytes;
};

// wave\*.wav: the system sounds, the jump and pick-up sounds and the Editor's preview sound.
void AddSampleWaves(std::vector<SampleFile>& out);
// bgm\stage.mid: format 0, one tempo event, two channels.
SampleFile StageMidi();
