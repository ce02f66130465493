// The construction area: the frame found in model space, the specified area, the extension by
// the outside length, the inside test and the clipping of lines to the rectangle.
#include "AddIn/GuideLine/area/guide_area.h"

#include "AddIn/GuideLine/tests/guide_fixture.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/symbol_table.h"

// Checks the drawing area in stages: where the rectangle comes from (a referenced frame block or
// the specified area), how the outside length extends it, and how points and lines are tested
// against it. The fixture puts settings, areas and the 1:100 scale back before each AreaTest case,
// so a case sets just what it depends on. AddFrame writes its block into the same working drawing
// that GetDrawingArea reads. distance2P is declared here by hand with C linkage, so the linker
// will not notice if its parameters stop matching the definition.
extern "C" int distance2P(double* a, double* b, double* distance) noexcept;

namespace guideline::testing {
namespace {

using host::Point3d;

AreaRect Box(double x0, double y0, double x1, double y1)
{
    return AreaFromCorners(Point3d(x0, y0, 0), Point3d(x1, y1, 0));
}

class AreaTest : public GuideDrawingTest {
protected:
    // A block KX_WAKU holding the frame outline, referenced once at the origin.
    void AddFrame(double width, double height, const wchar_t* blockName = L"KX_WAKU")
    {
        // The id outlives the two scopes below, which release the block table before the record is
        // opened and the record before it is referenced.
        host::ObjectId blockId;
        {
            auto blocks = Db().OpenForWrite<host::BlockTable>(Db().BlockTableId());
            // A fatal assertion returns from AddFrame alone, so the helper must stay void, and the
            // calling case still runs on to its own expectations.
            ASSERT_TRUE(blocks);
            auto added = blocks->Add(std::make_unique<host::BlockRecord>(blockName));
            ASSERT_TRUE(added);
            blockId = *added;
        }
        {
            auto block = Db().OpenForWrite<host::BlockRecord>(blockId);
            auto outline = std::make_unique<host::Polyline>();
            // Counter-clockwise from the lower left; closing the polyline supplies the fourth side
            // without a fifth vertex.
            const host::Point2d corners[] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
            for (int i = 0; i < 4; ++i)
                ASSERT_EQ(outline->AddVertexAt(i, corners[i]), host::Status::Ok);
            ASSERT_EQ(outline->SetClosed(true), host::Status::Ok);
            ASSERT_TRUE(block->AppendEntity(std::move(outline)));
        }
        // Position and scale keep their defaults, so block coordinates equal model coordinates and
        // a width of 8400 is found as x 8400.
        auto ref = std::make_unique<host::BlockReference>();
        ASSERT_EQ(ref->SetBlockRecordId(blockId), host::Status::Ok);
        Append(std::move(ref));
    }
};

TEST_F(AreaTest, WithoutFrameOrPriorityTheAreaIsTheOriginAndEveryPointIsOutside)
{
    const DrawingArea area = GetDrawingArea(Settings());
    for (const auto& corner : area.plain)
        EXPECT_TRUE(corner.IsEqualTo(Point3d::kOrigin));
    EXPECT_TRUE(IsOutsideArea(Settings(), Point3d(10, 10, 0), area.plain));
    // The line runs straight through the collapsed rectangle at the origin, but one point cannot
    // give two distinct crossings.
    EXPECT_FALSE(ClipLineToRect(Point3d(-5, 0, 0), Point3d(5, 0, 0), area.extended));
    // Infinite construction lines are never outside.
    Settings().m_lineKind = 2;
    EXPECT_FALSE(IsOutsideArea(Settings(), Point3d(10, 10, 0), area.plain));
}

TEST_F(AreaTest, TheFrameGivesTheAreaAndTheOutsideLengthExtendsItByScale)
{
    AddFrame(8400, 5940);
    Settings().m_outsideLength = 5.0;  // mm at 1:100
    // 5 mm times 100 is 500 units on every side: 0 - 500 = -500, 8400 + 500 = 8900 and 5940 + 500
    // = 6440, while plain stays as found.
    const DrawingArea area = GetDrawingArea(Settings());
    EXPECT_TRUE(area.plain[0].IsEqualTo(Point3d(0, 0, 0)));
    EXPECT_TRUE(area.plain[2].IsEqualTo(Point3d(8400, 5940, 0)));
    EXPECT_TRUE(area.extended[0].IsEqualTo(Point3d(-500, -500, 0)));
    EXPECT_TRUE(area.extended[1].IsEqualTo(Point3d(8900, -500, 0)));
    EXPECT_TRUE(area.extended[2].IsEqualTo(Point3d(8900, 6440, 0)));
    EXPECT_TRUE(area.extended[3].IsEqualTo(Point3d(-500, 6440, 0)));
    // The boundary is inside; a point beyond it is not.
    EXPECT_FALSE(IsOutsideArea(Settings(), Point3d(8400, 5940, 0), area.plain));
    EXPECT_TRUE(IsOutsideArea(Settings(), Point3d(8400.5, 100, 0), area.plain));
    // At most 0.1 mm counts as none.
    Settings().m_outsideLength = 0.1;
    // The limit itself is tested: 0.1 mm would be 10 units at this scale, yet the corner stays at
    // 0.
    EXPECT_TRUE(GetDrawingArea(Settings()).extended[0].IsEqualTo(Point3d(0, 0, 0)));
}

TEST_F(AreaTest, AFrameBlockNamedInOtherLettersIsFoundAndAreaPriorityTakesTheSpecifiedArea)
{
    AddFrame(1000, 500, L"kx_waku");
    EXPECT_TRUE(GetDrawingArea(Settings()).plain[2].IsEqualTo(Point3d(1000, 500, 0)));
    SpecifiedArea() = Box(10, 20, 30, 40);
    // A frame and a specified area both exist here, so this flag alone moves the first corner from
    // (0, 0) to (10, 20).
    Settings().m_areaPriority = 1;
    EXPECT_TRUE(GetDrawingArea(Settings()).plain[0].IsEqualTo(Point3d(10, 20, 0)));
}

TEST_F(AreaTest, AnAreaPickedUpperRightToLowerLeftIsStoredLowerLeftFirst)
{
    // Index 0 is the lower left and the rest follow counter-clockwise, which is why other cases
    // read indexes 0 and 2 as opposite corners.
    const AreaRect rect = AreaFromCorners(Point3d(900, 800, 0), Point3d(100, 200, 0));
    EXPECT_TRUE(rect[0].IsEqualTo(Point3d(100, 200, 0)));
    EXPECT_TRUE(rect[1].IsEqualTo(Point3d(900, 200, 0)));
    EXPECT_TRUE(rect[2].IsEqualTo(Point3d(900, 800, 0)));
    EXPECT_TRUE(rect[3].IsEqualTo(Point3d(100, 800, 0)));
}

// p and q give the line's direction and not its extent; start and end are ignored when crosses is
// false.
struct ClipCase {
    const char* name;
    Point3d p, q;
    bool crosses;
    Point3d start, end;
};

TEST_F(AreaTest, ClippingFindsExactlyTwoDistinctCrossingsInSideOrder)
{
    const AreaRect rect = Box(0, 0, 1000, 600);
    // The sides count in the order bottom, right, top, left, and the first one hit gives the
    // start. The horizontal line therefore starts at x 1000 and ends at 0, although p lies left of
    // q. The corner line has slope 0.6, so it also leaves through a corner, (1000, 600).
    const ClipCase cases[] = {
        {"horizontal", {500, 300, 0}, {600, 300, 0}, true, {1000, 300, 0}, {0, 300, 0}},
        {"vertical", {200, 50, 0}, {200, 60, 0}, true, {200, 0, 0}, {200, 600, 0}},
        // Through the corner (0, 0): both sides meeting there give it once.
        {"corner", {0, 0, 0}, {1, 0.6, 0}, true, {0, 0, 0}, {1000, 600, 0}},
        {"outside", {0, 700, 0}, {10, 700, 0}, false, {}, {}},
        {"equal points", {100, 100, 0}, {100, 100, 0}, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clipped = ClipLineToRect(c.p, c.q, rect);
        ASSERT_EQ(clipped.has_value(), c.crosses);
        if (!clipped)
            continue;
        EXPECT_TRUE(clipped->start.IsEqualTo(c.start));
        EXPECT_TRUE(clipped->end.IsEqualTo(c.end));
    }
}

TEST_F(AreaTest, ClippingToTheSpecifiedAreaRunsPastItByTheOutsideLength)
{
    SpecifiedArea() = Box(0, 0, 1000, 600);
    Settings().m_outsideLength = 2.0;  // 200 at 1:100
    const Segment clipped =
        ClipToSpecifiedArea(Settings(), {Point3d(300, 100, 0), Point3d(400, 100, 0)});
    // The sides move out by 200, to 1000 + 200 and 0 - 200. The input ran left to right but the
    // result runs right to left, because the side order decides the direction.
    EXPECT_TRUE(clipped.start.IsEqualTo(Point3d(1200, 100, 0)));
    EXPECT_TRUE(clipped.end.IsEqualTo(Point3d(-200, 100, 0)));
    // A segment that misses the area comes back unchanged.
    const Segment missed{Point3d(0, 900, 0), Point3d(10, 900, 0)};
    // Even extended, the top side lies at 600 + 200 = 800, so a line at y 900 has no crossing.
    const Segment kept = ClipToSpecifiedArea(Settings(), missed);
    EXPECT_TRUE(kept.start.IsEqualTo(missed.start));
    EXPECT_TRUE(kept.end.IsEqualTo(missed.end));
}

TEST(DistanceExport, EqualPointsAnswerOneAndLeaveTheOutputOthersTheirDistance)
{
    double a[] = {3, 4}, b[] = {3, 4}, c[] = {0, 0};
    // No distance can be negative, so -7 still standing after the call shows that the output was
    // not written.
    double distance = -7;
    EXPECT_EQ(distance2P(a, b, &distance), 1);
    EXPECT_EQ(distance, -7);
    EXPECT_EQ(distance2P(a, c, &distance), 0);
    EXPECT_DOUBLE_EQ(distance, 5.0);
    // A null point answers 1 just as equal points do, so a caller cannot tell the two apart by the
    // result.
    EXPECT_EQ(distance2P(nullptr, c, &distance), 1);
}

}  // namespace
}  // namespace guideline::testing
