// The size rework of the route-edit menu on a single-line pipe run, as the user meets it in
// hostcad with the plug-in loaded on the sample installation. A 50A water run at 2500 is drawn
// single line from the pipe palette along (2000,1500), (10000,1500) and (10000,8500), going on in
// 40 after (10000,4500), a branch from (5000,1500) to (5000,4500) on a tee, and a gate valve from
// the pipe-parts pane at (7500,1500). The parts are found by where their connection points lie in
// the saved drawing, read back with an independent reader.
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {
namespace single_line_rework {

constexpr char kSingleLineRun[] =
    "@new \"Template/kx.dxf\"\n@key ESC\n_ERASE\nALL\n\n"
    "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
    "@ui \"配管\" 353 select \"給水\"\n@ui \"配管\" 354 select \"鋼管\"\n"
    "@ui \"配管\" 359 select \"SGP\"\n@ui \"配管\" 357 select \"50\"\n"
    "@ui \"配管\" 358 set \"2500\"\n@ui \"配管\" 352 check 0\n@ui \"配管\" 351 check 0\n"
    "@ui \"配管\" 362 click\n2000,1500\n@move 6000,1500\n@move 10000,1500\n10000,1500\n"
    "@move 10000,3000\n10000,4500\n@ui \"配管\" 357 select \"40\"\n@move 10000,6500\n"
    "10000,8500\n@esc\n"
    "@ui \"配管\" 357 select \"50\"\n@ui \"配管\" 362 click\n@click 5000,1500\n"
    "@move 5000,3000\n5000,4500\n@esc\n"
    "KX_PIPE_PARTS\n@ui \"配管経路部品\" 1 select \"GV\"\n@ui #2500 2507 select \"50\"\n"
    "@ui #2500 2508 select \"なし\"\n@ui #2500 2501 click\n"
    "@move 7500,1800\n@move 7500,1500\n@click 7500,1500\n@move 7500,1500\n7500,1500\n@esc\n";

using SingleLineReworkScriptTest = SampleInstallationJobTest;

// The handle of the part whose connection points are exactly those given, or "".
std::string HandleAt(const std::set<std::string>& facts, const std::vector<std::string>& ports)
{
    std::set<std::string> handles;
    for (const std::string& fact : facts)
        if (fact.starts_with("wport "))
            handles.insert(fact.substr(6, fact.find(' ', 6) - 6));
    for (const std::string& handle : handles) {
        std::size_t count = 0;
        for (const std::string& fact : facts)
            if (fact.starts_with("wport " + handle + " "))
                ++count;
        bool all = count == ports.size();
        for (const std::string& port : ports)
            all = all && facts.contains("wport " + handle + " " + port);
        if (all)
            return handle;
    }
    return {};
}

// 65 on the first run between the tee and the valve, picked nearer the tee (the run starts at
// the tee) and nearer the valve (it ends there): either way the elbow and the tee take 65 with
// the run, the run north becomes one piece of 65 and the piece before the tee keeps 50 behind one
// 65x50 reducer. A single-line symbol is drawn alike at every size: the sizes go to the records.
TEST_F(SingleLineReworkScriptTest, ASizeChangeTakesTheElbowAndTheTeeFromEitherEnd)
{
    const auto drawn = Run(kSingleLineRun, Root() / "drawn.dxf");
    ASSERT_EQ(drawn.exitCode, 0) << drawn.out << drawn.err;
    for (const char* pick : {"6200,1500", "7000,1500"}) {
        SCOPED_TRACE(pick);
        const fs::path saved = Root() / "out" / "reworked.dxf";
        const auto run = Run(std::string("KX_ROOT_EDIT\n@ui #10000 10004 click\n@pick ") + pick +
                                 "\n@ui #10020 10032 select \"65\"\n@ui #10020 10021 click\n",
                             saved, Root() / "drawn.dxf");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        std::set<std::string> facts = Describe(saved);
        const std::set<std::string> ports = host::test::DescribedFacts(
            fs::path(KX_SOURCE_ROOT) / "tarvo" / "routeedit" / "tests" / "data" / "scripts" /
                "part_world_ports.py",
            saved, Root() / "reworked_ports.txt");
        facts.insert(ports.begin(), ports.end());
        const auto has = [&](const std::string& handle, const std::string& attribute,
                             const std::string& value) {
            return facts.contains("attr " + handle + " " + attribute + " " + value);
        };
        const std::string elbow = HandleAt(facts, {"9700,1500", "10000,1800"});
        const std::string tee = HandleAt(facts, {"4700,1500", "5300,1500", "5000,1800"});
        const std::string north = HandleAt(facts, {"10000,1800", "10000,8500"});
        const std::string branch = HandleAt(facts, {"5000,1800", "5000,4500"});
        ASSERT_FALSE(elbow.empty() || tee.empty() || north.empty() || branch.empty())
            << ::testing::PrintToString(facts);
        for (const char* item : {"S120", "SSP1"}) {
            EXPECT_TRUE(has(elbow, item, "65x65")) << item << ::testing::PrintToString(facts);
            EXPECT_TRUE(has(tee, item, "65x50x65")) << item << ::testing::PrintToString(facts);
        }
        EXPECT_TRUE(has(north, "S120", "65"));
        EXPECT_TRUE(has(branch, "S120", "50"));
        // West of the tee: the piece keeping 50, the reducer, a short 65 piece at the tee's port.
        const std::vector<std::string> reducers = Handles(facts, "RBRD");
        ASSERT_EQ(reducers.size(), 1u) << ::testing::PrintToString(facts);
        EXPECT_TRUE(has(reducers.front(), "SSP1", "65x50"));
        EXPECT_TRUE(facts.contains("wport " + reducers.front() + " 4675,1500"))
            << ::testing::PrintToString(facts);
        const std::string kept = HandleAt(facts, {"2000,1500", "4075,1500"});
        ASSERT_FALSE(kept.empty()) << ::testing::PrintToString(facts);
        EXPECT_TRUE(has(kept, "S120", "50"));
        const std::string shortPiece = HandleAt(facts, {"4675,1500", "4700,1500"});
        ASSERT_FALSE(shortPiece.empty()) << ::testing::PrintToString(facts);
        EXPECT_TRUE(has(shortPiece, "S120", "65"));
    }
}

}  // namespace single_line_rework
}  // namespace
}  // namespace tarvo::testing
