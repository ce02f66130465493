// The plane geometry of the wiring commit: the snap along rays in angle steps, the foot on a
// piece, points on a segment and in line, the middle of an arc, and the ids junction marks name.
#include "route_drawing_fixture.h"
#include "tarvo/wiring/wiring_commit.h"
#include "tarvo/wiring/wiring_commit_geometry.h"

#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/object.h"
#include "host/db/open.h"

#include <numbers>

namespace tarvo::testing {
namespace {

constexpr double kPi = std::numbers::pi;

void ExpectNear(const host::Point3d& got, const host::Point3d& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
}

TEST(WiringCommitGeometry, SnapToAngleStepTakesTheRayCrossingNearestTheReference)
{
    const struct {
        const char* what;
        host::Point3d reference, a, b, centre;
        double step;
        host::Point3d want;
    } cases[] = {
        {"step 0 keeps the reference", {3, 4, 0}, {0, 10, 0}, {10, 10, 0}, {0, 0, 0}, 0, {3, 4, 0}},
        {"45 degrees onto a horizontal line", {9, 10, 0}, {0, 10, 0}, {20, 10, 0}, {0, 0, 0}, 45,
         {10, 10, 0}},
        {"90 degrees: straight up", {2, 10, 0}, {-5, 10, 0}, {5, 10, 0}, {0, 0, 0}, 90, {0, 10, 0}},
        {"one ray, parallel to the line: the reference", {1, 1, 0}, {0, 5, 0},
         {1, 5, 0}, {0, 0, 0}, 360, {1, 1, 0}},
        {"30 degrees onto a vertical line", {10, 5, 0}, {10, -20, 0}, {10, 20, 0}, {0, 0, 0}, 30,
         {10, 10 * std::tan(kPi / 6), 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(wiring::SnapToAngleStep(c.reference, c.a, c.b, c.centre, c.step), c.want);
    }
}

TEST(WiringCommitGeometry, PointsOnASegmentAndInLine)
{
    EXPECT_TRUE(wiring::IsPointOnSegment({0, 0, 0}, {10, 0, 0}, {5, 0.4, 0}));
    EXPECT_FALSE(wiring::IsPointOnSegment({0, 0, 0}, {10, 0, 0}, {5, 0.6, 0}));
    EXPECT_FALSE(wiring::IsPointOnSegment({0, 0, 0}, {10, 0, 0}, {10.6, 0, 0}));
    EXPECT_TRUE(wiring::IsPointOnSegment({0, 0, 0}, {10, 0, 0}, {10.4, 0, 0}));

    const struct {
        const char* what;
        host::Point3d p, a, b;
        bool fold, want;
    } cases[] = {
        {"p on a", {0, 0, 0}, {0.2, 0, 0}, {10, 0, 0}, false, false},
        {"all on one ray", {0, 0, 0}, {5, 0, 0}, {10, 0, 0}, false, true},
        {"p between a and b, not folded", {5, 0, 0}, {0, 0, 0}, {10, 0, 0}, false, false},
        {"p between a and b, folded", {5, 0, 0}, {0, 0, 0}, {10, 0, 0}, true, true},
        {"b off the line", {0, 0, 0}, {5, 0, 0}, {10, 3, 0}, false, false},
        {"p on b skips the second test", {10, 0, 0}, {0, 0, 0}, {10, 0, 0}, true, true},
        {"p on b, a behind it, not folded", {10, 0, 0}, {0, 0, 0}, {10, 0, 0}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wiring::ArePointsInLine(c.p, c.a, c.b, c.fold), c.want);
    }
}

TEST(WiringCommitGeometry, TheMiddleOfAnArcAndOfTwoPoints)
{
    ExpectNear(wiring::ArcMidPoint(host::Arc({0, 0, 0}, host::Vector3d::kZAxis, 2, 0, kPi / 2)),
               {std::sqrt(2.0), std::sqrt(2.0), 0});
    // Across zero: from 270 to 90 degrees the middle is at 0.
    ExpectNear(
        wiring::ArcMidPoint(host::Arc({1, 1, 0}, host::Vector3d::kZAxis, 1, 1.5 * kPi, kPi / 2)),
        {2, 1, 0});
    ExpectNear(wiring::MidPointOf({0, 0, 0}, {4, -2, 0}), {2, -1, 0});
}

class WiringCommitGeometryDrawing : public RouteDrawingTest {};

TEST_F(WiringCommitGeometryDrawing, TheFootOnAPieceOnlyWhenItFallsOnIt)
{
    const host::ObjectId piece = builder->Piece(L"RT-W", {0, 0, 0}, {1000, 0, 0}, 3);
    const auto foot = wiring::PerpendicularFootOnPiece(piece, {400, 250, 0});
    ASSERT_TRUE(foot);
    ExpectNear(*foot, {400, 0, 0});
    EXPECT_FALSE(wiring::PerpendicularFootOnPiece(piece, {1200, 250, 0}));
    EXPECT_FALSE(wiring::PerpendicularFootOnPiece(host::ObjectId(), {400, 250, 0}));
}

TEST_F(WiringCommitGeometryDrawing, AJunctionMarkNamesOnlyALiveObjectOfTheDrawing)
{
    const host::ObjectId piece = builder->Piece(L"RT-W", {0, 0, 0}, {1000, 0, 0}, 3);
    const host::ObjectId gone = builder->Piece(L"RT-W", {0, 500, 0}, {1000, 500, 0}, 3);
    {
        auto erased = host::OpenForWrite<host::Entity>(gone);
        ASSERT_EQ(erased->Erase(), host::Status::Ok);
    }
    const std::wstring live = L"RB2 " + std::to_wstring(piece.Bits());
    ASSERT_EQ(wiring::BranchIdOfMark(live, Db()), piece);
    EXPECT_FALSE(wiring::BranchIdOfMark(L"RB3 " + std::to_wstring(gone.Bits()), Db()));
    const host::ObjectId unknown = host::ObjectId::Make(piece.DatabaseSerial(), 999999);
    EXPECT_FALSE(wiring::BranchIdOfMark(L"RB2 " + std::to_wstring(unknown.Bits()), Db()));
    for (const wchar_t* text : {L"RB2", L"RB2 ", L"RB2 12x", L"RB2 -5",
                                L"RB2 99999999999999999999999"})
        EXPECT_FALSE(wiring::BranchIdOfMark(text, Db())) << host::ToUtf8(text);
}

}  // namespace
}  // namespace tarvo::testing
