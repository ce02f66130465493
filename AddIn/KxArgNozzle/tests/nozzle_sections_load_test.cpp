// The section steps through the real Tarvo.arx in hostcad on the nozzle test drawing: a pick on
// the vessel's side, which has no seat, has Tarvo.arx make a section figure; ending the pick in
// it takes the figure and the section records off again, and DELETE_SECTION_FIGURE without a
// figure of this command changes nothing.
#include "tools/testing/hostcad_run.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

class NozzleSectionsLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "sections" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
    }
    host::test::HostcadRun Run(const std::string& commands)
    {
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary)
            << "@open \"data/Drawings/nozzle_vessel.dxf\"\n"
            << commands << "@save \"" << Saved().string() << "\"\n";
        const std::vector<std::string> args = {
            "--root", (m_root / "data").string(), "--load",   KX_TARVO_MODULE_PATH,
            "--load", KX_NOZZLE_MODULE_PATH,      "--script", (m_root / "job.scr").string()};
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    fs::path Saved() const { return m_root / "saved.dxf"; }
    // Each model-space entity's handle and the section records it carries.
    std::map<std::wstring, std::wstring> SectionRecords() const
    {
        std::map<std::wstring, std::wstring> records;
        auto read = host::dxf::Read(Saved());
        EXPECT_TRUE(read);
        if (!read)
            return records;
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (host::ObjectId id : space->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            std::wstring apps;
            for (const wchar_t* app : {L"KX_NZL_PLANE", L"KX_PLANE"})
                apps += entity->XData(app).empty() ? L"" : std::wstring(app) + L" ";
            records[entity->GetHandle().ToText()] = apps;
        }
        return records;
    }
    // The owner handle each nozzle's KX_NOZZLE names, by the nozzle's handle.
    std::map<std::wstring, std::wstring> NozzleOwners() const
    {
        std::map<std::wstring, std::wstring> owners;
        auto read = host::dxf::Read(Saved());
        EXPECT_TRUE(read);
        if (!read)
            return owners;
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (host::ObjectId id : space->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            const auto record = entity->XData(L"KX_NOZZLE");
            for (const auto& [code, value] : record)
                if (code == 1000) {
                    owners[entity->GetHandle().ToText()] = host::TextOf(value).value_or(L"");
                    break;
                }
        }
        return owners;
    }
    fs::path m_root;
};

}  // namespace

// The plan vessel is 43 and its side line 37; the paired vessel 45 and its figure 47 carry
// KX_NZL_PLANE from the start.
TEST_F(NozzleSectionsLoad, EndingThePickInTheFigureTakesTheFigureAndItsRecordsOff)
{
    const host::test::HostcadRun opening = Run("");
    ASSERT_EQ(opening.exitCode, 0) << opening.out << opening.err;
    const std::map<std::wstring, std::wstring> opened = SectionRecords();
    ASSERT_EQ(opened.at(L"43"), L"");
    ASSERT_EQ(opened.at(L"47"), L"KX_NZL_PLANE ");
    const host::test::HostcadRun run = Run("ARRANGE_NOZZLE\n@pick 43/37\n6000,0\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t making = run.out.find("断面図を作成します。");
    ASSERT_NE(making, std::string::npos) << run.out;
    // The figure was made: the command asks for the pick in it.
    EXPECT_NE(run.out.find("オブジェクトを選択", making), std::string::npos) << run.out;
    // No figure left, and the vessel without section records.
    EXPECT_EQ(SectionRecords(), opened);
}

// The palette's three rows placed on the circle of the figure made at 6000,0 (its seat at
// 6000,1000, the vessel's height): the carry-over draws them in plan, and the figure goes with
// the nozzles placed in it.
TEST_F(NozzleSectionsLoad, APlacementInTheFigureLeavesOnlyThePlanNozzles)
{
    const host::test::HostcadRun opening = Run("");
    ASSERT_EQ(opening.exitCode, 0) << opening.out << opening.err;
    const std::map<std::wstring, std::wstring> opened = SectionRecords();
    const host::test::HostcadRun run =
        Run("KX_ARG_NOZZLE\n@ui \"ノズル一括配置\" 2 click\n@pick 43/37\n6000,0\n@pick 6100,1000\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_NE(run.out.find("断面図を作成します。"), std::string::npos) << run.out;
    const std::map<std::wstring, std::wstring> owners = NozzleOwners();
    ASSERT_EQ(owners.size(), 3u) << run.out;
    for (const auto& [nozzle, owner] : owners)
        EXPECT_EQ(owner, L"43") << host::ToUtf8(nozzle);
    // Besides the plan nozzles, the drawing holds what it opened with, the vessel without
    // section records: neither the figure nor the nozzles placed in it are left.
    std::map<std::wstring, std::wstring> left = SectionRecords();
    for (const auto& [nozzle, owner] : owners)
        left.erase(nozzle);
    EXPECT_EQ(left, opened);
}

TEST_F(NozzleSectionsLoad, DeletingWithoutAFigureOfThisCommandChangesNothing)
{
    const host::test::HostcadRun before = Run("");
    ASSERT_EQ(before.exitCode, 0) << before.out << before.err;
    const std::map<std::wstring, std::wstring> opened = SectionRecords();
    const host::test::HostcadRun run = Run("DELETE_SECTION_FIGURE\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(SectionRecords(), opened);
}
