// The polyline to pipe route conversion called directly: which polyline ends lie on others, the
// automatic points each polyline gives, the pipe drawing they are handed to, and the whole chain
// of steps over a T and over a single closed polyline.
#include "tarvo/app/route_convert.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "route_drawing_fixture.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"

#include "host/db/block_record.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/ui/input_queue.h"

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using Points = std::vector<host::Point3d>;

::testing::AssertionResult SamePoints(const Points& actual, const Points& expected)
{
    bool same = actual.size() == expected.size();
    for (std::size_t i = 0; same && i < actual.size(); ++i)
        same = actual[i].DistanceTo(expected[i]) < 1e-6;
    if (same)
        return ::testing::AssertionSuccess();
    std::string text;
    for (const host::Point3d& p : actual)
        text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ") ";
    return ::testing::AssertionFailure() << "points: " << text;
}

class RouteConvertTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        Reset();
    }
    void TearDown() override
    {
        Reset();
        RouteDrawingTest::TearDown();
    }
    static void Reset()
    {
        ResetRouteConversion();
    }

    host::ObjectId AddPolyline(const std::vector<host::Point2d>& vertices, bool closed = false)
    {
        auto polyline = std::make_unique<host::Polyline>();
        for (const host::Point2d& v : vertices)
            EXPECT_EQ(polyline->AddVertexAt(polyline->NumVerts(), v), host::Status::Ok);
        if (closed) {
            EXPECT_EQ(polyline->SetClosed(true), host::Status::Ok);
        }
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(std::move(polyline));
    }
    bool IsErased(host::ObjectId id)
    {
        auto object = host::OpenForRead<host::Entity>(id, true);
        return object && object->IsErased();
    }
    static Points ConnectionsOf(host::ObjectId piece)
    {
        Points marks;
        (void)KxComn_GetConnectPoint(piece, marks, KXCONECT_LAYER.c_str(), nullptr);
        return marks;
    }
    // Runs the queued steps one after another, as the command prompt would; how many ran.
    int RunQueuedSteps()
    {
        int runs = 0;
        while (!doc->PendingStrings().empty()) {
            EXPECT_EQ(doc->PendingStrings().front().text, L"KX_RTSTD_STEP ");
            doc->PendingStrings().pop_front();
            RouteStandardStep();
            ++runs;
        }
        return runs;
    }
};

TEST_F(RouteConvertTest, TheCommandTakesOnlyPolylinesStartsAfreshAndQueuesTheFirstStep)
{
    const host::ObjectId bar = AddPolyline({{0, 0}, {4000, 0}});
    const host::ObjectId stem = AddPolyline({{2000, 2000}, {2000, 0}});
    const host::ObjectId line = builder->Piece(L"RT-001", {0, 500, 0}, {1000, 500, 0}, 1);
    RouteConversion& state = RouteConversionState();
    state.position = 3;
    state.connections.push_back({});
    state.drawn.push_back({line});

    // Esc at the selection: nothing changes and nothing is queued.
    host::InputQueue::Get().Push(host::EscapeKey{});
    RouteConvert();
    EXPECT_EQ(state.position, 3);
    EXPECT_TRUE(doc->PendingStrings().empty());

    host::InputQueue::Get().Push(
        host::AreaSelection{host::AreaKind::Window, {{-100, -100, 0}, {5000, 3000, 0}}});
    host::InputQueue::Get().Push(host::EnterKey{});
    RouteConvert();
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    EXPECT_EQ(state.polylines, (host::ObjectIdList{bar, stem}));  // the piece is no polyline
    EXPECT_EQ(state.position, 0);
    EXPECT_TRUE(state.connections.empty());
    EXPECT_TRUE(state.drawn.empty());
    ASSERT_EQ(doc->PendingStrings().size(), 1u);
    EXPECT_EQ(doc->PendingStrings().front().text, L"KX_RTSTD_STEP ");
}

