// Line wrapping of the string edit as a pure function of text, selection and limits.
#include <gtest/gtest.h>

#include <string>

#include "charcount.h"
#include "editwrap.h"

namespace {

// One table row: the text after an edit, a caret passed as both selection ends, the text before
// the edit (`last`), the limits, whether Backspace is held, and the text and caret the wrap is
// expected to give.
struct WrapCase {
    const char* pszName;
    std::string text;
    int nCaret;
    std::string last;
    EditWrapLimits limits;
    bool bBackspace;
    std::string expected;
    int nExpectedCaret;
};

// Width 10, three lines, counted in bytes. The rows that pass true in the third field count a
// double-byte pair as one, so kTenWide's 20 bytes fit a width of 10.
const EditWrapLimits kBytes10x3 = {10, 3, false};
// Ten double-byte characters (あ is 82 A0 in Shift-JIS).
const std::string kTenWide = "ああああああああああ";

TEST(EditWrap, KeepsLinesInsideWidthAndCount)
{
    // Worked row one: X typed at byte 11 leaves "abcdefghij" full, so X moves to the head of the
    // next line, and the caret goes from 11 to 10 + 2 (CRLF) + 1 = 13. In the refused fourth line
    // the text falls back to `last`, and the caret 10 is clamped to its length 7. With Backspace
    // held, a join that would overfill a 10-byte line is undone, while a 9-byte first line wraps
    // the surplus instead.
    const WrapCase cases[] = {
        {"11th character breaks the line and joins the next", "abcdefghijX\r\nxyz", 11, "abcdefghij\r\nxyz",
         kBytes10x3, false, "abcdefghij\r\nXxyz", 13},
        {"overflow cascades into the following lines", "abcdefghijX\r\n0123456789\r\nz", 11,
         "abcdefghij\r\n0123456789\r\nz", kBytes10x3, false, "abcdefghij\r\nX012345678\r\n9z", 13},
        {"a fourth line is refused (the caret kept inside the text)", "a\r\nb\r\nc\r\n", 10, "a\r\nb\r\nc", kBytes10x3,
         false, "a\r\nb\r\nc", 7},
        {"wrapping the last line into a fourth is refused", "a\r\nb\r\n0123456789X", 16, "a\r\nb\r\n0123456789",
         kBytes10x3, false, "a\r\nb\r\n0123456789", 16},
        {"ten double-byte characters fit", kTenWide, 20, "あああああああああ", {10, 3, true}, false, kTenWide, 20},
        {"the 11th double-byte character moves on", kTenWide + "い", 22, kTenWide, {10, 3, true}, false,
         kTenWide + "\r\nい", 24},
        {"Backspace joining a full second line is undone", "x\r\n12345678abc", 11, "x\r\n12345678\r\nabc",
         kBytes10x3, true, "x\r\n12345678\r\nabc", 11},
        {"Backspace joining a shorter second line stays", "x\r\n1234567abc", 10, "x\r\n1234567\r\nabc", kBytes10x3,
         true, "x\r\n1234567abc", 10},
        {"Backspace joining a full first line is undone", "1234567890ab", 10, "1234567890\r\nab", kBytes10x3, true,
         "1234567890\r\nab", 10},
        {"Backspace joining a 9-byte first line wraps instead", "123456789ab", 9, "123456789\r\nab", kBytes10x3,
         true, "123456789a\r\nb", 9},
        {"the same deletion without Backspace held wraps", "x\r\n12345678abc", 11, "x\r\n12345678\r\nabc",
         kBytes10x3, false, "x\r\n12345678ab\r\nc", 11},
        {"a caret inside a line break moves past it", "ab\r\ncd", 3, "ab\r\ncd", kBytes10x3, false, "ab\r\ncd", 4},
        {"no limits: nothing changes", std::string(30, 'a'), 30, "", {0, 0, false}, false, std::string(30, 'a'), 30},
    };
    // The final argument false is the non-attach path. The attach test below passes true and
    // expects no selection to be set.
    for (const WrapCase& c : cases) {
        const EditWrapResult r = WrapEditText(c.text, c.nCaret, c.nCaret, c.last, c.limits, c.bBackspace, false);
        EXPECT_EQ(r.text, c.expected) << c.pszName;
        EXPECT_EQ(r.nSelStart, c.nExpectedCaret) << c.pszName;
        EXPECT_EQ(r.nSelEnd, c.nExpectedCaret) << c.pszName;
        EXPECT_TRUE(r.bSetSelection) << c.pszName;
    }
}

TEST(EditWrap, AttachCutsTooManyLinesAsOneBlock)
{
    // Four lines against a three-line limit. The expected cut keeps the first two lines and the
    // break after them.
    const std::string bound = "abc\r\ndef\r\nghi\r\njkl";
    const EditWrapResult r = WrapEditText(bound, 0, 0, bound, kBytes10x3, false, true);
    EXPECT_EQ(r.text, "abc\r\ndef\r\n");
    EXPECT_FALSE(r.bSetSelection);
    // In double-byte mode the cut counts characters: "\r\n" is one.
    const EditWrapResult wide = WrapEditText(kTenWide + "\r\n" + kTenWide, 0, 0, "あ\r\nい\r\nう\r\nえ", {3, 3, true}, false, true);
    // Width 3 in character mode: "あ\r\nい" is three characters if the line break counts as one,
    // though it is six bytes. The expected text is a prefix of `last`.
    EXPECT_EQ(wide.text, "あ\r\nい");
}

TEST(CharCount, CountsDoubleBytePairsAsOneAndLineFeedsAsNone)
{
    // Traced: あ (two bytes) counts 1, a counts 1, \r counts 1 and \n counts 0, giving 3.
    EXPECT_EQ(GetCharCount("あa\r\n"), 3);
    EXPECT_EQ(GetCharCount(""), 0);
    EXPECT_EQ(GetCharCount("\x82"), 1);  // a lead byte at the end stands alone
}

}  // namespace
