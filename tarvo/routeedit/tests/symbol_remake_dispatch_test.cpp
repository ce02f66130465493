// The re-make of a route-end symbol chosen by route kind, the first switch and the part name.
#include "tarvo/routeedit/rework/symbol_remake_dispatch.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/route_search_switches.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SymbolRemakeDispatchTest : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        left = builder->Piece(L"RT-001", {-300, 0, 0}, {-100, 0, 0}, 2);
        right = builder->Piece(L"RT-002", {100, 0, 0}, {300, 0, 0}, 2);
    }
    void TearDown() override
    {
        gRouteSearchMode2 = 0;
        RouteDrawingTest::TearDown();
    }
    // A symbol at the origin between the two pieces, with a branch point above.
    host::ObjectId SymbolNamed(const std::wstring& name)
    {
        return builder->PartAt(name, {0, 0, 0}, {{-100, 0, 0}, {100, 0, 0}, {0, 100, 0}}, 2);
    }
    host::ObjectId left, right;
};

// What the walk met beyond the symbol, arriving from the left piece.
enum class Seen {
    None,        // no re-make: -1
    GoesOn,      // 0, the right piece next
    EndsThere,   // 1, no next part, the right piece in the end list (an elbow)
    StopsBare,   // 1, no next part, nothing in the end list (a 45-degree part told to stop)
    StopsNamed,  // 1, the right piece named next and in the end list (a tee told of its branch)
    TakenOver,   // 0, the right piece next, moved from the connected parts to the end list
};

struct DispatchCase {
    int routeKind;
    int firstSwitch;
    const wchar_t* name;
    int lastValue;
    Seen seen;
};

TEST_F(SymbolRemakeDispatchTest, EachRouteKindsTableChoosesTheHelperByName)
{
    const DispatchCase cases[] = {
        // Ducts, first switch set: the last value stops the elbow and the 45-degree part and
        // sends the tee to its branch rule.
        {2, 1, L"RBL-001", 0, Seen::EndsThere},
        {2, 1, L"rbl-001", 1, Seen::EndsThere},
        {2, 1, L"RBT-001", 0, Seen::GoesOn},
        {2, 1, L"RBT-001", 1, Seen::StopsNamed},
        {2, 1, L"RB45T-001", 1, Seen::StopsNamed},
        {2, 1, L"RBSTU-001", 0, Seen::GoesOn},
        {2, 1, L"RBSTD-001", 1, Seen::StopsNamed},
        {2, 1, L"RBHP-001", 1, Seen::GoesOn},
        {2, 1, L"RB-001", 1, Seen::GoesOn},
        {2, 1, L"RB45L-001", 0, Seen::GoesOn},
        {2, 1, L"RB45L-001", 1, Seen::StopsBare},
        {2, 1, L"RBRD-001", 1, Seen::GoesOn},
        {2, 1, L"RBE-001", 0, Seen::None},
        // Ducts, first switch 0: the modes are 0 whatever was passed.
        {2, 0, L"RBT-001", 1, Seen::GoesOn},
        {2, 0, L"RBSTU-001", 0, Seen::None},
        {2, 0, L"RB45L-001", 0, Seen::None},
        {2, 0, L"RBRD-001", 1, Seen::GoesOn},
        // Pipes.
        {1, 1, L"RBL-001", 1, Seen::EndsThere},
        {1, 1, L"RBT-001", 1, Seen::StopsNamed},
        {1, 1, L"RBRD-001", 1, Seen::TakenOver},
        {1, 1, L"RBRD-001", 0, Seen::GoesOn},
        {1, 1, L"RB45L-001", 1, Seen::GoesOn},
        {1, 1, L"RB-001", 0, Seen::GoesOn},
        {1, 1, L"RBHP-001", 0, Seen::None},
        {1, 1, L"RBSTU-001", 0, Seen::None},
        {1, 0, L"RBRD-001", 1, Seen::GoesOn},
        {1, 0, L"RB45L-001", 0, Seen::None},
        {1, 0, L"RBT-001", 1, Seen::GoesOn},
        // Other route kinds have no table.
        {3, 1, L"RBL-001", 0, Seen::None},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.routeKind) + " " + std::to_string(c.firstSwitch) + " " +
                     host::ToUtf8(c.name) + " " + std::to_string(c.lastValue));
        const host::ObjectId symbol = SymbolNamed(c.name);
        host::ObjectIdList connected{left, right};
        host::ObjectId found = left;
        host::ObjectIdList ends;
        host::Point3d nextPoint{-7, -7, -7};
        const int result =
            DispatchSymbolRemake(c.firstSwitch, 0, c.routeKind, left, symbol, connected,
                                 {-100, 0, 0}, found, ends, nextPoint, c.lastValue);
        switch (c.seen) {
            case Seen::None:
                EXPECT_EQ(result, -1);
                EXPECT_TRUE(found.IsNull());
                EXPECT_TRUE(ends.empty());
                break;
            case Seen::GoesOn:
                EXPECT_EQ(result, 0);
                EXPECT_EQ(found, right);
                EXPECT_TRUE(nextPoint.IsEqualTo({300, 0, 0}));
                EXPECT_TRUE(ends.empty());
                break;
            case Seen::EndsThere:
                EXPECT_EQ(result, 1);
                EXPECT_TRUE(found.IsNull());
                EXPECT_EQ(ends, (host::ObjectIdList{right}));
                break;
            case Seen::StopsBare:
                EXPECT_EQ(result, 1);
                EXPECT_TRUE(found.IsNull());
                EXPECT_TRUE(ends.empty());
                break;
            case Seen::StopsNamed:
                EXPECT_EQ(result, 1);
                EXPECT_EQ(found, right);
                EXPECT_EQ(ends, (host::ObjectIdList{right}));
                break;
            case Seen::TakenOver:
                EXPECT_EQ(result, 0);
                EXPECT_EQ(found, right);
                EXPECT_EQ(connected, (host::ObjectIdList{left}));
                EXPECT_EQ(ends, (host::ObjectIdList{right}));
                break;
        }
    }
}

