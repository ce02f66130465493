// The .spec writer over small tables and its readers: the editor's SpecFile_Read and the rules
// the main plug-in's reader applies (sections numbered without gaps from 001, FROMTO bounds).
#include "kxspec/specfile/size_ranges.h"
#include "kxspec/specfile/spec_file.h"
#include "kxspec/tables/attr_params.h"
#include "kxspec/tests/spec_test_support.h"

#include <map>

namespace kxspec::testing {
namespace {

// Checks the spec format from both ends: what the writer makes of a small table, and what the
// reader accepts, ignores or refuses. A Fixture holds row groups, column groups and sparse cells
// and offers them as table content; Write turns that into text with these sizes and the attribute
// codes loaded in SetUp, and the file functions store it and read it back as records. On the way a
// size label becomes a bare number, 15A to 15, and the reader does not turn it back. Damaged
// inputs are made by editing the sample's bytes, while the range check works on plain number
// pairs.
const std::vector<FromToEntry> kSizes = {
    {L"15A", L"1/2B", L"15"}, {L"20A", L"3/4B", L"20"}, {L"50A", L"2B", L"50"}};

// A one-header table: name column, lower, upper, material, a list group and a typed group.
struct Fixture {
    std::vector<SpecRowDef> rows;
    // The spans 1, 2, 1, 1, 1 fix the column numbers that Row fills: 0 for the name, 1 and 2 for
    // the sizes, 3 for the material, 4 for the colour and 5 for the memo. Changing a span or the
    // order means changing Row too.
    std::vector<SpecColumnDef> columns = {{L"品目", L"", 1, 0, L"", 0},
                                          {L"サイズ", L"", 2, 0, L"FromTo", 0},
                                          {L"材質", L"", 1, 0, L"Material", 0},
                                          {L"色", L"", 1, 0, L"COLOR", 0},
                                          {L"備考", L"", 1, 1, L"MEMONO", 0}};
    // Data rows count from 0 straight through all row groups, without restarting at a new
    // category.
    std::map<std::pair<int, int>, std::wstring> cells;  // (data row, column)

