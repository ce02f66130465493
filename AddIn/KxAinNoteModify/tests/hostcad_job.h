// What the hostcad jobs of these tests share: a copy of the sample data in the case's own
// folder (with the edition file and ALT_NOTE_MODIFTY on), and a job run on its in.dxf after the
// real Tarvo.arx and this add-in, saving out.dxf (more: further hostcad arguments).
#pragma once
#include "tools/testing/hostcad_run.h"

#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kxnotemodify_test {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A copy of the sample data at the case's own folder, with the edition file and the option on.
inline fs::path SampleRoot()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path root = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data", root / "data", fs::copy_options::recursive);
    fs::create_directories(root / "data" / "Temp");
    std::ofstream(root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
        << "QZMEAEEEE2017.ini\r\n";
    EXPECT_TRUE(host::WriteProfileString(root / "data" / "Windows" / "QZMEAEEEE2017.ini",
                                         L"ｵﾌﾟｼｮﾝ", L"ALT_NOTE_MODIFTY", L"ON"));
    return root;
}

inline host::test::HostcadRun RunJob(const fs::path& root, const std::string& script,
                                     const std::vector<std::string>& more = {})
{
    std::ofstream(root / "job.scr", std::ios::binary) << script;
    const fs::path was = fs::current_path();
    fs::current_path(root);
    std::vector<std::string> arguments{
        "--root", (root / "data").string(), "--open", (root / "in.dxf").string(), "--load",
        KX_TARVO_MODULE_PATH, "--load", KX_NOTE_MODIFY_MODULE_PATH, "--script",
        (root / "job.scr").string(), "--save-as", (root / "out.dxf").string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    host::test::HostcadRun run = host::test::RunHostcad(arguments, root / "stderr.txt");
    fs::current_path(was);
    return run;
}

}  // namespace kxnotemodify_test
