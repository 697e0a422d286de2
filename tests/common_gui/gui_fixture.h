// Test dialogs on the real templates of test_dialogs.rc: a control that records the calls
// the dialog base makes on it, a dialog whose tests script it from inside its message
// loop, and a fixture with the report file and main window.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "dlg.h"
#include "message_box_watcher.h"
#include "report_fixture.h"
#include "test_dialogs.h"

using CallLog = std::vector<std::string>;

class cProbeCtrl : public cCtrl {
public:
    cProbeCtrl(int nKind, const char* pszName, CallLog* pLog) : m_pszName(pszName), m_pLog(pLog) { m_nKind = nKind; }

    void OnChange() override { Log("OnChange"); }
    void OnKillFocus() override { Log("OnKillFocus"); }
    void BeginRedraw() override { Log("BeginRedraw"); }
    void EndRedraw() override { Log("EndRedraw"); }
    void OnKey(UINT vk, LPARAM lParam, BOOL bCtrl) override { Log("OnKey " + std::to_string(vk)); }
    int OnScroll(WPARAM wParam, LPARAM lParam) override
    {
        Log("OnScroll");
        return 0;
    }

private:
    void Log(const std::string& call) { m_pLog->push_back(std::string(m_pszName) + " " + call); }
    const char* m_pszName;
    CallLog* m_pLog;
};

class cTestDlg : public cDlg {
public:
    explicit cTestDlg(cModelessList* pList, UINT nTemplate = IDD_TEST, int nKind = kWndDialog)
        : cDlg(nTemplate, nullptr, nKind, pList)
    {
    }
    cTestDlg(cModelessList* pList, cCtrl* pOwner, BOOL bCentre) : cDlg(IDD_TEST, nullptr, kWndDialog, pList, pOwner, bCentre) {}
    ~cTestDlg() override
    {
        Destroy();
        ++s_nDeleted;
    }

    // Runs after the base initialisation.
    std::function<void(cTestDlg&)> onInit;
    // Runs inside the dialog's message loop once the dialog is up; its result ends the dialog.
    std::function<int(cTestDlg&)> script;
    // Runs after the base command handling.
    std::function<void(cTestDlg&, WPARAM)> onCommand;
    // Messages the dialog received (keys and the hook's message) and its Draw calls.
    CallLog log;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Draw() override { log.push_back("Draw"); }
    void OnRButtonUp(WPARAM, LPARAM) override { log.push_back("ready " + std::to_string(IsMouseReady())); }

    void SetMouse(int x, int y)
    {
        m_Mouse.x = x;
        m_Mouse.y = y;
    }
    void SetModeless(int bModeless) { m_bModeless = bModeless; }
    void SetMouseInput(int bOn) { m_bMouseInput = bOn; }

    static int s_nDeleted;
};

// Real key input: each key pressed or released in order.
struct Key {
    WORD vk;
    bool bUp;
};
void SendKeys(std::initializer_list<Key> keys);

// Dispatches every waiting message, through the modeless list first when one is given, and
// those that they post in turn. Input sent with SendInput to this thread's windows waits in its
// queue once SendInput returns: after this call it has been handled.
void PumpMessages(cModelessList* pList = nullptr);

class GuiTest : public ReportFixture {
protected:
    void SetUp() override;
    cModelessList m_list;
    MessageBoxWatcher m_errors{IDOK, "エラー"};
};
