// A group list into a fitting's block definition: the fill of an empty definition in record order,
// the refit that keeps every id and parks what is surplus, the hatch of the marked nodes, and the
// unknown kinds left out.
#include "tarvo/duct/symbols/fitting_block_refit.h"

#include "duct_hatch_patterns.h"
#include "group_list_builder.h"
#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"
#include "tarvo/duct/symbols/group_hatch_loops.h"
#include "tarvo/duct/symbols/hatch_writer.h"

#include "host/db/coded_value.h"
#include "host/db/entities/hatch.h"
#include "host/editor/command_line.h"
#include "host/editor/sysvars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

namespace tarvo::testing {
namespace {

using Kind = DrawnEntity::Kind;
using host::Point3d;

// The fixture list of the fill: two lines, an arc and two connection points.
void TwoLinesArcTwoPorts(GroupList& list, int lines = 2, bool arc = true)
{
    // The defaults give the full list. Fewer lines or no arc make a list that leaves entities of a
    // filled block surplus, while the two connection points are added in every case.
    if (lines > 0)
        list.Line(0, 0, 500, 0);
    if (lines > 1)
        list.Line(0, 300, 500, 300);
    if (arc)
        list.Arc(30, 60);
    list.Point(0, 150, ductform::kMeanConnection);
    list.Point(500, 150, ductform::kMeanConnection);
}

class FittingBlockRefit : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(LoadSamplePatterns());
    }
    // Runs one refit on the current block and hands back its result. m_ports goes in as the
    // previous call left it, so a test can see whether stale points are dropped.
    int Refit(const GroupList& list)
    {
        // 99 is neither of the results the tests expect, 0 and -1, so a callback that never ran
        // cannot pass for a success or a refusal.
        int result = 99;
        DrawInto([&](host::BlockRecord& block) {
            result = DuctCore_AppendGroupsToBlock(block, list.Head(), m_ports);
        });
        return result;
    }
    host::ObjectIdList Ids() const
    {
        return host::OpenForRead<host::BlockRecord>(m_block)->EntityIds();
    }
    // Handles are listed in the block's record order, so comparing two lists also catches entities
    // that were merely reordered.
    std::vector<host::Handle> Handles() const
    {
        std::vector<host::Handle> handles;
        for (const host::ObjectId id : Ids())
            handles.push_back(host::OpenForRead<host::Entity>(id)->GetHandle());
        return handles;
    }
    // The returned pointers are backed by the opened objects in open, so the caller must keep that
    // vector alive for as long as it uses them.
    std::vector<const host::Hatch*> Hatches(std::vector<host::Opened<host::Hatch>>& open) const
    {
        std::vector<const host::Hatch*> hatches;
        for (const host::ObjectId id : Ids())
            if (auto hatch = host::OpenForRead<host::Hatch>(id)) {
                open.push_back(std::move(hatch));
                // The pointer is taken from the stored object, since the local one has just been
                // moved from.
                hatches.push_back(&*open.back());
            }
        return hatches;
    }

    std::vector<Point3d> m_ports;
};

TEST_F(FittingBlockRefit, AnEmptyBlockIsFilledArcLinesOriginThenPorts)
{
    GroupList list;
    TwoLinesArcTwoPorts(list);
    // A leftover point, to show that the refit empties the vector before it collects anything.
    m_ports = {Point3d(9, 9, 9)};
    ASSERT_EQ(Refit(list), 0);
    const auto drawn = Drawn();
    // Five nodes give six entities: the refit adds an origin point of its own between the lines
    // and the ports.
    ASSERT_EQ(drawn.size(), 6u);
    // The list holds the lines before the arc, but the block gets the arc first: the order goes by
    // kind, not by position in the list.
    const Kind order[] = {Kind::Arc, Kind::Line, Kind::Line, Kind::Point, Kind::Point, Kind::Point};
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(drawn[i].kind, order[i]) << i;
    EXPECT_TRUE(Joins(drawn[1], 0, 0, 500, 0));
    EXPECT_TRUE(Near(drawn[3].a, 0, 0));
    EXPECT_EQ(drawn[3].layer, KXARRANGE_LAYER);
    EXPECT_EQ(drawn[3].linetype, L"CONTINUOUS");
    EXPECT_EQ(drawn[3].lineWeight, host::LineWeight::W000);
    EXPECT_TRUE(Near(drawn[4].a, 0, 150));
    EXPECT_EQ(drawn[4].layer, KXCONECT_LAYER);
    EXPECT_EQ(drawn[5].layer, KXCONECT_LAYER);
    // Only reused points are collected.
    EXPECT_TRUE(m_ports.empty());
}

