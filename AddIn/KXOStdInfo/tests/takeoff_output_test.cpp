/*
 * Checks how take-off groups become an output file. Hand-made rows are gathered into groups and
 * entries, BuildTakeoffLines turns them into text lines under a choice of kind, separator and
 * class, and WriteLines or WriteTakeoffFile puts them on disk. The code tables and the output
 * format come from the test data folder and are loaded once per test in SetUp. Most cases count or
 * compare lines in memory; two go through real files, one of them against golden bytes.
 */
#include "AddIn/KXOStdInfo/takeoff/output.h"
#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"

#include "host/ui/dialogs.h"

#include <fstream>
#include <sstream>

namespace kxostd_test {
namespace {

using kxostd::OutputChoice;
using kxostd::TakeoffEntry;
using kxostd::TakeoffGroup;
using kxostd::TakeoffRow;

// Works on the row's fields directly, without joining them to a stored record, so these cases do
// not depend on xdata.
TakeoffRow OutputRecord(std::initializer_list<std::pair<int, std::wstring>> fields)
{
    TakeoffRow row;
    for (const auto& [field, text] : fields)
        row.fields[field] = text;
    return row;
}

TakeoffGroup OutputGroup(std::vector<TakeoffRow> rows)
{
    TakeoffGroup group;
    group.rows = std::move(rows);
    return group;
}

// Binary mode keeps CR and LF as they are in the file, so a wrong line end shows up as a
// difference.
std::string OutputFileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class TakeoffOutputTest : public StdInfoFixture {
protected:
    // The order is fixed: the settings must be in the main file before the folders are read from
    // it, and the format is read from the folder that the loaded tables name.
    void SetUp() override
    {
        StdInfoFixture::SetUp();
        const fs::path system = fs::path(KX_TEST_DATA_DIR) / "stdinfo";
        SetMain(L"環境設定", L"ｼｽﾃﾑ", host::PathToText(system));
        SetMain(L"環境設定", L"標準部品", host::PathToText(system / "Parts"));
        tables = kxostd::LoadCodeTables(kxostd::TakeoffFoldersOf(host::PathToText(MainFile())));
        format = kxostd::ReadOutputFormat(tables.folders.stdFolder);
    }
    // One drawing of two groups: group 1 written twice (its fourth record says 2), its first
    // header record carrying a quantity; group 2 once, its item with two CI-NET codes and a
    // fourth record of quantity 0.
    static std::vector<TakeoffEntry> Sheet()
    {
        TakeoffEntry entry;
        // The rows stand at the positions of stored records: two header records, then the items.
        // The position matters, since the unit count is looked up by record number.
        entry.groups.push_back(
            OutputGroup({OutputRecord({{5, L"鋼管"}, {14, L"2"}, {18, L"C9"}}), OutputRecord({}),
                         OutputRecord({{0, L"P1"}, {5, L"管"}, {14, L"3"}, {18, L"C3"}}),
                         OutputRecord({{0, L"2"}, {3, L"X"}, {14, L"1"}})}));
        entry.groups.push_back(OutputGroup(
            {OutputRecord({}), OutputRecord({}),
             OutputRecord({{0, L"P2"}, {3, L"A"}, {5, L"弁"}, {14, L"1"}, {18, L"C1 C2"}}),
             OutputRecord({{0, L"1"}, {3, L"A"}, {5, L"栓"}, {14, L"0"}})}));
        return {entry};
    }
    host::StringList Lines(const std::vector<TakeoffEntry>& entries, OutputChoice choice) const
    {
        return kxostd::BuildTakeoffLines(entries, tables, format, choice);
    }
    kxostd::TakeoffCodeTables tables;
    kxostd::OutputFormat format;
};

// Titles and ids run in parallel, so S304 at index 2 is the id of the column titled 数量. An empty
// folder gives an empty format.
TEST_F(TakeoffOutputTest, FormatColumnsAreTheEntriesBetweenTheFirstAndTheLastTwo)
{
    EXPECT_EQ(format.titles, (host::StringList{L"記号", L"名称", L"数量", L"ｺｰﾄﾞ"}));
    EXPECT_EQ(format.ids, (host::StringList{L"S001", L"SNAM", L"S304", L"SNET"}));
    EXPECT_TRUE(kxostd::ReadOutputFormat(L"").ids.empty());
}

TEST_F(TakeoffOutputTest, FilesMatchTheGoldenOnesInCp932WithCrLf)
{
    struct Case {
        int kind;
        int separator;
        const char* golden;
    };
    // The numbers are those of the output dialog's options: kind 0 itemises and kind 1 sums,
    // separator 0 is the comma and 2 the tab.
    for (const Case& c : {Case{0, 2, "itemised_tab.txt"}, Case{1, 0, "summed_comma.txt"}}) {
        SCOPED_TRACE(c.golden);
        const fs::path out = Folder() / c.golden;
        ASSERT_TRUE(
            kxostd::WriteLines(host::PathToText(out), Lines(Sheet(), {c.kind, c.separator, L""})));
        EXPECT_EQ(OutputFileBytes(out),
                  OutputFileBytes(fs::path(KX_TEST_DATA_DIR) / "stdinfo" / "output" / c.golden));
    }
}

TEST_F(TakeoffOutputTest, SeparatorsAndClassesSelectWhatIsWritten)
{
    // Class a材 picks the rows with A in field 3, whatever the case. 弁 has the codes C1 and C2 and
    // gives one line for each; 栓 has quantity 0 and gives none.
    EXPECT_EQ(Lines(Sheet(), {0, 1, L"a材"}),
              (host::StringList{L"記号|名称|数量|ｺｰﾄﾞ|", L"P2|弁|1.0|C1|", L"P2|弁|1.0|C2|"}));
    // 鋼管 and 管 have an empty field 3 and come out under B材. Two rows times the unit count 2, plus
    // the header, make 5.
    EXPECT_EQ(Lines(Sheet(), {0, 0, L"B材"}).size(), 5u);  // header, 鋼管 and 管 twice
    // Without entries there is not even a header line, and a kind other than 0 or 1 gives nothing
    // either.
    EXPECT_TRUE(Lines({}, {0, 0, L""}).empty());
    for (int kind : {2, -1, 7})
        EXPECT_TRUE(Lines(Sheet(), {kind, 0, L""}).empty()) << kind;
}

// Each case builds one group and counts its lines. The unit count comes from field 0 of the fourth
// record, or of the second when the fourth holds no number.
TEST_F(TakeoffOutputTest, UnitCountsAndRecordRulesDecideTheLines)
{
    auto lines = [this](TakeoffGroup group) {
        TakeoffEntry entry;
        entry.groups.push_back(std::move(group));
        // The size is unsigned, so an empty result would wrap to a huge number. A count of 0
        // therefore also shows that the header was written.
        return Lines({entry}, {0, 0, L""}).size() - 1;  // without the header
    };
    const TakeoffRow item = OutputRecord({{0, L"P"}, {5, L"管"}, {14, L"1"}});
    // The fourth record says 3, so the single item is written three times; the fourth record has
    // no name or quantity and adds no line.
    EXPECT_EQ(
        lines(OutputGroup({OutputRecord({}), OutputRecord({}), item, OutputRecord({{0, L"3"}})})),
        3u);
    // Here x is not a number, so the 4 in the second record counts.
    EXPECT_EQ(lines(OutputGroup(
                  {OutputRecord({}), OutputRecord({{0, L"4"}}), item, OutputRecord({{0, L"x"}})})),
              4u);
    // With no number in field 0 of any record, nothing is written.
    EXPECT_EQ(
        lines(OutputGroup({OutputRecord({}), OutputRecord({}),
                           OutputRecord({{5, L"管"}, {14, L"1"}}), OutputRecord({{0, L"x"}})})),
        0u);
    EXPECT_EQ(lines(OutputGroup({OutputRecord({}), OutputRecord({}), item})),
              0u);  // fewer than four records
    // A row with field 7 set needs a length other than zero in field 6. The count is 1, so item
    // and withLength give the 2 lines, while noLength still supplies the count although it is
    // dropped itself.
    const TakeoffRow noLength = OutputRecord({{0, L"1"}, {5, L"管"}, {7, L"a"}, {14, L"1"}});
    TakeoffRow zeroLength = noLength;
    zeroLength.fields[6] = L"0";
    TakeoffRow withLength = noLength;
    withLength.fields[6] = L"25";
    EXPECT_EQ(lines(OutputGroup(
                  {OutputRecord({}), OutputRecord({}), item, noLength, zeroLength, withLength})),
              2u);
    // Codes are split at each single space, so the two spaces leave an empty piece between c1 and
    // c2, and that piece gets a line too: 3 in all.
    TakeoffRow twoSpaces = item;
    twoSpaces.fields[18] = L"c1  c2";
    EXPECT_EQ(lines(OutputGroup(
                  {OutputRecord({}), OutputRecord({}), twoSpaces, OutputRecord({{0, L"1"}})})),
              3u);
}

// Rows merge when all cells but the S304 one are equal, case included. The first two give 1.0 +
// 2.5 = 3.5, while sgp stays apart from SGP; the result keeps the order of first appearance.
TEST_F(TakeoffOutputTest, SummaryMergesEqualRowsAndSumsTheQuantity)
{
    const host::StringList ids = {L"SNAM", L"S304", L"SMAT"};
    const std::vector<host::StringList> rows = {{L"管", L"1.0", L"SGP"},
                                                {L"管", L"2.5", L"SGP"},
                                                {L"管", L"1.0", L"sgp"},
                                                {L"弁", L"1.0", L"SGP"}};
    EXPECT_EQ(kxostd::MergeSummaryRows(rows, ids),
              (std::vector<host::StringList>{
                  {L"管", L"3.5", L"SGP"}, {L"管", L"1.0", L"sgp"}, {L"弁", L"1.0", L"SGP"}}));
    // Without an S304 column (case counts) equal rows become one and unequal ones stay.
    EXPECT_EQ(kxostd::MergeSummaryRows(rows, {L"SNAM", L"s304", L"SMAT"}).size(), 4u);
    EXPECT_EQ(kxostd::MergeSummaryRows({rows[0], rows[0]}, {L"SNAM"}).size(), 1u);
}

// The text .dwg is cut where it is found, not just at the end, so plan.dwgx becomes planx. At the
// very start it stays, so a name never becomes empty that way.
TEST_F(TakeoffOutputTest, ProposedNameLosesTheExtension)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"plan.dwg", L"plan"},
                                                               {L"a.x.dwg", L"a.x"},
                                                               {L".dwg", L".dwg"},
                                                               {L"", L""},
                                                               {L"plan.dwgx", L"planx"}};
    for (const auto& [name, proposed] : cases)
        EXPECT_EQ(kxostd::ProposedFileName(name), proposed) << name;
}

