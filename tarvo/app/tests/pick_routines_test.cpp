// The shared picks driven through the input queue: program objects in the three modes with kind
// filters, callbacks, 3D view blocks, Enter and Escape; segments of lines and polylines, closed
// ones wrapping round, and the vertex segments of heavy polylines; the route height pick with and
// without the route-edit engine's pick; invisible copies of picked edges.
#include "tarvo/common/routines/pick_routines.h"

#include "route_drawing_fixture.h"
#include "tarvo/common/routines/route_height_pick.h"

#include "host/db/block_record.h"
#include "host/db/symbol_table.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/open.h"
#include "host/editor/redraw.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <functional>
#include <numbers>
#include <optional>
#include <memory>
#include <variant>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Each test gets its own drawing with two kinds of linked piece, one part without a link record
// and one block reference. They lie at y = 0, 500, 900, 1500 and 2000, so no two share a place.
class PickRoutinesTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because builder and Db() are used straight after it.
        RouteDrawingTest::SetUp();
        // The last argument is the kind that the filter compares: with {3} as filter, this pipe of
        // kind 1 is passed over and the two wires of kind 3 are taken.
        pipe = builder->Piece(L"RT-P", {0, 0, 0}, {100, 0, 0}, 1);
        wire1 = builder->Piece(L"RT-W1", {0, 500, 0}, {100, 500, 0}, 3);
        wire2 = builder->Piece(L"RT-W2", {0, 900, 0}, {100, 900, 0}, 3);
        plain = builder->PartAt(L"KK-X", {0, 1500, 0}, {{0, 1500, 0}}, std::nullopt);
        // The block's name ends in the handle of wire2, and that is what ties the view to its plan
        // object. wire2 must therefore exist before the name is built; the block itself can stay
        // empty.
        const std::wstring name = L"_KX_3D" + wire2.GetHandle().ToText();
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = table->Add(std::make_unique<host::BlockRecord>(name)).value();
        }
        view = Append(std::make_unique<host::BlockReference>(Point3d{0, 2000, 0}, block));
    }
    // The drawing takes over the entity and the test keeps only its id, so vertices and the closed
    // flag are set before the call.
    host::ObjectId Append(std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space->AppendEntity(std::move(entity)).value();
    }
    // This only queues the answer. The routine under test takes it when it prompts, so every pick
    // must be pushed before the routine is called.
    static void Pick(host::ObjectId id)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }
    static void PickAt(Point3d p) { host::InputQueue::Get().Push(host::PickAtPoint{p}); }
    // Taken before and after a call, this count shows whether the call added an entity or left the
    // drawing as it was.
    std::size_t ModelSpaceCount()
    {
        return host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId())->EntityIds().size();
    }

    host::ObjectId pipe, wire1, wire2, plain, view;
};

// Refuses the object data points at; accepts everything else, the null object included.
int RefuseOne(host::ObjectId object, const host::Point3d&, void* data)
{
    // The pointer is followed without a null check, so whoever passes this callback must also pass
    // the address of a live id.
    return object == *static_cast<host::ObjectId*>(data) ? 1 : 0;
}