TEST_F(RouteConvertTest, AnEndOnAnotherPolylineIsRecordedWithTheSegmentItLiesOn)
{
    const host::ObjectId bar = AddPolyline({{0, 0}, {2000, 0}, {4000, 0}});
    const host::ObjectId stem = AddPolyline({{3000, 2500}, {3000, 0}});
    const host::ObjectId reverse = AddPolyline({{1000, 0}, {1000, -2000}});
    const host::ObjectId apart = AddPolyline({{0, 5000}, {1000, 5000}});
    // The square's own closing segment passes through its first vertex: it is never tested
    // against itself. Its first vertex lies on the bar's first segment.
    const host::ObjectId square = AddPolyline({{500, 0}, {500, -500}, {0, -500}}, true);
    const host::ObjectIdList list{bar, stem, reverse, apart, square};

    struct Case {
        const char* name;
        host::ObjectId polyline;
        int flags;
        host::ObjectId startOther, endOther;
        int startSegment, endSegment;
    };
    const Case cases[] = {
        {"the stem ends on the bar's second segment", stem, kConvertEndTouches, {}, bar, 0, 1},
        {"a polyline starting on the bar", reverse, kConvertStartTouches, bar, {}, 0, 0},
        {"a closed polyline starting on the bar", square, kConvertStartTouches, bar, {}, 0, 0},
        {"a polyline touching nothing has no record", apart, 0, {}, {}, 0, 0},
        {"the bar touches nothing: the others end on it", bar, 0, {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<StConvConnect> records;
        EXPECT_EQ(AnalyseConvertConnections(c.polyline, list, records), c.flags);
        if (c.flags == 0) {
            EXPECT_TRUE(records.empty());
            continue;
        }
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].polyline, c.polyline);
        EXPECT_EQ(records[0].startOther, c.startOther);
        EXPECT_EQ(records[0].endOther, c.endOther);
        if (!c.startOther.IsNull()) {
            EXPECT_EQ(records[0].startSegment, c.startSegment);
        }
        if (!c.endOther.IsNull()) {
            EXPECT_EQ(records[0].endSegment, c.endSegment);
        }
    }

    // Both ends on others: one record with both parts, filled in from two polylines.
    const host::ObjectId bridge = AddPolyline({{3000, 1000}, {1000, -1000}});
    std::vector<StConvConnect> records;
    EXPECT_EQ(AnalyseConvertConnections(bridge, {stem, bridge, reverse}, records),
              kConvertStartTouches | kConvertEndTouches);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].startOther, stem);
    EXPECT_TRUE(records[0].startPoint.IsEqualTo(host::Point3d(3000, 1000, 0)));
    EXPECT_EQ(records[0].endOther, reverse);
    EXPECT_TRUE(records[0].endPoint.IsEqualTo(host::Point3d(1000, -1000, 0)));
}

TEST_F(RouteConvertTest, InputPointsRepeatSharedVerticesAndStopShortOfTouchedPolylines)
{
    const host::ObjectId stem = AddPolyline({{3000, 2500}, {2000, 2500}, {2000, 0}});
    EXPECT_TRUE(SamePoints(ConvertInputPoints(stem, 0),
                           {{3000, 2500, 0}, {2000, 2500, 0}, {2000, 2500, 0}, {2000, 0, 0}}));
    EXPECT_TRUE(SamePoints(ConvertInputPoints(stem, kConvertEndTouches),
                           {{3000, 2500, 0}, {2000, 2500, 0}, {2000, 2500, 0}, {2000, 100, 0}}));
    EXPECT_TRUE(SamePoints(ConvertInputPoints(stem, kConvertStartTouches | kConvertEndTouches),
                           {{2900, 2500, 0}, {2000, 2500, 0}, {2000, 2500, 0}, {2000, 100, 0}}));
    EXPECT_TRUE(ConvertInputPoints(host::ObjectId(), 0).empty());
}

