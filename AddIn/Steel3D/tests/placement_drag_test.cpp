// The placement drag's preview and placement points: the outline from each base corner, the
// stage arcs with their gaps towards the ladder, both turned about the cursor, the corner cycle,
// the outline dragged with or without its stage arcs, and the height read from a picked object.
#include "AddIn/Steel3D/drag/placement_drag.h"

#include "AddIn/Steel3D/drag/height_pick.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"
#include "hostutil/drag/drag.h"

#include "host/db/entities/aec_member.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/solid/solid_model.h"
#include "host/ui/dialog.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace steel3d::test {
namespace {

constexpr double kDragPi = std::numbers::pi;
// In the order the tests read them: width 600, depth 900, inner arc radius 800, outer arc radius
// 1200, then each arc's whole gap in radians. The radius 800 is also the distance of both arcs'
// centre from the ladder edge, so the inner arc's circle passes through the middle of that edge.
const PlacementOutline kOutline{600, 900, 800, 1200, 0.5, 0.3};

// z is compared exactly and must be 0, so a cursor height that leaked into a centre or an origin
// fails here even when x and y are right.
void ExpectNear(const host::Point3d& got, double x, double y, const char* what)
{
    EXPECT_NEAR(got.x, x, 1e-9) << what;
    EXPECT_NEAR(got.y, y, 1e-9) << what;
    EXPECT_EQ(got.z, 0) << what;
}

class PlacementPreviewTest : public SteelTest {
protected:
    // The preview function moves entities that already exist, so they are made here first. The
    // order is fixed: outline at index 0, inner arc at 1, outer arc at 2; Outline() and ArcAt()
    // dereference their casts unchecked and rely on it. The outline has five vertices because the
    // last one repeats the first to close the rectangle.
    void SetUp() override
    {
        SteelTest::SetUp();
        auto polyline = std::make_unique<host::Polyline>();
        for (int i = 0; i < 5; ++i)
            (void)polyline->AddVertexAt(i, {0, 0});
        (void)m_drag.Append(polyline.release(), nullptr, 0);
        (void)m_drag.Append(new host::Arc(), nullptr, 1);
        (void)m_drag.Append(new host::Arc(), nullptr, 1);
    }
    host::Polyline& Outline() { return *host::Cast<host::Polyline>(m_drag.At(0)); }
    host::Arc& ArcAt(int i) { return *host::Cast<host::Arc>(m_drag.At(i)); }
    // The cursor goes into the drag's own data before the call, because the preview function takes
    // no point argument and reads it from there.
    void Update(const host::Point3d& point, int corner, double angleDeg)
    {
        m_drag.Data().point = point;
        EXPECT_EQ(Steel3D_UpdatePlacementPreview(m_drag.Data(), corner, angleDeg, kOutline), 1);
    }
    CDrag m_drag;
};

TEST_F(PlacementPreviewTest, EachBaseCornerPutsTheOutlineAndArcsAroundTheCursor)
{
    // Offsets from the cursor at angle 0. Only polyline vertices 1 to 3 are listed, since 0 and 4
    // lie on the cursor itself.
    struct Case {
        int corner;
        double vertices[3][2];
        double centre[2];
        double origin[2];
    };
    const double w = 600, d = 900, r = 800;
    // In each row the arc centre is the origin plus (w/2, r). For corner 2 with the cursor at
    // (1000, 2000), the origin is (400, 1100) and the centre (700, 1900), which is (400 + 300,
    // 1100 + 800). A changed row has to keep that relation.
    const Case cases[] = {
        {0, {{w, 0}, {w, d}, {0, d}}, {w / 2, r}, {0, 0}},
        {1, {{0, -d}, {w, -d}, {w, 0}}, {w / 2, r - d}, {0, -d}},
        {2, {{-w, 0}, {-w, -d}, {0, -d}}, {-w / 2, r - d}, {-w, -d}},
        {3, {{0, d}, {-w, d}, {-w, 0}}, {-w / 2, r}, {-w, 0}},
    };
    // The height 350 is deliberately not 0: ExpectNear then shows that the arc centres and the
    // origin drop it.
    const host::Point3d p(1000, 2000, 350);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        Update(p, c.corner, 0);
        ASSERT_EQ(Outline().NumVerts(), 5);
        // The first and closing vertices must equal the cursor exactly, without the tolerance the
        // computed corners get.
        for (int at : {0, 4}) {
            const host::Point2d v = *Outline().Point2dAt(at);
            EXPECT_EQ(v.x, p.x) << at;
            EXPECT_EQ(v.y, p.y) << at;
        }
        for (int i = 0; i < 3; ++i) {
            const host::Point2d v = *Outline().Point2dAt(i + 1);
            EXPECT_NEAR(v.x, p.x + c.vertices[i][0], 1e-9) << i;
            EXPECT_NEAR(v.y, p.y + c.vertices[i][1], 1e-9) << i;
        }
        // Both arcs share one centre and differ in radius and gap. Start lies half a gap past 3π/2
        // and end half a gap before it, so the opening is centred straight below the centre,
        // towards the ladder edge: 0.25 each side for the inner arc's 0.5, and 0.15 for the outer
        // arc's 0.3.
        for (int k = 1; k <= 2; ++k) {
            ExpectNear(ArcAt(k).Center(), p.x + c.centre[0], p.y + c.centre[1], "arc centre");
            EXPECT_NEAR(ArcAt(k).StartAngleRad(), 3 * kDragPi / 2 + (k == 1 ? 0.25 : 0.15), 1e-12);
            EXPECT_NEAR(ArcAt(k).EndAngleRad(), 3 * kDragPi / 2 - (k == 1 ? 0.25 : 0.15), 1e-12);
        }
        EXPECT_EQ(ArcAt(1).Radius(), 800);
        EXPECT_EQ(ArcAt(2).Radius(), 1200);
        ExpectNear(Steel3D_PlacementOrigin(p, c.corner, 0, kOutline), p.x + c.origin[0],
                   p.y + c.origin[1], "origin");
    }
    // At reports the flag through its second argument. Starting from 0 means the check also fails
    // if nothing is written.
    int enabled = 0;
    (void)m_drag.At(0, &enabled);
    EXPECT_NE(enabled, 0) << "the outline is drawn once placed";
}

