// The operation "一括" as a user runs it in hostcad with Tarvo.arx on a copy of the sample
// installation: a pump picked in the 桝配置 pane, four across at a pitch of 450 typed into the
// placement palette, the rectangle's two corners picked and the placing point accepted. Every copy
// is placed along the rectangle's middle, each in a route group of its own; the saved drawing is
// read back and audited by an independent reader.
#include "tarvo/equipment/engine/tests/pump_pane_fixture.h"

#include "host/db/group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Four pumps across at 450 in the rectangle (0,0)-(2600,1800), placed at its middle.
constexpr char kBatchOfFour[] =
    "@key ESC\n_ERASE\nALL\n\n"
    "KX_BOX_PARTS\n@ui \"桝配置\" 102 dblclick \"CWP\"\n"
    "@move 100,100\n"
    "@ui #500 2018 select \"一括\"\n@ui #500 2012 set \"4\"\n@ui #500 2013 set \"450\"\n"
    "@move 10,10\n@move 0,0\n0,0\n"
    "@move 1000,1000\n@move 2600,1800\n2600,1800\n"
    "@move 1000,1000\n@move 1300,900\n1300,900\n@esc\n"
    "ZOOM W -500,-500 3000,2500\n"
    "@picture window -500,-500 3000,2500 \"OUT/batch.png\"\n";

using BatchPlacementScriptTest = PumpPaneFixture;

TEST_F(BatchPlacementScriptTest, EveryCopyOfTheRectangleIsPlacedInARouteGroupOfItsOwn)
{
    const fs::path out = Out("batch");
    const auto run = Run(kBatchOfFour, out);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ExpectAuditedAndPictured(out, {"batch.png"});
    const std::map<std::string, SavedPart> saved = OpenSaved(out / "route.dxf");
    const std::vector<host::ObjectId> pumps = Named(saved, L"KK");
    std::vector<double> across;
    host::ObjectIdList groups;
    for (const host::ObjectId pump : pumps) {
        auto reference = host::OpenForRead<host::BlockReference>(pump);
        ASSERT_TRUE(reference);
        EXPECT_NEAR(reference->Position().y, 900, 1e-6) << "on the rectangle's middle";
        across.push_back(reference->Position().x);
        const host::ObjectIdList owners = host::GroupsOf(pump);
        ASSERT_EQ(owners.size(), 1u);
        auto group = host::OpenForRead<host::Group>(owners.front());
        ASSERT_TRUE(group);
        EXPECT_EQ(group->AllEntityIds(), host::ObjectIdList{pump}) << "the pump alone";
        groups.push_back(owners.front());
    }
    std::sort(across.begin(), across.end());
    const std::vector<double> expected = {625, 1075, 1525, 1975};
    ASSERT_EQ(across.size(), expected.size()) << run.out;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(across[i], expected[i], 1e-6) << i;
    std::sort(groups.begin(), groups.end());
    EXPECT_EQ(std::unique(groups.begin(), groups.end()), groups.end()) << "a group each";
}

}  // namespace
}  // namespace tarvo::testing
