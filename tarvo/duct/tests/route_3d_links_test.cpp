// 3D records kept through a route-piece rebuild, and the 3D-view reports that a linked section
// drawing leaves to its plan.
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/piece/piece_core_routines.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/db/entities/line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <optional>

namespace tarvo::testing {
namespace {

// The route rebuild of these tests: a plain route-line block between the measure points.
int LineBlockMaker(host::ObjectId, host::Line* line, host::Point3d a, host::Point3d b,
                   host::ObjectId* id, double* length)
{
    return RuleComn_rootBlock(line, a, b, id, length);
}

// A rebuild that makes nothing.
int RefusingMaker(host::ObjectId, host::Line*, host::Point3d, host::Point3d, host::ObjectId*,
                  double*)
{
    return -1;
}

const host::StringList kConnect3D{L"0", L"0", L"0", L"0", L"0", L"1000", L"extra"};
const host::StringList kZDir3D{L"0", L"0", L"1"};
const host::StringList kRotate3D{L"90", L"X"};

class Route3DLinksTest : public RouteDrawingTest {
protected:
    host::ObjectId RouteLine(host::Point3d a, host::Point3d b, bool rotated)
    {
        host::Line line(a, b);
        host::ObjectId id;
        EXPECT_EQ(RuleComn_rootBlock(&line, a, b, &id, nullptr), 0);
        Write(id, L"KX_CONNECT3D", kConnect3D);
        Write(id, L"KX_ZDIR3D", kZDir3D);
        if (rotated)
            Write(id, L"KX_ROTATE3D", kRotate3D);
        return id;
    }
    static void Write(host::ObjectId id, const wchar_t* app, const host::StringList& list)
    {
        ASSERT_EQ(hostutil::WriteXDataStrings(id, app, list), hostutil::XDataWrite::Written);
    }
    static host::StringList Read(host::ObjectId id, const wchar_t* app)
    {
        return hostutil::XDataStrings(id, app).value_or(host::StringList{L"(none)"});
    }
};

TEST_F(Route3DLinksTest, StretchMovesTheEndAlongTheRecordsDirection)
{
    struct Case {
        const char* what;
        host::StringList list;
        double delta;
        host::StringList expected;
    };
    const Case cases[] = {
        {"up 200", kConnect3D, 200, {L"0", L"0", L"0", L"0", L"0", L"1200", L"extra"}},
        {"shorter along a slant",
         {L"0", L"0", L"0", L"300", L"400", L"0"},
         -250,
         {L"0", L"0", L"0", L"150", L"200", L"0"}},
        {"fifteen significant digits",
         {L"0", L"0", L"0", L"0", L"3", L"0"},
         1.0 / 3,
         {L"0", L"0", L"0", L"0", L"3.33333333333333", L"0"}},
        {"no change of length", kConnect3D, 0, kConnect3D},
        {"too short to read", {L"0", L"0", L"0", L"0", L"0"}, 100, {L"0", L"0", L"0", L"0", L"0"}},
        {"start and end meet",
         {L"5", L"5", L"5", L"5", L"5", L"5"},
         100,
         {L"5", L"5", L"5", L"5", L"5", L"5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::StringList list = c.list;
        DuctCore_StretchConnect3D(list, c.delta);
        EXPECT_EQ(list, c.expected);
    }
}

TEST_F(Route3DLinksTest, RebuildKeepsTheRecordsAndStretchesTheConnection)
{
    struct Case {
        const char* what;
        bool rotated;
        int stretch;
        host::Point3d first;
        host::Point3d expectedFirst;  // the caller's first point afterwards
        double expectedEnd;           // KX_CONNECT3D element 5
    };
    const Case cases[] = {
        {"1000 rebuilt to 1200 with stretch", false, 1, {0, 0, 0}, {0, 0, 0}, 1200},
        {"without stretch the record stays", false, 0, {0, 0, 0}, {0, 0, 0}, 1000},
        // A piece turned in 3D is rebuilt from its old end (1000, 0): 200 long afterwards.
        {"turned in 3D: from the old end", true, 1, {0, 0, 0}, {1000, 0, 0}, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = RouteLine({0, 0, 0}, {1000, 0, 0}, c.rotated);
        host::Point3d first = c.first;
        const host::ObjectId rebuilt =
            duct::RootMergeKeep3D(&LineBlockMaker, c.stretch, piece, first, {1200, 0, 0}, 0, 1);
        ASSERT_FALSE(rebuilt.IsNull());
        EXPECT_TRUE(first.IsEqualTo(c.expectedFirst));
        host::StringList connect = kConnect3D;
        connect[5] = host::Format(L"%.15g", c.expectedEnd);
        EXPECT_EQ(Read(rebuilt, L"KX_CONNECT3D"), connect);
        EXPECT_EQ(Read(rebuilt, L"KX_ZDIR3D"), kZDir3D);
        EXPECT_EQ(Read(rebuilt, L"KX_ROTATE3D"),
                  c.rotated ? kRotate3D : host::StringList{L"(none)"});
    }
}

TEST_F(Route3DLinksTest, NothingMadeLeavesTheOldPieceAndItsRecords)
{
    const host::ObjectId piece = RouteLine({0, 0, 0}, {1000, 0, 0}, false);
    host::Point3d first(0, 0, 0);
    EXPECT_TRUE(
        duct::RootMergeKeep3D(&RefusingMaker, 1, piece, first, {1200, 0, 0}, 0, 1).IsNull());
    EXPECT_EQ(Read(piece, L"KX_CONNECT3D"), kConnect3D);
}

TEST_F(Route3DLinksTest, TheExportRebuildsThroughThePieceMakerAndKeepsTheRecords)
{
    const host::ObjectId piece = RouteLine({0, 0, 0}, {1000, 0, 0}, false);
    host::Point3d first(0, 0, 0);
    host::ObjectId newPiece;
    const host::ObjectId rebuilt =
        DuctCore_RootMergeKeep3D(newPiece, 1, piece, first, {1200, 0, 0}, 0, 1);
    ASSERT_FALSE(rebuilt.IsNull());
    EXPECT_EQ(newPiece, rebuilt);
    EXPECT_NE(rebuilt, piece);
    host::Point3d start;
    host::Point3d end;
    ASSERT_EQ(RuleComn_rootPoint(rebuilt, start, end, false), 0);
    EXPECT_TRUE(start.IsEqualTo({0, 0, 0}));
    EXPECT_TRUE(end.IsEqualTo({1200, 0, 0}));
    host::StringList connect = kConnect3D;
    connect[5] = L"1200";
    EXPECT_EQ(Read(rebuilt, L"KX_CONNECT3D"), connect);
    EXPECT_EQ(Read(rebuilt, L"KX_ZDIR3D"), kZDir3D);
}

class ThreeDReportsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        plan = doc;
        section = *host::DocumentManager::Get().New();
        CSecCtrl::RegisterPlan({plan, {L"A"}, {section}});
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*plan), host::Status::Ok);
        piece = builder->Piece(L"RT-D01", {0, 0, 0}, {1000, 0, 0}, 2);
        Queue3D().gbl3DSuspend = 1;  // reports stay in the queue to be read
    }
    host::ObjectIdList Queued() const
    {
        host::ObjectIdList ids;
        for (const KX3DParam& record : Queue3D().gbl3DParamList)
            ids.push_back(record.id);
        return ids;
    }
    host::Document* plan = nullptr;
    host::Document* section = nullptr;
    host::ObjectId piece;
};

TEST_F(ThreeDReportsTest, APlanReportsAndASectionDrawingDoesNot)
{
    struct Case {
        const char* what;
        bool inSection;
    };
    for (const Case& c : {Case{"plan", false}, Case{"linked section", true}}) {
        SCOPED_TRACE(c.what);
        Queue3D().gbl3DParamList.clear();
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(c.inSection ? *section : *plan),
                  host::Status::Ok);
        DuctCore_Draw3DInPlan(piece, 2, 1);
        host::ObjectIdList ids{piece, piece};
        ids.reserve(16);
        DuctCore_Draw3DListInPlan(ids, 0, 1);
        EXPECT_TRUE(ids.empty());
        EXPECT_EQ(ids.capacity(), 0u) << "the list is freed in every case";
        const host::ObjectIdList expected =
            c.inSection ? host::ObjectIdList{} : host::ObjectIdList{piece, piece, piece};
        EXPECT_EQ(Queued(), expected);
        if (!c.inSection) {
            EXPECT_EQ(Queue3D().gbl3DParamList[0].mode, 2);
            EXPECT_EQ(Queue3D().gbl3DParamList[1].mode, 0);
        }
    }
}

TEST_F(ThreeDReportsTest, SuspendInASectionDrawingWorksInItsPlanAndComesBack)
{
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*section), host::Status::Ok);
    Queue3D().gbl3DSuspend = 0;
    DuctCore_Suspend3DLinked(1);
    EXPECT_EQ(Queue3D().gbl3DSuspend, 1);
    EXPECT_EQ(host::DocumentManager::Get().Current(), section);
    EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked) << "the plan's lock is released";
    DuctCore_Suspend3DLinked(0);
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
    EXPECT_EQ(host::DocumentManager::Get().Current(), section);

    // A section drawing whose plan is gone does nothing.
    CSecCtrl::Clear();
    host::Document* lone = *host::DocumentManager::Get().New();
    CSecCtrl::RegisterPlan({nullptr, {L"A"}, {lone}});
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*lone), host::Status::Ok);
    DuctCore_Suspend3DLinked(1);
    EXPECT_EQ(Queue3D().gbl3DSuspend, CSecCtrl::GetDocumentRole(lone) == 2 ? 0 : 1);
}

}  // namespace
}  // namespace tarvo::testing
