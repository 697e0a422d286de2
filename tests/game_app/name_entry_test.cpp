// The name-entry dialog run modal in this process over a plain window, typed into with real
// keys: the bound name selected, Enter storing at most three characters, Escape keeping it,
// and where the dialog and the mouse cursor open.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ddstate.h"
#include "dialog_in_front.h"
#include "key_input.h"
#include "name_entry_dlg.h"
#include "option.h"
#include "scene.h"
#include "wait_until.h"

namespace {

// The bound of the typist's waits: a loaded machine shows the dialog slowly.
constexpr DWORD kBoundMs = 45000;

// Waits for the dialog of this process, then types the characters and presses the key.
class Typist {
public:
    Typist(std::wstring text, WORD wFinalKey) : m_text(std::move(text)), m_wKey(wFinalKey) {}

    void Start()
    {
        m_thread = std::thread([this] {
            // The dialog shown (its name set and selected, its edit focused) and in front.
            HWND hDlg = OwnDialogInFront(kBoundMs);
            if (!hDlg) return;
            m_hDlg = hDlg;
            char szText[32] = "";
            GetDlgItemTextA(hDlg, 1003, szText, sizeof(szText));
            m_shown = szText;
            DWORD dwStart = 0, dwEnd = 0;
            SendDlgItemMessageA(hDlg, 1003, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
            m_bAllSelected = dwStart == 0 && dwEnd == m_shown.size();
            RECT rc = {};
            GetWindowRect(hDlg, &rc);
            m_Corner = {rc.left, rc.top};
            GetCursorPos(&m_Cursor);
            // The dialog takes the characters and the key from its queue in order.
            for (wchar_t c : m_text) SendKeyPress(0, KEYEVENTF_UNICODE, c);
            SendKeyPress(m_wKey);
            // A dialog still open after the key is closed so that the test ends.
            if (!WaitUntil([&] { return m_bClosed.load(); }, kBoundMs, 10)) {
                m_bStillOpen = true;
                PostMessageA(hDlg, WM_COMMAND, 1001, 0);
            }
        });
    }
    void Join() { m_thread.join(); }

    std::string m_shown;
    bool m_bAllSelected = false;
    bool m_bStillOpen = false;
    std::atomic<bool> m_bClosed{false};  // set by the test once the modal run returned
    POINT m_Corner = {};
    POINT m_Cursor = {};
    HWND m_hDlg = nullptr;

private:
    std::wstring m_text;
    WORD m_wKey;
    std::thread m_thread;
};

class NameEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "NameEntryTestGame";
        RegisterClassA(&wc);
        m_hGame = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 100, 50, 640, 480, nullptr,
                                  nullptr, wc.hInstance, nullptr);
        m_saved = g_Option.m_strName;
        m_nChoice = g_SceneManager.m_nMenuChoice;
        g_SceneManager.m_nMenuChoice = 5;  // opened from the options: the fixed name is edited
        g_DD.bWindowed = 1;
    }
    void TearDown() override
    {
        g_Option.m_strName = m_saved;
        g_SceneManager.m_nMenuChoice = m_nChoice;
        DestroyWindow(m_hGame);
    }

    // The dialog run modal with the keys typed; the name afterwards.
    std::string Run(const char* pszBefore, const std::wstring& typed, WORD wKey, Typist** ppTypist = nullptr)
    {
        g_Option.m_strName.Set(pszBefore);
        m_pTypist.reset(new Typist(typed, wKey));
        m_pTypist->Start();
        cNameEntryDlg dlg(kNameEntryTemplate, m_hGame, nullptr);
        dlg.DoModal(0);
        m_pTypist->m_bClosed = true;
        m_pTypist->Join();
        EXPECT_FALSE(m_pTypist->m_bStillOpen) << "the key did not close the dialog";
        if (ppTypist) *ppTypist = m_pTypist.get();
        return g_Option.m_strName.Std();
    }

    HWND m_hGame = nullptr;
    cString m_saved;
    int m_nChoice = 0;
    std::unique_ptr<Typist> m_pTypist;
};

TEST_F(NameEntry, OpensOverTheGameWithTheNameSelected)
{
    Typist* pTypist = nullptr;
    EXPECT_EQ(Run("aaa", L"xyz", VK_RETURN, &pTypist), "xyz");
    EXPECT_EQ(pTypist->m_shown, "aaa");
    EXPECT_TRUE(pTypist->m_bAllSelected);
    EXPECT_EQ(pTypist->m_Corner.x, 340);
    EXPECT_EQ(pTypist->m_Corner.y, 270);
    EXPECT_EQ(pTypist->m_Cursor.x, 420);
    EXPECT_EQ(pTypist->m_Cursor.y, 335);
}

TEST_F(NameEntry, KeepsThreeCharactersAndEscapeKeepsTheName)
{
    const struct {
        const char* pszBefore;
        std::wstring typed;
        WORD wKey;
        const char* pszAfter;
    } cases[] = {
        {"aaa", L"abcd", VK_RETURN, "abc"},
        {"aaa", L"\u3042\u3044\u3046\u3048", VK_RETURN, "あいう"},
        {"old", L"new", VK_ESCAPE, "old"},
    };
    for (const auto& c : cases) EXPECT_EQ(Run(c.pszBefore, c.typed, c.wKey), c.pszAfter) << c.pszAfter;
}

}  // namespace
