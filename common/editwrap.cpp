#include "editwrap.h"

#include <windows.h>

#include <algorithm>

#include "charcount.h"

namespace {

int CountLines(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// Bytes of the longest start of s (whole characters in double-byte mode) whose width is at
// most nWidth.
size_t FittingBytes(const std::string& s, int nWidth, bool bDoubleByte)
{
    if (!bDoubleByte) return std::min(s.size(), static_cast<size_t>(std::max(nWidth, 0)));
    size_t nPos = 0;
    int nCount = 0;
    while (nPos < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[nPos]);
        const size_t nBytes = IsDBCSLeadByteEx(932, b) && nPos + 1 < s.size() ? 2 : 1;
        const int nChar = nBytes == 1 && b == '\n' ? 0 : 1;
        if (nCount + nChar > nWidth) break;
        nCount += nChar;
        nPos += nBytes;
    }
    return nPos;
}

// Moves a caret that sits between "\r" and "\n" past the "\n" and keeps it inside the text.
int RepairCaret(const std::string& text, int nPos)
{
    if (nPos >= 0 && static_cast<size_t>(nPos) < text.size() && text[static_cast<size_t>(nPos)] == '\n') ++nPos;
    return std::max(0, std::min(nPos, static_cast<int>(text.size())));
}

}  // namespace

int EditTextWidth(const std::string& text, bool bDoubleByte)
{
    return bDoubleByte ? GetCharCount(text.c_str()) : static_cast<int>(text.size());
}

EditWrapResult WrapEditText(const std::string& text, int nSelStart, int nSelEnd, const std::string& last,
                            const EditWrapLimits& limits, bool bBackspace, bool bAttaching)
{
    const int w = limits.nLineWidth;
    const int n = limits.nMaxLines;
    EditWrapResult result{text, nSelStart, nSelEnd, !bAttaching};
    std::string& t = result.text;
    if (n <= 0 && w <= 0) return result;

    // Backspace that deleted a line break: undone when the line before the caret, counted
    // with its leading line break, already fills the width.
    if (bBackspace && nSelStart == nSelEnd && last.size() == t.size() + 2 && CountLines(t) < CountLines(last)) {
        std::string before = last.substr(0, std::min(static_cast<size_t>(std::max(nSelEnd, 0)), last.size()));
        const size_t nCr = before.rfind('\r');
        if (nCr != std::string::npos) before.erase(0, nCr);
        if (EditTextWidth(before, limits.bDoubleByte) >= w) {
            t = last;
            return result;
        }
    }

    if (n > 0 && w > 0) {
        size_t nLineStart = 0;
        for (int i = 0; i < n; ++i) {
            const size_t nCr = t.find('\r', nLineStart);
            const std::string line = t.substr(nLineStart, nCr == std::string::npos ? std::string::npos : nCr - nLineStart);
            if (EditTextWidth(line, limits.bDoubleByte) > w) {
                // Break after the part that fits and join the overflow with the next line.
                const size_t nBreak = nLineStart + FittingBytes(line, w, limits.bDoubleByte);
                t.insert(nBreak, "\r\n");
                if (result.nSelStart >= static_cast<int>(nBreak)) result.nSelStart += 2;
                if (result.nSelEnd >= static_cast<int>(nBreak)) result.nSelEnd += 2;
                const size_t nJoin = t.find("\r\n", nBreak + 2);
                if (nJoin != std::string::npos) t.erase(nJoin, 2);
            }
            const size_t nNext = t.find("\r\n", nLineStart);
            if (nNext == std::string::npos) break;
            nLineStart = nNext + 2;
        }
    }

    if (n > 0 && !t.empty() && CountLines(t) > n) {
        if (bAttaching) {
            t = last.substr(0, FittingBytes(last, w, limits.bDoubleByte));
            return result;
        }
        t = last;
        result.nSelStart = nSelStart;
        result.nSelEnd = nSelEnd;
    }
    result.nSelStart = RepairCaret(t, result.nSelStart);
    result.nSelEnd = RepairCaret(t, result.nSelEnd);
    return result;
}
