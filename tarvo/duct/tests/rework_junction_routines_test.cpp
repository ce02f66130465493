// The routines the junction rebuilds share: the run and branch of three legs, the tee-code
// tests, the neighbours of a tee, the pieces of an LJD141 or LJD461 joint, the square size text,
// the rebuild of a piece against a new part and the two symbol-maker entries.
#include "rework_piece_fixture.h"
#include "tarvo/duct/rework/junction_rebuild_routines.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/entities/block_reference.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// The centre is away from the origin, so leg angles measured from the origin and not from the
// centre would give other results.
const Point3d kCentre(1000, 1000, 0);
// The legs lie within 500 of the centre, so no leg can have this value and an output that was not
// written can be recognised.
const Point3d kUnset(-1, -1, -1);

// Gives the point 500 from the centre at an angle in degrees, counter-clockwise from the x axis:
// 90 gives (1000, 1500).
Point3d Leg(double angleDeg)
{
    const double rad = angleDeg * 3.14159265358979323846 / 180.0;
    return {kCentre.x + 500 * std::cos(rad), kCentre.y + 500 * std::sin(rad), 0};
}

// The leg points come from sine and cosine, so they are compared with a small tolerance and not
// for exact equality.
bool Same(const Point3d& a, const Point3d& b)
{
    return a.DistanceTo(b) < 1e-6;
}

