// The part table: rows built from an existing table with the part name and connection strings,
// new rows for the points it lacks, the tidying and normalising of the batch job, the writer,
// the search for the master CSV, the conversion tables' paths and the row operations.
#include "AddIn/KXUserParts/table/table_rows.h"

#include "AddIn/KXUserParts/table/table_file.h"
#include "AddIn/KXUserParts/tests/up_drawing.h"
#include "AddIn/KXUserParts/tests/up_fixture.h"

#include "host/ui/transcript.h"

namespace kxup_test {
namespace {

using kxup::PointColumns;

// Together the two points cover both forms of the connection string. The duct joins its two sizes
// as 500x300 and leaves out the 0 in the eighth column; the pipe leaves out its blank fourth
// column and both zero sizes and gives 25 instead. The last column becomes E for 有 and D for 無.
const PointColumns kTableDuct{L"ダクト", L"角ダクト", L"排気", L"SUS",  L"SUS",
                              L"500",    L"300",      L"0",    L"1200", L"有"};
const PointColumns kTablePipe{L"配管", L"給水", L"鋼管", L" ",   L"SGP",
                              L"0",    L"0",    L"25",   L"300", L"無"};

// Pads but never cuts, since the new size is at least the present one. The tests use it on two
// different things: BuildTableLines pads the line from its start through the value, whereas
// NormaliseTableLines and the row operations pad the value alone.
std::wstring FilledTo60(std::wstring text)
{
    text.resize(std::max<std::size_t>(text.size(), 60), L' ');
    return text;
}

class TableRowsTest : public UpFixture {
protected:
    void SetUp() override
    {
        UpFixture::SetUp();
        m_table = Folder() / "E1.csv";
        // The table has an SPP1 row but none for a second point, so one build shows both a row
        // being replaced and a row being added.
        WriteCp932(m_table,
                   L"設備|空調|SSNM|旧名|1|1|1|1|1|部品名\r\n"
                   L"設備|空調|SSCL|-|1|1|2|1|1|分類\r\n"
                   L"設備|空調|SPP1|old|1|1|3|1|1|経路接続条件1\r\n");
        m_state.partName = L"E1";
        // The three lists belong together by index: entry 0 goes with SPP1 and entry 1 with SPP2.
        // A test that changes one must keep the others in step.
        m_state.points = {kTableDuct, kTablePipe};
        m_state.registeredPoints = {kTableDuct, kTablePipe};
        m_state.pointFlags = {1, 1};
        // Drops anything SetUp wrote, as the writer test counts message boxes from zero.
        host::Transcript::Get().Clear();
    }
    // Reads m_table anew at each call, so a test may change the path or the state and build again.
    // The result 0 is expected for a missing table too; only the empty list tells that case apart.
    host::StringList Build()
    {
        host::StringList lines;
        EXPECT_EQ(kxup::BuildTableLines(m_state, host::PathToText(m_table), lines), 0);
        return lines;
    }
    fs::path m_table;
    kxup::UserPartsWizardState m_state;
};

TEST_F(TableRowsTest, TwoRegisteredPointsFillSpp1AndAddSpp2)
{
    // An existing row is padded to 60 characters before its sixth-from-last bar, but the added
    // SPP2 row is not. It takes the next line number, 4, and its title ends in the point's number.
    // Every line ends in a bare line feed.
    EXPECT_EQ(Build(), (host::StringList{
                           FilledTo60(L"設備|空調|SSNM|E1") + L"|1|1|1|1|1|部品名\n",
                           FilledTo60(L"設備|空調|SSCL|-") + L"|1|1|2|1|1|分類\n",
                           FilledTo60(L"設備|空調|SPP1|D,角ダクト,排気,SUS,SUS,500x300,1200,E") +
                               L"|1|1|3|1|1|経路接続条件1\n",
                           L"設備|空調|SPP2|P,給水,鋼管,SGP,25,300,D|1|1|4|1|1|経路接続条件2\n",
                       }));
}

TEST_F(TableRowsTest, WithoutRegisteredPointsNoSppRowIsAdded)
{
    // All three lists are emptied together. The SPP1 row then keeps its old value instead of being
    // blanked.
    m_state.points.clear();
    m_state.registeredPoints.clear();
    m_state.pointFlags.clear();
    const host::StringList lines = Build();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], FilledTo60(L"設備|空調|SPP1|old") + L"|1|1|3|1|1|経路接続条件1\n");
}

TEST_F(TableRowsTest, AnUnflaggedPointGivesOneBlank)
{
    // A flag of 0 does not keep the old value: "old" is replaced by a single blank, and the
    // padding follows as usual.
    m_state.pointFlags = {0, 1};
    const host::StringList lines = Build();
    EXPECT_EQ(lines[2], FilledTo60(L"設備|空調|SPP1| ") + L"|1|1|3|1|1|経路接続条件1\n");
}

