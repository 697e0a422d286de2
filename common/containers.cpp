/*
 * Formats the bad-index line once and sends it to both the debug trace and the report file.
 */
#include "containers.h"

#include "cstring.h"
#include "report.h"

void ReportBadIndex(char cKind, int nIndex, size_t nSize, size_t nElemSize)
{
    const std::string line = FormatString("err %c[%d] ( %d , %d )", cKind, nIndex, static_cast<int>(nSize),
                                          static_cast<int>(nElemSize));
    WriteDebugLog(line.c_str());
    WriteReport("%s", line.c_str());
}
