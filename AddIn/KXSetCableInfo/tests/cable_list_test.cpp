// The cable list: the definition file's search, the reading rules ("〃", the wire size, lengths,
// comments) on the CP932 sample and its UTF-8 copy, and the output list written beside the
// source and put in place atomically.
#include "AddIn/KXSetCableInfo/lists/cable_list_reader.h"
#include "AddIn/KXSetCableInfo/lists/output_list.h"
#include "AddIn/KXSetCableInfo/tests/cable_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace cableinfo_test {
namespace {

using cableinfo::CableProject;
using cableinfo::CableRow;

// Reads cable lists and their column definition from a project copied into a temporary tree, then
// writes the lists back with lengths. The cases share the session's one project: its list path,
// start row and rows carry over from one step of a case to the next, so a case must set the path
// and the definition before it reads. Rows pair with the source's data lines by position alone,
// which is why reading and writing have to pass over the same lines. The output cases build on the
// reading fixture, because the writer takes its lengths from rows that a read has filled.
class CableList : public CableFixture {
protected:
    void SetUp() override
    {
        CableFixture::SetUp();
        CopySampleProject();
        OpenProject();
    }
    CableProject& Project() { return cableinfo::Session().project; }
    int Read() { return cableinfo::ReadCableList(RootText(), Project()); }
    // A list of the case's own in the facility folder under the definition of the sample.
    void UseList(const std::string& utf8Lines, int startRow = 1)
    {
        // The list goes into the facility folder so that the definition found for the facility
        // still applies to it. The definition counts columns from 1, so a usable line needs its
        // marks in fields 5 and 8.
        WriteBytes(FacilityFolder() / "own.csv", utf8Lines);
        Project().listPath = RootText() + L"PLANT1\\B棟\\own.csv";
        Project().startRow = startRow;
    }
    void Define(const fs::path& folder, const std::string& setCableInfo)
    {
        // The whole definition is replaced, so a key the case does not name is absent afterwards
        // and not left over from the sample.
        WriteBytes(folder / "CablelistDefine.ini", "[SetCableInfo]\n" + setCableInfo);
    }
};

// The six cables of the sample, as the reader must give them.
const CableRow kSampleRows[] = {
    {L"C1", L"CV5.5sq-3C", L"KK-1", L"分電盤", L"KK-2", L"ポンプ", L"1", L"", false, 0},
    {L"C2", L"CV5.5sq-3C", L"KK-1", L"分電盤", L"KK-3", L"ファン", L"1", L"", false, 0},
    {L"C3", L"CVT22sq-3C", L"KK-2", L"ポンプ", L"KK-4", L"制御盤", L"", L"", true, 12.3},
    {L"C4", L"VVF2.0mm-3C", L"KK-4", L"制御盤", L"KK-5", L"照明盤", L"", L"", false, 0},
    {L"C5", L"VVF2.0mm-2C", L"KK-4", L"制御盤", L"KK-6", L"換気扇", L"", L"", false, 0},
    {L"C6", L"CV8sq-4C", L"KK-5", L"照明盤", L"KK-6", L"換気扇", L"", L"", false, 0},
};

void ExpectRows(const std::vector<CableRow>& rows)
{
    // A wrong row count leaves this helper at once, which keeps the loop from indexing past
    // kSampleRows. It does not stop the calling test.
    ASSERT_EQ(rows.size(), std::size(kSampleRows));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const CableRow& want = kSampleRows[i];
        const CableRow& got = rows[i];
        EXPECT_EQ(got.cableNo, want.cableNo);
        EXPECT_EQ(got.wireSize, want.wireSize);
        EXPECT_EQ(got.fromMark, want.fromMark);
        EXPECT_EQ(got.fromName, want.fromName);
        EXPECT_EQ(got.toMark, want.toMark);
        EXPECT_EQ(got.toName, want.toName);
        EXPECT_EQ(got.fromSubNo, want.fromSubNo);
        EXPECT_EQ(got.toSubNo, want.toSubNo);
        EXPECT_EQ(got.hasLength, want.hasLength);
        EXPECT_DOUBLE_EQ(got.length, want.length);
    }
}

TEST_F(CableList, TheCp932SampleAndItsUtf8CopyGiveTheSameRows)
{
    ASSERT_EQ(Read(), cableinfo::kListRead);
    ExpectRows(Project().rows);
    // The copy lies beside the original, so both reads use the same definition and differ only in
    // the encoding of the list. Getting six rows again also shows that a read replaces the rows
    // and does not append to them.
    fs::copy_file(fs::path(KX_TEST_DATA_DIR) / "cables_utf8.csv", FacilityFolder() / "utf8.csv");
    Project().listPath = RootText() + L"PLANT1\\B棟\\utf8.csv";
    ASSERT_EQ(Read(), cableinfo::kListRead);
    ExpectRows(Project().rows);
}

