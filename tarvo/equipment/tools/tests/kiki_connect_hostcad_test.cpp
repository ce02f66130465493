// The 接続付加 tool as a user runs it in hostcad with Tarvo.arx on a copy of the sample
// installation: a pump placed from the 桝配置 pane, the tool's 任意 mode chosen in its dialog, the
// pump's line picked and confirmed, and a point clicked: the saved pump carries the new
// connection point with its record.
#include "tarvo/equipment/engine/tests/placement_script_fixture.h"

#include "host/base/encoding.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

constexpr char kPumpDrawing[] =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
    "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n150\n"
    "0\nLINE\n8\n0\n10\n-150\n20\n0\n11\n150\n21\n0\n"
    "0\nENDSEC\n0\nEOF\n";

// The pump placed at (3000,0) on its own, then the tool: 任意, the pump's line at (3000,0)
// picked and confirmed with Enter, the point (3100,100) clicked, Escape.
constexpr char kPlacePumpAndAddAPoint[] =
    "@key ESC\n_ERASE\nALL\n\n"
    "ZOOM W -1000,-1500 7000,5000\n"
    "KX_BOX_PARTS\n@ui \"桝配置\" 102 dblclick \"CWP\"\n"
    "@move 2990,10\n@move 3000,0\n@click 3000,0\n@esc\n"
    "KX_KIKI_CONNECT\n@ui #9046 238 click\n@pick 3000,0\n\n3100,100\n@esc\n";

class KikiConnectHostcadTest : public PlacementScriptFixture {
protected:
    void SetUp() override
    {
        PlacementScriptFixture::SetUp();
        const fs::path pumps = Data() / "Parts" / "機器" / "衛生機器" / "ポンプ";
        fs::create_directories(pumps);
        WriteBytes(pumps / "CWP-01.dxf", kPumpDrawing);
        std::string rows;
        for (const char* item : {"SSNM|CWP", "SDNM|CWP", "SVSS|1", "SSCL|1/1", "SPOS|FLOOR",
                                 "S001|P-1"})
            rows += std::string("Pump|Equipment|") + item + "|1|0|1|1|\r\n";
        WriteBytes(pumps / "CWP.csv", rows);
        ASSERT_EQ(host::WriteTextFile(pumps / "ソート順定義.csv", L"CWP|ポンプ|1\r\n",
                                      host::TextEncoding::Cp932),
                  host::Status::Ok);
        ASSERT_TRUE(host::WriteProfileString(Data() / "Windows" / "QZMEAEEEE2017.ini", L"環境設定",
                                             L"桝部品", L"data\\Parts\\機器\\衛生機器\\ポンプ"));
        ASSERT_TRUE(host::WriteProfileString(Data() / "Windows" / "QZMEAEEEE2017.ini", L"ｵﾌﾟｼｮﾝ",
                                             L"CERASE", L"OFF"));
    }
};

TEST_F(KikiConnectHostcadTest, AClickedPointBecomesAConnectionPointOfThePump)
{
    const fs::path out = Out("connect");
    const auto run = Run(kPlacePumpAndAddAPoint, out);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    const std::map<std::string, SavedPart> parts = OpenSaved(out / "route.dxf");
    const std::vector<host::ObjectId> pumps = Named(parts, L"KK");
    ASSERT_EQ(pumps.size(), 1u) << run.out;
    auto pump = host::OpenForRead<host::BlockReference>(pumps.front());
    ASSERT_TRUE(pump);
    auto block = host::OpenForRead<host::BlockRecord>(pump->BlockRecordId());
    ASSERT_TRUE(block);
    const host::Matrix3d toDrawing = pump->BlockTransform();
    int added = 0;
    for (const host::ObjectId id : block->EntityIds())
        if (auto point = host::OpenForRead<host::PointEntity>(id);
            point && hostutil::HasXData(id, L"KX_APPEND_CPOINT")) {
            host::Point3d at = point->Position();
            at.TransformBy(toDrawing);
            EXPECT_NEAR(at.x, 3100, 1e-6);
            EXPECT_NEAR(at.y, 100, 1e-6);
            ++added;
        }
    EXPECT_EQ(added, 1) << run.out;
}

}  // namespace
}  // namespace tarvo::testing
