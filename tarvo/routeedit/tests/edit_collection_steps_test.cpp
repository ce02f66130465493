// What the route edit collects while it walks from the picked piece, checked on the records of the
// model: the fittings chained to a symbol drawn at scale one, the single fitting and the pieces
// the equal spacing lets through, the settle edit stopping and tying records at equipment, and the
// riser fittings found beyond the plan elbows of a moving pipe piece. Each drawing is built here
// and its records worked out by hand.
#include "tarvo/routeedit/edit/route_edit_model_build.h"

#include "hostutil/drag/drag.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/common/routines/equal_spacing_queue.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/common/routines/route_edit_preset.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using routeedit::kNoRecordIndex;
using routeedit::RouteEditModel;
using routeedit::RouteEditMotion;
using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Builds small drawings, runs the route edit's model build from a picked piece and checks the part
// and piece records it collected. The build also reads shared state outside the model: the route
// edit state, the preset point and the equal spacing flag. A test therefore sets these before
// building, and a reset has to come before the setting, not after it. Records refer to each other
// by index into the model's lists and to drawing objects by id. Previews go into a CDrag, which
// has to be emptied before it serves another build.
class EditCollectionStepsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // The state, the preset and the equal spacing are reached through global accessors and
        // outlive the fixture object, so a flag such as settleEquipment left set would change what
        // the next test collects.
        drag.RemoveAll(1);
        routeedit::ResetRouteEditState();
        routeedit::ResetRouteEditPreset();
        equipment::tools::ResetEqualSpacing();
        RouteDrawingTest::TearDown();
    }

    int Build(int mode, host::ObjectId group, host::ObjectId part, int kind)
    {
        // Fills the fixture's own drag and model. A test that builds a second time empties the
        // drag first and passes a new model, so that records and previews of the two builds don't
        // mix.
        return routeedit::BuildRouteEditModel(mode, group, part, kind, drag, model, motion);
    }

    // A model built from the picked piece on a drag of its own, for one case of a table; its
    // previews go when it does, whatever the case's checks found.
    struct CaseBuild {
        RouteEditModel model;
        CDrag drag;
        CaseBuild() = default;
        // The destructor removes the previews, so a copy would run that removal a second time;
        // each case keeps its own object in place.
        CaseBuild(const CaseBuild&) = delete;
        CaseBuild& operator=(const CaseBuild&) = delete;
        // A failed ASSERT returns from the test at once, and the removal still happens because it
        // sits in the destructor.
        ~CaseBuild() { drag.RemoveAll(1); }
    };
    int BuildCase(CaseBuild& built, host::ObjectId group, host::ObjectId piece, int kind)
    {
        // The mode is fixed at 1, and motion is the fixture's member, shared by the cases, while
        // the model and the drag belong to the case.
        return routeedit::BuildRouteEditModel(1, group, piece, kind, built.drag, built.model,
                                              motion);
    }

    host::ObjectIdList PartsOfModel() const
    {
        host::ObjectIdList ids;
        // The ids keep the order in which the records were collected, so comparing with a list
        // checks the walk's order as well as its content.
        for (const auto& record : model.parts)
            ids.push_back(record->part);
        return ids;
    }
    host::ObjectIdList PiecesOfModel() const
    {
        host::ObjectIdList ids;
        for (const auto& record : model.pieces)
            ids.push_back(record->piece);
        return ids;
    }

    // A pipe part with a six-field route record whose last field is its view number.
    host::ObjectId PipePart(const std::wstring& name, host::Point3d at,
                            const std::vector<host::Point3d>& marks, int view,
                            Attributes attributes = {})
    {
        kxcomn_test::PartSpec layout;
        layout.name = name;
        for (const host::Point3d& p : marks)
            layout.connectMarks.push_back({p.x - at.x, p.y - at.y, p.z - at.z});
        layout.at = at;
        layout.linkRecord = L"1|P|0|0|0|" + std::to_wstring(view);
        layout.attributes = std::move(attributes);
        return builder->Place(layout);
    }

    CDrag drag;
    RouteEditModel model;
    RouteEditMotion motion = RouteEditMotion::Walk;
};

