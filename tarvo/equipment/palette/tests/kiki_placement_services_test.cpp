// The palette's small services: heights given as expressions, the copy preview of a part that
// is no equipment, the side edges of a part, whole-degree directions, the height span of a
// wiring part, layers found or made, the leader's arrow size, the section shape; and the
// connection points added where a route meets a placed part.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_outline_snap.h"
#include "tarvo/equipment/palette/kiki_placement_services.h"
#include "tarvo/duct/core/whole_degrees.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/part_connect_points.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mleader.h"
#include "host/db/entities/point_entity.h"

#include <algorithm>

namespace tarvo::testing {
namespace {

using namespace equipment;

// Adds to the part-block fixture the readers the tests share for layers and connection points, and
// clears the placement state after each test.
class KikiPlacementServicesTest : public PartBlocksTest {
protected:
    // The placement state is cleared before the base goes, as it can hold object ids of the test's
    // drawing, such as the copy source.
    void TearDown() override
    {
        ResetKikiPlacement();
        PartBlocksTest::TearDown();
    }
    // Gives 0 when the layer table cannot be opened; the tests compare counts before and after a
    // call, not fixed totals.
    std::size_t LayerCount()
    {
        auto table = host::OpenForRead<host::SymbolTable>(Db().LayerTableId());
        return table ? table->Records().size() : 0;
    }
    // The result code is dropped on purpose: the tests judge by the points collected, and a part
    // without any gives an empty list.
    std::vector<host::Point3d> ConnectPoints(host::ObjectId part)
    {
        std::vector<host::Point3d> points;
        (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
        return points;
    }
    // Looks for the point anywhere in the list, so the tests do not depend on the order in which
    // points are found.
    static bool Holds(const std::vector<host::Point3d>& points, const host::Point3d& p)
    {
        return std::any_of(points.begin(), points.end(),
                           [&](const host::Point3d& q) { return q.IsEqualTo(p); });
    }
};

TEST_F(KikiPlacementServicesTest, AHeightExpressionIsANumberOrAnAttributeWithAnOperator)
{
    // The base height is S401, 2000; S122 is the attribute the expressions refer to.
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2,
                                                {{L"S401", L"2000"}, {L"S122", L"500"}});
    struct Case {
        std::wstring expression;
        double height;
        std::wstring text;
    };
    // The expression's value is added to the base height: 2000 - 150 = 1850, 2000 + 500 / 2 = 2250
    // and 2000 + 500 * 2 = 3000. Division by zero adds nothing and leaves 2000, still with a
    // return of 0.
    const Case cases[] = {
        {L"-150", 1850, L"1850.0"},
        {L"S122/2", 2250, L"2250.0"},
        {L"S122/0", 2000, L"2000.0"},
        {L"S122*2", 3000, L"3000.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.expression));
        // A copy, because the call overwrites the expression with the resulting height as text
        // with one decimal.
        std::wstring expression = c.expression;
        double height = 0;
        EXPECT_EQ(EvalHeightExpression(piece, expression, height), 0);
        EXPECT_DOUBLE_EQ(height, c.height);
        EXPECT_EQ(expression, c.text);
    }
}

TEST_F(KikiPlacementServicesTest, ADuctEndGivesItsPortSizeTurnedBySideAndItsLengthLessTheOffset)
{
    const host::ObjectId fitting = builder->PartAt(L"RB-002", {}, {{0, 0, 0}, {100, 0, 0}}, 2);
    // The sizes are stored as name:value strings in the part's extended data, numbered by port. Z2
    // is the offset of port 2; port 1 has none.
    ASSERT_EQ(hostutil::WriteXDataStrings(fitting, L"KX_DUCTPARA",
                                          {L"W1:400", L"H1:200", L"W2:300", L"H2:150", L"Z2:50"}),
              hostutil::XDataWrite::Written);
    struct Case {
        int side, port;
        double length;
        const wchar_t *width, *height, *length_text;
    };
    // Sides 1 and 2 keep width and height, sides 5 and 6 exchange them. The length loses its
    // fraction without rounding, 2000.7 giving 2000, and at port 2 the offset is taken off: 2000 -
    // 50 = 1950 and 1800 - 50 = 1750.
    const Case cases[] = {
        {1, 1, 2000.7, L"400", L"200", L"2000"},  // no offset at port 1
        {2, 1, 2000, L"400", L"200", L"2000"},
        {5, 1, 2000, L"200", L"400", L"2000"},  // another side exchanges the sizes
        {1, 2, 2000, L"300", L"150", L"1950"},  // the port's offset comes off the length
        {6, 2, 1800, L"150", L"300", L"1750"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "side " << c.side << " port " << c.port);
        std::wstring width, height, length;
        GetDuctEndSize(fitting, c.side, c.port, c.length, width, height, length);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(length, c.length_text);
    }
    std::wstring text;
    // The offset comes back twice, as the return value and as text. Port 3 has no entry, so it
    // gives 0 and empties the text left from port 2.
    EXPECT_EQ(GetRoutePortOffset(fitting, 2, text), 50);
    EXPECT_EQ(text, L"50");
    EXPECT_EQ(GetRoutePortOffset(fitting, 3, text), 0);
    EXPECT_TRUE(text.empty());
}

TEST_F(KikiPlacementServicesTest, OnlyEquipmentIsCopiedAsAPreview)
{
    // A palette that was never opened is enough here, as the source is taken from the placement
    // state.
    CKikiDlg palette;
    // Two parts that differ in the prefix of their block name, RB- and KK-; the second is the one
    // accepted as equipment.
    const host::ObjectId symbol = builder->PartAt(L"RB-001", {0, 0, 0}, {}, 1);
    const host::ObjectId pump = builder->PartAt(L"KK-0001", {0, 0, 0}, {{0, 0, 0}}, std::nullopt);
    std::unique_ptr<host::Entity> preview;
    EXPECT_EQ(MakeCopyPreviewEntity(palette, preview, 1), -1) << "no source";
    KikiPlacement().copySource = symbol;
    // A source that is set but is no equipment has its own code, -2, apart from the -1 for no
    // source, and leaves the preview null.
    EXPECT_EQ(MakeCopyPreviewEntity(palette, preview, 1), -2);
    EXPECT_EQ(preview, nullptr);
    KikiPlacement().copySource = pump;
    ASSERT_EQ(MakeCopyPreviewEntity(palette, preview, 1), 0);
    auto* reference = host::Cast<host::BlockReference>(preview.get());
    ASSERT_NE(reference, nullptr);
    EXPECT_TRUE(reference->Position().IsEqualTo({0, 0, 0}));
    // A null id means the copy has not been added to the drawing; the caller holds it through the
    // unique_ptr.
    EXPECT_TRUE(reference->Id().IsNull());
}

TEST_F(KikiPlacementServicesTest, SideEdgesNeedExactlyTwoConnectionPoints)
{
    // Builds a 100 x 40 rectangle with the first so many of the three marks: the middles of the
    // two short ends, then the middle of the top side. The count is part of the block name, so
    // each variant gets a definition of its own.
    auto rectangle = [&](int connections) {
        auto entities = List(On<host::Line>(L"0", host::Point3d{-50, -20, 0}, host::Point3d{50, -20, 0}),
                             On<host::Line>(L"0", host::Point3d{50, -20, 0}, host::Point3d{50, 20, 0}),
                             On<host::Line>(L"0", host::Point3d{50, 20, 0}, host::Point3d{-50, 20, 0}),
                             On<host::Line>(L"0", host::Point3d{-50, 20, 0}, host::Point3d{-50, -20, 0}));
        const host::Point3d marks[] = {{-50, 0, 0}, {50, 0, 0}, {0, 20, 0}};
        for (int i = 0; i < connections; ++i)
            entities.push_back(On<host::PointEntity>(KXCONECT_LAYER.c_str(), marks[i]));
        return Insert(MakeBlock(L"BOX" + std::to_wstring(connections), std::move(entities)));
    };
    std::vector<host::Point3d> starts, ends;
    std::vector<int> kinds;
    // Three points and a null id are both refused with -1. These calls come before the good one,
    // so the kinds counted below are those of the four sides alone.
    EXPECT_EQ(CollectPartSideEdges(rectangle(3), starts, ends, kinds), -1);
    EXPECT_EQ(CollectPartSideEdges(host::ObjectId(), starts, ends, kinds), -1);
    // Returns the number of edges, with starts, ends and kinds filled in parallel.
    EXPECT_EQ(CollectPartSideEdges(rectangle(2), starts, ends, kinds), 4);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 0), 2) << "the two long sides";
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 1), 2) << "the two ends through the points";
}

