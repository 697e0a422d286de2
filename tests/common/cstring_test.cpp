/*
 * Checks cString: an empty or nulled string still returns non-null empty text, Mid clips its
 * window to the text, length follows the first zero byte, and Format grows past long output.
 */
#include <gtest/gtest.h>

#include <string>

#include "cstring.h"

TEST(CString, EmptyStringHandsOutEmptyTextAndSetNullEmpties)
{
    cString s;
    ASSERT_NE(s.GetStr(), nullptr);
    EXPECT_STREQ(s.GetStr(), "");
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.IsNotEmpty(), 0);

    s.Set("abc");
    EXPECT_STREQ(s.Set(nullptr), nullptr);
    EXPECT_STREQ(s.GetStr(), "");
}

TEST(CString, MidFollowsItsWindowRules)
{
    struct Case {
        int nPos, nLen;
        const char* pszExpected;
    };
    // The window [nPos, nPos + nLen) is clipped to the text: (-1, 3) keeps "ab", a window fully
    // outside gives "", length -1 runs to the end, and length 0x7fffffff still stops there.
    const Case cases[] = {
        {2, 3, "cde"}, {2, -1, "cdef"}, {2, 10, "cdef"}, {6, 1, ""},   {7, 1, ""},
        {-1, 3, "ab"}, {0, 0, ""},      {0, 6, "abcdef"}, {-5, 3, ""}, {2, 0x7fffffff, "cdef"},
    };
    const cString s("abcdef");
    for (const Case& c : cases) {
        EXPECT_STREQ(s.Mid(c.nPos, c.nLen).GetStr(), c.pszExpected) << "Mid(" << c.nPos << ", " << c.nLen << ")";
    }
}

TEST(CString, InPlaceEditThenRefreshCutsAtFirstZero)
{
    cString s("abcdef");
    *s.At(3) = '\0';
    EXPECT_EQ(s.GetLength(), 3);
    EXPECT_STREQ(s.GetStr(), "abc");
}

TEST(CString, FormatIsNotCutAtAFixedBuffer)
{
    const std::string longText(6000, 'x');
    cString s;
    s.Format("[%s]", longText.c_str());
    // 6000 characters plus the two brackets.
    EXPECT_EQ(s.GetLength(), 6002);
}

TEST(CString, JapaneseLiteralsAreShiftJis)
{
    // "ソ" is 0x83 0x5C in code page 932: the second byte looks like a backslash.
    const cString s("ソード");
    ASSERT_EQ(s.Std().size(), 6u);
    EXPECT_EQ(static_cast<unsigned char>(s.Std()[0]), 0x83);
    EXPECT_EQ(static_cast<unsigned char>(s.Std()[1]), 0x5C);
}
