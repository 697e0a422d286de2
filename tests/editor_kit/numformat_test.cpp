// Digit counts, fixed-width numbers, appended formatted text and string equality.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "numformat.h"

namespace {

TEST(NumFormatTest, DigitCountsIgnoreTheSign)
{
    const struct {
        int v;
        int nDigits;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {-123, 3}, {INT_MAX, 10}, {INT_MIN, 10}};
    // The sign never adds a digit. -123 counts 3 digits, INT_MIN counts 10 like INT_MAX, and 0
    // counts 1.
    for (const auto& c : cases) EXPECT_EQ(GetDigitCount(c.v), c.nDigits) << c.v;
    EXPECT_EQ(GetDigitCountU(4294967295u), 10);
    EXPECT_EQ(GetDigitCountU(0), 1);
}

TEST(NumFormatTest, NumbersArePaddedToTheirPlaces)
{
    const struct {
        int v;
        int nPlaces;
        BOOL bZeroPad;
        BOOL bPlus;
        const char* pszText;
    } cases[] = {
        {5, 3, FALSE, FALSE, "  5"}, {5, 3, TRUE, FALSE, "005"},  {-5, 3, FALSE, FALSE, "-  5"},
        {-5, 3, TRUE, FALSE, "-005"}, {0, 0, FALSE, TRUE, "+0"},  {0, 3, FALSE, FALSE, "  0"},
        {123, 2, FALSE, FALSE, "123"}, {1000, 0, FALSE, FALSE, "1000"}, {7, 2, FALSE, TRUE, "+ 7"},
        {INT_MAX, 0, FALSE, FALSE, "2147483647"},
    };
    for (const auto& c : cases) {
        // Starting from "old" shows that FormatNumber replaces the text rather than appending to
        // it.
        cString out("old");
        FormatNumber(out, c.v, c.nPlaces, c.bZeroPad, c.bPlus);
        EXPECT_STREQ(out.GetStr(), c.pszText) << c.v << " " << c.nPlaces;
    }
    cString out;
    FormatZeroPad(out, 12, 3);
    EXPECT_STREQ(out.GetStr(), "012");
    // The short variant pads the same way. -32768 in six zero-padded places gives "-032768".
    FormatNumberShort(out, -32768, 6, TRUE, FALSE);
    EXPECT_STREQ(out.GetStr(), "-032768");
    FormatZeroPadShort(out, 7, 2);
    EXPECT_STREQ(out.GetStr(), "07");
}

TEST(NumFormatTest, ShortNumbersOfTheEntryTexts)
{
    struct {
        short v;
        BOOL bZeroPad;
        const char* pszText;
    } const cases[] = {{7, FALSE, "  7"}, {7, TRUE, "007"}, {-12, TRUE, "-012"}, {1234, FALSE, "1234"},
                       {-32768, FALSE, "-32768"}};
    for (const auto& c : cases) {
        cString out;
        FormatNumberShort(out, c.v, 3, c.bZeroPad, FALSE);
        EXPECT_STREQ(out.GetStr(), c.pszText) << c.v;
    }
}

TEST(NumFormatTest, FormatStrAppendsAndCutsAt5120Bytes)
{
    cString out("P-");
    // FormatStr appends to the "P-" already there and returns the string, so GetStr can be called
    // on the result directly.
    EXPECT_STREQ(FormatStr(out, "%d ◆", 10).GetStr(), "P-10 ◆");
    cString longText;
    FormatStr(longText, "%s", std::string(6000, 'x').c_str());
    // The 6000 bytes of text are cut to 5119, so the result never reaches 5120 bytes of text.
    EXPECT_EQ(longText.Std().size(), 5119u);
}

TEST(NumFormatTest, SameStringComparesTheTexts)
{
    // An empty literal and a default-constructed string count as the same text, and a prefix does
    // not match a longer string.
    EXPECT_TRUE(IsSameString(cString(""), cString()));
    EXPECT_TRUE(IsSameString(cString("ステージ"), cString("ステージ")));
    EXPECT_FALSE(IsSameString(cString("ab"), cString("abc")));
}

}  // namespace
