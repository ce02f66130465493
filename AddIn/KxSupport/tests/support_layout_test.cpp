// The 2D symbol's plan layout and label sizes, the support's link text, and the preview block:
// the cases worked out by hand as one table where they share a shape.
#include "AddIn/KxSupport/draw2d/support_layout.h"

#include "AddIn/KxSupport/draw2d/route_link.h"
#include "AddIn/KxSupport/draw2d/support_preview.h"
#include "AddIn/KxSupport/draw2d/support_symbol.h"
#include "AddIn/KxSupport/tests/support_job_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"

#include <cmath>

namespace {

using namespace kxsupport;
using P = PlacementRecord;

// Fills the direction and parameters and nothing else; the route's size is left for the layout to
// supply.
SupportDefinition WithParameters(int direction,
                                 std::vector<std::pair<const wchar_t*, const wchar_t*>> values)
{
    SupportDefinition d;
    d.direction = direction;
    for (const auto& [name, value] : values)
        d.parameters.push_back({.name = name, .value = value});
    return d;
}

// Failures are reported at these lines, not at the caller's, so callers working through a table
// add SCOPED_TRACE to name the case.
void ExpectNear(const host::Point3d& actual, const host::Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
    EXPECT_NEAR(actual.z, expected.z, 1e-6);
}

class SupportLayout : public kxsupport_test::SupportJob {};

TEST_F(SupportLayout, FinalLayoutReachesEachSideOfTheRoute)
{
    const host::ObjectId duct = Duct();
    const host::ObjectId round = RoundDuct();
    // The duct is 400 wide, so its edges are 200 from the axis. The free side adds 100 and ends at
    // 300; the wall side adds N + L, 50 + 100, and ends at 350. The round duct reaches 125 + 100 =
    // 225 each side of y = 2000. The direction is -1 for a wall on the left, 1 on the right and 0
    // where no wall counts.
    const struct {
        const char* sentence;
        host::ObjectId route;
        SupportDefinition definition;
        host::Point3d wall;
        host::Point3d end1, end2;
        int direction;
        double routeHeight;
    } cases[] = {
        {"a wall on the left adds N + L on the left, 100 on the right", duct,
         WithParameters(2, {{L"N", L"50"}, {L"L", L"100"}}), {100, 500, 0}, {100, -300, 0},
         {100, 350, 0}, -1, 200},
        {"a wall on the right adds N + L on the right", duct,
         WithParameters(2, {{L"N", L"50"}, {L"L", L"100"}}), {100, -500, 0}, {100, -350, 0},
         {100, 300, 0}, 1, 200},
        {"a ceiling support reaches 300 each side and asks no wall", duct, WithParameters(1, {}),
         {100, 500, 0}, {100, -300, 0}, {100, 300, 0}, 0, 200},
        {"a round duct of 250 takes its diameter as its height", round, WithParameters(1, {}),
         {}, {100, 2000 - 225, 0}, {100, 2000 + 225, 0}, 0, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        PlacementRecord placement;
        const double y = c.route == round ? 2000 : 0;
        placement.points[P::kOrigin] = {100, y, 0};
        // Ten along +x from the origin: facing that way, +y is the left side and -y the right.
        placement.points[P::kDirection] = {110, y, 0};
        placement.points[P::kWallPoint] = c.wall;
        // Copied because LayoutSymbol writes the route's size into the definition, and the table
        // is const.
        SupportDefinition definition = c.definition;
        // 9 is none of the valid answers -1, 0 and 1, so a result that is never written fails the
        // comparison.
        int direction = 9;
        ASSERT_TRUE(LayoutSymbol(c.route, definition, placement, false, direction));
        ExpectNear(placement.points[P::kLineEndA], c.end1);
        ExpectNear(placement.points[P::kLineEndB], c.end2);
        EXPECT_EQ(direction, c.direction);
        EXPECT_EQ(definition.routeHeight, c.routeHeight);
    }
}

TEST_F(SupportLayout, PreviewLayoutLiesAtTheRoutesFirstEndWithItsArrow)
{
    PlacementRecord placement;
    // W and H are given as 0 but are replaced by the route's size before the expressions are
    // worked out: CA = W/4 comes to 400/4 = 100.
    SupportDefinition definition =
        WithParameters(1, {{L"W", L"0"}, {L"H", L"0"}, {L"CA", L"W/4"}, {L"CB", L"20"},
                           {L"CC", L"5"}, {L"L", L"30"}});
    int direction = 9;
    ASSERT_TRUE(LayoutSymbol(Duct(), definition, placement, true, direction));
    EXPECT_EQ(direction, 0);
    ExpectNear(placement.points[P::kLineEndA], {0, 200 + 100 + 5, 0});  // w/2 + CA + CC
    // The other side adds CB, CC and L to half the width: 200 + 20 + 5 + 30 = 255.
    ExpectNear(placement.points[P::kLineEndB], {0, -(200 + 20 + 5 + 30), 0});
    // Halfway along the support line, (305 - 255) / 2 = 25. The arrow tip keeps this y, so the
    // arrow is square to the line.
    ExpectNear(placement.points[P::kDirection], {0, 25, 0});
    ExpectNear(placement.points[P::kArrowTip], {200, 25, 0});
    // CA + W + CB + twice CC + L = 560, the same as the two ends of the line together, 305 + 255.
    EXPECT_NEAR(PreviewReachOf(Duct(), definition).total, 100 + 400 + 20 + 10 + 30, 1e-9);
    EXPECT_EQ(PreviewReachOf(m_builder->Piece(L"RT-001", {0, 0, 0}, {1, 0, 0}, 1, {}), definition)
                  .total,
              0.0)
        << "a pipe in duct mode has no size";
}

TEST(SupportLabelSizes, ZeroSettingsTakeTheDefaultsAndTheScale)
{
    const LabelSizes sizes = LabelSizesOf({}, 50.0);
    // Unset sizes fall back to 5 for the radius and 2.5 for the text height, each times the scale
    // of 50. The line length of 500 is taken as it is, and a given one of 100 stays 100 at scale
    // 2.
    EXPECT_EQ(sizes.radius, 250.0);
    EXPECT_EQ(sizes.textHeight, 125.0);
    EXPECT_EQ(sizes.lineLength, 500.0) << "the line length is not scaled";
    Symbol2DSettings set;
    set.radius = 4;
    set.textHeight = 3;
    set.lineLength = 100;
    const LabelSizes given = LabelSizesOf(set, 2.0);
    EXPECT_EQ(given.radius, 8.0);
    EXPECT_EQ(given.textHeight, 6.0);
    EXPECT_EQ(given.lineLength, 100.0);
}

// The start is chosen by position, not by slot: end B in the first case, end A in the second,
// where the y values tie and the larger x wins. Both leaders are 500 long, the default line
// length.
TEST_F(SupportLayout, LabelStartsAtTheUpperOrRightEnd)
{
    const struct {
        const char* sentence;
        host::Point3d one, two, start, towards;
    } cases[] = {
        {"a line across x starts at its upper end", {100, -300, 0}, {100, 300, 0}, {100, 300, 0},
         {100, 800, 0}},
        {"a level line starts at its right end and points right", {400, 0, 0}, {-200, 0, 0},
         {400, 0, 0}, {900, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        PlacementRecord placement;
        placement.points[P::kLineEndA] = c.one;
        placement.points[P::kLineEndB] = c.two;
        MemberIds ids;
        SupportDefinition definition;
        definition.supportNumber = L"A-1";
        definition.supportType = L"天井吊り";
        ASSERT_TRUE(DrawLabel(definition, placement, {}, ids));
        ASSERT_EQ(ids.size(), 5u) << "leader, circle, divider, two texts";
        auto leader = host::OpenForRead<host::Polyline>(ids[0]);
        ASSERT_TRUE(leader);
        EXPECT_EQ(leader->Layer(), L"KX_DUCTSUPPORTLABEL2D");
        ExpectNear(*leader->PointAt(0), c.start);
        ExpectNear(*leader->PointAt(1), c.towards);
    }
}

// The first text splits into five fields, the last one empty, and each is written back with a
// separator, hence the two bars at the end. The second text has no field 2, and none is added for
// it.
TEST(SupportLinkText, FieldsOneAndTwoTakeThePartNameAndEveryFieldItsSeparator)
{
    EXPECT_EQ(SupportLinkText(L"2|a|b|c|", L"|", L"ダクトサポート"),
              L"2|ダクトサポート|ダクトサポート|c||");
    EXPECT_EQ(SupportLinkText(L"1;x", L";", L"配管サポート"), L"1;配管サポート;");
}

TEST_F(SupportLayout, ASecondPreviewBlockIsRefusedQuietly)
{
    const host::ObjectId duct = Duct();
    host::ObjectId first, second;
    host::Point3d base;
    ASSERT_TRUE(MakePreviewBlock(duct, WithParameters(1, {}), first, base));
    ASSERT_FALSE(first.IsNull());
    ExpectNear(base, {0, 0, 0});
    auto block = host::OpenForRead<host::BlockRecord>(first);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->Name(), L"AAAA");
    EXPECT_EQ(block->EntityIds().size(), 4u) << "support line, shaft and two barbs";
    // Closed so that the block is not still held open for reading while the next call looks for
    // the same name.
    block.Close();
    // The return value is true even though no block was made. A caller has to test the id to know
    // whether it got one.
    EXPECT_TRUE(MakePreviewBlock(duct, WithParameters(1, {}), second, base));
    EXPECT_TRUE(second.IsNull());
}

TEST_F(SupportLayout, PreviewFollowsTheFootOnTheRouteAndTurnsByTheExtraAngle)
{
    const host::ObjectId duct = Duct();
    // Lives in memory alone and refers to no block; MovePreview needs just its position and
    // rotation.
    host::BlockReference preview({0, 0, 0}, {});
    // The cursor is dropped square onto the run: (300, 120) lands on (300, 0). The second call
    // adds the extra angle to the route's own, 0 + pi.
    EXPECT_TRUE(MovePreview(&preview, duct, {300, 120, 0}, 0.0));
    ExpectNear(preview.Position(), {300, 0, 0});
    EXPECT_TRUE(MovePreview(&preview, duct, {400, -50, 0}, kPi));
    ExpectNear(preview.Position(), {400, 0, 0});
    EXPECT_NEAR(preview.RotationRad(), kPi, 1e-12);
    // The run ends at x = 1000 and is not extended, so a foot at 1500 is refused.
    EXPECT_FALSE(MovePreview(&preview, duct, {1500, 0, 0}, 0.0)) << "beyond the piece's end";
    EXPECT_FALSE(MovePreview(&preview, Riser(), {3000, 0, 0}, 0.0)) << "a riser has no run";
}

}  // namespace
