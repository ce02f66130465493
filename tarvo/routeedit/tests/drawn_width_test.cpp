// The width a route piece is drawn at, read from its side lines: a double-line outline whole or
// broken, turned, and pieces without side lines off the axis.
#include "tarvo/routeedit/edit/rebuild/drawn_width.h"

#include "tarvo/app/tests/hide_fixture.h"

#include "kxcomn/data/layer_names.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using Segment = std::pair<host::Point3d, host::Point3d>;

class DrawnWidthTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        for (const std::wstring& layer : {KXCENTERLINE_LAYER, KXHIDEMARK_LAYER, KXPRIMARY_LAYER})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
    }
    // A piece from a to b at the origin, its lines on PIPE and the extra lines on their layers.
    host::ObjectId PieceWith(const host::Point3d& a, const host::Point3d& b,
                             std::vector<Segment> lines,
                             const std::vector<std::pair<std::wstring, Segment>>& extra = {})
    {
        HidePartSpec spec;
        spec.name = L"RTM-P";
        spec.lines = std::move(lines);
        spec.connects = {a, b};
        spec.lengths = spec.connects;
        const host::ObjectId part = Part(spec);
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto record = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        for (const auto& [layer, line] : extra) {
            auto added = std::make_unique<host::Line>(line.first, line.second);
            (void)added->SetLayer(layer);
            EXPECT_TRUE(record->AppendEntity(std::move(added)));
        }
        return part;
    }
};

TEST_F(DrawnWidthTest, ADoubleLinePieceIsAsWideAsItsOutlineWholeBrokenOrTurned)
{
    const double h = 38.15;  // a 65A steel pipe: outside diameter 76.3
    const host::ObjectId whole =
        PieceWith({0, 0, 0}, {1000, 0, 0}, {{{0, h, 0}, {1000, h, 0}}, {{0, -h, 0}, {1000, -h, 0}}});
    EXPECT_NEAR(GetPartDrawnWidth(whole), 2 * h, 1e-9);

    // Cut under a crossing: the body lines broken, the whole ones on the recover layer, a centre
    // line and slanted marks, none of which widen it.
    const host::ObjectId broken = PieceWith(
        {0, 0, 0}, {1000, 0, 0},
        {{{0, h, 0}, {400, h, 0}}, {{600, h, 0}, {1000, h, 0}}, {{0, -h, 0}, {400, -h, 0}},
         {{600, -h, 0}, {1000, -h, 0}}},
        {{KXPRIMARY_LAYER, {{0, 200, 0}, {1000, 200, 0}}},
         {KXCENTERLINE_LAYER, {{0, -300, 0}, {1000, -300, 0}}},
         {KXHIDEMARK_LAYER, {{390, -60, 0}, {410, 60, 0}}}});
    EXPECT_NEAR(GetPartDrawnWidth(broken), 2 * h, 1e-9);

    const host::ObjectId upright =
        PieceWith({100, 0, 0}, {100, 1000, 0},
                  {{{100 - h, 0, 0}, {100 - h, 1000, 0}}, {{100 + h, 0, 0}, {100 + h, 1000, 0}}});
    EXPECT_NEAR(GetPartDrawnWidth(upright), 2 * h, 1e-9);
}

TEST_F(DrawnWidthTest, APieceWithoutSideLinesOffItsAxisHasNoDrawnWidth)
{
    // A single line on the axis, with a fine line beside it.
    EXPECT_EQ(GetPartDrawnWidth(Piece({0, 0, 0}, {1000, 0, 0}, L"2500")), 0.0);
    // Only lines across the axis.
    EXPECT_EQ(GetPartDrawnWidth(PieceWith({0, 0, 0}, {1000, 0, 0},
                                          {{{0, -30, 0}, {0, 30, 0}}, {{1000, -30, 0}, {1000, 30, 0}}})),
              0.0);
    // No connection points to take the axis from.
    HidePartSpec spec;
    spec.lines = {{{0, 30, 0}, {1000, 30, 0}}, {{0, -30, 0}, {1000, -30, 0}}};
    EXPECT_EQ(GetPartDrawnWidth(Part(spec)), 0.0);
    EXPECT_EQ(GetPartDrawnWidth(host::ObjectId()), 0.0);
}

}  // namespace
}  // namespace tarvo::testing
