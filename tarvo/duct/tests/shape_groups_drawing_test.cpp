// A generated fitting's group list drawn into a block definition: the origin mark, arcs, the
// fine-line option, equipment-origin and connection points, record nodes, unknown kinds and
// connection markers.
#include "tarvo/duct/symbols/shape_groups_drawing.h"

#include "group_list_builder.h"
#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Builds generator node lists with GroupList, draws them into a new block definition and compares
// the entities read back with the expected geometry and style. Draw is the usual path: it checks
// the drawer's status, then removes the leading origin mark, so index 0 is the first entity drawn
// from the list. Tests about the mark, the null list or the second entry point call the drawer
// themselves. Two pieces of outside state matter: the drawing's linetypes, which
// LoadSuiteLinetypes adds for tests that expect a named one, and the fine-line option held in the
// duct engine, which outlives a change of settings.
class ShapeGroupsDrawing : public SymbolBlockTest {
protected:
    // The drawing's linetypes, as a drawing made from the suite's template has them.
    void LoadSuiteLinetypes()
    {
        // A failed ASSERT returns from this helper only, so the caller wraps the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_EQ(
            Db().LoadLinetypes(L"*", fs::path(KX_SOURCE_ROOT) / "data" / "System" / "Kxce.lin"),
            host::Status::Ok);
    }

    // Draws the list into a new definition; the drawn entities without the origin mark.
    std::vector<DrawnEntity> Draw(const KXGroup* list, std::vector<Point3d>* points = nullptr,
                                  int expected = 0)
    {
        // A fresh definition for each call keeps counts and indexes free of entities from an
        // earlier list, which the tests that draw in a loop rely on.
        NewBlock();
        DrawInto([&](host::BlockRecord& r) {
            EXPECT_EQ(DuctCore_DrawShapeGroups(r, list, points), expected);
        });
        std::vector<DrawnEntity> drawn = Drawn();
        // Both kind and layer must match before the first entity is dropped: an outline point from
        // the list lands on layer 0 and has to stay, as (7, 7) does in the points test. The empty
        // check comes first because front() on an empty vector is undefined.
        if (!drawn.empty() && drawn.front().kind == DrawnEntity::Kind::Point &&
            drawn.front().layer == KXARRANGE_LAYER)
            drawn.erase(drawn.begin());
        return drawn;
    }
};

TEST_F(ShapeGroupsDrawing, ArcsRunCounterClockwiseFromTheSmallerEnd)
{
    for (const GroupArcCase& c : kGroupArcCases) {
        SCOPED_TRACE(c.name);
        GroupList list;
        list.Arc(c.startDeg, c.sweepDeg);
        const auto arcs = OfKind(Draw(list.Head()), DrawnEntity::Kind::Arc);
        // Guards arcs[0] below; a failure ends the whole test, so later cases do not run.
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_NEAR(arcs[0].startDeg, c.drawnStartDeg, 1e-9);
        EXPECT_NEAR(arcs[0].endDeg, c.drawnEndDeg, 1e-9);
        EXPECT_NEAR(arcs[0].radius, 100.0, 1e-12);
    }
}

TEST_F(ShapeGroupsDrawing, TheOriginMarkComesFirstOnTheEquipmentOriginLayer)
{
    GroupList list;
    list.Line(0, 0, 100, 0);
    NewBlock();
    // Called directly, since Draw would strip the very mark under test.
    DrawInto([&](host::BlockRecord& r) {
        EXPECT_EQ(DuctCore_DrawShapeGroups(r, list.Head(), nullptr), 0);
    });
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, DrawnEntity::Kind::Point);
    EXPECT_TRUE(Near(drawn[0].a, 0, 0));
    EXPECT_EQ(drawn[0].layer, KXARRANGE_LAYER);
    EXPECT_EQ(drawn[0].lineWeight, host::LineWeight::W000);
    EXPECT_TRUE(host::EqualCaseless(drawn[0].linetype, L"CONTINUOUS"));
    EXPECT_TRUE(Joins(drawn[1], 0, 0, 100, 0));
}

