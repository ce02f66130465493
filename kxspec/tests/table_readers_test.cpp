// The shared readers over small tables written as CP932: which lines count, what records they
// give, how definition files pair, and what a bad or missing table gives.
#include "kxspec/tables/attr_params.h"
#include "kxspec/tables/folder_files.h"
#include "kxspec/tables/table_readers.h"
#include "kxspec/tables/table_text.h"
#include "kxspec/tests/spec_test_support.h"

#include "kxcomn/data/data_warnings.h"

#include <algorithm>

#include "host/editor/data_problems.h"

namespace kxspec::testing {
namespace {

// Fixture that gives a test its own emptied folder on top of the reset spec state, so tables left
// by another test or an earlier run are not read by mistake.
class TableReaderTest : public SpecTest {
protected:
    void SetUp() override
    {
        SpecTest::SetUp();
        m_folder = FreshFolder("readers");
    }
    // Writes the text and hands back the path the readers take. The text must be representable in
    // CP932: when encoding fails, Cp932 gives an empty string and the file ends up empty. A second
    // call with the same name replaces the file.
    std::wstring Table(const std::string& name, const std::wstring& text)
    {
        WriteCp932(m_folder / name, text);
        return Text(m_folder / name);
    }
    fs::path m_folder;
};

TEST_F(TableReaderTest, FromToTakesRowsOfExactlyThreeFields)
{
    std::vector<FromToEntry> sizes;
    // The comment line and the blank last line give no entry either, which leaves 15A and 25A.
    ASSERT_TRUE(SpecTable_ReadFromTo(
        Table("FromTo.csv", L"# サイズ\r\n15A|1/2B|15\r\n20A|3/4B|20|x\r\n25A|1B|\r\n\r\n"), sizes));
    ASSERT_EQ(sizes.size(), 2u);  // the four-field row is skipped, the empty third field taken
    EXPECT_EQ(sizes[0].bLabel, L"1/2B");
    EXPECT_EQ(sizes[0].value, L"15");
    EXPECT_EQ(sizes[1].label, L"25A");
    EXPECT_EQ(sizes[1].value, L"");
}

TEST_F(TableReaderTest, MaterialRowsGiveTheirRecords)
{
    struct Case {
        const wchar_t* line;
        int kind;
        const wchar_t* current;
        std::vector<std::wstring> elements;
        int bossInUse;
        const wchar_t* boss;
    };
    // What follows the material depends on the kind. With kind 1 the fields are elements, and ※
    // marks the current one: x, ※y, z gives y, with the mark stripped from the list; with no mark
    // the first element is current. With kind 0 a fourth field sets bossInUse to 1 and a fifth is
    // the boss. Blanks around fields are trimmed.
    const Case cases[] = {
        {L"継手 | 1 | SGP | x | ※y | z", 1, L"y", {L"x", L"y", L"z"}, 0, L""},
        {L"継手|1|SUS|x|z", 1, L"x", {L"x", L"z"}, 0, L""},
        {L"継手|1|CU", 1, L"", {}, 0, L""},
        {L"管|0|SGP", 0, L"", {}, 0, L""},
        {L"管|0|SGP|50", 0, L"", {}, 1, L""},
        {L"管|0|SGP|50|B1", 0, L"", {}, 1, L"B1"},
        {L"管|abc|VP", 0, L"", {}, 0, L""},  // a kind that is not a number counts as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.line));
        std::vector<MaterialRecord> records;
        ASSERT_TRUE(SpecTable_ReadMaterials(Table("Material.csv", std::wstring(c.line) + L"\r\n"),
                                            records));
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].kind, c.kind);
        EXPECT_EQ(records[0].currentElement, c.current);
        EXPECT_EQ(records[0].elements, c.elements);
        EXPECT_EQ(records[0].bossInUse, c.bossInUse);
        EXPECT_EQ(records[0].boss, c.boss);
    }
}

