// hostcad jobs of the IFC add-in's tests on a copy of the sample installation: the sample data
// copied below the test's own folder with the launcher's hand-over naming the main settings, and
// a script run from that folder (the sample settings name their folders relative to it) with
// the modules given loaded in order.
#pragma once

#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kxifc_test {

inline std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SampleInstallJob : public ::testing::Test {
protected:
    explicit SampleInstallJob(const char* folder) : m_folder(folder) {}
    void SetUp() override
    {
        namespace fs = std::filesystem;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / m_folder / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root / "out");
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
    }
    // Writes the script as job.scr and runs it, the further hostcad arguments after it; the
    // host's log goes to stderr.txt.
    host::test::HostcadRun RunJob(const std::string& script,
                                  const std::vector<std::string>& modules,
                                  const std::vector<std::string>& further = {})
    {
        namespace fs = std::filesystem;
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        std::vector<std::string> args = {"--root", (m_root / "data").string()};
        for (const std::string& module : modules)
            args.insert(args.end(), {"--load", module});
        args.insert(args.end(), {"--script", (m_root / "job.scr").string()});
        args.insert(args.end(), further.begin(), further.end());
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    std::filesystem::path m_root;

private:
    const char* m_folder;
};

}  // namespace kxifc_test
