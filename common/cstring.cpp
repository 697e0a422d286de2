/*
 * Builds std::string results from printf-style formats and implements cString's setter, formatter
 * and substring on its std::string.
 */
#include "cstring.h"

#include <cstdio>
#include <cstring>

std::string FormatStringV(const char* pszFormat, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    // vsnprintf consumes a va_list, so the length is measured on a copy and the original is kept
    // for the real write.
    const int nLen = vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    // An empty result or a formatting error both give an empty string.
    if (nLen <= 0) return std::string();
    // One extra byte holds the terminator that vsnprintf writes; resize then drops it.
    std::string s(static_cast<size_t>(nLen) + 1, '\0');
    vsnprintf(&s[0], s.size(), pszFormat, args);
    s.resize(static_cast<size_t>(nLen));
    return s;
}

std::string FormatString(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    std::string s = FormatStringV(pszFormat, args);
    va_end(args);
    return s;
}

const char* cString::Set(const char* p)
{
    if (!p) {
        m_str.clear();
        return nullptr;
    }
    m_str.assign(p);
    return m_str.c_str();
}

const char* cString::Format(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    m_str = FormatStringV(pszFormat, args);
    va_end(args);
    return m_str.c_str();
}

int cString::Refresh()
{
    // Cuts the string at its first NUL byte and returns the new length.
    m_str.resize(strlen(m_str.c_str()));
    return static_cast<int>(m_str.size());
}

// Example on "abcde": Mid(-2, 4) shrinks the length to 2 from position 0, giving "ab"; a negative
// nLen takes the rest from nPos.
cString cString::Mid(int nPos, int nLen) const
{
    const int nSize = static_cast<int>(m_str.size());
    if (nPos < 0) {
        if (nLen >= 0) {
            nLen += nPos;
            if (nLen <= 0) return cString();  // the window lies wholly before the start
        }
        nPos = 0;
    } else if (nPos > nSize) {
        return cString();
    }
    if (nLen == 0) return cString();
    if (nLen < 0 || static_cast<long long>(nPos) + nLen > nSize) return cString(m_str.substr(static_cast<size_t>(nPos)));
    return cString(m_str.substr(static_cast<size_t>(nPos), static_cast<size_t>(nLen)));
}
