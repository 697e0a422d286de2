#include "replay_input.h"

#include "recordfile.h"
#include "save_data.h"
#include "stage.h"

namespace {

// One channel: a frame of the same value lengthens the last run, another starts a run.
void RecordChannel(cVector<short>& values, cVector<DWORD>& counts, short nWord)
{
    if (!values.empty() && values.back() == nWord && !counts.empty()) {
        ++counts.back();
        return;
    }
    values.push_back(nWord);
    counts.push_back(1);
}

// A run ends once its count is played; a run of count 0 (only a damaged or hand-made file
// holds one) lasts one frame.
short PlayChannel(const cVector<short>& values, const cVector<DWORD>& counts, int& nRun, int& nFrameInRun)
{
    const short nWord = values[static_cast<size_t>(nRun)];
    ++nFrameInRun;
    if (static_cast<DWORD>(nFrameInRun) >= counts[static_cast<size_t>(nRun)]) {
        nFrameInRun = 0;
        ++nRun;
    }
    return nWord;
}

}  // namespace

cReplayInput& cReplayInput::operator=(const cReplayInput& other)
{
    m_nSeed = other.m_nSeed;
    m_vDirValues = other.m_vDirValues;
    m_vButtonValues = other.m_vButtonValues;
    m_vDirCounts = other.m_vDirCounts;
    m_vButtonCounts = other.m_vButtonCounts;
    return *this;
}

void cReplayInput::RegisterFields(int)
{
    ResetFields();
    AddInt(&m_nSeed);
}

void cReplayInput::Read(cFileReader& file)
{
    cRecord::Read(file);
    m_vDirValues.Read(file);
    m_vButtonValues.Read(file);
    m_vDirCounts.Read(file);
    m_vButtonCounts.Read(file);
    if (file.IsDamaged()) return;
    if (m_vDirValues.size() != m_vDirCounts.size() || m_vButtonValues.size() != m_vButtonCounts.size())
        file.MarkDamaged("リプレイの入力の値と長さの数が合いません");
}

void cReplayInput::Write(cFileWriter& file)
{
    cRecord::Write(file);
    m_vDirValues.Write(file);
    m_vButtonValues.Write(file);
    m_vDirCounts.Write(file);
    m_vButtonCounts.Write(file);
}

void cReplayInput::Reset()
{
    m_nSeed = 0;
    m_vDirValues.clear();
    m_vButtonValues.clear();
    m_vDirCounts.clear();
    m_vButtonCounts.clear();
    ResetPlayback();
}

void cReplayInput::ResetPlayback()
{
    m_anRun[0] = m_anRun[1] = 0;
    m_anFrameInRun[0] = m_anFrameInRun[1] = 0;
}

void cReplayInput::RecordFrame(const short words[2])
{
    RecordChannel(m_vDirValues, m_vDirCounts, words[0]);
    RecordChannel(m_vButtonValues, m_vButtonCounts, words[1]);
}

int cReplayInput::PlayFrame(short words[2])
{
    // The lists of a channel have one length (a file where they differ is not taken).
    if (static_cast<size_t>(m_anRun[0]) >= m_vDirCounts.size() ||
        static_cast<size_t>(m_anRun[1]) >= m_vButtonCounts.size())
        return 1;
    words[0] = PlayChannel(m_vDirValues, m_vDirCounts, m_anRun[0], m_anFrameInRun[0]);
    words[1] = PlayChannel(m_vButtonValues, m_vButtonCounts, m_anRun[1], m_anFrameInRun[1]);
    return 0;
}

int cReplayInput::SaveReplay(const char* pszPath, cEdStage* pStage, cEdStage* pSettings, cSaveData* pStart)
{
    cFileWriter file;
    if (!file.Open(pszPath)) return 0;
    pStage->WriteReplayStage(file, *pSettings);
    Write(file);
    pStart->Write(file);
    return file.Close();
}

eReplayLoad cReplayInput::LoadReplay(const char* pszPath, cEdStage* pStage, cEdStage* pSettings, cSaveData* pSave)
{
    cFileReader file;
    if (!file.Open(pszPath)) return kReplayMissing;
    cEdStage stage;
    stage.Read(file);
    cReplayInput input;
    input.Read(file);
    const bool bSnapshot = g_nReadVersion >= 173;
    // Read over a copy, as over the live record: what the file does not hold stays.
    cSaveData save = *pSave;
    if (bSnapshot) save.Read(file);
    if (!file.Close()) return kReplayDamaged;
    if (!stage.HasPlayer()) return kReplayNoPlayer;
    pSettings->CopySettings(stage, TRUE);
    pStage->TakeOver(stage);
    *this = input;
    ResetPlayback();
    if (bSnapshot) *pSave = save;
    return kReplayLoaded;
}
