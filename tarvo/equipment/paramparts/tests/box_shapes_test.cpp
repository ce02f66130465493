// The box shapes against their golden table, their element counts, refusals and the highest
// parameter index each builder reads.
#include "tarvo/equipment/paramparts/box_shapes.h"

#include "golden_sketch.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/sketch.h"
#include "tarvo/equipment/paramparts/code_table.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace tarvo::paramparts::testing {
namespace {

using partgeom::kit::ParamView;
using partgeom::kit::Sketch;

// The case's parameters: the numbers after "params".
std::vector<double> Params(const GoldenCase& c)
{
    std::vector<double> values;
    bool on = false;
    // The flag is tested before it is raised, so the word "params" and all before it are skipped:
    // a call ending in "params 1000 800 600" gives {1000, 800, 600}. Without the word the result
    // is empty.
    for (const std::string& word : c.call) {
        if (on)
            values.push_back(std::strtod(word.c_str(), nullptr));
        on = on || word == "params";
    }
    return values;
}

// A code through its row of the code table, as the dispatcher calls it.
int DrawCode(const wchar_t* code, const std::vector<double>& values, int view, Sketch& sketch)
{
    const CodeRow* row = FindCodeRow(code);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. The
    // guard below keeps the null row from being used, and -99 is neither the 0 nor the -1 that the
    // tests here name.
    EXPECT_NE(row, nullptr) << host::ToUtf8(code);
    if (row == nullptr)
        return -99;
    const ParamView params(values.data(), static_cast<int>(values.size()), 0.0);
    // The row supplies the builder's last argument, the variant that other tests here pass by
    // hand, so a call by code can only draw a variant the table holds.
    return row->builder(sketch, params, view, row->fourth);
}

TEST(BoxShapes, DrawTheirGoldenTable)
{
    for (const GoldenCase& c : ReadGoldenCases(ParamPartsData() / "box_shapes.golden")) {
        SCOPED_TRACE("box_shapes.golden:" + std::to_string(c.line) + ": " + c.name);
        const std::vector<double> values = Params(c);
        const int view = static_cast<int>(CallValue(c, "view"));
        Sketch sketch;
        // The bottom is called directly, as it takes no fourth argument; any other first word is
        // looked up as a code.
        if (c.call.at(0) == "BoxBottom") {
            const ParamView params(values.data(), static_cast<int>(values.size()), 0.0);
            EXPECT_EQ(ParamPart_DrawBoxBottom(sketch, params, view), c.result);
        } else {
            const std::wstring code = host::FromUtf8(c.call.at(0));
            EXPECT_EQ(DrawCode(code.c_str(), values, view, sketch), c.result);
        }
        ExpectSketch(c, sketch);
    }
}

TEST(BoxShapes, CountTheirElementsPerView)
{
    struct Case {
        const wchar_t* code;
        int view;
        std::size_t elements;
    };
    // In view 1 the counts build on each other: P001, P002 and P003 have 10, 11 and 12 elements,
    // the 3xx codes add 4 (14, 15, 16), and the 6xx, 7xx and 8xx codes add 8 (11 + 8 = 19, 12 + 8
    // = 20).
    const Case cases[] = {
        {L"P001", 1, 10},
        {L"P301", 1, 14},
        {L"P002", 1, 11},
        {L"P302", 1, 15},
        {L"P602", 1, 19},
        {L"P003", 1, 12},
        {L"P303", 1, 16},
        {L"P603", 1, 20},
        {L"P702", 1, 19},
        {L"P802", 1, 19},
        {L"P703", 1, 20},
        {L"P803", 1, 20},
        // Variant-0 elevations 10; centred and plinth elevations 9.
        {L"P001", 3, 10},
        {L"P002", 4, 10},
        {L"P003", 5, 10},
        {L"P001", 6, 10},
        {L"P301", 3, 9},
        {L"P302", 4, 9},
        {L"P303", 5, 9},
        {L"P602", 6, 9},
        {L"P702", 3, 9},
        {L"P803", 4, 9},
        {L"P603", 5, 9},
        {L"P802", 6, 9},
    };
    // One set of values serves every code: P802 and P803 refuse a fourth value that is not above
    // zero, while the others do not read it.
    const std::vector<double> values{1000, 800, 600, 30};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code) + " view " + std::to_string(c.view));
        Sketch sketch;
        EXPECT_EQ(DrawCode(c.code, values, c.view, sketch), 0);
        EXPECT_EQ(sketch.Size(), c.elements);
    }
}

