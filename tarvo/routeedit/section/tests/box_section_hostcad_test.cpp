// KX_BOX_SECTION through the plug-in's own load in hostcad, on a copy of the sample installation
// with the customer variant: the command is there, runs on the sample run of basins, places the
// section and hands back to the pit tool of KxBox.arx, which opens and is pictured; without the
// customer variant the command does not exist.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/database.h"
#include "host/db/block_record.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "hostutil/xdata_core.h"

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

const std::string kBasinSectionJob =
    "@load KxBox.arx\n"
    "@open \"data/Drawings/basin_route.dxf\"\n"
    "KX_BOX_SECTION\n@ui #10100 1 click\n@pick 44\n\n"
    "@window -1000,-1000 13000,3500\n\n@move 0,-5000\n0,-5000\n"
    "@picture \"桝ツール\" box_tool.png\n@esc\n";

class BoxSectionHostcadTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        fs::create_directories(Out());
    }
    fs::path Data() const { return Root() / "root" / "data"; }
    fs::path Out() const { return Root() / "out"; }
    fs::path Saved() const { return Out() / "saved.dxf"; }
    // The job's pictures go to its working folder.
    fs::path PictureOfTheTool() const { return Root() / "root" / "box_tool.png"; }

    // The sample settings with the customer named in [CUSTOM] (or none).
    void NameCustomer(const std::string& customer)
    {
        const fs::path settings = Data() / "Windows" / "QZMEAEEEE2017.ini";
        std::string text = ReadBytes(settings);
        const std::string key = "CUSTOMNAME=";
        const std::size_t at = text.find("\n" + key);
        ASSERT_NE(at, std::string::npos);
        const std::size_t end = text.find('\r', at + 1);
        text.replace(at + 1, end - at - 1, key + customer);
        WriteBytes(settings, text);
    }
    host::test::HostcadRun Run()
    {
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", kBasinSectionJob);
        const std::vector<std::string> args{"--root",   Data().string(),
                                            "--load",   KX_TARVO_MODULE_PATH,
                                            "--script", (Root() / "root" / "job.scr").string(),
                                            "--save-as", Saved().string()};
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        setenv("KX_MODULE_PATH", fs::path(KX_KXBOX_MODULE_PATH).parent_path().c_str(), 1);
        const host::test::HostcadRun run = host::test::RunHostcad(args, Root() / "stderr.txt");
        unsetenv("KX_MODULE_PATH");
        fs::current_path(was);
        return run;
    }
};

TEST_F(BoxSectionHostcadTest, TheCustomersSectionIsPlacedAndHandsBackToThePitTool)
{
    ASSERT_NO_FATAL_FAILURE(NameCustomer("\x83I\x83\x8B\x83\x80\x83\x93\x83h"));  // オルムンド, CP932
    const host::test::HostcadRun run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(fs::exists(PictureOfTheTool())) << "the pit tool opened at the end\n" << run.out;
    EXPECT_EQ(run.out.find("not available yet"), std::string::npos) << run.out;
    auto read = host::dxf::Read(Saved());
    ASSERT_TRUE(read) << read.error().message;
    host::Database& db = read->db;
    int outlines = 0, pipes = 0;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        const auto kind = hostutil::XDataStrings(id, L"KX_MASUSECTION");
        if (!kind || kind->empty())
            continue;
        outlines += kind->front() == L"0" ? 1 : 0;
        pipes += kind->front() == L"1" ? 1 : 0;
    }
    EXPECT_EQ(outlines, 3);
    EXPECT_EQ(pipes, 2) << "the side branch reaches no basin and is left out";
}

TEST_F(BoxSectionHostcadTest, WithoutTheCustomerTheCommandIsUnknown)
{
    ASSERT_NO_FATAL_FAILURE(NameCustomer(""));
    const host::test::HostcadRun run = Run();
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.out.find("Unknown command \"KX_BOX_SECTION\""), std::string::npos) << run.out;
}

}  // namespace
}  // namespace tarvo::testing