TEST_F(TableReaderTest, ColumnAndRowDefinitionsKeepTheirGroups)
{
    std::vector<SpecColumnDef> columns;
    int headerRows = 0, columnCount = 0;
    // The first line is the header row count, not a definition. The comment test looks at the line
    // before trimming, so " #色" is a definition whose title becomes "#色".
    ASSERT_TRUE(SpecTable_ReadColumnDefs(
        Table("Elbow.odr", L"2\r\n品目|品目|2\r\nサイズ|サイズ|2|0|FromTo\r\n材質|材質|1|0\r\n"
                           L" #色|色|1|1|COLOR\r\n#x|x|1|0|X\r\nshort|1\r\n"),
        columns, headerRows, columnCount));
    EXPECT_EQ(headerRows, 2);
    ASSERT_EQ(columns.size(), 4u);  // " #" is not a comment; "#x" is; two fields are skipped
    EXPECT_EQ(columns[0].flag, 0);  // three fields: flag 0, empty kind
    EXPECT_EQ(columns[0].kind, L"");
    EXPECT_EQ(columns[2].kind, L"");  // four fields: an empty kind
    EXPECT_EQ(columns[3].title0, L"#色");
    EXPECT_EQ(columns[3].flag, 1);
    // The sum of the spans of the four accepted rows, 2 + 2 + 1 + 1, not the number of
    // definitions.
    EXPECT_EQ(columnCount, 6);

    std::vector<MaterialRecord> materials = {{L"継手", 1, L"SGP", L"", {}, 0, L"", L""}, {L"管", 0, L"SGP", L"", {}, 0, L"", L""},
                                             {L"継手", 1, L"SUS", L"", {}, 0, L"", L""}};
    std::vector<SpecRowDef> rows;
    int headerColumns = 0, rowCount = 0;
    // Materials are matched by the second field, not the title: エルボ carries 継手 and so gets SGP and
    // SUS, in the order of the list, but not the SGP of 管.
    ASSERT_TRUE(SpecTable_ReadRowDefs(
        Table("ElbowRow.odr", L"1\r\nエルボ|継手|3\r\nチーズ|継手|2|x\r\n管|管|2\r\n"), rows,
        headerColumns, rowCount, materials));
    EXPECT_EQ(headerColumns, 1);
    ASSERT_EQ(rows.size(), 2u);  // the four-field row is skipped
    // 3 rows of エルボ and 2 of 管; the skipped row adds nothing to the total.
    EXPECT_EQ(rowCount, 5);
    ASSERT_EQ(rows[0].materials.size(), 2u);
    EXPECT_EQ(rows[0].materials[1].material, L"SUS");
}

TEST_F(TableReaderTest, DefinitionFilesPairInSortedOrder)
{
    // Names ending in Row are row definitions, the other .odr files column definitions. They pair
    // by position in sorted order, not by name: a with bRow, C with dRow. Sorting by character
    // code would put C before a, so case must not decide the order.
    for (const char* name : {"a.odr", "bRow.odr", "C.odr", "dRow.odr", "e.csv"})
        WriteBytes(m_folder / name, "1\r\n");
    host::StringList files;
    SpecTable_ListFiles(Text(m_folder), L"odr", files);
    const auto pairs = PairTableDefinitions(files);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_TRUE(pairs[0].first.ends_with(L"bRow.odr"));
    EXPECT_TRUE(pairs[0].second.ends_with(L"a.odr"));
    EXPECT_TRUE(pairs[1].first.ends_with(L"dRow.odr"));
    EXPECT_TRUE(pairs[1].second.ends_with(L"C.odr"));
}

