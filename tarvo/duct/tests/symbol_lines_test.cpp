// The lines of the small route symbols from their frame of points.
#include "tarvo/duct/symbols/symbol_lines.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/app/tests/new_drawing_fixture.h"

#include "host/db/color.h"
#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tarvo::testing {
namespace {

using host::Point3d;

// The frame of a 200 by 200 symbol about (1000, 500).
const std::array<Point3d, kSymbolFramePoints> kFrame{{
    {1000, 500, 0},  // P0 centre
    {900, 600, 0},   // P1 left-top
    {900, 500, 0},   // P2 left-middle
    {900, 400, 0},   // P3 left-bottom
    {1100, 600, 0},  // P4 right-top
    {1100, 500, 0},  // P5 right-middle
    {1100, 400, 0},  // P6 right-bottom
    {1000, 600, 0},  // P7 middle-top
    {1000, 500, 0},  // P8 centre
    {1000, 400, 0},  // P9 middle-bottom
}};

// The fixture adds no state to NewDrawingTest. The tests build their lines on the stack and pass
// them by reference, so a case sees just what DuctCore_SetSymbolLine and its relatives wrote to
// that one line.
class SymbolLines : public NewDrawingTest {};

TEST_F(SymbolLines, TheFourSymbolLinesJoinTheirFramePointsInByBlockStyle)
{
    // The members from and to are positions in kFrame, so 7 and 9 mean P7 and P9.
    struct Case {
        int index;
        int from, to;
    };
    // On the frame used here index 0 is the vertical middle line from (1000, 600) to (1000, 400),
    // 1 the top edge, 2 the bottom edge and 3 the horizontal middle line from (900, 500) to (1100,
    // 500).
    const Case cases[] = {{0, 7, 9}, {1, 1, 4}, {2, 3, 6}, {3, 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The line starts with foreign end points, colour, weight and linetype, so the checks
        // below hold only if the call replaces each of them.
        host::Line line({0, 0, 0}, {1, 1, 0});
        (void)line.SetColorIndex(3);
        (void)line.SetLineWeight(host::LineWeight::W050);
        (void)line.SetLinetype(L"Continuous");
        EXPECT_EQ(DuctCore_SetSymbolLine(c.index, line, kFrame, L"DUCT"), 0);
        EXPECT_TRUE(line.Start().IsEqualTo(kFrame[static_cast<std::size_t>(c.from)]));
        EXPECT_TRUE(line.End().IsEqualTo(kFrame[static_cast<std::size_t>(c.to)]));
        EXPECT_EQ(line.Layer(), L"DUCT");
        // Colour index 0 stands for ByBlock, matching the weight and linetype checks that follow:
        // the line takes its look from the block reference that shows it.
        EXPECT_EQ(line.ColorIndex(), 0);
        EXPECT_EQ(line.GetLineWeight(), host::LineWeight::ByBlock);
        EXPECT_EQ(line.Linetype(), L"ByBlock");
    }
    // Without a layer name the line keeps its layer; another index leaves the line as it is.
    host::Line line({0, 0, 0}, {1, 1, 0});
    (void)line.SetColorIndex(3);
    EXPECT_EQ(DuctCore_SetSymbolLine(0, line, kFrame, L""), 0);
    EXPECT_EQ(line.Layer(), L"0");
    host::Line other({0, 0, 0}, {1, 1, 0});
    (void)other.SetColorIndex(3);
    // Index 4 is the first past the four lines. The call still returns 0, so the result does not
    // tell a caller whether the line was set.
    EXPECT_EQ(DuctCore_SetSymbolLine(4, other, kFrame, L"DUCT"), 0);
    EXPECT_TRUE(other.End().IsEqualTo(Point3d(1, 1, 0)));
    EXPECT_EQ(other.ColorIndex(), 3);
    EXPECT_EQ(other.Layer(), L"0");
}

TEST_F(SymbolLines, HiddenEdgesLieOnTheHideLayerAndSurplusLinesCollapseOntoTheCentre)
{
    struct Case {
        int index;
        int from, to;
        std::wstring layer;
    };
    // Indices 0 to 3 are the top, bottom, left and right edges of the frame. Indices 5 and -1 name
    // no edge: both ends go to P0, which leaves a line of zero length on the KXSHELTER_LAYER.
    const Case cases[] = {
        {0, 1, 4, KXHIDE_LAYER}, {1, 3, 6, KXHIDE_LAYER},    {2, 1, 3, KXHIDE_LAYER},
        {3, 4, 6, KXHIDE_LAYER}, {5, 0, 0, KXSHELTER_LAYER}, {-1, 0, 0, KXSHELTER_LAYER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        host::Line line({0, 0, 0}, {1, 1, 0});
        (void)line.SetLineWeight(host::LineWeight::W050);
        EXPECT_EQ(DuctCore_SetSymbolHiddenLine(c.index, line, kFrame), 0);
        EXPECT_TRUE(line.Start().IsEqualTo(kFrame[static_cast<std::size_t>(c.from)]));
        EXPECT_TRUE(line.End().IsEqualTo(kFrame[static_cast<std::size_t>(c.to)]));
        EXPECT_EQ(line.Layer(), c.layer);
        // The weight is W000 for edges and collapsed lines alike, where the visible symbol lines
        // get ByBlock.
        EXPECT_EQ(line.GetLineWeight(), host::LineWeight::W000);
    }
    // A frame too short for the edges is refused, the line left as it is.
    host::Line line({0, 0, 0}, {1, 1, 0});
    // The first six points are P0 to P5. The edge of index 0 needs only P1 and P4, which are both
    // present, yet the line stays untouched: the length of the frame decides, not the points that
    // the index would use. Here too the result is 0.
    EXPECT_EQ(DuctCore_SetSymbolHiddenLine(0, line, std::span(kFrame).first(6)), 0);
    EXPECT_TRUE(line.End().IsEqualTo(Point3d(1, 1, 0)));
    EXPECT_EQ(line.Layer(), L"0");
}

TEST_F(SymbolLines, LineByKindJoinsItsPointsOrCollapses)
{
    // The x value of a point is its number in the table below: p[0] is point 1 at x = 1 and p[6]
    // is point 7 at x = 7.
    const Point3d p[7] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0},
                          {5, 0, 0}, {6, 0, 0}, {7, 0, 0}};
    const Point3d collapse(50, 60, 0);
    const struct {
        const char* what;
        // For kinds 3 and 4 the arm count decides whether the line is shown. Kind 3 joins points 4
        // and 5 with one or two arms and collapses with none or three; kind 4 joins 6 and 7 with
        // four or five arms and collapses with six. Kind 0 joins its points with three arms here
        // and is called with none at the end of the test.
        int kind, armCount;
        int from, to;  // 0: collapsed
    } cases[] = {
        {"kind 0", 0, 3, 1, 2},       {"kind 1", 1, 3, 1, 3},
        {"kind 2", 2, 0, 2, 3},       {"kind 3, two arms", 3, 2, 4, 5},
        {"kind 4, five arms", 4, 5, 6, 7}, {"kind 3, one arm", 3, 1, 4, 5},
        {"kind 4, four arms", 4, 4, 6, 7}, {"kind 3, three arms", 3, 3, 0, 0},
        {"kind 4, six arms", 4, 6, 0, 0},  {"kind 3, no arms", 3, 0, 0, 0},
        {"kind 5", 5, 2, 0, 0},       {"kind -1", -1, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::Line line({0, 0, 0}, {1, 1, 0});
        (void)line.SetColorIndex(3);
        (void)line.SetLineWeight(host::LineWeight::W050);
        DuctCore_SetLineByKind(c.kind, line, c.armCount, collapse, p[0], p[1], p[2], p[3], p[4],
                               p[5], p[6], 0, L"DUCT");
        if (c.from == 0) {
            EXPECT_TRUE(line.Start().IsEqualTo(collapse));
            EXPECT_TRUE(line.End().IsEqualTo(collapse));
            EXPECT_EQ(line.Layer(), std::wstring(KXSHELTER_LAYER));
            EXPECT_EQ(line.GetLineWeight(), host::LineWeight::W000);
            // A collapsed case has no point pair. Going on would index p with 0 - 1, before the
            // start of the array.
            continue;
        }
        EXPECT_TRUE(line.Start().IsEqualTo(p[c.from - 1]));
        EXPECT_TRUE(line.End().IsEqualTo(p[c.to - 1]));
        EXPECT_EQ(line.Layer(), L"DUCT");
        EXPECT_EQ(line.ColorIndex(), 0);
        EXPECT_EQ(line.GetLineWeight(), host::LineWeight::ByBlock);
        EXPECT_EQ(line.Linetype(), L"ByBlock");
    }
    // Without a layer the line keeps its own.
    host::Line line({0, 0, 0}, {1, 1, 0});
    (void)line.SetLayer(L"KEEP");
    // With no layer given, KEEP must survive the call, just as the empty name in the first test
    // left layer 0 in place.
    DuctCore_SetLineByKind(0, line, 0, collapse, p[0], p[1], p[2], p[3], p[4], p[5], p[6], 0, {});
    EXPECT_EQ(line.Layer(), L"KEEP");
}

}  // namespace
}  // namespace tarvo::testing
