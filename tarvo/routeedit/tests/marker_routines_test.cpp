// The pipe fitting searches of the edit, the crossed outline quadrilateral and the hidden-line
// members of rebuilt route blocks.
#include "tarvo/routeedit/edit/marker_routines.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/route_edit_state.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tarvo::testing {
namespace {

// Runs the edit's fitting searches and shaping routines on small drawings and compares ids exactly
// and points to 1e-9. The inputs go two ways: some as arguments, others through the shared route
// edit state, where a test puts the pipe edit group or the display factor before it calls. The
// shaping routine is driven by a step counter and a half height that the caller keeps from call to
// call. TearDown resets the shared state, so the tests do not depend on their order.
void ExpectPoints(const std::vector<host::Point3d>& actual,
                  const std::vector<host::Point3d>& expected)
{
    // A wrong count leaves this helper before the loop can index past the shorter list. It returns
    // only from the helper, so the calling test goes on with its next check.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << i;
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-9) << i;
    }
}

class MarkerRoutinesTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        // The state outlives the fixture object: a group id or display factor left in it would
        // reach the next test.
        routeedit::ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }
    // A pipe part with its two connection points at x and x + 100 (one at x for a nozzle).
    host::ObjectId PipePart(const wchar_t* name, double x, bool nozzle, const wchar_t* version = L"1")
    {
        PartSpecAttributes attributes{{L"S401", L"2000"}};
        if (nozzle)
            attributes.push_back({L"SNZ1", L"N"});
        // The version becomes the sixth field of the link record: L"6" gives "1|a|b|c|d|6|".
        kxcomn_test::PartSpec spec{.name = name,
                                   .at = {x, 0, 0},
                                   .linkRecord = std::wstring(L"1|a|b|c|d|") + version + L"|",
                                   .attributes = attributes};
        // The marks are relative to the part's own position, so parts placed 100 apart touch: one
        // at x 0 ends at 100, where a part placed at 100 begins.
        spec.connectMarks = nozzle ? std::vector<host::Point3d>{{0, 0, 0}}
                                   : std::vector<host::Point3d>{{0, 0, 0}, {100, 0, 0}};
        return builder->Place(spec);
    }
    using PartSpecAttributes = std::vector<std::pair<std::wstring, std::wstring>>;

    // The polyline starts without vertices, so each vertex read back later was put there by the
    // routine under test.
    host::ObjectId Polyline()
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(std::make_unique<host::Polyline>());
    }
    static std::vector<host::Point3d> Vertices(host::ObjectId id)
    {
        auto polyline = host::OpenForRead<host::Polyline>(id);
        std::vector<host::Point3d> points;
        for (int i = 0; i < polyline->NumVerts(); ++i)
            points.push_back(*polyline->PointAt(i));
        return points;
    }
};

TEST_F(MarkerRoutinesTest, ASymbolChainEndsAtItsNozzle)
{
    const host::ObjectId first = PipePart(L"RBR-1", 0, false);
    const host::ObjectId second = PipePart(L"RBR-2", 100, false);
    const host::ObjectId nozzle = PipePart(L"KK-N", 200, true, L"6");
    routeedit::RouteEditStateValue().pipeEditGroup = builder->Group(L"*", {first, second, nozzle});
    host::ObjectId end;
    // The list goes in holding the nozzle already; the exact comparison below shows that old
    // content is replaced, not added to.
    host::ObjectIdList chain{nozzle};
    // The parts meet at x 100 and x 200, so the search can step from first over second to the
    // nozzle. The 6 it returns equals the version given to that nozzle.
    EXPECT_EQ(RouteEdit_FollowSymbolChain(first, end, chain), 6);
    EXPECT_EQ(end, nozzle);
    EXPECT_EQ(chain, (host::ObjectIdList{first, second, nozzle}));
    // Starting at the nozzle itself.
    EXPECT_EQ(RouteEdit_FollowSymbolChain(nozzle, end, chain), 6);
    EXPECT_EQ(chain, host::ObjectIdList{nozzle});
}

TEST_F(MarkerRoutinesTest, ASymbolChainToAnotherFittingGivesNothing)
{
    const host::ObjectId first = PipePart(L"RBR-1", 0, false);
    const host::ObjectId elbow = PipePart(L"RBL-9", 100, false);
    const host::ObjectId nozzle = PipePart(L"KK-N", 1000, true);
    routeedit::RouteEditStateValue().pipeEditGroup = builder->Group(L"*", {first, elbow, nozzle});
    // The end goes in as a valid id, so the null check below proves that a failed search resets
    // it.
    host::ObjectId end = first;
    host::ObjectIdList chain;
    EXPECT_EQ(RouteEdit_FollowSymbolChain(first, end, chain), 0);
    EXPECT_TRUE(chain.empty());
    EXPECT_TRUE(end.IsNull());
    // A nozzle of another class is no chain end, and a start that is no stand symbol stops.
    const host::ObjectId other = PipePart(L"KK-N2", 3000, true, L"2");
    // The result is 0 as above, but here the start stays in the list. The return value is what
    // tells a found nozzle from none, not whether the chain is empty.
    EXPECT_EQ(RouteEdit_FollowSymbolChain(other, end, chain), 0);
    EXPECT_EQ(chain, host::ObjectIdList{other});
}

