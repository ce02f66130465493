// A structural member's end offsets and its cut by a plane at the start, the end or the nearer
// end, and what the cut refuses.
#include "host/db/entities/aec_member.h"
#include "host/db/entities/line.h"
#include "host/db/tests/aec_member_test_support.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <limits>

namespace host {
namespace {

using test::TestMember;

// Puts members laid mostly along +x through plane cuts, end offsets, transformation and mirroring,
// so that most expected values are plain x positions. Start and End give the axis as set,
// BodyStart and BodyEnd the axis with the offsets applied. Setting an offset leaves the axis
// alone, while a cut moves the axis point of its end and clears that end's offset. The table tests
// build a new member for each case, because a cut changes the member it is made on.
TEST(AecMemberTrim, APlaneCutMovesTheSelectedEndToThePlane)
{
    // Both ends are listed for each case, so a cut that also moved the end it should leave alone
    // would fail.
    struct Case {
        const char* what;
        Point3d planePoint;
        Vector3d normal;
        int selector;
        Point3d start, end;  // afterwards
    };
    // The member runs along +x from 0 to 5000 at z 1000.
    const Case cases[] = {
        {"start at x 1000",
         {1000, 7, 3},
         {1, 0, 0},
         AecMember::kTrimStart,
         {1000, 0, 1000},
         {5000, 0, 1000}},
        {"end at x 4000",
         {4000, 0, 0},
         {-2, 0, 0},
         AecMember::kTrimEnd,
         {0, 0, 1000},
         {4000, 0, 1000}},
        {"nearer end: the end",
         {4500, 0, 0},
         {1, 0, 0},
         AecMember::kTrimNearerEnd,
         {0, 0, 1000},
         {4500, 0, 1000}},
        {"nearer end: the start",
         {500, 0, 0},
         {1, 0, 0},
         AecMember::kTrimNearerEnd,
         {500, 0, 1000},
         {5000, 0, 1000}},
        // A slanted plane through (3000, 0, 1000): the axis meets it there.
        {"slanted plane at the end",
         {3000, 0, 1000},
         {1, 0, 1},
         AecMember::kTrimEnd,
         {0, 0, 1000},
         {3000, 0, 1000}},
        // Beyond the end the cut lengthens the member up to the plane.
        {"beyond the end",
         {6000, 0, 0},
         {1, 0, 0},
         AecMember::kTrimEnd,
         {0, 0, 1000},
         {6000, 0, 1000}},
    };
    // For the nearer end, a plane at x 4500 is 500 from the end and 4500 from the start, so the
    // end moves; at x 500 the start does. The slanted plane satisfies (x - 3000) + (z - 1000) = 0,
    // which at the axis height z 1000 gives x 3000.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto member = TestMember({0, 0, 1000}, {5000, 0, 1000}, 5);
        // The plane point need not lie on the axis, as (1000, 7, 3) shows, and the normal may have
        // another length or point backwards, as (-2, 0, 0) does.
        ASSERT_EQ(member->TrimByPlane(c.planePoint, c.normal, c.selector), Status::Ok);
        EXPECT_NEAR(member->Start().x, c.start.x, 1e-9);
        EXPECT_NEAR(member->Start().y, c.start.y, 1e-9);
        EXPECT_NEAR(member->Start().z, c.start.z, 1e-9);
        EXPECT_NEAR(member->End().x, c.end.x, 1e-9);
        EXPECT_NEAR(member->End().y, c.end.y, 1e-9);
        EXPECT_NEAR(member->End().z, c.end.z, 1e-9);
    }
}

TEST(AecMemberTrim, ACutThatCannotBeMadeLeavesTheMemberAsItWas)
{
    struct Case {
        const char* what;
        Point3d planePoint;
        Vector3d normal;
        int selector;
        Status status;
    };
    // A normal of (0, 1, 0) is perpendicular to the axis, so that plane runs beside the member and
    // has no meeting point: NotApplicable. The other cases are InvalidInput. The last would bring
    // the start to x 5000, onto the end, and leave a member without length.
    const Case cases[] = {
        {"plane along the axis",
         {0, 100, 0},
         {0, 1, 0},
         AecMember::kTrimStart,
         Status::NotApplicable},
        {"zero normal", {1000, 0, 0}, {0, 0, 0}, AecMember::kTrimStart, Status::InvalidInput},
        {"unknown selector", {1000, 0, 0}, {1, 0, 0}, 3, Status::InvalidInput},
        {"cut at the other end",
         {5000, 0, 0},
         {1, 0, 0},
         AecMember::kTrimStart,
         Status::InvalidInput},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto member = TestMember({0, 0, 1000}, {5000, 0, 1000}, 5);
        EXPECT_EQ(member->TrimByPlane(c.planePoint, c.normal, c.selector), c.status);
        // Compared exactly, since a refused cut must leave the axis points untouched.
        test::ExpectMemberPoint(member->Start(), {0, 0, 1000});
        test::ExpectMemberPoint(member->End(), {5000, 0, 1000});
    }
}

TEST(AecMemberTrim, EndOffsetsAreKeptAndOnlyFiniteOnesTaken)
{
    auto member = TestMember({0, 0, 0}, {1000, 0, 0}, 5);
    EXPECT_EQ(member->StartOffset(), 0.0);
    EXPECT_EQ(member->EndOffset(), 0.0);
    // A negative offset is a valid value, not an error: it shortens the body at that end.
    ASSERT_EQ(member->SetStartOffset(-50), Status::Ok);
    ASSERT_EQ(member->SetEndOffset(50), Status::Ok);
    // The refused infinity must not disturb the 50 set just before, which is read back below.
    EXPECT_EQ(member->SetEndOffset(std::numeric_limits<double>::infinity()), Status::InvalidInput);
    EXPECT_EQ(member->StartOffset(), -50.0);
    EXPECT_EQ(member->EndOffset(), 50.0);
    // The offsets are held beside the axis points and not added into them.
    test::ExpectMemberPoint(member->Start(), {0, 0, 0});
    test::ExpectMemberPoint(member->End(), {1000, 0, 0});
}

// The body runs from start - start offset to end + end offset along the axis: a positive offset
// reaches beyond its end, a negative one stops short of it. The member runs along +x from 0 to
// 1000 with a middle-centred section 150 wide and 300 deep.
TEST(AecMemberTrim, EndOffsetsMoveTheBodysEndsAndItsExtents)
{
    struct Case {
        const char* what;
        double startOffset, endOffset;
        double minX, maxX;  // the body's extents along the axis
    };
    // The minus sign at the start makes a positive offset lengthen the body at either end. "Both
    // beyond" gives 0 - 30 = -30 and 1000 + 40 = 1040; "both short" gives 0 + 30 = 30 and 1000 -
    // 40 = 960.
    const Case cases[] = {
        {"none", 0, 0, 0, 1000},
        {"start beyond", 50, 0, -50, 1000},
        {"start short", -50, 0, 50, 1000},
        {"end beyond", 0, 50, 0, 1050},
        {"end short", 0, -50, 0, 950},
        {"both beyond", 30, 40, -30, 1040},
        {"both short", -30, -40, 30, 960},
        {"start short, end beyond (the steel plug-ins' mode 3)", -50, 50, 50, 1050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto member = TestMember({0, 0, 0}, {1000, 0, 0}, 5);
        ASSERT_EQ(member->SetStartOffset(c.startOffset), Status::Ok);
        ASSERT_EQ(member->SetEndOffset(c.endOffset), Status::Ok);
        test::ExpectMemberPoint(member->BodyStart(), {c.minX, 0, 0});
        test::ExpectMemberPoint(member->BodyEnd(), {c.maxX, 0, 0});
        auto box = member->GeomExtents();
        ASSERT_TRUE(box);
        EXPECT_NEAR(box->Min().x, c.minX, 1e-9);
        EXPECT_NEAR(box->Max().x, c.maxX, 1e-9);
        // The offsets act along the axis alone. Across it the centred section keeps its half width
        // of 75 and half depth of 150.
        EXPECT_NEAR(box->Min().y, -75, 1e-9);
        EXPECT_NEAR(box->Max().z, 150, 1e-9);
        std::vector<std::unique_ptr<Entity>> parts;
        ASSERT_EQ(member->Explode(parts), Status::Ok);
        ASSERT_EQ(parts.size(), 13u);
        // The cast is unchecked and relies on the axis line being the last of the thirteen parts.
        // That line spans the body, not the axis as set.
        const auto& axis = static_cast<const Line&>(*parts.back());
        EXPECT_NEAR(axis.Start().x, c.minX, 1e-9);
        EXPECT_NEAR(axis.End().x, c.maxX, 1e-9);
        // The axis points stay where they were set.
        test::ExpectMemberPoint(member->Start(), {0, 0, 0});
        test::ExpectMemberPoint(member->End(), {1000, 0, 0});
    }
}

TEST(AecMemberTrim, OffsetsThatLeaveNoBodyExplodeIntoNothing)
{
    auto member = TestMember({0, 0, 0}, {1000, 0, 0}, 5);
    // The limit case: the body would run from 0 + 600 = 600 to 1000 - 400 = 600, which leaves a
    // length of exactly zero.
    ASSERT_EQ(member->SetStartOffset(-600), Status::Ok);
    ASSERT_EQ(member->SetEndOffset(-400), Status::Ok);
    std::vector<std::unique_ptr<Entity>> parts;
    EXPECT_EQ(member->Explode(parts), Status::NotApplicable);
    EXPECT_TRUE(parts.empty());
}

// A cut works on the body: the body's end lands on the plane whatever the offset of that end
// was, and the other end keeps its offset.
TEST(AecMemberTrim, ACutEndsTheLengthenedBodyOnThePlane)
{
    struct Case {
        const char* what;
        int selector;
        Point3d planePoint;
        double bodyStartX, bodyEndX;
        double startOffset, endOffset;
    };
    // With both offsets at 50 the body spans -50 to 1050 before the cut. Cutting the start at 100
    // leaves the other end at 1050 with its offset of 50. The plane at 1200 lies past even the
    // lengthened end, so that cut extends the body.
    const Case cases[] = {
        {"the start at x 100", AecMember::kTrimStart, {100, 0, 0}, 100, 1050, 0, 50},
        {"the end at x 900", AecMember::kTrimEnd, {900, 0, 0}, -50, 900, 50, 0},
        {"the end past its offset, x 1200", AecMember::kTrimEnd, {1200, 0, 0}, -50, 1200, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto member = TestMember({0, 0, 0}, {1000, 0, 0}, 5);
        ASSERT_EQ(member->SetStartOffset(50), Status::Ok);
        ASSERT_EQ(member->SetEndOffset(50), Status::Ok);
        ASSERT_EQ(member->TrimByPlane(c.planePoint, {1, 0, 0}, c.selector), Status::Ok);
        EXPECT_NEAR(member->BodyStart().x, c.bodyStartX, 1e-9);
        EXPECT_NEAR(member->BodyEnd().x, c.bodyEndX, 1e-9);
        // The offset of the cut end drops to 0, so axis end and body end meet on the plane. Had
        // the end cut at 900 kept its 50, the body would reach 950.
        EXPECT_EQ(member->StartOffset(), c.startOffset);
        EXPECT_EQ(member->EndOffset(), c.endOffset);
    }
}

}  // namespace
}  // namespace host

namespace host {
namespace {

using test::TestMember;

TEST(AecMemberTrim, EachCutEndKeepsItsPlaneAndMovesWithTheMember)
{
    auto member = TestMember({0, 0, 1000}, {5000, 0, 1000}, 5);
    // A cut is empty until its end has been trimmed, so test it before reading its plane.
    EXPECT_FALSE(member->StartCut());
    ASSERT_EQ(member->TrimByPlane({4000, 0, 0}, {1, 0, 1}, AecMember::kTrimEnd), Status::Ok);
    EXPECT_FALSE(member->StartCut());
    ASSERT_TRUE(member->EndCut());
    // The plane is kept as it was given. Its origin stays (4000, 0, 0), although the plane meets
    // the axis at z 1000 in x 3000.
    test::ExpectMemberPoint(member->EndCut()->origin, {4000, 0, 0});
    ASSERT_EQ(member->TransformBy(Matrix3d::Translation({0, 0, 500})), Status::Ok);
    // A translation shifts the origin of the kept plane by the same 500 in z as the member. A
    // plane left behind would no longer pass through the cut end.
    test::ExpectMemberPoint(member->EndCut()->origin, {4000, 0, 500});
    // The normal keeps its given length; it is not scaled to one, and a translation does not turn
    // it.
    EXPECT_EQ(member->EndCut()->normal.x, 1.0);
    EXPECT_EQ(member->EndCut()->normal.z, 1.0);
}

TEST(AecMemberMirror, AReflectionTurnsTheFlagOverAndKeepsItsPlane)
{
    auto member = TestMember({100, 0, 0}, {400, 50, 0}, 5);
    EXPECT_FALSE(member->IsMirrored());
    const Plane plane{{0, 0, 0}, {1, 0, 0}};
    // Reflection in the plane x = 0 negates x and leaves y, so the end at (400, 50, 0) lands at
    // (-400, 50, 0).
    ASSERT_EQ(member->MirrorAcross(plane), Status::Ok);
    EXPECT_TRUE(member->IsMirrored());
    test::ExpectMemberPoint(member->Start(), {-100, 0, 0});
    test::ExpectMemberPoint(member->End(), {-400, 50, 0});
    test::ExpectMemberPoint(member->MirrorPlane().origin, {0, 0, 0});
    // The second reflection toggles the flag back although it uses another plane. Across y = 10 a
    // point goes to 20 - y, so the start moves from y 0 to y 20.
    ASSERT_EQ(member->MirrorAcross({{0, 10, 0}, {0, 1, 0}}), Status::Ok);
    EXPECT_FALSE(member->IsMirrored()) << "twice mirrored lies as before";
    EXPECT_EQ(member->MirrorAcross({{0, 0, 0}, {0, 0, 0}}), Status::InvalidInput);
    // The zero normal was refused, so the start is still where the second reflection put it.
    test::ExpectMemberPoint(member->Start(), {-100, 20, 0});
}

}  // namespace
}  // namespace host
