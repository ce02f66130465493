// A part placed into a drawn route as a user does it in hostcad with Tarvo.arx on a copy of the
// sample installation: a pipe route is drawn from the pipe palette, a pump is picked in the 桝配置
// pane and put on the middle of the route's first run; the run is cut in two at the pump, which
// joins the route's group. Typing U at the next prompt takes the pump back and the run is one
// piece again, the other parts keeping their handles. Both saved drawings are audited by an
// independent reader and pictured before, with and after the pump.
#include "tarvo/equipment/engine/tests/placement_script_fixture.h"

#include "host/db/group.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The route drawn from the pipe palette: a run along x to (6000,0), a bend and a run up to
// (6000,4000); then the pump placed on the middle of the first run (picked there, then the point
// accepted).
constexpr char kDrawRouteAndPlacePump[] =
    "@key ESC\n_ERASE\nALL\n\n"
    "KX_VIEW_PIPE\n@esc\nKX_MAKE_PIPE\n0,0\n@move 3000,0\n@move 6000,0\n6000,0\n"
    "@move 6000,2000\n@move 6000,4000\n6000,4000\n@esc\n"
    "ZOOM W -1000,-1500 7000,5000\n"
    "@picture window -1000,-1500 7000,5000 \"OUT/before.png\"\n"
    "KX_BOX_PARTS\n@ui \"桝配置\" 102 dblclick \"CWP\"\n"
    "@move 2990,10\n@move 3000,0\n@click 3000,0\n3000,0\n"
    "@picture window -1000,-1500 7000,5000 \"OUT/placed.png\"\n";
constexpr char kTakeBack[] = "U\n@picture window -1000,-1500 7000,5000 \"OUT/undone.png\"\n";

class PlacementScriptTest : public PlacementScriptFixture {
protected:
    void SetUp() override
    {
        PlacementScriptFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(AddPumpToPitPane());
    }
};

TEST_F(PlacementScriptTest, APumpOnADrawnPipeRunCutsItAndUTakesItBackJoiningTheRun)
{
    const fs::path placedOut = Out("placed");
    const auto placed = Run(kDrawRouteAndPlacePump, placedOut);
    ASSERT_EQ(placed.exitCode, 0) << placed.out << placed.err;
    ExpectAuditedAndPictured(placedOut, {"before.png", "placed.png"});
    std::map<std::string, SavedPart> before = OpenSaved(placedOut / "route.dxf");
    const std::vector<host::ObjectId> pumps = Named(before, L"KK");
    ASSERT_EQ(pumps.size(), 1u) << placed.out;
    const std::vector<host::ObjectId> pieces = Named(before, L"RT");
    ASSERT_EQ(pieces.size(), 3u) << "the first run cut in two, and the run up";
    int atThePump = 0;
    for (const host::ObjectId piece : pieces)
        atThePump += EndsAt(piece, {3000, 0, 0}) ? 1 : 0;
    EXPECT_EQ(atThePump, 2);
    const host::ObjectId group = RuleComn_getGroupID(pieces.front(), kPipeKind);
    ASSERT_FALSE(group.IsNull());
    EXPECT_TRUE(InGroup(pumps.front(), group));
    for (const host::ObjectId piece : pieces)
        EXPECT_TRUE(InGroup(piece, group));
    ExpectEveryPieceEndMet(before);
    // The handles of the parts the placement did not touch.
    std::vector<std::string> untouched;
    for (const auto& [handle, part] : before)
        if (!host::StartsWithCaseless(part.name, L"KK") && !EndsAt(part.id, {3000, 0, 0}))
            untouched.push_back(handle);
    ASSERT_EQ(untouched.size(), 2u) << "the bend and the run up";

    const fs::path undoneOut = Out("undone");
    const auto undone = Run(std::string(kDrawRouteAndPlacePump) + kTakeBack, undoneOut);
    ASSERT_EQ(undone.exitCode, 0) << undone.out << undone.err;
    ExpectAuditedAndPictured(undoneOut, {"undone.png"});
    const std::map<std::string, SavedPart> after = OpenSaved(undoneOut / "route.dxf");
    EXPECT_TRUE(Named(after, L"KK").empty()) << "the pump taken back";
    const std::vector<host::ObjectId> left = Named(after, L"RT");
    ASSERT_EQ(left.size(), 2u) << "the first run one piece again";
    for (const std::string& handle : untouched)
        EXPECT_EQ(after.count(handle), 1u) << handle;
    bool whole = false;
    for (const host::ObjectId piece : left)
        whole = whole || (EndsAt(piece, {0, 0, 0}) && !EndsAt(piece, {3000, 0, 0}));
    EXPECT_TRUE(whole);
    ExpectEveryPieceEndMet(after);
}

}  // namespace
}  // namespace tarvo::testing
