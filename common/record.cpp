#include "record.h"

#include "paths.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstring>

int g_nDummyInt = 0;
short g_sDummyShort = 0;
cString g_strDummy;

namespace {

void StripCR(cString* pStr)
{
    std::string text = pStr->Std();
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    pStr->Set(text.c_str());
}

// A file holding more fields or strings than the registration: the index error line and
// the close request; the surplus values are never read into another member.
void ReportSurplus(size_t nRegistered, size_t nDescriptorSize)
{
    ReportBadIndex('V', static_cast<int>(nRegistered), nRegistered, nDescriptorSize);
    PostMainWindowClose();
}

size_t FieldBytes(const RECFIELD& field)
{
    return static_cast<size_t>(field.nSize) * static_cast<size_t>(field.nCount);
}

// Descriptor lists that records released, kept for the next registration of any record: a
// few suffice, as a thread holds at most two records registered at once (while copying or
// comparing). Slots are taken and filled atomically, so threads share them without a lock.
constexpr size_t kSpareLists = 8;
std::atomic<RECLISTS*> s_apSpareLists[kSpareLists];

}  // namespace

void cRecord::TakeLists()
{
    for (std::atomic<RECLISTS*>& slot : s_apSpareLists) {
        if (RECLISTS* pLists = slot.exchange(nullptr)) {
            m_pLists.reset(pLists);
            return;
        }
    }
    m_pLists.reset(new RECLISTS());
}

void cRecord::ResetFields()
{
    Lists().fields.clear();
    Lists().strings.clear();
}

void cRecord::ReleaseFields()
{
    if (!m_pLists) return;
    // Handed back empty: a record whose registration adds nothing never sees another's.
    m_pLists->fields.clear();
    m_pLists->strings.clear();
    for (std::atomic<RECLISTS*>& slot : s_apSpareLists) {
        RECLISTS* pEmpty = nullptr;
        if (slot.compare_exchange_strong(pEmpty, m_pLists.get())) {
            m_pLists.release();
            return;
        }
    }
    m_pLists.reset();
}

void cRecord::ReadFixedFields(cFileReader& file)
{
    int nCount = 0;
    if (!file.ReadInt(&nCount)) return;
    if (nCount < 0) {
        file.MarkDamaged("件数が不正です");
        return;
    }
    // The stored fields are read whole or not at all.
    const std::vector<RECFIELD>& fields = Lists().fields;
    const size_t nRead = std::min(static_cast<size_t>(nCount), fields.size());
    size_t nBytes = 0;
    for (size_t i = 0; i < nRead; ++i) nBytes += FieldBytes(fields[i]);
    if (!file.Require(nBytes)) return;
    for (size_t i = 0; i < nRead; ++i) file.ReadBytes(fields[i].pData, FieldBytes(fields[i]));
    if (static_cast<size_t>(nCount) > fields.size()) {
        // The sizes of the surplus fields are unknown, so nothing after them can be read.
        ReportSurplus(fields.size(), sizeof(RECFIELD));
        file.MarkDamaged("項目が多すぎます");
    }
}

void cRecord::ReadStrings(cFileReader& file)
{
    int nCount = 0;
    if (!file.ReadListCount(4, &nCount)) return;
    const std::vector<RECSTRING>& strings = Lists().strings;
    bool bSurplusReported = false;
    for (int i = 0; i < nCount; ++i) {
        cString str;
        if (!file.ReadString(&str)) return;
        if (static_cast<size_t>(i) < strings.size()) {
            *strings[static_cast<size_t>(i)].pString = str;
        } else if (!bSurplusReported) {
            ReportSurplus(strings.size(), sizeof(RECSTRING));
            bSurplusReported = true;
        }
    }
}

void cRecord::Read(cFileReader& file)
{
    RegisterFields(g_nReadVersion);
    ReadFixedFields(file);
    ReadStrings(file);
    if (g_bStripCR) {
        for (RECSTRING& s : Lists().strings) StripCR(s.pString);
    }
    ReleaseFields();
}