TEST_F(EditCollectionStepsTest, ASymbolAtScaleOneBringsTheFittingsChainedToIt)
{
    struct Case {
        const char* what;
        const wchar_t* scale;  // the elbow's SSCL
        int kind;              // route kind of every part
        bool chained;          // the two valves move with the elbow
    };
    const Case cases[] = {
        {"drawn at scale one", L"1/1", 1, true},
        {"drawn at another scale", L"1/2", 1, false},
        {"scale one without a slash", L"1", 1, false},
        {"a wiring route never follows the chain", L"1/1", 3, false},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one drawing, so each is built 10000 further up; at the same place, its
        // ends would also touch the parts of the case before.
        y += 10000;
        routeedit::ResetRouteEditState();
        // Has to follow the reset, which would otherwise discard the kind, and precede the build,
        // which gets the same kind as its argument.
        routeedit::RouteEditStateValue().pickedRouteKind = c.kind;
        // P runs to elbow E; two valves hang on E's other point one behind the other, then R.
        const host::ObjectId p = builder->Piece(L"RT-001", {0, y, 0}, {1000, y, 0}, c.kind);
        // The chain climbs from E's free point: E ends at y+50, the first valve spans y+50 to
        // y+150, the second y+150 to y+250, and R starts there. With "1/1" on a pipe the walk
        // takes both valves; otherwise it takes E alone.
        const host::ObjectId e = builder->PartAt(L"RBL-001", {1050, y, 0},
                                                 {{1000, y, 0}, {1050, y + 50, 0}}, c.kind,
                                                 {{L"SSCL", c.scale}});
        const host::ObjectId v1 = builder->PartAt(L"RBV-001", {1050, y + 100, 0},
                                                  {{1050, y + 50, 0}, {1050, y + 150, 0}}, c.kind);
        const host::ObjectId v2 = builder->PartAt(L"RBV-002", {1050, y + 200, 0},
                                                  {{1050, y + 150, 0}, {1050, y + 250, 0}}, c.kind);
        const host::ObjectId r =
            builder->Piece(L"RT-001", {1050, y + 250, 0}, {1050, y + 900, 0}, c.kind);
        const host::ObjectId group = builder->Group(L"*", {p, e, v1, v2, r});
        CaseBuild built;
        ASSERT_EQ(BuildCase(built, group, p, c.kind), 0)
            << host::Transcript::Get().Text();
        host::ObjectIdList parts;
        for (const auto& record : built.model.parts)
            parts.push_back(record->part);
        const host::ObjectIdList expected =
            c.chained ? host::ObjectIdList{e, v1, v2} : host::ObjectIdList{e};
        EXPECT_EQ(parts, expected);
        for (const auto& record : built.model.parts) {
            EXPECT_EQ(record->group, built.model.parts[0]->group) << "they follow the elbow";
            EXPECT_EQ(record->pointSource, 1);
            EXPECT_EQ(record->connectCount, 2);
        }
        EXPECT_EQ(built.drag.Length(), static_cast<int>(built.model.parts.size() + built.model.pieces.size()))
            << "each record has its preview";
    }
}

TEST_F(EditCollectionStepsTest, WhileTheEqualSpacingRunsOneFittingPerEndIsTaken)
{
    // Two symbols sit on P's second end, A a little above it and B a little below it.
    const host::ObjectId p = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    // The near points lie 0.04 above and below P's end at (1000,0), close enough for either symbol
    // to count as joined to it, yet apart enough to give a preset point a nearer one.
    const host::ObjectId a =
        builder->PartAt(L"RBX-001", {1000, 50, 0}, {{1000, 0.04, 0}, {1000, 100, 0}}, 1);
    const host::ObjectId b =
        builder->PartAt(L"RBX-002", {1000, -50, 0}, {{1000, -0.04, 0}, {1000, -100, 0}}, 1);
    const host::ObjectId group = builder->Group(L"*", {p, a, b});

    struct Case {
        const char* what;
        bool spacing;
        host::Point3d preset;
        host::ObjectId moved;
    };
    // With the preset at (1000,-500), B's near point is 499.96 away and A's 500.04, so B wins; at
    // (1000,500) the distances swap. The first case uses the lower preset too, yet A moves, which
    // shows that the preset counts only while the spacing runs.
    const Case cases[] = {
        {"without the equal spacing the first found moves", false, {1000, -500, 0}, a},
        {"the spacing takes the one nearer a preset below", true, {1000, -500, 0}, b},
        {"and the one nearer a preset above", true, {1000, 500, 0}, a},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        routeedit::ResetRouteEditState();
        // Written for each case in both directions, because ResetRouteEditState is not relied on
        // to clear the spacing flag.
        equipment::tools::EqualSpacing().equalFlag = c.spacing ? 1 : 0;
        routeedit::RouteEditPreset().point = c.preset;
        CaseBuild built;
        ASSERT_EQ(BuildCase(built, group, p, 1), 0);
        ASSERT_EQ(built.model.parts.size(), 1u);
        EXPECT_EQ(built.model.parts[0]->part, c.moved);
        // Just one part was collected, so endPart 0 is the index of the chosen symbol, whichever
        // of the two it was.
        ASSERT_EQ(built.model.pieces.size(), 1u);
        EXPECT_EQ(built.model.pieces[0]->endPart, 0u);
    }
}