TEST_F(ShapeGroupsDrawing, FineLinesGoToTheirLayerOnlyWhileTheOptionIsOn)
{
    struct Case {
        const char* name;
        const char* saisen;
        int widthClass;
        int meaning;
        std::wstring layer;
        int colour;
    };
    // Three things must hold together for the fine-line layer: width class 3, the outline meaning
    // and an option text that begins with ON, so XON fails. Colour 3 is the first number of
    // HIGE_LAYER=3,15. The weight does not depend on the option: class 3 gives W015 in the OFF row
    // too.
    const Case cases[] = {
        {"IN outline with the option on", "ON", 3, ductform::kMeanOutline, KXSLENDER_LAYER, 3},
        {"the option on only when it begins with ON", "XON", 3, ductform::kMeanOutline, L"0", 0},
        {"IN outline with the option off", "OFF", 3, ductform::kMeanOutline, L"0", 0},
        {"a normal-width outline", "ON", 1, ductform::kMeanOutline, L"0", 0},
        {"an IN hiding line keeps the hide layer", "ON", 3, ductform::kMeanHiding, KXHIDE_LAYER,
         256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseSettingsText("", std::string("DUCT_SAISEN=") + c.saisen + "\nHIGE_LAYER=3,15");
        // Drops the option already read; without this the ON of the first row would still hold in
        // the XON and OFF rows.
        duct::DuctEngine().fineLine = {};
        GroupList list;
        list.Line(0, 0, 100, 0, c.meaning).widthClass = c.widthClass;
        const auto drawn = Draw(list.Head());
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].layer, c.layer);
        EXPECT_EQ(drawn[0].colour, c.colour);
        EXPECT_EQ(drawn[0].lineWeight,
                  c.widthClass == 3 ? host::LineWeight::W015 : host::LineWeight::ByBlock);
    }
}

TEST_F(ShapeGroupsDrawing, TheFineLineOptionIsReadOnce)
{
    // Nothing is reset in this test, so it needs the option to be unread when it starts.
    UseSettingsText("", "DUCT_SAISEN=ON\nHIGE_LAYER=5");
    GroupList list;
    list.Line(0, 0, 100, 0).widthClass = 3;
    EXPECT_EQ(Draw(list.Head()).at(0).layer, KXSLENDER_LAYER);
    UseSettingsText("", "DUCT_SAISEN=OFF");
    // The new text has OFF and no HIGE_LAYER, yet the layer and colour 5 both stay: the whole
    // option is kept from the first draw, not just the switch.
    EXPECT_EQ(Draw(list.Head()).at(0).layer, KXSLENDER_LAYER);
    EXPECT_EQ(Draw(list.Head()).at(0).colour, 5);
}

TEST_F(ShapeGroupsDrawing, PointsOfTheEquipmentOriginAreNotDrawnAndConnectionPointsAreCollected)
{
    GroupList list;
    list.Point(5, 5, ductform::kMeanOrigin);
    list.Point(7, 7, ductform::kMeanOutline);
    list.Point(9, 9, ductform::kMeanConnection);
    list.Point(11, 11, ductform::kMeanConnection);
    // Seeded with a stray point: two results at the end, not three, show that drawing clears the
    // vector before it collects.
    std::vector<Point3d> points{{1, 2, 3}};
    const auto drawn = Draw(list.Head(), &points);
    // Four nodes give three entities, since the point with the origin meaning is left out. Of
    // those three, the two with the connection meaning are collected, in list order.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_TRUE(Near(drawn[0].a, 7, 7));
    EXPECT_EQ(drawn[0].layer, L"0");
    EXPECT_TRUE(Near(drawn[1].a, 9, 9));
    EXPECT_EQ(drawn[1].layer, KXCONECT_LAYER);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(Near(points[0], 9, 9));
    EXPECT_TRUE(Near(points[1], 11, 11));
}

TEST_F(ShapeGroupsDrawing, StylesComeFromTheNodesLineTypeAndLayer)
{
    struct Case {
        const char* name;
        int meaning;
        long long lineType;
        std::wstring layer;
        std::wstring linetype;
        int colour;
    };
    // Layer and linetype are chosen separately: the meaning picks the layer, the node's lineType
    // the linetype. Meaning 9 stays on layer 0 and does not fail the draw.
    const Case cases[] = {
        {"a plain outline", ductform::kMeanOutline, 0, L"0", L"ByBlock", 0},
        {"a hidden line", ductform::kMeanHiding, 1, KXHIDE_LAYER, L"DASH(01)", 256},
        {"a dash-dot line", ductform::kMeanOutline, 2, L"0", L"DASH-DOTX1(01)", 0},
        {"a dotted line", ductform::kMeanOutline, 7, L"0", L"DOT(01)", 0},
        {"an unknown meaning keeps the current layer", 9, 0, L"0", L"ByBlock", 0},
    };
    ASSERT_NO_FATAL_FAILURE(LoadSuiteLinetypes());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupList list;
        list.Line(0, 0, 10, 0, c.meaning).lineType = c.lineType;
        const auto drawn = Draw(list.Head());
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].layer, c.layer);
        EXPECT_TRUE(host::EqualCaseless(drawn[0].linetype, c.linetype))
            << host::ToUtf8(drawn[0].linetype);
        EXPECT_EQ(drawn[0].colour, c.colour);
    }
}

