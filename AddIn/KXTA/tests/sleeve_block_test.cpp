// The sleeve block: its outline along and across the beam (lengthened for an oblique crossing,
// never for a route into the lower half-plane), the cross of rectangular pieces, the hatches by
// shape and by whether penetration is allowed, and its KX_ATTR from the template.
#include "AddIn/KXTA/sleeves/sleeve_block.h"

#include "AddIn/KXTA/records/main_plugin_queries.h"
#include "AddIn/KXTA/tests/sleeve_reading.h"
#include "AddIn/KXTA/tests/ta_main_plugin_fixture.h"
#include "kxcomn/data/part_blocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The column order is section, item name, attribute id, value and the rest. A sleeve's KX_ATTR
// item is the row from the id onward without the closing bar, so the S120 row yields
// S120|100|6|1|99|1. The attribute test reads items by index, which makes the row order count:
// S120 is item 0, SLV2 item 2 and SLV4 item 4.
constexpr wchar_t kSleeveTemplate[] =
    L"# 区分|項目|属性ID|値|以下 属性項目の残り|\r\n"
    L"SLEEVE|寸法|S120|100|6|1|99|1|\r\n"
    L"SLEEVE|用途|SLV1|P|4|1|99|1|\r\n"
    L"SLEEVE|種類|SLV2|1|2|1|99|1|\r\n"
    L"SLEEVE|躯体厚|SLV3|0|6|1|99|1|\r\n"
    L"SLEEVE|角度|SLV4|0|6|1|99|1|\r\n"
    L"SLEEVE|下端高さ|S401|0|6|1|99|1|\r\n";

class KxtaSleeveBlockTest : public kxta_test::TaMainPlugInFixture {
protected:
    void SetUp() override
    {
        TaMainPlugInFixture::SetUp();
        WriteTable(L"スリーブ.csv", kSleeveTemplate);
        // The hatch scale is derived from this value: 100 x 0.25 gives the 25 expected of each
        // hatch.
        KxComn_SetScale(100);  // the drawing at 1/100
    }
    // A beam along the x axis, 300 wide, edge 1 on y = 150 and edge 2 on y = -150.
    static kxta::BeamInfo BeamAlongX()
    {
        kxta::BeamInfo beam;
        beam.width = 300;
        beam.depth = 700;
        // With 1 the corners are expected on both edge lines. The test of a beam with only edge
        // one sets 0, and then the width alone decides the extent across.
        beam.edgeKind = 1;
        beam.edge1Start = {0, 150, 0};
        beam.edge1End = {6000, 150, 0};
        beam.edge2Start = {0, -150, 0};
        beam.edge2End = {6000, -150, 0};
        return beam;
    }
    // A piece through (3000, 0) in the direction.
    static kxta::RoutePieceInfo PieceAt(int shapeKind, double direction, double size = 150)
    {
        // The piece is 2000 long at z 2800 with its middle on the beam's centre line. For pi/2 it
        // runs from (3000, -1000) to (3000, 1000), straight across the beam.
        kxta::RoutePieceInfo piece;
        piece.shapeKind = shapeKind;
        piece.start = {3000 - 1000 * std::cos(direction), -1000 * std::sin(direction), 2800};
        piece.end = {3000 + 1000 * std::cos(direction), 1000 * std::sin(direction), 2800};
        piece.sleeveSizeX = size;
        piece.sleeveSizeY = size;
        return piece;
    }
    static kxta::SleeveRecord RecordOf(int type, double x, double y)
    {
        kxta::SleeveRecord sleeve;
        sleeve.sleeveType = type;
        sleeve.sizeX = x;
        sleeve.sizeY = y;
        sleeve.beamWidth = 300;
        sleeve.usageSymbol = L"P";
        return sleeve;
    }
};

