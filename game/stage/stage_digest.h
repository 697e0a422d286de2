// One value for the whole state of a running stage at the end of a frame: two runs that give
// the same digest on every frame played alike. A replay is checked against its recorded run
// this way, and the two builds of the Game against each other.
#pragma once

#include <cstdint>

class cSceneStage;

// The 64-bit FNV-1a digest of the raw bits of every character's, shot's and item's position,
// speed, HP, SP and serial, the score, lives and time, the serial counters, the sizes of the
// stage's lists, the layers' offsets, the axes and the scene's state.
uint64_t StageDigest(const cSceneStage& scene);
