/*
 * Loads, saves and checks the palette set's three entry lists. Read takes the lists with
 * inheritance switched off, resets entry 0 and every inherit flag, then Validate pads each list to
 * two entries and validates entries and their references. Write validates before writing, so a
 * written file always holds the padded lists. LoadFile keeps a copy of the whole palette and
 * restores it when Load fails.
 */
#include "palette.h"

#include "prjoption.h"

cEdPalette g_CommonPalette;

namespace {

// A list of zero or one entries grows to two; resize fills the gap with new entries, then entry 1
// becomes the kind's default entry. An empty list ends with a plain entry 0 and the default entry
// 1.
template <class T>
void PadToTwo(cVector<T>& v)
{
    if (v.size() >= 2) return;
    v.resize(2);
    v[1] = DefaultEntryOf(static_cast<const T*>(nullptr));
}

// Entry 0 is reserved: a fresh default entry, whatever the file held. The flags of every
// entry are cleared: the entries of a palette file are self-contained.
template <class T>
void ResetReservedAndFlags(cVector<T>& v)
{
    if (!v.empty()) v[0] = T();
    for (T& entry : v) entry.m_bbInherit.assign(entry.m_bbInherit.size(), 0);
}

}  // namespace

void cEdPalette::SetDefault()
{
    Clear();
    m_vBlock.assign(1, cEdBlock());
    m_vChara.assign(1, cEdChara());
    m_vItem.assign(1, cEdItem());
}

void cEdPalette::Read(cFileReader& file)
{
    cRecord::Read(file);
    {
        // The guard lasts until the closing brace, so only the three list reads skip inheritance;
        // the registered fields above are read outside it.
        const cNoInheritOnRead noInherit;
        ReadVector(m_vBlock, file);
        ReadVector(m_vChara, file);
        ReadVector(m_vItem, file);
    }
    ResetReservedAndFlags(m_vBlock);
    ResetReservedAndFlags(m_vChara);
    ResetReservedAndFlags(m_vItem);
    Validate();
}

void cEdPalette::Write(cFileWriter& file)
{
    Validate();
    cRecord::Write(file);
    WriteVector(m_vBlock, file);
    WriteVector(m_vChara, file);
    WriteVector(m_vItem, file);
}

void cEdPalette::Validate()
{
    PadToTwo(m_vBlock);
    PadToTwo(m_vChara);
    PadToTwo(m_vItem);
    ValidateAll(TRUE);
}

void cEdPalette::ValidateAll(BOOL bRefs)
{
    for (cEdBlock& block : m_vBlock) block.Validate();
    for (cEdChara& chara : m_vChara) chara.Validate();
    for (cEdItem& item : m_vItem) item.Validate();
    if (!bRefs) return;
    for (cEdBlock& block : m_vBlock) block.ValidateItemRef();
    for (cEdChara& chara : m_vChara) chara.ValidateFlowRefs();
    for (cEdItem& item : m_vItem) item.ValidateCmdRefs();
}

int cEdPalette::LoadFile(const char* pszPath)
{
    // The copy is taken before Load, so whatever a failed Load left in the record is replaced
    // wholesale.
    const cEdPalette previous = *this;
    if (Load(pszPath)) return 1;
    *this = previous;
    return 0;
}
