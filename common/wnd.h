// The window base of both programs: binds one Win32 window to one object, dispatches its
// messages to virtual handlers, keeps the window's layout numbers and mouse state, and
// offers toolbars with tooltips, accelerators, pop-up menus and placement.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "bitmap.h"
#include "containers.h"
#include "cstring.h"

class cCtrl;
class cModelessList;

// Toolbar and status-bar heights shared by all windows (pixels).
extern int g_nToolbarRowHeight;
extern int g_nStatusBarHeight;

// Update flags of MOUSESTATE::Update.
enum : int {
    kMouseButtons = 1,   // buttons held
    kMousePressed = 2,   // pressed edges
    kMouseReleased = 4,  // released edges
    kMouseAll = 7,
};

struct MOUSESTATE {
    int x = 0;
    int y = 0;
    int nFlags = 0;
    int bLeft = 0;
    int bRight = 0;
    int bLeftPressed = 0;
    int bRightPressed = 0;
    int bLeftReleased = 0;
    int bRightReleased = 0;

    explicit MOUSESTATE(int flags = kMouseAll) : nFlags(flags) {}
    // nKeyState: the MK_ flags a mouse message carried, or -1 to read the buttons now.
    void Update(int nUpdateFlags, int nKeyState = -1);
};

// A toolbar button with its tooltip text.
struct TOOLBUTTON {
    TBBUTTON button;
    const char* pszTip;
};

// An enabled toolbar button (a separator with BTNS_SEP and no command).
TOOLBUTTON MakeToolButton(int nImage, UINT nId, BYTE nStyle, const char* pszTip);
TOOLBUTTON MakeToolSeparator();

// The window's kind.
enum : int { kWndFrame = 0, kWndDialog = 1, kWndPage = 2 };

// Saved-position words meaning "no position stored".
constexpr int kNoSavedPos = -1000;

// Moves a top-level window to (x, y), or as near as keeps it inside the work area; where it
// went.
POINT MoveWindowInsideWorkArea(HWND hWnd, int x, int y);

class cWnd {
public:
    cWnd();
    cWnd(cWnd* pOwner, BOOL bCentre);
    cWnd(cCtrl* pOwner, BOOL bCentre);
    virtual ~cWnd() = default;
    cWnd(const cWnd&) = delete;
    cWnd& operator=(const cWnd&) = delete;

    void Init(UINT nId, HWND hParent, cModelessList* pList);

