// The control kit's test dialog: a modeless window on the kit's template whose control
// groups each test fills before the window opens.
#pragma once

#include <commctrl.h>

#include <string>

#include "gui_fixture.h"
#include "kit_dialogs.h"

class KitTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        InitCommonControls();
    }
    void TearDown() override
    {
        m_dlg.End(0);
        GuiTest::TearDown();
    }

    // Ends the dialog before the test's control groups go, as a dialog class does.
    struct OpenDlg {
        cTestDlg* pDlg;
        ~OpenDlg() { pDlg->End(0); }
    };

    // Opens the dialog hidden; attach runs inside its OnInitDialog, followed by DataToCtrls.
    template <class F>
    [[nodiscard]] OpenDlg Open(F attach)
    {
        m_dlg.onInit = [attach](cTestDlg& d) {
            attach(d);
            d.DataToCtrls();
        };
        m_dlg.Create(0, FALSE);
        EXPECT_NE(m_dlg.GetHwnd(), nullptr);
        return OpenDlg{&m_dlg};
    }

    HWND Item(int nId) const { return GetDlgItem(m_dlg.GetHwnd(), nId); }
    std::string Text(int nId) const
    {
        char sz[2048] = {};
        GetWindowTextA(Item(nId), sz, sizeof(sz));
        return sz;
    }
    // Types the characters into the item as keyboard characters.
    void Type(int nId, const std::string& chars) const
    {
        for (char c : chars) SendMessageA(Item(nId), WM_CHAR, static_cast<BYTE>(c), 1);
    }
    // Replaces the item's whole text as a paste does.
    void Paste(int nId, const std::string& text) const
    {
        SendMessageA(Item(nId), EM_SETSEL, 0, -1);
        SendMessageA(Item(nId), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    }
    void Clear(int nId) const { Paste(nId, ""); }

    cTestDlg m_dlg{&m_list, IDD_KIT_TEST};
};
