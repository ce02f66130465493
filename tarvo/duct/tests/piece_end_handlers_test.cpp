// The drag-update handlers that continue a duct route from the end of a straight piece: the
// choice between straight run, elbow and small-turn reducer, the fittings after the elbow, and
// the forty-five-degree fitting with its far-end rule. The route runs along the sample's first
// piece, (500, 0) to (2000, 0); the new duct starts at its end S = (2000, 0).
#include "drag_update_fixture.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr double kPi = 3.14159265358979323846;
const host::Point3d kPieceStart{500, 0, 0};
const host::Point3d kRouteEnd{2000, 0, 0};

class PieceEndHandlersTest : public DragUpdateTest {
protected:
    // The cursor 1000 away from the route end at angleDeg.
    host::Line* LineAt(double angleDeg)
    {
        return DragLine(kRouteEnd, Along(kRouteEnd, angleDeg, 1000));
    }
    std::vector<int> FirstFlags(std::size_t count) const
    {
        std::vector<int> flags = Flags();
        flags.resize(count);
        return flags;
    }
};

double Deg(double d)
{
    return d * kPi / 180.0;
}

TEST_F(PieceEndHandlersTest, ElbowOrSmallTurnReducerOfARectangularDuct)
{
    struct Case {
        const char* what;
        double angleDeg;
        bool elbowSwitch;  // "エ": small turns drawn with an elbow
        std::vector<int> flags;
        double bendDeg;
        double offsetSign;
        int smallTurn;
    };
    const Case cases[] = {
        {"10 degrees with ホ: only the bent reducer", 10, false, {0, 1, 0, 0}, 10, 1, 1},
        {"10 degrees with エ: the elbow", 10, true, {1, 0, 0, 0}, 10, 1, 0},
        {"15 degrees counts as small", 15, false, {0, 1, 0, 0}, 15, 1, 1},
        {"16 degrees does not", 16, false, {1, 0, 0, 0}, 15, 1, 0},
        {"345 degrees counts as small, offset to the right", 345, false, {0, 1, 0, 0}, 15, -1, 1},
        {"backwards along the route is straight", 180, false, {0, 0, 0, 0}, 15, 1, 0},
        {"straight on", 0, false, {0, 0, 0, 0}, 15, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetChecked(ids::kHopperElbowCheck, c.elbowSwitch);
        Preview(0);
        SetAllFlags(1);
        duct::DuctEngine().pieceEnd.smallTurn = 1 - c.smallTurn;
        const std::vector<int> armsBefore = ArmDirections(0);
        ASSERT_FALSE(armsBefore.empty());
        EXPECT_EQ(
            DuctCore_DragElbowFromPieceEnd(Data(), &Palette(), LineAt(c.angleDeg), run.piece1), 0);
        ExpectPreviewKept();
        EXPECT_EQ(FirstFlags(4), c.flags);
        EXPECT_EQ(duct::DuctEngine().pieceEnd.smallTurn, c.smallTurn);

        // Piece 1 is the bent reducer, redrawn into list 1 from the route's end moved by half
        // its length Q along the route, with its offset R, length Q and bend angle as its three
        // lengths and the side as its style.
        const double q = 1000 * std::cos(Deg(c.bendDeg));
        const double r = c.offsetSign * 1000 * std::sin(Deg(c.bendDeg));
        const auto* reducer = dynamic_cast<const host::BlockReference*>(drag->At(1));
        ASSERT_NE(reducer, nullptr);
        EXPECT_TRUE(NearPoint(reducer->Position(), Along(kRouteEnd, 0.0, q / 2)));
        EXPECT_TRUE(HasParaItem(1, L"単線PG:Hopper"));
        EXPECT_TRUE(HasParaItem(1, L"ARM1:" + std::to_wstring(0.0))) << "drawn along the route";
        EXPECT_EQ(ArmDirections(1), (std::vector<int>{0, 180}));
        EXPECT_TRUE(HasParaItem(1, L"HLE1:" + std::to_wstring(r)));
        EXPECT_TRUE(HasParaItem(1, L"HLE2:" + std::to_wstring(q)));
        EXPECT_TRUE(HasParaItem(1, L"HLE3:" + std::to_wstring(c.angleDeg)));
        EXPECT_TRUE(HasParaItem(1, L"PTCG:" + std::to_wstring(c.offsetSign > 0 ? 1 : 2))) << "side";

        // Turning, piece 0 is the elbow from the far end through the route's end toward the
        // drag; straight on it is left as it was.
        const bool turning = c.angleDeg != 0 && c.angleDeg != 180;
        if (turning) {
            ExpectArmsToward(0, kRouteEnd, {kPieceStart, Along(kRouteEnd, c.angleDeg, 1000)});
            EXPECT_FALSE(Pieces()[0].reference.empty());
        } else {
            EXPECT_EQ(ArmDirections(0), armsBefore);
        }
        // Pieces 2 and 3 are the forty-five-degree pair at the route's end, from the route
        // toward the drag, first and second of the pair.
        for (const int index : {2, 3}) {
            SCOPED_TRACE(index);
            ExpectRedrawnAt(index, L"単線PG:S4Elbow", kRouteEnd, 0.0);
            ExpectParaItems(index, {Real(L"ARM2", c.angleDeg), Whole(L"SWINGNO", index - 2),
                                    Whole(L"UPDOWN", 0), Whole(L"SWHTYPE", 0)});
        }
    }
}

TEST_F(PieceEndHandlersTest, AHopperCornerHidesElbowAndReducerOnly)
{
    Preview(0);
    drag->SetEntEnable(2, 1);
    duct::DuctEngine().preview.hopperCorner = true;
    (void)DuctCore_DragElbowFromPieceEnd(Data(), &Palette(), LineAt(40), run.piece1);
    ExpectPreviewKept();
    EXPECT_EQ(FirstFlags(4), (std::vector<int>{0, 0, 1, 0}));
    EXPECT_TRUE(duct::DuctEngine().preview.hopperCorner) << "kept for a rectangular duct";
    EXPECT_EQ(duct::DuctEngine().pieceEnd.smallTurn, 0);
}

TEST_F(PieceEndHandlersTest, RoundDuctShowsTheJointOnlyWhileTheJointValuesDiffer)
{
    UseRound(true);
    struct Case {
        const char* what;
        double angleDeg;
        int previous, current;
        std::vector<int> flags;
    } const cases[] = {
        {"straight, joint values equal", 0, 3, 3, {0, 0, 0, 0}},
        {"straight, joint values differ", 180, 3, 4, {0, 1, 0, 0}},
        {"a turn shows the elbow", 90, 3, 4, {1, 0, 0, 0}},
        {"a small turn too: no reducer for a round duct", 10, 3, 3, {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preview(0);
        auto& engine = duct::DuctEngine();
        engine.pieceEnd.routeJointPrevious = c.previous;
        engine.pieceEnd.routeJointCurrent = c.current;
        engine.preview.hopperCorner = true;
        (void)DuctCore_DragElbowFromPieceEnd(Data(), &Palette(), LineAt(c.angleDeg), run.piece1);
        ExpectPreviewKept();
        EXPECT_EQ(FirstFlags(4), c.flags);
        EXPECT_FALSE(engine.preview.hopperCorner) << "cleared for a round duct";
        // Piece 1 is the route joint, redrawn at the route's end along the route.
        ExpectRedrawnAt(1, L"単線PG:RtToRtParts", kRouteEnd, 0.0);
        ExpectNoReducerList();
    }
}

TEST_F(PieceEndHandlersTest, FortyFiveFittingTakesItsFarEndByTheDistancesToTheEnds)
{
    struct Case {
        const char* what;
        host::Point3d start;
        int* force;
        double routeDeg;
    };
    int one = 1;
    int zero = 0;
    const Case cases[] = {
        {"start on the first end: the second end is far", kPieceStart, nullptr, 0},
        {"start on the second end: the first", kRouteEnd, nullptr, 180},
        {"nearer the first end: the second", {1000, 0, 0}, nullptr, 0},
        {"nearer the second end: the first", {1600, 0, 0}, nullptr, 180},
        {"forced to the first end", {1000, 0, 0}, &one, 180},
        {"a force of 0 changes nothing", {1000, 0, 0}, &zero, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseDoubleLine(false);
        Preview(12);
        (void)DuctCore_DragFromRouteEnd(
            Data(), &Palette(), DragLine(c.start, Along(c.start, 90, 800)), run.piece1, c.force);
        ExpectPreviewKept();
        // Piece 0 is the forty-five-degree elbow at the start, from the far end toward the drag.
        ExpectRedrawnAt(0, L"単線PG:S4Elbow", c.start, c.routeDeg);
        ExpectParaItems(0, {Real(L"ARM2", 90.0)});
        ExpectParaItems(0, {Whole(L"SWHTYPE", 2)});  // a square turn
        ExpectArmsToward(0, c.start, {Along(c.start, c.routeDeg, 1), Along(c.start, 90, 1)});
        EXPECT_EQ(Flags()[0], 1);
    }
}

TEST_F(PieceEndHandlersTest, FortyFiveTurnClassAndLevelChangeKind)
{
    struct Case {
        double angleDeg;
        int turnClass;
    } const cases[] = {{0, 1}, {180, 1}, {270, 2}, {45, 0}};
    duct::DuctEngine().levelChangeSelection = 2;  // a drop at 45 degrees
    duct::DuctEngine().levelChangeDirection = 2;  // the fall
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angleDeg);
        Preview(12);
        (void)DuctCore_DragFromRouteEnd(Data(), &Palette(), LineAt(c.angleDeg), run.piece1,
                                        nullptr);
        // The drag starts on the second end: the route runs back to the first.
        ExpectRedrawnAt(0, L"単線PG:S4Elbow", kRouteEnd, 180.0);
        ExpectParaItems(0, {Real(L"ARM2", c.angleDeg)});
        ExpectParaItems(0, {Whole(L"SWINGNO", 1)});  // fitting kind: the selection less 1
        ExpectParaItems(0, {Whole(L"UPDOWN", 0)});   // the second flag, 0 while the fall is drawn
        ExpectParaItems(0, {Whole(L"SWHTYPE", c.turnClass)});
    }
}

}  // namespace
}  // namespace tarvo::testing
