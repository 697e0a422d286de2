// Bitmap databases: a character's own bitmap (Bmp_CharaExc) and sword types with their
// positions. Pictures are file entries (file_entry.h).
#pragma once

#include "record.h"

class cEdBmp_CharaExc : public cRecord {
    RECORD_LAYOUTS(cEdBmp_CharaExc)

public:
    cString m_strName;
    int m_bSameAsFile;
    cString m_strPath;   // bmp\chara_sp\*.bmp
    int m_bGiant;        // drawn for a giant character
    int m_nGiantScale;   // size factor 2..10

    cEdBmp_CharaExc() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    bool operator==(const cEdBmp_CharaExc& o) const { return RecordsEqual(*this, o); }
};

// Directions of a sword position's attack.
extern const char* const g_apszSwordDirections[];
constexpr int kSwordDirectionCount = 4;

class cEdSwordPos : public cRecord {
    RECORD_LAYOUTS(cEdSwordPos)

public:
    int m_nOffsetX, m_nOffsetY;
    int m_bFlipX, m_bFlipY;  // mirror the offset while facing right
    int m_nDir;              // index into the sword directions
    int m_nSrcX, m_nSrcY;    // the piece of the bitmap shown
    int m_nWidth, m_nHeight;
    int m_nTime;             // tenths of a second

    cEdSwordPos() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int nVersion) override;
    bool operator==(const cEdSwordPos& o) const { return RecordsEqual(*this, o); }
};

class cEdSwordType : public cRecord {
    RECORD_LAYOUTS(cEdSwordType)

public:
    cString m_strName;
    int m_bSameAsFile;  // the name follows the left-facing bitmap
    cString m_strBmpLeft;
    cString m_strBmpRight;
    cVector<cEdSwordPos> m_vPositions;

    cEdSwordType() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    bool operator==(const cEdSwordType& o) const { return RecordsEqual(*this, o) && m_vPositions == o.m_vPositions; }
};
