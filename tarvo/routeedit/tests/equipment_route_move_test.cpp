// The equipment move along a route, KX_KIKI_CIRCUMFERENCE, over small pipe drawings: the piece
// along the move is stretched and its far end stays, a piece across it moves whole with the
// symbols beyond it, stacked symbols both move, a direction of 359.6 degrees counts as 0, and
// every refusal leaves the drawing as it was.
#include "tarvo/routeedit/rework/equipment_route_move.h"
#include "tarvo/routeedit/rework/equipment_route_move_set.h"

#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"
#include "tarvo/duct/core/route_edit_state.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/selection_filter.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using pipe::testing::PipeRouteBuilder;

constexpr double kNear = 1e-6;

class EquipmentRouteMoveTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("");
        pipes = std::make_unique<PipeRouteBuilder>(Db());
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        routeedit::ResetEquipmentRouteMove();
        pipes.reset();
        RouteDrawingTest::TearDown();
    }

    // Equipment at `at` with its connection points (block coordinates); a line in its block from
    // its origin to (-200, -200) that the picks hit at (-100, -100) from it.
    host::ObjectId Equipment(const std::vector<Point3d>& ports, Point3d at = {})
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-PUMP";
        spec.connectMarks = ports;
        spec.codeLayerLines = {{L"0", {-200, -200, 0}}};
        spec.linkKind = 1;
        spec.at = at;
        return Keep(builder->Place(spec));
    }
    host::ObjectId Pipe(Point3d a, Point3d b)
    {
        const std::wstring length = std::to_wstring(std::lround(a.DistanceTo(b)));
        return Keep(pipes->PieceWith(a, b, L"RT-001", {{L"S401", L"1000"}, {L"S304", length}}));
    }
    host::ObjectId Keep(host::ObjectId id)
    {
        members.push_back(id);
        return id;
    }
    void GroupAll() { (void)builder->Group(L"*", members); }

    // The picks and points of one run: the equipment, the direction route at the point, and the
    // base and target points.
    static void Queue(Point3d directionPick, Point3d base, Point3d target)
    {
        auto& queue = host::InputQueue::Get();
        queue.Push(host::PickAtPoint{{-100, -100, 0}, 1.0});
        queue.Push(host::PickAtPoint{directionPick, 1.0});
        queue.Push(host::PickAtPoint{base, 1.0});
        queue.Push(host::PickAtPoint{target, 1.0});
    }
    static std::vector<Point3d> Ends(host::ObjectId piece) { return ConnectPointsOf(piece); }
    static void ExpectAt(const Point3d& got, const Point3d& want, const char* what)
    {
        EXPECT_NEAR(got.x, want.x, kNear) << what;
        EXPECT_NEAR(got.y, want.y, kNear) << what;
    }
    static void ExpectEnds(host::ObjectId piece, Point3d a, Point3d b, const char* what)
    {
        const std::vector<Point3d> ends = Ends(piece);
        ASSERT_GE(ends.size(), 2u) << what;
        ExpectAt(ends[0], a, what);
        ExpectAt(ends[1], b, what);
    }

    // What the drawing holds of every member: its position, connection points and block.
    struct Picture {
        std::vector<Point3d> points;
        std::vector<host::ObjectId> blocks;
        bool operator==(const Picture& other) const
        {
            if (blocks != other.blocks || points.size() != other.points.size())
                return false;
            for (std::size_t i = 0; i < points.size(); ++i)
                if (points[i].DistanceTo(other.points[i]) > kNear)
                    return false;
            return true;
        }
    };
    Picture Take() const
    {
        Picture picture;
        for (const host::ObjectId member : members) {
            picture.points.push_back(InsertionPointOf(member));
            for (const Point3d& p : ConnectPointsOf(member))
                picture.points.push_back(p);
            if (auto reference = host::OpenForRead<host::BlockReference>(member))
                picture.blocks.push_back(reference->ReferencedBlockId());
        }
        return picture;
    }
    static int Boxes(const wchar_t* text)
    {
        int count = 0;
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            if (box.text.find(text) != std::wstring::npos)
                ++count;
        return count;
    }
    static bool Printed(const wchar_t* text)
    {
        return host::Transcript::Get().Text().find(text) != std::wstring::npos;
    }

    std::unique_ptr<PipeRouteBuilder> pipes;
    host::ObjectIdList members;
};