TEST_F(PlacementPreviewTest, AQuarterTurnTurnsOutlineAndArcsAboutTheCursorWithTheGapsAtTheLadder)
{
    const host::Point3d p(1000, 2000, 0);
    // An update that turned the entities from their last position instead of setting them afresh
    // would pass round 0 and be at 180 degrees in round 1.
    for (int round = 0; round < 3; ++round) {  // the same entities, updated again and again
        Update(p, 0, 90);
        // Vertex 2 is the corner opposite the cursor, at offset (600, 900). A quarter turn maps
        // (x, y) to (-y, x), giving (-900, 600) and so the point (100, 2600).
        const host::Point2d far = *Outline().Point2dAt(2);
        EXPECT_NEAR(far.x, p.x - 900, 1e-9);
        EXPECT_NEAR(far.y, p.y + 600, 1e-9);
        // The ladder's middle, turned: (x + W/2, y) becomes (x, y + W/2).
        const host::Point3d ladder(p.x, p.y + 300, 0);
        for (int k = 1; k <= 2; ++k) {
            const host::Arc& arc = ArcAt(k);
            ExpectNear(arc.Center(), p.x - 800, p.y + 300, "turned centre");
            // The stored angles may differ by whole turns, so the gap is first reduced and then
            // made positive before its half is added to the end angle. With start 0.25 and end
            // 6.033, the raw difference is -5.783, the gap 0.5 and the middle 6.283, which the
            // last remainder treats as direction 0.
            const double gap = std::remainder(arc.StartAngleRad() - arc.EndAngleRad(), 2 * kDragPi);
            const double middle = arc.EndAngleRad() + (gap < 0 ? gap + 2 * kDragPi : gap) / 2;
            const double towards = std::atan2(ladder.y - arc.Center().y, ladder.x - arc.Center().x);
            EXPECT_NEAR(std::remainder(middle - towards, 2 * kDragPi), 0, 1e-9) << k;
        }
    }
    EXPECT_EQ(m_drag.Length(), 3) << "nothing made";
    // Corner 2 has the origin offset (-600, -900) at angle 0; turned by 90 degrees it becomes
    // (900, -600).
    ExpectNear(Steel3D_PlacementOrigin(p, 2, 90, kOutline), p.x + 900, p.y - 600, "turned origin");
}

