// Duct fittings from the fitting library: the table's first line names the 3D part (its "_sp"
// variant for a fitting turned in 3D when that file is there), the parameters become the shape
// parameters with the insulation and lining allowances, and the version and rotation are set.
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/convert/conversion_state.h"

#include "host/base/result.h"
#include "host/base/text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using testing_parts::PartFixture;
using testing_parts::PartSpec;

class LibraryFittingsTest : public PartFixture {
public:
    void SetUp() override
    {
        PartFixture::SetUp();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "fittings" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "duct");
        fs::create_directories(m_folder / "parts");
        Env().ductdir = host::PathToText(m_folder / "duct") + L"/";
        Env().parts3ddir = host::PathToText(m_folder / "parts") + L"/";
        std::ofstream(m_folder / "duct" / "ELBOW.csv") << "tugite_ds_24.kxx\nother.kxx\n";
    }
    PartSpec Elbow()
    {
        PartSpec spec;
        spec.link = {L"2"};
        spec.attributes = {{L"SNAME", L"ELBOW"}, {L"S401", L"2500"}};
        spec.ductPara = {L"DV:2", L"W1:500", L"Hatch:1", L"R2:200", L"L1:300", L"D1:300"};
        spec.connections = {{0, 0, 0}, {300, 0, 0}};
        return spec;
    }
    fs::path m_folder;
};

TEST_F(LibraryFittingsTest, TheTablesFirstLineNamesThePartAndTheParametersAreCopied)
{
    Ckx2dparts part = Loaded(AddPart(Elbow()));
    ASSERT_TRUE(part.convTugite());
    EXPECT_EQ(part.shapeName, L"tugite_ds_24.kxx");
    EXPECT_EQ(part.version, 2);
    // The parameters, and the plan's representation number kept beside the version.
    ParameterMap expected = part.parameters;
    expected[kPlanRepresentationKey] = part.parameter(Env().ductVersion);
    EXPECT_EQ(part.shapeParameters, expected);
}

TEST_F(LibraryFittingsTest, AFittingTurnedIn3dTakesTheSpVariantWhenItIsThere)
{
    PartSpec spec = Elbow();
    spec.extraRecords = {{L"KX_ROTATE3D", L"0.5", L"0", L"0", L"1", L"0", L"0", L"0"}};
    const std::wstring handle = AddPart(spec);
    Ckx2dparts without = Loaded(handle);
    ASSERT_TRUE(without.convTugite());
    EXPECT_EQ(without.shapeName, L"tugite_ds_24.kxx");
    std::ofstream(m_folder / "parts" / "tugite_ds_24_sp.kxx") << "<part/>";
    Ckx2dparts with = Loaded(handle);
    ASSERT_TRUE(with.convTugite());
    EXPECT_EQ(with.shapeName, L"tugite_ds_24_sp.kxx");
    // Without the record the plain part stays.
    Ckx2dparts plain = Loaded(AddPart(Elbow()));
    ASSERT_TRUE(plain.convTugite());
    EXPECT_EQ(plain.shapeName, L"tugite_ds_24.kxx");
}

TEST_F(LibraryFittingsTest, TheInsulationPassWidensSizesButNotTheHatchAndNarrowsTheInnerRadius)
{
    PartSpec spec = Elbow();
    spec.attributes.push_back({L"S475", L"25"});
    ModeState().conversionMode = 1;
    ModeState().insulationPass = 1;
    Ckx2dparts part = Loaded(AddPart(spec));
    ASSERT_TRUE(part.convTugite());
    EXPECT_EQ(InsulationAllowance(), 25.0);
    EXPECT_EQ(part.shapeParameters[L"W1"], L"525.000000");
    EXPECT_EQ(part.shapeParameters[L"D1"], L"325.000000");
    EXPECT_EQ(part.shapeParameters[L"Hatch"], L"1");
    EXPECT_EQ(part.shapeParameters[L"R2"], L"187.500000");
    EXPECT_EQ(part.shapeParameters[L"L1"], L"300");
}

TEST_F(LibraryFittingsTest, ASilencerDuctsLiningWidensItsDiametersOutsideThePass)
{
    PartSpec spec = Elbow();
    spec.ductPara.push_back(L"MAT:SILENT");
    Ckx2dparts part = Loaded(AddPart(spec));
    ASSERT_TRUE(part.convTugite());
    EXPECT_EQ(part.shapeParameters[L"D1"], L"325.000000");
    EXPECT_EQ(part.shapeParameters[L"W1"], L"500");
}

TEST_F(LibraryFittingsTest, ANeighboursInsulationCountsInTheConversionModesOnly)
{
    PartSpec bare;
    bare.link = {L"2"};
    const std::wstring first = AddPart(bare);
    bare.attributes = {{L"S475", L"50"}};
    const std::wstring second = AddPart(bare);
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        ModeState().conversionMode = mode;
        Ckx2dparts part = Loaded(AddPart(Elbow()));
        part.connections[0].connectedHandle = first;
        part.connections[1].connectedHandle = second;
        InsulationAllowance() = -1;
        ASSERT_TRUE(part.convTugite());
        EXPECT_EQ(InsulationAllowance(), mode == 0 ? 0.0 : 50.0);
    }
}

