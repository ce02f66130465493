// Where a part's 3D geometry comes from: the part drawing named by its attribute (and the ".kxp"
// beside a missing ".dwg"), a parametric table row with the insulation allowance, the outside
// diameter from a material table, names from attributes kept below their folders, and the
// tables' shared splitter.
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/convert/conversion_state.h"
#include "AddIn/kx3dview/convert/external_references.h"
#include "AddIn/kx3dview/tables/splitter.h"

#include <filesystem>
#include <fstream>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using testing_parts::PartFixture;
using testing_parts::PartSpec;

// Each test gets its own folder of drawings and tables, to which the environment paths are
// pointed. A test writes its input files there, builds a part from attributes and link fields, and
// asks that part for its geometry.
class GeometrySourcesTest : public PartFixture {
public:
    void SetUp() override
    {
        PartFixture::SetUp();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "sources" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A file left by an earlier run, such as a SGP.csv, could otherwise satisfy a lookup that
        // must fail.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "dwg");
        fs::create_directories(m_folder / "pipe");
        // The paths end in a slash because the expected file names below are made by plain
        // concatenation, as in dwgdir + c.file.
        Env().dwgdir = host::PathToText(m_folder / "dwg") + L"/";
        Env().pipedir = host::PathToText(m_folder / "pipe") + L"/";
        // The material tables come from the sample data, not from the test's folder, so the
        // diameters expected below depend on those files.
        Env().matProp2ddir = host::PathToText(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "材質") + L"/";
    }
    void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
    // The part goes through the drawing: AddPart stores it and Loaded reads it back. The default
    // link has three fields; the material table tests pass their own, with the table name as the
    // fifth.
    Ckx2dparts PartWith(std::vector<std::pair<std::wstring, std::wstring>> attributes,
                        host::StringList link = {L"1", L"a", L"1"})
    {
        PartSpec spec;
        spec.link = std::move(link);
        spec.attributes = std::move(attributes);
        // Two points are needed because the insulation test sets a neighbour on connections[1].
        spec.connections = {{0, 0, 0}, {100, 0, 0}};
        return Loaded(AddPart(spec));
    }
    fs::path m_folder;
};

TEST_F(GeometrySourcesTest, APartDrawingIsFoundByItsAttributeAndAKxpStandsInForAMissingDwg)
{
    // Floor exists only as ".dxf" and fan only as ".kxp", so the ".dwg" cases reach each
    // substitute. With floor.dwg the stored name keeps ".dwg"; with fan.dwg it becomes fan.kxp.
    WriteFile(m_folder / "dwg" / "pump.dxf", "0\nEOF\n");
    WriteFile(m_folder / "dwg" / "fan.kxp", "kxp");
    WriteFile(m_folder / "dwg" / "floor.dxf", "0\nEOF\n");
    struct Case {
        const wchar_t* value;
        bool found;
        const wchar_t* file;
    } const cases[] = {
        {L"pump.dxf", true, L"pump.dxf"},
        {L"floor.dwg", true, L"floor.dwg"},  // read through the ".dxf" beside it
        {L"fan.dwg", true, L"fan.kxp"},
        {L"fan.DWG", true, L"fan.kxp"},
        {L"missing.dxf", false, L""},
        {L"missing.dwg", false, L""},
        {L"../dwg/pump.dxf", false, L""},
        {L"/etc/hosts", false, L""},
        {L"C:\\dwg\\pump.dxf", false, L""},
        {L"", false, L""},
    };
    // "../dwg/pump.dxf" leads back to a file that exists, so its refusal shows that the name
    // itself is rejected. Every failed lookup must also leave modelFileName empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.value));
        Ckx2dparts part = PartWith({{L"S3DP", c.value}});
        EXPECT_EQ(part.findPartDrawing(), c.found);
        EXPECT_EQ(part.modelFileName, *c.file ? Env().dwgdir + c.file : std::wstring());
    }
}

TEST_F(GeometrySourcesTest, AParametricRowGivesTheShapeItsParametersAndTheInsulation)
{
    // Looking up 50A passes over the comment, 50a (the case differs) and the short row x|y, then
    // takes the first match and ignores the second 50A row. Cells are trimmed, the file name is
    // lowered to elbow_50.kxp, and the header cells from the third on name the parameters.
    WriteFile(m_folder / "pipe" / "SGP.csv",
              "KEY|FILE|D|L|R\n# a comment\n50a|wrong.kxx|1|1|1\nx|y\n"
              " 50A | Elbow_50.KXP | 100 | 200 | 75 \n50A|second.kxx|9|9|9\n");
    // The trailing hyphen is no part of the table name: "SGP-" opens SGP.csv, as "SGP" does
    // further down.
    Ckx2dparts plain = PartWith({{L"SZA1", L"SGP-"}, {L"SELB", L"50A"}});
    ASSERT_TRUE(plain.convParamRow());
    EXPECT_EQ(plain.shapeName, L"elbow_50.kxp");
    EXPECT_EQ(plain.modelFileName, Env().dwgdir + L"elbow_50.kxp");
    EXPECT_EQ(plain.shapeParameters,
              (ParameterMap{{L"D", L"100"}, {L"L", L"200"}, {L"R", L"75"}}));
    EXPECT_EQ(InsulationAllowance(), 0.0);

    // A key that differs in case finds no row; a part without its table finds none either.
    EXPECT_FALSE(PartWith({{L"SZA1", L"SGP"}, {L"SELB", L"50Aa"}}).convParamRow());
    EXPECT_FALSE(PartWith({{L"SZA1", L"VP"}, {L"SELB", L"50A"}}).convParamRow());
    // This path would reach the same SGP.csv, so it is refused for its folder part. The next case
    // has a table but no SELB key to look up.
    EXPECT_FALSE(PartWith({{L"SZA1", L"../pipe/SGP"}, {L"SELB", L"50A"}}).convParamRow());
    EXPECT_FALSE(PartWith({{L"SZA1", L"SGP"}}).convParamRow());

    // T = 2 x the only neighbour's S475 in the insulation pass: D + T, L + T/2.
    PartSpec neighbour;
    neighbour.link = {L"1"};
    neighbour.attributes = {{L"S475", L"25"}};
    // The neighbour is added first because its handle is needed for the connection below.
    const std::wstring lagged = AddPart(neighbour);
    Ckx2dparts part = PartWith({{L"SZA1", L"SGP"}, {L"SELB", L"50A"}});
    part.connections[1].connectedHandle = lagged;
    // The modes are set only now, so the rows above are read without an allowance.
    ModeState().conversionMode = 1;
    ModeState().insulationPass = 1;
    ASSERT_TRUE(part.convParamRow());
    // S475 is 25, so T = 50, D = 100 + 50 = 150 and L = 200 + 25 = 225. Changed values are written
    // with six decimals, while R keeps the table's own text.
    EXPECT_EQ(InsulationAllowance(), 50.0);
    EXPECT_EQ(part.shapeParameters[L"D"], L"150.000000");
    EXPECT_EQ(part.shapeParameters[L"L"], L"225.000000");
    EXPECT_EQ(part.shapeParameters[L"R"], L"75");
}

