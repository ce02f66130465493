// The 45-degree elbow and tee plan symbols refitted in their block definitions.
#include "plan_drawer_fixture.h"

#include "tarvo/duct/plan/elbow45_symbols.h"

#include "host/db/layer_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Kind = DrawnEntity::Kind;

// The helpers draw into the fixture's current block, so a second call in one test refits what the
// first one left there; a test that wants a fresh block calls NewBlock. The using-declarations
// make the inherited helpers public because the fill lambdas call them through an Elbow45Symbols
// reference, which protected access from a test's own derived class would not allow.
class Elbow45Symbols : public PlanDrawerTest {
public:
    using PlanDrawerTest::FillForeign;
    using SymbolBlockTest::DrawInto;

    // Shape 1 asks for the rectangular elbow and shape 0 for the round one. The drawer's two
    // result points land in m_first and m_second, where the tests read them after the call; the
    // next call hands the same members over again.
    int Elbow(int shape, int endTick, int upDown, int swingNo, double arm1Deg, double arm2Deg,
              host::ObjectId layerId = {})
    {
        // Starts nonzero so that a drawer that never ran cannot pass for the 0 the tests ask for.
        int status = 1;
        DrawInto([&](host::BlockRecord& block) {
            status = DuctCore_Draw45ElbowSymbol(block, shape, nullptr, endTick, upDown, swingNo,
                                                arm1Deg, arm2Deg, m_first, m_second, nullptr,
                                                layerId);
        });
        return status;
    }
    // Works as Elbow does, with a third arm and a third result point. The argument after the null
    // pointer, where Elbow hands over endTick, is fixed at 0, so no tee test varies it.
    int Tee(int shape, int upDown, int swingNo, double arm1Deg, double arm2Deg, double arm3Deg)
    {
        int status = 1;
        DrawInto([&](host::BlockRecord& block) {
            status = DuctCore_Draw45TeeSymbol(block, shape, nullptr, 0, upDown, swingNo, arm1Deg,
                                              arm2Deg, arm3Deg, m_first, m_second, m_third,
                                              nullptr);
        });
        return status;
    }
    // The major axis direction of the block's ellipse number index, in degrees.
    double AxisDeg(std::size_t index) const
    {
        // Counts ellipses alone: lines, arcs and points in between do not use up an index. With
        // fewer than index + 1 ellipses the result is -1.0, which differs from the 0 and 180 the
        // tests expect.
        std::size_t seen = 0;
        for (const host::ObjectId id : Ids())
            if (auto ellipse = host::OpenForRead<host::Ellipse>(id))
                if (seen++ == index)
                    return std::atan2(ellipse->MajorAxis().y, ellipse->MajorAxis().x) * 180.0 /
                           std::numbers::pi;
        return -1.0;
    }

    Point3d m_first, m_second, m_third;
};

