// The straight piece stretch: every drawing line on one segment from the origin, the connection
// points at the two ends, the reference moved to the start.
#include "tarvo/duct/plan/straight_stretch.h"

#include "plan_drawer_fixture.h"

#include "host/db/entities/block_reference.h"

#include <cstddef>
#include <memory>

namespace tarvo::testing {
namespace {

using host::Point3d;

// The tests work in a fixed order: AddLine and AddPoint fill the current block, Place inserts a
// reference to it, and Stretch then changes both the block and that reference. Stretch and
// Position work on m_reference, so Place has to come first.
class StraightStretch : public PlanDrawerTest {
protected:
    // A reference to the current block in model space, at (5, 5, 0).
    void Place()
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        ASSERT_TRUE(space);
        auto added = space->AppendEntity(
            std::make_unique<host::BlockReference>(Point3d(5, 5, 0), m_block));
        ASSERT_TRUE(added);
        m_reference = *added;
    }
    int Stretch(const Point3d& start, const Point3d& end)
    {
        auto reference = host::OpenForWrite<host::Entity>(m_reference);
        EXPECT_TRUE(reference);
        // The 1 for a failed open differs from the 0 of a stretch and the -1 of a refusal, so it
        // cannot pass as either result.
        return reference ? DuctCore_StretchStraightBlock(*reference, start, end) : 1;
    }
    Point3d Position()
    {
        return host::OpenForRead<host::BlockReference>(m_reference)->Position();
    }
    host::ObjectId m_reference;
};

TEST_F(StraightStretch, EveryDrawingLineBecomesTheOneSegmentAndThePointsGoToTheEnds)
{
    // A double-line outline, a hidden edge, three connection points and a hide-layer point.
    AddLine({0, 50, 0}, {100, 50, 0}, L"0");
    AddLine({0, -50, 0}, {100, -50, 0}, L"0");
    AddLine({0, 60, 0}, {100, 60, 0}, KXHIDE_LAYER);
    AddPoint({100, 0, 0}, KXCONECT_LAYER);
    AddPoint({0, 0, 0}, KXCONECT_LAYER);
    AddPoint({50, 50, 0}, KXCONECT_LAYER);
    AddPoint({70, 70, 0}, KXHIDE_LAYER);
    ASSERT_NO_FATAL_FAILURE(Place());
    // Taken before the stretch, so that the comparison at the end shows the entities were edited
    // in place and neither replaced nor reordered.
    const host::ObjectIdList ids = Ids();
    // The block is drawn relative to its insertion point: end minus start is (0, 300, 0), so the
    // segment runs from the origin to there, and the start itself becomes the reference's
    // position.
    ASSERT_EQ(Stretch({1000, 2000, 0}, {1000, 2300, 0}), 0);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 7u);
    ExpectLine(drawn, 0, {0, 0, 0}, {0, 300, 0}, L"0");
    ExpectLine(drawn, 1, {0, 0, 0}, {0, 300, 0}, L"0");
    ExpectLine(drawn, 2, {0, 60, 0}, {100, 60, 0}, KXHIDE_LAYER);  // left alone
    // Drawing order decides which end a connection point takes, not where it was: the first one
    // added sat at (100, 0, 0) and goes to the start, the second leaves the origin for the far
    // end.
    ExpectPoint(drawn, 3, {0, 0, 0});
    ExpectPoint(drawn, 4, {0, 300, 0});
    ExpectPoint(drawn, 5, {50, 50, 0});  // further connection points keep their places
    ExpectPoint(drawn, 6, {0, 0, 0}, KXSHELTER_LAYER);
    EXPECT_EQ(Ids(), ids);
    EXPECT_TRUE(Near(Position(), {1000, 2000, 0}));
}

// A zero-length stretch is still a success: the result is 0 and the reference moves to the given
// point.
TEST_F(StraightStretch, EqualPointsCollapseTheLinesOntoTheOrigin)
{
    AddLine({0, 0, 0}, {100, 0, 0}, L"0");
    ASSERT_NO_FATAL_FAILURE(Place());
    ASSERT_EQ(Stretch({30, 40, 0}, {30, 40, 0}), 0);
    ExpectLine(Drawn(), 0, {0, 0, 0}, {0, 0, 0}, L"0");
    EXPECT_TRUE(Near(Position(), {30, 40, 0}));
}

TEST_F(StraightStretch, AnEntityThatIsNoBlockReferenceChangesNothing)
{
    host::Line line({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(DuctCore_StretchStraightBlock(line, {0, 0, 0}, {100, 0, 0}), -1);
    EXPECT_TRUE(Near(line.End(), {1, 0, 0}));
}

TEST(SetLinePoints, SetsALineAndLeavesAnythingElse)
{
    host::Line line({0, 0, 0}, {1, 0, 0});
    DuctCore_SetLinePoints(line, {2, 3, 0}, {4, 5, 0});
    EXPECT_TRUE(Near(line.Start(), {2, 3, 0}));
    EXPECT_TRUE(Near(line.End(), {4, 5, 0}));
    host::PointEntity point({7, 7, 0});
    DuctCore_SetLinePoints(point, {2, 3, 0}, {4, 5, 0});
    EXPECT_TRUE(Near(point.Position(), {7, 7, 0}));
}

}  // namespace
}  // namespace tarvo::testing