    virtual void OnIdle() {}
    virtual void OnCommand(WPARAM wParam, LPARAM lParam) {}
    virtual void OnMouseMove(WPARAM wParam, LPARAM lParam) {}
    virtual void OnLButtonDown(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRButtonDown(WPARAM wParam, LPARAM lParam) {}
    virtual void OnLButtonDblClk(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRButtonDblClk(WPARAM wParam, LPARAM lParam) {}
    virtual void OnLButtonUp(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRButtonUp(WPARAM wParam, LPARAM lParam) {}
    // The concrete class's message handler; it calls the base dispatcher first.
    virtual LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) { return 0; }
    // Records state and calls the virtual handlers; 1 for the messages it knows, else 0.
    virtual LRESULT MsgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    virtual void RedrawList() {}
    virtual void Draw() {}

    // Layout.
    void SetMetrics(int cx, int cy, int nMinCx, int nMinCy, int nMaxCx, int nMaxCy, DWORD dwStyle, BOOL bMenu,
                    int nToolbarRows, int nStatusKind, int nExtra, int nScrollFlags);
    void ComputeLayout();
    void UpdateLayout();
    void SetClientSize(int cx, int cy);
    void GetMinMax(MINMAXINFO* pInfo) const;
    void AddStyle(DWORD dw);
    void RemoveStyle(DWORD dw);
    void Show(BOOL bShow);
    void Enable(BOOL bEnable);
    void MoveTo(int x, int y);
    void GetWindowPos(int* pOut) const;
    // The client rectangle; null when there is no window.
    const RECT* GetClientSize(RECT* pOut) const;
    void PlaceWindow();
    // Moves the window to (x, y), or as near as keeps it inside the work area.
    void MoveInsideWorkArea(int x, int y);
    void CenterOnDesktop();
    void SetSavedPos(int x, int y);

    // Mouse.
    int UpdateMouse(BOOL bAnywhere, int nFlags, int nKeyState = -1);
    int IsMouseReady();
    void PopupMenu(HMENU hMenu);

    // Menus, accelerators, toolbars.
    int AddAccelerator(HWND hTarget, UINT nTableId);
    void AddToolButtons(TOOLBUTTON* pButtons, int nCount);
    void AddToolButtonsFromFile(TOOLBUTTON* pButtons, int nCount, const char* pszBmp);
    void AddTooltip(TOOLBUTTON* pButton, int nIndex);

    void EndCommand() { m_bInCommand = 0; }

    HWND GetHwnd() const { return m_hWnd; }
    int GetKind() const { return m_nKind; }
    const MOUSESTATE& GetMouse() const { return m_Mouse; }
    int GetUsableWidth() const { return m_nUsableCx; }
    int GetUsableHeight() const { return m_nUsableCy; }
    int GetToolbarHeight() const { return m_nClientOriginY; }
    void SetTrace(const char* pszName, BOOL bOn);

    struct ACCELENTRY {
        HACCEL hAccel;
        HWND hTarget;
    };

protected:
    int m_nKind = kWndFrame;
    HWND m_hWnd = nullptr;
    HINSTANCE m_hInstance = nullptr;
    WORD m_nResId = 0;
    HWND m_hParent = nullptr;
    HWND m_hSheet = nullptr;
    DLGPROC m_pfnDlgProc = nullptr;
    void* m_pModelessKey = nullptr;
    cModelessList* m_pModelessList = nullptr;
    cBitmap m_Bitmaps[2];
    int m_nWindowX = 0;
    int m_nWindowY = 0;
    int m_nClientOriginX = 0;
    int m_nClientOriginY = 0;
    int m_nUsableCx = 0;
    int m_nUsableCy = 0;
    MOUSESTATE m_Mouse;
    POINT m_ptPopup = {};
    MOUSESTATE m_PrevMouse;
    int m_bRightArmed = 0;
    RECT m_rcInitialClient = {};
    RECT m_rcClient = {};
    RECT m_rcMinTrack = {};
    RECT m_rcMaxTrack = {};
    int m_anMetrics[6] = {};
    RECT m_rcWindow = {};
    DWORD m_dwStyle = 0;
    int m_bMenu = 0;
    int m_nToolbarRows = 0;
    int m_nStatusKind = 0;
    int m_nExtraMetric = 0;
    int m_nScrollFlags = 0;
    HWND m_hToolbar = nullptr;
    HWND m_hStatusBar = nullptr;
    int m_nBorderLeft = 0;
    int m_nBorderRight = 0;
    int m_nBorderTop = 0;
    int m_nBorderBottom = 0;
    HMENU m_hMenu = nullptr;
    cVector<ACCELENTRY> m_Accels;
    int m_bMouseInput = 0;
    int m_bInCommand = 0;
    cString m_strTraceName;
    int m_bTrace = 0;
    int m_nSavedX = kNoSavedPos;
    int m_nSavedY = kNoSavedPos;
    cCtrl* m_pOwnerCtrl = nullptr;
    cWnd* m_pOwnerWnd = nullptr;
    int m_bCentre = 0;

    friend class cModelessList;
};

// A top-level window created with CreateWindowEx; its window class uses cFrame::FrameProc.
class cFrame : public cWnd {
public:
    cFrame() = default;
    LRESULT MsgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // Default handler: the dispatcher, then DefWindowProc.
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    virtual void OnCreate(WPARAM wParam, LPARAM lParam) {}

    // Creates the window at (x, y) with the outer size computed by SetMetrics; the class
    // must have been registered with FrameProc.
    HWND CreateWnd(DWORD dwExStyle, const char* pszClass, const char* pszTitle, int x, int y);
    // Window procedure of frame classes: finds the object created by CreateWnd and calls
    // its WndProc.
    static LRESULT CALLBACK FrameProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
};

// Name of a standard window message ("WM_SIZE"), or its decimal code for other messages.
const char* GetMessageName(UINT uMsg);
