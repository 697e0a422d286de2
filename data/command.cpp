#include "command.h"

#include <algorithm>

#include "action_vocab.h"
#include "block.h"
#include "chara.h"
#include "database.h"
#include "flow.h"
#include "item.h"
#include "list_index.h"
#include "palette_source.h"

int g_bDropTestOnlyFlows = 0;

cEdCommand::cEdCommand()
{
    SetDefault();
}

cEdCommand::cEdCommand(const cEdCommand& o) : cRecord(o)
{
    *this = o;
}

cEdCommand::~cEdCommand() = default;

namespace {

// A deep copy of an optional block: the target holds its own block or none.
template <class T>
void CopyBlock(cOptPtr<T>& target, const cOptPtr<T>& source)
{
    if (target.get() == source.get()) return;
    target.reset();
    if (source) target.reset(new T(*source));
}

}  // namespace

cEdCommand& cEdCommand::operator=(const cEdCommand& o)
{
    if (this == &o) return *this;
    m_bItemCmd = o.m_bItemCmd;
    m_nKind = o.m_nKind;
    m_vParam = o.m_vParam;
    m_strText = o.m_strText;
    CopyBlock(m_pMove, o.m_pMove);
    CopyBlock(m_pShot, o.m_pShot);
    m_nTime = o.m_nTime;
    m_nTimeClone = o.m_nTimeClone;
    m_bParallel = o.m_bParallel;
    m_nSound = o.m_nSound;
    m_bMuteOffScreen = o.m_bMuteOffScreen;
    m_nAnime = o.m_nAnime;
    m_vFlow = o.m_vFlow;
    return *this;
}

void cEdCommand::SetDefault()
{
    Clear();
    m_pMove.reset();
    m_pShot.reset();
    m_bMuteOffScreen = 1;
}

void cEdCommand::RegisterFields(int)
{
    ResetFields();
    AddByte(&m_bItemCmd);
    AddByte(&m_nKind);
    AddString(&m_strText);
    AddShort(&m_nTime);
    AddShort(&m_nTimeClone);
    AddByte(&m_bParallel);
    AddShort(&m_nSound);
    AddByte(&m_bMuteOffScreen);
    AddShort(&m_nAnime);
}

int cEdCommand::CharaKind() const
{
    if (m_bItemCmd) return CharaKindOfItemKind(m_nKind);
    return m_nKind <= kCharaCommandCount ? m_nKind : 0;
}

void cEdCommand::Read(cFileReader& file)
{
    cRecord::Read(file);
    m_pMove.Read(file);
    m_pShot.Read(file);
    cEdFlow::ReadFlowList(m_vFlow, file);
    m_vParam.clear();
    m_vParam.Read(file);
    if (g_nReadVersion < 410) Upgrade();
    Validate();
}

void cEdCommand::Write(cFileWriter& file)
{
    Validate();
    cRecord::Write(file);
    m_pMove.Write(file);
    m_pShot.Write(file);
    WriteVector(m_vFlow, file);
    m_vParam.Write(file);
}

namespace {

// Resizes the list to nSize (new entries 0), moves the entries from nAt on one place up
// (the last one is lost when the list already had that size) and sets entry nAt.
void InsertParam(cVector<int>& v, size_t nSize, size_t nAt, int nValue)
{
    v.resize(nSize, 0);
    for (size_t i = nSize - 1; i > nAt; --i) v[i] = v[i - 1];
    v[nAt] = nValue;
}

// The renumbering of the character state table of "ステータスの操作": the state at
// nState (a character's, not the system's) moves up when it is at or past nFrom. Steps
// whose parameters an older or damaged list lacks are skipped.
void ShiftStatusState(cVector<int>& v, size_t nSide, size_t nWhose, size_t nState, int nSideIs, int nFrom)
{
    if (nState >= v.size()) return;
    if (v[nSide] == nSideIs && v[nWhose] != 2 && v[nState] >= nFrom) ++v[nState];
}

void ShiftStatus(cVector<int>& v, int nFrom)
{
    ShiftStatusState(v, 0, 3, 4, 0, nFrom);
    ShiftStatusState(v, 6, 12, 13, 2, nFrom);
}

}  // namespace

void cEdCommand::Upgrade()
{
    const int v = g_nReadVersion;
    const int k = CharaKind();
    cVector<int>& p = m_vParam;
    if (v < 145 && k == 17) p.resize(5, 0);
    if (v < 166 && k == 35) {
        p.resize(2, 0);
        p[1] = 1;
    }
    if (v < 168 && k == 22) ShiftStatus(p, 10);
    if (v < 189 && k == 21) InsertParam(p, 10, 2, 0);
    if (v < 194 && k == 31) InsertParam(p, 11, 6, 1);
    if (v < 195 && (k == 29 || k == 30)) InsertParam(p, 3, 1, 0);
    if (v < 203 && (k == 14 || k == 15)) p.clear();
    if (v < 203 && k == 16) p.resize(3, 0);
    if (v < 203 && k == 22) ShiftStatus(p, 5);
    if (v < 210 && k == 23 && p.size() >= 2 && p[0] != 2 && p[1] >= 6) ++p[1];
    if (v < 219 && k == 25 && p.size() >= 2 && p[0] == 3) p[1] = std::min(p[1] + 1, 119);
    // A shot command without its block (a damaged or hand-made file) has nothing to renumber.
    if (v < 220 && k == 11 && m_pShot) m_pShot->m_nGraphic = static_cast<short>(std::min(m_pShot->m_nGraphic + 1, 119));
}

