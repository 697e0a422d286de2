#include "editor_driver.h"

#include <windows.h>

#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "beside_program.h"
#include "key_input.h"
#include "saved_project_records.h"
#include "screen_capture.h"
#include "wait_until.h"
#include "stage.h"
#include "window_probe.h"
#include "window_search.h"

namespace {

// Runs pfn(p) on a new thread of the process and waits until it has ended, so that the memory
// it uses can be freed (Probe bounds the whole exchange).
bool RunRemote(HANDLE hProcess, LPTHREAD_START_ROUTINE pfn, void* p)
{
    HANDLE hThread = CreateRemoteThread(hProcess, nullptr, 0, pfn, p, 0, nullptr);
    if (!hThread) return false;
    const bool bDone = WaitForSingleObject(hThread, INFINITE) == WAIT_OBJECT_0;
    CloseHandle(hThread);
    return bDone;
}

// The probe's entry in the process that owns hWnd, loading the probe there first; null with
// the reason in *pWhy when it cannot be had.
LPTHREAD_START_ROUTINE RemoteProbe(HANDLE hProcess, std::string* pWhy)
{
    const std::string path = BesideTestProgram("WindowProbe.dll");
    HMODULE hLocal = LoadLibraryA(path.c_str());
    if (!hLocal) {
        *pWhy = "cannot load " + path;
        return nullptr;
    }
    // The export is undecorated on both architectures (the probe links with --kill-at).
    const char* pLocalEntry = reinterpret_cast<const char*>(GetProcAddress(hLocal, "ProbeWindow"));
    if (!pLocalEntry) {
        *pWhy = path + " exports no \"ProbeWindow\"";
        return nullptr;
    }
    const auto nOffset = pLocalEntry - reinterpret_cast<const char*>(hLocal);
    auto findRemote = [&]() -> HMODULE {
        HMODULE ahModules[512];
        DWORD cbNeeded = 0;
        if (!EnumProcessModules(hProcess, ahModules, sizeof(ahModules), &cbNeeded)) return nullptr;
        for (DWORD i = 0; i < cbNeeded / sizeof(HMODULE) && i < 512; ++i) {
            char szName[MAX_PATH] = {};
            GetModuleBaseNameA(hProcess, ahModules[i], szName, sizeof(szName));
            if (lstrcmpiA(szName, "WindowProbe.dll") == 0) return ahModules[i];
        }
        return nullptr;
    };
    HMODULE hRemote = findRemote();
    if (!hRemote) {
        void* pPath = VirtualAllocEx(hProcess, nullptr, path.size() + 1, MEM_COMMIT, PAGE_READWRITE);
        if (pPath && WriteProcessMemory(hProcess, pPath, path.c_str(), path.size() + 1, nullptr)) {
            auto pfnLoad = reinterpret_cast<LPTHREAD_START_ROUTINE>(
                reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "LoadLibraryA")));
            RunRemote(hProcess, pfnLoad, pPath);
        }
        if (pPath) VirtualFreeEx(hProcess, pPath, 0, MEM_RELEASE);
        hRemote = findRemote();
    }
    if (!hRemote) {
        *pWhy = "cannot load WindowProbe.dll into the window's process";
        return nullptr;
    }
    return reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void*>(reinterpret_cast<char*>(hRemote) + nOffset));
}

// Has the probe answer the request inside the process that owns the request's window: an
// empty text when it did, else why it could not.
std::string ProbeInProcess(PROBEREQUEST* pRequest)
{
    DWORD dwProcessId = 0;
    GetWindowThreadProcessId(pRequest->hWnd, &dwProcessId);
    HANDLE hProcess = OpenProcess(PROCESS_ALL_ACCESS, FALSE, dwProcessId);
    if (!hProcess) return "cannot open the window's process";
    std::string why;
    if (LPTHREAD_START_ROUTINE pfnProbe = RemoteProbe(hProcess, &why)) {
        void* pRemote = VirtualAllocEx(hProcess, nullptr, sizeof(*pRequest), MEM_COMMIT, PAGE_READWRITE);
        if (!pRemote || !WriteProcessMemory(hProcess, pRemote, pRequest, sizeof(*pRequest), nullptr))
            why = "cannot write the request into the window's process";
        else if (!RunRemote(hProcess, pfnProbe, pRemote))
            why = "cannot run the probe's thread in the window's process";
        else if (!ReadProcessMemory(hProcess, pRemote, pRequest, sizeof(*pRequest), nullptr))
            why = "cannot read the probe's answer";
        if (pRemote) VirtualFreeEx(hProcess, pRemote, 0, MEM_RELEASE);
    }
    CloseHandle(hProcess);
    return why;
}

