/*
 * Defines the sample kind names and the four state names, and the default values, versioned field
 * lists, stream I/O and equality of the animation frame, animation and animation set records. Each
 * Read and Write streams the record's registered fields first, then its child vector, so reading
 * must follow the same order as writing. An animation set is padded after reading so it always has
 * at least four states, named from g_apszAnimeStateNames, for callers that index them by position.
 */
#include "anime_db.h"


const char* const g_apszAnimeSampleKinds[] = {"ブロック", "キャラ", "アイテム", "ショット", "専用bmp", ""};
const char* const g_apszAnimeStateNames[] = {"立ち", "立ち移動", "飛行", "飛行移動", ""};

void cEdAnimeFrame::SetDefault()
{
    Clear();
    // A new frame lasts one time unit rather than whatever Clear leaves.
    m_nTime = 1;
}

void cEdAnimeFrame::RegisterFields(int)
{
    ResetFields();
    AddInt(&m_nFrame);
    AddInt(&m_nTime);
    AddInt(&m_bExecCommand);
}

bool cEdAnimeFrame::operator==(const cEdAnimeFrame& o) const
{
    return RecordsEqual(*this, o);
}

void cEdAnime::SetDefault()
{
    Clear();
    m_vFrames.assign(1, cEdAnimeFrame());
    m_nSampleKind = 1;
}

void cEdAnime::RegisterFields(int nVersion)
{
    ResetFields();
    AddString(&m_strName);
    // Files before version 55 carry only the name, so the three sample fields keep their defaults
    // when such a file is read.
    if (nVersion >= 55) {
        AddShort(&m_nSampleNo);
        AddByte(&m_nSampleKind);
        AddShort(&m_nStartFrame);
    }
}

void cEdAnime::Read(cFileReader& file)
{
    cRecord::Read(file);
    ReadVector(m_vFrames, file);
}

void cEdAnime::Write(cFileWriter& file)
{
    cRecord::Write(file);
    WriteVector(m_vFrames, file);
}

bool cEdAnime::operator==(const cEdAnime& o) const
{
    return RecordsEqual(*this, o) && m_vFrames == o.m_vFrames;
}

namespace {

// Gives the set its four states; states that are added are named by their state.
void PadStates(cVector<cEdAnime>& vStates)
{
    const size_t nOld = vStates.size();
    // Only grows the vector; a set read with more than four states keeps all of them.
    if (nOld >= kAnimeStateCount) return;
    vStates.resize(kAnimeStateCount);
    for (size_t i = nOld; i < kAnimeStateCount; ++i) vStates[i].m_strName = g_apszAnimeStateNames[i];
}

}  // namespace

void cEdAnimeSet::SetDefault()
{
    Clear();
    m_nInvincibleShift = 4;
    m_nBlockShift = 8;
    m_nFlyShift = 0;
    // A new set gets all four states, each named after its position.
    m_vStates.resize(kAnimeStateCount);
    for (int i = 0; i < kAnimeStateCount; ++i) m_vStates[static_cast<size_t>(i)].m_strName = g_apszAnimeStateNames[i];
}

void cEdAnimeSet::RegisterFields(int nVersion)
{
    ResetFields();
    AddString(&m_strName);
    AddInt(&m_nInvincibleShift);
    AddInt(&m_nBlockShift);
    if (nVersion >= 119) AddInt(&m_nFlyShift);
}

void cEdAnimeSet::Read(cFileReader& file)
{
    cRecord::Read(file);
    ReadVector(m_vStates, file);
    // Files before version 128 get exactly the four states, and states 2 and 3 take their names
    // from the table, overwriting whatever names were read.
    if (g_nReadVersion < 119) m_vStates.resize(kAnimeStateCount);
    if (g_nReadVersion < 128) {
        m_vStates.resize(kAnimeStateCount);
        m_vStates[2].m_strName = g_apszAnimeStateNames[2];
        m_vStates[3].m_strName = g_apszAnimeStateNames[3];
    }
    // Every user addresses the four states by position: a damaged file with fewer keeps
    // its states and gets the missing ones.
    PadStates(m_vStates);
}

void cEdAnimeSet::Write(cFileWriter& file)
{
    cRecord::Write(file);
    WriteVector(m_vStates, file);
}

bool cEdAnimeSet::operator==(const cEdAnimeSet& o) const
{
    return RecordsEqual(*this, o) && m_vStates == o.m_vStates;
}