// The pipe pieces of model space (route kind 1 in KX_LINK), in drawing order.
host::ObjectIdList PipePiecesOf(host::Database& db)
{
    host::ObjectIdList pieces;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds())
        if (const auto link = hostutil::XDataStrings(id, L"KX_LINK");
            link && !link->empty() && link->front().starts_with(L"1|"))
            pieces.push_back(id);
    return pieces;
}

TEST_F(RouteConvertTest, ATIsDrawnStemShortOfTheBarThenJoinedToItAndThePolylinesErased)
{
    const host::ObjectId bar = AddPolyline({{0, 0}, {4000, 0}});
    const host::ObjectId stem = AddPolyline({{3000, 2500}, {2000, 2500}, {2000, 0}});
    RouteConversionState().polylines = {bar, stem};
    RouteStandardStep();
    EXPECT_EQ(RunQueuedSteps(), 1);

    // The bar's piece, the stem's two (its repeated vertex makes none) short of the bar, and the
    // connection from the stem's end onto the bar.
    const host::ObjectIdList pieces = PipePiecesOf(Db());
    ASSERT_EQ(pieces.size(), 4u);
    const Points ends[] = {{{0, 0, 0}, {4000, 0, 0}},
                           {{3000, 2500, 0}, {2000, 2500, 0}},
                           {{2000, 2500, 0}, {2000, 100, 0}},
                           {{2000, 100, 0}, {2000, 0, 0}}};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(SamePoints(ConnectionsOf(pieces[i]), ends[i]));
        // The palette here names no route table: the link holds the route kind and the empty
        // folders, product and material, and no attribute rows are read.
        EXPECT_EQ(*hostutil::XDataStrings(pieces[i], L"KX_LINK"), (host::StringList{L"1|||||"}));
        EXPECT_FALSE(hostutil::XDataStrings(pieces[i], L"KX_ATTR"));
    }
    EXPECT_TRUE(pipePaletteInteractive) << "switched back on after the automatic drawings";
    EXPECT_FALSE(PaletteWindow(PaletteKind::Pipe).IsNull());

    EXPECT_TRUE(IsErased(bar));
    EXPECT_TRUE(IsErased(stem));
    const RouteConversion& state = RouteConversionState();
    EXPECT_TRUE(state.polylines.empty());
    EXPECT_TRUE(state.connections.empty());
    EXPECT_TRUE(state.drawn.empty());
    EXPECT_FALSE(state.converting);
    DestroyAllPalettes();
}

TEST_F(RouteConvertTest, ASingleClosedPolylineIsDrawnAndErasedWithoutConnections)
{
    const host::ObjectId square = AddPolyline({{0, 0}, {1000, 0}, {1000, 1000}}, true);
    RouteConversionState().polylines = {square};
    RouteStandardStep();
    EXPECT_EQ(RunQueuedSteps(), 0);
    EXPECT_EQ(PipePiecesOf(Db()).size(), 3u);
    EXPECT_TRUE(IsErased(square));
    DestroyAllPalettes();
}

TEST_F(RouteConvertTest, APolylineThatCannotBeOpenedStopsTheChain)
{
    const host::ObjectId first = AddPolyline({{0, 0}, {1000, 0}});
    const host::ObjectId second = AddPolyline({{0, 500}, {1000, 500}});
    {
        auto gone = host::OpenForWrite<host::Polyline>(first);
        ASSERT_EQ(gone->Erase(), host::Status::Ok);
    }
    RouteConversionState().polylines = {first, second};
    RouteStandardStep();
    EXPECT_EQ(RunQueuedSteps(), 0);
    EXPECT_FALSE(IsErased(second));
    EXPECT_EQ(RouteConversionState().position, 1);
    EXPECT_EQ(RouteConversionState().polylines.size(), 2u);
}

}  // namespace
}  // namespace tarvo::testing
