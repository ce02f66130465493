// KXUserParts.arx as hostcad loads it: from the main plug-in's add-in list after a plain start
// (a command typed in the script reaches it), and refused when it is loaded without the main
// plug-in.
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class UserPartsHostcadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
    }
    host::test::HostcadRun Run(const std::string& script, const std::vector<std::string>& loads)
    {
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        std::vector<std::string> args = {"--root", (m_root / "data").string()};
        for (const std::string& load : loads)
            args.insert(args.end(), {"--load", load});
        args.insert(args.end(), {"--script", (m_root / "job.scr").string()});
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    fs::path m_root;
};

TEST_F(UserPartsHostcadTest, TheMainPlugInLoadsItFromItsAddInList)
{
    // The list names the module bare: an installation has it beside the list.
    fs::copy_file(KX_USERPARTS_MODULE_PATH,
                  m_root / "data" / "System" / "Addin" / "KXUserParts.arx");
    // KX_USERPARTS opens the wizard, which zooms the drawing to its extents.
    const auto run = Run("KX_USERPARTS\n", {KX_TARVO_MODULE_PATH});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("<Extents>: _E"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
    EXPECT_EQ((run.out + run.err).find("refused to load"), std::string::npos) << run.out << run.err;
}

TEST_F(UserPartsHostcadTest, WithoutTheMainPlugInTheLoadIsRefused)
{
    const auto run = Run("KX_USERPARTS\n", {KX_USERPARTS_MODULE_PATH});
    EXPECT_NE((run.out + run.err).find("KXUserParts.arx: refused to load"), std::string::npos)
        << run.out << run.err;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
}

}  // namespace
