// The round bodies, valves and vessels: each family against its golden table, and properties over
// every code and view: what a view outside a code's list answers, refusals append nothing, draws
// repeat, points sit on the connection layer, and no builder reads past its last dimension.
#include "golden_sketch.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/sketch.h"
#include "tarvo/equipment/paramparts/builders/upright_cylinders.h"
#include "tarvo/equipment/paramparts/code_table.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>

namespace tarvo::paramparts::testing::round_bodies {
namespace {

using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;

// Gathers the numbers that follow the word "params" in a golden call. A call of P351, params,
// 1000, 600 gives {1000, 600}. Without that word the result is empty, and strtod turns a word that
// is no number into 0 without complaint.
std::vector<double> CallParams(const GoldenCase& c)
{
    std::vector<double> values;
    bool on = false;
    for (const std::string& word : c.call) {
        if (on)
            values.push_back(std::strtod(word.c_str(), nullptr));
        // The flag is raised after the test above it, so the word "params" itself is never
        // converted into a leading 0.
        on = on || word == "params";
    }
    return values;
}

// Draws through the row of the code table, so the builder gets the same fourth argument as the
// table lists. An unknown code yields -99, which differs from the 0 and -1 the tests expect.
// EXPECT is used since ASSERT needs a function that returns void.
int DrawCode(const std::wstring& code, const ParamView& params, int view, Sketch& sketch)
{
    const CodeRow* row = FindCodeRow(code.c_str());
    EXPECT_NE(row, nullptr) << host::ToUtf8(code);
    return row == nullptr ? -99 : row->builder(sketch, params, view, row->fourth);
}

// The parameter is the file name of one golden table, so every table passes or fails as a test of
// its own.
class RoundBodyTables : public ::testing::TestWithParam<const char*> {};

TEST_P(RoundBodyTables, DrawTheirGoldenTable)
{
    const std::string table = GetParam();
    for (const GoldenCase& c : ReadGoldenCases(ParamPartsData() / table)) {
        SCOPED_TRACE(table + ":" + std::to_string(c.line) + ": " + c.name);
        const std::vector<double> values = CallParams(c);
        const ParamView params(values.data(), static_cast<int>(values.size()), 0.0);
        Sketch sketch;
        // The first word of the call is the code. at(0) throws on a case with no call, where [0]
        // would read out of bounds.
        EXPECT_EQ(DrawCode(host::FromUtf8(c.call.at(0)), params,
                           static_cast<int>(CallValue(c, "view")), sketch),
                  c.result);
        ExpectSketch(c, sketch);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, RoundBodyTables,
                         ::testing::Values("upright_cylinders.golden",
                                           "flanged_lying_bodies.golden",
                                           "stem_valves.golden",
                                           "valve_bodies.golden",
                                           "flexible_joint.golden",
                                           "headed_vessels.golden",
                                           "nozzle_vessels.golden",
                                           "horizontal_vessel.golden",
                                           "vertical_vessel.golden",
                                           "flanged_pipe_body.golden"));

// What a code answers for a view it does not draw.
enum class Outside { Refuses, DrawsNothing, DrawsItsElevation };

// highestIndex is the highest dimension read over views 0 to 15 together, so a code needs
// highestIndex + 1 values. Two tests rely on it: one compares it with the reads recorded, the
// other sizes its arrays by it.
struct RoundBodyCode {
    const wchar_t* code;
    int highestIndex;
    unsigned views;  // bit n for view n
    Outside outside;
};
// Bit 0 is clear in each mask, so view 0 is never listed. The six are views 1 to 6, the five are
// the same without view 2, the eight are 1 to 8 and the fourteen are 1 to 14.
constexpr unsigned kSixViews = 0b1111110, kFiveViews = 0b1111010, kEightViews = 0x1FE,
                   kFourteenViews = 0x7FFE;
// A builder that starts to read another dimension or draw another view needs its row changed here
// too. P393 lists views 1 and 2 only, yet answers the others with a drawing.
const RoundBodyCode kRoundBodyCodes[] = {
    {L"P351", 2, kSixViews, Outside::Refuses},
    {L"P352", 2, kSixViews, Outside::Refuses},
    {L"P353", 4, kSixViews, Outside::Refuses},
    {L"P354", 5, kSixViews, Outside::Refuses},
    {L"P355", 6, kSixViews, Outside::Refuses},
    {L"P356", 6, kSixViews, Outside::Refuses},
    {L"P381", 4, kFourteenViews, Outside::DrawsNothing},
    {L"P382", 5, kFourteenViews, Outside::DrawsNothing},
    {L"P383", 2, kEightViews, Outside::DrawsNothing},
    {L"P384", 2, kEightViews, Outside::DrawsNothing},
    {L"P385", 1, kEightViews, Outside::DrawsNothing},
    {L"P386", 2, kEightViews, Outside::DrawsNothing},
    {L"P387", 2, kEightViews, Outside::DrawsNothing},
    {L"P391", 5, kSixViews, Outside::Refuses},
    {L"P392", 8, kSixViews, Outside::Refuses},
    {L"P393", 1, 0b110, Outside::DrawsItsElevation},
    {L"P394", 1, kSixViews, Outside::Refuses},
    {L"P508", 3, kFiveViews, Outside::Refuses},
    {L"P509", 5, kFiveViews, Outside::Refuses},
    {L"P510", 6, kFiveViews, Outside::Refuses},
    {L"P511", 6, kFiveViews, Outside::Refuses},
    {L"P512", 7, kFiveViews, Outside::Refuses},
};

// Sizes that draw every element of every code: bodies wider than their nozzles and flanges.
constexpr double kSizes[20] = {1000, 600, 2400, 300, 200, 120, 10, 9, 8, 7,
                               6,    5,   4,    3,   2,   1,   1,  1, 1, 1};

// Three answers are possible: 0 with elements, 0 with an empty sketch, or -1 with an empty sketch.
// Views 0 and 15 lie outside every mask, so each code's answer for an unlisted view is exercised.
TEST(RoundBodies, DrawTheirViewsAndAnswerTheOthersAsListed)
{
    for (const RoundBodyCode& c : kRoundBodyCodes) {
        for (int view = 0; view <= 15; ++view) {
            SCOPED_TRACE(host::ToUtf8(c.code) + " view " + std::to_string(view));
            const ParamView params(kSizes, 20, 0.0);
            Sketch first, second;
            const int result = DrawCode(c.code, params, view, first);
            // The shift binds tighter than the mask. For P508, 0b1111010 >> 2 ends in 0, so view 2
            // is not listed, while >> 3 ends in 1, so view 3 is.
            const bool listed = (c.views >> view & 1u) != 0;
            const bool drawn = listed || c.outside == Outside::DrawsItsElevation;
            // The condition is the whole "or" expression: only an unlisted view of a code that
            // refuses expects -1.
            EXPECT_EQ(result, drawn || c.outside == Outside::DrawsNothing ? 0 : -1);
            EXPECT_EQ(first.Empty(), !drawn);
            EXPECT_EQ(DrawCode(c.code, params, view, second), result);
            EXPECT_EQ(DescribeSketch(first), DescribeSketch(second)) << "a second draw";
            for (const auto& element : first.Elements()) {
                // The comparison holds both ways: a point on another role fails, and so does a
                // line or an ellipse with the Connect role.
                const bool point = std::holds_alternative<partgeom::kit::PointShape>(element.shape);
                EXPECT_EQ(point, element.role == Role::Connect) << "points are connection points";
            }
        }
    }
}

TEST(RoundBodies, ReadNoFurtherThanTheirDimensions)
{
    for (const RoundBodyCode& c : kRoundBodyCodes) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        // One ParamView serves all sixteen views, because a single view need not read every
        // dimension. The check is for equality, so a builder that stops short of its listed index
        // fails as well as one that goes past it.
        const ParamView params(kSizes, 20, 0.0);
        for (int view = 0; view <= 15; ++view) {
            Sketch sketch;
            (void)DrawCode(c.code, params, view, sketch);
        }
        EXPECT_EQ(params.HighestRead(), c.highestIndex);
    }
}

// Arrays of exactly the length a builder reads, on the heap where the sanitizers of the test
// build see any read past them.
TEST(RoundBodies, DrawFromArraysOfExactlyTheirLength)
{
    for (const RoundBodyCode& c : kRoundBodyCodes) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        // P385 lists index 1, so it gets an array of two doubles.
        const int count = c.highestIndex + 1;
        const std::unique_ptr<double[]> exact(new double[static_cast<std::size_t>(count)]);
        std::copy(kSizes, kSizes + count, exact.get());
        for (int view = 0; view <= 15; ++view) {
            Sketch full, trimmed;
            const int result = DrawCode(c.code, ParamView(exact.get(), count, 0.0), view, trimmed);
            // The same code drawn from all twenty sizes must give the same answer and elements. A
            // builder whose result depends on a value past its listed length shows up here even
            // without a sanitizer.
            EXPECT_EQ(DrawCode(c.code, ParamView(kSizes, 20, 0.0), view, full), result);
            EXPECT_EQ(DescribeSketch(trimmed), DescribeSketch(full)) << view;
        }
    }
}

// Sizes of zero and below: no ellipse that cannot be made is in a sketch, and the rest is drawn.
TEST(RoundBodies, LeaveOutTheEllipsesThatCannotBeMade)
{
    for (const RoundBodyCode& c : kRoundBodyCodes) {
        // All twenty values are the same, so every radius derived from them is tested at zero and
        // with negative input. The return value is ignored; only the ellipses that reach the
        // sketch count.
        for (const double size : {0.0, -100.0}) {
            double values[20];
            std::fill(std::begin(values), std::end(values), size);
            for (int view = 0; view <= 15; ++view) {
                SCOPED_TRACE(host::ToUtf8(c.code) + " view " + std::to_string(view));
                Sketch sketch;
                (void)DrawCode(c.code, ParamView(values, 20, 0.0), view, sketch);
                for (const auto& element : sketch.Elements())
                    if (const auto* e = std::get_if<partgeom::kit::EllipseShape>(&element.shape))
                        EXPECT_TRUE(e->majorRadius > 0 && e->minorRadius > 0 &&
                                    e->minorRadius <= e->majorRadius);
            }
        }
    }
}

TEST(RoundBodies, TheUprightCylinderKnowsTwoVariants)
{
    const ParamView params(kSizes, 20, 0.0);
    for (const int variant : {0, 3, -1}) {
        Sketch sketch;
        // The builder is called directly because DrawCode would pass the variant from the code
        // table. View 3 is one P351 draws, so only the variant can cause the -1. The values 0 and
        // 3 sit on either side of 1 and 2.
        EXPECT_EQ(ParamPart_DrawP351(sketch, params, 3, variant), -1) << variant;
        EXPECT_TRUE(sketch.Empty());
    }
}

}  // namespace
}  // namespace tarvo::paramparts::testing::round_bodies
