// The flexible engine's group-list refit of fitting blocks: where it differs from the duct
// fittings' refit (whole-degree arcs, surplus collapsed on its own layer, the net hatch of a
// two-family record) and what both share (ids kept, one origin point, connection points).
#include "tarvo/flexduct/kduct/kregen_group_refit.h"

#include "duct_hatch_patterns.h"
#include "group_list_builder.h"
#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"
#include "tarvo/duct/symbols/fitting_block_refit.h"

#include "host/db/entities/hatch.h"
#include "host/editor/sysvars.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

namespace tarvo::testing {
namespace {

using Kind = DrawnEntity::Kind;

class KRegenGroupRefit : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(LoadSamplePatterns());
        ASSERT_NO_FATAL_FAILURE(NewBlock());
    }
    // Runs the flexible refit on the current block. The 99 remains if the callback never runs, so
    // it can't pass for 0 or -1. The points go to m_ports, which lasts from one call to the next
    // within a test.
    int Refit(const GroupList& list)
    {
        int result = 99;
        DrawInto([&](host::BlockRecord& block) {
            result = KDuctCore_AppendGroupsToBlock(block, list.Head(), m_ports);
        });
        return result;
    }
    // Ids come in the definition's drawing order, so comparing two lists proves both that the same
    // entities survive and that none changed place.
    host::ObjectIdList Ids() const
    {
        return host::OpenForRead<host::BlockRecord>(m_block)->EntityIds();
    }
    // The hatches of the block: pattern name and angle.
    std::vector<std::pair<std::wstring, double>> Hatches() const
    {
        std::vector<std::pair<std::wstring, double>> found;
        for (const host::ObjectId id : Ids())
            if (auto hatch = host::OpenForRead<host::Hatch>(id))
                found.emplace_back(hatch->PatternName(), hatch->PatternAngleRad());
        return found;
    }
    // A rectangle of outer-boundary lines whose last one carries a hatch record of families.
    static void HatchedBox(GroupList& list, int families)
    {
        // Four lines run head to tail around a 1000 by 500 rectangle and end at the starting
        // corner, so the boundary closes. All four carry the boundary role, but only the last
        // holds the record.
        list.Line(0, 0, 1000, 0).hatchRole = 1;
        list.Line(1000, 0, 1000, 500).hatchRole = 1;
        list.Line(1000, 500, 0, 500).hatchRole = 1;
        KXGroup& last = list.Line(0, 500, 0, 0);
        last.hatchRole = 1;
        // The list frees the record with its node.
        auto* record = static_cast<KXHatchRecord*>(std::malloc(sizeof(KXHatchRecord)));
        *record = KXHatchRecord{families, 3.175, 45.0, -1.0, -1.0};
        // Ownership passes to the list here, so the caller must not free the record.
        last.hatch = record;
    }

    std::vector<host::Point3d> m_ports;
};

TEST_F(KRegenGroupRefit, ArcAnglesReachTheDrawingInWholeDegrees)
{
    // Start and end are rounded separately, so the sweep can grow: 10.4 to 30.7 is 20.3 degrees
    // but is drawn from 10 to 31, which is 21. The clockwise row runs from 330.4 to 350.6 and is
    // drawn from 330 to 351. In the last row -14 is the same direction as 346.
    struct Row {
        double startDeg, sweepDeg;
        double drawnStartDeg, drawnEndDeg;
    };
    const Row rows[] = {
        {10.4, 20.3, 10.0, 31.0},     // 30.7 rounds up
        {350.6, -20.2, 330.0, 351.0}, // clockwise: from its far end
        // The start is brought into the turn (329.8), the end is not: -15.2 rounds as the
        // dialogs round, toward zero after adding a half, to -14.
        {-30.2, 15.0, 330.0, 346.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.startDeg);
        // A fresh block for each row makes the first refit create the arc and the second one reuse
        // it, so both ways of setting the angles are covered.
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        GroupList list;
        list.Arc(row.startDeg, row.sweepDeg);
        ASSERT_EQ(Refit(list), 0);
        const auto arcs = OfKind(Drawn(), Kind::Arc);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_NEAR(arcs[0].startDeg, row.drawnStartDeg, 1e-9);
        EXPECT_NEAR(arcs[0].endDeg, row.drawnEndDeg, 1e-9);
        // Reused, the arc takes the same whole-degree span.
        ASSERT_EQ(Refit(list), 0);
        EXPECT_NEAR(OfKind(Drawn(), Kind::Arc)[0].startDeg, row.drawnStartDeg, 1e-9);
    }
}

