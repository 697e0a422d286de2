/*
 * Tests cCursorStack, a stack of cursor entries, each holding two indices and an x, y position.
 * Push and Pop take a mode that decides what the new or remaining top entry holds. MoveGrid wraps
 * the cursor around a grid and places it from an origin and a step. MoveList scrolls a list view
 * and pages through it, keeping a caller-owned top row in step.
 */
#include <gtest/gtest.h>

#include "cursorstack.h"

namespace {

CURSORENTRY Entry(int i0, int i1, int x, int y)
{
    // Fills nIndex[0], nIndex[1], x and y in that order.
    return CURSORENTRY{{i0, i1}, x, y};
}

// CURSORENTRY has no equality of its own here, so all four fields are compared one by one.
bool operator==(const CURSORENTRY& a, const CURSORENTRY& b)
{
    return a.nIndex[0] == b.nIndex[0] && a.nIndex[1] == b.nIndex[1] && a.x == b.x && a.y == b.y;
}

}  // namespace

TEST(CursorStack, PushAndPopModes)
{
    cCursorStack stack;
    // A new stack has exactly one entry, so there is nothing below the top.
    EXPECT_EQ(stack.Below(), nullptr);
    stack.Top() = Entry(1, 2, 3, 4);
    stack.Pop(0);
    EXPECT_TRUE(stack.Top() == Entry(1, 2, 3, 4)) << "popping the only entry changes nothing";

    stack.Push(1);
    EXPECT_TRUE(stack.Top() == Entry(1, 2, 3, 4)) << "mode 1 copies the entry below";
    ASSERT_NE(stack.Below(), nullptr);
    stack.Top() = Entry(5, 6, 7, 8);
    stack.Pop(2);
    EXPECT_TRUE(stack.Top() == Entry(5, 6, 7, 8)) << "mode 2 leaves the entry that was on top";
    EXPECT_EQ(stack.Below(), nullptr);

    stack.Push(0);
    EXPECT_TRUE(stack.Top() == Entry(0, 0, 0, 0));
    stack.Pop(1);
    EXPECT_TRUE(stack.Top() == Entry(5, 6, 7, 8)) << "mode 1 keeps the lower entry";
    stack.Push(0);
    stack.Pop(0);
    EXPECT_TRUE(stack.Top() == Entry(0, 0, 0, 0)) << "mode 0 zeroes it";

    // Reset returns the stack to a depth of 1, whatever its depth was.
    stack.Push(0);
    stack.Push(0);
    stack.Reset();
    EXPECT_EQ(stack.GetDepth(), 1);
}

TEST(CursorStack, MoveGridWrapsAndPlaces)
{
    struct Case {
        short nKeys;
        CURSORENTRY start, expected;
    };
    const Case cases[] = {
        {CURSOR_KEY_LEFT, Entry(0, 0, 0, 0), Entry(2, 0, 10 + 20 * 2, 5)},
        {CURSOR_KEY_RIGHT, Entry(2, 1, 0, 0), Entry(0, 1, 10, 5 + 16)},
        {CURSOR_KEY_UP, Entry(1, 0, 0, 0), Entry(1, 3, 30, 5 + 16 * 3)},
        {CURSOR_KEY_DOWN | CURSOR_KEY_RIGHT, Entry(1, 3, 0, 0), Entry(2, 0, 50, 5)},
        {CURSOR_KEY_LEFT | CURSOR_KEY_RIGHT, Entry(1, 1, 0, 0), Entry(0, 1, 10, 21)},
    };
    for (const Case& c : cases) {
        cCursorStack stack;
        stack.Top() = c.start;
        // Origin (10, 5), steps of 20 across and 16 down, 3 columns and 4 rows. For example, left
        // from column 0 wraps to column 2, so x = 10 + 20 * 2 = 50.
        stack.MoveGrid(&c.nKeys, 10, 5, 20, 16, 3, 4);
        const CURSORENTRY& top = stack.Top();
        EXPECT_TRUE(top == c.expected) << "keys " << c.nKeys << ": " << top.nIndex[0] << "," << top.nIndex[1]
                                       << " at " << top.x << "," << top.y;
    }
    cCursorStack stack;
    const short nLeft = CURSOR_KEY_LEFT;
    // A column count of -1 leaves the entry unchanged.
    stack.MoveGrid(&nLeft, 0, 0, 1, 1, -1, 4);
    EXPECT_TRUE(stack.Top() == Entry(0, 0, 0, 0)) << "a negative count does nothing";
}

TEST(CursorStack, MoveListScrollsAndPages)
{
    // 10 items, 4 visible, rows 16 pixels apart from y 100 at x 32, moving index 1.
    struct Case {
        const char* pszName;
        short nKeys;
        int nIndex, nTop;
        int nExpectedIndex, nExpectedTop;
    };
    const Case cases[] = {
        {"down inside the view", CURSOR_KEY_DOWN, 1, 0, 2, 0},
        {"down from the last visible row scrolls", CURSOR_KEY_DOWN, 3, 0, 4, 1},
        {"up from the first visible row scrolls", CURSOR_KEY_UP, 4, 4, 3, 3},
        {"up from item 0 stays", CURSOR_KEY_UP, 0, 0, 0, 0},
        {"down from the last item stays", CURSOR_KEY_DOWN, 9, 6, 9, 6},
        {"page forward", CURSOR_KEY_RIGHT, 1, 0, 4, 3},
        {"page forward on the last page selects the last item", CURSOR_KEY_RIGHT, 7, 6, 9, 6},
        {"page back", CURSOR_KEY_LEFT, 7, 6, 4, 3},
        {"page back on the first page selects item 0", CURSOR_KEY_LEFT, 2, 0, 0, 0},
        {"page forward near the end is clamped", CURSOR_KEY_RIGHT, 6, 5, 9, 6},
    };
    for (const Case& c : cases) {
        cCursorStack stack;
        stack.Top().nIndex[1] = c.nIndex;
        int nTop = c.nTop;
        // Paging is on and index 1 is moved. Page forward from index 1 with top 0 gives index 4
        // and top 3, so y = 100 + 16 * (4 - 3) = 116. The top is clamped to 10 - 4 = 6.
        stack.MoveList(&c.nKeys, TRUE, &nTop, 100, 16, 32, 4, 10, TRUE);
        EXPECT_EQ(stack.Top().nIndex[1], c.nExpectedIndex) << c.pszName;
        EXPECT_EQ(nTop, c.nExpectedTop) << c.pszName;
        EXPECT_EQ(stack.Top().x, 32) << c.pszName;
        EXPECT_EQ(stack.Top().y, 100 + 16 * (c.nExpectedIndex - c.nExpectedTop)) << c.pszName;
    }
}

TEST(CursorStack, MoveListWithoutPagingOnIndex0)
{
    cCursorStack stack;
    int nTop = 0;
    const short nRight = CURSOR_KEY_RIGHT;
    // With FALSE in both flags, index 0 is used, x takes 40 and y takes 200: the reverse of the
    // TRUE case, where x was 32 and y started at 100.
    stack.MoveList(&nRight, FALSE, &nTop, 40, 8, 200, 5, 3, FALSE);
    EXPECT_TRUE(stack.Top() == Entry(0, 0, 40, 200)) << "left and right do nothing without paging";
}
