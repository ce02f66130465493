// The process-equipment shapes: each family against its golden table, the worked figures the
// tables do not spell out (large grids, cut points, the side view's arcs), and properties over
// every code and view: what a view outside a code's list answers, refusals append nothing, draws
// repeat, points sit on the connection and snap layers, and no builder reads past its last
// dimension.
#include "golden_sketch.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"
#include "tarvo/equipment/paramparts/code_table.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace tarvo::paramparts::testing::process_shapes {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

std::vector<double> CallParams(const GoldenCase& c)
{
    std::vector<double> values;
    bool on = false;
    for (const std::string& word : c.call) {
        if (on)
            values.push_back(std::strtod(word.c_str(), nullptr));
        on = on || word == "params";
    }
    return values;
}

int DrawCode(const std::wstring& code, const ParamView& params, int view, Sketch& sketch)
{
    const CodeRow* row = FindCodeRow(code.c_str());
    EXPECT_NE(row, nullptr) << host::ToUtf8(code);
    return row == nullptr ? -99 : row->builder(sketch, params, view, row->fourth);
}

int DrawValues(const wchar_t* code, std::vector<double> values, int view, Sketch& sketch)
{
    return DrawCode(code, ParamView(values.data(), static_cast<int>(values.size()), 0.0), view,
                    sketch);
}

class ProcessShapeTables : public ::testing::TestWithParam<const char*> {};

TEST_P(ProcessShapeTables, DrawTheirGoldenTable)
{
    const std::string table = GetParam();
    for (const GoldenCase& c : ReadGoldenCases(ParamPartsData() / table)) {
        SCOPED_TRACE(table + ":" + std::to_string(c.line) + ": " + c.name);
        const std::vector<double> values = CallParams(c);
        const ParamView params(values.data(), static_cast<int>(values.size()), 0.0);
        Sketch sketch;
        EXPECT_EQ(DrawCode(host::FromUtf8(c.call.at(0)), params,
                           static_cast<int>(CallValue(c, "view")), sketch),
                  c.result);
        ExpectSketch(c, sketch);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, ProcessShapeTables,
                         ::testing::Values("panel_grid.golden", "nozzle_casing.golden",
                                           "pipe_on_stands.golden", "tapered_base_boxes.golden",
                                           "unit_grids.golden", "flanged_stub.golden",
                                           "base_plate_box.golden", "plain_boxes.golden",
                                           "plate_base_unit.golden"));

struct ProcessCode {
    const wchar_t* code;
    int highestIndex;
};
// Every code draws views 1 and 3 to 6 and refuses the others, but P516, which draws 1 to 6.
const ProcessCode kProcessCodes[] = {
    {L"P501", 4}, {L"P502", 6}, {L"P503", 4}, {L"P504", 9},  {L"P540", 9}, {L"P505", 7},
    {L"P506", 5}, {L"P507", 5}, {L"P050", 2}, {L"P650", 2},  {L"P750", 2}, {L"P850", 3},
    {L"P513", 2}, {L"P514", 2}, {L"P515", 3}, {L"P516", 10},
};

// Sizes that draw every element: small grid counts, the unit's outlet up.
std::vector<double> SizesFor(const std::wstring& code)
{
    if (code == L"P501")
        return {3, 2, 2, 1000, 300};
    if (code == L"P506" || code == L"P507")
        return {3, 2, 600, 500, 800, 300};
    if (code == L"P502")
        return {1000, 150, 400, 500, 300, 50, 40};
    if (code == L"P503")
        return {2, 1000, 0, 500, 50};
    if (code == L"P516")
        return {400, 1200, 300, 200, 150, 250, 100, 350, 600, 500, 1};
    return {1000, 800, 600, 40, 500, 400, 300, 200, 100, 10};
}

TEST(ProcessShapes, DrawTheirViewsAndRefuseTheOthers)
{
    for (const ProcessCode& c : kProcessCodes) {
        const std::vector<double> values = SizesFor(c.code);
        for (int view = 0; view <= 15; ++view) {
            SCOPED_TRACE(host::ToUtf8(c.code) + " view " + std::to_string(view));
            const bool listed = view == 1 || (view >= 3 && view <= 6) ||
                                (view == 2 && std::wstring(c.code) == L"P516");
            Sketch first, second;
            const int result = DrawValues(c.code, values, view, first);
            EXPECT_EQ(result, listed ? 0 : -1);
            EXPECT_EQ(first.Empty(), !listed) << "a refusal appends nothing";
            EXPECT_EQ(DrawValues(c.code, values, view, second), result);
            EXPECT_EQ(DescribeSketch(first), DescribeSketch(second)) << "a second draw";
            for (const kit::Element& element : first.Elements()) {
                const bool point = std::holds_alternative<kit::PointShape>(element.shape);
                EXPECT_EQ(point, element.role == Role::Connect || element.role == Role::Snap);
            }
        }
    }
}

TEST(ProcessShapes, ReadNoFurtherThanTheirDimensions)
{
    for (const ProcessCode& c : kProcessCodes) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        std::vector<double> values = SizesFor(c.code);
        values.resize(20, 1.0);
        const ParamView params(values.data(), 20, 0.0);
        for (int view = 0; view <= 15; ++view) {
            Sketch sketch;
            (void)DrawCode(c.code, params, view, sketch);
        }
        EXPECT_EQ(params.HighestRead(), c.highestIndex);
    }
}