TEST_F(KikiPlacementServicesTest, WholeDegreeDirectionsAndSectionShapes)
{
    const host::Point3d p{0, 0, 0}, a{100, 0, 0};
    EXPECT_TRUE(duct::IsSameWholeDegreeDirection(p, a, p, a)) << "both ends at their starts";
    EXPECT_TRUE(duct::IsSameWholeDegreeDirection(p, a, {-50, 0, 0}, {200, 0, 0}));
    EXPECT_FALSE(duct::IsSameWholeDegreeDirection(p, a, {0, 50, 0}, a));
    // Round and square are told by different attributes, S041 with MARU and S016 with KAKU, so
    // each piece carries just its own.
    const host::ObjectId round =
        builder->Piece(L"RT-001", {0, 0, 0}, {1, 0, 0}, 2, {{L"S041", L"MARU"}});
    const host::ObjectId square =
        builder->Piece(L"RT-002", {0, 0, 0}, {1, 0, 0}, 2, {{L"S016", L"KAKU"}});
    EXPECT_EQ(GetSectionShape(round), 0);
    EXPECT_EQ(GetSectionShape(square), 1);
    // -1 keeps a null id apart from 0, which is a real answer here.
    EXPECT_EQ(GetSectionShape(host::ObjectId()), -1);

    // S402 is what makes the piece sloped; the round piece above has no such attribute and counts
    // as level.
    const host::ObjectId sloped =
        builder->Piece(L"RT-003", {0, 0, 0}, {1, 0, 0}, 1, {{L"S402", L"10"}});
    EXPECT_TRUE(IsSlopedRoutePiece(sloped));
    EXPECT_FALSE(IsSlopedRoutePiece(round)) << "no slope";
    EXPECT_FALSE(IsSlopedRoutePiece(host::ObjectId()));
}