// A probe's exchange on a thread of this program.
struct ProbeCall {
    PROBEREQUEST request;
    std::string why;
};

DWORD WINAPI RunProbeCall(void* p)
{
    ProbeCall* pCall = static_cast<ProbeCall*>(p);
    pCall->why = ProbeInProcess(&pCall->request);
    return 0;
}

// The probe's exchange that has not ended yet, if any.
HANDLE g_hUnfinishedProbe = nullptr;

// ProbeInProcess with a bound. Making a thread or memory in another process waits (in Wine)
// until a thread of that process takes the request, without a bound, and the probe's own
// messages wait for the window's thread: the exchange runs on a thread of its own. One that
// does not end within the bound keeps its copy of the request; while it has not ended, later
// probes fail at once. A probe that cannot answer ends the test with an exception that says
// why, so that no caller goes on with a made-up state of the window.
void Probe(PROBEREQUEST* pRequest)
{
    auto fail = [pRequest](const std::string& why) {
        throw std::runtime_error("The window probe could not read window " + DescribeWindow(pRequest->hWnd) + ": " +
                                 why);
    };
    if (g_hUnfinishedProbe) {
        if (WaitForSingleObject(g_hUnfinishedProbe, 0) == WAIT_TIMEOUT)
            fail("an earlier probe has still not ended");
        CloseHandle(g_hUnfinishedProbe);
        g_hUnfinishedProbe = nullptr;
    }
    ProbeCall* pCall = new ProbeCall{*pRequest, std::string()};
    HANDLE hThread = CreateThread(nullptr, 0, RunProbeCall, pCall, 0, nullptr);
    if (!hThread) {
        delete pCall;
        fail("cannot start the probe's thread");
    }
    if (WaitForSingleObject(hThread, kAnswerBoundMs) != WAIT_OBJECT_0) {
        g_hUnfinishedProbe = hThread;
        fail("no answer within " + std::to_string(kAnswerBoundMs / 1000) + " s");
    }
    CloseHandle(hThread);
    const std::string why = pCall->why;
    if (why.empty()) *pRequest = pCall->request;
    delete pCall;
    if (!why.empty()) fail(why);
}

bool StartsWith(const std::string& s, const char* pszPrefix)
{
    return s.compare(0, strlen(pszPrefix), pszPrefix) == 0;
}

int Answer(const std::string& caption, int nQuestion)
{
    // The stage-edit window and the palette windows are dialogs too.
    if (StartsWith(caption, "Tarnwick4") || StartsWith(caption, "[コモン]") || StartsWith(caption, "[ステージ]")) return 0;
    if (caption == "終了確認" || caption == "デフォルトデータ作成の確認") return nQuestion;
    return IDOK;
}

}  // namespace

bool LoadProjectStage(const std::string& folder, const char* pszStagePath, cEdStage* pStage)
{
    SavedProjectRecords saved;
    const std::string palettePath = folder + "\\data\\CommonPalette.cplt4";
    const std::string stagePath = folder + "\\" + pszStagePath;
    return g_CommonPalette.LoadFile(palettePath.c_str()) && pStage->Load(stagePath.c_str());
}

int AnswerYes(const std::string& caption)
{
    return Answer(caption, IDYES);
}

int AnswerNo(const std::string& caption)
{
    return Answer(caption, IDNO);
}

