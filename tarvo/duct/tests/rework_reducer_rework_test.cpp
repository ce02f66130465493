// The reducer insertion in the drawing: a kept 200 bend next to a piece resized to 150 gets a
// reducer a little way along the piece, a short 200 piece before it and the piece shortened to
// start behind it; a piece too short, a stop for single-line pieces and a list too short change
// nothing.
#include "tarvo/duct/rework/reducer_rework.h"

#include "duct_run_fixture.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/rework/reducer_insertion.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/routines/part_reads.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tarvo::testing::DuctRunTest;
using tarvo::testing::SamePoint;

class ReducerReworkDrawingTest : public DuctRunTest {
protected:
    void SetUp() override
    {
        DuctRunTest::SetUp();
        InstallRoundFittingTables();
        bend = duct->PartAt(L"RBL-R01", {-200, 0, 0}, {{0, 0, 0}, {-200, 200, 0}}, 2,
                            {{L"S120", L"200"}, {L"S401", L"2500"}});
        duct->SetLink(bend, Link(0));
    }
    static std::wstring Link(int displayMode)
    {
        return L"2|丸ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|" + std::to_wstring(displayMode) +
               L"|";
    }
    host::ObjectId Piece(double length, int displayMode = 0)
    {
        const host::ObjectId piece = duct->Piece(
            L"RT-R01", {0, 0, 0}, {length, 0, 0}, 2,
            {{L"S120", L"150"}, {L"S401", L"2500"}, {L"S304", L"old"}});
        duct->SetLink(piece, Link(displayMode));
        return piece;
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* item)
    {
        std::wstring value;
        DuctCore_GetAttrValue(id, item, value);
        return value;
    }

    // The piece's ends as its connection points give them, ordered by x.
    static std::vector<host::Point3d> Ends(host::ObjectId piece)
    {
        std::vector<host::Point3d> ends = tarvo::ConnectPointsOf(piece);
        if (ends.size() == 2 && ends[1].x < ends[0].x)
            std::swap(ends[0], ends[1]);
        return ends;
    }

    host::ObjectId bend;
};

TEST_F(ReducerReworkDrawingTest, AKeptBendGetsAReducerAShortPieceOfItsSizeAndAShorterPiece)
{
    const host::ObjectId piece = Piece(1000);
    host::ObjectIdList newParts;
    ASSERT_EQ(DuctCore_InsertReducer({bend, piece}, {L"150", L"200"}, L"150", newParts),
              0);
    ASSERT_EQ(newParts.size(), 1u);
    const host::ObjectId shortPiece = newParts[0];
    EXPECT_NE(shortPiece, piece);

    // The reducer's records, handed to the record writer.
    const host::ObjectIdList reducers = PartsOfCode(14);
    ASSERT_EQ(reducers.size(), 1u);
    EXPECT_EQ(Attr(reducers[0], L"SSP1"), L"200x150");
    EXPECT_EQ(Attr(reducers[0], L"S401"), L"2500");
    EXPECT_EQ(hostutil::XDataStrings(reducers[0], kxcomn::kLinkApp),
              hostutil::XDataStrings(bend, kxcomn::kLinkApp));

    // The short piece runs from the bend's port to the reducer, the resized piece from the
    // reducer's far side to its old far end; the reducer sits centred between them.
    const std::vector<host::Point3d> stub = Ends(shortPiece);
    const std::vector<host::Point3d> resized = Ends(piece);
    ASSERT_EQ(stub.size(), 2u);
    ASSERT_EQ(resized.size(), 2u);
    EXPECT_TRUE(SamePoint(stub[0], {0, 0, 0}, 1e-6));
    EXPECT_TRUE(SamePoint(resized[1], {1000, 0, 0}, 1e-6));
    EXPECT_GT(resized[0].x, stub[1].x);
    const double centreX = (stub[1].x + resized[0].x) / 2;
    EXPECT_GT(centreX, 100.0);  // past the clearance
    EXPECT_NEAR(stub[1].y, 0.0, 1e-9);
    const host::Point3d centre{centreX, 0, 0};

    // The lengths: the short piece from the bend's origin to the reducer's centre, the resized
    // piece from there to its far length point; the short piece keeps the bend's size.
    EXPECT_NEAR(host::WtoF(Attr(shortPiece, L"S304")), centre.x + 200, 1e-3);
    EXPECT_NEAR(host::WtoF(Attr(piece, L"S304")), 1000 - centre.x, 1e-3);
    EXPECT_EQ(Attr(shortPiece, L"S120"), L"200");
    EXPECT_EQ(Attr(piece, L"S120"), L"150");
    EXPECT_EQ(hostutil::XDataStrings(shortPiece, kxcomn::kLinkApp),
              hostutil::XDataStrings(piece, kxcomn::kLinkApp));
}

TEST_F(ReducerReworkDrawingTest, NothingChangesWhereTheReducerCannotGoIn)
{
    struct Case {
        const char* name;
        double length;
        int displayMode;
        bool reducersOff;
        int listLength;  // 2: the pair; 1: the fitting alone
        int expected;
    };
    const Case cases[] = {
        {"a piece 200 long cannot take the reducer", 200, 0, false, 2, 0},
        {"reducers off stop a single-line piece", 1000, 0, true, 2, -1},
        {"a pair without its piece", 1000, 0, false, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tarvo::duct::DuctPaletteGlobals().reducerOff = c.reducersOff;
        const host::ObjectId piece = Piece(c.length, c.displayMode);
        const host::ObjectIdList pair =
            c.listLength == 2 ? host::ObjectIdList{bend, piece} : host::ObjectIdList{bend};
        host::ObjectIdList newParts;
        EXPECT_EQ(DuctCore_InsertReducer(pair, {L"150", L"200"}, L"150", newParts),
                  c.expected);
        EXPECT_TRUE(newParts.empty());
        EXPECT_TRUE(PartsOfCode(14).empty());
        const std::vector<host::Point3d> ends = Ends(piece);
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_TRUE(SamePoint(ends[0], {0, 0, 0}));
        EXPECT_TRUE(SamePoint(ends[1], {c.length, 0, 0}));
        EXPECT_EQ(Attr(piece, L"S304"), L"old");
    }
}

}  // namespace
