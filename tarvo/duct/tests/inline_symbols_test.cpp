// The single-line reducer, transition, offset and joint symbols.
#include "tarvo/duct/symbols/inline_symbols.h"

#include "symbol_block_fixture.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/symbols/single_line_values.h"

namespace tarvo::testing {
namespace {

using Kind = DrawnEntity::Kind;

struct Segment {
    double x1, y1, x2, y2;
};

// The equal count together with a hit for each expected line rules out extra lines, as long as
// expected holds no duplicates. An empty list requires that nothing is visible.
void ExpectLines(const std::vector<DrawnEntity>& visible, const std::vector<Segment>& expected)
{
    EXPECT_EQ(visible.size(), expected.size());
    for (const Segment& s : expected) {
        SCOPED_TRACE(::testing::Message() << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", "
                                          << s.y2 << ")");
        EXPECT_TRUE(HasLine(visible, s.x1, s.y1, s.x2, s.y2));
    }
    for (const DrawnEntity& e : visible) {
        EXPECT_EQ(e.props, Props::ByBlock);
        // Zero-length lines count as a failure: a shape whose points collapse has to leave its
        // lines out.
        EXPECT_GT(e.a.DistanceTo(e.b), 0.0);
    }
}

class InlineSymbolsTest : public SymbolBlockTest {};

TEST_F(InlineSymbolsTest, ReducerByKindAndNarrowing)
{
    // About 69.282. The base is 160 tall and the apex 138.564 away from it, which makes an
    // equilateral triangle of side 160, centred on x = 0 for kinds 0 and 3.
    const double h = 138.564064606 / 2;  // half L1
    struct Case {
        const char* what;
        int notNarrowing, kind;
        double directionDeg;
        std::vector<Segment> lines;
        double end1X, end1Y, end2X, end2Y;
        // True in the rows that are not narrowing. The point on the -x side of the unturned symbol
        // is drawn first, and that is the apex there but the base or bar side when narrowing.
        bool endTwoFirst;  // connection point order
    };
    // In each row end1 is on the base or bar side and end2 at the apex. Kind 1 runs from the bar
    // at -60 to the apex at 90, with the base at 90 - 138.564 = -48.564; kind 2 runs from -75 to
    // 75, with the base at -75 + 138.564 = 63.564. Both are 150 long, and the stem fills the
    // 11.436 between base and bar.
    const Case cases[] = {
        {"kind 0, not narrowing: apex on -x", 1, 0, 0,
         {{h, 80, h, -80}, {h, 80, -h, 0}, {h, -80, -h, 0}}, h, 0, -h, 0, true},
        {"kind 3 draws the kind 0 triangle", 1, 3, 0,
         {{h, 80, h, -80}, {h, 80, -h, 0}, {h, -80, -h, 0}}, h, 0, -h, 0, true},
        {"kind 0, narrowing: apex on +x", 0, 0, 0,
         {{-h, 80, -h, -80}, {-h, 80, h, 0}, {-h, -80, h, 0}}, -h, 0, h, 0, false},
        {"kind 1, narrowing: stem and bar", 0, 1, 0,
         {{-48.564064606, 80, -48.564064606, -80},
          {-48.564064606, 80, 90, 0},
          {-48.564064606, -80, 90, 0},
          {-48.564064606, 0, -60, 0},
          {-60, 60, -60, -60}},
         -60, 0, 90, 0, false},
        {"kind 2, not narrowing", 1, 2, 0,
         {{63.564064606, 80, 63.564064606, -80},
          {63.564064606, 80, -75, 0},
          {63.564064606, -80, -75, 0},
          {63.564064606, 0, 75, 0},
          {75, 60, 75, -60}},
         75, 0, -75, 0, true},
        {"kind 0 turned a quarter", 1, 0, 90,
         {{-80, h, 80, h}, {-80, h, 0, -h}, {80, h, 0, -h}}, 0, h, 0, -h, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh block, so lines of an earlier case do not count. The macro is
        // needed because a failed ASSERT inside a helper returns from the helper alone.
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        // Seeded with a value that no row expects, so an end point left unwritten fails below.
        host::Point3d end1(9, 9, 9), end2(9, 9, 9);
        DrawInto([&](host::BlockRecord& block) {
            EXPECT_EQ(DuctCore_DrawHopperSymbol(block, 1, 0, 0, c.notNarrowing, c.directionDeg,
                                                end1, end2, c.kind),
                      0);
        });
        ExpectLines(OnLayer(L"0"), c.lines);
        EXPECT_TRUE(Near(end1, c.end1X, c.end1Y, 1e-6));
        EXPECT_TRUE(Near(end2, c.end2X, c.end2Y, 1e-6));
        const auto points = OnLayer(KXCONECT_LAYER);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_TRUE(points[0].a.IsEqualTo(c.endTwoFirst ? end2 : end1));
        EXPECT_TRUE(points[1].a.IsEqualTo(c.endTwoFirst ? end1 : end2));
    }
}

TEST_F(InlineSymbolsTest, ReducerSizesOfTheOtherSet)
{
    // The drawer gets no sizes as arguments: it uses the set that DuctCore_SetReducerSymbolSizes
    // last chose from the flag, so that call has to come between setting the flag and drawing.
    // Here the triangle shrinks to a base of 12 and a length of 14, with the same arguments that
    // gave 160 and 138.564 above.
    Settings().ormundCustomer = true;
    EXPECT_EQ(DuctCore_SetReducerSymbolSizes(), 6);
    host::Point3d end1, end2;
    DrawInto([&](host::BlockRecord& block) {
        DuctCore_DrawHopperSymbol(block, 1, 0, 0, 1, 0, end1, end2, 0);
    });
    ExpectLines(OnLayer(L"0"), {{7, 6, 7, -6}, {7, 6, -7, 0}, {7, -6, -7, 0}});
    // Choosing again puts the shared sizes back to the usual set; the return value changes with
    // the set, from 6 to 100.
    Settings().ormundCustomer = false;
    EXPECT_EQ(DuctCore_SetReducerSymbolSizes(), 100);
    EXPECT_DOUBLE_EQ(DuctCore_GetReducerSymbolSizes().bigEnd, 160);
    EXPECT_DOUBLE_EQ(DuctCore_GetReducerSymbolSizes().transitionSecondEnd, 100);
}

TEST_F(InlineSymbolsTest, TransitionKindsAndAKindWithoutShape)
{
    const std::vector<Segment> sides = {
        {-100, 100, -100, -100}, {100, 50, 100, -50}, {-100, 100, 100, 50}, {-100, -100, 100, -50}};
    auto with = [&](std::vector<Segment> extra) {
        std::vector<Segment> all = sides;
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    };
    const std::vector<Segment> fromFirst = with({{-100, 0, 100, 50}, {-100, 0, 100, -50}});
    const std::vector<Segment> fromSecond = with({{100, 0, -100, 100}, {100, 0, -100, -100}});
    struct Case {
        int kind;
        std::vector<Segment> lines;
        double end2X;
    };
    // Kinds 0 and 2 share one pair of diagonals, 1 and 3 the other. For 5 and -1 the call still
    // returns 0 and adds its two connection points, but nothing is visible and end2 falls onto
    // end1 at (-100, 0).
    const Case cases[] = {{0, fromFirst, 100}, {2, fromFirst, 100}, {1, fromSecond, 100},
                          {3, fromSecond, 100}, {5, {}, -100}, {-1, {}, -100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        host::Point3d end1(9, 9, 9), end2(9, 9, 9);
        DrawInto([&](host::BlockRecord& block) {
            EXPECT_EQ(DuctCore_DrawTransitionSymbol(block, 1, 0, 0, c.kind, 0, end1, end2), 0);
        });
        ExpectLines(OnLayer(L"0"), c.lines);
        EXPECT_TRUE(Near(end1, -100, 0));
        EXPECT_TRUE(Near(end2, c.end2X, 0));
        EXPECT_EQ(OnLayer(KXCONECT_LAYER).size(), 2u);
    }
}

TEST_F(InlineSymbolsTest, OffsetStartsAtMinus75UnlessStraightZeroWithLayoutOneOrTwo)
{
    struct Case {
        const char* what;
        int straight, layout;
        // The x where the line starts: -75 centres the 150 long line on the origin, 75 makes it
        // run from 75 to 225.
        double d;
    };
    const Case cases[] = {{"the callers' layout 3", 0, 3, -75},
                          {"straight, layout 1", 1, 1, -75},
                          {"not straight, layout 1", 0, 1, 75},
                          {"not straight, layout 2", 0, 2, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        host::Point3d end1, end2;
        DrawInto([&](host::BlockRecord& block) {
            DuctCore_DrawOffsetSymbol(block, 1, 0, 0, c.straight, 0, end1, end2, c.layout);
        });
        ExpectLines(OnLayer(L"0"), {{c.d, 0, 150 + c.d, 0}, {c.d, 60, c.d, -60},
                                    {c.d, 60, 150, -60}});
        EXPECT_TRUE(Near(end1, c.d, 0));
        EXPECT_TRUE(Near(end2, 150 + c.d, 0));
    }
}

TEST_F(InlineSymbolsTest, JointByDrawingModeAndLayout)
{
    // Mode 1 takes its width from this stored 250, which gives the half width of 125 below, so it
    // has to be set before drawing; mode 0 stays 10 wide regardless.
    DuctCore_SetHopperSize(1, 250);
    struct Case {
        const char* what;
        int mode;
        double directionDeg;
        double halfWidth;
        bool turned;
    };
    const Case cases[] = {{"mode 1: the next diameter, the reference turns", 1, 90, 125, false},
                          {"mode 0: 10 wide, the points turn", 0, 90, 5, true},
                          {"mode 0 unturned", 0, 0, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        host::Point3d end1, end2;
        DrawInto([&](host::BlockRecord& block) {
            DuctCore_DrawJointSymbol(block, 1, 0, 0, c.mode, c.directionDeg, end1, end2, 1);
        });
        // Frame (x, y), turned by a quarter where the points turn.
        auto seg = [&](double x1, double y1, double x2, double y2) {
            // A quarter turn sends (x, y) to (-y, x): the top left corner (-15, 5) lands at (-5,
            // -15).
            return c.turned ? Segment{-y1, x1, -y2, x2} : Segment{x1, y1, x2, y2};
        };
        const double w = c.halfWidth;
        ExpectLines(OnLayer(L"0"), {seg(0, w, 0, -w), seg(-15, w, 15, w), seg(-15, -w, 15, -w),
                                    seg(-15, 0, 15, 0), seg(15, w, 15, -w), seg(-15, w, -15, -w)});
        const auto hidden = OnLayer(KXHIDE_LAYER);
        ASSERT_EQ(hidden.size(), 4u);
        for (const DrawnEntity& e : hidden)
            EXPECT_EQ(e.lineWeight, host::LineWeight::W000);
        // The order of the hidden lines is part of the check: the first has to lie on the top
        // edge.
        const Segment top = seg(-15, w, 15, w);
        EXPECT_TRUE(Joins(hidden[0], top.x1, top.y1, top.x2, top.y2));
        const auto points = OnLayer(KXCONECT_LAYER);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points[0].lineWeight, host::LineWeight::W000);
        const Segment centre = seg(-15, 0, 15, 0);
        EXPECT_TRUE(Near(end1, centre.x1, centre.y1));
        EXPECT_TRUE(Near(end2, centre.x2, centre.y2));
    }

    ASSERT_NO_FATAL_FAILURE(NewBlock());
    host::Point3d end1(9, 9, 9), end2(9, 9, 9);
    DrawInto([&](host::BlockRecord& block) {
        // Layout 3 draws circles instead of the band. The direction of 30 moves nothing here: both
        // end points coincide at the origin, and the seed of 9 shows that they were written.
        DuctCore_DrawJointSymbol(block, 1, 0, 0, 0, 30, end1, end2, 3);
    });
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].kind, Kind::Circle);
    EXPECT_EQ(drawn[0].props, Props::ByBlock);
    EXPECT_EQ(drawn[1].kind, Kind::Circle);
    EXPECT_EQ(drawn[1].layer, KXHIDE_LAYER);
    EXPECT_TRUE(Near(end1, 0, 0));
    EXPECT_TRUE(Near(end2, 0, 0));
}

}  // namespace
}  // namespace tarvo::testing