// Arrays of exactly the length a builder reads, on the heap where the sanitizers see any read
// past them.
TEST(ProcessShapes, DrawFromArraysOfExactlyTheirLength)
{
    for (const ProcessCode& c : kProcessCodes) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        std::vector<double> values = SizesFor(c.code);
        values.resize(20, 1.0);
        const int count = c.highestIndex + 1;
        const std::unique_ptr<double[]> exact(new double[static_cast<std::size_t>(count)]);
        std::copy(values.begin(), values.begin() + count, exact.get());
        for (int view = 0; view <= 15; ++view) {
            Sketch full, trimmed;
            const int result = DrawCode(c.code, ParamView(exact.get(), count, 0.0), view, trimmed);
            EXPECT_EQ(DrawCode(c.code, ParamView(values.data(), 20, 0.0), view, full), result);
            EXPECT_EQ(DescribeSketch(trimmed), DescribeSketch(full)) << view;
        }
    }
}

template <class Shape>
std::vector<Shape> ShapesOn(const Sketch& sketch, Role role)
{
    std::vector<Shape> found;
    for (const kit::Element& element : sketch.Elements())
        if (const auto* shape = std::get_if<Shape>(&element.shape); shape && element.role == role)
            found.push_back(*shape);
    return found;
}

bool Near(const Point2d& p, double x, double y, double tolerance = 1e-9)
{
    return std::abs(p.x - x) <= tolerance && std::abs(p.y - y) <= tolerance;
}

// A large grid is one loop: the plan of 20 x 20 x 5 panels has its 400 panels of 12 lines, the
// two base members, the outline and 80 perimeter points five times over, then 400 centres.
TEST(ProcessShapes, ThePanelGridGrowsWithItsPanels)
{
    for (const int n : {10, 20}) {
        Sketch sketch;
        ASSERT_EQ(DrawValues(L"P501", {double(n), double(n), 5, 1000, 300}, 1, sketch), 0);
        const std::size_t panels = static_cast<std::size_t>(n * n);
        EXPECT_EQ(ShapesOn<kit::LineShape>(sketch, Role::Visible).size(), panels * 12 + 10);
        const auto points = ShapesOn<kit::PointShape>(sketch, Role::Connect);
        EXPECT_EQ(points.size(), static_cast<std::size_t>(4 * n) * 5 + panels);
        EXPECT_EQ(sketch.Size(), panels * 12 + 10 + 1 + points.size());
    }
}

// The worked plan of the casing: 48 entities, the casing's sides cut at (62.5, 31.52) and the
// shaft's edges at 63.13.
TEST(ProcessShapes, TheCasingPlanIsCutWhereTheTopFlangeHidesIt)
{
    Sketch sketch;
    ASSERT_EQ(DrawValues(L"P502", {1000, 150, 400, 500, 300, 50, 40}, 1, sketch), 0);
    EXPECT_EQ(sketch.Size(), 48u);
    const auto lines = ShapesOn<kit::LineShape>(sketch, Role::Visible);
    ASSERT_GT(lines.size(), 26u);
    EXPECT_TRUE(Near(lines[0].from, 62.5, 31.52, 0.005))
        << lines[0].from.x << " " << lines[0].from.y;
    EXPECT_TRUE(Near(lines[3].from, 62.5, -31.52, 0.005));
    EXPECT_TRUE(Near(lines[26].from, 63.13, -30.25, 0.005)) << lines[26].from.x;
}