TEST_F(KRegenGroupRefit, SurplusCollapsesOnItsOwnLayerAndComesBackInDrawingOrder)
{
    // Holds three lines plus an arc and a circle. The second line has the hiding role, so its
    // layer differs from an ordinary line's and can show whether a collapse changes it.
    GroupList three;
    three.Line(0, 0, 100, 0);
    three.Line(0, 0, 0, 100, ductform::kMeanHiding);
    three.Line(0, 0, 100, 100);
    three.Arc(0, 90);
    three.Circle(5, 5, 40);
    ASSERT_EQ(Refit(three), 0);
    const host::ObjectIdList ids = Ids();
    std::vector<std::wstring> layers;
    for (const DrawnEntity& e : Drawn())
        layers.push_back(e.layer);

    // One line uses up just the first line of the block; the two other lines, the arc and the
    // circle become surplus.
    GroupList one;
    one.Line(10, 10, 20, 10);
    ASSERT_EQ(Refit(one), 0);
    // Surplus entities are kept rather than erased, which lets the later refit take them up again
    // under the same ids.
    EXPECT_EQ(Ids(), ids);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), layers.size());
    std::size_t lines = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        const DrawnEntity& e = drawn[i];
        EXPECT_EQ(e.layer, layers[i]) << "no entity moves to " << "the temp layer";
        // The short circuit advances the counter for lines only. The first line met is the one in
        // use and is skipped; the others must have zero length at the origin.
        if (e.kind == Kind::Line && lines++ > 0) {
            EXPECT_TRUE(Near(e.a, 0, 0));
            EXPECT_TRUE(Near(e.b, 0, 0));
        }
        // Arcs and circles shrink to a radius of 0.001 about the origin, not to zero.
        if (e.kind == Kind::Arc || e.kind == Kind::Circle) {
            EXPECT_NEAR(e.radius, 0.001, 1e-12);
            EXPECT_TRUE(Near(e.a, 0, 0));
        }
    }
    // Guards the layer comparison above: were the hidden line's layer the temp layer already, a
    // wrong move there could not be told from staying put.
    EXPECT_NE(layers[1], std::wstring(KXSHELTER_LAYER));

    ASSERT_EQ(Refit(three), 0);
    EXPECT_EQ(Ids(), ids);
    // The third line comes back with its full geometry, so being collapsed does not take an entity
    // out of reuse.
    EXPECT_TRUE(HasLine(Drawn(), 0, 0, 100, 100));
}