TEST_F(Elbow45Symbols, TheRectangularElbowRefitsEachKindOfBlock)
{
    // One starting block and what a single drawing must leave in it. The count covers everything
    // in the block, the parked entities and the points included; parked is the share of it on
    // KXSHELTER_LAYER. A countAfterReuse of 0 means that the second drawing must already change
    // nothing.
    struct Case {
        const char* name;
        std::function<void(Elbow45Symbols&)> fill;
        int endTick;
        std::size_t count, parked, points;
        // Parked lines met again count as drawing lines: the second drawing reuses them and
        // erases as many of its own; from then on the block stays as it is.
        std::size_t countAfterReuse = 0;
    };
    // Two lines more than the six the symbol needs (five for the open box, one for the arm). That
    // leaves one candidate for the tick and one that is surplus even with the tick. The lines lie
    // at y = 0 to 7, far from where the symbol's lines belong, so a line that was not refitted
    // shows up.
    const auto eightLines = [](Elbow45Symbols& t) {
        t.DrawInto([](host::BlockRecord& block) {
            for (int i = 0; i < 8; ++i)
                AddLine(block, 0, i, 10, i);
        });
    };
    // The counts add up from the parts. The foreign block ends with 6 symbol lines, 4 points and 1
    // parked arc, which is 11. The hide-layer block ends with 2 parked lines and 6 new ones, which
    // is 8, and falls to 6 once the parked pair is used again.
    const Case cases[] = {
        {"empty block: the six lines are made, no points and no tick", [](Elbow45Symbols&) {}, 1,
         6, 0, 0},
        {"another symbol's block: lines reused, the arc shrunk and parked, two points moved",
         [](Elbow45Symbols& t) { t.FillForeign(); }, 0, 11, 1, 4},
        {"surplus drawing lines are erased, not parked, without a tick",
         eightLines,
         0, 6, 0, 0},
        {"with the tick the seventh line becomes it and the eighth is erased",
         eightLines,
         1, 7, 0, 0},
        {"hide-layer lines are collapsed and parked, the box made after them",
         [](Elbow45Symbols& t) {
             t.DrawInto([](host::BlockRecord& block) {
                 AddLine(block, 0, 0, 10, 10, KXHIDE_LAYER);
                 AddLine(block, 0, 0, 10, 10, KXPRIMARY_LAYER);
             });
         },
         0, 8, 2, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fatal assertion inside a helper returns from that helper only; the wrapper makes it
        // stop the test here, before anything is drawn into a block that was not set up.
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        c.fill(*this);
        ASSERT_EQ(Elbow(1, c.endTick, 0, 0, 0.0, 0.0), 0);
        // With both arm angles 0 and no up/down the first point is the far end of the arm, 200
        // from the centre, and the second is the centre itself.
        EXPECT_TRUE(Near(m_first, 200, 0));
        EXPECT_TRUE(Near(m_second, 0, 0));
        const auto drawn = Drawn();
        EXPECT_EQ(drawn.size(), c.count);
        EXPECT_EQ(OnLayer(KXSHELTER_LAYER).size(), c.parked);
        const auto points = OfKind(drawn, Kind::Point);
        ASSERT_EQ(points.size(), c.points);
        // The block's own points are moved to the two result points in block order. Blocks that
        // start without points get none, so there is nothing to compare for them.
        if (!points.empty()) {
            EXPECT_TRUE(Near(points[0].a, 200, 0));
            EXPECT_TRUE(Near(points[1].a, 0, 0));
        }
        // Box corners (+-50, +-100), open right between (50, 50) and (50, -50), arm from (50, 0).
        for (const auto& [x1, y1, x2, y2] : std::vector<std::array<double, 4>>{
                 {-50, 100, 50, 100}, {-50, 100, -50, -100}, {50, 100, 50, 50},
                 {50, -100, 50, -50}, {-50, -100, 50, -100}, {50, 0, 200, 0}})
            EXPECT_TRUE(HasLine(drawn, x1, y1, x2, y2));
        // The tick is 120 long and stands across the arm's end. Asking for it is not enough: the
        // empty block is drawn with endTick 1 and still has 6 lines, because the tick only takes
        // over a line left after the first six. A count above 6 together with endTick picks out
        // the one case that has such a line.
        EXPECT_EQ(HasLine(drawn, 200, 60, 200, -60), c.endTick != 0 && c.count > 6);
        // Parked entities stay in the block but shrink out of sight: a line collapses onto the
        // origin, and an arc keeps a radius of 0.001, not zero.
        for (const auto& parked : OnLayer(KXSHELTER_LAYER))
            if (parked.kind == Kind::Line)
                EXPECT_TRUE(Joins(parked, 0, 0, 0, 0));
            else
                EXPECT_DOUBLE_EQ(parked.radius, 0.001);

        host::ObjectIdList ids = Ids();
        std::vector<DrawnEntity> last = drawn;
        if (c.countAfterReuse != 0) {
            // The two lines parked by the first drawing come first in the block, so they take the
            // first two roles and the six lines made earlier are two too many: 8 - 2 = 6. The ids
            // that remain must be the first six of the old list in the same order, which shows
            // that nothing was made anew.
            ASSERT_EQ(Elbow(1, c.endTick, 0, 0, 0.0, 0.0), 0);
            last = Drawn();
            EXPECT_EQ(last.size(), c.countAfterReuse);
            const host::ObjectIdList kept = Ids();
            EXPECT_TRUE(std::equal(kept.begin(), kept.end(), ids.begin()));  // the last two erased
            ids = kept;
        }
        // From this state on, drawing again must neither add, erase nor replace an entity: the ids
        // are compared as well as the geometry, since an erased line with an identical new one
        // would pass a comparison of geometry alone.
        ASSERT_EQ(Elbow(1, c.endTick, 0, 0, 0.0, 0.0), 0);
        EXPECT_EQ(Ids(), ids);
        ExpectSameDrawing(Drawn(), last);
    }
}

TEST_F(Elbow45Symbols, LinesFoundOnTheTemporaryLayerReturnToTheReferencesLayer)
{
    const host::ObjectId layerId = LayerId(L"DUCT-45");
    // The line starts as a parked one would look, with no length and on the temporary layer. It
    // takes the first role, the top edge of the box, and the five missing lines are made, which
    // gives the 6 below.
    DrawInto([](host::BlockRecord& block) { AddLine(block, 0, 0, 0, 0, KXSHELTER_LAYER); });
    ASSERT_EQ(Elbow(1, 0, 1, 0, 0.0, 0.0, layerId), 0);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn[0].layer, L"DUCT-45");
    EXPECT_EQ(drawn[0].props, Props::ByBlock);
    EXPECT_TRUE(Joins(drawn[0], -50, 100, 50, 100));
    // One of the two set: the opening is on the left and the arm starts at O.
    EXPECT_TRUE(HasLine(drawn, -50, 100, -50, 50));
    EXPECT_TRUE(HasLine(drawn, 0, 0, 200, 0));
}

