// Every 3D part file that the sample tables name (the part-kind rules, the fitting tables with
// their turned variants, the rack definitions and the equipment figure's table) is in the sample
// 3D parts folder and builds through the sample style sheets; the straight pieces take the sizes
// their conversions write, laid along x.
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "AddIn/kx3dview/xmlparts/xml_parts.h"

#include "host/base/numbers.h"
#include "host/db/entity.h"
#include "host/geom/extents.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using testing_parts::PartFixture;
using testing_parts::PartSpec;

class SamplePartFilesTest : public PartFixture {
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

// The lines of the file that are not empty and are no comment, trimmed.
host::StringList NamedLines(const fs::path& file)
{
    host::StringList lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const std::wstring text = host::Trim(host::FromUtf8(line));
        if (!text.empty() && text.front() != L'#')
            lines.push_back(text);
    }
    return lines;
}

std::wstring FirstNamedLine(const fs::path& file)
{
    const host::StringList lines = NamedLines(file);
    return lines.empty() ? std::wstring() : lines.front();
}

// The box of every element of the file, read with the values (null: the definition's own) and
// built; invalid when an element did not build.
host::Extents3d BuiltBox(const std::wstring& file, const PartParameters* values)
{
    Cxmlparts parts(file, values);
    host::Extents3d box;
    if (!parts.readFile())
        return box;
    for (int i = 0; i < static_cast<int>(parts.elements().size()); ++i) {
        const ElementEntity element = parts.makeElement({}, i);
        if (element == nullptr)
            return host::Extents3d();
        const auto extents = element->GeomExtents();
        if (!extents)
            return host::Extents3d();
        box.AddExtents(*extents);
    }
    return box;
}

TEST_F(SamplePartFilesTest, EveryPartFileTheSampleTablesNameIsThereAndBuilds)
{
    const Cenv3d& env = Env();
    std::set<std::wstring> named;
    for (const CfixParts* rules : {&env.circular, &env.rectangular, &env.raceway})
        for (const auto& rule : rules->rules())
            named.insert(rule.name);
    const fs::path ductTables = host::ToPath(env.ductdir);
    // The rectangular elbow and tees have a variant turned in 3D; the round fittings and the
    // reducers have none.
    const std::set<std::wstring> turned = {L"tugite_ds_08.kxx", L"tugite_dr_04.kxx",
                                           L"tugite_dr_05.kxx"};
    for (const auto& table : fs::directory_iterator(ductTables)) {
        const std::wstring file = FirstNamedLine(table.path());
        named.insert(file);
        if (turned.contains(file))
            named.insert(file.substr(0, file.size() - 4) + L"_sp.kxx");
    }
    for (const wchar_t* girder : {L"親桁", L"子桁"})
        for (const auto& table : fs::directory_iterator(host::ToPath(env.cablerackdir + girder)))
            named.insert(FirstNamedLine(table.path()));
    // The equipment figure's table: a header, then rows of the part file and its sizes.
    const host::StringList fan = NamedLines(host::ToPath(env.dxfkikidir + L"FAN.csv"));
    ASSERT_EQ(fan.size(), 2u);
    named.insert(host::Split(fan[1], L"|").front());
    // The names: three straight pieces, the raceway run (the child girder's too), the elbow and
    // two tees and their variants, the round elbow and tee, the reducer and the transition, the
    // round reducer and the transition fitted between its neighbours (of the round-to-
    // rectangular table), the rectangular S-offset, the equipment figure's box, the parent
    // girder's straight rack piece and riser and the rack bend.
    EXPECT_EQ(named.size(), 20u);
    for (const std::wstring& name : named) {
        SCOPED_TRACE(host::ToUtf8(name));
        const std::wstring file = env.parts3ddir + name;
        ASSERT_TRUE(fs::is_regular_file(host::ToPath(file)));
        EXPECT_TRUE(BuiltBox(file, nullptr).IsValid());
    }
}

struct StraightCase {
    const char* what;
    PartSpec spec;
    std::wstring shapeName;
    host::Vector3d size;  // of the built body: along x, across, up
};

TEST_F(SamplePartFilesTest, StraightPiecesBuildAlongXWithTheSizesTheirConversionsWrite)
{
    const std::vector<StraightCase> cases = {
        // The sample settings read the size of a round part from S120, where the routes write it.
        {"a steel pipe through the straight-piece conversion",
         testing_parts::SpecOf({L"1", L"給水", L"鋼管", L"KX01", L"SGP", L"CONTINUOUS", L"25"},
                               {{L"S120", L"15"}, {L"S040", L"SGP"}, {L"S401", L"2800"}},
                               {}, {}, {{0, 0, 0}, {6000, 0, 0}}),
         L"直管/chokkan_01.kxx", {6000, 21.7, 21.7}},
        {"a rectangular duct through the duct conversion",
         testing_parts::SpecOf({L"2"}, {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"},
                                        {L"S401", L"2700"}},
                               {}, {}, {{0, 0, 0}, {3000, 0, 0}}),
         L"角/kaku_01.kxx", {3000, 400, 300}},
        {"a round duct through the straight-piece conversion",
         testing_parts::SpecOf({L"2"}, {{L"S016", L"MARU"}, {L"S120", L"250"}, {L"S401", L"2700"}},
                               {}, {}, {{0, 0, 0}, {2000, 0, 0}}),
         L"直管/maru_01.kxx", {2000, 250, 250}},
    };
    for (const StraightCase& c : cases) {
        SCOPED_TRACE(c.what);
        PartSpec spec = c.spec;
        spec.pointLayer = Env().connectLayer;  // the sample settings' layer
        Ckx2dparts part = Loaded(AddPart(spec));
        ASSERT_TRUE(part.dispatch());
        ASSERT_EQ(part.shapeName, c.shapeName);
        const PartParameters values(part.shapeParameters.begin(), part.shapeParameters.end());
        const host::Extents3d box = BuiltBox(Env().parts3ddir + part.shapeName, &values);
        ASSERT_TRUE(box.IsValid());
        const host::Vector3d size = box.Max() - box.Min();
        EXPECT_NEAR(size.x, c.size.x, 1e-6);
        EXPECT_NEAR(size.y, c.size.y, 1e-6);
        EXPECT_NEAR(size.z, c.size.z, 1e-6);
        // Laid from the piece's start along x, centred on its axis.
        EXPECT_NEAR(box.Min().x, 0.0, 1e-6);
        EXPECT_NEAR(box.Min().y + box.Max().y, 0.0, 1e-6);
        EXPECT_NEAR(box.Min().z + box.Max().z, 0.0, 1e-6);
    }
}

// The pipe folder's SGP rows name the straight pipe with D and L.
TEST_F(SamplePartFilesTest, TheStraightPipeOfAnSgpRowTakesItsDiameterAndLength)
{
    PartSpec spec;
    spec.link = {L"1", L"a", L"1"};
    spec.attributes = {{L"S011", L"SGP"}, {L"SE01", L"50A"}, {L"S401", L"2500"}};
    Ckx2dparts part = Loaded(AddPart(spec));
    ASSERT_TRUE(part.convParamRow());
    const PartParameters values(part.shapeParameters.begin(), part.shapeParameters.end());
    const host::Extents3d box = BuiltBox(Env().parts3ddir + part.shapeName, &values);
    ASSERT_TRUE(box.IsValid());
    const host::Vector3d size = box.Max() - box.Min();
    EXPECT_NEAR(size.y, 60.5, 1e-6);
    EXPECT_NEAR(size.x, host::WtoF(part.shapeParameters[L"L"]), 1e-6);
}

}  // namespace
}  // namespace kx3d
