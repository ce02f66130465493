// hostcad run on a copy of the sample data with the real Tarvo.arx and KXTA.arx loaded, each case
// in a folder of its own; the script, the transcript and what the case saves stay there.
#pragma once

#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kxta_test {

class TaHostcadFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = std::filesystem::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() /
                 info->name();
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        std::filesystem::copy(std::filesystem::path(KX_SOURCE_ROOT) / "data", m_root / "data",
                              std::filesystem::copy_options::recursive);
    }
    host::test::HostcadRun Run(const std::string& script, bool withTarvo = true,
                               const std::vector<std::string>& extra = {})
    {
        std::filesystem::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        std::vector<std::string> args = {"--root", (m_root / "data").string()};
        if (withTarvo)
            args.insert(args.end(), {"--load", KX_TARVO_MODULE_PATH});
        args.insert(args.end(),
                    {"--load", KX_TA_MODULE_PATH, "--script", (m_root / "job.scr").string()});
        args.insert(args.end(), extra.begin(), extra.end());
        const std::filesystem::path was = std::filesystem::current_path();
        std::filesystem::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        std::filesystem::current_path(was);
        return run;
    }
    static std::string ReadBytes(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
    {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    const std::filesystem::path& Root() const { return m_root; }

private:
    std::filesystem::path m_root;
};

}  // namespace kxta_test