TEST(PlacementCorners, TheBaseCornerRunsRoundAndCtrlIsReadFromTheKeyState)
{
    int corner = 0;
    const int want[] = {1, 2, 3, 0, 1};
    for (int next : want)
        EXPECT_EQ(corner = Steel3D_NextBaseCorner(corner), next);
    // The key state outlives a test, so it is cleared before the first check and again at the end,
    // leaving no Ctrl pressed for later tests.
    host::ReleaseAllKeys();
    EXPECT_FALSE(Steel3D_IsControlDown());
    host::PressKey(host::kVirtualKeyControl);
    EXPECT_TRUE(Steel3D_IsControlDown());
    host::ReleaseAllKeys();
    EXPECT_FALSE(Steel3D_IsControlDown());
}

TEST(PlacementCorners, AFootprintRunsThroughItsOwnBaseOrder)
{
    PlacementOutline outline;
    // Corners 2 and 3 coincide, and the order leaves out 2, so the cycle never stops twice on the
    // same point.
    outline.corners = {{0, 0}, {0, 500}, {1000, 500}, {1000, 500}};
    outline.baseOrder = {0, 1, 3};
    int corner = 0;
    for (int next : {1, 3, 0, 1})
        EXPECT_EQ(corner = Steel3D_NextBaseCorner(corner, outline), next);
    // A corner outside the order has no successor in it, and the cycle restarts at 0 instead of
    // going on to 3.
    EXPECT_EQ(Steel3D_NextBaseCorner(2, outline), 0) << "a corner the order lacks";
    outline.baseOrder.clear();
    EXPECT_EQ(Steel3D_NextBaseCorner(1, outline), 2) << "no order: round the four";
}

// A footprint's preview is the open line through its corners with the base corner on the point,
// turned about it; the origin is the point less the base corner, turned the same way.
TEST(PlacementFootprint, TheBaseCornerLiesOnThePointAndTheOriginFollowsTheTurn)
{
    // The four corners are distinct and form no rectangle, so a mixed-up corner or a mirrored turn
    // shows. There is no fifth vertex here, unlike the rectangular outline, because the line stays
    // open.
    PlacementOutline outline;
    outline.corners = {{0, 0}, {0, 500}, {1000, 500}, {1000, 200}};
    CDrag drag;
    auto polyline = std::make_unique<host::Polyline>();
    for (int i = 0; i < 4; ++i)
        (void)polyline->AddVertexAt(i, {0, 0});
    (void)drag.Append(polyline.release(), nullptr, 0);
    const host::Point3d point(100, 50, 0);
    drag.Data().point = point;
    for (int corner = 0; corner < 4; ++corner) {
        // At 215 degrees neither sine nor cosine is 0 or 1, so errors that cancel at 0 and 90
        // degrees appear.
        for (double angle : {0.0, 90.0, 215.0}) {
            SCOPED_TRACE(std::to_string(corner) + " at " + std::to_string(angle));
            ASSERT_EQ(Steel3D_UpdatePlacementPreview(drag.Data(), corner, angle, outline), 1);
            const auto& line = *host::Cast<host::Polyline>(drag.At(0));
            const host::Point2d on = (*line.Point2dAt(corner));
            EXPECT_NEAR(on.x, 100, 1e-9);
            EXPECT_NEAR(on.y, 50, 1e-9);
            // The origin is the preview's corner 0.
            const host::Point3d origin = Steel3D_PlacementOrigin(point, corner, angle, outline);
            EXPECT_NEAR(origin.x, (*line.Point2dAt(0)).x, 1e-9);
            EXPECT_NEAR(origin.y, (*line.Point2dAt(0)).y, 1e-9);
        }
    }
}

