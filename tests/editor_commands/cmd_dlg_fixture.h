// The fixture of the command dialog tests: a dialog of a kind opened modeless on a command
// as the palette opens it, on its real template, with small databases and palettes, and the
// helpers that drive its controls and read a command back.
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
#include "editor_globals.h"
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
    TempFolder folder;
    const std::string path = folder / "cmd.dat";
    EXPECT_EQ(const_cast<cEdCommand&>(cmd).Save(path.c_str()), 1);
    std::string bytes;
    FILE* fp = fopen(path.c_str(), "rb");
    if (!fp) return bytes;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof(buffer), fp)) > 0) bytes.append(buffer, n);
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

// A kind table's row as the tests write it: the kind, the defaults a new command stores (on
// top of zeros), an edit typed past its range with what it reads back, the summary.
struct KindCase {
    int nKind;
    std::function<void(cEdCommand&)> expect;
    WORD wTypedEdit;
    const char* pszTyped;
    std::function<int(const cEdCommand&)> read;
    int nClamped;
    const char* pszSummary = nullptr;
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

    // The stored command reopened: a change made in the dialog and cancelled leaves every
    // byte, and OK without a change stores the same bytes.
    void ExpectReopeningKeepsBytes(cEdCommand& cmd, int nKind, const std::function<void()>& change)
    {
        const std::string before = Bytes(cmd);
        Open(cmd, nKind, 0);
        change();
        Click(1001);
        EXPECT_EQ(before, Bytes(cmd));
        Open(cmd, nKind, 0);
        ASSERT_EQ(IDOK, Ok());
        EXPECT_EQ(before, Bytes(cmd));
    }
    // Reopens the command, types the text into the edit and stores it with OK.
    void TypeAndOk(cEdCommand& cmd, int nKind, WORD wId, const char* psz)
    {
        Open(cmd, nKind, 0);
        Type(wId, psz);
        ASSERT_EQ(IDOK, Ok());
    }
    // One row of a kind table: a new command's OK stores `expected` (reading as pszSummary when
    // one is given; afterOpen runs on the new dialog first); reopened, `change` (by default the
    // typed text) cancelled and OK unchanged keep its bytes; a value typed into wTypedEdit past
    // its range is stored so that read gives nClamped.
    struct KindRow {
        cEdCommand expected;
        const char* pszSummary = nullptr;
        std::function<void()> change;
        WORD wTypedEdit = 0;
        std::string typed;
        std::function<int(const cEdCommand&)> read;
        int nClamped = 0;
        std::function<void()> afterOpen;
    };
    // The row of a kind table checked as CheckKindRow does.
    void CheckKindCase(const KindCase& kc)
    {
        KindRow row;
        row.expected.m_nKind = static_cast<BYTE>(kc.nKind);
        row.expected.m_vParam.assign(static_cast<size_t>(GetCommandKind(0, kc.nKind).nParamCount), 0);
        kc.expect(row.expected);
        row.pszSummary = kc.pszSummary;
        row.wTypedEdit = kc.wTypedEdit;
        row.typed = kc.pszTyped ? kc.pszTyped : "";
        row.read = kc.read;
        row.nClamped = kc.nClamped;
        CheckKindRow(row);
    }
    void CheckKindRow(const KindRow& row)
    {
        const int nKind = row.expected.m_nKind;
        SCOPED_TRACE("kind " + std::to_string(nKind));
        cEdCommand cmd;
        Open(cmd, nKind, 1);
        if (row.afterOpen) row.afterOpen();
        ASSERT_EQ(IDOK, Ok());
        EXPECT_TRUE(row.expected == cmd) << Summary(cmd) << " / " << Summary(row.expected);
        if (row.pszSummary) {
            EXPECT_EQ(row.pszSummary, Summary(cmd));
        }
        ExpectReopeningKeepsBytes(cmd, nKind, [&] {
            if (row.change) row.change();
            else if (row.wTypedEdit) Type(row.wTypedEdit, row.typed.c_str());
        });
        if (!row.wTypedEdit) return;
        TypeAndOk(cmd, nKind, row.wTypedEdit, row.typed.c_str());
        EXPECT_EQ(row.nClamped, row.read(cmd));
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