TEST(BoxShapes, RefuseWithNothingDrawn)
{
    struct Case {
        const char* what;
        const wchar_t* code;
        std::vector<double> values;
        std::vector<int> views;
    };
    // A missing height is tried in views 3 to 6 alone, because the plan of P001, view 1, reads no
    // height and would be drawn.
    const Case cases[] = {
        {"P802 without a margin, in every view", L"P802", {1000, 800, 600, 0}, {1, 2, 3, 4, 5, 6}},
        {"P803 with a negative margin", L"P803", {1000, 800, 600, -5}, {1, 3, 5}},
        {"no width", L"P001", {0, 800, 600}, {1, 3, 4, 5, 6}},
        {"no depth", L"P303", {1000, -1, 600}, {1, 3, 5}},
        {"views that are not drawn", L"P002", {1000, 800, 600}, {0, 2, 7, -1, 14}},
        {"no height in the elevations", L"P001", {1000, 800, 0}, {3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        for (int view : c.views) {
            SCOPED_TRACE(std::string(c.what) + ", view " + std::to_string(view));
            Sketch sketch;
            EXPECT_EQ(DrawCode(c.code, c.values, view, sketch), -1);
            EXPECT_TRUE(sketch.Empty());
        }
    }
    // The P002 and P003 builders refuse a variant above 4; P001 takes any other as centred.
    const std::vector<double> values{1000, 800, 600};
    const ParamView params(values.data(), 3, 0.0);
    Sketch sketch;
    // Called directly, since the code table fixes the variant. One sketch serves all three calls,
    // so the 14 elements at the end are P001's own only because the two refusals left nothing in
    // it; 14 is also the count of P301's plan.
    EXPECT_EQ(ParamPart_DrawP002(sketch, params, 1, 5), -1);
    EXPECT_EQ(ParamPart_DrawP003(sketch, params, 1, 5), -1);
    EXPECT_TRUE(sketch.Empty());
    EXPECT_EQ(ParamPart_DrawP001(sketch, params, 1, 7), 0);
    EXPECT_EQ(sketch.Size(), 14u);
}

TEST(BoxShapes, CentredVariantDrawsMirroredViewsAlike)
{
    const std::vector<double> values{1000, 800, 600};
    for (const auto& [first, second] : {std::pair{3, 4}, std::pair{5, 6}}) {
        SCOPED_TRACE(first);
        Sketch one, other;
        // ASSERT, because two refused views would leave two empty sketches that compare equal.
        ASSERT_EQ(DrawCode(L"P301", values, first, one), 0);
        ASSERT_EQ(DrawCode(L"P301", values, second, other), 0);
        EXPECT_EQ(DescribeSketch(one), DescribeSketch(other));
    }
}

TEST(BoxShapes, PlinthOfP702IgnoresTheFourthParameter)
{
    // The results are compared only with each other, so a view refused with both values passes
    // too. P802 would fail here, as it refuses a fourth value of 0.
    for (int view = 1; view <= 6; ++view) {
        SCOPED_TRACE(view);
        Sketch zero, other;
        EXPECT_EQ(DrawCode(L"P702", {1000, 800, 600, 0}, view, zero),
                  DrawCode(L"P702", {1000, 800, 600, 333}, view, other));
        EXPECT_EQ(DescribeSketch(zero), DescribeSketch(other));
    }
}

TEST(BoxShapes, ReadNoParameterBeyondTheirHighestIndex)
{
    // The highest index each builder reads over all its views: W, D and H, and m for variant 4.
    struct Case {
        const wchar_t* code;
        int highest;
    };
    const Case cases[] = {
        {L"P001", 2}, {L"P301", 2}, {L"P002", 2}, {L"P302", 2}, {L"P602", 2}, {L"P702", 2},
        {L"P802", 3}, {L"P003", 2}, {L"P303", 2}, {L"P603", 2}, {L"P703", 2}, {L"P803", 3},
    };
    // The 16 values not given are zero. The array is longer than the expected indices need, so
    // that a read too far still falls inside it and shows in HighestRead.
    const double values[20] = {1000, 800, 600, 30};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        const CodeRow* row = FindCodeRow(c.code);
        ASSERT_NE(row, nullptr);
        // One view of the parameters serves the whole loop, so that its highest index covers every
        // drawing view; 0, 7 and 8 are included to catch reads made before a view is refused.
        const ParamView params(values, 20, 0.0);
        for (int view = 0; view <= 8; ++view) {
            Sketch sketch;
            (void)row->builder(sketch, params, view, row->fourth);
        }
        EXPECT_EQ(params.HighestRead(), c.highest);
    }
    // The bottom of a box reads W and D only; the plan of P001 reads no height.
    const ParamView bottom(values, 20, 0.0);
    for (int view = 0; view <= 8; ++view) {
        Sketch sketch;
        (void)ParamPart_DrawBoxBottom(sketch, bottom, view);
    }
    EXPECT_EQ(bottom.HighestRead(), 1);
    // A fresh view of the parameters, since the highest index is kept over calls. The expected 1
    // is the index of D.
    const ParamView plan(values, 20, 0.0);
    Sketch sketch;
    EXPECT_EQ(ParamPart_DrawP001(sketch, plan, 1, 0), 0);
    EXPECT_EQ(plan.HighestRead(), 1);
}

}  // namespace
}  // namespace tarvo::paramparts::testing
