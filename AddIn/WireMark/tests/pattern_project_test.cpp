// Pattern projects read and written: pattern and row keys that end at the first gap, the hundred
// rows, one decimal for the heights, the dates of plain saves and saves as new, the temporary file
// and its one rename, the memory of the last project; each saved file read back by Python's INI
// reader in the Japanese code page the file functions write.
#include "AddIn/WireMark/patterns/pattern_project.h"

#include "AddIn/WireMark/patterns/pattern_list.h"
#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/base/format.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <cstdlib>
#include <sys/stat.h>

namespace {

using wiremark::LoadProject;
using wiremark::Patterns;
using wiremark::SaveProject;
using wiremark_test::fs::path;

// LoadProject fills the shared list that Patterns returns and SaveProject writes that same list
// out, so a test sets the list, saves it and looks at the file, or writes a file and looks at the
// list.
class PatternProjectTest : public wiremark_test::WireMarkFixture {
protected:
    void SetUp() override
    {
        WireMarkFixture::SetUp();
        // The linetype file must be in place and read before a project is loaded or saved: rows
        // hold an index into its linetypes, while project files hold their names and titles.
        CopySample("WireTool.lin");
        ASSERT_EQ(wiremark::ReadWireLinetypes(), 0);
    }
    path Project(const char* name) const { return ProjectFolder() / (std::string(name) + ".prj"); }
    // A project file in the Japanese code page, as the file functions keep them.
    void WriteProject(const char* name, std::wstring_view text)
    {
        ASSERT_EQ(host::WriteTextFile(Project(name), text, host::TextEncoding::Cp932),
                  host::Status::Ok);
    }
    // The fallback tells a missing key from one stored empty, a difference the update date relies
    // on.
    std::wstring Value(const char* name, const wchar_t* section, const wchar_t* key)
    {
        return host::ReadProfileString(Project(name), section, key, L"<none>");
    }
    // Runs Python's INI reader on the file decoded as CP932 and returns what it printed: the
    // sections with their keys, or the reader's error.
    std::string PythonRead(const path& file)
    {
        const path script = Folder() / "read_ini.py";
        // Interpolation is off so that a percent sign in a value is taken as it stands, and
        // optionxform keeps the case of the keys, which the reader would otherwise lower. A
        // section or key that occurs twice makes the reader fail.
        WriteBytes(script,
                   "import configparser, sys\n"
                   "p = configparser.ConfigParser(interpolation=None)\n"
                   "p.optionxform = str\n"
                   "p.read_string(open(sys.argv[1], 'rb').read().decode('cp932'))\n"
                   "out = open(sys.argv[2], 'w', encoding='utf-8')\n"
                   "for s in p.sections():\n"
                   "    out.write('[%s]' % s + ''.join(' %s=%s' % kv for kv in p[s].items()) + "
                   "'\\n')\n");
        const path out = Folder() / "read_ini.txt";
        const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + file.string() +
                                    "' '" + out.string() + "' 2>&1";
        // On failure the message takes the place of the content, so it shows up in the caller's
        // comparison.
        if (std::system(command.c_str()) != 0)
            return "python could not read " + file.string();
        return ReadBytes(out);
    }
    // Row r gets the size IV1.6-(r + 2)C: two rows give IV1.6-2C and IV1.6-3C. With linetype 1 and
    // a symbol file such rows are complete; the others stay empty.
    static wiremark::WiringPattern Pattern(const wchar_t* name, int rows)
    {
        wiremark::WiringPattern pattern;
        pattern.name = name;
        for (int r = 0; r < rows; ++r)
            pattern.rows[static_cast<std::size_t>(r)] = {L"IV1.6-" + std::to_wstring(r + 2) + L"C",
                                                         1, L"J2.dxf"};
        return pattern;
    }
};

TEST_F(PatternProjectTest, TheSampleProjectLoadsItsTwoPatterns)
{
    CopySample("配線特記プロジェクト/Sample.prj");
    ASSERT_EQ(LoadProject(L"Sample"), 2);
    const wiremark::PatternList& list = Patterns();
    EXPECT_EQ(list.project, L"Sample");
    EXPECT_EQ(list.current, 1) << "the last pattern read is current";
    ASSERT_EQ(list.patterns.size(), 2u);
    const wiremark::WiringPattern& first = list.patterns[0];
    EXPECT_EQ(first.name, L"一般照明");
    EXPECT_EQ(first.rows[1].sizeText, L"IV1.6-3C(PF16)");
    EXPECT_EQ(first.rows[1].linetype, 1) << "WIRE_IV by its title";
    EXPECT_EQ(first.rows[1].symbolFile, L"J3.dxf");
    EXPECT_TRUE(first.rows[2].IsEmpty());
    const wiremark::WiringPattern& second = list.patterns[1];
    EXPECT_DOUBLE_EQ(second.textHeight, 3.0);
    EXPECT_DOUBLE_EQ(second.markScale, 1.5);
    EXPECT_EQ(second.rows[1].linetype, -1) << "a row without its linetype";
    // The height text passed in is valid, so the check goes on to the rows. It reports the pattern
    // by name and the row counted from 0: row 1 is the one without a linetype.
    const wiremark::PatternCheck check = wiremark::ValidateAllPatterns(L"2.5");
    EXPECT_EQ(check.code, -3);
    EXPECT_EQ(check.pattern, L"コンセント");
    EXPECT_EQ(check.row, 1);
    // -1 stands for a project that is not there, and the list loaded before must survive it. An
    // existing project without patterns gives 0.
    EXPECT_EQ(LoadProject(L"Missing"), -1);
    EXPECT_EQ(Patterns().project, L"Sample") << "a missing project changes nothing";
}

TEST_F(PatternProjectTest, PatternAndRowKeysEndAtTheFirstGap)
{
    std::wstring many = L"[PROJECT]\r\nPATTERN-001=多い\r\n[PATTERN-001]\r\n";
    // One row more than a pattern can hold; the last key has to be dropped without writing past
    // the rows.
    for (int r = 1; r <= 101; ++r)
        many += host::Format(L"SIZE-%03d=S%d\r\nKIND-%03d=wire_cv\r\n", r, r, r);
    WriteProject("many", many);
    ASSERT_EQ(LoadProject(L"many"), 1);
    const wiremark::WiringPattern& full = Patterns().patterns[0];
    EXPECT_EQ(full.rows[99].sizeText, L"S100") << "101 size keys give 100 rows";
    EXPECT_EQ(full.rows[0].linetype, 2) << "a name matches when no title does, in any case";
    EXPECT_DOUBLE_EQ(full.textHeight, 2.5) << "the default height";
    EXPECT_DOUBLE_EQ(full.markScale, 1.0);

    // Two gaps at once, in the pattern keys and in the row keys. Reading stops at each of them, so
    // C and \"three\" are lost although their keys are in the file.
    WriteProject("gaps",
                 L"[PROJECT]\r\nPATTERN-001=A\r\nPATTERN-003=C\r\n"
                 L"[PATTERN-001]\r\nHEIGHT=abc\r\nSIZE-001=one\r\nSIZE-003=three\r\n");
    ASSERT_EQ(LoadProject(L"gaps"), 1) << "pattern keys 001 and 003 give one pattern";
    const wiremark::WiringPattern& gaps = Patterns().patterns[0];
    EXPECT_EQ(gaps.rows[0].sizeText, L"one");
    EXPECT_TRUE(gaps.rows[1].IsEmpty() && gaps.rows[2].IsEmpty()) << "size 002 missing: one row";
    // A missing height gives the default 2.5, as above, but one that is present and cannot be read
    // gives 0.
    EXPECT_DOUBLE_EQ(gaps.textHeight, 0.0) << "a height that is no number reads 0";
    // The height text passed in is judged before the rows: 0 gives -2 and an empty text -1,
    // although the row here has no linetype either.
    EXPECT_EQ(wiremark::ValidateAllPatterns(L"0").code, -2);
    EXPECT_EQ(wiremark::ValidateAllPatterns(L"").code, -1);

    WriteProject("empty", L"[PROJECT]\r\nNAME=empty\r\n");
    // The load succeeds with nothing in it, so the patterns of the previous project must go and no
    // pattern is current.
    EXPECT_EQ(LoadProject(L"empty"), 0);
    EXPECT_TRUE(Patterns().patterns.empty());
    EXPECT_EQ(Patterns().current, -1);
}

TEST_F(PatternProjectTest, PlainSavesKeepTheCreationDateAndSavesAsNewLeaveTheUpdateEmpty)
{
    Patterns().patterns = {Pattern(L"照明", 2), Pattern(L"空", 0)};
    // 2.25 is exact in binary and lies halfway, so it shows the rounding rule: it must become 2.3,
    // where rounding halves to even would give 2.2.
    Patterns().patterns[0].textHeight = 2.25;
    Patterns().patterns[0].markScale = 1.04;
    ASSERT_EQ(SaveProject(L"新規", false), 1);
    EXPECT_FALSE(wiremark_test::fs::exists(ProjectFolder() / "PrjTemp.prj")) << "renamed away";
    EXPECT_EQ(Value("新規", L"PROJECT", L"NAME"), L"新規");
    const std::wstring created = Value("新規", L"PROJECT", L"CREATEDATE");
    // Nineteen characters are a full date and time in the form 2001/02/03 04:05:06.
    EXPECT_EQ(created.size(), 19u) << host::ToUtf8(created);
    EXPECT_EQ(Value("新規", L"PROJECT", L"UPDATEDATE"), created) << "a first plain save";
    EXPECT_EQ(Value("新規", L"PATTERN-001", L"HEIGHT"), L"2.3") << "halves away from zero";
    EXPECT_EQ(Value("新規", L"PATTERN-001", L"JSCALE"), L"1.0");
    // The file holds the linetype's name and title and not its index, so a row does not depend on
    // the order of the linetype file.
    EXPECT_EQ(Value("新規", L"PATTERN-001", L"KIND-002"), L"WIRE_IV,IV wiring ---- ----");
    EXPECT_EQ(Value("新規", L"PATTERN-001", L"SIZE-003"), L"<none>");
    // Compares the whole file, including the order of sections and keys, through a reader that
    // shares no code with the writer.
    EXPECT_EQ(PythonRead(Project("新規")),
              "[PROJECT] NAME=新規 CREATEDATE=" + host::ToUtf8(created) +
                  " UPDATEDATE=" + host::ToUtf8(created) +
                  " PATTERN-001=照明 PATTERN-002=空\n"
                  "[PATTERN-001] HEIGHT=2.3 JSCALE=1.0 SIZE-001=IV1.6-2C "
                  "KIND-001=WIRE_IV,IV wiring ---- ---- JDXF-001=J2.dxf SIZE-002=IV1.6-3C "
                  "KIND-002=WIRE_IV,IV wiring ---- ---- JDXF-002=J2.dxf\n"
                  "[PATTERN-002] HEIGHT=2.5 JSCALE=1.0\n")
        << "a rowless pattern keeps its heights only";

    // A later plain save keeps the creation date, whatever it says.
    ASSERT_TRUE(host::WriteProfileString(Project("新規"), L"PROJECT", L"CREATEDATE",
                                         std::wstring_view(L"2001/02/03 04:05:06")));
    // The date just written lies far in the past, so a creation date taken anew from the clock
    // would be noticed even within the same second.
    ASSERT_EQ(SaveProject(L"新規", false), 1);
    EXPECT_EQ(Value("新規", L"PROJECT", L"CREATEDATE"), L"2001/02/03 04:05:06");
    EXPECT_NE(Value("新規", L"PROJECT", L"UPDATEDATE"), L"2001/02/03 04:05:06");

    ASSERT_EQ(SaveProject(L"別名", true), 1) << "a new name asks nothing";
    EXPECT_NE(Value("別名", L"PROJECT", L"CREATEDATE"), L"2001/02/03 04:05:06");
    EXPECT_EQ(Value("別名", L"PROJECT", L"UPDATEDATE"), L"") << "saved as new";
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());