TEST_F(SymbolRemakeDispatchTest, TheSecondSwitchLetsTheWalkFollowAnElbow)
{
    const host::ObjectId elbow = SymbolNamed(L"RBL-001");
    host::ObjectIdList connected{left, right};
    host::ObjectId found;
    host::ObjectIdList ends;
    host::Point3d nextPoint;
    EXPECT_EQ(DispatchSymbolRemake(1, 1, 2, left, elbow, connected, {-100, 0, 0}, found, ends,
                                   nextPoint, 0),
              0);
    EXPECT_EQ(found, right);
    EXPECT_TRUE(ends.empty());
}

TEST_F(SymbolRemakeDispatchTest, TheSearchsSecondModeSendsATeeToItsBranchRule)
{
    const host::ObjectId tee = SymbolNamed(L"RBT-001");
    for (int firstSwitch : {1, 0}) {
        SCOPED_TRACE(firstSwitch);
        gRouteSearchMode2 = 1;
        host::ObjectIdList connected{left, right};
        host::ObjectId found;
        host::ObjectIdList ends;
        host::Point3d nextPoint;
        EXPECT_EQ(DispatchSymbolRemake(firstSwitch, 0, 2, left, tee, connected, {-100, 0, 0}, found,
                                       ends, nextPoint, 0),
                  firstSwitch != 0 ? 1 : 0)
            << "only the first switch's table reads the mode";
    }
}

TEST_F(SymbolRemakeDispatchTest, APipeRbrdTakenOverAnswersZeroEvenWhenNothingIsBeyond)
{
    const host::ObjectId rbrd = SymbolNamed(L"RBRD-001");
    host::ObjectIdList connected{left};
    host::ObjectId found = right;
    host::ObjectIdList ends;
    host::Point3d nextPoint;
    EXPECT_EQ(DispatchSymbolRemake(1, 0, 1, left, rbrd, connected, {-100, 0, 0}, found, ends,
                                   nextPoint, 1),
              0);
    EXPECT_TRUE(found.IsNull());
    EXPECT_TRUE(ends.empty());
}

}  // namespace
