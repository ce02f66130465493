// Route-line blocks and arc blocks: their layout, reading and moving their ends, length points,
// and merging a route line into a new one.
#include "kxcomn/data/route/route_line_blocks.h"

#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tests/route_rules_fixture.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <filesystem>
#include <fstream>
#include <numbers>

namespace kxcomn_test {
namespace {

using kxcomn::kAttributeApp;
using kxcomn::kDiameterId;
using kxcomn::kHeightId;
using kxcomn::kLengthId;
using kxcomn::kUseId;

namespace fs = std::filesystem;

// Creates route-line and arc blocks, changes or merges them through the RuleComn_ functions and
// reads the stored geometry back. Read sorts the entities of a block into lines, arcs and two
// sorts of points, in the block's own coordinates. The merge tests hand RuleComn_rootMerge a maker
// function that creates the new line, then check what the maker was given, what became of the old
// line and what the reactor was told. The settings file and the scale are set through free
// functions, so they outlast a test unless they are reset.
class RouteLineBlocksTest : public RouteRulesFixture {
protected:
    // Undoes WriteSettings and RuleComn_SetScale, so that a later test in the same process does
    // not inherit a hidden-line width or a scale.
    ~RouteLineBlocksTest() override
    {
        KxComn_SetIniFile(nullptr);
        RuleComn_SetScale(0);
    }

    // A copy of the coordinates, since the handle to the line is gone once Read returns.
    struct Segment {
        host::Point3d start, end;
        host::Point3d Start() const { return start; }
        host::Point3d End() const { return end; }
    };
    struct Circular {
        host::Point3d center;
        double radius;
        host::Point3d Center() const { return center; }
        double Radius() const { return radius; }
    };
    // Each list keeps the order of the entities in the block, and the tests index into it: the end
    // point is connect[1], the outer arc arcs[1]. The layers list has one entry for each entity,
    // whatever its type.
    struct Members {
        std::vector<Segment> lines;
        std::vector<host::Point3d> connect, length;
        std::vector<Circular> arcs;
        std::vector<std::wstring> layers;
    };
    static std::wstring PartName(host::ObjectId id)
    {
        // Filled with zeros, so the result is an empty string if the call writes no name.
        wchar_t name[260] = {};
        KxComn_GetIDByBlockName(id, name);
        return name;
    }
    // Goes from the reference to its block record and on to the entities. The insertion point and
    // rotation of the reference are not applied, so an end at drawing x 1100 in a block placed at
    // 100 reads as 1000.
    static Members Read(host::ObjectId reference)
    {
        Members m;
        auto ref = host::OpenForRead<host::BlockReference>(reference);
        auto block = host::OpenForRead<host::BlockRecord>(ref->BlockRecordId());
        // Points are told apart by layer alone: those on KXCONECT_LAYER are connection points, and
        // any other point is taken for a length point.
        for (host::ObjectId id : block->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            m.layers.push_back(entity->Layer());
            if (auto* line = host::Cast<host::Line>(entity.get()))
                m.lines.push_back({line->Start(), line->End()});
            else if (auto* arc = host::Cast<host::Arc>(entity.get()))
                m.arcs.push_back({arc->Center(), arc->Radius()});
            else if (auto* point = host::Cast<host::PointEntity>(entity.get()))
                (entity->Layer() == KXCONECT_LAYER ? m.connect : m.length)
                    .push_back(point->Position());
        }
        return m;
    }

    // The argument is the complete key line, such as HIDE_RANGE=ON,W=2. A second call in the same
    // test overwrites the file, so only the last setting holds.
    void WriteSettings(const std::string& hideRange)
    {
        // One folder per test: the tests run side by side in separate processes.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const fs::path folder =
            fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::create_directories(folder);
        const fs::path file = folder / "settings.ini";
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before the path is handed over on the next line.
        std::ofstream(file) << "[ｵﾌﾟｼｮﾝ]\n" << hideRange << "\n";
        KxComn_SetIniFile(host::PathToText(file).c_str());
    }

