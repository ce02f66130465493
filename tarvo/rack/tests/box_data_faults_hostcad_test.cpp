// The box palette in hostcad with Tarvo.arx on a copy of the sample installation with one file
// of the rainwater boxes' data damaged: the route-layer and equipment-layer tables, the use's
// product file, kind table and material definition, the material's size table and route-mark
// drawing, the connect shape's drawing and pit sizes, the pit's size table and drawing. The
// fault is said with the file (and line and field), once, before anything the job asks is
// refused, and the job goes on with what the palette has.
#include "tarvo/app/tests/damaged_data_file.h"
#include "tarvo/app/tests/damaged_sample_file.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using BoxDataFaultsHostcadTest = DamagedSampleJobTest;

// The box-route job's choices: the rainwater boxes, whose folder takes its layer from the table.
constexpr char kChooseBox[] =
    "KX_VIEW_BOX\n@esc\n"
    "@ui \"桝\" 353 select \"雨水\"\n"
    "@ui \"桝\" 354 select \"雨水桝\"\n"
    "@ui \"桝\" 359 select \"VU\"\n";

TEST_F(BoxDataFaultsHostcadTest, ARouteLayerTableTheBoxPaletteCannotUseIsSaid)
{
    constexpr char kLayers[] = "System/経路画層.lay";
    const DamageCase cases[] = {
        {{kLayers, Damage::Folder}, "経路画層.lay: is a folder, not a file"},
        {{kLayers, Damage::Truncated},
         "経路画層.lay:11: the last row has no line end; the file looks cut short"},
        {{kLayers, Damage::Edited, L"_KX_桝_雨水|4|", L"_KX_桝_雨水|abc|"},
         "経路画層.lay:18: field 2 (colour): \"abc\" is no whole number from 0 to 256; the row is "
         "passed over"},
    };
    RunDamageCases(cases, kChooseBox);
}

// The box-route job's first pipe: two VU 100 pits in double line joined by a route-mark pipe.
constexpr char kDrawBoxRoute[] =
    "KX_VIEW_BOX\n@esc\n"
    "@ui \"桝\" 353 select \"雨水\"\n"
    "@ui \"桝\" 354 select \"雨水桝\"\n"
    "@ui \"桝\" 359 select \"VU\"\n"
    "@ui \"桝\" 357 select \"100\"\n"
    "@ui \"桝\" 352 check 1\n"
    "@ui \"桝\" 362 click\n"
    "@move 0,0\n0,0\n@move 2500,0\n@move 5000,0\n5000,0\n\n";

// The sample's pits lie on the layer the equipment-layer table gives the pits folder, and its
// rows of folders below the standard-parts folder ("\機器\") are taken without a word.
TEST_F(BoxDataFaultsHostcadTest, TheSampleEquipmentLayerTablePutsThePitsOnTheirLayer)
{
    const auto run = Run(kDrawBoxRoute, Root() / "out" / "box.dxf", {}, true);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("機器画層"), std::string::npos) << run.out;
    const std::string saved = ReadBytes(Root() / "out" / "box.dxf");
    EXPECT_NE(saved.find("_KX_機器_桝"), std::string::npos) << "no pit on the pits' layer";
}

class BoxDataFileFaultsHostcadTest : public SampleInstallationJobTest,
                                     public ::testing::WithParamInterface<DamagedFileCase> {};

TEST_P(BoxDataFileFaultsHostcadTest, TheDamagedFileIsSaidOnceWithWhatThePaletteDoesInstead)
{
    const DamagedFileCase& c = GetParam();
    const fs::path file = sample / fs::u8path(c.file);
    ASSERT_TRUE(fs::exists(file)) << file;
    c.damage(file);

    const auto run = Run(kDrawBoxRoute, Root() / "out" / "box.dxf", {}, true);
    ExpectDamageSaid(run, c, file.filename().string());
}

