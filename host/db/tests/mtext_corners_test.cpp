// Corners of a multiline text's box: placed by the attachment, turned with the text.
#include "host/db/entities/mtext_corners.h"

#include "host/db/entities/mtext.h"
#include "host/db/tests/annotation_test_support.h"

#include <gtest/gtest.h>

#include <numbers>

namespace host {
namespace {

using test::ExpectPointNear;

TEST(MTextCorners, FollowTheAttachmentAndTheRotation)
{
    // Half-width characters are 0.8 of the height wide; lines are 5/3 of the height apart.
    struct Case {
        const char* name;
        const wchar_t* contents;
        double height;
        MTextAttachment attachment;
        double rotationDeg;
        Point3d location;
        Point3d topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        // 4 x 8 = 32 wide, 10 high, turned a quarter: the text runs up, its top faces -X.
        {"top left, turned 90",
         L"ABCD",
         10,
         MTextAttachment::TopLeft,
         90,
         {100, 50, 0},
         {100, 50, 0},
         {100, 82, 0},
         {110, 50, 0},
         {110, 82, 0}},
        // 2 x 4 = 8 wide, 5 high, centred on the location.
        {"middle centre",
         L"AB",
         5,
         MTextAttachment::MiddleCenter,
         0,
         {0, 0, 0},
         {-4, 2.5, 0},
         {4, 2.5, 0},
         {-4, -2.5, 0},
         {4, -2.5, 0}},
        // Two lines: 2 x 2.4 = 4.8 wide, 3 + 5 = 8 high, hanging left of the location.
        {"top right, two lines",
         L"A\\PBB",
         3,
         MTextAttachment::TopRight,
         0,
         {10, 10, 0},
         {5.2, 10, 0},
         {10, 10, 0},
         {5.2, 2, 0},
         {10, 2, 0}},
        // Bottom right, turned a half: the box lies right of and below the location.
        {"bottom right, turned 180",
         L"AB",
         5,
         MTextAttachment::BottomRight,
         180,
         {0, 0, 0},
         {8, -5, 0},
         {0, -5, 0},
         {8, 0, 0},
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MText text(c.location, c.contents, c.height);
        ASSERT_EQ(text.SetAttachment(c.attachment), Status::Ok);
        ASSERT_EQ(text.SetRotationRad(c.rotationDeg * std::numbers::pi / 180.0), Status::Ok);
        auto corners = BoundingCorners(text);
        ASSERT_TRUE(corners);
        ExpectPointNear(corners->topLeft, c.topLeft, 1e-9);
        ExpectPointNear(corners->topRight, c.topRight, 1e-9);
        ExpectPointNear(corners->bottomLeft, c.bottomLeft, 1e-9);
        ExpectPointNear(corners->bottomRight, c.bottomRight, 1e-9);
    }
}

TEST(MTextCorners, AnUnrotatedTextSpansItsExtents)
{
    MText text(Point3d(3, 4, 0), L"PIPE\\P25A", 2.5);
    ASSERT_EQ(text.SetAttachment(MTextAttachment::MiddleLeft), Status::Ok);
    auto corners = BoundingCorners(text);
    auto extents = text.GeomExtents();
    ASSERT_TRUE(corners);
    ASSERT_TRUE(extents);
    ExpectPointNear(corners->bottomLeft, extents->Min(), 1e-9);
    ExpectPointNear(corners->topRight, extents->Max(), 1e-9);
}

TEST(MTextCorners, AnEmptyTextHasNone)
{
    MText text(Point3d(), L"{\\fArial;}", 2.5);
    EXPECT_EQ(BoundingCorners(text).status(), Status::NullExtents);
}

}  // namespace
}  // namespace host
