// The plan outline around a riser built in test code, its size asked through the real Tarvo.arx.
#include "AddIn/KxSupport/members/vertical_corners.h"

#include "AddIn/KxSupport/app/support_mode.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

namespace {

using namespace kxsupport;
using host::Point3d;

// Places risers at (1000, 500) and holds a definition with floor height 1200 and L = 300, the
// figures behind the expected numbers below. The builder works on the fixture's working database,
// so it is made after the base SetUp and let go before the base TearDown.
class VerticalCorners : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        SetSupportMode(kDuctMode);
        m_builder.emplace(*host::WorkingDatabase());
        m_definition.floorHeight = 1200.0;
        m_definition.parameters.push_back({.name = L"L", .value = L"300"});
    }
    void TearDown() override
    {
        m_builder.reset();
        FrameFixture::TearDown();
    }
    host::ObjectId Riser(double rotationDeg,
                         std::vector<std::pair<std::wstring, std::wstring>> attributes)
    {
        return m_builder->Place({.name = L"RT-001",
                                 .connectMarks = {{0, 0, 0}},
                                 .at = {1000, 500, 0},
                                 .rotationDeg = rotationDeg,
                                 .linkKind = 2,
                                 .attributes = std::move(attributes)});
    }
    // S121 is W = 400 and S122 is H = 200, so the half sizes in the tests are 200 and 100.
    host::ObjectId Rectangular(double rotationDeg)
    {
        return Riser(rotationDeg, {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"200"}});
    }
    // The placement's point relative to the origin in the plan.
    static void ExpectFromOrigin(const PlacementRecord& placement, size_t index, double x, double y)
    {
        const Point3d& origin = placement.points[PlacementRecord::kOrigin];
        EXPECT_NEAR(placement.points[index].x - origin.x, x, 1e-9) << "point " << index;
        EXPECT_NEAR(placement.points[index].y - origin.y, y, 1e-9) << "point " << index;
        // The outline stays at z 0 although the origin carries the creation height, so z is
        // compared as it is and not as a difference.
        EXPECT_EQ(placement.points[index].z, 0.0) << "point " << index;
    }
    PlacementRecord WallAt(double x, double y) const
    {
        PlacementRecord placement;
        // The offsets count from the riser, so 1000 and 500 must stay the same as the position in
        // Riser.
        placement.points[PlacementRecord::kWallPoint] = {1000 + x, 500 + y, 0};
        return placement;
    }

    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
    SupportDefinition m_definition;
};

TEST_F(VerticalCorners, AWallToTheRightPutsTheLongLinesAcrossTheWidth)
{
    LoadTarvo();
    PlacementRecord placement = WallAt(1000, 0);
    // The function needs its namespace here: inside a TEST_F body the bare name means the fixture
    // class.
    ASSERT_TRUE(kxsupport::VerticalCorners(Rectangular(0), m_definition, placement));
    const Point3d& origin = placement.points[PlacementRecord::kOrigin];
    EXPECT_EQ(origin.x, 1000.0);
    EXPECT_EQ(origin.y, 500.0);
    EXPECT_EQ(origin.z, 1200.0) << "the creation height";
    // beta 0, across W/2 = 200, along H/2 = 100.
    ExpectFromOrigin(placement, 1, 400, 200);
    // Points 1 to 4 are the ends of the long lines. Towards the wall they reach along + L = 100 +
    // 300 = 400, away from it only -100.
    ExpectFromOrigin(placement, 2, -100, 200);
    ExpectFromOrigin(placement, 3, 400, -200);
    ExpectFromOrigin(placement, 4, -100, -200);
    // Points 5 to 8 are the corners of the riser itself, without L.
    ExpectFromOrigin(placement, 5, 100, 200);
    ExpectFromOrigin(placement, 6, 100, -200);
    ExpectFromOrigin(placement, 7, -100, 200);
    ExpectFromOrigin(placement, 8, -100, -200);
}

TEST_F(VerticalCorners, TheWallSideIsTakenInTheRoutesOwnTurn)
{
    LoadTarvo();
    // Wall above: beta pi/2, across H/2 = 100, along W/2 = 200.
    PlacementRecord above = WallAt(0, 1000);
    ASSERT_TRUE(kxsupport::VerticalCorners(Rectangular(0), m_definition, above));
    // Before the turn point 1 is (200 + 300, 100) = (500, 100); a quarter turn makes it (-100,
    // 500).
    ExpectFromOrigin(above, 1, -100, 500);
    ExpectFromOrigin(above, 5, -100, 200);
    // The route turned 90 degrees sees the wall on its right below it: beta 3 pi/2 + pi/2.
    PlacementRecord turned = WallAt(1000, 0);
    ASSERT_TRUE(kxsupport::VerticalCorners(Rectangular(90), m_definition, turned));
    // The two angles add up to a full turn, so point 1 stays at (500, 100).
    ExpectFromOrigin(turned, 1, 500, 100);
    ExpectFromOrigin(turned, 4, -200, -100);
    // Wall to the left of a round riser: beta pi, across = along = 125.
    PlacementRecord left = WallAt(-1000, 0);
    ASSERT_TRUE(kxsupport::VerticalCorners(Riser(0, {{L"S016", L"MARU"}, {L"S120", L"250"}}),
                                           m_definition, left));
    // (125 + 300, 125) turned by pi gives (-425, -125).
    ExpectFromOrigin(left, 1, -425, -125);
    ExpectFromOrigin(left, 8, 125, 125);
}

TEST_F(VerticalCorners, ARouteWithoutEndsOrSizeGivesNoOutline)
{
    LoadTarvo();
    PlacementRecord placement = WallAt(1000, 0);
    EXPECT_FALSE(kxsupport::VerticalCorners(host::ObjectId{}, m_definition, placement));
    const host::ObjectId noSize = Riser(0, {{L"S016", L"KAKU"}});
    EXPECT_FALSE(kxsupport::VerticalCorners(noSize, m_definition, placement));
    EXPECT_EQ(placement.points[PlacementRecord::kOrigin].z, 1200.0) << "set before the size";
    // Still the initial 0: the failed call wrote the origin but no outline point.
    EXPECT_EQ(placement.points[1].x, 0.0);
}

}  // namespace
