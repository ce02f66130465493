// The riser elbow plan symbol of the simple in-place redraw, with its hidden outline.
#include "plan_drawer_fixture.h"

#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/plan/simple_riser_elbow.h"

#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Kind = DrawnEntity::Kind;

// Redraws the symbol in the fixture's block and keeps the two returned points. The members are
// public, with two inherited helpers brought in by using, because the fill functions of the case
// table reach them through a SimpleRiserElbow&, where protected access from the derived test class
// would not compile.
class SimpleRiserElbow : public PlanDrawerTest {
public:
    using PlanDrawerTest::FillForeign;
    using SymbolBlockTest::DrawInto;

    // The drawer gets no sizes as arguments, so the current set is fixed before each test; the
    // outline test relies on its 300 by 500.
    void SetUp() override
    {
        PlanDrawerTest::SetUp();
        DuctCore_SetCurrentSizes(250, 250, 300, 300, 500, 500);
    }

    // status starts at 1, neither success (0) nor refusal (-1), so a drawer that did not run is
    // noticed.
    int Draw(int rectangular, int branch, int tick, int upDown, double directionDeg,
             host::ObjectId layerId = {})
    {
        int status = 1;
        DrawInto([&](host::BlockRecord& block) {
            status = DuctCore_DrawSimpleRiserElbow(block, rectangular, branch, tick, upDown,
                                                   directionDeg, m_origin, m_armEnd, nullptr,
                                                   layerId);
        });
        return status;
    }

    // Starts away from the origin, so that finding it at (0, 0) shows the drawer wrote it.
    Point3d m_origin{9, 9, 9};
    Point3d m_armEnd;
};

std::vector<DrawnEntity> Lines(const std::vector<DrawnEntity>& drawn, const std::wstring& layer,
                               bool onLayer)
{
    std::vector<DrawnEntity> found;
    for (const DrawnEntity& e : drawn)
        if (e.kind == Kind::Line && (e.layer == layer) == onLayer)
            found.push_back(e);
    return found;
}

TEST_F(SimpleRiserElbow, EachBlockIsRefittedAndASecondDrawingKeepsEveryId)
{
    // fill prepares the block; the counts describe the result: ByBlock lines off the temporary
    // layer, hide-layer lines, entities of any kind on the temporary layer, and points.
    struct Case {
        const char* name;
        std::function<void(SimpleRiserElbow&)> fill;
        int rectangular, upDown, tick;
        std::size_t drawnLines, outline, parked, points;
        // A line parked before the drawing lines is taken as a drawing line when drawn again, so
        // such a block keeps its ids and count but not every line's place.
        bool samePlaces = true;
    };
    const auto hideLines = [](SimpleRiserElbow& t) {
        t.DrawInto([](host::BlockRecord& block) {
            for (int i = 0; i < 6; ++i)
                AddLine(block, 0, i, 10, i, KXHIDE_LAYER);
        });
    };
    // Turning down gives 5 lines, the four sides of the square and the arm; turning up gives the
    // arm alone. A tick asked for on an empty block adds no line, as the first row shows.
    const Case cases[] = {
        {"empty, turning down: the closed square and the arm, nothing else made",
         [](SimpleRiserElbow&) {}, 1, 1, 1, 5, 0, 0, 0},
        {"empty, turning up: only the arm", [](SimpleRiserElbow&) {}, 1, 0, 0, 1, 0, 0, 0},
        {"another symbol's block: lines reused, arc parked, two points moved, two kept",
         [](SimpleRiserElbow& t) { t.FillForeign(); }, 1, 1, 0, 5, 0, 1, 4},
        {"hide-layer lines: five become the outline, the sixth is parked",
         hideLines, 1, 1, 0, 5, 5, 1, 0, false},
        {"surplus drawing lines, turning up: the first after the arm parked, the next the tick",
         [](SimpleRiserElbow& t) {
             // Of these four, one becomes the arm and two are parked. The fourth is the tick: it
             // is neither ByBlock nor on the temporary or hide layer, so none of the row's counts
             // includes it.
             t.DrawInto([](host::BlockRecord& block) {
                 for (int i = 0; i < 4; ++i)
                     AddLine(block, 0, i, 10, i);
             });
         },
         1, 0, 1, 1, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        c.fill(*this);
        // Taken before drawing, to show below that existing entities keep their ids and their
        // places at the front, with new ones after them.
        const host::ObjectIdList before = Ids();
        ASSERT_EQ(Draw(c.rectangular, 0, c.tick, c.upDown, 0.0), 0);
        EXPECT_TRUE(Near(m_origin, 0, 0));
        EXPECT_TRUE(Near(m_armEnd, 200, 0));
        const auto drawn = Drawn();
        // Outline lines are off the temporary layer as well, so it is the ByBlock test that keeps
        // them out of this count: the hide-layer row has ten such lines and expects 5.
        std::size_t byBlock = 0;
        for (const auto& line : Lines(drawn, KXSHELTER_LAYER, false))
            byBlock += line.props == Props::ByBlock ? 1 : 0;
        EXPECT_EQ(byBlock, c.drawnLines);
        const auto outline = Lines(drawn, KXHIDE_LAYER, true);
        EXPECT_EQ(outline.size(), c.outline);
        for (const auto& line : outline) {
            EXPECT_EQ(line.colour, 256);
            EXPECT_EQ(line.lineWeight, host::LineWeight::ByLayer);
            EXPECT_EQ(line.linetype, L"ByBlock");
        }
        EXPECT_EQ(OnLayer(KXSHELTER_LAYER).size(), c.parked);
        EXPECT_EQ(OfKind(drawn, Kind::Point).size(), c.points);
        const host::ObjectIdList ids = Ids();
        EXPECT_TRUE(std::equal(before.begin(), before.end(), ids.begin()));
        // Turning down, the arm starts at the square's side, x = 100; turning up there is no
        // square and it starts at the centre.
        EXPECT_TRUE(HasLine(drawn, c.upDown != 0 ? 100 : 0, 0, 200, 0));

        ASSERT_EQ(Draw(c.rectangular, 0, c.tick, c.upDown, 0.0), 0);
        EXPECT_EQ(Ids(), ids);
        if (c.samePlaces)
            ExpectSameDrawing(Drawn(), drawn);
    }
}

// The first line becomes the arm and the next is parked, so no line is left for the tick asked
// for, and none is created.
TEST_F(SimpleRiserElbow, TheSecondDrawingLineOfARiserUpElbowIsParkedAtOWithWeightZero)
{
    DrawInto([](host::BlockRecord& block) {
        AddLine(block, 0, 0, 10, 0);
        AddLine(block, 0, 5, 10, 5);
    });
    ASSERT_EQ(Draw(1, 0, 1, 0, 0.0), 0);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);  // neither outline, tick nor points are made
    EXPECT_TRUE(Joins(drawn[0], 0, 0, 200, 0));
    EXPECT_TRUE(Joins(drawn[1], 0, 0, 0, 0));
    EXPECT_EQ(drawn[1].layer, KXSHELTER_LAYER);
    EXPECT_EQ(drawn[1].lineWeight, host::LineWeight::W000);
}

