// The add-in as it runs in hostcad: the test's own copy of the sample installation, and scripts
// run on it from the test's folder with Tarvo.arx loaded by the host and the probe add-in after it.
#pragma once

#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tarvo::addin::testing {

class ProbeHostcadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = std::filesystem::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        std::filesystem::copy(std::filesystem::path(KX_SOURCE_ROOT) / "data", Data(),
                              std::filesystem::copy_options::recursive);
    }
    const std::filesystem::path& Root() const { return m_root; }
    std::filesystem::path Data() const { return m_root / "data"; }

    // The script in hostcad with the plug-in and the probe (the drawing opened first when one is
    // given, the extra arguments after the script). The plug-in takes the hand-over file naming
    // its settings as it loads, so each run gets one.
    host::test::HostcadRun RunWithProbe(const std::string& script,
                                        const std::filesystem::path& drawing = {},
                                        const std::vector<std::string>& extra = {})
    {
        std::filesystem::create_directories(Data() / "Temp");
        std::ofstream(Data() / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        std::vector<std::string> args = {"--root", Data().string()};
        if (!drawing.empty())
            args.insert(args.end(), {"--open", drawing.string()});
        args.insert(args.end(), {"--load", KX_TARVO_MODULE_PATH, "--load", KX_ADDIN_PROBE_PATH,
                                 "--script", (m_root / "job.scr").string()});
        args.insert(args.end(), extra.begin(), extra.end());
        const std::filesystem::path was = std::filesystem::current_path();
        std::filesystem::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        std::filesystem::current_path(was);
        return run;
    }

    std::filesystem::path m_root;
};

}  // namespace tarvo::addin::testing