TEST_F(TableReaderTest, RowIsCaseSensitiveAndCountsMustAgree)
{
    // xrow.odr does not count as a row definition, so it becomes the column definition that pairs
    // with xRow.odr.
    EXPECT_EQ(PairTableDefinitions({L"d\\xRow.odr", L"d\\xrow.odr"}).size(), 1u);
    // Three row definitions against two column definitions give no pairs at all, rather than the
    // two that would match up.
    EXPECT_TRUE(PairTableDefinitions({L"d\\aRow.odr", L"d\\bRow.odr", L"d\\cRow.odr", L"d\\a.odr",
                                      L"d\\b.odr"})
                    .empty());
    EXPECT_TRUE(PairTableDefinitions({}).empty());
}

TEST_F(TableReaderTest, AMillionBadRowsAreSaidInAFewLines)
{
    std::wstring text;
    for (int i = 0; i < 100000; ++i)
        text += L"15A|1/2B\r\n";
    text += L"20A|3/4B|20\r\n";
    kxcomn::ResetDataWarnings();
    // The reported list may already hold entries from earlier reads, so the test counts from its
    // present size.
    const std::size_t before = host::DataProblemsReported().size();
    std::vector<FromToEntry> sizes;
    ASSERT_TRUE(SpecTable_ReadFromTo(Table("FromTo.csv", text), sizes));
    EXPECT_EQ(sizes.size(), 1u);
    const std::vector<std::wstring> reported = host::DataProblemsReported();
    ASSERT_EQ(reported.size() - before, 6u);
    EXPECT_NE(reported[before + 4].find(L"FromTo.csv:5: 2 fields, not 3"), std::wstring::npos);
    EXPECT_NE(reported.back().find(L"FromTo.csv: 99995 more rows with problems"),
              std::wstring::npos)
        << host::ToUtf8(reported.back());
    kxcomn::ResetDataWarnings();
}

TEST_F(TableReaderTest, AValueListLargerThanAnyListOfCodesIsNotRead)
{
    std::string text = Cp932(L"SGP|N,W\r\n");
    const std::string filler = "X|N\r\n";
    // Stops at the first size above 1048576 bytes: 9 bytes for the SGP row and 209714 fillers of 5
    // make 1048579. SGP stands first, so the failure below comes from the size of the file and not
    // from a missing row.
    while (text.size() <= 1024 * 1024)
        text += filler;
    WriteBytes(m_folder / "SPJT.csv", text);
    kxcomn::ResetDataWarnings();
    const std::size_t before = host::DataProblemsReported().size();
    std::wstring found;
    host::StringList codes;
    EXPECT_FALSE(SpecTable_ReadValueList(Text(m_folder / "SPJT.csv"), L"SGP", found, codes));
    EXPECT_TRUE(codes.empty());
    const auto reported = host::DataProblemsReported();
    ASSERT_EQ(reported.size() - before, 1u);
    EXPECT_NE(reported.back().find(L"SPJT.csv: "), std::wstring::npos);
    EXPECT_NE(reported.back().find(L"more than the 1048576 a value list is read to"),
              std::wstring::npos);
    // Under the limit the list is read.
    WriteBytes(m_folder / "SPJT.csv", Cp932(L"SGP|N,W\r\n"));
    EXPECT_TRUE(SpecTable_ReadValueList(Text(m_folder / "SPJT.csv"), L"SGP", found, codes));
    EXPECT_EQ(codes, (host::StringList{L"N", L"W"}));
    kxcomn::ResetDataWarnings();
}

TEST(TableDefinitions, TheMissingPartnerOfEachDefinitionIsNamed)
{
    struct Case {
        const char* what;
        host::StringList files;
        host::StringList missing;
    };
    // The answer is the bare file name of the absent partner, without its folder: d\ElbowRow.odr
    // alone asks for Elbow.odr. The lookup ignores case in the name, so elbow.odr serves as
    // partner of ElbowRow.odr.
    const Case cases[] = {
        {"every pair whole", {L"d\\Elbow.odr", L"d\\ElbowRow.odr", L"d\\Tee.odr", L"d\\TeeRow.odr"}, {}},
        {"a column definition gone", {L"d\\ElbowRow.odr", L"d\\Tee.odr", L"d\\TeeRow.odr"},
         {L"Elbow.odr"}},
        {"a row definition gone", {L"d\\Elbow.odr", L"d\\Tee.odr", L"d\\TeeRow.odr"},
         {L"ElbowRow.odr"}},
        {"partners told apart caselessly", {L"d\\elbow.odr", L"d\\ElbowRow.odr"}, {}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MissingTableDefinitions(c.files), c.missing);
    }
}