// The owner of a drag that notes the document's lock at every notification.
class LockWatchingOwner : public host::Dialog {
public:
    LockWatchingOwner()
        : host::Dialog(host::DialogTemplate{.caption = L"owner", .rectDlu = {0, 0, 50, 20}})
    {
    }
    // Drag notifications are recognised by the id range from DRAGMSG_MOVE to DRAGMSG_SAMPLE, so a
    // notification numbered outside it would go to the dialog unrecorded. Cancel is answered with
    // 0 and the others with 1; with these answers the drag goes on after an accepted point and
    // ends at Escape.
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id < DRAGMSG_MOVE || m.id > DRAGMSG_SAMPLE)
            return host::Dialog::OnMessage(m);
        if (host::Document* doc = host::DocumentManager::Get().Current())
            locks.push_back(doc->CurrentLock());
        if (m.id == DRAGMSG_ACCEPT)
            ++accepted;
        return m.id == DRAGMSG_CANCEL ? 0 : 1;
    }
    std::vector<host::LockMode> locks;
    int accepted = 0;
};

TEST(PlacementDragRun, OneWriteLockIsHeldForTheWholeDragAndGivenBackAfter)
{
    host::DocumentManager::Get().CloseAll();
    host::Document* doc = *host::DocumentManager::Get().New();
    ASSERT_NE(doc, nullptr);
    const host::LockMode before = doc->CurrentLock();
    // If the document already allowed writing, seeing a write lock during the drag would prove
    // nothing.
    ASSERT_FALSE(host::AllowsWrite(before));
    LockWatchingOwner owner;
    ASSERT_TRUE(owner.CreateModeless());
    // The input is queued before the start because the drag runs inside that call and returns only
    // when it has ended. The closing Escape is therefore essential, and the queue is cleared first
    // so that leftover input cannot become a point.
    host::InputQueue::Get().Clear();
    host::InputQueue::Get().Push(host::TypedText{L"100,100"});
    host::InputQueue::Get().Push(host::TypedText{L"300,100"});
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(Steel3D_StartPlacementDrag(&owner, kOutline), 1);
    EXPECT_EQ(owner.accepted, 2) << "each point reached the owner";
    // Without a recorded lock the loop below would check nothing and still pass.
    ASSERT_FALSE(owner.locks.empty());
    for (host::LockMode mode : owner.locks)
        EXPECT_EQ(mode, host::LockMode::Write);
    EXPECT_EQ(doc->CurrentLock(), before) << "the lock is given back when the drag ends";
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    host::DocumentManager::Get().CloseAll();
}

// The owner of a drag that notes the kinds of the preview's entities at the first point.
class PreviewNotingOwner : public host::Dialog {
public:
    PreviewNotingOwner()
        : host::Dialog(host::DialogTemplate{.caption = L"owner", .rectDlu = {0, 0, 50, 20}})
    {
    }
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id < DRAGMSG_MOVE || m.id > DRAGMSG_SAMPLE)
            return host::Dialog::OnMessage(m);
        auto* drag = host::PointerFromParam<dragdata>(m.lParam);
        // Only the first accepted point is noted; the kinds.empty() test keeps later ones from
        // appending the same entities again. The lists follow the order of the drag's entities,
        // which the expected kinds rely on.
        if (m.id == DRAGMSG_ACCEPT && drag != nullptr && kinds.empty())
            for (host::Entity* entity : drag->entities) {
                kinds.push_back(host::Cast<host::Polyline>(entity) != nullptr ? "polyline"
                                : host::Cast<host::Arc>(entity) != nullptr    ? "arc"
                                                                              : "other");
                colours.push_back(entity->ColorIndex());
            }
        return m.id == DRAGMSG_CANCEL ? 0 : 1;
    }
    std::vector<std::string> kinds;
    std::vector<int> colours;
};

