// The round bodies and vessels: each code against its golden table, the back views that are the
// front views mirrored, the views that draw only the connection point, the refusals part-way
// through a view and the crossings picked by position.
#include "golden_view.h"

#include "partgeom/draw/dispatch.h"
#include "partgeom/draw/round_views.h"
#include "partgeom/kit/sketch.h"
#include "partgeom/para_draw.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

// A named namespace: the test program is built in unity batches with the other view tests.
namespace partgeom::testing::round_vessels {

using kit::Sketch;

// Pads the list with zeros to 20 entries, so a case names only its leading values and a read such
// as params[8] stays in range. A longer list would be cut to 20.
std::vector<double> Params(std::initializer_list<double> values)
{
    std::vector<double> params(values);
    params.resize(20, 0.0);
    return params;
}

// The outcome of one direct draw. The sketch is kept whatever the result, because the refusal
// tests inspect what was drawn before a -1.
struct Drawn {
    int result = 0;
    Sketch sketch;
};

// Calls the dispatcher straight into a sketch, with no database involved. AppendedThroughTheExport
// takes the other route, through the exported entry point.
Drawn Draw(const std::wstring& code, const std::vector<double>& params, int view)
{
    Drawn drawn;
    drawn.result = DrawCodeView(code.c_str(), drawn.sketch, params.data(), view);
    return drawn;
}

// The number of entities the export appends to a fresh block for the view.
std::size_t AppendedThroughTheExport(const GoldenView& golden)
{
    host::Database db = host::Database::CreateDefault();
    host::ObjectId block;
    {
        // The inner scope ends the write access to the block table before the export is called;
        // only the block's id is carried out of it.
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"PG"));
    }
    // The working database is process-wide state, so it has to be set before the linetypes are
    // provided and the export runs.
    host::SetWorkingDatabase(&db);
    ProvideStandardLinetypes();
    // A non-fatal check, as gtest's ASSERT macros cannot be used in a function that returns a
    // value; the count is still taken after a mismatch.
    EXPECT_EQ(NordComn_ParaDraw(golden.code.c_str(), block, golden.params.data(), 1.0,
                                golden.view),
              golden.result);
    const std::size_t count = host::OpenForRead<host::BlockRecord>(block)->EntityIds().size();
    // Cleared before db is destroyed at the return, so the global pointer never outlives the
    // database it names.
    host::SetWorkingDatabase(nullptr);
    return count;
}

// Runs each row twice: into a sketch, where result and elements are compared, and through the
// export, where only result and count are. The count must match for refused rows too, so the
// export has to append the elements kept before a refusal.
void RunTable(const std::string& file)
{
    for (const GoldenView& golden : ReadGoldenViews(file)) {
        // Names the golden file's own line in a failure, since every row fails from the same few
        // statements here.
        SCOPED_TRACE(file + ":" + std::to_string(golden.line) + ": " + golden.name);
        const Drawn drawn = Draw(golden.code, golden.params, golden.view);
        EXPECT_EQ(drawn.result, golden.result);
        ExpectElements(golden.elements, drawn.sketch);
        EXPECT_EQ(AppendedThroughTheExport(golden), golden.elements.size());
    }
}

TEST(RoundVessels, PQV001DrawsItsGoldenViews)
{
    RunTable("pqv001.golden");
}

TEST(RoundVessels, PQV002DrawsItsGoldenViews)
{
    RunTable("pqv002.golden");
}

TEST(RoundVessels, PQV0100401DrawsItsGoldenViews)
{
    RunTable("pqv0100401.golden");
}

TEST(RoundVessels, PQV0100701DrawsItsGoldenViews)
{
    RunTable("pqv0100701.golden");
}

TEST(RoundVessels, PQV0100301DrawsItsGoldenViews)
{
    RunTable("pqv0100301.golden");
}

TEST(RoundVessels, PQV0100302DrawsItsGoldenViews)
{
    RunTable("pqv0100302.golden");
}

TEST(RoundVessels, PQV0100601DrawsItsGoldenViews)
{
    RunTable("pqv0100601.golden");
}

