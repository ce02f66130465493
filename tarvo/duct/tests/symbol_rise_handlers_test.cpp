// The drag updates of a new duct leaving a riser or an incline symbol: the fitting at the symbol,
// the stub and reducer shown only where the drag asks for them, and the riser connection prompt.
#include "rise_drag_fixture.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"

#include "host/ui/transcript.h"

#include <cmath>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

constexpr Point3d kSymbol{1000, 1000, 0};  // S: where the new duct leaves the symbol

// A test chooses shape, line style and preview, calls a handler through Drag and then examines the
// preview pieces. Piece 0 is the fitting at the symbol and the last piece is the reducer: index 2
// of three in single-line, index 3 of four in double-line.
class SymbolRiseHandlers : public RiseDragTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns only from that function. The macro passes it
        // on, so the rest does not run on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(RiseDragTest::SetUp());
        // The values are given by position, so their order must follow the members of the struct.
        // A diameter of 200 is among them, which the incline test matches through diameterB to get
        // equal diameters.
        duct::DuctEngine().fittingSizeSet = {400.0, 300.0, 200.0, 300.0, 250.0, 150.0, 0.0};
    }
    // The dragged line runs from S to a stale end; the handlers take the record's cursor.
    int Drag(int (*handler)(dragdata*, tarvo::duct::DuctPaletteModel*, host::Line*, host::ObjectId),
             double cursorDeg)
    {
        // The cursor lies 800 from S in the wanted direction. The stale end of the line lies at
        // 225 degrees from S, so a handler that took its direction from the line would miss the
        // expected angles.
        Data()->point = Along(kSymbol, cursorDeg, 800);
        host::Line line(kSymbol, Point3d{0, 0, 0});
        return handler(Data(), &Palette(), &line, host::ObjectId{});
    }
    // Piece index has a connection point away from S along angleDeg (whole degrees).
    void ExpectArmAlong(int index, double angleDeg)
    {
        // The direction is measured on a point one unit from S and brought to whole degrees, so a
        // cursor at 90.4 is looked up as 90.
        const int whole = WholeDirection(kSymbol, Along(kSymbol, angleDeg, 1.0));
        EXPECT_FALSE(NearPoint(PortToward(index, kSymbol, whole), kSymbol)) << whole;
    }
    // Gives the rotation in degrees, or -1 if the piece is not a block reference. The expected
    // angles run from 0 up to below 360, so -1 cannot match one of them.
    double RotationDeg(int index) const
    {
        const auto* reference = dynamic_cast<const host::BlockReference*>(drag->At(index));
        return reference == nullptr ? -1.0
                                    : reference->RotationRad() * 180.0 / 3.14159265358979323846;
    }
    // The length comes from the same calculation the program offers, so the tests fix how the
    // distances are put together and not the length itself. It depends on the sizes currently in
    // the engine and must be asked for after a case has set them.
    double ReducerLength(int rectangular) const
    {
        double length = 0.0;
        (void)DuctCore_CalcReducerLength(rectangular, 0, length, nullptr);
        return length;
    }
};

