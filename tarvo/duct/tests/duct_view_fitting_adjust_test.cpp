// The palette's fitting-adjustment and incline routines: a value chosen in a number list, the
// offset components, the hopper length corrections and the sign of the second offset for each
// hopper kind, and the lengthening of a reducer or elbow by a merged straight piece.
#include "tarvo/duct/palette/duct_view_fitting_adjust.h"

#include "duct_palette_drawing_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/commands/duct_tool_commands.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/palette/duct_part_records.h"
#include "tarvo/duct/palette/duct_view_hopper_levels.h"
#include "tarvo/duct/palette/duct_view_picks_merge.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Compares exactly, with no tolerance, so it suits positions that must be untouched or taken over
// from the caller as given. Positions that the code works out, such as a shift by half a length,
// are checked with EXPECT_NEAR instead.
bool SameAdjustPoint(const Point3d& a, const Point3d& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The tests run on the drawing fixture because the routines read and write real fittings, palette
// lists and the global hopper state. The two helpers cover what the routines do not pass through
// parameters: the hopper kind going in and the fitting's parameter record coming out.
class FittingAdjustTest : public DuctPaletteDrawingTest {
protected:
    // The hopper routines take no kind argument; they read it from the palette globals. It
    // therefore has to be set before each call, and it stays in force until the next call of this
    // helper.
    static void Kind(int kind)
    {
        duct::DuctPaletteGlobals().hopperKind = static_cast<duct::HopperKind>(kind);
    }
    // Reads the record afresh from the drawing, so a check sees what was stored and not a copy
    // held by the test. The key includes its colon, as in L"L2:". A record that cannot be read
    // gives an empty string, which fails the comparison instead of stopping the test.
    static std::wstring ParaValue(host::ObjectId id, const wchar_t* key)
    {
        host::StringList para;
        std::wstring value;
        if (duct::ReadDuctParaRecord(id, para))
            (void)DuctCore_GetParaValue(para, key, value);
        return value;
    }
};

TEST_F(FittingAdjustTest, AValueIsSelectedOrInsertedInNumericOrder)
{
    Fill(ids::kDiameterList, {L"100", L"150", L"300"});
    EXPECT_EQ(DuctView_SelectComboValue(&Palette(), ids::kDiameterList, L"150", 0), 1);
    EXPECT_EQ(Chosen(ids::kDiameterList), 1);
    // 200 is not in the list, so it is inserted between 150 and 300 and its new index 2 is
    // returned. By contrast, 150 was already there and was just selected at index 1.
    EXPECT_EQ(DuctView_SelectComboValue(&Palette(), ids::kDiameterList, L"200", 0), 2);
    EXPECT_EQ(Items(ids::kDiameterList),
              (std::vector<std::wstring>{L"100", L"150", L"200", L"300"}));
    EXPECT_EQ(Chosen(ids::kDiameterList), 2);
    // An empty text, an unknown control id and a null palette each return -1. The size check at
    // the end shows that none of them added an entry to the four already listed.
    EXPECT_EQ(DuctView_SelectComboValue(&Palette(), ids::kDiameterList, L"", 0), -1);
    EXPECT_EQ(DuctView_SelectComboValue(&Palette(), 9999, L"150", 0), -1);
    EXPECT_EQ(DuctView_SelectComboValue(nullptr, ids::kDiameterList, L"150", 0), -1);
    EXPECT_EQ(Items(ids::kDiameterList).size(), 4u);
}

TEST_F(FittingAdjustTest, OffsetComponentsAreSineAndCosineShares)
{
    // The angle is in degrees: 100 at 30 gives a sine share of 50 and a cosine share of about
    // 86.6. The start values of 9 make a result that was not written show up as a failure.
    double s = 9, c = 9;
    DuctView_OffsetComponents(100, 30, s, c);
    EXPECT_NEAR(s, 50, 1e-9);
    EXPECT_NEAR(c, 100 * std::sqrt(3.0) / 2, 1e-9);
    // A negative offset keeps its sign in the plain routine (-50), while the Abs variant returns
    // the magnitude (50) for the same input.
    DuctView_OffsetComponents(-100, 30, s, c);
    EXPECT_NEAR(s, -50, 1e-9);
    DuctView_AbsOffsetComponents(-100, 30, s, c);
    EXPECT_NEAR(s, 50, 1e-9);
    EXPECT_NEAR(c, 100 * std::sqrt(3.0) / 2, 1e-9);
    // The variables still hold 50 and 86.6 from the call before, so the zeros prove that a zero
    // offset writes both outputs instead of returning early.
    DuctView_OffsetComponents(0, 30, s, c);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(c, 0.0);
}

TEST_F(FittingAdjustTest, TheHopperLengthGainsOrLosesO1ByKindAndDirection)
{
    // The sizes stand here in the order h, w2, w, d2, but the routines take w2, d2, h, w. As they
    // are all doubles, a swapped pair would compile without complaint, so check the order when
    // adding a row or a column.
    struct Case {
        const char* what;
        int kind;
        bool byWidth;
        double off;
        bool falling;
        double h, w2, w, d2, elbowWidth;
        double lp;  // from 1000 with o1 30
    };
    // Each row starts from length 1000 and expects 1030, 970 or no change. The kind decides which
    // sizes are compared: kind 0 uses H against W2, kind 2 uses W against D2, and kinds 1 and 3
    // are given no sizes here. Reversing the direction turns the sign round: kind 2 with W 300 and
    // D2 200 gives 1030 falling and 970 rising.
    const Case cases[] = {
        {"off 0: unchanged", 0, false, 0, true, 500, 400, 300, 0, 0, 1000},
        {"kind 0 falling, H > W2: +", 0, false, 50, true, 500, 400, 300, 0, 0, 1030},
        {"kind 0 falling, H < W2: -", 0, false, 50, true, 300, 400, 300, 0, 0, 970},
        {"kind 0 rising, H 300, W2 400: +", 0, false, 50, false, 300, 400, 300, 0, 0, 1030},
        {"kind 0 rising, H > W2: -", 0, false, 50, false, 500, 400, 300, 0, 0, 970},
        {"kind 1 falling: +", 1, false, 50, true, 0, 0, 0, 0, 0, 1030},
        {"kind 1 rising: -", 1, false, 50, false, 0, 0, 0, 0, 0, 970},
        {"kind 3 falling: +", 3, false, 50, true, 0, 0, 0, 0, 0, 1030},
        {"kind 2 falling, W > D2: +", 2, false, 50, true, 0, 0, 300, 200, 0, 1030},
        {"kind 2 falling, W < D2: -", 2, false, 50, true, 0, 0, 200, 300, 0, 970},
        {"kind 2 rising, W > D2: -", 2, false, 50, false, 0, 0, 300, 200, 0, 970},
        {"width rule, off 0: unchanged", 0, true, 0, false, 300, 400, 0, 0, 350, 1000},
        {"width rule, rising, H 300, W2 400, elbow 350: -", 0, true, 50, false, 300, 400, 0, 0, 350,
         970},
        {"width rule, rising, H 300, W2 400, elbow 250: +", 0, true, 50, false, 300, 400, 0, 0, 250,
         1030},
        {"width rule, rising, H > W2: +", 0, true, 50, false, 500, 400, 0, 0, 350, 1030},
        {"width rule, falling, H > W2: -", 0, true, 50, true, 500, 400, 0, 0, 350, 970},
        {"width rule, falling, elbow wider than H: +", 0, true, 50, true, 300, 400, 0, 0, 350,
         1030},
        {"width rule, kind 2 as the plain rule", 2, true, 50, true, 0, 0, 300, 200, 0, 1030},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kind(c.kind);
        // The elbow width reaches the width rule through shared state, not through an argument. It
        // is set for every row, so a value from an earlier row cannot leak in. With H 300 and W2
        // 400 rising, a width of 350 shortens the length to 970 while 250 lengthens it to 1030.
        duct::HopperInclineKeptSizes().elbowWidth = c.elbowWidth;
        double lp = 1000;
        if (c.byWidth)
            DuctView_CorrectHopperLengthByWidth(c.off, 30, c.falling, c.w2, c.d2, c.h, c.w, lp);
        else
            DuctView_CorrectHopperLength(c.off, 30, c.falling, c.w2, c.d2, c.h, c.w, lp);
        EXPECT_DOUBLE_EQ(lp, c.lp);
    }
    // Kind 1 falling gave 1030 in the table, so the unchanged 1000 here comes from the zero o1 and
    // not from the kind or the direction.
    Kind(1);
    double lp = 1000;
    DuctView_CorrectHopperLength(50, 0, true, 0, 0, 0, 0, lp);
    EXPECT_DOUBLE_EQ(lp, 1000) << "o1 0 changes nothing";
}

TEST_F(FittingAdjustTest, TheSecondOffsetTakesItsSignFromTheKind)
{
    struct Case {
        const char* what;
        int kind;
        double off;
        bool falling;
        double w2, h2, d2, w, h;
        double o2;  // from 100
    };
    // For kinds 0, 1 and 3 the result is 100 or -100, and equal sizes keep the sign. Kind 2 is the
    // exception: when D2 differs from W the value is replaced by off - o2, so 250 - 100 gives 150
    // and not a negated 100.
    const Case cases[] = {
        {"off 0: unchanged", 0, 0, true, 400, 0, 0, 0, 300, 100},
        {"kind 0, W2 > H falling: negated", 0, 50, true, 400, 0, 0, 0, 300, -100},
        {"kind 0, W2 > H rising: kept", 0, 50, false, 400, 0, 0, 0, 300, 100},
        {"kind 0, W2 < H rising: negated", 0, 50, false, 300, 0, 0, 0, 400, -100},
        {"kind 0, W2 = H: kept", 0, 50, true, 300, 0, 0, 0, 300, 100},
        {"kind 1, W2 != W rising: negated", 1, 50, false, 400, 0, 0, 300, 0, -100},
        {"kind 1, W2 != W falling: kept", 1, 50, true, 400, 0, 0, 300, 0, 100},
        {"kind 2, D2 = W: kept", 2, 250, true, 0, 0, 300, 300, 0, 100},
        {"kind 2, D2 != W: off - o2", 2, 250, true, 0, 0, 300, 200, 0, 150},
        {"kind 3, D2 != H rising: negated", 3, 50, false, 0, 0, 300, 0, 200, -100},
        {"kind 3, D2 = H rising: kept", 3, 50, false, 0, 0, 300, 0, 300, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kind(c.kind);
        // The second offset is both input and output, so it is reset to 100 for each row;
        // otherwise a negated value would carry over into the next one.
        double o2 = 100;
        DuctView_SignSecondOffset(c.off, 45, c.falling, c.w2, c.h2, c.d2, c.w, c.h, 0, o2);
        EXPECT_DOUBLE_EQ(o2, c.o2);
    }
}

TEST_F(FittingAdjustTest, AReducerGrowsByTheMergedPieceAndMovesHalfOfItTowardItsFarEnd)
{
    const host::StringList para = {L"角継手", L"複線PG:LJD110", L"VsNo:1", L"W1:400", L"H1:300",
                                   L"W2:300", L"H2:300",        L"L2:500", L"SL1:40", L"SL2:60"};
    const host::ObjectId reducer =
        duct->Fitting(L"RBR-R01", {0, 0, 0}, {{-250, 0, 0}, {250, 0, 0}}, para, 400, 300, 2500);
    const host::ObjectId piece =
        duct->DuctPiece(L"RT-D01", {-2250, 0, 0}, {-250, 0, 0}, 400, 300, 2500);
    // The growth is the 120 passed in, not the length of the piece, which is 2000 here. The last
    // argument is the joint between the two parts and decides which of SL1 and SL2 grows along
    // with L2.
    EXPECT_EQ(DuctView_AdjustFittingLength(0, 110, 120, reducer, piece, {-250, 0, 0}), 0);
    // L2 goes from 500 to 620 and SL2 from 60 to 180, both by the same 120, while SL1 stays at 40.
    EXPECT_EQ(ParaValue(reducer, L"L2:"), L"620");
    EXPECT_EQ(ParaValue(reducer, L"SL2:"), L"180") << "the point is the reducer's end";
    EXPECT_EQ(ParaValue(reducer, L"SL1:"), L"40");
    const auto block = host::OpenForRead<host::BlockReference>(reducer);
    ASSERT_TRUE(block);
    // The insertion point lies in the middle of the reducer, so growth at one end has to move it
    // by half: 120 / 2 = 60 toward the merged piece, from x 0 to -60. The opposite end at x 250
    // then stays where it was.
    EXPECT_NEAR(block->Position().x, -60, 1e-9);
    EXPECT_NEAR(block->Position().y, 0, 1e-9);
    EXPECT_FALSE(host::OpenForRead<host::Entity>(piece)) << "keep 0 erases the merged piece";
    // The parameter table is shared between calls, so leftovers from this fitting could otherwise
    // be seen by the next adjustment.
    EXPECT_TRUE(DuctView_FittingParaTable().empty()) << "the table is freed";
}

TEST_F(FittingAdjustTest, AnElbowGrowsInPlaceAtTheEndThePointNames)
{
    struct Case {
        const char* what;
        Point3d point;
        const wchar_t* grown;
        const wchar_t* kept;
    };
    const Case cases[] = {
        {"at its connection point: l2", {-200, 0, 0}, L"l2:", L"l1:"},
        {"elsewhere: l1", {-500, 0, 0}, L"l1:", L"l2:"},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases draw into the same drawing and their pieces are kept, so each elbow is set
        // 5000 further along y to stay clear of the one before.
        y += 5000;
        const host::ObjectId elbow = duct->Fitting(
            L"RBL-E01", {0, y, 0}, {{-200, y, 0}, {0, y + 200, 0}},
            {L"角エルボ", L"複線PG:LJD120", L"VsNo:1", L"l1:150", L"l2:150"}, 400, 300, 2500);
        const host::ObjectId piece =
            duct->DuctPiece(L"RT-D01", {-2200, y, 0}, {-200, y, 0}, 400, 300, 2500);
        // The case gives the point relative to its elbow, so the row's y is added. The first case
        // then falls exactly on the connection point at x -200; the second, at x -500, matches no
        // connection point and makes l1 grow instead.
        const Point3d at{c.point.x, c.point.y + y, 0};
        EXPECT_EQ(DuctView_AdjustFittingLength(1, 120, 1820, elbow, piece, at), 0);
        // 150 + 1820 = 1970 on the leg that was picked; the other leg keeps its 150.
        EXPECT_EQ(ParaValue(elbow, c.grown), L"1970");
        EXPECT_EQ(ParaValue(elbow, c.kept), L"150");
        const auto block = host::OpenForRead<host::BlockReference>(elbow);
        ASSERT_TRUE(block);
        EXPECT_TRUE(SameAdjustPoint(block->Position(), {0, y, 0})) << "an elbow does not move";
        EXPECT_TRUE(host::OpenForRead<host::Entity>(piece)) << "keep 1 keeps the piece";
    }
}

TEST_F(FittingAdjustTest, AFittingWithoutARecordIsLeftAlone)
{
    const host::ObjectId bare =
        duct->Fitting(L"RBR-R02", {0, 0, 0}, {{-250, 0, 0}, {250, 0, 0}}, {}, 400, 300, 2500);
    const host::ObjectId piece =
        duct->DuctPiece(L"RT-D01", {-2250, 0, 0}, {-250, 0, 0}, 400, 300, 2500);
    // The call asks for the piece to be erased (keep 0), yet the missing record makes it return -1
    // with the piece and the fitting's position untouched. The record must therefore be found
    // before anything in the drawing is changed.
    EXPECT_EQ(DuctView_AdjustFittingLength(0, 110, 120, bare, piece, {-250, 0, 0}), -1);
    EXPECT_TRUE(host::OpenForRead<host::Entity>(piece)) << "nothing erased";
    const auto block = host::OpenForRead<host::BlockReference>(bare);
    ASSERT_TRUE(block);
    EXPECT_TRUE(SameAdjustPoint(block->Position(), {0, 0, 0}));
}

TEST_F(FittingAdjustTest, ASectionLegFittingIsBuiltOnItsFaceAndLinkedFromThePalette)
{
    struct Case {
        const char* what;
        int face;
        int side;
        double blockDeg;  // the reference's rotation
    };
    // The division ends up in the link string checked at the end of the loop, so it has to be set
    // before the fittings are made.
    Palette().m_strDivision = L"角ダクト";
    // The direction is 30 in each case. On the side face the block reference itself is turned: 30
    // + 270 = 300 for side 1 and 30 + 90 = 120 for side 2. On the top and bottom faces the
    // reference keeps rotation 0.
    const Case cases[] = {
        {"side face, side 1: turned to direction + 270", 0, 1, 300},
        {"side face, side 2: turned to direction + 90", 0, 2, 120},
        {"top face: turned inside its block", 1, 1, 0},
        {"bottom face", 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectId made;
        ASSERT_EQ(DuctView_MakeSectionLegFitting(made, 1, 0, 30, 0, {}, {1000, 500, 0}, c.face,
                                                 c.side, 30),
                  0);
        ASSERT_FALSE(made.IsNull());
        const auto block = host::OpenForRead<host::BlockReference>(made);
        ASSERT_TRUE(block);
        EXPECT_TRUE(SameAdjustPoint(block->Position(), {1000, 500, 0}));
        EXPECT_NEAR(block->RotationRad(), c.blockDeg * std::acos(-1.0) / 180.0, 1e-9);
        // The link is stored as extended data on the new fitting. Its first string has to begin
        // with the 2 and the palette's division, each followed by a bar.
        const auto link = hostutil::XDataStrings(made, kxcomn::kLinkApp);
        ASSERT_TRUE(link && !link->empty());
        EXPECT_TRUE(link->front().starts_with(L"2|角ダクト|")) << host::ToUtf8(link->front());
    }
}

TEST_F(FittingAdjustTest, TheReducerMergeTakesTheNeighboursEndSegment)
{
    const host::ObjectId reducer = duct->Fitting(
        L"RBR-R01", {0, 0, 0}, {{-250, 0, 0}, {250, 0, 0}},
        {L"角継手", L"複線PG:LJD110", L"VsNo:1", L"L2:500", L"SL1:0", L"SL2:0"}, 400, 300, 2500);
    // The piece runs from x -2070 to -250, which makes it 1820 long. The cross lines added below
    // at 0 and 1820 mark its two ends, so it counts as a single segment.
    const host::ObjectId piece =
        duct->DuctPiece(L"RT-D01", {-2070, 0, 0}, {-250, 0, 0}, 400, 300, 2500);
    for (const double x : {0.0, 1820.0})
        duct->AddBlockLine(piece, {x, -200, 0}, {x, 200, 0});
    (void)duct->Group(L"*", {reducer, piece});
    (void)DuctView_MergeReducerIntoRoute(reducer, {-300, 0, 0});
    // The whole segment is taken over: L2 becomes 500 + 1820 = 2320, SL2 becomes 0 + 1820, and the
    // reducer moves by half of that, 910, toward the piece.
    EXPECT_EQ(ParaValue(reducer, L"L2:"), L"2320");
    EXPECT_EQ(ParaValue(reducer, L"SL2:"), L"1820");
    const auto block = host::OpenForRead<host::BlockReference>(reducer);
    ASSERT_TRUE(block);
    EXPECT_NEAR(block->Position().x, -910, 1e-9);
    EXPECT_FALSE(host::OpenForRead<host::Entity>(piece)) << "a piece of one segment is merged";
}

}  // namespace
}  // namespace tarvo::testing