TEST_F(FittingBlockRefit, ARefitKeepsEveryIdParksTheSurplusAndBringsItBack)
{
    GroupList full;
    TwoLinesArcTwoPorts(full);
    ASSERT_EQ(Refit(full), 0);
    const host::ObjectIdList ids = Ids();

    // One line and no arc, against a block holding two lines and an arc: the second line and the
    // arc become surplus.
    GroupList smaller;
    smaller.Line(0, 50, 400, 50);
    smaller.Point(0, 100, ductform::kMeanConnection);
    smaller.Point(400, 100, ductform::kMeanConnection);
    ASSERT_EQ(Refit(smaller), 0);
    // Nothing is erased or added. Surplus entities stay in the record so that their ids remain
    // valid.
    EXPECT_EQ(Ids(), ids);
    auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 6u);
    // A parked arc moves to the origin on the shelter layer, shrunk to radius 0.001 with a sweep
    // from 0 to 359 degrees.
    EXPECT_EQ(drawn[0].layer, KXSHELTER_LAYER);
    EXPECT_TRUE(Near(drawn[0].a, 0, 0));
    EXPECT_DOUBLE_EQ(drawn[0].radius, 0.001);
    EXPECT_NEAR(drawn[0].startDeg, 0.0, 1e-9);
    EXPECT_NEAR(drawn[0].endDeg, 359.0, 1e-9);
    EXPECT_TRUE(Joins(drawn[1], 0, 50, 400, 50));
    EXPECT_EQ(drawn[1].layer, L"0");
    // A parked line is collapsed to zero length at the origin.
    EXPECT_TRUE(Joins(drawn[2], 0, 0, 0, 0));
    EXPECT_EQ(drawn[2].layer, KXSHELTER_LAYER);
    EXPECT_EQ(drawn[3].layer, KXARRANGE_LAYER);
    EXPECT_TRUE(Near(drawn[4].a, 0, 100));
    EXPECT_TRUE(Near(drawn[5].a, 400, 100));
    // The block holds three points but only two are ports: the origin point is not reported.
    ASSERT_EQ(m_ports.size(), 2u);
    EXPECT_TRUE(Near(m_ports[0], 0, 100));
    EXPECT_TRUE(Near(m_ports[1], 400, 100));

    GroupList twoLines;
    TwoLinesArcTwoPorts(twoLines, 2, false);
    ASSERT_EQ(Refit(twoLines), 0);
    EXPECT_EQ(Ids(), ids);
    drawn = Drawn();
    // The second line node finds the parked line again by its place among the lines, so no new
    // entity is needed.
    EXPECT_TRUE(Joins(drawn[2], 0, 300, 500, 300));
    EXPECT_EQ(drawn[2].layer, L"0") << "the parked line takes its node's layer again";
    EXPECT_EQ(drawn[0].layer, KXSHELTER_LAYER) << "the arc stays parked";
}

TEST_F(FittingBlockRefit, ASecondRunWithTheSameGroupsChangesNoHandleAndNoCount)
{
    GroupList list;
    TwoLinesArcTwoPorts(list);
    ASSERT_EQ(Refit(list), 0);
    // Taken before the second run, since equal drawings alone would not reveal entities that were
    // erased and made again.
    const auto handles = Handles();
    const auto drawn = Drawn();
    ASSERT_EQ(Refit(list), 0);
    EXPECT_EQ(Handles(), handles);
    ExpectSameDrawing(Drawn(), drawn);
    // Both connection points are reused this time and so are collected, unlike in the first fill.
    EXPECT_EQ(m_ports.size(), 2u);
}

TEST_F(FittingBlockRefit, AParkedCircleOrEllipseComesBackOnItsNodesLayer)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*add)(GroupList&);
        Kind kind;
    };
    const Case cases[] = {
        {"circle", [](GroupList& l) { l.Circle(10, 20, 80, ductform::kMeanHiding); }, Kind::Circle},
        {"ellipse", [](GroupList& l) { l.Ellipse(10, 20, 80, 40, ductform::kMeanHiding); },
         Kind::Ellipse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a block of its own, or the circle parked by the first row would remain
        // beside the ellipse.
        NewBlock();
        GroupList with;
        c.add(with);
        with.Point(0, 0, ductform::kMeanConnection);
        GroupList without;
        without.Point(0, 0, ductform::kMeanConnection);
        // The first refit creates the curve, the second lacks it and parks it, and the third
        // brings the same entity back.
        ASSERT_EQ(Refit(with), 0);
        ASSERT_EQ(Refit(without), 0);
        auto parked = OfKind(Drawn(), c.kind);
        ASSERT_EQ(parked.size(), 1u);
        EXPECT_EQ(parked[0].layer, KXSHELTER_LAYER);
        EXPECT_TRUE(Near(parked[0].a, 0, 0));
        ASSERT_EQ(Refit(with), 0);
        const auto back = OfKind(Drawn(), c.kind);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].layer, KXHIDE_LAYER);
        EXPECT_TRUE(Near(back[0].a, 10, 20));
        EXPECT_EQ(back[0].colour, 256) << "hidden outlines take their layer's colour";
    }
}

