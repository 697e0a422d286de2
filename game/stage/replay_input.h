// A replay: one try of a stage reproduced from the stage, the player's progress at the start
// of the try, the try's random seed and player 1's two input words of every frame. The words
// are stored as two run-length coded channels: a run of unchanged input costs one value and
// one frame count.
//
// The replay file (user_data\rpl4\<name>.rpl4_410): the version word, the stage with the
// settings as loaded and its end marker, this record (int32 1, the seed, int32 0, then the
// channel-1 values, the channel-2 values, the channel-1 counts and the channel-2 counts, each
// an int32 count and its int16 or uint32 elements) and the progress record of the try's start.
#pragma once

#include <windows.h>

#include "containers.h"
#include "numeric.h"
#include "record.h"

class cEdStage;
class cSaveData;

// How reading a replay file ended.
enum eReplayLoad {
    kReplayLoaded,    // read whole and taken over
    kReplayMissing,   // the file cannot be opened
    kReplayDamaged,   // cut, or holding counts, lists or a stage it cannot hold
    kReplayNoPlayer,  // the stage has no player
};

class cReplayInput : public cRecord {
    RECORD_LAYOUTS(cReplayInput)

public:
    int m_nSeed = 0;
    cVector<short> m_vDirValues;
    cVector<short> m_vButtonValues;
    cVector<DWORD> m_vDirCounts;
    cVector<DWORD> m_vButtonCounts;

    cReplayInput() = default;
    cReplayInput(const cReplayInput& other) : cRecord(other) { *this = other; }
    // Copies the seed and the four lists; the playback position stays.
    cReplayInput& operator=(const cReplayInput& other);

    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;

    // Nothing recorded, the seed 0, playback at the start.
    void Reset();
    // Playback starts again from the first frame.
    void ResetPlayback();
    // Appends one frame: words[0] the direction word, words[1] the button word.
    void RecordFrame(const short words[2]);
    // Gives the next frame's words: 0 when a frame was given, 1 when the replay has ended.
    int PlayFrame(short words[2]);
    BOOL IsEmpty() const { return m_vDirValues.empty(); }

    // Writes a replay file of pStage's lists with pSettings' settings and the start snapshot
    // pStart; 0 when it cannot be written (no file is left then).
    int SaveReplay(const char* pszPath, cEdStage* pStage, cEdStage* pSettings, cSaveData* pStart);
    // Reads a replay file into fresh records and takes them over only when the whole file
    // reads and its stage has a player: pStage gets the stage, pSettings its settings
    // without entries, this record the input, and pSave the snapshot (files older than 173
    // have none: pSave then stays). Otherwise nothing changes.
    eReplayLoad LoadReplay(const char* pszPath, cEdStage* pStage, cEdStage* pSettings, cSaveData* pSave);

private:
    // Playback: the current run of each channel and the frames played of it.
    int m_anRun[2] = {};
    int m_anFrameInRun[2] = {};
};
