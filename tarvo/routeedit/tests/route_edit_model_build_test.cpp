// The model of a route edit built from a picked part: which pieces move whole, which parts move
// with them, which pieces stretch and how their ends are linked, and the refusals of parts that
// cannot be edited, each computed by hand from the drawings built here.
#include "tarvo/routeedit/edit/route_edit_model_build.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/app/document_activation.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/edit/edit_collection.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"

#include "host/db/dictionary.h"
#include "host/db/group.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

namespace tarvo::testing {
namespace {

using routeedit::kNoRecordIndex;
using routeedit::RouteEditModel;
using routeedit::RouteEditMotion;

// Tests here share one pattern: draw pieces and fittings through builder, gather them in a group,
// build the model from one member, then compare the records with the coordinates. Besides its
// arguments, the build reads and writes the shared route edit state and prints refusals to the
// shared transcript, so both are put back between tests.
class RouteEditModelBuildTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // The transcript is reached through a global accessor, so text left by an earlier test
        // would otherwise be found by the message searches here.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // Tests set pickedRouteKind, symbolOneRoute or editChoice in this shared state; without
        // the reset the next test's build would start from them.
        routeedit::ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }
    static std::wstring Printed() { return host::Transcript::Get().Text(); }

    // Builds the model; the drag and the model are the test's.
    int Build(int mode, host::ObjectId group, host::ObjectId part, int kind)
    {
        // Gives 0 when the model was built and -1 for the refusals tested below. The drag, model
        // and motion are filled by reference, so a test reads them after the call.
        return routeedit::BuildRouteEditModel(mode, group, part, kind, drag, model, motion);
    }

    // A test that builds once uses these members. Tests that build in a loop declare a drag and a
    // model inside the loop, so records of one case cannot be counted in the next.
    CDrag drag;
    RouteEditModel model;
    RouteEditMotion motion = RouteEditMotion::Walk;
};

TEST_F(RouteEditModelBuildTest, ALonePieceMovesAloneRecordedAtItsSecondEnd)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    const host::ObjectId group = builder->Group(L"*", {piece});
    // Asserted rather than expected, because the lines below index the first record, which a
    // failed build need not have made.
    ASSERT_EQ(Build(1, group, piece, 1), 0);
    EXPECT_EQ(motion, RouteEditMotion::Walk);
    ASSERT_EQ(model.pieces.size(), 1u);
    EXPECT_TRUE(model.parts.empty());
    const routeedit::RouteEditPiece& record = *model.pieces[0];
    EXPECT_EQ(record.type, 1);
    EXPECT_EQ(record.piece, piece);
    EXPECT_EQ(record.group, 1) << "made at the second end, after one step at the first";
    // Nothing touches either end, so every link field holds the no-record marker. Zero could not
    // serve for that, since 0 is a valid index of a part, a point or an end.
    for (unsigned field : {record.startPart, record.endPart, record.startPartPoint,
                           record.endPartPoint, record.startEnd, record.endEnd})
        EXPECT_EQ(field, kNoRecordIndex);
    EXPECT_EQ(drag.Length(), 1);
    EXPECT_EQ(model.members, host::ObjectIdList{piece});
    const routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
    EXPECT_EQ(state.editedPart, piece);
    // The piece runs along +x, which gives 0 degrees for its axis, 180 for the way back and 90 for
    // the normal.
    EXPECT_EQ(state.axisAngle, 0.0);
    EXPECT_EQ(state.axisAngleBack, 180.0);
    EXPECT_EQ(state.axisAngleNormal, 90.0);
    drag.RemoveAll(1);
}

