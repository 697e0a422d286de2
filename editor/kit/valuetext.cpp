/*
 * Turns value-edit text into numbers without any window. ParseValueText filters the typed text;
 * for the floating codes it rounds through FormatDecimal, otherwise it reads a 64-bit integer and
 * clamps it to TypeMin and TypeMax. DecimalDigits derives a display precision from a step.
 * MapFullWidthDigits converts the output of an input method. Double-byte characters are recognised
 * by the lead bytes of code page 932.
 */
#include "valuetext.h"

#include <climits>
#include <cstdlib>

#include "cstring.h"
#include "numformat.h"

namespace {

bool IsLeadByte(unsigned char c)
{
    return IsDBCSLeadByteEx(932, c) != FALSE;
}

// The leading integer of a text (as atoi reads it), saturated to 64 bits instead of overflowing.
long long LeadingInteger(const char* psz)
{
    return strtoll(psz, nullptr, 10);
}

}  // namespace

double TypeMin(int nValType)
{
    switch (nValType) {
    case kValChar: return SCHAR_MIN;
    case kValByte: return 0;
    case kValShort: return SHRT_MIN;
    case kValUShort: return 0;
    case kValInt: return INT_MIN;
    case kValUInt: return 0;
    default: return -1;
    }
}

double TypeMax(int nValType)
{
    switch (nValType) {
    case kValChar: return SCHAR_MAX;
    case kValByte: return UCHAR_MAX;
    case kValShort: return SHRT_MAX;
    case kValUShort: return USHRT_MAX;
    case kValInt: return INT_MAX;
    case kValUInt: return UINT_MAX;
    default: return -1;
    }
}

int DecimalDigits(double dStep)
{
    // The step is printed with ten decimals and its trailing zeros are counted, at most ten, so
    // zeros of the integer part are never counted. For 0.25 the text is 0.2500000000: 12
    // characters, 8 zeros, and 12 - 8 - 1 integer digit - 1 point = 2. A step that leaves only the
    // point, such as 1 or 10, gives 0.
    const std::string text = FormatString("%.10f", dStep);
    const int nLength = static_cast<int>(text.size());
    int nZeros = 0;
    int i = nLength - 1;
    while (i >= 0 && nZeros < 10 && text[i] == '0') {
        --i;
        ++nZeros;
    }
    if (i >= 0 && text[i] == '.') return 0;
    const int nDigits = nLength - nZeros - GetDigitCount(static_cast<int>(dStep)) - 1;
    return nDigits < 0 ? 0 : nDigits;
}

std::string FormatDecimal(double v, int nDecimals)
{
    return FormatString("%.*f", nDecimals, v);
}

VALUEPARSE ParseValueText(const std::string& text, int nValType, int nDecimals, double dMin)
{
    VALUEPARSE r;
    const double dEmptyValue = dMin > 0 ? dMin : 0;
    std::string filtered;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A lead byte takes its trail byte with it, so neither half of a double-byte character can
        // pass as a digit.
        if (IsLeadByte(c) && i + 1 < text.size()) {
            ++i;  // the trail byte goes with it
            continue;
        }
        // A minus counts only as the first character of the unfiltered text; every point is kept.
        if ((c == '-' && i == 0) || c == '.' || (c >= '0' && c <= '9')) filtered += static_cast<char>(c);
    }
    if (IsDecimalType(nValType)) {
        const std::string rounded = FormatDecimal(atof(filtered.c_str()), nDecimals);
        r.dValue = strtod(rounded.c_str(), nullptr);
        // The filtered text, not the rounded value, is what is shown while typing, so a trailing
        // point or zero stays on screen.
        r.strPartial = filtered;
    } else {
        long long n = LeadingInteger(filtered.c_str());
        if (filtered == "-") r.strPartial = "-";
        else if (!filtered.empty() && filtered[0] == '-' && LeadingInteger(filtered.c_str() + 1) == n)
            r.strPartial = "-" + std::to_string(n);
        const double dLow = TypeMin(nValType), dHigh = TypeMax(nValType);
        // An out-of-range value is clamped and then shown as the clamped value: for a byte, 300
        // becomes 255 and -5 becomes 0.
        if (n < dLow || n > dHigh) {
            n = static_cast<long long>(n < dLow ? dLow : dHigh);
            r.strPartial.clear();
        }
        r.dValue = static_cast<double>(n);
    }
    r.bEmpty = filtered.empty();
    // An empty result overrides either branch; for example, dMin 1 gives 1.
    if (r.bEmpty) r.dValue = dEmptyValue;
    return r;
}

std::string MapFullWidthDigits(const std::string& result)
{
    static const struct {
        const char* pszWide;
        char c;
    } kMap[] = {{"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'}, {"５", '5'}, {"６", '6'},
                {"７", '7'}, {"８", '8'}, {"９", '9'}, {"０", '0'}, {"－", '-'}, {"．", '.'}};
    std::string typed;
    for (size_t i = 0; i < result.size(); ++i) {
        // Single-byte characters and a lead byte at the very end are skipped. Each pair that
        // matches the table adds one character, so "１．５" gives "1.5".
        if (!IsLeadByte(static_cast<unsigned char>(result[i])) || i + 1 >= result.size()) continue;
        const char pair[3] = {result[i], result[i + 1], '\0'};
        ++i;
        for (const auto& m : kMap)
            if (!strcmp(pair, m.pszWide)) typed += m.c;
    }
    return typed;
}
