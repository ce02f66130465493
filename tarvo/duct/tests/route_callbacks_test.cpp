// The duct engine's route callback list: kept in order, changed by the start and route-end
// callbacks, and read by the palette's rules at a drag update and at an accepted point.
#include "tarvo/duct/core/route_callbacks.h"

#include "tarvo/app/process_state.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::DuctRouteCallback;

// What the callbacks of a round were asked, in order, and the results they are to give.
struct Script {
    std::vector<std::string> calls{};
    // Filled by First, Second and Third alongside their names; StartLike records its name only, so
    // this list can be shorter than the calls.
    std::vector<int> accepted{};
    // The default 1 lets an update round go on, but at an accepted point it ends the route.
    int first = 1, second = 1, third = 1;
};
// The callbacks are registered as plain function addresses and carry no state of their own, so
// they share this one static script with the tests.
Script& Calls()
{
    static Script script;
    return script;
}

int First(dragdata*, host::ObjectIdList& objects, tarvo::duct::DuctPaletteModel*, int accepted)
{
    Calls().calls.push_back("first");
    Calls().accepted.push_back(accepted);
    // One null ID is added per call, which lets a test see that the caller's own list reached the
    // callback.
    objects.push_back({});  // the callbacks share the palette's route-object list
    return Calls().first;
}
int Second(dragdata*, host::ObjectIdList&, tarvo::duct::DuctPaletteModel*, int accepted)
{
    Calls().calls.push_back("second");
    Calls().accepted.push_back(accepted);
    return Calls().second;
}
int Third(dragdata*, host::ObjectIdList&, tarvo::duct::DuctPaletteModel*, int accepted)
{
    Calls().calls.push_back("third");
    Calls().accepted.push_back(accepted);
    return Calls().third;
}
// Like the route start once it has taken the first point: it removes itself and appends the
// continuation, then reports the start taken.
int StartLike(dragdata*, host::ObjectIdList&, tarvo::duct::DuctPaletteModel*, int)
{
    Calls().calls.push_back("start");
    // This drops whichever entry stands at the front, so StartLike has to be first in the list
    // when it is called.
    duct::RemoveFirstRouteCallback();
    duct::AppendRouteCallback(&Second);
    return Calls().first;
}

class RouteCallbacksTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // The script is static and outlives a test, so calls and results left by the previous one
        // are cleared here.
        Calls() = {};
    }
    // Clears before appending, so the list holds just the given callbacks in the given order,
    // whatever stood there before.
    static void Use(std::vector<DuctRouteCallback> callbacks)
    {
        duct::ClearRouteCallbacks();
        for (DuctRouteCallback callback : callbacks)
            duct::AppendRouteCallback(callback);
    }
    // Runs one round with null drag data and palette, which the callbacks here never touch. The
    // object list is dropped on return, so a test that checks it calls the round itself.
    static duct::RouteCallbackRound Round(int accepted)
    {
        host::ObjectIdList objects;
        return duct::RunRouteCallbacks(nullptr, objects, nullptr, accepted);
    }
};

TEST_F(RouteCallbacksTest, TheListKeepsItsOrderAndTellsWhichCallbacksStandInIt)
{
    EXPECT_TRUE(duct::RouteCallbacks().empty());
    Use({&First, &Second, &Third});
    EXPECT_EQ(duct::RouteCallbacks(), (duct::DuctRouteCallbackList{&First, &Second, &Third}));
    EXPECT_TRUE(duct::HasRouteCallback(&Second));

    // Moves First to the back: (First, Second, Third) becomes (Second, Third), then (Second,
    // Third, First).
    duct::RemoveFirstRouteCallback();
    duct::AppendRouteCallback(&First);
    EXPECT_EQ(duct::RouteCallbacks(), (duct::DuctRouteCallbackList{&Second, &Third, &First}));

    duct::ReplaceRouteCallbacks(&Third);
    EXPECT_EQ(duct::RouteCallbacks(), duct::DuctRouteCallbackList{&Third});
    EXPECT_FALSE(duct::HasRouteCallback(&First));

    duct::ClearRouteCallbacks();
    duct::RemoveFirstRouteCallback();  // an empty list stays empty
    EXPECT_TRUE(duct::RouteCallbacks().empty());
    EXPECT_FALSE(duct::HasRouteCallback(&Third));

    Use({&First});
    // The callback list is part of the process state, so a reset must empty it without an explicit
    // clear.
    tarvo::ResetProcessState();
    EXPECT_TRUE(duct::RouteCallbacks().empty());
}

