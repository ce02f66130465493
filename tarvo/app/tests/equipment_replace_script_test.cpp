// Replacing a placed equipment part as a user does it in hostcad with Tarvo.arx on a copy of the
// sample installation: a pump is picked in the parts pane and placed, another pump is picked and
// put on the cursor, the palette's 置 button hands it to KX_KIKI_REPLACE, and the old pump picked
// at the selection prompt is replaced by the new one at its place; with entities replaced and the
// editing-tools add-in loaded, its selection chooses the old parts instead of the prompt.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"

#include "host/base/encoding.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// A part drawing of circles and lines on layer 0, as the sample parts are written.
std::string PumpDrawing(const std::string& entities)
{
    return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
           "0\nSECTION\n2\nENTITIES\n" +
           entities + "0\nENDSEC\n0\nEOF\n";
}
std::string DxfCircle(int x, int y, int r)
{
    return "0\nCIRCLE\n8\n0\n10\n" + std::to_string(x) + "\n20\n" + std::to_string(y) + "\n40\n" +
           std::to_string(r) + "\n";
}
std::string DxfLine(int x1, int y1, int x2, int y2)
{
    return "0\nLINE\n8\n0\n10\n" + std::to_string(x1) + "\n20\n" + std::to_string(y1) + "\n11\n" +
           std::to_string(x2) + "\n21\n" + std::to_string(y2) + "\n";
}
// A part table: title, group, item id, value and the item's four flags on each row.
std::string PumpTable(const std::string& name)
{
    std::string rows;
    for (const std::string& item :
         {"SSNM|" + name, "SDNM|" + name, std::string("SVSS|1"), std::string("SSCL|1/1"),
          std::string("SPOS|FLOOR"), std::string("S001|P-1")})
        rows += "Pump|Equipment|" + item + "|1|0|1|1|\r\n";
    return rows;
}

struct PlacedPart {
    std::wstring link;
    std::wstring drawingName;  // the SSNM item of its attribute record
    host::Point3d at;
    double rotation = 0;
    int circles = 0;
    int lines = 0;
};

class EquipmentReplaceScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        // Two pumps in a folder of their own, which the 桝配置 pane lists.
        const fs::path pumps = Data() / "Parts" / "機器" / "衛生機器" / "ポンプ";
        fs::create_directories(pumps);
        WriteBytes(pumps / "CWP-01.dxf",
                   PumpDrawing(DxfCircle(0, 0, 40) + DxfLine(-40, 0, 40, 0)));
        WriteBytes(pumps / "CWP.csv", PumpTable("CWP"));
        WriteBytes(pumps / "CWPB-01.dxf",
                   PumpDrawing(DxfLine(-60, -60, 60, -60) + DxfLine(60, -60, 60, 60) +
                               DxfLine(60, 60, -60, 60) + DxfLine(-60, 60, -60, -60)));
        WriteBytes(pumps / "CWPB.csv", PumpTable("CWPB"));
        ASSERT_EQ(host::WriteTextFile(pumps / "ソート順定義.csv",
                                        L"CWP|ポンプ|1\r\nCWPB|角形ポンプ|2\r\n",
                                        host::TextEncoding::Cp932),
                  host::Status::Ok);
        ASSERT_TRUE(host::WriteProfileString(Data() / "Windows" / "QZMEAEEEE2017.ini", L"環境設定",
                                             L"桝部品", L"data\\Parts\\機器\\衛生機器\\ポンプ"));
    }
    fs::path Data() const { return Root() / "root" / "data"; }
    fs::path Saved() const { return Root() / "out" / "replaced.dxf"; }

    host::test::HostcadRun Run(const std::string& script, const char* addIn = nullptr)
    {
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        fs::create_directories(Root() / "out");
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        std::vector<std::string> arguments{
            "--root", Data().string(), "--new", (Data() / "Template" / "kx.dxf").string(),
            "--load", KX_TARVO_MODULE_PATH};
        if (addIn != nullptr)
            arguments.insert(arguments.end(), {"--load", addIn});
        arguments.insert(arguments.end(), {"--script", (Root() / "root" / "job.scr").string(),
                                           "--save-as", Saved().string()});
        const host::test::HostcadRun run =
            host::test::RunHostcad(arguments, Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }

    // The parts in model space that carry a link record, with what their blocks hold.
    std::vector<PlacedPart> PlacedParts(host::Database& db)
    {
        std::vector<PlacedPart> parts;
        auto model = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        if (!model)
            return parts;
        for (host::ObjectId id : model->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            const auto link = hostutil::XDataStrings(id, L"KX_LINK");
            if (!reference || !link || link->empty())
                continue;
            PlacedPart part{.link = (*link)[0],
                            .at = reference->Position(),
                            .rotation = reference->RotationRad()};
            for (const std::wstring& item :
                 hostutil::XDataStrings(id, L"KX_ATTR").value_or(host::StringList{}))
                if (item.rfind(L"SSNM|", 0) == 0)
                    part.drawingName = host::Split(item, L"|")[1];
            if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
                for (host::ObjectId member : block->EntityIds()) {
                    part.circles += host::OpenForRead<host::Circle>(member) ? 1 : 0;
                    part.lines += host::OpenForRead<host::Line>(member) ? 1 : 0;
                }
            parts.push_back(part);
        }
        return parts;
    }
};

