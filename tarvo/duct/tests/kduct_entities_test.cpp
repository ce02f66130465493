// The flexible-duct engine's entity utilities: outline edge lines, arm angles, the fixed-size
// symbol points, the size comparison and number texts.
#include "tarvo/flexduct/kduct/kduct_entities.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/db/color.h"
#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// Checks the drawing helpers that place edge lines, compute arm angles and symbol points, compare
// sizes and shorten number texts. The helpers write into the caller's line, points, array or text,
// so the tests fill these with values that cannot be a correct result and then look at what
// changed. Edge line tests share ten numbered points, and a table row names the two points that a
// type must join.
class KductEntities : public TarvoTest {
protected:
    // q0-q9 at (i, 10 i).
    void SetUp() override
    {
        TarvoTest::SetUp();
        for (int i = 0; i < 10; ++i)
            q[i] = host::Point3d(i, 10.0 * i, 0);
    }
    // No two points share an x or a y, so a line's end identifies its index.
    host::Point3d q[10];
};

// Types 0 to 3 join a fixed pair of points on the hide layer. Any other type tested collapses the
// line to q0 and parks it on the shelter layer.
TEST_F(KductEntities, HiddenEdgeLinesByType)
{
    const struct {
        int type, from, to;
        const std::wstring& layer;
    } cases[] = {
        {0, 1, 4, KXHIDE_LAYER}, {1, 3, 6, KXHIDE_LAYER},    {2, 1, 3, KXHIDE_LAYER},
        {3, 4, 6, KXHIDE_LAYER}, {4, 0, 0, KXSHELTER_LAYER}, {-1, 0, 0, KXSHELTER_LAYER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Neither end is one of the q points, and the weight set next is not the expected one, so
        // both must really be written.
        host::Line line({50, 50, 0}, {60, 60, 0});
        (void)line.SetLineWeight(host::LineWeight::W050);
        KDuctCore_SetHiddenEdgeLine(c.type, line, q);
        EXPECT_TRUE(line.Start().IsEqualTo(q[c.from]));
        EXPECT_TRUE(line.End().IsEqualTo(q[c.to]));
        EXPECT_EQ(c.layer, line.Layer());
        EXPECT_EQ(host::LineWeight::W000, line.GetLineWeight());
    }
}

// Known types take the given layer and colour and get ByBlock weight and linetype. An unknown type
// changes nothing, unlike the hidden edge lines, which are parked.
TEST_F(KductEntities, EdgeLinesByTypeAndLayer)
{
    const struct {
        int type, from, to;
    } cases[] = {{0, 7, 9}, {1, 1, 4}, {2, 3, 6}, {3, 2, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        host::Line line({50, 50, 0}, {60, 60, 0});
        (void)line.SetColorIndex(3);
        KDuctCore_SetEdgeLine(c.type, line, q, 0, KXHIDE_LAYER.c_str());
        EXPECT_TRUE(line.Start().IsEqualTo(q[c.from]));
        EXPECT_TRUE(line.End().IsEqualTo(q[c.to]));
        EXPECT_EQ(KXHIDE_LAYER, line.Layer());
        EXPECT_EQ(host::LineWeight::ByBlock, line.GetLineWeight());
        EXPECT_EQ(0, line.ColorIndex());
        EXPECT_EQ(L"ByBlock", line.Linetype());
    }
    // Colour 3 and the original start must survive type 4; a colour of 0 would show that the
    // properties were written before the type was checked.
    host::Line untouched({50, 50, 0}, {60, 60, 0});
    (void)untouched.SetColorIndex(3);
    KDuctCore_SetEdgeLine(4, untouched, q, 0, nullptr);
    EXPECT_TRUE(untouched.Start().IsEqualTo({50, 50, 0}));
    EXPECT_EQ(3, untouched.ColorIndex());
}

// Type and kind must fit together. Type 3 is drawn for kind 1 but parked for kind 3, with both
// ends on the centre.
TEST_F(KductEntities, EdgeLinesByKind)
{
    // Shifted by one: p[0] is q1 and p[6] is q7. Index 0 is therefore never a real end and can
    // mark the parked rows.
    const host::Point3d p[7] = {q[1], q[2], q[3], q[4], q[5], q[6], q[7]};
    const host::Point3d centre(500, 500, 0);
    const struct {
        int type, kind, from, to;  // from/to: q index, 0 the centre (parked)
    } cases[] = {
        {0, 3, 1, 2}, {1, 3, 1, 3}, {2, 0, 2, 3}, {3, 1, 4, 5},  {4, 5, 6, 7},
        {3, 3, 0, 0}, {4, 0, 0, 0}, {5, 1, 0, 0}, {-1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << "/" << c.kind);
        host::Line line({50, 50, 0}, {60, 60, 0});
        (void)line.SetColorIndex(3);
        KDuctCore_SetEdgeLineByKind(c.type, line, c.kind, centre, p, 0, nullptr);
        const bool parked = c.from == 0;
        EXPECT_TRUE(line.Start().IsEqualTo(parked ? centre : q[c.from]));
        EXPECT_TRUE(line.End().IsEqualTo(parked ? centre : q[c.to]));
        // A parked line has zero length and sits on the shelter layer with weight 0; a drawn one
        // takes its looks from the block.
        if (parked) {
            EXPECT_EQ(KXSHELTER_LAYER, line.Layer());
            EXPECT_EQ(host::LineWeight::W000, line.GetLineWeight());
        } else {
            EXPECT_EQ(0, line.ColorIndex());
            EXPECT_EQ(L"ByBlock", line.Linetype());
            EXPECT_EQ(host::LineWeight::ByBlock, line.GetLineWeight());
        }
    }
}

// The end at the origin becomes the start, whichever argument it came in, and the angle is rounded
// to whole degrees below 360. Only the slot of the given arm is written.
TEST_F(KductEntities, ArmAngleFromTheOrigin)
{
    // Filled with 9 and -1, which no arm here produces, so an untouched slot can be recognised.
    host::Point3d starts[3] = {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}};
    host::Point3d ends[3] = {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}};
    double angles[3] = {-1, -1, -1};
    // b is the origin and a not: swapped, so the arm runs from the origin to (0, -100).
    EXPECT_EQ(0, KDuctCore_GetArmAngle(1, {0, -100, 0}, {0, 0, 0}, starts, ends, angles));
    EXPECT_TRUE(starts[1].IsEqualTo({0, 0, 0}));
    EXPECT_TRUE(ends[1].IsEqualTo({0, -100, 0}));
    EXPECT_EQ(270.0, angles[1]);
    EXPECT_EQ(-1.0, angles[0]) << "the other arms stay untouched";
    EXPECT_EQ(-1.0, angles[2]);
    // 359.6 rounds up to 360, brought back to 0.
    EXPECT_EQ(0, KDuctCore_GetArmAngle(2, {0, 0, 0}, {100, -0.7, 0}, starts, ends, angles));
    EXPECT_EQ(0.0, angles[2]);
    // The arrays have three slots, so index 3 is the first one out of range.
    EXPECT_EQ(-1, KDuctCore_GetArmAngle(3, {0, 0, 0}, {1, 0, 0}, starts, ends, angles));
}

