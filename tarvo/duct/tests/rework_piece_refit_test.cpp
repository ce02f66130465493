// The refit of straight pieces to a regenerated fitting, the piece rebuild with new sizes, the
// attribute pairs, the height raise and the kept parameters of an old fitting.
#include "kxcomn/data/layer_names.h"
#include "rework_piece_fixture.h"
#include "tarvo/duct/rework/kept_fitting_params.h"
#include "tarvo/duct/rework/piece_attr_pairs.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Fitting at (1100, 0) with its ports at (1050, 0) and (1100, 50); the piece runs along the x
// axis between 0 and 1000 with length points 0 and 1000.6 (old centre-to-centre length 1000.6).
constexpr Point3d kFittingCentre{1100, 0, 0};
// The port lies 50 short of the centre, so a connection mark (at 1050) and a length point (at
// 1100) cannot be mistaken for each other in the results.
constexpr Point3d kFittingPort{1050, 0, 0};

// The same axis is drawn in both directions. The marks are expected in the order start, end, so
// the moved point comes second in the first case and first in the other; the far end stays at 0 in
// both.
TEST_F(ReworkPieceTest, TheRefitMovesTheFittingSideEndAndKeepsTheInsertionEnd)
{
    struct Case {
        const char* what;
        Point3d start, end;  // the piece's axis; inserted at start
        Point3d expectedStart, expectedEnd;
        Point3d lengthFirst, lengthSecond;  // expected length points, in order
    };
    const Case cases[] = {
        {"inserted at the far end",
         {0, 0, 0},
         {1000, 0, 0},
         {0, 0, 0},
         kFittingPort,
         {0, 0, 0},
         kFittingCentre},
        {"inserted at the fitting-side end",
         {1000, 0, 0},
         {0, 0, 0},
         kFittingPort,
         {0, 0, 0},
         kFittingCentre,
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId fitting = Fitting(kFittingCentre, {kFittingPort, {1100, 50, 0}});
        // The length points go in as 0 and 1000.6 for both directions, yet in the second case the
        // fitting's centre is expected first: the result follows the piece's own direction.
        const host::ObjectId piece = Piece(c.start, c.end, {0, 0, 0}, {1000.6, 0, 0});
        // The null id ahead of the piece has to be passed over; if it ended the run, the piece
        // behind it would stay unfitted.
        DuctCore_RefitAdjoiningPieces({host::ObjectId(), piece}, fitting);

        const std::vector<Point3d> ends = Marks(piece, KXCONECT_LAYER);
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_TRUE(SamePoint(ends[0], c.expectedStart, 1e-6));
        EXPECT_TRUE(SamePoint(ends[1], c.expectedEnd, 1e-6));
        // The insertion point is checked apart from the marks, since marks could sit at the right
        // world points around a wrong insertion. In the second case it has to move from 1000 to
        // 1050.
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        ASSERT_TRUE(reference);
        EXPECT_TRUE(SamePoint(reference->Position(), c.expectedStart, 1e-6));
        // The length points now span 0 to 1100, but S304 keeps the span before the refit: 1000.6
        // becomes 1001, where cutting the fraction would give 1000.
        const std::vector<Point3d> lengths = Marks(piece, KXLENGTH_LAYER);
        ASSERT_EQ(lengths.size(), 2u);
        EXPECT_TRUE(SamePoint(lengths[0], c.lengthFirst, 1e-6));
        EXPECT_TRUE(SamePoint(lengths[1], c.lengthSecond, 1e-6));
        // The old centre-to-centre length, rounded.
        EXPECT_EQ(Attr(piece, L"S304"), L"1001");
    }
}

// With no length marks left on the piece, the refit has to make both: the connection point away
// from the fitting gives the first and the fitting's centre the second.
TEST_F(ReworkPieceTest, APieceWithoutLengthPointsTakesThemFromTheFitting)
{
    const host::ObjectId fitting = Fitting(kFittingCentre, {kFittingPort, {1100, 50, 0}});
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {1000, 0, 0});
    // EraseMarks does not complain when it finds fewer marks than asked for, so the check below
    // proves that the piece really starts without them.
    ASSERT_NO_FATAL_FAILURE(EraseMarks(piece, KXLENGTH_LAYER, 2));
    ASSERT_TRUE(Marks(piece, KXLENGTH_LAYER).empty());

    DuctCore_RefitAdjoiningPieces({piece}, fitting);

    // The new marks are 1100 apart while S304 is expected as 1000, so the length is taken from the
    // connection points as they stood before the end moved to 1050.
    const std::vector<Point3d> lengths = Marks(piece, KXLENGTH_LAYER);
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_TRUE(SamePoint(lengths[0], {0, 0, 0}, 1e-6));  // the far connection point
    EXPECT_TRUE(SamePoint(lengths[1], kFittingCentre, 1e-6));
    const std::vector<Point3d> ends = Marks(piece, KXCONECT_LAYER);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(SamePoint(ends[1], kFittingPort, 0.05));
    // Centre to centre was the connection points' distance.
    EXPECT_EQ(Attr(piece, L"S304"), L"1000");
}