TEST_F(CableList, TheDefinitionIsSearchedInTheFacilityThePlantThenTheRoot)
{
    // With the facility's own file gone and none above it, both column readers answer -1, which is
    // distinct from the 0 given for an unusable DIST.
    fs::remove(FacilityFolder() / "CablelistDefine.ini");
    EXPECT_EQ(cableinfo::ReadDistColumn(RootText(), Project()), -1);
    EXPECT_EQ(cableinfo::ReadStartRow(RootText(), Project()), -1);
    EXPECT_EQ(Read(), cableinfo::kNoDefinition);
    Define(RootFolder(), "DIST=3\n");
    EXPECT_EQ(cableinfo::ReadDistColumn(RootText(), Project()), 3);
    Define(RootFolder() / "PLANT1", "DIST=2\n");
    EXPECT_EQ(cableinfo::ReadDistColumn(RootText(), Project()), 2);
    // The nearest file decides alone: DIST=-4 becomes 0 and does not fall back to the plant's 2 or
    // the root's 3. The start row, which this file does not name, becomes 1.
    Define(FacilityFolder(), "DIST=-4\n");
    EXPECT_EQ(cableinfo::ReadDistColumn(RootText(), Project()), 0);
    EXPECT_EQ(cableinfo::ReadStartRow(RootText(), Project()), 1);
}

TEST_F(CableList, ADefinitionWithoutARequiredColumnIsRefusedAndTheRowsKept)
{
    // A first good read fills six rows, so that the refusals below can be seen to leave them in
    // place.
    ASSERT_EQ(Read(), cableinfo::kListRead);
    // NO, FROM_MARK and TO_MARK are each taken away in turn. TO_MARK=0 counts as missing, since
    // columns start at 1.
    for (const char* definition :
         {"FROM_MARK=5\nTO_MARK=8\n", "NO=1\nTO_MARK=8\n", "NO=1\nFROM_MARK=5\nTO_MARK=0\n"}) {
        SCOPED_TRACE(definition);
        Define(FacilityFolder(), definition);
        EXPECT_EQ(Read(), cableinfo::kDefinitionIncomplete);
        EXPECT_EQ(Project().rows.size(), 6u);
    }
}

TEST_F(CableList, AListWithoutDataLinesGivesNoRows)
{
    // Start row 2 passes over the header and the second line is a comment, so nothing is left to
    // read. A list file that does not exist gives the same result code.
    UseList("header,a,b,c,d,e,f,g,h,i\n#only,a comment\n", 2);
    EXPECT_EQ(Read(), cableinfo::kNoRows);
    EXPECT_TRUE(Project().rows.empty());
    Project().listPath = RootText() + L"PLANT1\\B棟\\missing.csv";
    EXPECT_EQ(Read(), cableinfo::kNoRows);
}

TEST_F(CableList, SizeEntriesThatNameNoColumnAreLeftOut)
{
    struct Case {
        const char* sizes;
        const wchar_t* wireSize;
    };
    // The usable columns are joined in order with a hyphen before the last one: 2,3,4 gives CV +
    // 5.5sq + \"-\" + 3C, while 2,3 gives CV-5.5sq. A single column gets no hyphen. Empty, zero
    // and non-numeric entries drop out before the joining, so 0,2,x,3 reads like 2,3.
    const Case cases[] = {
        {"2,3,4", L"CV5.5sq-3C"}, {"2,3", L"CV-5.5sq"},     {"3", L"5.5sq"},
        {"2,,3", L"CV-5.5sq"},    {"0,2,x,3", L"CV-5.5sq"}, {"", L""},
    };
    UseList("C1,CV,5.5sq,3C,KK-1,A,,KK-2,B,\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizes);
        Define(FacilityFolder(), std::string("NO=1\nFROM_MARK=5\nFROM_NAME=6\nTO_MARK=8\n"
                                             "TO_NAME=9\nSIZE=") +
                                     c.sizes + "\n");
        ASSERT_EQ(Read(), cableinfo::kListRead);
        EXPECT_EQ(Project().rows.front().wireSize, c.wireSize);
    }
}