TEST_F(RouteEditModelBuildTest, APieceBetweenTwoElbowsMovesThemAndStretchesTheFarPieces)
{
    // F1 comes down to elbow E1 at the origin, P runs to elbow E2, F2 goes up from it.
    const host::ObjectId f1 = builder->Piece(L"RT-001", {0, 1000, 0}, {0, 50, 0}, 1);
    // Links come from shared coordinates: point 0 (0,50,0) is F1's second end and point 1 (50,0,0)
    // is P's first end. The order of the points in this list decides the point indices expected
    // below.
    const host::ObjectId e1 = builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, 1);
    const host::ObjectId p = builder->Piece(L"RT-001", {50, 0, 0}, {950, 0, 0}, 1);
    // Here point 0 (950,0,0) is P's second end and point 1 (1000,50,0) is F2's first end.
    const host::ObjectId e2 =
        builder->PartAt(L"RBL-001", {1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}}, 1);
    const host::ObjectId f2 = builder->Piece(L"RT-001", {1000, 50, 0}, {1000, 1000, 0}, 1);
    const host::ObjectId group = builder->Group(L"*", {f1, e1, p, e2, f2});
    ASSERT_EQ(Build(1, group, p, 1), 0) << host::Transcript::Get().Text();

    // The positions in this list matter: 0 for E1 and 1 for E2 are the values that startPart and
    // endPart of the pieces refer to.
    ASSERT_EQ(model.parts.size(), 2u);
    EXPECT_EQ(model.parts[0]->part, e1);
    EXPECT_EQ(model.parts[1]->part, e2);
    for (const auto& part : model.parts) {
        EXPECT_EQ(part->group, 0u) << "both follow the moving piece";
        EXPECT_EQ(part->pointSource, 1);
        EXPECT_EQ(part->connectCount, 2);
    }
    ASSERT_EQ(model.pieces.size(), 3u);
    // P is drawn from E1 to E2, so its start fields name part 0 and its end fields part 1.
    // startEnd and endEnd tell which end of the piece itself is meant: 0 the first, 1 the second.
    const routeedit::RouteEditPiece& moving = *model.pieces[0];
    EXPECT_EQ(moving.piece, p);
    EXPECT_EQ(moving.type, 1);
    EXPECT_EQ(moving.group, 0);
    EXPECT_EQ(moving.startPart, 0u);
    EXPECT_EQ(moving.startPartPoint, 1u) << "E1's second point meets P";
    EXPECT_EQ(moving.startEnd, 0u);
    EXPECT_EQ(moving.endPart, 1u);
    EXPECT_EQ(moving.endPartPoint, 0u);
    EXPECT_EQ(moving.endEnd, 1u);

    // F1 is drawn towards E1, so its link sits in the end fields. Its other end at (0,1000,0)
    // meets nothing and stays unlinked. Type 2 marks a piece that stretches, where type 1 moves
    // whole.
    const routeedit::RouteEditPiece& first = *model.pieces[1];
    EXPECT_EQ(first.piece, f1);
    EXPECT_EQ(first.type, 2);
    EXPECT_EQ(first.group, 0);
    EXPECT_EQ(first.endPart, 0u) << "F1's second end is at E1";
    EXPECT_EQ(first.endPartPoint, 0u);
    EXPECT_EQ(first.endEnd, 1u);
    EXPECT_EQ(first.startPart, kNoRecordIndex);

    // F2 is drawn away from E2, so the same kind of link sits in the start fields instead: the
    // drawing direction of a piece decides which half of the record is used.
    const routeedit::RouteEditPiece& second = *model.pieces[2];
    EXPECT_EQ(second.piece, f2);
    EXPECT_EQ(second.type, 2);
    EXPECT_EQ(second.startPart, 1u);
    EXPECT_EQ(second.startPartPoint, 1u);
    EXPECT_EQ(second.startEnd, 0u);
    EXPECT_EQ(second.endPart, kNoRecordIndex);

    // Two parts and three pieces make five records.
    EXPECT_EQ(drag.Length(), 5) << "a preview for each record";
    EXPECT_EQ(model.members.size(), 5u);
    drag.RemoveAll(1);
}

