// A variable part drawn by the outline the user picked by two diagonal corners: the rectangle in
// the part's own frame with its hidden edges, connection points at the middle of its sides, snap
// points on its reference side and the inner line its parameter set asks for.
#include "tarvo/equipment/engine/diagonal_outline.h"
#include "tarvo/equipment/engine/param_part_loading.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_rect_drag.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using equipment::DiagonalOutlineCorners;
using equipment::KikiPlacement;

// A line entity copied out by value, so a test can go on comparing it after the entity and its
// block record are no longer open.
struct OutlineLine {
    std::wstring layer, linetype;
    host::Point3d start, end;
};
struct OutlinePoint {
    std::wstring layer;
    host::Point3d at;
};

// What a block record holds, reduced to its lines and points. Entities of other kinds are not
// kept, so the counts the tests check cover lines and points alone.
struct OutlineContents {
    std::vector<OutlineLine> lines;
    std::vector<OutlinePoint> points;
    // Layer names are compared exactly, case included. The matches come back as copies in drawing
    // order, so calling this on a temporary, as one test does with Contents(record).On(L"3"),
    // leaves nothing dangling.
    std::vector<OutlineLine> On(const std::wstring& layer) const
    {
        std::vector<OutlineLine> kept;
        for (const OutlineLine& line : lines)
            if (line.layer == layer)
                kept.push_back(line);
        return kept;
    }
    std::vector<host::Point3d> PointsOn(const std::wstring& layer) const
    {
        std::vector<host::Point3d> kept;
        for (const OutlinePoint& point : points)
            if (point.layer == layer)
                kept.push_back(point.at);
        return kept;
    }
};

// Absolute tolerance in drawing units. Corners that went through a sine and cosine come back with
// rounding errors, so exact comparison would fail on the turned outline.
bool Near(const host::Point3d& a, const host::Point3d& b)
{
    return a.DistanceTo(b) < 1e-6;
}

// Tells only that the point occurs at least once. The tests therefore check the size of the list
// first: four points and four distinct places found means no extra and no duplicate.
bool HasPoint(const std::vector<host::Point3d>& points, const host::Point3d& wanted)
{
    return std::any_of(points.begin(), points.end(),
                       [&](const host::Point3d& p) { return Near(p, wanted); });
}

// Accepts the edge in either direction, since the order in which the outline's sides are drawn,
// and from which end, is not part of what is tested.
bool HasEdge(const std::vector<OutlineLine>& lines, const host::Point3d& a,
             const host::Point3d& b)
{
    return std::any_of(lines.begin(), lines.end(), [&](const OutlineLine& line) {
        return (Near(line.start, a) && Near(line.end, b)) ||
               (Near(line.start, b) && Near(line.end, a));
    });
}

// Counter-clockwise turn in the XY plane; the result's z is set to 0 whatever came in. With (0,0)
// about (50,70) by 30 degrees, dx is -50 and dy is -70, which gives about (41.70, -15.62).
host::Point3d Turned(const host::Point3d& p, const host::Point3d& about, double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    const double dx = p.x - about.x, dy = p.y - about.y;
    return {about.x + dx * std::cos(a) - dy * std::sin(a),
            about.y + dx * std::sin(a) + dy * std::cos(a), 0};
}

