#include "recordfile.h"

#include <io.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "paths.h"
#include "report.h"
#include "version.h"

int g_nAppVersion = kBuildVersion;
int g_nReadVersion = kBuildVersion;
int g_bStripCR = 0;

namespace {

struct FileState {
    bool bWrite = false;
    std::string path;      // the file read, or the target of a write
    std::string tempPath;  // write: the temporary file written first
    long long nSize = 0;   // read: the file's length
    long long nPos = 0;    // read: the position, kept here (asking the file costs a system call)
    bool bFailed = false;  // read: damaged; write: a write failed
};

std::mutex s_mutex;
std::map<FILE*, FileState> s_files;

// Files opened elsewhere are read with the same bounds, from their length at first use.
FileState& Lookup(FILE* fp)
{
    auto it = s_files.find(fp);
    if (it != s_files.end()) return it->second;
    FileState& file = s_files[fp];
    file.nSize = _filelengthi64(_fileno(fp));
    file.nPos = std::max(_ftelli64(fp), 0LL);
    return file;
}

long long BytesLeftLocked(const FileState& file)
{
    return std::max(file.nSize - file.nPos, 0LL);
}

void MarkDamagedLocked(FILE* fp, FileState& file, const char* pszReason)
{
    if (file.bFailed) return;
    file.bFailed = true;
    WriteReport("ファイルが壊れています（%s）: %s", pszReason, file.path.c_str());
    fseek(fp, 0, SEEK_END);
    file.nPos = file.nSize;
}

}  // namespace

FILE* OpenReadFile(const char* pszPath)
{
    if (!pszPath || !*pszPath) pszPath = "err";
    FILE* fp = fopen(pszPath, "rb");
    if (!fp) return nullptr;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        FileState& file = s_files[fp];
        file = FileState();
        file.path = pszPath;
        file.nSize = _filelengthi64(_fileno(fp));
    }
    int nVersion = 0;
    if (ReadFileInt(fp, &nVersion)) g_nReadVersion = nVersion;
    return fp;
}

FILE* OpenWriteFileRaw(const char* pszPath)
{
    if (!pszPath || !*pszPath) return nullptr;
    char szTemp[MAX_PATH];
    if (!GetTempFileNameA(GetFolderOfPath(pszPath).c_str(), "rec", 0, szTemp)) return nullptr;
    FILE* fp = fopen(szTemp, "wb");
    if (!fp) {
        DeleteFileA(szTemp);
        return nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        FileState& file = s_files[fp];
        file = FileState();
        file.bWrite = true;
        file.path = pszPath;
        file.tempPath = szTemp;
    }
    return fp;
}

FILE* OpenWriteFile(const char* pszPath)
{
    FILE* fp = OpenWriteFileRaw(pszPath);
    if (fp) WriteFileInt(fp, g_nAppVersion);
    return fp;
}

int CloseFile(FILE* fp)
{
    if (!fp) return 0;
    FileState file;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        auto it = s_files.find(fp);
        if (it != s_files.end()) {
            file = it->second;
            s_files.erase(it);
        }
    }
    const bool bClosed = fclose(fp) == 0;
    if (!file.bWrite) return file.bFailed ? 0 : 1;
    if (bClosed && !file.bFailed &&
        MoveFileExA(file.tempPath.c_str(), file.path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 1;
    DeleteFileA(file.tempPath.c_str());
    WriteReport("ファイルの保存に失敗しました: %s", file.path.c_str());
    return 0;
}

bool ReadFileBytes(FILE* fp, void* pData, size_t nBytes)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    FileState& file = Lookup(fp);
    if (file.bFailed) return false;
    if (BytesLeftLocked(file) < static_cast<long long>(nBytes) || fread(pData, 1, nBytes, fp) != nBytes) {
        MarkDamagedLocked(fp, file, "途中で終わっています");
        return false;
    }
    file.nPos += static_cast<long long>(nBytes);
    return true;
}

bool ReadFileInt(FILE* fp, int* pnValue)
{
    int nValue;
    if (!ReadFileBytes(fp, &nValue, 4)) return false;
    *pnValue = nValue;
    return true;
}

bool ReadListCount(FILE* fp, size_t nMinElementBytes, int* pnCount)
{
    int nCount;
    if (!ReadFileInt(fp, &nCount)) return false;
    std::lock_guard<std::mutex> lock(s_mutex);
    FileState& file = Lookup(fp);
    if (nCount < 0 || static_cast<long long>(nCount) * static_cast<long long>(nMinElementBytes) > BytesLeftLocked(file)) {
        MarkDamagedLocked(fp, file, "件数が不正です");
        return false;
    }
    *pnCount = nCount;
    return true;
}

bool ReadFileString(FILE* fp, cString* pStr)
{
    int nLength;
    if (!ReadFileInt(fp, &nLength)) return false;
    if (nLength == 1) {
        pStr->Set("");
        return true;
    }
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        FileState& file = Lookup(fp);
        if (nLength < 1 || nLength > BytesLeftLocked(file)) {
            MarkDamagedLocked(fp, file, "文字列の長さが不正です");
            return false;
        }
    }
    std::vector<char> buffer(static_cast<size_t>(nLength) + 1, '\0');
    if (!ReadFileBytes(fp, buffer.data(), static_cast<size_t>(nLength))) return false;
    pStr->Set(buffer.data());
    return true;
}

long long FileBytesLeft(FILE* fp)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    FileState& file = Lookup(fp);
    return file.bFailed ? 0 : BytesLeftLocked(file);
}

bool SeekFile(FILE* fp, long long nPos)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    FileState& file = Lookup(fp);
    if (file.bFailed || nPos < 0 || nPos > file.nSize || _fseeki64(fp, nPos, SEEK_SET) != 0) return false;
    file.nPos = nPos;
    return true;
}

long long FileLength(FILE* fp)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    return Lookup(fp).nSize;
}

void MarkFileDamaged(FILE* fp, const char* pszReason)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    MarkDamagedLocked(fp, Lookup(fp), pszReason);
}

bool IsFileDamaged(FILE* fp)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    return Lookup(fp).bFailed;
}

void WriteFileBytes(FILE* fp, const void* pData, size_t nBytes)
{
    const bool bWritten = nBytes == 0 || fwrite(pData, 1, nBytes, fp) == nBytes;
    if (bWritten) return;
    std::lock_guard<std::mutex> lock(s_mutex);
    Lookup(fp).bFailed = true;
}

void WriteFileInt(FILE* fp, int nValue)
{
    WriteFileBytes(fp, &nValue, 4);
}

void WriteFileString(FILE* fp, const cString& str)
{
    const int nLength = static_cast<int>(strlen(str.GetStr())) + 1;
    WriteFileInt(fp, nLength);
    if (nLength != 1) WriteFileBytes(fp, str.GetStr(), static_cast<size_t>(nLength));
}
