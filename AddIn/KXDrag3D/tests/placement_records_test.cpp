// The 3D placement records as the editing add-in reads and writes them: the height along a
// sloped segment, the height attributes after a 3D change, the rotation groups of a rise and the
// transformation matrices.
#include "AddIn/KXDrag3D/records/placement_records.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using host::Point3d;
using host::Vector3d;
using kxdrag3d::Rotation3d;

// Checks the arithmetic of the 3D placement records on plain values, with no drawing or entities.
// SlopeAfter3dChange turns a segment's rotation and Z direction into the texts of its height and
// gradient, and SlopedHeightAt reads a height back at a point along it. PreviousRotation and
// PieceRotation decide whether a piece carries one or two rotation groups, and PartTransform with
// MatrixTexts covers the matrices. Numbers pass between these steps as text, so the order of the
// texts in a record matters.
TEST(PlacementRecords, RisingPipeSegmentGetsItsMiddleHeightAndGradient)
{
    // Plan length 10 from height 2 to 4: the Z direction leans back against the rise.
    kxdrag3d::ChangedSegment segment;
    segment.height = 2.5;
    segment.gradient = 0.1;  // not 0: the start height is the rotation's base z
    segment.length = 10.0;
    segment.rotate3d = {L"0.2", L"0", L"1", L"0", L"0", L"0", L"2"};
    segment.zdir3d = {L"-0.2", L"0", L"1"};
    segment.lengthStart = Point3d(0, 0, 0);
    segment.lengthEnd = Point3d(10, 0, 0);
    const auto texts = kxdrag3d::SlopeAfter3dChange(segment, kxdrag3d::kSettingsPrecision, L"");
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->height, L"3");
    EXPECT_EQ(texts->gradient, L"0.2");

    segment.gradient = 0.0;  // a flat segment starts at its own S401
    const auto flat = kxdrag3d::SlopeAfter3dChange(segment, 3, L"");
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->height, L"3.5");

    segment.zdir3d = {L"1", L"0", L"0"};
    EXPECT_FALSE(kxdrag3d::SlopeAfter3dChange(segment, 3, L"")) << "a horizontal Z direction";
    segment.zdir3d.clear();
    EXPECT_FALSE(kxdrag3d::SlopeAfter3dChange(segment, 3, L"")) << "no KX_ZDIR3D";
}