// Where the top flange's circle does not reach the casing's sides (a 300), the sides are drawn
// whole from the axis: no line starts or ends at the block origin.
TEST(ProcessShapes, TheCasingSidesNeverStartFromTheOrigin)
{
    Sketch sketch;
    ASSERT_EQ(DrawValues(L"P502", {1000, 300, 400, 500, 300, 50, 40}, 1, sketch), 0);
    const auto lines = ShapesOn<kit::LineShape>(sketch, Role::Visible);
    for (const kit::LineShape& line : lines)
        EXPECT_FALSE(Near(line.from, 0, 0) || Near(line.to, 0, 0));
    ASSERT_GE(lines.size(), 6u);
    EXPECT_TRUE(Near(lines[0].from, 137.5, 0) && Near(lines[0].to, 137.5, 175));
}

// The end views are mirror images, the snap point staying at the origin.
TEST(ProcessShapes, TheCasingsLeftSideIsItsRightSideMirrored)
{
    const std::vector<double> values{1000, 300, 400, 500, 300, 50, 40};
    Sketch right, left;
    ASSERT_EQ(DrawValues(L"P502", values, 3, right), 0);
    ASSERT_EQ(DrawValues(L"P502", values, 4, left), 0);
    ASSERT_EQ(right.Size(), left.Size());
    const auto r = ShapesOn<kit::LineShape>(right, Role::Hide);
    const auto l = ShapesOn<kit::LineShape>(left, Role::Hide);
    ASSERT_EQ(r.size(), l.size());
    for (std::size_t i = 0; i < r.size(); ++i)
        EXPECT_TRUE(Near(l[i].from, -r[i].from.x, r[i].from.y) &&
                    Near(l[i].to, -r[i].to.x, r[i].to.y));
    const auto arcs = ShapesOn<kit::ArcShape>(left, Role::Hide);
    ASSERT_EQ(arcs.size(), 2u);
    // The first arc runs from the mirrored left foot point to the mirrored left neck point.
    const Point2d start{arcs[0].centre.x + arcs[0].radius * std::cos(arcs[0].startRad),
                        arcs[0].centre.y + arcs[0].radius * std::sin(arcs[0].startRad)};
    EXPECT_TRUE(Near(start, 244.948974278, 450, 1e-6)) << start.x << " " << start.y;
    EXPECT_TRUE(Near(ShapesOn<kit::PointShape>(left, Role::Snap).at(0).at, 0, 0));
}

TEST(ProcessShapes, TheBoxHatchTakesTheDrawingsStandardScale)
{
    for (const auto& [file, scale] :
         {std::pair{"insunits_mm.dxf", 100 / 3.175}, std::pair{"insunits_none.dxf", 800.0}}) {
        auto read = host::dxf::Read(ParamPartsData() / file);
        ASSERT_TRUE(read) << file;
        host::SetWorkingDatabase(&read->db);
        Sketch sketch;
        ASSERT_EQ(DrawValues(L"P515", {1000, 800, 600, 0.5}, 1, sketch), 0);
        const auto& hatch = std::get<kit::HatchShape>(sketch.Elements().at(1).shape);
        EXPECT_NEAR(hatch.scale, scale, 1e-9) << file;
        host::SetWorkingDatabase(nullptr);
    }
}

const std::vector<double> kUnit{400, 1200, 300, 200, 150, 250, 100, 350, 600, 500, 1};

std::vector<double> UnitWith(int index, double value)
{
    std::vector<double> values = kUnit;
    values[static_cast<std::size_t>(index)] = value;
    return values;
}

// Without tie lines (C above 1998) the side view's outline leaves its fifth vertex out: eight
// lines, none of them at the origin.
TEST(ProcessShapes, TheUnitsSideOutlineWithoutTieLinesLeavesTheVertexOut)
{
    Sketch sketch;
    ASSERT_EQ(DrawValues(L"P516", UnitWith(4, 2000), 3, sketch), 0);
    const auto outline = ShapesOn<kit::LineShape>(sketch, Role::Hide);
    ASSERT_EQ(outline.size(), 8u);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        EXPECT_FALSE(Near(outline[i].from, 0, 0)) << i;
        EXPECT_TRUE(Near(outline[i].to, outline[(i + 1) % 8].from.x, outline[(i + 1) % 8].from.y));
    }
    EXPECT_TRUE(Near(outline[3].to, -125, 1095)) << "from the base's top corner to the flange";
    Sketch tied;
    ASSERT_EQ(DrawValues(L"P516", kUnit, 3, tied), 0);
    EXPECT_EQ(ShapesOn<kit::LineShape>(tied, Role::Hide).size(), 9u);
}