EditorProcess::EditorProcess(const std::string& folder, BoxAnswers answers) : m_folder(folder)
{
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    std::string command = "\"" + BesideTestProgram("Editor.exe") + "\"";
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &m_info))
        return;
    m_pBoxes.reset(new MessageBoxWatcher(m_info.dwProcessId, std::move(answers)));
}

EditorProcess::~EditorProcess()
{
    if (!m_info.hProcess) return;
    if (IsRunning() && Close() == -1) {
        TerminateProcess(m_info.hProcess, 1);
        WaitForSingleObject(m_info.hProcess, 5000);
    }
    m_pBoxes.reset();
    CloseHandle(m_info.hThread);
    CloseHandle(m_info.hProcess);
}

bool EditorProcess::IsRunning() const
{
    return m_info.hProcess && WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT;
}

int EditorProcess::WaitForExit(DWORD dwMs)
{
    if (!m_info.hProcess || WaitForSingleObject(m_info.hProcess, dwMs) != WAIT_OBJECT_0) return -1;
    DWORD dwCode = 0;
    GetExitCodeProcess(m_info.hProcess, &dwCode);
    return static_cast<int>(dwCode);
}

int EditorProcess::Close()
{
    HWND hFrame = FindWindowA("Tarnwick4", "Tarnwick4");
    if (hFrame) PostMessageA(hFrame, WM_CLOSE, 0, 0);
    return WaitForExit();
}

HWND EditorProcess::WaitForWindow(const char* pszClass, const char* pszTitlePrefix, DWORD dwMs)
{
    HWND hFound = nullptr;
    WaitUntil(
        [&] {
            for (HWND hWnd : FindTopLevelWindows(Id(), pszClass)) {
                if (!IsWindowVisible(hWnd) || !StartsWith(WindowText(hWnd), pszTitlePrefix)) continue;
                hFound = hWnd;
                return true;
            }
            return false;
        },
        dwMs);
    return hFound;
}

HWND EditorProcess::Frame()
{
    return WaitForWindow("Tarnwick4", "Tarnwick4");
}

HWND EditorProcess::StageWindow()
{
    // The first start in a fresh prefix, beside other programs starting, can take long.
    return WaitForWindow("#32770", "Tarnwick4", 90000);
}

bool EditorProcess::WaitUntil(const std::function<bool()>& condition, DWORD dwMs)
{
    return ::WaitUntil(condition, dwMs, 20);
}

std::vector<SeenMessageBox> EditorProcess::Boxes()
{
    return m_pBoxes ? m_pBoxes->Seen() : std::vector<SeenMessageBox>();
}

std::vector<SeenMessageBox> EditorProcess::BoxesSince(size_t n)
{
    const std::vector<SeenMessageBox> boxes = Boxes();
    if (n >= boxes.size()) return {};
    return std::vector<SeenMessageBox>(boxes.begin() + static_cast<long>(n), boxes.end());
}

bool EditorProcess::WaitForBoxes(size_t n, DWORD dwMs)
{
    return WaitUntil([&] { return Boxes().size() >= n && BoxesClosed(); }, dwMs);
}

bool EditorProcess::BoxesClosed()
{
    return !m_pBoxes || m_pBoxes->AnsweredClosed();
}

std::string DescribeBoxes(const std::vector<SeenMessageBox>& boxes)
{
    std::string text;
    for (const SeenMessageBox& box : boxes) text += box.caption + ": " + box.text + "\n";
    return text;
}

std::string WindowText(HWND hWnd)
{
    char szText[1024] = {};
    GetWindowTextA(hWnd, szText, sizeof(szText));
    return szText;
}

std::string ControlText(HWND hControl)
{
    return TextBounded(hControl);
}

void SetItemText(HWND hDlg, int nId, const char* pszText)
{
    SetItemTextBounded(hDlg, nId, pszText);
    Sync(hDlg);
}

void ClickItem(HWND hDlg, int nId)
{
    SendItemBounded(hDlg, nId, BM_CLICK);
    Sync(hDlg);
}

void ChooseComboItem(HWND hDlg, int nId, int nItem)
{
    HWND hCombo = GetDlgItem(hDlg, nId);
    SendBounded(hCombo, CB_SETCURSEL, static_cast<WPARAM>(nItem));
    SendBounded(hDlg, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hCombo));
    Sync(hDlg);
}

