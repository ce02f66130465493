// A flexible-duct branch drawn as a user draws it in hostcad with the plug-in loaded on the
// sample installation: a round flexible duct (丸ダクト, フレキ, アルミ) of D 200 at FL 2500 from
// (0,0) to (3000,0), then a second run from a pick on it at (1500,0) with Shift held, its end
// clicked at (5500,-2000), 26.6 degrees below the piece. The drag holds a clicked point on the
// angle grid of the pipe correction angle (KxConfig.ini [作図補助] 配管補正角度; 0 holds nothing),
// so the branch runs at the grid's nearest angle, and the tee where it leaves the piece, read back
// from the saved drawing with an independent reader, turns its branch arm the same way: a 45-degree
// Y branch (LJD440, A2 45) only at 45 degrees.
#include "tarvo/app/tests/sample_installation_job.h"

#include "host/base/encoding.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr char kBranchJob[] =
    "@new \"Template/kx.dxf\"\n@key ESC\n_ERASE\nALL\n\n"
    "KX_VIEW_KATOU\n@key ESC\n@ui #11000 11022 select \"丸ダクト\"\n"
    "@ui #11000 11023 select \"フレキ\"\n@ui #11000 11033 select \"アルミ\"\n"
    "@ui #11000 11026 select \"200\"\n@ui #11000 11027 set \"2500\"\n"
    "@ui #11000 11001 click\n0,0\n@move 1500,0\n3000,0\n\n"
    "@ui #11000 11001 click\n@click 1500,0 shift\n@move 3500,-1000\n@move 5500,-2000\n"
    "@click 5500,-2000\n\n";

class KDuctBranchSnapJobTest : public SampleInstallationJobTest {
protected:
    // The copy's pipe correction angle set to the text.
    void SetPipeCorrectionAngle(const std::wstring& angle)
    {
        const fs::path config = sample / "System" / "KxConfig.ini";
        auto read = host::ReadTextFile(config);
        ASSERT_TRUE(read.HasValue()) << config;
        std::wstring text = read.value().text;
        const std::wstring key = L"配管補正角度=";
        const std::size_t at = text.find(key);
        ASSERT_NE(at, std::wstring::npos);
        const std::size_t end = text.find(L'\r', at);
        text.replace(at + key.size(), end - at - key.size(), angle);
        ASSERT_EQ(host::WriteTextFile(config, text, read.value().encoding), host::Status::Ok);
    }
    // The direction in whole degrees, 0 to below 360, from the origin to the port "X,Y".
    static int PortDirection(const std::string& port)
    {
        double x = 0, y = 0;
        char comma = 0;
        std::istringstream(port) >> x >> comma >> y;
        const double deg = std::atan2(y, x) * 180.0 / std::numbers::pi;
        return static_cast<int>(std::lround(deg < 0 ? deg + 360.0 : deg)) % 360;
    }
    static std::vector<std::string> Ports(const std::set<std::string>& facts,
                                          const std::string& handle)
    {
        std::vector<std::string> ports;
        for (const std::string& fact : facts)
            if (fact.starts_with("port " + handle + " "))
                ports.push_back(fact.substr(6 + handle.size()));
        return ports;
    }
};

TEST_F(KDuctBranchSnapJobTest, TheBranchAndItsTeeTakeTheAngleGridOfThePipeCorrectionAngle)
{
    struct Case {
        const wchar_t* setting;
        int branchDeg;  // 360 - the grid angle nearest 26.6; unheld: 360 - 26.6 rounded
        bool yBranch;
    };
    const Case cases[] = {{L"45", 315, true}, {L"30", 330, false}, {L"0", 333, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.setting));
        SetPipeCorrectionAngle(c.setting);
        const fs::path saved = Root() / "out" / ("branch-" + host::ToUtf8(c.setting) + ".dxf");
        const auto run = Run(kBranchJob, saved);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::set<std::string> facts = Describe(saved);
        // The branch: the piece whose far end lies off the first run's line.
        std::vector<int> branches;
        for (const std::string& piece : Handles(facts, "RT"))
            for (const std::string& port : Ports(facts, piece))
                if (PortDirection(port) != 0 && PortDirection(port) != 180)
                    branches.push_back(PortDirection(port));
        ASSERT_EQ(branches.size(), 1u) << ::testing::PrintToString(facts);
        EXPECT_EQ(branches.front(), c.branchDeg);
        const std::vector<std::string> tees = Handles(facts, "RBT");
        ASSERT_EQ(tees.size(), 1u) << ::testing::PrintToString(facts);
        const std::string& tee = tees.front();
        EXPECT_TRUE(
            facts.contains("para " + tee + " ARM3:" + std::to_string(c.branchDeg) + ".000000"))
            << ::testing::PrintToString(facts);
        EXPECT_EQ(facts.contains("para " + tee + " 複線PG:LJD440"), c.yBranch);
        EXPECT_EQ(facts.contains("para " + tee + " A2:45.000000"), c.yBranch);
    }
}

}  // namespace
}  // namespace tarvo::testing
