// The flat junction rebuild: a corner with a riser tee whose legs lie at one height becomes one
// junction symbol; the leg sizes by case, and the points left as they are.
#include "rework_piece_fixture.h"
#include "tarvo/duct/rework/junction_rebuild.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/single_line_values.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Each test starts with the same route point: three pieces meet at the origin, all in one route
// group and at height 2500. The piece widths 400, 300 and 500 all differ, so a width read back
// after a rebuild shows which piece it came from. Tests reach the parts by id and look for the new
// symbol with Junctions().
class JunctionFlatRebuild : public ReworkPieceTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ReworkPieceTest::SetUp());
        RouteEdit_SetConnectLevelSearch(0, 0.0, 0.0);
        // The corner at the origin turns from the west leg to the north leg; the riser tee
        // joined at its centre carries the east leg.
        corner = builder->Fitting(L"RBL-001", {0, 0, 0}, {{-200, 0, 0}, {0, 200, 0}, {0, 0, 0}},
                                  {L"角エルボ", L"VsNo:1", L"複線PG:LJD120"}, 400, 300, 2500);
        // The first point of the riser tee lies on the corner's third point, the centre. The
        // corner itself has only the west and north legs, so without this tee the point has two
        // legs.
        riserTee = builder->Fitting(L"RBSTU-001", {0, 0, 0}, {{0, 0, 0}, {200, 0, 0}}, {L"角T管"},
                                    400, 300, 2500);
        west = builder->DuctPiece(L"RT-W", {-2000, 0, 0}, {-200, 0, 0}, 400, 300, 2500);
        north = builder->DuctPiece(L"RT-N", {0, 200, 0}, {0, 2000, 0}, 300, 200, 2500);
        east = builder->DuctPiece(L"RT-E", {200, 0, 0}, {2000, 0, 0}, 500, 250, 2500);
        group = builder->Group(L"RTGR00001", {corner, riserTee, west, north, east});
    }

    // The tee symbols in model space.
    std::vector<host::ObjectId> Junctions()
    {
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            const int code = GetPartSymbolCode(id);
            if (code == 4 || code == 21 || code == 22)
                found.push_back(id);
        }
        return found;
    }

    // An id counts as erased when it can no longer be opened for read; the helper does not tell
    // why the open failed.
    static bool Erased(host::ObjectId id) { return !host::OpenForRead<host::Entity>(id); }

    host::ObjectId corner, riserTee, west, north, east, group;
};

