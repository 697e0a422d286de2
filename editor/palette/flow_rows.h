// Row texts of the action-flow page's flow and key-condition lists (its condition rows are
// condition sentences, its command rows command summaries).
#pragma once

#include "condition.h"
#include "cstring.h"
#include "flow.h"

// "×%d %s %s": the number of commands, the group and the ID.
void FlowRowText(cString* pOut, int nRow, const cEdFlow* pFlow);
// The press-time window ("%d～%d ： ", endless "1～∞ ： ") and the keys that must be pressed,
// joined by the rule's sign ("+", "･", "/"); released and untested keys are not listed.
void KeyCondRowText(cString* pOut, int nRow, const cEdKeyCond* pKeyCond);
