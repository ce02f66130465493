// Riser symbols at the end of the duct route commit: riser tees lose their 3D rise records, and
// only a route ending at a join hides the parts meeting its riser symbols.
#include "tarvo/duct/route/route_commit_riser_joins.h"

#include "hostutil/xdata_core.h"
#include "route_commit_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

// Supplies the small parts these tests need. Kinds are told apart by the name's prefix, so the
// tests vary the name and keep the geometry the same.
class RouteCommitRiserJoinsTest : public RouteCommitTest {
protected:
    // Ports lie 200 to either side of x on the line y 0. Callers choose x values far enough apart
    // for the parts not to touch, unless a join is wanted.
    host::ObjectId Part(const std::wstring& name, double x)
    {
        return duct->Fitting(name, {x, 0, 0}, {{x - 200, 0, 0}, {x + 200, 0, 0}}, {}, 400, 300,
                             2500);
    }
    // A fatal gtest assertion only leaves the function it stands in, so this helper returns void
    // and callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    static void Write3D(host::ObjectId id, const wchar_t* app)
    {
        ASSERT_EQ(hostutil::WriteXDataStrings(id, app, {L"90"}), hostutil::XDataWrite::Written);
    }
};

TEST_F(RouteCommitRiserJoinsTest, OnlyRiserTeesLoseTheir3DRecords)
{
    struct Case {
        const char* what;
        const wchar_t* name;
        const wchar_t* record;  // written before; null: none
        // The expected return value, which also tells whether the record survives: with 0 cleared,
        // a record written before must still be there.
        int cleared;
    };
    // Each of the three record names is enough by itself to make an RBST part count. The last two
    // rows carry a record too, but their names are not those of a riser tee, so it stays.
    const Case cases[] = {{"a riser tee rotated", L"RBST-A", L"KX_ROTATE3D", 1},
                          {"a riser tee connected", L"RBST-B", L"KX_CONNECT3D", 1},
                          {"a riser tee with a z direction", L"RBST-C", L"KX_ZDIR3D", 1},
                          {"a riser tee without records", L"RBST-D", nullptr, 0},
                          {"a riser elbow rotated", L"RBSL-E", L"KX_ROTATE3D", 0},
                          {"a tee rotated", L"RBT-F", L"KX_ROTATE3D", 0}};
    double x = 100000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        x += 5000;
        const host::ObjectId part = Part(c.name, x);
        if (c.record != nullptr) {
            ASSERT_NO_FATAL_FAILURE(Write3D(part, c.record));
        }
        EXPECT_EQ(DuctCore_ClearRiserTee3D({part}), c.cleared);
        if (c.record != nullptr) {
            EXPECT_EQ(hostutil::HasXData(part, c.record), c.cleared == 0);
        }
    }
}