// Run 1 and run 2 are the legs that follow the branch counter-clockwise, whatever the input order.
// This fixes which end of the run is which.
TEST(JunctionSplitTeeLegs, TheStraightPairIsTheRunAndTheThirdLegTheBranch)
{
    struct Case {
        const char* what;
        std::vector<double> legs;
        // Indexes into legs of run 1, run 2 and the branch; -1 each when nothing is found.
        int run1, run2, branch;
    };
    // For 200, 20 and 300 degrees the straight pair is 20 and 200, and the branch is 300. Going on
    // from 300 the next leg is 20, so run 1 is index 1 and run 2 is index 0. For 10, 100 and
    // 190.002 the nearest pair is 180.002 apart, which is already too far from straight.
    const Case cases[] = {
        {"pair across the wrap, input order rotated after the branch", {0, 90, 180}, 2, 0, 1},
        {"pair across the middle gap", {90, 270, 0}, 0, 1, 2},
        {"pair between the two smallest, in angle order", {200, 20, 300}, 1, 0, 2},
        {"180.002 apart after rounding is no run", {10, 100, 190.002}, -1, -1, -1},
        {"no two legs in line", {0, 90, 200}, -1, -1, -1},
        {"two legs only", {0, 180}, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Point3d> legs;
        for (const double angle : c.legs)
            legs.push_back(Leg(angle));
        Point3d run1 = kUnset, run2 = kUnset, branch = kUnset;
        DuctCore_SplitTeeLegs(kCentre, legs, run1, run2, branch);
        if (c.run1 < 0) {
            EXPECT_TRUE(Same(run1, kUnset) && Same(run2, kUnset) && Same(branch, kUnset))
                << "the outputs stay as they were";
            continue;
        }
        EXPECT_TRUE(Same(run1, legs[static_cast<std::size_t>(c.run1)]));
        EXPECT_TRUE(Same(run2, legs[static_cast<std::size_t>(c.run2)]));
        EXPECT_TRUE(Same(branch, legs[static_cast<std::size_t>(c.branch)]));
    }
}

TEST(JunctionSquareSizeText, TheNumberAfterTheFirstXIsWrittenTwice)
{
    struct Case {
        const wchar_t* size;
        const wchar_t* square;
    };
    // With "400x300x2" the reading stops at the second x and gives 300. Without an x the whole
    // text is read, so "250" gives 250x250. Where no number can be read, as in "300x" or "abc",
    // the result is 0x0.
    const Case cases[] = {
        {L"300x200", L"200x200"}, {L"250", L"250x250"}, {L"400x300x2", L"300x300"},
        {L"300x", L"0x0"},        {L"abc", L"0x0"},     {L"", L"0x0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.size));
        // The output starts with other text, so a call that left it unchanged would fail, also for
        // input without a number.
        std::wstring out = L"old";
        DuctCore_MakeSquareSizeText(c.size, out);
        EXPECT_EQ(out, c.square);
    }
}

TEST(JunctionTeeCodes, TheDoubleLineCodeIsComparedWholeWithoutCase)
{
    struct Case {
        const char* what;
        host::StringList para;
        int is141, is461;
    };
    // LJD1410 begins with LJD141, so a comparison by prefix would accept it wrongly. In the last
    // case both codes are present and the earlier item, LJD461, decides for both functions.
    const Case cases[] = {
        {"LJD141", {L"角T管", L"VsNo:1", L"複線PG:LJD141"}, 1, 0},
        {"lower-case ljd461", {L"角T管", L"複線PG:ljd461"}, 0, 1},
        {"another tee code", {L"角T管", L"複線PG:LJD140"}, 0, 0},
        {"a longer code", {L"角T管", L"複線PG:LJD1410"}, 0, 0},
        {"no code item", {L"角T管", L"VsNo:1"}, 0, 0},
        {"the first code item counts", {L"角T管", L"複線PG:LJD461", L"複線PG:LJD141"}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DuctCore_IsLJD141Para(c.para), c.is141);
        EXPECT_EQ(DuctCore_IsLJD461Para(c.para), c.is461);
    }
}

// The fixture adds a tee with stored parameters and numbered duct pieces to the base drawing. The
// routines under test also write to the shared engine state, so that has to be put back after each
// test.
class JunctionRoutines : public ReworkPieceTest {
protected:
    void TearDown() override
    {
        // Both values outlive the fixture. A junction code or kept fitting left here would be seen
        // by the next test that reads them.
        duct::DuctEngine().junctionCode = 0;
        duct::DuctEngine().keptFitting = {};
        ReworkPieceTest::TearDown();
    }

    host::ObjectId Tee(const std::wstring& name, const host::StringList& para,
                       double rotationDeg = 0)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = {0, 0, 0};
        spec.rotationDeg = rotationDeg;
        // The points are west, east and north in that order. The neighbour test depends on it,
        // because the lower point index decides which piece is run 1.
        spec.connectMarks = {{-200, 0, 0}, {200, 0, 0}, {0, 200, 0}};
        spec.linkRecord = tarvo_test::RectangularDuctLink();
        spec.attributes = {{L"S121", L"400"}, {L"S122", L"300"}, {L"S401", L"2500"}};
        const host::ObjectId id = builder->Place(spec);
        // The parameters are written in a second step because they are attached to the placed part
        // through its id.
        builder->SetDuctPara(id, para);
        return id;
    }

    // The counter gives each piece its own name, RT-1, RT-2 and so on. Size and height are the
    // same for all, so pieces differ only in their ends.
    host::ObjectId DuctPiece(Point3d a, Point3d b)
    {
        return builder->DuctPiece(L"RT-" + std::to_wstring(++m_pieces), a, b, 400, 300, 2500);
    }

private:
    int m_pieces = 0;
};

// The codes are read from the parameters stored with the part and not from its name. A part with
// an empty list and a null id both answer 0.
TEST_F(JunctionRoutines, PartTeeCodesReadTheStoredRecord)
{
    const host::ObjectId with = Tee(L"RBTH-001", {L"角T管", L"複線PG:LJD141"});
    const host::ObjectId without = Tee(L"RBT-001", {});
    EXPECT_EQ(DuctCore_IsLJD141Part(with), 1);
    EXPECT_EQ(DuctCore_IsLJD461Part(with), 0);
    EXPECT_EQ(DuctCore_IsLJD141Part(without), 0);
    EXPECT_EQ(DuctCore_IsLJD141Part(host::ObjectId()), 0);
}

TEST_F(JunctionRoutines, TeeNeighboursFillTheRunByPointIndexAndTheBranch)
{
    const host::ObjectId tee = Tee(L"RBT-001", {L"角T管"});
    // The run points come first in the tee's block: the lower index is run 1.
    const host::ObjectId west = DuctPiece({-2000, 0, 0}, {-200, 0, 0});
    const host::ObjectId east = DuctPiece({200, 0, 0}, {2000, 0, 0});
    const host::ObjectId north = DuctPiece({0, 200, 0}, {0, 2000, 0});
    builder->Group(L"RTGR00001", {tee, west, east, north});

    // The branch is the middle argument, between the two run pieces. All three have the same type,
    // so a wrong order would compile without a warning.
    host::ObjectId run1, branch, run2;
    EXPECT_EQ(DuctCore_GetTeeNeighbours(tee, run1, branch, run2), 0);
    EXPECT_EQ(run1, west);
    EXPECT_EQ(run2, east);
    EXPECT_EQ(branch, north);
}

TEST_F(JunctionRoutines, TeeNeighboursLeaveASlotNullWhereNothingIsJoined)
{
    const host::ObjectId tee = Tee(L"RBT-001", {L"角T管"});
    const host::ObjectId east = DuctPiece({200, 0, 0}, {2000, 0, 0});
    // A piece outside the tee's group is no neighbour even where it touches.
    const host::ObjectId north = DuctPiece({0, 200, 0}, {0, 2000, 0});
    builder->Group(L"RTGR00001", {tee, east});
    builder->Group(L"RTGR00002", {north});

    // Run 1 and the branch start with a piece in them, which shows that the call clears a slot it
    // cannot fill. Otherwise a caller could take an old id for a neighbour.
    host::ObjectId run1 = east, branch = east, run2;
    EXPECT_EQ(DuctCore_GetTeeNeighbours(tee, run1, branch, run2), 0);
    EXPECT_TRUE(run1.IsNull());
    EXPECT_EQ(run2, east);
    EXPECT_TRUE(branch.IsNull());
}

// Side A gives its last route piece. Side B is searched for the first piece at right angles to the
// joint's rotation, and the code passed in selects the case number, 6 or 8.
TEST_F(JunctionRoutines, TeeRiserPieceFindsTheSidePieceAndTheSquarePiece)
{
    const host::ObjectId joint = Tee(L"RBSTU-001", {L"角T管", L"複線PG:LJD141", L"W1:500"});
    const host::ObjectId sideFirst = DuctPiece({-2000, 0, 0}, {-200, 0, 0});
    const host::ObjectId sideLast = DuctPiece({200, 0, 0}, {2000, 0, 0});
    // Along the joint's rotation (0): not square. At 90 degrees: square.
    const host::ObjectId along = DuctPiece({800, 0, 0}, {2000, 0, 0});
    const host::ObjectId square = DuctPiece({0, 800, 0}, {0, 2000, 0});
    const host::ObjectId after = DuctPiece({0, -800, 0}, {0, -2000, 0});

    struct Case {
        const char* what;
        int code;
        int caseNumber;
    };
    for (const Case& c : {Case{"flat junction", duct::kFlatTeeRiserJoint, 6},
                          Case{"riser junction", duct::kRiserTeeRiserJoint, 8}}) {
        SCOPED_TRACE(c.what);
        // The first case fills the kept fitting, so it is emptied again; otherwise the second case
        // could pass on old values.
        duct::DuctEngine().keptFitting = {};
        host::ObjectId squarePiece, sidePiece;
        int caseNumber = 0;
        // The joint stands in the side A list but is not a route piece, so it is passed over. In
        // side B the piece "after" is square as well, and it would be returned if the search went
        // on past the first match.
        DuctCore_FindTeeRiserPiece(joint, {joint, sideFirst, sideLast}, {along, square, after},
                                   squarePiece, sidePiece, c.code, caseNumber);
        EXPECT_EQ(duct::DuctEngine().junctionCode, c.code);
        EXPECT_EQ(caseNumber, c.caseNumber);
        EXPECT_EQ(sidePiece, sideLast) << "the last route piece of side A";
        EXPECT_EQ(squarePiece, square) << "the search stops at the square piece";
        EXPECT_EQ(duct::DuctEngine().keptFitting.code, L"LJD141") << "the joint's own parameters";
        EXPECT_DOUBLE_EQ(duct::DuctEngine().keptFitting.w1, 500.0);
    }

    // Without a square piece the last route piece of side B is taken; side B without route
    // pieces keeps the caller's value.
    host::ObjectId squarePiece, sidePiece;
    int caseNumber = 0;
    // Here the joint comes last in side B, yet "along" is taken, because only route pieces count.
    // Side A is empty, so the side piece stays null.
    DuctCore_FindTeeRiserPiece(joint, {}, {along, joint}, squarePiece, sidePiece,
                               duct::kFlatTeeRiserJoint, caseNumber);
    EXPECT_EQ(squarePiece, along);
    EXPECT_TRUE(sidePiece.IsNull());
    squarePiece = square;
    DuctCore_FindTeeRiserPiece(joint, {}, {joint}, squarePiece, sidePiece, duct::kFlatTeeRiserJoint,
                               caseNumber);
    EXPECT_EQ(squarePiece, square);
}

// The joint has the code LJD140, so the call returns without writing anything. The values 7 and 5
// are set beforehand to make a write visible, and the lists do hold a side piece and a square
// piece that could be found.
TEST_F(JunctionRoutines, TeeRiserPieceChangesNothingForAnotherTeeCode)
{
    const host::ObjectId joint = Tee(L"RBSTU-001", {L"角T管", L"複線PG:LJD140"});
    const host::ObjectId piece = DuctPiece({0, 800, 0}, {0, 2000, 0});
    duct::DuctEngine().junctionCode = 7;
    host::ObjectId squarePiece, sidePiece;
    int caseNumber = 5;
    DuctCore_FindTeeRiserPiece(joint, {joint, piece}, {piece}, squarePiece, sidePiece,
                               duct::kRiserTeeRiserJoint, caseNumber);
    EXPECT_EQ(duct::DuctEngine().junctionCode, 7);
    EXPECT_EQ(caseNumber, 5);
    EXPECT_TRUE(squarePiece.IsNull());
    EXPECT_TRUE(sidePiece.IsNull());
    EXPECT_TRUE(duct::DuctEngine().keptFitting.code.empty());
}

TEST_F(JunctionRoutines, APieceIsRebuiltToMeetTheNewPartAndTakesTheOldOnesPlace)
{
    // The piece ran into the old joint at (3000,0); the new part's port lies at (2800,0).
    host::ObjectId piece = Piece({0, 0, 0}, {3000, 0, 0}, {0, 0, 0}, {3000, 0, 0});
    builder->SetLink(piece, tarvo_test::RectangularDuctLink());
    const host::ObjectId part = Fitting({3000, 0, 0}, {{2800, 0, 0}, {3000, 200, 0}});
    const host::ObjectId other = Fitting({-500, 0, 0}, {{-300, 0, 0}});
    const host::ObjectId old = piece;
    // Only the second list holds the piece, at index 1. The new id must appear at that same index,
    // and the first list must not gain an entry.
    host::ObjectIdList first{other}, second{other, old};

    host::ObjectId out;
    // The new piece has a new id, which comes back in four places: the result, the output, the
    // caller's piece variable and the list that held the old one. Code that keeps a copy of the
    // old id elsewhere must replace it itself.
    const host::ObjectId result = DuctCore_RebuildPieceInPlace(out, piece, part, first, second);
    ASSERT_FALSE(out.IsNull());
    EXPECT_EQ(result, out);
    EXPECT_EQ(piece, out);
    EXPECT_NE(out, old);
    EXPECT_EQ(first, (host::ObjectIdList{other})) << "the list without the piece is left";
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[1], out);
    const std::vector<Point3d> ends = Marks(out, KXCONECT_LAYER);
    ASSERT_EQ(ends.size(), 2u);
    // The two end marks may come in either order, so each expected end is looked for in both.
    EXPECT_TRUE(Same(ends[0], {0, 0, 0}) || Same(ends[1], {0, 0, 0})) << "the far end stays";
    EXPECT_TRUE(Same(ends[0], {2800, 0, 0}) || Same(ends[1], {2800, 0, 0}))
        << "the end meets the new part's port";
    EXPECT_EQ(Attr(out, L"S121"), L"400");
}

