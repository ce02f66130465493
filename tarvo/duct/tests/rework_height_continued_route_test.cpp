// The continued height change on a drawn route: a plain elbow, a moved run and an incline elbow
// level change. With only these two fittings, the regeneration at the elbow already carries the
// level change, which is then left; with a third fitting in the run the level change is reworked
// too and goes flat.
#include "rework_height_change_fixture.h"
#include "tarvo/duct/rework/height_change.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::ObjectIdList;

// The elbow's corner, left of the run's start.
const host::Point3d kRouteElbowCorner{-200, 0, 0};

class ReworkHeightContinuedRoute : public ReworkHeightChangeTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ReworkHeightChangeTest::SetUp());
        duct::DuctOptions().rectangularHeightContinue = true;
    }
    void TearDown() override
    {
        duct::DuctOptions().rectangularHeightContinue = false;
        ReworkHeightChangeTest::TearDown();
    }

    struct Route {
        ObjectId kept;                       // the piece below the elbow, keeping 2500
        ObjectId elbow;                      // plain elbow of bend radius 100
        ObjectIdList run;                    // the moved pieces (and the cap between them)
        ObjectId levelChange;                // the upward incline elbow at kCorner
        ObjectId joinedSymbol, stand, rise;  // its downward elbow, stand and the leg at 2800
        ObjectIdList listA, listB;
    };

    // kept (-200,-2000)-(-200,-200) | elbow at (-200,0) | run (0,0)-(1800,0), split by a cap at
    // (900,0) when asked | level change at (2000,0) | rise (2000,200)-(2000,2000) at 2800.
    Route Drawing(bool withCap)
    {
        Route r;
        r.kept = Piece({-200, -2000, 0}, {-200, -200, 0}, {-200, -2000, 0}, kRouteElbowCorner,
                       LegItems(L"2500", L"SA"));
        r.elbow = PartAt(L"RBL-002", kRouteElbowCorner, {{-200, -200, 0}, {0, 0, 0}}, L"2500");
        builder->SetDuctPara(r.elbow,
                             {L"RBL", L"複線PG:LJD120", L"複線角度:0", L"VsNo:1", L"R2:100"});
        if (withCap) {
            r.run.push_back(Piece({0, 0, 0}, {800, 0, 0}, kRouteElbowCorner, {900, 0, 0},
                                  LegItems(L"2500", L"SA")));
            r.run.push_back(PartAt(L"RBC-001", {900, 0, 0}, {{800, 0, 0}, {1000, 0, 0}}, L"2500"));
            r.run.push_back(
                Piece({1000, 0, 0}, kLeg1Port, {900, 0, 0}, kCorner, LegItems(L"2500", L"SA")));
        } else {
            r.run.push_back(
                Piece({0, 0, 0}, kLeg1Port, kRouteElbowCorner, kCorner, LegItems(L"2500", L"SA")));
        }
        r.levelChange = Symbol(L"RBSLU-001", {kLeg1Port, kCorner}, L"2500", 0.0, InclinePara(L"0"));
        r.joinedSymbol =
            Symbol(L"RBSLD-001", {kCorner, kLeg2Port}, L"2800", 90.0, InclinePara(L"90"));
        r.stand = Symbol(L"RBS-001", {kCorner}, L"2500");
        r.rise =
            Piece(kLeg2Port, {2000, 2000, 0}, kCorner, {2000, 2000, 0}, LegItems(L"2800", L"EA"));
        for (const ObjectId id : {r.kept, r.rise})
            builder->SetLink(id, tarvo_test::RectangularDuctLink());
        for (const ObjectId id : r.run) {
            if (GetPartSymbolCode(id) == 1 || GetPartSymbolCode(id) == 2)
                builder->SetLink(id, tarvo_test::RectangularDuctLink());
        }
        r.listA.push_back(r.elbow);
        r.listA.insert(r.listA.end(), r.run.begin(), r.run.end());
        r.listA.push_back(r.levelChange);
        r.listB = {r.kept, r.joinedSymbol, r.stand, r.rise};
        ObjectIdList all = r.listA;
        all.insert(all.end(), r.listB.begin(), r.listB.end());
        (void)builder->Group(L"RTGR00077", all);
        return r;
    }
};

// The run rises 200 (2500 to 2700): 200 fits into the elbow (300 + 2 x 100) and 100 fits into the
// level change (its legs' section height 300), so either fitting alone would go without a level
// change; with exactly two fittings the level change is left once the elbow has been
// regenerated, with three it goes flat as well.
TEST_F(ReworkHeightContinuedRoute, WithTwoFittingsTheSecondIsLeftOnceTheFirstIsReworked)
{
    struct Case {
        const char* name;
        bool withCap;
        bool levelChangeKept;
    };
    const Case cases[] = {
        {"two fittings", false, true},
        {"three fittings", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ClearDrawing());
        Route r = Drawing(c.withCap);
        const ObjectId firstPiece = r.run.front();

        ASSERT_EQ(DuctCore_ChangeDuctHeight(1, 2700, {firstPiece}, {}, r.listA, r.listB), 0);

        EXPECT_EQ(Attr(firstPiece, L"S401"), L"2700");
        EXPECT_EQ(Attr(r.kept, L"S401"), L"2500");
        EXPECT_EQ(Attr(r.rise, L"S401"), L"2800");
        // The elbow was regenerated in place at the run's new level, not turned into a level
        // change.
        if (Exists(r.elbow)) {
            EXPECT_EQ(GetPartSymbolCode(r.elbow), kElbowCode);
            EXPECT_EQ(Attr(r.elbow, L"S401"), L"2700");
        } else {
            ADD_FAILURE() << "the elbow is gone";
        }
        EXPECT_EQ(Exists(r.levelChange), c.levelChangeKept);
        EXPECT_EQ(PartsOfCode(kUpCode).empty(), !c.levelChangeKept);
        EXPECT_EQ(PartsOfCode(kDownCode).empty(), !c.levelChangeKept);
        EXPECT_EQ(PartsOfCode(kElbowCode).size(), c.levelChangeKept ? 1u : 2u);
        if (!c.levelChangeKept) {
            const ObjectIdList elbows = PartsOfCode(kElbowCode);
            const ObjectId flat = elbows[0] == r.elbow ? elbows[1] : elbows[0];
            EXPECT_TRUE(Meets(r.run.back(), flat));
            EXPECT_TRUE(Meets(r.rise, flat));
        }
        EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
        if (EzdxfPresent()) {
            EXPECT_EQ(SavedAuditComplaints(c.withCap ? "continued_three_fittings"
                                                     : "continued_two_fittings"),
                      "");
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
