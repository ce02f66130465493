// KXIsoPipe.arx as hostcad loads it after a plain start: the main plug-in takes it from its
// add-in list beside the list, and a command typed in the script reaches it.
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class IsoHostcad : public ::testing::Test {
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
    host::test::HostcadRun Run(const std::string& script)
    {
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        const std::vector<std::string> args = {"--root",   (m_root / "data").string(),
                                               "--load",   KX_TARVO_MODULE_PATH,
                                               "--script", (m_root / "job.scr").string()};
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    fs::path m_root;
};

TEST_F(IsoHostcad, TheMainPlugInLoadsItFromItsAddInList)
{
    // The list names the module bare: an installation has it beside the list.
    fs::copy_file(KX_ISOPIPE_MODULE_PATH, m_root / "data" / "System" / "Addin" / "KXIsoPipe.arx");
    const auto run = Run("KX_ISO_45SIGN\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The command runs: it asks for the objects to mark.
    EXPECT_NE(run.out.find("Pick objects"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
    EXPECT_EQ((run.out + run.err).find("refused to load"), std::string::npos) << run.out << run.err;
}

}  // namespace
