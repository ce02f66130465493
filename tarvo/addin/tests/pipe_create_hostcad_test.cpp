// The pipe creation as an add-in drives it in hostcad: Tarvo.arx loaded by the host on the sample
// data, the probe after it, and PROBE_PIPE making a level pipe and an upright one from the sample
// route table and a single-line pipe, each through its export by name.
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(PipeCreateHostcad, AScriptMakesALevelPipeARiserAndASingleLinePipe)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path root = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path data = root / "data";
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data", data, fs::copy_options::recursive);
    fs::create_directories(data / "Temp");
    std::ofstream(data / "Temp" / "Kx_Edition.ekx", std::ios::binary) << "QZMEAEEEE2017.ini\r\n";
    std::ofstream(root / "job.scr", std::ios::binary) << "PROBE_PIPE\n";
    const fs::path was = fs::current_path();
    fs::current_path(root);
    const host::test::HostcadRun run = host::test::RunHostcad(
        {"--root", data.string(), "--load", KX_TARVO_MODULE_PATH, "--load", KX_ADDIN_PROBE_PATH,
         "--script", (root / "job.scr").string()},
        root / "stderr.txt");
    fs::current_path(was);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const char* line : {"PROBE KXAddinMakePipeAtt-level 0 RT",
                             "PROBE KXAddinMakePipeAtt-riser 0 RBS", "PROBE KXAddinMakePipe 0 RT"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
    }
}

}  // namespace
