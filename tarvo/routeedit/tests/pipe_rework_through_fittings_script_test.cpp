// The size and height reworks of the route-edit menu carried through a pipe run's fittings, as the
// user meets them in hostcad with the plug-in loaded on the sample installation. A 50A water run
// at 2500 is drawn from the pipe palette along (0,0), (6000,0) and (6000,4000), a branch from
// the middle of its first run down to (3000,-3000) on a tee, and a gate valve from the pipe-parts
// pane on the first run at (4500,0). The run's parts are found by where they meet in the saved
// drawing, read back with an independent reader.
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {
namespace rework_through_fittings {

constexpr char kRunWithTeeAndValve[] =
    "@new \"Template/kx.dxf\"\n@key ESC\n_ERASE\nALL\n\n"
    "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
    "@ui \"配管\" 353 select \"給水\"\n@ui \"配管\" 354 select \"鋼管\"\n"
    "@ui \"配管\" 359 select \"SGP\"\n@ui \"配管\" 357 select \"50\"\n"
    "@ui \"配管\" 358 set \"2500\"\n"
    "@ui \"配管\" 362 click\n0,0\n@move 3000,0\n6000,0\n@move 6000,2000\n6000,4000\n@esc\n"
    "@ui \"配管\" 362 click\n@click 3000,0\n@move 3000,-2000\n3000,-3000\n@esc\n"
    "KX_PIPE_PARTS\n@ui \"配管経路部品\" 1 select \"GV\"\n@ui #2500 2507 select \"50\"\n"
    "@ui #2500 2508 select \"なし\"\n@ui #2500 2501 click\n"
    "@move 4500,300\n@move 4500,0\n@click 4500,0\n@move 4500,0\n4500,0\n@esc\n";

// A part of the saved drawing by the drawing points its connection points lie at, and what the
// reader says of it.
struct ExpectedPart {
    const char* what;
    std::vector<const char*> ports;
    const char* attribute;
    const char* value;
    std::vector<const char*> notes = {};  // texts on its size and height note layers
};

class PipeReworkThroughFittingsScriptTest : public SampleInstallationJobTest {
protected:
    void SetUp() override
    {
        SampleInstallationJobTest::SetUp();
        const auto drawn = Run(kRunWithTeeAndValve, Root() / "drawn.dxf");
        ASSERT_EQ(drawn.exitCode, 0) << drawn.out << drawn.err;
        const std::set<std::string> facts = Facts(Root() / "drawn.dxf");
        // The layout as drawn: the valve cuts the first run, the branch leaves it on a tee.
        ASSERT_FALSE(HandleAt(facts, {"4450,0", "4550,0"}).empty())
            << ::testing::PrintToString(facts);
        ASSERT_FALSE(HandleAt(facts, {"2975,0", "3025,0", "3000,-25"}).empty());
        // The valve from the pane records the size it was placed at, as the size reworks read it.
        const std::string valve = HandleAt(facts, {"4450,0", "4550,0"});
        EXPECT_TRUE(facts.contains("attr " + valve + " S120 50")) << ::testing::PrintToString(facts);
        EXPECT_TRUE(facts.contains("attr " + valve + " SSP1 50"));
    }

    // The reader's facts of the parts and of where their connection points lie.
    std::set<std::string> Facts(const fs::path& drawing)
    {
        std::set<std::string> facts = Describe(drawing);
        const std::set<std::string> ports = host::test::DescribedFacts(
            fs::path(KX_SOURCE_ROOT) / "tarvo" / "routeedit" / "tests" / "data" / "scripts" /
                "part_world_ports.py",
            drawing, Root() / (drawing.stem().string() + "_ports.txt"));
        facts.insert(ports.begin(), ports.end());
        return facts;
    }

    // The handle of the part whose connection points are exactly those given, or "".
    static std::string HandleAt(const std::set<std::string>& facts,
                                const std::vector<const char*>& ports)
    {
        for (const std::string& handle : Handles(facts, "R")) {
            std::size_t count = 0;
            for (const std::string& fact : facts)
                if (fact.starts_with("wport " + handle + " "))
                    ++count;
            bool all = count == ports.size();
            for (const char* port : ports)
                all = all && facts.contains("wport " + handle + " " + port);
            if (all)
                return handle;
        }
        return {};
    }

    // Runs the rework on the drawn layout and checks each expected part.
    std::set<std::string> Rework(const std::string& script,
                                 const std::vector<ExpectedPart>& expected)
    {
        const fs::path saved = Root() / "out" / "reworked.dxf";
        const auto run = Run(script, saved, Root() / "drawn.dxf");
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        for (const char* refusal : {"サーチできませんでした", "対象外", "is not available yet"})
            EXPECT_EQ(run.out.find(refusal), std::string::npos) << run.out;
        const std::set<std::string> facts = Facts(saved);
        for (const ExpectedPart& part : expected) {
            SCOPED_TRACE(part.what);
            const std::string handle = HandleAt(facts, part.ports);
            EXPECT_FALSE(handle.empty()) << ::testing::PrintToString(facts);
            if (handle.empty())
                continue;
            EXPECT_TRUE(facts.contains("attr " + handle + " " + part.attribute + " " + part.value))
                << ::testing::PrintToString(facts);
            for (const char* note : part.notes)
                EXPECT_TRUE(facts.contains("note " + handle + " " + note))
                    << note << " " << ::testing::PrintToString(facts);
        }
        EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                              {(Root() / "out").string()},
                                              Root() / "audit.txt"),
                  0)
            << ReadBytes(Root() / "audit.txt");
        return facts;
    }
};

