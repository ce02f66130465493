// The marked connection points of an equipment: added where a branch now ends and no connection
// point is, in the colour of the existing ones; erased when nothing ends there any more; and kept
// up by the direct even connection and its continuation.
#include "tarvo/duct/connect/extended_connect_points.h"

#include "evenconn_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/connect/even_connect_continuation.h"
#include "tarvo/duct/connect/even_connect_run.h"
#include "tarvo/duct/piece/route_engine_handovers.h"
#include "tarvo/duct/connect/even_conn_points.h"
#include "tarvo/duct/connect/even_connect_jobs.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/undo_history.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Tests the marked connection points that the even connection adds to an equipment's block where a
// piece ends away from the ports. Pieces are placed on or beside a port and points are added at
// their ends; then a piece is moved, excluded or listed as changed, and points left without a user
// must go. Piece ends are in world coordinates while the points lie in the block, so WorldToBlock
// supplies the conversion. The first tests call the add, remove, prune and clear functions
// directly, the later ones go through duct::EvenConnect and duct::EvenConnectAfterCommand.
void PaintPoints(host::ObjectId equipment, int colourIndex)
{
    host::ObjectId definition;
    {
        // The reference is needed only for the id of its definition, and the scope closes it
        // before the definition is opened.
        auto reference = host::OpenForRead<host::BlockReference>(equipment);
        ASSERT_TRUE(reference);
        definition = reference->BlockRecordId();
    }
    auto record = host::OpenForRead<host::BlockRecord>(definition);
    for (const host::ObjectId id : record->EntityIds()) {
        // The typed open yields nothing for other kinds of entity, so the outline in the same
        // block keeps its colour.
        if (auto point = host::OpenForWrite<host::PointEntity>(id)) {
            ASSERT_EQ(point->SetColorIndex(colourIndex), host::Status::Ok);
        }
    }
}

// Inverse of the equipment's placement, as the add function takes it. For equipment at (1000,
// 2000) turned 90 degrees, world (1100, 2500) is (100, 500) from the insertion point and becomes
// block (500, -100).
host::Matrix3d WorldToBlock(host::ObjectId equipment)
{
    auto reference = host::OpenForRead<host::BlockReference>(equipment);
    // A placement that cannot be inverted gives the identity, so block coordinates would then
    // equal world coordinates.
    return reference->BlockTransform().Inverse().value_or(host::Matrix3d::Identity());
}

// Adds to the even connection fixture an equipment that is both moved and turned, so that a mix-up
// of block and world coordinates shows in the numbers.
class ExtendedPointsTest : public EvenConnectTest {
protected:
    // Equipment at (1000, 2000) turned 90 degrees, one port at block (500, 0), world (1000, 2500);
    // its connection points in colour 3. A piece ends on the port, another 100 beside it.
    struct Turned {
        host::ObjectId equipment, onPort, beside, group;
    };
    // The group name is a parameter because a test that builds this several times in one drawing
    // needs a separate group for each equipment.
    Turned BuildTurnedEquipment(const std::wstring& groupName = L"RTGR00079")
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-T01";
        spec.at = {1000, 2000, 0};
        spec.rotationDeg = 90;
        spec.connectMarks = {{500, 0, 0}};
        spec.hiddenOutline = {{-500, -300}, {500, -300}, {500, 300}, {-500, 300}};
        spec.linkKind = 0;
        spec.attributes = {{L"S501", L"A11"}};
        Turned t;
        t.equipment = builder->Place(spec);
        // Colour 3 differs from the 1 that is used when there is no port to copy from, so the two
        // sources of a new point's colour can be told apart.
        PaintPoints(t.equipment, 3);
        t.onPort = duct->DuctPiece(L"RT-T1", {1000, 2500, 0}, {1000, 3500, 0}, 400, 300, 2500);
        t.beside = duct->DuctPiece(L"RT-T2", {1100, 2500, 0}, {1100, 3500, 0}, 400, 300, 2500);
        t.group = builder->Group(groupName, {t.equipment, t.onPort, t.beside});
        return t;
    }
};

