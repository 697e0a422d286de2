// Database entries that name one file of the project: a name, the same-as-file-name flag
// and a path. Picture, Sound and Bgm entries are separate types with this one file form.
#pragma once

#include "record.h"

// Files before version 153 may hold the same-as-file-name flag, but it is not kept.
inline void ClearOldSameAsFileFlag(int& bSameAsFile)
{
    if (g_nReadVersion < 153) bSameAsFile = 0;
}

class cEdFileEntry : public cRecord {
public:
    cString m_strName;
    int m_bSameAsFile;  // the name follows the file name of the path
    cString m_strPath;  // relative to the project folder

    void SetDefault() { Clear(); }
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    bool operator==(const cEdFileEntry& o) const { return RecordsEqual(*this, o); }

protected:
    cEdFileEntry() = default;
};

// A picture shown by the picture command (bmp\picture\).
class cEdPicture : public cEdFileEntry {
    RECORD_LAYOUTS(cEdPicture)

public:
    cEdPicture() { SetDefault(); }
};

// A sound effect, a wave file (wave\).
class cEdSound : public cEdFileEntry {
    RECORD_LAYOUTS(cEdSound)

public:
    cEdSound() { SetDefault(); }
};

// Background music, a MIDI or Ogg Vorbis file (bgm\).
class cEdBgm : public cEdFileEntry {
    RECORD_LAYOUTS(cEdBgm)

public:
    cEdBgm() { SetDefault(); }
};
