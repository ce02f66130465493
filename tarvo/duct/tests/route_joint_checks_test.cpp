// The route joint checks: the ray test of a point against a placed fitting's outline (edge,
// inside, outside, the connection and hide layers left out, no block), the projection of points
// onto a piece's axis, a tee arm's end points and the branch side classification.
#include "tarvo/duct/fitting/route_joint_checks.h"

#include "tarvo/flexduct/kduct/kduct_entities.h"

#include "duct_route_builder.h"
#include "hidden_outline_parts.h"
#include "tarvo/app/tests/new_drawing_fixture.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/point_entity.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvo::testing {
namespace {

class FittingOutlineTest : public NewDrawingTest {
protected:
    // A 400 x 200 fitting at (1000, 500) turned by 90 degrees, with a connection point inside
    // and a hidden circle around everything, both of which are no outline.
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only returns from that function. This wrapper
        // stops here as well, before the drawing is used.
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        // The layer has to exist before the port line below can be put on it.
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXCONECT_LAYER));
        std::vector<std::unique_ptr<host::Entity>> entities;
        const host::Point3d corners[] = {{0, 0, 0}, {400, 0, 0}, {400, 200, 0}, {0, 200, 0}};
        // The modulo closes the outline: the fourth line runs from (0, 200) back to (0, 0).
        for (int i = 0; i < 4; ++i)
            entities.push_back(std::make_unique<host::Line>(corners[i], corners[(i + 1) % 4]));
        auto port =
            std::make_unique<host::Line>(host::Point3d(250, 100, 0), host::Point3d(260, 100, 0));
        (void)port->SetLayer(KXCONECT_LAYER);
        entities.push_back(std::move(port));
        // The radius of 5000 takes in all the tested points, so counting the circle as outline
        // would change what the rays meet.
        auto hidden = std::make_unique<host::Circle>(host::Point3d(200, 100, 0),
                                                     host::Vector3d(0, 0, 1), 5000.0);
        (void)hidden->SetLayer(KXHIDE_LAYER);
        entities.push_back(std::move(hidden));
        part = PlacePart(Db(), L"FITTING1", 90.0, std::move(entities));
        auto reference = host::OpenForWrite<host::BlockReference>(part.reference);
        ASSERT_TRUE(reference);
        // With the turn of 90 degrees and this position, block corner (400, 200) lands at (800,
        // 900). In the world the outline spans x 800 to 1000 and y 500 to 900.
        ASSERT_EQ(host::Status::Ok, reference->SetPosition(host::Point3d(1000, 500, 0)));
    }

    PlacedPart part;
};

TEST_F(FittingOutlineTest, EdgeInsideOutsideAndNoBlock)
{
    // Block point (x, y) lies at world (1000 - y, 500 + x).
    const struct {
        const char* what;
        host::Point3d world;
        // 0 means inside; 1 stands for both on the edge and outside. A caller cannot tell those
        // two apart from the result.
        int expected;
    } cases[] = {
        {"deep inside", {900, 700, 0}, 0},
        {"near the connection point", {900, 755, 0}, 0},
        {"on the far edge", {900, 900, 0}, 1},
        {"on the near edge", {1000, 700, 0}, 1},
        {"on a corner", {1000, 500, 0}, 1},
        {"outside, within the hidden circle", {900, 1100, 0}, 1},
        {"half a unit inside the edge rounds onto it", {900, 899.6, 0}, 1},
    };
    // World (900, 755) is block (255, 100), on the port line itself, and still counts as inside.
    // (900, 899.6) is 0.4 short of the edge at 900 and is rounded onto it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, DuctCore_IsPointOnFittingOutline(part.reference, c.world, 0));
        // The flexible-duct engine tests its fittings alike.
        EXPECT_EQ(c.expected, KDuctCore_IsPointOnFittingOutline(part.reference, c.world));
    }

    // A null id gives -1, while an entity that is no block gives 0, the same value as a point
    // inside a fitting.
    EXPECT_EQ(-1, DuctCore_IsPointOnFittingOutline(host::ObjectId(), host::Point3d(), 0));
    EXPECT_EQ(-1, KDuctCore_IsPointOnFittingOutline(host::ObjectId(), host::Point3d()));
    auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    auto line = space->AppendEntity(
        std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)));
    ASSERT_TRUE(line);
    // Model space is open for writing until here; it is closed before the checks open the line by
    // its id.
    space.Close();
    EXPECT_EQ(0, DuctCore_IsPointOnFittingOutline(*line, host::Point3d(5, 0, 0), 0));
    EXPECT_EQ(0, KDuctCore_IsPointOnFittingOutline(*line, host::Point3d(5, 0, 0)));
}