TEST_F(TableRowsTest, AnEmptyPartNameLeavesTheNameRowsAndAMissingTableGivesNothing)
{
    m_state.partName.clear();
    EXPECT_EQ(Build()[0], FilledTo60(L"設備|空調|SSNM|旧名") + L"|1|1|1|1|1|部品名\n");
    m_table = Folder() / "missing.csv";
    EXPECT_TRUE(Build().empty());
}

TEST(TableLines, TidyingCutsLineFeedsAndDropsEmptyLines)
{
    // The last entry shows that a carriage return before the line feed goes too, and the two
    // entries left empty are removed, so the list shrinks from four to two.
    host::StringList lines = {L"a|b\n\n\n", L"\n", L"", L"c\r\n"};
    kxup::TidyTableLines(lines);
    EXPECT_EQ(lines, (host::StringList{L"a|b", L"c"}));
    EXPECT_EQ(kxup::TrimTrailingLineFeeds(L"x\n\n"), L"x");
}

TEST(TableLines, NormalisingFillsValuesAndNumbersTheLines)
{
    host::StringList lines;
    // Twelve lines take the numbering to two digits: the first is written as " 1" and the last as
    // "12". The 99 given here must be replaced by the line's position.
    for (int i = 1; i <= 12; ++i)
        lines.push_back(L"A|B|X" + std::to_wstring(i) + L"|v|1|1|99|1|1|t");
    // The eleventh field, "extra", has to disappear, because a row keeps ten. The value "old"
    // gives way to the part name, while "-3", "-" and the empty value in the next three rows all
    // become 60 blanks.
    lines[0] = L"A|B|SSNM|old|1|1|0|1|1|部品名|extra";
    lines[1] = L"A|B|SSCL|-3|1|1|0|1|1|分類";
    lines[2] = L"A|B|SPP1|-|1|1|0|1|1|経路接続条件1";
    lines[3] = L"A|B|SPP2||1|1|0|1|1|経路接続条件2";
    kxup::NormaliseTableLines(lines, L"E1");
    EXPECT_EQ(lines[0], L"A|B|SSNM|" + FilledTo60(L"E1") + L"|1|1| 1|1|1|部品名");
    EXPECT_EQ(lines[1], L"A|B|SSCL|" + FilledTo60(L" ") + L"|1|1| 2|1|1|分類");
    EXPECT_EQ(lines[2], L"A|B|SPP1|" + std::wstring(60, L' ') + L"|1|1| 3|1|1|経路接続条件1");
    EXPECT_EQ(lines[3], L"A|B|SPP2|" + FilledTo60(L" ") + L"|1|1| 4|1|1|経路接続条件2");
    EXPECT_EQ(lines[11], L"A|B|X12|" + FilledTo60(L"v") + L"|1|1|12|1|1|t");
}

TEST_F(TableRowsTest, TheWriterWritesEveryLineOrTellsWhereItCannot)
{
    m_state.tablePath = host::PathToText(Folder() / "out" / "E1.csv");
    // The folder is made by the test because the writer does not make one; the failing half below
    // checks that "no-folder" is still absent afterwards.
    fs::create_directories(Folder() / "out");
    EXPECT_EQ(kxup::WriteTableFile(m_state, {L"a|b", L"c"}), 0);
    // Read as raw bytes, so the CRLF the writer puts after each line is compared as it stands in
    // the file.
    EXPECT_EQ(ReadAll(Folder() / "out" / "E1.csv"), "a|b\r\nc\r\n");

    m_state.tablePath = host::PathToText(Folder() / "no-folder" / "E1.csv");
    EXPECT_EQ(kxup::WriteTableFile(m_state, {L"a"}), -1);
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              m_state.tablePath + L" に保存できません。確認してください");
    EXPECT_FALSE(fs::exists(Folder() / "no-folder"));
}

TEST_F(TableRowsTest, TheMasterCsvIsSoughtFromTheDeepestSetLevelUp)
{
    const fs::path root = SystemFolder() / "ﾕｰｻﾞ部品" / "ﾏｽﾀCSV";
    // The third level is empty, so 送風機 on the fourth is out of reach although its CSV exists. The
    // search starts at 設備\空調, finds no 空調.csv there yet and goes up to 設備.csv.
    m_state.classNames = {L"設備", L"空調", L"", L"送風機", L""};
    WriteCp932(root / "設備" / "設備.csv", L"a|b\r\n");
    WriteCp932(root / "設備" / "空調" / "送風機" / "送風機.csv", L"a|b\r\n");
    EXPECT_EQ(kxup::FindMasterCsv(m_state),
              host::PathToText(SystemFolder()) + L"\\ﾕｰｻﾞ部品\\ﾏｽﾀCSV\\設備\\設備.csv")
        << "past an empty level nothing is tried";
    // With this file present the deeper level wins over 設備.csv, which still exists.
    WriteCp932(root / "設備" / "空調" / "空調.csv", L"a|b\r\n");
    EXPECT_EQ(kxup::FindMasterCsv(m_state),
              host::PathToText(SystemFolder()) + L"\\ﾕｰｻﾞ部品\\ﾏｽﾀCSV\\設備\\空調\\空調.csv");
    // An empty first level ends the search at once, even with the second one set.
    m_state.classNames = {L"", L"空調", L"", L"", L""};
    EXPECT_EQ(kxup::FindMasterCsv(m_state), L"");
    RemoveMain(L"ｼｽﾃﾑ");
    // The first level is set again, so the empty result can only come from the missing system
    // folder key.
    m_state.classNames = {L"設備", L"", L"", L"", L""};
    EXPECT_EQ(kxup::FindMasterCsv(m_state), L"");
}

