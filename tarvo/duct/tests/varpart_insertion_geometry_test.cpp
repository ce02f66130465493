// A variable fitting cut into route pieces: the junction and piece order, the insertion and arm
// angles, the offset of parallel pieces, the sizes and heights measured into the size table, and
// the code tables of the insertion.
#include "tarvo/duct/parts/insertion_geometry.h"

#include "duct_route_builder.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/route_insertion.h"
#include "tarvo/duct/parts/size_rules.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/redraw.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::InsertionPiece;

// Tests cutting a fitting into routes, from bare geometry up to the whole command. Junction, angle
// and offset tests need end points only, so their pieces carry an empty id. The measuring tests
// draw real duct pieces and read the results as text from the size table in PartState(). That
// state is shared by the whole program, so tests that fill it reset it afterwards. The last test
// feeds picks through the input queue and checks that no highlight remains.
InsertionPiece PieceAt(host::Point3d a, host::Point3d b)
{
    return {{}, a, b};
}

// Returns the row as text, so the tests can tell an untouched 0 from a written number with six
// decimals.
std::wstring TableText(const wchar_t* name)
{
    std::wstring text;
    (void)DuctParts_GetTableSize(name, text);
    return text;
}

TEST(VarPartInsertionGeometry, ParallelPiecesGiveTheSignedOffsetOfTheSecondFromTheFirst)
{
    struct Case {
        const char* what;
        InsertionPiece a;
        InsertionPiece b;
        bool parallel;
        double offset;
    };
    // In the western case the end of a farther from b is (1000,0), so the view is towards -x and
    // left is -y. A piece at y = 300 then lies on the right and gives -300. The last case rises
    // 17.5 over 1000, about 1.003 degrees.
    const Case cases[] = {
        // Looking from a's end farther from b, (0,0), towards (1000,0), +y lies to the left.
        {"piece b above, to the east", PieceAt({0, 0, 0}, {1000, 0, 0}),
         PieceAt({1500, 300, 0}, {2500, 300, 0}), true, 300.0},
        {"piece b below, to the east", PieceAt({0, 0, 0}, {1000, 0, 0}),
         PieceAt({1500, -200, 0}, {2500, -200, 0}), true, -200.0},
        {"piece b to the west: the far end is the other one", PieceAt({0, 0, 0}, {1000, 0, 0}),
         PieceAt({-500, 300, 0}, {-1500, 300, 0}), true, -300.0},
        {"directions a whole degree apart are not parallel", PieceAt({0, 0, 0}, {1000, 0, 0}),
         PieceAt({1500, 300, 0}, {2500, 317.5, 0}), false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double offset = 0.0;
        ASSERT_EQ(duct::ParallelOffset(c.a, c.b, offset), c.parallel);
        if (c.parallel) {
            EXPECT_NEAR(offset, c.offset, 1e-9);
        }
    }
}

TEST(VarPartInsertionGeometry, PiecesOnOneLineMeetHalfTheStraightLengthBeyondTheFirst)
{
    std::vector<InsertionPiece> pieces = {PieceAt({0, 0, 0}, {1000, 0, 0}),
                                          PieceAt({2000, 0, 0}, {3000, 0, 0})};
    // The first piece ends at x = 1000 and half of 400 is 200, hence 1200. The middle of the gap
    // would be 1500, so the two rules cannot be confused.
    const host::Point3d j = duct::PlaceJunction(pieces, L"LJD110", 3, 1, 400.0);
    EXPECT_NEAR(j.x, 1200.0, 1e-9);
    EXPECT_NEAR(j.y, 0.0, 1e-9);
    EXPECT_EQ(pieces[0].second.x, 1000.0);  // no reordering for a straight run
}

TEST(VarPartInsertionGeometry, AnElbowsPicksSwapByTheParityOfTheView)
{
    // Piece 0 comes from the west into (1000,0); piece 1 leaves north. ρ of piece 1 is π/2.
    const std::vector<InsertionPiece> picked = {PieceAt({0, 0, 0}, {800, 0, 0}),
                                                PieceAt({1000, 200, 0}, {1000, 1000, 0})};
    struct Case {
        int type;
        bool swapped;
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE(c.type);
        // PlaceJunction reorders the vector it is given, so each view starts from a new copy of
        // the picks.
        std::vector<InsertionPiece> pieces = picked;
        const host::Point3d j = duct::PlaceJunction(pieces, L"LJD120", 0, c.type, 0.0);
        // Both pieces stop 200 short of (1000,0). The junction is where their lines cross, and it
        // is the same for all four views.
        EXPECT_NEAR(j.x, 1000.0, 1e-9);
        EXPECT_NEAR(j.y, 0.0, 1e-9);
        // Only the northern piece starts at y = 200, so this tells which piece now comes first.
        EXPECT_EQ(pieces[0].first.y == 200.0, c.swapped);
    }
}

TEST(VarPartInsertionGeometry, TheInsertionAngleFollowsPieceZeroIntoTheJunction)
{
    // Piece 0 runs at about 89.6 degrees towards J; the arms of an elbow point away from J.
    const std::vector<InsertionPiece> pieces = {
        PieceAt({-7.0, -1000, 0}, {0.0, 0, 0}), PieceAt({200, 0, 0}, {1000, 0, 0})};
    const duct::InsertionAngles angles =
        duct::AnglesAtJunction(pieces, {0, 0, 0}, L"LJD120", 0, 1);
    // The direction is atan2(1000, 7), which is 90 - 0.401 degrees. It is not rounded to a right
    // angle.
    EXPECT_NEAR(angles.insertionDeg, 89.599, 1e-3);
    // The arm points back from J along piece 0: 89.599 + 180 = 269.599. The second arm looks
    // towards (200,0), which is 0.
    EXPECT_NEAR(angles.arms[0], 269.599, 1e-3);
    EXPECT_NEAR(angles.arms[1], 0.0, 1e-9);
    EXPECT_EQ(angles.arms[2], 0.0);
}

TEST(VarPartInsertionGeometry, CodeTablesGiveThePrefixAndTheStraightLength)
{
    struct Case {
        const wchar_t* code;
        const wchar_t* prefix;
    };
    // The first code is in lower case and must still find its prefix.
    for (const Case c : {Case{L"ljd120", L"RBL"}, Case{L"LJD141", L"RBTH"}, Case{L"LJD110", L"RBHP"},
                         Case{L"LJD170", L"RBC"}, Case{L"LJDF10", L"RB"}}) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        std::wstring prefix;
        EXPECT_EQ(DuctParts_GetSymbolBlockPrefix(prefix, c.code, nullptr), 0);
        EXPECT_EQ(prefix, c.prefix);
    }
    std::wstring kept;
    (void)DuctParts_GetSymbolBlockPrefix(kept, L"LJD120", L"RBX");
    // A prefix handed in wins over the one the code would give, which for LJD120 is RBL.
    EXPECT_EQ(kept, L"RBX");

    duct::ResetDuctPartState();
    auto& table = duct::PartState().sizeTable;
    // Row 0 is the heading, so sizes count from row 1. Row i holds i * 100, which lets a returned
    // length name the row it was read from: 600 can only be row 6.
    table = {{L"", L"P110", L"ﾎｯﾊﾟｰ"}};
    for (int i = 1; i <= 6; ++i)
        table.push_back({L"S" + std::to_wstring(i), std::to_wstring(i * 100), L"1"});
    EXPECT_EQ(DuctParts_GetStraightLength(L"LJD110"), 600.0);  // row 6
    EXPECT_EQ(DuctParts_GetStraightLength(L"LJD410"), 400.0);  // row 4
    EXPECT_EQ(DuctParts_GetStraightLength(L"LJD120"), 0.0);    // an elbow has none
    EXPECT_EQ(DuctParts_GetStraightLength(L"LJD112"), 0.0);    // row 9 beyond the table
    duct::ResetDuctPartState();
}

