// Path operations on Shift-JIS paths: a trail byte 0x5C is not a folder separator.
#pragma once

#include <string>

// Byte offset just past the last folder separator ('\\' or '/'), 0 when there is none.
size_t FindFileNamePos(const char* pszPath);
// The folder part of a path without its trailing separator; "." for a bare file name.
std::string GetFolderOfPath(const char* pszPath);
