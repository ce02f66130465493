// Where a route crosses a beam's side faces in plan.
#include "member_fixture.h"

#include "aecutil/aec_objects.h"
#include "aecutil/aec_objects_core.h"

#include <algorithm>

namespace aecutil {
namespace {

using testing::MakeMember;
using testing::MemberDrawing;

// Sends a route past a member through ADTObjApi_GetIntersectPoint and checks what comes back in
// plan. Cross copies the route ends into the struct because the call writes to them as well as to
// the three lists. A crossed beam gives two points, and firstSide and secondSide hold the face
// lines belonging to crossings[0] and crossings[1]. The tests cover a route across the beam, one
// along it, and members that the call passes over.
struct Crossing {
    host::Point3d routeStart, routeEnd;
    std::vector<host::Point3d> crossings, firstSide, secondSide;
};

// A result of 0 says only that the call was accepted; a route that crosses nothing gets it too, so
// callers must look at the lists.
Crossing Cross(host::ObjectId beam, host::Point3d from, host::Point3d to)
{
    Crossing c{from, to, {}, {}, {}};
    EXPECT_EQ(ADTObjApi_GetIntersectPoint(beam, nullptr, &c.routeStart, &c.routeEnd, &c.crossings,
                                          &c.firstSide, &c.secondSide),
              0);
    return c;
}

void ExpectSideThrough(const std::vector<host::Point3d>& side, double y)
{
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_EQ(side.size(), 2u);
    for (const host::Point3d& p : side) {
        EXPECT_NEAR(p.y, y, 1e-9);
        EXPECT_EQ(p.z, 0.0);
    }
    // The absolute value lets the two ends of the face come in either order.
    EXPECT_NEAR(std::abs(side[0].x - side[1].x), 5000.0, 1e-9);
}

TEST(AecRouteCrossings, ARouteAtRightAnglesCrossesBothSideFacesAndNamesTheirLines)
{
    MemberDrawing drawing;
    // The axis is at y = 0 and the width is 150, so the side faces lie at y = -75 and y = 75.
    const host::ObjectId beam = drawing.Add(MakeMember({{0, 0, 2700}, {5000, 0, 2700}, 2, 150, 300}));
    const Crossing c = Cross(beam, {2500, -1000, 2400}, {2500, 1000, 2400});
    ASSERT_EQ(c.crossings.size(), 2u);
    // The order of the crossings is not fixed, so a copy is sorted. Sorting c.crossings itself
    // would break its pairing with the side lists checked below.
    std::vector<double> ys{c.crossings[0].y, c.crossings[1].y};
    std::sort(ys.begin(), ys.end());
    EXPECT_NEAR(ys[0], -75.0, 1e-9);
    EXPECT_NEAR(ys[1], 75.0, 1e-9);
    for (const host::Point3d& p : c.crossings)
        EXPECT_NEAR(p.x, 2500.0, 1e-9);
    ExpectSideThrough(c.firstSide, c.crossings[0].y);
    ExpectSideThrough(c.secondSide, c.crossings[1].y);
    EXPECT_EQ(c.routeStart.z, 0.0);
    EXPECT_EQ(c.routeEnd.z, 0.0);
    drawing.ExpectNothingOpen();
}

TEST(AecRouteCrossings, ARouteAlongTheBeamCrossesNothingButComesBackFlat)
{
    MemberDrawing drawing;
    const host::ObjectId beam = drawing.Add(MakeMember({{0, 0, 2700}, {5000, 0, 2700}}));
    // The route runs on y = 0, parallel to the faces at -75 and 75, so it meets neither.
    const Crossing c = Cross(beam, {-1000, 0, 2400}, {6000, 0, 2400});
    EXPECT_TRUE(c.crossings.empty());
    EXPECT_TRUE(c.firstSide.empty());
    EXPECT_TRUE(c.secondSide.empty());
    EXPECT_EQ(c.routeStart.z, 0.0);
    EXPECT_EQ(c.routeEnd.z, 0.0);
    drawing.ExpectNothingOpen();
}

TEST(AecRouteCrossings, ObjectsOtherThanKindOneLeaveEverythingUntouched)
{
    MemberDrawing drawing;
    auto typeOne = MakeMember({{0, 0, 2700}, {5000, 0, 2700}});
    ASSERT_EQ(typeOne->SetTypeCode(1), host::Status::Ok);
    const host::ObjectId column = drawing.Add(std::move(typeOne));
    const host::ObjectId frame = drawing.Add(MakeMember<host::AecFrameMember>({{0, 0, 2700}, {5000, 0, 2700}}));
    for (host::ObjectId id : {column, frame}) {
        // This route crosses a plain beam twice in the first test. The list starts with one point,
        // so a call that cleared it or appended to it would show.
        Crossing c{{2500, -1000, 2400}, {2500, 1000, 2400}, {{1, 2, 3}}, {}, {}};
        EXPECT_EQ(ADTObjApi_GetIntersectPoint(id, nullptr, &c.routeStart, &c.routeEnd, &c.crossings,
                                              &c.firstSide, &c.secondSide),
                  0);
        EXPECT_EQ(c.routeStart.z, 2400.0);
        ASSERT_EQ(c.crossings.size(), 1u);
        EXPECT_EQ(c.crossings[0].x, 1.0);
    }
    drawing.ExpectNothingOpen();
}

}  // namespace
}  // namespace aecutil