TEST_F(EquipmentRouteMoveTest, WholeDegreesRoundHalfUpIntoOneTurn)
{
    EXPECT_EQ(routeedit::WholeDegrees(359.6), 0);
    EXPECT_EQ(routeedit::WholeDegrees(359.4), 359);
    EXPECT_EQ(routeedit::WholeDegrees(-0.5), 0);
    EXPECT_EQ(routeedit::WholeDegrees(-1.0), 359);
    EXPECT_EQ(routeedit::WholeDegrees(720.5), 1);
    EXPECT_TRUE(routeedit::RunsAlongMove(180.0, 359.6));
    EXPECT_TRUE(routeedit::RunsAlongMove(0.2, 180.0));
    EXPECT_FALSE(routeedit::RunsAlongMove(180.0, 359.4));
    EXPECT_FALSE(routeedit::RunsAlongMove(90.0, 0.0));
}

// The piece at the equipment runs along the move: its near end follows the equipment, its far end
// stays, its length is written again. The move keeps only the part of the target along the
// direction.
TEST_F(EquipmentRouteMoveTest, APieceAlongTheMoveIsStretchedAndItsFarEndStays)
{
    const host::ObjectId pump = Equipment({{0, 0, 0}});
    const host::ObjectId piece = Pipe({0, 0, 0}, {1000, 0, 0});
    GroupAll();
    Queue({500, 0, 0}, {0, 0, 0}, {300, 80, 0});
    routeedit::EquipmentRouteMoveCommand();
    ExpectAt(InsertionPointOf(pump), {300, 0, 0}, "the equipment, along the move only");
    ExpectEnds(piece, {300, 0, 0}, {1000, 0, 0}, "stretched");
    EXPECT_EQ(pipe::PartAttribute(piece, L"S304"), L"700");
    EXPECT_FALSE(routeedit::RouteEditStateValue().routeMoveActive);
}

// A target across the move leaves the equipment where it is; the piece keeps its ends.
TEST_F(EquipmentRouteMoveTest, ATargetAcrossTheMoveLeavesTheEquipmentWhereItIs)
{
    const host::ObjectId pump = Equipment({{0, 0, 0}});
    const host::ObjectId piece = Pipe({0, 0, 0}, {1000, 0, 0});
    GroupAll();
    Queue({500, 0, 0}, {0, 0, 0}, {0, 500, 0});
    routeedit::EquipmentRouteMoveCommand();
    ExpectAt(InsertionPointOf(pump), {0, 0, 0}, "the equipment");
    ExpectEnds(piece, {0, 0, 0}, {1000, 0, 0}, "rebuilt where it was");
    EXPECT_EQ(pipe::PartAttribute(piece, L"S304"), L"1000");
}

// A piece across the move moves whole; the elbow at its far end moves with it and the piece
// beyond the elbow, along the move, is stretched from it.
TEST_F(EquipmentRouteMoveTest, APieceAcrossTheMoveMovesWholeWithTheSymbolBeyondIt)
{
    const host::ObjectId pump = Equipment({{0, 0, 0}});
    const host::ObjectId up = Pipe({0, 0, 0}, {0, 950, 0});
    const host::ObjectId elbow = Keep(pipes->Elbow({0, 1000, 0}, {{0, 950, 0}, {50, 1000, 0}}));
    const host::ObjectId along = Pipe({50, 1000, 0}, {1000, 1000, 0});
    GroupAll();
    Queue({500, 1000, 0}, {0, 0, 0}, {300, 0, 0});
    routeedit::EquipmentRouteMoveCommand();
    ExpectAt(InsertionPointOf(pump), {300, 0, 0}, "equipment");
    ExpectEnds(up, {300, 0, 0}, {300, 950, 0}, "moved whole");
    ExpectAt(InsertionPointOf(elbow), {300, 1000, 0}, "elbow");
    ExpectEnds(along, {350, 1000, 0}, {1000, 1000, 0}, "stretched beyond the elbow");
    EXPECT_EQ(pipe::PartAttribute(along, L"S304"), L"700") << "from the elbow's corner";
}

TEST_F(EquipmentRouteMoveTest, APieceAcrossWithoutASymbolMovesAloneAndWhatIsBeyondStays)
{
    (void)Equipment({{0, 0, 0}});
    const host::ObjectId up = Pipe({0, 0, 0}, {0, 950, 0});
    const host::ObjectId beyond = Pipe({0, 950, 0}, {0, 1500, 0});
    const host::ObjectId direction = Pipe({3000, 0, 0}, {4000, 0, 0});
    GroupAll();
    Queue({3500, 0, 0}, {0, 0, 0}, {-250, 0, 0});
    routeedit::EquipmentRouteMoveCommand();
    ExpectEnds(up, {-250, 0, 0}, {-250, 950, 0}, "moved whole");
    ExpectEnds(beyond, {0, 950, 0}, {0, 1500, 0}, "not reached");
    ExpectEnds(direction, {3000, 0, 0}, {4000, 0, 0}, "the direction route");
}