    ASSERT_EQ(LoadProject(L"新規"), 2);
    EXPECT_TRUE(Patterns().patterns[1].rows[0].IsEmpty())
        << "the rowless pattern has 100 empty rows";
    // The file keeps one decimal, so the 2.25 set at the start comes back as 2.3.
    EXPECT_DOUBLE_EQ(Patterns().patterns[0].textHeight, 2.3);
}

TEST_F(PatternProjectTest, SavingAsNewOverAProjectAsksFirst)
{
    Patterns().patterns = {Pattern(L"A", 1)};
    ASSERT_EQ(SaveProject(L"P", false), 1);
    const std::string before = ReadBytes(Project("P"));
    Patterns().patterns = {Pattern(L"B", 3)};
    // The answer has to be queued before the call, because the question is asked inside
    // SaveProject.
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdNo});
    EXPECT_EQ(SaveProject(L"P", true), 0);
    EXPECT_EQ(ReadBytes(Project("P")), before) << "declined: the project stays";
    // After a refusal no temporary file may be left behind.
    EXPECT_FALSE(wiremark_test::fs::exists(ProjectFolder() / "PrjTemp.prj"));
    // Neither the plain save above nor the declined one sets the project name of the list; the
    // accepted save as new below does.
    EXPECT_TRUE(Patterns().project.empty());
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              L"同名のプロジェクトが存在します。上書きしてよろしいですか？");
    // The second attempt gets a yes, returns 1 and replaces the pattern in the file.
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdYes});
    EXPECT_EQ(SaveProject(L"P", true), 1);
    EXPECT_EQ(Value("P", L"PROJECT", L"PATTERN-001"), L"B");
    EXPECT_EQ(Patterns().project, L"P");
}

