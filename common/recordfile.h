// Record files: opening, bounded reading and safe writing.
//
// Reading is bounded by what is left in the file. A short read, a count the rest of the
// file cannot hold or a bad string length marks the file damaged: one report line names
// it, every later read of it fails at once, and the load that reads it fails.
//
// Writing goes to a temporary file in the same folder; CloseFile replaces the target only
// when every write and the close succeeded, so a failed save leaves the old file intact.
#pragma once

#include <windows.h>

#include <cstdio>

#include "cstring.h"

extern int g_nAppVersion;   // the version written at the head of every file
extern int g_nReadVersion;  // the version of the file being read
extern int g_bStripCR;      // reading strings drops every carriage return (Game 1, Editor 0)

// Opens a file for reading and reads its version into g_nReadVersion; null when it cannot
// be opened. A null or empty path tries the file "err".
FILE* OpenReadFile(const char* pszPath);
// Starts writing pszPath (through a temporary file) with g_nAppVersion at its head.
FILE* OpenWriteFile(const char* pszPath);
// The same for a file of another format: nothing is written at its head.
FILE* OpenWriteFileRaw(const char* pszPath);
// Closes a file of either kind. For a write file: 1 when every write succeeded and the
// target was replaced, else 0 with the target untouched. For a read file: 1 unless damaged.
int CloseFile(FILE* fp);

// Reading. Each returns false, reading nothing, once the file is damaged.
bool ReadFileBytes(FILE* fp, void* pData, size_t nBytes);
bool ReadFileInt(FILE* fp, int* pnValue);
// int32 length including the NUL (1 = empty), then the bytes; the text ends at its first NUL.
bool ReadFileString(FILE* fp, cString* pStr);
// int32 list count that the rest of the file can hold at nMinElementBytes an element.
bool ReadListCount(FILE* fp, size_t nMinElementBytes, int* pnCount);
long long FileBytesLeft(FILE* fp);
long long FileLength(FILE* fp);
// Moves the read position to nPos bytes from the start; false (nothing moved) outside the
// file or once it is damaged.
bool SeekFile(FILE* fp, long long nPos);
void MarkFileDamaged(FILE* fp, const char* pszReason);
bool IsFileDamaged(FILE* fp);

// Writing. A failed write is remembered and fails the CloseFile.
void WriteFileBytes(FILE* fp, const void* pData, size_t nBytes);
void WriteFileInt(FILE* fp, int nValue);
void WriteFileString(FILE* fp, const cString& str);

// Plain list elements on disk.
inline void ReadElement(FILE* fp, int& n) { ReadFileInt(fp, &n); }
inline void ReadElement(FILE* fp, BYTE& b) { ReadFileBytes(fp, &b, 1); }
inline void WriteElement(FILE* fp, int n) { WriteFileInt(fp, n); }
inline void WriteElement(FILE* fp, BYTE b) { WriteFileBytes(fp, &b, 1); }
inline void ReadElement(FILE* fp, cString& s) { ReadFileString(fp, &s); }
inline void WriteElement(FILE* fp, const cString& s) { WriteFileString(fp, s); }
inline size_t MinStoredSize(const int*) { return 4; }
inline size_t MinStoredSize(const cString*) { return 4; }
inline size_t MinStoredSize(const BYTE*) { return 1; }
inline size_t MinStoredSize(const short*) { return 2; }
inline size_t MinStoredSize(const DWORD*) { return 4; }
