// Effect databases: animated bitmap effects (Effect) and the per-pixel effects applied to a
// character (CharaEffect) or to the whole screen (ScrEffect).
#pragma once

#include "effect_vocab.h"
#include "record.h"

class cEdEffectFrame : public cRecord {
    RECORD_LAYOUTS(cEdEffectFrame)

public:
    int m_nFrame;  // frame number in the bitmap
    int m_nTime;   // display time in tenths of a second

    cEdEffectFrame() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int nVersion) override;
    bool operator==(const cEdEffectFrame& o) const { return RecordsEqual(*this, o); }
};

class cEdEffect : public cRecord {
    RECORD_LAYOUTS(cEdEffect)

public:
    cString m_strName;
    int m_bSameAsFile;
    cString m_strPath;  // bmp\effect\*.bmp
    int m_nWidth;       // one frame, in dots
    int m_nHeight;
    int m_bAllowEnlarge;
    cVector<cEdEffectFrame> m_vFrames;

    cEdEffect() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    bool operator==(const cEdEffect& o) const { return RecordsEqual(*this, o) && m_vFrames == o.m_vFrames; }
};

// An effect type with five parameters whose meaning depends on the type; 0 = no effect.
class cEdTypedEffect : public cRecord {
public:
    cString m_strName;
    int m_nType;
    int m_anParam[kEffectParamCount];

    void SetDefault();
    void RegisterFields(int nVersion) override;
    bool operator==(const cEdTypedEffect& o) const { return RecordsEqual(*this, o); }

protected:
    cEdTypedEffect() = default;
};

class cEdCharaEffect : public cEdTypedEffect {
    RECORD_LAYOUTS(cEdCharaEffect)

public:
    cEdCharaEffect() { SetDefault(); }
};

class cEdScrEffect : public cEdTypedEffect {
    RECORD_LAYOUTS(cEdScrEffect)

public:
    cEdScrEffect() { SetDefault(); }
};