TEST_F(PatternProjectTest, AnUnwritableTargetKeepsTheTemporaryFile)
{
    // A folder where the project file should be: the rename over it fails.
    wiremark_test::fs::create_directories(Project("塞"));
    Patterns().patterns = {Pattern(L"A", 1)};
    // The content is written to PrjTemp.prj first and renamed last, so the failure comes after all
    // the data is on disk and can be recovered from there.
    EXPECT_EQ(SaveProject(L"塞", false), -1);
    const path temp = ProjectFolder() / "PrjTemp.prj";
    ASSERT_TRUE(wiremark_test::fs::exists(temp)) << "the content stays in the temporary file";
    EXPECT_EQ(host::ReadProfileString(temp, L"PROJECT", L"PATTERN-001", L""), L"A");
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    // Tests for the beginning of the message; what follows the bracket is left open.
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text.rfind(L"ファイル書込みエラー(", 0),
              0u);
}

TEST_F(PatternProjectTest, CompactionMovesRowsUpAndSaysSoOnce)
{
    Patterns().patterns = {Pattern(L"A", 0), Pattern(L"B", 0), Pattern(L"C", 2)};
    // A reference into the list, so the patterns must not be added to or replaced while it is
    // used. Compaction moves rows within a pattern and leaves it valid.
    auto& a = Patterns().patterns[0].rows;
    a[1] = {L"", 1, L""};       // a linetype but no size text, after an empty row
    a[3] = {L"IV2.0", 1, L""};  // complete, after empty rows
    Patterns().patterns[1].rows[5] = {L"CV", 2, L"J3.dxf"};
    // Patterns A and B both start with an empty row, so the check does not reach the incomplete
    // row further down.
    EXPECT_EQ(wiremark::ValidateAllPatterns(L"2.5").code, 0) << "an empty row ends the check";
    // In A the rows at 1 and 3 move to 0 and 1, in B the row at 5 moves to 0, and C has no gap.
    // The result is true because something moved.
    EXPECT_TRUE(wiremark::CompactAllPatterns());
    EXPECT_EQ(a[1].sizeText, L"IV2.0");
    EXPECT_TRUE(a[2].IsEmpty() && a[3].IsEmpty());
    EXPECT_EQ(Patterns().patterns[1].rows[0].sizeText, L"CV");
    // Two patterns were compacted, but the user is told once for the whole list.
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text, L"空白行は削除されました。");
    const wiremark::PatternCheck check = wiremark::ValidateAllPatterns(L"2.5");
    // The incomplete row now stands at the top of A, so the same check finds it. Validating before
    // compacting would therefore let such rows through.
    EXPECT_EQ(check.code, -3);
    EXPECT_EQ(check.pattern, L"A");
    EXPECT_EQ(check.row, 0);
    a[0].sizeText = L"IV1.6";
    EXPECT_EQ(wiremark::ValidateAllPatterns(L"2.5").code, 0) << "compacted empty rows never block";
    // With no gaps left a second call returns false and shows nothing, so the count of boxes stays
    // at one.
    EXPECT_FALSE(wiremark::CompactAllPatterns());
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u) << "nothing moved: no message";
}

