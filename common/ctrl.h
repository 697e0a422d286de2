// The base of every control object a dialog binds to one of its dialog items. The dialog
// keeps pointers to its controls in attach order and routes commands, notifications,
// scroll messages and keys to their virtual operations by kind.
#pragma once

#include <windows.h>

#include "cstring.h"

class cDlg;

// Control kinds (kind 6 is not used).
enum : int {
    kCtrlStatic = 0,
    kCtrlButton = 1,
    kCtrlEditVal = 2,
    kCtrlEditStr = 3,
    kCtrlBitmap = 4,
    kCtrlCheck = 5,
    kCtrlCombo = 7,
    kCtrlList = 8,
    kCtrlSpin = 9,
    kCtrlSlider = 10,
    kCtrlScroll = 11,  // the dialog's own scroll bars
};

class cCtrl {
public:
    cCtrl() = default;
    virtual ~cCtrl() = default;
    // Copies the window, the id and the tooltip text; kind and owner stay.
    cCtrl& operator=(const cCtrl& other);
    cCtrl(const cCtrl&) = default;

    virtual void Enable(BOOL bEnable) { EnableWindow(m_hWnd, bEnable); }
    virtual void DataToCtrl() {}
    virtual void CtrlToData() {}
    virtual void OnChange() {}
    virtual int OnNotify(WPARAM wParam, LPARAM lParam) { return 0; }
    virtual int OnScroll(WPARAM wParam, LPARAM lParam) { return 0; }
    // Lists: the dialog's redraw after a list change.
    virtual void EndRedraw() {}
    virtual void OnKillFocus() {}
    // Lists: called after every command, right after WM_SETREDRAW FALSE.
    virtual void BeginRedraw() {}
    // Every key of a modal dialog; bCtrl is the keyboard hook's Ctrl state.
    virtual void OnKey(UINT vk, LPARAM lParam, BOOL bCtrl) {}

    // Binds the control to dialog item nId of pDlg (a missing item leaves the window null).
    void Attach(cDlg* pDlg, int nId);
    void UpdatePos();
    void Resize(int cx, int cy);
    void MoveTo(int x, int y);
    int HitTest(const POINT* pt) const;
    void Show(BOOL bShow);
    void RemoveStyle(DWORD dw);
    int HasStyle(DWORD dw) const;
    int IsEnabled() const;
    void SetText(const char* psz);
    void SetTextStr(const cString& s);
    void SetTextf(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    // The item's text, cut to 1023 bytes.
    void GetText(cString* pOut) const;

    HWND GetHwnd() const { return m_hWnd; }
    int GetKind() const { return m_nKind; }
    WORD GetId() const { return m_nId; }
    cDlg* GetDlg() const { return m_pDlg; }
    const cString& GetTip() const { return m_strTip; }
    void SetTip(const char* psz) { m_strTip.Set(psz); }
    POINT GetClientPos() const { return m_ptClient; }

protected:
    HWND m_hWnd = nullptr;
    WNDPROC m_pfnOldProc = nullptr;  // saved by controls that subclass their item
    cDlg* m_pDlg = nullptr;
    HWND m_hDlg = nullptr;
    int m_nKind = kCtrlStatic;
    WORD m_nId = 0;
    POINT m_ptScreen = {};
    POINT m_ptClient = {};
    int m_bBusy = 0;  // re-entry guard of change handlers
    HMENU m_hPopup = nullptr;
    cString m_strTip;
};

// Reads at most nMax − 1 bytes of a dialog item's text.
void GetDlgItemString(HWND hDlg, int nId, cString* pOut, int nMax);
void SetDlgItemString(HWND hDlg, int nId, const cString& s);