TEST_F(SimpleRiserElbow, TheOutlineOfA300By500DuctRunsTo500AlongTheArmNarrowingOverItsFirst75)
{
    DrawInto([](host::BlockRecord& block) {
        // Lines on KXPRIMARY_LAYER are taken for the outline, as hide-layer lines are. Added
        // first, they stay at places 0 to 4, with the points at 5 and 6.
        for (int i = 0; i < 5; ++i)
            AddLine(block, 0, 0, 1, 1, KXPRIMARY_LAYER);
        AddPoint(block, 1, 1);
        AddPoint(block, 2, 2);
    });
    ASSERT_EQ(Draw(1, 0, 0, 1, 90.0), 0);
    const auto drawn = Drawn();
    // Turned by 90: S (0, 100), the far end 100 + 500 up the y axis, 10 either side.
    EXPECT_TRUE(Joins(drawn[0], -10, 175, -10, 600));
    EXPECT_TRUE(Joins(drawn[1], -10, 600, 10, 600));
    EXPECT_TRUE(Joins(drawn[2], 10, 600, 10, 175));
    // The outline comes to a point at S: its sides start 100 + 75 = 175 from the centre, and this
    // line and the next join them at (0, 100).
    EXPECT_TRUE(Joins(drawn[3], 10, 175, 0, 100));
    EXPECT_TRUE(Joins(drawn[4], 0, 100, -10, 175));
    EXPECT_TRUE(Near(drawn[5].a, 0, 200));  // first connection point: E
    EXPECT_TRUE(Near(drawn[6].a, 0, 0));
}