TEST_F(EditCollectionStepsTest, WhileTheEqualSpacingRunsAnElbowPassesOnlyThePiecesAtItsNearPoint)
{
    // P ends at elbow E; R leaves E's far point upwards, Q leaves E's near point downwards.
    const host::ObjectId p = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    const host::ObjectId e =
        builder->PartAt(L"RBL-001", {1000, 50, 0}, {{1000, 0, 0}, {1000, 100, 0}}, 1);
    const host::ObjectId r = builder->Piece(L"RT-001", {1000, 100, 0}, {1000, 900, 0}, 1);
    // Q starts at (1000,0), the point where P and E meet, while R starts 100 higher at E's far
    // point. That difference alone decides which of them stays when the spacing is on.
    const host::ObjectId q = builder->Piece(L"RT-001", {1000, 0, 0}, {1000, -900, 0}, 1);
    const host::ObjectId group = builder->Group(L"*", {p, e, r, q});

    ASSERT_EQ(Build(1, group, p, 1), 0) << host::Transcript::Get().Text();
    EXPECT_EQ(PiecesOfModel(), (host::ObjectIdList{p, q, r})) << "both branches stretch";
    // The same drag serves the second build, so the first build's previews are taken out here.
    drag.RemoveAll(1);

    equipment::tools::EqualSpacing().equalFlag = 1;
    RouteEditModel spaced;
    ASSERT_EQ(routeedit::BuildRouteEditModel(1, group, p, 1, drag, spaced, motion), 0);
    ASSERT_EQ(spaced.pieces.size(), 2u);
    EXPECT_EQ(spaced.pieces[0]->piece, p);
    EXPECT_EQ(spaced.pieces[1]->piece, q) << "only the piece at the elbow's near point";
    EXPECT_EQ(spaced.pieces[1]->type, 2);
    // Part 0 is the elbow and point 0 its first connection point (1000,0), so Q's start is hung on
    // the elbow's near point.
    EXPECT_EQ(spaced.pieces[1]->startPart, 0u);
    EXPECT_EQ(spaced.pieces[1]->startPartPoint, 0u);
}

TEST_F(EditCollectionStepsTest, ATwoPointWiringSymbolPassesABranchOnToOneBundle)
{
    struct Case {
        const char* what;
        int kind;
        std::size_t pieces;  // the moving piece and the branches that stretch
    };
    const Case cases[] = {
        {"a wiring bend with a second symbol on its branch end", 3, 2},
        {"the same drawn as a pipe", 1, 3},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 10000;
        routeedit::ResetRouteEditState();
        routeedit::RouteEditStateValue().pickedRouteKind = c.kind;
        // P runs to bend S; B leaves S's second point upwards and C downwards, where the
        // symbol X sits as well.
        const host::ObjectId p = builder->Piece(L"RT-001", {0, y, 0}, {1000, y, 0}, c.kind);
        // The bend's second point, (1000,y+50), is shared by B, C and X. As wiring, P and one
        // branch are collected, and as a pipe P and both. The checks leave open which branch the
        // wiring case keeps.
        const host::ObjectId bend = builder->PartAt(L"RBL-001", {1000, y + 25, 0},
                                                    {{1000, y, 0}, {1000, y + 50, 0}}, c.kind);
        const host::ObjectId b =
            builder->Piece(L"RT-001", {1000, y + 50, 0}, {1000, y + 900, 0}, c.kind);
        const host::ObjectId down =
            builder->Piece(L"RT-001", {1000, y + 50, 0}, {1000, y - 900, 0}, c.kind);
        const host::ObjectId x =
            builder->PartAt(L"RBX-001", {1000, y + 50, 0}, {{1000, y + 50, 0}}, c.kind);
        const host::ObjectId group = builder->Group(L"*", {p, bend, b, down, x});
        CaseBuild built;
        ASSERT_EQ(BuildCase(built, group, p, c.kind), 0)
            << host::Transcript::Get().Text();
        ASSERT_EQ(built.model.pieces.size(), c.pieces);
        EXPECT_EQ(built.model.pieces[0]->piece, p);
        for (std::size_t i = 1; i < built.model.pieces.size(); ++i) {
            EXPECT_EQ(built.model.pieces[i]->type, 2);
            EXPECT_EQ(built.model.pieces[i]->startPart, 0u) << "each hangs on the bend";
        }
    }
}

