// The sample data's 3D sources read through the sample settings: the pump's part drawing in the
// drawing folder, the library tables of the LJD120 and LJD141 fittings, and the SGP rows of the
// pipe folder with their outside diameters.
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "host/dxf/dxf_file.h"

#include <filesystem>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using testing_parts::PartFixture;
using testing_parts::PartSpec;

class SampleSourcesTest : public PartFixture {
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

TEST_F(SampleSourcesTest, ThePumpsPartDrawingIsFoundAndReads)
{
    PartSpec spec;
    spec.link = {L"0"};
    spec.attributes = {{L"S3DP", L"pump3d.dxf"}, {L"S401", L"0"}};
    Ckx2dparts part = Loaded(AddPart(spec));
    ASSERT_TRUE(part.findPartDrawing());
    auto read = host::dxf::Read(host::ToPath(part.modelFileName));
    ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
    auto space = read->db.OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    ASSERT_TRUE(space);
    EXPECT_EQ(space->EntityIds().size(), 6u);
}

TEST_F(SampleSourcesTest, TheLibraryFittingsNameTheirPartFiles)
{
    for (const auto& [name, file] : {std::pair{L"LJD120", L"tugite_ds_08.kxx"},
                                     std::pair{L"LJD141", L"tugite_dr_04.kxx"}}) {
        SCOPED_TRACE(host::ToUtf8(name));
        PartSpec spec;
        spec.link = {L"2"};
        spec.attributes = {{L"SBNM", name}, {L"S401", L"2500"}};
        spec.ductPara = {L"VsNo:1", L"W1:300"};
        Ckx2dparts part = Loaded(AddPart(spec));
        ASSERT_TRUE(part.convTugite());
        EXPECT_EQ(part.shapeName, file);
    }
}

TEST_F(SampleSourcesTest, TheSgpRowsGiveTheOutsideDiameter)
{
    PartSpec spec;
    spec.link = {L"1", L"a", L"1"};
    spec.attributes = {{L"S011", L"SGP"}, {L"SE01", L"50A"}, {L"S401", L"2500"}};
    Ckx2dparts part = Loaded(AddPart(spec));
    ASSERT_TRUE(part.convParamRow());
    EXPECT_EQ(part.shapeName, L"直管/chokkan_01.kxx");
    EXPECT_EQ(part.shapeParameters[L"D"], L"60.5");
}

// The pipe route writes a steel pipe's material in S040 (its SBNM, the pipe use of a rule the pipe
// tool adds, stays unset): the sample round-part rules still name its straight 3D part.
TEST_F(SampleSourcesTest, APipeAsThePipeRouteWritesItMatchesTheStraightPipeRule)
{
    PartSpec spec;
    spec.link = {L"1", L"給水", L"鋼管", L"KX01", L"SGP", L"CONTINUOUS", L"25"};
    spec.attributes = {{L"S501", L"KX01"}, {L"S330", L"SGP"}, {L"S401", L"2800"},
                       {L"S120", L"15"},   {L"S304", L"6000"}, {L"S040", L"SGP"}};
    spec.connections = {{0, 0, 0}, {6000, 0, 0}};
    Ckx2dparts part = Loaded(AddPart(spec));
    EXPECT_TRUE(part.isRoundPart());
    const std::wstring* rule = Env().circular.matchName(part.attributes);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(*rule, L"直管/chokkan_01.kxx");
    // Another material is no steel pipe of the rule.
    spec.attributes.back().second = L"VP";
    EXPECT_FALSE(Loaded(AddPart(spec)).isRoundPart());
}

}  // namespace
}  // namespace kx3d
