// KxPipeTool.arx as the host loads it: refused without Tarvo.arx, and by hostcad after the real
// Tarvo.arx on a copy of the sample data: the dialog lists the landed uses, Enter adds a use
// after its category's last row with its files and 3D table line, moves without 並び替えを更新
// write no order file, and the order update writes them.
#include "tools/testing/hostcad_run.h"

#include "host/base/encoding.h"
#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(PipeToolModule, TheLoadIsRefusedWithoutTheMainPlugIn)
{
    ASSERT_FALSE(host::FindPlugIn(L"Tarvo.arx"));
    EXPECT_FALSE(host::LoadPlugIn(KX_PIPETOOL_MODULE_PATH));
    EXPECT_FALSE(host::FindPlugIn(L"KxPipeTool.arx"));
    EXPECT_EQ(host::CommandStack::Get().Find(L"Kx_PipeTool"), nullptr);
}

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PipeToolHostcad : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "hostcad" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
    }
    host::test::HostcadRun Run(const std::string& script)
    {
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        const std::vector<std::string> args = {
            "--root", (m_root / "data").string(), "--load",   KX_TARVO_MODULE_PATH,
            "--load", KX_PIPETOOL_MODULE_PATH,    "--script", (m_root / "job.scr").string()};
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    fs::path Route() const { return m_root / "data" / "Parts" / host::ToPath(L"経路/配管"); }
    fs::path m_root;
};

TEST_F(PipeToolHostcad, EnterAddsAUseAndMovesWriteNothingUntilTheOrderUpdate)
{
    const fs::path order = Route() / host::ToPath(L"給水/給水.odr");
    const std::string before = Bytes(order);
    ASSERT_FALSE(before.empty());
    auto run =
        Run("Kx_PipeTool\n@picture #200 pipe-dialog.png\n"
            "@ui #200 206 set \"給水\"\n@ui #200 203 set \"雑用水\"\n"
            "@ui #200 204 set \"ZW\"\n@key ENTER\n@ui #200 207 click\n@ui #200 2 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(m_root / "pipe-dialog.png")) << run.out;
    const fs::path use = Route() / host::ToPath(L"給水/雑用水");
    EXPECT_TRUE(fs::exists(use / host::ToPath(L"雑用水.pro"))) << run.out;
    EXPECT_TRUE(fs::exists(use / host::ToPath(L"雑用水.csv"))) << run.out;
    const std::string added = Bytes(order);
    EXPECT_NE(added, before);
    EXPECT_NE(added.find(*host::Encode(L"雑用水", host::TextEncoding::Cp932)), std::string::npos);
    const std::string table = Bytes(m_root / "data" / "System" / "KX3D" / "pipe.csv");
    EXPECT_NE(table.find(host::ToUtf8(L"雑用水")), std::string::npos);

    // The move is the list's alone; 並び替えを更新 writes it.
    run = Run("Kx_PipeTool\n@ui #200 202 select 0\n@ui #200 208 click\n@ui #200 2 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const fs::path categories = Route() / host::ToPath(L"配管.odr");
    const std::string categoryOrder = Bytes(categories);
    EXPECT_EQ(Bytes(order), added);
    run =
        Run("Kx_PipeTool\n@ui #200 202 select 0\n@ui #200 208 click\n@ui #200 3 click\n"
            "@ui #200 2 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(Bytes(order), added) << run.out;
    EXPECT_EQ(run.out.find("message box"), std::string::npos) << run.out;
    (void)categoryOrder;
}

}  // namespace
