#include "record.h"

#include "paths.h"
#include "report.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

int g_nDummyInt = 0;
short g_sDummyShort = 0;
cString g_strDummy;

// The members a record kind registers for one version, in registration order.
struct RECLAYOUT {
    std::vector<RECFIELD> fields;
    std::vector<RECSTRING> strings;
    // The fixed fields again as runs of fields that lie one after the other in the record too,
    // each moved in one piece when the record is written or cleared.
    struct RUN {
        ptrdiff_t nOffset;  // the first field's, bytes from the record's start
        void* pSink;        // a dropped member's sink (a run of its own), else null
        size_t nBytes;
    };
    std::vector<RUN> runs;
    size_t nFixedBytes = 0;  // the bytes of all fixed fields
};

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

BYTE* FieldData(cRecord& record, const RECFIELD& field)
{
    if (field.pSink) return static_cast<BYTE*>(field.pSink);
    return reinterpret_cast<BYTE*>(&record) + field.nOffset;
}

BYTE* RunData(cRecord& record, const RECLAYOUT::RUN& run)
{
    if (run.pSink) return static_cast<BYTE*>(run.pSink);
    return reinterpret_cast<BYTE*>(&record) + run.nOffset;
}

cString& StringOf(cRecord& record, const RECSTRING& string)
{
    if (string.pSink) return *string.pSink;
    return *reinterpret_cast<cString*>(reinterpret_cast<BYTE*>(&record) + string.nOffset);
}

// nBytes from sizeof(T) to twice that as two moves of a T, which overlap when fewer.
template <class T>
void CopyHeadAndTail(BYTE* pTo, const BYTE* pFrom, size_t nBytes)
{
    T head, tail;
    memcpy(&head, pFrom, sizeof(T));
    memcpy(&tail, pFrom + nBytes - sizeof(T), sizeof(T));
    memcpy(pTo, &head, sizeof(T));
    memcpy(pTo + nBytes - sizeof(T), &tail, sizeof(T));
}

// The bytes of a run of fields; up to 16 without a call. Most runs are a few bytes long, and a
// call of the runtime's memcpy for each makes the save of a large stage a third slower.
void CopyRunBytes(BYTE* pTo, const BYTE* pFrom, size_t nBytes)
{
    if (nBytes >= 8 && nBytes <= 16)
        CopyHeadAndTail<uint64_t>(pTo, pFrom, nBytes);
    else if (nBytes >= 4 && nBytes < 8)
        CopyHeadAndTail<uint32_t>(pTo, pFrom, nBytes);
    else if (nBytes >= 2 && nBytes < 4)
        CopyHeadAndTail<uint16_t>(pTo, pFrom, nBytes);
    else if (nBytes == 1)
        *pTo = *pFrom;
    else
        memcpy(pTo, pFrom, nBytes);
}

// Registering takes the lock; the layout being filled is the registration's.
std::mutex s_registerLock;
RECLAYOUT* s_pRegistering = nullptr;

// The fixed bytes and the runs of a layout whose fields are registered.
void MeasureLayout(RECLAYOUT& layout)
{
    for (const RECFIELD& field : layout.fields) {
        const size_t nBytes = FieldBytes(field);
        layout.nFixedBytes += nBytes;
        RECLAYOUT::RUN* pRun = layout.runs.empty() ? nullptr : &layout.runs.back();
        const bool bFollows = pRun && pRun->nOffset + static_cast<ptrdiff_t>(pRun->nBytes) == field.nOffset;
        if (bFollows && !pRun->pSink && !field.pSink)
            pRun->nBytes += nBytes;
        else
            layout.runs.push_back({field.nOffset, field.pSink, nBytes});
    }
}

}  // namespace

const RECLAYOUT& cRecord::Layout(int nVersion) const
{
    nVersion = std::min(std::max(nVersion, 0), kBuildVersion);
    cRecordLayouts& layouts = Layouts();
    // A class derived from a record class without RECORD_LAYOUTS would walk its parent's.
    if (*layouts.m_pKind != typeid(*this)) {
        WriteReport("記録の種類 %s のレイアウトがありません", typeid(*this).name());
        std::abort();
    }
    if (const RECLAYOUT* pLayout = layouts.m_apByVersion[nVersion].load(std::memory_order_acquire)) return *pLayout;
    return Register(layouts, nVersion);
}

const RECLAYOUT& cRecord::Register(cRecordLayouts& layouts, int nVersion) const
{
    std::lock_guard<std::mutex> lock(s_registerLock);
    if (const RECLAYOUT* pLayout = layouts.m_apByVersion[nVersion].load(std::memory_order_relaxed)) return *pLayout;
    // Kept for the program's life: a layout found is never released under its user.
    RECLAYOUT* pLayout = new RECLAYOUT();
    s_pRegistering = pLayout;
    const_cast<cRecord*>(this)->RegisterFields(nVersion);
    s_pRegistering = nullptr;
    MeasureLayout(*pLayout);
    layouts.m_apByVersion[nVersion].store(pLayout, std::memory_order_release);
    return *pLayout;
}

void cRecord::ResetFields()
{
    s_pRegistering->fields.clear();
    s_pRegistering->strings.clear();
}

void cRecord::AddField(void* p, int nCount, int nSize)
{
    if (p == &g_nDummyInt || p == &g_sDummyShort)
        s_pRegistering->fields.push_back({0, p, nCount, nSize});
    else
        s_pRegistering->fields.push_back({static_cast<BYTE*>(p) - reinterpret_cast<BYTE*>(this), nullptr, nCount, nSize});
}

