// The line leaving a reducer after an elbow: moved onto the reducer's port, and the straight
// piece of the route that lines up with the reducer chosen.
#include "route_commit_fixture.h"

#include "tarvo/duct/route/route_commit_reducer.h"

#include "host/db/entities/line.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// The reducer runs along x with its far port at (5200, y), and the line starts 50 beside that
// port. The returned index names the route entry to join, and the line is moved whole, so its
// length and direction stay the same.
TEST_F(RouteCommitTest, TheReducerJoinMovesTheLineAndPicksThePieceAlongTheReducer)
{
    constexpr double y = -140000;
    const host::ObjectId along =
        duct->DuctPiece(L"RT-ALONG", {0, y, 0}, {2000, y, 0}, 400, 300, 2500);
    const host::ObjectId across =
        duct->DuctPiece(L"RT-ACROSS", {2200, y + 200, 0}, {2200, y + 2000, 0}, 400, 300, 2500);
    const host::ObjectId across2 =
        duct->DuctPiece(L"RTM-ACROSS", {2600, y + 200, 0}, {2600, y + 2000, 0}, 400, 300, 2500);
    const host::ObjectId elbow = duct->Fitting(
        L"RBL-RJ", {2200, y, 0}, {{2000, y, 0}, {2200, y + 200, 0}}, {}, 400, 300, 2500);
    const host::ObjectId reducer = duct->Fitting(
        L"RBHP-RJ", {5000, y, 0}, {{4800, y, 0}, {5200, y, 0}}, {}, 400, 300, 2500);
    struct Case {
        const char* what;
        host::ObjectId block;
        host::ObjectIdList route;
        int index;
        bool moved;
    };
    // The last straight piece wins if it lines up, otherwise an earlier one that does, and with
    // neither the last one: {across, across2} gives 1. A route without a straight piece gives 0.
    // When the reducer cannot be read, the last piece is returned and nothing moves.
    const Case cases[] = {
        {"the piece before lines up, the last not", reducer, {along, elbow, across}, 0, true},
        {"the last piece lines up", reducer, {across, elbow, along}, 2, true},
        {"neither lines up", reducer, {across, across2}, 1, true},
        {"one piece after a fitting", reducer, {elbow, across}, 1, true},
        {"no straight piece", reducer, {elbow}, 0, true},
        {"a reducer that cannot be read", host::ObjectId(), {along, elbow, across}, 2, false},
    };
    const host::Point3d from{5200, y + 50, 0};
    const host::Point3d to{7000, y + 50, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new line for each case, because the call moves it in place.
        host::Line line(from, to);
        host::Point3d start;
        host::Point3d end;
        EXPECT_EQ(DuctCore_AlignReducerJoin(c.block, c.route, line, start, end), c.index);
        // From y + 50 onto the port at y is a shift of -50. Without a move the start and end
        // points are still filled, with the line's own ends.
        const host::Vector3d shift = c.moved ? host::Vector3d(0, -50, 0) : host::Vector3d();
        EXPECT_LT(start.DistanceTo(from + shift), 1e-9);
        EXPECT_LT(end.DistanceTo(to + shift), 1e-9);
        EXPECT_LT(line.Start().DistanceTo(start), 1e-9);
        EXPECT_LT(line.End().DistanceTo(end), 1e-9);
    }
}

}  // namespace
}  // namespace tarvo::testing