// Gives the measuring tests a drawing with real duct pieces and a size table whose rows all start
// at 0. The rows are there beforehand so that a row still reading 0 after a call shows it was left
// alone.
class VarPartMeasuredSizesTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        ducts = std::make_unique<tarvo_test::DuctRouteBuilder>(doc->GetDatabase());
        duct::ResetDuctPartState();
        auto& table = duct::PartState().sizeTable;
        table = {{L"", L"P120", L"角エルボ"}};
        for (const wchar_t* name : {L"W1", L"H1", L"W2", L"H2", L"W3", L"H3", L"W4", L"H4",
                                    L"A2", L"S2", L"S4", L"Z2", L"Z3", L"Z4"})
            table.push_back({name, L"0", L"1"});
    }
    void TearDown() override
    {
        duct::ResetDuctPartState();
        // The builder was made on the document's database, so it is released before the base class
        // tears down.
        ducts.reset();
        RouteDrawingTest::TearDown();
    }
    InsertionPiece Piece(host::Point3d a, host::Point3d b, int width, int height, int level)
    {
        // The counter gives each piece its own name, RT-D1, RT-D2 and so on. The end points are
        // kept beside the id, as the geometry functions take them from the InsertionPiece.
        return {ducts->DuctPiece(L"RT-D" + std::to_wstring(++m_count), a, b, width, height, level),
                a, b};
    }
    std::unique_ptr<tarvo_test::DuctRouteBuilder> ducts;

