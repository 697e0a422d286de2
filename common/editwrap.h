// Keeps the text of a multi-line edit inside a line width and a number of lines while the
// user types: an over-long line is broken and its overflow carried into the next line, an
// edit that makes too many lines is refused, and a Backspace that would join a full line
// with the next is undone. Lines end with "\r\n".
#pragma once

#include <string>

struct EditWrapLimits {
    int nLineWidth = 0;        // bytes, or characters in double-byte mode
    int nMaxLines = 0;
    bool bDoubleByte = false;  // a double-byte character counts one
};

struct EditWrapResult {
    std::string text;
    int nSelStart = 0;
    int nSelEnd = 0;
    bool bSetSelection = false;  // false while the control is being attached
};

// The text after one change: text and selection as the edit holds them now, last the last
// accepted text, bBackspace whether Backspace is held, bAttaching while the control binds
// its string (too many lines then cut the last text instead of refusing).
EditWrapResult WrapEditText(const std::string& text, int nSelStart, int nSelEnd, const std::string& last,
                            const EditWrapLimits& limits, bool bBackspace, bool bAttaching);

// The width of a text: bytes, or characters in double-byte mode.
int EditTextWidth(const std::string& text, bool bDoubleByte);