TEST_F(EditCollectionStepsTest, SettlingEquipmentStopsTheWalkThereAndTiesTheRecordsToIt)
{
    // P runs into pump K, which R leaves on the far side.
    const host::ObjectId p = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    // The pump is placed with kind 0, unlike the pieces of kind 1, and its two points 200 apart
    // are what lets the ordinary walk cross from P to R.
    const host::ObjectId k =
        builder->PartAt(L"KK-PUMP", {1100, 0, 0}, {{1000, 0, 0}, {1200, 0, 0}}, 0);
    const host::ObjectId r = builder->Piece(L"RT-001", {1200, 0, 0}, {2000, 0, 0}, 1);
    const host::ObjectId group = builder->Group(L"*", {p, k, r});

    ASSERT_EQ(Build(1, group, p, 1), 0);
    EXPECT_EQ(PiecesOfModel(), (host::ObjectIdList{p, r})) << "an ordinary edit goes on past it";
    drag.RemoveAll(1);

    // Set only after the ordinary build, so that both results come from the same drawing and
    // differ by this flag alone.
    routeedit::RouteEditStateValue().settleEquipment = true;
    RouteEditModel settled;
    ASSERT_EQ(routeedit::BuildRouteEditModel(1, group, p, 1, drag, settled, motion), 0);
    ASSERT_EQ(settled.pieces.size(), 1u) << "the walk ends at the equipment";
    ASSERT_EQ(settled.parts.size(), 1u);
    EXPECT_EQ(settled.parts[0]->part, k);
    const routeedit::RouteEditPiece& piece = *settled.pieces[0];
    EXPECT_EQ(piece.piece, p);
    // P's end is recorded twice: endPart is the pump's index in the model's parts, while equipment
    // holds its object id, with equipmentPoint and equipmentEnd as zero-based point numbers on the
    // pump and on P.
    EXPECT_EQ(piece.endPart, 0u);
    EXPECT_EQ(piece.equipment, k) << "the piece ending on the pump is tied to it";
    EXPECT_EQ(piece.equipmentPoint, 0u) << "at the pump's first point";
    EXPECT_EQ(piece.equipmentEnd, 1u) << "with its second end";
}

TEST_F(EditCollectionStepsTest, SettlingEquipmentTiesAFlangeStandingOnItsPoint)
{
    // P runs to flange F, which stands with its second point on pump K's first point.
    const host::ObjectId p = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    // F bridges P and K: its first point (1000,0) is P's end and its second (1100,0) is K's first
    // point. The tie therefore belongs on F's record, with ownPoint 1 and equipmentPoint 0, and
    // not on P's.
    const host::ObjectId f =
        builder->PartAt(L"RBF-001", {1100, 0, 0}, {{1000, 0, 0}, {1100, 0, 0}}, 1);
    const host::ObjectId k =
        builder->PartAt(L"KK-PUMP", {1200, 0, 0}, {{1100, 0, 0}, {1300, 0, 0}}, 0);
    const host::ObjectId r = builder->Piece(L"RT-001", {1300, 0, 0}, {2000, 0, 0}, 1);
    const host::ObjectId group = builder->Group(L"*", {p, f, k, r});
    routeedit::RouteEditStateValue().settleEquipment = true;
    ASSERT_EQ(Build(1, group, p, 1), 0) << host::Transcript::Get().Text();
    EXPECT_EQ(PartsOfModel(), (host::ObjectIdList{f, k}));
    EXPECT_EQ(PiecesOfModel(), host::ObjectIdList{p}) << "nothing beyond the pump";
    const routeedit::RouteEditPart& flange = *model.parts[0];
    EXPECT_EQ(flange.equipment, k);
    EXPECT_EQ(flange.equipmentPoint, 0);
    EXPECT_EQ(flange.ownPoint, 1);
    EXPECT_TRUE(model.parts[1]->equipment.IsNull()) << "the pump is not tied to itself";
    EXPECT_TRUE(model.pieces[0]->equipment.IsNull()) << "P ends on the flange, not the pump";
}

