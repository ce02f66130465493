// The rebuilders of the flexible-duct fittings other than the branch, over the fake generators:
// each member's rotation rule, its ends taken from the connection points the groups left (in
// order, turned by the calculator's placement), handles kept over repeated rebuilds, the origin
// reset, the in-place fallback when the calculator draws nothing, and the selectors taking the
// rebuild path when their flag is set.
#include "tarvo/flexduct/kduct/kregen_member_rebuilders.h"

#include "fake_fitting_generators.h"
#include "kregen_placed_block_fixture.h"
#include "shape_group_ports.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kregen_45_fittings.h"
#include "tarvo/flexduct/kduct/kregen_incline_riser.h"
#include "tarvo/flexduct/kduct/kregen_inline_redraws.h"
#include "tarvo/flexduct/kduct/kregen_stand_elbow.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <span>
#include <vector>

namespace tarvo::testing {
namespace {

namespace flex = duct::flex;
using host::Point3d;

// Ports at distinct distances from the centre, so a turned end still tells which port it is.
const std::vector<Point3d> kPorts = {{-100, 0, 0}, {0, 250, 0}, {300, 0, 0}, {0, -400, 0}};

// Distance from the block's origin in plan. A rotation about the origin does not change it, so an
// end can be matched to its port before its angle is considered.
double Length(const Point3d& p)
{
    return std::hypot(p.x, p.y);
}

using Rebuilder = std::function<int(host::BlockRecord&, std::span<Point3d>, double&)>;

// One rebuilder call with its expected outcome, shared by the rebuild test and the fallback test.
// The callable takes the block, the ends to fill and the rotation to set, which hides the
// different parameter lists of the members.
struct MemberRow {
    const char* name;
    // Number of ends the member fills, and so how many of the ports the fake draws for it.
    int arms;
    Rebuilder rebuild;
    // A negative value means that the rotation is not checked, for the members that keep the
    // calculator's own.
    double rotationDeg;  // the member's rule for the row's values
    // Tells whether a rebuild must put the definition's origin back to zero; if false, the origin
    // set by the test must survive.
    bool originReset;
    // Clear for the downward riser tee, whose in-place updater places no ends and draws nothing
    // into an empty definition.
    bool drawsInPlace = true;
};

// Builds the table of members. The angles are chosen so that the rule shows in the result, with
// sums that pass 360 where the wrap matters, and the lambdas capture nothing, so the rows can be
// copied freely.
std::vector<MemberRow> MemberRows()
{
    return {
        {"cross keeps the calculator's rotation", 4,
         [](host::BlockRecord& r, std::span<Point3d> l, double& deg) {
             // One direction for each arm, a quarter turn apart, in the order in which the ends
             // are filled.
             const double arms[4] = {0.0, 90.0, 180.0, 270.0};
             return KDuctCore_RebuildCrossBlock(r, 0, 0, 1, 0, arms, l, deg);
         },
         -1.0, false},
        {"elbow keeps the calculator's rotation", 2,
         [](host::BlockRecord& r, std::span<Point3d> l, double& deg) {
             return KDuctCore_RebuildElbowBlock(r, 1, 0, 0, 180.0, 90.0, l, deg);
         },
         -1.0, false},
        {"standing elbow, up-down 0: direction plus 180", 2,
         [](host::BlockRecord& r, std::span<Point3d> l, double& deg) {
             // The direction 30 gives 30 + 180 = 210.
             return KDuctCore_RebuildStandElbowBlock(r, 1, 0, 0, 0, 0, 30.0, 0, l, deg);
         },
         210.0, true},
        {"standing elbow, up-down 1: the direction", 2,
         [](host::BlockRecord& r, std::span<Point3d> l, double& deg) {
             // Up-down is 1 here, so 30 is used as it is.
             return KDuctCore_RebuildStandElbowBlock(r, 1, 0, 0, 1, 0, 30.0, 1, l, deg);
         },
         30.0, true},
        {"S offset, reverse equal to the shape flag: plus 180, below 360", 2,
         [](host::BlockRecord& r, std::span<Point3d> l, double& deg) {
             // 300 + 180 = 480, which is brought below 360 as 120.
             return KDuctCore_RebuildSModelBlock(r, 1, 1, 0, 300.0, 0, l, deg);
         },
         120.0, true},
        {"S offset, reverse unlike the shape flag: the direction", 2,
         [](host::BlockRecord& r, std::span<Point3d> l, double& deg) {
             return KDuctCore_RebuildSModelBlock(r, 1, 0, 0, 300.0, 0, l, deg);
         },
         300.0, true},
        {"transition: the direction below 360", 2,
         [](host::BlockRecord& r, std::span<Point3d> l, double& deg) {
             // The direction is given above a full turn to show the wrap: 400 - 360 = 40.
             return KDuctCore_RebuildSquareCircleBlock(r, 1, 0, 0, 1, 400.0, nullptr, l, deg);
         },
         40.0, true},
        {"riser down tee, up-down set: arm 3", 3,
         [](host::BlockRecord& r, std::span<Point3d> l, double& deg) {
             // The three arms have different directions, so the result names the arm that was
             // used: here 100, the third entry.
             KDuctRiserTeeRebuild tee;
             tee.shape = 1, tee.upDown = 1, tee.firstFlag = 1;
             tee.armDeg[0] = 10.0, tee.armDeg[1] = 190.0, tee.armDeg[2] = 100.0;
             return KDuctCore_RebuildRiserDownTeeBlock(r, tee, l, deg);
         },
         100.0, true, false},
        {"riser down tee, up-down clear: arm 1 plus 180", 3,
         [](host::BlockRecord& r, std::span<Point3d> l, double& deg) {
             // Up-down keeps its default, and the first arm gives 10 + 180 = 190.
             KDuctRiserTeeRebuild tee;
             tee.shape = 1, tee.firstFlag = 1;
             tee.armDeg[0] = 10.0, tee.armDeg[1] = 190.0, tee.armDeg[2] = 100.0;
             return KDuctCore_RebuildRiserDownTeeBlock(r, tee, l, deg);
         },
         190.0, true, false},
        {"riser up tee, up-down set: arm 1", 3,
         [](host::BlockRecord& r, std::span<Point3d> l, double& deg) {
             // The same flags as the first downward row, yet the upward tee turns by its first
             // arm, 10, instead of the third.
             KDuctRiserTeeRebuild tee;
             tee.shape = 1, tee.upDown = 1, tee.firstFlag = 1;
             tee.armDeg[0] = 10.0, tee.armDeg[1] = 190.0, tee.armDeg[2] = 100.0;
             return KDuctCore_RebuildRiserUpTeeBlock(r, tee, l, deg);
         },
         10.0, true},
        {"riser up tee, up-down clear: arm 3 plus 180", 3,
         [](host::BlockRecord& r, std::span<Point3d> l, double& deg) {
             // The upward tee with up-down clear uses the third arm: 100 + 180 = 280.
             KDuctRiserTeeRebuild tee;
             tee.shape = 1, tee.firstFlag = 1;
             tee.armDeg[0] = 10.0, tee.armDeg[1] = 190.0, tee.armDeg[2] = 100.0;
             return KDuctCore_RebuildRiserUpTeeBlock(r, tee, l, deg);
         },
         280.0, true},
        {"route tee, direct: the direction plus 180, whole degrees", 3,
         [](host::BlockRecord& r, std::span<Point3d> l, double& deg) {
             // A rotation is already present on entry and must be replaced, not added to. The
             // direction 200.4 is rounded to 200, and 200 + 180 = 380 wraps to 20. When nothing is
             // drawn, this 15 must become 0 as well.
             deg = 15.0;
             return KDuctCore_RebuildRouteTeeBlock(r, 1, 0, 0, 0, 1, 0, 200.4, l, deg);
         },
         20.0, true},
        {"incline elbow, up-down 0: direction plus 180", 2,
         [](host::BlockRecord& r, std::span<Point3d> l, double& deg) {
             // 90 + 180 = 270, within a full turn, so nothing is wrapped.
             return KDuctCore_RebuildInclineElbowBlock(r, 1, 0, 0, 0, 0, 90.0, l, deg, 0, 0);
         },
         270.0, true},
        {"downward incline elbow, up-down 1: the direction", 2,
         [](host::BlockRecord& r, std::span<Point3d> l, double& deg) {
             // Takes the same up-down rule as the upward elbow, with the flag set: 300 stays 300.
             return KDuctCore_RebuildInclineDownElbowBlock(r, 1, 0, 0, 0, 1, 300.0, l, deg, 0, 0);
         },
         300.0, true},
        {"45-degree elbow, up-down set: the first direction", 2,
         [](host::BlockRecord& r, std::span<Point3d> l, double& deg) {
             return KDuctCore_Rebuild45ElbowBlock(r, 1, 0, 0, 1, 0, 0, 45.0, 45.0, l, deg, 0);
         },
         45.0, true},
    };
}

// Puts the fake generators in place of the real calculator and runs rebuilders against a block of
// the base fixture. A test tells the fake through its fallback whether to draw and which groups to
// leave, calls Rebuild or a selector, and then reads the ends, the rotation and the entity ids.
// Each case starts with NewBlock, because a rebuild depends on the entities that the previous one
// left in the definition.
class KRegenMemberRebuilders : public KRegenPlacedBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KRegenPlacedBlockTest::SetUp());
        // Installed after the base SetUp and kept in a member, so a test can change the answers
        // and read the recorded calls.
        m_fake = tarvo_test::FakeFittingGenerators::Install();
        flex::KDuctEngine().symbolLength = 200.0;
        flex::KDuctEngine().current = {400, 300, 300};
        flex::KDuctEngine().shown = {400, 300, 300};
        // Differs from 1 so that a scaled end shows: the port at 300 would come out at 600 or 150.
        flex::KDuctEngine().displayFactor = 2.0;
    }
    // Runs one rebuild with the block open for drawing. The ends and the rotation are both input
    // and output, so a caller fills them with values that show whether the rebuild wrote them.
    int Rebuild(const Rebuilder& rebuild, std::span<Point3d> local, double& rotationDeg)
    {
        // Starts at a value other than 0, so success has to come from the rebuilder.
        int result = 99;
        DrawInto([&](host::BlockRecord& block) { result = rebuild(block, local, rotationDeg); });
        return result;
    }
    std::shared_ptr<tarvo_test::FakeFittingGenerators> m_fake;
};

