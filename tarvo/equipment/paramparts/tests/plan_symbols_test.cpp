// The plan symbols and simple bodies: each family against its golden table, and properties over
// every code and view: refusals append nothing, draws repeat, points sit on their layers, and no
// builder reads past the index its dimensions end at.
#include "golden_sketch.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/sketch.h"
#include "tarvo/equipment/paramparts/code_table.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <variant>

namespace tarvo::paramparts::testing {
namespace {

using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;

std::vector<double> PlanSymbolParams(const GoldenCase& c)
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

int DrawPlanSymbol(const std::wstring& code, const ParamView& params, int view, Sketch& sketch)
{
    const CodeRow* row = FindCodeRow(code.c_str());
    EXPECT_NE(row, nullptr) << host::ToUtf8(code);
    return row == nullptr ? -99 : row->builder(sketch, params, view, row->fourth);
}

class PlanSymbolTables : public ::testing::TestWithParam<const char*> {};

TEST_P(PlanSymbolTables, DrawTheirGoldenTable)
{
    const std::string table = GetParam();
    for (const GoldenCase& c : ReadGoldenCases(ParamPartsData() / table)) {
        SCOPED_TRACE(table + ":" + std::to_string(c.line) + ": " + c.name);
        const std::vector<double> values = PlanSymbolParams(c);
        const ParamView params(values.data(), static_cast<int>(values.size()), 0.0);
        Sketch sketch;
        EXPECT_EQ(DrawPlanSymbol(host::FromUtf8(c.call.at(0)), params,
                                 static_cast<int>(CallValue(c, "view")), sketch),
                  c.result);
        ExpectSketch(c, sketch);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, PlanSymbolTables,
                         ::testing::Values("hatched_boxes.golden", "corner_arrow_symbols.golden",
                                           "single_view_profiles.golden"));

// Every code of the plan symbols and simple bodies built so far, with the highest parameter index
// its dimensions reach and the index of its height (-1: drawn in the plan only).
struct PlanSymbolCode {
    const wchar_t* code;
    int highestIndex;
    int heightIndex;
};
const PlanSymbolCode kPlanSymbolCodes[] = {
    {L"P004", 2, 2},   {L"P005", 2, 2},   {L"P006", 2, 2},   {L"P007", 2, 2},   {L"P307", 2, 2},
    {L"P008", 2, 2},   {L"P308", 2, 2},   {L"P013", 2, 2},   {L"P113", 2, 2},   {L"P014", 2, 2},
    {L"P114", 2, 2},   {L"P021", 1, 1},   {L"P022", 1, 1},   {L"P009", 2, 2},   {L"P010", 2, 2},
    {L"P017", 2, 2},   {L"P018", 2, 2},   {L"P011", 1, 1},   {L"P012", 1, 1},   {L"P015", 1, 1},
    {L"P016", 1, 1},   {L"P019", 1, 1},   {L"P020", 1, -1},  {L"P023", 1, -1},  {L"P024", 1, -1},
    {L"P241", 14, -1}, {L"P242", 14, -1}, {L"P243", 14, -1}, {L"P244", 14, -1}, {L"P251", 25, -1},
};

TEST(PlanSymbols, ReadNoFurtherThanTheirDimensions)
{
    const double values[26] = {1000, 800, 600, 500, 400, 300, 200, 100, 90, 80, 70, 60, 50,
                               40,   30,  20,  10,  9,   8,   7,   6,   5,   4,  3,  2,  1};
    for (const PlanSymbolCode& c : kPlanSymbolCodes) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        const ParamView params(values, 26, 0.0);
        for (int view = 0; view <= 15; ++view) {
            Sketch sketch;
            (void)DrawPlanSymbol(c.code, params, view, sketch);
        }
        EXPECT_EQ(params.HighestRead(), c.highestIndex);
    }
}

TEST(PlanSymbols, RefuseWithNothingAndRepeatTheirDraws)
{
    const double sizes[][6] = {{1000, 800, 600, 500, 400, 300}, {0, 800, 600, 500, 400, 300},
                               {1000, -1, 600, 500, 400, 300},  {1000, 800, 0, 0, 0, 0}};
    for (const PlanSymbolCode& c : kPlanSymbolCodes) {
        for (const auto& values : sizes) {
            for (int view = 0; view <= 15; ++view) {
                SCOPED_TRACE(host::ToUtf8(c.code) + " view " + std::to_string(view) + " q0 " +
                             std::to_string(values[0]));
                const ParamView params(values, 6, 0.0);
                Sketch first, second;
                const int result = DrawPlanSymbol(c.code, params, view, first);
                EXPECT_EQ(DrawPlanSymbol(c.code, params, view, second), result);
                EXPECT_EQ(DescribeSketch(first), DescribeSketch(second));
                EXPECT_TRUE(result == 0 || result == -1) << result;
                if (result != 0)
                    EXPECT_TRUE(first.Empty());
                else
                    EXPECT_FALSE(first.Empty());
                for (const auto& element : first.Elements()) {
                    const bool point = std::holds_alternative<partgeom::kit::PointShape>(element.shape);
                    const bool pointLayer =
                        element.role == Role::Connect || element.role == Role::Snap;
                    EXPECT_EQ(point, pointLayer);
                }
            }
        }
    }
}

TEST(PlanSymbols, ThePlanIsDrawnWhateverTheHeightAndTheElevationsNeedOne)
{
    for (const PlanSymbolCode& c : kPlanSymbolCodes) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        double values[3] = {1000, 800, 600};
        if (c.heightIndex >= 0)
            values[c.heightIndex] = 0.0;
        const ParamView params(values, 3, 0.0);
        for (int view = 0; view <= 15; ++view) {
            Sketch sketch;
            EXPECT_EQ(DrawPlanSymbol(c.code, params, view, sketch), view == 1 ? 0 : -1) << view;
        }
    }
}

// The outline with a stepped neck reads up to index 25: what the caller did not pass is its pad.
TEST(PlanSymbols, TheSteppedNeckTakesTheCallersPadPastWhatWasGiven)
{
    double values[26] = {};
    values[3] = 400, values[5] = 200, values[6] = 100, values[9] = 100, values[19] = 160;
    values[22] = 80, values[23] = 50, values[25] = 150;
    const ParamView all(values, 26, 0.0), engine(values, 20, 1000.0);
    Sketch given, padded;
    ASSERT_EQ(DrawPlanSymbol(L"P251", all, 1, given), 0);
    ASSERT_EQ(DrawPlanSymbol(L"P251", engine, 1, padded), 0);
    EXPECT_EQ(engine.HighestRead(), 25);
    const auto neck = [](const Sketch& s) {
        return std::get<partgeom::kit::LineShape>(s.Elements().at(4).shape).to;
    };
    // P5 = (-q22 / 2, q25 + q23).
    EXPECT_EQ(neck(given).x, -40.0);
    EXPECT_EQ(neck(given).y, 200.0);
    EXPECT_EQ(neck(padded).x, -500.0);
    EXPECT_EQ(neck(padded).y, 2000.0);
}

}  // namespace
}  // namespace tarvo::paramparts::testing
