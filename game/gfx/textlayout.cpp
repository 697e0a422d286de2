/*
 * Lays out Shift-JIS text. LayoutCells puts each character, one or two bytes long as
 * IsDoubleByteAt decides, into a fixed cell. The two measures give a text's size either from those
 * cells or from line widths the caller supplies.
 */
#include "textlayout.h"

#include <windows.h>

#include <algorithm>

bool IsDoubleByteAt(const char* p)
{
    const BYTE lead = static_cast<BYTE>(p[0]), trail = static_cast<BYTE>(p[1]);
    // A lead byte before an invalid trail byte, including the closing zero, counts as one byte, so
    // a cut character never reads past the end.
    if (!IsDBCSLeadByteEx(932, lead)) return false;
    return (trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC);
}

std::vector<TEXTCELL> LayoutCells(const char* pszText, int nCell, int nStep)
{
    std::vector<TEXTCELL> cells;
    int nColumn = 0, nLine = 0;
    for (int i = 0; pszText[i];) {
        if (pszText[i] == '\n') {
            nLine += nStep;
            nColumn = 0;
            ++i;
            continue;
        }
        const int nLength = IsDoubleByteAt(pszText + i) ? 2 : 1;
        cells.push_back(TEXTCELL{i, nLength, nColumn, nLine});
        nColumn += nCell;
        i += nLength;
    }
    return cells;
}

std::vector<std::string> SplitLines(const char* pszText)
{
    std::vector<std::string> lines(1);
    for (const char* p = pszText; *p; ++p) {
        if (*p == '\n')
            lines.emplace_back();
        else
            lines.back() += *p;
    }
    return lines;
}

TEXTSIZE MeasureCells(const char* pszText, int nCell, int nStep)
{
    TEXTSIZE size = {0, 0};
    int nLines = 1;
    for (const TEXTCELL& cell : LayoutCells(pszText, nCell, nStep)) size.w = std::max(size.w, cell.nColumn + nCell);
    // Lines are counted from '\n' directly, so a trailing line adds height but no width; for
    // example "ab\n" with nCell 16 and nStep 20 measures 32 x 40.
    for (const char* p = pszText; *p; ++p) nLines += *p == '\n';
    size.h = nLines * nStep;
    return size;
}

TEXTSIZE MeasureLines(const char* pszText, int nStep, const std::function<int(const std::string&)>& lineWidth)
{
    TEXTSIZE size = {0, 0};
    for (const std::string& line : SplitLines(pszText)) {
        size.w = std::max(size.w, lineWidth(line));
        // For example, "a\n\nb" with nStep 24 is 24 + 44 + 24 = 92 high.
        size.h += nStep + (line.empty() ? 20 : 0);
    }
    return size;
}