TEST_F(RouteEditModelBuildTest, APieceInLineBehindAReducerMovesWholeToo)
{
    // P, a reducer, Q in line, then an elbow and a rising piece R.
    const host::ObjectId p = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
    // The reducer reaches 50 to each side of its centre, so its points fall on P's second end at x
    // = 1000 and Q's first end at x = 1100.
    const host::ObjectId reducer =
        builder->PartAt(L"RBRD-001", {1050, 0, 0}, {{1000, 0, 0}, {1100, 0, 0}}, 2);
    const host::ObjectId q = builder->Piece(L"RT-001", {1100, 0, 0}, {2000, 0, 0}, 2);
    const host::ObjectId elbow =
        builder->PartAt(L"RBL-001", {2050, 0, 0}, {{2000, 0, 0}, {2050, 50, 0}}, 2);
    const host::ObjectId r = builder->Piece(L"RT-001", {2050, 50, 0}, {2050, 900, 0}, 2);
    const host::ObjectId group = builder->Group(L"*", {p, reducer, q, elbow, r});
    ASSERT_EQ(Build(1, group, p, 2), 0) << host::Transcript::Get().Text();
    ASSERT_EQ(model.pieces.size(), 3u);
    // P's first end is free, so P is recorded at its second end, where the walk goes on.
    EXPECT_EQ(model.pieces[0]->piece, p);
    EXPECT_EQ(model.pieces[0]->type, 1);
    // The chain is read through shared indices: part 0, the reducer, ends P and starts Q, and part
    // 1, the elbow, ends Q and starts R.
    EXPECT_EQ(model.pieces[0]->endPart, 0u);
    EXPECT_EQ(model.pieces[1]->piece, q) << "in line behind the reducer: moves whole";
    EXPECT_EQ(model.pieces[1]->type, 1);
    EXPECT_EQ(model.pieces[1]->startPart, 0u);
    EXPECT_EQ(model.pieces[1]->endPart, 1u);
    EXPECT_EQ(model.pieces[2]->piece, r);
    EXPECT_EQ(model.pieces[2]->type, 2) << "beyond the elbow: stretches";
    EXPECT_EQ(model.pieces[2]->startPart, 1u);
    // A stretched piece carries the group number of the moving piece on the other side of its
    // elbow, here Q.
    EXPECT_EQ(model.pieces[2]->group, model.pieces[1]->group);
    ASSERT_EQ(model.parts.size(), 2u);
    EXPECT_EQ(model.parts[0]->part, reducer);
    EXPECT_EQ(model.parts[1]->part, elbow);
    drag.RemoveAll(1);
}

