/*
 * Checks the guarded At of cVector and cList: a bad index writes a report line "err V[index] (
 * size , element size )", by default posts a window close, and hands back a fallback element
 * instead of throwing. The fixture supplies the window, the captured report lines and the count of
 * posted closes.
 */
#include <gtest/gtest.h>

#include <thread>

#include "containers.h"
#include "mainwnd.h"
#include "report_fixture.h"

using GuardedAccess = ReportFixture;

TEST_F(GuardedAccess, GoodIndexWritesNothing)
{
    cVector<int> v{10, 20, 30};
    EXPECT_EQ(v.At(2), 30);
    v.At(1) = 21;
    EXPECT_EQ(v[1], 21);
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_EQ(TakePostedCloses(), 0);
}

TEST_F(GuardedAccess, BadVectorIndexReportsClosesAndReturnsElementZero)
{
    cVector<int> v(32, 7);
    v[0] = 99;
    // Out of range on either side, element 0 is returned, here 99.
    EXPECT_EQ(v.At(40), 99);
    EXPECT_EQ(v.At(-1), 99);
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{"err V[40] ( 32 , 4 )", "err V[-1] ( 32 , 4 )"}));
    EXPECT_EQ(TakePostedCloses(), 2);
}

TEST_F(GuardedAccess, EmptyVectorHandsOutADefaultElementInsteadOfThrowing)
{
    cVector<int> v;
    int& element = v.At(0);
    EXPECT_EQ(element, 0);
    EXPECT_EQ(ReportLines(), std::vector<std::string>{"err V[0] ( 0 , 4 )"});
    EXPECT_EQ(TakePostedCloses(), 1);
}

TEST_F(GuardedAccess, BadListPositionReturnsTheSameStaticElement)
{
    cList<double> list{1.5, 2.5};
    EXPECT_EQ(list.At(1), 2.5);
    // Every bad position returns one static element, so 42.0 written through the first is read
    // back through the second.
    double& first = list.At(2);
    first = 42.0;
    EXPECT_EQ(&list.At(-3), &first);
    EXPECT_EQ(list.At(-3), 42.0);
    EXPECT_EQ(ReportLines(), (std::vector<std::string>{"err L[2] ( 2 , 8 )", "err L[-3] ( 2 , 8 )",
                                                       "err L[-3] ( 2 , 8 )"}));
    EXPECT_EQ(TakePostedCloses(), 3);
}

TEST_F(GuardedAccess, DestroyStyleDestroysOnTheOwningThreadAndPostsFromOthers)
{
    SetCloseStyle(eCloseStyle::Destroy);
    cVector<int> v{1};

    // From a worker thread the close is only posted and the window survives; on the owning thread
    // Destroy style destroys it at once.
    std::thread worker([&] { v.At(5); });
    worker.join();
    EXPECT_TRUE(IsWindow(m_hWnd));
    EXPECT_EQ(TakePostedCloses(), 1);

    v.At(5);
    EXPECT_FALSE(IsWindow(m_hWnd));
    EXPECT_EQ(ReportLines().size(), 2u);
}

TEST(Vectors, CompareByLengthAndElements)
{
    EXPECT_EQ(cVector<int>({1, 2}), cVector<int>({1, 2}));
    EXPECT_NE(cVector<int>({1, 2}), cVector<int>({1, 2, 3}));
    EXPECT_NE(cVector<int>({1, 2}), cVector<int>({1, 3}));
}
