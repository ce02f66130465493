// The shared figures against their golden table, the size tables, the hatch scale rule and the
// mirror of views 4 and 6.
#include "golden_sketch.h"
#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/sketch.h"

#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarvo::paramparts::testing {
namespace {

using partgeom::kit::Sketch;

// Runs the figure the case names with its arguments.
int DrawFigure(const GoldenCase& c, Sketch& sketch)
{
    // at() throws on a case without a call, so an empty entry cannot pass as a figure.
    const std::string& figure = c.call.at(0);
    // Arguments are looked up by key, so their order in the golden line does not matter.
    const auto value = [&](const char* key) { return CallValue(c, key); };
    // A function rather than a value, so that figures without a view, such as CentredRect, do not
    // ask for the key.
    const auto view = [&] { return static_cast<int>(value("view")); };
    if (figure == "BoxElevation")
        return ParamPart_DrawBoxElevation(view(), value("W"), value("D"), value("H"), sketch,
                                          static_cast<int>(value("kind")));
    if (figure == "PlinthElevation")
        return ParamPart_DrawPlinthElevation(view(), value("W"), value("D"), value("H"), value("m"),
                                             sketch);
    if (figure == "CentredBoxElevation")
        return ParamPart_DrawCentredBoxElevation(view(), value("W"), value("D"), value("H"),
                                                 sketch);
    if (figure == "TopConnectElevation")
        return ParamPart_DrawTopConnectElevation(view(), value("W"), value("D"), value("H"),
                                                 sketch);
    if (figure == "LyingBody")
        return ParamPart_DrawLyingBodyView(value("L"), value("B"), value("c"), sketch, view());
    if (figure == "CentredRect")
        return ParamPart_DrawCentredRect(value("a"), value("b"), sketch);
    if (figure == "CircleMark")
        return ParamPart_DrawCircleMark(value("d"), sketch);
    if (figure == "Hatch") {
        // The pattern is text and is taken by its place in the call, not by key. Widening it
        // character by character holds for plain ASCII names.
        const std::wstring pattern(c.call.at(2).begin(), c.call.at(2).end());
        // The triangle and the origin are fixed; a golden case varies only the pattern and the
        // scale.
        ParamPart_AddHatch(sketch, {{0, 0}, {100, 0}, {100, 100}}, {0, 0, 0}, pattern.c_str(),
                           value("scale"));
        // The hatch result is not looked at here, so a Hatch case must give 0 as its result.
        return 0;
    }
    ADD_FAILURE() << "no figure " << figure;
    // The failure is already recorded; -99 only ends the function with a value that does not look
    // like a drawing result.
    return -99;
}

TEST(SharedFigures, DrawTheirGoldenTable)
{
    for (const GoldenCase& c : ReadGoldenCases(ParamPartsData() / "shared_figures.golden")) {
        SCOPED_TRACE("shared_figures.golden:" + std::to_string(c.line) + ": " + c.name);
        // A new sketch for each case keeps earlier elements out of the comparison.
        Sketch sketch;
        // EXPECT and not ASSERT, so the sketch is still compared when the result differs.
        EXPECT_EQ(DrawFigure(c, sketch), c.result);
        ExpectSketch(c, sketch);
    }
}

TEST(SharedFigures, RefuseBeforeDrawingAnything)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        int (*draw)(Sketch&);
    };
    const Case cases[] = {
        {"box elevation without height",
         [](Sketch& s) { return ParamPart_DrawBoxElevation(5, 100, 100, 0, s, 0); }},
        {"plinth elevation in plan",
         [](Sketch& s) { return ParamPart_DrawPlinthElevation(1, 100, 100, 100, 20, s); }},
        {"centred elevation without width in view 6",
         [](Sketch& s) { return ParamPart_DrawCentredBoxElevation(6, 0, 100, 100, s); }},
        {"top connection without depth in view 4",
         [](Sketch& s) { return ParamPart_DrawTopConnectElevation(4, 100, -1, 100, s); }},
        {"axis elevation in view 2",
         [](Sketch& s) { return ParamPart_DrawAxisElevation(2, 100, 100, 100, 1, s); }},
        {"lying body without width",
         [](Sketch& s) { return ParamPart_DrawLyingBodyView(100, 0, 0, s, 1); }},
        {"centred rectangle without depth",
         [](Sketch& s) { return ParamPart_DrawCentredRect(100, 0, s); }},
        {"circle mark without diameter", [](Sketch& s) { return ParamPart_DrawCircleMark(0, s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sketch sketch;
        // The result 1 alone could also follow a half-drawn figure; the empty sketch shows that
        // the arguments were checked before the first element was added.
        EXPECT_EQ(c.draw(sketch), 1);
        EXPECT_TRUE(sketch.Empty());
    }
}

TEST(SharedFigures, AxisElevationPointsItsArrowAndNamesItsAxis)
{
    // Mark kind 1 points left in view 3 and reads "Z" there; kind 2 points right in view 6 and
    // reads "Z"; in view 5 kind 1 points right and reads "Y".
    struct Case {
        int view, kind;
        // The tip lies at a quarter of the width seen in the view: 800 / 4 = 200 in views 3 and 4,
        // 1000 / 4 = 250 in views 5 and 6. The sign gives the direction.
        double tipX;
        const char* letter;
    };
    const Case cases[] = {{3, 1, -200, "Z"}, {6, 2, 250, "Z"}, {5, 1, 250, "Y"}, {4, 2, 200, "Y"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("view " + std::to_string(c.view) + " kind " + std::to_string(c.kind));
        Sketch sketch;
        ASSERT_EQ(ParamPart_DrawAxisElevation(c.view, 1000, 800, 600, c.kind, sketch), 0);
        const std::vector<std::string> drawn = DescribeSketch(sketch);
        // Must hold before the indices below are used; they rely on this order of drawing.
        ASSERT_EQ(drawn.size(), 10u);  // four sides, three arrow strokes, letter, outline, point
        // Turns the barbs with the arrow so that they lie behind the tip. For a tip at 250 they
        // start at x = 235, for one at -200 at x = -185.
        const double s = c.tipX < 0 ? -1 : 1;
        // std::to_string writes six decimals, so the text need not match the sketch's own spelling
        // of a number; the comparison below therefore goes by value.
        const auto line = [](double x1, double y1, double x2, double y2) {
            return "line - CONTINUOUS " + std::to_string(x1) + " " + std::to_string(y1) + " " +
                   std::to_string(x2) + " " + std::to_string(y2);
        };
        // Compares word by word: numbers may differ by 1e-9, other words must be identical.
        const auto same = [](const std::string& a, const std::string& b) {
            std::istringstream x(a), y(b);
            for (std::string p, q; x >> p;) {
                if (!(y >> q))
                    return false;
                char* end = nullptr;
                const double u = std::strtod(p.c_str(), &end);
                // The whole word was a number only if strtod stopped at its end. A lone "-" does
                // not parse and is compared as text.
                if (*end == '\0' ? std::abs(u - std::strtod(q.c_str(), nullptr)) > 1e-9 : p != q)
                    return false;
            }
            return true;
        };
        EXPECT_TRUE(same(line(0, 0, c.tipX, 0), drawn[4])) << drawn[4];
        EXPECT_TRUE(same(line(c.tipX - 15 * s, 15 * s, c.tipX, 0), drawn[5])) << drawn[5];
        EXPECT_TRUE(same(line(c.tipX, 0, c.tipX - 15 * s, -15 * s), drawn[6])) << drawn[6];
        // The letter stands half as far again from the origin as the tip: 375 for a tip at 250,
        // -300 for one at -200.
        EXPECT_TRUE(same("text - - " + std::to_string(1.5 * c.tipX) + " 0 " + c.letter, drawn[7]))
            << drawn[7];
    }
}

TEST(PipeFlangeDiameters, TakeTheFirstRowNotBelowTheSize)
{
    struct Case {
        double nominal, pipe, flange;
    };
    // A size between two rows takes the next one up: 16 gives the 27.2 row and 320 the 355.6 row.
    // Zero and negative sizes take the first row. Past the last row the size itself is the pipe
    // diameter and the flange is 140 more: 601 gives 741.
    const Case cases[] = {
        {65, 76.3, 175}, {300, 318.5, 445}, {320, 355.6, 460}, {700, 700, 840},   {15, 21.7, 95},
        {0, 21.7, 95},   {-5, 21.7, 95},    {16, 27.2, 100},   {600, 609.6, 740}, {601, 601, 741},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nominal);
        // Both start at -1, so an output that was not written shows up.
        double pipe = -1, flange = -1;
        ParamPart_PipeFlangeDiameters(c.nominal, pipe, flange);
        EXPECT_DOUBLE_EQ(pipe, c.pipe);
        EXPECT_DOUBLE_EQ(flange, c.flange);
    }
}

TEST(LookupStepSize, GivesTheStepTheValueFallsIn)
{
    struct Case {
        double value, size;
    };
    // A value takes the step at or below it: 7.99 still gives 20, 8 gives 24, and 11 stays at 30.
    // Below 6 the size is 0, and from 14 on it stays 38.
    const Case cases[] = {{8, 24},  {5.9, 0}, {6, 20},    {7.99, 20}, {9, 27},  {10, 30},
                          {11, 30}, {12, 36}, {13.9, 36}, {14, 38},   {99, 38}, {-3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The value sits at index 2, the index passed below. The zeros before it would give size 0
        // if another place were read.
        const double values[] = {0, 0, c.value};
        double size = -1;
        ParamPart_LookupStepSize(2, partgeom::kit::ParamView(values, 3, 0.0), size);
        EXPECT_DOUBLE_EQ(size, c.size);
    }
}

TEST(StandardHatchScale, FollowsTheDrawingUnits)
{
    // Unit code 4 divides the scale by 3.175, 100 / 3.175 = 31.496; codes 0 and 1 multiply it by
    // 8.
    EXPECT_NEAR(partgeom::kit::StandardHatchScale(100, 4), 31.496062992, 1e-9);
    EXPECT_DOUBLE_EQ(partgeom::kit::StandardHatchScale(100, 0), 800.0);
    EXPECT_DOUBLE_EQ(partgeom::kit::StandardHatchScale(100, 1), 800.0);
    // The rule read from the working drawing: one in millimetres, one without units.
    struct Case {
        const char* file;
        double scale;
    };
    for (const Case& c : {Case{"insunits_mm.dxf", 100 / 3.175}, Case{"insunits_none.dxf", 800.0}}) {
        SCOPED_TRACE(c.file);
        auto read = host::dxf::Read(ParamPartsData() / c.file);
        ASSERT_TRUE(read);
        // The working database is a bare pointer into read, which ends with each pass of the loop,
        // so it is cleared again below before read goes.
        host::SetWorkingDatabase(&read->db);
        EXPECT_NEAR(partgeom::kit::StandardHatchScale(100), c.scale, 1e-9);
        host::SetWorkingDatabase(nullptr);
    }
}

TEST(TransformForView, MirrorsOnlyViewsFourAndSix)
{
    // View 7 is included to show that a number past the mirrored ones leaves the sketch as it is.
    for (int view = 1; view <= 7; ++view) {
        SCOPED_TRACE(view);
        Sketch sketch;
        sketch.Line({10, 20}, {30, 40});
        sketch.Add({partgeom::kit::ArcShape{{100, 0}, 50, 0.0, std::numbers::pi / 2},
                    partgeom::kit::Role::Visible,
                    {},
                    partgeom::kit::kContinuous});
        sketch.Add({partgeom::kit::PolylineShape{{{{0, 0}, 0.5}, {{10, 0}, 0.0}}},
                    partgeom::kit::Role::Hide,
                    {},
                    partgeom::kit::kContinuous});
        partgeom::kit::TransformForView(view, sketch);
        const bool mirrored = view == 4 || view == 6;
        const std::vector<std::string> drawn = DescribeSketch(sketch);
        EXPECT_EQ(drawn[0],
                  mirrored ? "line - CONTINUOUS -10 20 -30 40" : "line - CONTINUOUS 10 20 30 40");
        // The arc from 0 to 90 degrees about (100, 0) becomes the one from 90 to 180 about
        // (-100, 0): still counter-clockwise.
        const auto& arc = std::get<partgeom::kit::ArcShape>(sketch.Elements()[1].shape);
        EXPECT_NEAR(arc.centre.x, mirrored ? -100 : 100, 1e-9);
        // Mirroring turns an angle a into pi - a, which reverses the sweep, so the two ends also
        // change places: the new start is pi minus the old end.
        EXPECT_NEAR(arc.startRad, mirrored ? std::numbers::pi / 2 : 0.0, 1e-9);
        EXPECT_NEAR(arc.endRad, mirrored ? std::numbers::pi : std::numbers::pi / 2, 1e-9);
        // The bulge changes sign with the mirror because the segment now curves to the other side
        // of its direction of travel.
        EXPECT_EQ(drawn[2], mirrored ? "polyline _KX_HIDE CONTINUOUS 0,0,-0.5 -10,0"
                                     : "polyline _KX_HIDE CONTINUOUS 0,0,0.5 10,0");
    }
}

TEST(PolarPoint, TurnsFromTheDirectionTowardTheSecondPoint)
{
    host::Point2d out;
    // The angle is in degrees, counter-clockwise from the direction of the second point: from (10,
    // 10) facing +x, 90 degrees and distance 5 lead to (10, 15).
    ParamPart_PolarPoint(out, {10, 10}, {20, 10}, 90, 5);
    EXPECT_NEAR(out.x, 10, 1e-9);
    EXPECT_NEAR(out.y, 15, 1e-9);
    // With distance 0 the result is the start point itself, so the comparison is exact.
    ParamPart_PolarPoint(out, {10, 10}, {10, 0}, 0, 0);
    EXPECT_EQ(out.x, 10);
    EXPECT_EQ(out.y, 10);
}

}  // namespace
}  // namespace tarvo::paramparts::testing