// Runs one layout through modes 0, 2 and 3 with a varying number of routes. Two routes are
// accepted in modes 0 and 3 but refused in mode 2; three are refused in modes 0 and 3, each with
// its own message. When accepted, the part itself moves and both pieces at it stretch.
TEST_F(RouteEditModelBuildTest, EquipmentAndSymbolsByTheRoutesAtThem)
{
    struct Case {
        const char* what;
        int mode;
        const wchar_t* name;
        int routes;        // pieces meeting the part: along +x, -x, then +y
        bool slopeSymbol;  // an "RBS" symbol touches the equipment as well
        int result;
        const wchar_t* message;  // printed on refusal
    };
    const Case cases[] = {
        {"equipment without routes", 0, L"KK-PUMP", 0, false, -1,
         L"移動する機器に繋がる経路がありません。"},
        {"equipment between two routes", 0, L"KK-PUMP", 2, false, 0, nullptr},
        {"equipment with three routes", 0, L"KK-PUMP", 3, false, -1,
         L"移動する機器に繋がる経路が複数あります。"},
        {"equipment with a slope symbol", 0, L"KK-PUMP", 2, true, -1,
         L"機器の複数の接続点に経路等がつながっています。[RBSL-001]"},
        {"a one-route symbol with two routes", 2, L"RBV-001", 2, false, -1,
         L"移動する部品に繋がる経路が複数あります。"},
        {"a symbol between two routes", 3, L"RBV-001", 2, false, 0, nullptr},
        {"a symbol with three routes", 3, L"RBV-001", 3, false, -1,
         L"移動する部品に繋がる経路が3本以上あります。"},
    };
    // All cases are drawn in one drawing, so each is shifted by 10000 in y. The pieces reach at
    // most 1000 from the part and cannot touch those of another case.
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 10000;
        host::Transcript::Get().Clear();
        routeedit::ResetRouteEditState();
        // Has to follow the reset, which would wipe it. The value matches the kind passed to the
        // build: 0 for equipment, 1 for symbols.
        routeedit::RouteEditStateValue().pickedRouteKind = c.mode == 0 ? 0 : 1;
        const host::Point3d at{0, y, 0};
        // The three ports exist in every case, and those without a piece stay free. Their order,
        // +x, -x, +y, gives the point indices 0 and 1 checked for the accepted cases.
        const std::vector<host::Point3d> ports = {{100, y, 0}, {-100, y, 0}, {0, y + 100, 0}};
        const host::ObjectId part = builder->PartAt(c.name, at, ports, c.mode == 0 ? 0 : 1);
        host::ObjectIdList members{part};
        if (c.routes > 0)
            members.push_back(builder->Piece(L"RT-001", {100, y, 0}, {1000, y, 0}, 1));
        // Drawn towards the part, unlike the +x piece, so that one case covers a link at a first
        // end and one at a second end.
        if (c.routes > 1)
            members.push_back(builder->Piece(L"RT-001", {-1000, y, 0}, {-100, y, 0}, 1));
        if (c.routes > 2)
            members.push_back(builder->Piece(L"RT-001", {0, y + 100, 0}, {0, y + 900, 0}, 1));
        // The symbol takes the +y port, which is free because its case has only two routes. The
        // refusal names the symbol found there, hence RBSL-001 in the expected message.
        if (c.slopeSymbol)
            members.push_back(builder->PartAt(L"RBSL-001", {0, y + 100, 0}, {{0, y + 100, 0}}, 1));
        const host::ObjectId group = builder->Group(L"*", members);
        RouteEditModel built;
        CDrag own;
        EXPECT_EQ(routeedit::BuildRouteEditModel(c.mode, group, part, c.mode == 0 ? 0 : 1, own,
                                                 built, motion),
                  c.result);
        if (c.message != nullptr) {
            EXPECT_NE(Printed().find(c.message), std::wstring::npos) << Printed();
            EXPECT_EQ(own.Length(), 0) << "nothing left in the drag";
        } else {
            EXPECT_EQ(motion, RouteEditMotion::StraightThrough);
            // Only the picked part gets a part record; the walk does not go on beyond the two
            // pieces at it.
            ASSERT_EQ(built.parts.size(), 1u);
            EXPECT_EQ(built.parts[0]->part, part);
            ASSERT_EQ(built.pieces.size(), 2u);
            // +x piece: its first end meets the part's first port.
            EXPECT_EQ(built.pieces[0]->type, 2);
            EXPECT_EQ(built.pieces[0]->startPart, 0u);
            EXPECT_EQ(built.pieces[0]->startPartPoint, 0u);
            EXPECT_EQ(built.pieces[0]->endPart, kNoRecordIndex);
            // -x piece: its second end meets the part's second port.
            EXPECT_EQ(built.pieces[1]->endPart, 0u);
            EXPECT_EQ(built.pieces[1]->endPartPoint, 1u);
            EXPECT_EQ(built.pieces[1]->endEnd, 1u);
            EXPECT_EQ(built.pieces[1]->startPart, kNoRecordIndex);
            // One part and two pieces.
            EXPECT_EQ(own.Length(), 3);
        }
        own.RemoveAll(1);
    }
}

TEST_F(RouteEditModelBuildTest, AOneRouteSymbolMovesWithItsPiece)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    // The cap's only connection point lies on the piece's second end, so the link is expected in
    // the end fields while the first end stays free.
    const host::ObjectId cap = builder->PartAt(L"RBC-001", {1000, 0, 0}, {{1000, 0, 0}}, 1);
    const host::ObjectId group = builder->Group(L"*", {piece, cap});
    routeedit::RouteEditStateValue().pickedRouteKind = 1;
    ASSERT_EQ(Build(2, group, cap, 1), 0) << Printed();
    ASSERT_EQ(model.parts.size(), 1u);
    EXPECT_EQ(model.parts[0]->part, cap);
    EXPECT_EQ(model.parts[0]->pointSource, 2) << "the symbol is the part the route count found";
    ASSERT_EQ(model.pieces.size(), 1u);
    EXPECT_EQ(model.pieces[0]->piece, piece);
    // Type 1: with a one-route symbol the piece moves whole, whereas the pieces at equipment or at
    // a two-route symbol stretch.
    EXPECT_EQ(model.pieces[0]->type, 1);
    EXPECT_EQ(model.pieces[0]->endPart, 0u) << "the piece's second end meets the symbol";
    EXPECT_EQ(model.pieces[0]->startPart, kNoRecordIndex);
    drag.RemoveAll(1);
}