TEST_F(FittingBlockRefit, ParkedEntitiesOfAnOldBlockAreReusedInRecordOrder)
{
    // A block as an earlier refit left it: a parked line and arc before its origin point.
    DrawInto([](host::BlockRecord& block) {
        auto line = std::make_unique<host::Line>(Point3d(), Point3d());
        (void)line->SetLayer(KXSHELTER_LAYER);
        (void)block.AppendEntity(std::move(line));
        auto arc = std::make_unique<host::Arc>(Point3d(), host::Vector3d(0, 0, 1), 0.001, 0.0, 6.0);
        (void)arc->SetLayer(KXSHELTER_LAYER);
        (void)block.AppendEntity(std::move(arc));
        (void)block.AppendEntity(std::make_unique<host::PointEntity>(Point3d(5, 5, 0)));
    });
    const host::ObjectIdList ids = Ids();
    GroupList list;
    // The arc comes first in the list although the parked line comes first in the block: each node
    // takes an entity of its own kind.
    list.Arc(30, -60);
    list.Line(0, 0, 100, 0, ductform::kMeanHiding);
    ASSERT_EQ(Refit(list), 0);
    EXPECT_EQ(Ids(), ids);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_TRUE(Joins(drawn[0], 0, 0, 100, 0));
    EXPECT_EQ(drawn[0].layer, KXHIDE_LAYER);
    // A clockwise arc is drawn as the counter-clockwise arc between the same ends.
    EXPECT_EQ(drawn[1].layer, L"0");
    // The node starts at 30 degrees and sweeps -60, ending at -30, which is 330. Swapping the ends
    // gives 330 to 30 counter-clockwise.
    EXPECT_NEAR(drawn[1].startDeg, 330.0, 1e-9);
    EXPECT_NEAR(drawn[1].endDeg, 30.0, 1e-9);
    EXPECT_EQ(drawn[2].layer, KXARRANGE_LAYER);
    // The block's only point serves as the origin point and is moved there from (5, 5).
    EXPECT_TRUE(Near(drawn[2].a, 0, 0));
}

TEST_F(FittingBlockRefit, OneHatchOfTheMarkedNodesMadeAfreshOnEveryRefit)
{
    // The four marked lines close a 1000 by 500 ring for the hatch; the unmarked diagonal is an
    // ordinary line.
    GroupList list;
    list.Line(0, 0, 1000, 0).hatchRole = 1;
    list.Line(1000, 0, 1000, 500).hatchRole = 1;
    list.Line(1000, 500, 0, 500).hatchRole = 1;
    list.Line(0, 500, 0, 0).hatchRole = 1;
    list.Line(0, 0, 1000, 500);
    ASSERT_EQ(Refit(list), 0);
    {
        // The scope releases the opened hatch before the next refit, which has to erase it.
        std::vector<host::Opened<host::Hatch>> open;
        const auto hatches = Hatches(open);
        ASSERT_EQ(hatches.size(), 1u);
        EXPECT_EQ(hatches[0]->PatternName(), L"ANSI31");
        EXPECT_NEAR(hatches[0]->PatternScale(), 100.0 / 3.175, 1e-9);
        EXPECT_DOUBLE_EQ(hatches[0]->PatternAngleRad(), 0.0);
    }
    EXPECT_EQ(OfKind(Drawn(), Kind::Line).size(), 1u) << "outline nodes are not drawn";

    // Changing the drawing unit between two refits of the same list shows whether the hatch is
    // really made anew.
    ASSERT_EQ(host::SetVarInt(L"INSUNITS", 1), host::Status::Normal);
    ASSERT_EQ(Refit(list), 0);
    {
        std::vector<host::Opened<host::Hatch>> open;
        const auto hatches = Hatches(open);
        ASSERT_EQ(hatches.size(), 1u) << "the old hatch is erased";
        // The scale goes from 100 / 3.175, about 31.5, to 800, a factor of 25.4, so it is worked
        // out from the unit in force at each refit.
        EXPECT_DOUBLE_EQ(hatches[0]->PatternScale(), 800.0);
    }

    // Without marked nodes the old hatch still has to go, and no new one takes its place.
    GroupList plain;
    plain.Line(0, 0, 1000, 500);
    ASSERT_EQ(Refit(plain), 0);
    std::vector<host::Opened<host::Hatch>> open;
    EXPECT_TRUE(Hatches(open).empty());
}

