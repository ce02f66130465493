// The pattern files of variable parts: pattern lines, the choice line, the capacity of the table,
// the working copy's name and the saved choice, the parameter files' types and the choice lists.
#include "tarvo/ui/variablepart/pattern_files.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace tarvo::ui::variablepart {
namespace {

namespace fs = std::filesystem;

// Checks the pattern-file functions against small files written afresh into the test installation.
// The fixture writes and reads bytes through the real folder, while the functions under test get
// the Windows-style path of the same file, so each file test also exercises path resolution. Plain
// string functions are tested without the fixture. Most tests run a table of cases, with a trace
// naming the case that failed.
class PatternFilesTest : public tarvo::testing::TarvoTest {
protected:
    fs::path Folder() const { return Installation() / "Parts" / "機器"; }
    void Write(const std::string& name, const std::string& text)
    {
        tarvo::testing::WriteBytes(Folder() / name, text);
    }
    std::string Read(const fs::path& path) const
    {
        // Binary mode keeps carriage returns and the byte order mark, so the comparisons are byte
        // for byte.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The path form the settings use; it must resolve to the same file as Folder() / name.
    static std::wstring At(const std::string& name) { return L"C:\\kx\\Parts\\機器\\" + host::FromUtf8(name); }
};

TEST(PatternLine, SplitsModelNumberAndTriplesAndTrimsThem)
{
    struct Case {
        const wchar_t* line;
        const wchar_t* model;
        int number;
        // Flattened so that one comparison covers the order, the count and the trimming of the
        // triples.
        std::vector<std::wstring> flat;  // title, id, value per triple
    };
    // In the first case "1600" ends at a bar and " 800 " at the end of the line, and both come out
    // trimmed. "C|2|" has its second bar but nothing after it, so it is a valid pattern without
    // triples.
    const Case cases[] = {
        {L"A-1|3|幅 |SSW0|1600|奥行|SSL0| 800 ", L"A-1", 3, {L"幅", L"SSW0", L"1600", L"奥行", L"SSL0", L"800"}},
        // The ID keeps its first four characters; the last value runs to the end of the line.
        {L"B|1|高さ|SSH0X|700", L"B", 1, {L"高さ", L"SSH0", L"700"}},
        {L"C|2|", L"C", 2, {}},
        // A title without its ID ends the triples.
        {L"D|4|幅|SSW0|10|余り", L"D", 4, {L"幅", L"SSW0", L"10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.line));
        const std::optional<PatternLine> line = ParsePatternLine(c.line);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->model, c.model);
        EXPECT_EQ(line->number, c.number);
        std::vector<std::wstring> flat;
        for (const auto& t : line->triples)
            flat.insert(flat.end(), {t.title, t.id, t.value});
        EXPECT_EQ(flat, c.flat);
    }
    // One bar gives a model but no closed number field, so the line is refused.
    EXPECT_FALSE(ParsePatternLine(L"only|one"));
}

TEST_F(PatternFilesTest, AChoiceBeyondThePatternsOpensTheFirstAndALateChoiceIsIgnored)
{
    struct Case {
        const char* text;
        int chosen;
    };
    // With two patterns, $3 is out of range and opens index 0, while $2 opens index 1. In the
    // third case $2 follows pattern A and is ignored, so the choice stays 0. In the last, the
    // comments before $0 do not stop it from being read, but 0 names no pattern.
    const Case cases[] = {
        {"$3\nA|1|幅|SSW0|1\nB|2|幅|SSW0|2\n", 0},
        {"$2\nA|1|幅|SSW0|1\nB|2|幅|SSW0|2\n", 1},
        {"A|1|幅|SSW0|1\n$2\nB|2|幅|SSW0|2\n", 0},
        {"; note\n# note\n$0\nA|1|幅|SSW0|1\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write("X.pat", c.text);
        const std::optional<PatternFileContent> content = ReadPatternFile(At("X.pat"));
        ASSERT_TRUE(content);
        EXPECT_EQ(ChosenPatternIndex(*content), c.chosen);
    }
}

TEST_F(PatternFilesTest, ALineWithoutASecondBarEndsTheReading)
{
    // Pattern B is well formed, yet it must not appear: the broken line stops the reading instead
    // of being skipped.
    Write("X.pat", "A|1|幅|SSW0|1\nbroken line\nB|2|幅|SSW0|2\n");
    const std::optional<PatternFileContent> content = ReadPatternFile(At("X.pat"));
    ASSERT_TRUE(content);
    ASSERT_EQ(content->patterns.size(), 1u);
    EXPECT_EQ(content->patterns[0].model, L"A");
    EXPECT_FALSE(ReadPatternFile(At("missing.pat")));
}

TEST_F(PatternFilesTest, PatternsPastTheTableAreLeftOutAndCounted)
{
    std::string text;
    // Writes 203 patterns, three more than the table holds; numbering the models from 1 makes M200
    // the last one kept.
    for (int i = 1; i <= kPatternCapacity + 3; ++i)
        text += "M" + std::to_string(i) + "|" + std::to_string(i) + "|幅|SSW0|" + std::to_string(i) + "\n";
    Write("X.pat", text);
    const std::optional<PatternFileContent> content = ReadPatternFile(At("X.pat"));
    ASSERT_TRUE(content);
    EXPECT_EQ(static_cast<int>(content->patterns.size()), kPatternCapacity);
    EXPECT_EQ(content->leftOut, 3);
    EXPECT_EQ(content->patterns.back().model, L"M200");
}

TEST(WorkingCopy, JoinsTheLastFolderAndTheFileName)
{
    // The working folder has no trailing separator here and has one in the next check, so both
    // branches of the join are covered.
    EXPECT_EQ(WorkingCopyPath(L"C:\\kx\\System\\パラメトリック部品", L"D:\\parts\\機器\\X.pat"),
              L"C:\\kx\\System\\パラメトリック部品\\機器X.pat");
    EXPECT_EQ(WorkingCopyPath(L"W\\", L"D:\\a\\b\\Y.pat"), L"W\\bY.pat");
    // The number follows the part name directly: "VP-1" and 2 give "VP-12.csw".
    EXPECT_EQ(ParameterFilePath(L"D:\\a\\", L"VP-1", 2), L"D:\\a\\VP-12.csw");
}

TEST_F(PatternFilesTest, SavingTheChoiceRewritesTheWorkingCopyWholeOrNotAtAll)
{
    const std::string patterns = "A|1|幅|SSW0|1\nB|2|幅|SSW0|2\n";
    // The UTF-8 byte order mark, put before the text to show that the encoding survives the
    // rewrite.
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        std::optional<std::string> pattern;  // the pattern file; none: gone
        std::optional<std::string> copy;     // the working copy before; none: missing
        bool readOnly;
        // The 0-based index: choice 1 is written as "$2".
        int choice;
        bool saved;
        std::optional<std::string> after;  // the working copy after; none: still missing
    };
    const std::string old = "$1\n# note\nA|1|幅|SSW0|1\n";
    // The table covers the failures before any write, the start from the pattern file, the
    // filtering of lines, the encoding and a failed write. In the encoding case the mark stays in
    // front of the new "$2" while CR LF becomes LF, because lines are rebuilt with a bare line
    // feed.
    const Case cases[] = {
        {"the pattern file gone leaves the working copy as it was", std::nullopt, old, false, 1,
         false, old},
        {"a missing working copy starts as the pattern file", patterns, std::nullopt, false, 0,
         true, "$1\n" + patterns},
        {"comments and pattern lines are kept, the old choice line and blank lines go", patterns,
         "# first note\nA|1|幅|SSW0|1\n\n; second note\n$1\nB|2|幅|SSW0|2\n", false, 1, true,
         "$2\n# first note\nA|1|幅|SSW0|1\n; second note\nB|2|幅|SSW0|2\n"},
        {"the working copy keeps its encoding", patterns, bom + "$1\r\nA|1|幅|SSW0|1\r\n", false, 1,
         true, bom + "$2\nA|1|幅|SSW0|1\n"},
        {"a read-only working copy stays byte for byte", patterns, old, true, 0, false, old},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder, because the file list at the end must hold only
        // what the case itself leaves.
        fs::remove_all(Folder());
        fs::create_directories(Folder());
        if (c.pattern)
            Write("X.pat", *c.pattern);
        if (c.copy)
            Write("copy.pat", *c.copy);
        // Only the write permission is taken away. The copy can still be read, so the save gets as
        // far as the write and fails there.
        if (c.readOnly)
            fs::permissions(
                Folder() / "copy.pat",
                fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                fs::perm_options::remove);
        // Starts at -1 so that the 0 expected after a successful save must have been set by the
        // call.
        int error = -1;
        EXPECT_EQ(SaveChoiceIntoWorkingCopy(At("X.pat"), At("copy.pat"), c.choice, error), c.saved);
        if (c.saved)
            EXPECT_EQ(error, 0);
        else
            EXPECT_NE(error, 0) << "the system error the message names";
        if (c.after)
            EXPECT_EQ(Read(Folder() / "copy.pat"), *c.after);
        else
            EXPECT_FALSE(fs::exists(Folder() / "copy.pat"));
        // Nothing else is left in the folder: no temporary copy on any path.
        std::set<std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder()))
            files.insert(entry.path().filename().string());
        // A pattern file that existed must still be there, and the copy must exist exactly when
        // the case expects content for it.
        std::set<std::string> expected;
        if (c.pattern)
            expected.insert("X.pat");
        if (c.after)
            expected.insert("copy.pat");
        EXPECT_EQ(files, expected);
        // Gives the write permission back so that the folder can be removed after the test.
        if (c.readOnly)
            fs::permissions(Folder() / "copy.pat", fs::perms::owner_write, fs::perm_options::add);
    }
}

TEST_F(PatternFilesTest, AWorkingCopyThatCannotBeReadIsLeftAloneWithoutAMessage)
{
    Write("X.pat", "A|1|幅|SSW0|1\n");
    // The path exists but cannot be read as text, so the save stops before it would fall back to
    // the pattern file. No system error is set on that path, which is why 0 is expected.
    fs::create_directories(Folder() / "copy.pat");  // a folder where the working copy would be
    int error = -1;
    EXPECT_FALSE(SaveChoiceIntoWorkingCopy(At("X.pat"), At("copy.pat"), 0, error));
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(fs::is_directory(Folder() / "copy.pat"));
}

TEST_F(PatternFilesTest, TypesComeTwoFieldsAfterTheIdAndAMissingFileGivesNone)
{
    // SSH0 stands last, without two fields after it, to reach the bounds check in TypeOf.
    Write("VP-11.csw", "SSW0|1600|1|0|0|0|\nSPEC|2|9|0|0|0|\nTAI2|5/L/100|1000|0|0|0|\nSSH0|");
    const ParameterFile file(At("VP-11.csw"));
    struct Case {
        const wchar_t* id;
        int type;
    };
    // "spec" finds SPEC because case is ignored. NKNO is not in the file and still has its fixed
    // type. SSL0 is absent and SSH0 has no type field, and both give kUnnamedType.
    const Case cases[] = {{L"SSW0", 1}, {L"spec", 9}, {L"TAI2", 1000}, {L"NKNO", kFreeTextType},
                          {L"SSL0", kUnnamedType}, {L"SSH0", kUnnamedType}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.id));
        EXPECT_EQ(file.TypeOf(c.id), c.type);
    }
    EXPECT_TRUE(file.Names(L"TAI2"));
    EXPECT_EQ(file.ValueAfter(L"TAI2"), L"5/L/100");
    const ParameterFile missing(At("VP-19.csw"));
    EXPECT_EQ(missing.TypeOf(L"SSW0"), kUnnamedType);
    EXPECT_FALSE(missing.Names(L"TAI2"));
}

TEST_F(PatternFilesTest, ChoiceListsAndSleeveDiametersComeFromTheirTables)
{
    // The lower-case nksz row must be found as well, and the last row must be skipped because it
    // has no text column.
    Write("ids.csv", "NKSZ|1|25A|\nSPEC|2|鋼|\nnksz|2|DUCT|\nNKSZ|3\n");
    const ChoiceList list = ReadChoiceList(At("ids.csv"), L"NKSZ");
    EXPECT_EQ(list.codes, (host::StringList{L"1", L"2"}));
    EXPECT_EQ(list.texts, (host::StringList{L"25A", L"DUCT"}));
    // The row "short" has a single column and must be passed over without reading a second one.
    Write("sizes.txt", "25A|34|\n50A|60.5|\nshort\n");
    EXPECT_EQ(SleeveDiameter(At("sizes.txt"), L"50A"), std::optional<std::wstring>(L"60.50"));
    // A size without a row and a table that cannot be read both give nullopt.
    EXPECT_FALSE(SleeveDiameter(At("sizes.txt"), L"80A"));
    EXPECT_FALSE(SleeveDiameter(At("none.txt"), L"25A"));
}

}  // namespace
}  // namespace tarvo::ui::variablepart