TEST_F(RouteEditModelBuildTest, DisplayFactorsByDrawingScale)
{
    struct Case {
        double scale, factor;
    };
    // Scales 100, 1, 150 and 29.9 give plain scale / 100. The others carry an extra ratio: 30 and
    // 50 are multiplied by 0.625 (0.3 x 0.625 = 0.1875), 200 and 0.5 by 1.6 (2 x 1.6 = 3.2). The
    // 29.9 case shows that the ratio for 30 does not apply to a scale just beside it.
    const Case cases[] = {{100, 1.0},   {50, 0.3125}, {200, 3.2}, {30, 0.1875},
                          {0.5, 0.008}, {1, 0.01},    {150, 1.5}, {29.9, 0.299}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        EXPECT_NEAR(routeedit::RouteEditDisplayFactor(c.scale), c.factor, 1e-12);
    }
}

TEST_F(RouteEditModelBuildTest, BranchesAtASymbolMayLeaveInOneDirectionAndItsOpposite)
{
    struct Case {
        const char* what;
        bool diagonal;  // a third branch at 45 degrees
        bool oneRoute;  // the edit is of a symbol ending one route
        int result;
    };
    // Up and down count as one direction with its opposite and pass. The 45 degree branch adds a
    // second direction and is refused, unless the state says the edit is of a symbol ending one
    // route.
    const Case cases[] = {{"up and down", false, false, 0},
                          {"up, down and at 45 degrees", true, false, -1},
                          {"three directions at a one-route symbol", true, true, 0}};
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 10000;
        // Needed for each case: the second one prints the refusal, and the third, which must not
        // print it, would otherwise find that text.
        host::Transcript::Get().Clear();
        routeedit::ResetRouteEditState();
        // Set after the reset and before the build, which takes this switch from the shared state
        // and not from an argument.
        routeedit::RouteEditStateValue().symbolOneRoute = c.oneRoute;
        const host::ObjectId p = builder->Piece(L"RT-001", {-1000, y, 0}, {-50, y, 0}, 1);
        // Point 0 meets P, points 1 and 2 the branches up and down. Point 3 is there in every case
        // but meets a piece only when the diagonal branch is drawn.
        const host::ObjectId symbol =
            builder->PartAt(L"RBX-001", {0, y, 0},
                            {{-50, y, 0}, {0, y + 50, 0}, {0, y - 50, 0}, {35, y + 35, 0}}, 1);
        host::ObjectIdList members{p, symbol,
                                   builder->Piece(L"RT-001", {0, y + 50, 0}, {0, y + 900, 0}, 1),
                                   builder->Piece(L"RT-001", {0, y - 50, 0}, {0, y - 900, 0}, 1)};
        if (c.diagonal)
            members.push_back(builder->Piece(L"RT-001", {35, y + 35, 0}, {700, y + 700, 0}, 1));
        const host::ObjectId group = builder->Group(L"*", members);
        RouteEditModel built;
        CDrag own;
        EXPECT_EQ(routeedit::BuildRouteEditModel(1, group, p, 1, own, built, motion), c.result);
        const bool refused =
            Printed().find(L"移動する経路部品につながる経路の角度が2方向以上あります。") !=
            std::wstring::npos;
        // Ties the message to the result both ways: a build that fails for another reason, or one
        // that prints the refusal and still succeeds, does not pass.
        EXPECT_EQ(refused, c.result != 0);
        if (c.result == 0) {
            // P with two branches gives 3 pieces, with three branches 4.
            EXPECT_EQ(built.pieces.size(), c.diagonal ? 4u : 3u)
                << "the moving piece and a stretched piece per branch";
        } else {
            EXPECT_EQ(own.Length(), 0);
        }
        own.RemoveAll(1);
    }
}

