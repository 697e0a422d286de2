// A multi-line edit box bound to a string field, keeping its text inside a line width and a
// number of lines while the user types.
#pragma once

#include "ctrl.h"
#include "editwrap.h"

struct EDITSTR_PARAM {
    WORD nId = 0;
    cString* pString = nullptr;
    int nMaxLen = 0;      // buffer length in characters (0 = 4096)
    int nLineWidth = 0;   // characters per line (0 = 1024)
    int nMaxLines = 0;    // (0 = 32)
    BOOL bDoubleByte = FALSE;

    // A one-line box of at most nMax characters (counted as characters in double-byte mode).
    void Set(WORD id, cString* pStr, int nMax, BOOL bDouble)
    {
        nId = id;
        pString = pStr;
        nMaxLen = nMax + 1;
        nLineWidth = bDouble ? nMax : 0;
        nMaxLines = 1;
        bDoubleByte = bDouble;
    }
};

class cCtrlEditStr : public cCtrl {
public:
    cCtrlEditStr() { m_nKind = kCtrlEditStr; }

    void Attach(cDlg* pDlg, const EDITSTR_PARAM& param);
    void DataToCtrl() override;
    void CtrlToData() override;
    void OnChange() override;
    // Shows s as the box text and as the last accepted text, then runs the change handler
    // as during attach; the bound string stays.
    void SetText(const cString& s);
    // The box text, read up to the buffer length.
    void GetText(cString* pOut) const;

private:
    cString* m_pString = nullptr;
    int m_nMaxLen = 0;
    BOOL m_bDoubleByte = FALSE;
    int m_nLineWidth = 0;
    int m_nMaxLines = 0;
    BOOL m_bSetting = FALSE;
    cString m_strLast;
    int m_nSelStart = 0;
    int m_nSelEnd = 0;

    int ReadLimit() const { return m_bDoubleByte ? 2 * m_nMaxLen - 1 : m_nMaxLen; }
};
