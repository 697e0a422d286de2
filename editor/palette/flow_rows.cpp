#include "flow_rows.h"

#include "action_vocab.h"
#include "numformat.h"

namespace {

// The keys in the order of the key table, abbreviated for the row.
const char* const kKeyShortNames[kKeyCount + 1] = {"方n", "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓", "方向",
                                                   "アn", "Z",  "X",  "C",  "V",  "A",    "S",    "D",    "F",    ""};
const char* const kJoinSigns[4] = {"+", "･", "/", ""};

}  // namespace

void FlowRowText(cString* pOut, int /*nRow*/, const cEdFlow* pFlow)
{
    pOut->Set("");
    FormatStr(*pOut, "×%d %s %s", pFlow->m_vCmd.GetSize(), TableText(g_apszFlowGroups, kFlowIdCount, pFlow->m_nGroup),
              TableText(g_apszFlowIds, kFlowIdCount, pFlow->m_nId));
}

void KeyCondRowText(cString* pOut, int /*nRow*/, const cEdKeyCond* pKeyCond)
{
    const cEdKeyCond& k = *pKeyCond;
    pOut->Set("");
    if (k.m_bPressEndless) pOut->Append("1～∞ ： ");
    else FormatStr(*pOut, "%d～%d ： ", k.m_nPressMin, k.m_nPressMax);
    // A key vector shorter than the key table (an old or damaged file) leaves the rest untested.
    const char* pszSign = TableText(kJoinSigns, k.m_nJudge);
    std::string keys;
    const int nKeys = k.m_vKey.GetSize() < kKeyCount ? k.m_vKey.GetSize() : kKeyCount;
    for (int i = 0; i < nKeys; ++i) {
        if (k.m_vKey[static_cast<size_t>(i)] != 1) continue;
        keys += kKeyShortNames[i];
        keys += ' ';
        keys += pszSign;
        keys += ' ';
    }
    if (!keys.empty()) keys.resize(keys.size() - 2);
    pOut->Append(keys.c_str());
}
