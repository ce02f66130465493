// The reshape of a straight route piece between new points: the piece is rebuilt in place along
// the new axis with its length points, its records kept, SELV rewritten only where elevations
// are kept; other objects are left alone.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "rework_piece_fixture.h"
#include "tarvo/duct/core/piece_end_services.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Builds straight pieces with a known attribute record, reshapes them with DuctCore_ReshapePiece
// and reads the result back from the drawing. The ends come from the marks on the connection
// layer, the length points from those on the length layer, and the record from the piece's
// extended data. ReshapeItems supplies that record with or without SELV, so the option test can
// tell an added elevation from a kept one. The RVM and EL_ROUTE switches are shared state, which
// the option test puts back at its end.
ReworkItems ReshapeItems(bool withElevation)
{
    ReworkItems items = {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"},
                         {L"S401", L"2500"}, {L"S303", L"SA"},  {L"S041", L"KAKU"},
                         {L"S403", L"1820"}, {L"S304", L"1000"}};
    if (withElevation)
        items.push_back({L"SELV", L"3500"});
    return items;
}

// When no record can be read the result is an empty list, so callers can compare and search it
// without a separate check.
host::StringList ReshapeRecordOf(host::ObjectId id)
{
    return hostutil::XDataStrings(id, kxcomn::kAttributeApp).value_or(host::StringList{});
}

bool ReshapeRecordHas(const host::StringList& record, const std::wstring& id)
{
    for (const std::wstring& row : record) {
        // The bar is part of the match, so a search for S12 does not stop at a row that begins
        // with S121 and the bar.
        if (row.starts_with(id + L"|"))
            return true;
    }
    return false;
}