TEST(PlacementRecords, HeightAlongASlopedSegment)
{
    kxdrag3d::SegmentSlope slope;
    slope.height = 3.0;
    slope.gradient = 0.2;
    slope.lengthStart = Point3d(0, 0, 0);
    slope.lengthEnd = Point3d(10, 0, 0);
    struct Case {
        const char* what;
        Point3d at;
        double height;
    };
    // The last point (7.5, 3) drops to (7.5, 0), which lies 2.5 past the middle: 3 + 2.5 * 0.2 =
    // 3.5.
    const Case cases[] = {
        {"the middle is S401", Point3d(5, 0, 0), 3.0},
        {"the start is S401 - len/2 * S402", Point3d(0, 0, 0), 2.0},
        {"the end", Point3d(10, 0, 0), 4.0},
        {"a point beside the segment takes its foot", Point3d(7.5, 3, 0), 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double height = 0.0;
        EXPECT_EQ(kxdrag3d::SlopedHeightAt(slope, c.at, height), 0);
        EXPECT_NEAR(height, c.height, 1e-9);
    }

    // Without a length there is no direction to measure along. The call reports -1 but still hands
    // back S401, so the height is set even on failure.
    slope.lengthEnd = slope.lengthStart;
    double height = 0.0;
    EXPECT_EQ(kxdrag3d::SlopedHeightAt(slope, Point3d(5, 0, 0), height), -1)
        << "coincident length points";
    EXPECT_EQ(height, 3.0);

    // The length points still coincide here, yet the answer is 0: for a piece that is not a
    // segment they do not count.
    slope.isSegment = false;
    EXPECT_EQ(kxdrag3d::SlopedHeightAt(slope, Point3d(5, 0, 0), height), 0);
    EXPECT_EQ(height, 3.0) << "other pieces answer S401";
}

TEST(PlacementRecords, SecondPartTurnedLikeTheRiseCarriesOneGroup)
{
    Rotation3d rise;
    rise.angle = std::numbers::pi / 4;
    rise.axis = Vector3d(0, 1, 0);
    rise.base = Point3d(100, 200, 300);
    const host::StringList sameTurn = kxdrag3d::RotationTexts(rise);
    // The previous turn equals the rise, so it is dropped; keeping it would apply the same turn
    // twice.
    const auto previous = kxdrag3d::PreviousRotation(sameTurn, true, rise);
    EXPECT_TRUE(previous.empty());
    EXPECT_EQ(kxdrag3d::PieceRotation(previous, rise, false).size(), 7u);

    Rotation3d other = rise;
    other.angle = std::numbers::pi / 2;
    // A quarter turn differs from the rise's eighth, so it is kept, and a fitting then carries
    // both groups, 7 + 7 = 14 texts.
    const auto kept = kxdrag3d::PreviousRotation(kxdrag3d::RotationTexts(other), true, rise);
    ASSERT_EQ(kept.size(), 7u);
    EXPECT_EQ(kxdrag3d::PieceRotation(kept, rise, false).size(), 14u);
    EXPECT_EQ(kxdrag3d::PieceRotation(kept, rise, true).size(), 7u) << "segments: one group";

    const auto missing = kxdrag3d::PreviousRotation({}, true, rise);
    EXPECT_EQ(missing, (host::StringList{L"0", L"0", L"0", L"1", L"100", L"200", L"300"}))
        << "a missing rotation reads a zero turn about z, based at the rise";
}

TEST(PlacementRecords, MatricesOfPartsAndTheIdentityRowByRow)
{
    const Rotation3d rise;
    // Empty records and a rise without a turn give the identity, which also shows that the sixteen
    // texts run row by row.
    EXPECT_EQ(kxdrag3d::MatrixTexts(kxdrag3d::PartTransform({}, {}, rise, 1)),
              (host::StringList{L"1", L"0", L"0", L"0", L"0", L"1", L"0", L"0", L"0", L"0", L"1",
                                L"0", L"0", L"0", L"0", L"1"}));

    // Row by row, the translation (5, 6, 7) sits at the end of the first three rows, not in the
    // last row.
    const host::StringList placed = {L"1", L"0", L"0", L"5", L"0", L"1", L"0", L"6",
                                     L"0", L"0", L"1", L"7", L"0", L"0", L"0", L"1"};
    const host::StringList noTurn = {L"0", L"0", L"0", L"1", L"0", L"0", L"0"};
    const host::Matrix3d segment = kxdrag3d::PartTransform(noTurn, placed, rise, 1);
    EXPECT_EQ(segment(0, 3), 5.0);
    EXPECT_EQ(segment(2, 3), 7.0);
    const host::Matrix3d other = kxdrag3d::PartTransform(noTurn, placed, rise, 2);
    EXPECT_EQ(other(0, 3), 0.0) << "mode 2 drops the translation";

    // A part turned about x by a right angle, while the rise turns about nothing.
    const host::StringList turned = {L"1.5707963267949", L"1", L"0", L"0", L"0", L"0", L"0"};
    // A right angle about x takes (0, 1, 0) to (0, 0, 1). The angle comes from a rounded text,
    // hence the tolerance in the checks.
    const host::Matrix3d withTurn = kxdrag3d::PartTransform(turned, {}, rise, 1);
    const Point3d moved = withTurn * Point3d(0, 1, 0);
    EXPECT_NEAR(moved.z, 1.0, 1e-9);
    EXPECT_NEAR(moved.y, 0.0, 1e-9);
}

}  // namespace