TEST_F(PickRoutinesTest, LinkedObjectsEndByModeEnterAndEscape)
{
    // Empty tags that give the two keys types of their own, so that a list of steps can mix them
    // with picks.
    struct Enter {};
    struct Escape {};
    using Step = std::variant<host::ObjectId*, Enter, Escape>;
    // Objects are held as pointers to the fixture's members. In the picked list a null pointer
    // stands for the null object id, which the callback case expects as its second entry.
    struct Case {
        const char* name;
        std::vector<int> kinds;
        int mode;
        bool unhighlight;
        int wanted;
        bool withCallback;
        std::vector<Step> steps;
        host::Status status;
        std::vector<host::ObjectId*> picked;
        std::vector<host::ObjectId*> highlighted;
    };
    // With mode 0 and two wanted, wire1 is taken, the first Enter is passed over, wire2 fills the
    // list and the second Enter ends the prompt. With one wanted, wire1 fills the list, wire2 goes
    // beyond it, and the list starts again holding wire2 alone. Mode 1 needs no Enter, as the full
    // list ends it.
    const Case cases[] = {
        {"mode 2 ends on Enter with however many were picked", {}, 2, false, 3, false,
         {&wire1, &wire2, Enter{}}, host::Status::Normal, {&wire1, &wire2}, {}},
        {"mode 0 goes on past Enter until the list is full", {}, 0, false, 2, false,
         {&wire1, Enter{}, &wire2, Enter{}}, host::Status::Normal, {&wire1, &wire2}, {}},
        {"mode 1 ends on the full list, left highlighted", {}, 1, false, 2, false,
         {&wire1, &pipe}, host::Status::Normal, {&wire1, &pipe}, {&wire1, &pipe}},
        {"mode 1 with the unhighlight flag", {}, 1, true, 2, false, {&wire1, &pipe},
         host::Status::Normal, {&wire1, &pipe}, {}},
        {"a pick beyond the wanted count starts the list again", {}, 0, false, 1, false,
         {&wire1, &wire2, Enter{}}, host::Status::Normal, {&wire2}, {}},
        {"other kinds and objects without a record are ignored", {3}, 1, false, 1, false,
         {&pipe, &plain, &wire1}, host::Status::Normal, {&wire1}, {&wire1}},
        {"a 3D view block stands for its plan object", {3}, 1, false, 1, false, {&view},
         host::Status::Normal, {&wire2}, {&wire2}},
        {"the callback refuses an object", {}, 1, false, 1, true, {&wire1, &wire2},
         host::Status::Normal, {&wire2}, {&wire2}},
        {"Enter short of the count: the callback takes the null object", {}, 1, false, 2, true,
         {&wire2, Enter{}}, host::Status::Normal, {&wire2, nullptr}, {}},
        {"Enter short of the count without a callback asks again", {}, 1, false, 2, false,
         {&wire2, Enter{}}, host::Status::Cancel, {&wire2}, {}},
        {"Escape leaves nothing highlighted", {}, 0, false, 3, false, {&wire1, Escape{}},
         host::Status::Cancel, {&wire1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Input left by one case must not answer the next. One case also depends on the queue
        // running dry: after its unanswered Enter the prompt finds nothing more and returns
        // Cancel.
        host::InputQueue::Get().Clear();
        for (const Step& step : c.steps) {
            if (const auto* object = std::get_if<host::ObjectId*>(&step))
                Pick(**object);
            else if (std::holds_alternative<Enter>(step))
                host::InputQueue::Get().Push(host::EnterKey{});
            else
                host::InputQueue::Get().Push(host::EscapeKey{});
        }
        host::ObjectIdList ids;
        std::vector<Point3d> points;
        // The address of this id goes in with every case, but it matters only where the callback
        // is passed as well.
        host::ObjectId refused = wire1;
        EXPECT_EQ(KxceComn_PickLinkedObjects(L"\nPick: ", ids, c.kinds, c.mode, c.unhighlight,
                                             c.wanted, c.withCallback ? RefuseOne : nullptr,
                                             &refused, &points),
                  c.status);
        host::ObjectIdList expected;
        for (host::ObjectId* id : c.picked)
            expected.push_back(id != nullptr ? *id : host::ObjectId{});
        EXPECT_EQ(ids, expected);
        // Points run parallel to the ids, also for an entry that is the null object: wire2
        // followed by Enter under the callback must give two ids and two points.
        EXPECT_EQ(points.size(), ids.size());
        host::ObjectIdList lit = host::HighlightedEntities();
        host::ObjectIdList wantLit;
        for (host::ObjectId* id : c.highlighted)
            wantLit.push_back(*id);
        // Both lists are sorted because only the set of highlighted objects matters, not the order
        // in which the host reports them.
        std::sort(lit.begin(), lit.end());
        std::sort(wantLit.begin(), wantLit.end());
        EXPECT_EQ(lit, wantLit);
        // Highlighting outlasts the call that set it. Without this, the wire and pipe left lit by
        // one mode 1 case would show up in the next case, which expects none.
        for (const host::ObjectId id : lit)
            (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Unhighlight));
    }
}

TEST_F(PickRoutinesTest, LineSegmentsOfLinesAndPolylines)
{
    auto square = std::make_unique<host::Polyline>();
    // The corners run counterclockwise as vertices 0 to 3. Closing the polyline adds the segment
    // from (0, 100) back to (0, 0), which has no end vertex of its own after vertex 3.
    for (const host::Point2d p : {host::Point2d{0, 0}, {100, 0}, {100, 100}, {0, 100}})
        ASSERT_EQ(square->AddVertexAt(square->NumVerts(), p), host::Status::Ok);
    ASSERT_EQ(square->SetClosed(true), host::Status::Ok);
    const host::ObjectId squareId = Append(std::move(square));
    const host::ObjectId circle = Append(std::make_unique<host::Circle>(
        Point3d{500, 500, 0}, host::Vector3d{0, 0, 1}, 20.0));
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(Point3d{300, 0, 0}, Point3d{300, 80, 0}));
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-L";
    spec.codeLayerLines = {{L"0", {50, 0, 0}}};
    spec.at = {1000, 0, 0};
    // The quarter turn takes the block's line end (50, 0, 0) to (0, 50, 0), and the insertion
    // point moves it to (1000, 50, 0). A result in block coordinates, or one that is only shifted,
    // would therefore fail.
    spec.rotationDeg = 90;
    const host::ObjectId reference = builder->Place(spec);
    host::ObjectId inner;
    {
        auto ref = host::OpenForRead<host::BlockReference>(reference);
        auto block = host::OpenForRead<host::BlockRecord>(ref->BlockRecordId());
        // The block may hold other members, so the line is found by type: opening anything else as
        // a line gives a false result.
        for (const host::ObjectId id : block->EntityIds())
            if (host::OpenForRead<host::Line>(id))
                inner = id;
    }
    ASSERT_FALSE(inner.IsNull());

    struct Case {
        const char* name;
        // The input is a function because the queue is cleared at the start of each case. Picks
        // pushed while the table is being built would be lost.
        std::function<void()> input;
        host::ObjectId picked;
        Point3d start, end;
    };
    const Case cases[] = {
        {"the last segment of a closed polyline wraps to vertex 0",
         [] { PickAt({0, 50, 0}); }, squareId, {0, 100, 0}, {0, 0, 0}},
        {"the first segment", [] { PickAt({50, 0, 0}); }, squareId, {0, 0, 0}, {100, 0, 0}},
        {"a middle segment", [] { PickAt({100, 40, 0}); }, squareId, {100, 0, 0}, {100, 100, 0}},
        {"a circle is asked again, then a line", [&] { Pick(circle); Pick(line); }, line,
         {300, 0, 0}, {300, 80, 0}},
        {"a line in a block through the nesting transform",
         [&] {
             // The handles go from the outer reference to the inner entity. The id expected back
             // is that of the inner line, while its ends come back in drawing coordinates.
             host::InputQueue::Get().Push(host::PickByHandle{
                 {reference.GetHandle().ToText(), inner.GetHandle().ToText()}});
         },
         inner, {1000, 0, 0}, {1000, 50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::InputQueue::Get().Clear();
        c.input();
        // No expected end has -7 as a coordinate, so an output that was never written cannot pass
        // for a result.
        Point3d start{-7, -7, -7};
        Point3d end{-7, -7, -7};
        host::ObjectId picked;
        EXPECT_EQ(KxceComn_PickLineSegment(start, end, &picked), host::Status::Normal);
        EXPECT_EQ(picked, c.picked);
        EXPECT_TRUE(start.IsEqualTo(c.start)) << start.x << "," << start.y;
        EXPECT_TRUE(end.IsEqualTo(c.end)) << end.x << "," << end.y;
    }
    // An empty queue counts as a cancel, and the call must also accept a null pointer for the
    // picked object.
    host::InputQueue::Get().Clear();
    Point3d start;
    Point3d end;
    EXPECT_EQ(KxceComn_PickLineSegment(start, end, nullptr), host::Status::Cancel);
}

TEST_F(PickRoutinesTest, AnArcSegmentIsRefusedWithAMessage)
{
    auto bent = std::make_unique<host::Polyline>();
    // A positive bulge turns counterclockwise from (0, 0) to (100, 0), so the half circle of
    // radius 50 hangs below the chord and passes through (50, -50), the point picked below.
    ASSERT_EQ(bent->AddVertexAt(0, {0, 0}, 1.0), host::Status::Ok);  // a half circle
    ASSERT_EQ(bent->AddVertexAt(1, {100, 0}), host::Status::Ok);
    ASSERT_EQ(bent->AddVertexAt(2, {200, 0}), host::Status::Ok);
    const host::ObjectId id = Append(std::move(bent));
    const Point3d untouched{-7, -7, -7};
    Point3d start = untouched;
    Point3d end = untouched;
    // The transcript is emptied first so that the message found afterwards can only come from this
    // call.
    host::Transcript::Get().Clear();
    EXPECT_EQ(KxceComn_GetPickedSegment(id, {50, -50, 0}, host::Matrix3d::Identity(), start, end),
              -1);
    EXPECT_NE(host::Transcript::Get().Text().find(L"ﾎﾟﾘﾗｲﾝはﾗｲﾝｾｸﾞﾒﾝﾄ以外は対応していません。"),
              std::wstring::npos);
    EXPECT_TRUE(start.IsEqualTo(untouched));
    // The point lies one unit off the straight segment and is still matched to it. Both outputs
    // hold -7 until this call, so the values checked next are its own.
    EXPECT_EQ(KxceComn_GetPickedSegment(id, {150, 1, 0}, host::Matrix3d::Identity(), start, end),
              0);
    EXPECT_TRUE(start.IsEqualTo({100, 0, 0}));
    EXPECT_TRUE(end.IsEqualTo({200, 0, 0}));
}

TEST_F(PickRoutinesTest, VertexSegmentsSkipControlVerticesAndCloseRound)
{
    const host::ObjectId closed2d = Append(std::make_unique<host::Polyline2d>(
        std::vector<Point3d>{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, std::vector<double>{},
        true));
    // The polyline starts with one vertex and gets the others one by one, because each appended
    // vertex can state its kind. Vertex numbers count the control vertex too: 0 and 2 are simple,
    // 1 is control.
    auto framed = std::make_unique<host::Polyline3d>(std::vector<Point3d>{{0, 0, 0}}, false);
    ASSERT_EQ(framed->AppendVertex({{50, 50, 10}, host::Vertex3dKind::Control, {}}), host::Status::Ok);
    ASSERT_EQ(framed->AppendVertex({{100, 0, 20}, host::Vertex3dKind::Simple, {}}), host::Status::Ok);
    const host::ObjectId open3d = Append(std::move(framed));
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(Point3d{0, 0, 0}, Point3d{1, 0, 0}));
    const Point3d untouched{-7, -7, -7};
    struct Case {
        const char* name;
        host::ObjectId polyline;
        int vertex;
        int result;
        Point3d point, next;
    };
    const Case cases[] = {
        {"a closed polyline's last vertex is followed by its first", closed2d, 2, 0,
         {100, 100, 0}, {0, 0, 0}},
        {"the first vertex and the second", closed2d, 0, 0, {0, 0, 0}, {100, 0, 0}},
        {"no such vertex", closed2d, 3, -1, untouched, untouched},
        {"a control vertex is skipped over", open3d, 0, 0, {0, 0, 0}, {100, 0, 20}},
        {"a control vertex itself is not found", open3d, 1, -1, untouched, untouched},
        {"an open polyline's last vertex has no next", open3d, 2, -1, untouched, untouched},
        {"a line is no 2D or 3D polyline", line, 0, -1, untouched, untouched},
    };
    // On -1 neither output may change. That includes the last vertex of the open polyline, where
    // the vertex itself exists but its position must not be handed back without a next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Point3d point = untouched;
        Point3d next = untouched;
        EXPECT_EQ(KxceComn_GetVertexSegment(c.polyline, c.vertex, point, next), c.result);
        EXPECT_TRUE(point.IsEqualTo(c.point));
        EXPECT_TRUE(next.IsEqualTo(c.next));
    }
}

// The route-edit engine's pick as the tests script it: the next answer, or a cancel.
struct ScriptedHeightPick {
    std::optional<double> height;
    host::ObjectId object;
};
// The registered pick is a plain function with no data argument, so the script has to reach it
// through this one shared object.
ScriptedHeightPick& NextHeightPick()
{
    static ScriptedHeightPick next;
    return next;
}
bool ScriptedPick(double& height, host::ObjectId* object)
{
    // A cancel returns before either output is written, which lets the test see that the callers
    // leave their own outputs alone too.
    if (!NextHeightPick().height)
        return false;
    height = *NextHeightPick().height;
    if (object != nullptr)
        *object = NextHeightPick().object;
    return true;
}

TEST_F(PickRoutinesTest, HeightPicksForwardToTheRouteEditPick)
{
    // The first case scripts a height although nothing is registered, so a result of -7 shows that
    // the script was not consulted.
    struct Case {
        const char* what;
        bool registered;
        std::optional<double> picked;
        bool result;
        double height;
        int wholeHeight;
    };
    const Case cases[] = {
        {"no route-edit pick: as cancelled, nothing changes", false, 2500.7, false, -7, -7},
        {"a picked height", true, 2500.7, true, 2500.7, 2500},
        {"a negative height is cut towards zero", true, -2.7, true, -2.7, -2},
        {"cancelled", true, std::nullopt, false, -7, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The registration outlasts a single case, so each case sets it anew, with null meaning
        // that no pick is registered.
        routeedit::RegisterRouteHeightPick(c.registered ? &ScriptedPick : nullptr);
        // Reading the script does not use it up, so this one answer serves all three calls below.
        NextHeightPick() = {c.picked, pipe};
        double height = -7;
        host::ObjectId object;
        EXPECT_EQ(KxceComn_PickHeight(height, &object), c.result);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(object, c.result ? pipe : host::ObjectId{});
        // The whole-number form drops the fraction: 2500.7 gives 2500, and -2.7 gives -2 where
        // rounding down would give -3.
        int whole = -7;
        host::ObjectId wholeObject;
        EXPECT_EQ(KxceComn_PickHeightInt(whole, &wholeObject), c.result);
        EXPECT_EQ(whole, c.wholeHeight);
        EXPECT_EQ(wholeObject, c.result ? pipe : host::ObjectId{});
        EXPECT_EQ(KxceComn_PickHeight(height, nullptr), c.result) << "the object may be absent";
    }
}

TEST_F(PickRoutinesTest, PickedEdgesBecomeInvisibleCopiesOnLayerZero)
{
    auto square = std::make_unique<host::Polyline>();
    // The shapes of this test are spaced widely along x so that each picked point meets just one
    // of them.
    for (const host::Point2d p :
         {host::Point2d{3000, 3000}, {3100, 3000}, {3100, 3100}, {3000, 3100}})
        ASSERT_EQ(square->AddVertexAt(square->NumVerts(), p), host::Status::Ok);
    ASSERT_EQ(square->SetClosed(true), host::Status::Ok);
    (void)Append(std::move(square));
    auto bent = std::make_unique<host::Polyline>();
    // As the bulge is positive, the half circle dips to (5050, 2950), which is the point the
    // refused case picks.
    ASSERT_EQ(bent->AddVertexAt(0, {5000, 3000}, 1.0), host::Status::Ok);  // a half circle
    ASSERT_EQ(bent->AddVertexAt(1, {5100, 3000}), host::Status::Ok);
    (void)Append(std::move(bent));
    (void)Append(std::make_unique<host::Circle>(Point3d{3500, 3000, 0}, host::Vector3d{0, 0, 1},
                                                20.0));
    (void)Append(std::make_unique<host::Arc>(Point3d{4000, 3000, 0}, host::Vector3d{0, 0, 1}, 30.0,
                                             0.0, std::numbers::pi));
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-L";
    spec.codeLayerLines = {{L"0", {50, 0, 0}}};
    spec.at = {1000, 3000, 0};
    spec.rotationDeg = 90;
    spec.layer = L"0";
    (void)builder->Place(spec);

    struct Case {
        const char* what;
        Point3d pick;
        int result;
        // Cases that must fail leave this empty. The loop moves on before calling it, since
        // calling an empty function would throw.
        std::function<void(const host::Entity&)> check;
    };
    // The returned check runs long after this call has ended, so it holds its own copies of both
    // points. Their order counts: a copy with start and end swapped fails.
    const auto lineFrom = [](Point3d a, Point3d b) {
        return [a, b](const host::Entity& e) {
            const auto* line = host::Cast<host::Line>(&e);
            ASSERT_NE(line, nullptr);
            EXPECT_TRUE(line->Start().IsEqualTo(a)) << line->Start().x << "," << line->Start().y;
            EXPECT_TRUE(line->End().IsEqualTo(b)) << line->End().x << "," << line->End().y;
        };
    };
    // The points lie on the edges themselves: (3000, 3050) halfway along the closing segment,
    // (3520, 3000) at radius 20 from the circle's centre, and (4000, 3030) at the top of the arc
    // of radius 30.
    const Case cases[] = {
        {"the closing segment of a polyline", {3000, 3050, 0}, 0,
         lineFrom({3000, 3100, 0}, {3000, 3000, 0})},
        {"a line inside a turned block", {1000, 3025, 0}, 0,
         lineFrom({1000, 3000, 0}, {1000, 3050, 0})},
        {"a circle", {3520, 3000, 0}, 0,
         [](const host::Entity& e) {
             const auto* circle = host::Cast<host::Circle>(&e);
             ASSERT_NE(circle, nullptr);
             EXPECT_TRUE(circle->Center().IsEqualTo({3500, 3000, 0}));
             EXPECT_DOUBLE_EQ(circle->Radius(), 20.0);
         }},
        {"an arc", {4000, 3030, 0}, 0,
         [](const host::Entity& e) {
             const auto* arc = host::Cast<host::Arc>(&e);
             ASSERT_NE(arc, nullptr);
             EXPECT_TRUE(arc->Center().IsEqualTo({4000, 3000, 0}));
             EXPECT_DOUBLE_EQ(arc->Radius(), 30.0);
         }},
        {"an arc segment of a polyline", {5050, 2950, 0}, -1, nullptr},
        {"nothing there", {9000, 9000, 0}, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies made by earlier cases stay in the drawing, so the count is taken afresh for each
        // case.
        const std::size_t before = ModelSpaceCount();
        host::ObjectId id;
        EXPECT_EQ(KxceComn_CopyPickedEdge(c.pick, id), c.result);
        EXPECT_EQ(ModelSpaceCount(), before + (c.result == 0 ? 1 : 0));
        if (c.result != 0) {
            // A refused pick must leave the id null, and the count above must show that no
            // half-made copy stayed behind.
            EXPECT_TRUE(id.IsNull());
            continue;
        }
        auto copy = host::OpenForRead<host::Entity>(id);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->Layer(), L"0");
        EXPECT_FALSE(copy->IsVisible());
        // The copy belongs to model space even when the picked edge is a line inside a block.
        EXPECT_EQ(copy->BlockId(), Db().ModelSpaceId());
        c.check(*copy);
    }
}

}  // namespace
}  // namespace tarvo::testing