private:
    int m_count = 0;
};

TEST_F(VarPartMeasuredSizesTest, AnElbowGetsThePieceSizesTheBendAndTheHeightDifference)
{
    const std::vector<InsertionPiece> pieces = {Piece({0, 0, 0}, {800, 0, 0}, 400, 300, 1000),
                                                Piece({1000, 200, 0}, {1000, 1000, 0}, 500, 200, 1200)};
    // PlaceJunction is not called first, so the pieces stay in picked order even in this odd view.
    // That is why the bend reads 270 here, while the corner test further on, which does reorder
    // them, gets 90.
    duct::WriteMeasuredSizes(pieces, {1000, 0, 0}, L"LJD120", 1, true, 0, false);
    EXPECT_EQ(TableText(L"W1"), L"400");
    EXPECT_EQ(TableText(L"H1"), L"300");
    EXPECT_EQ(TableText(L"W2"), L"500");
    EXPECT_EQ(TableText(L"H2"), L"200");
    EXPECT_EQ(TableText(L"A2"), L"270.000000");  // 180 - (270 - 0) + 360
    // The same as (1200 + 100) - (1000 + 150): level plus half the height, second piece minus
    // first.
    EXPECT_EQ(TableText(L"Z2"), L"150.000000");  // 1200 - 1000 - (150 - 100)
    EXPECT_EQ(TableText(L"S2"), L"0");           // not parallel: left alone

    // Writes over the rows of the first call, with no reset between. The fifth argument from the
    // left is still true and the sixth asks for two decimals instead of the six-decimal form.
    duct::WriteMeasuredSizes(pieces, {1000, 0, 0}, L"LJD120", 2, true, 2, false);
    EXPECT_EQ(TableText(L"Z2"), L"-150");  // even views negate; two decimals drop the zeros
}

