/*
 * Builds the kit's number and text strings. CountDigits divides by ten until nothing is left.
 * FormatNumber takes that count as the least number of places, writes the magnitude digit by digit
 * into a std::string, turns leading zeros into blanks, prepends the sign and stores the result in
 * the cString. The short and zero-pad variants only forward to FormatNumber.
 */
#include "numformat.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

template <class U>
int CountDigits(U v)
{
    int nCount = 1;
    for (int i = 0; i < 10; ++i) {
        v /= 10;
        if (v == 0) break;
        ++nCount;
    }
    return nCount > 10 ? 10 : nCount;
}

}  // namespace

int GetDigitCount(int v)
{
    return CountDigits(v);
}

int GetDigitCountU(unsigned int v)
{
    return CountDigits(v);
}

void FormatNumber(cString& out, int v, int nMinDigits, BOOL bZeroPad, BOOL bPlus)
{
    int nPlaces = GetDigitCount(v);
    // A nMinDigits below the digit count is ignored, so the number is never cut.
    if (nMinDigits != 0 && nMinDigits >= nPlaces) nPlaces = nMinDigits;
    // The magnitude in 64 bits, so that the smallest int has one too.
    long long a = v < 0 ? -static_cast<long long>(v) : v;
    std::string text;
    for (int i = 0; i < nPlaces; ++i) {
        text.insert(text.begin(), static_cast<char>('0' + a % 10));
        a /= 10;
    }
    // Example: -42 with 4 places gives 0042, then '  42' after blanking, then '-  42'. The last
    // place is never blanked, so 0 stays "0".
    if (!bZeroPad)
        for (size_t i = 0; i + 1 < text.size() && text[i] == '0'; ++i) text[i] = ' ';
    if (v < 0) text.insert(text.begin(), '-');
    else if (bPlus) text.insert(text.begin(), '+');
    out.Set(text.c_str());
}

void FormatZeroPad(cString& out, int v, int nMinDigits)
{
    FormatNumber(out, v, nMinDigits, TRUE, FALSE);
}

void FormatNumberShort(cString& out, short v, int nMinDigits, BOOL bZeroPad, BOOL bPlus)
{
    FormatNumber(out, v, nMinDigits, bZeroPad, bPlus);
}

void FormatZeroPadShort(cString& out, short v, int nMinDigits)
{
    FormatNumber(out, v, nMinDigits, TRUE, FALSE);
}

cString& FormatStr(cString& out, const char* pszFormat, ...)
{
    char buf[5120];
    va_list args;
    va_start(args, pszFormat);
    std::vsnprintf(buf, sizeof buf, pszFormat, args);
    va_end(args);
    return out.Append(buf);
}

BOOL IsSameString(const cString& a, const cString& b)
{
    return lstrcmpA(a.GetStr(), b.GetStr()) == 0 ? TRUE : FALSE;
}