// Draws one sleeve per case and reads its block back. The pieces all cross the beam at a right
// angle, so the extents are the same for each shape and only the lines and hatches differ.
TEST_F(KxtaSleeveBlockTest, EntitiesByShapeAndResult)
{
    ASSERT_DOUBLE_EQ(kxta::GetScale(), 100);
    struct Case {
        int shapeKind;
        bool filled;
        std::size_t lines;
        std::vector<std::wstring> patterns;
        std::size_t hatchVertices;
    };
    // Four lines are the outline alone, eight are the outline and the four lines of the cross. A
    // filled rectangular piece has two SOLID hatches of three vertices each and an open one has
    // none, while a pipe has one four-cornered hatch either way, ANSI31 when open.
    const Case cases[] = {
        {kxta::shape::kPipe, false, 4, {L"ANSI31"}, 4},
        {kxta::shape::kPipe, true, 4, {L"SOLID"}, 4},
        {kxta::shape::kRoundDuct, true, 4, {L"SOLID"}, 4},
        {kxta::shape::kRectDuct, true, 8, {L"SOLID", L"SOLID"}, 3},
        {kxta::shape::kRectDuct, false, 8, {}, 0},
        {kxta::shape::kRack, true, 8, {L"SOLID", L"SOLID"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shapeKind << (c.filled ? " filled" : " open"));
        const kxta::RoutePieceInfo piece = PieceAt(c.shapeKind, std::numbers::pi / 2);
        host::ObjectId id;
        ASSERT_TRUE(kxta::CreateSleeve(piece, BeamAlongX(), c.filled, {3000, 0, 0}, 0.0, 150,
                                       std::numbers::pi / 2, RecordOf(1, 150, 150), id));
        // The lines are in block coordinates relative to the insertion point. That is why the
        // position is x 3000 while the extents below run from -75 to 75.
        const kxta_test::BlockContents block = kxta_test::ContentsOf(id);
        EXPECT_EQ(block.layer, L"_KX_Sleeve");
        EXPECT_DOUBLE_EQ(block.position.x, 3000);
        EXPECT_EQ(block.lines.size(), c.lines);
        // This has to stop the test on a mismatch, because the loop below indexes the hatches by
        // the expected count.
        ASSERT_EQ(block.hatches.size(), c.patterns.size());
        for (std::size_t i = 0; i < c.patterns.size(); ++i) {
            EXPECT_EQ(block.hatches[i].pattern, c.patterns[i]);
            EXPECT_DOUBLE_EQ(block.hatches[i].scale, 25) << "drawing scale x 0.25";
            EXPECT_EQ(block.hatches[i].loops, 1);
            EXPECT_EQ(block.hatches[i].vertices, c.hatchVertices);
        }
        for (const std::wstring& layer : block.layers)
            EXPECT_EQ(layer, L"_KX_Sleeve");
        // 150 along the beam, 300 across it, centred on the sleeve point.
        EXPECT_NEAR(block.MinX(), -75, 1e-9);
        EXPECT_NEAR(block.MaxX(), 75, 1e-9);
        EXPECT_NEAR(block.MinY(), -150, 1e-9);
        EXPECT_NEAR(block.MaxY(), 150, 1e-9);
        if (c.lines == 8)
            for (std::size_t i = 4; i < 8; ++i)
                EXPECT_NEAR(block.lines[i].second.DistanceTo({0, 0, 0}), 0, 1e-9)
                    << "the cross runs to the sleeve point";
    }
}

// Checks the length along the beam twice per direction: on the corners SleeveCorners computes and
// on the first line that CreateSleeve draws from the same input.
TEST_F(KxtaSleeveBlockTest, LengthAlongTheBeamByRouteDirection)
{
    struct Case {
        double direction;
        double along;
    };
    const double pi = std::numbers::pi;
    // The length is size / sin(direction) while the sine is positive: at pi / 4 this is 150 /
    // 0.7071, about 212.13. For 5 pi / 4 the sine is negative and the plain 150 is kept.
    const Case cases[] = {
        {pi / 2, 150},
        {pi / 4, 150 / std::sin(pi / 4)},  // oblique: lengthened along the beam
        {3 * pi / 4, 150 / std::sin(3 * pi / 4)},
        {3 * pi / 2, 150},  // into the lower half-plane: not lengthened
        {7 * pi / 4, 150},
        {5 * pi / 4, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        host::ObjectId id;
        ASSERT_TRUE(kxta::CreateSleeve(PieceAt(kxta::shape::kPipe, c.direction), BeamAlongX(),
                                       false, {3000, 0, 0}, 0.0, 150, 0.0, RecordOf(1, 150, 150),
                                       id));
        // Corners 0 and 1 lie on edge 1 at y 150, corners 2 and 3 on edge 2 at y -150. The drawn
        // outline starts with the side from corner 0 to corner 1.
        const auto corners = kxta::SleeveCorners(PieceAt(kxta::shape::kPipe, c.direction),
                                                 BeamAlongX(), {3000, 0, 0}, 0.0, 150);
        // Each side's two corners lie on its edge, the along-length apart.
        EXPECT_NEAR(corners[0].DistanceTo(corners[1]), c.along, 1e-9);
        EXPECT_NEAR(corners[2].DistanceTo(corners[3]), c.along, 1e-9);
        EXPECT_NEAR(corners[0].y, 150, 1e-9);
        EXPECT_NEAR(corners[3].y, -150, 1e-9);
        const kxta_test::BlockContents block = kxta_test::ContentsOf(id);
        EXPECT_NEAR(block.lines[0].first.DistanceTo(block.lines[0].second), c.along, 1e-9);
    }
}

TEST_F(KxtaSleeveBlockTest, ARisersSleeveSpansTheBeamAtItsFoot)
{
    kxta::RoutePieceInfo riser = PieceAt(kxta::shape::kPipe, 0.0);
    // Start and end coincide, so the piece has no direction in plan to lengthen the sleeve by. Its
    // foot is 20 off the centre line, yet the corners must still reach both edges at y 150 and y
    // -150.
    riser.start = riser.end = {3000, 20, 3500};
    const auto c = kxta::SleeveCorners(riser, BeamAlongX(), {3000, 20, 3500}, 0.0, 150);
    EXPECT_NEAR(c[0].DistanceTo(c[1]), 150, 1e-9) << "the sleeve size along the beam";
    EXPECT_NEAR(c[0].y, 150, 1e-9);
    EXPECT_NEAR(c[2].y, -150, 1e-9) << "across the whole beam";
    EXPECT_NEAR((c[0].x + c[1].x) / 2, 3000, 1e-9);
}

TEST_F(KxtaSleeveBlockTest, BeamWithOnlyEdgeOneGetsARectangleOnThePoint)
{
    kxta::BeamInfo beam = BeamAlongX();
    // Both edges are still filled in from BeamAlongX, but with kind 0 the rectangle must follow
    // the width of 400 and the beam angle instead. The oblique route at pi / 4 does not lengthen
    // it: the side stays 150.
    beam.edgeKind = 0;
    beam.width = 400;
    const double b = std::numbers::pi / 6;
    const auto c = kxta::SleeveCorners(PieceAt(kxta::shape::kPipe, std::numbers::pi / 4), beam,
                                       {100, 200, 0}, b, 150);
    // 2h = 150 along the beam angle, the beam width across.
    EXPECT_NEAR(c[0].DistanceTo(c[1]), 150, 1e-9);
    EXPECT_NEAR(c[0].DistanceTo(c[2]), 400, 1e-9);
    EXPECT_NEAR(std::atan2(c[0].y - c[1].y, c[0].x - c[1].x), b, 1e-9);
    // Corner 2 lies across from corner 0, which makes 0 and 3 a diagonal, and its middle is the
    // centre of the rectangle.
    const host::Point3d middle{(c[0].x + c[3].x) / 2, (c[0].y + c[3].y) / 2, 0};
    EXPECT_NEAR(middle.DistanceTo({100, 200, 0}), 0, 1e-9);
}

TEST_F(KxtaSleeveBlockTest, AttributesFromTheTemplateWithTheRouteAngle)
{
    struct Case {
        int type;
        double x, y;
        const wchar_t* s120;
    };
    // Type 4 writes both sizes into S120, types 1 and 3 only the first. Odd types are drawn with a
    // pipe, even ones with a rectangular duct, and types above 2 are filled.
    for (const Case& c :
         {Case{4, 400, 300, L"S120|400x300|6|1|99|1"}, Case{1, 100, 100, L"S120|100|6|1|99|1"},
          Case{3, 100, 100, L"S120|100|6|1|99|1"}}) {
        SCOPED_TRACE(c.type);
        kxta::SleeveRecord sleeve = RecordOf(c.type, c.x, c.y);
        // The record's angle differs from the route angle of 1.5 passed below, so SLV4 shows which
        // of the two was written.
        sleeve.angle = 0.25;
        host::ObjectId id;
        ASSERT_TRUE(kxta::CreateSleeve(
            PieceAt(c.type % 2 ? kxta::shape::kPipe : kxta::shape::kRectDuct, std::numbers::pi / 2),
            BeamAlongX(), c.type > 2, {3000, 0, 0}, 0.0, c.x, 1.5, sleeve, id));
        const host::StringList items = kxta_test::KxAttrOf(id);
        ASSERT_EQ(items.size(), 6u);
        EXPECT_EQ(items[0], c.s120);
        EXPECT_EQ(items[2], L"SLV2|" + std::to_wstring(c.type) + L"|2|1|99|1");
        EXPECT_EQ(items[4], L"SLV4|1.500000|6|1|99|1") << "the route angle";
        EXPECT_DOUBLE_EQ(sleeve.angle, 0.25) << "the caller's record is kept";
    }
}

TEST_F(KxtaSleeveBlockTest, WithoutTemplateTheSleeveStaysUnattributed)
{
    // SetUp has just written this table, so it has to be removed again before the sleeve is
    // created.
    std::filesystem::remove(TaFolder() / host::ToPath(L"スリーブ.csv"));
    host::ObjectId id;
    EXPECT_FALSE(kxta::CreateSleeve(PieceAt(kxta::shape::kPipe, std::numbers::pi / 2), BeamAlongX(),
                                    false, {3000, 0, 0}, 0.0, 150, 0.0, RecordOf(1, 150, 150), id));
    // The false result speaks of the attributes only: the block is already in the drawing and its
    // id is handed back.
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(kxta_test::ContentsOf(id).lines.size(), 4u);
    EXPECT_TRUE(kxta_test::KxAttrOf(id).empty());
}

}  // namespace
