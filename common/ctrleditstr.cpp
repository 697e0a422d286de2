/*
 * Binds a multi-line edit item to a string and rewraps its text through WrapEditText on every
 * change, measured against the last accepted text. Attach replaces zero limits with defaults and
 * shows the bound string. DataToCtrl and CtrlToData copy between the item and the string. OnChange
 * reads the text and selection, rewraps them, writes the result back and restores the selection.
 */
#include "ctrleditstr.h"

#include "dlg.h"

void cCtrlEditStr::Attach(cDlg* pDlg, const EDITSTR_PARAM& param)
{
    cCtrl::Attach(pDlg, param.nId);
    m_pString = param.pString;
    m_nMaxLen = param.nMaxLen ? param.nMaxLen : 4096;
    m_nLineWidth = param.nLineWidth ? param.nLineWidth : 1024;
    m_nMaxLines = param.nMaxLines ? param.nMaxLines : 32;
    m_bDoubleByte = param.bDoubleByte;
    SetText(m_pString ? *m_pString : cString());
}

void cCtrlEditStr::SetText(const cString& s)
{
    m_strLast = s;  // first, in case the item reports the new text as a change
    SetDlgItemString(m_hDlg, m_nId, s);
    // While this flag is set, the wrapper knows the change comes from the program rather than from
    // typing.
    m_bSetting = TRUE;
    OnChange();
    m_bSetting = FALSE;
}

void cCtrlEditStr::DataToCtrl()
{
    if (m_pString) SetDlgItemString(m_hDlg, m_nId, *m_pString);
}

void cCtrlEditStr::GetText(cString* pOut) const
{
    // In double-byte mode the read limit is doubled less one; for example, nMaxLen 21 gives 41, so
    // at most 40 bytes are read.
    GetDlgItemString(m_hDlg, m_nId, pOut, ReadLimit());
}

void cCtrlEditStr::CtrlToData()
{
    if (m_pString) GetText(m_pString);
}

void cCtrlEditStr::OnChange()
{
    if (m_bBusy) return;  // the control's own text updates come back here
    m_bBusy = 1;
    cString text;
    GetText(&text);
    DWORD dwStart = 0, dwEnd = 0;
    SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
    m_nSelStart = static_cast<int>(dwStart);
    m_nSelEnd = static_cast<int>(dwEnd);
    const EditWrapLimits limits{m_nLineWidth, m_nMaxLines, m_bDoubleByte != FALSE};
    // Whether Backspace is held at this moment is passed to the wrapper together with the old text
    // and selection.
    const EditWrapResult result = WrapEditText(text.Std(), m_nSelStart, m_nSelEnd, m_strLast.Std(), limits,
                                               (GetAsyncKeyState(VK_BACK) & 0x8000) != 0, m_bSetting != FALSE);
    const cString wrapped(result.text);
    SetDlgItemString(m_hDlg, m_nId, wrapped);
    // The wrapper decides whether the caret is moved. Otherwise the selection is left as the item
    // has it after the text is rewritten.
    if (result.bSetSelection) SendMessageA(m_hWnd, EM_SETSEL, result.nSelStart, result.nSelEnd);
    m_strLast = wrapped;
    m_bBusy = 0;
}