// The sketch with x negated, written out independently of the routines: lines, circles and
// points move, arcs run over the mirrored curve (from pi - end to pi - start), ellipses turn.
std::vector<std::string> MirroredAboutTheYAxis(Sketch sketch)
{
    // Brings an angle into 0 to 2 pi. The added 4 pi keeps the fmod argument non-negative for
    // inputs down to -4 pi; without it fmod would return a negative angle that could not match the
    // drawn one.
    const auto turned = [](double radians) {
        return std::fmod(radians + 4 * std::numbers::pi, 2 * std::numbers::pi);
    };
    for (kit::Element& element : sketch.Elements()) {
        if (auto* line = std::get_if<kit::LineShape>(&element.shape)) {
            line->from.x = -line->from.x;
            line->to.x = -line->to.x;
        } else if (auto* circle = std::get_if<kit::CircleShape>(&element.shape)) {
            circle->centre.x = -circle->centre.x;
        } else if (auto* arc = std::get_if<kit::ArcShape>(&element.shape)) {
            arc->centre.x = -arc->centre.x;
            // Saved first because startRad is overwritten before endRad is computed. Mirroring
            // reverses the sense of the curve, hence the swap: an arc from 0 to pi/2 becomes one
            // from pi/2 to pi.
            const double start = arc->startRad;
            arc->startRad = turned(std::numbers::pi - arc->endRad);
            arc->endRad = turned(std::numbers::pi - start);
        } else if (auto* ellipse = std::get_if<kit::EllipseShape>(&element.shape)) {
            ellipse->centre.x = -ellipse->centre.x;
            // A direction at 30 degrees mirrors to 150, which is the same axis as -30, so negating
            // the angle is enough.
            ellipse->majorAngleDeg = -ellipse->majorAngleDeg;
        } else if (auto* point = std::get_if<kit::PointShape>(&element.shape)) {
            point->at.x = -point->at.x;
        } else {
            // Makes a newly added shape type fail here instead of passing through unmirrored.
            ADD_FAILURE() << "a shape the mirror does not know";
        }
    }
    return DescribeSketch(sketch);
}

// The view is left out because each test picks its own. The code is a bare pointer, so it has to
// outlive the entry; the string literals used here do.
struct CodeParams {
    const wchar_t* code;
    std::vector<double> params;
};

// View 5 is the front and view 6 the back. The comparison is of ordered descriptions, so the back
// view must also draw its elements in the front view's order.
TEST(RoundVessels, TheBackViewIsTheFrontViewMirroredAboutTheYAxis)
{
    const CodeParams cases[] = {
        {L"PQV001", Params({1000, 600, 1400, 150, 400, 500, 450, 200, 10})},
        {L"PQV001", Params({1000, 600, 1400, 150, 400, 500, 450, 200, 5})},
        {L"PQV002", Params({2000, 800, 250, 150, 400, 900, 350, 500, 300})},
        {L"PQV0100401", Params({500, 200, 240, 900, 300, 400})},
    };
    for (const CodeParams& c : cases) {
        // The ninth value is part of the trace because the two PQV001 cases differ only there, 10
        // against 5.
        SCOPED_TRACE(host::ToUtf8(c.code) + " " + std::to_string(c.params[8]));
        const Drawn front = Draw(c.code, c.params, 5), back = Draw(c.code, c.params, 6);
        EXPECT_EQ(back.result, 0);
        // Two empty sketches would compare equal, so the front view has to have drawn something.
        EXPECT_FALSE(front.sketch.Empty());
        EXPECT_EQ(DescribeSketch(back.sketch), MirroredAboutTheYAxis(front.sketch));
    }
}

// One accepted parameter set per code. An entry added here must draw all six views with result 0
// and more than the connection point, or the test of every view fails.
const CodeParams kExamples[] = {
    {L"PQV001", Params({1000, 600, 1400, 150, 400, 500, 450, 200, 10})},
    {L"PQV002", Params({2000, 800, 250, 150, 400, 900, 350, 500, 300})},
    {L"PQV0100401", Params({500, 200, 240, 900, 300, 400})},
    {L"PQV0100701", Params({500, 300, 300, 1000, 150})},
    {L"PQV0100301", Params({300, 100, 120, 40, 30, 90, 150, 150})},
    {L"PQV0100302", Params({300, 100, 120, 80, 30, 150, 65})},
    {L"PQV0100601", Params({100, 90, 120, 80, 150, 150, 65})},
};

// An unknown view number is not a refusal: the result stays 0 and the point is still placed,
// whereas a refused view gives -1 and no point.
TEST(RoundVessels, ViewsOutsideOneToSixDrawOnlyTheConnectionPointAtTheOrigin)
{
    for (const CodeParams& c : kExamples) {
        for (int view : {0, 7, -1, 99}) {
            SCOPED_TRACE(host::ToUtf8(c.code) + " view " + std::to_string(view));
            const Drawn drawn = Draw(c.code, c.params, view);
            EXPECT_EQ(drawn.result, 0);
            EXPECT_EQ(DescribeSketch(drawn.sketch),
                      std::vector<std::string>{"point _KX_CONNECT - 0 0"});
        }
    }
}