std::string ItemTextCp932(HWND hDlg, int nId)
{
    wchar_t szWide[1024] = L"";
    SendBoundedW(GetDlgItem(hDlg, nId), WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(szWide));
    char szText[2048] = "";
    WideCharToMultiByte(932, 0, szWide, -1, szText, sizeof(szText), nullptr, nullptr);
    return szText;
}

HWND FindDialogTitled(DWORD dwProcessId, const std::string& title)
{
    for (HWND hWnd : FindTopLevelWindows(dwProcessId, "#32770"))
        if (WindowText(hWnd) == title) return hWnd;
    return nullptr;
}

POINT StageCellPoint(HWND hStage, int x, int y)
{
    const RECT rc = ClientRectOnScreen(GetDlgItem(hStage, 1006));
    return POINT{rc.left + x * 32 + 16, rc.top + y * 32 + 16};
}

POINT PaletteEntryPoint(HWND hPalette, int n)
{
    const RECT rc = ClientRectOnScreen(GetDlgItem(hPalette, 1006));
    return POINT{rc.left + (n % 8) * 32 + 16, rc.top + (n / 8) * 32 + 16};
}

POINT ListRowPoint(HWND hList, int nRow)
{
    const RECT rc = ClientRectOnScreen(hList);
    const int cy = static_cast<int>(SendBounded(hList, LB_GETITEMHEIGHT, 0, 0));
    return POINT{rc.left + 20, rc.top + nRow * cy + cy / 2};
}