// The connection points left in the fitting's definition, in block coordinates.
std::vector<host::Point3d> ConnectionPoints(host::ObjectId fitting)
{
    std::vector<host::Point3d> points;
    // The points are read from the block definition, not from the placed reference, so they come
    // without the insertion point: a port at (1100, 0) of a fitting at (1000, 0) reads (100, 0).
    // The id must be that of a block reference.
    auto reference = host::OpenForRead<host::BlockReference>(fitting);
    auto definition = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    for (const host::ObjectId id : definition->EntityIds()) {
        // Opening by type also filters: entities that are no points give an empty handle and are
        // passed over.
        auto point = host::OpenForRead<host::PointEntity>(id);
        if (point && point->Layer() == KXCONECT_LAYER)
            points.push_back(point->Position());
    }
    return points;
}

using PruneElbowConnectPoints = NewDrawingTest;

TEST_F(PruneElbowConnectPoints, KeepsTheTwoFarthestOfTheVariantElbow)
{
    const host::Point3d at(1000, 0, 0);
    // The distances from the insertion point (1000, 0) are 100, 300, 50 and 300, so the second and
    // fourth port are the two to keep.
    const std::vector<host::Point3d> ports = {
        {1100, 0, 0}, {1000, 300, 0}, {1000, 50, 0}, {1300, 0, 0}};
    const struct {
        const char* what;
        host::StringList para;
        std::vector<host::Point3d> ports;
        // An empty expected list means that only the count is checked, as in the rows where
        // nothing may be removed.
        std::size_t kept;
        std::vector<host::Point3d> expected;  // block coordinates, in definition order
    } cases[] = {
        {"variant 1: the two farthest",
         {L"角エルボ", L"VsNo:1", L"複線PG:LJD121K"},
         ports,
         2,
         {{0, 300, 0}, {300, 0, 0}}},
        {"variant 2, equal distances: the earlier stay",
         {L"角エルボ", L"VsNo:2", L"複線PG:ljd121k"},
         {{1200, 0, 0}, {1000, 200, 0}, {800, 0, 0}},
         2,
         {{200, 0, 0}, {0, 200, 0}}},
        {"variant 3 is left alone", {L"角エルボ", L"VsNo:3", L"複線PG:LJD121K"}, ports, 4, {}},
        {"another elbow is left alone", {L"角エルボ", L"VsNo:1", L"複線PG:LJD121"}, ports, 4, {}},
        {"two points are left alone",
         {L"角エルボ", L"VsNo:1", L"複線PG:LJD121K"},
         {{1100, 0, 0}, {1000, 300, 0}},
         2,
         {{100, 0, 0}, {0, 300, 0}}},
    };
    tarvo_test::DuctRouteBuilder parts(Db());
    int count = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId fitting =
            parts.Fitting(L"RBL-E" + std::to_wstring(++count), at, c.ports, c.para, 400, 300, 2500);
        // Pruning needs variant 1 or 2 and the name LJD121K in either case; LJD121 without the K
        // does not match. With three ports all 200 away, the first two in the definition stay.
        DuctCore_PruneElbowConnectPoints(fitting);
        const auto left = ConnectionPoints(fitting);
        // A wrong count must end the test, because the loop below indexes left by the expected
        // points.
        ASSERT_EQ(c.kept, left.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_TRUE(left[i].IsEqualTo(c.expected[i])) << i;
        }
    }
    DuctCore_PruneElbowConnectPoints(host::ObjectId());  // no fitting: nothing to do
}