TEST_F(ExtendedPointsTest, AddsAMarkedPointOnlyWhereNoConnectionPointIs)
{
    const Turned t = BuildTurnedEquipment();
    // A stale entry, there to show that the call empties the list before filling it.
    std::vector<host::Point3d> before = {{9, 9, 9}};
    // The pieces and the end indices run in parallel. End 0 of onPort lies on the port and adds
    // nothing, end 0 of beside adds a point at (1100, 2500), and index 5 is past the ends of the
    // last piece and is skipped without failing the call.
    ASSERT_TRUE(EvenConn_AddExtendedConnectPoints(t.equipment, {t.onPort, t.beside, t.beside},
                                                  {0, 0, 5}, WorldToBlock(t.equipment), before));
    EXPECT_TRUE(before.empty()) << "the equipment had no marked point";

    const auto points = PointsOfEquipment(t.equipment);
    ASSERT_EQ(points.size(), 2u) << "the port keeps its place; an index past the ends adds none";
    const SeenPoint& added = points[1];
    EXPECT_TRUE(SamePoint(added.block, {500, -100, 0}, 1e-9));
    EXPECT_TRUE(SamePoint(added.world, {1100, 2500, 0}, 1e-9));
    EXPECT_EQ(added.layer, KXCONECT_LAYER);
    EXPECT_EQ(added.colourIndex, 3);
    EXPECT_EQ(added.mark, (host::StringList{L"1"}));
    EXPECT_TRUE(points[0].mark.empty());
    // Every reader of connection points sees it.
    const auto ports = wiring::ConnectPointsOfPart(t.equipment);
    // The general reader of a part's connection points returns the marked point along with the
    // port, in world coordinates.
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_TRUE(SamePoint(ports[1], {1100, 2500, 0}, 1e-9));

    // A second run finds it in place, adds nothing and reports it.
    ASSERT_TRUE(EvenConn_AddExtendedConnectPoints(t.equipment, {t.onPort, t.beside}, {0, 0},
                                                  WorldToBlock(t.equipment), before));
    EXPECT_EQ(PointsOfEquipment(t.equipment).size(), 2u);
    // The list holds the marked points that were there before the call. That is why the first run
    // left it empty although it added one, and this run reports that same point.
    ASSERT_EQ(before.size(), 1u);
    EXPECT_TRUE(SamePoint(before[0], {1100, 2500, 0}, 1e-9));
}

TEST_F(ExtendedPointsTest, AddingRefusesAnythingButABlockReferenceAndTakesColourOneWithoutPorts)
{
    const Turned t = BuildTurnedEquipment();
    std::vector<host::Point3d> before;
    // An empty id and the id of a group: neither opens as a block reference, so the call returns
    // false and the equipment gets no point.
    for (const host::ObjectId notABlock : {host::ObjectId{}, t.group}) {
        EXPECT_FALSE(EvenConn_AddExtendedConnectPoints(notABlock, {t.beside}, {0},
                                                       host::Matrix3d::Identity(), before));
    }
    EXPECT_TRUE(MarkedPointsOf(t.equipment).empty());

    // This equipment has no connection marks, so there is no colour to copy and the new point
    // takes 1. It is not turned, so world (500, -5000) is simply block (500, 0).
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-N01";
    spec.at = {0, -5000, 0};
    spec.hiddenOutline = {{-500, -300}, {500, -300}, {500, 300}, {-500, 300}};
    spec.linkKind = 0;
    const host::ObjectId bare = builder->Place(spec);
    const host::ObjectId piece =
        duct->DuctPiece(L"RT-N1", {500, -5000, 0}, {1500, -5000, 0}, 400, 300, 2500);
    ASSERT_TRUE(EvenConn_AddExtendedConnectPoints(bare, {piece}, {0}, WorldToBlock(bare), before));
    const auto marked = MarkedPointsOf(bare);
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0].colourIndex, 1);
    EXPECT_TRUE(SamePoint(marked[0].block, {500, 0, 0}, 1e-9));
}