TEST_F(EquipmentRouteMoveTest, StackedSymbolsBothMove)
{
    (void)Equipment({{0, 0, 0}});
    (void)Pipe({0, 0, 0}, {0, 950, 0});
    const host::ObjectId elbow = Keep(pipes->Elbow({0, 1000, 0}, {{0, 950, 0}, {50, 1000, 0}}));
    const host::ObjectId stacked = Keep(pipes->Special({0, 1000.05, 0}, {{0, 1000.05, 0}}));
    const host::ObjectId along = Pipe({50, 1000, 0}, {1000, 1000, 0});
    GroupAll();
    Queue({500, 1000, 0}, {0, 0, 0}, {300, 0, 0});
    routeedit::EquipmentRouteMoveCommand();
    ExpectAt(InsertionPointOf(elbow), {300, 1000, 0}, "elbow");
    ExpectAt(InsertionPointOf(stacked), {300, 1000.05, 0}, "the symbol stacked on it");
    ExpectEnds(along, {350, 1000, 0}, {1000, 1000, 0}, "stretched");
}

// A direction route at 359.6 degrees counts as 0: the piece at 180 degrees runs along the move
// and is stretched. At 359.4 degrees it runs across and moves whole.
TEST_F(EquipmentRouteMoveTest, ADirectionOf359Point6CountsAsZero)
{
    struct Case {
        double directionDeg;
        bool stretched;
    };
    for (const Case c : {Case{359.6, true}, Case{359.4, false}}) {
        SCOPED_TRACE(c.directionDeg);
        members.clear();
        const host::ObjectId pump = Equipment({{0, 0, 0}});
        const host::ObjectId piece = Pipe({0, 0, 0}, {-1000, 0, 0});
        const double rad = c.directionDeg * 3.14159265358979323846 / 180.0;
        const host::ObjectId direction =
            Pipe({0, -3000, 0}, {1000 * std::cos(rad), -3000 + 1000 * std::sin(rad), 0});
        GroupAll();
        Queue({500 * std::cos(rad), -3000 + 500 * std::sin(rad), 0}, {0, 0, 0}, {300, 0, 0});
        routeedit::EquipmentRouteMoveCommand();
        const Point3d moved = InsertionPointOf(pump);
        EXPECT_NEAR(moved.DistanceTo({0, 0, 0}), 300 * std::cos(rad), 1e-6)
            << "along the direction";
        const std::vector<Point3d> ends = Ends(piece);
        ASSERT_GE(ends.size(), 2u);
        ExpectAt(ends[0], moved, "the near end on the equipment");
        if (c.stretched)
            ExpectAt(ends[1], {-1000, 0, 0}, "the far end stays");
        else
            ExpectAt(ends[1], {-1000 + moved.x, moved.y, 0}, "moved whole");
        // The next case's run is drawn on its own: this one goes out of the way.
        for (const host::ObjectId member : {pump, piece, direction})
            if (auto entity = host::OpenForWrite<host::Entity>(member))
                (void)entity->Erase();
    }
}