TEST_F(VarPartMeasuredSizesTest, ASideBranchWidensItsFourthWidthAndParallelPiecesGiveTheOffset)
{
    const std::vector<InsertionPiece> pieces = {Piece({0, 0, 0}, {800, 0, 0}, 600, 300, 2500),
                                                Piece({1200, 250, 0}, {2000, 250, 0}, 400, 250, 2500)};
    duct::WriteMeasuredSizes(pieces, {1000, 0, 0}, L"LJD141", 1, true, 0, false);
    EXPECT_EQ(TableText(L"W4"), L"700");  // S4 0: W2 + 300
    // The height of the second piece, 250, and not the 300 of the first.
    EXPECT_EQ(TableText(L"H4"), L"250");
    // Compared as a number, so the way the offset is written does not matter here. The second
    // piece lies 250 to the left looking along +x; the even view below turns the sign.
    EXPECT_EQ(host::WtoF(TableText(L"S2")), 250.0);
    (void)DuctParts_SetTableSize(L"S4", L"100");
    duct::WriteMeasuredSizes(pieces, {1000, 0, 0}, L"LJD141", 2, true, 0, false);
    // Worked out from W2 again, 400 + 150, and not from the 700 that the first call left in W4.
    EXPECT_EQ(TableText(L"W4"), L"550");  // W2 + 150
    EXPECT_EQ(host::WtoF(TableText(L"S2")), -250.0);
}

TEST_F(VarPartMeasuredSizesTest, ASideBranchTakesItsFourthHeightFromTheSecondOnlyInTheRvmVariant)
{
    const std::vector<InsertionPiece> pieces = {Piece({0, 0, 0}, {800, 0, 0}, 600, 300, 2500),
                                                Piece({1000, 200, 0}, {1000, 900, 0}, 400, 200, 2800)};
    for (const bool rvm : {false, true}) {
        SCOPED_TRACE(rvm);
        (void)DuctParts_SetTableSize(L"Z4", L"0");
        // Z4 is put back to 0 before each call, so the 0 expected without the flag means the row
        // was not written. Z2 is the same in both runs.
        duct::WriteMeasuredSizes(pieces, {1000, 0, 0}, L"LJD141", 1, true, 0, rvm);
        EXPECT_EQ(TableText(L"Z2"), L"250.000000");  // 2800 - 2500 - (150 - 100)
        EXPECT_EQ(TableText(L"Z4"), rvm ? L"250.000000" : L"0");
    }
}

TEST_F(VarPartMeasuredSizesTest, RefusedPicksAndARefusedFittingLeaveNothingHighlighted)
{
    const InsertionPiece a = Piece({0, 0, 0}, {800, 0, 0}, 400, 300, 2500);
    const InsertionPiece b = Piece({1000, 200, 0}, {1000, 1000, 0}, 400, 300, 2500);
    const host::ObjectId fitting = ducts->Fitting(L"RBL-E01", {3000, 0, 0},
                                                  {{2800, 0, 0}, {3000, 200, 0}}, {}, 400, 300,
                                                  2500);
    auto& state = duct::PartState();
    state.programCode = L"LJD120";
    state.armCount = 2;
    state.shapeFlag = 0;  // a round part: the rectangular pieces are refused too
    auto& queue = host::InputQueue::Get();
    // Queues a pick by the entity's handle text. The command takes its input from this queue, so
    // the picks must be pushed before it is called.
    const auto pick = [&](host::ObjectId id) {
        queue.Push(host::PickByHandle{{id.GetHandle().ToText()}});
    };
    pick(fitting);
    pick(a.id);
    // Both picks are refused, so Enter is needed to end the picking.
    queue.Push(host::EnterKey{});
    // Emptied first, so that the message found below can only come from this call.
    host::Transcript::Get().Clear();
    EXPECT_EQ(DuctParts_InsertIntoRoutes(), 0);
    EXPECT_NE(host::ToUtf8(host::Transcript::Get().Text()).find("割込処理ができませんでした。"),
              std::string::npos);
    EXPECT_TRUE(host::HighlightedEntities().empty());

    // Two accepted pieces, but a code no generator draws: nothing placed, picks unhighlighted.
    state.shapeFlag = 1;
    state.programCode = L"LJD999";
    pick(a.id);
    pick(b.id);
    EXPECT_EQ(DuctParts_InsertIntoRoutes(), 1);
    EXPECT_TRUE(host::HighlightedEntities().empty());
    // No Enter was queued this time: with armCount 2 the second accepted pick ends the picking,
    // and both picks must have been used up.
    EXPECT_TRUE(queue.IsEmpty());
}

}  // namespace
}  // namespace tarvo::testing
