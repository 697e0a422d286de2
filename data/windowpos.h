// Where an Editor window was left: position, size and visibility, stored inside the Editor
// settings (and, in files before version 130, inside the project options).
#pragma once

#include "record.h"

class cEdWindowPos : public cRecord {
    RECORD_LAYOUTS(cEdWindowPos)

public:
    int m_bValid;  // 1 once a placement was stored
    int m_nX;
    int m_nY;
    int m_nWidth;
    int m_nHeight;
    int m_bVisible;

    cEdWindowPos() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int nVersion) override;
    // After the generic read, x is clamped into [0, full-screen width] and y into
    // [0, full-screen height].
    void Read(cFileReader& file) override;
    void Set(int nX, int nY, int nWidth, int nHeight);
    bool operator==(const cEdWindowPos& o) const { return RecordsEqual(*this, o); }
};