TEST_F(LibraryFittingsTest, VersionAndRotationComeFromTheRecord)
{
    PartSpec spec = Elbow();
    spec.attributes.push_back({L"SVNO", L"7"});
    spec.ductPara.push_back(L"VsNo:5");
    spec.ductPara.push_back(L"複線角度:90");
    Ckx2dparts part = Loaded(AddPart(spec));
    ASSERT_TRUE(part.convTugite());
    EXPECT_EQ(part.version, 7);
    EXPECT_EQ(part.shapeParameters[L"DV"], L"7");
    EXPECT_DOUBLE_EQ(part.rotation, std::numbers::pi / 2);

    spec = Elbow();
    spec.ductPara.push_back(L"VsNo:5");
    Ckx2dparts byView = Loaded(AddPart(spec));
    ASSERT_TRUE(byView.convTugite());
    EXPECT_EQ(byView.version, 5);
    EXPECT_EQ(byView.shapeParameters[L"DV"], L"5");

    // A pipe fitting's link names its view, which its part definition is built in; the
    // placement is the current data's.
    spec = Elbow();
    spec.link = {L"1", L"a", L"b", L"c", L"d", L"06"};
    Ckx2dparts pipe = Loaded(AddPart(spec));
    ASSERT_TRUE(pipe.convTugite());
    EXPECT_EQ(pipe.version, 1);
    EXPECT_EQ(pipe.shapeParameters[kPlanRepresentationKey], L"6");
    EXPECT_EQ(pipe.shapeParameters[L"DV"], L"");
}

