// What the command dialog tests share: a kind's dialog opened on its real template as the
// palette opens it (modeless, hidden), the user's actions on its controls, and the bytes
// and summary of a command.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "action_vocab.h"
#include "cmd_dlg.h"
#include "cmd_text.h"
#include "report_fixture.h"
#include "saved_project_records.h"

inline std::string Bytes(const cEdCommand& cmd)
{
    FILE* fp = tmpfile();
    const_cast<cEdCommand&>(cmd).Write(fp);
    std::string bytes(static_cast<size_t>(ftell(fp)), '\0');
    rewind(fp);
    fread(&bytes[0], 1, bytes.size(), fp);
    fclose(fp);
    return bytes;
}

inline std::string Summary(const cEdCommand& cmd)
{
    cString text;
    CommandSummary(&text, 0, &cmd);
    return text.GetStr();
}

// What OK stores for a new command of a kind, written out from the dialog's defaults (values
// below an edit's minimum are stored at that minimum), and a value typed past a range.
struct KindCase {
    int nKind;
    std::function<void(cEdCommand&)> expect;
    WORD wTypedEdit;
    const char* pszTyped;
    std::function<int(const cEdCommand&)> read;
    int nClamped;
};

// The project records are restored after each test.
class CmdDlgFixture : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        InitCommonControls();
        m_pSaved.reset(new SavedProjectRecords);
    }
    void TearDown() override
    {
        m_pDlg.reset();
        m_pSaved.reset();
        ReportFixture::TearDown();
    }

    // Opens the kind's dialog modeless on the command, as the palette would (the kind set).
    HWND Open(cEdCommand& cmd, int nKind, int bNew)
    {
        cmd.m_bItemCmd = 0;
        cmd.m_nKind = static_cast<BYTE>(nKind);
        EDITITEMDATA request;
        request.pRecord = &cmd;
        request.bNew = bNew;
        const CMD_KIND_DESC* pDesc = GetCmdKindDesc(nKind);
        EXPECT_NE(nullptr, pDesc);
        m_pDlg.reset(new cCmdDlg(pDesc->wTemplate, nullptr, kWndDialog, &request, &m_List, nullptr, 0, pDesc));
        m_pDlg->Create(0, FALSE);
        m_hDlg = m_pDlg->GetHwnd();
        EXPECT_NE(nullptr, m_hDlg);
        return m_hDlg;
    }
    void Click(WORD wId) { SendMessageA(m_hDlg, WM_COMMAND, MAKEWPARAM(wId, BN_CLICKED), (LPARAM)Item(wId)); }
    int Ok()
    {
        Click(1000);
        return m_pDlg->GetEndResult();
    }
    HWND Item(WORD wId) const { return GetDlgItem(m_hDlg, wId); }
    void Type(WORD wId, const char* psz)
    {
        SetWindowTextA(Item(wId), psz);
        SendMessageA(Item(wId), WM_KILLFOCUS, 0, 0);
    }
    std::string Text(WORD wId) const
    {
        char sz[256] = {};
        GetWindowTextA(Item(wId), sz, sizeof(sz));
        return sz;
    }
    void Select(WORD wId, int nPos)
    {
        SendMessageA(Item(wId), CB_SETCURSEL, static_cast<WPARAM>(nPos), 0);
        SendMessageA(m_hDlg, WM_COMMAND, MAKEWPARAM(wId, CBN_SELCHANGE), (LPARAM)Item(wId));
    }
    void Tick(WORD wId, int nState)
    {
        SendMessageA(Item(wId), BM_SETCHECK, static_cast<WPARAM>(nState), 0);
        Click(wId);
    }
    int Checked(WORD wId) const { return static_cast<int>(SendMessageA(Item(wId), BM_GETCHECK, 0, 0)); }
    BOOL Enabled(WORD wId) const { return IsWindowEnabled(Item(wId)); }
    std::pair<int, int> SpinRange(WORD wSpin) const
    {
        int nMin = 0, nMax = 0;
        SendMessageA(Item(wSpin), UDM_GETRANGE32, (WPARAM)&nMin, (LPARAM)&nMax);
        return {nMin, nMax};
    }

    // A new command of the kind: OK stores the defaults; reopened, changed and cancelled it
    // keeps every byte, and so it does reopened and OKed; a value typed past its range is
    // stored clamped. pNew receives the command as OK first stored it.
    void CheckKind(const KindCase& kc, cEdCommand* pNew = nullptr)
    {
        cEdCommand cmd;
        Open(cmd, kc.nKind, 1);
        ASSERT_EQ(IDOK, Ok());
        cEdCommand expected;
        expected.m_nKind = static_cast<BYTE>(kc.nKind);
        expected.m_vParam.assign(static_cast<size_t>(GetCommandKind(0, kc.nKind).nParamCount), 0);
        kc.expect(expected);
        EXPECT_TRUE(expected == cmd) << Summary(cmd) << " / " << Summary(expected);
        if (pNew) *pNew = cmd;

        const std::string before = Bytes(cmd);
        Open(cmd, kc.nKind, 0);
        if (kc.wTypedEdit) Type(kc.wTypedEdit, kc.pszTyped);
        Click(1001);
        EXPECT_EQ(before, Bytes(cmd));
        Open(cmd, kc.nKind, 0);
        ASSERT_EQ(IDOK, Ok());
        EXPECT_EQ(before, Bytes(cmd));

        if (!kc.wTypedEdit) return;
        Open(cmd, kc.nKind, 0);
        Type(kc.wTypedEdit, kc.pszTyped);
        ASSERT_EQ(IDOK, Ok());
        EXPECT_EQ(kc.nClamped, kc.read(cmd));
    }

    std::unique_ptr<SavedProjectRecords> m_pSaved;
    cModelessList m_List;
    std::unique_ptr<cCmdDlg> m_pDlg;
    HWND m_hDlg = nullptr;
};