TEST_F(SymbolRiseHandlers, RiserSymbolShowsStubAndReducerOnlyAlongItsAxis)
{
    struct Case {
        const char* what;
        int round, dragMode, doubleLine;
        double cursorDeg;
        std::vector<int> enabled;
    };
    // The flags show which pieces are visible. On the axis, in either sense, the stub (piece 1)
    // and the reducer join the tee; in double-line piece 2 stays off. The direction is compared in
    // whole degrees: 90.4 counts as 90, while 91 and 89 are off the axis. A round palette or a
    // non-zero drag mode leaves only the tee, even on the axis.
    const Case cases[] = {
        {"along the axis, single-line", 0, 0, 0, 90, {1, 1, 1}},
        {"against the axis, double-line", 0, 0, 1, 270, {1, 1, 0, 1}},
        {"0.4 degrees off rounds onto the axis", 0, 0, 0, 90.4, {1, 1, 1}},
        {"1 degree off, single-line", 0, 0, 0, 91, {1, 0, 0}},
        {"1 degree off, double-line", 0, 0, 1, 89, {1, 0, 0, 0}},
        {"non-zero drag mode", 0, 1, 0, 90, {1, 0, 0}},
        {"round palette", 1, 0, 1, 90, {1, 0, 0, 0}},
    };
    duct::DuctEngine().route.SymbolAngle = 90.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseRound(c.round != 0);
        UseDoubleLine(c.doubleLine != 0);
        duct::DuctEngine().route.DragMode = c.dragMode;
        // Counter 1 selects the tee for rectangular and round palettes alike.
        Palette().m_nRiserConnect = 1;
        UsePreview(c.doubleLine != 0 ? 4 : 3);
        // The flags start as the opposite of the usual result, with piece 0 off and the others on,
        // so the handler has to switch pieces both on and off.
        for (int i = 0; i < drag->Length(); ++i)
            drag->SetEntEnable(i, i == 0 ? 0 : 1);
        EXPECT_EQ(Drag(&DuctCore_DragAtRiserSymbol, c.cursorDeg), 0);

        EXPECT_EQ(Flags(), c.enabled);
        const double dragDeg = c.cursorDeg;
        // Piece 0 is the route tee, moved to S and redrawn along the drag with an arm toward
        // it; the double-line tee (its side flag clear) turns by the drag plus 180, the symbol
        // is turned inside its block.
        ExpectRedrawnAt(0, L"単線PG:SDCheese", kSymbol, dragDeg);
        ExpectArmAlong(0, dragDeg);
        // With the cursor at 270 the sum is 450, which fmod brings to 90; at 89 it is 269. In
        // single-line the block reference itself stays at 0.
        const double turnDeg = c.doubleLine != 0 ? std::fmod(dragDeg + 180.0, 360.0) : 0.0;
        EXPECT_NEAR(RotationDeg(0), turnDeg, 1e-3);
        // The reducer sits half its length plus 100 from S in double-line. Single-line adds the
        // amount by which the tee arm exceeds 200: an arm of 250 would move it 50 further out.
        double stub = ReducerLength(c.round != 0 ? 0 : 1) / 2.0 + 100.0;
        if (c.doubleLine == 0) {
            double arm = 0.0;
            (void)DuctCore_GetTeeArmLength(c.round != 0 ? 0 : 1, c.dragMode, 0, arm);
            stub += arm - 200.0;
        }
        // This runs for each case, including those where the flag of the reducer is 0: the hidden
        // piece is still placed and redrawn, so it is in position when a later update shows it.
        ExpectReducerAt(c.doubleLine != 0 ? 3 : 2, Along(kSymbol, dragDeg, stub), dragDeg, 0);
        ExpectPreviewKept();
    }
}