TEST_F(KRegenGroupRefit, TheDuctRulesParkOnTheTempLayerWhereTheFlexibleOnesKeepTheLayer)
{
    // The two lines are appended directly rather than by a refit, so they start with plain
    // defaults and without roles from a group list.
    DrawInto([](host::BlockRecord& block) {
        ASSERT_TRUE(block.AppendEntity(std::make_unique<host::Line>(host::Point3d(1, 1, 0),
                                                                    host::Point3d(2, 2, 0))));
        ASSERT_TRUE(block.AppendEntity(std::make_unique<host::Line>(host::Point3d(3, 3, 0),
                                                                    host::Point3d(4, 4, 0))));
    });
    GroupList one;
    one.Line(0, 0, 100, 0);
    struct Row {
        const char* name;
        bool flexible;
        std::wstring surplusLayer;
    };
    // Both refits get the same block and the same one-line list, so the layer of the second line
    // is the only expected difference.
    for (const Row& row : {Row{"duct", false, KXSHELTER_LAYER}, Row{"flexible", true, L"0"}}) {
        SCOPED_TRACE(row.name);
        DrawInto([&](host::BlockRecord& block) {
            std::vector<host::Point3d> ports;
            const int result = row.flexible
                                   ? KDuctCore_AppendGroupsToBlock(block, one.Head(), ports)
                                   : DuctCore_AppendGroupsToBlock(block, one.Head(), ports);
            EXPECT_EQ(result, 0);
        });
        const auto lines = OfKind(Drawn(), Kind::Line);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].layer, row.surplusLayer);
        // Bring the surplus line back to layer 0 for the next row.
        GroupList two;
        two.Line(0, 0, 100, 0);
        two.Line(0, 0, 0, 100);
        // Without this step the flexible row would start with its second line still on the temp
        // layer, and since that refit keeps layers, it would report the wrong one.
        ASSERT_EQ(Refit(two), 0);
    }
}

TEST_F(KRegenGroupRefit, TheHatchRecordsFamiliesChooseThePattern)
{
    struct Row {
        int families;
        const wchar_t* pattern;
        double angleRad;
    };
    // In the standard pattern files ANSI31 already slants at 45 degrees, so its angle stays 0,
    // while NET is an upright grid that needs a turn of pi/4 to slant the same way.
    const Row rows[] = {
        {1, L"ANSI31", 0.0},
        {2, L"NET", std::numbers::pi / 4.0},
        {3, L"ANSI31", 0.0},  // no pattern of its own: single lines
    };
    // The block is kept from row to row, so from the second row on there is an old hatch to remove
    // and the pattern has to change with the record.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.families);
        GroupList list;
        HatchedBox(list, row.families);
        // A line without the boundary role follows the box, so the hatch record is not on the last
        // node of the list and the refit must not rely on finding it there.
        list.Line(0, 0, 1000, 500);
        ASSERT_EQ(Refit(list), 0);
        const auto hatches = Hatches();
        ASSERT_EQ(hatches.size(), 1u) << "every old hatch is erased";
        EXPECT_EQ(hatches[0].first, row.pattern);
        EXPECT_NEAR(hatches[0].second, row.angleRad, 1e-12);
    }
}

TEST_F(KRegenGroupRefit, TheHatchScaleFollowsTheDrawingsUnits)
{
    struct Row {
        int units;
        double scale;
    };
    // INSUNITS 4 means millimetres and 1 means inches. With 3.175 mm equal to 0.125 inch, the
    // second scale is 100 / 0.125 = 800, and the first is about 31.5.
    for (const Row row : {Row{4, 100.0 / 3.175}, Row{1, 800.0}}) {
        SCOPED_TRACE(row.units);
        // The units are a drawing variable that the refit reads while it runs, so they must be set
        // before the call.
        ASSERT_EQ(host::SetVarInt(L"INSUNITS", row.units), host::Status::Normal);
        GroupList list;
        HatchedBox(list, 2);
        ASSERT_EQ(Refit(list), 0);
        // Stays 0 if no hatch is found, which matches neither expected scale.
        double scale = 0.0;
        for (const host::ObjectId id : Ids())
            if (auto hatch = host::OpenForRead<host::Hatch>(id))
                scale = hatch->PatternScale();
        EXPECT_NEAR(scale, row.scale, 1e-9);
    }
}