TEST_F(PatternProjectTest, TheLastProjectIsRememberedInKxConfig)
{
    const std::wstring pattern = L"照明";
    // The pattern is passed by pointer so that null can mean that the stored one is kept, as the
    // second call shows.
    ASSERT_TRUE(wiremark::RememberProject(L"Sample", &pattern));
    EXPECT_EQ(wiremark::RememberedProject(), L"Sample");
    EXPECT_EQ(wiremark::RememberedPattern(), L"照明");
    ASSERT_TRUE(wiremark::RememberProject(L"Other", nullptr));
    EXPECT_EQ(wiremark::RememberedPattern(), L"照明") << "a pattern not given stays";
    // Read directly from the file, to pin the section and key and not just the pair of functions
    // against each other.
    EXPECT_EQ(
        host::ReadProfileString(SystemFolder() / "KxConfig.ini", L"配線条数", L"PROJECT", L""),
        L"Other");
}

TEST_F(PatternProjectTest, PatternsAreSelectedByNameIgnoringCaseOrExactly)
{
    Patterns().patterns = {Pattern(L"Light", 0), Pattern(L"Power", 0)};
    // This search ignores case and, when it fails, returns false but still selects the first
    // pattern.
    EXPECT_TRUE(wiremark::SelectPatternByName(L"POWER"));
    EXPECT_EQ(Patterns().current, 1);
    EXPECT_FALSE(wiremark::SelectPatternByName(L"none"));
    EXPECT_EQ(Patterns().current, 0) << "the first when none matches";
    // The exact search tells case apart: \"power\" does not find Power, and the selection stays at
    // 0.
    EXPECT_FALSE(wiremark::FindPatternByExactName(L"power"));
    EXPECT_EQ(Patterns().current, 0);
    EXPECT_TRUE(wiremark::FindPatternByExactName(L"Power"));
    EXPECT_EQ(wiremark::CurrentPattern()->name, L"Power");
    wiremark::ClearPatternList();
    // An empty list has no current pattern, so callers must be ready for null.
    EXPECT_EQ(wiremark::CurrentPattern(), nullptr);
}

}  // namespace