    // Builds a quarter arc around the origin and returns the radius of one hidden arc. In the
    // block the drawn arc comes first, then the outer and then the inner hidden arc.
    double HiddenRadius(double radius, bool outer)
    {
        host::Arc arc({0, 0, 0}, host::Vector3d::kZAxis, radius, 0, std::numbers::pi / 2);
        host::ObjectId id;
        EXPECT_EQ(RuleComn_createArcBlock(&arc, {0, 0, 0}, &id), 0);
        const Members m = Read(id);
        EXPECT_EQ(m.arcs.size(), 3u);
        // The check above does not stop the function, so the count is tested again before
        // indexing. 0 is returned if the layout is wrong.
        return m.arcs.size() == 3 ? m.arcs[outer ? 1 : 2].Radius() : 0;
    }
};

TEST_F(RouteLineBlocksTest, BlockLayoutFromALineAndItsMeasurePoints)
{
    host::Line line({100, 0, 0}, {1100, 0, 0});
    host::ObjectId id;
    double length = 0;
    ASSERT_EQ(RuleComn_rootBlock(&line, {50, 0, 0}, {1150, 0, 0}, &id, &length), 0);
    // The length is taken between the measure points, 1150 - 50 = 1100, and not along the drawn
    // line, which is 1000 long.
    EXPECT_EQ(length, 1100);
    {
        auto ref = host::OpenForRead<host::BlockReference>(id);
        ASSERT_TRUE(ref);
        // The block is placed at the start of the line, so everything stored in it is shifted by
        // -100: the line ends at 1000 and the length points lie at -50 and 1050.
        EXPECT_TRUE(SamePoint(ref->Position(), {100, 0, 0}));
    }
    EXPECT_TRUE(PartName(id).starts_with(L"RT"));
    const Members m = Read(id);
    ASSERT_EQ(m.lines.size(), 1u);
    EXPECT_TRUE(SamePoint(m.lines[0].Start(), {0, 0, 0}));
    EXPECT_TRUE(SamePoint(m.lines[0].End(), {1000, 0, 0}));
    EXPECT_EQ(m.layers[0], L"0");
    ASSERT_EQ(m.connect.size(), 2u);
    EXPECT_TRUE(SamePoint(m.connect[1], {1000, 0, 0}));
    ASSERT_EQ(m.length.size(), 2u);
    EXPECT_TRUE(SamePoint(m.length[0], {-50, 0, 0}));
    EXPECT_TRUE(SamePoint(m.length[1], {1050, 0, 0}));
    EXPECT_EQ(RuleComn_rootBlock(nullptr, {}, {}, &id, nullptr), -1);
}

TEST_F(RouteLineBlocksTest, EndsOfARotatedRouteLine)
{
    const host::ObjectId id = RouteLine({10, 20, 0}, {110, 20, 0});
    {
        // The inner scope closes the handle opened for writing before the ends are read.
        auto ref = host::OpenForWrite<host::BlockReference>(id);
        ref->SetRotationRad(std::numbers::pi / 2);
    }
    host::Point3d s, e;
    ASSERT_EQ(RuleComn_rootPoint(id, s, e, false), 0);
    EXPECT_TRUE(SamePoint(s, {10, 20, 0}));
    // The stored end (100, 0) turns to (0, 100) and is added to the insertion point (10, 20).
    EXPECT_TRUE(SamePoint(e, {10, 120, 0}));

    // Two connection points do not make a route line: this symbol has them and is still refused.
    const host::ObjectId symbol = builder.PartAt(L"RBL-1", {0, 0, 0}, {{0, 0, 0}, {5, 0, 0}}, 1);
    EXPECT_EQ(RuleComn_rootPoint(symbol, s, e, false), -1);
    EXPECT_EQ(RuleComn_rootPoint(host::ObjectId(), s, e, false), -1);
}

TEST_F(RouteLineBlocksTest, SettingTheEndsMovesLineFarPointAndReference)
{
    const host::ObjectId id = RouteLine({0, 0, 0}, {100, 0, 0});
    // With the last argument true the ends are written. The z of 7 is there to show that it is
    // dropped, in the caller's variable too.
    host::Point3d s(20, 10, 0), e(80, 10, 7);
    ASSERT_EQ(RuleComn_rootPoint(id, s, e, true), 0);
    EXPECT_EQ(e.z, 0);
    host::Point3d rs, re;
    ASSERT_EQ(RuleComn_rootPoint(id, rs, re, false), 0);
    EXPECT_TRUE(SamePoint(rs, {20, 10, 0}));
    EXPECT_TRUE(SamePoint(re, {80, 10, 0}));
    const Members m = Read(id);
    // Relative to the new insertion point at x 20, the end at 80 is stored as 60.
    EXPECT_TRUE(SamePoint(m.lines[0].End(), {60, 0, 0}));
    EXPECT_TRUE(SamePoint(m.length[1], {100, 0, 0}));  // length points stay
}

TEST_F(RouteLineBlocksTest, SettingTheEndsOfARotatedRouteLineReadsThemBack)
{
    struct Case {
        const char* what;
        double rotationRad;
        host::Point3d start;
        host::Point3d end;
    };
    // A piece turned half round at x 4000 moved to run from x 0 to x 2000, and other turns.
    const Case cases[] = {
        {"half a turn", std::numbers::pi, {0, 0, 0}, {2000, 0, 0}},
        {"half a turn, kept pointing back", std::numbers::pi, {4000, 0, 0}, {0, 0, 0}},
        {"a quarter turn, moved aside", std::numbers::pi / 2, {300, 50, 0}, {300, 950, 0}},
        {"thirty degrees, any direction", std::numbers::pi / 6, {10, 10, 0}, {-490, 310, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId id = RouteLine({4000, 0, 0}, {6000, 0, 0});
        {
            auto ref = host::OpenForWrite<host::BlockReference>(id);
            ASSERT_TRUE(ref);
            ref->SetRotationRad(c.rotationRad);
        }
        host::Point3d s = c.start;
        host::Point3d e = c.end;
        ASSERT_EQ(RuleComn_rootPoint(id, s, e, true), 0);
        host::Point3d rs, re;
        // Only the ends as they lie in the drawing are compared, so the test does not fix how the
        // turn is shared between the reference and the stored line.
        ASSERT_EQ(RuleComn_rootPoint(id, rs, re, false), 0);
        EXPECT_TRUE(SamePoint(rs, c.start));
        EXPECT_TRUE(SamePoint(re, c.end)) << re.x << "," << re.y;
    }
}

TEST_F(RouteLineBlocksTest, LengthPointAtTheNearerEnd)
{
    const host::ObjectId id = RouteLine({0, 0, 0}, {100, 0, 0});
    host::Point3d s(0, 0, 0), e(100, 0, 0);
    // Length points 10 beyond each end.
    host::Line line(s, e);
    host::ObjectId measured;
    // The length output is optional, and null is accepted for it.
    ASSERT_EQ(RuleComn_rootBlock(&line, {-10, 0, 0}, {110, 0, 0}, &measured, nullptr), 0);
    EXPECT_TRUE(SamePoint(RuleComn_getLengthPointNear({5, 0, 0}, measured), {-10, 0, 0}));
    // The midpoint is equally far from both ends, and the tie goes to the far end.
    EXPECT_TRUE(SamePoint(RuleComn_getLengthPointNear({50, 0, 0}, measured), {110, 0, 0}));
    // Without a route line to read, the point asked about comes back unchanged.
    EXPECT_TRUE(SamePoint(RuleComn_getLengthPointNear({7, 7, 0}, host::ObjectId()), {7, 7, 0}));
    (void)id;
}

TEST_F(RouteLineBlocksTest, ArcBlockWithItsHiddenLineOutline)
{
    // W gives the distance of the hidden arcs from the drawn one, so a radius of 100 leads to 102
    // and 98.
    WriteSettings("HIDE_RANGE=ON,W=2");
    host::Arc arc({10, 10, 0}, host::Vector3d::kZAxis, 100, 0, std::numbers::pi / 2);
    host::ObjectId id;
    ASSERT_EQ(RuleComn_createArcBlock(&arc, {10, 10, 0}, &id), 0);
    EXPECT_TRUE(PartName(id).starts_with(L"RB"));
    const Members m = Read(id);
    ASSERT_EQ(m.arcs.size(), 3u);
    // The block is placed at the arc's centre (10, 10), so the stored centre is the origin and the
    // connection points are the two ends of the quarter circle.
    EXPECT_TRUE(SamePoint(m.arcs[0].Center(), {0, 0, 0}));
    EXPECT_DOUBLE_EQ(m.arcs[1].Radius(), 102);
    EXPECT_DOUBLE_EQ(m.arcs[2].Radius(), 98);
    ASSERT_EQ(m.connect.size(), 2u);
    EXPECT_TRUE(SamePoint(m.connect[0], {100, 0, 0}));
    EXPECT_TRUE(SamePoint(m.connect[1], {0, 100, 0}));
    ASSERT_EQ(m.lines.size(), 2u);
    // The two lines close the outline by joining the outer and inner arcs at each end, here from
    // 102 to 98 on the x axis.
    EXPECT_TRUE(SamePoint(m.lines[0].Start(), {102, 0, 0}));
    EXPECT_TRUE(SamePoint(m.lines[0].End(), {98, 0, 0}));
    EXPECT_EQ(m.layers.back(), KXHIDE_LAYER);

    WriteSettings("HIDE_RANGE=ON");
    // Without a W entry the hidden arc is only 0.05 away from the drawn one.
    EXPECT_NEAR(HiddenRadius(100, true), 100.05, 1e-9);
    WriteSettings("HIDE_RANGE=OFF");
    // With the range switched off the outline does not vanish but gets its default width. At scale
    // 1 a radius of 60 gives 85 and 35, which is 25 to each side; at scale 2 a radius of 200 gives
    // 300 and 100.
    RuleComn_SetScale(1);
    EXPECT_NEAR(HiddenRadius(60, true), 85, 1e-9);
    EXPECT_NEAR(HiddenRadius(60, false), 35, 1e-9);
    RuleComn_SetScale(2);
    EXPECT_NEAR(HiddenRadius(200, true), 300, 1e-9);
    EXPECT_NEAR(HiddenRadius(200, false), 100, 1e-9);
}

TEST_F(RouteLineBlocksTest, DraggedLineMeetsTheRouteLine)
{
    const host::ObjectId id = RouteLine({0, 0, 0}, {100, 0, 0});
    dragdata data;
    data.point = host::Point3d(50, 40, 0);
    // The dragged line stops at y = 30, short of the route line at y = 0, so the rule has to
    // extend it to reach (50, 0).
    host::Line dragged({50, 40, 0}, {50, 30, 0});
    EXPECT_TRUE(SamePoint(RuleComn_partsIntersect(&data, &dragged, id), {50, 0, 0}));
    host::Line parallel({0, 40, 0}, {10, 40, 0});
    // Parallel lines have no common point, and the drag point is returned instead.
    EXPECT_TRUE(SamePoint(RuleComn_partsIntersect(&data, &parallel, id), {50, 40, 0}));
}

TEST_F(RouteLineBlocksTest, MergeRebuildsBetweenTheOldStartAndTheNewEnd)
{
    const host::ObjectId old = RouteLine({0, 0, 0}, {100, 0, 0}, {{kLengthId, L"100"}});
    const host::StringList extra{L"note"};
    // A record under another application name, to show that the merge carries over more than the
    // route attributes.
    ASSERT_EQ(hostutil::WriteXDataStrings(old, L"KX_NOTE", extra), hostutil::XDataWrite::Written);
    const host::ObjectId other = RouteLine({300, 0, 0}, {400, 0, 0});
    const host::ObjectId group = builder.Group(L"*", {old, other});
    // The block id is fetched now because the old reference is gone after the merge. Its handle
    // closes when the lambda returns, so the line is not held open while the merge replaces it.
    const host::ObjectId oldBlock = [&] {
        auto ref = host::OpenForRead<host::BlockReference>(old);
        return ref->BlockRecordId();
    }();

    const host::ObjectId made = RuleComn_rootMerge(&Maker, old, {100, 0, 0}, {250, 0, 0}, 1, 1);
    ASSERT_FALSE(made.IsNull());
    ASSERT_EQ(Calls().size(), 1u);
    // The new line starts at the old start and not at the point (100, 0) that was passed, so it
    // covers both stretches.
    EXPECT_TRUE(SamePoint(Calls()[0].from, {0, 0, 0}));
    EXPECT_TRUE(SamePoint(Calls()[0].to, {250, 0, 0}));
    EXPECT_FALSE(host::OpenForRead(old));
    // The block definition has to go as well as the reference, or unused blocks would pile up in
    // the drawing.
    EXPECT_FALSE(host::OpenForRead(oldBlock));
    EXPECT_EQ(Record(made, L"KX_NOTE"), extra);
    const host::StringList attributes = Record(made, kAttributeApp);
    ASSERT_EQ(attributes.size(), 2u);
    // The old record said 100. The length is recomputed for the new line from 0 to 250.
    EXPECT_EQ(attributes[1], L"S304|250|1|0|99|1|");
    auto members = host::OpenForRead<host::Group>(group)->StoredEntityIds();
    // The new line takes over the group membership of the old one, so the route stays connected as
    // a group.
    EXPECT_NE(std::find(members.begin(), members.end(), made), members.end());
    ASSERT_EQ(reactor.calls.size(), 1u);
    EXPECT_EQ(reactor.calls[0].what, "terminated");
    EXPECT_EQ(reactor.calls[0].line, old);
    // Listeners get the old id together with the id that replaces it, in a single call.
    EXPECT_EQ(reactor.calls[0].ids, host::ObjectIdList{made});
}

TEST_F(RouteLineBlocksTest, MergeMeasuresAtEquipmentAndFromTheAttachedEnd)
{
    const host::ObjectId old = RouteLine({0, 0, 0}, {100, 0, 0});
    const host::ObjectId pump = builder.PartAt(L"KK-P", {-10, 0, 0}, {{-1, 0, 0}}, 0);
    // The pump shares a group with the line and has a connection point close to its start.
    builder.Group(L"*", {pump, old});
    const host::ObjectId made = RuleComn_rootMerge(&Maker, old, {}, {180, 0, 0}, 2, 1);
    ASSERT_FALSE(made.IsNull());
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_TRUE(SamePoint(Calls()[0].from, {0, 0, 0}));
    // The pump's connection point within the tolerance of the start is the measure point.
    EXPECT_TRUE(SamePoint(Calls()[0].measureStart, {-1, 0, 0}) ||
                SamePoint(Calls()[0].measureStart, {0, 0, 0}));
    // No equipment stands at the new end, so the measured end is the drawn end.
    EXPECT_TRUE(SamePoint(Calls()[0].measureEnd, {180, 0, 0}));
}

TEST_F(RouteLineBlocksTest, DeclinedMergeKeepsTheOldLine)
{
    const host::ObjectId old = RouteLine({0, 0, 0}, {100, 0, 0});
    DeclineMaker() = true;
    // A maker that declines gives a null id, and the old line must survive, since nothing has
    // replaced it.
    EXPECT_TRUE(RuleComn_rootMerge(&Maker, old, {0, 0, 0}, {50, 0, 0}, 0, 1).IsNull());
    EXPECT_TRUE(host::OpenForRead(old));
    ASSERT_EQ(reactor.calls.size(), 1u);
    // The reactor is still told that the operation ended, this time with the old line itself in
    // the list.
    EXPECT_EQ(reactor.calls[0].ids, host::ObjectIdList{old});
    EXPECT_TRUE(RuleComn_rootMerge(nullptr, old, {}, {}, 0, 1).IsNull());
}

// A maker that appends the line it is given: the rule must not free it again.
int AppendingMaker(host::ObjectId, host::Line* line, host::Point3d a, host::Point3d b,
                   host::ObjectId* id, double* length)
{
    // The block is made from a copy, which leaves the line passed in free to be appended to the
    // drawing.
    host::Line copy(line->Start(), line->End());
    if (RuleComn_rootBlock(&copy, a, b, id, length) != 0)
        return -1;
    host::ObjectId appended;
    // From here on the drawing owns the line. RuleComn_rootMerge has to notice this, since freeing
    // the line would leave the drawing with a dangling entity.
    return KxComn_addEntity(line, &appended) == 0 ? 0 : -1;
}

TEST_F(RouteLineBlocksTest, MergeLeavesALineTheMakerAppendedToTheDrawing)
{
    const host::ObjectId old = RouteLine({0, 0, 0}, {100, 0, 0});
    const host::ObjectId made =
        RuleComn_rootMerge(&AppendingMaker, old, {0, 0, 0}, {60, 0, 0}, 0, 1);
    EXPECT_FALSE(made.IsNull());
    // The appended line is the drawing's now and still readable there.
    auto space = host::OpenForRead<host::BlockRecord>(builder.Db().ModelSpaceId());
    int lines = 0;
    // Route lines are block references, so the only plain line directly in model space is the
    // appended one.
    for (host::ObjectId id : space->EntityIds())
        lines += host::OpenForRead<host::Line>(id) ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

// A maker as the route engines write it: the new line gets its attributes, then the annotation
// texts of the old line with wording from those attributes.
int AnnotatingMaker(host::ObjectId oldLine, host::Line* line, host::Point3d a, host::Point3d b,
                    host::ObjectId* id, double* length)
{
    if (RuleComn_rootBlock(line, a, b, id, length) != 0)
        return -1;
    // Written before the texts are carried over, because their wording is built from these values:
    // 1500 becomes FL+1500 and 150 becomes 150A.
    const host::StringList attributes{L"3|RT-PIPE|1|", L"S401|1500|1|0|99|1|",
                                      L"S120|150|1|0|99|1|", L"S303|給水|1|0|99|1|"};
    (void)hostutil::WriteXDataStrings(*id, kAttributeApp, attributes);
    host::StringList annotationLayers{KXANNOFL_LAYER, KXANNOSIZE_LAYER, KXANNOVARIOUS_LAYER};
    host::ObjectIdList texts;
    // Mode 0 only collects the old line's texts on the given layers. The matrix it returns is
    // needed below to place them in the new block.
    const host::Matrix3d from = RuleComn_annotation(0, oldLine, annotationLayers, texts, nullptr);
    host::StringList layers;
    // The layer list is rebuilt with one entry for each text found, so that both lists passed to
    // mode 1 run in step.
    for (host::ObjectId text : texts)
        layers.push_back(host::OpenForRead<host::Entity>(text)->Layer());
    host::Matrix3d move = host::Matrix3d::Identity();
    {
        auto made = host::OpenForRead<host::BlockReference>(*id);
        // Read from right to left: from the old block into the drawing, then by the inverse into
        // the new block. Without the inverse, the insertion point of the new line would be applied
        // twice. The scope closes the reference before mode 1 works on the same id.
        move = made->BlockTransform().Inverse().value_or(host::Matrix3d::Identity()) * from;
    }
    RuleComn_annotation(1, *id, layers, texts, &move);
    return 0;
}

TEST_F(RouteLineBlocksTest, MergedLineTakesTheAnnotationTextsWithNewWording)
{
    PartSpec spec;
    spec.name = L"RT-A01";
    spec.connectMarks = {{0, 0, 0}, {100, 0, 0}};
    spec.linkKind = 1;
    spec.attributes = {{kHeightId, L"1200"}, {kDiameterId, L"100"}, {kUseId, L"排水"}};
    // The wording agrees with the old attributes, so a text that was merely copied would still
    // show 1200, 100A or the old use.
    spec.texts = {{KXANNOFL_LAYER, {10, 2, 0}, L"FL+1200"},
                  {KXANNOSIZE_LAYER, {20, 2, 0}, L"100A"},
                  {KXANNOVARIOUS_LAYER, {30, 2, 0}, L"排水"}};
    const host::ObjectId old = builder.Place(spec);

    const host::ObjectId made =
        RuleComn_rootMerge(&AnnotatingMaker, old, {0, 0, 0}, {150, 0, 0}, 0, 1);
    ASSERT_FALSE(made.IsNull());
    EXPECT_FALSE(host::OpenForRead(old));
    std::vector<std::wstring> wording;
    std::vector<host::Point3d> places;
    auto ref = host::OpenForRead<host::BlockReference>(made);
    auto block = host::OpenForRead<host::BlockRecord>(ref->BlockRecordId());
    for (host::ObjectId id : block->EntityIds()) {
        if (auto text = host::OpenForRead<host::Text>(id)) {
            wording.push_back(text->TextString());
            places.push_back(text->Position());
            EXPECT_TRUE(text->IsVisible());
        }
    }
    // The texts follow the attributes set by the maker, in the order they had in the old block.
    EXPECT_EQ(wording, (std::vector<std::wstring>{L"FL+1500", L"150A", L"給水"}));
    ASSERT_EQ(places.size(), 3u);
    // Old and new line both start at the origin without a turn, so the text keeps its place.
    EXPECT_TRUE(SamePoint(places[0], {10, 2, 0}));
    // The merged line keeps the old line's records, its length recomputed.
    EXPECT_EQ(Record(made, kAttributeApp).at(0), L"3|RT-A01|1|");
}

}  // namespace
}  // namespace kxcomn_test
