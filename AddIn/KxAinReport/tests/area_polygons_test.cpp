// Areas: the kind list, the area built in a drawing (element name, layer, colour, outline read
// back, attributes of its kind file), the label point and the height band.
#include "AddIn/KxAinReport/area/area_builder.h"
#include "AddIn/KxAinReport/area/area_geometry.h"
#include "AddIn/KxAinReport/area/area_kinds.h"
#include "AddIn/KxAinReport/area/area_reader.h"
#include "AddIn/KxAinReport/area/area_state.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/tests/document_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kxreport {
namespace {

namespace fs = std::filesystem;

// Points at the sample data in the source tree, so the expected names, colours and limits in these
// tests change with those files.
std::wstring SampleSystemFolder()
{
    return host::PathToText(fs::path(KX_SOURCE_ROOT) / "data" / "System");
}

TEST(AreaKinds, NamesAndColoursInFileOrderAndAnEmptyColourColumnGivesColourZero)
{
    const AreaKinds sample = ReadAreaKinds(SampleSystemFolder());
    EXPECT_EQ(sample.names,
              (std::vector<std::wstring>{L"事務室", L"会議室", L"廊下", L"倉庫", L"事務エリア"}));
    // Three colours stand beside five names. The lists are matched by index, so KindColour has to
    // cope with an index beyond the end of the colours and gives 0 there.
    EXPECT_EQ(sample.colours, (std::vector<std::wstring>{L"3", L"4", L"1"}));
    EXPECT_EQ(KindColour(sample, 0), 3);
    EXPECT_EQ(KindColour(sample, 3), 0) << "the fourth kind has no colour entry";
    EXPECT_EQ(KindColour(sample, 4), 0) << "nor has the fifth";

    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "kinds" / "System";
    fs::create_directories(folder / "区画設定");
    // Written in binary so the line ends stay exactly as given. The first row has a blank in its
    // colour column and the second has nothing, and neither adds an entry to the colour list.
    std::ofstream(folder / "区画設定" / "区画種類.csv", std::ios::binary)
        << "1|A| |\r\n2|B||\r\n";
    const AreaKinds noColours = ReadAreaKinds(host::PathToText(folder));
    EXPECT_EQ(noColours.names.size(), 2u);
    EXPECT_TRUE(noColours.colours.empty());
    EXPECT_EQ(KindColour(noColours, 0), 0);
    EXPECT_EQ(KindColour(noColours, 1), 0);
    // A folder that does not exist gives empty lists and no error, so a caller sees it as a
    // setting without kinds.
    EXPECT_TRUE(ReadAreaKinds(L"/no/such/folder").names.empty());
}

TEST(AreaLabelPoint, TopmostWithTiesWithinHalfAUnitToTheLeft)
{
    // The first two cases hold the same two points in opposite order and give different labels.
    // From (500, 1000.3), the later (0, 1000) is 0.3 lower but further left, so it takes over.
    // From (0, 1000), the later (500, 1000.3) is higher and wins at once. A single point gives the
    // origin, as does an empty list.
    struct Case {
        const char* name;
        std::vector<host::Point3d> points;
        host::Point3d label;
    } cases[] = {
        {"near tie, smaller x later", {{500, 1000.3, 0}, {0, 1000, 0}}, {0, 1000, 0}},
        {"higher later", {{0, 1000, 0}, {500, 1000.3, 0}}, {500, 1000.3, 0}},
        {"square", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}, {0, 0, 0}}, {0, 1000, 0}},
        {"one point", {{5, 5, 0}}, {0, 0, 0}},
        {"no points", {}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::Point3d label = AreaLabelPoint(c.points);
        EXPECT_DOUBLE_EQ(label.x, c.label.x);
        EXPECT_DOUBLE_EQ(label.y, c.label.y);
    }
}

TEST(HeightBand, LimitsOfKuetAndKueb)
{
    // A limit is absent when its text is empty, a dash in full or half width, or 999999.9 with the
    // matching sign, and blanks around a number are ignored. Zero depends on its partner: "0" with
    // "0" means no limits, so -50 is inside, while "3000" with "0" is a real band from 0 to 3000.
    // The lower limit itself counts as inside: 1000 passes with a lower limit of 1000, and 999
    // does not.
    struct Case {
        const wchar_t* kuet;
        const wchar_t* kueb;
        double upper, lower;
        double height;
        bool inside;
    } cases[] = {
        {L"－", L"1000", kNoUpperLimit, 1000, 50000, true},
        {L"－", L"1000", kNoUpperLimit, 1000, 999, false},
        {L"-", L" 1000 ", kNoUpperLimit, 1000, 1000, true},
        {L"0", L"0", kNoUpperLimit, kNoLowerLimit, -50, true},
        {L"999999.9", L"-999999.9", kNoUpperLimit, kNoLowerLimit, 1e9, true},
        {L"", L"", kNoUpperLimit, kNoLowerLimit, 0, true},
        {L"3000", L"", 3000, kNoLowerLimit, 3000.1, false},
        {L"3000", L"0", 3000, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.kuet) + L" / " + c.kueb));
        const HeightBand band = HeightBandFrom(c.kuet, c.kueb);
        EXPECT_DOUBLE_EQ(band.upper, c.upper);
        EXPECT_DOUBLE_EQ(band.lower, c.lower);
        EXPECT_EQ(InHeightBand(band, c.height), c.inside);
    }
}