// The refit needs two connection points on the piece and at least one port on the fitting. When
// either is lacking, it must change neither the length points nor S304, which therefore still
// reads "0".
TEST_F(ReworkPieceTest, APieceShortOfConnectionPointsOrAFittingWithoutPortsIsLeftAlone)
{
    struct Case {
        const char* what;
        // Passed to EraseMarks as its count: 1 leaves one of the two marks, 2 leaves none and 0
        // keeps both, so that the fitting alone is at fault in the last row.
        int connectionMarksErased;
        bool fittingHasPorts;
    };
    const Case cases[] = {
        {"one connection point", 1, true},
        {"no connection points", 2, true},
        {"fitting without ports", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId fitting = c.fittingHasPorts ? Fitting(kFittingCentre, {kFittingPort})
                                                         : Fitting(kFittingCentre, {});
        const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {1000, 0, 0});
        ASSERT_NO_FATAL_FAILURE(EraseMarks(piece, KXCONECT_LAYER, c.connectionMarksErased));
        // Taken after the erasing, so the comparison covers the refit call and nothing before it.
        const std::vector<Point3d> before = Marks(piece, KXLENGTH_LAYER);

        DuctCore_RefitAdjoiningPieces({piece}, fitting);

        const std::vector<Point3d> after = Marks(piece, KXLENGTH_LAYER);
        // The sizes must match before the loop, which indexes both lists with the same i.
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_TRUE(SamePoint(after[i], before[i]));
        EXPECT_EQ(Attr(piece, L"S304"), L"0");
    }
}

// The call gets 600, the height 2700 and 250. For KAKU, 600 goes to S121 and 250 to S122 while
// S120 stays 200; for MARU, 600 goes to S120 while S121 and S122 stay 400 and 300. S401 becomes
// 2700 for both shapes.
TEST_F(ReworkPieceTest, TheRebuildWritesTheGivenSizesByShape)
{
    struct Case {
        const char* what;
        const wchar_t* shape;
        const wchar_t* s120;
        const wchar_t* s121;
        const wchar_t* s122;
        const wchar_t* s401;
    };
    const Case cases[] = {
        {"rectangular", L"KAKU", L"200", L"600", L"250", L"2700"},
        {"round", L"MARU", L"600", L"400", L"300", L"2700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReworkItems items = PieceItems();
        // Index 0 is S016 in PieceItems, the item that holds the shape.
        items[0].second = c.shape;
        // PieceItems has no S120. Its start value 200 matches none of the sizes passed in, so the
        // check shows whether the rebuild wrote it.
        items.push_back({L"S120", L"200"});
        const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {1000, 0, 0}, items);
        ASSERT_EQ(DuctCore_RebuildPiece(piece, {}, L"600", L"2700", L"250"), 0);
        EXPECT_EQ(Attr(piece, L"S120"), c.s120);
        EXPECT_EQ(Attr(piece, L"S121"), c.s121);
        EXPECT_EQ(Attr(piece, L"S122"), c.s122);
        EXPECT_EQ(Attr(piece, L"S401"), c.s401);
        EXPECT_EQ(Attr(piece, L"SELV"), L"3500");  // elevations not shown: left alone
    }
}

