// The text side of the value edit, kept apart from the window: the value type codes and
// their limits, the decimals a step needs, the parse of a box text while the user types,
// and the digits the input method's full-width characters stand for.
#pragma once

#include <windows.h>

#include <string>
#include <type_traits>

// Value type codes; the floating codes switch a value edit into decimal mode.
enum : int {
    kValChar = 0,
    kValByte = 1,
    kValShort = 2,
    kValUShort = 3,
    kValInt = 4,
    kValUInt = 5,
    kValFloat = 6,
    kValDouble = 7,
    kValUnknown = -1,
};

template <class T>
constexpr int ValueTypeCode()
{
    if (std::is_same<T, char>::value) return kValChar;
    if (std::is_same<T, unsigned char>::value) return kValByte;
    if (std::is_same<T, short>::value) return kValShort;
    if (std::is_same<T, unsigned short>::value) return kValUShort;
    if (std::is_same<T, int>::value) return kValInt;
    if (std::is_same<T, unsigned int>::value) return kValUInt;
    if (std::is_same<T, float>::value) return kValFloat;
    if (std::is_same<T, double>::value) return kValDouble;
    return kValUnknown;
}

inline bool IsDecimalType(int nValType)
{
    return nValType == kValFloat || nValType == kValDouble;
}

// The smallest and largest value of an integer type code; -1 for the floating and unknown codes.
double TypeMin(int nValType);
double TypeMax(int nValType);

// Decimals shown for a step: 1 gives 0, 0.1 gives 1, 0.25 gives 2, 10 gives 0.
int DecimalDigits(double dStep);

// v printed with nDecimals decimals.
std::string FormatDecimal(double v, int nDecimals);

struct VALUEPARSE {
    double dValue = 0;        // inside the type's limits; the range is not applied
    std::string strPartial;   // what to show instead of the value while typing ("" = the value)
    bool bEmpty = false;      // nothing usable was typed
};

// Reads a box text as the value edit does: double-byte characters and everything but digits,
// '.' and a leading '-' are dropped; integers are clamped to the type, decimals rounded to
// nDecimals. An empty text gives dMin when that is above 0, else 0.
VALUEPARSE ParseValueText(const std::string& text, int nValType, int nDecimals, double dMin);

// The characters a finished input-method string types into a value edit: full-width digits,
// minus and full stop become their single-byte forms, everything else is dropped.
std::string MapFullWidthDigits(const std::string& result);