constexpr char kBoxUseFolder[] = "Parts/経路/桝/雨水/雨水桝/";
const std::string kBoxProduct = std::string(kBoxUseFolder) + "雨水桝.pro";
const std::string kBoxKindTable = std::string(kBoxUseFolder) + "雨水桝.csv";
const std::string kBoxMaterials = std::string(kBoxUseFolder) + "材質定義.mtl";
constexpr char kBoxSizeTable[] = "System/材質/VU-RM.csv";
constexpr char kBoxRouteMark[] = "System/材質/VU100.dxf";
constexpr char kBoxShapeDrawing[] = "System/桝/角.dxf";
constexpr char kBoxShapeSizes[] = "System/桝/角.siz";
constexpr char kBoxPitTable[] = "Parts/桝/角300x300.csv";
constexpr char kBoxPitDrawing[] = "Parts/桝/角桝300W-01.dxf";
constexpr char kBoxEquipmentLayers[] = "System/機器画層.csv";

INSTANTIATE_TEST_SUITE_P(
    Files, BoxDataFileFaultsHostcadTest,
    ::testing::Values(
        // A use whose product file cannot be used selects no connect shape, and a shape without
        // its drawing is not listed: the palette keeps its first shape, the round 丸, and the job
        // draws round pits. Without the chosen shape's pit sizes or its pit, the box command has
        // no pit to place and the job stops with its points left over.
        DamagedFileCase{"ProductFileMissing", kBoxProduct, Removed(),
                        "雨水桝.pro: not found; the line weight and linetype stay as they are"},
        DamagedFileCase{"ProductFileEmpty", kBoxProduct, Emptied(),
                        "雨水桝.pro: no product row of product|line weight|linetype; the line "
                        "weight and linetype stay as they are"},
        DamagedFileCase{"ProductLineWeightAWord", kBoxProduct, Replaced("|13|", "|abc|"),
                        "雨水桝.pro:3: field 2 (line weight): \"abc\" is no line weight; the line "
                        "weight and linetype stay as they are"},
        DamagedFileCase{"ProductLineWeightOverflowing", kBoxProduct, Replaced("|13|", "|1e999|"),
                        "雨水桝.pro:3: field 2 (line weight): \"1e999\" is no line weight"},
        DamagedFileCase{"KindTableMissing", kBoxKindTable, Removed(),
                        "雨水桝.csv: not found; the use 雨水桝 is not listed", true},
        DamagedFileCase{"KindTableAFolder", kBoxKindTable, FolderInstead(),
                        "雨水桝.csv: is no readable file; the use 雨水桝 is not listed", true},
        DamagedFileCase{"KindTableEmpty", kBoxKindTable, Emptied(),
                        "雨水桝.csv: no row; the use lists no materials", true},
        // Cut after its first row: the use's level row is gone.
        DamagedFileCase{"KindTableWithoutItsLevel", kBoxKindTable, CutAfter(31),
                        "雨水桝.csv: no S401 (level) row; the use's level is 0"},
        DamagedFileCase{"MaterialDefinitionMissing", kBoxMaterials, Removed(),
                        "材質定義.mtl: not found; the use lists no materials", true},
        DamagedFileCase{"MaterialDefinitionEmpty", kBoxMaterials, Emptied(),
                        "材質定義.mtl: names no material; the use lists no materials", true},
        DamagedFileCase{"SizeTableMissing", kBoxSizeTable, Removed(),
                        "VU-RM.csv: not found; the material has no sizes", true},
        DamagedFileCase{"SizeTableEmpty", kBoxSizeTable, Emptied(),
                        "VU-RM.csv: no size row; the material has no sizes", true},
        DamagedFileCase{"SizeDiameterAWord", kBoxSizeTable,
                        Replaced("100|114|114|", "100|114|abc|"),
                        "VU-RM.csv:1: field 3 (outer diameter): \"abc\" is no number from 0 to "
                        "100000; this and later such rows are passed over",
                        true},
        DamagedFileCase{"SizeDiameterOverflowing", kBoxSizeTable,
                        Replaced("100|114|114|", "100|114|1e999|"),
                        "VU-RM.csv:1: field 3 (outer diameter): \"1e999\" is no number from 0 to "
                        "100000",
                        true},
        // The plain route mark of the outer diameter stands in for it.
        DamagedFileCase{"RouteMarkDrawingMissing", kBoxRouteMark, Removed(),
                        "VU100.dxf: not found; the pipe of size 100 is drawn with the plain route "
                        "mark of its outer diameter"},
        DamagedFileCase{"ShapeDrawingMissing", kBoxShapeDrawing, Removed(),
                        "角.dxf: not found; the connect shape 角 that"},
        DamagedFileCase{"ShapeDrawingAFolder", kBoxShapeDrawing, FolderInstead(),
                        "角.dxf: is a folder, not a file; it is taken as missing"},
        DamagedFileCase{"PitSizesMissing", kBoxShapeSizes, Removed(),
                        "角.siz: not found; the connect shape lists no pit size", false, true},
        DamagedFileCase{"PitSizesEmpty", kBoxShapeSizes, Emptied(),
                        "角.siz: names no pit size; the connect shape lists no pit size", false,
                        true},
        DamagedFileCase{"PitTableMissing", kBoxPitTable, Removed(),
                        "角300x300.csv: not found; the part has no drawing", false, true},
        DamagedFileCase{"PitTableEmpty", kBoxPitTable, Emptied(),
                        "角300x300.csv: no attribute row; the part has no drawing", false, true},
        DamagedFileCase{"PitTableDrawingLeadingOut", kBoxPitTable,
                        Replaced("|SDNM|", "|SDNM|..\\..\\"),
                        "角300x300.csv:1: field 4 (SDNM): \"..\\..\\", false, true},
        DamagedFileCase{"PitDrawingMissing", kBoxPitDrawing, Removed(),
                        "角桝300W-01.dxf: not found; the pit is not drawn", false, true},
        DamagedFileCase{"EquipmentLayerTableMissing", kBoxEquipmentLayers, Removed(),
                        "機器画層.csv: not found; equipment keeps the current layer"},
        DamagedFileCase{"EquipmentLayerTableEmpty", kBoxEquipmentLayers, Emptied(),
                        "機器画層.csv: no layer row; equipment keeps the current layer"},
        DamagedFileCase{"EquipmentLayerTableCutShort", kBoxEquipmentLayers, CutAfter(104),
                        "機器画層.csv:4: the last row has no line end; the file looks cut short"},
        DamagedFileCase{"EquipmentLayerColourAWord", kBoxEquipmentLayers,
                        Replaced("|6|255|0|255|", "|abc|255|0|255|"),
                        "機器画層.csv:6: field 2 (colour): \"abc\" is no whole number from 0 to "
                        "256; the row is passed over"},
        // Twenty rows of a word for a colour: the first ten are said, the rest counted.
        DamagedFileCase{"EquipmentLayerTableGrownByBadRows", kBoxEquipmentLayers,
                        [](const fs::path& file) {
                            std::string rows;
                            for (int row = 0; row < 20; ++row)
                                rows += "_KX_X|abc|0|0|0||data|\r\n";
                            WriteBytes(file, ReadBytes(file) + rows);
                        },
                        "機器画層.csv: 10 more rows cannot be used; they are passed over"},
        DamagedFileCase{"EquipmentLayerFolderUpwards", kBoxEquipmentLayers,
                        Replaced("||data\\", "||..\\..\\data\\"),
                        "機器画層.csv:6: field 7 (kind folder): \"..\\..\\data\\Parts\\"},
        DamagedFileCase{"EquipmentLayerFolderAbsolute", kBoxEquipmentLayers,
                        Replaced("||\\", "||/outside\\"),
                        "機器画層.csv:3: field 7 (kind folder): \"/outside\\"}),
    [](const ::testing::TestParamInfo<DamagedFileCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tarvo::testing
