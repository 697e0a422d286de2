/*
 * Buffered binary reading and writing for the record files, with the version globals they share.
 * cFileReader takes the file's leading version word into g_nReadVersion and serves reads from a
 * buffer refilled piece by piece. The first short or inconsistent read marks the reader damaged,
 * after which reads fail and Close returns 0. cFileWriter writes into a temporary file beside the
 * target and moves it over the target only on a clean Close.
 */
#include "recordfile.h"

#include <io.h>

#include <algorithm>

#include "paths.h"
#include "report.h"
#include "version.h"

int g_nAppVersion = kBuildVersion;
int g_nReadVersion = kBuildVersion;
int g_bStripCR = 0;

namespace {

// The most either side holds in memory at a time: the rest of a small file, or one piece of
// a large one.
constexpr size_t kBufferBytes = 1 << 20;

}  // namespace

bool cFileReader::Open(const char* pszPath)
{
    Close();
    if (!pszPath || !*pszPath) pszPath = "err";
    m_fp = fopen(pszPath, "rb");
    if (!m_fp) return false;
    // The reader's own buffer is the only one: the C runtime's would read ahead of it.
    setvbuf(m_fp, nullptr, _IONBF, 0);
    m_path = pszPath;
    m_nSize = _filelengthi64(_fileno(m_fp));
    m_nPos = 0;
    m_nBufferAt = m_nBufferEnd = 0;
    m_nBytesRead = 0;
    m_bDamaged = false;
    // The version word alone: a file opened to see its version is read no further.
    int nVersion = 0;
    // A file shorter than four bytes is marked damaged here but still counts as opened; the damage
    // shows in Close's result.
    if (Require(4) && ReadFromFile(&nVersion, 4)) {
        m_nPos = 4;
        g_nReadVersion = nVersion;
    }
    return true;
}

int cFileReader::Close()
{
    if (m_fp) fclose(m_fp);
    m_fp = nullptr;
    std::vector<BYTE>().swap(m_buffer);
    m_nBufferAt = m_nBufferEnd = 0;
    return m_bDamaged ? 0 : 1;
}

bool cFileReader::Require(size_t nBytes)
{
    if (m_bDamaged) return false;
    if (BytesLeft() >= static_cast<long long>(nBytes)) return true;
    MarkDamaged("途中で終わっています");
    return false;
}

bool cFileReader::ReadBytesRefilling(void* pData, size_t nBytes)
{
    if (!Require(nBytes)) return false;
    BYTE* pOut = static_cast<BYTE*>(pData);
    const size_t nBuffered = m_nBufferEnd - m_nBufferAt;
    if (nBuffered) memcpy(pOut, m_buffer.data() + m_nBufferAt, nBuffered);
    const size_t nRest = nBytes - nBuffered;
    m_nBufferAt = m_nBufferEnd = 0;
    m_nPos += static_cast<long long>(nBuffered);
    // A piece as large as the buffer goes straight to its place; a smaller one refills the
    // buffer with the next piece of the file, as much of it as the buffer holds.
    if (nRest >= kBufferBytes) {
        if (!ReadFromFile(pOut + nBuffered, nRest)) return false;
    } else {
        // Require already checked all nBytes, and m_nPos has moved past the buffered bytes, so
        // nFill is at least nRest: with 10 bytes buffered and 30 asked, 20 come from a refill of
        // up to 1 MiB.
        const size_t nFill = static_cast<size_t>(std::min<long long>(BytesLeft(), kBufferBytes));
        if (m_buffer.size() < nFill) m_buffer.resize(nFill);
        if (!ReadFromFile(m_buffer.data(), nFill)) return false;
        memcpy(pOut + nBuffered, m_buffer.data(), nRest);
        m_nBufferAt = nRest;
        m_nBufferEnd = nFill;
    }
    m_nPos += static_cast<long long>(nRest);
    return true;
}

bool cFileReader::ReadFromFile(void* pData, size_t nBytes)
{
    if (fread(pData, 1, nBytes, m_fp) != nBytes) {
        MarkDamaged("途中で終わっています");
        return false;
    }
    m_nBytesRead += static_cast<long long>(nBytes);
    return true;
}

bool cFileReader::ReadListCount(size_t nMinElementBytes, int* pnCount)
{
    int nCount;
    if (!ReadInt(&nCount)) return false;
    // The product is taken in long long so it cannot overflow; e.g. 1000 entries of at least 4
    // bytes with 3000 bytes left are refused.
    if (nCount < 0 || static_cast<long long>(nCount) * static_cast<long long>(nMinElementBytes) > BytesLeft()) {
        MarkDamaged("件数が不正です");
        return false;
    }
    *pnCount = nCount;
    return true;
}