void ClickListRow(HWND hTop, HWND hList, int nRow, bool bRight)
{
    const POINT pt = ListRowPoint(hList, nRow);
    MouseAt(hTop, pt, bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    MouseAt(hTop, pt, bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
}

void ClickSheetTab(HWND hSheet, int n)
{
    PROBEREQUEST request = {};
    request.nKind = kProbeTabRect;
    request.hWnd = reinterpret_cast<HWND>(SendBounded(hSheet, PSM_GETTABCONTROL));
    request.nCount = static_cast<UINT>(n);
    Probe(&request);
    if (IsRectEmpty(&request.rc))
        throw std::runtime_error("sheet " + DescribeWindow(hSheet) + " has no tab " + std::to_string(n));
    POINT pt = {(request.rc.left + request.rc.right) / 2, (request.rc.top + request.rc.bottom) / 2};
    ClientToScreen(request.hWnd, &pt);
    MouseAt(hSheet, pt, MOUSEEVENTF_LEFTDOWN);
    MouseAt(hSheet, pt, MOUSEEVENTF_LEFTUP);
}

static bool IsPopupMenu(HWND hWnd)
{
    char szClass[16] = "";
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    return strcmp(szClass, "#32768") == 0;
}

HWND VisiblePopupMenu(DWORD dwProcessId)
{
    for (HWND hWnd : FindTopLevelWindows(dwProcessId, "#32768"))
        if (IsWindowVisible(hWnd)) return hWnd;
    return nullptr;
}

std::string StatusBarText(HWND hStatus)
{
    PROBEREQUEST request = {};
    request.nKind = kProbeStatusText;
    request.hWnd = hStatus;
    Probe(&request);
    request.szText[sizeof(request.szText) - 1] = 0;
    return request.szText;
}

RECT ClientRectOnScreen(HWND hWnd)
{
    RECT rc = {};
    GetClientRect(hWnd, &rc);
    MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

std::vector<COLORREF> ScreenPixels(HWND hWnd, int nStep)
{
    const ScreenShot shot = CaptureClient(hWnd);
    std::vector<COLORREF> pixels;
    for (int x = 0; x < shot.nWidth; x += nStep)
        for (int y = 0; y < shot.nHeight; y += nStep) {
            const DWORD pixel = shot.At(x, y);  // 0x00RRGGBB
            pixels.push_back(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
        }
    return pixels;
}

bool WaitForPixels(HWND hWnd, int nStep, const std::function<bool(const std::vector<COLORREF>&)>& check)
{
    return EditorProcess::WaitUntil([&] { return check(ScreenPixels(hWnd, nStep)); }, 30000);
}

bool NotOneColour(const std::vector<COLORREF>& pixels)
{
    return std::any_of(pixels.begin(), pixels.end(), [&](COLORREF c) { return c != pixels.front(); });
}

bool ShowsRows(HWND hList)
{
    return WaitForPixels(hList, 1, NotOneColour);
}

std::string PlacementFaults(HWND hDlg)
{
    std::string faults;
    RECT rcWork = {}, rcDlg = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
    GetWindowRect(hDlg, &rcDlg);
    if (rcDlg.left < rcWork.left || rcDlg.top < rcWork.top || rcDlg.right > rcWork.right || rcDlg.bottom > rcWork.bottom)
        faults += "the dialog spans (" + std::to_string(rcDlg.left) + ", " + std::to_string(rcDlg.top) + ") .. (" +
                  std::to_string(rcDlg.right) + ", " + std::to_string(rcDlg.bottom) + ") of a work area up to (" +
                  std::to_string(rcWork.right) + ", " + std::to_string(rcWork.bottom) + ")\n";
    const RECT rcClient = ClientRectOnScreen(hDlg);
    for (HWND hCtrl = GetWindow(hDlg, GW_CHILD); hCtrl; hCtrl = GetWindow(hCtrl, GW_HWNDNEXT)) {
        if (!IsWindowVisible(hCtrl)) continue;
        RECT rc = {};
        GetWindowRect(hCtrl, &rc);
        if (rc.left < rcClient.left || rc.top < rcClient.top || rc.right > rcClient.right || rc.bottom > rcClient.bottom)
            faults += "control " + std::to_string(GetDlgCtrlID(hCtrl)) + " lies outside the client area\n";
    }
    return faults;
}

HWND FileDialogNameEdit(HWND hDialog)
{
    HWND hNameCombo = FindWindowExA(GetDlgItem(hDialog, 1148), nullptr, "ComboBox", nullptr);
    return hNameCombo ? FindWindowExA(hNameCombo, nullptr, "Edit", nullptr) : nullptr;
}

UINT MenuItemState(HWND hWnd, UINT nId)
{
    PROBEREQUEST request = {};
    request.nKind = kProbeMenuStates;
    request.hWnd = hWnd;
    request.nCount = 1;
    request.aIds[0] = nId;
    Probe(&request);
    return request.aStates[0];
}

int ToolButtonState(HWND hToolbar, UINT nId)
{
    return static_cast<int>(SendBounded(hToolbar, TB_GETSTATE, nId));
}

void Sync(HWND hWnd)
{
    // What the test sends through the display server (a pointer move, a change of the window
    // in front) reaches the Editor as display events that it reads later, with nothing the
    // test can wait for: they are given a moment to arrive before its queue is waited for.
    Sleep(50);
    WaitQueueHandled(hWnd);
    // The Editor does its idle work when a message wakes it from its wait, and answers that
    // message after the work: a round trip that finds it waiting returns after one idle turn.
    // (It may come before the Editor waits: a result of the idle turn alone, such as the world
    // map's menu, is waited for with messages that wake it.)
    SendBounded(hWnd, WM_NULL);
}

HWND FocusOfThread(HWND hWnd)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    return GetGUIThreadInfo(GetWindowThreadProcessId(hWnd, nullptr), &info) ? info.hwndFocus : nullptr;
}

namespace {

INPUT AbsoluteMouse(POINT pt, DWORD dwFlags)
{
    const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = static_cast<LONG>((pt.x * 65535LL + cx / 2) / (cx - 1));
    in.mi.dy = static_cast<LONG>((pt.y * 65535LL + cy / 2) / (cy - 1));
    in.mi.dwFlags = dwFlags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return in;
}

}  // namespace

void MouseAt(HWND hWnd, POINT pt, DWORD dwFlags)
{
    INPUT in = AbsoluteMouse(pt, 0);
    SendInput(1, &in, sizeof(in));
    Sync(hWnd);
    if (!dwFlags) return;
    in = AbsoluteMouse(pt, dwFlags);
    SendInput(1, &in, sizeof(in));
    Sync(hWnd);
}

void MouseDoubleClick(HWND hWnd, POINT pt, bool bRight)
{
    MouseAt(hWnd, pt, 0);
    const DWORD dwDown = bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    const DWORD dwUp = bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    INPUT clicks[4] = {AbsoluteMouse(pt, dwDown), AbsoluteMouse(pt, dwUp), AbsoluteMouse(pt, dwDown),
                       AbsoluteMouse(pt, dwUp)};
    SendInput(4, clicks, sizeof(INPUT));
    Sync(hWnd);
}

void MouseDrag(HWND hWnd, POINT from, POINT to, bool bRight)
{
    MouseAt(hWnd, from, bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    for (int i = 1; i <= 4; ++i) {
        const POINT pt = {from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4};
        MouseAt(hWnd, pt, 0);
    }
    MouseAt(hWnd, to, bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
}

void SendCommand(HWND hWnd, UINT nId)
{
    SendBounded(hWnd, WM_COMMAND, nId);
}

void PressKey(HWND hWnd, WORD vk, WORD modifier)
{
    if (IsPopupMenu(hWnd)) {
        // An open menu's loop reads the keys that reach its owner's thread: posted to the menu
        // they reach it without a change of the window in front, which would end the menu.
        if (modifier) {
            throw std::runtime_error("key " + std::to_string(vk) + " with modifier " + std::to_string(modifier) +
                                     " for pop-up menu " + DescribeWindow(hWnd) +
                                     ": a posted key carries no modifier (the menu reads modifiers from its "
                                     "thread's key state, which posted keys do not change)");
        }
        Sync(hWnd);
        PostMessageA(hWnd, WM_KEYDOWN, vk, 1);
        PostMessageA(hWnd, WM_KEYUP, vk, 0xC0000001);
        Sync(hWnd);
        return;
    }
    SetForegroundWindow(hWnd);
    Sync(hWnd);
    if (modifier) SendKeyEvent(modifier);
    SendKeyPress(vk);
    if (modifier) SendKeyEvent(modifier, KEYEVENTF_KEYUP);
    Sync(hWnd);
}

void Click(HWND hTop, HWND hCtrl)
{
    RECT rc = {};
    GetWindowRect(hCtrl, &rc);
    const POINT centre = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    MouseAt(hTop, centre, MOUSEEVENTF_LEFTDOWN);
    MouseAt(hTop, centre, MOUSEEVENTF_LEFTUP);
}

bool TypeInto(HWND hTop, HWND hEdit, const char* pszText)
{
    // The program may still hold the clipboard open, pasting the text typed before.
    if (!EditorProcess::WaitUntil([] { return OpenClipboard(nullptr) != FALSE; })) return false;
    EmptyClipboard();
    HGLOBAL hText = GlobalAlloc(GMEM_MOVEABLE, strlen(pszText) + 1);
    memcpy(GlobalLock(hText), pszText, strlen(pszText) + 1);
    GlobalUnlock(hText);
    SetClipboardData(CF_TEXT, hText);
    CloseClipboard();
    // Input is handled after sent messages: the click has placed the caret once the edit has
    // the focus, and the paste has landed once the edit's text has changed.
    Click(hTop, hEdit);
    EditorProcess::WaitUntil([hEdit] { return FocusOfThread(hEdit) == hEdit; });
    const std::string before = TextBounded(hEdit);
    SendBounded(hEdit, EM_SETSEL, 0, -1);
    PressKey(hTop, 'V', VK_CONTROL);
    if (before != pszText) EditorProcess::WaitUntil([&] { return TextBounded(hEdit) != before; });
    return true;
}

void ChooseItem(HWND hTop, HWND hCombo, int nDown)
{
    Click(hTop, hCombo);
    Click(hTop, hCombo);
    PressKey(hTop, VK_HOME);
    for (int i = 0; i < nDown; ++i) PressKey(hTop, VK_DOWN);
}
