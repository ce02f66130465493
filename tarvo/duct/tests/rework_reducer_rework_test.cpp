// The reducer insertion in the drawing: a kept 200 bend next to a piece resized to 150 gets a
// reducer a little way along the piece, a short 200 piece before it and the piece shortened to
// start behind it; a piece too short, a stop for single-line pieces and a list too short change
// nothing.
#include "tarvo/duct/rework/reducer_rework.h"

#include "duct_run_fixture.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/palette/duct_palette_state.h"
#include "tarvo/duct/rework/round_rework_steps.h"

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

struct RebuildCall {
    host::ObjectId piece;
    std::vector<host::Point3d> points;
    std::wstring size;
};

class ReducerReworkDrawingTest : public DuctRunTest {
protected:
    void SetUp() override
    {
        DuctRunTest::SetUp();
        bend = duct->PartAt(L"RBL-R01", {-200, 0, 0}, {{0, 0, 0}, {-200, 200, 0}}, 2,
                            {{L"S120", L"200"}, {L"S401", L"2500"}});
        duct->SetLink(bend, Link(0));
        steps.rebuildPiece = [this](host::ObjectId piece, const std::vector<host::Point3d>& points,
                                    const std::wstring& size) {
            rebuilds.push_back({piece, points, size});
            return 0;
        };
        steps.writeFittingRecords = [this](host::ObjectId, int, int, const std::wstring&,
                                           const std::wstring& height,
                                           const std::wstring& sizeText, const std::wstring&,
                                           const host::StringList& link, const std::wstring&) {
            writtenHeight = height;
            writtenSize = sizeText;
            writtenLink = link;
        };
        steps.capturePieceTexts = [this](host::ObjectId piece) { captured.push_back(piece); };
        steps.restorePieceTexts = [this](host::ObjectId piece) { restored.push_back(piece); };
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

    host::ObjectId bend;
    tarvo::duct::RoundReworkSteps steps;
    std::vector<RebuildCall> rebuilds;
    std::vector<host::ObjectId> captured, restored;
    std::wstring writtenHeight, writtenSize;
    host::StringList writtenLink;
};

TEST_F(ReducerReworkDrawingTest, AKeptBendGetsAReducerAShortPieceOfItsSizeAndAShorterPiece)
{
    const host::ObjectId piece = Piece(1000);
    host::ObjectIdList newParts;
    ASSERT_EQ(tarvo::duct::InsertReducer({bend, piece}, {L"150", L"200"}, L"150", newParts, steps),
              0);
    ASSERT_EQ(newParts.size(), 1u);
    const host::ObjectId shortPiece = newParts[0];
    EXPECT_NE(shortPiece, piece);

    // The reducer's records, handed to the record writer.
    EXPECT_EQ(writtenSize, L"200x150");
    EXPECT_EQ(writtenHeight, L"2500");
    EXPECT_EQ(writtenLink, hostutil::XDataStrings(bend, kxcomn::kLinkApp).value());

    // Two rebuilds: the short piece from the bend to the reducer's centre with 200, then the
    // resized piece from the reducer's centre to its far end with 150, its first point kept
    // at the near end.
    ASSERT_EQ(rebuilds.size(), 2u);
    const RebuildCall& stub = rebuilds[0];
    EXPECT_EQ(stub.piece, shortPiece);
    EXPECT_EQ(stub.size, L"200");
    ASSERT_EQ(stub.points.size(), 4u);
    EXPECT_TRUE(SamePoint(stub.points[0], {0, 0, 0}));
    EXPECT_TRUE(SamePoint(stub.points[2], {-200, 0, 0}));
    const host::Point3d centre = stub.points[3];
    EXPECT_NEAR(centre.y, 0.0, 1e-9);
    EXPECT_GT(centre.x, 100.0);  // past the clearance
    EXPECT_LT(stub.points[1].x, centre.x);  // the reducer's end towards the bend

    const RebuildCall& resized = rebuilds[1];
    EXPECT_EQ(resized.piece, piece);
    EXPECT_EQ(resized.size, L"150");
    ASSERT_EQ(resized.points.size(), 4u);
    EXPECT_GT(resized.points[0].x, centre.x);  // the reducer's far side
    EXPECT_TRUE(SamePoint(resized.points[1], {1000, 0, 0}));
    EXPECT_TRUE(SamePoint(resized.points[2], centre));
    EXPECT_TRUE(SamePoint(resized.points[3], {1000, 0, 0}));
    // The reducer sits centred between its two ends.
    EXPECT_NEAR((stub.points[1].x + resized.points[0].x) / 2, centre.x, 1e-6);
    EXPECT_EQ(captured, (std::vector<host::ObjectId>{piece}));
    EXPECT_EQ(restored, (std::vector<host::ObjectId>{piece}));

    // The lengths: the short piece from the bend's origin to the reducer's centre, the resized
    // piece from there to its far length point; the short piece keeps the bend's size.
    EXPECT_NEAR(host::WtoF(Attr(shortPiece, L"S304")), centre.x + 200, 1e-6);
    EXPECT_NEAR(host::WtoF(Attr(piece, L"S304")), 1000 - centre.x, 1e-6);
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
        rebuilds.clear();
        writtenSize.clear();
        tarvo::duct::DuctPaletteGlobals().reducerOff = c.reducersOff;
        const host::ObjectId piece = Piece(c.length, c.displayMode);
        const host::ObjectIdList pair =
            c.listLength == 2 ? host::ObjectIdList{bend, piece} : host::ObjectIdList{bend};
        host::ObjectIdList newParts;
        EXPECT_EQ(tarvo::duct::InsertReducer(pair, {L"150", L"200"}, L"150", newParts, steps),
                  c.expected);
        EXPECT_TRUE(newParts.empty());
        EXPECT_TRUE(rebuilds.empty());
        EXPECT_TRUE(writtenSize.empty());
        EXPECT_EQ(Attr(piece, L"S304"), L"old");
    }
}

}  // namespace