// With editChoice 1 and a duct marked KAKU, the fitting at the piece decides whether the edit is
// allowed. A hopper passes without parameters, the reducer is given with its own, and the two tee
// cases differ only in their angle: 0 passes, 90 is refused.
TEST_F(RouteEditModelBuildTest, TheRectangularDuctChoiceNeedsAHopperReducerOrAlignedTee)
{
    struct Case {
        const char* what;
        const wchar_t* fitting;  // at the piece's first end; nullptr: none
        std::vector<std::wstring> parameters;
        int result;
        const wchar_t* message;
    };
    const Case cases[] = {
        {"no fitting", nullptr, {}, -1, L"ﾎｯﾊﾟｰｴﾗｰ:選択した経路は編集出来ません。"},
        {"a plain elbow", L"RBL-001", {}, -1, L"ﾎｯﾊﾟｰｴﾗｰ:選択した経路は編集出来ません。"},
        {"a hopper", L"RBHP-001", {}, 0, nullptr},
        {"a reducer", L"RBRD-001", {L"複線PG:LJD111"}, 0, nullptr},
        {"a one-sided tee along the piece",
         L"RBT-001",
         {L"複線PG:LJD140", L"VsNo:1", L"複線角度:0"},
         0,
         nullptr},
        {"a one-sided tee across the piece",
         L"RBT-001",
         {L"複線PG:LJD140", L"VsNo:1", L"複線角度:90"},
         -1,
         L"片分岐ｴﾗｰ:選択した経路は編集出来ません。"},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 10000;
        host::Transcript::Get().Clear();
        routeedit::ResetRouteEditState();
        // The choice that the individual edit of the menu leaves for the route move. It is set
        // again for each case because the reset above clears it.
        routeedit::RouteEditStateValue().editChoice = 1;
        const host::ObjectId piece =
            builder->Piece(L"RT-001", {0, y, 0}, {1000, y, 0}, 2, {{L"S016", L"KAKU"}});
        host::ObjectIdList members{piece};
        if (c.fitting != nullptr) {
            // Centred at x = -50 with points at -100 and 0, so the second point falls on the
            // piece's first end. The point at -100 stays free.
            const host::ObjectId fitting =
                builder->PartAt(c.fitting, {-50, y, 0}, {{-100, y, 0}, {0, y, 0}}, 2);
            // The parameters must be on the fitting before the build, which tells the tee along
            // the piece from the one across it by these strings alone.
            if (!c.parameters.empty())
                ASSERT_EQ(hostutil::WriteXDataStrings(
                              fitting, L"KX_DUCTPARA",
                              host::StringList(c.parameters.begin(), c.parameters.end())),
                          hostutil::XDataWrite::Written);
            members.push_back(fitting);
        }
        const host::ObjectId group = builder->Group(L"*", members);
        RouteEditModel built;
        CDrag own;
        EXPECT_EQ(routeedit::BuildRouteEditModel(1, group, piece, 2, own, built, motion), c.result);
        if (c.message != nullptr)
            EXPECT_NE(Printed().find(c.message), std::wstring::npos) << Printed();
        else
            EXPECT_EQ(Printed().find(L"エラー"), std::wstring::npos) << Printed();
        own.RemoveAll(1);
    }
}

TEST_F(RouteEditModelBuildTest, TheEditTakesItsDisplayFactorFromTheDrawingScale)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    const host::ObjectId group = builder->Group(L"*", {piece});
    // The scale is kept outside the fixture, so it is read here and put back at the end for later
    // tests.
    double before = 1.0;
    (void)KxComn_GetScale(&before);
    for (const auto& [scale, factor] : {std::pair{30.0, 0.1875}, {0.5, 0.008}, {100.0, 1.0}}) {
        SCOPED_TRACE(scale);
        // The factor is worked out during the build, so the scale has to be set first. The same
        // piece is built three times, and only the scale differs.
        KxComn_SetScale(scale);
        RouteEditModel built;
        CDrag own;
        ASSERT_EQ(routeedit::BuildRouteEditModel(1, group, piece, 1, own, built, motion), 0);
        EXPECT_NEAR(routeedit::RouteEditStateValue().displayFactor, factor, 1e-12);
        own.RemoveAll(1);
    }
    KxComn_SetScale(before);
}