// The duct and pipe routes write no part-name attribute on their fittings: a fitting without one
// is named by its fitting code, from KX_DUCTPARA or from its program part's KX_PROG_PARTS; the
// attribute, where there is one, wins.
TEST_F(LibraryFittingsTest, AFittingWithoutAPartNameIsNamedByItsFittingCode)
{
    std::ofstream(m_folder / "duct" / "LJD120.csv") << "tugite_ds_08.kxx\n";
    std::ofstream(m_folder / "duct" / "LJD420.csv") << "pipe_elbow.kxx\n";
    PartSpec duct = Elbow();
    duct.attributes = {{L"S401", L"2700"}};
    duct.ductPara.push_back(L"複線PG:LJD120");
    PartSpec named = duct;
    named.attributes.push_back({L"SNAME", L"ELBOW"});
    PartSpec pipe;
    pipe.link = {L"1", L"給水", L"鋼管", L"KX01", L"SGP", L"01", L"CONTINUOUS", L"25"};
    pipe.attributes = {{L"S401", L"2800"}, {L"S120", L"15x15"}};
    pipe.progParts = {L"D1:21.700000", L"R2:100.000000", L"A2:90.000000", L"複線PG:LJD420",
                      L"DV:2"};
    pipe.connections = {{0, 0, 0}, {100, 100, 0}};
    struct Case {
        const char* what;
        PartSpec spec;
        const wchar_t* shape;
        int version;
    } const cases[] = {
        {"a duct elbow by its KX_DUCTPARA code", duct, L"tugite_ds_08.kxx", 2},
        {"the part name wins", named, L"tugite_ds_24.kxx", 2},
        {"a pipe elbow by its program part's code", pipe, L"pipe_elbow.kxx", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ckx2dparts part = Loaded(AddPart(c.spec));
        ASSERT_TRUE(part.convTugite());
        EXPECT_EQ(part.shapeName, c.shape);
        EXPECT_EQ(part.version, c.version);
    }
}

// Where a pipe run drops, the palette draws one elbow in view 6 at the corner: the lower pipe
// leaves its level leg, the upper pipe ends at the corner. Its solid is the upright variant of the
// elbow, standing at the lower pipe's height and rising to the upper one's; an elbow in plan, or
// one without its pipes, keeps its file, its height and no rise.
TEST_F(LibraryFittingsTest, AnElbowWhereThePipeDropsStandsUprightAndRisesToTheUpperPipe)
{
    UseMainPlugIn();
    std::ofstream(m_folder / "duct" / "LJD420.csv") << "pipe_elbow.kxx\n";
    std::ofstream(m_folder / "parts" / "pipe_elbow_upright.kxx") << "";
    const auto pipe = [](double x, const wchar_t* z) {
        PartSpec spec = testing_parts::SpecOf({L"1", L"給水", L"鋼管", L"KX01", L"SGP"},
                                              {{L"S401", z}, {L"S120", L"15"}, {L"S304", L"2900"}});
        spec.partName = L"RT";
        spec.at = {x, 4000, 0};
        spec.connections = {{0, 0, 0}, {2900, 0, 0}};
        return spec;
    };
    const auto elbow = [](const wchar_t* view) {
        PartSpec spec;
        spec.link = {L"1", L"給水", L"鋼管", L"KX01", L"SGP", view, L"CONTINUOUS", L"25"};
        spec.attributes = {{L"S401", L"2800"}, {L"S120", L"15x15"}};
        spec.progParts = {L"D1:21.700000", L"R2:100.000000", L"A2:90.000000", L"複線PG:LJD420",
                          L"DV:6"};
        spec.at = {9000, 4000, 0};
        spec.connections = {{100, 0, 0}, {0, 0, 0}};
        return spec;
    };
    const std::wstring upper = AddPart(pipe(6100, L"2800"));
    const std::wstring lower = AddPart(pipe(9100, L"2200"));
    const std::wstring drop = AddPart(elbow(L"06"));
    const std::wstring plan = AddPart(elbow(L"01"));
    const std::wstring alone = AddPart(elbow(L"06"));
    for (const std::wstring& fitting : {drop, plan})
        Link(fitting, {lower, upper});
    struct Case {
        const char* what;
        std::wstring handle;
        const wchar_t* shape;
        double z;
        const wchar_t* rise;
    } const cases[] = {
        {"the elbow of the drop", drop, L"pipe_elbow_upright.kxx", 2200, L"600.000000"},
        {"an elbow in plan", plan, L"pipe_elbow.kxx", 2800, L""},
        {"an upright elbow without its pipes", alone, L"pipe_elbow_upright.kxx", 2800, L"0.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ckx2dparts part = Loaded(c.handle);
        ASSERT_TRUE(part.convTugite());
        EXPECT_EQ(part.shapeName, c.shape);
        EXPECT_EQ(part.version, 1);
        EXPECT_DOUBLE_EQ(part.position.z, c.z);
        EXPECT_EQ(part.shapeParameters[L"RISE"], c.rise);
    }
}

TEST_F(LibraryFittingsTest, AMissingTableNameOrVersionLeavesTheFieldsAlone)
{
    struct Case {
        const char* what;
        const wchar_t* name;
        bool version;
    } const cases[] = {
        {"no table", L"TEE", true},
        {"no name", L"", true},
        {"no version", L"ELBOW", false},
        {"a name above the folder", L"../duct/ELBOW", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartSpec spec = Elbow();
        spec.attributes = {{L"SNAME", c.name}};
        if (!c.version)
            spec.ductPara.erase(spec.ductPara.begin());
        Ckx2dparts part = Loaded(AddPart(spec));
        part.rotation = 0.25;
        EXPECT_FALSE(part.convTugite());
        EXPECT_TRUE(part.shapeName.empty());
        EXPECT_TRUE(part.shapeParameters.empty());
        EXPECT_EQ(part.rotation, 0.25);
    }
}

host::StringList& FittingLogLines()
{
    static host::StringList lines;
    return lines;
}

TEST_F(LibraryFittingsTest, ATableNamingNoUsablePartFileIsSaidWithItsLine)
{
    std::ofstream(m_folder / "parts" / "tugite_ds_24.kxx") << "<part/>";
    struct Case {
        const char* what;
        const char* table;  // null: no table; "/": a folder in its place
        bool converted;
        const wchar_t* said;  // empty: nothing said
    } const cases[] = {
        {"a sound table", "tugite_ds_24.kxx\n", true, L""},
        {"no table", nullptr, false, L"ELBOW.csv: not found"},
        {"a folder", "/", false, L"ELBOW.csv: "},
        {"an empty table", "", false, L"ELBOW.csv:1: no 3D part file named"},
        {"a name above the folder", "..\\..\\tugite_ds_24.kxx\n", false,
         L"ELBOW.csv:1: 3D part \"..\\..\\tugite_ds_24.kxx\" is not a name below"},
        {"an absolute name", "/x/tugite_ds_24.kxx\n", false,
         L"ELBOW.csv:1: 3D part \"/x/tugite_ds_24.kxx\" is not a name below"},
        {"a name cut short", "tugite_ds\n", true,
         L"ELBOW.csv:1: 3D part \"tugite_ds\" is not in the 3D parts folder"},
    };
    host::SetLogSink([](const std::wstring& line) { FittingLogLines().push_back(line); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path table = m_folder / "duct" / "ELBOW.csv";
        fs::remove_all(table);
        if (c.table != nullptr && std::string(c.table) == "/")
            fs::create_directory(table);
        else if (c.table != nullptr)
            std::ofstream(table, std::ios::binary) << c.table;
        FittingLogLines().clear();
        Ckx2dparts part = Loaded(AddPart(Elbow()));
        EXPECT_EQ(part.convTugite(), c.converted);
        const host::StringList& lines = FittingLogLines();
        const bool said = std::any_of(lines.begin(), lines.end(), [&](const std::wstring& line) {
            return *c.said != L'\0' && line.find(c.said) != std::wstring::npos;
        });
        EXPECT_EQ(said, *c.said != L'\0') << host::ToUtf8(host::Join(lines, L"\n"));
        if (*c.said == L'\0')
            EXPECT_TRUE(lines.empty()) << host::ToUtf8(host::Join(lines, L"\n"));
    }
    host::SetLogSink(nullptr);
}

}  // namespace
}  // namespace kx3d
