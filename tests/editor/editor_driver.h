// Drives the real Editor.exe in a project folder: starts it, finds its windows by class and
// caption and their controls by id, sends commands, keys and mouse messages, reads window
// texts and menu and toolbar states across the process, answers and records its message
// boxes, and ends it. One Editor at a time (tests that use it run alone).
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bounded_send.h"
#include "message_box_watcher.h"

// The answer to a message box by its caption: 0 leaves the window alone.
using BoxAnswers = std::function<int(const std::string& caption)>;
// Yes to questions the tests expect ("終了確認", "デフォルトデータ作成の確認"), OK to the rest.
int AnswerYes(const std::string& caption);
int AnswerNo(const std::string& caption);

class cEdStage;

// Reads a stage file of the project folder as the Editor does, with the project's common
// palette as the parent of its inheritance (the test program's own records are kept).
bool LoadProjectStage(const std::string& folder, const char* pszStagePath, cEdStage* pStage);

class EditorProcess {
public:
    // Starts Editor.exe (beside the test program) with the folder as its current folder.
    explicit EditorProcess(const std::string& folder, BoxAnswers answers = AnswerYes);
    // Ends a running Editor: its close path, and after a time-out the process.
    ~EditorProcess();
    EditorProcess(const EditorProcess&) = delete;
    EditorProcess& operator=(const EditorProcess&) = delete;

    DWORD Id() const { return m_info.dwProcessId; }
    bool IsRunning() const;
    // The time-outs only bound a failing wait; they are generous because the test programs
    // run beside others and a loaded machine starts the Editor slowly.
    // Waits for the process to end; its exit code, or -1 after the time-out.
    int WaitForExit(DWORD dwMs = 30000);
    // Asks the frame to close (the exit question is answered by the box answers) and waits.
    int Close();

    // The first visible top-level window of the class whose title begins with the prefix.
    HWND WaitForWindow(const char* pszClass, const char* pszTitlePrefix, DWORD dwMs = 30000);
    HWND Frame();
    HWND StageWindow();
    // Waits until the condition holds; false after the time-out. On a loaded machine rebuilding
    // or hiding the Editor's windows takes 10 s and more (and with Wine leaving the windows to
    // a window manager, as the test displays have none, 2 s more for each window).
    static bool WaitUntil(const std::function<bool()>& condition, DWORD dwMs = 60000);

    std::vector<SeenMessageBox> Boxes();
    // The boxes answered after the first n.
    std::vector<SeenMessageBox> BoxesSince(size_t n);
    // Every box answered has closed.
    bool BoxesClosed();
    // Waits until n boxes were answered and have closed.
    bool WaitForBoxes(size_t n, DWORD dwMs = 30000);

    const std::string& Folder() const { return m_folder; }

private:
    std::string m_folder;
    PROCESS_INFORMATION m_info = {};
    std::unique_ptr<MessageBoxWatcher> m_pBoxes;
};

// The boxes as "caption: text" lines, for failure messages.
std::string DescribeBoxes(const std::vector<SeenMessageBox>& boxes);

