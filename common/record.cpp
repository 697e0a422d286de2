#include "record.h"

#include "paths.h"

#include <windows.h>

#include <algorithm>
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

// The bytes of one record's fixed fields on their way to or from the file. Records are
// read and written one at a time per thread; nested records use it only after their
// parent's fields are done.
std::vector<BYTE>& FieldBuffer()
{
    static thread_local std::vector<BYTE> s_buffer;
    return s_buffer;
}

}  // namespace

void cRecord::ResetFields()
{
    m_vFields.clear();
    m_vStrings.clear();
}

void cRecord::ReleaseFields()
{
    std::vector<RECFIELD>().swap(m_vFields);
    std::vector<RECSTRING>().swap(m_vStrings);
}

void cRecord::ReadFixedFields(FILE* fp)
{
    int nCount = 0;
    if (!ReadFileInt(fp, &nCount)) return;
    if (nCount < 0) {
        MarkFileDamaged(fp, "件数が不正です");
        return;
    }
    // The stored fields are read in one piece, then handed out.
    const size_t nRead = std::min(static_cast<size_t>(nCount), m_vFields.size());
    size_t nBytes = 0;
    for (size_t i = 0; i < nRead; ++i) nBytes += FieldBytes(m_vFields[i]);
    std::vector<BYTE>& buffer = FieldBuffer();
    buffer.resize(nBytes);
    if (!ReadFileBytes(fp, buffer.data(), buffer.size())) return;
    size_t nAt = 0;
    for (size_t i = 0; i < nRead; ++i) {
        memcpy(m_vFields[i].pData, &buffer[nAt], FieldBytes(m_vFields[i]));
        nAt += FieldBytes(m_vFields[i]);
    }
    if (static_cast<size_t>(nCount) > m_vFields.size()) {
        // The sizes of the surplus fields are unknown, so nothing after them can be read.
        ReportSurplus(m_vFields.size(), sizeof(RECFIELD));
        MarkFileDamaged(fp, "項目が多すぎます");
    }
}

void cRecord::ReadStrings(FILE* fp)
{
    int nCount = 0;
    if (!ReadListCount(fp, 4, &nCount)) return;
    bool bSurplusReported = false;
    for (int i = 0; i < nCount; ++i) {
        cString str;
        if (!ReadFileString(fp, &str)) return;
        if (static_cast<size_t>(i) < m_vStrings.size()) {
            *m_vStrings[static_cast<size_t>(i)].pString = str;
        } else if (!bSurplusReported) {
            ReportSurplus(m_vStrings.size(), sizeof(RECSTRING));
            bSurplusReported = true;
        }
    }
}

void cRecord::Read(FILE* fp)
{
    RegisterFields(g_nReadVersion);
    ReadFixedFields(fp);
    ReadStrings(fp);
    if (g_bStripCR) {
        for (RECSTRING& s : m_vStrings) StripCR(s.pString);
    }
    ReleaseFields();
}

void cRecord::Write(FILE* fp)
{
    RegisterFields(g_nAppVersion);
    std::vector<BYTE>& buffer = FieldBuffer();
    buffer.clear();
    const int nCount = static_cast<int>(m_vFields.size());
    buffer.insert(buffer.end(), reinterpret_cast<const BYTE*>(&nCount), reinterpret_cast<const BYTE*>(&nCount) + 4);
    for (const RECFIELD& field : m_vFields) {
        const BYTE* p = static_cast<const BYTE*>(field.pData);
        buffer.insert(buffer.end(), p, p + FieldBytes(field));
    }
    WriteFileBytes(fp, buffer.data(), buffer.size());
    WriteStrings(fp);
    ReleaseFields();
}

void cRecord::WriteStrings(FILE* fp)
{
    WriteFileInt(fp, static_cast<int>(m_vStrings.size()));
    for (RECSTRING& s : m_vStrings) {
        s.pString->Refresh();
        WriteFileString(fp, *s.pString);
    }
}

int cRecord::Load(const char* pszPath)
{
    FILE* fp = OpenReadFile(pszPath);
    if (!fp) return 0;
    Read(fp);
    return CloseFile(fp);
}

int cRecord::Save(const char* pszPath)
{
    FILE* fp = OpenWriteFile(pszPath);
    if (!fp) return 0;
    Write(fp);
    return CloseFile(fp);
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
    for (const RECFIELD& field : m_vFields)
        memset(field.pData, 0, FieldBytes(field));
    for (RECSTRING& s : m_vStrings) s.pString->Set("");
    ReleaseFields();
}

void cRecord::CopyFields(const cRecord& src)
{
    cRecord& source = const_cast<cRecord&>(src);
    RegisterFields(g_nAppVersion);
    source.RegisterFields(g_nAppVersion);
    const size_t nFields = std::min(m_vFields.size(), source.m_vFields.size());
    for (size_t i = 0; i < nFields; ++i) {
        const RECFIELD& field = m_vFields[i];
        memcpy(field.pData, source.m_vFields[i].pData, FieldBytes(field));
    }
    const size_t nStrings = std::min(m_vStrings.size(), source.m_vStrings.size());
    for (size_t i = 0; i < nStrings; ++i) *m_vStrings[i].pString = *source.m_vStrings[i].pString;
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

int cRecord::RegisteredEqual(const cRecord& o) const
{
    if (m_vFields.size() != o.m_vFields.size() || m_vStrings.size() != o.m_vStrings.size()) return 0;
    for (size_t i = 0; i < m_vFields.size(); ++i) {
        const void* a = m_vFields[i].pData;
        const void* b = o.m_vFields[i].pData;
        bool bEqual = true;
        switch (m_vFields[i].nSize) {
        case 1: bEqual = *static_cast<const BYTE*>(a) == *static_cast<const BYTE*>(b); break;
        case 2: bEqual = *static_cast<const short*>(a) == *static_cast<const short*>(b); break;
        case 4: bEqual = *static_cast<const int*>(a) == *static_cast<const int*>(b); break;
        case 8: bEqual = *static_cast<const double*>(a) == *static_cast<const double*>(b); break;
        }
        if (!bEqual) return 0;
    }
    for (size_t i = 0; i < m_vStrings.size(); ++i) {
        if (lstrcmpA(m_vStrings[i].pString->GetStr(), o.m_vStrings[i].pString->GetStr()) != 0) return 0;
    }
    return 1;
}

void cRecord::RemoveCR()
{
    RegisterFields(g_nAppVersion);
    for (RECSTRING& s : m_vStrings) StripCR(s.pString);
    ReleaseFields();
}
