// KX_ISO_DIM as a user drives it in hostcad on the sample plan iso_plan.dxf: a script's mouse
// moves and clicks with SHIFT or CTRL held stand the placed dimension upright about its pipe or
// turn it over, and Enter at the next pick ends the command. The palette (KX_ISO_PIPE) is open,
// as the command needs it. The saved drawing is read back.
#include "tools/testing/hostcad_run.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class IsoDimScript : public ::testing::Test {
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
        fs::copy_file(KX_ISOPIPE_MODULE_PATH,
                      m_root / "data" / "System" / "Addin" / "KXIsoPipe.arx");
    }
    // The normals of the rotated dimensions of the saved drawing, in drawing order.
    std::vector<host::Vector3d> Run(const std::string& script)
    {
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        const fs::path saved = m_root / "placed.dxf";
        const std::vector<std::string> args = {
            "--root",    (m_root / "data").string(),
            "--open",    (m_root / "data" / "Drawings" / "iso_plan.dxf").string(),
            "--load",    KX_TARVO_MODULE_PATH,
            "--script",  (m_root / "job.scr").string(),
            "--save-as", saved.string()};
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        const host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(run.out.find("not available yet"), std::string::npos) << run.out;
        std::vector<host::Vector3d> normals;
        auto read = host::dxf::Read(saved);
        if (!read) {
            ADD_FAILURE() << "the saved drawing does not read back";
            return normals;
        }
        host::Database& db = read->db;
        auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        if (!space)
            return normals;
        for (host::ObjectId id : space->EntityIds())
            if (auto dim = db.OpenForRead<host::RotatedDimension>(id)) {
                EXPECT_NEAR(dim->Measurement(), 1900, 1e-6) << "the first pipe's length";
                normals.push_back(dim->Normal());
            }
        return normals;
    }
    fs::path m_root;
};

// The plan's first pipe (handle F1) runs along x from 0,0 to 1900,0.
TEST_F(IsoDimScript, ShiftAndCtrlHeldInTheScriptTurnThePlacedDimension)
{
    const std::vector<host::Vector3d> normals =
        Run("KX_ISO_PIPE\nKX_ISO_DIM\n"
            "@pick F1\n@move 950,-300 shift\n@click 950,-300 shift\n"
            "@pick F1\n@move 950,-300 ctrl\n@click 950,-300 ctrl\n"
            "@pick F1\n@move 950,-300\n@click 950,-300\n"
            "\n");
    ASSERT_EQ(normals.size(), 3u);
    EXPECT_NEAR(std::fabs(normals[0].y), 1, 1e-9) << "SHIFT: upright about the pipe";
    EXPECT_NEAR(normals[1].z, -1, 1e-9) << "CTRL: turned over";
    EXPECT_NEAR(normals[2].z, 1, 1e-9) << "no key: in the plan";
}

}  // namespace
