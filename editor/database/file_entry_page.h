// The pages whose records name one file of the project (special bitmaps, effects, pictures,
// sounds, music): the name, "ファイル名と同じ", the path and "参照", driven by a row that says
// which folder and files the file dialog offers. The sword type page uses the two steps
// for its two bitmaps.
#pragma once

#include "database_page.h"

struct FILEENTRYROW {
    const char* pszFolder;  // the file dialog's first folder
    const char* pszTitle;
    const char* pszFilter;   // "BgmFile ( *.mid;*.ogg )"
    const char* pszPattern;  // "*.mid;*.ogg"
};

// "参照": the chosen file's path relative to the project folder goes into the path edit.
// 0 when the path cannot be made relative (the command ends there); 1 otherwise, also when
// the dialog was cancelled.
int BrowseEntryFile(HWND hPage, const FILEENTRYROW& row, WORD wPathId = IDC_ENTRY_PATH);
// With "ファイル名と同じ" ticked the name edit shows the path's file name without folder
// and extension (a path without extension leaves it); 1 when the box is ticked.
int FollowFileName(HWND hPage, WORD wPathId = IDC_ENTRY_PATH);

template <class T>
class cFileEntryPage : public cDatabasePage<T> {
public:
    cFileEntryPage(const DBPAGE_LIST<T>& layout, const FILEENTRYROW& row, cVector<T>& database, cDlg* pParent,
                   cModelessList* pList)
        : cDatabasePage<T>(layout, database, pParent, pList), m_Row(row)
    {
        this->m_vEditStr.resize(2);
        this->m_vEditStr.At(0).m_Param.Set(IDC_DB_NAME, &this->m_Edit.m_strName, kRecordNameChars, TRUE);
        this->m_vEditStr.At(1).m_Param.Set(IDC_ENTRY_PATH, &this->m_Edit.m_strPath, MAX_PATH - 1, FALSE);
        this->m_vCheck.resize(1);
        this->m_vCheck.At(0).m_Param.Set(IDC_ENTRY_SAME_AS_FILE, &this->m_Edit.m_bSameAsFile);
        this->m_vButton.resize(this->m_vButton.GetSize() + 1);
        this->m_vButton.back().m_Param.Set(IDC_ENTRY_BROWSE);
    }

protected:
    int OnPageCommand(WPARAM wParam) override
    {
        if (LOWORD(wParam) == IDC_ENTRY_BROWSE && HIWORD(wParam) == BN_CLICKED) return BrowseEntryFile(this->m_hWnd, m_Row);
        return 1;
    }
    void Rule() override { this->EnableItem(IDC_DB_NAME, !FollowFileName(this->m_hWnd)); }

private:
    FILEENTRYROW m_Row;
};
