// The sample data's spec information folder passes the registration's start checks: its size and
// material lists read, its four definition files pair into a one-header and a two-header table,
// and its spec reads back against its materials.
#include "kxspec/app/spec_register.h"
#include "kxspec/specfile/spec_file.h"
#include "kxspec/tables/table_readers.h"
#include "kxspec/tests/spec_test_support.h"

#include "kxcomn/data/data_warnings.h"
#include "host/editor/data_problems.h"

namespace kxspec::testing {
namespace {

// Points State() at the sample data and calls the registration's start checks and table readers
// directly, with no dialog or host process. StartRegistration fills the sizes and materials of
// State() and hands out the table pairs, which the readers then open. The tests for refusals work
// on a changed copy of the information folder and compare the result code: -1 for the sizes, -2
// for the materials, -3 for the tables.
class SampleDataTest : public SpecTest {
protected:
    void SetUp() override
    {
        SpecTest::SetUp();
        SpecFolders& folders = State().folders;
        folders.system = Text(fs::path(KX_SAMPLE_DATA_DIR) / "System") + L"\\";
        folders.spec = folders.system + L"スペック\\";
        folders.info = folders.spec + L"Info\\";
    }
};

TEST_F(SampleDataTest, TheStartChecksPassAndPairTheTables)
{
    std::vector<std::pair<std::wstring, std::wstring>> tables;
    ASSERT_EQ(StartRegistration(State(), tables), 0);
    EXPECT_EQ(State().sizes.size(), 6u);
    ASSERT_EQ(State().materials.size(), 3u);
    EXPECT_EQ(State().materials[0].currentElement, L"継手/SGP白");
    // Four .odr files give two pairs, each with the row definitions first and the column
    // definitions second.
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_TRUE(tables[0].first.ends_with(L"ElbowRow.odr"));
    EXPECT_TRUE(tables[0].second.ends_with(L"Elbow.odr"));
    EXPECT_TRUE(tables[1].first.ends_with(L"TeeRow.odr"));

    std::vector<SpecRowDef> rows;
    std::vector<SpecColumnDef> columns;
    int h = 0, r = 0, v = 0, c = 0;
    // Reads against State().materials, so StartRegistration has to run before it.
    ASSERT_TRUE(SpecTable_ReadRowDefs(tables[1].first, rows, h, r, State().materials));
    ASSERT_TRUE(SpecTable_ReadColumnDefs(tables[1].second, columns, v, c));
    EXPECT_EQ(h, 2);
    EXPECT_EQ(v, 2);
    EXPECT_EQ(r, 3);
    EXPECT_EQ(c, 7);
    EXPECT_EQ(columns.front().span, h);  // the header group spans the header columns

    std::vector<SpecRecord> records;
    ASSERT_TRUE(SpecFile_Read(State().folders.spec + L"STD.spec", records));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].material, L"SGP");
    EXPECT_EQ(records[0].attributes.size(), 1u);
}

TEST_F(SampleDataTest, ElevenTablesAreRefused)
{
    const fs::path folder = FreshFolder("eleven");
    // The copy keeps the valid size and material lists, so the checks get as far as the tables.
    // The eleven added pairs join the two of the sample, 13 in all.
    fs::copy(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "スペック" / "Info", folder);
    for (int n = 0; n < 11; ++n) {
        WriteBytes(folder / ("t" + std::to_string(n) + ".odr"), "1\r\n");
        WriteBytes(folder / ("t" + std::to_string(n) + "Row.odr"), "1\r\n");
    }
    State().folders.info = Text(folder) + L"\\";
    std::vector<std::pair<std::wstring, std::wstring>> tables;
    EXPECT_EQ(StartRegistration(State(), tables), -3);
    // A refusal hands out no partial list.
    EXPECT_TRUE(tables.empty());
}

TEST_F(SampleDataTest, SizeAndMaterialListsLongerThanACellOffersAreRefusedAndNamed)
{
    struct Case {
        const char* file;
        int rows;
        int result;
        const wchar_t* said;  // empty: nothing said
    };
    // Each limit is tried with the last accepted count and with one row more.
    const Case cases[] = {
        {"FromTo.csv", 1000, 0, L""},
        {"FromTo.csv", 1001, -1, L"FromTo.csv: 1001 sizes, more than the 1000"},
        {"Material.csv", 10000, 0, L""},
        {"Material.csv", 10001, -2, L"Material.csv: 10001 materials, more than the 10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.rows));
        const fs::path folder = FreshFolder("lists" + std::to_string(c.rows));
        fs::copy(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "スペック" / "Info", folder);
        std::string rows;
        // Row 1 is "1A|1B|1" in the size list and "X|1|M1" in the material list; the running
        // number keeps the rows distinct.
        for (int i = 1; i <= c.rows; ++i)
            rows += std::string(c.file) == "FromTo.csv"
                        ? std::to_string(i) + "A|" + std::to_string(i) + "B|" + std::to_string(i) + "\r\n"
                        : "X|1|M" + std::to_string(i) + "\r\n";
        WriteBytes(folder / c.file, rows);
        State().folders.info = Text(folder) + L"\\";
        kxcomn::ResetDataWarnings();
        const std::size_t before = host::DataProblemsReported().size();
        std::vector<std::pair<std::wstring, std::wstring>> tables;
        EXPECT_EQ(StartRegistration(State(), tables), c.result);
        const auto reported = host::DataProblemsReported();
        // Only a report added by this call counts, hence the comparison with the earlier number.
        // An empty text would be found in any report, so it is ruled out before the search.
        const bool named = reported.size() > before && *c.said != L'\0' &&
                           reported.back().find(c.said) != std::wstring::npos;
        // Checks both directions: a list at its limit must not be named, a longer one must be.
        EXPECT_EQ(named, *c.said != L'\0');
    }
    // Leaves no warning state of the last case to the tests that follow.
    kxcomn::ResetDataWarnings();
}

TEST_F(SampleDataTest, SpecNamesAreChecked)
{
    const std::wstring spec = State().folders.spec;
    struct Case {
        const wchar_t* name;
        int expected;
    };
    // 1 is a usable name, 0 an empty one, -1 a name with a refused character and -2 one whose spec
    // file exists, as STD.spec does in the sample. The asterisk is accepted.
    const Case cases[] = {{L"", 0},      {L"a*b", 1},   {L"a/b", -1}, {L"a\\b", -1},
                          {L"c:x", -1},  {L"x|y", -1},  {L"STD", -2}, {L"新規", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(CheckSpecName(c.name, spec), c.expected);
    }
}

}  // namespace
}  // namespace kxspec::testing