TEST_F(KikiPlacementServicesTest, SidesOfALineAndTheEdgesOfAQuadrilateral)
{
    // The line has to be in the drawing, as the function under test takes an id.
    auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
    const auto line = model->AppendEntity(
        std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0}));
    ASSERT_TRUE(line);
    // Closes model space, which was open for writing, before the line is opened through its id.
    model = {};
    // Seen along the line from start to end, 2 is the left side and 1 the right; a null id gives
    // -1.
    EXPECT_EQ(SideOfPointToLineEntity(*line, {5, 5, 0}), 2);
    EXPECT_EQ(SideOfPointToLineEntity(*line, {5, -5, 0}), 1);
    EXPECT_EQ(SideOfPointToLineEntity(host::ObjectId(), {5, 5, 0}), -1);

    // All five points differ, so each end of an edge shows which point it was taken from.
    const host::Point3d p1{9, 9, 0}, p2{0, 0, 0}, p3{5, 5, 0}, p4{10, 0, 0}, p5{0, 10, 0};
    // Edge 2 starts at p5 and ends at the third corner. That corner is p1 for kind 1 and p3 for
    // kind 2, as edge 3 shows below.
    auto edge = DrawQuadEdge(2, p1, p2, p3, p4, p5, 1);
    auto* quad = host::Cast<host::Line>(edge.get());
    ASSERT_NE(quad, nullptr);
    EXPECT_TRUE(quad->Start().IsEqualTo(p5));
    EXPECT_TRUE(quad->End().IsEqualTo(p1)) << "kind 1 takes p1 for p3";
    edge = DrawQuadEdge(3, p1, p2, p3, p4, p5, 2);
    quad = host::Cast<host::Line>(edge.get());
    ASSERT_NE(quad, nullptr);
    EXPECT_TRUE(quad->End().IsEqualTo(p3));
    // An edge number of 4 with a valid kind, and a kind of 3 with edge 0, both give no line.
    EXPECT_EQ(DrawQuadEdge(4, p1, p2, p3, p4, p5, 2), nullptr);
    EXPECT_EQ(DrawQuadEdge(0, p1, p2, p3, p4, p5, 3), nullptr);
}