TEST_F(TakeoffOutputTest, OnlyAWrittenFileIsReportedAsDone)
{
    const fs::path out = Folder() / "take.txt";
    auto& queue = host::InputQueue::Get();
    // The answer must be queued before the call, because the file dialog opens inside
    // WriteTakeoffFile.
    queue.Push(host::FileDialogAnswer{.paths = {host::PathToText(out)}});
    EXPECT_TRUE(kxostd::WriteTakeoffFile(Sheet(), tables, {0, 2, L""}, {}));
    EXPECT_TRUE(fs::exists(out));
    EXPECT_NE(host::Transcript::Get().Text().find(L"ファイル出力が終了しました"),
              std::wstring::npos);

    // Cleared between the parts, so the done message of the first write cannot be found again in
    // the later searches.
    host::Transcript::Get().Clear();
    // The folder does not exist, so the file cannot be created; the message then names the file
    // and the done text stays away.
    const fs::path blocked = Folder() / "missing" / "take.txt";
    queue.Push(host::FileDialogAnswer{.paths = {host::PathToText(blocked)}});
    EXPECT_FALSE(kxostd::WriteTakeoffFile(Sheet(), tables, {0, 2, L""}, {}));
    const std::wstring said = host::Transcript::Get().Text();
    EXPECT_NE(said.find(L"take.txt"), std::wstring::npos);
    EXPECT_EQ(said.find(L"ファイル出力が終了しました"), std::wstring::npos);

    host::Transcript::Get().Clear();
    queue.Push(host::FileDialogAnswer{.cancel = true});
    EXPECT_FALSE(kxostd::WriteTakeoffFile(Sheet(), tables, {0, 2, L""}, {}));
    // Kind 2 gives no lines, so the call fails too; no file dialog answer is queued for it.
    EXPECT_FALSE(kxostd::WriteTakeoffFile(Sheet(), tables, {2, 2, L""}, {}));
    EXPECT_EQ(host::Transcript::Get().Text().find(L"ファイル出力"), std::wstring::npos);
}

}  // namespace
}  // namespace kxostd_test