TEST_F(EditCollectionStepsTest, APipePieceEndingInAPlanElbowLearnsTheRiserBeyondIt)
{
    struct Case {
        const char* what;
        int elbowView;
        bool standBetween;  // a stand symbol (no nozzle) between Q and the riser
        int kind;           // route kind of the run
        bool followed;
    };
    const Case cases[] = {
        {"plan elbow, elevation elbow beyond", 1, false, 1, true},
        {"plan elbow, stand symbol, then the riser", 2, true, 1, true},
        {"an elbow drawn in elevation is not followed", 3, false, 1, false},
        {"a duct route runs no pipe preparation", 1, false, 2, false},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 10000;
        routeedit::ResetRouteEditState();
        routeedit::RouteEditStateValue().pickedRouteKind = c.kind;
        // P runs east to elbow E; Q rises from E to the riser T (through stand symbol S).
        const host::ObjectId p = builder->Piece(L"RT-001", {0, y, 0}, {1000, y, 0}, c.kind);
        const std::vector<host::Point3d> elbowMarks{{1000, y, 0}, {1050, y + 50, 0}};
        // Only PipePart writes the record carrying a view number; the duct case builds its elbow
        // with PartAt, so elbowView goes unused there.
        const host::ObjectId e =
            c.kind == 1
                ? PipePart(L"RBL-001", {1050, y, 0}, elbowMarks, c.elbowView)
                : builder->PartAt(L"RBL-001", {1050, y, 0}, elbowMarks, c.kind);
        const host::ObjectId q =
            builder->Piece(L"RT-001", {1050, y + 50, 0}, {1050, y + 500, 0}, c.kind);
        host::ObjectIdList members{p, e, q};
        host::ObjectId stand;
        // Where the riser begins: at Q's end, y+500, or at y+600 when the stand fills the 100
        // between. Its insertion point lies 50 further on, at y+550 or y+650.
        double riserStart = y + 500;
        if (c.standBetween) {
            stand = PipePart(L"RBR-001", {1050, y + 550, 0},
                             {{1050, y + 500, 0}, {1050, y + 600, 0}}, 1);
            members.push_back(stand);
            riserStart = y + 600;
        }
        const host::Point3d riserAt{1050, riserStart + 50, 0};
        const host::ObjectId riser =
            PipePart(L"RBL-002", riserAt, {{1050, riserStart, 0}, {1050, riserStart + 100, 0}}, 4);
        members.push_back(riser);
        const host::ObjectId group = builder->Group(L"*", members);

        CaseBuild built;
        ASSERT_EQ(BuildCase(built, group, p, c.kind), 0)
            << host::Transcript::Get().Text();
        ASSERT_EQ(built.model.pieces.size(), 2u);
        const routeedit::RouteEditPiece& moving = *built.model.pieces[0];
        const routeedit::RouteEditPiece& between = *built.model.pieces[1];
        ASSERT_EQ(moving.piece, p);
        ASSERT_EQ(between.piece, q);
        EXPECT_EQ(moving.startRiserFlag, 0) << "P's first end is free";
        EXPECT_EQ(between.startRiserFlag, 0);
        // A reference to the shared state, so it has to be read before the next case resets it.
        const routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
        if (!c.followed) {
            EXPECT_EQ(moving.endRiserFlag, 0);
            EXPECT_TRUE(moving.endRiser.IsNull());
            EXPECT_EQ(between.endRiserFlag, 0);
            EXPECT_TRUE(state.splitFittingsSecond.empty());
            EXPECT_TRUE(state.splitListSecond.empty());
            continue;
        }
        EXPECT_EQ(state.splitGroup, group);
        EXPECT_EQ(moving.endRiserFlag, 1);
        EXPECT_EQ(moving.endRiser, riser);
        // The recorded point is the riser's insertion point, not the connection point 50 below it
        // where the run arrives.
        EXPECT_LT(moving.endRiserPoint.DistanceTo(riserAt), 1e-9);
        EXPECT_EQ(moving.endRiserElbow, e);
        EXPECT_EQ(moving.endRiserPiece, q);
        EXPECT_DOUBLE_EQ(moving.endRiserAngle, 90.0) << "the riser stands north of the elbow";
        // From E at (1050,y) the riser lies straight up, at 90 degrees, and P's far end (0,y) lies
        // at 180. 90 - 180 = -90, which is kept as 270.
        EXPECT_DOUBLE_EQ(moving.endRiserTurn, 270.0) << "90 less the 180 towards P's far end";
        EXPECT_EQ(between.endRiserFlag, 1) << "the piece between is flagged on the same side";
        const host::ObjectIdList fittings =
            c.standBetween ? host::ObjectIdList{stand, riser} : host::ObjectIdList{riser};
        // The riser was found past P's second end, so the lists named Second fill up and
        // splitFittingsFirst stays empty. Fittings are listed in walking order, the stand before
        // the riser, and the piece crossed on the way, Q, goes into splitListSecond.
        EXPECT_EQ(state.splitFittingsSecond, fittings);
        EXPECT_TRUE(state.splitFittingsFirst.empty());
        EXPECT_EQ(state.splitListSecond, host::ObjectIdList{q});
    }
}

}  // namespace
}  // namespace tarvo::testing
