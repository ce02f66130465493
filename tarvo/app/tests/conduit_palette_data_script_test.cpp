// The conduit palette in hostcad on a copy of the sample installation with one file of the
// lighting conduit's product data damaged: its product file, route table, material definition,
// the material's size and joint tables and its route-mark drawing. The palette says once what the
// file cannot give, naming it (and the line and field), before anything the job asks is refused,
// and goes on with what it has.
#include "tarvo/app/tests/damaged_data_file.h"
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// The user's lighting conduit PF 16 at 2400 from the palette along (0,0), (4000,0) and
// (4000,3000): the first point's preview reads the route-mark drawing, the corner the joint.
constexpr char kConduitJob[] = R"(KX_VIEW_DENRO
@esc
@ui "電路材" 265 select "電灯"
@ui "電路材" 276 select "PF管"
@ui "電路材" 283 select "PF"
@ui "電路材" 281 select "16"
@ui "電路材" 282 set "2400"
@ui "電路材" 235 click
@move 0,0
0,0
@move 2000,0
@move 4000,0
4000,0
@move 4000,1500
@move 4000,3000
4000,3000

)";

// Both folders are relative to the sample installation's root and end in a slash, because the file
// names are appended to them directly.
constexpr char kConduitUsageFolder[] = "Parts/経路/電路/電灯/PF管/";
constexpr char kConduitMaterials[] = "System/材質/";

// Joins the hostcad job fixture with a test parameter, so each damaged file runs as a test of its
// own under the name its case carries.
class ConduitPaletteDataScriptTest : public SampleInstallationJobTest,
                                     public ::testing::WithParamInterface<DamagedFileCase> {};

// Damages one file, runs the conduit job on the installation and leaves the check of the output to
// ExpectDamageSaid. The job is the same for each case, so a difference in what is said or drawn
// comes from the damaged file.
TEST_P(ConduitPaletteDataScriptTest, TheDamagedFileIsSaidOnceWithWhatThePaletteDoesInstead)
{
    const DamagedFileCase& c = GetParam();
    const fs::path file = sample / fs::path(c.file);
    // Without this, a renamed sample file would let the cases that expect "not found" pass
    // although they had damaged nothing.
    ASSERT_TRUE(fs::exists(file)) << file;
    // Has to come before the run, since the palette reads its data inside the hostcad job.
    c.damage(file);

    const auto run = Run(kConduitJob, Root() / "out" / "conduit.dxf", {}, true);
    // The bare file name is handed over as well, because the palette has to name the file and the
    // expected text of a case need not contain it: the one for the oversized drawing starts at
    // "bytes".
    ExpectDamageSaid(run, c, file.filename().string());
}

// The conversion to std::string is needed for the join, as two character pointers cannot be added.
const std::string kConduitProduct = std::string(kConduitUsageFolder) + "PF管.pro";
const std::string kConduitRouteTable = std::string(kConduitUsageFolder) + "PF管.csv";
// Comes after the route table in the chain of look-ups: the table lists the use, this definition
// its materials, and the material's own tables below give sizes and joints.
const std::string kConduitMaterialDefinition = std::string(kConduitUsageFolder) + "材質定義.mtl";
const std::string kConduitSizeTable = std::string(kConduitMaterials) + "PF-RT.csv";
const std::string kConduitJointTable = std::string(kConduitMaterials) + "PF-RB.csv";
// Belongs to size 16 alone, the size the job selects, so damage to it changes how this conduit is
// drawn and not which sizes are offered.
const std::string kConduitRouteMarkDrawing = std::string(kConduitMaterials) + "PF16.dxf";

