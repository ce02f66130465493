// The registries through which the engines below the route-edit engine reach its piece rebuild
// and route search, and the duct engine reaches the pipe pieces and the flexible-duct line
// switch: empty, each entry refuses with -1 (or does nothing) instead of reaching a routine; the
// process reset, as the plug-in's load does, fills them with the engines' own routines again.
#include "tarvo/common/rebuild/rebuild_routines.h"
#include "tarvo/common/routines/route_edit_routines.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/parts/flex_switch_routines.h"
#include "tarvo/duct/parts/pipe_piece_routines.h"

#include "tarvo/app/process_state.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/geom/point_vector.h"

#include "kxcomn/data/route/route_line_blocks.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::testing {
namespace {

class EngineRegistriesTest : public RouteDrawingTest {
protected:
    void EmptyEveryRegistry()
    {
        rebuild::SetRebuildRoutines({});
        routeedit::SetRouteEditRoutines({});
        duct::SetPipePieceRoutines({});
        duct::SetFlexLineSwitch({});
    }

    host::ObjectId DuctPiece()
    {
        return builder->Piece(L"RT-DUCT", {0, 0, 0}, {1000, 0, 0}, 2, {{L"S121", L"300"}});
    }
};

TEST_F(EngineRegistriesTest, EmptyRegistriesRefuseInsteadOfCallingAnything)
{
    EmptyEveryRegistry();
    const host::ObjectId piece = DuctPiece();
    rebuild::RoutePieceSnapshot snapshot;
    EXPECT_EQ(rebuild::CollectRouteRun(piece, snapshot, nullptr), -1);
    std::vector<host::Point3d> gaps{{1, 2, 3}};
    EXPECT_EQ(rebuild::ReadPartGapPoints(piece, gaps), -1);
    EXPECT_EQ(gaps.size(), 1u) << "an empty registry leaves the caller's points alone";
    host::ObjectIdList crossings;
    EXPECT_EQ(rebuild::BuildRouteRunOutline(piece, snapshot, crossings, 2), -1);
    EXPECT_EQ(rebuild::CarryNotesToReplacedPart(piece, snapshot, crossings), -1);
    EXPECT_EQ(rebuild::FindCrossingRoutesForHide(piece, L"2500", 1), -1);
    // The forms without an answer do nothing at all.
    rebuild::RebuildRoutePart(piece, {}, snapshot, nullptr, nullptr, nullptr);
    rebuild::RedrawRebuiltPartFromSnapshot(piece, snapshot);
    rebuild::CarryNotesToReplacedPart(piece, snapshot);
    rebuild::RefreshPartAfterEdit(piece);

    rebuild::RouteRunData run;
    EXPECT_EQ(rebuild::CollectRouteRun(piece, run, nullptr), -1);
    EXPECT_EQ(run.of, piece);
    EXPECT_EQ(run.count, -1);
    EXPECT_EQ(rebuild::RebuildRoutePart(piece, run, 0, 2, false, run.count), 0);

    host::ObjectIdList main, sub;
    EXPECT_EQ(routeedit::SearchRouteNetwork(1, 1, 2, piece, {}, {500, 0, 0}, 0, main, sub, 0, 0),
              -1);
    EXPECT_FALSE(routeedit::StartRouteEdit(0));

    host::ObjectId made;
    EXPECT_EQ(duct::InsertMaterialDrawingPiece({}, {}, {}, {}, &made, nullptr, L"50", L"2500",
                                               L"SGP", -1, L"", nullptr),
              -1);
    EXPECT_EQ(duct::ReplacePipePieceBlock(piece, {}, {1000, 0, 0}, {}, {1000, 0, 0}), -1);
    EXPECT_EQ(duct::ReloadRouteMarkDrawing(&made, L"none.dxf", 1.0), -1);
    EXPECT_EQ(duct::MakePipePieceNote(piece, {}, {1000, 0, 0}, L"50", L"2500", -1, nullptr,
                                      nullptr),
              -1);
    duct::SwitchFlexRouteToDouble({piece}, 1.0, 2);
    duct::SwitchFlexRouteToSingle({piece}, 1.0, 2);
}

TEST_F(EngineRegistriesTest, TheResetRegistersTheRouteEditRebuildAgain)
{
    EmptyEveryRegistry();
    const host::ObjectId piece = DuctPiece();
    ResetProcessState();
    // The route-edit engine's snapshot reads the piece's block; a null part it cannot read.
    rebuild::RoutePieceSnapshot snapshot;
    EXPECT_EQ(rebuild::CollectRouteRun(piece, snapshot, nullptr), 0);
    EXPECT_EQ(rebuild::CollectRouteRun(host::ObjectId(), snapshot, nullptr), -1);
    std::vector<host::Point3d> gaps{{1, 2, 3}};
    EXPECT_EQ(rebuild::ReadPartGapPoints(piece, gaps), 0);
    EXPECT_TRUE(gaps.empty()) << "a piece never cut has no gaps";

    rebuild::RouteRunData run;
    EXPECT_EQ(rebuild::CollectRouteRun(piece, run, nullptr), 0);
    EXPECT_EQ(run.of, piece);
    EXPECT_EQ(run.count, 0);
}

TEST_F(EngineRegistriesTest, TheResetRegistersTheRouteSearchAndThePipePiecesAgain)
{
    EmptyEveryRegistry();
    const host::ObjectId piece = DuctPiece();
    ResetProcessState();
    // The route-edit engine's search walks the lone piece's run: the piece itself.
    host::ObjectIdList main, sub;
    EXPECT_EQ(routeedit::SearchRouteNetwork(1, 1, 2, piece, {}, {500, 0, 0}, 0, main, sub, 0, 0),
              0);
    EXPECT_EQ(main, host::ObjectIdList{piece});
    // The pipe engine draws a plain piece where the material has no drawing.
    host::ObjectId made;
    EXPECT_EQ(duct::InsertMaterialDrawingPiece({0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {1000, 0, 0},
                                               &made, nullptr, L"50", L"2500", L"SGP", -1, L"",
                                               nullptr),
              0);
    EXPECT_FALSE(made.IsNull());
}

TEST_F(EngineRegistriesTest, TheResetRegistersTheSectionPieceReplacementOfTheSectionBuilders)
{
    // A section band keeps the route-mark name of the piece builder; a tee piece cuts it back.
    const host::ObjectId piece = builder->Piece(L"RTM-DUCT", {0, 0, 0}, {1000, 0, 0}, 2,
                                                {{L"S016", L"KAKU"}, {L"S122", L"300"}});
    const host::ObjectId tee = builder->PartAt(L"RBT-T01", {600, 0, 0},
                                               {{600, 0, 0}, {600, 500, 0}}, 2);
    duct::SetSectionPieceReplaceRoutine(nullptr);
    host::ObjectIdList made{piece};
    EXPECT_FALSE(duct::ReplacePieceInSection(piece, tee, made));
    ResetProcessState();
    made.clear();
    ASSERT_TRUE(duct::ReplacePieceInSection(piece, tee, made));
    ASSERT_FALSE(made.empty());
    EXPECT_NE(made.front(), piece) << "the piece is rebuilt as a new one";
    host::Point3d a;
    host::Point3d b;
    ASSERT_EQ(RuleComn_rootPoint(made.front(), a, b, false), 0);
    EXPECT_NEAR(a.DistanceTo(b), 600.0, 1e-6) << "cut back to the tee";
    // A part that is the piece itself is refused, the list left empty.
    EXPECT_FALSE(duct::ReplacePieceInSection(made.front(), made.front(), made));
    EXPECT_TRUE(made.empty());
    // A double-line piece in the section drawing (as the route carry and the flexible-duct
    // update hand it over) is rebuilt along its line against the tee.
    const host::ObjectId plan = DuctPiece();
    ASSERT_TRUE(duct::ReplacePieceInSection(plan, tee, made));
    ASSERT_FALSE(made.empty());
    EXPECT_NE(made.front(), plan) << "the piece is rebuilt as a new one";
}

}  // namespace
}  // namespace tarvo::testing