TEST(RoundVessels, EveryViewDrawnEndsWithTheConnectionPointAtTheOrigin)
{
    for (const CodeParams& c : kExamples) {
        for (int view = 1; view <= 6; ++view) {
            SCOPED_TRACE(host::ToUtf8(c.code) + " view " + std::to_string(view));
            const Drawn drawn = Draw(c.code, c.params, view);
            EXPECT_EQ(drawn.result, 0);
            // Fatal, as back() below needs a non-empty list; asking for more than one element also
            // rules out a view that draws the point alone.
            ASSERT_GT(drawn.sketch.Size(), 1u);
            EXPECT_EQ(DescribeSketch(drawn.sketch).back(), "point _KX_CONNECT - 0 0");
        }
    }
}

TEST(RoundVessels, TheUprightBodyDrawsOneElevationForAllFourSides)
{
    const std::vector<double> body = Params({500, 300, 300, 1000, 150});
    const std::vector<std::string> front = DescribeSketch(Draw(L"PQV0100701", body, 5).sketch);
    // Pins the size of the reference, so the comparisons below cannot pass on four equally empty
    // or cut-short views.
    EXPECT_EQ(front.size(), 40u);
    for (int view : {3, 4, 6})
        EXPECT_EQ(DescribeSketch(Draw(L"PQV0100701", body, view).sketch), front) << view;
}

TEST(RoundVessels, TheBottomViewOfPQV0100302IsThePlanWithoutTheHiddenEdgesRoundTheDisc)
{
    const std::vector<double> params = Params({300, 100, 120, 80, 30, 150, 65});
    std::vector<std::string> plan = DescribeSketch(Draw(L"PQV0100302", params, 1).sketch);
    const std::vector<std::string> bottom = DescribeSketch(Draw(L"PQV0100302", params, 2).sketch);
    // Items 18 to 22 stand before the two basis lines and the point.
    ASSERT_EQ(plan.size(), 55u);
    // Removes indexes 47 to 51 of the 55 and leaves the last three in place, so the bottom view is
    // expected to have 50. The size check has to come first, because the offsets from the end
    // assume that layout.
    plan.erase(plan.end() - 8, plan.end() - 3);
    EXPECT_EQ(bottom, plan);
}

