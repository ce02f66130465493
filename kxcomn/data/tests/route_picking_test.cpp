// Picking parts inside a command: scripted selections and pick loops, picked curve points and
// the point-in-polygon test.
#include "kxcomn/data/route/picking.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

namespace kxcomn_test {
namespace {

constexpr int kNormal = 5100, kError = -5001, kCancel = -5002;

class PickingTest : public ::testing::Test {
protected:
    PickingTest()
    {
        host::DocumentManager::Get().CloseAll();
        host::InputQueue::Get().Clear();
        host::ResetSysVars();
        auto doc = host::DocumentManager::Get().New();
        EXPECT_TRUE(doc);
        m_doc = *doc;
        builder = std::make_unique<RouteDrawingBuilder>(m_doc->GetDatabase());
        s = BuildSampleRoute(*builder);
    }
    ~PickingTest() override
    {
        builder.reset();
        host::InputQueue::Get().Clear();
        host::DocumentManager::Get().CloseAll();
        host::ResetSysVars();
    }

    static void Pick(host::ObjectId id)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }
    static void Enter() { host::InputQueue::Get().Push(host::EnterKey{}); }
    static void Escape() { host::InputQueue::Get().Push(host::EscapeKey{}); }

    host::ObjectId Add(std::unique_ptr<host::Entity> entity)
    {
        auto& db = m_doc->GetDatabase();
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        return *space->AppendEntity(std::move(entity));
    }