// The call answers 0 here, and also for a point it leaves alone, so the result alone proves
// nothing. The erased corner and riser tee and the one new symbol show that the rebuild took
// place.
TEST_F(JunctionFlatRebuild, LegsAtOneHeightBecomeOneJunctionWithTheSizesOfTheCase)
{
    // The side lists hold indexes into the pieces array below. The first entry of sideA is the
    // reference piece, whose end is checked against the new junction.
    struct Case {
        const char* what;
        std::vector<int> sideA, sideB;  // 0 west, 1 north, 2 east
        double mainWidth, branchWidth;
    };
    // The widths trace back to the pieces. With north (300) on side A and west (400) on side B,
    // the main is 400 from west and the branch 300 from north. With west and north both on side A,
    // the main is 300 and the branch 400. With three on side A, both are 400 from west, and the
    // 300 and 500 are not used.
    const Case cases[] = {
        {"one piece each side, the reference on the run: main from it", {0}, {2}, 400, 500},
        {"one piece each side, the reference on the branch: main from the other",
         {1},
         {0},
         400,
         300},
        {"two pieces on side A only: main from the second", {0, 1}, {}, 300, 400},
        {"three pieces on side A: both from the reference", {0, 1, 2}, {}, 400, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A rebuild erases the corner and the riser tee, so each case needs a new drawing. The
        // framework has already run SetUp once and runs TearDown once more at the end, so the
        // order here keeps the two paired.
        ASSERT_NO_FATAL_FAILURE(TearDown());
        ASSERT_NO_FATAL_FAILURE(SetUp());
        // The array is filled after SetUp, because the ids change with each new drawing. Its order
        // must match the numbers used in the cases.
        const host::ObjectId pieces[] = {west, north, east};
        host::ObjectIdList a, b;
        for (const int i : c.sideA)
            a.push_back(pieces[i]);
        for (const int i : c.sideB)
            b.push_back(pieces[i]);
        host::ObjectIdList work{riserTee, west, north, east}, other;
        EXPECT_EQ(DuctCore_RebuildFlatJunction(L"2500", corner, {}, a, b, work, other), 0);
        EXPECT_TRUE(Erased(corner));
        EXPECT_TRUE(Erased(riserTee));
        const std::vector<host::ObjectId> made = Junctions();
        ASSERT_EQ(made.size(), 1u);
        // The sizes are read from the shared hopper values 2 and 3 that are set once the call
        // returns, not from the symbol.
        EXPECT_DOUBLE_EQ(DuctCore_GetHopperSize(2), c.mainWidth);
        EXPECT_DOUBLE_EQ(DuctCore_GetHopperSize(3), c.branchWidth);
        auto members = host::OpenForRead<host::Group>(group);
        ASSERT_TRUE(members);
        EXPECT_TRUE(members->Has(made[0])) << "the junction joins the route group";
        // The reference piece now ends at one of the junction's connection points.
        const std::vector<Point3d> ports = Marks(made[0], KXCONECT_LAYER);
        // The piece is read through the id it had before the rebuild, so this check also needs
        // that id to stay valid.
        const std::vector<Point3d> ends = Marks(pieces[c.sideA[0]], KXCONECT_LAYER);
        bool meets = false;
        for (const Point3d& end : ends)
            for (const Point3d& port : ports)
                meets = meets || end.DistanceTo(port) < 1e-6;
        EXPECT_TRUE(meets);
    }
}

// In each case the call answers 0 and the corner stays, with no junction symbol added.
TEST_F(JunctionFlatRebuild, ThePointIsLeftWhenTheLegsDifferOrCannotBeMeasured)
{
    struct Case {
        const char* what;
        const wchar_t* newHeight;
        bool withRiserTee;
        bool shortReference;
    };
    // The pieces all stand at 2500, so in the first case the difference comes from the height
    // argument 2700 alone. In the other two the heights agree, and the missing leg or connection
    // point is what stops the rebuild.
    const Case cases[] = {
        {"a null role takes a new height that differs", L"2700", true, false},
        {"two leg points only", L"2500", false, false},
        {"a reference piece with one connection point", L"2500", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(TearDown());
        ASSERT_NO_FATAL_FAILURE(SetUp());
        if (!c.withRiserTee) {
            auto tee = host::OpenForWrite<host::Entity>(riserTee);
            ASSERT_TRUE(tee);
            ASSERT_EQ(tee->Erase(), host::Status::Ok);
        }
        if (c.shortReference)
            EraseMarks(west, KXCONECT_LAYER, 1);
        // The list still names the riser tee in the case where it was erased above, so the call
        // also has to cope with an erased id.
        host::ObjectIdList work{riserTee, west, north, east}, other;
        EXPECT_EQ(DuctCore_RebuildFlatJunction(c.newHeight, corner, {}, {west, north, east}, {},
                                               work, other),
                  0);
        EXPECT_FALSE(Erased(corner));
        EXPECT_EQ(Erased(riserTee), !c.withRiserTee);
        EXPECT_TRUE(Junctions().empty());
    }
}

TEST_F(JunctionFlatRebuild, TheForcedContinuedRebuildTakesTheSecondPiecesHeight)
{
    // Only the height changes, from 2500 to 2700; the size stays 300 x 200. West and east remain
    // at 2500.
    WriteItems(north,
               {{L"S016", L"KAKU"}, {L"S121", L"300"}, {L"S122", L"200"}, {L"S401", L"2700"}});
    // Both calls work on one drawing. That holds because the first call, without the force flag,
    // leaves the corner in place for the second.
    host::ObjectIdList work{riserTee, west, north, east}, other;
    EXPECT_EQ(DuctCore_RebuildFlatJunctionContinued(L"2500", corner, {}, {west}, {north, east},
                                                    work, other, 0),
              0)
        << "heights differ without the force flag";
    EXPECT_FALSE(Erased(corner));
    EXPECT_EQ(DuctCore_RebuildFlatJunctionContinued(L"2500", corner, {}, {west}, {north, east},
                                                    work, other, 1),
              1);
    EXPECT_TRUE(Erased(corner));
    ASSERT_EQ(Junctions().size(), 1u);
}

}  // namespace
}  // namespace tarvo::testing
