// The wiring palette in hostcad on a copy of the sample installation with one file of the
// ceiling-hidden lighting wiring or of its end symbols damaged: the kind's table, the end parts'
// sort file and the arrow's drawing. The palette says once what the file cannot give, naming it,
// before the job's choice is refused, or goes on with what it has.
#include "tarvo/app/tests/damaged_data_file.h"
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// The first route of examples/wiring_room.scr: the ceiling-hidden lighting wiring at 2400 with
// the arrow as its end symbol, from L1 over a corner to the panel P.
constexpr char kWiringJob[] = R"(@open "data/Drawings/wiring_room.dxf"
@key ESC
KX_VIEW_WIRING
@esc
@ui "配線" 291 select "電灯コンセント"
@ui "配線" 265 select "電灯"
@ui "配線" 276 select "天井隠ぺい"
@ui "配線" 288 set "2400"
@ui "配線" 289 check 1
@ui "配線" 287 select "矢印"
@ui "配線" 235 click
@move 0,0
@pick 0,0
@move 3000,0
3000,0
@move 3000,1500
3000,1500
@move 5700,1500
@pick 5700,1500
@esc
)";

constexpr char kKindFolder[] = "Parts/経路/配線/電灯コンセント/電灯/天井隠ぺい/";
constexpr char kEndParts[] = "Parts/経路/配線端部/";

class WiringPaletteDataScriptTest : public SampleInstallationJobTest,
                                    public ::testing::WithParamInterface<DamagedFileCase> {};

TEST_P(WiringPaletteDataScriptTest, TheDamagedFileIsSaidOnceBeforeAnyRefusedChoice)
{
    const DamagedFileCase& c = GetParam();
    const fs::path file = sample / fs::path(reinterpret_cast<const char8_t*>(c.file.c_str()));
    ASSERT_TRUE(fs::exists(file)) << file;
    c.damage(file);

    const auto run = Run(kWiringJob, Root() / "out" / "wiring.dxf", {}, true);
    ExpectDamageSaid(run, c, file.filename().string());
}

const std::string kKindTable = std::string(kKindFolder) + "天井隠ぺい.csv";
const std::string kEndSortFile = std::string(kEndParts) + "ソート順定義.csv";
const std::string kArrowDrawing = std::string(kEndParts) + "矢印-01.dxf";

INSTANTIATE_TEST_SUITE_P(
    Files, WiringPaletteDataScriptTest,
    ::testing::Values(
        DamagedFileCase{"KindTableMissing", kKindTable, Removed(),
                        "天井隠ぺい.csv: not found; the kind 天井隠ぺい is not listed", true},
        DamagedFileCase{"KindTableAFolder", kKindTable, FolderInstead(),
                        "天井隠ぺい.csv: is no readable file; the kind 天井隠ぺい is not listed",
                        true},
        // The folder's one drawing is listed all the same: the arrow is chosen and drawn.
        DamagedFileCase{"EndSortFileEmpty", kEndSortFile, Emptied(),
                        "ソート順定義.csv: names no part; the folder's drawings are listed in "
                        "their folder order"},
        DamagedFileCase{"ArrowDrawingMissing", kArrowDrawing, Removed(),
                        "矢印-01.dxf: not found; the part is not listed", true},
        DamagedFileCase{"ArrowDrawingAFolder", kArrowDrawing, FolderInstead(),
                        "矢印-01.dxf: is no readable file; the part is not listed", true},
        // A second name on the arrow's line names no drawing of the folder.
        DamagedFileCase{"EndSortFileNamingNoDrawing", kEndSortFile, Replaced("|", "|x|"),
                        "ソート順定義.csv:1: \"x\": its drawing ", false}),
    [](const ::testing::TestParamInfo<DamagedFileCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvo::testing
