// The common file dialogs and the shell's folder browser. Over a full-screen 256-colour Game
// display, palette entry 0 is black while a file dialog is up so that it is readable.
#pragma once

#include <windows.h>

#include "containers.h"
#include "cstring.h"

// pszFilter is a description such as "StageFile ( *.stg4_* )"; pszPattern the files it shows,
// such as "*.stg4_*" ("stg4_*" is taken as "*.stg4_*"). When pOut is given the chosen files
// are appended to it as full paths. 0 when cancelled.
int OpenFileDialog(HWND hOwner, char* pszBuf, int nBuf, const char* pszInitDir, const char* pszTitle,
                   const char* pszFilter, const char* pszPattern, BOOL bMulti, cVector<cString>* pOut);
// A file chosen as OpenFileDialog does, written into the dialog's edit as a path relative to
// the current folder; 0 when cancelled or when the path cannot be made relative.
int BrowseFileIntoEdit(HWND hDlg, WORD wEditId, const char* pszInitDir, const char* pszTitle, const char* pszFilter,
                       const char* pszPattern);
// pszBuf is a MAX_PATH buffer; with bKeep its text is proposed as the file name. 0 when cancelled.
int SaveFileDialog(HWND hOwner, char* pszBuf, const char* pszInitDir, const char* pszTitle, const char* pszFilter,
                   const char* pszPattern, const char* pszDefExt, BOOL bKeep);
// pszPath is a MAX_PATH buffer for the chosen folder. 0 when cancelled.
int BrowseFolder(HWND hOwner, char* pszPath, const char* pszInitial, const char* pszTitle);

// Splits the buffer of a multi-selection into full paths (see OpenFileDialog).
void SplitMultiSelection(const char* pszBuf, int nBuf, cVector<cString>* pOut);