TEST_F(MarkerRoutinesTest, PastABranchFittingTheFittingsBeyondItsFarEnd)
{
    // The reference piece, a fitting at its end, a second fitting at the first's far end and a
    // third beyond that.
    const host::ObjectId reference = builder->Piece(L"RT-1", {0, 0, 0}, {1000, 0, 0}, 1);
    const host::ObjectId branch = PipePart(L"RBL-1", 1000, false);
    const host::ObjectId next = PipePart(L"RBL-2", 1100, false);
    const host::ObjectId last = PipePart(L"RBL-3", 1200, false);
    routeedit::RouteEditStateValue().pipeEditGroup =
        builder->Group(L"*", {reference, branch, next, last});
    host::ObjectIdList out;
    // The fittings cover x 1000 to 1100, 1100 to 1200 and 1200 to 1300. The result names the one
    // on the reference piece and the one beyond next, but not next itself.
    EXPECT_EQ(RouteEdit_CollectBeyondBranch(reference, reference, out), 1);
    EXPECT_EQ(out, (host::ObjectIdList{branch, last}));
    // Around the last fitting no fitting holds a piece.
    out.clear();
    EXPECT_EQ(RouteEdit_CollectBeyondBranch(reference, last, out), 0);
    EXPECT_TRUE(out.empty());
}

TEST_F(MarkerRoutinesTest, TheFirstQuadrilateralTheRayCrosses)
{
    std::vector<host::Point3d> out;
    // Three points make no quadrilateral: the result is 0 and the list stays empty.
    EXPECT_EQ(RouteEdit_FindCrossedQuad({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 0, 0}, out), 0);
    EXPECT_TRUE(out.empty());
    // The last four points are tried first and lie away from the ray; the first four cross it.
    const std::vector<host::Point3d> outline{{0, 0, 0},       {100, 0, 0},      {100, 100, 0},
                                             {0, 100, 0},     {5000, 5000, 0},  {5100, 5000, 0},
                                             {5100, 4900, 0}, {5000, 4900, 0}};
    EXPECT_EQ(RouteEdit_FindCrossedQuad(outline, {-50, -50, 0}, out), 2);
    // The corners come back in reverse, as outline points 3, 2, 1 and 0.
    ExpectPoints(out, {{0, 100, 0}, {100, 100, 0}, {100, 0, 0}, {0, 0, 0}});
}

TEST_F(MarkerRoutinesTest, HiddenLineRectanglesFollowTheDisplayFactor)
{
    struct Case {
        double displayFactor;  // 1.0 at 1:100, 0.625 x 50 / 100 at 1:50
        double height;
    };
    // The height is 160 times the factor: 160 x 0.3125 = 50. The half height handed back is then
    // 80 and 25.
    for (const Case& c : {Case{1.0, 160.0}, Case{0.3125, 50.0}}) {
        SCOPED_TRACE(c.height);
        routeedit::RouteEditStateValue().displayFactor = c.displayFactor;
        // Each case needs its own member, because the routine reshapes the polyline in place.
        const host::ObjectId member = Polyline();
        // Step 2 moves the counter to 3 and fills in the half height; both variables go unchanged
        // into the second call, so the two calls must stay in this order.
        int step = 2;
        double half = 0;
        EXPECT_EQ(RouteEdit_ShapeHideMember(member, step, half, 500, 0, {}, {}, {}, {}, {}), 0);
        EXPECT_EQ(step, 3);
        EXPECT_DOUBLE_EQ(2 * half, c.height);
        const std::vector<host::Point3d> corners = Vertices(member);
        ASSERT_EQ(corners.size(), 5u);
        EXPECT_DOUBLE_EQ(corners[1].y - corners[0].y, c.height);
        EXPECT_DOUBLE_EQ(corners[2].x, 500);
        // Step 3: the same rectangle ending at the end point, turned a quarter about it.
        EXPECT_EQ(RouteEdit_ShapeHideMember(member, step, half, 500, std::numbers::pi / 2, {}, {},
                                            {1000, 0, 0}, {}, {}),
                  0);
        const std::vector<host::Point3d> turned = Vertices(member);
        // Still five vertices: the second call replaced the first rectangle instead of adding to
        // it.
        ASSERT_EQ(turned.size(), 5u);
        // A quarter turn takes (x, y) to (-y, x). The corner half a height below the axis at the
        // end point lands at x 1000 + half, 1080 for the first case, and the corner 500 back along
        // the axis lands at y -500.
        EXPECT_NEAR(turned[0].x, 1000 + half, 1e-9);
        EXPECT_NEAR(turned[2].y, -500, 1e-9);
        auto polyline = host::OpenForRead<host::Polyline>(member);
        EXPECT_EQ(polyline->Layer(), KXHIDE_LAYER);
        EXPECT_EQ(polyline->ColorIndex(), 2);
    }
}

TEST_F(MarkerRoutinesTest, SideLinesMoveByTheirTransformAndLaterStepsChangeNothing)
{
    const host::ObjectId member = Polyline();
    int step = 0;
    // An arbitrary value that no rectangle here would give, so the later check shows that these
    // steps leave it alone.
    double half = 7;
    const host::Matrix3d up = host::Matrix3d::Translation({0, 10, 0});
    (void)RouteEdit_ShapeHideMember(member, step, half, 0, 0, {0, 0}, {100, 0}, {}, up, {});
    ExpectPoints(Vertices(member), {{0, 10, 0}, {100, 10, 0}});
    // Set by hand to a step past the shaping ones: the counter still moves on to 5, while the new
    // end points (5, 5) and (6, 6) are ignored.
    step = 4;
    (void)RouteEdit_ShapeHideMember(member, step, half, 0, 0, {5, 5}, {6, 6}, {}, up, up);
    EXPECT_EQ(step, 5);
    EXPECT_EQ(half, 7);
    ExpectPoints(Vertices(member), {{0, 10, 0}, {100, 10, 0}});
}

}  // namespace
}  // namespace tarvo::testing