    host::Document* m_doc = nullptr;
    std::unique_ptr<RouteDrawingBuilder> builder;
    SampleRoute s;
};

struct LocateRun {
    int status = 0;
    host::ObjectIdList ids;
    std::vector<host::Point3d> points;
};

LocateRun Locate(std::vector<int> kinds, int finish, int unhighlight, int count,
                 KxComnLocateCheck check = nullptr, void* data = nullptr)
{
    LocateRun run;
    run.status = KxComn_locate(L"Pick a route part: ", run.ids, std::move(kinds), finish,
                               unhighlight, count, check, data, &run.points);
    return run;
}

TEST_F(PickingTest, AFullSetEndsTheLoopInFinishModeOne)
{
    Pick(s.pipe1);
    Pick(s.pipe2);
    LocateRun run = Locate({1}, 1, 0, 2);
    EXPECT_EQ(run.status, kNormal);
    EXPECT_EQ(run.ids, (host::ObjectIdList{s.pipe1, s.pipe2}));
    EXPECT_EQ(run.points.size(), 2u);
    EXPECT_TRUE(host::IsHighlighted(s.pipe1));
    EXPECT_TRUE(host::IsHighlighted(s.pipe2));

    Pick(s.pipe1);
    Pick(s.pipe2);
    run = Locate({1}, 1, 1, 2);
    EXPECT_EQ(run.status, kNormal);
    EXPECT_EQ(run.ids.size(), 2u);
    EXPECT_FALSE(host::IsHighlighted(s.pipe1));
    EXPECT_FALSE(host::IsHighlighted(s.pipe2));
}

TEST_F(PickingTest, EnterEndsAFullSetInFinishModeZero)
{
    // Each pick replaces the previous one; Enter before any pick is ignored.
    Enter();
    Pick(s.pipe1);
    Pick(s.pipe2);
    Enter();
    LocateRun run = Locate({1}, 0, 0, 1);
    EXPECT_EQ(run.status, kNormal);
    EXPECT_EQ(run.ids, (host::ObjectIdList{s.pipe2}));
    EXPECT_EQ(run.points.size(), 1u);
    EXPECT_FALSE(host::IsHighlighted(s.pipe1));
    EXPECT_FALSE(host::IsHighlighted(s.pipe2));
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
}

TEST_F(PickingTest, EnterEndsWithAnErrorInFinishModeTwo)
{
    Pick(s.pipe1);
    Enter();
    const LocateRun run = Locate({1}, 2, 0, 2);
    EXPECT_EQ(run.status, kError);
    EXPECT_EQ(run.ids, (host::ObjectIdList{s.pipe1}));
    EXPECT_FALSE(host::IsHighlighted(s.pipe1));
}

int RejectFirstPipe(host::ObjectId part, host::Point3d, void* data)
{
    return part == *static_cast<host::ObjectId*>(data) ? 1 : 0;
}

TEST_F(PickingTest, PicksOfOtherKindsOrRefusedByTheCheckAreIgnored)
{
    Pick(s.plainBlock);  // no link record
    Pick(s.pipe1);       // kind 1
    Pick(s.duct);
    LocateRun run = Locate({2, 3}, 1, 0, 1);
    EXPECT_EQ(run.status, kNormal);
    EXPECT_EQ(run.ids, (host::ObjectIdList{s.duct}));

    host::ObjectId refused = s.pipe1;
    Pick(s.pipe1);
    Pick(s.pipe3);
    run = Locate({1}, 1, 0, 1, &RejectFirstPipe, &refused);
    EXPECT_EQ(run.ids, (host::ObjectIdList{s.pipe3}));
}

TEST_F(PickingTest, CancelEndsTheLoop)
{
    Pick(s.pipe1);
    Escape();
    LocateRun run = Locate({1}, 0, 0, 2);
    EXPECT_EQ(run.status, kCancel);
    EXPECT_EQ(run.ids, (host::ObjectIdList{s.pipe1}));
    EXPECT_FALSE(host::IsHighlighted(s.pipe1));
    run = Locate({1}, 0, 0, 2);  // nothing queued
    EXPECT_EQ(run.status, kCancel);
}

TEST_F(PickingTest, TheFirstPlacedPartOfASelection)
{
    host::ObjectIdList ids{s.pump};
    std::wstring name;
    Pick(s.plainBlock);
    Pick(s.pipe1);
    Pick(s.duct);
    Enter();
    EXPECT_EQ(KxComn_GetSelectOidFromRootEdit(ids, name), 1);
    EXPECT_EQ(ids, (host::ObjectIdList{s.pipe1}));
    EXPECT_EQ(name, L"RT-001");

    Pick(s.plainBlock);
    Enter();
    EXPECT_EQ(KxComn_GetSelectOidFromRootEdit(ids, name), 0);
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(name, L"XX-001");

    Enter();
    EXPECT_EQ(KxComn_GetSelectOidFromRootEdit(ids, name), -1);
}

TEST_F(PickingTest, DefiningPointsOfPickedCurves)
{
    const double identity[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    const double moved[4][4] = {{1, 0, 0, 100}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    const host::ObjectId line =
        Add(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0}));
    auto square = std::make_unique<host::Polyline>();
    for (const host::Point2d& p : {host::Point2d{0, 0}, {20, 0}, {20, 20}, {0, 20}})
        square->AddVertexAt(square->NumVerts(), p);
    const host::ObjectId polyline = Add(std::move(square));
    const host::ObjectId circle =
        Add(std::make_unique<host::Circle>(host::Point3d{5, 5, 0}, host::Vector3d{0, 0, -1}, 2.0));
    auto arc = std::make_unique<host::Arc>(host::Point3d{0, 0, 0}, host::Vector3d{0, 0, 1}, 3.0,
                                           0.0, std::numbers::pi / 2);
    const host::ObjectId arcId = Add(std::move(arc));

    const struct {
        const char* what;
        int wanted;
        host::ObjectId entity;
        host::Point3d pick;
        const double (*matrix)[4];
        int result;
        std::vector<host::Point3d> points;
    } cases[] = {
        {"line", 1, line, {5, 0, 0}, identity, 1, {{0, 0, 0}, {10, 0, 0}}},
        {"line, moved", 1 | 2, line, {5, 0, 0}, moved, 1, {{100, 0, 0}, {110, 0, 0}}},
        {"line without its bit", 2, line, {5, 0, 0}, identity, 0, {}},
        {"polyline segment", 2, polyline, {21, 10, 0}, identity, 2, {{20, 0, 0}, {20, 20, 0}}},
        {"polyline far away", 2, polyline, {-12, -30, 0}, identity, 0, {}},
        {"circle without its bit", 1 | 2, circle, {5, 7, 0}, identity, 0, {}},
        // Seen from below, the circle's own X axis points along world -X.
        {"circle", 4, circle, {5, 7, 0}, identity, 4, {{5, 5, 0}, {3, 5, 0}}},
        {"arc", 8, arcId, {3, 0, 0}, identity, 8, {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::Point3d out[3] = {{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}};
        EXPECT_EQ(KxComn_getPntfromlocEnt(c.wanted, c.entity, c.pick, c.matrix, out), c.result);
        for (std::size_t i = 0; i < c.points.size(); ++i)
            EXPECT_TRUE(out[i].IsEqualTo(c.points[i])) << i << ": " << out[i].x << "," << out[i].y;
    }
}

TEST_F(PickingTest, PointsInsideAPolygon)
{
    const std::vector<host::Point3d> square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const struct {
        host::Point3d point;
        int expected;
    } cases[] = {
        {{5, 5, 0}, 1}, {{15, 5, 0}, 0}, {{10, 5, 0}, 1}, {{-3, 5, 7}, 0}, {{0, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(KxComn_checkInsidePnt(c.point, square), c.expected);
    }
    EXPECT_EQ(KxComn_checkInsidePnt({1, 1, 0}, {{0, 0, 0}, {10, 0, 0}}), -1);
}

}  // namespace
}  // namespace kxcomn_test
