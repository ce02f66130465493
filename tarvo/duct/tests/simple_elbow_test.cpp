// The simple plan elbow on each kind of block: radiused and mitred, refitted to new angles with
// the same ids, ticks parked when cleared, parallel arms degenerate.
#include "tarvo/duct/plan/simple_elbow.h"

#include "plan_drawer_fixture.h"

#include "tarvo/duct/params/symbol_values.h"

#include <cstddef>
#include <string>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Kind = DrawnEntity::Kind;

class SimpleElbow : public PlanDrawerTest {
protected:
    int Draw(int ticks, double a1 = 0.0, double a2 = 90.0)
    {
        int result = 1;
        DrawInto([&](host::BlockRecord& block) {
            result = DuctCore_DrawSimpleElbow(block, ticks, {0, 0, 0}, a1, a2, m_end1, m_end2);
        });
        return result;
    }
    Point3d m_end1, m_end2;
};

TEST_F(SimpleElbow, ARadiusedElbowIsCompletedAndRefittedInPlace)
{
    DuctCore_SetElbowSide(0);
    RunRows({
        {PlanFixture::Empty, 9,
         [](const auto& d) {
             // Arms 0 and 90: tangent arc about (200, 200), radius 200, from 180 to 270.
             ASSERT_EQ(d[0].kind, Kind::Arc);
             EXPECT_TRUE(Near(d[0].a, 200, 200));
             EXPECT_NEAR(d[0].radius, 200.0, 1e-6);
             EXPECT_NEAR(d[0].startDeg, 180.0, 1e-6);
             EXPECT_NEAR(d[0].endDeg, 270.0, 1e-6);
             EXPECT_EQ(d[0].props, Props::ByBlock);
             EXPECT_NEAR(d[1].radius, 150.0, 1e-6);
             EXPECT_NEAR(d[2].radius, 250.0, 1e-6);
             EXPECT_EQ(d[1].layer, KXHIDE_LAYER);
             ExpectLine(d, 3, {50, 200, 0}, {-50, 200, 0}, KXHIDE_LAYER);
             ExpectLine(d, 4, {200, 50, 0}, {200, -50, 0}, KXHIDE_LAYER);
             ExpectLine(d, 5, {200, 60, 0}, {200, -60, 0}, L"0");  // tick at end 1
             ExpectLine(d, 6, {-60, 200, 0}, {60, 200, 0}, L"0");
             ExpectPoint(d, 7, {200, 0, 0});
             ExpectPoint(d, 8, {0, 200, 0});
         }},
        {PlanFixture::LinesArcPoints, 14,
         [](const auto& d) {
             // The lines come before any arc, while the side arcs are not assigned: the first
             // two are the ticks, the rest parked; the outline is created after the side arcs.
             ExpectLine(d, 0, {200, 60, 0}, {200, -60, 0}, L"0");
             ExpectLine(d, 1, {-60, 200, 0}, {60, 200, 0}, L"0");
             for (std::size_t i = 2; i < 5; ++i)
                 ExpectParkedLine(d, i);
             // The arc comes after the lines: it is the centre arc; the side arcs are created.
             EXPECT_EQ(d[5].kind, Kind::Arc);
             EXPECT_NEAR(d[5].radius, 200.0, 1e-6);
             ExpectPoint(d, 6, {200, 0, 0});
             ExpectPoint(d, 8, {0, 0, 0}, KXSHELTER_LAYER);
             EXPECT_EQ(CountKind(d, Kind::Arc), 3u);
             EXPECT_NEAR(d[10].radius, 150.0, 1e-6);
             EXPECT_NEAR(d[11].radius, 250.0, 1e-6);
             ExpectLine(d, 12, {50, 200, 0}, {-50, 200, 0}, KXHIDE_LAYER);
             ExpectLine(d, 13, {200, 50, 0}, {200, -50, 0}, KXHIDE_LAYER);
         }},
        {PlanFixture::ForeignSymbol, 10,
         [](const auto& d) {
             EXPECT_EQ(d[0].layer, KXSHELTER_LAYER);  // the circle only changes layer
             EXPECT_NEAR(d[0].radius, 80.0, 1e-9);
             ExpectPoint(d, 2, {200, 0, 0});
         }},
    },
            [&] { return Draw(1); },
            [&] {
                EXPECT_TRUE(Near(m_end1, {200, 0, 0}));
                EXPECT_TRUE(Near(m_end2, {0, 200, 0}));
            });
}

TEST_F(SimpleElbow, NewAnglesKeepTheEntitiesAndClearedTicksAreParked)
{
    DuctCore_SetElbowSide(0);
    ASSERT_EQ(Draw(1), 0);
    const host::ObjectIdList ids = Ids();
    ASSERT_EQ(Draw(1, 0.0, 270.0), 0);
    EXPECT_EQ(Ids(), ids);
    auto drawn = Drawn();
    EXPECT_TRUE(Near(drawn[0].a, 200, -200));
    ExpectPoint(drawn, 8, {0, -200, 0});
    ASSERT_EQ(Draw(0, 0.0, 270.0), 0);
    EXPECT_EQ(Ids(), ids);
    drawn = Drawn();
    ExpectParkedLine(drawn, 5);
    ExpectParkedLine(drawn, 6);
}