void cRecord::Write(cFileWriter& file)
{
    RegisterFields(g_nAppVersion);
    const std::vector<RECFIELD>& fields = Lists().fields;
    file.WriteInt(static_cast<int>(fields.size()));
    for (const RECFIELD& field : fields) file.WriteBytes(field.pData, FieldBytes(field));
    WriteStrings(file);
    ReleaseFields();
}

void cRecord::WriteStrings(cFileWriter& file)
{
    const std::vector<RECSTRING>& strings = Lists().strings;
    file.WriteInt(static_cast<int>(strings.size()));
    for (const RECSTRING& s : strings) {
        s.pString->Refresh();
        file.WriteString(*s.pString);
    }
}

int cRecord::Load(const char* pszPath)
{
    cFileReader file;
    if (!file.Open(pszPath)) return 0;
    Read(file);
    return file.Close();
}

int cRecord::Save(const char* pszPath)
{
    cFileWriter file;
    if (!file.Open(pszPath)) return 0;
    Write(file);
    return file.Close();
}

int cRecord::LoadNewest(const char* pszBase, const char* pszExt)
{
    cString path;
    if (!FindNewestFileStr(&path, cString(pszBase), pszExt)) return 0;
    return Load(path.GetStr());
}

void cRecord::Clear()
{
    RegisterFields(g_nAppVersion);
    for (const RECFIELD& field : Lists().fields)
        memset(field.pData, 0, FieldBytes(field));
    for (RECSTRING& s : Lists().strings) s.pString->Set("");
    ReleaseFields();
}

void cRecord::CopyFields(const cRecord& src)
{
    cRecord& source = const_cast<cRecord&>(src);
    RegisterFields(g_nAppVersion);
    source.RegisterFields(g_nAppVersion);
    const RECLISTS& to = Lists();
    const RECLISTS& from = source.Lists();
    const size_t nFields = std::min(to.fields.size(), from.fields.size());
    for (size_t i = 0; i < nFields; ++i) memcpy(to.fields[i].pData, from.fields[i].pData, FieldBytes(to.fields[i]));
    const size_t nStrings = std::min(to.strings.size(), from.strings.size());
    for (size_t i = 0; i < nStrings; ++i) *to.strings[i].pString = *from.strings[i].pString;
    ReleaseFields();
    source.ReleaseFields();
}

int cRecord::IsEqual(const cRecord& other)
{
    cRecord& o = const_cast<cRecord&>(other);
    OnVersion(g_nAppVersion);
    o.OnVersion(g_nAppVersion);
    RegisterFields(g_nAppVersion);
    o.RegisterFields(g_nAppVersion);
    const int nEqual = RegisteredEqual(o);
    ReleaseFields();
    o.ReleaseFields();
    return nEqual;
}

int cRecord::RegisteredEqual(cRecord& o)
{
    const RECLISTS& mine = Lists();
    const RECLISTS& theirs = o.Lists();
    if (mine.fields.size() != theirs.fields.size() || mine.strings.size() != theirs.strings.size()) return 0;
    for (size_t i = 0; i < mine.fields.size(); ++i) {
        const void* a = mine.fields[i].pData;
        const void* b = theirs.fields[i].pData;
        bool bEqual = true;
        switch (mine.fields[i].nSize) {
        case 1: bEqual = *static_cast<const BYTE*>(a) == *static_cast<const BYTE*>(b); break;
        case 2: bEqual = *static_cast<const short*>(a) == *static_cast<const short*>(b); break;
        case 4: bEqual = *static_cast<const int*>(a) == *static_cast<const int*>(b); break;
        case 8: bEqual = *static_cast<const double*>(a) == *static_cast<const double*>(b); break;
        }
        if (!bEqual) return 0;
    }
    for (size_t i = 0; i < mine.strings.size(); ++i) {
        if (lstrcmpA(mine.strings[i].pString->GetStr(), theirs.strings[i].pString->GetStr()) != 0) return 0;
    }
    return 1;
}

void cRecord::RemoveCR()
{
    RegisterFields(g_nAppVersion);
    for (RECSTRING& s : Lists().strings) StripCR(s.pString);
    ReleaseFields();
}