// 65 on the piece between the tee and the valve: the run goes on through the valve and the
// elbow to the run's far end; the tee takes 65 on its run, and the piece before the tee keeps 50
// behind a 65x50 reducer with a short 65 piece at the tee's port; the branch keeps 50. The
// valve, which has no drawing of its own at 65, keeps its drawing and records 65. The picked
// piece keeps its notes, with the new size.
TEST_F(PipeReworkThroughFittingsScriptTest, ASizeChangeCarriesThroughTheValveAndTheElbow)
{
    const std::set<std::string> facts = Rework(
        "KX_ROOT_EDIT\n@ui #10000 10004 click\n@pick 3800,0\n"
        "@ui #10020 10032 select \"65\"\n@ui #10020 10021 click\n",
        {
            {"the picked piece", {"3025,0", "4450,0"}, "S120", "65", {"65A", "FL+2500"}},
            {"the valve", {"4450,0", "4550,0"}, "S120", "65"},
            {"the valve's ports", {"4450,0", "4550,0"}, "SSP1", "65"},
            {"the piece beyond the valve", {"4550,0", "5750,0"}, "S120", "65"},
            {"the elbow", {"5750,0", "6000,250"}, "SSP1", "65x65"},
            {"the piece beyond the elbow", {"6000,250", "6000,4000"}, "S120", "65"},
            {"the tee", {"2975,0", "3025,0", "3000,-25"}, "SSP1", "65x50x65"},
            {"the short piece at the tee", {"2950,0", "2975,0"}, "S120", "65"},
            {"the reducer", {"2900,0", "2950,0"}, "SSP1", "65x50"},
            {"the piece before the tee", {"0,0", "2900,0"}, "S120", "50", {"50A", "FL+2500"}},
            {"the branch", {"3000,-25", "3000,-3000"}, "S120", "50"},
        });
    const std::string reducer = HandleAt(facts, {"2900,0", "2950,0"});
    ASSERT_FALSE(reducer.empty());
    const std::vector<std::string> reducers = Handles(facts, "RBRD");
    EXPECT_EQ(reducers, std::vector<std::string>{reducer}) << "one reducer, against the kept piece";
}

// 2300 on the first run: its pieces on both sides of the valve and the valve go down; the
// corner becomes a rise with its level mark to the vertical run, which stays at 2500, and the
// branch keeps 2500 through a rise at the tee.
TEST_F(PipeReworkThroughFittingsScriptTest, AHeightChangeCarriesThroughTheValveToARiseAtTheCorner)
{
    const std::set<std::string> facts = Rework(
        "KX_ROOT_EDIT\n@ui #10000 10003 click\n@pick 1500,0\n"
        "@ui #10020 10028 set \"2300\"\n@ui #10020 10021 click\n",
        {
            {"the picked piece", {"0,0", "2975,0"}, "S401", "2300"},
            {"the piece after the tee", {"3025,0", "4450,0"}, "S401", "2300", {"50A", "FL+2300"}},
            {"the valve", {"4450,0", "4550,0"}, "S401", "2300"},
            {"the piece beyond the valve", {"4550,0", "6000,0"}, "S401", "2300"},
            {"the level mark at the corner", {"6000,0"}, "S304", "200"},
            {"the vertical run", {"6000,0", "6000,4000"}, "S401", "2500"},
            {"the branch", {"3000,0", "3000,-3000"}, "S401", "2500"},
        });
    // One level mark at the corner and one at the tee, each at the new height.
    const std::vector<std::string> marks = Handles(facts, "RBS-");
    ASSERT_EQ(marks.size(), 2u) << ::testing::PrintToString(facts);
    for (const std::string& mark : marks)
        EXPECT_TRUE(facts.contains("attr " + mark + " S401 2300")) << mark;
}

}  // namespace rework_through_fittings
}  // namespace
}  // namespace tarvo::testing