TEST_F(Elbow45Symbols, TheRoundElbowMakesOnlyItsEllipseAndRefitsTheRest)
{
    // The ellipse runs from 330 through 360 to 570, an arc of 240 degrees that leaves 120 open.
    // Reducing the end modulo 360 gives the 210 compared below.
    ASSERT_EQ(Elbow(0, 1, 0, 0, 0.0, 90.0), 0);
    auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u);  // no line, no point, no tick is made
    EXPECT_EQ(drawn[0].kind, Kind::Ellipse);
    EXPECT_NEAR(drawn[0].startDeg, 330.0, 1e-9);
    EXPECT_NEAR(std::fmod(drawn[0].endDeg, 360.0), 210.0, 1e-9);  // the host keeps end above start
    EXPECT_NEAR(AxisDeg(0), 180.0, 1e-9);

    // These go into the same block, behind the ellipse of the first drawing, so the indexes below
    // are 0 for that ellipse, 1 to 3 for the lines, 4 for the second ellipse and 5 to 6 for the
    // points. The total stays 7: unlike the rectangular elbow, the round one parks a surplus line
    // and does not erase it.
    DrawInto([](host::BlockRecord& block) {
        AddLine(block, 1, 1, 2, 2);
        AddLine(block, 1, 1, 2, 2);
        AddLine(block, 1, 1, 2, 2);
        AddEllipse(block);
        AddPoint(block, 5, 5);
        AddPoint(block, 6, 6);
    });
    ASSERT_EQ(Elbow(0, 1, 0, 0, 0.0, 90.0), 0);
    drawn = Drawn();
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_TRUE(Joins(drawn[1], 80, 0, 200, 0));     // X1-A1
    EXPECT_TRUE(Joins(drawn[2], 200, 60, 200, -60));  // the tick across A1
    EXPECT_EQ(drawn[3].layer, KXSHELTER_LAYER);       // the third line
    EXPECT_EQ(drawn[4].layer, KXSHELTER_LAYER);       // a second ellipse
    EXPECT_TRUE(Near(drawn[5].a, 0, 0));              // first: O
    EXPECT_TRUE(Near(drawn[6].a, 200, 0));            // second: A1
}

TEST_F(Elbow45Symbols, OnlyADrawingClassEllipseBecomesTheRoundElbowsEllipse)
{
    // Ellipses on the hide, recover and connection layers are parked; one on the temporary
    // layer is a drawing-class ellipse and is taken.
    struct Case {
        std::wstring layer;
        bool taken;
    };
    for (const Case& c : {Case{KXHIDE_LAYER, false}, Case{KXPRIMARY_LAYER, false},
                          Case{KXCONECT_LAYER, false}, Case{KXSHELTER_LAYER, true},
                          Case{L"0", true}}) {
        SCOPED_TRACE(std::string(c.layer.begin(), c.layer.end()));
        NewBlock();
        DrawInto([&](host::BlockRecord& block) { AddEllipse(block, c.layer); });
        ASSERT_EQ(Elbow(0, 0, 0, 0, 0.0, 90.0), 0);
        const auto drawn = Drawn();
        // A parked ellipse leaves the role to a new one.
        ASSERT_EQ(drawn.size(), c.taken ? 1u : 2u);
        // No layer id is passed here, so an ellipse taken from the temporary layer stays on it,
        // and the layer alone cannot tell it from a parked one. The ByBlock properties on the next
        // line do.
        EXPECT_EQ(drawn[0].layer == KXSHELTER_LAYER, !c.taken || c.layer == KXSHELTER_LAYER);
        EXPECT_EQ(drawn[0].props == Props::ByBlock, c.taken);
    }
}