// Views refused part-way: the elements drawn before the refusal stay, and no connection point
// follows them.
TEST(RoundVessels, ARefusedViewKeepsWhatItDrewAndHasNoConnectionPoint)
{
    struct Case {
        const char* what;
        const wchar_t* code;
        std::vector<double> params;
        int view;
        std::size_t kept;
    };
    // Every row changes a single value of the accepted set for its code in kExamples, which ties
    // the refusal to that value. For example, the narrow foot is 150 where the accepted set has
    // 240. The last number is how many elements were drawn before the refusal, 0 when it came
    // before the first.
    const Case cases[] = {
        {"no body diameter", L"PQV0100401", Params({0, 200, 240, 900, 300, 400}), 1, 0},
        {"a foot narrower than the branch", L"PQV0100401",
         Params({500, 200, 150, 900, 300, 400}), 2, 10},
        {"a branch circle inside the stem", L"PQV0100401", Params({500, 150, 240, 900, 300, 400}),
         4, 8},
        {"no Q1 and no Q4", L"PQV0100301", Params({300, 100, 120, 40, 80, 90, 150, 150}), 4, 0},
        {"no Q2: the neck inside the body circle", L"PQV0100301",
         Params({300, 60, 120, 40, 30, 90, 150, 150}), 4, 11},
        {"no Q2 of the plan", L"PQV0100302", Params({300, 100, 120, 80, 30, 150, 90}), 2, 14},
        {"no Q8", L"PQV0100302", Params({300, 100, 120, 80, 400, 150, 65}), 4, 3},
        {"no P3: the stub circle stays", L"PQV0100601", Params({300, 90, 120, 80, 150, 150, 65}),
         4, 1},
        {"a top flange that does not clear the casing", L"PQV002",
         Params({2000, 800, 250, 150, 400, 600, 350, 500, 300}), 3, 15},
        {"no block height", L"PQV002", Params({2000, 800, 250, 150, 400, 900, 0, 500, 300}), 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Drawn drawn = Draw(c.code, c.params, c.view);
        EXPECT_EQ(drawn.result, -1);
        EXPECT_EQ(drawn.sketch.Size(), c.kept);
        // rfind with position 0 matches only at the start of the text, so this looks for
        // descriptions of the point kind and not for the word elsewhere in a line.
        for (const std::string& line : DescribeSketch(drawn.sketch))
            EXPECT_EQ(line.rfind("point", 0), std::string::npos) << line;
    }
}

TEST(RoundVessels, AnArmWhoseCirclesShareTheirCentreIsRefusedWithNothingDrawn)
{
    // A = B = (80, -10): the direction between them has no length and is taken as 0, so both
    // lines at right angles to the arm are vertical and never meet the body's side x = 10.
    const std::vector<double> params = Params({100, 90, 100, 80, 20, 150, 65});
    for (int view : {5, 6}) {
        const Drawn drawn = Draw(L"PQV0100601", params, view);
        EXPECT_EQ(drawn.result, -1) << view;
        EXPECT_TRUE(drawn.sketch.Empty()) << view;
    }
}

TEST(RoundVessels, ABodySideCrossingTheStubCircleTwiceTakesTheLowerCrossingAsP2)
{
    // A depth of 360 puts the body's side at x = -40, inside the circle of 45 about (0, 30):
    // it crosses at y = 30 -+ 20.62, and the leg runs from (-40, yQ = 150) to the lower one.
    const Drawn drawn = Draw(L"PQV0100601", Params({100, 90, 120, 80, 150, 150, 360}), 3);
    // Fatal, because a refused sketch may hold fewer than the four elements the next line indexes.
    ASSERT_EQ(drawn.result, 0);
    // The leg is found by its place in the drawing order, so a change of that order breaks this
    // line; std::get throws if the fourth element is not a line.
    const auto& leg = std::get<kit::LineShape>(drawn.sketch.Elements()[3].shape);
    EXPECT_NEAR(leg.from.x, -40, 1e-9);
    EXPECT_NEAR(leg.from.y, 150, 1e-9);
    EXPECT_NEAR(leg.to.x, -40, 1e-9);
    // This is about 9.38. Coming down from y = 150 the leg meets the upper crossing, about 50.62,
    // first, so taking the nearest one would fail here.
    EXPECT_NEAR(leg.to.y, 30 - std::sqrt(45.0 * 45.0 - 40.0 * 40.0), 1e-9);
}

TEST(RoundVessels, CrossingsArePickedByPositionWhicheverWayTheSegmentRuns)
{
    using round::Take;
    const host::Point2d centre{0.0, 0.0}, left{-100, 30}, right{100, 30};
    struct Case {
        Take take;
        host::Point2d expected;
    };
    // The line y = 30 cuts the circle of radius 50 at x = -40 and x = 40. Each choice is tried
    // with the segment running both ways, so an answer that depended on the order of the end
    // points would fail.
    const double x = std::sqrt(50.0 * 50.0 - 30.0 * 30.0);
    for (const Case& c : {Case{Take::LeastX, {-x, 30}}, Case{Take::GreatestX, {x, 30}}}) {
        for (const auto& [from, to] : {std::pair{left, right}, std::pair{right, left}}) {
            const auto found = round::Crossing(centre, 50, from, to, c.take);
            ASSERT_TRUE(found);
            EXPECT_NEAR(found->x, c.expected.x, 1e-9);
            EXPECT_NEAR(found->y, c.expected.y, 1e-9);
        }
    }
    // On the vertical x = 40 the crossings are at y = 30 and y = -30.
    const host::Point2d top{40, 100}, bottom{40, -100};
    for (const auto& [from, to] : {std::pair{top, bottom}, std::pair{bottom, top}}) {
        EXPECT_NEAR(round::Crossing(centre, 50, from, to, Take::Highest)->y, 30, 1e-9);
        EXPECT_NEAR(round::Crossing(centre, 50, from, to, Take::Lowest)->y, -30, 1e-9);
        const auto pair = round::TwoCrossings(centre, 50, from, to);
        ASSERT_TRUE(pair);
        // Both crossings have the same x here, so only that coordinate is checked and not which of
        // the two is named lesser.
        EXPECT_NEAR(pair->lesserX.x, 40, 1e-9);
    }
    // The line x = 60 passes outside the radius of 50 and has no crossing.
    EXPECT_FALSE(round::Crossing(centre, 50, {60, 100}, {60, -100}, Take::Highest));
    // The segment stops at the centre and leaves the circle only at (0, 50). The endless line
    // would cross twice, so this holds the search to the segment itself.
    EXPECT_FALSE(round::TwoCrossings(centre, 50, {0, 100}, {0, 0}));
}

}  // namespace partgeom::testing::round_vessels