namespace {

// The database a command's parameter 0 indexes, by character kind, and what an index
// outside it becomes.
struct DATABASE_PARAM {
    int nCharaKind;
    size_t (*pfnSize)();
    bool bResetToFirst;  // else to 0
};

template <class T, cVector<T> cEdDatabase::*pList>
size_t DatabaseSize()
{
    return (g_Database.*pList).size();
}

const DATABASE_PARAM kDatabaseParams[] = {
    {26, DatabaseSize<cEdAnimeSet, &cEdDatabase::m_vAnimeSet>, false},
    {27, DatabaseSize<cEdAnime, &cEdDatabase::m_vAnime>, true},
    {28, DatabaseSize<cEdEffect, &cEdDatabase::m_vEffect>, true},
    {29, DatabaseSize<cEdCharaEffect, &cEdDatabase::m_vCharaEffect>, true},
    {30, DatabaseSize<cEdScrEffect, &cEdDatabase::m_vScrEffect>, true},
    {31, DatabaseSize<cEdPicture, &cEdDatabase::m_vPicture>, true},
    {34, DatabaseSize<cEdSound, &cEdDatabase::m_vSound>, true},
    {35, DatabaseSize<cEdBgm, &cEdDatabase::m_vBgm>, true},
};

// The swing of a sword type: the sum of its positions' times, at most 9999.
short SwingTime(const cEdSwordType& sword)
{
    long long nSum = 0;
    for (const cEdSwordPos& pos : sword.m_vPositions) nSum += pos.m_nTime;
    return static_cast<short>(std::max(0LL, std::min(nSum, 9999LL)));
}

}  // namespace

void cEdCommand::Validate()
{
    if (IndexOutside(m_nAnime, g_Database.m_vAnime.size())) m_nAnime = 0;
    if (IndexOutside(m_nSound, g_Database.m_vSound.size())) m_nSound = 0;
    m_vParam.resize(static_cast<size_t>(GetCommandKind(m_bItemCmd, m_nKind).nParamCount), 0);

    const int k = CharaKind();
    for (const DATABASE_PARAM& db : kDatabaseParams) {
        if (db.nCharaKind != k || m_vParam.empty()) continue;
        const size_t nSize = db.pfnSize();
        if (IndexOutside(m_vParam[0], nSize)) m_vParam[0] = db.bResetToFirst ? FirstEntryOf(nSize) : 0;
    }
    if (k == 12 && m_pShot) {
        const cVector<cEdSwordType>& vSword = g_Database.m_vSwordType;
        if (IndexOutside(m_pShot->m_nMoveType, vSword.size())) m_pShot->m_nMoveType = 0;
        if (!vSword.empty()) m_nTime = SwingTime(vSword[m_pShot->m_nMoveType]);
    }
    for (cEdFlow& flow : m_vFlow) flow.Validate();
}

namespace {

// An index into the palette of a summon source that lies outside its list becomes the first
// usable entry. Unknown palettes (no stage registered, another source value) are left alone.
template <class T>
void CheckSummonIndex(int nSrc, short& nIdx)
{
    cPaletteSource* pPalette = PaletteOfSummonSource(nSrc);
    if (!pPalette) return;
    const size_t nSize = PaletteList(*pPalette, static_cast<const T*>(nullptr)).size();
    if (IndexOutside(nIdx, nSize)) nIdx = static_cast<short>(FirstEntryOf(nSize));
}

}  // namespace

void cEdCommand::ValidatePaletteRefs()
{
    const int k = CharaKind();
    if ((k == 11 || k == 12) && m_pShot) {
        cPaletteSource* pPalette = PaletteOfSource(m_pShot->m_nItemSrc);
        if (pPalette && IndexOutside(m_pShot->m_nItemIdx, pPalette->PaletteItems().size())) {
            m_pShot->m_nItemSrc = 0;
            m_pShot->m_nItemIdx = 0;
        }
    }
    if (m_pShot) {
        if (k == 13) CheckSummonIndex<cEdBlock>(m_pShot->m_nSummonSrc, m_pShot->m_nSummonIdx);
        if (k == 14) CheckSummonIndex<cEdChara>(m_pShot->m_nSummonSrc, m_pShot->m_nSummonIdx);
        if (k == 15) CheckSummonIndex<cEdItem>(m_pShot->m_nSummonSrc, m_pShot->m_nSummonIdx);
    }
    if (k == 24 && m_vParam.size() >= 2) {
        cPaletteSource* pPalette = PaletteOfSummonSource(m_vParam[0]);
        if (pPalette) {
            const size_t nSize = pPalette->PaletteItems().size();
            if (IndexOutside(m_vParam[1], nSize)) m_vParam[1] = FirstEntryOf(nSize);
        }
    }
    for (cEdFlow& flow : m_vFlow) flow.ValidatePaletteRefs();
}

bool cEdCommand::operator==(const cEdCommand& o) const
{
    return RecordsEqual(*this, o) && m_pMove == o.m_pMove && m_pShot == o.m_pShot && m_vParam == o.m_vParam &&
           m_vFlow == o.m_vFlow;
}