TEST_F(ShapeGroupsDrawing, ALinetypeTheDrawingCannotHaveLeavesTheLineByBlock)
{
    // The same style as the hidden-line row above, but LoadSuiteLinetypes is not called, so the
    // drawing has no DASH(01) to use. Only the linetype falls back; the hide layer is still set
    // and the draw still returns 0.
    GroupList list;
    list.Line(0, 0, 10, 0, ductform::kMeanHiding).lineType = 1;
    const auto drawn = Draw(list.Head());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].layer, KXHIDE_LAYER);
    EXPECT_TRUE(host::EqualCaseless(drawn[0].linetype, L"ByBlock"));
}

TEST_F(ShapeGroupsDrawing, RecordNodesAndUnknownKindsAreSkippedAndTheRestIsDrawn)
{
    GroupList list;
    list.Line(0, 0, 10, 0);
    // hatchRole 1 turns an otherwise drawable line into a record node, so it is absent from the
    // result.
    list.Line(0, 5, 10, 5).hatchRole = 1;
    list.Add(7, {1.0});
    list.Add(ductform::kKindCircle, {0, 0, 0, 25});
    // Cleared first so that the message found below can only come from this draw. The unknown kind
    // is reported by its number, the status stays 0 and the circle after it is still drawn.
    host::Transcript::Get().Clear();
    const auto drawn = Draw(list.Head());
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(Joins(drawn[0], 0, 0, 10, 0));
    EXPECT_EQ(drawn[1].kind, DrawnEntity::Kind::Circle);
    EXPECT_NE(host::Transcript::Get().Text().find(L"不明要素(type:7)"), std::wstring::npos);
}

TEST_F(ShapeGroupsDrawing, MarkersReplaceTheConnectionPoints)
{
    struct Case {
        const char* name;
        int markers;
        std::vector<Point3d> points;
    };
    // Of the counts tried, only two markers yield points of their own: x = 1 and x = 2 come back
    // as 1, 2, 2. With one or three the vector ends empty; the drawn point (9, 9) is not kept as a
    // fallback.
    const Case cases[] = {
        {"no marker keeps the drawn points", 0, {{9, 9, 0}}},
        {"one marker empties them", 1, {}},
        {"two markers give the second twice", 2, {{1, 0, 0}, {2, 0, 0}, {2, 0, 0}}},
        {"three markers empty them", 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupList list;
        list.Point(9, 9, ductform::kMeanConnection);
        for (int i = 1; i <= c.markers; ++i)
            list.Add(kConnectMarkerKind, {double(i), 0.0, 0.0});
        std::vector<Point3d> points;
        const auto drawn = Draw(list.Head(), &points);
        EXPECT_EQ(drawn.size(), 1u);  // markers draw nothing
        ASSERT_EQ(points.size(), c.points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            EXPECT_TRUE(Near(points[i], c.points[i]));
    }
}

TEST_F(ShapeGroupsDrawing, AnEmptyListDrawsNothingAndLeavesThePoints)
{
    // The seed point must survive: a null list returns -1 without clearing the vector, unlike a
    // real draw, and without adding the origin mark.
    std::vector<Point3d> points{{1, 2, 0}};
    NewBlock();
    DrawInto([&](host::BlockRecord& r) {
        EXPECT_EQ(DuctCore_DrawShapeGroups(r, nullptr, &points), -1);
        EXPECT_EQ(DuctCore_AppendGroupToBlock(r, nullptr, &points), -1);
    });
    EXPECT_TRUE(Drawn().empty());
    ASSERT_EQ(points.size(), 1u);
    EXPECT_TRUE(Near(points[0], 1, 2));
}

TEST_F(ShapeGroupsDrawing, TheOtherNameDrawsTheSame)
{
    GroupList list;
    list.Line(0, 0, 10, 0);
    list.Point(3, 4, ductform::kMeanConnection);
    std::vector<Point3d> points;
    NewBlock();
    DrawInto([&](host::BlockRecord& r) {
        EXPECT_EQ(DuctCore_AppendGroupToBlock(r, list.Head(), &points), 0);
    });
    const auto drawn = Drawn();
    // Origin mark, line and connection point: this entry point adds the mark too, and nothing
    // strips it here.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].layer, KXARRANGE_LAYER);
    EXPECT_TRUE(Joins(drawn[1], 0, 0, 10, 0));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_TRUE(Near(points[0], 3, 4));
}

}  // namespace
}  // namespace tarvo::testing