TEST_F(ExtendedPointsTest, MarkedPointsNothingTouchesAreErased)
{
    // Both lie 100 to either side of the port at x = 1000. A piece still ends on the first one,
    // while the piece at the second is moved away below.
    const host::Point3d used{1100, 2500, 0};
    const host::Point3d unused{900, 2500, 0};
    struct Case {
        const char* name;
        bool grouped;
        bool withExclusion;
        bool excludeBeside;  // the only user of the used point, else a part that does not touch it
        bool result;
        std::vector<double> leftX;  // world x of the marked points left
        // Not a count of the surviving points: in the second case both marked points go and the
        // list still has two entries. With no group the call fails and leaves the list and the
        // points as they were.
        std::size_t positionsLeft;
    };
    const Case cases[] = {
        {"without an exclusion list the used point stays", true, false, false, true, {1100}, 1},
        {"its only user excluded, the used point goes too", true, true, true, true, {}, 2},
        {"a user outside the list keeps it", true, true, false, true, {1100}, 1},
        {"equipment in no group", false, false, false, false, {900, 1100}, 2},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Equipment from earlier rounds stays in the drawing, so each round takes a new group
        // name, from RTGR00090 to RTGR00093.
        const Turned t = BuildTurnedEquipment(L"RTGR0009" + std::to_wstring(round++));
        const host::ObjectId moved = duct->DuctPiece(L"RT-T3", {900, 2500, 0}, {900, 3500, 0}, 400,
                                                     300, 2500);
        std::vector<host::Point3d> before;
        // The point at x = 900 can be added only while the piece still ends there, so the move has
        // to come after this call.
        ASSERT_TRUE(EvenConn_AddExtendedConnectPoints(t.equipment, {t.beside, moved}, {0, 0},
                                                      WorldToBlock(t.equipment), before));
        MoveEndTo(moved, {900, 2600, 0});
        host::ObjectId equipment = t.equipment;
        if (!c.grouped) {
            // A copy of the equipment outside every group shares its definition.
            auto reference = host::OpenForRead<host::BlockReference>(t.equipment);
            // The new reference gets only position and definition here. The rotation must be set
            // as well, or the shared points would lie elsewhere in the world than those of the
            // original.
            auto copy = std::make_unique<host::BlockReference>(reference->Position(),
                                                               reference->BlockRecordId());
            ASSERT_EQ(copy->SetRotationRad(reference->RotationRad()), host::Status::Ok);
            reference.Close();
            auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            auto appended = model->AppendEntity(std::move(copy));
            ASSERT_TRUE(appended.HasValue());
            equipment = *appended;
        }
        // Built in every round but passed only when the case asks for it; a null pointer means
        // that no user is excluded.
        const host::ObjectIdList exclusion = {c.excludeBeside ? t.beside : t.onPort};
        std::vector<host::Point3d> positions = {used, unused};
        EXPECT_EQ(EvenConn_RemoveUnusedExtendedPoints(equipment, positions,
                                                      c.withExclusion ? &exclusion : nullptr),
                  c.result);
        EXPECT_EQ(positions.size(), c.positionsLeft);
        std::vector<double> left;
        // Seen through the original equipment even when the copy was passed, since both show the
        // same definition. Rounding allows an exact comparison, and sorting makes the order of the
        // entities irrelevant.
        for (const SeenPoint& p : MarkedPointsOf(t.equipment))
            left.push_back(std::round(p.world.x));
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.leftX);
        EXPECT_EQ(PointsOfEquipment(t.equipment).size(), 1 + c.leftX.size())
            << "the ordinary port stays";
    }
}

