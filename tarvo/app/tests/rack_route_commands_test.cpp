// KX_CHGE_CRACK driven through the input queue: the picked rack route reaches the beam change, a
// later pick replaces an earlier one, Enter before any pick asks again, Escape and routes of other
// kinds change nothing; without a registered beam change the pick changes nothing and fails not.
#include "tarvo/rack/palette/rack_route_commands.h"

#include "route_drawing_fixture.h"
#include "tarvo/rack/palette/rack_palette_host.h"

#include "host/ui/input_queue.h"

#include <string>
#include <variant>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Scripts user input as a list of steps, runs the command against it and compares the parts handed
// to the beam change with the expected ones. The fixture draws two rack pieces and one pipe piece,
// each in a route group of its own, and registers a routine that records each part it receives.
// Steps must be queued before the command is called, because it takes its answers from the shared
// input queue.
class RackRouteCommandsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        rackA = RackPiece(L"RT-R01", 0.0);
        rackB = RackPiece(L"RT-R02", 1000.0);
        builder->Group(L"*", {rackA});
        builder->Group(L"*", {rackB});
        pipe = builder->Piece(L"RT-P01", {0, 3000, 0}, {500, 3000, 0}, 1);
        builder->Group(L"*", {pipe});
        // The routine captures the fixture, so it may be called only while this test object lives.
        rack::RackBeamChangeRoutine() = [this](host::ObjectId part) { changed.push_back(part); };
    }
    void TearDown() override
    {
        rack::ResetRackPalette();
        RouteDrawingTest::TearDown();
    }
    host::ObjectId RackPiece(const wchar_t* name, double y)
    {
        // Apart from name and place, the last argument is all that separates these pieces, with 4,
        // from the refused pipe, with 1.
        return builder->Piece(name, {0, y, 0}, {500, y, 0}, 4);
    }

    struct Enter {};
    struct Escape {};
    using Step = std::variant<host::ObjectId, Enter, Escape>;
    static void Queue(const std::vector<Step>& steps)
    {
        // Answers left over from an earlier case would otherwise be read by the next command.
        host::InputQueue::Get().Clear();
        for (const Step& step : steps) {
            if (const auto* id = std::get_if<host::ObjectId>(&step))
                host::InputQueue::Get().Push(host::PickByHandle{{id->GetHandle().ToText()}});
            else if (std::holds_alternative<Enter>(step))
                host::InputQueue::Get().Push(host::EnterKey{});
            else
                host::InputQueue::Get().Push(host::EscapeKey{});
        }
    }

    host::ObjectId rackA, rackB, pipe;
    host::ObjectIdList changed;
};

TEST_F(RackRouteCommandsTest, ThePickedRouteReachesTheBeamChange)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        host::ObjectIdList expected;
    };
    // In the pipe case the first Enter follows a refused pick, so nothing is picked yet and the
    // command goes on to take rackA.
    const std::vector<Case> cases = {
        {"one pick, then Enter", {rackA, Enter{}}, {rackA}},
        {"a second pick replaces the first", {rackA, rackB, Enter{}}, {rackB}},
        {"Enter before any pick asks again", {Enter{}, rackB, Enter{}}, {rackB}},
        {"a pipe route is refused", {pipe, Enter{}, rackA, Enter{}}, {rackA}},
        {"Escape after a pick changes nothing", {rackA, Escape{}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture; without this the second would compare rackA, rackB with
        // rackB alone.
        changed.clear();
        Queue(c.steps);
        rack::ChangeCRackCommand();
        EXPECT_EQ(changed, c.expected);
    }
}

TEST_F(RackRouteCommandsTest, WithoutTheBeamChangeThePickChangesNothing)
{
    rack::RackBeamChangeRoutine() = nullptr;
    Queue({rackA, Enter{}});
    rack::ChangeCRackCommand();
    EXPECT_TRUE(changed.empty());
    // An empty queue shows that the command read both the pick and the Enter instead of returning
    // early.
    EXPECT_EQ(host::InputQueue::Get().Size(), 0u) << "the pick took its answers";
}

}  // namespace
}  // namespace tarvo::testing