// Gives each test a drawing and its own main settings file. Settings and area state belong to the
// whole process, so both are put back after each test.
class AreaBuildTest : public host::testing::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The attribute reader needs the standard-parts folder of the main settings.
        const fs::path root = fs::path(KX_TEST_OUTPUT_DIR) / "areas" /
                              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The folder carries the test's name, so tests run side by side do not write over each
        // other's main.ini.
        fs::create_directories(root);
        // The stream is a temporary that is destroyed at the end of this statement, so the file is
        // complete and closed before the settings are pointed at it.
        std::ofstream(root / "main.ini")
            << "[環境設定]\nｼｽﾃﾑ=" << (fs::path(KX_SOURCE_ROOT) / "data" / "System").string()
            << "\n標準部品=" << (fs::path(KX_SOURCE_ROOT) / "data" / "Parts").string()
            << "\n区切り記号=|\n";
        KxComn_SetIniFile(host::PathToText(root / "main.ini").c_str());
    }
    void TearDown() override
    {
        // Clears the path to this test's ini and the ids kept in the area state, such as lastArea,
        // before the drawing they belong to is taken down.
        KxComn_SetIniFile(L"");
        ResetAreaState();
        DocumentFixture::TearDown();
    }
    AreaKind Office() const
    {
        return {L"事務室", 3, KindAttributeFile(SampleSystemFolder(), L"事務室")};
    }
};

TEST_F(AreaBuildTest, AnAreaIsAnAnonymousBlockWithOutlineAndHatchOnItsLayerAndReadsBack)
{
    // The fourth point repeats the first. The block's outline keeps all four and is flagged closed
    // as well, while reading it back gives three.
    const std::vector<host::Point3d> closed = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 0, 0}};
    host::ObjectId area;
    ASSERT_EQ(BuildArea(closed, Office(), area), 0);
    // Besides filling the output id, BuildArea notes the new area in the state shared through
    // Areas().
    EXPECT_EQ(Areas().lastArea, area);
    EXPECT_TRUE(IsArea(area));
    {
        auto reference = host::OpenForRead<host::BlockReference>(area);
        ASSERT_TRUE(reference);
        EXPECT_EQ(reference->Layer(), L"_KX_AREA");
        EXPECT_EQ(reference->ColorIndex(), 3);
        EXPECT_EQ(host::ToUpperAscii(reference->Linetype()), L"CONTINUOUS");
        EXPECT_EQ(reference->GetLineWeight(), host::LineWeight::W000);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block);
        EXPECT_TRUE(block->IsAnonymous());
        // Only outlines and hatches are counted; anything else in the block passes unchecked.
        int outlines = 0, hatches = 0;
        for (host::ObjectId id : block->EntityIds()) {
            if (auto outline = host::OpenForRead<host::Polyline>(id)) {
                ++outlines;
                EXPECT_TRUE(outline->Closed());
                EXPECT_EQ(outline->NumVerts(), 4) << "the closing vertex repeats the first";
            } else if (auto hatch = host::OpenForRead<host::Hatch>(id)) {
                ++hatches;
                EXPECT_EQ(hatch->PatternName(), L"ANSI31");
                EXPECT_DOUBLE_EQ(hatch->PatternScale(), 100.0);
                EXPECT_EQ(hatch->Layer(), L"_KX_AREA");
            }
        }
        EXPECT_EQ(outlines, 1);
        EXPECT_EQ(hatches, 1);
    }
    const auto outline = ReadAreaOutline(area);
    ASSERT_TRUE(outline);
    ASSERT_EQ(outline->size(), 3u) << "the repeated closing point drops out";
    EXPECT_DOUBLE_EQ((*outline)[2].x, 1000);
    EXPECT_DOUBLE_EQ((*outline)[2].y, 1000);

    // The id and value come from the first item of the kind's file, and the height band from its
    // KUET and KUEB items, here "no upper limit" and 1000.
    const auto attribute = ReadAreaAttribute(area);
    ASSERT_TRUE(attribute);
    EXPECT_EQ(attribute->id, L"S966");
    EXPECT_EQ(attribute->value, L"事務室");
    EXPECT_DOUBLE_EQ(attribute->band.upper, kNoUpperLimit) << "KUET －";
    EXPECT_DOUBLE_EQ(attribute->band.lower, 1000);
}