TEST_F(SymbolRiseHandlers, InclineSymbolShowsTheReducerOfARoundDuctOnlyForAnotherDiameter)
{
    struct Case {
        const char* what;
        int round, doubleLine;
        double diameterB;
        bool reducerOff, routeJoin;
        std::vector<int> enabled;
        bool reducerDrawn;
    };
    // For a round duct stub and reducer appear when the diameters differ. With the reducer option
    // off, the single-line case hides them, while the joined double-line case still shows them. In
    // the rectangular case the flags remain as the loop below set them, {0, 0, 1}.
    const Case cases[] = {
        {"round, other diameter, single-line", 1, 0, 150, false, false, {1, 1, 1}, true},
        {"round, other diameter, double-line", 1, 1, 150, false, false, {1, 1, 0, 1}, true},
        {"round, equal diameters, double-line", 1, 1, 200, false, false, {1, 0, 0, 0}, true},
        {"round, equal diameters, single-line", 1, 0, 200, false, false, {1, 0, 0}, true},
        {"round, reducer option off, single-line", 1, 0, 150, true, false, {1, 0, 0}, true},
        {"round, reducer option off, double-line", 1, 1, 150, true, true, {1, 1, 0, 1}, true},
        {"rectangular: only piece 0 redrawn", 0, 0, 150, false, false, {0, 0, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseOptions(c.reducerOff ? "REDUCER=OFF" : "REDUCER=ON");
        UseRound(c.round != 0);
        UseDoubleLine(c.doubleLine != 0);
        duct::DuctEngine().routeJoin = c.routeJoin;
        duct::DuctEngine().fittingSizeSet.diameterB = c.diameterB;
        UsePreview(c.doubleLine != 0 ? 4 : 3);
        // Only the last piece starts switched on. Leaving the flags alone therefore differs from
        // both showing the reducer with its stub and hiding it.
        for (int i = 0; i < drag->Length(); ++i)
            drag->SetEntEnable(i, i + 1 == drag->Length() ? 1 : 0);
        EXPECT_EQ(Drag(&DuctCore_DragAtInclineSymbol, 30.0), 0);

        EXPECT_EQ(Flags(), c.enabled);
        // While a route is being joined the fitting faces the other way: 30 + 180 = 210.
        const double angleDeg = c.routeJoin ? 210.0 : 30.0;
        // Piece 0 is the downward incline elbow (connection mode 0), moved to S and redrawn
        // along the angle with an arm that way.
        ExpectRedrawnAt(0, L"単線PG:SDElbow", kSymbol, angleDeg);
        ExpectParaItems(0, {Whole(L"UPDOWN", 1)});
        ExpectArmAlong(0, angleDeg);
        // For the rectangular duct the handler must not even prepare a reducer, which is more than
        // keeping it hidden.
        if (!c.reducerDrawn)
            ExpectNoReducerList();
        if (c.reducerDrawn) {
            double stub = ReducerLength(0) / 2.0 + 100.0;
            // As at the riser, single-line adds the part beyond 200, here of the vertical elbow's
            // reach. In double-line the reducer stays at half its length plus 100.
            if (c.doubleLine == 0) {
                double reach = 0.0;
                (void)DuctCore_CalcVerticalElbowReach(0, 0, reach);
                stub += reach - 200.0;
            }
            ExpectReducerAt(c.doubleLine != 0 ? 3 : 2, Along(kSymbol, angleDeg, stub), angleDeg, 0);
        }
        ExpectPreviewKept();
    }
    duct::DuctEngine().routeJoin = false;
}

TEST_F(SymbolRiseHandlers, InclineSymbolElbowFallsOnlyForTheDownwardConnection)
{
    struct Case {
        int counter;  // a round palette takes it modulo 3
        const wchar_t* program;
        // UPDOWN is 1 for the downward elbow and 0 for the two others. Counter 3 behaves as
        // counter 0, since 3 modulo 3 is 0, so the program and the value must change together as
        // the user steps on.
        int upDown;
    } const cases[] = {
        {0, L"単線PG:SDElbow", 1},
        {1, L"単線PG:SUElbow", 0},
        {2, L"単線PG:SUElbow", 0},
        {3, L"単線PG:SDElbow", 1},
    };
    UseRound(true);
    UseDoubleLine(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        Palette().m_nRiserConnect = c.counter;
        UsePreview(3);
        EXPECT_EQ(Drag(&DuctCore_DragAtInclineSymbol, 120.0), 0);
        ExpectRedrawnAt(0, c.program, kSymbol, 120.0);
        ExpectParaItems(0, {Whole(L"UPDOWN", c.upDown)});
        ExpectArmAlong(0, 120.0);
    }
}

TEST_F(SymbolRiseHandlers, ConnectionPromptFollowsTheCounterOrEveryUpdateWhileJoining)
{
    // The transcript starts a new line for the text's leading line break.
    std::wstring place = LoadText(res::kDuctRoutePlacePrompt);
    place.erase(0, place.find_first_not_of(L'\n'));
    UsePreview(3);
    duct::DuctEngine().routeJoin = false;
    // The counter starts away from the value last shown, and the loop raises it again before each
    // handler, to 3 and then to 4. The first update therefore has a new state to announce.
    Palette().m_nRiserConnect = 2;
    Palette().m_nRiserConnectShown = 0;
    const auto printed = [&](int (*handler)(dragdata*, tarvo::duct::DuctPaletteModel*, host::Line*,
                                            host::ObjectId)) {
        // Clearing first limits the text returned to what this one update prints.
        host::Transcript::Get().Clear();
        (void)Drag(handler, 45.0);
        return host::Transcript::Get().Text();
    };
    for (auto* handler : {&DuctCore_DragAtRiserSymbol, &DuctCore_DragAtInclineSymbol}) {
        SCOPED_TRACE(handler == &DuctCore_DragAtRiserSymbol ? "riser" : "incline");
        Palette().m_nRiserConnect += 1;
        const std::wstring first = printed(handler);
        EXPECT_NE(first.find(place), std::wstring::npos);
        // The placing prompt has to come before the prompt of the connection mode, so the order of
        // the two outputs matters and not only their presence.
        EXPECT_LT(first.find(place), first.find(L"エルボー:")) << "the mode's prompt after 1537";
        // The second update has an unchanged counter and must be silent. That works only if the
        // first one recorded the counter as shown; otherwise each mouse move would print the
        // prompt again.
        EXPECT_EQ(printed(handler), L"") << "the same counter prints nothing";
    }
    duct::DuctEngine().routeJoin = true;
    UseRound(true);
    Palette().m_nRiserConnect = 4;  // round palette: mode 1, the tee
    // Two updates with the same counter both print while joining, so the record of the shown
    // counter does not hold the prompt back here. The placing prompt is left out.
    for (int update = 0; update < 2; ++update) {
        const std::wstring text = printed(&DuctCore_DragAtRiserSymbol);
        EXPECT_NE(text.find(L"チーズ:"), std::wstring::npos);
        EXPECT_EQ(text.find(place), std::wstring::npos);
    }
    // The flag lives in the engine state and not in the fixture, so it is cleared once the joining
    // part is done.
    duct::DuctEngine().routeJoin = false;
}

}  // namespace
}  // namespace tarvo::testing