TEST_F(KRegenGroupRefit, OneOriginPointAndTheReusedConnectionPointsInDrawingOrder)
{
    GroupList list;
    list.Line(0, 0, 100, 0);
    list.Point(-200, 0, ductform::kMeanConnection);
    list.Point(200, 0, ductform::kMeanConnection);
    // On this first run every point is created, so m_ports stays empty although the drawing gains
    // two connection points. A caller that needs them has to refit a block that already has them.
    ASSERT_EQ(Refit(list), 0);
    EXPECT_TRUE(m_ports.empty()) << "created points are not collected";
    const auto points = OfKind(Drawn(), Kind::Point);
    // Two points come from the list and one is added by the refit at the origin, ahead of them in
    // drawing order.
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].layer, std::wstring(KXARRANGE_LAYER));
    EXPECT_EQ(points[0].lineWeight, host::LineWeight::W000);
    EXPECT_TRUE(host::EqualCaseless(points[0].linetype, L"CONTINUOUS"));
    EXPECT_TRUE(Near(points[0].a, 0, 0));

    ASSERT_EQ(Refit(list), 0);
    // Now the two connection points are reused and collected. The origin point is reused too but
    // is not reported as a connection.
    ASSERT_EQ(m_ports.size(), 2u);
    EXPECT_TRUE(Near(m_ports[0], -200, 0));
    EXPECT_TRUE(Near(m_ports[1], 200, 0));
    // Still three, so a repeated refit does not add another origin point.
    EXPECT_EQ(OfKind(Drawn(), Kind::Point).size(), 3u);
}

TEST_F(KRegenGroupRefit, EntityIdsSurviveASecondRegenerationOfEveryKind)
{
    // One element of each kind, then the same kinds with new geometry, then the first again.
    const auto fill = [](GroupList& list, double shift) {
        // The shift moves points, lines, circle and ellipse along x, but for the arc it is the
        // start angle: with 10 the arc begins at 10 degrees and its centre stays.
        list.Point(shift, 0, ductform::kMeanConnection);
        list.Line(shift, 0, shift + 100, 0);
        list.Circle(shift, 50, 40);
        list.Arc(shift, 90);
        list.Ellipse(shift, -50, 60, 30);
    };
    GroupList first;
    fill(first, 0);
    ASSERT_EQ(Refit(first), 0);
    const host::ObjectIdList ids = Ids();
    const auto drawnFirst = Drawn();
    ASSERT_EQ(drawnFirst.size(), 6u) << "the origin point and the five elements";

    GroupList moved;
    fill(moved, 10);
    ASSERT_EQ(Refit(moved), 0);
    EXPECT_EQ(Ids(), ids) << "regenerated in place";
    EXPECT_TRUE(HasLine(Drawn(), 10, 0, 110, 0)) << "with the new geometry";

    // Going back to the first list shows that nothing of the moved geometry lingers in the reused
    // entities; kind, reference point and radius must match the first drawing one by one.
    ASSERT_EQ(Refit(first), 0);
    EXPECT_EQ(Ids(), ids);
    const auto drawnAgain = Drawn();
    ASSERT_EQ(drawnAgain.size(), drawnFirst.size());
    for (std::size_t i = 0; i < drawnAgain.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawnAgain[i].kind, drawnFirst[i].kind);
        EXPECT_TRUE(Near(drawnAgain[i].a, drawnFirst[i].a));
        EXPECT_NEAR(drawnAgain[i].radius, drawnFirst[i].radius, 1e-9);
    }
}

TEST_F(KRegenGroupRefit, AnEmptyListLeavesTheDefinitionAndEmptiesThePoints)
{
    GroupList list;
    list.Line(0, 0, 100, 0);
    ASSERT_EQ(Refit(list), 0);
    const auto before = Drawn();
    // A leftover point is planted so the test can tell an emptied list from one that was not
    // touched.
    m_ports = {host::Point3d(1, 2, 3)};
    GroupList empty;
    // An empty list is refused with -1, but the points are cleared all the same, so a caller can't
    // go on with those of an earlier refit.
    EXPECT_EQ(Refit(empty), -1);
    ExpectSameDrawing(Drawn(), before);
    EXPECT_TRUE(m_ports.empty());
}

}  // namespace
}  // namespace tarvo::testing
