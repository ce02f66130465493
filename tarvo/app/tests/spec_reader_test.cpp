// The spec file reader over the sample spec S1.
#include "tarvo/common/files/spec_reader.h"

#include "kxcomn/data/tables.h"
#include "project_files_fixture.h"

namespace tarvo::testing {
namespace {

TEST(SpecSizeRange, TheFromToFormsGiveTheirBounds)
{
    struct Case {
        const wchar_t* fromTo;
        double lower, upper;
    };
    const Case cases[] = {
        {L"15-50", 15, 50}, {L"65-", 65, 999999999}, {L"-20", 0, 20}, {L"40", 0, 40},
        {L"-", 0, 0},  // the start rule comes first: an empty upper bound reads 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.fromTo));
        const auto range = project::ParseSizeRange(c.fromTo);
        EXPECT_DOUBLE_EQ(range.lower, c.lower);
        EXPECT_DOUBLE_EQ(range.upper, c.upper);
    }
}

TEST_F(ProjectFilesTest, SpecEntriesMatchBySizeWithBothBoundsIncluded)
{
    struct Case {
        int category;
        double size;
        int result;
        host::StringList materials;  // appended after "before"
        host::StringList names;
    };
    const Case cases[] = {
        {0, 15, 0, {L"SGP"}, {L"白管"}},
        {0, 50, 0, {L"SGP"}, {L"白管"}},
        {0, 65, 0, {L"SGP,VLP"}, {L"大口径"}},
        {0, 100000, 0, {L"SGP,VLP"}, {L"大口径"}},
        // 0-003's header has blanks around it: the walk ends there, 0-004 is never read.
        {0, 60, 0, {}, {}},
        {1, 0, 0, {L"CU", L"PE"}, {L"銅管", L""}},  // two entries, in entry order
        {1, 20, 0, {L"CU", L"PE"}, {L"銅管", L""}},
        {1, 40, 0, {L"PE"}, {L""}},
        {1, 41, 0, {}, {}},
        {2, 10, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + " " + std::to_string(c.size));
        // The arrays are appended to: an earlier material makes the result 0.
        host::StringList materials{L"before"}, names{L"before"};
        std::vector<host::StringList*> attributes;
        EXPECT_EQ(
            KxPrj_ReadSpecMaterials(L"S1", c.category, c.size, materials, &attributes, &names),
            c.result);
        host::StringList expected{L"before"}, expectedNames{L"before"};
        expected.insert(expected.end(), c.materials.begin(), c.materials.end());
        expectedNames.insert(expectedNames.end(), c.names.begin(), c.names.end());
        EXPECT_EQ(materials, expected);
        EXPECT_EQ(names, expectedNames);
        EXPECT_EQ(attributes.size(), c.materials.size());
        KxComn_RemoveAllFree(attributes);
    }
}

TEST_F(ProjectFilesTest, SpecAttributesSkipEmptyValuesAndNameOrNumberKeys)
{
    host::StringList materials;
    std::vector<host::StringList*> attributes;
    ASSERT_EQ(KxPrj_ReadSpecMaterials(L"S1", 0, 20, materials, &attributes), 0);
    ASSERT_EQ(attributes.size(), 1u);
    // SPNO, PARTNAME, NO, NAME, FROMTO, MATERIAL and the empty COLOR are left out.
    EXPECT_EQ(*attributes[0], (host::StringList{L"MAKER", L"KX"}));
    KxComn_RemoveAllFree(attributes);
    ASSERT_EQ(KxPrj_ReadSpecMaterials(L"S1", 1, 30, materials, &attributes), 0);
    EXPECT_TRUE(attributes.at(0)->empty());  // an entry without attributes: an empty list
    KxComn_RemoveAllFree(attributes);
}

TEST_F(ProjectFilesTest, SpecReaderResults)
{
    struct Case {
        const wchar_t* spec;
        int result;
    };
    const Case cases[] = {
        {L"", -1},       {L"..\\スペック\\S1", -1},  // a path-like name reads as no spec
        {L"../S1", -1},  {L"C:S1", -1},
        {L"MISSING", 1}, {L"S1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.spec));
        host::StringList materials;
        EXPECT_EQ(KxPrj_ReadSpecMaterials(c.spec, 0, 20, materials), c.result);
    }
    UseSettingsText("", "", L"NOSYSTEM.ini");
    WriteBytes(Root() / "Windows" / "NOSYSTEM.ini", "[環境設定]\n");
    host::StringList materials;
    EXPECT_EQ(KxPrj_ReadSpecMaterials(L"S1", 0, 20, materials), -1);
}

// KXSPEC.spec is what the spec editor writes for its own tables (its tests compare the bytes):
// this reader takes it unchanged.
TEST_F(ProjectFilesTest, TheSpecEditorsSpecReadsAsWritten)
{
    struct Case {
        int category;
        double size;
        host::StringList materials;
        host::StringList names;
    };
    const Case cases[] = {
        {1, 18, {L"SGP,elbow/sgp", L"SGP,elbow/sgp"}, {L"エルボ", L"エルボ"}},
        {1, 40, {L"SGP,elbow/sgp"}, {L"エルボ"}},  // "-50": from 0
        {0, 100, {L"SUS,40,B1"}, {L"管"}},           // "15-": no upper bound
        {0, 10, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + " " + std::to_string(c.size));
        host::StringList materials, names;
        std::vector<host::StringList*> attributes;
        KxPrj_ReadSpecMaterials(L"KXSPEC", c.category, c.size, materials, &attributes, &names);
        EXPECT_EQ(materials, c.materials);
        EXPECT_EQ(names, c.names);
        KxComn_RemoveAllFree(attributes);
    }
}

}  // namespace
}  // namespace tarvo::testing