TEST_F(CableList, DittoTakesTheNearestTextAboveAndSkipsShortLines)
{
    // The search for a ditto's text climbs line by line within one column. For C5 the from mark
    // passes the short line and the ditto of C3 and stops at KK-1 of C2, whereas its to mark
    // already stops at T of C3. The short line still takes a row, which keeps the later rows in
    // step with their lines.
    UseList(
        "〃,CV,2,3,〃,N,,T,U,\n"  // nothing above: empty
        "C2,CV,2,3,KK-1,N,,T,U,\n"
        "C3,〃,〃,3,〃,N,,T,U,\n"  // from the line above
        "short\n"                  // too short: a row of empty texts, passed over above
        "C5,〃,2,3,〃,N,,〃,U,\n"
        "C6,〃,2,3,〃,N,,T,U,\n");  // "〃" above is passed over too
    ASSERT_EQ(Read(), cableinfo::kListRead);
    const auto& rows = Project().rows;
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].cableNo, L"");
    EXPECT_EQ(rows[0].fromMark, L"");
    EXPECT_EQ(rows[2].fromMark, L"KK-1");
    EXPECT_EQ(rows[2].wireSize, L"CV2-3");
    EXPECT_EQ(rows[3].cableNo, L"");
    EXPECT_EQ(rows[3].fromMark, L"");
    EXPECT_EQ(rows[4].fromMark, L"KK-1");
    EXPECT_EQ(rows[4].toMark, L"T");
    EXPECT_EQ(rows[5].wireSize, L"CV2-3");
}

TEST_F(CableList, OnlyATrailingOneDecimalNumberIsALength)
{
    struct Case {
        const char* last;
        bool hasLength;
        double length;
    };
    // A length needs digits, one point and exactly one decimal digit, the same form the writer
    // produces. So 12.30 and .5 stay ordinary text, and a sign rules the field out.
    const Case cases[] = {{"12.3", true, 12.3}, {"0.5", true, 0.5}, {"12.30", false, 0},
                          {"12", false, 0},     {".5", false, 0},   {"1.2.3", false, 0},
                          {"-1.5", false, 0},   {"12.a", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        UseList(std::string("C1,CV,2,3,KK-1,N,,T,U,,") + c.last + "\n");
        ASSERT_EQ(Read(), cableinfo::kListRead);
        EXPECT_EQ(Project().rows.front().hasLength, c.hasLength);
        EXPECT_DOUBLE_EQ(Project().rows.front().length, c.length);
    }
}

TEST_F(CableList, CommentLinesTakeNoRowWhateverTheirLength)
{
    // A short line normally takes an empty row, so the comment mark has to be tested before the
    // length of the line. The full-width mark counts here like the plain # in the other cases.
    UseList("＃C0,CV,2,3,KK-1,N,,T,U,\n＃short\nC1,CV,2,3,KK-1,N,,T,U,\n");
    ASSERT_EQ(Read(), cableinfo::kListRead);
    ASSERT_EQ(Project().rows.size(), 1u);
    EXPECT_EQ(Project().rows.front().cableNo, L"C1");
}

// --- the output list -------------------------------------------------------------------------

std::vector<CableRow> RowsWithLengths(std::initializer_list<double> lengths)
{
    // A negative number stands for a row without a length. The texts stay empty, because these
    // cases pair rows with lines by order and not by cable number.
    std::vector<CableRow> rows;
    for (double length : lengths)
        rows.push_back({.hasLength = length >= 0, .length = length < 0 ? 0 : length});
    return rows;
}

TEST(OutputLines, PutEachLengthIntoItsDataLine)
{
    struct Case {
        const char* name;
        std::vector<std::wstring> source;
        std::initializer_list<double> lengths;
        int startRow, dist;
        std::vector<std::wstring> expected;
    };
    // DIST 0 means no fixed column: a trailing length is replaced, otherwise a new field is added,
    // so 12.3 gives way to 4.6 but 12.30 stays and 4.5 follows it. DIST 5 overwrites the fifth
    // field, here d, and a line too short for it gets one more field without padding. In the
    // comment case row 0 has no length, row 1 belongs to C2 past three skipped lines, and C3 has
    // no row at all, so it is copied.
    const Case cases[] = {
        {"appended after a trailing comma",
         {L"h", L"C1,a,b,"},
         {1.24},
         2,
         0,
         {L"h", L"C1,a,b,,1.2"}},
        {"appended", {L"C1,a,b"}, {3.0}, 1, 0, {L"C1,a,b,3.0"}},
        {"a trailing length replaced", {L"C1,a,12.3"}, {4.56}, 1, 0, {L"C1,a,4.6"}},
        {"12.30 is no length", {L"C1,a,12.30"}, {4.5}, 1, 0, {L"C1,a,12.30,4.5"}},
        {"into the DIST column", {L"C1,a,b,c,d,e"}, {7.0}, 1, 5, {L"C1,a,b,c,7.0,e"}},
        {"DIST beyond a short line appends", {L"C1,a,b"}, {7.0}, 1, 5, {L"C1,a,b,7.0"}},
        {"a line without comma unchanged", {L"C1"}, {7.0}, 1, 0, {L"C1"}},
        {"comments, blanks and rows without length copied",
         {L"C1,a", L"＃C9,b", L"#x,y", L"   ", L"C2,b", L"C3,c"},
         {-1, 2.0},
         1,
         0,
         {L"C1,a", L"＃C9,b", L"#x,y", L"   ", L"C2,b,2.0", L"C3,c"}},
        {"lines before the start row copied",
         {L"a,b", L"c,d", L"C1,e"},
         {1.0},
         3,
         0,
         {L"a,b", L"c,d", L"C1,e,1.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cableinfo::OutputLines(c.source, RowsWithLengths(c.lengths), c.startRow, c.dist),
                  c.expected);
    }
}

class OutputList : public CableList {
protected:
    int Write(const std::wstring& name = L"Cablelist.csv")
    {
        // Clearing first means that Boxes() afterwards holds the messages of this write alone.
        host::Transcript::Get().Clear();
        return cableinfo::WriteOutputList(RootText(), name, Project());
    }
    fs::path Output() const { return FacilityFolder() / "Cablelist.csv"; }
};

TEST_F(OutputList, WritesTheSampleWithItsLengthsInItsOwnEncoding)
{
    ASSERT_EQ(Read(), cableinfo::kListRead);
    Project().rows[0].hasLength = true;
    // 25.04 is written with one decimal, so the reload below gives 25.0. The 12.3 of row 2 comes
    // from the source itself.
    Project().rows[0].length = 25.04;
    Project().rows[5].hasLength = true;
    Project().rows[5].length = 3.0;
    ASSERT_EQ(Write(), 0);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{Msg(141)});
    // CP932 in, CP932 out.
    auto decoded = host::ReadTextFile(Output());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->encoding, host::TextEncoding::Cp932);
    EXPECT_EQ(Text(Output()), Text(fs::path(KX_TEST_DATA_DIR) / "cablelist_golden.csv"));
    // Loading the output and writing it again replaces the lengths instead of adding fields.
    Project().listPath = RootText() + L"PLANT1\\B棟\\Cablelist.csv";
    ASSERT_EQ(Read(), cableinfo::kListRead);
    EXPECT_DOUBLE_EQ(Project().rows[0].length, 25.0);
    EXPECT_DOUBLE_EQ(Project().rows[2].length, 12.3);
    ASSERT_EQ(Write(), 0);
    EXPECT_EQ(Text(Output()), Text(fs::path(KX_TEST_DATA_DIR) / "cablelist_golden.csv"));
}

