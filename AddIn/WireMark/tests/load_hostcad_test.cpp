// hostcad started plainly on a copy of the sample data with the real Tarvo.arx, WireMark.arx put
// in the add-in folder as an installation has it: the main plug-in loads it from its add-in list,
// whose commands then answer from the command line, and the job's stand-in listing names each
// command still standing in with its owner.
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class WireMarkHostcadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
        fs::copy_file(KX_WIREMARK_MODULE_PATH,
                      m_root / "data" / "System" / "Addin" / "WireMark.arx");
    }
    // Tarvo.arx alone is loaded, as a user's start loads it.
    host::test::HostcadRun Run(const std::string& script,
                               const std::vector<std::string>& extra = {})
    {
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        std::vector<std::string> args = {"--root",   (m_root / "data").string(),
                                         "--load",   KX_TARVO_MODULE_PATH,
                                         "--script", (m_root / "job.scr").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    fs::path m_root;
};

TEST_F(WireMarkHostcadTest, APlainStartLoadsTheAddInFromTheAddInList)
{
    // The main plug-in's scale change finishes with the add-in's KXWT_CHANGESCALE2 when the
    // add-in's command is there.
    const auto run = Run("WIRETOOL\nWIRETOOL2\nKX_SCALE_CHGE\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("KX_WIRETOOL is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("KXWT_CHANGESCALE2 is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ERROR"), std::string::npos) << run.out;
}

TEST_F(WireMarkHostcadTest, TheModuleListsNoStandIn)
{
    // The listing asks the modules hostcad loaded: here the add-in is loaded beside Tarvo.arx.
    fs::remove(m_root / "data" / "System" / "Addin" / "WireMark.arx");
    const fs::path listing = m_root / "stand-ins.tsv";
    const auto run = Run("", {"--load", KX_WIREMARK_MODULE_PATH, "--stand-ins", listing.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::ifstream in(listing, std::ios::binary);
    std::vector<std::string> ours;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("WireMark.arx\t", 0) == 0)
            ours.push_back(line);
    EXPECT_TRUE(ours.empty()) << "every command has its body: " << (ours.empty() ? "" : ours[0]);
}

}  // namespace