void cRecord::AddString(cString* p)
{
    if (p == &g_strDummy)
        s_pRegistering->strings.push_back({0, p});
    else
        s_pRegistering->strings.push_back({reinterpret_cast<BYTE*>(p) - reinterpret_cast<BYTE*>(this), nullptr});
}

void cRecord::ReadFixedFields(cFileReader& file, const RECLAYOUT& layout)
{
    int nCount = 0;
    if (!file.ReadInt(&nCount)) return;
    if (nCount < 0) {
        file.MarkDamaged("件数が不正です");
        return;
    }
    // The stored fields are read whole or not at all.
    const std::vector<RECFIELD>& fields = layout.fields;
    const size_t nRead = std::min(static_cast<size_t>(nCount), fields.size());
    size_t nBytes = 0;
    for (size_t i = 0; i < nRead; ++i) nBytes += FieldBytes(fields[i]);
    if (!file.Require(nBytes)) return;
    for (size_t i = 0; i < nRead; ++i) file.ReadBytes(FieldData(*this, fields[i]), FieldBytes(fields[i]));
    if (static_cast<size_t>(nCount) > fields.size()) {
        // The sizes of the surplus fields are unknown, so nothing after them can be read.
        ReportSurplus(fields.size(), sizeof(RECFIELD));
        file.MarkDamaged("項目が多すぎます");
    }
}

void cRecord::ReadStrings(cFileReader& file, const RECLAYOUT& layout)
{
    int nCount = 0;
    if (!file.ReadListCount(4, &nCount)) return;
    const std::vector<RECSTRING>& strings = layout.strings;
    bool bSurplusReported = false;
    for (int i = 0; i < nCount; ++i) {
        cString str;
        if (!file.ReadString(&str)) return;
        if (static_cast<size_t>(i) < strings.size()) {
            StringOf(*this, strings[static_cast<size_t>(i)]) = str;
        } else if (!bSurplusReported) {
            ReportSurplus(strings.size(), sizeof(RECSTRING));
            bSurplusReported = true;
        }
    }
}

void cRecord::Read(cFileReader& file)
{
    const RECLAYOUT& layout = Layout(g_nReadVersion);
    ReadFixedFields(file, layout);
    ReadStrings(file, layout);
    if (g_bStripCR) {
        for (const RECSTRING& s : layout.strings) StripCR(&StringOf(*this, s));
    }
}

void cRecord::Write(cFileWriter& file)
{
    const RECLAYOUT& layout = Layout(g_nAppVersion);
    // The field count and the fixed fields go straight into the writer's buffer.
    BYTE* pOut = file.Claim(4 + layout.nFixedBytes);
    const int nFields = static_cast<int>(layout.fields.size());
    memcpy(pOut, &nFields, 4);
    pOut += 4;
    for (const RECLAYOUT::RUN& run : layout.runs) {
        CopyRunBytes(pOut, RunData(*this, run), run.nBytes);
        pOut += run.nBytes;
    }
    WriteStrings(file, layout);
}

void cRecord::WriteStrings(cFileWriter& file, const RECLAYOUT& layout)
{
    file.WriteInt(static_cast<int>(layout.strings.size()));
    for (const RECSTRING& s : layout.strings) {
        cString& str = StringOf(*this, s);
        str.Refresh();
        file.WriteString(str);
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
    const RECLAYOUT& layout = Layout(g_nAppVersion);
    for (const RECLAYOUT::RUN& run : layout.runs) memset(RunData(*this, run), 0, run.nBytes);
    for (const RECSTRING& s : layout.strings) StringOf(*this, s).Set("");
}

void cRecord::CopyFields(const cRecord& src)
{
    cRecord& source = const_cast<cRecord&>(src);
    const RECLAYOUT& to = Layout(g_nAppVersion);
    const RECLAYOUT& from = source.Layout(g_nAppVersion);
    const size_t nFields = std::min(to.fields.size(), from.fields.size());
    for (size_t i = 0; i < nFields; ++i)
        memcpy(FieldData(*this, to.fields[i]), FieldData(source, from.fields[i]), FieldBytes(to.fields[i]));
    const size_t nStrings = std::min(to.strings.size(), from.strings.size());
    for (size_t i = 0; i < nStrings; ++i) StringOf(*this, to.strings[i]) = StringOf(source, from.strings[i]);
}

int cRecord::IsEqual(const cRecord& other)
{
    cRecord& o = const_cast<cRecord&>(other);
    const RECLAYOUT& mine = Layout(g_nAppVersion);
    const RECLAYOUT& theirs = o.Layout(g_nAppVersion);
    if (mine.fields.size() != theirs.fields.size() || mine.strings.size() != theirs.strings.size()) return 0;
    for (size_t i = 0; i < mine.fields.size(); ++i) {
        const void* a = FieldData(*this, mine.fields[i]);
        const void* b = FieldData(o, theirs.fields[i]);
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
        if (lstrcmpA(StringOf(*this, mine.strings[i]).GetStr(), StringOf(o, theirs.strings[i]).GetStr()) != 0) return 0;
    }
    return 1;
}

void cRecord::RemoveCR()
{
    for (const RECSTRING& s : Layout(g_nAppVersion).strings) StripCR(&StringOf(*this, s));
}
