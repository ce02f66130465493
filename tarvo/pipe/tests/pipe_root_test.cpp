// The pipe edit object's queries on the sample pipe route: line kinds, heights along sloped
// pieces, the view number of fittings and the walks that tell which side of a split selection a
// part is on.
#include "tarvo/common/routines/pipe_root.h"

#include "pipe_route_builder.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/base/text.h"

#include <cstring>
#include <new>

namespace tarvo::testing {
namespace {

using pipe::testing::PipeRouteBuilder;
using pipe::testing::PipeSample;

// Builds the sample route anew for each test, so a test may add parts or use up lists without
// touching another. The sample holds the ids of the placed parts, which the tests pass straight to
// root's queries.
class PipeRootTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        pipes = std::make_unique<PipeRouteBuilder>(Db());
        sample = pipe::testing::BuildPipeSample(*pipes);
    }
    void TearDown() override
    {
        pipes.reset();
        RouteDrawingTest::TearDown();
    }

    std::unique_ptr<PipeRouteBuilder> pipes;
    PipeSample sample;
    CPipeRoot root{};
};

TEST(PipeRootMode, AnObjectMadeWithoutAnInitialiserStartsWithNoRework)
{
    // Made over memory that holds something else, as an object on the stack may be.
    alignas(CPipeRoot) unsigned char storage[sizeof(CPipeRoot)];
    // The bytes are filled with 0xff so that a member nobody sets shows up as something other than
    // 0. The object is then made without parentheses or braces, since either could zero it first
    // and hide a missing initialiser: the 0 has to come from the class itself. Memory used this
    // way needs the class's alignment and an explicit destructor call.
    std::memset(storage, 0xff, sizeof storage);
    const CPipeRoot* root = new (storage) CPipeRoot;
    EXPECT_EQ(root->mode, 0);
    root->~CPipeRoot();
}

