// The program's text type: one Shift-JIS byte string held by value.
#pragma once

#include <cstdarg>
#include <string>

// printf-style formatting into a string of any length.
std::string FormatStringV(const char* pszFormat, va_list args);
std::string FormatString(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

class cString {
public:
    cString() = default;
    cString(const char* p) { Set(p); }
    cString(const std::string& s) : m_str(s) {}

    // Copies p; a null p empties the string and returns null.
    const char* Set(const char* p);
    // printf-style formatting, then Set of the result.
    const char* Format(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));

    // Appends p (null appends nothing).
    cString& Append(const char* p)
    {
        if (p) m_str += p;
        return *this;
    }

    const char* GetStr() const { return m_str.c_str(); }
    bool IsEmpty() const { return m_str.empty(); }
    int IsNotEmpty() const { return m_str.empty() ? 0 : 1; }

    // Byte i of the string's own storage, for in-place edits; Refresh afterwards.
    char* At(int i) { return &m_str[i]; }
    // Cuts the string at its first zero byte (after edits through At); returns the new length.
    int Refresh();
    int GetLength() { return Refresh(); }

    // Substring: a negative nLen takes the rest from nPos; a negative nPos shortens the window.
    cString Mid(int nPos, int nLen) const;

    const std::string& Std() const { return m_str; }

    bool operator==(const cString& o) const { return m_str == o.m_str; }
    bool operator!=(const cString& o) const { return m_str != o.m_str; }

private:
    std::string m_str;
};