// A tower's outline drags with its two stage arcs, a ladder's footprint alone.
TEST(PlacementDragRun, TheOutlineDragsWithTheStageArcsUnlessLeftOut)
{
    struct Case {
        const char* what;
        bool stageArcs;
        std::vector<std::string> kinds;
    };
    const Case cases[] = {
        {"a tower", true, {"polyline", "arc", "arc"}},
        {"a ladder's footprint", false, {"polyline"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::DocumentManager::Get().CloseAll();
        ASSERT_TRUE(host::DocumentManager::Get().New());
        PreviewNotingOwner owner;
        ASSERT_TRUE(owner.CreateModeless());
        host::InputQueue::Get().Clear();
        host::InputQueue::Get().Push(host::TypedText{L"100,100"});
        host::InputQueue::Get().Push(host::EscapeKey{});
        // The outline is copied so that only stageArcs differs between the cases, and the shared
        // constant stays as it is.
        PlacementOutline outline = kOutline;
        outline.stageArcs = c.stageArcs;
        EXPECT_EQ(Steel3D_StartPlacementDrag(&owner, outline), 1);
        EXPECT_EQ(owner.kinds, c.kinds);
        EXPECT_EQ(owner.colours, std::vector<int>(c.kinds.size(), 255));
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    }
    host::DocumentManager::Get().CloseAll();
}

class HeightPickTest : public SteelTest {};

TEST_F(HeightPickTest, TheHeightOfEachKindOfObject)
{
    host::ObjectId block;
    {
        // The inner scope ends the write access to the block table before the reference to the new
        // block is appended.
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"BOX"));
    }
    const host::ObjectId reference =
        Append(std::make_unique<host::BlockReference>(host::Point3d(10, 20, 2500.4), block));
    auto model = host::SolidModel::Box(1000, 1000, 3000);
    ASSERT_TRUE(model);
    auto solid = std::make_unique<host::Solid3d>(std::move(*model));
    const auto extents = solid->GeomExtents();
    // The box is shifted by its own lowest z, so its top is at 3000 wherever the model puts its
    // origin. A box centred on 0 would start at -1500 and be raised by 1500.
    ASSERT_TRUE(extents);
    // From 0 to 3000 whatever box the model makes.
    ASSERT_EQ(solid->TransformBy(host::Matrix3d::Translation({0, 0, -extents->Min().z})),
              host::Status::Ok);
    const host::ObjectId box = Append(std::move(solid));
    auto beam = std::make_unique<host::AecStructuralMember>();
    // The axis rises from 2000 to 2700 and the section has a size of its own, so reading the start
    // of the axis or the top of the body would not give 2700.
    ASSERT_EQ(beam->SetAxis({0, 0, 2000}, {1000, 0, 2700}), host::Status::Ok);
    ASSERT_EQ(beam->SetSection(100, 200), host::Status::Ok);
    const host::ObjectId member = Append(std::move(beam));
    auto brace = std::make_unique<host::AecFrameMember>();
    // The axis ends at 900, so a frame member wrongly read like a beam would give that height
    // instead of leaving -1.
    ASSERT_EQ(brace->SetAxis({0, 0, 100}, {0, 0, 900}), host::Status::Ok);
    const host::ObjectId frame = Append(std::move(brace));
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(5, 5, 5)));
    const host::ObjectId circle =
        Append(std::make_unique<host::Circle>(host::Point3d(0, 0, 7), host::Vector3d(0, 0, 1), 50));

    struct Case {
        const char* what;
        host::ObjectId id;
        HeightPick result;
        double height;
    };
    // The fraction in 2500.4 shows that the height is not rounded. A null id gives Unopened, while
    // an object of an unsuitable kind gives NoId, so a caller can tell the two apart.
    const Case cases[] = {
        {"a block reference", reference, HeightPick::Read, 2500.4},
        {"a solid: its top", box, HeightPick::Read, 3000},
        {"a structural member: its axis end", member, HeightPick::Read, 2700},
        {"a frame member is not opened as a structural member", frame, HeightPick::NoId, -1},
        {"a line", line, HeightPick::NoId, -1},
        {"a circle", circle, HeightPick::NoId, -1},
        {"nothing", host::ObjectId{}, HeightPick::Unopened, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The start value -1 is none of the readable heights, so finding it afterwards proves that
        // a failed pick leaves the caller's height untouched.
        double height = -1;
        EXPECT_EQ(Steel3D_HeightOfObject(c.id, height), c.result);
        EXPECT_NEAR(height, c.height, 1e-9);
    }
}

}  // namespace
}  // namespace steel3d::test