    SpecTableContent Content() const
    {
        // The content points at this fixture's vectors and its lambda keeps this, so the fixture
        // must outlive it and stay in place. A cell never set reads as empty text, just like one
        // left blank.
        return {1, &rows, &columns, [this](int row, int column) {
                    const auto at = cells.find({row, column});
                    return at == cells.end() ? std::wstring() : at->second;
                }};
    }
    void Row(int row, const wchar_t* lower, const wchar_t* upper, const wchar_t* material,
             const wchar_t* color = L"", const wchar_t* memo = L"")
    {
        cells[{row, 1}] = lower;
        cells[{row, 2}] = upper;
        cells[{row, 3}] = material;
        cells[{row, 4}] = color;
        cells[{row, 5}] = memo;
    }
};

// The number after the category becomes the first part of the section header: 1 here gives
// [1-001], 0 in kPipe gives [0-001]. It also goes with the form of the MATERIAL line,
// SGP,elbow/sgp here and SUS,40,B1 there.
const MaterialRecord kSgp{L"エルボ", 1, L"SGP", L"elbow/sgp", {L"elbow/sgp"}, 0, L"", L""};
const MaterialRecord kPipe{L"管", 0, L"SUS", L"", {}, 1, L"40", L"B1"};

class SpecFileTest : public SpecTest {
protected:
    void SetUp() override
    {
        SpecTest::SetUp();
        m_folder = FreshFolder("specfile");
        WriteCp932(m_folder / "params.csv", L"COLOR|R|赤\r\nCOLOR|G|緑\r\n");
        m_params = AttrParamTable::Read(Text(m_folder / "params.csv"));
        // A fatal failure in SetUp keeps the test body from running, so Write may dereference
        // m_params without a check of its own.
        ASSERT_TRUE(m_params);
    }
    std::wstring Write(const Fixture& fixture)
    {
        return SpecFileText({fixture.Content()}, kSizes, 0, &*m_params);
    }
    fs::path m_folder;
    std::optional<AttrParamTable> m_params;
};

TEST_F(SpecFileTest, RowsBecomeNumberedSectionsByKind)
{
    Fixture f;
    // The spans 3, 1, 1 give rows 0 to 2 to the first category, row 3 to the second and row 4 to
    // the last, which has no materials.
    f.rows = {{L"エルボ", L"", 3, {kSgp}}, {L"管", L"", 1, {kPipe}}, {L"空", L"", 1, {}}};
    f.Row(0, L"15A", L"20A", L"SGP", L"赤", L"メモ");
    f.Row(1, L"20A", L"50A", L"");         // sizes without material: the header alone
    f.Row(2, L"", L"20A", L"SGP", L"青");  // only an upper size; an unknown text gives no code
    f.Row(3, L"15A", L"", L"SUS");
    f.Row(4, L"15A", L"20A", L"SGP");      // a category without materials: nothing, no number
    // Kind 0 comes first although its row is the fourth. Row 1 has no material but still takes the
    // bare header [1-002], which keeps both the section numbers and NO in step with the rows: row
    // 2 is [1-003] with NO=3. A list choice is written as its code with 0, 赤 as R,0, and a typed
    // text as itself with 1; an empty cell or a text without a code gives no line.
    EXPECT_EQ(Write(f), L"[0-001]\n"
                        L"NAME=管\nNO=1\nFROMTO=15-\nMATERIAL=SUS,40,B1\n"
                        L"[1-001]\n"
                        L"NAME=エルボ\nNO=1\nFROMTO=15-20\nMATERIAL=SGP,elbow/sgp\n"
                        L"COLOR=R,0\nMEMONO=メモ,1\n"
                        L"[1-002]\n"
                        L"[1-003]\n"
                        L"NAME=エルボ\nNO=3\nFROMTO=-20\nMATERIAL=SGP,elbow/sgp\n");
}

TEST_F(SpecFileTest, NumbersRestartWhenAnotherNameComesBetween)
{
    const MaterialRecord tee{L"チーズ", 1, L"SGP", L"", {}, 0, L"", L""};
    Fixture f;
    // Rows 0 and 1 are the first group, row 2 the tee, and row 3 the elbow again: the numbers run
    // 1, 2, then 1, then 1 once more, not 3.
    f.rows = {{L"エルボ", L"", 2, {kSgp}}, {L"チーズ", L"", 1, {tee}}, {L"エルボ", L"", 1, {kSgp}}};
    for (int row = 0; row < 4; ++row)
        f.Row(row, L"15A", L"20A", L"SGP");
    const std::wstring text = Write(f);
    const std::vector<std::wstring> expected = {L"NAME=エルボ\nNO=1", L"NAME=エルボ\nNO=2",
                                                L"NAME=チーズ\nNO=1", L"NAME=エルボ\nNO=1"};
    std::size_t at = 0;
    for (const std::wstring& part : expected) {
        SCOPED_TRACE(host::ToUtf8(part));
        // Each search starts one character past the previous hit, so the parts must occur in this
        // order; finding them somewhere in the text is not enough.
        at = text.find(part, at);
        ASSERT_NE(at, std::wstring::npos);
        ++at;
    }
}

TEST_F(SpecFileTest, WrittenSpecsReadBack)
{
    Fixture f;
    f.rows = {{L"エルボ", L"", 2, {kSgp}}};
    f.Row(0, L"", L"20A", L"SGP", L"緑");
    f.Row(1, L"15A", L"50A", L"SGP", L"", L"x\u00e9");  // a character outside CP932
    const fs::path path = m_folder / "S.spec";
    ASSERT_TRUE(WriteSpecFile(Text(path), Write(f)));
    // The character is escaped as \U+00E9 in the file and comes back as itself below. The line
    // break is CR LF here, although the text from Write has a bare LF.
    EXPECT_NE(ReadBytes(path).find("MEMONO=x\\U+00E9,1\r\n"), std::string::npos);

    std::vector<SpecRecord> records;
    ASSERT_TRUE(ReadSpecFile(Text(path), {kSgp}, records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].lower, L"");
    // The reader returns the stored number 20, not the label 20A that was in the cell.
    EXPECT_EQ(records[0].upper, L"20");
    EXPECT_EQ(records[0].material, L"SGP");  // the element field is not read back
    // The memo of row 0 was empty and so left no line; only the colour comes back, as code G and
    // not as its text 緑.
    ASSERT_EQ(records[0].attributes.size(), 1u);
    EXPECT_EQ(records[0].attributes[0], (std::pair<std::wstring, std::wstring>{L"COLOR", L"G"}));
    EXPECT_EQ(records[1].no, 2);
    ASSERT_EQ(records[1].attributes.size(), 1u);
    EXPECT_EQ(records[1].attributes[0].second, L"x\u00e9");
}

TEST_F(SpecFileTest, TheReaderTakesOnlyWhatTheRulesAllow)
{
    const fs::path path = m_folder / "R.spec";
    // Splitting -5-20 at the hyphens gives an empty part, 5 and 20, so the lower size is empty and
    // no upper one is taken. An empty NO reads as 0. Attributes keep what stands before the comma:
    // 7,0 gives 7, while R without a comma gives an empty value, and MEMO without an equals sign
    // is dropped.
    WriteCp932(path,
               L"NAME=前\r\n"
               L"[0-001]\r\nNAME=管\r\nNO=\r\nFROMTO=-5-20\r\nMATERIAL=SUS,40,B1\r\n"
               L"SPNO=7,0\r\nPARTNAME=エルボ,0\r\nCOLOR=R\r\nMEMO\r\n"
               L"[0-002]\r\nNAME=管\r\nMATERIAL=VP\r\nCOLOR=R,0\r\n");
    std::vector<SpecRecord> records;
    ASSERT_TRUE(ReadSpecFile(Text(path), {kPipe}, records));
    ASSERT_EQ(records.size(), 3u);  // lines before the first header are a section
    EXPECT_EQ(records[0].name, L"前");
    const SpecRecord& pipe = records[1];
    EXPECT_EQ(pipe.no, 0);
    EXPECT_EQ(pipe.lower, L"");  // three parts: the first alone
    EXPECT_EQ(pipe.upper, L"");
    EXPECT_EQ(pipe.material, L"SUS");
    const std::vector<std::pair<std::wstring, std::wstring>> attributes = {
        {L"SPNO", L"7"}, {L"PARTNAME", L"エルボ"}, {L"COLOR", L""}};
    EXPECT_EQ(pipe.attributes, attributes);
    EXPECT_EQ(records[2].material, L"");  // not a material of 管: its attributes are ignored
    EXPECT_TRUE(records[2].attributes.empty());
    EXPECT_FALSE(ReadSpecFile(Text(m_folder / "none.spec"), {}, records));
}

// Damaged copies of the sample spec, made two sections long: each is refused whole, naming the
// file and the line, and none of its records is kept.
TEST_F(SpecFileTest, ASpecNotReadWholeIsRefusedNamingFileAndLine)
{
    const std::string sample =
        ReadBytes(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "スペック" / "STD.spec");
    // The edits below count on this beginning: 7 characters of header are replaced for the second
    // section, and header plus CR LF make the 9 bytes kept in the case cut after a header.
    ASSERT_EQ(sample.substr(0, 9), "[1-001]\r\n");
    std::string second = sample;
    second.replace(0, 7, "[1-002]");
    second.replace(second.find("NO=1"), 4, "NO=2");
    // Sizes that differ from the first section's let the cases below aim at the second section
    // alone.
    second.replace(second.find("FROMTO=15-50"), 12, "FROMTO=65-100");
    const std::string whole = sample + second;
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string bytes = whole;
        bytes.replace(bytes.rfind(from), from.size(), to);
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
        const wchar_t* named;
    };
    const Case cases[] = {
        {"cut inside a line", whole.substr(0, whole.size() - 3),
         L"line 12: the file ends inside this line: it is cut short"},
        {"cut after a header", whole.substr(0, sample.size() + 9),
         L"line 7: the section has no NAME"},
        {"a NaN size", with("65-100", "nan-100"),
         L"line 10: FROMTO size \"nan\" is no finite number"},
        {"a size of 1e999", with("65-100", "65-1e999"),
         L"line 10: FROMTO size \"1e999\" is no finite number"},
        {"a NO of 1e999", with("NO=2", "NO=1e999"), L"line 9: NO \"1e999\" is no whole number"},
        {"a line not in the encoding", with("SPJT=N,0", "SPJT=\xfd\xfd"),
         L"line 12: not text in the file's encoding"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = m_folder / ("damaged" + std::to_string(n++) + ".spec");
        std::ofstream(path, std::ios::binary) << c.bytes;
        // Starts with one record in it, so the check for an empty list proves that the reader
        // clears what the caller passed in.
        std::vector<SpecRecord> records{SpecRecord{}};
        std::wstring why;
        EXPECT_FALSE(ReadSpecFile(Text(path), {kSgp}, records, &why));
        EXPECT_TRUE(records.empty());
        EXPECT_EQ(why, Text(path) + L": " + c.named);
        EXPECT_EQ(ReadBytes(path), c.bytes);
    }
    // The whole file reads both sections; a folder in its place is named as one.
    const fs::path good = m_folder / "good.spec";
    // The undamaged counterpart: the same bytes without an edit are accepted, so the refusals
    // above come from the damage and not from joining two sections.
    std::ofstream(good, std::ios::binary) << whole;
    std::vector<SpecRecord> records;
    ASSERT_TRUE(ReadSpecFile(Text(good), {}, records));
    EXPECT_EQ(records.size(), 2u);
    fs::create_directories(m_folder / "folder.spec");
    std::wstring why;
    EXPECT_FALSE(ReadSpecFile(Text(m_folder / "folder.spec"), {}, records, &why));
    EXPECT_NE(why.find(Text(m_folder / "folder.spec") + L": is a folder"), std::wstring::npos)
        << host::ToUtf8(why);
}

TEST_F(SpecFileTest, AFailedWriteKeepsTheOldSpec)
{
    const fs::path folder = m_folder / "locked";
    fs::create_directories(folder);
    WriteCp932(folder / "S.spec", L"[0-001]\r\nNAME=old\r\n");
    const std::string before = ReadBytes(folder / "S.spec");
    // Without write permission on the folder no file can be created or renamed in it, though
    // S.spec itself stays writable. A writer that simply overwrote the old file would therefore
    // succeed here, and the expected failure would not come.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(WriteSpecFile(Text(folder / "S.spec"), L"[0-001]\nNAME=new\n"));
    // Restored before the last check, so the folder can be removed again; the check above is an
    // EXPECT, so a failure there does not skip this line.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(folder / "S.spec"), before);
}

// The main plug-in's tests read this spec through its own reader: the writer must make exactly
// these bytes, so both sides test one format.
TEST_F(SpecFileTest, TheWriterMakesTheSpecTheMainPluginReads)
{
    Fixture f;
    f.rows = {{L"エルボ", L"", 2, {kSgp}}, {L"管", L"", 1, {kPipe}}};
    // The three rows cover both sizes with colour and memo, an upper size alone and a lower size
    // alone, for both kinds of material.
    f.Row(0, L"15A", L"20A", L"SGP", L"赤", L"メモ");
    f.Row(1, L"", L"50A", L"SGP");
    f.Row(2, L"15A", L"", L"SUS");
    const fs::path path = m_folder / "KXSPEC.spec";
    ASSERT_TRUE(WriteSpecFile(Text(path), Write(f)));
    const fs::path shared =
        fs::path(KX_SOURCE_ROOT) / "tarvo" / "app" / "tests" / "data" / "system" / "スペック" /
        "KXSPEC.spec";
    // Compares raw bytes, so encoding, line breaks and section order count as well. A wanted
    // change to the writer's output needs the shared spec changed with it.
    EXPECT_EQ(ReadBytes(path), ReadBytes(shared));
}

TEST(SpecRangesCheck, InvertedRangesComeBeforeOverlaps)
{
    // These stand for a size left blank: {50, U} is a row with only a lower 50, and {L, U} one
    // with no sizes at all.
    const double L = kNoLowerBound, U = kNoUpperBound;
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> ranges;
        int expected;
    };
    // The result is 1 for a pass, 0 for an overlap and -1 for an inverted range. In the third case
    // 15-20 and 19-25 already overlap, yet 25-20 after them decides: all rows are checked for
    // inversion first. Sharing an end is allowed, as with 15-20 and 20-25, but two rows starting
    // at the same size conflict, even when one is the single size 50-50.
    const Case cases[] = {
        {"touching ranges pass", {{15, 20}, {20, 25}}, 1},
        {"overlapping ranges fail", {{15, 20}, {19, 25}}, 0},
        {"an inverted range fails first", {{15, 20}, {19, 25}, {25, 20}}, -1},
        {"a row without sizes never conflicts", {{L, U}, {15, 20}}, 1},
        {"only a lower 50 against 50-60", {{50, U}, {50, 60}}, 0},
        {"only a lower 50 against 40-50", {{50, U}, {40, 50}}, 1},
        {"only a lower 50 against 40-55", {{50, U}, {40, 55}}, 0},
        {"only an upper 20 against 20-30", {{L, 20}, {20, 30}}, 1},
        {"only an upper 20 against 15-30", {{L, 20}, {15, 30}}, 0},
        {"one size twice", {{20, 20}, {20, 20}}, 0},
        {"a single size 50 against only a lower 50", {{50, 50}, {50, U}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SpecRanges_Check(c.ranges), c.expected);
    }
}

}  // namespace
}  // namespace kxspec::testing