TEST_F(TableReaderTest, AnEmptySizeListAnswersNoLabelAndNoValue)
{
    // Both start as x to show that a failed lookup empties its output instead of leaving the old
    // text.
    std::wstring value = L"x", label = L"x";
    EXPECT_FALSE(FromTo_ValueOfLabel(L"15A", 0, value));
    EXPECT_EQ(value, L"");
    EXPECT_FALSE(FromTo_LabelOfValue(L"15", 1, label));
    EXPECT_EQ(label, L"");
    State().sizes = {{L"15A", L"1/2B", L"15"}};
    EXPECT_TRUE(FromTo_ValueOfLabel(L"1/2B", 1, value));
    EXPECT_EQ(value, L"15");
    // True here does not mean the label was found: with switch 0 the lookup compares 15A, 1/2B
    // matches nothing, and the answer is still true with an empty value. A caller has to look at
    // the value as well.
    EXPECT_TRUE(FromTo_ValueOfLabel(L"1/2B", 0, value));
    EXPECT_EQ(value, L"");  // the first label column while the switch is 0
}

TEST_F(TableReaderTest, ALargeTableReadsEveryRow)
{
    constexpr int kRows = 200000;
    std::wstring text = L"# サイズ\r\n";
    for (int i = 0; i < kRows; ++i)
        text += std::to_wstring(i) + L"A|" + std::to_wstring(i) + L"B|" + std::to_wstring(i) + L"\r\n";
    std::vector<FromToEntry> sizes;
    ASSERT_TRUE(SpecTable_ReadFromTo(Table("FromTo.csv", text), sizes));
    ASSERT_EQ(sizes.size(), static_cast<std::size_t>(kRows));
    EXPECT_EQ(sizes.back().label, L"199999A");
    EXPECT_EQ(sizes.back().value, L"199999");
}

TEST_F(TableReaderTest, ABadLineIsSkippedAndAMissingTableIsFalse)
{
    // 0x81 opens a two-byte CP932 character that 0x20 cannot complete, so the middle line does not
    // decode. It goes through WriteBytes because Table can only write text that encodes.
    WriteBytes(m_folder / "FromTo.csv",
               Cp932(L"15A|1/2B|15\r\n") + "\x81\x20|x|1\r\n" + Cp932(L"20A|3/4B|20\r\n"));
    std::vector<FromToEntry> sizes;
    ASSERT_TRUE(SpecTable_ReadFromTo(Text(m_folder / "FromTo.csv"), sizes));
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[1].value, L"20");
    // sizes still holds the two entries from above, so the check after this shows that a failed
    // read empties the list.
    EXPECT_FALSE(SpecTable_ReadFromTo(Text(m_folder / "none.csv"), sizes));
    EXPECT_TRUE(sizes.empty());
    std::vector<MaterialRecord> materials;
    // A table without a data line counts as failed, just like a missing one.
    EXPECT_FALSE(SpecTable_ReadMaterials(Table("Material.csv", L"# only a comment\r\n"), materials));
}

TEST_F(TableReaderTest, EscapesReadBackAsTheirCharacters)
{
    // Exactly four hex digits are taken, in either case: the b after 00E9 is a hex digit too but
    // stays a letter. \U+12 is too short and is left as it stands.
    EXPECT_EQ(UnescapeUnicode(L"a\\U+00E9b\\u+00e9\\U+12"), L"a\u00e9b\u00e9\\U+12");
    // é has no place in CP932 and is escaped, while the kanji and the half-width ｱ have one and
    // pass unchanged.
    EXPECT_EQ(EscapeForAnsi(L"SUS\u00e9継手ｱ"), L"SUS\\U+00E9継手ｱ");
    EXPECT_EQ(UnescapeUnicode(EscapeForAnsi(L"x\u00e9\u4e02")), L"x\u00e9\u4e02");
}