TEST_F(KikiPlacementServicesTest, AWiringPartSpansTheHeightsOfItsConnectedPartsOfEtat2)
{
    struct Case {
        const char* name;
        const wchar_t* firstEtat;
        const wchar_t* span;
    };
    // The part itself is at 2800. With both neighbours counted the heights run from 2500 to 3000,
    // a span of 500; with the lower one left out they run from 2800 to 3000, a span of 200.
    const Case cases[] = {{"both counted", L"2", L"500"}, {"only the second", L"1", L"200"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // S390 starts as "-", so a span that was never written cannot be mistaken for a result.
        const host::ObjectId part =
            builder->PartAt(L"RBS-001", {0, 0, 0}, {{0, 0, 0}}, 3,
                            {{L"S401", L"2800"}, {L"S390", L"-"}});
        const host::ObjectId lower = builder->PartAt(
            L"RT-001", {0, 0, 0}, {{0, 0, 0}, {10, 0, 0}}, 3,
            {{L"S401", L"2500"}, {L"ETAT", std::wstring(c.firstEtat)}});
        const host::ObjectId upper = builder->PartAt(
            L"RT-002", {0, 0, 0}, {{0, 0, 0}, {-10, 0, 0}}, 3,
            {{L"S401", L"3000"}, {L"ETAT", L"2"}});
        // The parts share a connection point at the origin and are put in one group before the
        // span is worked out.
        builder->Group(L"*", {part, lower, upper});
        UpdateRiserHeightSpan(part);
        EXPECT_EQ(CAttributeData().GetValueAttID(part, L"S390"), c.span);
    }
}

TEST_F(KikiPlacementServicesTest, LayersAreFoundOrMadeAndTheLeaderArrowDefaultsTo20)
{
    // The starting count, against which each step below is measured.
    const std::size_t layers = LayerCount();
    EXPECT_EQ(GetOrCreateLayerId(L""), Db().CurrentLayer());
    EXPECT_EQ(LayerCount(), layers) << "the current layer: nothing made";
    const host::ObjectId made = GetOrCreateLayerId(L"新画層");
    EXPECT_FALSE(made.IsNull());
    // Asking again for the same name must find the layer just made, so the count rises by one and
    // not by two.
    EXPECT_EQ(GetOrCreateLayerId(L"新画層"), made);
    EXPECT_EQ(LayerCount(), layers + 1);

    host::Line line({0, 0, 0}, {1, 0, 0});
    // The entity is not in the drawing yet, but its layer is made there all the same, which is the
    // second layer added.
    EXPECT_EQ(SetLayerCreating(line, L"_KX_矢印", 0), 0);
    EXPECT_EQ(line.Layer(), L"_KX_矢印");
    EXPECT_EQ(LayerCount(), layers + 2);

    // The leader is made with a null id as its last argument and still gets an arrow of 20; like
    // the preview, it is handed over without being added to the drawing.
    const std::unique_ptr<host::MLeader> leader =
        MakeInfoLeader({0, 0, 0}, {100, 100, 0}, host::ObjectId());
    ASSERT_NE(leader, nullptr);
    EXPECT_DOUBLE_EQ(leader->ArrowSize(), 20.0);
    EXPECT_TRUE(leader->Id().IsNull());
}

TEST_F(KikiPlacementServicesTest, ARouteCrossingTheOutlineAddsConnectionPointsWhereItHasNone)
{
    // One spec is changed and placed again for each part, so a field keeps its value until it is
    // set anew.
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-0001";
    spec.hiddenOutline = {{-50, -20}, {50, -20}, {50, 20}, {-50, 20}};
    spec.at = {1000, 0, 0};
    const host::ObjectId bare = builder->Place(spec);
    spec.name = L"KK-0002";
    spec.at = {0, 0, 0};
    spec.connectMarks = {{50, 0, 0}};
    const host::ObjectId marked = builder->Place(spec);

    // The route crosses the outline of the marked part at x = -50 and x = 50. The second already
    // has a mark, so one point is added and the part ends with two.
    const host::ObjectId route = builder->Piece(L"RT-001", {-100, 0, 0}, {100, 0, 0}, 1);
    host::ObjectIdList added;
    AddRouteCrossingConnectPoints(route, marked, &added);
    EXPECT_EQ(added.size(), 1u) << "none where one is already";
    std::vector<host::Point3d> points = ConnectPoints(marked);
    EXPECT_EQ(points.size(), 2u);
    EXPECT_TRUE(Holds(points, {-50, 0, 0}));

    // This part starts without connection points, so its insertion point at x = 1000 is added
    // along with the crossings at 950 and 1050.
    const host::ObjectId across = builder->Piece(L"RT-002", {900, 0, 0}, {1100, 0, 0}, 1);
    // The list is used for every call, and the counts checked are those of one call.
    added.clear();
    AddRouteCrossingConnectPoints(across, bare, &added);
    EXPECT_EQ(added.size(), 3u) << "its insertion point and the two crossings";
    points = ConnectPoints(bare);
    EXPECT_TRUE(Holds(points, {1000, 0, 0}));
    EXPECT_TRUE(Holds(points, {950, 0, 0}));
    EXPECT_TRUE(Holds(points, {1050, 0, 0}));

    spec.name = L"KK-0003";
    spec.at = {0, 500, 0};
    // Has to be emptied, as the spec still holds the mark of the second part.
    spec.connectMarks = {};
    const host::ObjectId other = builder->Place(spec);
    // Runs from x = 200 to 300 and so never meets the outline, which ends at x = 50. The point
    // added is therefore the route's own end at 200, outside the part.
    const host::ObjectId beside = builder->Piece(L"RT-003", {200, 500, 0}, {300, 500, 0}, 1);
    added.clear();
    AddRouteEndConnectPoint(beside, other, &added);
    EXPECT_EQ(added.size(), 2u) << "the insertion point and the route's nearer end";
    points = ConnectPoints(other);
    EXPECT_TRUE(Holds(points, {0, 500, 0}));
    EXPECT_TRUE(Holds(points, {200, 500, 0}));

    host::ObjectId definition;
    GetBlockDefinitionId(definition, other);
    EXPECT_FALSE(definition.IsNull());
    // A null part must overwrite the id found just before and not leave it standing.
    GetBlockDefinitionId(definition, host::ObjectId());
    EXPECT_TRUE(definition.IsNull());
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

TEST_F(KikiPlacementServicesTest, AnAirTerminalSnapsOntoTheNearestSideOfTheRoutePiece)
{
    // A piece with its two long sides and no end lines; the two connection points give the line by
    // which left and right are told.
    const host::ObjectId piece = Insert(MakeBlock(
        L"RT-SIDE",
        List(On<host::Line>(L"0", host::Point3d{-50, -20, 0}, host::Point3d{50, -20, 0}),
             On<host::Line>(L"0", host::Point3d{50, 20, 0}, host::Point3d{-50, 20, 0}),
             On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{-50, 0, 0}),
             On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{50, 0, 0}))));
    double x = 0, y = 0, angle = 0;
    int side = 0;
    // The cursor at y = 30 lies above the upper side, so its foot is at y = 20. That side is drawn
    // from x = 50 to x = -50, which gives the angle of 180.
    ASSERT_EQ(SnapToRouteOutline(piece, 0, 30, 0, x, y, angle, side), 0);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, 20, 1e-9) << "the foot on the nearer side";
    EXPECT_NEAR(angle, 180, 1e-9);
    EXPECT_EQ(side, 2) << "left of the piece's line";
    ASSERT_EQ(SnapToRouteOutline(piece, 10, 20, 0, x, y, angle, side), 0);
    EXPECT_NEAR(x, 10, 1e-9) << "a cursor on a side stays";
    EXPECT_NEAR(y, 20, 1e-9);
    // The foot on the lower side is at y = -20, and a distance of 5 carries it to -15, towards the
    // middle of the piece.
    ASSERT_EQ(SnapToRouteOutline(piece, 0, -30, 5, x, y, angle, side), 0);
    EXPECT_NEAR(y, -15, 1e-9) << "moved on by the distance";
    EXPECT_EQ(side, 1);
    EXPECT_EQ(SnapToRouteOutline(host::ObjectId(), 0, 0, 0, x, y, angle, side), -1);

    // The edges of a 10 x 10 square as parallel lists: entry i of both makes one side, and each
    // side starts where the one before ended.
    const std::vector<host::Point3d> starts = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const std::vector<host::Point3d> ends = {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    EXPECT_EQ(IsPointOutsideEdges(starts, ends, {5, 5, 0}), 0);
    EXPECT_EQ(IsPointOutsideEdges(starts, ends, {15, 5, 0}), 1);
    // Without edges there is no inside or outside, so the answer is -1 and neither 0 nor 1.
    EXPECT_EQ(IsPointOutsideEdges({}, {}, {5, 5, 0}), -1);
}

TEST_F(KikiPlacementServicesTest, ASlopedPieceConnectedAtOneEndKeepsTheHeight)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2);
    // Connected at the piece's start, while the end at x = 100 has nothing.
    const host::ObjectId part = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 0, 0}}, 2,
                                                {{L"S401", L"2000"}});
    builder->Group(L"*", {piece, part});
    double height = 1234;
    // The height is both input and output. With one end connected the call succeeds but leaves
    // 1234 as it was, and does not take over the 2000 of the connected part.
    EXPECT_EQ(GetSlopeHeightAtPoint(piece, 50, 10, 200, 0.1, false, height), 0);
    EXPECT_DOUBLE_EQ(height, 1234);
    const host::ObjectId bare = builder->PartAt(L"KK-0001", {0, 0, 0}, {}, std::nullopt);
    // A part without connection points gives -1, unlike the piece above, whose missing connection
    // is no failure.
    EXPECT_EQ(GetSlopeHeightAtPoint(bare, 50, 10, 200, 0.1, false, height), -1);
}

}  // namespace
}  // namespace tarvo::testing
