// The pipe palette in hostcad on a copy of the sample installation with one file of the steel
// water pipe's product data damaged: its product file, route table, material definition, the
// material's size and joint tables and the material drawing of its reducer. The palette says
// once what the file cannot give, naming it (and the line and field), before anything the job
// asks is refused, and goes on with what it has.
#include "tarvo/app/tests/damaged_data_file.h"
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// The user's steel water pipe of size 50 from the palette, single-line, along (0,0) and
// (6000,0), then on at size 40 to (6000,4000): the reducer's preview reads the material drawing.
constexpr char kPipeJob[] = R"(@new "Template/kx.dxf"
@key ESC
KX_VIEW_PIPE
@esc
KX_VIEW_PIPE
@esc
@ui "配管" 353 select "給水"
@ui "配管" 354 select "鋼管"
@ui "配管" 359 select "SGP"
@ui "配管" 357 select "50"
@ui "配管" 358 set "2500"
@ui "配管" 352 check 0
@ui "配管" 351 check 0
@ui "配管" 362 click
0,0
@move 3000,0
@move 6000,0
6000,0
@ui "配管" 357 select "32"
@move 6000,2000
6000,4000
@esc
)";

// Both folder constants end in a slash because file names are appended to them directly, and both
// are relative to the copied installation in `sample`.
constexpr char kPipeUseFolder[] = "Parts/経路/配管/給水/鋼管/";
constexpr char kPipeMaterials[] = "System/材質/";

// Joins the fixture that runs jobs on the installation to the table of cases below. Each case
// names its file, the damage to do to it and the message expected, and is reported as a test of
// its own.
class PipePaletteDataScriptTest : public SampleInstallationJobTest,
                                  public ::testing::WithParamInterface<DamagedFileCase> {};

TEST_P(PipePaletteDataScriptTest, TheDamagedFileIsSaidOnceWithWhatThePaletteDoesInstead)
{
    const DamagedFileCase& c = GetParam();
    const fs::path file = sample / fs::path(c.file);
    // Checked before the damage is done, so that a wrong path is reported as such and not as a
    // message that fails to appear after a whole job.
    ASSERT_TRUE(fs::exists(file)) << file;
    // The damage has to be done before the job starts, since the palette reads its files while the
    // job runs.
    c.damage(file);

    // The job is the same for each case, so a difference in what is said comes from the damaged
    // file.
    const auto run = Run(kPipeJob, Root() / "out" / "pipe.dxf", {}, true);
    // The file's own name is passed on without its folders, which is how the messages name it.
    ExpectDamageSaid(run, c, file.filename().string());
}

// These strings are put together at start-up. GoogleTest evaluates the list of cases later, in
// InitGoogleTest, so they are ready by then.
const std::string kPipeProduct = std::string(kPipeUseFolder) + "鋼管.pro";
// The route table and the product file have the same base name and differ in the extension alone,
// so a message has to give the full file name to be of use.
const std::string kPipeRouteTable = std::string(kPipeUseFolder) + "鋼管.csv";
// A missing and an empty definition end the same way, with no materials listed, but the message
// must still tell the two apart.
const std::string kPipeMaterialDefinition = std::string(kPipeUseFolder) + "材質定義.mtl";
const std::string kPipeSizeTable = std::string(kPipeMaterials) + "SGP-RT.csv";
// The shortened file still holds the beginning of its row; the missing line end is what gives the
// cut away. In all these cases the fittings may lose their joint folders, but the sizes come from
// the other table.
const std::string kPipeJointTable = std::string(kPipeMaterials) + "SGP-RB.csv";
// This is the drawing for size 50, the size of the first leg. It is needed when the job goes on at
// another size, so the damage shows only after pipe has been drawn.
const std::string kPipeMaterialDrawing = std::string(kPipeMaterials) + "SGP50.dxf";