TEST_F(KRegenMemberRebuilders, EachMemberTakesItsEndsFromThePortsAndTurnsByItsRule)
{
    for (const MemberRow& row : MemberRows()) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        // Moves the origin off zero, so that a reset can be told from an origin nobody touched.
        DrawInto([](host::BlockRecord& block) { (void)block.SetOrigin(Point3d(5, 5, 0)); });
        // Calls recorded for earlier rows would otherwise satisfy the check below that this row
        // reached the calculator.
        m_fake->calls.clear();
        m_fake->fallback.answer = tarvo_test::FakeFittingGenerators::Answer::Drawn;
        m_fake->fallback.groups = [&] {
            // Takes the first ports of the list, as many as the member has arms, so end number n
            // must come from port number n.
            return OutlineWithPorts(
                std::vector<Point3d>(kPorts.begin(), kPorts.begin() + row.arms));
        };
        // The filler lies about 9.9 from the origin, a distance that belongs to no port, so an end
        // that was not written fails.
        std::vector<Point3d> local(row.arms, Point3d(7, 7, 0));
        double rotationDeg = 0.0;
        // The first rebuild creates the points (not collected); the second reuses and finds them.
        ASSERT_EQ(Rebuild(row.rebuild, local, rotationDeg), 0);
        // Taken after the first rebuild, which still creates entities; from here on each run must
        // reuse them.
        const host::ObjectIdList ids = Ids();
        for (int run = 0; run < 3; ++run)
            ASSERT_EQ(Rebuild(row.rebuild, local, rotationDeg), 0);
        // Without this check a member that fell back to its in-place updater could go unnoticed,
        // as both paths can return 0.
        ASSERT_FALSE(m_fake->calls.empty()) << "the calculator drew nothing";
        EXPECT_EQ(Ids(), ids);
        if (row.rotationDeg >= 0.0) {
            EXPECT_NEAR(rotationDeg, row.rotationDeg, 1e-9);
        }
        for (int arm = 0; arm < row.arms; ++arm) {
            SCOPED_TRACE(arm);
            // Only the distance is compared, because each member turns its ends by a different
            // angle. The ports lie at 100, 250, 300 and 400, so two swapped ends would still fail.
            EXPECT_NEAR(Length(local[arm]), Length(kPorts[arm]), 1e-6);
        }
        const Point3d origin = host::OpenForRead<host::BlockRecord>(m_block)->Origin();
        EXPECT_TRUE(Near(origin, row.originReset ? Point3d(0, 0, 0) : Point3d(5, 5, 0)));
    }
}

