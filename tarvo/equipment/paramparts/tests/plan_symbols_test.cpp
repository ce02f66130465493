// The plan symbols and simple bodies: each family against its golden table, and properties over
// every code and view: refusals append nothing, draws repeat, points sit on their layers, and no
// builder reads past the index its dimensions end at.
#include "golden_sketch.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/sketch.h"
#include "tarvo/equipment/paramparts/builders/single_view_profiles.h"
#include "tarvo/equipment/paramparts/code_table.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <utility>
#include <variant>

namespace tarvo::paramparts::testing {
namespace {

using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;

// Keeps the numbers that follow the word params in a golden call; what stands before it, such as
// the code and the view, is passed over. A call without that word gives an empty list, so its
// builder sees nothing but the pad.
std::vector<double> PlanSymbolParams(const GoldenCase& c)
{
    std::vector<double> values;
    bool on = false;
    for (const std::string& word : c.call) {
        // The flag is tested before the current word can set it, so params itself is not converted
        // to a number.
        if (on)
            values.push_back(std::strtod(word.c_str(), nullptr));
        on = on || word == "params";
    }
    return values;
}

// Draws through the code table, so the row's fourth value reaches the builder as it stands there.
// An unknown code is reported here and answers -99, which cannot pass for the 0, 1 or -1 the
// property tests below expect. EXPECT is used because gtest's ASSERT macros need a function
// returning void.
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
        // The view gets the count of numbers the case really passes; an index past it reads as the
        // pad, 0.0.
        const ParamView params(values.data(), static_cast<int>(values.size()), 0.0);
        Sketch sketch;
        EXPECT_EQ(DrawPlanSymbol(host::FromUtf8(c.call.at(0)), params,
                                 static_cast<int>(CallValue(c, "view")), sketch),
                  c.result);
        ExpectSketch(c, sketch);
    }
}

// Each name becomes a test of its own, so one failing family does not hide the others. A golden
// table that is not listed here is not read by this suite.
INSTANTIATE_TEST_SUITE_P(Families, PlanSymbolTables,
                         ::testing::Values("hatched_boxes.golden", "corner_arrow_symbols.golden",
                                           "single_view_profiles.golden", "lying_bodies.golden",
                                           "module_grid.golden", "strip_symbols.golden",
                                           "simple_bodies.golden", "square_round_symbols.golden",
                                           "process_marks.golden", "rectangle_symbols.golden"));