// Replaced looks for text that must stand in the sample file, so the two have to change together.
// "abc" is no number at all, while 1e999 is written like one but lies beyond the largest double,
// about 1.8e308. The grown drawing has 5 * 1024 * 1024 = 5242880 bytes against a limit of 4194304;
// its expected text begins after the size. A link to itself exists but cannot be opened, hence "is
// there" and not "not found". The case names become part of the test names, so they must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, PipePaletteDataScriptTest,
    ::testing::Values(
        DamagedFileCase{"ProductFileMissing", kPipeProduct, Removed(),
                        "鋼管.pro: not found; the pipe takes no product, line style or shape "
                        "from it"},
        DamagedFileCase{"ProductFileEmpty", kPipeProduct, Emptied(),
                        "鋼管.pro: no product row (product|line weight|linetype|shape|drawing "
                        "parameters); the pipe takes no product, line style or shape from it"},
        DamagedFileCase{"ProductLineWeightAWord", kPipeProduct, Replaced("|25|", "|abc|"),
                        "鋼管.pro:3: field 2 (line weight): \"abc\" is no line weight; the line "
                        "weight stays as it is"},
        DamagedFileCase{"ProductShapeOverflowing", kPipeProduct, Replaced("|0|1,", "|1e999|1,"),
                        "鋼管.pro:3: field 4 (shape): \"1e999\" is no whole number from 0 to 999; "
                        "the shape stays as it is"},
        DamagedFileCase{"ProductWithoutDrawingParameters", kPipeProduct,
                        Replaced("|0|1,2,3,4,5,6", "|0"),
                        "鋼管.pro:3: 4 fields, 5 are needed (product|line weight|linetype|shape|"
                        "drawing parameters); those missing are not applied"},
        DamagedFileCase{"RouteTableMissing", kPipeRouteTable, Removed(),
                        "鋼管.csv: not found; the use 鋼管 is not listed", true},
        DamagedFileCase{"RouteTableAFolder", kPipeRouteTable, FolderInstead(),
                        "鋼管.csv: is no readable file; the use 鋼管 is not listed", true},
        DamagedFileCase{"RouteTableEmpty", kPipeRouteTable, Emptied(),
                        "鋼管.csv: no S501 (pipe code) field; the use lists no materials", true},
        DamagedFileCase{"RouteTableRDrawingFlagAWord", kPipeRouteTable,
                        Replaced("SJT.|1|", "SJT.|abc|"),
                        "鋼管.csv:4: field 4 (SJT. value): \"abc\" is no whole number from 0 to "
                        "1; the R drawing is not offered",
                        true},
        DamagedFileCase{"MaterialDefinitionMissing", kPipeMaterialDefinition, Removed(),
                        "材質定義.mtl: not found; the use lists no materials", true},
        DamagedFileCase{"MaterialDefinitionEmpty", kPipeMaterialDefinition, Emptied(),
                        "材質定義.mtl: names no material; the use lists no materials", true},
        DamagedFileCase{"SizeTableMissing", kPipeSizeTable, Removed(),
                        "SGP-RT.csv: not found; the material has no sizes", true},
        DamagedFileCase{"SizeTableEmpty", kPipeSizeTable, Emptied(),
                        "SGP-RT.csv: no size row; the material has no sizes", true},
        // The other sizes are listed, the job goes on at 50.
        DamagedFileCase{"SizeDiameterAWord", kPipeSizeTable, Replaced("|21.7|", "|abc|"),
                        "SGP-RT.csv:1: field 3 (outer diameter): \"abc\" is no number from 0 to "
                        "100000; this and later such rows are passed over"},
        // Size 50 is not listed: its choice is refused after the line.
        DamagedFileCase{"SizeDiameterOverflowing", kPipeSizeTable, Replaced("|60.5|", "|1e999|"),
                        "SGP-RT.csv:6: field 3 (outer diameter): \"1e999\" is no number from 0 "
                        "to 100000; this and later such rows are passed over",
                        true},
        // A copied row: the size is listed once, from its first row.
        DamagedFileCase{"SizeRepeated", kPipeSizeTable, Replaced("20|SGP|27.2", "15|SGP|27.2"),
                        "SGP-RT.csv:2: size 15 repeats line 1; this and later repeats are passed "
                        "over"},
        DamagedFileCase{"JointTableMissing", kPipeJointTable, Removed(),
                        "SGP-RB.csv: not found; the fittings have no joint folders"},
        DamagedFileCase{"JointTableEmpty", kPipeJointTable, Emptied(),
                        "SGP-RB.csv: no row of fitting code SGP; the fittings have no joint "
                        "folders"},
        DamagedFileCase{"JointBoundaryAWord", kPipeJointTable, Replaced("|65|", "|abc|"),
                        "SGP-RB.csv:1: field 4 (boundary size): \"abc\" is no number from 0 to "
                        "100000; the fittings have no joint folders"},
        DamagedFileCase{"JointTableCutShort", kPipeJointTable, CutAfter(18),
                        "SGP-RB.csv:1: the last row has no line end; the file looks cut short"},
        DamagedFileCase{"MaterialDrawingMissing", kPipeMaterialDrawing, Removed(),
                        "SGP50.dxf: not found; the reducer of size 50 has no route-mark piece"},
        DamagedFileCase{"MaterialDrawingEmpty", kPipeMaterialDrawing, Emptied(),
                        "SGP50.dxf: empty file; no route-mark piece is made of it"},
        DamagedFileCase{"MaterialDrawingTooLarge", kPipeMaterialDrawing,
                        GrownDrawing(5 * 1024 * 1024),
                        "bytes, more than a route-mark drawing can be (4194304); no route-mark "
                        "piece is made of it"},
        DamagedFileCase{"MaterialDrawingLinkedToItself", kPipeMaterialDrawing, LinkToItself(),
                        "SGP50.dxf: is there but cannot be opened; no route-mark piece is made "
                        "of it"}),
    [](const ::testing::TestParamInfo<DamagedFileCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvo::testing