TEST_F(OutputList, AFailedReplaceKeepsTheOldOutputByteForByte)
{
    ASSERT_EQ(Read(), cableinfo::kListRead);
    const std::string old = "old output,1\r\n";
    WriteBytes(Output(), old);
    // The output exists but is read-only, which makes the replacement fail with 139. The old bytes
    // must survive, so the new text may not be written into the existing file.
    fs::permissions(Output(), fs::perms::owner_read | fs::perms::group_read);
    Project().rows[0].hasLength = true;
    EXPECT_EQ(Write(), 139);
    fs::permissions(Output(), fs::perms::owner_all);
    EXPECT_EQ(Bytes(Output()), old);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{Msg(139)});
}

TEST_F(OutputList, RefusesWhatWouldWriteElsewhereOrReadNothing)
{
    ASSERT_EQ(Read(), cableinfo::kListRead);
    // Both kinds of separator, the parent folder and the empty name are refused with 139 before
    // anything is written. The check below looks where the first name would have led, one level up
    // in the plant's folder.
    for (const wchar_t* name : {L"..\\Cablelist.csv", L"..", L"", L"sub/x.csv"}) {
        SCOPED_TRACE(host::ToUtf8(name));
        EXPECT_EQ(Write(name), 139);
    }
    EXPECT_FALSE(fs::exists(RootFolder() / "PLANT1" / "Cablelist.csv"));
    Project().listPath = RootText() + L"PLANT1\\B棟\\missing.csv";
    EXPECT_EQ(Write(), 137);
    // The list path is still the missing one, so getting 138 and not 137 shows that the facility's
    // folder is checked before the source is read.
    Project().facility = L"C棟";
    EXPECT_EQ(Write(), 138);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{Msg(138)});
}

}  // namespace
}  // namespace cableinfo_test