// The attribute an area hands is the first item of its kind's file: every sample kind hands S966,
// the attribute the take-off groups its areas by (KUKU follows it for drawings that hold it).
TEST_F(AreaBuildTest, EachSampleKindHandsTheFirstAttributeOfItsFile)
{
    struct Case {
        const wchar_t* kind;
        const wchar_t* id;
        double lower;
    };
    // The warehouse kind differs in having no lower limit, which shows that the band is read from
    // each kind's own file and not kept from the area built before it.
    const Case cases[] = {
        {L"事務室", L"S966", 1000},
        {L"倉庫", L"S966", kNoLowerLimit},
        {L"事務エリア", L"S966", 1000},
    };
    const std::vector<host::Point3d> closed = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.kind));
        host::ObjectId area;
        ASSERT_EQ(BuildArea(closed, {c.kind, 0, KindAttributeFile(SampleSystemFolder(), c.kind)},
                            area),
                  0);
        const auto attribute = ReadAreaAttribute(area);
        ASSERT_TRUE(attribute);
        EXPECT_EQ(attribute->id, c.id);
        EXPECT_EQ(attribute->value, c.kind) << "each kind's value is its own name";
        EXPECT_DOUBLE_EQ(attribute->band.lower, c.lower);
    }
}

TEST_F(AreaBuildTest, TwoBuildsGiveTwoElementNamesOfKukakuDashNumber)
{
    const std::vector<host::Point3d> closed = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}};
    std::vector<std::wstring> names;
    for (int i = 0; i < 2; ++i) {
        host::ObjectId area;
        ASSERT_EQ(BuildArea(closed, Office(), area), 0);
        // The element name is stored on the block definition, so the test goes from the reference
        // to its block record first.
        host::ObjectId block = host::OpenForRead<host::BlockReference>(area)->BlockRecordId();
        host::StringList element;
        ASSERT_EQ(hostutil::ReadXDataStrings(block, L"KX_ELEMENT", element), hostutil::XDataRead::Found);
        ASSERT_EQ(element.size(), 1u);
        names.push_back(element[0]);
    }
    EXPECT_NE(names[0], names[1]);
    for (const std::wstring& name : names) {
        SCOPED_TRACE(host::ToUtf8(name));
        ASSERT_TRUE(name.starts_with(L"KUKAKU-"));
        // 7 is the length of "KUKAKU-". The check for an empty rest is needed because the digit
        // search below finds nothing wrong in an empty string either.
        EXPECT_FALSE(name.substr(7).empty());
        EXPECT_EQ(name.substr(7).find_first_not_of(L"0123456789"), std::wstring::npos);
    }
}

TEST_F(AreaBuildTest, AKindWithoutAnAttributeFileGivesAnAreaWithoutAttributes)
{
    const std::vector<host::Point3d> closed = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}};
    host::ObjectId area;
    // An attribute file that can't be read does not fail the build: the result is still 0, and the
    // area is recognised without any attributes.
    ASSERT_EQ(BuildArea(closed, {L"無し", 0, L"/no/such/kind.csv"}, area), 0);
    EXPECT_TRUE(IsArea(area));
    EXPECT_FALSE(ReadAreaAttribute(area));
    // A null id gives an empty optional too, so callers need not test the id beforehand.
    EXPECT_FALSE(ReadAreaOutline(host::ObjectId()));
}

TEST(ChosenAreaKind, NoneWithAnEmptyKindList)
{
    // This test has no fixture to reset the shared state, so it does so itself at both ends;
    // otherwise kinds left by an earlier test could hide the empty list, and A and B would stay
    // for later ones.
    ResetAreaState();
    EXPECT_FALSE(ChosenAreaKind());
    Areas().kindNames = {L"A", L"B"};
    Areas().kindColours = {L"5"};
    // The index counts from 0, so 1 chooses B. The one colour, 5, belongs to A, and B falls back
    // to 0.
    Areas().chosenKind = 1;
    const auto kind = ChosenAreaKind();
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->name, L"B");
    EXPECT_EQ(kind->colour, 0);
    ResetAreaState();
}

}  // namespace
}  // namespace kxreport