TEST_F(ExtendedPointsTest, PruningTakesEveryMarkedPointAndClearingErasesThemAll)
{
    const Turned t = BuildTurnedEquipment();
    const host::ObjectId moved =
        duct->DuctPiece(L"RT-T3", {900, 2500, 0}, {900, 3500, 0}, 400, 300, 2500);
    std::vector<host::Point3d> before;
    ASSERT_TRUE(EvenConn_AddExtendedConnectPoints(t.equipment, {t.beside, moved}, {0, 0},
                                                  WorldToBlock(t.equipment), before));
    // Moving the piece does not touch the equipment: both marked points are still there until
    // something prunes them.
    MoveEndTo(moved, {900, 2600, 0});
    ASSERT_EQ(MarkedPointsOf(t.equipment).size(), 2u);

    // Pruning needs no list of positions from the caller. With nobody excluded, only the point at
    // x = 900, which the moved piece left, is erased.
    ASSERT_TRUE(EvenConn_PruneExtendedPoints(t.equipment, {}));
    auto marked = MarkedPointsOf(t.equipment);
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_TRUE(SamePoint(marked[0].world, {1100, 2500, 0}, 1e-9));
    ASSERT_TRUE(EvenConn_PruneExtendedPoints(t.equipment, {t.onPort}));
    EXPECT_EQ(MarkedPointsOf(t.equipment).size(), 1u) << "its user is not excluded";
    // The piece still ends on the point, but an excluded piece does not count as a user, so the
    // last marked point goes.
    ASSERT_TRUE(EvenConn_PruneExtendedPoints(t.equipment, {t.beside}));
    EXPECT_TRUE(MarkedPointsOf(t.equipment).empty());
    EXPECT_FALSE(EvenConn_PruneExtendedPoints(t.group, {}));

    // Marks a point again so that clearing has something to erase. Its piece still ends there,
    // which shows that clearing, unlike pruning, does not ask for users.
    ASSERT_TRUE(EvenConn_AddExtendedConnectPoints(t.equipment, {t.beside}, {0},
                                                  WorldToBlock(t.equipment), before));
    ASSERT_EQ(MarkedPointsOf(t.equipment).size(), 1u);
    EvenConn_ClearExtendedPoints(t.group);
    EXPECT_EQ(MarkedPointsOf(t.equipment).size(), 1u) << "no block reference: nothing";
    EvenConn_ClearExtendedPoints(t.equipment);
    EXPECT_TRUE(MarkedPointsOf(t.equipment).empty());
    // The ordinary port survives, so clearing goes by the mark and not by the layer alone.
    ASSERT_EQ(PointsOfEquipment(t.equipment).size(), 1u);
    EXPECT_TRUE(SamePoint(PointsOfEquipment(t.equipment)[0].world, {1000, 2500, 0}, 1e-9));
}

TEST_F(ExtendedPointsTest, TheDirectRunMarksTheNewEndsAndDropsThoseNoLongerUsed)
{
    const EvenConnectDrawing d = BuildEquipment();
    // A colour other than the default 1, so that the new points prove they copied it from the
    // existing ports.
    PaintPoints(d.equipment, 5);
    ASSERT_TRUE(duct::EvenConnect(d.equipment, d.mid, 0));
    EXPECT_EQ(MarkedHeights(d.equipment), (std::vector<double>{-300, 0, 300}));
    for (const SeenPoint& p : MarkedPointsOf(d.equipment)) {
        EXPECT_EQ(p.colourIndex, 5);
        EXPECT_EQ(p.layer, KXCONECT_LAYER);
        EXPECT_EQ(p.mark, (host::StringList{L"1"}));
    }
    // Undo groups opened during the run must all be closed again when it returns.
    EXPECT_EQ(host::UndoGroupDepth(Db()), 0);

    // 1:2:1 moves the outer branches; the middle one keeps its marked point.
    Rejob().calls.clear();
    // The second run has to add points at -400 and 400, erase those at -300 and 300, which no
    // branch uses now, and leave the one at 0.
    ASSERT_TRUE(duct::EvenConnect(d.equipment, d.mid, -1));
    ASSERT_EQ(Rejob().calls.size(), 3u);
    EXPECT_EQ(MarkedHeights(d.equipment), (std::vector<double>{-400, 0, 400}));
    // Three ordinary and three marked points: without the erasing there would be five marked ones
    // and eight in all.
    EXPECT_EQ(PointsOfEquipment(d.equipment).size(), 6u) << "three ports, three marked points";
}

