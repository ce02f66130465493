// The sample library fittings through the sample settings, from the fitting table to the built
// body: the LJD120 elbow, the LJD141 and LJD140 tees and the LJD110 reducer, with the parameters
// the duct route writes, name part files that are in the 3D parts folder, and those read through
// the sample style sheets with the fitting's own sizes and build; a fitting turned in 3D takes
// the turned variant.
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "AddIn/kx3dview/xmlparts/xml_parts.h"

#include "host/db/entity.h"
#include "host/geom/extents.h"

#include <filesystem>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using testing_parts::PartFixture;
using testing_parts::PartSpec;

class SampleFittingPartsTest : public PartFixture {
public:
    void SetUp() override
    {
        PartFixture::SetUp();
        Env() = Cenv3d();
        const fs::path data(KX_SAMPLE_DATA_DIR);
        ASSERT_TRUE(ReadEnvFile({host::PathToText(data / "System"), host::PathToText(data / "Parts")},
                                Env()));
    }
};

struct SampleFittingCase {
    const char* what;
    std::wstring name;              // the fitting's name, its table's name
    host::StringList ductPara;      // as the duct route writes them, with the version
    bool turnedIn3d;
    std::wstring partFile;          // named by the table, or its variant
    std::vector<double> firstSizes; // the first element's first sizes, from the parameters
    int elements = 1;               // built
};

// The sizes of the first element of the file read with the part's shape parameters, and the
// box of every element built and placed.
struct ReadFitting {
    std::vector<double> sizes;
    host::Extents3d box;
    int built = 0;
};

ReadFitting ReadThroughSampleSheets(const Ckx2dparts& part)
{
    ReadFitting read;
    const PartParameters values(part.shapeParameters.begin(), part.shapeParameters.end());
    Cxmlparts parts(Env().parts3ddir + part.shapeName, &values);
    EXPECT_TRUE(parts.readFile());
    if (parts.elements().empty())
        return read;
    read.sizes = parts.elements()[0].parameters;
    for (int i = 0; i < static_cast<int>(parts.elements().size()); ++i) {
        const ElementEntity element = parts.makeElement({}, i);
        if (element == nullptr)
            continue;
        ++read.built;
        if (auto box = element->GeomExtents())
            read.box.AddExtents(*box);
    }
    return read;
}

TEST_F(SampleFittingPartsTest, TheSampleFittingsNamePartFilesThatReadWithTheirSizesAndBuild)
{
    const host::StringList elbow = {L"VsNo:2",       L"複線PG:LJD120", L"Hatch:ANSI31",
                                    L"W1:500.000000", L"H1:300.000000", L"W2:400.000000",
                                    L"H2:300.000000", L"l1:25.000000",  L"R2:200.000000",
                                    L"A2:90.000000",  L"Z2:0",          L"F1:25.000000"};
    const host::StringList tapTee = {L"VsNo:1",       L"複線PG:LJD141", L"W1:400.000000",
                                     L"H1:300.000000", L"W2:400.000000", L"H2:300.000000",
                                     L"Z2:0",          L"W3:0.000000",   L"H3:0.000000",
                                     L"W4:550.000000", L"H4:300.000000", L"L2:225.000000"};
    const host::StringList forkTee = {L"VsNo:2",        L"複線PG:LJD140", L"W1:400.000000",
                                      L"H1:300.000000", L"W2:400.000000", L"H2:300.000000",
                                      L"W3:300.000000", L"H3:300.000000", L"L3:900.000000",
                                      L"Z2:0",          L"Z3:-0",         L"R2:175.000000"};
    const host::StringList reducer = {L"VsNo:1",        L"複線PG:LJD110", L"W1:400.000000",
                                      L"H1:300.000000", L"W2:300.000000", L"H2:300.000000",
                                      L"S2:0",          L"L2:450.000000", L"Z2:0",
                                      L"AS:0.000000"};
    const std::vector<SampleFittingCase> cases = {
        {"elbow", L"LJD120", elbow, false, L"tugite_ds_08.kxx", {500, 300, 400, 300, 90, 0, 200}},
        {"elbow turned in 3D", L"LJD120", elbow, true, L"tugite_ds_08_sp.kxx",
         {500, 300, 400, 300, 90, 0, 200}},
        {"tap tee", L"LJD141", tapTee, false, L"tugite_dr_04.kxx", {550, 300, 400, 300, 225}},
        {"tap tee turned in 3D", L"LJD141", tapTee, true, L"tugite_dr_04_sp.kxx",
         {550, 300, 400, 300, 225}},
        {"fork tee and the run after its branch", L"LJD140", forkTee, false, L"tugite_dr_05.kxx",
         {300, 300, 400, 300, 400, 300, 175, 175}, 2},
        {"reducer", L"LJD110", reducer, false, L"duct_reducer.kxx", {400, 300, 300, 300, 450}},
    };
    for (const SampleFittingCase& c : cases) {
        SCOPED_TRACE(c.what);
        PartSpec spec;
        spec.link = {L"2"};
        spec.attributes = {{L"SBNM", c.name}, {L"S016", L"KAKU"}, {L"S401", L"2700"}};
        spec.ductPara = c.ductPara;
        spec.connections = {{0, 0, 0}, {400, 400, 0}};
        if (c.turnedIn3d)
            spec.extraRecords = {{L"KX_ROTATE3D", L"0.5", L"0", L"0", L"1", L"0", L"0", L"0"}};
        Ckx2dparts part = Loaded(AddPart(spec));
        ASSERT_TRUE(part.convTugite());
        ASSERT_EQ(part.shapeName, c.partFile);
        ASSERT_TRUE(fs::is_regular_file(host::ToPath(Env().parts3ddir + part.shapeName)));

        const ReadFitting read = ReadThroughSampleSheets(part);
        ASSERT_GE(read.sizes.size(), c.firstSizes.size());
        EXPECT_EQ(std::vector<double>(read.sizes.begin(), read.sizes.begin() + c.firstSizes.size()),
                  c.firstSizes);
        EXPECT_EQ(read.built, c.elements);
        ASSERT_TRUE(read.box.IsValid());
        // The body stands as high as the fitting's section about the route's height (2700), on
        // its side once turned (a quarter about the run's axis, x); a reducer's part record has
        // moved its insertion point, which its definition takes back.
        const double lift = part.position.z - 2700.0;
        const double low = c.turnedIn3d ? read.box.Min().y : read.box.Min().z + lift;
        const double high = c.turnedIn3d ? read.box.Max().y : read.box.Max().z + lift;
        EXPECT_NEAR(low, -150.0, 1e-6);
        EXPECT_NEAR(high, 150.0, 1e-6);
    }
}

}  // namespace
}  // namespace kx3d
