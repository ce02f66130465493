// The flexible-duct engine's current sizes: the run taken at a branch point, the branch side, the
// height-reference offset, the side offsets of a size change and the size attributes.
#include "tarvo/flexduct/kduct/kduct_sizes.h"

#include "kduct_fixture.h"

#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "kxcomn/data/attribute_data.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tarvo::testing {
namespace {

using duct::flex::FlexSize;
using duct::flex::KDuctEngine;

using KDuctSizesTest = KDuctTest;

// A point 100 from the origin in the direction angleDeg.
host::Point3d Arm(double angleDeg)
{
    // Cosine and sine leave rounding residue, so Arm(90).x is about 6e-15 rather than 0. The rows
    // that count as in line therefore rely on the engine comparing directions with some tolerance.
    const double a = angleDeg * 3.14159265358979323846 / 180.0;
    return host::Point3d(100.0 * std::cos(a), 100.0 * std::sin(a), 0.0);
}

// Arm 3 is the reference: the run whose arm lies on the same line through the branch point hands
// its size to the engine. Arm 1 stands for run A and arm 2 for run B.
TEST_F(KDuctSizesTest, TheRunInLineWithArmThreeGivesTheCurrentSize)
{
    struct Case {
        const char* what;
        double arm1, arm2, arm3;
        FlexSize runA, runB;
        FlexSize current;  // the engine's size after the call, from {1, 2, 3}
    };
    // In line covers both directions, since arm 1 at 0 and arm 1 at 90 each match an arm 3 at 180
    // and 90. Only values above zero are taken over: run A {300, 200, 0} on {1, 2, 3} gives {300,
    // 200, 3}, and {0, 200, 0} gives {1, 200, 3}. Equal runs leave the size alone even though arm
    // 1 is in line.
    const Case cases[] = {
        {"arm 1 opposite arm 3: run A", 0, 90, 180, {300, 200, 0}, {400, 250, 0}, {300, 200, 3}},
        {"arm 1 along arm 3: run A", 90, 0, 90, {300, 200, 0}, {400, 250, 0}, {300, 200, 3}},
        {"arm 2 in line: run B", 90, 0, 180, {300, 200, 0}, {400, 250, 150}, {400, 250, 150}},
        {"neither in line", 90, 45, 180, {300, 200, 0}, {400, 250, 0}, {1, 2, 3}},
        {"equal runs", 0, 90, 180, {300, 200, 0}, {300, 200, 0}, {1, 2, 3}},
        {"a zero value keeps its size", 0, 90, 180, {0, 200, 0}, {400, 250, 0}, {1, 200, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The engine outlives each row, so the size is set again here. Three different small
        // numbers show which values were kept, because no run uses 1, 2 or 3.
        KDuctEngine().current = {1, 2, 3};
        KDuctEngine().runA = c.runA;
        KDuctEngine().runB = c.runB;
        KDuctCore_SelectRunSize(&palette, host::Point3d(0, 0, 0), Arm(c.arm1), Arm(c.arm2),
                                Arm(c.arm3));
        EXPECT_EQ(KDuctEngine().current, c.current);
    }
}

// The start phase decides whether the chosen run also reaches the shown size, the palette text and
// the area. The engine's current size is taken in both phases.
TEST_F(KDuctSizesTest, BeforeTheFirstPointThePaletteShowsTheRun)
{
    // At phase -1 the run is shown and the area is 300 * 200 = 60000. At phase 1 the shown size,
    // the text and the area stay as the reset and the clear below left them.
    const struct {
        int startPhase;
        FlexSize shown;
        const wchar_t* widthText;
        double area;
    } rows[] = {{-1, {300, 200, 0}, L"300", 60000.0}, {1, {0, 0, 0}, L"", 0.0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.startPhase);
        // Without this reset the first row's shown size and its area of 60000 would still be there
        // when the second row expects zeros. The palette is a separate object, so its width text
        // is cleared by hand.
        duct::flex::ResetKDuctEngineState();
        palette.m_strSizeW.clear();
        duct::DuctEngine().route.StartPhase = row.startPhase;  // shared with the duct engine
        // Run B stays as the reset left it and so differs from run A; two equal runs would change
        // nothing. Arm 1 at 0 is opposite arm 3 at 180, which selects run A.
        KDuctEngine().runA = {300, 200, 0};
        KDuctCore_SelectRunSize(&palette, host::Point3d(0, 0, 0), Arm(0), Arm(90), Arm(180));
        EXPECT_EQ(KDuctEngine().current, (FlexSize{300, 200, 0}));
        EXPECT_EQ(KDuctEngine().shown, row.shown);
        EXPECT_EQ(palette.m_strSizeW, row.widthText);
        EXPECT_EQ(KDuctEngine().crossSectionArea, row.area);
    }
}

// The arm in line with arm 3 is found first, then the branch type picks the side. Types 1 and 2
// swap sides when the other arm is the one in line.
TEST_F(KDuctSizesTest, TheBranchSideFollowsTheBranchType)
{
    // Type 1 gives side 2 with arm 1 in line but side 1 with arm 2 in line, and type 2 does the
    // reverse. The other types tried, 0 and 3, give 0, as does type 1 when neither arm is in line.
    const struct {
        double arm1, arm2;
        int type, side;
    } rows[] = {
        {0, 90, 1, 2}, {0, 90, 2, 1}, {0, 90, 3, 0},       // arm 1 in line with arm 3 (180)
        {90, 0, 1, 1}, {90, 0, 2, 2}, {90, 0, 0, 0},       // arm 2 in line
        {90, 45, 1, 0},                                    // neither
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.arm1 << "/" << row.arm2 << " type " << row.type);
        KDuctEngine().branchType = row.type;
        EXPECT_EQ(KDuctCore_GetBranchSide(host::Point3d(0, 0, 0), Arm(row.arm1), Arm(row.arm2),
                                          Arm(180)),
                  row.side);
    }
}

TEST_F(KDuctSizesTest, TheHeightReferenceOffsetIsHalfTheStepByTheReference)
{
    // For heights 200 and 301 the step is (301 - 200) / 2 = 50 in whole numbers. Bottom keeps 50,
    // top keeps -50 and centre keeps 0. For 400 and 300 the step is -50, which bottom keeps as it
    // is. The value returned is the kept one with its sign turned.
    const struct {
        int engineHeight, shownHeight;
        int reference;  // the selected entry of the height-reference box
        int kept, result;
    } rows[] = {
        {300, 300, 0, 0, 0},    // equal heights
        {200, 301, 0, -50, 50}, // top: negated; the remainder is dropped
        {200, 301, 1, 0, 0},    // centre
        {200, 301, 2, 50, -50}, // bottom
        {400, 300, 2, -50, 50},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.engineHeight << " " << row.shownHeight << " "
                                        << row.reference);
        KDuctEngine().current.height = row.engineHeight;
        KDuctEngine().shown.height = row.shownHeight;
        palette.m_heightReference.selection = row.reference;
        // The call also stores the kept offset in the engine, so it has to run before
        // heightRefOffset is read.
        EXPECT_EQ(KDuctCore_GetHeightRefOffset(palette), row.result);
        EXPECT_EQ(KDuctEngine().heightRefOffset, row.kept);
    }
}

// The point moves at right angles to the given direction by half the size difference. The side
// type chooses between +90 and -90 degrees, and for widths also whether it moves at all.
TEST_F(KDuctSizesTest, SizeChangesMoveThePointSideways)
{
    struct Case {
        const char* what;
        bool byWidth;
        int engine, shown, sideType;
        host::Point3d moved;  // from the origin along angle 0
    };
    // Widths 200 and 400 differ by 200, hence a move of 100; heights 300 and 200 give 50. Along
    // angle 0, +90 is positive y. An engine width below the shown one moves the point for side 0
    // but not for sides 1 and 2, while a wider one moves it for both 1 and 2, in opposite
    // directions.
    const Case cases[] = {
        {"narrower engine width, side 1: unchanged", true, 200, 400, 1, {0, 0, 0}},
        {"narrower engine width, side 2: unchanged", true, 200, 400, 2, {0, 0, 0}},
        {"narrower engine width, side 0: +90", true, 200, 400, 0, {0, 100, 0}},
        {"wider engine width, side 2: -90", true, 400, 200, 2, {0, -100, 0}},
        {"wider engine width, side 1: +90", true, 400, 200, 1, {0, 100, 0}},
        {"height step, side 0: +90", false, 300, 200, 0, {0, 50, 0}},
        {"height step, side 2: -90", false, 200, 300, 2, {0, -50, 0}},
        {"no height step", false, 300, 300, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The offset functions change the point in place, so each case needs a fresh one at the
        // origin.
        host::Point3d point(0, 0, 0);
        if (c.byWidth) {
            KDuctEngine().current.width = c.engine;
            KDuctEngine().shown.width = c.shown;
            KDuctCore_OffsetByWidthChange(point, 0.0, c.sideType);
        } else {
            // The widths stay at 400 and 200 from the last width case. A height offset that read
            // them by mistake would come out as 100 instead of 50.
            KDuctEngine().current.height = c.engine;
            KDuctEngine().shown.height = c.shown;
            KDuctCore_OffsetByHeightChange(point, 0.0, c.sideType);
        }
        // The sine and cosine of a right angle are not exact in floating point, so the expected
        // zeros can carry a tiny residue.
        EXPECT_NEAR(point.x, c.moved.x, 1e-9);
        EXPECT_NEAR(point.y, c.moved.y, 1e-9);
    }
}

// The palette's texts and the engine's size agree on 300 and 150 but not on the height, 200
// against 250. That one difference shows which source each setter uses.
TEST_F(KDuctSizesTest, SizeAttributesTakeThePaletteTextUnlessTheEngineDiffers)
{
    palette.m_strSizeW = L"300";
    palette.m_strSizeH = L"200";
    palette.m_strSizeD = L"150";
    CAttributeData data;
    // The list's elements are "ID|value|..."; each element's value field.
    auto value = [&](const host::StringList& attrs, const wchar_t* id) {
        std::wstring element;
        // A result other than 0 means that the list has no element with this ID. The two fallback
        // texts keep an absent element apart from one without a value field.
        if (data.GetAtAtt(&attrs, id, element) != 0)
            return std::wstring(L"missing");
        const host::StringList fields = host::Split(element, L"|");
        return fields.size() > 1 ? fields[1] : std::wstring(L"no value");
    };
    // A setter that passed over an element would leave its "-" behind and fail the comparison.
    // Each group of calls below starts from a copy of this list, so no value carries over from the
    // group before.
    const host::StringList empty{L"S120|-|", L"S121|-|", L"S122|-|"};

    KDuctEngine().current = {300, 250, 150};
    host::StringList attrs = empty;
    KDuctCore_SetSizeAttrs(palette, data, attrs);
    KDuctCore_SetDiameterAttr(palette, data, attrs);
    EXPECT_EQ(value(attrs, L"S121"), L"300");
    EXPECT_EQ(value(attrs, L"S122"), L"250") << "the engine's height differs from the text";
    EXPECT_EQ(value(attrs, L"S120"), L"150");

    attrs = empty;
    // The turned variant crosses width and height: S121 gets the engine's 250 and S122 gets 300.
    KDuctCore_SetSizeAttrsTurned(palette, data, attrs);
    EXPECT_EQ(value(attrs, L"S121"), L"250");
    EXPECT_EQ(value(attrs, L"S122"), L"300");

    attrs = empty;
    // This variant reads the palette alone, so S122 is 200 although the engine still holds 250.
    KDuctCore_SetSizeAttrsFromPalette(palette, data, attrs);
    EXPECT_EQ(value(attrs, L"S121"), L"300");
    EXPECT_EQ(value(attrs, L"S122"), L"200");
}

}  // namespace
}  // namespace tarvo::testing
