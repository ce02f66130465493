// Leaders: one dimension style per arrowhead, the text that reads left to right, the styles put
// back, and the inputs refused.
#include "hostutil/annotation.h"

#include "host/base/text.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/mtext.h"
#include "host/geom/angles.h"
#include "hostutil/tests/annotation_fixture.h"

#include <gtest/gtest.h>

namespace hostutil::testing {
namespace {

using host::Point3d;

using CreateLeader = AnnotationTest;

// Walks the arrow codes 0 to 19. The first call for a code has to add a dimension style and the
// second has to reuse it, while the sizes of the single leader travel as overrides on the leader
// itself.
TEST_F(CreateLeader, UsesOneStylePerArrowheadAndLeavesTheCurrentStyleAlone)
{
    // The position in this array is the arrow code passed as arrow1, so the order is part of the
    // check: code 1 must give "Leader$DOT" and code 11 "Leader$NONE".
    const wchar_t* const styles[] = {
        L"Leader$",           L"Leader$DOT",         L"Leader$DOTSMALL",   L"Leader$DOTBLANK",
        L"Leader$ORIGIN",     L"Leader$ORIGIN2",     L"Leader$OPEN",       L"Leader$OPEN90",
        L"Leader$OPEN30",     L"Leader$CLOSED",      L"Leader$SMALL",      L"Leader$NONE",
        L"Leader$OBLIQUE",    L"Leader$BOXFILLED",   L"Leader$BOXBLANK",   L"Leader$CLOSEDBLANK",
        L"Leader$DATUMFILLED", L"Leader$DATUMBLANK", L"Leader$INTEGRAL",   L"Leader$ARCHTICK",
    };
    // Taken once before the loop, so a current style changed by an earlier arrow would also show
    // up in the later ones.
    const host::ObjectId current = Db().CurrentDimStyle();
    const std::vector<Point3d> points = {Point3d(0, 0, 0), Point3d(10, 10, 0), Point3d(20, 10, 0)};
    for (int index = 0; index < 20; ++index) {
        SCOPED_TRACE(index);
        dimdata d = Description();
        d.arrow1 = index;
        d.arrowSize = 1.5;
        // Counted outside the two rounds. The expected before + 1 therefore holds after both:
        // round 0 adds the style, and round 1 would reach before + 2 if it made a second one.
        const std::size_t before = RecordCount(Db().DimStyleTableId());
        for (int round = 0; round < 2; ++round) {  // the second call finds the style
            std::vector<host::Entity*> list;
            ASSERT_EQ(ApiComn_CreateLeader(list, points, &d), 0);
            // The call hands back raw pointers, so they are wrapped before the next assertion can
            // leave the test.
            auto owned = OwnAll(list);
            ASSERT_EQ(owned.size(), 1u);  // no text
            const auto* leader = host::Cast<host::Leader>(owned[0].get());
            ASSERT_NE(leader, nullptr);
            EXPECT_EQ(leader->Vertices().size(), 3u);
            EXPECT_TRUE(leader->Vertices()[1].IsEqualTo(points[1]));
            EXPECT_EQ(leader->DimStyleId(), DimStyleNamed(styles[index]));
            EXPECT_EQ(host::IntOf(*leader->DimVar(L"DIMSAH")), 1);
            // The requested 1.5 is read from the leader. The shared style is checked further down
            // and still has 2.5, so leaders of different arrow sizes can use one style.
            EXPECT_EQ(host::RealOf(*leader->DimVar(L"DIMASZ")), 1.5);
            EXPECT_EQ(host::RealOf(*leader->DimVar(L"DIMGAP")), 0.6);
            EXPECT_EQ(host::IntOf(*leader->DimVar(L"DIMTAD")), 1);
            EXPECT_EQ(RecordCount(Db().DimStyleTableId()), before + 1);
            EXPECT_EQ(Db().CurrentDimStyle(), current);
        }
        // The style carries the arrow block, 2.5 units by default.
        auto style = Db().OpenForRead<host::DimStyleRecord>(DimStyleNamed(styles[index]));
        ASSERT_TRUE(style);
        EXPECT_EQ(host::RealOf(style->Var(L"DIMASZ")->value), 2.5);
        const auto arrow = host::IdOf(style->Var(L"DIMLDRBLK")->value);
        ASSERT_TRUE(arrow.has_value());
        // "Leader$" is seven characters long, so substr(7) leaves the suffix: "Leader$DOT" becomes
        // "DOT" and the block "_DOT". Code 0 has no suffix and would come out as a bare "_", hence
        // its own branch.
        const std::wstring expectedBlock =
            index == 0 ? L"" : L"_" + std::wstring(styles[index]).substr(7);
        EXPECT_TRUE(host::EqualCaseless(BlockNameOf(*arrow), expectedBlock));
    }
}

// The text follows the last segment of the leader and is turned by half a circle when that
// direction lies strictly between 90 and 270 degrees. The cases sit on both limits and just past
// them.
TEST_F(CreateLeader, TurnsItsTextToReadLeftToRight)
{
    struct Case {
        // The vertex before it is the origin, so the direction of the last segment is simply
        // atan2(y, x) of this point.
        Point3d last;  // from (0, 0)
        double expectedDeg;
    };
    // Worked through: (-10, -3) points at about -163.3 degrees, and adding 180 gives 16.7. (-1,
    // 10) points at about 95.7 degrees, and taking 180 away gives -84.3, the same direction as
    // 275.7.
    const Case cases[] = {
        {Point3d(-10, 0, 0), 0.0},     // 180 degrees reads upside down: turned
        {Point3d(0, 10, 0), 90.0},     // exactly 90 stays
        {Point3d(0, -10, 0), 270.0},   // exactly 270 stays
        {Point3d(-10, -3, 0), host::RadToDeg(std::atan2(-3.0, -10.0)) + 180.0},
        {Point3d(-1, 10, 0), host::RadToDeg(std::atan2(10.0, -1.0)) - 180.0},
        {Point3d(10, 10, 0), 45.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.last.x << "," << c.last.y);
        dimdata d = Description();
        d.text = L"SA-1 φ100";
        // Code 7 is read here as an attachment of a multiline text, which is why BottomLeft is
        // expected below.
        d.textJustify = 7;
        d.textHeight = 3.0;
        d.textWidthFactor = 0.7;
        std::vector<host::Entity*> list;
        // The extra first vertex (5, 5) gives the leader a bend. An angle taken from the first
        // segment, or from the first point to the last, would fail in these cases.
        ASSERT_EQ(ApiComn_CreateLeader(list, {Point3d(5, 5, 0), Point3d(0, 0, 0), c.last}, &d), 0);
        auto owned = OwnAll(list);
        // The order in the list is fixed: the leader comes first and its text second.
        ASSERT_EQ(owned.size(), 2u);
        const auto* text = host::Cast<host::MText>(owned[1].get());
        ASSERT_NE(text, nullptr);
        // Both angles are normalized before they are compared, because -84.3 and 275.7 degrees are
        // the same rotation but differ as plain numbers.
        EXPECT_NEAR(host::NormalizeAngle(text->RotationRad()),
                    host::NormalizeAngle(host::DegToRad(c.expectedDeg)), 1e-9);
        EXPECT_TRUE(text->Location().IsEqualTo(c.last));
        // ApiComn_CreateText puts an underline code in front of its multiline texts; a leader's
        // text must come through without it.
        EXPECT_EQ(text->Contents(), L"SA-1 φ100");  // not underlined
        EXPECT_DOUBLE_EQ(text->TextHeight(), 3.0);
        // The reference width holds the width factor, 0.7, and not a length measured from the
        // text.
        EXPECT_DOUBLE_EQ(text->Width(), 0.7);
        EXPECT_EQ(text->Attachment(), host::MTextAttachment::BottomLeft);
    }
}

TEST_F(CreateLeader, PutsTheTextStyleBackAfterItsText)
{
    // Both values differ from the 4.0 and 0.6 asked for below, so a style left as adjusted for the
    // text cannot pass unnoticed.
    SetCurrentTextStyle(0.0, 1.0);
    dimdata d = Description();
    d.text = L"NOTE";
    d.textHeight = 4.0;
    d.textWidthFactor = 0.6;
    std::vector<host::Entity*> list;
    ASSERT_EQ(ApiComn_CreateLeader(list, {Point3d(0, 0, 0), Point3d(10, 0, 0)}, &d), 0);
    auto owned = OwnAll(list);
    EXPECT_DOUBLE_EQ(CurrentTextStyle().textSize, 0.0);
    EXPECT_DOUBLE_EQ(CurrentTextStyle().widthFactor, 1.0);
}

// A refused call returns -1, leaves the caller's list at its old length and adds neither a
// dimension style nor a block. The counts are compared once at the end, so they cover all the
// refusals together.
TEST_F(CreateLeader, RefusesShortPointListsAndUnknownArrowsAppendingNothing)
{
    struct Case {
        const char* what;
        std::size_t points;
        int arrow;
        const wchar_t* text;
    };
    // Two points are the minimum, and the arrow codes end at 19. The arrow cases pass three points
    // so that the code is the sole reason for refusal, and -1 and 20 are the nearest values
    // outside the range.
    const Case cases[] = {
        {"no points", 0, 1, nullptr},
        {"one point", 1, 1, nullptr},
        {"one point with a text", 1, 1, L"T"},
        {"arrow 20", 3, 20, L"T"},
        {"arrow -1", 3, -1, nullptr},
    };
    const std::size_t styles = RecordCount(Db().DimStyleTableId());
    const std::size_t blocks = RecordCount(Db().BlockTableId());
    const host::ObjectId current = Db().CurrentDimStyle();
    host::Entity* const theirs = nullptr;  // what the caller had in the list stays
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dimdata d = Description();
        d.arrow1 = c.arrow;
        d.text = c.text;
        std::vector<host::Entity*> list = {theirs};
        // Builds the requested number of equal points; a count of 0 gives an empty list.
        const std::vector<Point3d> points(c.points, Point3d(1, 1, 0));
        EXPECT_EQ(ApiComn_CreateLeader(list, points, &d), -1);
        EXPECT_EQ(list.size(), 1u);
    }
    std::vector<host::Entity*> list;
    // These two points are enough for a leader, so the missing description alone causes the
    // refusal.
    EXPECT_EQ(ApiComn_CreateLeader(list, {Point3d(), Point3d(1, 0, 0)}, nullptr), -1);
    // Takes the working drawing away without closing it, so Db() can still be used for the counts
    // below.
    host::SetWorkingDatabase(nullptr);
    const dimdata d = Description();
    EXPECT_EQ(ApiComn_CreateLeader(list, {Point3d(), Point3d(1, 0, 0)}, &d), -1);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(RecordCount(Db().DimStyleTableId()), styles);
    EXPECT_EQ(RecordCount(Db().BlockTableId()), blocks);
    EXPECT_EQ(Db().CurrentDimStyle(), current);
}

}  // namespace
}  // namespace hostutil::testing
