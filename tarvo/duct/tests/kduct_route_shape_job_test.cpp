// A flexible duct branched off a drawn piece as a user does it in hostcad with the plug-in loaded
// on the sample installation: a round flexible duct (丸ダクト, フレキ, アルミ) of D 200 at FL 2500
// from (0,0) to (3000,0), whose record is then made to say D 200.7, and a second run from a pick on
// it with Shift held, to (1500,-2000). The engine works in whole millimetres: the tee it puts where
// the branch leaves the piece, read back from the saved drawing with an independent reader, has
// the piece's diameter without the fraction.
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr char kFlexPalette[] =
    "KX_VIEW_KATOU\n@key ESC\n@ui #11000 11022 select \"丸ダクト\"\n"
    "@ui #11000 11023 select \"フレキ\"\n@ui #11000 11033 select \"アルミ\"\n"
    "@ui #11000 11026 select \"200\"\n@ui #11000 11027 set \"2500\"\n";

class KDuctRouteShapeJobTest : public SampleInstallationJobTest {};

TEST_F(KDuctRouteShapeJobTest, ABranchOffAPieceOfAFractionalSizeTakesItsWholeMillimetres)
{
    const auto drawn =
        Run(std::string("@new \"Template/kx.dxf\"\n@key ESC\n_ERASE\nALL\n\n") + kFlexPalette +
                "@ui #11000 11001 click\n0,0\n@move 1500,0\n3000,0\n\n",
            Root() / "drawn.dxf");
    ASSERT_EQ(drawn.exitCode, 0) << drawn.out << drawn.err;
    // The piece's record says D 200.7.
    std::string dxf = ReadBytes(Root() / "drawn.dxf");
    const std::string size = "S120|200|";
    const std::size_t at = dxf.find(size);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(dxf.find(size, at + 1), std::string::npos) << "one piece";
    dxf.replace(at, size.size(), "S120|200.7|");
    WriteBytes(Root() / "fraction.dxf", dxf);

    const fs::path saved = Root() / "out" / "branched.dxf";
    const auto run = Run(std::string("@key ESC\n") + kFlexPalette +
                             "@ui #11000 11001 click\n@click 1500,0 shift\n@move 1500,-1000\n"
                             "@move 1500,-2000\n1500,-2000\n\n",
                         saved, Root() / "fraction.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::set<std::string> facts = Describe(saved);
    const std::vector<std::string> tees = Handles(facts, "RBT");
    ASSERT_EQ(tees.size(), 1u) << ::testing::PrintToString(facts);
    for (const char* item : {"D1:200.000000", "D3:200.000000"})
        EXPECT_TRUE(facts.contains("para " + tees.front() + " " + item))
            << item << "\n"
            << ::testing::PrintToString(facts);
}

}  // namespace
}  // namespace tarvo::testing
