// KxKXCAL.arx as hostcad loads it on a copy of the sample data: from the main plug-in's add-in
// list after a plain start, and by --load beside the unit-rate add-in; every command of its table
// typed in a script reaches its stand-in, which names itself, and the stand-in listing names each
// with its owner.
#include "AddIn/KxKXCAL/app/command_table.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class CalHostcadTest : public ::testing::Test {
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
    host::test::HostcadRun Run(const std::string& script, const std::vector<std::string>& loads,
                               const std::vector<std::string>& extra = {})
    {
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        std::vector<std::string> args = {"--root", (m_root / "data").string()};
        for (const std::string& module : loads)
            args.insert(args.end(), {"--load", module});
        args.insert(args.end(), {"--script", (m_root / "job.scr").string()});
        args.insert(args.end(), extra.begin(), extra.end());
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    static std::string EveryCommand()
    {
        std::string script;
        for (const kxcal::CommandRow& row : kxcal::CommandRows())
            script += host::ToUtf8(row.name) + "\n";
        return script;
    }
    // Every command known to the host: none is unknown, none says it is not there yet.
    static void ExpectEveryCommandKnown(const std::string& out)
    {
        EXPECT_EQ(out.find("Unknown command"), std::string::npos) << out;
        EXPECT_EQ(out.find("is not available yet"), std::string::npos) << out;
    }
    fs::path m_root;
};

TEST_F(CalHostcadTest, APlainStartLoadsTheAddInFromTheMainPlugInsList)
{
    // The add-in list names the module beside it, as an installation holds it.
    fs::copy_file(KX_CAL_MODULE_PATH, m_root / "data" / "System" / "Addin" / "KxKXCAL.arx");
    const auto run = Run(EveryCommand(), {KX_TARVO_MODULE_PATH});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ExpectEveryCommandKnown(run.out);
}

TEST_F(CalHostcadTest, BesideTheUnitRateAddInEveryCommandOfBothIsThere)
{
    const auto run = Run(EveryCommand() + "KX_CAL_GENTANI_HEYA\n@esc\n",
                         {KX_TARVO_MODULE_PATH, KX_GENTANI_MODULE_PATH, KX_CAL_MODULE_PATH});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ExpectEveryCommandKnown(run.out);
    EXPECT_EQ((run.out + run.err).find("refused"), std::string::npos) << run.out << run.err;
}

TEST_F(CalHostcadTest, TheStandInListingHoldsNoneOfTheAddInsCommands)
{
    const fs::path listing = m_root / "stand-ins.tsv";
    const auto run =
        Run("", {KX_TARVO_MODULE_PATH, KX_CAL_MODULE_PATH}, {"--stand-ins", listing.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::ifstream in(listing, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.find("KxKXCAL.arx\t"), std::string::npos) << text;
    for (const kxcal::CommandRow& row : kxcal::CommandRows())
        EXPECT_EQ(row.owner, nullptr) << host::ToUtf8(row.name);
}

}  // namespace
