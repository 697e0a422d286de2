// The fixture of the command dialog tests: the databases and the common palette named,
// and a kind's dialog opened modeless on a command as the palette opens it, with the
// helpers that drive its controls.
#pragma once

#include <gtest/gtest.h>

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
#include "database.h"
#include "palette.h"
#include "palette_entries.h"
#include "palette_source.h"
#include "report_fixture.h"
#include "saved_project_records.h"
#include "stage_edit_state.h"

template <class T>
inline void Named(cVector<T>& list, int nCount, const char* pszBase)
{
    list.resize(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i) list[static_cast<size_t>(i)].m_strName.Format("%s%d", pszBase, i);
}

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

// A stage palette of the test's own, standing in for the stage's while it lives.
struct ScopedStagePalette : cPaletteSource {
    cVector<cEdBlock> blocks;
    cVector<cEdChara> charas;
    cVector<cEdItem> items;
    cPaletteSource* pOld = GetStagePaletteSource();

    ScopedStagePalette() { SetStagePaletteSource(this); }
    ~ScopedStagePalette() override { SetStagePaletteSource(pOld); }
    cVector<cEdBlock>& PaletteBlocks() override { return blocks; }
    cVector<cEdChara>& PaletteCharas() override { return charas; }
    cVector<cEdItem>& PaletteItems() override { return items; }
};

// What OK stores for a new command of a kind, written out from the dialog's defaults (values
// below an edit's minimum are stored at that minimum), and a value typed past a range.
struct KindCase {
    int nKind;
    std::function<void(cEdCommand&)> expect;
    WORD wTypedEdit;
    const char* pszTyped;
    std::function<int(const cEdCommand&)> read;
    int nClamped;
    const char* pszSummary = nullptr;  // of the new command, when checked
};

class CmdDlgTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        InitCommonControls();
        m_pSaved.reset(new SavedProjectRecords);
        Named(g_Database.m_vAnime, 4, "anime");
        Named(g_Database.m_vSound, 4, "sound");
        Named(g_Database.m_vEffect, 4, "effect");
        Named(g_Database.m_vSwordType, 3, "sword");
        Named(g_CommonPalette.m_vBlock, 4, "block");
        Named(g_CommonPalette.m_vChara, 4, "chara");
        Named(g_CommonPalette.m_vItem, 4, "item");
        StageEditState.m_nEditOwner = kEditStagePalette;
    }
    void TearDown() override
    {
        m_pDlg.reset();
        m_pSaved.reset();
        ReportFixture::TearDown();
    }

    // Opens the kind's dialog modeless on the command, as the palette would (the kind set).
    HWND Open(cEdCommand& cmd, int nKind, int bNew, int nContext = 0)
    {
        cmd.m_bItemCmd = 0;
        cmd.m_nKind = static_cast<BYTE>(nKind);
        EDITITEMDATA request;
        request.pRecord = &cmd;
        request.bNew = bNew;
        request.nContext = nContext;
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

    // A new command stores the kind's defaults on OK; reopened, a change cancelled leaves it
    // byte-identical, and so does OK without a change; a value typed past its range is
    // stored clamped.
    void CheckKind(const KindCase& kc)
    {
        SCOPED_TRACE("kind " + std::to_string(kc.nKind));
        cEdCommand cmd;
        Open(cmd, kc.nKind, 1);
        ASSERT_EQ(IDOK, Ok());
        cEdCommand expected;
        expected.m_nKind = static_cast<BYTE>(kc.nKind);
        expected.m_vParam.assign(static_cast<size_t>(GetCommandKind(0, kc.nKind).nParamCount), 0);
        kc.expect(expected);
        EXPECT_TRUE(expected == cmd) << Summary(cmd) << " / " << Summary(expected);
        if (kc.pszSummary) {
            EXPECT_EQ(kc.pszSummary, Summary(cmd));
        }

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

// Runs the action from inside the next modal loop.
inline std::function<void()> s_pending;
inline void CALLBACK RunPending(HWND, UINT, UINT_PTR nId, DWORD)
{
    KillTimer(nullptr, nId);
    std::function<void()> action = std::move(s_pending);
    s_pending = nullptr;
    if (action) action();
}
inline void InsideNextLoop(std::function<void()> action)
{
    s_pending = std::move(action);
    SetTimer(nullptr, 0, 10, RunPending);
}
