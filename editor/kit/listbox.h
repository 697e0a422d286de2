// The list box that a list control shows its rows in, seen through the few requests the
// control makes of it. The control talks to a window's list box in the dialogs; its record
// logic can also run against any other implementation, without a window.
#pragma once

#include <windows.h>

class cListBoxPort {
public:
    virtual ~cListBoxPort() = default;

    virtual int GetCount() const = 0;
    virtual void ResetContent() = 0;
    virtual void AddString(const char* psz) = 0;
    // Single selection: the selected row (-1 none). An extended-selection box ignores SetCurSel.
    virtual int GetCurSel() const = 0;
    virtual void SetCurSel(int nRow) = 0;
    // Extended selection: one row's state; row -1 sets every row.
    virtual int GetSel(int nRow) const = 0;
    virtual void SetSel(BOOL bSelect, int nRow) = 0;
    virtual int GetCaretIndex() const = 0;
    virtual void SetCaretIndex(int nRow) = 0;
    virtual int GetAnchorIndex() const = 0;
    virtual void SetAnchorIndex(int nRow) = 0;
    virtual int GetTopIndex() const = 0;
    virtual void SetTopIndex(int nRow) = 0;
    virtual void SetRedraw(BOOL bOn) = 0;
    // The row at a point in screen coordinates, or -1 when the point is below the last row
    // or outside the box.
    virtual int RowAtScreenPoint(POINT pt) const = 0;
};

// The list box window of a dialog item.
class cListBoxWnd : public cListBoxPort {
public:
    void SetHwnd(HWND hWnd) { m_hWnd = hWnd; }

    int GetCount() const override { return Send(LB_GETCOUNT); }
    void ResetContent() override { Send(LB_RESETCONTENT); }
    void AddString(const char* psz) override;
    int GetCurSel() const override { return Send(LB_GETCURSEL); }
    void SetCurSel(int nRow) override { Send(LB_SETCURSEL, nRow); }
    int GetSel(int nRow) const override { return Send(LB_GETSEL, nRow); }
    void SetSel(BOOL bSelect, int nRow) override { Send(LB_SETSEL, bSelect, nRow); }
    int GetCaretIndex() const override { return Send(LB_GETCARETINDEX); }
    void SetCaretIndex(int nRow) override { Send(LB_SETCARETINDEX, nRow); }
    int GetAnchorIndex() const override { return Send(LB_GETANCHORINDEX); }
    void SetAnchorIndex(int nRow) override { Send(LB_SETANCHORINDEX, nRow); }
    int GetTopIndex() const override { return Send(LB_GETTOPINDEX); }
    void SetTopIndex(int nRow) override { Send(LB_SETTOPINDEX, nRow); }
    void SetRedraw(BOOL bOn) override { Send(WM_SETREDRAW, bOn); }
    int RowAtScreenPoint(POINT pt) const override;

private:
    int Send(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    HWND m_hWnd = nullptr;
};