TEST_F(FittingBlockRefit, AnUnknownKindIsReportedAndLeftOut)
{
    GroupList list;
    list.Add(9, {1, 2, 3});
    list.Line(0, 0, 100, 0);
    // The transcript is shared, so it is cleared to make sure the message found below comes from
    // this refit.
    host::Transcript::Get().Clear();
    ASSERT_EQ(Refit(list), 0);
    EXPECT_NE(host::Transcript::Get().Text().find(L"不明要素(type:9)"), std::wstring::npos);
    const auto drawn = Drawn();
    // The line and the origin point remain: an unknown node neither stops the refit nor changes
    // its result of 0.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(Joins(drawn[0], 0, 0, 100, 0));
    EXPECT_EQ(drawn[1].layer, KXARRANGE_LAYER);
}

TEST_F(FittingBlockRefit, AnEmptyListDrawsNothingAndEmptiesThePorts)
{
    m_ports = {Point3d(1, 2, 3)};
    // An empty list is refused with -1 before even the origin point is drawn, but the stale port
    // is dropped all the same.
    EXPECT_EQ(Refit(GroupList()), -1);
    EXPECT_TRUE(m_ports.empty());
    EXPECT_TRUE(Drawn().empty());
}

TEST(GroupHatchLoops, CurvesAreTracedInWholeTenDegreeSteps)
{
    struct Case {
        const char* name;
        void (*add)(GroupList&);
        std::size_t outer, inner;
    };
    // The 45 degree arc gives 0, 10, 20, 30 and 40 plus the closing point, 6 in all. The circle
    // runs from 0 to 360 inclusive, 37 plus 1. A sweep of -380 is brought to -20, which leaves
    // three points plus 1.
    const Case cases[] = {
        {"an outline arc of 45 degrees gives 5 points and the closing one",
         [](GroupList& l) { l.Arc(0, 45).hatchRole = 1; }, 6, 0},
        {"an outline circle gives 37 points and the closing one",
         [](GroupList& l) { l.Circle(0, 0, 100).hatchRole = 1; }, 38, 0},
        {"a clockwise outline arc past a whole turn is brought within one",
         [](GroupList& l) { l.Arc(0, -380).hatchRole = 1; }, 4, 0},
        {"a hole line adds only its start",
         [](GroupList& l) {
             // The outline line adds both ends and the closing point, 3. The two hole lines add
             // (1, 1) and (5, 1), and closing repeats (1, 1), also 3.
             l.Line(0, 0, 10, 0).hatchRole = 1;
             l.Line(1, 1, 5, 1).hatchRole = 2;
             l.Line(5, 1, 5, 5).hatchRole = 2;
         },
         3, 3},
        {"a hole circle adds nothing", [](GroupList& l) { l.Circle(0, 0, 5).hatchRole = 2; }, 0, 0},
        {"unmarked nodes add nothing", [](GroupList& l) { l.Line(0, 0, 10, 0); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupList list;
        c.add(list);
        duct::HatchLoopPoints outer;
        duct::HatchLoopPoints inner;
        duct::TraceGroupHatchLoops(list.Head(), outer, inner);
        EXPECT_EQ(outer.vertices.size(), c.outer);
        EXPECT_EQ(inner.vertices.size(), c.inner);
        // There is one bulge for each vertex and all are zero, because curves are already broken
        // up into straight chords.
        EXPECT_EQ(outer.bulges, std::vector<double>(c.outer, 0.0));
        // Rows that add nothing leave the loop empty, and front() and back() may not be called on
        // an empty vector.
        if (!outer.vertices.empty()) {
            EXPECT_DOUBLE_EQ(outer.vertices.front().x, outer.vertices.back().x);
            EXPECT_DOUBLE_EQ(outer.vertices.front().y, outer.vertices.back().y);
        }
    }
    // The points lie at whole degrees: 45 degrees stops at 40.
    GroupList arc;
    arc.Arc(0, 45).hatchRole = 1;
    duct::HatchLoopPoints outer;
    duct::HatchLoopPoints inner;
    duct::TraceGroupHatchLoops(arc.Head(), outer, inner);
    // Index 4 is the fifth point, at 40 degrees on the radius of 100. The last 5 degrees of the
    // arc get no point, and index 5 is the closing one.
    EXPECT_NEAR(outer.vertices[4].x, 100 * std::cos(40 * std::numbers::pi / 180), 1e-9);
    EXPECT_NEAR(outer.vertices[4].y, 100 * std::sin(40 * std::numbers::pi / 180), 1e-9);
}

}  // namespace
}  // namespace tarvo::testing