// The symbol is a triangle with a bar, 300 long in all: t for the triangle and 300 - t, about
// 161.4, from p1 to the bar. The side tells which end sits at the base point.
TEST_F(KductEntities, SymbolPointsBySideAndKind)
{
    // 80 times the square root of 3: the height of an equilateral triangle whose corners lie 80
    // above and below its axis.
    const double t = 138.564064606;
    const host::Point3d base(1000, 500, 0);
    const struct {
        const char* what;
        int kind, side;
        // For kind 1 on side 0 everything moves by -838.564, which brings the bar from there to 0,
        // p1 to 161.436 and p4 from 148.564 to -690. On side 1, p1 is at 1138.564 and the bar at
        // 1300.
        double p1x, p4x, cx;
    } cases[] = {
        {"tip at the base point, kind 0", 0, 0, 1000, 10 + t, 1000 - (300 - t)},
        {"tip at the base point, kind 3", 3, 0, 1000, 10 + t, 1000 - (300 - t)},
        {"kind 1 shifted so that the bar lies at x 0", 1, 0, 300 - t, 10 + t - 1000 + 300 - t, 0},
        {"base at the base point", 1, 1, 1000 + t, 1000, 1000 + t + 300 - t},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // p2, p3 and p4 go in with values because side 0 moves them from where they are: 20 + 80
        // gives 100, 20 - 80 gives -60, and p4 starts from x 10. Side 1 sets them from the base
        // point instead.
        host::Point3d p1, p2(0, 20, 0), p3(0, 20, 0), p4(10, 0, 0), cp, d, e;
        KDuctCore_CalcSymbolPoints(c.kind, c.side, 0, 0, 300, base, p1, p2, p3, p4, cp, d, e);
        EXPECT_NEAR(c.p1x, p1.x, 1e-9);
        EXPECT_NEAR(c.p4x, p4.x, 1e-9);
        EXPECT_NEAR(c.cx, cp.x, 1e-9);
        EXPECT_NEAR(cp.x, d.x, 1e-9);
        EXPECT_NEAR(cp.y + 60, d.y, 1e-9);
        EXPECT_NEAR(cp.y - 60, e.y, 1e-9);
        if (c.side != 0) {
            EXPECT_NEAR(p1.y + 80, p2.y, 1e-9);
            EXPECT_NEAR(p1.y - 80, p3.y, 1e-9);
        } else {
            EXPECT_NEAR(100, p2.y, 1e-9) << "moved up from the caller's value";
            EXPECT_NEAR(-60, p3.y, 1e-9);
        }
    }
}