// The height starts at 2500 and the elevation at 3500. With no decimals, 2500.6 is cut to 2500 and
// 2499.4 to 2499; with one decimal, 2500.75 becomes 2500.8. SELV moves by the same amount when
// elRoute is set, 3500 + 150 = 3650, and otherwise stays.
TEST_F(ReworkPieceTest, TheRaiseWritesTheHeightWithTheSetDecimals)
{
    struct Case {
        const char* what;
        int decimals;
        bool elRoute;
        double delta;
        const wchar_t* s401;
        const wchar_t* selv;
    };
    const Case cases[] = {
        {"whole numbers cut the fraction", 0, false, 0.6, L"2500", L"3500"},
        {"whole numbers downwards", 0, false, -0.6, L"2499", L"3500"},
        {"one decimal rounds half away", 1, false, 0.75, L"2500.8", L"3500"},
        {"elevation moves with the height", 0, true, 150.0, L"2650", L"3650"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The options outlive a pass of the loop, so each row sets both of them before its own new
        // piece is made.
        duct::DuctOptions().realDecimals = c.decimals;
        duct::DuctOptions().elRoute = c.elRoute;
        const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {1000, 0, 0});
        DuctCore_RaisePieceHeight(piece, c.delta);
        EXPECT_EQ(Attr(piece, L"S401"), c.s401);
        EXPECT_EQ(Attr(piece, L"SELV"), c.selv);
    }
}

// The list alternates id and value. S121 takes 500, S999 is not in the record and is passed over,
// and S122 stands last without a value, so it keeps 300. The call still returns 0 for such a list;
// -1 is for a piece that cannot be read, here a null id.
TEST_F(ReworkPieceTest, AttributePairsReplaceOnlyWhatTheRecordHas)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {1000, 0, 0});
    EXPECT_EQ(DuctCore_SetAttrPairs(piece, {L"S121", L"500", L"S999", L"7", L"S122"}), 0);
    EXPECT_EQ(Attr(piece, L"S121"), L"500");
    EXPECT_EQ(Attr(piece, L"S122"), L"300");  // a trailing id without a value
    EXPECT_EQ(Attr(piece, L"S999"), L"");     // absent attributes are not added

    EXPECT_EQ(DuctCore_SetAttrPairs(host::ObjectId(), {L"S121", L"500"}), -1);
}

// A missing item takes over the value last read in the order of the W/H, then S, then Z items.
// H2's 200 thus runs on through W3 and H4 into S2, S3's 50 into S4 and Z2, and Z3's 25 into Z4, so
// the carrying crosses from one letter to the next.
TEST_F(ReworkPieceTest, KeptFittingParametersCarryTheLastValueOverAMissingItem)
{
    // The items are written as name:value. The given values are chosen to differ from one another,
    // so a carried value shows which item it came from.
    const host::ObjectId fitting =
        Fitting(kFittingCentre, {kFittingPort},
                {L"角エルボ", L"複線PG:LJD140", L"複線角度:90", L"VsNo:5", L"W1:400", L"W2:300",
                 L"H2:200", L"S3:50", L"Z3:25"});
    DuctCore_LoadFittingParams(fitting);
    // The load hands nothing back; its result is read from the shared engine state, which is why
    // the reference is taken after the call.
    const duct::KeptFittingParams& kept = duct::DuctEngine().keptFitting;
    EXPECT_TRUE(SamePoint(kept.insertion, kFittingCentre));
    EXPECT_EQ(kept.code, L"LJD140");
    EXPECT_DOUBLE_EQ(kept.doubleAngleDeg, 90.0);
    EXPECT_EQ(kept.vsNo, 5);
    struct Value {
        const char* name;
        double actual;
        double expected;
    };
    const Value values[] = {
        {"W1", kept.w1, 400},
        {"H1 (missing: W1's)", kept.h1, 400},
        {"W2", kept.w2, 300},
        {"H2", kept.h2, 200},
        {"W3 (missing: H2's)", kept.w3, 200},
        {"H4", kept.h4, 200},
        {"S2 (missing)", kept.s2, 200},
        {"S3", kept.s3, 50},
        {"S4 (missing)", kept.s4, 50},
        {"Z2 (missing)", kept.z2, 50},
        {"Z3", kept.z3, 25},
        {"Z4 (missing)", kept.z4, 25},
    };
    for (const Value& v : values) {
        SCOPED_TRACE(v.name);
        EXPECT_DOUBLE_EQ(v.actual, v.expected);
    }
}

}  // namespace
}  // namespace tarvo::testing