// Every code of the plan symbols and simple bodies built so far: the highest parameter index its
// dimensions reach, the index of the height its box elevations take (-1: none) and the views it
// draws from positive sizes (bit n for view n).
struct PlanSymbolCode {
    const wchar_t* code;
    // Compared for equality with the highest read over all tested views, so a number too large
    // fails just as one too small does. It also sets the length of the trimmed arrays: highest
    // index 2 means three values.
    int highestIndex;
    // Where there is a height it must be 0, 1 or 2, since the height test writes it into an array
    // of three.
    int heightIndex;
    unsigned views;
};
// Bit 0 stands for view 0, so 0b1111010 reads as views 1, 3, 4, 5 and 6, without view 2; 0b1111110
// adds view 2.
constexpr unsigned kPlanAndBoxSides = 0b1111010, kPlanOnly = 0b10, kSixViews = 0b1111110;
// A code has to be entered here for the property tests to cover it. The 0xFFFF of P221 sets the
// bits of views 0 to 15, the whole range the tests try.
const PlanSymbolCode kPlanSymbolCodes[] = {
    {L"P004", 2, 2, kPlanAndBoxSides}, {L"P005", 2, 2, kPlanAndBoxSides},
    {L"P006", 2, 2, kPlanAndBoxSides}, {L"P007", 2, 2, kPlanAndBoxSides},
    {L"P307", 2, 2, kPlanAndBoxSides}, {L"P008", 2, 2, kPlanAndBoxSides},
    {L"P308", 2, 2, kPlanAndBoxSides}, {L"P013", 2, 2, kPlanAndBoxSides},
    {L"P113", 2, 2, kPlanAndBoxSides}, {L"P014", 2, 2, kPlanAndBoxSides},
    {L"P114", 2, 2, kPlanAndBoxSides}, {L"P021", 1, 1, kPlanAndBoxSides},
    {L"P022", 1, 1, kPlanAndBoxSides}, {L"P009", 2, 2, kPlanAndBoxSides},
    {L"P010", 2, 2, kPlanAndBoxSides}, {L"P017", 2, 2, kPlanAndBoxSides},
    {L"P018", 2, 2, kPlanAndBoxSides}, {L"P011", 1, 1, kPlanAndBoxSides},
    {L"P012", 1, 1, kPlanAndBoxSides}, {L"P015", 1, 1, kPlanAndBoxSides},
    {L"P016", 1, 1, kPlanAndBoxSides}, {L"P019", 1, 1, kPlanAndBoxSides},
    {L"P020", 1, -1, kPlanOnly},       {L"P023", 1, -1, kPlanOnly},
    {L"P024", 1, -1, kPlanOnly},       {L"P241", 14, -1, kPlanOnly},
    {L"P242", 14, -1, kPlanOnly},      {L"P243", 14, -1, kPlanOnly},
    {L"P244", 14, -1, kPlanOnly},      {L"P251", 25, -1, kPlanOnly},
    {L"P201", 2, -1, kSixViews},       {L"P202", 2, -1, kSixViews},
    {L"P211", 2, -1, kSixViews},       {L"P212", 3, -1, kSixViews},
    {L"P213", 4, -1, kSixViews},       {L"P254", 1, -1, kSixViews},
    {L"P221", 2, -1, 0xFFFF},          {L"P252", 2, 2, kSixViews},
    {L"P253", 2, 2, kSixViews},        {L"P255", 4, -1, kSixViews},
    {L"P025", 1, -1, kPlanOnly},       {L"P026", 1, -1, kPlanOnly},
    {L"P027", 1, -1, kPlanOnly},       {L"P327", 1, -1, kPlanOnly},
    {L"P256", 17, -1, kSixViews},      {L"P271", 2, -1, kSixViews},
    {L"P360", 4, -1, kSixViews},       {L"P361", 3, -1, kSixViews},
    {L"P362", 0, -1, kSixViews},       {L"P028", 1, 1, kPlanAndBoxSides},
    {L"P029", 2, 2, kPlanAndBoxSides}, {L"P030", 1, 1, kPlanAndBoxSides},
    {L"P031", 1, 1, kPlanAndBoxSides}, {L"P032", 1, 1, kPlanAndBoxSides},
    {L"P132", 1, 1, kPlanAndBoxSides}, {L"P033", 1, 1, kPlanAndBoxSides},
    {L"P034", 1, 1, kPlanAndBoxSides}, {L"P035", 1, 1, kPlanAndBoxSides},
    {L"P036", 2, 2, kPlanAndBoxSides}, {L"P037", 1, 1, kPlanAndBoxSides},
    {L"P363", 5, -1, kSixViews},       {L"P371", 2, -1, kSixViews},
    {L"P372", 2, -1, kSixViews},       {L"P373", 2, -1, kSixViews},
    {L"P374", 2, -1, kSixViews},       {L"P038", 2, 2, kPlanAndBoxSides},
    {L"P338", 2, 2, kPlanAndBoxSides}, {L"P039", 2, 2, kPlanAndBoxSides},
    {L"P339", 2, 2, kPlanAndBoxSides}, {L"P042", 2, 2, kPlanAndBoxSides},
    {L"P043", 2, -1, kPlanOnly},
};