// Window helpers that work across processes (messages to the Editor's windows go through
// bounded_send.h).
std::string WindowText(HWND hWnd);
// The text of a control of another process (an edit's contents), asked with WM_GETTEXT.
std::string ControlText(HWND hControl);
// A top-level dialog window of the process by its exact title, shown or not.
HWND FindDialogTitled(DWORD dwProcessId, const std::string& title);
// The screen point in the middle of a stage cell whose view starts at cell (0, 0).
POINT StageCellPoint(HWND hStage, int x, int y);
// The screen point in the middle of entry n of a palette window (its first rows shown).
POINT PaletteEntryPoint(HWND hPalette, int n);
// The screen point in the middle of row n of a list box whose first rows are shown.
POINT ListRowPoint(HWND hList, int nRow);
// A real click (the right button when bRight) in the middle of that row.
void ClickListRow(HWND hTop, HWND hList, int nRow, bool bRight = false);
// A real click on tab n (from 0) of a property sheet.
void ClickSheetTab(HWND hSheet, int n);
// The process's pop-up menu on screen, or null.
HWND VisiblePopupMenu(DWORD dwProcessId);
// The simple text of a status bar (read through the other process's memory).
std::string StatusBarText(HWND hStatus);
RECT ClientRectOnScreen(HWND hWnd);
// The screen's pixels over the window's client area, every nStep-th in each direction, as
// the display shows them (the window must be in front).
std::vector<COLORREF> ScreenPixels(HWND hWnd, int nStep = 1);
// Waits until those pixels pass the check: what a program paints reaches the display a while
// later. False after 30 s.
bool WaitForPixels(HWND hWnd, int nStep, const std::function<bool(const std::vector<COLORREF>&)>& check);
// Pixels of more than one colour: something is drawn (not only a background or a cover).
bool NotOneColour(const std::vector<COLORREF>& pixels);
// Whether a list box in front shows anything on its background (rows, the selection) within
// that time: a list left with its drawing off shows one colour.
bool ShowsRows(HWND hList);
// Why a shown dialog cannot be used whole with the mouse: it reaches outside the work area, or
// a control of it lies outside its client area; empty when neither.
std::string PlacementFaults(HWND hDlg);
// The file name box of an open or save dialog (an edit inside the combo box of an extended
// combo box); null when there is none.
HWND FileDialogNameEdit(HWND hDialog);
// Menu item state flags (MF_GRAYED, MF_CHECKED …) of the window's menu.
UINT MenuItemState(HWND hWnd, UINT nId);
// TBSTATE_… flags of a toolbar button.
int ToolButtonState(HWND hToolbar, UINT nId);
// Dialog items of another process: WM_SETTEXT, BM_CLICK, or a combo box choice told to
// the dialog as CBN_SELCHANGE, each followed by a wait until the dialog has handled it.
void SetItemText(HWND hDlg, int nId, const char* pszText);
void ClickItem(HWND hDlg, int nId);
void ChooseComboItem(HWND hDlg, int nId, int nItem);
// A dialog item's text read as UTF-16 and given in code page 932.
std::string ItemTextCp932(HWND hDlg, int nId);
// Sends the command and waits until the window has handled it.
void SendCommand(HWND hWnd, UINT nId);
// A real key press (SendInput) into the window, brought to the foreground first; a modifier
// key (VK_SHIFT, VK_CONTROL) is held around it. To an open pop-up menu the key is posted, and
// a modifier there fails the test: a posted key cannot carry one.
void PressKey(HWND hWnd, WORD vk, WORD modifier = 0);
// The window that has the keyboard focus in the thread of hWnd, or null.
HWND FocusOfThread(HWND hWnd);
// Waits until the window's thread has handled everything sent, posted and put in before
// (WaitQueueHandled), after a moment for the display's events that the test's input brings.
void Sync(HWND hWnd);
// Real mouse input (SendInput): the pointer moves to the screen point, then the button
// events of dwFlags (MOUSEEVENTF_LEFTDOWN …) follow; the window is synchronised after.
void MouseAt(HWND hWnd, POINT pt, DWORD dwFlags);
// A double click of the left or right button at the screen point: both clicks in one batch of
// input, so that a slow window still sees them within the double-click time.
void MouseDoubleClick(HWND hWnd, POINT pt, bool bRight);
// A left click (real input) in the middle of a control of the top-level window.
void Click(HWND hTop, HWND hCtrl);
// Replaces the edit's text with Ctrl+V from the clipboard: a value edit shows a partial entry
// clamped to its range while it is typed, so a value such as 25 in 19 .. 511 arrives whole.
// Returns once the edit shows a changed text (at most 10 s); false when the clipboard cannot
// be opened within 10 s.
bool TypeInto(HWND hTop, HWND hEdit, const char* pszText);
// Takes the item nDown below the first with the keys of the closed combo box (a click opens
// its list, a second closes it and leaves the focus in it).
void ChooseItem(HWND hTop, HWND hCombo, int nDown);
// A drag with the left or right button from one screen point to another, in steps.
void MouseDrag(HWND hWnd, POINT from, POINT to, bool bRight);
