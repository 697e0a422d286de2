// Texts of the kit's item lists and labels: digit counts, a fixed-width number with blank or
// zero padding and an optional plus sign, appending formatted text, and string equality.
#pragma once

#include <windows.h>

#include "cstring.h"

// Decimal digits of v without its sign (1 .. 10).
int GetDigitCount(int v);
int GetDigitCountU(unsigned int v);

// v with at least nMinDigits digit places: blanks in front (zeros with bZeroPad), the minus
// sign before the blanks, a plus sign before a value that is not negative with bPlus.
void FormatNumber(cString& out, int v, int nMinDigits, BOOL bZeroPad, BOOL bPlus);
void FormatZeroPad(cString& out, int v, int nMinDigits);
void FormatNumberShort(cString& out, short v, int nMinDigits, BOOL bZeroPad, BOOL bPlus);
void FormatZeroPadShort(cString& out, short v, int nMinDigits);

// Formats into a buffer of 5120 bytes (a longer text is cut there) and appends the result to
// out; returns out.
cString& FormatStr(cString& out, const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));

// 1 when lstrcmpA finds the two texts equal.
BOOL IsSameString(const cString& a, const cString& b);