TEST_F(GeometrySourcesTest, AHeaderOfTwoColumnsIsNoTable)
{
    // The row has the wanted key and a third cell, but the header names no parameter column, and
    // the lookup fails.
    WriteFile(m_folder / "pipe" / "SGP.csv", "KEY|FILE\n50A|a.kxx|1\n");
    EXPECT_FALSE(PartWith({{L"SZA1", L"SGP"}, {L"SELB", L"50A"}}).convParamRow());
}

TEST_F(GeometrySourcesTest, TheOutsideDiameterComesFromThePartsMaterialTable)
{
    const Ckx2dparts sgp = PartWith({}, {L"1", L"a", L"b", L"c", L"SGP"});
    // Index 0 takes the size text whole. For "25x20", 1 picks 25 (34.0) and 2 picks 20 (27.2);
    // there is no third piece, so 3 gives an empty text, as an unknown size does.
    EXPECT_EQ(sgp.materialSizeValue(L"50", 0), L"60.5");
    EXPECT_EQ(sgp.materialSizeValue(L"25x20", 2), L"27.2");
    EXPECT_EQ(sgp.materialSizeValue(L"25x20", 1), L"34.0");
    EXPECT_EQ(sgp.materialSizeValue(L"25x20", 3), L"");
    EXPECT_EQ(sgp.materialSizeValue(L"51", 0), L"");
    EXPECT_EQ(PartWith({}, {L"1", L"a", L"b", L"c"}).materialSizeValue(L"50", 0), L"");
    EXPECT_EQ(PartWith({}, {L"1", L"a", L"b", L"c", L"NONE"}).materialSizeValue(L"50", 0), L"");
    // The path leads back into the material folder, where SGP was found above, and still yields
    // nothing.
    EXPECT_EQ(PartWith({}, {L"1", L"a", L"b", L"c", L"../材質/SGP"}).materialSizeValue(L"50", 0),
              L"");
}

TEST_F(GeometrySourcesTest, TheCurrentDrawingsExternalReferencesWithTheirTransforms)
{
    // Both lists start filled to show that the call empties them even when it finds no reference.
    host::StringList names{L"old"};
    std::vector<host::Matrix3d> transforms(3);
    EXPECT_EQ(ListExternalReferences(names, &transforms), 0);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(transforms.empty());

    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        auto record = std::make_unique<host::BlockRecord>(L"FLOOR1");
        // The list must return this path, not the block name FLOOR1.
        ASSERT_EQ(record->SetPathName(L"refs\\floor1.dwg"), host::Status::Ok);
        ASSERT_EQ(record->SetBlockFlags(host::block_flags::kExternalReference), host::Status::Ok);
        block = *table->Add(std::move(record));
    }
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        // The reference has only a position, so its transform must be a pure translation.
        ASSERT_TRUE(space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(10, 20, 30), block)));
    }
    EXPECT_EQ(ListExternalReferences(names, &transforms), 1);
    EXPECT_EQ(names, (host::StringList{L"refs\\floor1.dwg"}));
    ASSERT_EQ(transforms.size(), 1u);
    EXPECT_TRUE(transforms[0].IsEqualTo(
        host::Matrix3d::Translation(host::Vector3d(10, 20, 30))));
    // The transform list is optional; the count is the same without it.
    EXPECT_EQ(ListExternalReferences(names, nullptr), 1);
}

TEST(SharedSplitter, InnerEmptyPiecesStayAndTheBlankSeparatorDropsEveryEmptyPiece)
{
    // The piece after the last separator is dropped when empty, while the blank one between
    // separators stays. By the same rule "|" alone gives one empty piece and an empty text gives
    // none.
    EXPECT_EQ(SplitTrimmed(L" a | |b|", L'|'), (host::StringList{L"a", L"", L"b"}));
    EXPECT_EQ(SplitTrimmed(L"a||b| c ", L'|'), (host::StringList{L"a", L"", L"b", L"c"}));
    EXPECT_EQ(SplitTrimmed(L"", L'|'), host::StringList{});
    EXPECT_EQ(SplitTrimmed(L"|", L'|'), (host::StringList{L""}));
    EXPECT_EQ(SplitTrimmed(L"a  b   c ", L' '), (host::StringList{L"a", L"b", L"c"}));
}

}  // namespace
}  // namespace kx3d
