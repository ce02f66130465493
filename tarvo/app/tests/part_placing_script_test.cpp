// A part placed from the placement palette as a user does it in hostcad with Tarvo.arx on a copy
// of the sample installation: the duct palette's riser button hangs the riser on the cursor, a
// click places it as a part of its own with its link and attribute records, and the saved drawing
// keeps it with no preview block left behind.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/base/text.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class PartPlacingScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
    }
    fs::path Data() const { return Root() / "root" / "data"; }
    fs::path Saved() const { return Root() / "out" / "placed.dxf"; }

    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        fs::create_directories(Root() / "out");
        // The sample settings name their folders relative to the folder that holds the root.
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", Data().string(), "--new", (Data() / "Template" / "kx.dxf").string(),
             "--load", KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string(),
             "--save-as", Saved().string()},
            Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }
};

TEST_F(PartPlacingScriptTest, AClickPlacesTheDuctRiserWithItsRecordsAndLeavesNoPreviewBlock)
{
    const host::test::HostcadRun run = Run(
        "@key ESC\n"
        "KX_VIEW_DUCT\n@esc\n"
        "@ui \"ﾀﾞｸﾄ\" 401 select \"角ダクト\"\n@ui \"ﾀﾞｸﾄ\" 402 select \"給気\"\n"
        "@ui \"ﾀﾞｸﾄ\" 430 select \"低圧\"\n@ui \"ﾀﾞｸﾄ\" 435 select \"GI\"\n"
        "@ui \"ﾀﾞｸﾄ\" 414 click\n"
        "@move 990,990\n@move 1000,1000\n1000,1000\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto read = host::dxf::Read(Saved());
    ASSERT_TRUE(read) << run.out;
    std::vector<host::ObjectId> parts;
    {
        auto model = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        ASSERT_TRUE(model);
        for (host::ObjectId id : model->EntityIds())
            if (auto reference = host::OpenForRead<host::BlockReference>(id))
                if (hostutil::XDataStrings(id, L"KX_LINK"))
                    parts.push_back(id);
    }
    ASSERT_EQ(parts.size(), 1u) << "one riser placed: " << run.out;
    auto riser = host::OpenForRead<host::BlockReference>(parts[0]);
    EXPECT_EQ(hostutil::BlockNameOf(*riser).value_or(L"").substr(0, 1), L"*")
        << "the placed block is anonymous";
    EXPECT_DOUBLE_EQ(riser->ScaleFactors().sx, 1.0) << "the duct riser is drawn at its own size";
    const host::StringList link = hostutil::XDataStrings(parts[0], L"KX_LINK").value();
    ASSERT_EQ(link.size(), 1u);
    EXPECT_EQ(link[0].substr(0, 2), L"2|") << "a duct-side part";
    EXPECT_TRUE(hostutil::XDataStrings(parts[0], L"KX_ATTR").has_value());
    const host::StringList parameters =
        hostutil::XDataStrings(parts[0], L"KX_DUCTPARA").value_or(host::StringList{});
    ASSERT_EQ(parameters.size(), 15u) << "the riser's parameter list";
    EXPECT_EQ(parameters[0], L"角立ﾀﾞｸﾄ") << "a riser of a rectangular duct";
    EXPECT_EQ(parameters[7], L"ARML:0.000000");
    riser = {};
    // Every part block the drag made is referenced by what was placed.
    auto blocks = host::OpenForRead<host::SymbolTable>(read->db.BlockTableId());
    ASSERT_TRUE(blocks);
    for (host::ObjectId id : blocks->Records()) {
        auto block = host::OpenForRead<host::BlockRecord>(id);
        ASSERT_TRUE(block);
        const std::wstring name = block->Name();
        EXPECT_TRUE(name.rfind(L"RB", 0) != 0 && name.rfind(L"KK", 0) != 0)
            << "preview block left: " << host::ToUtf8(name);
    }
}

TEST_F(PartPlacingScriptTest, ThePipePalettesRiserButtonPlacesARiserWithTheRouteRecordLine)
{
    const host::test::HostcadRun run = Run(
        "@key ESC\nKX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n@ui \"配管\" 352 check 0\n"
        "@ui \"配管\" 364 click\n@move 490,490\n@move 500,500\n500,500\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("not available yet"), std::string::npos) << run.out;
    auto read = host::dxf::Read(Saved());
    ASSERT_TRUE(read) << run.out;
    std::vector<host::StringList> links;
    std::vector<double> scales;
    {
        auto model = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        ASSERT_TRUE(model);
        for (host::ObjectId id : model->EntityIds())
            if (auto link = hostutil::XDataStrings(id, L"KX_LINK")) {
                links.push_back(*link);
                if (auto reference = host::OpenForRead<host::BlockReference>(id))
                    scales.push_back(reference->ScaleFactors().sx);
            }
    }
    ASSERT_EQ(links.size(), 1u) << "one riser placed: " << run.out;
    ASSERT_EQ(links[0].size(), 1u);
    // The pipe's product key and size, the view type, two line styles twice and the line mode.
    const host::StringList fields = host::Split(links[0][0], L"|");
    ASSERT_EQ(fields.size(), 12u) << host::ToUtf8(links[0][0]);
    EXPECT_EQ(fields[0], L"1");
    EXPECT_FALSE(fields[1].empty()) << "the pipe's classification";
    EXPECT_EQ(fields[5], L"01");
    EXPECT_EQ(fields[6], fields[8]);
    EXPECT_EQ(fields[7], fields[9]);
    EXPECT_EQ(fields[10], L"0") << "a single-line riser";
    // The symbol's magnification 1 at the sample's drawing scale 100, by the pipe route's factor.
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_DOUBLE_EQ(scales[0], 100.0);
}

}  // namespace
}  // namespace tarvo::testing