// The codes that answer 0 with nothing drawn for a view they do not draw.
bool AnswersZeroOutsideItsViews(const std::wstring& code)
{
    // Comparing a std::wstring with each pointer compares the text, not the address.
    for (const wchar_t* c :
         {L"P360", L"P361", L"P362", L"P363", L"P371", L"P372", L"P373", L"P374"})
        if (code == c)
            return true;
    return false;
}

// P043 answers 0 with nothing for views 0 and below.
bool AnswersZeroForView(const std::wstring& code, int view)
{
    // For P043 the two undrawn sides differ: view 0 answers 0, while views 2 to 15 answer -1. Both
    // leave the sketch empty.
    return AnswersZeroOutsideItsViews(code) || (code == L"P043" && view <= 0);
}

// Codes that test no size at all.
bool TestsNoSize(const std::wstring& code)
{
    // These codes are left out of the test with a first size of 0 or -1, since they do not refuse
    // it. P271 is among them although it still answers -1 for a view it does not draw.
    for (const wchar_t* c : {L"P241", L"P242", L"P243", L"P244", L"P251", L"P271", L"P360", L"P361",
                             L"P362", L"P363", L"P371", L"P372", L"P373", L"P374"})
        if (code == c)
            return true;
    return false;
}

// Positive sizes small enough for a grid of a few modules.
constexpr double kPositiveSizes[26] = {3, 2, 300, 200, 100, 50, 40, 30, 20, 10, 9, 8, 7,
                                       6, 5, 4,   3,   2,   1,  9,  8,  7,  6,  5, 4, 3};

TEST(PlanSymbols, ReadNoFurtherThanTheirDimensions)
{
    for (const PlanSymbolCode& c : kPlanSymbolCodes) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        // One view of the parameters serves all sixteen draws, because HighestRead keeps the
        // maximum and some views may read less than others. It is made anew for each code so that
        // an earlier code's reads do not count.
        const ParamView params(kPositiveSizes, 26, 0.0);
        // The range runs past view 6 on purpose: a refused view must not read beyond the
        // dimensions either.
        for (int view = 0; view <= 15; ++view) {
            Sketch sketch;
            (void)DrawPlanSymbol(c.code, params, view, sketch);
        }
        EXPECT_EQ(params.HighestRead(), c.highestIndex);
    }
}

// Arrays of exactly the length a builder's dimensions need, on the heap where the sanitizers of
// the test build see any read past them.
TEST(PlanSymbols, DrawFromArraysOfExactlyTheirLength)
{
    for (const PlanSymbolCode& c : kPlanSymbolCodes) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        // P251 ends at index 25 and so needs all 26 sizes, while P362 ends at index 0 and gets an
        // array of one.
        const int count = c.highestIndex + 1;
        const std::unique_ptr<double[]> exact(new double[static_cast<std::size_t>(count)]);
        std::copy(kPositiveSizes, kPositiveSizes + count, exact.get());
        for (int view = 0; view <= 15; ++view) {
            Sketch full, trimmed;
            const int result =
                DrawPlanSymbol(c.code, ParamView(exact.get(), count, 0.0), view, trimmed);
            EXPECT_EQ(DrawPlanSymbol(c.code, ParamView(kPositiveSizes, 26, 0.0), view, full),
                      result);
            // A read past the trimmed count would give the pad instead of the real size. For P020
            // with two values, index 2 would read 0 rather than 300, so a drawing that used it
            // would differ even without a sanitizer.
            EXPECT_EQ(DescribeSketch(trimmed), DescribeSketch(full)) << view;
        }
    }
}