TEST_F(ExtendedPointsTest, TheContinuationPrunesWhatOnlyTheChangedPiecesUsed)
{
    const EvenConnectDrawing d = BuildEquipment();
    ASSERT_TRUE(duct::EvenConnect(d.equipment, d.mid, 0));
    // Makes sure that all three points exist first, so that the shorter list at the end can only
    // come from the continuation.
    ASSERT_EQ(MarkedHeights(d.equipment), (std::vector<double>{-300, 0, 300}));
    // A riser from the upper marked point: not parallel, so no branch to space, but a user.
    const host::ObjectId riser =
        duct->DuctPiece(L"RT-R1", {500, 300, 0}, {500, 1500, 0}, 400, 300, 2500);
    (void)builder->Group(L"RTGR00080", {d.equipment, riser});

    // All three branches are passed as changed and therefore do not count as users, although they
    // still end on their points. The riser is not in the list, so only its point at 300 stays.
    duct::EvenConnectAfterCommand({d.up, d.mid, d.down});

    EXPECT_EQ(wiring::EvenConnectJobs(), nullptr);
    EXPECT_TRUE(TakeSentCommands().empty());
    EXPECT_EQ(MarkedHeights(d.equipment), (std::vector<double>{300}));
}

TEST_F(ExtendedPointsTest, TheContinuationClearsAnEquipmentLeftWithoutBranches)
{
    struct Case {
        const char* name;
        // Whether the fitting, which sits on the ordinary port and belongs to the same group,
        // follows the piece in the list of changed parts.
        bool fittingListedLater;
        std::size_t marksLeft;
    };
    const Case cases[] = {
        {"the only branch changed", false, 0},
        {"a later changed part of the same equipment", true, 1},
    };
    double y = 8000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round builds its equipment 3000 further up, at 11000 and 14000, so that the pieces
        // of one do not meet the points of the other.
        y += 3000;
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-C01";
        spec.at = {0, y, 0};
        spec.connectMarks = {{500, 0, 0}};
        spec.hiddenOutline = {{-500, -300}, {500, -300}, {500, 300}, {-500, 300}};
        spec.linkKind = 0;
        spec.attributes = {{L"S501", L"A21"}};
        const host::ObjectId equipment = builder->Place(spec);
        const host::ObjectId piece =
            duct->DuctPiece(L"RT-C1", {500, y + 100, 0}, {1500, y + 100, 0}, 400, 300, 2500);
        const host::ObjectId fitting =
            duct->Fitting(L"RBL-C2", {500, y, 0}, {{500, y, 0}, {700, y, 0}}, ElbowPara(), 400,
                          300, 2500);
        (void)builder->Group(c.fittingListedLater ? L"RTGR00082" : L"RTGR00081",
                             {equipment, piece, fitting});
        std::vector<host::Point3d> before;
        ASSERT_TRUE(EvenConn_AddExtendedConnectPoints(equipment, {piece}, {0},
                                                      WorldToBlock(equipment), before));
        ASSERT_EQ(MarkedPointsOf(equipment).size(), 1u);
        // No even connection runs in this test, so the data is put on the piece by hand before the
        // continuation looks at it.
        ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_EVENCONNECT", {L"0", L"0.000000"}),
                  hostutil::XDataWrite::Written);

        // With the piece alone in the list, its marked point is cleared. When the fitting is
        // listed after it, the point stays, although the fitting ends on the port and not on that
        // point.
        host::ObjectIdList changed = {piece};
        if (c.fittingListedLater)
            changed.push_back(fitting);
        duct::EvenConnectAfterCommand(changed);

        EXPECT_EQ(MarkedPointsOf(equipment).size(), c.marksLeft);
        EXPECT_EQ(wiring::EvenConnectJobs(), nullptr);
    }
}

}  // namespace
}  // namespace tarvo::testing