TEST_F(RouteEditModelBuildTest, TheDisplayFactorOfTheRunDrawnAt30AndAtAHalf)
{
    const std::filesystem::path data =
        std::filesystem::path(KX_SOURCE_ROOT) / "tarvo" / "routeedit" / "tests" / "data";
    for (const auto& [file, factor] :
         {std::pair{"pipe_run_1_30.dxf", 0.1875}, {"pipe_run_1_0.5.dxf", 0.008}}) {
        SCOPED_TRACE(file);
        // A scale of 1 would give the factor 0.01, which neither file expects, so a pass shows
        // that the scale was taken from the opened drawing.
        KxComn_SetScale(1.0);
        auto opened = host::DocumentManager::Get().Open(data / file);
        ASSERT_TRUE(opened) << host::ToUtf8(opened.error().message);
        host::Document* run = *opened;
        // The build gets no database argument, so the opened run has to be the working database
        // before its ids are used.
        ASSERT_EQ(host::WorkingDatabase(), &run->GetDatabase());
        // The plug-in takes the scale of a drawing's frame when the drawing becomes current.
        tarvo::DocumentBecameCurrent(run);
        host::ObjectId group;
        host::ObjectIdList members;
        {
            // The inner block ends the read access to the dictionary and the group before the
            // build works on the same drawing. Only the ids are carried out of it.
            host::Database& db = run->GetDatabase();
            auto groups = db.OpenForRead<host::Dictionary>(db.GroupDictionaryId());
            ASSERT_TRUE(groups);
            ASSERT_FALSE(groups->Entries().empty());
            group = groups->Entries().front().second;
            auto opened = db.OpenForRead<host::Group>(group);
            ASSERT_TRUE(opened);
            members = opened->AllEntityIds();
        }
        ASSERT_FALSE(members.empty());
        RouteEditModel built;
        CDrag own;
        ASSERT_EQ(routeedit::BuildRouteEditModel(1, group, members.front(), 1, own, built, motion),
                  0)
            << Printed();
        EXPECT_NEAR(routeedit::RouteEditStateValue().displayFactor, factor, 1e-12);
        // The drag is emptied while the run is still open, since its previews belong to pieces of
        // that drawing.
        own.RemoveAll(1);
        ASSERT_EQ(host::DocumentManager::Get().Close(*run, true), host::Status::Ok);
        (void)host::DocumentManager::Get().SetCurrent(*doc);
        // Makes the fixture's own drawing the working one again, for the next file in the loop and
        // for TearDown.
        host::SetWorkingDatabase(&Db());
    }
    KxComn_SetScale(1.0);
}

TEST_F(RouteEditModelBuildTest, ReleasingRecordsEmptiesTheModel)
{
    // Releasing an empty model or a null pointer is allowed and also returns 0, so a caller need
    // not check first.
    RouteEditModel empty;
    EXPECT_EQ(routeedit::ReleaseEditRecords(&empty), 0);
    EXPECT_TRUE(empty.pieces.empty());
    EXPECT_EQ(routeedit::ReleaseEditRecords(nullptr), 0);

    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
    const host::ObjectId group = builder->Group(L"*", {piece});
    ASSERT_EQ(Build(1, group, piece, 1), 0);
    EXPECT_EQ(routeedit::ReleaseEditRecords(&model), 0);
    EXPECT_TRUE(model.pieces.empty());
    EXPECT_TRUE(model.parts.empty());
    // Releasing the records is done on the model alone; the drag is a separate object and is
    // emptied by its own call.
    drag.RemoveAll(1);

    host::ObjectIdList ids{piece, group};
    // Ids are matched by value and not by position: the list names them in the opposite order and
    // still both go.
    routeedit::RemoveIdsOfList(ids, {group, piece});
    EXPECT_TRUE(ids.empty());
    host::ObjectIdList none;
    routeedit::RemoveIdsOfList(none, {piece});
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace tarvo::testing