// The cases with a closing true are those where the use, its materials or size 16 cannot be
// listed, so the job's choices fail; in the others the conduit is still drawn, with less detail.
// The sizes of the damage matter. CutAfter(28) ends inside row 2 of the size table, which leaves
// the row of 16 whole, and CutAfter(9) ends inside row 1 of the joint table. The grown drawing has
// 5242880 bytes, above the limit of 4194304. A changed sample file can shift these cuts and the
// line numbers in the expected texts.
INSTANTIATE_TEST_SUITE_P(
    Files, ConduitPaletteDataScriptTest,
    ::testing::Values(
        DamagedFileCase{"ProductFileMissing", kConduitProduct, Removed(),
                        "PF管.pro: not found; the line weight and linetype stay as they are"},
        DamagedFileCase{"ProductFileEmpty", kConduitProduct, Emptied(),
                        "PF管.pro: no product row of product|line weight|linetype; the line "
                        "weight and linetype stay as they are"},
        DamagedFileCase{"ProductLineWeightOverflowing", kConduitProduct,
                        Replaced("|25|", "|1e999|"),
                        "PF管.pro:3: field 2 (line weight): \"1e999\" is no line weight; the line "
                        "weight and linetype stay as they are"},
        DamagedFileCase{"RouteTableMissing", kConduitRouteTable, Removed(),
                        "PF管.csv: not found; the use PF管 is not listed", true},
        DamagedFileCase{"RouteTableAFolder", kConduitRouteTable, FolderInstead(),
                        "PF管.csv: is no readable file; the use PF管 is not listed", true},
        DamagedFileCase{"RouteTableEmpty", kConduitRouteTable, Emptied(),
                        "PF管.csv: no row; the use lists no materials", true},
        DamagedFileCase{"MaterialDefinitionMissing", kConduitMaterialDefinition, Removed(),
                        "材質定義.mtl: not found; the use lists no materials", true},
        DamagedFileCase{"MaterialDefinitionEmpty", kConduitMaterialDefinition, Emptied(),
                        "材質定義.mtl: names no material; the use lists no materials", true},
        DamagedFileCase{"SizeTableMissing", kConduitSizeTable, Removed(),
                        "PF-RT.csv: not found; the material has no sizes", true},
        DamagedFileCase{"SizeTableEmpty", kConduitSizeTable, Emptied(),
                        "PF-RT.csv: no size row; the material has no sizes", true},
        DamagedFileCase{"SizeDiameterAWord", kConduitSizeTable, Replaced("16|21|21|", "16|21|abc|"),
                        "PF-RT.csv:1: field 3 (outer diameter): \"abc\" is no number from 0 to "
                        "100000; this and later such rows are passed over",
                        true},
        // The cut row of size 22 is passed over; 16 is drawn.
        DamagedFileCase{"SizeTableCutShort", kConduitSizeTable, CutAfter(28),
                        "PF-RT.csv:2: the last row has no line end; the file looks cut short"},
        DamagedFileCase{"JointTableMissing", kConduitJointTable, Removed(),
                        "PF-RB.csv: not found; the fittings have no joint folders"},
        DamagedFileCase{"JointTableEmpty", kConduitJointTable, Emptied(),
                        "PF-RB.csv: no joint row; the fittings have no joint folders"},
        DamagedFileCase{"JointTableCutShort", kConduitJointTable, CutAfter(9),
                        "PF-RB.csv:1: the last row has no line end; the file looks cut short"},
        DamagedFileCase{"RouteMarkDrawingMissing", kConduitRouteMarkDrawing, Removed(),
                        "PF16.dxf: not found; the conduit of size 16 is drawn as a line"},
        DamagedFileCase{"RouteMarkDrawingEmpty", kConduitRouteMarkDrawing, Emptied(),
                        "PF16.dxf: empty file; no route-mark piece is made of it"},
        DamagedFileCase{"RouteMarkDrawingTooLarge", kConduitRouteMarkDrawing,
                        GrownDrawing(5 * 1024 * 1024),
                        "bytes, more than a route-mark drawing can be (4194304); no route-mark "
                        "piece is made of it"}),
    [](const ::testing::TestParamInfo<DamagedFileCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvo::testing
