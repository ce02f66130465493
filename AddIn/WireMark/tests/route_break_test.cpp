// The route line under a mark: cut at the mark's outline, kept whole on the recovery layer with
// its former layer, and given back.
#include "AddIn/WireMark/placement/route_break.h"

#include "AddIn/WireMark/tests/placement_fixture.h"

#include "host/db/entities/circle.h"

#include <tuple>

namespace {

using wiremark_test::PlacementFixture;

// Square makes cutters that never enter a drawing, while Lines reads back the block behind the
// wire's reference, so the expected x values are the block's own and not the drawing's.
class RouteBreakTest : public PlacementFixture {
protected:
    // A square outline of side 2 x half about the centre (world coordinates).
    static std::vector<std::unique_ptr<host::Entity>> Square(host::Point3d c, double half)
    {
        const host::Point3d corners[] = {{c.x - half, c.y - half, 0},
                                         {c.x + half, c.y - half, 0},
                                         {c.x + half, c.y + half, 0},
                                         {c.x - half, c.y + half, 0}};
        std::vector<std::unique_ptr<host::Entity>> outline;
        // The remainder closes the outline: side 3 runs from corner 3 back to corner 0.
        for (int i = 0; i < 4; ++i)
            outline.push_back(std::make_unique<host::Line>(corners[i], corners[(i + 1) % 4]));
        return outline;
    }
    // The piece's lines as (layer, start x, end x), in block order, erased ones left out.
    std::vector<std::tuple<std::wstring, double, double>> Lines(host::ObjectId piece)
    {
        std::vector<std::tuple<std::wstring, double, double>> lines;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id))
                lines.emplace_back(line->Layer(), line->Start().x, line->End().x);
        return lines;
    }
};

TEST_F(RouteBreakTest, TheLineIsCutAtTheOutlineAndGivenBackWhole)
{
    // The block's origin lies at the wire's start, so world 1000 to 3000 reads as 0 to 2000 in the
    // rows below.
    const host::ObjectId wire = Wire({1000, 0, 0}, {3000, 0, 0});
    ASSERT_TRUE(wiremark::BreakRouteUnderMark(Square({1500, 0, 0}, 100), wire));
    using Row = std::tuple<std::wstring, double, double>;
    // The square spans world x 1400 to 1600, which is 400 to 600 in the block. The whole line
    // comes first on the recovery layer, and the two remaining pieces take its former layer; the
    // comparison depends on this order.
    EXPECT_EQ(Lines(wire),
              (std::vector<Row>{{KXPRIMARY_LAYER, 0, 2000}, {L"0", 0, 400}, {L"0", 600, 2000}}));
    EXPECT_FALSE(wiremark::BreakRouteUnderMark(Square({1500, 900, 0}, 100), wire))
        << "an outline beside the line cuts nothing";

    // Giving back removes both pieces and returns the kept line to layer 0; with no kept line
    // left, a second call reports false.
    ASSERT_TRUE(wiremark::RestoreBrokenRoute(wire));
    EXPECT_EQ(Lines(wire), (std::vector<Row>{{L"0", 0, 2000}}));
    EXPECT_FALSE(wiremark::RestoreBrokenRoute(wire)) << "nothing left to give back";
}

TEST_F(RouteBreakTest, ALegendSampleLineGivesWayToACircleOutline)
{
    std::vector<std::unique_ptr<host::Entity>> outline;
    // A radius of 10 about x 50 meets the sample line at x 40 and 60, the two ends checked below.
    outline.push_back(
        std::make_unique<host::Circle>(host::Point3d(50, 0, 0), host::Vector3d(0, 0, 1), 10.0));
    std::vector<std::unique_ptr<host::Entity>> lines;
    lines.push_back(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 0, 0)));
    std::vector<std::unique_ptr<host::Entity>> pieces;
    ASSERT_TRUE(wiremark::ClipLinesBySymbol(outline, lines, pieces));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(host::Cast<host::Line>(pieces[0].get())->End().IsEqualTo({40, 0, 0}));
    EXPECT_TRUE(host::Cast<host::Line>(pieces[1].get())->Start().IsEqualTo({60, 0, 0}));
    pieces.clear();
    EXPECT_FALSE(wiremark::ClipLinesBySymbol({}, lines, pieces)) << "no outline, no cut";
}

}  // namespace