class DiagonalOutlineTest : public RouteDrawingTest {
protected:
    // The placement and the rectangle drag are state reached through global accessors, so a part
    // left in hand by one test would be seen by the next. GoogleTest calls this also after an
    // ASSERT ended the test early, which makes it the right place for the reset.
    void TearDown() override
    {
        equipment::ResetKikiPlacement();
        equipment::ResetKikiRectDrag();
        RouteDrawingTest::TearDown();
    }
    // Adds an empty block definition for the outline to be drawn into. It returns a value, so it
    // can't use ASSERT, which needs a void function; a failed Add is reported by EXPECT and a null
    // id is returned.
    host::ObjectId NewRecord(const wchar_t* name)
    {
        auto blocks = host::OpenForWrite<host::BlockTable>(doc->GetDatabase().BlockTableId());
        auto added = blocks->Add(std::make_unique<host::BlockRecord>(name));
        EXPECT_TRUE(added.HasValue());
        return added ? *added : host::ObjectId{};
    }
    // Makes the line type known to the drawing. A test that asks for a line type by name needs
    // this before it draws, otherwise the inner line ends up as ByLayer.
    void AddLinetype(const wchar_t* name)
    {
        auto table = host::OpenForWrite<host::LinetypeTable>(doc->GetDatabase().LinetypeTableId());
        ASSERT_TRUE(table->Add(std::make_unique<host::LinetypeRecord>(name)));
    }
    static OutlineContents Contents(host::ObjectId recordId)
    {
        OutlineContents contents;
        auto record = host::OpenForRead<host::BlockRecord>(recordId);
        // A record that can't be opened reads as empty, so the caller fails on its size checks and
        // not on a null access here.
        if (!record)
            return contents;
        for (const host::ObjectId id : record->EntityIds()) {
            // Opening by type doubles as the type test: an id that is not a line falls through to
            // the point, and one that is neither is passed over.
            if (auto line = host::OpenForRead<host::Line>(id))
                contents.lines.push_back(
                    {line->Layer(), line->Linetype(), line->Start(), line->End()});
            else if (auto point = host::OpenForRead<host::PointEntity>(id))
                contents.points.push_back({point->Layer(), point->Position()});
        }
        return contents;
    }
};

TEST_F(DiagonalOutlineTest, OutlineWithoutInnerLineHasThreeSnapPointsAndNoLineOnLayer3)
{
    // Picked from (0,0) to (400,300) along 0 degrees: the reference side runs from the first
    // corner to B (0,300), 90 degrees counter-clockwise of A (400,0).
    const DiagonalOutlineCorners corners{{0, 0, 0}, {400, 300, 0}, {400, 0, 0}, {0, 300, 0},
                                         {0, 150, 0}, true};
    const host::ObjectId record = NewRecord(L"OUTLINE-1");
    const equipment::DiagonalOutlineSides sides =
        equipment::DrawDiagonalOutline(corners, equipment::ParseOutlineInnerLine(L""), record);
    // The reference side goes from (0,0) to (0,300), hence 300; the other side has the 400 of the
    // first corner to A.
    EXPECT_DOUBLE_EQ(sides.reference, 300);
    EXPECT_DOUBLE_EQ(sides.other, 400);

    const OutlineContents contents = Contents(record);
    // In the part's frame the reference side lies on the X axis, the rest below it.
    const host::Point3d p1(-150, 0, 0), r(150, 0, 0), p2(150, -400, 0), q(-150, -400, 0);
    // The same four edges are expected twice, once on layer 0 and once on the hidden-edge layer.
    for (const std::wstring& layer : {std::wstring(L"0"), KXHIDE_LAYER}) {
        const std::vector<OutlineLine> edges = contents.On(layer);
        ASSERT_EQ(edges.size(), 4u) << host::ToUtf8(layer);
        EXPECT_TRUE(HasEdge(edges, p1, r));
        EXPECT_TRUE(HasEdge(edges, r, p2));
        EXPECT_TRUE(HasEdge(edges, p2, q));
        EXPECT_TRUE(HasEdge(edges, q, p1));
        for (const OutlineLine& edge : edges)
            EXPECT_EQ(edge.linetype, L"CONTINUOUS");
    }
    EXPECT_TRUE(contents.On(L"3").empty());
    // Four visible and four hidden edges make 8, so a line on a layer not asked for above would
    // show up here.
    EXPECT_EQ(contents.lines.size(), 8u);

    // One connection point per side, at its middle: the right side from (150,0) to (150,-400)
    // gives (150,-200).
    const std::vector<host::Point3d> connections = contents.PointsOn(KXCONECT_LAYER);
    ASSERT_EQ(connections.size(), 4u);
    for (const host::Point3d& middle :
         {host::Point3d(0, 0, 0), host::Point3d(150, -200, 0), host::Point3d(0, -400, 0),
          host::Point3d(-150, -200, 0)})
        EXPECT_TRUE(HasPoint(connections, middle)) << middle.x << "," << middle.y;
    const std::vector<host::Point3d> snaps = contents.PointsOn(KXSNAP_LAYER);
    ASSERT_EQ(snaps.size(), 3u);
    EXPECT_TRUE(HasPoint(snaps, host::Point3d::kOrigin));
    EXPECT_TRUE(HasPoint(snaps, p1));
    EXPECT_TRUE(HasPoint(snaps, r));
}

