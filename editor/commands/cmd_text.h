// The one-line summary of a command in the command lists: how long it runs (P- when it
// runs in parallel), its kind and its main settings, rebuilt from the record at every redraw.
#pragma once

#include "command.h"
#include "cstring.h"

// Appends the summary of a command of one kind.
using CmdTextFunc = void (*)(cString& out, const cEdCommand& cmd);

// The formatter tables of the two command lists, indexed by kind (entry 0 empty): the flow
// page's character kinds 1..36, and the item page's item kinds 1..21 (kind k >= 2 is the
// character kind k + 15).
constexpr int kFlowCmdTextCount = 37;
constexpr int kItemCmdTextCount = 22;
extern const CmdTextFunc g_apfnFlowCmdText[kFlowCmdTextCount];
extern const CmdTextFunc g_apfnItemCmdText[kItemCmdTextCount];

// The row text of a command list: the summary by the table of the command's vocabulary; a
// kind without a formatter (0, or outside the table) gives an empty row.
void CommandSummary(cString* pOut, int nRow, const cEdCommand* pCmd);

// "P-%d" for a parallel command, else "%d".
void AppendCmdTime(cString& out, const cEdCommand& cmd, short nTime);
// The formatted text (at most 255 characters) with "P-" in front for a parallel command.
void AppendCmdTimeText(cString& out, const cEdCommand& cmd, const char* pszFormat, ...)
    __attribute__((format(printf, 3, 4)));
void AppendCmdMark(cString& out);
// " ◆ " and the kind's name.
void AppendCmdName(cString& out, const cEdCommand& cmd);

// Estimated run times in tenths of a second (0 when the speed is 0): a distance in hbl
// (nUnit 0) or dots (1) at a speed, and a turn from one angle to another.
double EstimateMoveTime(short nSpeed, short nDistance, int nUnit);
double EstimateTurnTime(short nEndAngle, short nStartAngle, short nSpeed);