TEST_F(TableRowsTest, TheConversionTablesLieInTheUserPartsFolder)
{
    EXPECT_EQ(kxup::SetIdxConversionPaths(m_state), 0);
    EXPECT_EQ(kxup::SetEquipmentClassPaths(m_state), 0);
    EXPECT_EQ(kxup::SetMakerNamePaths(m_state), 0);
    const std::wstring folder = host::PathToText(SystemFolder()) + L"\\ﾕｰｻﾞ部品";
    EXPECT_EQ(m_state.idxConversion.path, folder + L"\\IDX属性KX属性変換.csv");
    EXPECT_EQ(m_state.equipmentClasses.path, folder + L"\\機器分類ｺｰﾄﾞﾏｽﾀ.csv");
    EXPECT_EQ(m_state.makerNames.folder, folder);
    EXPECT_EQ(m_state.makerNames.name, L"ﾒｰｶｰ名ﾏｽﾀ.csv");
    RemoveMain(L"ｼｽﾃﾑ");
    // The earlier call left full paths in the state. After the failure the folder is empty and the
    // path is the bare file name, so callers must go by the result and not by whether the path is
    // set.
    EXPECT_NE(kxup::SetMakerNamePaths(m_state), 0);
    EXPECT_EQ(m_state.makerNames.path, L"ﾒｰｶｰ名ﾏｽﾀ.csv");
    EXPECT_EQ(m_state.makerNames.folder, L"");
}

TEST(RowOperations, SplitGetSetAddAndLookUp)
{
    // A short row is filled up with empty fields to ten; fields past the tenth are dropped, so
    // index 9 holds "10" and the eleventh is lost.
    EXPECT_EQ(kxup::SplitRow(L"a|b|ID|v"),
              (kxup::RowFields{L"a", L"b", L"ID", L"v", L"", L"", L"", L"", L"", L""}));
    EXPECT_EQ(kxup::SplitRow(L"1|2|3|4|5|6|7|8|9|10|11")[9], L"10");
    // The blanks around the ID and the value are deliberate: the search ignores them as well as
    // letter case, and the value comes back trimmed. The results match the value lengths, 2 for E1
    // and 3 for E22.
    host::StringList rows = {L"a|b| SSNM |  E1   |1|1|1|1|1|部品名"};
    std::wstring value;
    EXPECT_EQ(kxup::GetRowValue(L"ssnm", rows, value), 2);
    EXPECT_EQ(value, L"E1");
    EXPECT_EQ(kxup::GetRowValue(L"SDNM", rows, value), -1);
    EXPECT_EQ(kxup::SetRowValue(L"SSNM", rows, L"E22"), 3);
    EXPECT_EQ(rows[0], L"a|b| SSNM |" + FilledTo60(L"E22") + L"|1|1|1|1|1|部品名");
    // Setting an unknown ID gives 0 and adds no row, whereas reading one gives -1. Adding a row
    // takes AddRowValue.
    EXPECT_EQ(kxup::SetRowValue(L"SDNM", rows, L"x"), 0);
    EXPECT_EQ(rows.size(), 1u);
    // The third and fourth fields are left empty because AddRowValue puts the ID and the padded
    // value there; the other eight are copied from the pattern.
    const kxup::RowFields pattern{L"t1", L"t2", L"", L"", L"5", L"6", L"7", L"8", L"9", L"10"};
    EXPECT_EQ(kxup::AddRowValue(L"SDNM", rows, L"E2", pattern), 2);
    EXPECT_EQ(rows[1], L"t1|t2|SDNM|" + FilledTo60(L"E2") + L"|5|6|7|8|9|10");
    // The two lists are paired by index and the key is compared without regard to case: "b"
    // matches "B" at index 1 and gives "2". An unknown key gives an empty text.
    EXPECT_EQ(kxup::LookUpPair(L"b", {L"A", L"B"}, {L"1", L"2"}), L"2");
    EXPECT_EQ(kxup::LookUpPair(L"c", {L"A", L"B"}, {L"1", L"2"}), L"");
}

}  // namespace
}  // namespace kxup_test
