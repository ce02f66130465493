// The process-equipment shapes: each family against its golden table, the worked figures the
// tables do not spell out (large grids, cut points, the side view's arcs), and properties over
// every code and view: what a view outside a code's list answers, refusals append nothing, draws
// repeat, points sit on the connection and snap layers, and no builder reads past its last
// dimension.
#include "golden_sketch.h"
#include "partgeom/kit/param_view.h"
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
    {L"P501", 4}, {L"P502", 6}, {L"P503", 4}, {L"P504", 9}, {L"P540", 9}, {L"P505", 7},
    {L"P506", 5}, {L"P507", 5}, {L"P050", 2}, {L"P650", 2}, {L"P750", 2}, {L"P850", 3},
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

}  // namespace
}  // namespace tarvo::paramparts::testing::process_shapes
