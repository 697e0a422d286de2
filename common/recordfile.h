// Record files: opening, bounded reading and safe writing.
//
// Reading is bounded by what is left in the file. A short read, a count the rest of the
// file cannot hold or a bad string length marks the file damaged: one report line names
// it, every later read of it fails at once, and the load that reads it fails.
//
// Writing goes to a temporary file in the same folder; Close replaces the target only
// when every write and the close succeeded, so a failed save leaves the old file intact.
//
// Both sides move the bytes through a buffer of their own, so that the many small reads and
// writes of a record cost a copy each, not a call into the C runtime. The reader takes from
// the file only what is asked for: opening reads the version word alone, and a read that
// finds its buffer empty fills it with the next piece (a megabyte, or the rest of the file).
#pragma once

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cstring.h"

extern int g_nAppVersion;   // the version written at the head of every file
extern int g_nReadVersion;  // the version of the file being read
extern int g_bStripCR;      // reading strings drops every carriage return (Game 1, Editor 0)

class cFileReader {
public:
    cFileReader() = default;
    cFileReader(const cFileReader&) = delete;
    cFileReader& operator=(const cFileReader&) = delete;
    ~cFileReader() { Close(); }

    // Opens a file and reads its version word (and nothing more) into g_nReadVersion; false
    // when it cannot be opened. A null or empty path tries the file "err".
    bool Open(const char* pszPath);
    // 1 unless the file is damaged.
    int Close();

    // Each read returns false, reading nothing, once the file is damaged.
    bool ReadBytes(void* pData, size_t nBytes)
    {
        if (!m_bDamaged && nBytes <= m_nBufferEnd - m_nBufferAt) {
            memcpy(pData, m_buffer.data() + m_nBufferAt, nBytes);
            m_nBufferAt += nBytes;
            m_nPos += static_cast<long long>(nBytes);
            return true;
        }
        return ReadBytesRefilling(pData, nBytes);
    }
    bool ReadInt(int* pnValue) { return ReadBytes(pnValue, 4); }
    // True when the next nBytes are in the file; else the file is damaged (cut short).
    bool Require(size_t nBytes);
    // int32 length including the NUL (1 = empty), then the bytes; the text ends at its first NUL.
    bool ReadString(cString* pStr);
    // int32 list count that the rest of the file can hold at nMinElementBytes an element.
    bool ReadListCount(size_t nMinElementBytes, int* pnCount);
    long long BytesLeft() const { return m_bDamaged ? 0 : m_nSize - m_nPos; }
    long long Length() const { return m_nSize; }
    // Moves the read position to nPos bytes from the start; false (nothing moved) outside
    // the file or once it is damaged.
    bool Seek(long long nPos);
    void MarkDamaged(const char* pszReason);
    bool IsDamaged() const { return m_bDamaged; }
    // The bytes taken from the file itself since it was opened.
    long long BytesRead() const { return m_nBytesRead; }

private:
    bool ReadBytesRefilling(void* pData, size_t nBytes);
    // nBytes from the file's own position; a short read marks the file damaged.
    bool ReadFromFile(void* pData, size_t nBytes);

    FILE* m_fp = nullptr;
    std::string m_path;
    long long m_nSize = 0;  // the file's length when opened
    long long m_nPos = 0;   // the read position; the file's own is past the buffered bytes
    std::vector<BYTE> m_buffer;
    size_t m_nBufferAt = 0;   // the next buffered byte
    size_t m_nBufferEnd = 0;  // the end of the buffered bytes
    long long m_nBytesRead = 0;
    bool m_bDamaged = false;
};

class cFileWriter {
public:
    cFileWriter() = default;
    cFileWriter(const cFileWriter&) = delete;
    cFileWriter& operator=(const cFileWriter&) = delete;
    // A writer never closed leaves the target untouched.
    ~cFileWriter();

    // Starts writing pszPath (through a temporary file) with g_nAppVersion at its head.
    bool Open(const char* pszPath);
    // The same for a file of another format: nothing is written at its head.
    bool OpenRaw(const char* pszPath);
    // 1 when every write succeeded and the target was replaced, else 0 with the target
    // untouched.
    int Close();

    // A failed write is remembered and fails the Close.
    void WriteBytes(const void* pData, size_t nBytes)
    {
        if (nBytes <= m_buffer.size() - m_nBuffered) {
            memcpy(m_buffer.data() + m_nBuffered, pData, nBytes);
            m_nBuffered += nBytes;
            return;
        }
        WriteBytesFlushing(pData, nBytes);
    }
    void WriteInt(int nValue) { WriteBytes(&nValue, 4); }
    void WriteString(const cString& str);
    // The next nBytes of the file, for the caller to fill in place before any other write.
    BYTE* Claim(size_t nBytes)
    {
        if (nBytes > m_buffer.size() - m_nBuffered) MakeRoom(nBytes);
        BYTE* pBytes = m_buffer.data() + m_nBuffered;
        m_nBuffered += nBytes;
        return pBytes;
    }

private:
    void WriteBytesFlushing(const void* pData, size_t nBytes);
    // Empties the buffer, and enlarges it when nBytes would not fit in it.
    void MakeRoom(size_t nBytes);
    void Flush();

    FILE* m_fp = nullptr;
    std::string m_path;      // the target
    std::string m_tempPath;  // the temporary file written first
    std::vector<BYTE> m_buffer;
    size_t m_nBuffered = 0;
    bool m_bFailed = false;
};

// Plain list elements on disk.
inline void ReadElement(cFileReader& file, int& n) { file.ReadInt(&n); }
inline void ReadElement(cFileReader& file, BYTE& b) { file.ReadBytes(&b, 1); }
inline void WriteElement(cFileWriter& file, int n) { file.WriteInt(n); }
inline void WriteElement(cFileWriter& file, BYTE b) { file.WriteBytes(&b, 1); }
inline void ReadElement(cFileReader& file, cString& s) { file.ReadString(&s); }
inline void WriteElement(cFileWriter& file, const cString& s) { file.WriteString(s); }
inline size_t MinStoredSize(const int*) { return 4; }
inline size_t MinStoredSize(const cString*) { return 4; }
inline size_t MinStoredSize(const BYTE*) { return 1; }
inline size_t MinStoredSize(const short*) { return 2; }
inline size_t MinStoredSize(const DWORD*) { return 4; }
