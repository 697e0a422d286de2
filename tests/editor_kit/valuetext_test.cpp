// The value edit's text rules apart from the window: decimals of a step, the parse of a
// box text, and the full-width characters of the input method.
#include <gtest/gtest.h>

#include <string>

#include "valuetext.h"

namespace {

TEST(ValueTextTest, DecimalsFollowTheStep)
{
    const struct {
        double dStep;
        int nDecimals;
    } cases[] = {{1, 0}, {0.1, 1}, {0.25, 2}, {10, 0}, {0.001, 3}, {2.5, 1}};
    for (const auto& c : cases) EXPECT_EQ(DecimalDigits(c.dStep), c.nDecimals) << c.dStep;
}

TEST(ValueTextTest, TypeCodesAndLimits)
{
    EXPECT_EQ(ValueTypeCode<char>(), kValChar);
    EXPECT_EQ(ValueTypeCode<unsigned char>(), kValByte);
    EXPECT_EQ(ValueTypeCode<short>(), kValShort);
    EXPECT_EQ(ValueTypeCode<int>(), kValInt);
    EXPECT_EQ(ValueTypeCode<double>(), kValDouble);
    EXPECT_EQ(ValueTypeCode<long long>(), kValUnknown);
    EXPECT_EQ(TypeMin(kValChar), -128);
    EXPECT_EQ(TypeMax(kValByte), 255);
    EXPECT_EQ(TypeMax(kValUInt), 4294967295.0);
    EXPECT_EQ(TypeMin(kValDouble), -1);
    EXPECT_EQ(TypeMax(kValUnknown), -1);
}

TEST(ValueTextTest, ParseKeepsPartialEntriesAndClampsToTheType)
{
    const struct {
        const char* pszText;
        int nValType;
        int nDecimals;
        double dMin;
        double dValue;
        const char* pszPartial;
        bool bEmpty;
    } cases[] = {
        {"", kValInt, 0, 5, 5, "", true},          // empty: the minimum when above 0
        {"", kValInt, 0, -5, 0, "", true},         // else 0
        {"abc", kValInt, 0, 3, 3, "", true},       // nothing usable is empty too
        {"500", kValInt, 0, 1, 500, "", false},    // the range is not applied here
        {"007", kValInt, 0, 0, 7, "", false},
        {"-", kValInt, 0, 1, 0, "-", false},       // a lone minus reads 0, not the minimum
        {"-0", kValInt, 0, 0, 0, "-0", false},
        {"-00", kValInt, 0, 0, 0, "-0", false},
        {"-05", kValInt, 0, 0, -5, "", false},
        {"1.5", kValInt, 0, 0, 1, "", false},
        {"1a2", kValInt, 0, 0, 12, "", false},
        {"5-3", kValInt, 0, 0, 53, "", false},     // a minus inside is dropped
        {"1２3", kValInt, 0, 0, 13, "", false},    // double-byte characters go whole
        {"300", kValByte, 0, 0, 255, "", false},
        {"-5", kValByte, 0, 0, 0, "", false},
        {"-", kValByte, 0, 0, 0, "-", false},
        {"200", kValChar, 0, 0, 127, "", false},
        {"-200", kValChar, 0, 0, -128, "", false},
        {"99999999999999999999999", kValInt, 0, 0, 2147483647, "", false},
        {"1.26", kValDouble, 1, 0, 1.3, "1.26", false},
        {"1.25", kValDouble, 2, 0, 1.25, "1.25", false},
        {"-.5", kValDouble, 1, 0, -0.5, "-.5", false},
        {"x", kValDouble, 1, 0.5, 0.5, "", true},
    };
    for (const auto& c : cases) {
        const VALUEPARSE r = ParseValueText(c.pszText, c.nValType, c.nDecimals, c.dMin);
        EXPECT_DOUBLE_EQ(r.dValue, c.dValue) << c.pszText;
        EXPECT_EQ(r.strPartial, c.pszPartial) << c.pszText;
        EXPECT_EQ(r.bEmpty, c.bEmpty) << c.pszText;
    }
}

TEST(ValueTextTest, FullWidthDigitsBecomeTypedCharacters)
{
    const struct {
        const char* pszResult;
        const char* pszTyped;
    } cases[] = {
        {"１２", "12"},
        {"－３．５", "-3.5"},
        {"１２３４５６７８９０", "1234567890"},
        {"Ａ１あ", "1"},  // other double-byte characters are dropped
        {"7１", "1"},     // and so are single-byte ones
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MapFullWidthDigits(c.pszResult), c.pszTyped) << c.pszTyped;
}

}  // namespace