bool cFileReader::ReadString(cString* pStr)
{
    int nLength;
    if (!ReadInt(&nLength)) return false;
    // The stored length counts the NUL, so 1 is the empty string and carries no bytes.
    if (nLength == 1) {
        pStr->Set("");
        return true;
    }
    if (nLength < 1 || nLength > BytesLeft()) {
        MarkDamaged("文字列の長さが不正です");
        return false;
    }
    std::string text(static_cast<size_t>(nLength), '\0');
    if (!ReadBytes(&text[0], text.size())) return false;
    // Cuts the text at the first NUL, which drops the terminator and anything after an embedded
    // NUL.
    text.resize(strlen(text.c_str()));
    *pStr = cString(text);
    return true;
}

bool cFileReader::Seek(long long nPos)
{
    if (m_bDamaged || nPos < 0 || nPos > m_nSize || _fseeki64(m_fp, nPos, SEEK_SET) != 0) return false;
    m_nPos = nPos;
    m_nBufferAt = m_nBufferEnd = 0;
    return true;
}

void cFileReader::MarkDamaged(const char* pszReason)
{
    if (m_bDamaged) return;
    m_bDamaged = true;
    WriteReport("ファイルが壊れています（%s）: %s", pszReason, m_path.c_str());
    // Require checks the flag first, so later reads fail without a second report.
    m_nPos = m_nSize;
    m_nBufferAt = m_nBufferEnd = 0;
}

cFileWriter::~cFileWriter()
{
    // A writer that was never closed drops its temporary file, so the target is left as it was.
    if (!m_fp) return;
    fclose(m_fp);
    DeleteFileA(m_tempPath.c_str());
}

bool cFileWriter::OpenRaw(const char* pszPath)
{
    if (!pszPath || !*pszPath) return false;
    char szTemp[MAX_PATH];
    // The temporary file is made beside the target so the final move stays on one volume;
    // GetTempFileNameA already creates the file, hence the delete below.
    if (!GetTempFileNameA(GetFolderOfPath(pszPath).c_str(), "rec", 0, szTemp)) return false;
    m_fp = fopen(szTemp, "wb");
    if (!m_fp) {
        DeleteFileA(szTemp);
        return false;
    }
    m_path = pszPath;
    m_tempPath = szTemp;
    m_buffer.resize(kBufferBytes);
    m_nBuffered = 0;
    m_bFailed = false;
    return true;
}

bool cFileWriter::Open(const char* pszPath)
{
    if (!OpenRaw(pszPath)) return false;
    WriteInt(g_nAppVersion);
    return true;
}

int cFileWriter::Close()
{
    if (!m_fp) return 0;
    Flush();
    const bool bClosed = fclose(m_fp) == 0;
    m_fp = nullptr;
    std::vector<BYTE>().swap(m_buffer);
    // The target is replaced only when the close and every earlier write succeeded; otherwise it
    // is left unchanged.
    if (bClosed && !m_bFailed &&
        MoveFileExA(m_tempPath.c_str(), m_path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 1;
    DeleteFileA(m_tempPath.c_str());
    WriteReport("ファイルの保存に失敗しました: %s", m_path.c_str());
    return 0;
}

void cFileWriter::Flush()
{
    // A failed write is remembered in m_bFailed until Close, which then keeps the old file.
    if (m_nBuffered && fwrite(m_buffer.data(), 1, m_nBuffered, m_fp) != m_nBuffered) m_bFailed = true;
    m_nBuffered = 0;
}

void cFileWriter::WriteBytesFlushing(const void* pData, size_t nBytes)
{
    Flush();
    if (nBytes < m_buffer.size()) {
        memcpy(m_buffer.data(), pData, nBytes);
        m_nBuffered = nBytes;
    } else if (fwrite(pData, 1, nBytes, m_fp) != nBytes) {
        m_bFailed = true;
    }
}

void cFileWriter::MakeRoom(size_t nBytes)
{
    Flush();
    if (nBytes > m_buffer.size()) m_buffer.resize(nBytes);
}

void cFileWriter::WriteString(const cString& str)
{
    // E.g. "ab" is stored as 3 followed by three bytes; the empty string is stored as 1 alone, as
    // ReadString expects.
    const int nLength = static_cast<int>(strlen(str.GetStr())) + 1;
    WriteInt(nLength);
    if (nLength != 1) WriteBytes(str.GetStr(), static_cast<size_t>(nLength));
}