TEST_F(SimpleRiserElbow, AnExistingSectionArcOnlyGetsRadius80AndIsNotTurned)
{
    // Kept as the family has it: the arc keeps the angles it had while the arm turns.
    ASSERT_EQ(Draw(0, 0, 0, 1, 0.0), 0);
    // On the empty block the arc is created open by 60 degrees, from 330 round to 30, facing the
    // arm at direction 0.
    auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);  // the section arc and the arm from the circle
    EXPECT_EQ(drawn[0].kind, Kind::Arc);
    EXPECT_NEAR(drawn[0].startDeg, 30.0, 1e-9);
    EXPECT_NEAR(drawn[0].endDeg, 330.0, 1e-9);
    DrawInto([](host::BlockRecord& block) {
        // Given another radius, to show that the redraw sets it back to 80. ASSERT_TRUE leaves
        // only the lambda, not the test.
        auto arc = host::OpenForWrite<host::Arc>(block.EntityIds().front());
        ASSERT_TRUE(arc);
        (void)arc->SetRadius(30.0);
    });
    ASSERT_EQ(Draw(0, 0, 0, 1, 90.0), 0);
    drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_DOUBLE_EQ(drawn[0].radius, 80.0);
    // The arm now points up, but the arc's opening still faces along x.
    EXPECT_NEAR(drawn[0].startDeg, 30.0, 1e-9);
    EXPECT_NEAR(drawn[0].endDeg, 330.0, 1e-9);
    EXPECT_TRUE(Joins(drawn[1], 0, 80, 0, 200));
}

TEST_F(SimpleRiserElbow, TheRoundArmIsLeftOutWithTheBranchFlagAndArcsAreParkedWhenTurningUp)
{
    // Arcs of the hide and recover layers take the parked form; the others shrink to radius
    // 0.01 at the origin, their angles and weight kept.
    struct Case {
        std::wstring layer;
        double radius;
        double startDeg, endDeg;
        host::LineWeight weight;
    };
    // 0.5 and 5.5 radians, about 28.65 and 315.13 degrees: the angles the arc from AddArc starts
    // with.
    const double keptStartDeg = 0.5 * 180.0 / std::numbers::pi;
    const double keptEndDeg = 5.5 * 180.0 / std::numbers::pi;
    for (const Case& c : {Case{L"0", 0.01, keptStartDeg, keptEndDeg, host::LineWeight::ByLayer},
                          Case{KXSHELTER_LAYER, 0.01, keptStartDeg, keptEndDeg,
                               host::LineWeight::ByLayer},
                          Case{KXHIDE_LAYER, 0.001, 0.0, 359.0, host::LineWeight::W000},
                          Case{KXPRIMARY_LAYER, 0.001, 0.0, 359.0, host::LineWeight::W000}}) {
        SCOPED_TRACE(std::string(c.layer.begin(), c.layer.end()));
        NewBlock();
        DrawInto([&](host::BlockRecord& block) {
            AddArc(block, 80.0, c.layer);
            // Moved off the origin, so that its return there is visible.
            auto arc = host::OpenForWrite<host::Arc>(block.EntityIds().front());
            ASSERT_TRUE(arc);
            (void)arc->SetCenter(Point3d(20, 30, 0));
        });
        ASSERT_EQ(Draw(0, 1, 0, 0, 0.0), 0);
        const auto drawn = Drawn();
        // One entity, the arc itself: with the branch flag set no arm is created.
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].layer, KXSHELTER_LAYER);
        EXPECT_TRUE(Near(drawn[0].a, 0, 0));
        EXPECT_DOUBLE_EQ(drawn[0].radius, c.radius);
        EXPECT_NEAR(drawn[0].startDeg, c.startDeg, 1e-9);
        EXPECT_NEAR(drawn[0].endDeg, c.endDeg, 1e-9);
        EXPECT_EQ(drawn[0].lineWeight, c.weight);
    }
}

TEST_F(SimpleRiserElbow, ALineFoundOnTheTemporaryLayerReturnsToTheGivenLayer)
{
    const host::ObjectId layerId = LayerId(L"DUCT-PLAN");
    // A line of length 0 at the origin on this layer is placed just like a parked one; with a
    // layer given it becomes the arm and leaves the temporary layer.
    DrawInto([](host::BlockRecord& block) { AddLine(block, 0, 0, 0, 0, KXSHELTER_LAYER); });
    ASSERT_EQ(Draw(1, 0, 0, 0, 0.0, layerId), 0);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].layer, L"DUCT-PLAN");
    EXPECT_EQ(drawn[0].props, Props::ByBlock);
    EXPECT_TRUE(Joins(drawn[0], 0, 0, 200, 0));
}

TEST_F(SimpleRiserElbow, ARecordNotOpenForWriteIsRefused)
{
    auto block = host::OpenForRead<host::BlockRecord>(m_block);
    Point3d origin, armEnd;
    EXPECT_EQ(DuctCore_DrawSimpleRiserElbow(*block, 1, 0, 0, 0, 0.0, origin, armEnd, nullptr, {}),
              -1);
}

}  // namespace
}  // namespace tarvo::testing