TEST_F(Elbow45Symbols, TheTeeMakesNothingAndRefitsItsPartsArmsAndPoints)
{
    // An empty block stays empty, yet the result points are still worked out: the third arm at 90
    // degrees ends at (0, 200).
    ASSERT_EQ(Tee(0, 0, 0, 0.0, 180.0, 90.0), 0);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_TRUE(Near(m_third, 0, 200));

    const auto roundTee = [](host::BlockRecord& block) {
        AddEllipse(block);
        AddEllipse(block);
        for (int i = 0; i < 4; ++i)
            AddLine(block, 1, 1, 2, 2);
        for (int i = 0; i < 3; ++i)
            AddPoint(block, 1, 1);
    };
    struct Case {
        const char* name;
        int upDown;
        std::size_t parked;
    };
    for (const Case& c : {Case{"level: one part, the second ellipse parked", 0, 2},
                          Case{"rising: both parts kept", 1, 1}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        DrawInto(roundTee);
        ASSERT_EQ(Tee(0, c.upDown, 0, 0.0, 180.0, 90.0), 0);
        const auto drawn = Drawn();
        ASSERT_EQ(drawn.size(), 9u);
        EXPECT_EQ(OnLayer(KXSHELTER_LAYER).size(), c.parked);  // with the fourth line
        EXPECT_EQ(drawn[0].props, Props::ByBlock);
        EXPECT_NEAR(AxisDeg(0), 180.0, 1e-9);
        // The first line becomes the third arm and the second line the first arm. When level, the
        // third arm starts at the centre; when rising, it starts 40 out, and the second ellipse is
        // kept as an arc from 30 to 150.
        if (c.upDown == 0) {
            EXPECT_TRUE(Joins(drawn[2], 0, 0, 0, 200));
            EXPECT_TRUE(Joins(drawn[3], 80, 0, 200, 0));
        } else {
            EXPECT_NEAR(drawn[1].startDeg, 30.0, 1e-9);
            EXPECT_NEAR(std::fmod(drawn[1].endDeg, 360.0), 150.0, 1e-9);
            EXPECT_TRUE(Joins(drawn[2], 0, 40, 0, 200));
        }
        EXPECT_TRUE(Near(drawn[6].a, 200, 0));
        EXPECT_TRUE(Near(drawn[7].a, -200, 0));
        EXPECT_TRUE(Near(drawn[8].a, 0, 200));
        // A second drawing finds its own parked ellipse and line and must leave them, and
        // everything else, as they are.
        const host::ObjectIdList ids = Ids();
        ASSERT_EQ(Tee(0, c.upDown, 0, 0.0, 180.0, 90.0), 0);
        EXPECT_EQ(Ids(), ids);
        ExpectSameDrawing(Drawn(), drawn);
    }
}

TEST_F(Elbow45Symbols, TheRectangularTeeOnlyMovesItsPoints)
{
    FillForeign();
    const auto before = Drawn();
    ASSERT_EQ(Tee(1, 0, 0, 0.0, 180.0, 90.0), 0);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), before.size());
    // The first six entities keep both of their end points; only the three points behind them go
    // to the arm ends.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_TRUE(Near(drawn[i].a, before[i].a) && Near(drawn[i].b, before[i].b));
    EXPECT_TRUE(Near(drawn[6].a, 200, 0));
    EXPECT_TRUE(Near(drawn[7].a, -200, 0));
    EXPECT_TRUE(Near(drawn[8].a, 0, 200));
    EXPECT_TRUE(Near(drawn[9].a, before[9].a));  // a fourth point keeps its place
}

TEST_F(Elbow45Symbols, ASwungTeeComputesNoGeometry)
{
    // Kept as the family has it: with SWINGNO nothing is turned and every point is O.
    DrawInto([](host::BlockRecord& block) {
        // One ellipse, three lines and three points, so every entity has a role and nothing is
        // left over to be parked.
        AddEllipse(block);
        for (int i = 0; i < 3; ++i)
            AddLine(block, 1, 1, 2, 2);
        for (int i = 0; i < 3; ++i)
            AddPoint(block, 1, 1);
    });
    // None of the three angles is 0, so an arm that had been turned could not pass for the line
    // from the centre to (200, 0) that is expected three times below.
    ASSERT_EQ(Tee(0, 0, 1, 30.0, 150.0, 270.0), 0);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_NEAR(drawn[0].startDeg, 270.0, 1e-9);
    EXPECT_NEAR(std::fmod(drawn[0].endDeg, 360.0), 270.0, 1e-9);  // a whole turn to the host
    EXPECT_NEAR(AxisDeg(0), 0.0, 1e-9);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_TRUE(Joins(drawn[i], 0, 0, 200, 0));
    for (std::size_t i = 4; i < 7; ++i)
        EXPECT_TRUE(Near(drawn[i].a, 0, 0));
    EXPECT_TRUE(Near(m_first, 0, 0));
    EXPECT_TRUE(Near(m_third, 0, 0));
}

}  // namespace
}  // namespace tarvo::testing