TEST_F(TableReaderTest, ValueListsAndParameterTexts)
{
    const std::wstring list = Table("COLOR.csv", L"SGP|R, G\r\nSGP|B\r\nSUS|\r\nVP|A|B\r\n");
    std::wstring found;
    host::StringList codes;
    ASSERT_TRUE(SpecTable_ReadValueList(list, L"SGP", found, codes));
    // The first SGP row decides and the later B is not added; the blank after the comma is
    // trimmed.
    EXPECT_EQ(codes, (host::StringList{L"R", L"G"}));
    // The read still succeeds when no row counts, and the codes left from SGP are cleared.
    ASSERT_TRUE(SpecTable_ReadValueList(list, L"VP", found, codes));
    EXPECT_TRUE(codes.empty());  // three fields do not count

    const std::wstring params =
        Table("params.csv", L"COLOR|R|赤\r\nCOLOR|G|緑\r\nCOLOR|R|朱\r\nSIZE|R|x\r\n");
    host::StringList texts;
    // Texts line up with the codes asked for, so the unknown Z keeps an empty place between R and
    // G. The SIZE row has the same code R but another name and is passed over.
    ASSERT_TRUE(AttrParam_TextsOfCodes(params, L"COLOR", {L"R", L"Z", L"G"}, texts));
    EXPECT_EQ(texts, (host::StringList{L"朱", L"", L"緑"}));  // the last matching row wins
    std::wstring code;
    // In this direction the earlier row still answers: 赤 leads back to R although R itself now
    // reads 朱.
    ASSERT_TRUE(AttrParam_CodeOfText(params, L"COLOR", L"赤", code));
    EXPECT_EQ(code, L"R");
    // An empty code list gives false even though the file is there.
    EXPECT_FALSE(AttrParam_TextsOfCodes(params, L"COLOR", {}, texts));
}

TEST_F(TableReaderTest, RelativePathsOfChosenFiles)
{
    struct Case {
        const wchar_t* from;
        const wchar_t* to;
        bool found;
        const wchar_t* path;
    };
    const Case cases[] = {
        {L"C:\\parts\\経路部品\\", L"C:\\parts\\経路部品\\sub\\name.csv", true,
         L".\\sub\\name.csv"},
        {L"C:\\parts\\経路部品", L"C:\\parts\\other\\name.csv", true, L"..\\other\\name.csv"},
        {L"c:\\parts", L"D:\\parts\\x.csv", false, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.to));
        std::wstring path;
        EXPECT_EQ(SpecTable_RelativeFolder(c.from, c.to, path), c.found);
        EXPECT_EQ(path, c.path);
    }
}