TEST_F(KRegenMemberRebuilders, TheDownwardInclineElbowTurnsItsEndsByItsOwnRotation)
{
    // Two ports at right angles and at different distances, so that both the direction of the turn
    // and the order of the ends can be seen.
    m_fake->fallback.groups = [] { return OutlineWithPorts({{-100, 0, 0}, {0, 250, 0}}); };
    struct Row {
        const char* name;
        int upDown;
        double rotationDeg;
        Point3d end1, end2;
    };
    // Direction 90: up-down 1 keeps it, 0 turns half a turn further.
    const Row rows[] = {
        {"up-down 1", 1, 90.0, {0, -100, 0}, {-250, 0, 0}},
        {"up-down 0", 0, 270.0, {0, 100, 0}, {250, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        Point3d local[2];
        double rotationDeg = 0.0;
        const Rebuilder rebuild = [&](host::BlockRecord& r, std::span<Point3d> l, double& deg) {
            return KDuctCore_RebuildInclineDownElbowBlock(r, 0, 0, 0, 0, row.upDown, 90.0, l, deg,
                                                          0, 0);
        };
        // The first call creates the connection points and the second finds them, so only the ends
        // of the second are checked.
        ASSERT_EQ(Rebuild(rebuild, local, rotationDeg), 0);
        ASSERT_EQ(Rebuild(rebuild, local, rotationDeg), 0);
        EXPECT_NEAR(rotationDeg, row.rotationDeg, 1e-9);
        EXPECT_TRUE(Near(local[0], row.end1)) << local[0].x << "," << local[0].y;
        EXPECT_TRUE(Near(local[1], row.end2)) << local[1].x << "," << local[1].y;
    }
}

TEST_F(KRegenMemberRebuilders, WithoutGroupsEachMemberRedrawsInPlaceWithRotationZero)
{
    // The calculator refuses for all the rows, which forces each member onto its in-place updater.
    m_fake->fallback.answer = tarvo_test::FakeFittingGenerators::Answer::Refused;
    for (const MemberRow& row : MemberRows()) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        // The ends start at zero here, unlike in the rebuild test, because any distance above zero
        // is read below as an end that was placed.
        std::vector<Point3d> local(row.arms, Point3d(0, 0, 0));
        // Starts at -1 so that the 0 expected below must have been written by the member.
        double rotationDeg = -1.0;
        (void)Rebuild(row.rebuild, local, rotationDeg);
        EXPECT_DOUBLE_EQ(rotationDeg, 0.0);
        if (!row.drawsInPlace)
            continue;
        // The in-place updaters draw into the empty definition or at least place its ends.
        bool placed = !Ids().empty();
        // One placed end is enough: an updater that creates no entities still passes if it returns
        // an end away from the origin.
        for (const Point3d& end : local)
            placed = placed || Length(end) > 0.0;
        EXPECT_TRUE(placed);
    }
}

TEST_F(KRegenMemberRebuilders, SelectorsTakeTheRebuildPathWhenTheirFlagIsSet)
{
    // Two ports at 100 and 300 on opposite sides serve all the rows, since each selector here
    // handles a member with two ends.
    m_fake->fallback.groups = [] { return OutlineWithPorts({{-100, 0, 0}, {300, 0, 0}}); };
    struct Row {
        const char* name;
        // Wraps a selector so that only the rebuild flag is left open; the same row can then take
        // either path.
        std::function<int(host::Entity*, Point3d&, Point3d&, int rebuild)> redraw;
        double rebuiltDeg;  // the reference's rotation after the rebuild path
    };
    // Lies away from the origin, so ends given in drawing coordinates differ from ends given in
    // block coordinates.
    const Point3d at(1000, 500, 0);
    const Row rows[] = {
        {"standing elbow",
         [&](host::Entity* e, Point3d& a, Point3d& b, int rebuild) {
             // The rotation rule is the rebuilder's: up-down 0 turns 30 into 210.
             return KDuctCore_RedrawStandElbowBlock(e, 1, 0, 0, 0, 0, 30.0, a, b, rebuild, 0);
         },
         210.0},
        {"S offset",
         [&](host::Entity* e, Point3d& a, Point3d& b, int rebuild) {
             return KDuctCore_RedrawSModelBlock(e, 1, 0, 0, 0, at, 60.0, a, b, rebuild, 0, 0, 0, 0,
                                                0.0, 0.0, 0.0);
         },
         60.0},
        {"transition",
         [&](host::Entity* e, Point3d& a, Point3d& b, int rebuild) {
             return KDuctCore_RedrawSquareCircleBlock(e, 1, 0, 0, 0, at, 45.0, a, b, rebuild, 0, 0,
                                                      1, nullptr);
         },
         45.0},
        {"upward incline elbow at a riser: up-down 0, the direction plus 180",
         [&](host::Entity* e, Point3d& a, Point3d& b, int rebuild) {
             // Here too up-down 0 adds half a turn, so 90 becomes 270.
             return KDuctCore_RedrawInclineElbowBlock(e, 0, 1, 0, 0, 0, 0, at, 90.0, a, b, rebuild,
                                                      0);
         },
         270.0},
        {"45-degree elbow",
         [&](host::Entity* e, Point3d& a, Point3d& b, int rebuild) {
             return KDuctCore_Redraw45ElbowBlock(e, 1, 0, 0, 1, 0, at, 45.0, 45.0, a, b, rebuild, 0,
                                                 0);
         },
         45.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        ASSERT_NO_FATAL_FAILURE(PlaceReference(at));
        Point3d out1, out2;
        // The first run creates the connection points and the second reads the ends from them.
        for (int run = 0; run < 2; ++run) {
            // Opened anew for each run and released at the end of the loop body, so that the
            // checks below can open the reference again.
            auto reference = host::OpenForWrite<host::BlockReference>(m_reference);
            ASSERT_EQ(row.redraw(reference.get(), out1, out2, 1), 0);
        }
        // One close for each of the two runs.
        EXPECT_EQ(m_closes.closes, 2);
        {
            // The inner scope ends this read access before the reference is opened for writing
            // further down.
            auto reference = host::OpenForRead<host::BlockReference>(m_reference);
            EXPECT_NEAR(reference->RotationRad() * 180.0 / std::numbers::pi, row.rebuiltDeg, 1e-9);
        }
        // Rebuild results are not scaled by the display factor: the ends are the ports at their
        // own distances from the reference's position.
        const Point3d base = host::OpenForRead<host::BlockReference>(m_reference)->Position();
        // The ends come back in drawing coordinates, so the reference's position is taken off
        // before the distance is compared with the port's.
        EXPECT_NEAR(std::hypot(out1.x - base.x, out1.y - base.y), 100.0, 1e-6);
        EXPECT_NEAR(std::hypot(out2.x - base.x, out2.y - base.y), 300.0, 1e-6);
        // The in-place path of the same selector turns the reference to 0.
        auto reference = host::OpenForWrite<host::BlockReference>(m_reference);
        // The rebuild left the reference at an angle other than zero in each row, so a zero
        // afterwards shows that the in-place path set it.
        ASSERT_EQ(row.redraw(reference.get(), out1, out2, 0), 0);
        EXPECT_NEAR(reference->RotationRad(), 0.0, 1e-12);
    }
}

}  // namespace
}  // namespace tarvo::testing