TEST(RouteJointGeometry, ProjectPointsOnLine)
{
    // The axis lies along x, so projecting a point simply sets its y to 0, which makes the
    // expected values easy to check.
    const host::Point3d start(0, 0, 0);
    const host::Point3d end(1000, 0, 0);
    const struct {
        const char* what;
        host::Point3d a, b;
        host::Point3d expectedA, expectedB;
    } cases[] = {
        {"both on the axis", {100, 0, 0}, {300, 0, 0}, {100, 0, 0}, {300, 0, 0}},
        {"both off the axis", {100, 50, 0}, {500, -30, 0}, {100, 0, 0}, {500, 0, 0}},
        {"only a off the axis", {100, 50, 0}, {300, 0, 0}, {100, 0, 0}, {300, 0, 0}},
        {"only b off the axis", {100, 0, 0}, {300, 40, 0}, {100, 0, 0}, {300, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The points are both input and output, so each engine's function gets fresh copies of the
        // row's values.
        host::Point3d a = c.a;
        host::Point3d b = c.b;
        EXPECT_EQ(0, DuctCore_ProjectPointsOnLine(start, end, a, b));
        EXPECT_NEAR(0.0, a.DistanceTo(c.expectedA), 1e-9);
        EXPECT_NEAR(0.0, b.DistanceTo(c.expectedB), 1e-9);
        // The flexible-duct engine's form takes the line entity.
        const host::Line line(start, end);
        host::Point3d flexA = c.a;
        host::Point3d flexB = c.b;
        EXPECT_EQ(0, KDuctCore_ProjectPointsOnLine(line, flexA, flexB));
        EXPECT_NEAR(0.0, flexA.DistanceTo(c.expectedA), 1e-9);
        EXPECT_NEAR(0.0, flexB.DistanceTo(c.expectedB), 1e-9);
    }
}

TEST(RouteJointGeometry, SetArmEnds)
{
    host::Point3d first[3];
    host::Point3d second[3];
    // -1 marks a slot that was not written. The first call fills index 1 only, and slot 0 must
    // still hold -1 afterwards.
    double angles[3] = {-1, -1, -1};
    EXPECT_EQ(0, DuctCore_SetArmEnds(1, host::Point3d(100, 100, 0), host::Point3d(0, 0, 0), first,
                                     second, angles));
    // The two points come back exchanged, so that the arm starts at the origin point; its angle is
    // then measured from (0, 0) to (100, 100), which is 45.
    EXPECT_TRUE(first[1].IsEqualTo(host::Point3d(0, 0, 0)));
    EXPECT_TRUE(second[1].IsEqualTo(host::Point3d(100, 100, 0)));
    EXPECT_DOUBLE_EQ(45.0, angles[1]);
    EXPECT_EQ(-1.0, angles[0]);

    // Not swapped when P is the origin; the angle is cut after adding 0.5 and normalised.
    EXPECT_EQ(0, DuctCore_SetArmEnds(2, host::Point3d(0, 0, 0), host::Point3d(100, -0.5, 0), first,
                                     second, angles));
    EXPECT_TRUE(first[2].IsEqualTo(host::Point3d(0, 0, 0)));
    // The direction to (100, -0.5) is about -0.29 degrees. Adding 0.5 gives 0.21, which is cut to
    // 0, so a slight tilt does not become 359.
    EXPECT_DOUBLE_EQ(0.0, angles[2]);

    // The arrays hold three arms, so index 3 and index -1 are refused.
    EXPECT_EQ(
        -1, DuctCore_SetArmEnds(3, host::Point3d(1, 0, 0), host::Point3d(), first, second, angles));
    EXPECT_EQ(-1, DuctCore_SetArmEnds(-1, host::Point3d(1, 0, 0), host::Point3d(), first, second,
                                      angles));
}

TEST(RouteJointGeometry, ClassifyBranchSide)
{
    const host::Point3d corner(0, 0, 0);
    const host::Point3d along(100, 0, 0);
    const host::Point3d back(-100, 0, 0);
    const host::Point3d up(0, 100, 0);
    const host::Point3d down(0, -100, 0);
    // Along means on the axis through the corner in either direction, so back counts as much as
    // along. If the second point is on it, settings 1 and 2 are returned as they are; if the first
    // is, they change places. Other settings give 0.
    const struct {
        const char* what;
        host::Point3d p1, p2;
        int setting;
        int expected;
    } cases[] = {
        {"neither along", up, down, 1, 0},           {"second along, setting 1", up, back, 1, 1},
        {"second along, setting 2", up, back, 2, 2}, {"second along, no setting", up, back, 0, 0},
        {"first along, setting 1", back, up, 1, 2},  {"first along, setting 2", along, up, 2, 1},
        {"first along, setting 3", back, up, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, duct::ClassifyBranchSide(corner, c.p1, c.p2, along, c.setting));
    }
}

TEST(RouteJointGeometry, RiserArrowAligned)
{
    // Two conditions must hold. An up or down arrow needs a rotation of 90 or 270 when grouped and
    // 0 or 180 when single, with left and right arrows the other way round. The direction must
    // also lie along the line, either way.
    const struct {
        const char* what;
        const wchar_t* arrow;
        // Angles are rounded to whole degrees and wrapped: 90.4 counts as 90 and 359.6 as 0.
        // Likewise 45.4 and 45.2 both become 45 and agree.
        double rotation;
        bool single;
        double line, direction;
        bool expected;
    } cases[] = {
        {"up, grouped, turned 90", L"↑", 90, false, 0, 0, true},
        {"down, grouped, turned 270, opposite", L"↓", 270, false, 30, 210, true},
        {"up, grouped, turned 0", L"↑", 0, false, 0, 0, false},
        {"up, single, turned 180", L"↑", 180, true, 0, 0, true},
        {"up, single, turned 90", L"↑", 90, true, 0, 0, false},
        {"right, single, turned 90", L"→", 90.4, true, 0, 180, true},
        {"left, grouped, turned 0", L"←", 359.6, false, 0, 0, true},
        {"left, grouped, across the line", L"←", 0, false, 0, 90, false},
        {"right, grouped, direction rounds onto the line", L"→", 0, false, 45.4, 45.2, true},
        {"another language's arrow", L"A", 90, false, 0, 0, false},
        {"no arrow", L"", 90, false, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected,
                  duct::RiserArrowAligned(c.arrow, c.rotation, c.single, c.line, c.direction));
    }
    // With no parts to read, the answer is a plain false.
    EXPECT_FALSE(DuctCore_IsRiserArrowAligned(nullptr, host::ObjectId(), host::ObjectId(), 0));
}

}  // namespace
}  // namespace tarvo::testing
