// The flexible-pipe palette in hostcad on a copy of the sample installation with one file of the
// cross-linked polyethylene water pipe's product data damaged: its route table, material
// definition, the material's size and joint tables and the tee tables and drawings of its
// fittings folder. The palette says once what the file cannot give, naming it (and the line and
// field), before anything the job asks is refused, and goes on with what it has.
#include "tarvo/app/tests/damaged_data_file.h"
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// The water pipe of D 16 from the palette along (0,0), (3000,0) and (3000,2000), on from its free
// end down to (0,-1500), and a branch off the middle of the first run on a tee: the branch's
// previews read both tee tables of the material's fittings folder and their drawings.
constexpr char kFlexiblePipeJob[] = R"(@new "Template/kx.dxf"
@key ESC
KX_VIEW_KPIPE
@ui #900 353 select "給水"
@ui #900 354 select "架橋ポリ管"
@ui #900 357 select "16"
@ui #900 355 select "300"
@ui #900 362 click
0,0
@move 1500,0
@move 3000,0
3000,0
@move 3000,1000
3000,2000

@ui #900 362 click
@click 1500,0
@move 0,-800
0,-1500

@ui #900 362 click
@click 1500,0
@move 1500,-800
1500,-1500

)";

constexpr char kUseFolder[] = "Parts/経路/可とう配管/給水/架橋ポリ管/";
constexpr char kFlexMaterials[] = "System/材質/可とう配管/";
constexpr char kFittings[] = "Parts/経路部品/配管部品/可とう配管継手/CF/";

class FlexiblePipePaletteDataScriptTest : public SampleInstallationJobTest,
                                          public ::testing::WithParamInterface<DamagedFileCase> {};

TEST_P(FlexiblePipePaletteDataScriptTest, TheDamagedFileIsSaidOnceWithWhatThePaletteDoesInstead)
{
    const DamagedFileCase& c = GetParam();
    const fs::path file = sample / fs::path(c.file);
    ASSERT_TRUE(fs::exists(file) || fs::is_symlink(file)) << file;
    c.damage(file);

    const auto run = Run(kFlexiblePipeJob, Root() / "out" / "flexible_pipe.dxf", {}, true);
    ExpectDamageSaid(run, c, file.filename().string());
}

const std::string kRouteTable = std::string(kUseFolder) + "架橋ポリ管.csv";
const std::string kMaterialDefinition = std::string(kUseFolder) + "材質定義.mtl";
const std::string kSizeTable = std::string(kFlexMaterials) + "CF-RT.csv";
const std::string kJointTable = std::string(kFlexMaterials) + "CF-RB.csv";
const std::string kTeeTable = std::string(kFittings) + "T.csv";
const std::string kBranchTable = std::string(kFittings) + "Y.csv";
const std::string kTeeDrawing = std::string(kFittings) + "TCF-01.dxf";
const std::string kBranchDrawing = std::string(kFittings) + "YCF-01.dxf";

INSTANTIATE_TEST_SUITE_P(
    Files, FlexiblePipePaletteDataScriptTest,
    ::testing::Values(
        DamagedFileCase{"RouteTableMissing", kRouteTable, Removed(),
                        "架橋ポリ管.csv: not found; the use 架橋ポリ管 is not listed", true},
        DamagedFileCase{"RouteTableAFolder", kRouteTable, FolderInstead(),
                        "架橋ポリ管.csv: is no readable file; the use 架橋ポリ管 is not listed",
                        true},
        DamagedFileCase{"MaterialDefinitionMissing", kMaterialDefinition, Removed(),
                        "材質定義.mtl: not found; the use lists no materials", true},
        DamagedFileCase{"MaterialDefinitionEmpty", kMaterialDefinition, Emptied(),
                        "材質定義.mtl: names no material; the use lists no materials", true},
        DamagedFileCase{"SizeTableMissing", kSizeTable, Removed(),
                        "CF-RT.csv: not found; the material has no sizes", true},
        DamagedFileCase{"SizeTableEmpty", kSizeTable, Emptied(),
                        "CF-RT.csv: no size row; the material has no sizes", true},
        DamagedFileCase{"SizeTableCutShort", kSizeTable, CutAfter(40),
                        "CF-RT.csv:2: the last row has no line end; the file looks cut short",
                        true},
        // The other sizes are listed, the job goes on at 16.
        DamagedFileCase{"SizeDiameterAWord", kSizeTable, Replaced("|13.0|", "|abc|"),
                        "CF-RT.csv:1: field 3 (outer diameter): \"abc\" is no number from 0 to "
                        "100000; this and later such rows are passed over"},
        // Size 16 is not listed: its choice is refused after the line.
        DamagedFileCase{"SizeDiameterOverflowing", kSizeTable, Replaced("|21.0|", "|1e999|"),
                        "CF-RT.csv:3: field 3 (outer diameter): \"1e999\" is no number from 0 "
                        "to 100000; this and later such rows are passed over",
                        true},
        DamagedFileCase{"JointTableMissing", kJointTable, Removed(),
                        "CF-RB.csv: not found; the fittings have no joint folders"},
        DamagedFileCase{"JointTableEmpty", kJointTable, Emptied(),
                        "CF-RB.csv: no row of fitting code CF; the fittings have no joint "
                        "folders"},
        DamagedFileCase{"JointFolderLeadingUp", kJointTable, Replaced("CF|", "CF|..\\..\\"),
                        "CF-RB.csv:1: field 2 (joint folder): \"..\\..\\"},
        DamagedFileCase{"JointFolderFromTheRoot", kJointTable, Replaced("CF|", "CF|/elsewhere/"),
                        "CF-RB.csv:1: field 2 (joint folder): \"/elsewhere/"},
        DamagedFileCase{"TeeTableMissing", kTeeTable, Removed(),
                        "T.csv: not found; the part has no drawing"},
        DamagedFileCase{"TeeTableEmpty", kTeeTable, Emptied(),
                        "T.csv: no attribute row; the part has no drawing"},
        DamagedFileCase{"TeeTableCutShort", kTeeTable, CutAfter(65),
                        "T.csv:2: the last row has no line end; the file looks cut short"},
        DamagedFileCase{"TeeDrawingLeadingUp", kTeeTable, Replaced("|SSNM|", "|SSNM|../../"),
                        "\" leads out of the parts folder; the part has no drawing"},
        DamagedFileCase{"BranchTableMissing", kBranchTable, Removed(),
                        "Y.csv: not found; the part has no drawing"},
        DamagedFileCase{"BranchDrawingFromTheRoot", kBranchTable,
                        Replaced("|SSNM|", "|SSNM|/elsewhere/"),
                        "\" leads out of the parts folder; the part has no drawing"},
        DamagedFileCase{"TeeDrawingMissing", kTeeDrawing, Removed(),
                        "TCF-01.dxf: not found; the branch gets no tee"},
        DamagedFileCase{"BranchDrawingMissing", kBranchDrawing, Removed(),
                        "YCF-01.dxf: not found; the branch gets no 45-degree fitting"}),
    [](const ::testing::TestParamInfo<DamagedFileCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvo::testing