// Every damage of an information table is said once on the command line with the file and, where
// there is one, the line; the dialog's boxes only say that a table could not be made.
TEST_F(TableReaderTest, DamagedTablesAreNamedWithTheirLine)
{
    struct Case {
        const char* what;
        const char* file;
        const wchar_t* text;  // null: no file; L"/": a folder in its place
        bool read;
        const wchar_t* said;  // empty: nothing said
    };
    const Case cases[] = {
        {"a sound size list", "FromTo.csv", L"15A|1/2B|15\r\n", true, L""},
        {"no size list", "FromTo.csv", nullptr, false, L"FromTo.csv: not found"},
        {"a folder", "FromTo.csv", L"/", false, L"FromTo.csv: "},
        {"an empty size list", "FromTo.csv", L"", false, L"FromTo.csv: no data line"},
        {"a size list cut in its row", "FromTo.csv", L"15A|1/2B|15\r\n20A|3/", true,
         L"FromTo.csv:2: the last line has no line end"},
        {"a row of four fields", "FromTo.csv", L"15A|1/2B|15|x\r\n20A|3/4B|20\r\n", true,
         L"FromTo.csv:1: 4 fields, not 3"},
        {"a size of 1e999", "FromTo.csv", L"15A|1/2B|1e999\r\n", true,
         L"FromTo.csv:1: field 3 (size) \"1e999\" is not a finite number"},
        {"a row count of abc", "ElbowRow.odr", L"1\r\n継手|継手|abc\r\n", true,
         L"ElbowRow.odr:2: field 3 (rows) \"abc\" is not a whole number; 0 is taken"},
        {"a header count of 1e999", "ElbowRow.odr", L"1e999\r\n継手|継手|2\r\n", true,
         L"ElbowRow.odr:1: the header column count \"1e999\" is not a whole number; 1 is taken"},
        {"a span of 1e999", "Elbow.odr", L"1\r\n品目||1e999\r\n", true,
         L"Elbow.odr:2: field 3 (span) \"1e999\" is not a whole number; 1 is taken"},
        {"a short column row", "Elbow.odr", L"1\r\n品目|\r\n", true,
         L"Elbow.odr:2: 2 fields, not 3 or more"},
        {"a material of two fields", "Material.csv", L"継手|1\r\n", true,
         L"Material.csv:1: 2 fields, not 3 or more"},
        {"a default row of two fields", "AttrDef.csv", L"SPJT|継手\r\n", true,
         L"AttrDef.csv:1: 2 fields, not 3 or more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = m_folder / c.file;
        // Cases reuse file names, and one leaves a folder called FromTo.csv that the next could
        // not write over.
        fs::remove_all(file);
        // Building a wstring compares the characters; comparing the two pointers would not.
        if (c.text != nullptr && std::wstring(c.text) == L"/")
            fs::create_directory(file);
        else if (c.text != nullptr)
            WriteCp932(file, c.text);
        kxcomn::ResetDataWarnings();
        const std::size_t before = host::DataProblemsReported().size();
        const std::wstring path = Text(file);
        const std::string name = c.file;
        bool read = false;
        if (name == "FromTo.csv") {
            std::vector<FromToEntry> sizes;
            read = SpecTable_ReadFromTo(path, sizes);
        } else if (name == "ElbowRow.odr") {
            std::vector<SpecRowDef> groups;
            int headerColumns = 0, rows = 0;
            read = SpecTable_ReadRowDefs(path, groups, headerColumns, rows, {});
        } else if (name == "Elbow.odr") {
            std::vector<SpecColumnDef> groups;
            int headerRows = 0, columns = 0;
            read = SpecTable_ReadColumnDefs(path, groups, headerRows, columns);
        } else if (name == "Material.csv") {
            std::vector<MaterialRecord> records;
            read = SpecTable_ReadMaterials(path, records);
        } else {
            std::vector<host::StringList> rows;
            read = SpecTable_ReadTriples(path, rows);
        }
        EXPECT_EQ(read, c.read);
        const std::vector<std::wstring> reported = host::DataProblemsReported();
        // Keeps what this case added, so a message from an earlier case cannot satisfy the search.
        const std::vector<std::wstring> said(reported.begin() + static_cast<long>(before),
                                             reported.end());
        const bool named = std::any_of(said.begin(), said.end(), [&](const std::wstring& line) {
            // An empty text is found in any line, so the test for it has to come first.
            return *c.said != L'\0' && line.find(c.said) != std::wstring::npos;
        });
        EXPECT_EQ(named, *c.said != L'\0');
        // named is also false when some unexpected line was reported, so silence needs its own
        // check.
        if (*c.said == L'\0')
            EXPECT_TRUE(said.empty());
    }
    kxcomn::ResetDataWarnings();
}

}  // namespace
}  // namespace kxspec::testing