TEST_F(RouteCallbacksTest, ARoundAsksTheCallbacksInOrderAndReadsTheirResultsByThePalettesRules)
{
    struct Case {
        const char* what;
        int accepted;
        int first, second, third;
        std::vector<std::string> calls;
        int updateReply;
        int routeEnd;
    };
    // At an update only 0 stops the round, and the reply is 0 only when the last result is -2. At
    // an accepted point 0 to 4 stop it, and 1 to 4 are also returned as the route end. With
    // results -1, 2, 0 the first goes on, the second ends the route with 2 and the third is not
    // asked.
    const Case cases[] = {
        {"update: 0 ends the round", 0, 0, 1, 1, {"first"}, 1, 0},
        {"update: others ask the next", 0, 1, 5, 0, {"first", "second", "third"}, 1, 0},
        {"update: a last -2 answers 0", 0, 1, 1, -2, {"first", "second", "third"}, 0, 0},
        {"update: -2 before a later result", 0, -2, 3, 1, {"first", "second", "third"}, 1, 0},
        {"update: 1 is not a route end", 0, 1, 4, 0, {"first", "second", "third"}, 1, 0},
        {"accepted: 0 ends the round", 1, 0, 1, 1, {"first"}, 1, 0},
        {"accepted: 1 ends the route", 1, 1, 0, 0, {"first"}, 1, 1},
        {"accepted: 2 ends the route", 1, -1, 2, 0, {"first", "second"}, 1, 2},
        {"accepted: 3 ends the route", 1, 3, 0, 0, {"first"}, 1, 3},
        {"accepted: 4 ends the route", 1, 5, -1, 4, {"first", "second", "third"}, 1, 4},
        {"accepted: others go on", 1, -1, 5, -2, {"first", "second", "third"}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Use({&First, &Second, &Third});
        // Assigning a whole new script also empties the recorded calls, so no case sees those of
        // the one before.
        Calls() = {.first = c.first, .second = c.second, .third = c.third};
        host::ObjectIdList objects;
        const duct::RouteCallbackRound round =
            duct::RunRouteCallbacks(nullptr, objects, nullptr, c.accepted);
        EXPECT_EQ(Calls().calls, c.calls);
        // Each callback asked must have received the same flag: three calls at an accepted point
        // give {1, 1, 1}.
        EXPECT_EQ(Calls().accepted, std::vector<int>(c.calls.size(), c.accepted));
        EXPECT_EQ(round.callsMade, static_cast<int>(c.calls.size()));
        EXPECT_EQ(round.updateReply, c.updateReply);
        EXPECT_EQ(round.routeEnd, c.routeEnd);
        // First is asked in every case and is the only one that adds an object, so the count is 1
        // however many callbacks follow.
        EXPECT_EQ(objects.size(), 1u);
    }
}

TEST_F(RouteCallbacksTest, AnEmptyListAsksNothingAndTheDragGoesOn)
{
    const duct::RouteCallbackRound update = Round(0);
    EXPECT_EQ(update.callsMade, 0);
    // With no result to read, the reply keeps the value that lets the drag continue.
    EXPECT_EQ(update.updateReply, 1);
    const duct::RouteCallbackRound accepted = Round(1);
    EXPECT_EQ(accepted.routeEnd, 0);
    EXPECT_TRUE(Calls().calls.empty());
}

TEST_F(RouteCallbacksTest, ACallbackThatReplacesItselfLeavesItsSuccessorForTheNextRound)
{
    Use({&StartLike});
    EXPECT_TRUE(duct::HasRouteCallback(&StartLike));  // no point of the route taken yet

    // With 0 the accepted point ends the round without ending the route; the default 1 would count
    // as a route end.
    Calls().first = 0;
    EXPECT_EQ(Round(1).callsMade, 1);
    EXPECT_FALSE(duct::HasRouteCallback(&StartLike));
    EXPECT_EQ(duct::RouteCallbacks(), duct::DuctRouteCallbackList{&Second});

    Calls().second = 0;
    EXPECT_EQ(Round(0).callsMade, 1);
    // The script is not reset between the two rounds, so the names of both appear in order.
    EXPECT_EQ(Calls().calls, (std::vector<std::string>{"start", "second"}));
}

TEST_F(RouteCallbacksTest, AfterAChangeOfTheListTheRoundGoesOnFromThePositionAfterTheCaller)
{
    Use({&StartLike, &Third});
    Calls().first = 1;  // not a result that ends the round
    // The round steps by position through the live list. StartLike at position 0 turns (StartLike,
    // Third) into (Third, Second), so position 1 now holds Second, and Third, moved to position 0,
    // is passed over in this round.
    const duct::RouteCallbackRound round = Round(0);
    // The list became (Third, Second): the entry after the start's position is Second.
    EXPECT_EQ(Calls().calls, (std::vector<std::string>{"start", "second"}));
    EXPECT_EQ(round.callsMade, 2);
    EXPECT_EQ(duct::RouteCallbacks(), (duct::DuctRouteCallbackList{&Third, &Second}));
}

}  // namespace
}  // namespace tarvo::testing
