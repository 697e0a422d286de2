/*
 * Builds the one-line text of a condition record for a condition list. It starts with the kind
 * word from the kind table, then adds a tail chosen by m_nKind. Kinds 1 and 2 name a variable,
 * kind 3 a character variable, and kind 4 compares a status or variable with a constant, a random
 * range, another status or another variable. Kind 5 names a state flag, kind 6 a position state
 * and kind 7 a distance. The owner words come from the caller, so MakeCondText follows whatever
 * CondOwnerWords returns at the time of the call.
 */
#include "cond_text.h"

#include "action_vocab.h"
#include "command_layout.h"
#include "edit_context.h"
#include "entry_names.h"
#include "numformat.h"
#include "worldmap.h"

namespace {

const char* CompareWord(int nCompare)
{
    return TableText(g_apszWorldComparisons, nCompare);
}

// A status of an owner or of the system: " %s の 「%s」" (a character variable), " %s の %s"
// or " %s"; other owners print nothing.
void AppendStatus(cString& out, const char* const* ppszOwners, int nOwner, int nItem, int nNumber)
{
    // Owners 0 and 1 take their word from the caller's owner table: item 0 means the character
    // variable numbered nNumber, and any other item is a character state label. Owner 2 prints
    // only the system state label and ignores nNumber.
    if (nOwner == 0 || nOwner == 1) {
        const char* pszOwner = TableText(ppszOwners, nOwner);
        if (nItem == 0) FormatStr(out, " %s の 「%s」", pszOwner, CharaVariableName(nNumber));
        else FormatStr(out, " %s の %s", pszOwner, CharaStateLabel(nItem));
    } else if (nOwner == 2) {
        FormatStr(out, " %s", SystemStateLabel(nItem));
    }
}

void AppendStatusCond(cString& out, const cEdCond& c, const char* const* ppszOwners)
{
    out.Append(" ：");
    // The left side is either a status (type 0) or a numbered variable of class m_nLeftVarClass
    // (type 1), which gets "が" through AppendNumberedName; any other left type prints nothing.
    if (c.m_nLeftType == 0) {
        AppendStatus(out, ppszOwners, c.m_nLeftWhose, c.m_nLeftState, c.m_nVar);
        // Owners 0 to 2 are the ones AppendStatus can print, so the particle is added only for
        // them.
        if (c.m_nLeftWhose <= 2) out.Append(" が");
    } else if (c.m_nLeftType == 1) {
        AppendNumberedName(out, c.m_nVar, VariableName(c.m_nLeftVarClass, c.m_nVar), "が");
    }
    // The right side depends on m_nRightType: 0 is a constant, 1 a range (m_nRandMin 1 and
    // m_nRandMax 6 print " 1～6"), 2 a status and 3 a variable; any other type prints nothing.
    switch (c.m_nRightType) {
    case 0: FormatStr(out, " %d", c.m_nValue); break;
    case 1: FormatStr(out, " %d～%d", c.m_nRandMin, c.m_nRandMax); break;
    case 2: AppendStatus(out, ppszOwners, c.m_nRightWhose, c.m_nRightState, c.m_nRightVar); break;
    case 3: AppendNumberedName(out, c.m_nRightVar, VariableName(c.m_nRightVarClass, c.m_nRightVar), ""); break;
    default: break;
    }
    // The percent sign follows whatever the right side printed, even when it printed nothing.
    if (c.m_bPercent) out.Append("%");
    FormatStr(out, " %s", CompareWord(c.m_nCompare));
}

}  // namespace

void MakeCondSentence(cString& out, const cEdCond& c, const char* const* ppszOwners)
{
    // Kind k (1..7) is row k - 1 of the kind table; kind 0 and damaged kinds read as empty.
    out.Set(TableText(g_apszCondKinds, kCondKindCount, c.m_nKind - 1));
    // Kinds 1 and 2 share one branch because m_nKind - 1 is also the variable class: kind 1 reads
    // class 0 and kind 2 reads class 1.
    switch (c.m_nKind) {
    case 1:
    case 2:
        out.Append(" ：");
        AppendNumberedName(out, c.m_nVar, VariableName(c.m_nKind - 1, c.m_nVar), "");
        FormatStr(out, " が %d %s", c.m_nValue, CompareWord(c.m_nCompare));
        break;
    case 3:
        FormatStr(out, " ： キャラ変数 「%s」が %d %s", CharaVariableName(c.m_nVar), c.m_nValue,
                  CompareWord(c.m_nCompare));
        break;
    case 4: AppendStatusCond(out, c, ppszOwners); break;
    // Owners 0 and 1 print a state flag and the name of its value m_nVar, while owner 2 prints a
    // system flag and a scroll mode taken from m_nVar. For any other owner only the comparison
    // word follows.
    case 5:
        out.Append(" ：");
        if (c.m_nLeftWhose == 0 || c.m_nLeftWhose == 1)
            FormatStr(out, " %s の %s が %s", TableText(ppszOwners, c.m_nLeftWhose),
                      TableText(g_apszStateFlags, kStateFlagCount, c.m_nLeftState),
                      StateFlagValueName(c.m_nLeftState, c.m_nVar));
        else if (c.m_nLeftWhose == 2)
            FormatStr(out, " %s が %s", TableText(g_apszSystemFlags, c.m_nLeftState),
                      TableText(g_apszScrollModes, c.m_nVar));
        FormatStr(out, " %s", CompareWord(c.m_nCompare));
        break;
    case 6:
        // In kind 6, m_nCompare indexes the sense table, not the comparison words.
        FormatStr(out, " ： %s が %s %s", TableText(ppszOwners, c.m_nLeftWhose),
                  TableText(g_apszPositionStates, c.m_nLeftState), TableText(g_apszCondSenses, c.m_nCompare));
        break;
    case 7:
        // In kind 7, m_nCompare picks the range word, and both lookups are bounded by their
        // counts.
        FormatStr(out, " ： %s %d %s", TableText(g_apszDistShapes, kDistShapeCount, c.m_nShape), c.m_nValue,
                  TableText(g_apszDistRanges, kDistRangeCount, c.m_nCompare));
        break;
    default: break;
    }
}

void MakeCondText(cString* pOut, int /*nRow*/, const cEdCond* pCond)
{
    // The row is not read, and the owner words are fetched again on each call.
    MakeCondSentence(*pOut, *pCond, CondOwnerWords());
}
