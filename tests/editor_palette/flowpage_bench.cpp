// Benchmark of the action-flow page's lists: the time to build 999 command summaries of
// mixed kinds, and to refill the flow list and the command list of 999 rows each in real list
// boxes, as the page does after every change of a bound control (one keystroke in an edit).
#include <windows.h>

#include <cstdio>

#include "action_vocab.h"
#include "cmd_text.h"
#include "command_layout.h"
#include "cond_text.h"
#include "ctrllist.h"
#include "database.h"
#include "flow.h"
#include "flow_rows.h"
#include "palette.h"

namespace {

constexpr int kRows = 999;
constexpr int kRepeats = 20;

double Milliseconds()
{
    LARGE_INTEGER freq, now;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(freq.QuadPart);
}

// Commands of every character kind in turn, with their blocks and a few named references.
cVector<cEdCommand> MixedCommands()
{
    g_Database.m_vAnime.resize(3);
    g_Database.m_vAnime[1].m_vFrames.resize(8);
    g_CommonPalette.m_vChara.resize(3);
    g_CommonPalette.m_vChara[1].m_strName.Set("スライム");
    cVector<cEdCommand> commands(kRows);
    for (int i = 0; i < kRows; ++i) {
        cEdCommand& c = commands[static_cast<size_t>(i)];
        c.m_nKind = static_cast<BYTE>(1 + i % 36);
        c.m_vParam.assign(static_cast<size_t>(GetCommandKind(0, c.m_nKind).nParamCount), 0);
        if (!c.m_vParam.empty()) c.m_vParam[0] = 1;
        c.m_pMove.reset(new cEdMove());
        c.m_pMove->m_nSpecType = static_cast<BYTE>(i % 3);
        c.m_pShot.reset(new cEdShot());
        c.m_pShot->m_nSummonIdx = 1;
        c.m_nTime = static_cast<short>(i);
        c.m_bParallel = static_cast<BYTE>(i % 2);
        c.m_strText.Set("メッセージの本文");
    }
    return commands;
}

HWND CreateListBox(HWND hParent, int x)
{
    return CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "",
                           WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT, x, 0,
                           300, 400, hParent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// As after a dialog command: drawing off (the dialog's bracket), the rows rebuilt, drawing on
// again, and the repaint.
template <class T>
double RefillTime(cCtrlList<T>& list, cListBoxWnd& box, HWND hBox)
{
    const double t0 = Milliseconds();
    for (int i = 0; i < kRepeats; ++i) {
        box.SetRedraw(FALSE);
        list.Redraw();
        list.EndRedraw();
        UpdateWindow(hBox);
    }
    return (Milliseconds() - t0) / kRepeats;
}

}  // namespace

int main()
{
    const cVector<cEdCommand> commands = MixedCommands();

    cString text;
    double t0 = Milliseconds();
    for (int r = 0; r < kRepeats; ++r)
        for (const cEdCommand& c : commands) CommandSummary(&text, 0, &c);
    const double dSummaries = (Milliseconds() - t0) / kRepeats;

    HWND hWnd = CreateWindowExA(0, "STATIC", "flowpage_bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 440,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    cListBoxWnd flowBox, commandBox;
    HWND hFlowBox = CreateListBox(hWnd, 0);
    HWND hCommandBox = CreateListBox(hWnd, 310);
    flowBox.SetHwnd(hFlowBox);
    commandBox.SetHwnd(hCommandBox);

    cVector<cEdFlow> flows(kRows);
    flows[0].m_vCmd = commands;
    cVector<cEdCommand> edited = commands;
    cEdFlow flowEdit;
    LIST_PARAM<cEdFlow> flowParam;
    flowParam.Set(1082, nullptr, &flows, &flowEdit, TRUE, FlowRowText, TRUE, 1, 999, 0, TRUE, FALSE);
    LIST_PARAM<cEdCommand> commandParam;
    commandParam.Set(1095, nullptr, &edited, nullptr, TRUE, CommandSummary, FALSE, 0, 999, 0, TRUE, FALSE);
    cCtrlList<cEdFlow> flowList;
    cCtrlList<cEdCommand> commandList;
    flowList.InitDetached(&flowBox, &flowParam);
    commandList.InitDetached(&commandBox, &commandParam);

    const double dFlows = RefillTime(flowList, flowBox, hFlowBox);
    const double dCommands = RefillTime(commandList, commandBox, hCommandBox);
    std::printf("999 command summaries of mixed kinds: %.2f ms\n", dSummaries);
    std::printf("flow list refill, 999 rows:           %.2f ms\n", dFlows);
    std::printf("command list refill, 999 rows:        %.2f ms\n", dCommands);
    std::printf("one keystroke (both refills):         %.2f ms (goal under 50 ms)\n", dFlows + dCommands);
    DestroyWindow(hWnd);
    return 0;
}
