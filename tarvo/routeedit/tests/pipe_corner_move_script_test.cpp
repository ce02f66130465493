// 経路移動 of the route-edit menu on a pipe run drawn from the pipe palette, as the user meets it
// in hostcad with the plug-in loaded on the sample installation: 給水 SGP 50, single line,
// (0,0), (6000,0), (6000,4000). The palette draws the corner's elbow mirrored (X scale -200);
// moving the second piece sideways moves the corner, and the elbow keeps its hand so that its
// legs still meet the two pieces.
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {
namespace pipe_corner_move_job {

constexpr char kPalettePipeCorner[] =
    "@new \"Template/kx.dxf\"\n@key ESC\n_ERASE\nALL\n\n"
    "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
    "@ui \"配管\" 353 select \"給水\"\n@ui \"配管\" 354 select \"鋼管\"\n"
    "@ui \"配管\" 359 select \"SGP\"\n@ui \"配管\" 357 select \"50\"\n"
    "@ui \"配管\" 352 check 0\n@ui \"配管\" 351 check 0\n"
    "@ui \"配管\" 362 click\n0,0\n@move 3000,0\n@move 6000,0\n6000,0\n"
    "@move 6000,2000\n@move 6000,4000\n6000,4000\n@esc\n";

class PipeCornerMoveScriptTest : public SampleInstallationJobTest {
protected:
    std::set<std::string> Ports(const fs::path& drawing)
    {
        return host::test::DescribedFacts(fs::path(KX_SOURCE_ROOT) / "tarvo" / "routeedit" /
                                              "tests" / "data" / "scripts" /
                                              "part_world_ports.py",
                                          drawing, Root() / (drawing.stem().string() + "_ports.txt"));
    }
    // The drawing points where the part's connection points lie.
    static std::vector<std::string> PortsOf(const std::set<std::string>& facts,
                                            const std::string& part)
    {
        std::vector<std::string> ports;
        const std::string prefix = "wport " + part + " ";
        for (const std::string& fact : facts)
            if (fact.starts_with(prefix))
                ports.push_back(fact.substr(prefix.size()));
        return ports;
    }
};

TEST_F(PipeCornerMoveScriptTest, TheMirroredElbowAtTheMovedCornerKeepsItsHandAndMeetsBothPieces)
{
    const fs::path drawn = Root() / "drawn.dxf";
    const auto drawing = Run(kPalettePipeCorner, drawn);
    ASSERT_EQ(drawing.exitCode, 0) << drawing.out << drawing.err;
    const std::set<std::string> before = Describe(drawn);
    const std::vector<std::string> elbows = Handles(before, "RBL");
    const std::vector<std::string> pieces = Handles(before, "RT");
    ASSERT_EQ(elbows.size(), 1u) << ::testing::PrintToString(before);
    ASSERT_EQ(pieces.size(), 2u);
    const std::string elbow = elbows.front();
    const std::set<std::string> drawnPorts = Ports(drawn);
    // The palette's elbow is mirrored: the case this job is about.
    ASSERT_TRUE(drawnPorts.contains("scale " + elbow + " -200 200"))
        << ::testing::PrintToString(drawnPorts);
    const std::string turn = "turn " + elbow + " 180";
    ASSERT_TRUE(before.contains(turn)) << ::testing::PrintToString(before);

    // Outwards and inwards; the vertical piece lands on x.
    struct MoveCase {
        const char* to;
        const char* x;
    };
    const MoveCase moves[] = {{"6500,2000", "6500"}, {"5500,2000", "5500"}};
    for (const MoveCase& move : moves) {
        SCOPED_TRACE(move.to);
        const fs::path saved = Root() / "out" / "moved.dxf";
        const auto run = Run(std::string("KX_ROOT_EDIT\n@ui #10000 10001 click\n@pick 6000,2000\n"
                                         "@move ") +
                                 move.to + "\n" + move.to + "\n",
                             saved, drawn);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::set<std::string> facts = Describe(saved);
        const std::set<std::string> ports = Ports(saved);
        EXPECT_TRUE(ports.contains("scale " + elbow + " -200 200"))
            << ::testing::PrintToString(ports);
        EXPECT_TRUE(facts.contains(turn));
        const std::vector<std::string> elbowPorts = PortsOf(ports, elbow);
        ASSERT_EQ(elbowPorts.size(), 2u);
        // Each leg of the elbow ends where one of the pieces ends, one at the moved corner's
        // run, one on the moved vertical piece.
        std::set<std::string> pieceEnds;
        for (const std::string& piece : pieces)
            for (const std::string& port : PortsOf(ports, piece))
                pieceEnds.insert(port);
        int onVertical = 0;
        for (const std::string& port : elbowPorts) {
            EXPECT_TRUE(pieceEnds.contains(port)) << port << ::testing::PrintToString(ports);
            onVertical += port.starts_with(std::string(move.x) + ",") ? 1 : 0;
        }
        EXPECT_EQ(onVertical, 1) << ::testing::PrintToString(elbowPorts);
    }
}

}  // namespace pipe_corner_move_job
}  // namespace
}  // namespace tarvo::testing