TEST(PlanSymbols, DrawTheirViewsAndRefuseTheOthersWithNothing)
{
    for (const PlanSymbolCode& c : kPlanSymbolCodes) {
        for (int view = 0; view <= 15; ++view) {
            SCOPED_TRACE(host::ToUtf8(c.code) + " view " + std::to_string(view));
            const ParamView params(kPositiveSizes, 26, 0.0);
            Sketch first, second;
            const int result = DrawPlanSymbol(c.code, params, view, first);
            // The shift binds tighter than the mask. For 0b1111010 and view 2 it leaves 0b11110,
            // whose lowest bit is 0: not drawn.
            const bool drawn = (c.views >> view & 1u) != 0;
            // The condition is the whole of drawn or answers zero. P360 in view 7 expects 0
            // without drawing; P004 in view 7 expects -1.
            EXPECT_EQ(result, drawn || AnswersZeroForView(c.code, view) ? 0 : -1);
            EXPECT_EQ(DrawPlanSymbol(c.code, params, view, second), result);
            EXPECT_EQ(DescribeSketch(first), DescribeSketch(second)) << "a second draw";
            // The result alone cannot tell a drawn view from one that answers 0 with nothing, so
            // the sketch itself is checked.
            EXPECT_EQ(first.Empty(), !drawn);
            for (const auto& element : first.Elements()) {
                const bool point = std::holds_alternative<partgeom::kit::PointShape>(element.shape);
                // The rule runs one way: connection and snap elements must be points, but a point
                // may have another role as long as it is not Visible.
                if (element.role == Role::Connect || element.role == Role::Snap)
                    EXPECT_TRUE(point);
                if (point)
                    EXPECT_NE(element.role, Role::Visible) << "a point on a program layer";
            }
        }
    }
}

// P221 answers 1 for a size that is not positive, every other code -1; nothing is drawn.
TEST(PlanSymbols, RefuseEveryViewWithoutTheirFirstSize)
{
    for (const PlanSymbolCode& c : kPlanSymbolCodes) {
        if (TestsNoSize(c.code))
            continue;
        // Zero is the boundary: a builder that refused negative sizes only would pass with -1 and
        // fail here.
        for (const double first : {0.0, -1.0}) {
            double values[26];
            std::copy(std::begin(kPositiveSizes), std::end(kPositiveSizes), values);
            // The other sizes stay positive, so the refusal can come from the first one alone. It
            // must also win over the view: P043 in view 0 answers 0 with good sizes but -1 here.
            values[0] = first;
            for (int view = 0; view <= 15; ++view) {
                SCOPED_TRACE(host::ToUtf8(c.code) + " view " + std::to_string(view));
                Sketch sketch;
                const int result = DrawPlanSymbol(c.code, ParamView(values, 26, 0.0), view, sketch);
                // The code is a plain pointer, so it is wrapped in a std::wstring to compare its
                // text.
                EXPECT_EQ(result, std::wstring(c.code) == L"P221" ? 1 : -1);
                EXPECT_TRUE(sketch.Empty());
            }
        }
    }
}

TEST(PlanSymbols, ThePlanIsDrawnWhateverTheHeightAndTheBoxSidesNeedOne)
{
    for (const PlanSymbolCode& c : kPlanSymbolCodes) {
        if (c.heightIndex < 0)
            continue;
        SCOPED_TRACE(host::ToUtf8(c.code));
        // Three values are enough because every code with a height ends its dimensions at that
        // height, index 1 or 2. For P021 the set becomes 1000, 0, 600.
        double values[3] = {1000, 800, 600};
        values[c.heightIndex] = 0.0;
        const ParamView params(values, 3, 0.0);
        for (int view = 0; view <= 15; ++view) {
            Sketch sketch;
            // Of the codes with a height, only P252 and P253 draw view 2, and they draw it without
            // the height as they do the plan. Views 3 to 6 need the height and answer -1.
            const bool drawn = view == 1 || (view == 2 && (c.views & 0b100) != 0);
            EXPECT_EQ(DrawPlanSymbol(c.code, params, view, sketch), drawn ? 0 : -1) << view;
        }
    }
}

