// Route-level joins: the partner across a flange joint, sizes from ports, connected parts
// collected through a chain, route groups joined, a piece inserted into the route and a route
// end the palette puts no joint before.
#include "tarvo/pipe/engine/route_joins.h"

#include "fitting_library_fixture.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "pipe_route_builder.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"

#include <algorithm>
#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

using pipe::PartAttribute;

class RouteJoinsTest : public FittingLibraryTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp returns from that function alone; the macro makes
        // this one return too, so no builder is made on a database that was not set up.
        ASSERT_NO_FATAL_FAILURE(FittingLibraryTest::SetUp());
        builder.emplace(Db());
        // The drag state lies outside the fixture, so it is reset before and after a test to keep
        // one test's route out of the next.
        ResetPipeDragState();
    }
    void TearDown() override
    {
        // The builder was made from Db(), so it goes before the base class takes the drawing down.
        builder.reset();
        ResetPipeDragState();
        FittingLibraryTest::TearDown();
    }
    // A joint part ("RBRD", kind 8) from x to x + 100 at height 2500.
    host::ObjectId Joint(double x, bool flange)
    {
        // Joints placed 100 apart share an end point: Joint(0) ends at x = 100, where Joint(100)
        // starts. The attribute SMFG = 1 is what makes one of them a flange.
        pipe::testing::Attributes attributes{{L"S401", L"2500"}};
        if (flange)
            attributes.push_back({L"SMFG", L"1"});
        return builder->Fitting(L"RBRD", {x + 50, 0, 0}, {{x, 0, 0}, {x + 100, 0, 0}}, L"01",
                                attributes);
    }
    static bool Holds(const host::ObjectIdList& list, host::ObjectId id)
    {
        return std::find(list.begin(), list.end(), id) != list.end();
    }

    std::optional<pipe::testing::PipeRouteBuilder> builder;
};

TEST_F(RouteJoinsTest, AFlangeJointIsThreeJointPartsWithAFlangeInTheMiddle)
{
    // The three joints form one chain from x = 0 to 300, with the flange between 100 and 200.
    const host::ObjectId left = Joint(0, false);
    const host::ObjectId middle = Joint(100, true);
    const host::ObjectId right = Joint(200, false);
    host::ObjectId partner;
    host::ObjectIdList joint;
    // Without a point the call returns the middle part itself and lists the members. The middle
    // has to be at index 1, while either outer part may come first.
    EXPECT_EQ(PipeComn_FindFlangePartner(partner, middle, nullptr, &joint), middle);
    ASSERT_EQ(joint.size(), 3u);
    EXPECT_EQ(joint[1], middle);
    EXPECT_TRUE(Holds(joint, left) && Holds(joint, right));
    // From an outer member the middle is found; with a point the outer part nearer it.
    EXPECT_EQ(PipeComn_FindFlangePartner(partner, left, nullptr, nullptr), middle);
    // x = 290 lies within the right joint (200 to 300) and far from the left one (0 to 100), so
    // the choice is clear.
    const host::Point3d nearRight(290, 0, 0);
    EXPECT_EQ(PipeComn_FindFlangePartner(partner, middle, &nearRight, nullptr), right);
    EXPECT_EQ(partner, right);
}

TEST_F(RouteJoinsTest, AJointPartWithoutAFlangeBetweenTwoJointsIsNoFlangeJoint)
{
    (void)Joint(0, false);
    // The geometry is the same as in the flange test, so the absent SMFG alone decides the result.
    const host::ObjectId middle = Joint(100, false);
    (void)Joint(200, false);
    // Starts out non-null so that the check below shows the call clearing it when nothing is
    // found.
    host::ObjectId partner = middle;
    host::ObjectIdList joint;
    EXPECT_TRUE(PipeComn_FindFlangePartner(partner, middle, nullptr, &joint).IsNull());
    EXPECT_TRUE(partner.IsNull());
    EXPECT_TRUE(joint.empty());
    // A piece is never a joint member.
    const host::ObjectId piece = builder->Pipe({300, 0, 0}, {900, 0, 0}, L"2500");
    EXPECT_TRUE(PipeComn_FindFlangePartner(partner, piece, nullptr, nullptr).IsNull());
}

