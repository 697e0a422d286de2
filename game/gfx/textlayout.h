// Text layout of the Game's fonts over plain strings: Shift-JIS characters in fixed cells,
// lines, and the measured size of a text window's contents.
#pragma once

#include <functional>
#include <string>
#include <vector>

// A lead byte followed by a valid trail byte of code page 932.
bool IsDoubleByteAt(const char* p);

// One character placed in cells: its bytes and its cell's offset from the text's origin.
struct TEXTCELL {
    int nOffset;  // into the text
    int nLength;  // 1 or 2 bytes
    int nColumn;  // pixels from x
    int nLine;    // pixels from y
};
// Every character of the text in cells of nCell, lines nStep apart ('\n' starts a line).
std::vector<TEXTCELL> LayoutCells(const char* pszText, int nCell, int nStep);
inline bool IsIconLetter(char c) { return c >= 'a' && c <= 'z'; }

// The text split at '\n'.
std::vector<std::string> SplitLines(const char* pszText);

struct TEXTSIZE {
    int w, h;
};
// With cells: the widest line's characters x nCell, and lines x nStep.
TEXTSIZE MeasureCells(const char* pszText, int nCell, int nStep);
// Without cells: the widest measured line; each line adds nStep and each empty line 20.
TEXTSIZE MeasureLines(const char* pszText, int nStep, const std::function<int(const std::string&)>& lineWidth);