TEST_F(DiagonalOutlineTest, TurnedOutlineWithInnerLineRunsItPastBothEndsOfTheReferenceSide)
{
    // Picked from (0,0) to (400,-300) along 0 degrees, the reference side ending at A (400,0),
    // and the whole pick turned by 30 degrees about (50,70): the part's own frame is the same.
    const host::Point3d about(50, 70, 0);
    // Turns a corner given in the unturned pick. All five points must go through it, or the
    // rectangle would no longer be one.
    const auto turn = [&](double x, double y) { return Turned({x, y, 0}, about, 30); };
    const DiagonalOutlineCorners corners{turn(0, 0), turn(400, -300), turn(400, 0),
                                         turn(0, -300), turn(200, 0), false};
    AddLinetype(L"HIDDEN");
    const host::ObjectId record = NewRecord(L"OUTLINE-2");
    const equipment::DiagonalOutlineSides sides = equipment::DrawDiagonalOutline(
        corners, equipment::ParseOutlineInnerLine(L"20/HIDDEN/50"), record);
    // Compared with a tolerance, unlike the unturned case, because the side lengths now come from
    // turned coordinates.
    EXPECT_NEAR(sides.reference, 400, 1e-9);
    EXPECT_NEAR(sides.other, 300, 1e-9);

    const OutlineContents contents = Contents(record);
    const std::vector<OutlineLine> edges = contents.On(L"0");
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_TRUE(HasEdge(edges, {-200, 0, 0}, {200, 0, 0}));
    EXPECT_TRUE(HasEdge(edges, {200, -300, 0}, {-200, -300, 0}));
    const std::vector<OutlineLine> inner = contents.On(L"3");
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_TRUE(Near(inner[0].start, {-250, 20, 0}));
    EXPECT_TRUE(Near(inner[0].end, {250, 20, 0}));
    EXPECT_EQ(inner[0].linetype, L"HIDDEN");

    const std::vector<host::Point3d> snaps = contents.PointsOn(KXSNAP_LAYER);
    // The inner line brings three snap points of its own, its middle and both ends, on top of the
    // three of the reference side.
    ASSERT_EQ(snaps.size(), 6u);
    for (const host::Point3d& snap :
         {host::Point3d(0, 0, 0), host::Point3d(-200, 0, 0), host::Point3d(200, 0, 0),
          host::Point3d(0, 20, 0), host::Point3d(-250, 20, 0), host::Point3d(250, 20, 0)})
        EXPECT_TRUE(HasPoint(snaps, snap)) << snap.x << "," << snap.y;
}

TEST_F(DiagonalOutlineTest, InnerLineOfAnUnknownLineTypeTakesItsLayers)
{
    const DiagonalOutlineCorners corners{{0, 0, 0}, {400, -300, 0}, {400, 0, 0}, {0, -300, 0},
                                         {200, 0, 0}, false};
    // The line type is deliberately not added to the drawing here. The zero extension is also a
    // case: it must be taken as given, since the default of 100 would stretch the line to -300 and
    // 300.
    const host::ObjectId record = NewRecord(L"OUTLINE-3");
    (void)equipment::DrawDiagonalOutline(
        corners, equipment::ParseOutlineInnerLine(L"0/NO_SUCH_TYPE/0"), record);
    const std::vector<OutlineLine> inner = Contents(record).On(L"3");
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_EQ(inner[0].linetype, L"ByLayer");
    EXPECT_TRUE(Near(inner[0].start, {-200, 0, 0}));
    EXPECT_TRUE(Near(inner[0].end, {200, 0, 0}));
}

