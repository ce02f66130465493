// Lines and circles seen along a direction and split at parameters.
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <numbers>

namespace host {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(LineSplits, ClosestPointSeenAlongADirection)
{
    const Line line(Point3d(0, 0, 10), Point3d(100, 0, 10));
    auto seen = line.ClosestPointTo(Point3d(30, 5, -40), Vector3d::kZAxis);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->IsEqualTo(Point3d(30, 0, 10)));
    auto clamped = line.ClosestPointTo(Point3d(130, 5, 0), Vector3d::kZAxis);
    EXPECT_TRUE(clamped->IsEqualTo(Point3d(100, 0, 10)));
    auto extended = line.ClosestPointTo(Point3d(130, 5, 0), Vector3d::kZAxis, true);
    EXPECT_TRUE(extended->IsEqualTo(Point3d(130, 0, 10)));
    // A rising line seen from above: the point under the cursor, at its height there.
    const Line rising(Point3d(0, 0, 0), Point3d(10, 0, 10));
    EXPECT_TRUE(
        rising.ClosestPointTo(Point3d(4, 3, 99), Vector3d::kZAxis)->IsEqualTo(Point3d(4, 0, 4)));
    // Seen end on: the start.
    const Line upright(Point3d(1, 1, 0), Point3d(1, 1, 9));
    EXPECT_TRUE(
        upright.ClosestPointTo(Point3d(5, 5, 5), Vector3d::kZAxis)->IsEqualTo(Point3d(1, 1, 0)));
    EXPECT_FALSE(line.ClosestPointTo(Point3d(), Vector3d(0, 0, 0)));
}

TEST(LineSplits, LinePiecesBetweenParameters)
{
    Line line(Point3d(0, 0, 0), Point3d(100, 0, 0));
    ASSERT_EQ(line.SetLayer(L"PIPE"), Status::Ok);
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(line.SplitAtParams({70, 30, 0, 100, 30}, parts), Status::Ok);
    ASSERT_EQ(parts.size(), 3u);
    const double ends[][2] = {{0, 30}, {30, 70}, {70, 100}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* piece = Cast<Line>(parts[i].get());
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->Start().IsEqualTo(Point3d(ends[i][0], 0, 0)));
        EXPECT_TRUE(piece->End().IsEqualTo(Point3d(ends[i][1], 0, 0)));
        EXPECT_EQ(piece->Layer(), L"PIPE");
    }
    parts.clear();
    ASSERT_EQ(line.SplitAtPoints({Point3d(25, 0, 0)}, parts), Status::Ok);
    EXPECT_EQ(parts.size(), 2u);
    EXPECT_NE(line.SplitAtPoints({Point3d(25, 3, 0)}, parts), Status::Ok);
}

TEST(LineSplits, CircleClosestAlongAndSplitIntoArcs)
{
    const Circle circle(Point3d(0, 0, 5), Vector3d::kZAxis, 10);
    auto seen = circle.ClosestPointTo(Point3d(20, 0, -3), Vector3d::kZAxis);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->IsEqualTo(Point3d(10, 0, 5)));

    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(circle.SplitAtParams({kPi / 2, 0.0, 2 * kPi}, parts), Status::Ok);
    ASSERT_EQ(parts.size(), 2u);
    auto* first = Cast<Arc>(parts[0].get());
    auto* second = Cast<Arc>(parts[1].get());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(first->StartAngleRad(), 0, 1e-12);
    EXPECT_NEAR(first->EndAngleRad(), kPi / 2, 1e-12);
    EXPECT_NEAR(second->StartAngleRad(), kPi / 2, 1e-12);
    EXPECT_NEAR(second->EndAngleRad(), 0, 1e-12);
    EXPECT_DOUBLE_EQ(second->Radius(), 10);

    parts.clear();
    ASSERT_EQ(circle.SplitAtParams({1.0}, parts), Status::Ok);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_NE(Cast<Circle>(parts[0].get()), nullptr);
}

}  // namespace
}  // namespace host
