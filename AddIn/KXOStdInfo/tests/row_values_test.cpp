/*
 * Checks the text that AttributeValue() gives for an attribute id, a take-off row and the loaded
 * code tables. The fixture points the settings at the test data folders and loads the tables once
 * per test; the tests then build rows from a few numbered fields and compare results. A field can
 * come back as its own text, as a code looked up in the tables, as a number with one decimal, or
 * as a filler when it is empty.
 */
#include "AddIn/KXOStdInfo/takeoff/row_values.h"

#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"

namespace kxostd_test {
namespace {

class RowValuesTest : public StdInfoFixture {
protected:
    void SetUp() override
    {
        StdInfoFixture::SetUp();
        const fs::path system = fs::path(KX_TEST_DATA_DIR) / "stdinfo";
        // Both folders must be in the main settings file before LoadCodeTables() runs, because the
        // folders it loads from are worked out from that file.
        SetMain(L"環境設定", L"ｼｽﾃﾑ", host::PathToText(system));
        SetMain(L"環境設定", L"標準部品", host::PathToText(system / "Parts"));
        tables = kxostd::LoadCodeTables(kxostd::TakeoffFoldersOf(host::PathToText(MainFile())));
    }
    // Builds a row from field number and text pairs. Fields not named stay as a new row has them,
    // which the tests use as empty.
    static kxostd::TakeoffRow Row(std::initializer_list<std::pair<int, std::wstring>> fields)
    {
        kxostd::TakeoffRow row;
        for (const auto& [field, text] : fields)
            row.fields[field] = text;
        return row;
    }
    kxostd::TakeoffCodeTables tables;
};

TEST_F(RowValuesTest, EachIdGivesItsFieldCodeOrFiller)
{
    const kxostd::TakeoffRow full = Row({{2, L"配管"},
                                         {5, L"鋼管"},
                                         {6, L"25"},
                                         {8, L"10"},
                                         {10, L"5"},
                                         {12, L"SGP"},
                                         {13, L"白"},
                                         {14, L"12"},
                                         {18, L"C1 C2"},
                                         {19, L"給水"},
                                         {20, L"天井内"},
                                         {21, L"夜間"},
                                         {22, L"支給"},
                                         {23, L"内張あり"}});
    const kxostd::TakeoffRow empty;
    // One id with its expected text for a filled row and for an empty one.
    struct Case {
        const wchar_t* id;
        std::wstring ofFull;
        std::wstring ofEmpty;
    };
    // Where an id exists with and without the ampersand, the plain one gives a code or number and
    // the other the display text: field 19 holds 給水, so SC01 gives 01 and &SC01 gives 給水. Fillers
    // are a blank, 0 or 0.0, depending on the id. Lower case ids work too, as &sc03 and sbnm show,
    // while S481, SNETX and S001 give an empty text for both rows.
    const Case cases[] = {
        {L"S501", L"10", L" "},    {L"&S501", L"配管", L" "}, {L"SSL0", L"25", L"0"},
        {L"SSW0", L"10", L"0"},    {L"SSH0", L"5", L"0"},     {L"SC01", L"01", L"0"},
        {L"&SC01", L"給水", L" "}, {L"SC03", L"CL", L"0"},    {L"&sc03", L"天井内", L" "},
        {L"SC04", L"1", L"0"},     {L"&SC04", L"支給", L" "}, {L"SC05", L"1", L"0"},
        {L"&SC05", L"夜間", L" "}, {L"SC06", L"1", L"0"},     {L"&SC06", L"内張あり", L" "},
        {L"S481", L"", L""},       {L"SNAM", L"鋼管", L" "},  {L"sbnm", L"鋼管", L" "},
        {L"SMAT", L"SGP", L" "},   {L"SPEC", L"白", L" "},    {L"S304", L"12.0", L"0.0"},
        {L"$S001", L" ", L" "},    {L"#S001", L"0", L"0"},    {L"SNET", L"C1 C2", L" "},
        {L"SNETX", L"", L""},      {L"S001", L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.id));
        EXPECT_EQ(kxostd::AttributeValue(tables, full, c.id), c.ofFull);
        EXPECT_EQ(kxostd::AttributeValue(tables, empty, c.id), c.ofEmpty);
    }
}

TEST_F(RowValuesTest, AUseThatIsNoDisplayTextGivesZeroAndItselfWithTheAmpersand)
{
    // This use has no entry in the code tables, so there is a text to show but no code.
    const kxostd::TakeoffRow row = Row({{19, L"雑用水"}});
    EXPECT_EQ(kxostd::AttributeValue(tables, row, L"SC01"), L"0");
    EXPECT_EQ(kxostd::AttributeValue(tables, row, L"&SC01"), L"雑用水");
}

TEST_F(RowValuesTest, SnetTakesTheCodeAtItsPositionElseTheField)
{
    const kxostd::TakeoffRow row = Row({{18, L"C1 C2"}});
    const host::StringList codes = {L"C1", L"C2"};
    EXPECT_EQ(kxostd::AttributeValue(tables, row, L"SNET", codes, 1), L"C2");
    EXPECT_EQ(kxostd::AttributeValue(tables, row, L"SNET", codes, 0), L"C1");
    // Position 2 is past the end of the two codes, so the whole text of field 18 is given.
    EXPECT_EQ(kxostd::AttributeValue(tables, row, L"SNET", codes, 2), L"C1 C2");
}

TEST_F(RowValuesTest, QuantitiesAreRealsWithOneDecimal)
{
    // The leading number counts and the rest is dropped, so 7.5m gives 7.5; a text without a
    // number gives 0.0, and 3.26 is rounded to 3.3.
    for (const auto& [quantity, shown] :
         {std::pair{L"12", L"12.0"}, std::pair{L"", L"0.0"}, std::pair{L"abc", L"0.0"},
          std::pair{L"3.26", L"3.3"}, std::pair{L"7.5m", L"7.5"}}) {
        SCOPED_TRACE(host::ToUtf8(quantity));
        EXPECT_EQ(kxostd::AttributeValue(tables, Row({{14, quantity}}), L"S304"), shown);
    }
}

}  // namespace
}  // namespace kxostd_test