// The steps share one cleared list and one mark, and each builds on what the step before left
// behind, so their order matters.
TEST_F(RouteCommitRiserJoinsTest, EachClearOfAGrowingRouteReachesTheTeesAddedOrChangedSince)
{
    const host::ObjectId first = Part(L"RBST-G1", 200000);
    const host::ObjectId second = Part(L"RBST-G2", 205000);
    const host::ObjectId third = Part(L"RBST-G3", 210000);
    // Both values start empty and are handed to every call without being touched in between. They
    // let a later call tell what has already been dealt with.
    host::ObjectIdList cleared;
    std::uint64_t clearedAt = 0;
    struct Step {
        const char* what;
        std::vector<std::pair<host::ObjectId, const wchar_t*>> written;  // before the clear
        host::ObjectIdList route;
        int expected;
    };
    // In the third step the route equals the one cleared before, so comparing lists would find
    // nothing; the newly written record must still be noticed. In the fifth a tee is put in front,
    // so looking only behind the old length would miss it.
    const std::vector<Step> steps = {
        {"the first tee", {{first, L"KX_ROTATE3D"}}, {first}, 1},
        {"a tee added at the end", {{second, L"KX_ZDIR3D"}}, {first, second}, 1},
        {"records written again on a tee cleared before",
         {{first, L"KX_CONNECT3D"}},
         {first, second},
         1},
        {"nothing written since", {}, {first, second}, 0},
        {"a tee with records ahead of the cleared ones",
         {{third, L"KX_ROTATE3D"}},
         {third, first, second},
         1},
        {"two at once",
         {{first, L"KX_ROTATE3D"}, {second, L"KX_ROTATE3D"}},
         {third, first, second},
         2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        for (const auto& [part, app] : step.written)
            ASSERT_NO_FATAL_FAILURE(Write3D(part, app));
        EXPECT_EQ(DuctCore_ClearRiserTee3DSince(step.route, cleared, clearedAt), step.expected);
        // Checks all three records on every part of the route, including tees that this step did
        // not write to.
        for (const host::ObjectId part : step.route)
            for (const wchar_t* app : {L"KX_ROTATE3D", L"KX_CONNECT3D", L"KX_ZDIR3D"})
                EXPECT_FALSE(hostutil::HasXData(part, app));
        // The list mirrors the whole route after each call, even when the call cleared nothing.
        EXPECT_EQ(cleared, step.route);
    }
}

// The tee is already in the route and the previewed line is switched off, so the clearing must
// reach parts that were there before this commit. Two different records are written to show that
// both go.
TEST_F(RouteCommitRiserJoinsTest, ACommitClearsTheRiserTeesOfItsRoute)
{
    const host::ObjectId piece = duct->DuctPiece(L"RT-RJ", {0, -90000, 0}, {1000, -90000, 0},
                                                 400, 300, 2500);
    const host::ObjectId tee = Part(L"RBST-RJ", 1200);
    ASSERT_NO_FATAL_FAILURE(Write3D(tee, L"KX_ROTATE3D"));
    ASSERT_NO_FATAL_FAILURE(Write3D(tee, L"KX_ZDIR3D"));
    ASSERT_NO_FATAL_FAILURE(PreviewLine({1400, 0, 0}, {3000, 0, 0}, 0));
    host::ObjectIdList route{piece, tee};
    Commit(route);
    EXPECT_FALSE(hostutil::HasXData(tee, L"KX_ROTATE3D"));
    EXPECT_FALSE(hostutil::HasXData(tee, L"KX_ZDIR3D"));
    EXPECT_EQ(drag->Length(), 0);
}

// The return value counts the riser elbows and tees that were handled. The same parts serve all
// the rows, so only the flag, the list and the count differ.
TEST_F(RouteCommitRiserJoinsTest, JoinsAreHiddenAtRiserElbowsAndTeesOnlyWithTheFlag)
{
    const host::ObjectId pieceA = duct->DuctPiece(L"RT-HA", {0, -95000, 0}, {1000, -95000, 0},
                                                  400, 300, 2500);
    const host::ObjectId pieceB = duct->DuctPiece(L"RT-HB", {0, -96000, 0}, {1000, -96000, 0},
                                                  400, 300, 2500);
    const host::ObjectId riserTee = Part(L"RBST-H", 20000);
    const host::ObjectId riserElbow = Part(L"RBSL-H", 21000);
    const host::ObjectId levelSymbol = Part(L"RBS-H", 22000);
    struct Case {
        const char* what;
        int flag;
        host::ObjectIdList route;
        // How many parts from the front of the list are looked at.
        int count;
        int handled;
    };
    // In the list of four, a count of 4 reaches the tee and the elbow and gives 2, while a count
    // of 3 stops before the elbow at index 3 and gives 1. A count of 9 on two parts is limited by
    // the list. One neighbour is enough for an elbow, none is too few.
    const Case cases[] = {
        {"without the flag", 0, {pieceA, riserElbow, pieceB}, 3, 0},
        {"an elbow between pieces", 1, {pieceA, riserElbow, pieceB}, 3, 1},
        {"a tee and an elbow", 1, {pieceA, riserTee, pieceB, riserElbow}, 4, 2},
        {"the count stops before the elbow", 1, {pieceA, riserTee, pieceB, riserElbow}, 3, 1},
        {"a count past the list", 1, {pieceA, riserElbow}, 9, 1},
        {"a level symbol is no riser join", 1, {pieceA, levelSymbol, pieceB}, 3, 0},
        {"a riser elbow alone has no neighbours", 1, {riserElbow}, 1, 0},
        {"an empty list", 1, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DuctCore_HideRiserJoins(c.flag, c.count, c.route), c.handled);
    }
}

}  // namespace
}  // namespace tarvo::testing
