// The view record from the current view, and the slope chain whose linked section is redone
// after a slope symbol: equipment and slope symbols back from the last part, risers passed over.
#include "tarvo/pipe/engine/route_view_steps.h"

#include "pipe_palette_fixture.h"
#include "pipe_route_builder.h"

#include "host/editor/view.h"

namespace tarvo::testing {
namespace {

// Two independent tests share the palette fixture. One changes the current view and reads it back
// through a record the caller has partly filled. The other draws a row of parts along x, then
// passes lists of their ids to the chain routine and compares the ids it returns, order included.
class RouteViewStepsTest : public PipePaletteTest {};

TEST_F(RouteViewStepsTest, TheViewRecordTakesTheCurrentView)
{
    host::ViewParams current = host::CurrentView();
    current.direction = {1, -1, 1};
    current.height = 345;
    current.twistRad = 0.25;
    current.lensLengthMm = 42;
    current.backClipDist = -7;
    current.frontClipDist = 9;
    // The mode bits come back as separate flags: 1 | 2 must read as perspective on, front clip on
    // and back clip off. The clip distances travel regardless of those flags, so -7 is expected
    // although back clipping is off.
    host::SetViewModeBits(current, 1 | 2);
    ASSERT_EQ(host::SetCurrentView(current), host::Status::Ok);
    host::ViewParams view;
    view.center = {-5, -6};
    PipeComn_SetViewFromCurrent(view);
    EXPECT_TRUE(view.perspective);
    EXPECT_TRUE(view.frontClipOn);
    EXPECT_FALSE(view.backClipOn);
    EXPECT_TRUE(view.direction.IsEqualTo(current.direction));
    EXPECT_DOUBLE_EQ(view.height, 345);
    EXPECT_DOUBLE_EQ(view.width, 1);
    EXPECT_DOUBLE_EQ(view.twistRad, 0.25);
    EXPECT_DOUBLE_EQ(view.lensLengthMm, 42);
    EXPECT_DOUBLE_EQ(view.backClipDist, -7);
    EXPECT_DOUBLE_EQ(view.frontClipDist, 9);
    EXPECT_DOUBLE_EQ(view.center.x, -5) << "the centre is the caller's";
}

TEST_F(RouteViewStepsTest, TheSlopeChainRunsBackOverEquipmentAndSlopeSymbols)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    const auto part = [&](const wchar_t* name, double x) {
        return builder.Fitting(name, {x, 0, 0}, {{x, 0, 0}}, L"01");
    };
    const host::ObjectId piece = builder.Pipe({0, 0, 0}, {1000, 0, 0}, L"1000");
    const host::ObjectId unit = part(L"KK-001", 1000);
    const host::ObjectId slopeElbow = part(L"RBSL", 2000);
    const host::ObjectId riser = part(L"RBSX", 3000);
    const host::ObjectId slopeTee = part(L"RBST", 4000);
    const host::ObjectId lastRiser = part(L"RBSX", 5000);
    const host::ObjectId elbow = part(L"RBL", 6000);
    struct Case {
        const char* name;
        host::ObjectIdList parts;
        host::ObjectIdList chain;
    };
    // In the first case the walk takes slopeTee, skips riser, then takes slopeElbow and unit;
    // lastRiser, being the last part, is put at the end of the chain. A plain elbow in last place
    // gives an empty chain, even with a slope elbow before it.
    const Case cases[] = {
        {"back to the piece", {piece, unit, slopeElbow, riser, slopeTee, lastRiser},
         {slopeTee, slopeElbow, unit, lastRiser}},
        {"a slope symbol alone", {slopeTee}, {slopeTee}},
        {"an elbow last", {piece, slopeElbow, elbow}, {}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PipeComn_SlopeChain(c.parts), c.chain) << c.name;
}

}  // namespace
}  // namespace tarvo::testing