TEST_F(SimpleElbow, ARadiusedElbowRefittedMitredParksItsArcsAndReusesItsEndLines)
{
    DuctCore_SetElbowSide(0);
    ASSERT_EQ(Draw(0), 0);
    ASSERT_EQ(Drawn().size(), 7u);
    DuctCore_SetElbowSide(1);
    ASSERT_EQ(Draw(0), 0);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 13u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].layer, KXSHELTER_LAYER);
        EXPECT_NEAR(drawn[i].radius, 0.001, 1e-12);
        EXPECT_TRUE(Near(drawn[i].a, 0, 0));
        EXPECT_NEAR(drawn[i].endDeg, 359.0, 1e-9);
        EXPECT_EQ(drawn[i].lineWeight, host::LineWeight::W000);
    }
    ExpectLine(drawn, 3, {200, 50, 0}, {200, -50, 0}, KXHIDE_LAYER);   // T1+ to T1-
    ExpectLine(drawn, 4, {-50, 200, 0}, {50, 200, 0}, KXHIDE_LAYER);   // T2+ to T2-
    ExpectLine(drawn, 7, {0, 0, 0}, {200, 0, 0}, L"0");                // the legs, created
    EXPECT_EQ(drawn[7].props, Props::ByBlock);
    ExpectLine(drawn, 8, {0, 0, 0}, {0, 200, 0}, L"0");
    ExpectLine(drawn, 9, {50, 50, 0}, {200, 50, 0}, KXHIDE_LAYER);     // X1 to T1+
    ExpectLine(drawn, 12, {50, 50, 0}, {50, 200, 0}, KXHIDE_LAYER);    // X1 to T2-
}

TEST_F(SimpleElbow, ALineTakesTheOutlineOnlyOnceBothSideArcsAreAssigned)
{
    // Radiused: a line met before the two side arcs is parked (or a tick) and the outline is
    // created; met after them it is the outline. Mitred: no side arcs, so the outline is open.
    struct Case {
        const char* name;
        int elbowSide;
        std::wstring layer;
        bool beforeArcs;
        bool outline;  // the line is the first outline line; else parked at the corner
    };
    const Case cases[] = {
        {"hide line before the arcs", 0, KXHIDE_LAYER, true, false},
        {"recover line before the arcs", 0, KXPRIMARY_LAYER, true, false},
        {"temporary line before the arcs", 0, KXSHELTER_LAYER, true, false},
        {"hide line after the arcs", 0, KXHIDE_LAYER, false, true},
        {"recover line after the arcs", 0, KXPRIMARY_LAYER, false, true},
        {"recover line, mitred", 1, KXPRIMARY_LAYER, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DuctCore_SetElbowSide(c.elbowSide);
        NewBlock();
        const auto arcs = [&] {
            if (c.elbowSide != 0)
                return;
            for (int i = 0; i < 3; ++i)
                AddArc(10.0 * (i + 1));
        };
        if (!c.beforeArcs)
            arcs();
        AddLine({1, 2, 0}, {3, 4, 0}, c.layer);
        if (c.beforeArcs)
            arcs();
        const host::ObjectId lineId = Ids()[c.beforeArcs ? 0 : Ids().size() - 1];
        ASSERT_EQ(Draw(0), 0);
        auto line = host::OpenForRead<host::Line>(lineId);
        ASSERT_TRUE(line);
        if (c.outline) {
            EXPECT_EQ(line->Layer(), KXHIDE_LAYER);
            EXPECT_FALSE(Near(line->Start(), line->End()));
        } else {
            EXPECT_EQ(line->Layer(), KXSHELTER_LAYER);
            EXPECT_TRUE(Near(line->Start(), 0, 0));
            EXPECT_TRUE(Near(line->End(), 0, 0));
            // Found on a reserved layer: parked with its weight kept.
            EXPECT_NE(line->GetLineWeight(), host::LineWeight::W000);
        }
        line.Close();
        // Either way the block ends with the whole outline on the hide layer.
        const std::size_t outlineLines = c.elbowSide != 0 ? 6u : 2u;
        std::size_t hidden = 0;
        for (const DrawnEntity& e : Drawn())
            hidden += e.kind == Kind::Line && e.layer == KXHIDE_LAYER ? 1 : 0;
        EXPECT_EQ(hidden, outlineLines);
    }
    DuctCore_SetElbowSide(0);
}

TEST_F(SimpleElbow, ParallelArmsGiveTheDegenerateArcAndALengthOfZeroIs200)
{
    DuctCore_SetElbowSide(0);
    DuctCore_SetSymbolLength(0.0);
    ASSERT_EQ(Draw(0, 0.0, 180.0), 0);
    EXPECT_DOUBLE_EQ(DuctCore_GetSymbolLength(), 200.0);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn[0].kind, Kind::Arc);
    EXPECT_TRUE(Near(drawn[0].a, 0, 0));
    EXPECT_NEAR(drawn[0].radius, 0.01, 1e-12);
    EXPECT_TRUE(Near(m_end2, {-200, 0, 0}));
}

}  // namespace
}  // namespace tarvo::testing