// An arc whose semi-axis is not positive is left out, and so is the outlet side ending on it;
// the view is drawn.
TEST(ProcessShapes, TheUnitsSideViewLeavesOutTheArcsThatCannotBeMade)
{
    struct Case {
        int index;
        double value;
        std::size_t ellipses;
        std::size_t lines;  // visible lines of the outlet group and the rest
    };
    Sketch whole;
    ASSERT_EQ(DrawValues(L"P516", kUnit, 3, whole), 0);
    const std::size_t allLines = ShapesOn<kit::LineShape>(whole, Role::Visible).size();
    for (const Case& c : {Case{8, 80, 1, allLines - 1}, Case{9, 100, 2, allLines - 1},
                          Case{8, 90, 1, allLines - 1}}) {
        for (const double variant : {1.0, 2.0, 3.0}) {
            SCOPED_TRACE(std::to_string(c.index) + " " + std::to_string(c.value) + " variant " +
                         std::to_string(variant));
            std::vector<double> values = UnitWith(c.index, c.value);
            values[10] = variant;
            Sketch sketch;
            ASSERT_EQ(DrawValues(L"P516", values, 3, sketch), 0);
            const auto ellipses = ShapesOn<kit::EllipseShape>(sketch, Role::Visible);
            EXPECT_EQ(ellipses.size(), c.ellipses);
            for (const kit::EllipseShape& e : ellipses)
                EXPECT_TRUE(kit::EllipseCanBeMade(e));
            EXPECT_EQ(ShapesOn<kit::LineShape>(sketch, Role::Visible).size(), c.lines);
        }
    }
}

// Views 2, 4 and 6 are views 1, 3 and 5 with every x negated, in the same order; the side view's
// arcs run between the mirrored end points.
TEST(ProcessShapes, TheUnitsMirroredViewsNegateEveryX)
{
    const auto ends = [](const kit::EllipseShape& e) {
        const double a = e.majorAngleDeg * std::acos(-1.0) / 180;
        const auto at = [&](double t) {
            return Point2d{e.centre.x + e.majorRadius * std::cos(t) * std::cos(a) -
                               e.minorRadius * std::sin(t) * std::sin(a),
                           e.centre.y + e.majorRadius * std::cos(t) * std::sin(a) +
                               e.minorRadius * std::sin(t) * std::cos(a)};
        };
        return std::pair{at(e.startParamRad), at(e.endParamRad)};
    };
    for (const double variant : {1.0, 2.0, 3.0}) {
        for (const auto& [seen, mirrored] : {std::pair{1, 2}, std::pair{3, 4}, std::pair{5, 6}}) {
            SCOPED_TRACE(std::to_string(variant) + " view " + std::to_string(mirrored));
            const std::vector<double> values = UnitWith(10, variant);
            Sketch a, b;
            ASSERT_EQ(DrawValues(L"P516", values, seen, a), 0);
            ASSERT_EQ(DrawValues(L"P516", values, mirrored, b), 0);
            ASSERT_EQ(a.Size(), b.Size());
            for (std::size_t i = 0; i < a.Size(); ++i) {
                const auto& x = a.Elements()[i].shape;
                const auto& y = b.Elements()[i].shape;
                ASSERT_EQ(x.index(), y.index()) << i;
                if (const auto* l = std::get_if<kit::LineShape>(&x)) {
                    const auto& m = std::get<kit::LineShape>(y);
                    EXPECT_TRUE(Near(m.from, -l->from.x, l->from.y, 1e-6) &&
                                Near(m.to, -l->to.x, l->to.y, 1e-6))
                        << i;
                } else if (const auto* p = std::get_if<kit::PointShape>(&x)) {
                    EXPECT_TRUE(Near(std::get<kit::PointShape>(y).at, -p->at.x, p->at.y)) << i;
                } else if (const auto* e = std::get_if<kit::EllipseShape>(&x)) {
                    const auto [from, to] = ends(*e);
                    const auto [mFrom, mTo] = ends(std::get<kit::EllipseShape>(y));
                    EXPECT_TRUE(Near(mFrom, -to.x, to.y, 1e-6) && Near(mTo, -from.x, from.y, 1e-6))
                        << i;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarvo::paramparts::testing::process_shapes
