// Path operations on Shift-JIS paths (a trail byte 0x5C is not a folder separator) and the
// search for the newest numbered copy of a file. Project files are referred to by paths
// relative to the project folder, the current folder of both programs. The char* forms work
// on buffers of MAX_PATH bytes and leave the buffer alone when a result would not fit.
#pragma once

#include <string>

#include "containers.h"
#include "cstring.h"

// Byte offset just past the last folder separator ('\\' or '/'), 0 when there is none.
size_t FindFileNamePos(const char* pszPath);
// The folder part of a path without its trailing separator; "." for a bare file name.
std::string GetFolderOfPath(const char* pszPath);

// An absolute path becomes relative to the current folder; a relative path, or one with no
// relative form (another drive), stays. 0 only when the current folder cannot be read.
int MakeRelativePath(char* pszPath);
int MakeRelativePathStr(cString& str);
// A relative path becomes absolute against the current folder; 0 when that fails.
int MakeFullPath(char* pszPath);
// Keeps only the part after the last '\'.
void PathToFileName(char* pszPath);
void PathToFileNameStr(cString& str);
// pszSrc with everything after its last '.' replaced by pszExt, or cut at that '.' when
// pszExt is null; 0 when there is no '.'.
int ChangeExt(char* pszDst, const char* pszSrc, const char* pszExt);
// Removes the last '.' and what follows; 0 when there is none.
int RemoveExt(char* pszPath);
int RemoveExtStr(cString& str);
// The text after the last '.'; 0 when there is none.
int GetExt(char* pszDst, const char* pszPath);
// 1 when the path's extension equals pszExt (case-sensitive).
int IsExt(const char* pszPath, const char* pszExt);
// Appends "folder\name" for every entry matching folder\*.ext; 0 when nothing matches.
int ListFiles(cVector<cString>* pOut, const char* pszFolder, const char* pszExt);
// The existing file among base with its extension changed to ext and "_999" down to "_000"
// appended, the highest number first; 0 when none exists (out unchanged).
int FindNewestFile(char* pszOut, const char* pszBase, const char* pszExt);
int FindNewestFileStr(cString* pOut, const cString& base, const char* pszExt);