TEST(OutlineInnerLineTest, FieldsOfTheParameterSetsValueKeepTheirDefaultsWhenMissing)
{
    struct Case {
        const wchar_t* value;
        double offset;
        const wchar_t* lineType;
        double extension;
    };
    // Covers missing, blank and padded fields: in " 7 / CENTER / " the blanks are trimmed and the
    // blank third field falls back to 100. Each element names Case, as a range-for can't deduce
    // the type of bare nested braces.
    for (const Case& c : {Case{L"", 0, L"", 100}, Case{L"20/HIDDEN/50", 20, L"HIDDEN", 50},
                          Case{L"5/DASHED", 5, L"DASHED", 100},
                          Case{L" 7 / CENTER / ", 7, L"CENTER", 100}, Case{L"/", 0, L"", 100}}) {
        const equipment::DiagonalOutlineInnerLine inner = equipment::ParseOutlineInnerLine(c.value);
        EXPECT_DOUBLE_EQ(inner.edgeOffset, c.offset) << host::ToUtf8(c.value);
        EXPECT_EQ(inner.lineType, c.lineType) << host::ToUtf8(c.value);
        EXPECT_DOUBLE_EQ(inner.extension, c.extension) << host::ToUtf8(c.value);
    }
}

TEST_F(DiagonalOutlineTest, PartInHandWithAPickedOutlineIsDrawnByItsOutline)
{
    UseSettingsText("区切り記号=|");
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    WriteBytes(Installation() / "Parts" / "可変" / "VP-1.csv",
               "SSNM|P001|6|0|99|0|\nSPRM|VP-1|6|0|99|0|\nSSCL|1|6|0|99|0|\n");
    // A reference into the shared placement, so the assignments below are what the block building
    // reads later.
    equipment::KikiParametricPart& part = KikiPlacement().parametricPart;
    part.attrFile = L"C:\\kx\\Parts\\可変\\VP-1.csv";
    KikiPlacement().variablePart.outlinePicked = true;
    // The outline drag's corners: from (0,0) to (400,300) along 0 degrees, reference side to B.
    equipment::KikiRectDragState& drag = equipment::KikiRectDrag();
    // Same corners as in the first test, so the expected lengths at the end are again 300 and 400.
    drag.base = {0, 0, 0};
    drag.cursor = {400, 300, 0};
    drag.cornerP = {400, 0, 0};
    drag.cornerQ = {0, 300, 0};
    drag.reference = {0, 150, 0};
    drag.qSide = true;

    CKikiDlg palette;
    std::unique_ptr<host::Entity> made;
    ASSERT_EQ(equipment::KikiDlg_BuildParamBlock(palette, made, L"KK"), 0);
    auto* reference = host::Cast<host::BlockReference>(made.get());
    ASSERT_NE(reference, nullptr);
    // The drawn entities belong to the block definition, not to the reference, so the contents are
    // read through its record id.
    const OutlineContents contents = Contents(reference->BlockRecordId());
    EXPECT_EQ(contents.On(L"0").size(), 4u);
    EXPECT_EQ(contents.PointsOn(KXSNAP_LAYER).size(), 3u);
    // The side lengths must also be stored back in the placement, where code after the drawing can
    // read them.
    EXPECT_DOUBLE_EQ(KikiPlacement().variablePart.outlineRefLength, 300);
    EXPECT_DOUBLE_EQ(KikiPlacement().variablePart.outlineOtherLength, 400);
    KxComn_SetIniFile(L"");
}

}  // namespace
}  // namespace tarvo::testing