// The refusals at a symbol: a piece beyond it across the move, or two pieces beyond it along the
// move. Nothing moves.
TEST_F(EquipmentRouteMoveTest, ARefusedStretchLeavesTheDrawingAsItWas)
{
    struct Case {
        const char* what;
        Point3d thirdPort;
        Point3d thirdEnd;
        const wchar_t* message;
    };
    const Case cases[] = {
        {"a piece across beyond the tee",
         {0, 1050, 0},
         {0, 2000, 0},
         L"伸縮経路に角度の異なる経路あります。"},
        {"two pieces along beyond the tee",
         {-50, 1000, 0},
         {-1000, 1000, 0},
         L"伸縮経路が同じ部品に複数繋がっています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        members.clear();
        host::Transcript::Get().Clear();
        (void)Equipment({{0, 0, 0}});
        (void)Pipe({0, 0, 0}, {0, 950, 0});
        (void)Keep(pipes->Tee({0, 1000, 0}, {{0, 950, 0}, {50, 1000, 0}, c.thirdPort}));
        (void)Pipe({50, 1000, 0}, {1000, 1000, 0});
        (void)Pipe(c.thirdPort, c.thirdEnd);
        GroupAll();
        const Picture before = Take();
        Queue({500, 1000, 0}, {0, 0, 0}, {300, 0, 0});
        routeedit::EquipmentRouteMoveCommand();
        EXPECT_TRUE(Printed(c.message));
        EXPECT_EQ(Take(), before);
        for (const host::ObjectId member : members)
            if (auto entity = host::OpenForWrite<host::Entity>(member))
                (void)entity->Erase();
    }
}

// The picks' refusals: each message, and nothing moved.
TEST_F(EquipmentRouteMoveTest, RefusedPicksLeaveTheDrawingAsItWas)
{
    (void)Equipment({{0, 0, 0}});
    (void)Pipe({0, 0, 0}, {1000, 0, 0});
    GroupAll();
    kxcomn_test::PartSpec none;
    none.name = L"RT-NONE";
    none.codeLayerLines = {{L"0", {200, 0, 0}}};
    none.at = {0, 2000, 0};
    none.linkKind = 1;
    (void)Keep(builder->Place(none));
    const Picture before = Take();
    auto& queue = host::InputQueue::Get();
    const host::PickAtPoint onPump{{-100, -100, 0}, 1.0};
    // A route piece where the equipment was asked for, then Esc.
    queue.Push(host::PickAtPoint{{500, 0, 0}, 1.0});
    queue.Push(host::EscapeKey{});
    routeedit::EquipmentRouteMoveCommand();
    EXPECT_EQ(Boxes(L"機器をﾛｹｰﾄしてください。"), 1);
    // The equipment where the direction route was asked for, then Esc.
    queue.Push(onPump);
    queue.Push(onPump);
    queue.Push(host::EscapeKey{});
    routeedit::EquipmentRouteMoveCommand();
    EXPECT_EQ(Boxes(L"経路をﾛｹｰﾄしてください。"), 1);
    // A direction route without connection points.
    queue.Push(onPump);
    queue.Push(host::PickAtPoint{{100, 2000, 0}, 1.0});
    routeedit::EquipmentRouteMoveCommand();
    EXPECT_EQ(Boxes(L"移動方向が認識できません。ｺﾏﾝﾄﾞを終了します。"), 1);
    // The base point, then the target point cancelled.
    for (int answered = 0; answered < 2; ++answered) {
        queue.Push(onPump);
        queue.Push(host::PickAtPoint{{500, 0, 0}, 1.0});
        if (answered == 1)
            queue.Push(host::PickAtPoint{{0, 0, 0}, 1.0});
        queue.Push(host::EscapeKey{});
        routeedit::EquipmentRouteMoveCommand();
    }
    EXPECT_EQ(Take(), before);
    EXPECT_FALSE(routeedit::RouteEditStateValue().routeMoveActive);
}

// What a selection made while the command runs sees of the route-edit switch.
class ActiveSwitchWatch : public host::SelectionFilter {
public:
    void OnSelectionEnd(host::Status, unsigned, host::SelectionService&,
                        host::SelectionSetName) override
    {
        seen.push_back(routeedit::RouteEditStateValue().routeMoveActive);
    }
    std::vector<bool> seen;
};

// The route edit counts as active while the command runs: the extra selection typed in with "S"
// at its first pick sees the switch on; it is off again afterwards.
TEST_F(EquipmentRouteMoveTest, TheRouteEditIsActiveWhileTheCommandRuns)
{
    ActiveSwitchWatch watch;
    ASSERT_EQ(host::AddSelectionFilter(&watch), host::Status::Ok);
    auto& queue = host::InputQueue::Get();
    queue.Push(host::TypedText{L"S"});
    queue.Push(host::EnterKey{});
    queue.Push(host::EscapeKey{});
    routeedit::EquipmentRouteMoveCommand();
    (void)host::RemoveSelectionFilter(&watch);
    EXPECT_EQ(watch.seen, std::vector<bool>{true});
    EXPECT_FALSE(routeedit::RouteEditStateValue().routeMoveActive);
}

TEST_F(EquipmentRouteMoveTest, EquipmentInNoGroupIsRefused)
{
    (void)Equipment({{0, 0, 0}});
    (void)Pipe({0, 0, 0}, {1000, 0, 0});
    const Picture before = Take();
    Queue({500, 0, 0}, {0, 0, 0}, {300, 0, 0});
    routeedit::EquipmentRouteMoveCommand();
    EXPECT_EQ(Boxes(L"機器がｸﾞﾙｰﾌﾟに所属していません。ｺﾏﾝﾄﾞを終了します。"), 1);
    EXPECT_EQ(Take(), before);
}

// Equipment without connection points builds no move set: nothing moves and nothing is said.
TEST_F(EquipmentRouteMoveTest, EquipmentWithoutConnectionPointsMovesNothing)
{
    const host::ObjectId pump = Equipment({});
    (void)Pipe({0, 0, 0}, {1000, 0, 0});
    GroupAll();
    routeedit::EquipmentMoveSet set;
    EXPECT_EQ(routeedit::BuildEquipmentMoveSet(pump, {}, set), -1);
    EXPECT_TRUE(set.pieces.empty());
    const Picture before = Take();
    Queue({500, 0, 0}, {0, 0, 0}, {300, 0, 0});
    routeedit::EquipmentRouteMoveCommand();
    EXPECT_EQ(Take(), before);
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

}  // namespace
}  // namespace tarvo::testing
