// The nozzle request through the real Tarvo.arx: hostcad loads it and KxArgNozzle.arx on a copy
// of the sample data whose variable part VP-1 carries a nozzle set; placing the part queues
// KX_ARG_NOZZLE, whose palette starts with the part's equipment number. Without a last-values
// file the number can only come from the request; "配置" on the empty list then asks for rows, not
// for the number.
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr char kPlaceVariablePart[] =
    "@open \"data/Drawings/equipment_place.dxf\"\n"
    "KX_DRAW_MANAGER\n"
    "@ui \"機器配置\" 101 select \"可変機器\"\n"
    "@ui \"機器配置\" 102 select \"VP\"\n"
    "@esc\n"
    "KX_KIKI_VARIABLE_EDIT\n"
    "@ui #548 1 click\n"
    "@move 3000,-1500\n"
    "@move 3000,-2000\n"
    "@click 3000,-2000\n";

constexpr char kPlaceEmptyList[] = "@ui #203 2 click\n";

class NozzleRequestLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "request" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
        fs::remove(m_root / "data" / "System" / "ノズル前回値.dat");
        const fs::path part = m_root / "data" / "Parts" / "機器" / "可変機器";
        // The table is CP932: "空調機" as its bytes.
        Append(part / "VP-1.csv", "VP-1|\x8B\xF3\x92\xB2\x8B\x40|NSET|N|1|0|1|1|\r\n");
        Append(part / "VP-11.csw", "NSET|N|1|0|0|0|\r\n");
    }
    static void Append(const fs::path& file, const std::string& line)
    {
        std::ofstream(file, std::ios::binary | std::ios::app) << line;
    }
    host::test::HostcadRun Run(const std::string& script)
    {
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        // The palette's picture beside the job: the placement changes the current folder.
        std::ofstream(m_root / "job.scr", std::ios::binary)
            << script << "@picture #203 \"" << (m_root / "nozzle_request.png").string() << "\"\n";
        const std::vector<std::string> args = {
            "--root", (m_root / "data").string(), "--load",   KX_TARVO_MODULE_PATH,
            "--load", KX_NOZZLE_MODULE_PATH,      "--script", (m_root / "job.scr").string()};
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    fs::path m_root;
};

TEST_F(NozzleRequestLoad, PlacingAPartWithANozzleSetOpensThePaletteWithItsNumber)
{
    const host::test::HostcadRun run = Run(std::string(kPlaceVariablePart) + kPlaceEmptyList);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("ノズル情報が設定されていません。"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("機器番号が入力されていません。"), std::string::npos) << run.out;
}

TEST_F(NozzleRequestLoad, WithoutARequestThePaletteStartsWithoutANumber)
{
    const host::test::HostcadRun run =
        Run("@open \"data/Drawings/equipment_place.dxf\"\nKX_ARG_NOZZLE\n" +
            std::string(kPlaceEmptyList));
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("機器番号が入力されていません。"), std::string::npos) << run.out;
}

}  // namespace
