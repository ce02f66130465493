// The layer and colour of placed equipment from the equipment layer table, as a user places a
// pump three times in hostcad with Tarvo.arx on a copy of the sample installation: the row naming the
// pump's folder whole, in other letter case, wins over the shorter row of its kind folder, for
// every placement of the same command.
#include "tarvo/equipment/engine/tests/placement_script_fixture.h"

#include "host/base/encoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The pump picked in the 桝配置 pane and placed by clicks at (2000,1000) and (3500,1000) in one
// drag and, by the same command again, at (5000,1000).
constexpr char kPlacePumpTwice[] =
    "@key ESC\n"
    "KX_BOX_PARTS\n@ui \"桝配置\" 102 dblclick \"CWP\"\n"
    "@move 1990,1010\n@move 2000,1000\n@click 2000,1000\n"
    "@move 3490,1010\n@move 3500,1000\n@click 3500,1000\n@esc\n"
    "KX_BOX_PARTS\n@ui \"桝配置\" 102 dblclick \"CWP\"\n"
    "@move 4990,1010\n@move 5000,1000\n@click 5000,1000\n@esc\n"
    "ZOOM W 0,0 7000,2000\n"
    "@picture window 0,0 7000,2000 \"OUT/pumps.png\"\n";

class LayerTableScriptTest : public PlacementScriptFixture {
protected:
    void SetUp() override
    {
        PlacementScriptFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(AddPumpToPitPane());
        // The standard-parts folder is "data\Parts"; the second row names the pump's folder
        // whole, in other letter case.
        ASSERT_EQ(host::WriteTextFile(Data() / "System" / "機器画層.csv",
                                      L"機器画層テーブル\r\n画層|色|赤|緑|青|予備|フォルダ|\r\n"
                                      L"D-全般|2|255|255|0||\\機器\\|\r\n"
                                      L"D-空調|4|0|255|255||DATA\\pARTS\\機器\\衛生機器\\ポンプ\\|\r\n",
                                      host::TextEncoding::Cp932),
                  host::Status::Ok);
    }
};

TEST_F(LayerTableScriptTest, EveryPumpOfTheSameCommandTakesTheRowOfItsFolderInOtherLetterCase)
{
    const fs::path out = Out("pumps");
    const auto run = Run(kPlacePumpTwice, out);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ExpectAuditedAndPictured(out, {"pumps.png"});
    const std::map<std::string, SavedPart> saved = OpenSaved(out / "route.dxf");
    std::vector<host::Point3d> places;
    for (const host::ObjectId pump : Named(saved, L"KK")) {
        auto reference = host::OpenForRead<host::BlockReference>(pump);
        ASSERT_TRUE(reference);
        places.push_back(reference->Position());
        SCOPED_TRACE(reference->Position().x);
        EXPECT_EQ(reference->Layer(), L"D-空調");
        EXPECT_EQ(reference->ColorIndex(), 4);
    }
    ASSERT_EQ(places.size(), 3u) << "each placement of the command places its pump: " << run.out;
    for (const host::Point3d& at :
         {host::Point3d{2000, 1000, 0}, host::Point3d{3500, 1000, 0}, host::Point3d{5000, 1000, 0}})
        EXPECT_EQ(std::count_if(places.begin(), places.end(),
                                [&](const host::Point3d& p) { return p.IsEqualTo(at); }),
                  1)
            << at.x;
}

}  // namespace
}  // namespace tarvo::testing
