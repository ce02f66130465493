// Cable-rack pieces of a lump move: a rack piece running along the move is rebuilt at each rack
// fitting that stays by the rack engine's piece builder, and of the pieces each rebuild leaves
// the one reaching the piece's end away from that fitting goes on; a piece the builder cannot
// rebuild moves as it is. Fittings at the ends of a reversed rack piece are turned, not mirrored.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "route_drawing_fixture.h"
#include "route_piece_test_reads.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/equipment/tools/routemove/lump_move_command.h"
#include "tarvo/equipment/tools/routemove/lump_route_following.h"
#include "tarvo/equipment/tools/routemove/route_piece_services.h"
#include "tarvo/rack/rack_builder.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_piece_block.h"
#include "tarvo/rack/rack_piece_rebuild.h"
#include "tarvo/rack/rack_route_mark.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/ui/input_queue.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class LumpRackFollowingTest : public RouteDrawingTest {
protected:
    static void Click(double x, double y)
    {
        host::InputQueue::Get().Push(host::MouseAction{.point = {x, y, 0}});
    }
    void TearDown() override
    {
        rack::SetRackPieceBuilder({});
        RouteDrawingTest::TearDown();
    }

    // A rack route-mark piece from a to b, width 300, drawn by the rack engine.
    host::ObjectId RackPiece(host::Point3d a, host::Point3d b)
    {
        host::BlockReference* raw = nullptr;
        EXPECT_EQ(rack::MakeRouteMarkBlock(raw), 0);
        std::unique_ptr<host::BlockReference> reference(raw);
        const host::Line axis(a, b);
        EXPECT_EQ(rack::RackCore_DrawPieceBlock(&axis, a, b, reference.get(), 300, false, L"", 0),
                  0);
        host::ObjectId id;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            id = *space->AppendEntity(std::move(reference));
        }
        (void)hostutil::WriteXDataStrings(id, kxcomn::kLinkApp, {L"4|0|01|LRDF0|||0|"});
        (void)hostutil::WriteXDataStrings(
            id, kxcomn::kAttributeApp,
            {L"S121|300|2|1|99|1|", L"S122|100|2|1|99|1|", L"S304|1000|2|1|99|1|"});
        return id;
    }
    host::ObjectId Elbow(const host::Point3d& at, const host::Point3d& up)
    {
        return builder->PartAt(L"RBL-R", at, {at, up}, 4);
    }
    static bool RunsBetween(host::ObjectId piece, const host::Point3d& a, const host::Point3d& b)
    {
        const auto ends = equipment::PartMarksOnLayer(piece, KXCONECT_LAYER);
        return ends.size() == 2 &&
               ((ends[0].DistanceTo(a) < 1e-6 && ends[1].DistanceTo(b) < 1e-6) ||
                (ends[0].DistanceTo(b) < 1e-6 && ends[1].DistanceTo(a) < 1e-6));
    }
    static host::Point3d PositionOf(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->Position() : host::Point3d(-1, -1, -1);
    }
    // The piece alone moved by (dx, 0).
    void MovePieceAlone(host::ObjectId piece, double dx)
    {
        doc->SetPickFirst({piece});
        Click(0, 0);
        Click(dx, 0);
        equipment::RunLumpMoveCommand();
    }
};

TEST_F(LumpRackFollowingTest, RackPieceBetweenTwoFixedFittingsIsRebuiltAtEachAndTheFarOneKept)
{
    rack::InstallRackPieceBuilder();
    struct Case {
        const char* name;
        bool routeMark;  // a drawn rack piece, else a plain rack route line
        double dx;
    };
    const Case cases[] = {{"drawn piece moved past the far fitting", true, 200},
                          {"drawn piece moved short of it", true, -200},
                          {"plain route line moved past the far fitting", false, 200},
                          {"plain route line moved short of it", false, -200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId piece = c.routeMark
                                         ? RackPiece({0, 0, 0}, {1000, 0, 0})
                                         : builder->Piece(L"RT-R", {0, 0, 0}, {1000, 0, 0}, 4,
                                                          {{L"S121", L"300"}, {L"S304", L"1000"}});
        const host::ObjectId near = Elbow({0, 0, 0}, {0, 300, 0});
        const host::ObjectId far = Elbow({1000, 0, 0}, {1000, 300, 0});
        const host::ObjectId group = builder->Group(L"*", {near, piece, far}, false);
        MovePieceAlone(piece, c.dx);

        EXPECT_FALSE(host::OpenForRead<host::Entity>(piece)) << "the moved piece was replaced";
        const host::ObjectIdList pieces = VisibleRoutePieces(Db());
        ASSERT_EQ(pieces.size(), 1u) << "the stub each rebuild left beyond a fitting is gone";
        EXPECT_TRUE(RunsBetween(pieces[0], {0, 0, 0}, {1000, 0, 0}))
            << "the kept piece runs from one fitting to the other";
        EXPECT_EQ(tarvo::PartNameOf(pieces[0]).starts_with(L"RTM"), c.routeMark)
            << "of the moved piece's sort";
        EXPECT_NEAR(PositionOf(near).DistanceTo({0, 0, 0}), 0, 1e-9);
        EXPECT_NEAR(PositionOf(far).DistanceTo({1000, 0, 0}), 0, 1e-9);
        CAttributeData attributes;
        EXPECT_EQ(std::wstring(attributes.GetValueAttID(pieces[0], L"S121")), L"300")
            << "with the moved piece's width";
        host::ObjectIdList members;
        (void)RootComn_GetGroupMember(group, members);
        EXPECT_NE(std::find(members.begin(), members.end(), pieces[0]), members.end())
            << "in the route group";
        for (host::ObjectId id : pieces)
            (void)RuleComn_eraseAll(id);
        (void)RuleComn_eraseAll(near);
        (void)RuleComn_eraseAll(far);
    }
}

TEST_F(LumpRackFollowingTest, RackPieceTheBuilderCannotRebuildMovesAsItIs)
{
    // No builder installed: nothing can lay the drawn piece anew.
    const host::ObjectId piece = RackPiece({0, 0, 0}, {1000, 0, 0});
    const host::ObjectId near = Elbow({0, 0, 0}, {0, 300, 0});
    const host::ObjectId far = Elbow({1000, 0, 0}, {1000, 300, 0});
    builder->Group(L"*", {near, piece, far}, false);
    MovePieceAlone(piece, 200);

    const host::ObjectIdList pieces = VisibleRoutePieces(Db());
    ASSERT_EQ(pieces.size(), 1u) << "no copy is left behind";
    EXPECT_EQ(pieces[0], piece);
    EXPECT_TRUE(RunsBetween(piece, {200, 0, 0}, {1200, 0, 0})) << "moved with its length kept";
}

TEST(LumpRackTurn, RackFittingAtAReversedPieceIsTurnedByItsClass)
{
    struct Case {
        double rotation, direction;
        int subclass;
        double turned;
    };
    const Case cases[] = {
        {0, 180, 2, 90},   // an elbow facing the piece head-on: the direction less a quarter
        {180, 0, 2, 270},  // less a quarter below zero comes round
        {0, 180, 3, 180},  // another fitting head-on: half a turn
        {270, 90, 6, 90}, {90, 0, 2, 0},  // an elbow at another angle takes the direction
        {90, 0, 3, 90},                   // another fitting keeps its rotation
    };
    for (const Case& c : cases)
        EXPECT_EQ(equipment::RackFittingTurn(c.rotation, c.direction, c.subclass), c.turned)
            << c.rotation << " " << c.direction << " " << c.subclass;
}

}  // namespace
}  // namespace tarvo::testing
