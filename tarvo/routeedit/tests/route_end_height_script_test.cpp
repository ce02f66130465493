// The route-edit menu's height change on a piece at the end of a run and on one in its middle, as
// the user meets it in hostcad with the plug-in loaded on the sample installation: a run with an
// elbow (or two) is drawn from the pipe or the duct palette, the piece is raised to 3000, and the
// saved drawing is read back with the independent reader. Wherever the raised piece meets a piece
// that keeps its height, the elbow gives way to a rise: an elbow at 3000, a vertical piece down
// to the old height and an elbow there.
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {
namespace route_end_height_job {

// The palette lines that draw a single-line 給水 SGP 50 pipe at 2500 from (0,0).
const char* const kPipePalette =
    "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
    "@ui \"配管\" 353 select \"給水\"\n@ui \"配管\" 354 select \"鋼管\"\n"
    "@ui \"配管\" 359 select \"SGP\"\n@ui \"配管\" 357 select \"50\"\n"
    "@ui \"配管\" 358 set \"2500\"\n@ui \"配管\" 352 check 0\n@ui \"配管\" 351 check 0\n"
    "@ui \"配管\" 362 click\n0,0\n@move 3000,0\n@move 6000,0\n6000,0\n@move 6000,2000\n6000,4000\n";
// The palette lines that draw a round supply duct at 2700 from (0,0).
const char* const kRoundDuctPalette =
    "KX_VIEW_DUCT\n@esc\n"
    "@ui \"ﾀﾞｸﾄ\" 401 select \"丸ダクト\"\n@ui \"ﾀﾞｸﾄ\" 402 select \"給気\"\n"
    "@ui \"ﾀﾞｸﾄ\" 430 select \"低圧\"\n@ui \"ﾀﾞｸﾄ\" 435 select \"GI\"\n"
    "@ui \"ﾀﾞｸﾄ\" 406 set \"2700\"\n@ui \"ﾀﾞｸﾄ\" 412 check 1\n"
    "@ui \"ﾀﾞｸﾄ\" 413 click\n0,0\n@move 3000,0\n@move 6000,0\n6000,0\n@move 6000,2000\n"
    "@move 6000,4000\n6000,4000\n";

struct HeightCase {
    const char* name;
    const char* palette;
    const char* runOn;  // further points of the run, then its end
    const char* pick;   // on the piece raised
    int oldHeight;
    int rises;  // where the raised piece meets a piece that kept its height
};

void PrintTo(const HeightCase& c, std::ostream* os)
{
    *os << c.name;
}

// The run (0,0)-(6000,0)-(6000,4000), or on to (10000,4000), and the height change of the piece
// picked to 3000.
std::string Job(const HeightCase& c)
{
    return std::string("@new \"Template/kx.dxf\"\n_ERASE\nALL\n\n") + c.palette + c.runOn +
           "@esc\nKX_ROOT_EDIT\n@ui #10000 10003 click\n@pick " + c.pick +
           "\n@ui #10020 10028 set \"3000\"\n@ui #10020 10021 click\n";
}

// A fact's value: "attr H S401 3000" -> 3000 for the handle and item; absent -> nothing.
bool NumberOf(const std::set<std::string>& facts, const std::string& handle, const char* item,
              double& value)
{
    const std::string head = "attr " + handle + " " + item + " ";
    const auto found = std::find_if(facts.begin(), facts.end(),
                                    [&](const std::string& f) { return f.starts_with(head); });
    if (found == facts.end())
        return false;
    value = std::atof(found->c_str() + head.size());
    return true;
}

class RouteEndHeightScriptTest : public SampleInstallationJobTest,
                                 public ::testing::WithParamInterface<HeightCase> {};

TEST_P(RouteEndHeightScriptTest, TheRaisedPieceRisesFromThePieceThatKeptItsHeight)
{
    const HeightCase& c = GetParam();
    const fs::path saved = Root() / "out" / "raised.dxf";
    const auto run = Run(Job(c), saved);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::set<std::string> facts = Describe(saved);
    const std::vector<std::string> upper = Handles(facts, "RBSLU");
    const std::vector<std::string> lower = Handles(facts, "RBSLD");
    const std::vector<std::string> risers = Handles(facts, "RBS-");
    ASSERT_EQ(upper.size(), static_cast<std::size_t>(c.rises)) << ::testing::PrintToString(facts);
    ASSERT_EQ(lower.size(), static_cast<std::size_t>(c.rises));
    ASSERT_EQ(risers.size(), static_cast<std::size_t>(c.rises));
    EXPECT_TRUE(Handles(facts, "RBL").empty()) << "no flat elbow is left between two heights";
    for (const std::string& elbow : upper) {
        double height = 0;
        ASSERT_TRUE(NumberOf(facts, elbow, "S401", height));
        EXPECT_EQ(height, 3000) << elbow;
    }
    for (const std::string& elbow : lower) {
        double height = 0;
        ASSERT_TRUE(NumberOf(facts, elbow, "S401", height));
        EXPECT_EQ(height, c.oldHeight) << elbow;
    }
    // Each vertical piece runs between the two heights, whichever end it starts from.
    for (const std::string& riser : risers) {
        double base = 0, length = 0;
        ASSERT_TRUE(NumberOf(facts, riser, "S401", base));
        ASSERT_TRUE(NumberOf(facts, riser, "S304", length));
        EXPECT_EQ(std::min(base, base + length), c.oldHeight) << riser;
        EXPECT_EQ(std::max(base, base + length), 3000) << riser;
    }
    // The pieces: the raised one at 3000, the others where they were.
    int raised = 0;
    for (const std::string& prefix : {"RT-", "RTM-"}) {
        for (const std::string& piece : Handles(facts, prefix)) {
            double height = 0;
            ASSERT_TRUE(NumberOf(facts, piece, "S401", height)) << piece;
            if (height == 3000)
                ++raised;
            else
                EXPECT_EQ(height, c.oldHeight) << piece;
        }
    }
    EXPECT_EQ(raised, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RouteEndHeightScriptTest,
    ::testing::Values(
        HeightCase{"PipeEndPiece", kPipePalette, "", "6000,3000", 2500, 1},
        HeightCase{"PipeMiddlePiece", kPipePalette, "@move 8000,4000\n10000,4000\n",
                   "6000,2000", 2500, 2},
        HeightCase{"RoundDuctEndPiece", kRoundDuctPalette, "", "6000,3000", 2700, 1},
        HeightCase{"RoundDuctMiddlePiece", kRoundDuctPalette, "@move 8000,4000\n10000,4000\n",
                   "6000,2000", 2700, 2}),
    [](const ::testing::TestParamInfo<HeightCase>& info) { return std::string(info.param.name); });

}  // namespace route_end_height_job
}  // namespace
}  // namespace tarvo::testing