// Flag 1 compares the first two numbers of each size and flag 0 only the third; equal sizes are
// not smaller. In the last two rows the unused numbers point the other way, so reading them would
// give the wrong answer.
TEST_F(KductEntities, SizeComparison)
{
    const struct {
        int flag;
        double a, b, c, d, e, f;
        int smaller;
    } cases[] = {
        {1, 10, 10, 0, 20, 10, 0, 1}, {1, 20, 10, 0, 20, 10, 0, 0}, {1, 30, 10, 99, 20, 10, 0, 0},
        {0, 99, 99, 5, 0, 0, 6, 1},   {0, 0, 0, 6, 99, 99, 6, 0},
    };
    for (const auto& c : cases) {
        // Neither 0 nor 1, so a result that is not written fails the row.
        int out = -1;
        KDuctCore_IsSizeSmaller(c.flag, c.a, c.b, c.c, c.d, c.e, c.f, out);
        EXPECT_EQ(c.smaller, out);
    }
}

// One decimal is kept even if it is zero, so 12.000 becomes 12.0; with integerOnly everything from
// the point on is dropped. A text without a point is returned as it is, including its blanks.
TEST_F(KductEntities, DecimalTexts)
{
    const struct {
        const wchar_t* text;
        bool integerOnly;
        const wchar_t* trimmed;
    } cases[] = {
        {L" 7.00 ", false, L"7.0"},  {L" 7.00 ", true, L"7"},     {L" 7 ", false, L" 7 "},
        {L"12.500", false, L"12.5"}, {L"12.000", false, L"12.0"}, {L"3.25", true, L"3"},
    };
    for (const auto& c : cases) {
        // A copy, because the text is shortened in place.
        std::wstring text = c.text;
        KDuctCore_TrimDecimalText(text, c.integerOnly);
        EXPECT_EQ(c.trimmed, text);
    }
}

}  // namespace
}  // namespace tarvo::testing