TEST_F(PipeRootTest, LineKindsByNameOrByTheLinkRecordsLastField)
{
    struct Case {
        const char* what;
        host::ObjectId id;
        int kind;
    };
    // 1 means double line, 0 single line and -1 that the part can't tell. Pieces answer by name;
    // the elbow's name doesn't settle it, so its link record does, and a fitting without that
    // record is -1 like a plain line or a null id.
    const Case cases[] = {
        {"RTM piece", sample.mark, 1},
        {"RT piece", sample.p1, 0},
        {"fitting with a double-line record", sample.elbow, 1},
        {"fitting without KX_LINK", pipes->Fitting(L"RBL9", {0, 0, 0}, {{0, 0, 0}}, nullptr), -1},
        {"a line has no record", sample.line, -1},
        {"null id", host::ObjectId{}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(root.IsRootSD(c.id), c.kind);
    }
}

TEST_F(PipeRootTest, ALevelPieceIsAtS401Everywhere)
{
    // The points lie on the piece, off to its side, before its start and past its end: without a
    // slope none of that changes the height.
    for (const host::Point3d p : {host::Point3d{0, 0, 0}, host::Point3d{500, 300, 0},
                                  host::Point3d{-400, 0, 0}, host::Point3d{2000, -50, 0}}) {
        SCOPED_TRACE(p.x);
        double real = 0;
        int whole = 0;
        EXPECT_EQ(root.GetSlopeHeight(sample.p1, p, real, nullptr), 0u);
        EXPECT_DOUBLE_EQ(real, 1000.0);
        EXPECT_EQ(root.GetSlopeHeightAtPoint(sample.p1, p, whole, nullptr), 0);
        EXPECT_EQ(whole, 1000);
    }
}

// P2 runs from 1000,50 to 1000,950 (900 long): S401 1250.7 at its middle, 0.01 per unit upwards.
TEST_F(PipeRootTest, ASlopedPieceRisesFromItsFirstLengthPointAndMirrorsBeyondIt)
{
    struct Case {
        const char* what;
        host::Point3d point;
        double real;
        int whole;  // from S401's whole number 1250
        host::Point3d foot;
    };
    // The first length point is 450 from the middle, so it lies 450 × 0.01 = 4.5 lower, at 1246.2,
    // and the second 4.5 higher, at 1255.2. At y -100 the distance from the first point is 150
    // without a sign, which gives 1246.2 + 1.5 = 1247.7. The whole height counts from 1250
    // instead: 1245.5 + 1.5 = 1247, so it isn't the real height rounded.
    const Case cases[] = {
        {"the middle", {1000, 500, 0}, 1250.7, 1250, {1000, 500, 0}},
        {"off the line at the middle", {1300, 500, 0}, 1250.7, 1250, {1000, 500, 0}},
        {"the first length point", {1000, 50, 0}, 1246.2, 1246, {1000, 50, 0}},
        {"the second length point", {1000, 950, 0}, 1255.2, 1255, {1000, 950, 0}},
        // 150 before the first point: the height of the point 150 inside it.
        {"beyond the first point", {1000, -100, 0}, 1247.7, 1247, {1000, -100, 0}},
        {"its mirror image", {1000, 200, 0}, 1247.7, 1247, {1000, 200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double real = 0;
        // Starts at a value no case expects, so a foot that was never set fails. The foot is the
        // point dropped onto the line's direction; it is not held to the piece's ends, as the case
        // at y -100 shows.
        host::Point3d foot{-1, -1, -1};
        ASSERT_EQ(root.GetSlopeHeight(sample.p2, c.point, real, &foot), 0u);
        EXPECT_NEAR(real, c.real, 1e-9);
        EXPECT_NEAR(foot.x, c.foot.x, 1e-9);
        EXPECT_NEAR(foot.y, c.foot.y, 1e-9);
        int whole = 0;
        ASSERT_EQ(root.GetSlopeHeightAtPoint(sample.p2, c.point, whole, nullptr), 0);
        EXPECT_EQ(whole, c.whole);
    }
}

TEST_F(PipeRootTest, APartThatIsNoPieceAnswersItsS401WithoutAFoot)
{
    const host::ObjectId valve =
        pipes->Fitting(L"RBV1", {0, 0, 0}, {{0, 0, 0}}, L"01", {{L"S401", L"800.6"}});
    double real = 0;
    int whole = 0;
    // The 7s must survive: a part that isn't a piece has no line to drop a foot on, so the
    // caller's point is left alone although the call succeeds.
    host::Point3d foot{7, 7, 7};
    EXPECT_EQ(root.GetSlopeHeight(valve, {5, 5, 0}, real, &foot), 0u);
    EXPECT_DOUBLE_EQ(real, 800.6);
    EXPECT_EQ(root.GetSlopeHeightAtPoint(valve, {5, 5, 0}, whole, &foot), 0);
    EXPECT_EQ(whole, 800);
    EXPECT_EQ(foot.x, 7);
    // A piece without length points: -1, the height S401.
    kxcomn_test::PartSpec bare;
    bare.name = L"RT-009";
    bare.attributes = {{L"S401", L"300"}, {L"S402", L"0.1"}};
    const host::ObjectId piece = pipes->Place(bare);
    EXPECT_EQ(root.GetSlopeHeight(piece, {0, 0, 0}, real, nullptr), static_cast<unsigned>(-1));
    EXPECT_DOUBLE_EQ(real, 300);
    EXPECT_EQ(root.GetSlopeHeightAtPoint(piece, {0, 0, 0}, whole, nullptr), -1);
    EXPECT_EQ(whole, 300);
}

TEST_F(PipeRootTest, LinkItem5IsTheViewNumberOfAFullRecord)
{
    kxcomn_test::PartSpec three;
    three.name = L"RBL9";
    // Three fields only, so there is no fifth to read; the answer is then empty text, the same as
    // for an entity with no record.
    three.linkRecord = L"1|A|B|";
    EXPECT_EQ(root.GetLinkItem5(sample.elbow), L"03");
    EXPECT_EQ(root.GetLinkItem5(pipes->Place(three)), L"");
    EXPECT_EQ(root.GetLinkItem5(sample.line), L"");
}

TEST_F(PipeRootTest, ConnectedPartsAreCollectedPointByPoint)
{
    const host::ObjectIdList all{sample.p1,   sample.elbow,   sample.p2,     sample.tee,
                                 sample.mark, sample.reducer, sample.special};
    host::ObjectIdList found;
    ASSERT_EQ(root.CollectConnectedParts(sample.tee, all, found, 0, true), 0);
    EXPECT_EQ(found, (host::ObjectIdList{sample.p2, sample.mark}));
    // Duplicates kept: asked twice, listed twice; class 2 (RB) finds no piece.
    ASSERT_EQ(root.CollectConnectedParts(sample.tee, all, found, 0, false), 0);
    EXPECT_EQ(found.size(), 4u);
    host::ObjectIdList fittings;
    ASSERT_EQ(root.CollectConnectedParts(sample.p2, all, fittings, 2, true), 0);
    EXPECT_EQ(fittings, (host::ObjectIdList{sample.elbow, sample.tee}));
    host::ObjectIdList none;
    EXPECT_EQ(root.CollectConnectedParts(sample.line, all, none, 0, true), -1);
}

TEST_F(PipeRootTest, AWalkGoesThroughFittingsAndUsesUpTheCandidates)
{
    // The candidate list is changed by the walk, so a caller who needs it afterwards must pass a
    // copy. From the special part the walk steps through the reducer, which is taken out of the
    // list, and ends at the route-mark piece, which is reported and stays in. With no candidate in
    // touch the answer is 1 and nothing is added.
    host::ObjectIdList candidates{sample.reducer, sample.mark};
    host::ObjectIdList found;
    EXPECT_EQ(root.WalkConnected(sample.special, candidates, found), 0);
    EXPECT_EQ(found, host::ObjectIdList{sample.mark});
    EXPECT_EQ(candidates, host::ObjectIdList{sample.mark}) << "the reducer was visited";

    host::ObjectIdList apart{sample.p1, sample.elbow};
    host::ObjectIdList nothing;
    EXPECT_EQ(root.WalkConnected(sample.special, apart, nothing), 1);
    EXPECT_TRUE(nothing.empty());
}

// The route split between the parts up to the elbow and those from the route-mark piece on.
TEST_F(PipeRootTest, TheSideOfASplitSelection)
{
    const host::ObjectIdList first{sample.p1, sample.elbow};
    const host::ObjectIdList second{sample.mark, sample.reducer};
    struct Case {
        const char* what;
        host::ObjectId part;
        bool recurse;
        int side;
        host::ObjectId link;
    };
    // The answer is 1 or 2 for the set reached and 0 for neither, and link is the piece that
    // decided it. A piece in neither set still comes back as its own link. The last two cases
    // differ only in the recurse flag: the special part touches just the reducer, so it reaches
    // the second set only when the search may go on through that fitting.
    const Case cases[] = {
        {"the elbow, in the first set, walks to P1", sample.elbow, false, 1, sample.p1},
        {"the tee touches the route-mark piece", sample.tee, false, 2, sample.mark},
        {"P2 is a piece in neither set", sample.p2, false, 0, sample.p2},
        {"the reducer, in the second set", sample.reducer, false, 2, sample.mark},
        {"the special part touches no piece of either", sample.special, false, 0, {}},
        {"through the reducer next to it", sample.special, true, 2, sample.mark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectId link;
        EXPECT_EQ(root.FindConnectedSide(link, c.part, &first, &second, c.recurse), c.side);
        EXPECT_EQ(link, c.link);
    }
}

TEST_F(PipeRootTest, TheFarConnectPointAndPartsThatTouch)
{
    host::Point3d far{-1, -1, -1};
    // Both other ports of the tee are as far from its first: the first of them wins.
    ASSERT_EQ(root.GetFarConnectPoint(sample.tee, {1000, 950, 0}, far), 0);
    EXPECT_TRUE(far.IsEqualTo({1050, 1000, 0})) << far.x << "," << far.y;
    host::Point3d untouched{-1, -1, -1};
    EXPECT_EQ(root.GetFarConnectPoint(sample.line, {0, 0, 0}, untouched), -1);
    EXPECT_TRUE(untouched.IsEqualTo({-1, -1, -1}));

    // P1 ends at x 950, so the two test pipes start 0.9 and 1.2 away from it, one on each side of
    // the 1.0 limit.
    const host::ObjectId near = pipes->Pipe({950.9, 0, 0}, {950.9, -500, 0}, L"1000");
    const host::ObjectId off = pipes->Pipe({951.2, 0, 0}, {951.2, -500, 0}, L"1000");
    EXPECT_TRUE(PipeComn_PartsTouch(sample.p1, sample.elbow));
    EXPECT_TRUE(PipeComn_PartsTouch(sample.p1, near)) << "within 1.0";
    EXPECT_FALSE(PipeComn_PartsTouch(sample.p1, off));
    EXPECT_FALSE(PipeComn_PartsTouch(sample.p1, sample.p2));
    EXPECT_FALSE(PipeComn_PartsTouch(sample.p1, sample.line));
    // Two functions answer the same question, and callers may use either, so they have to agree on
    // a pair close to the limit.
    EXPECT_EQ(PartsTouchAtConnection(sample.p1, near), PipeComn_PartsTouch(sample.p1, near));
}

}  // namespace
}  // namespace tarvo::testing