// A fitting takes the place of the piece. The call answers null and leaves the variable and the
// list as they were, so a caller must test the result before using it.
TEST_F(JunctionRoutines, APieceThatIsNoRoutePieceIsNotRebuilt)
{
    const host::ObjectId part = Fitting({3000, 0, 0}, {{2800, 0, 0}});
    host::ObjectId notPiece = Fitting({0, 0, 0}, {{200, 0, 0}});
    const host::ObjectId kept = notPiece;
    host::ObjectIdList first{kept}, second;
    // The output starts with a valid id, which shows that a refused call sets it to null.
    host::ObjectId out = part;
    EXPECT_TRUE(DuctCore_RebuildPieceInPlace(out, notPiece, part, first, second).IsNull());
    EXPECT_TRUE(out.IsNull());
    EXPECT_EQ(notPiece, kept);
    EXPECT_EQ(first, (host::ObjectIdList{kept}));
    host::ObjectId none;
    EXPECT_TRUE(DuctCore_RebuildPieceInPlace(out, none, part, first, second).IsNull());
}

TEST_F(JunctionRoutines, TheJunctionSymbolEntryBuildsSlotZeroWithListZero)
{
    // The slot starts at 3, so the 0 found after the call shows that the entry itself switched to
    // list 0 before filling it.
    duct::DuctEngine().ductParaSlot = 3;
    duct::PreviewSlots slots;
    std::wstring table;
    EXPECT_EQ(DuctCore_PlaceJunctionSymbol(slots, kCentre, Leg(180), Leg(0), Leg(90), 1, 1, 0, 0, 0,
                                           table, 1),
              0);
    EXPECT_TRUE(HoldsBlock(slots, 0, L"RBTD")) << NameIn(slots, 0);
    EXPECT_EQ(table, L"片側分岐.csv");
    EXPECT_EQ(duct::DuctEngine().ductParaSlot, 0);
    EXPECT_FALSE(ParaList(0).empty());
}