// The hatched boxes take the standard section scale of the working drawing.
TEST(PlanSymbols, HatchTheirFootprintAtTheDrawingsStandardScale)
{
    const double values[3] = {1000, 800, 600};
    // Both scales must be double for the braced list to have one element type, hence 800.0 and not
    // 800. The first comes to about 31.496.
    for (const auto& [file, scale] : {std::pair{"insunits_mm.dxf", 100 / 3.175},
                                      std::pair{"insunits_none.dxf", 800.0}}) {
        auto read = host::dxf::Read(ParamPartsData() / file);
        ASSERT_TRUE(read) << file;
        // The builder is handed no drawing; the scale it uses follows from the working database,
        // which therefore has to be set before the draw.
        host::SetWorkingDatabase(&read->db);
        for (const wchar_t* code : {L"P004", L"P005"}) {
            Sketch sketch;
            ASSERT_EQ(DrawPlanSymbol(code, ParamView(values, 3, 0.0), 1, sketch), 0);
            // The hatch is expected as the second element, so a change in drawing order fails
            // here: std::get throws if another shape stands there.
            const auto& hatch = std::get<partgeom::kit::HatchShape>(sketch.Elements().at(1).shape);
            EXPECT_NEAR(hatch.scale, scale, 1e-9) << file << " " << host::ToUtf8(code);
        }
        host::SetWorkingDatabase(nullptr);
    }
}

// The outline with two end connections has four variants; any other is refused, in every view.
TEST(PlanSymbols, TheEndConnectionOutlineKnowsFourVariants)
{
    const ParamView params(kPositiveSizes, 26, 0.0);
    // The values lie just outside 1 to 4 on both sides, plus a negative one. The builder is called
    // directly because the code table would supply its own variant.
    for (const int variant : {0, 5, -1}) {
        for (const int view : {1, 2}) {
            Sketch sketch;
            EXPECT_EQ(ParamPart_DrawP241(sketch, params, view, variant), -1) << variant;
            EXPECT_TRUE(sketch.Empty());
        }
    }
    Sketch one, three;
    EXPECT_EQ(ParamPart_DrawP241(one, params, 1, 1), 0);
    EXPECT_EQ(ParamPart_DrawP241(three, params, 1, 3), 0);
    // Variants 1 and 3 give the same plan, element for element.
    EXPECT_EQ(DescribeSketch(one), DescribeSketch(three));
}

// The outline with a stepped neck reads up to index 25: what the caller did not pass is its pad.
TEST(PlanSymbols, TheSteppedNeckTakesTheCallersPadPastWhatWasGiven)
{
    double values[26] = {};
    values[3] = 400, values[5] = 200, values[6] = 100, values[9] = 100, values[19] = 160;
    values[22] = 80, values[23] = 50, values[25] = 150;
    // Both read the same array, but the second is told of 20 values only, so indices 20 to 25 give
    // its pad of 1000 although the array holds other numbers there.
    const ParamView all(values, 26, 0.0), engine(values, 20, 1000.0);
    Sketch given, padded;
    ASSERT_EQ(DrawPlanSymbol(L"P251", all, 1, given), 0);
    ASSERT_EQ(DrawPlanSymbol(L"P251", engine, 1, padded), 0);
    // A read answered from the pad still counts towards the highest index, here 25 with only 20
    // values given.
    EXPECT_EQ(engine.HighestRead(), 25);
    const auto neck = [](const Sketch& s) {
        // The fifth element is the line that ends at P5.
        return std::get<partgeom::kit::LineShape>(s.Elements().at(4).shape).to;
    };
    // P5 = (-q22 / 2, q25 + q23).
    EXPECT_EQ(neck(given).x, -40.0);
    // With all values given, y is 150 + 50 and x is -80 / 2.
    EXPECT_EQ(neck(given).y, 200.0);
    // With q22, q23 and q25 all taken from the pad, x is -1000 / 2 and y is 1000 + 1000.
    EXPECT_EQ(neck(padded).x, -500.0);
    EXPECT_EQ(neck(padded).y, 2000.0);
}

}  // namespace
}  // namespace tarvo::paramparts::testing