TEST_F(ReworkPieceTest, TheReshapeRebuildsThePieceAlongTheNewPointsWithItsRecords)
{
    // Along x from 0 to 1000; reshaped to run up the y axis at x = 100, its length points inside
    // its ends so the two pairs cannot be mistaken for each other.
    struct Case {
        const char* what;
        Point3d first, second, third, fourth;
    };
    // In the first and last rows the length points lie 50 inside the ends, for example y = 50 and
    // 750 between 0 and 800. A swap of the two pairs would then show.
    const Case cases[] = {
        {"turned and moved", {100, 0, 0}, {100, 800, 0}, {100, 50, 0}, {100, 750, 0}},
        {"shortened in place", {0, 0, 0}, {600, 0, 0}, {0, 0, 0}, {600, 0, 0}},
        {"reversed", {1000, 0, 0}, {0, 0, 0}, {950, 0, 0}, {50, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh piece is built for each row because the reshape changes it in place, and a later
        // row must not start from an earlier row's result.
        const host::ObjectId piece =
            Piece({0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {1000, 0, 0}, ReshapeItems(false));
        const host::StringList recordBefore = ReshapeRecordOf(piece);

        DuctCore_ReshapePiece(piece, c.first, c.second, c.third, c.fourth);

        const std::vector<Point3d> ends = Marks(piece, KXCONECT_LAYER);
        ASSERT_EQ(ends.size(), 2u);
        // The order of the marks counts as well: the reversed row expects (1000, 0, 0) first,
        // although the piece was drawn from 0.
        EXPECT_TRUE(SamePoint(ends[0], c.first, 1e-6));
        EXPECT_TRUE(SamePoint(ends[1], c.second, 1e-6));
        const std::vector<Point3d> lengths = Marks(piece, KXLENGTH_LAYER);
        ASSERT_EQ(lengths.size(), 2u);
        EXPECT_TRUE(SamePoint(lengths[0], c.third, 1e-6));
        EXPECT_TRUE(SamePoint(lengths[1], c.fourth, 1e-6));
        {
            auto reference = host::OpenForRead<host::BlockReference>(piece);
            ASSERT_TRUE(reference);
            // The insertion point follows the first new end, so reversing the piece moves it from
            // x = 0 to x = 1000.
            EXPECT_TRUE(SamePoint(reference->Position(), c.first, 1e-6));
        }
        // The whole record is compared, so a row that is added, dropped, changed or moved fails
        // the test.
        EXPECT_EQ(ReshapeRecordOf(piece), recordBefore)
            << "shape, sizes, level, S303, S041 and S403 stay; no SELV without the options";
    }
}

TEST_F(ReworkPieceTest, TheReshapeWritesSelvOnlyInTheRvmVariantOrWithElRoute)
{
    struct Case {
        const char* what;
        bool rvm, elRoute;
        bool selvAfter;
    };
    const Case cases[] = {
        {"neither", false, false, false},
        {"the RVM variant", true, false, true},
        {"EL_ROUTE", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both switches are set in every row, so none is carried over from the row before.
        duct::DuctOptions().rvmVariant = c.rvm;
        duct::DuctOptions().elRoute = c.elRoute;
        const host::ObjectId bare =
            Piece({0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {1000, 0, 0}, ReshapeItems(false));
        // This piece lies 500 away in y, so the two do not touch and their records are tested
        // independently.
        const host::ObjectId withSelv =
            Piece({0, 500, 0}, {1000, 500, 0}, {0, 500, 0}, {1000, 500, 0}, ReshapeItems(true));

        DuctCore_ReshapePiece(bare, {0, 0, 0}, {800, 0, 0}, {0, 0, 0}, {800, 0, 0});
        DuctCore_ReshapePiece(withSelv, {0, 500, 0}, {800, 500, 0}, {0, 500, 0}, {800, 500, 0});

        // The bare piece had no SELV row, so finding one now means that the reshape wrote it.
        // Either switch is enough for that.
        EXPECT_EQ(ReshapeRecordHas(ReshapeRecordOf(bare), L"SELV"), c.selvAfter);
        // The level is kept, so the elevation the piece had stays whatever the options.
        EXPECT_DOUBLE_EQ(host::WtoF(Attr(withSelv, L"SELV")), 3500.0);
        EXPECT_EQ(Attr(withSelv, L"S401"), L"2500");
        EXPECT_EQ(Marks(bare, KXCONECT_LAYER).size(), 2u);
        // The check above does not stop the test when it fails, so the size is tested again before
        // index 1 is read. An ASSERT here would leave the test before the switches are reset
        // below.
        if (Marks(bare, KXCONECT_LAYER).size() == 2u) {
            EXPECT_TRUE(SamePoint(Marks(bare, KXCONECT_LAYER)[1], {800, 0, 0}, 1e-6));
        }
    }
    duct::DuctOptions().rvmVariant = false;
    duct::DuctOptions().elRoute = false;
}

TEST_F(ReworkPieceTest, TheReshapeLeavesAnythingButAStraightPieceAlone)
{
    // The fitting has two ports just as a straight piece has two ends, so the number of connection
    // marks cannot be what makes the reshape refuse it.
    const host::ObjectId fitting = Fitting({1100, 0, 0}, {{1050, 0, 0}, {1100, 50, 0}});
    const host::StringList recordBefore = ReshapeRecordOf(fitting);

    DuctCore_ReshapePiece(fitting, {0, 0, 0}, {500, 0, 0}, {0, 0, 0}, {500, 0, 0});
    DuctCore_ReshapePiece(host::ObjectId(), {0, 0, 0}, {500, 0, 0}, {0, 0, 0}, {500, 0, 0});

    const std::vector<Point3d> ports = Marks(fitting, KXCONECT_LAYER);
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_TRUE(SamePoint(ports[0], {1050, 0, 0}, 1e-6));
    EXPECT_TRUE(SamePoint(ports[1], {1100, 50, 0}, 1e-6));
    auto reference = host::OpenForRead<host::BlockReference>(fitting);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(SamePoint(reference->Position(), {1100, 0, 0}, 1e-6));
    EXPECT_EQ(ReshapeRecordOf(fitting), recordBefore);
}

}  // namespace
}  // namespace tarvo::testing