// The rise value selects the form of the riser tee: 1 gives RBSTU and 0 gives RBSTD. The legs and
// all other arguments are the same in both cases.
TEST_F(JunctionRoutines, ThreeLegPiecesAreTheRiserTeeAndItsInclineElbow)
{
    struct Case {
        const char* what;
        int rise;
        const wchar_t* tee;
    };
    for (const Case& c : {Case{"rising form", 1, L"RBSTU"}, Case{"falling form", 0, L"RBSTD"}}) {
        SCOPED_TRACE(c.what);
        duct::PreviewSlots slots;
        duct::PieceTableNames names;
        EXPECT_EQ(
            DuctCore_BuildThreeLegPieces({L"角T管", L"複線PG:LJD461"}, slots, kCentre, Leg(180),
                                         Leg(0), Leg(90), 1, 1, 0, 0, 0, c.rise, names),
            0);
        EXPECT_TRUE(HoldsBlock(slots, 0, c.tee)) << NameIn(slots, 0);
        EXPECT_TRUE(slots[1] != nullptr);
        EXPECT_FALSE(names[0].empty());
        // Exactly two slots are filled, the tee in 0 and the elbow in 1; anything further would be
        // an extra piece.
        for (std::size_t slot = 2; slot < slots.size(); ++slot)
            EXPECT_FALSE(slots[slot]) << slot;
    }
}

}  // namespace
}  // namespace tarvo::testing