// A pump picked in the 桝配置 pane and placed at 2000,1000.
constexpr char kPlacePump[] =
    "@key ESC\nKX_BOX_PARTS\n@ui \"桝配置\" 102 dblclick \"CWP\"\n"
    "@move 1990,990\n@move 2000,1000\n2000,1000\n@esc\n";
// The other pump put on the cursor and handed to the replace by the palette's 置 button.
constexpr char kReplaceByTheOther[] =
    "KX_BOX_PARTS\n@ui \"桝配置\" 102 dblclick \"CWPB\"\n@move 500,500\n"
    "@ui #500 2031 click\n@esc\n";

TEST_F(EquipmentReplaceScriptTest, ThePlaceButtonReplacesAPlacedPumpByTheOneOnTheCursor)
{
    const std::string placePump = kPlacePump;
    const host::test::HostcadRun placed = Run(placePump);
    ASSERT_EQ(placed.exitCode, 0) << placed.out << placed.err;
    auto first = host::dxf::Read(Saved());
    ASSERT_TRUE(first);
    const std::vector<PlacedPart> before = PlacedParts(first->db);
    ASSERT_EQ(before.size(), 1u) << "the pump placed: ";
    EXPECT_EQ(before[0].circles, 1) << "the pump's own drawing";

    const host::test::HostcadRun run =
        Run(placePump + kReplaceByTheOther + "@pick 2000,1000\n\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("not available yet"), std::string::npos) << run.out;
    auto read = host::dxf::Read(Saved());
    ASSERT_TRUE(read) << run.out;
    const std::vector<PlacedPart> after = PlacedParts(read->db);
    ASSERT_EQ(after.size(), 1u) << "the old pump gone, the new one in its place: " << run.out;
    EXPECT_EQ(after[0].circles, 0) << "the new pump's drawing, not the old one's";
    EXPECT_EQ(after[0].lines, 4);
    EXPECT_NEAR(after[0].at.x, before[0].at.x, 1e-6);
    EXPECT_NEAR(after[0].at.y, before[0].at.y, 1e-6);
    EXPECT_NEAR(after[0].rotation, before[0].rotation, 1e-9);
    EXPECT_EQ(before[0].drawingName, L"CWP");
    EXPECT_EQ(after[0].drawingName, L"CWPB") << "the new pump's attribute record";
    EXPECT_EQ(after[0].link.substr(0, 2), L"0|") << host::ToUtf8(after[0].link);
    // Neither the drag's preview blocks nor the old pump's block are left unreferenced.
    auto blocks = host::OpenForRead<host::SymbolTable>(read->db.BlockTableId());
    ASSERT_TRUE(blocks);
    for (host::ObjectId id : blocks->Records()) {
        auto block = host::OpenForRead<host::BlockRecord>(id);
        ASSERT_TRUE(block);
        const std::wstring name = block->Name();
        EXPECT_TRUE(name.rfind(L"RB", 0) != 0) << "preview block left: " << host::ToUtf8(name);
    }
}

TEST_F(EquipmentReplaceScriptTest, WithEntitiesReplacedTheLoadedEditingToolsChooseThem)
{
    ASSERT_TRUE(host::WriteProfileString(Data() / "Windows" / "QZMEAEEEE2017.ini", L"ｵﾌﾟｼｮﾝ",
                                         L"KIKIREPFROMENT", L"ON"));
    const host::test::HostcadRun placed = Run(kPlacePump);
    ASSERT_EQ(placed.exitCode, 0) << placed.out << placed.err;
    auto first = host::dxf::Read(Saved());
    ASSERT_TRUE(first);
    const std::vector<PlacedPart> before = PlacedParts(first->db);
    ASSERT_EQ(before.size(), 1u);

    // The add-in's selection leaves the placed pump chosen; no selection prompt is answered.
    const host::test::HostcadRun run =
        Run(std::string(kPlacePump) + kReplaceByTheOther, KX_TOOL_ADDIN_PATH);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("ToolSetselect2"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("kxceSSGet"), std::string::npos) << "the chooser answered: " << run.out;
    auto read = host::dxf::Read(Saved());
    ASSERT_TRUE(read) << run.out;
    const std::vector<PlacedPart> after = PlacedParts(read->db);
    ASSERT_EQ(after.size(), 1u) << run.out;
    EXPECT_EQ(after[0].drawingName, L"CWPB");
    EXPECT_EQ(after[0].lines, 4);
    EXPECT_NEAR(after[0].at.x, before[0].at.x, 1e-6);
    EXPECT_NEAR(after[0].at.y, before[0].at.y, 1e-6);
}

}  // namespace
}  // namespace tarvo::testing
