// The level regeneration of the fittings at a moved piece: the fitting of the change list at each
// end, the junction sitting on the piece (its adjoining pieces handed on once), and the junction
// following a piece moved by itself.
#include "duct_run_fixture.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/rework/fitting_height_loop.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class ReworkFittingHeightLoop : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        tarvo::duct::DuctOptions().realDecimals = 0;
        builder = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
        // The moved piece along x, an elbow of the change list at its east end turning north to
        // a piece that keeps its level, and a junction on the piece's body with a branch north.
        piece = builder->DuctPiece(L"RT-P", {0, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
        elbow = builder->Fitting(L"RBL-E", {2200, 0, 0}, {{2000, 0, 0}, {2200, 200, 0}},
                                 {L"角エルボ", L"VsNo:1", L"複線角度:0", L"複線PG:LJD120",
                                  L"W1:400", L"H1:300", L"W2:400", L"H2:300", L"Z2:0"},
                                 400, 300, 2500);
        north = builder->Piece(L"RT-N", {2200, 200, 0}, {2200, 1500, 0}, 2,
                               {{L"S016", L"KAKU"},
                                {L"S121", L"400"},
                                {L"S122", L"300"},
                                {L"S401", L"2500"},
                                {L"S304", L"0"}});
        builder->SetLink(north, tarvo_test::RectangularDuctLink());
        junction =
            builder->Fitting(L"RBTH-J", {1000, 0, 0}, {{900, 0, 0}, {1000, 200, 0}, {1100, 0, 0}},
                             {L"角分岐", L"VsNo:1", L"複線角度:0", L"複線PG:LJD141", L"W1:400",
                              L"H1:300", L"W2:250", L"H2:200", L"Z2:0"},
                             400, 300, 2500);
        branch = builder->DuctPiece(L"RT-B", {1000, 200, 0}, {1000, 1200, 0}, 250, 200, 2500);
        (void)builder->Group(L"RTGR00002", {piece, elbow, north, junction, branch});
    }
    void TearDown() override
    {
        tarvo::duct::DuctEngine().pieceHeightChangeRunning = 0;
        builder.reset();
        RouteDrawingTest::TearDown();
    }

    static std::wstring Attr(host::ObjectId id, const wchar_t* attributeId)
    {
        return CAttributeData().GetValueAttID(id, attributeId);
    }
    static std::wstring Para(host::ObjectId id, const wchar_t* key)
    {
        std::wstring value;
        (void)DuctCore_GetPartParaValue(id, key, value);
        return value;
    }

    std::unique_ptr<tarvo_test::DuctRouteBuilder> builder;
    host::ObjectId piece, elbow, north, junction, branch;

    // Moves the piece from 2500 to 2800 with the elbow in the change list and checks what every
    // move does: the elbow follows, the branch joins the kept parts once (whichever end of the
    // piece is handled), the north piece is refitted with its old centre-to-centre length.
    void MoveWithElbowInTheChangeList()
    {
        host::ObjectIdList listA{piece, elbow};
        host::ObjectIdList listB{north};
        DuctCore_RegenFittingsForHeight(piece, listA, listB, L"2500", L"2800", 400.0, 300.0);
        EXPECT_EQ(Attr(elbow, L"S401"), L"2800") << "the elbow meets the piece on its first leg";
        EXPECT_EQ(listB, (host::ObjectIdList{north, branch}));
        EXPECT_EQ(listA, (host::ObjectIdList{piece, elbow}));
        EXPECT_EQ(Attr(north, L"S304"), L"1300");
    }
};

TEST_F(ReworkFittingHeightLoop, AStretchChangeLeavesTheJunctionOnItsRun)
{
    MoveWithElbowInTheChangeList();
    EXPECT_EQ(Attr(junction, L"S401"), L"2500");
    EXPECT_EQ(Para(junction, L"Z2:"), L"0");
}

TEST_F(ReworkFittingHeightLoop, APieceMovedByItselfTakesTheJunctionAlong)
{
    tarvo::duct::DuctEngine().pieceHeightChangeRunning = 1;
    MoveWithElbowInTheChangeList();
    EXPECT_EQ(Attr(junction, L"S401"), L"2800");
    // Measured from the branch: its centre 2500 + 100 less the junction's 2800 + 150.
    EXPECT_EQ(Para(junction, L"Z2:"), L"-350");
}

TEST_F(ReworkFittingHeightLoop, AFittingOutsideTheChangeListIsLeft)
{
    host::ObjectIdList listA{piece};
    host::ObjectIdList listB{north, elbow};
    const std::wstring z2 = Para(elbow, L"Z2:");
    DuctCore_RegenFittingsForHeight(piece, listA, listB, L"2500", L"2800", 400.0, 300.0);
    EXPECT_EQ(Attr(elbow, L"S401"), L"2500");
    EXPECT_EQ(Para(elbow, L"Z2:"), z2);
    EXPECT_EQ(Attr(north, L"S304"), L"0");
}

}  // namespace