TEST_F(RouteJoinsTest, APipePortGivesThePieceItsSize)
{
    struct Case {
        const char* name;
        const wchar_t* port;
        const wchar_t* size;
    };
    // The size is the fifth comma-separated field and counts only in a record starting with P.
    // "P,,,25" has 25 in the fourth field, so the piece keeps the 50 it was built with.
    const Case cases[] = {
        {"pipe port", L"P,,,,25,0,E", L"25"},
        {"other port", L"D,,,,25,0,E", L"50"},
        {"short record", L"P,,,25", L"50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId piece = builder->Pipe({0, 0, 0}, {1000, 0, 0}, L"2500");
        // The part's first port touches the start of the piece, and its record goes in as SPP1.
        const host::ObjectId part = builder->Fitting(
            L"KK-001", {-100, 0, 0}, {{0, 0, 0}, {-200, 0, 0}}, nullptr, {{L"SPP1", c.port}});
        PipeComn_TakeSizeFromPort(piece, part, {1, 0, 0});
        EXPECT_EQ(PartAttribute(piece, L"S120"), c.size);
    }
}

TEST_F(RouteJoinsTest, ConnectedCandidatesAreCollectedThroughTheChain)
{
    const host::ObjectId a = builder->Pipe({0, 0, 0}, {1000, 0, 0}, L"2500");
    const host::ObjectId b = builder->Pipe({1000, 0, 0}, {2000, 0, 0}, L"2500");
    const host::ObjectId c = builder->Pipe({2000, 0, 0}, {3000, 0, 0}, L"2500");
    const host::ObjectId apart = builder->Pipe({0, 5000, 0}, {1000, 5000, 0}, L"2500");
    // c stands before b although it touches only b. Going through the list once from a would pass
    // c by, so the search has to go on from b after finding it.
    host::ObjectIdList candidates{c, apart, b};
    host::ObjectIdList out;
    PipeComn_CollectConnectedParts(a, candidates, out);
    // The result is in the order of reach, b before c, without the starting part. Found parts
    // leave the candidates, so only the separate pipe is left there.
    EXPECT_EQ(out, (host::ObjectIdList{b, c}));
    EXPECT_EQ(candidates, host::ObjectIdList{apart});
}

TEST_F(RouteJoinsTest, APartJoinsTheRouteGroup)
{
    const host::ObjectId a = builder->Pipe({0, 0, 0}, {1000, 0, 0}, L"2500");
    const host::ObjectId b = builder->Pipe({1000, 0, 0}, {2000, 0, 0}, L"2500");
    std::wstring name = L"*";
    host::ObjectId group;
    ASSERT_EQ(RootComn_CreateNewGroup(name, a, group, false), 0);
    // b touches a but has not been put in a group, so its membership below comes from this call.
    PipeComn_JoinRouteGroups(group, b);
    host::ObjectIdList owners;
    ASSERT_TRUE(RuleComn_getOwnerGroupIDs(b, owners));
    EXPECT_TRUE(Holds(owners, group));
}

TEST_F(RouteJoinsTest, APieceInsertedIntoTheRouteRunsFromThePointToTheNearerEnd)
{
    const host::ObjectId last = builder->Pipe({0, 0, 0}, {1000, 0, 0}, L"2500");
    host::ObjectIdList placed{last};
    // The checks below find the first text as the height (S401) and the second as the size (S120).
    const InsertedPieceTexts texts{L"2800", L"40", L"48.6"};
    // The point x = 1500 is 500 from the last part's end at 1000 and 1500 from its start at 0, so
    // the new piece runs between 1000 and 1500. The route's further point at y = 800 does not draw
    // it that way.
    ASSERT_EQ(PipeComn_InsertPartInRoute(palette.get(), 0, {1500, 0, 0}, texts,
                                         {{1500, 0, 0}, {1500, 800, 0}}, placed, nullptr),
              0);
    ASSERT_EQ(placed.size(), 2u);
    host::Point3d a;
    host::Point3d b;
    ASSERT_EQ(RuleComn_rootPoint(placed.back(), a, b, false), 0);
    // Either direction of the piece is accepted, with its ends within 0.5 of the expected points.
    const bool fromPoint = a.DistanceTo({1500, 0, 0}) < 0.5 && b.DistanceTo({1000, 0, 0}) < 0.5;
    const bool toPoint = b.DistanceTo({1500, 0, 0}) < 0.5 && a.DistanceTo({1000, 0, 0}) < 0.5;
    EXPECT_TRUE(fromPoint || toPoint) << a.x << "," << a.y << " " << b.x << "," << b.y;
    EXPECT_EQ(PartAttribute(placed.back(), L"S120"), L"40");
    EXPECT_EQ(PartAttribute(placed.back(), L"S401"), L"2800");
    EXPECT_EQ(PartAttribute(last, L"S120"), L"50") << "the last part keeps its size";

    // With no part placed yet and no route points, the call returns -1.
    host::ObjectIdList none;
    EXPECT_EQ(PipeComn_InsertPartInRoute(palette.get(), 0, {1500, 0, 0}, texts, {}, none,
                                         nullptr),
              -1);
}

TEST_F(RouteJoinsTest, ARouteEndWithoutJointPartsIsLeftAlone)
{
    const host::ObjectId piece = builder->Pipe({0, 0, 0}, {1000, 0, 0}, L"2500");
    const host::ObjectId end = builder->Pipe({1000, 0, 0}, {2000, 0, 0}, L"2500");
    host::ObjectIdList placed{piece};
    host::ObjectId routePart = piece;
    // The end does touch the piece at x = 1000, yet the call returns false. Both in-out arguments,
    // the placed list and the route part, must then keep their values.
    EXPECT_FALSE(PipeComn_FinishRouteEnd(placed, palette.get(), end, routePart));
    EXPECT_EQ(placed, host::ObjectIdList{piece});
    EXPECT_EQ(routePart, piece);
}

}  // namespace
}  // namespace tarvo::testing
