// The settings file read on the sample data and on variants, the part-kind rules and the sleeve
// look-ups.
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tables/fix_parts.h"
#include "AddIn/kx3dview/tables/sleeve_tables.h"
#include "AddIn/kx3dview/tables/splitter.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

namespace fs = std::filesystem;
using kx3d::Cenv3d;

// Each test works on its own copy of the sample's System folder, so settings and tables can be
// damaged freely. The tests that run through a table of cases call SetUp again for each case to
// get an undamaged copy.
class EnvTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kx3d::ResetProcessState();
        // The folder carries the test's name without its suite's, so equally named tests of this
        // fixture and of one derived from it would share a folder.
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "env" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The copy below does not overwrite, so it would fail on files left by an earlier run or
        // an earlier case; the old folder has to go first.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SAMPLE_DATA_DIR) / "System", m_root / "System",
                 fs::copy_options::recursive);
        // This table lands in the root itself, not under Parts, because the sleeve tests name the
        // root as their standard parts folder.
        fs::copy(fs::path(KX_SAMPLE_DATA_DIR) / "Parts" / "属性IDパラメータ.csv", m_root);
    }
    void TearDown() override { kx3d::ResetProcessState(); }
    // Only the System folder exists on disk. The Parts folder is just a path here, and reading the
    // settings succeeds without it.
    kx3d::EnvFolders Folders() const
    {
        return {host::PathToText(m_root / "System"), host::PathToText(m_root / "Parts")};
    }
    // The sample settings file with one regular-expression replacement.
    void Edit(const std::string& pattern, const std::string& by)
    {
        // Every match in the file is replaced, not just the first. A pattern that matches nothing
        // leaves the file as it was without a failure here, so the patterns have to follow the
        // sample's text exactly.
        const fs::path file = m_root / "System" / "kx3denv.xml";
        std::ifstream in(file);
        // The text is read completely before the same file is opened again for writing, which
        // empties it.
        std::string text((std::istreambuf_iterator<char>(in)), {});
        text = std::regex_replace(text, std::regex(pattern), by);
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the settings are read.
        std::ofstream(file, std::ios::trunc) << text;
    }
    fs::path m_root;
};

TEST_F(EnvTest, TheSampleSettingsGiveEveryValue)
{
    Cenv3d env;
    ASSERT_TRUE(kx3d::ReadEnvFile(Folders(), env));
    const std::wstring system = host::PathToText(m_root / "System");
    const std::wstring parts = host::PathToText(m_root / "Parts");
    // The relative names of the file are joined to one of two folders: the rule tables to System,
    // and the 3D parts, the style sheets and the drawings to Parts.
    EXPECT_EQ(env.pipe, system + L"/KX3D/pipe.csv");
    EXPECT_EQ(env.laceway, system + L"/KX3D/raceway.csv");
    EXPECT_EQ(env.parts3ddir, parts + L"/KX3D/parts/");
    EXPECT_EQ(env.xsl2nd, parts + L"/KX3D/xsl/elements_step2.xsl");
    EXPECT_EQ(env.dwgdir, parts + L"/KX3D/dwg/");
    EXPECT_EQ(env.connectLayer, L"_KX_CONNECT");
    EXPECT_EQ(env.centerLayer, L"_KX_CENTER");
    // Versions 1 to 6: the current data, version 2 a quarter turn, the views of rises, drops and
    // vertical bends (3 to 6) the current data again.
    ASSERT_EQ(env.versions.size(), 7u);
    // The list is indexed by the version number itself, so six versions need seven slots. A
    // default Cvers gives the matrix that turns nothing.
    EXPECT_EQ(env.versions[1].matrix, kx3d::Cvers().matrix);
    for (std::size_t version = 3; version <= 6; ++version)
        EXPECT_EQ(env.versions[version].matrix, kx3d::Cvers().matrix) << version;
    // The matrix lies row by row, four to a row: index 1 is row 1, column 2 and index 4 is row 2,
    // column 1. The -1 and the 1 there, with 0 at index 0, make the quarter turn.
    EXPECT_DOUBLE_EQ(env.versions[2].matrix[1], -1);
    EXPECT_DOUBLE_EQ(env.versions[2].matrix[4], 1);
    EXPECT_DOUBLE_EQ(env.versions[2].matrix[0], 0);
    EXPECT_EQ(env.versions[2].x, L"0");
    EXPECT_EQ(env.versionField[0], 5);
    EXPECT_EQ(env.versionField[4], 7);
    // A link type for which no version field is set reads as -1.
    EXPECT_EQ(env.versionField[5], -1);
    // The file's order and its repeats are kept: the piping layer stands in the list twice.
    EXPECT_EQ(env.layers3d, (host::StringList{L"_KX_3D配管", L"_KX_3Dダクト", L"_KX_3D配管", L"_KX_3D機器"}));
    EXPECT_EQ(env.parts3d, L"S3DP");
    EXPECT_EQ(env.ductKakuMaru, L"S016");
    // This value is kept as text although the reader insists on a number, as the refused "nan"
    // among the damaged settings shows.
    EXPECT_EQ(env.cablerackR, L"58.5");
    EXPECT_EQ(env.vertPipeTopHeight, 3000);
    EXPECT_EQ(env.vertPipeBottomHeight, 0);
    EXPECT_EQ(env.elbowColour, (kx3d::RgbOffset{20, 20, 20}));
    EXPECT_EQ(env.flexColour, (kx3d::RgbOffset{0, 0, 40}));
    EXPECT_EQ(env.circleN, 36);
    EXPECT_EQ(env.ductDelta, 25);
    EXPECT_EQ(env.ductStepAngle, 10);
    EXPECT_EQ(env.circular.rules().size(), 3u);
    EXPECT_EQ(env.rectangular.rules().size(), 1u);
    ASSERT_EQ(env.raceway.rules().size(), 1u);
    EXPECT_EQ(env.raceway.rules()[0].kind, L"pipe");
    EXPECT_EQ(env.racewaySizes.size(), 3u);
}

TEST_F(EnvTest, VariantsOfTheSettingsFile)
{
    // A case either takes a settings file of the test data in place of the sample's or edits
    // the sample's with one replacement.
    struct Case {
        const char* what;
        // Names a whole replacement file. When it is null, pattern and by must both be given,
        // because they go straight to Edit.
        const char* variant;
        const char* pattern;
        const char* by;
        bool read;
        // Left empty for the refused cases, where the contents of env are not looked at.
        std::function<void(const Cenv3d&)> check;
    } cases[] = {
        {"no version: refused", "no_version.xml", nullptr, nullptr, false, {}},
        {"kxlink of type 40 and -1 ignored", nullptr, "<kxlink type=\"3\">", "<kxlink type=\"40\"><field type=\"version\" no=\"9\"/></kxlink><kxlink type=\"-1\"><field type=\"version\" no=\"9\"/></kxlink><kxlink type=\"3\">", true,
         [](const Cenv3d& env) {
             // Both added links carry field 9. With no 9 anywhere in the array, neither type 40
             // nor type -1 was stored in some other slot, and type 3 keeps its own field 4.
             EXPECT_EQ(env.versionField[3], 4);
             EXPECT_EQ(std::count(env.versionField.begin(), env.versionField.end(), 9), 0);
             EXPECT_EQ(env.versionField[31], -1);
         }},
        {"a lone type-3 version", "only_type3.xml", nullptr, nullptr, true,
         [](const Cenv3d& env) {
             // Type 3 alone still makes four slots, so that the index stays the version number.
             // Slots 0 to 2 are filled with defaults, whose x is empty rather than "0".
             ASSERT_EQ(env.versions.size(), 4u);
             for (int i = 0; i < 3; ++i) {
                 EXPECT_EQ(env.versions[i].matrix, kx3d::Cvers().matrix);
                 EXPECT_EQ(env.versions[i].x, L"");
             }
             // A row of two cols keeps the identity beyond them.
             EXPECT_DOUBLE_EQ(env.versions[3].matrix[0], 2);
             EXPECT_DOUBLE_EQ(env.versions[3].matrix[1], 3);
             EXPECT_DOUBLE_EQ(env.versions[3].matrix[2], 0);
             EXPECT_DOUBLE_EQ(env.versions[3].matrix[5], 1);
         }},
        {"no colors", "no_colors.xml", nullptr, nullptr, true,
         [](const Cenv3d& env) {
             // The two defaults differ: no offset for elbows, but 255 in each channel for flexible
             // parts.
             EXPECT_EQ(env.elbowColour, (kx3d::RgbOffset{0, 0, 0}));
             EXPECT_EQ(env.flexColour, (kx3d::RgbOffset{255, 255, 255}));
         }},
        {"no surface", "no_surface.xml", nullptr, nullptr, true,
         [](const Cenv3d& env) {
             // The defaults 32, 20 and 5 all differ from the sample's 36, 25 and 10, so a value
             // wrongly carried over would show.
             EXPECT_EQ(env.circleN, 32);
             EXPECT_EQ(env.ductDelta, 20);
             EXPECT_EQ(env.ductStepAngle, 5);
         }},
        {"surface values of 0 or less keep the defaults", nullptr, "<CircleN value=\"36\"/>",
         "<CircleN value=\"0\"/>", true,
         [](const Cenv3d& env) {
             // Only the refused value falls back to its default; its neighbour keeps the sample's
             // 25.
             EXPECT_EQ(env.circleN, 32);
             EXPECT_EQ(env.ductDelta, 25);
         }},
        {"a blank 3D layer name skipped", nullptr, "<layer name=\"_KX_3Dダクト\"/>", "<layer name=\"   \"/>", true,
         [](const Cenv3d& env) { EXPECT_EQ(env.layers3d.size(), 3u); }},
        {"a required attribute missing", nullptr, "<attribute name=\"cablerackR\" attrname=\"58.5\"/>", "", false, {}},
        {"a required file key missing", nullptr, "<file name=\"dwgdir\" filename=\"KX3D/dwg/\"/>", "", false, {}},
        {"not well-formed", nullptr, "</kx3denv>", "", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings back the sample's files, so that one case's change does not reach the next.
        SetUp();
        if (c.variant != nullptr)
            fs::copy_file(fs::path(KX_TEST_DATA_DIR) / "kx3denv" / c.variant,
                          m_root / "System" / "kx3denv.xml", fs::copy_options::overwrite_existing);
        else
            Edit(c.pattern, c.by);
        // A new object for each case, so that a value missing from the file shows its default and
        // not what an earlier case read.
        Cenv3d env;
        EXPECT_EQ(kx3d::ReadEnvFile(Folders(), env), c.read);
        // Calling an empty std::function throws, so the cases without a check are passed over.
        if (c.check)
            c.check(env);
    }
}

// Damaged settings: each read ends refused with a problem naming the file and the setting (or
// the table and its line), or, for the surface values, warned and kept at the default.
TEST_F(EnvTest, DamagedSettingsAreRefusedNamingTheFileAndTheSetting)
{
    struct Case {
        const char* what;
        const char* pattern;  // in the sample's kx3denv.xml, replaced by `by`
        const char* by;
        // Gives the path of the setting with positions counted from 1. The sample's <col>-1</col>,
        // for instance, is reported as version[2]/row[1]/col[2].
        const char* problem;  // after "<system>/kx3denv.xml: "
    } cases[] = {
        {"1e999 in a matrix", "<col>1</col>", "<col>1e999</col>",
         "versions/version[1]/row[1]/col[1]: \"1e999\" は数値ではありません。"},
        {"nan in a matrix", "<col>-1</col>", "<col>nan</col>",
         "versions/version[2]/row[1]/col[2]: \"nan\" は数値ではありません。"},
        {"an empty matrix cell", "<col>-1</col>", "<col></col>",
         "versions/version[2]/row[1]/col[2]: \"\" は数値ではありません。"},
        {"1e999 as a translation", "<x>0</x>", "<x>1e999</x>",
         "versions/version[2]/translate/x: \"1e999\" は数値ではありません。"},
        {"a version type of abc", "<version type=\"1\">", "<version type=\"abc\">",
         "versions/version[1]/@type: \"abc\" は整数ではありません。"},
        {"a link field of 1e999", "no=\"5\"", "no=\"1e999\"",
         "kxlinks/kxlink[1]/field/@no: \"1e999\" は整数ではありません。"},
        {"a height of 1e999", "attrname=\"3000\"", "attrname=\"1e999\"",
         "attributes/attribute[@name=\"VertPipeTopHeight\"]/@attrname: \"1e999\" "
         "は整数ではありません。"},
        {"a rack radius of nan", "attrname=\"58.5\"", "attrname=\"nan\"",
         "attributes/attribute[@name=\"cablerackR\"]/@attrname: \"nan\" は数値ではありません。"},
        {"a colour of 1e999", "red=\"20\"", "red=\"1e999\"",
         "colors/color[1]/@red: \"1e999\" は整数ではありません。"},
        {"a file up and out", "filename=\"KX3D/pipe.csv\"", "filename=\"../../../../X\"",
         "files/file[@name=\"pipe\"]/@filename: \"../../../../X\" はフォルダの外を指しています。"},
        {"a folder at an absolute path", "filename=\"KX3D/parts/\"", "filename=\"/etc/\"",
         "files/file[@name=\"parts3ddir\"]/@filename: \"/etc/\" はフォルダの外を指しています。"},
        {"a file on a drive", "filename=\"KX3D/xsl/elements_step1.xsl\"", "filename=\"C:\\x.xsl\"",
         "files/file[@name=\"xsl1st\"]/@filename: \"C:\\x.xsl\" はフォルダの外を指しています。"},
        {"a required element missing", "<center name=\"_KX_CENTER\"/>", "",
         "layer/center: ありません。"},
        {"cut short", "<attributes>[\\s\\S]*", "", "XML として読めません。"},
        {"emptied", "[\\s\\S]*", "", "XML として読めません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The last two patterns use [\s\S] because "." does not match line ends; with it the match
        // runs to the end of the file.
        Edit(c.pattern, c.by);
        Cenv3d env;
        std::wstring problem;
        EXPECT_FALSE(kx3d::ReadEnvFile(Folders(), env, problem));
        // The whole message is compared, so it has to begin with the path of the settings file and
        // may hold nothing beyond the expected text.
        EXPECT_EQ(host::ToUtf8(problem),
                  host::ToUtf8(Folders().system) + "/kx3denv.xml: " + c.problem);
    }
}

TEST_F(EnvTest, ASettingsFileMissingOrAFolderInItsPlaceIsNamed)
{
    // Both cases expect the same message: a folder bearing the file's name counts as a missing
    // file.
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder" : "missing");
        SetUp();
        // The file must go in both cases, as a folder cannot be created while a file has its name.
        fs::remove(m_root / "System" / "kx3denv.xml");
        if (folder)
            fs::create_directory(m_root / "System" / "kx3denv.xml");
        Cenv3d env;
        std::wstring problem;
        EXPECT_FALSE(kx3d::ReadEnvFile(Folders(), env, problem));
        EXPECT_EQ(problem, Folders().system + L"/kx3denv.xml: ファイルがありません。");
    }
}

// A surface value that is no whole number above 0 keeps its default: the builders loop over it.
TEST_F(EnvTest, SurfaceValuesThatAreNoWholeNumberKeepTheirDefaults)
{
    // The values fail in different ways: out of range, not a number, a fraction, plain text, and a
    // whole number below the allowed range.
    for (const char* value : {"1e999", "nan", "2.5", "abc", "-3"}) {
        SCOPED_TRACE(value);
        SetUp();
        Edit("<CircleN value=\"36\"/>", std::string("<CircleN value=\"") + value + "\"/>");
        Cenv3d env;
        std::wstring problem;
        ASSERT_TRUE(kx3d::ReadEnvFile(Folders(), env, problem)) << host::ToUtf8(problem);
        EXPECT_EQ(env.circleN, 32);
        EXPECT_EQ(env.ductDelta, 25);
        // Falling back to the default is no refusal, so the read succeeds and the problem text
        // stays empty.
        EXPECT_TRUE(problem.empty());
    }
}

// Damaged 3D tables: the read is refused naming the table and, where a line is refused, its line;
// a part name leading out of the 3D parts folder is a refused line.
TEST_F(EnvTest, DamagedTablesAreRefusedNamingTheTableAndLine)
{
    struct Case {
        const char* table;
        const char* text;  // nullptr: the file removed
        const char* problem;
    } cases[] = {
        {"pipe.csv", "a.kxx||SBNM|SGP\nb.kxx||SBNM\n",
         "pipe.csv:2: 部品の規則として読めません: \"b.kxx||SBNM\""},
        {"maruDuct.csv", "../../../x.kxx||S016|MARU\n",
         "maruDuct.csv:1: 部品名が3D部品フォルダの外を指しています: \"../../../x.kxx||S016|MARU\""},
        {"kakuDuct.csv", "/etc/x.kxx||S016|KAKU\n",
         "kakuDuct.csv:1: 部品名が3D部品フォルダの外を指しています: \"/etc/x.kxx||S016|KAKU\""},
        {"kakuDuct.csv", "角/kaku_01.kxx||S016|KAKU|x|x\n",
         "kakuDuct.csv:1: 部品の規則として読めません: \"角/kaku_01.kxx||S016|KAKU|x|x\""},
        {"maruDuct.csv", "丸/maru_01.kxx||S016|MARU|S040\n",
         "maruDuct.csv:1: 部品の規則として読めません: \"丸/maru_01.kxx||S016|MARU|S040\""},
        {"kakuDuct.csv", nullptr, "kakuDuct.csv: ファイルを読めません。"},
        {"kakuDuct.csv", "", "kakuDuct.csv: 部品の規則がありません。"},
        {"pipe.csv", "", "pipe.csv: 部品の規則がありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        SetUp();
        const fs::path table = m_root / "System" / "KX3D" / c.table;
        // Removed in every case, so a null text leaves no table at all, while an empty text leaves
        // an empty file; the two give different messages.
        fs::remove(table);
        // Binary mode keeps the line ends just as they are written in the case.
        if (c.text != nullptr)
            std::ofstream(table, std::ios::binary) << c.text;
        Cenv3d env;
        std::wstring problem;
        EXPECT_FALSE(kx3d::ReadEnvFile(Folders(), env, problem));
        EXPECT_EQ(host::ToUtf8(problem), host::ToUtf8(Folders().system) + "/KX3D/" + c.problem);
    }
}

// A rule file whose second line is refused (bad_rule_line.csv) in place of each table file: the
// round and rectangular tables refuse the load, the raceway table keeps the line before it and
// the command line names the table's line.
TEST_F(EnvTest, ABadRuleLine)
{
    struct Case {
        const char* table;
        // Only the raceway table may hold a bad line and still let the settings load.
        bool read;
    } cases[] = {
        {"pipe.csv", false},
        {"maruDuct.csv", false},
        {"kakuDuct.csv", false},
        {"raceway.csv", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        SetUp();
        fs::copy_file(fs::path(KX_TEST_DATA_DIR) / "KX3D" / "bad_rule_line.csv",
                      m_root / "System" / "KX3D" / c.table, fs::copy_options::overwrite_existing);
        Cenv3d env;
        // Cleared for each case, so the warning found below comes from this read.
        host::Transcript::Get().Clear();
        EXPECT_EQ(kx3d::ReadEnvFile(Folders(), env), c.read);
        if (c.read) {
            // The good first line is kept as the only rule, and the refused second line is
            // reported with its number, 2.
            ASSERT_EQ(env.raceway.rules().size(), 1u);
            EXPECT_EQ(env.raceway.rules()[0].name, L"角/kaku_01.kxx");
            EXPECT_NE(host::Transcript::Get().Text().find(L"/KX3D/raceway.csv:2: "),
                      std::wstring::npos)
                << host::ToUtf8(host::Transcript::Get().Text());
        }
    }
}

TEST(PartKindRules, LinesAndMatches)
{
    struct Case {
        // A line is name|kind|key|value, with further key|value pairs after it. The name and the
        // values must not be empty, while the kind may be, and one bar at the end is allowed:
        // "a.kxx|pipe|SBNM|A|S016|MARU|" gives two conditions.
        const wchar_t* line;
        bool taken;
        std::size_t conditions;
    } lines[] = {
        {L"a.kxx||SBNM|A", true, 1},
        {L"a.kxx||SBNM", false, 0},
        {L"|pipe|SBNM|A", false, 0},
        {L"a.kxx|pipe|SBNM|A|S016", false, 0},
        {L"a.kxx|pipe|SBNM|A|x|x", false, 0},
        {L"a.kxx|pipe|SBNM|A|S016|MARU|", true, 2},
        {L"a.kxx||SBNM|", false, 0},
        {L"a.kxx||SBNM|A|S016|MARU", true, 2},
    };
    for (const Case& c : lines) {
        SCOPED_TRACE(host::ToUtf8(c.line));
        // A new table for each line, so its size shows whether that line was added; a refused line
        // leaves it empty.
        kx3d::CfixParts table;
        EXPECT_EQ(table.addLine(c.line), c.taken);
        EXPECT_EQ(table.rules().size(), c.taken ? 1u : 0u);
        if (c.taken)
            EXPECT_EQ(table.rules()[0].conditions.size(), c.conditions);
    }
    kx3d::CfixParts table;
    ASSERT_TRUE(table.addLine(L"a.kxx||SBNM|A"));
    // Has the same condition as the rule before it and differs in name and kind, so the match
    // below shows that the earlier rule wins.
    ASSERT_TRUE(table.addLine(L"b.kxx|pipe|SBNM|A"));
    EXPECT_EQ(table.rules()[0].kind, L"");
    EXPECT_EQ(*table.matchName({{L"SBNM", L"A"}}), L"a.kxx");
    // Values are compared with regard to case, and null is the answer when no rule matches.
    EXPECT_EQ(table.matchName({{L"SBNM", L"a"}}), nullptr);
    // The key counts as well as the value: the right value under another key does not match.
    EXPECT_FALSE(table.matches({{L"S016", L"A"}}));
}

// A rule file grown by repeating its lines (a copy appended to itself, or 50 MB of one line) reads
// as its distinct lines, in file order: a part no rule takes is then answered at once.
TEST(PartKindRules, ARepeatedLineAddsItsRuleOnce)
{
    const fs::path file = fs::path(KX_TEST_OUTPUT_DIR) / "repeated_rules.csv";
    {
        // The inner block closes the stream, so the file is complete on disk before the table
        // loads it.
        std::ofstream out(file, std::ios::binary);
        // Writes 400,000 lines that hold only two different rules; with the last line below, three
        // rules must remain.
        for (int i = 0; i < 200000; ++i)
            out << "a.kxx||SBNM|A\nb.kxx|pipe|SBNM|B\n";
        out << "c.kxx||SBNM|C\n";
    }
    kx3d::CfixParts table;
    ASSERT_TRUE(table.load(host::PathToText(file)));
    ASSERT_EQ(table.rules().size(), 3u);
    EXPECT_EQ(table.rules()[0].name, L"a.kxx");
    EXPECT_EQ(table.rules()[1].name, L"b.kxx");
    EXPECT_EQ(table.rules()[2].name, L"c.kxx");
    // The rule behind all the repeats is still found.
    EXPECT_EQ(*table.matchName({{L"SBNM", L"C"}}), L"c.kxx");
    EXPECT_FALSE(table.matches({{L"SBNM", L"D"}}));
}

// A rule table whose last line has no line end was cut, perhaps at a line end, which leaves a
// sound-looking table without its later rules: it is refused, naming the file and its last line.
TEST(PartKindRules, ATableCutShortIsRefusedWithItsLastLine)
{
    struct Case {
        const char* text;
        bool loads;
    };
    // Both "\n" and "\r\n" count as a line end. The refused texts hold well-formed rules
    // throughout, so only the missing line end gives the cut away.
    const Case cases[] = {
        {"a.kxx||SBNM|A\nb.kxx||S040|B\n", true},
        {"a.kxx||SBNM|A\r\nb.kxx||S040|B\r\n", true},
        {"a.kxx||SBNM|A\nb.kxx||S040|B", false},  // cut after the last rule's last field
        {"a.kxx||SBNM|A", false},                  // cut at the first line's end
    };
    const fs::path file = fs::path(KX_TEST_OUTPUT_DIR) / "cut_rules.csv";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(file, std::ios::binary) << c.text;
        kx3d::CfixParts table;
        std::wstring problem;
        EXPECT_EQ(table.load(host::PathToText(file), &problem), c.loads);
        // The problem text is examined only for a refused table.
        if (c.loads)
            continue;
        EXPECT_NE(problem.find(L"cut_rules.csv:"), std::wstring::npos) << host::ToUtf8(problem);
        EXPECT_NE(problem.find(L"最後の行に行末がありません"), std::wstring::npos);
    }
}

TEST_F(EnvTest, AddPipesExtendsTheRoundRulesWithoutRemovingDuplicates)
{
    // This is the process-wide settings object, not a local one as in the other tests; the fixture
    // resets the process state before and after.
    Cenv3d& env = kx3d::Env();
    ASSERT_TRUE(kx3d::ReadEnvFile(Folders(), env));
    const std::size_t before = env.circular.rules().size();
    EXPECT_FALSE(env.circular.matches({{L"SBNM", L"X"}}));
    EXPECT_TRUE(env.circular.addLine(L"直管/chokkan_01.kxx||SBNM|X"));
    // A repeated line is dropped when a file is loaded, but addLine itself adds it again, hence
    // two more rules than before.
    EXPECT_TRUE(env.circular.addLine(L"直管/chokkan_01.kxx||SBNM|X"));
    EXPECT_EQ(env.circular.rules().size(), before + 2);
    EXPECT_EQ(*env.circular.matchName({{L"SBNM", L"X"}}), L"直管/chokkan_01.kxx");
    // The rules read from the file still match after the additions.
    EXPECT_EQ(*env.circular.matchName({{L"S016", L"MARU"}}), L"直管/maru_01.kxx");
}

// Adds a main.ini that names the folders, because the look-ups take no folder argument and find
// their tables through the process-wide settings.
class SleeveTest : public EnvTest {
protected:
    void SetUp() override
    {
        // Has to come first: it deletes and rebuilds the root folder, so a main.ini written
        // earlier would be lost.
        EnvTest::SetUp();
        const fs::path ini = m_root / "main.ini";
        // The temporary stream closes with the statement, so the file is complete before its path
        // is handed on. The standard parts folder is the root itself, where the base SetUp put the
        // attribute table.
        std::ofstream(ini) << "[環境設定]\nｼｽﾃﾑ=" << (m_root / "System").string()
                           << "\n標準部品=" << m_root.string() << "\n";
        kx3d::Env().settingsFile = host::PathToText(ini);
    }
};

TEST_F(SleeveTest, DuctAndPipeLookUpsByPass)
{
    // The look-ups try their passes from the most exact to the loosest. For ducts, EA with KAKU
    // and the unknown GW99 ends in pass 3 with 50, EA with MARU and GW25 in pass 2 with 40, and EA
    // with MARU and GW99 matches nothing.
    struct Case {
        const char* what;
        bool duct;
        // The pipe look-up takes three keys, so k4 is left empty in its cases.
        std::wstring k1, k2, k3, k4;
        bool found;
        double first;
    } cases[] = {
        {"duct pass 1: the second key contains the text", true, L"SA", L"亜鉛鉄板", L"KAKU", L"GW25", true, 50},
        {"duct pass 3: any KAKU", true, L"EA", L"ステンレス", L"KAKU", L"GW99", true, 50},
        {"duct pass 2: dashes with the insulation", true, L"EA", L"x", L"MARU", L"GW25", true, 40},
        {"duct: six fields never match", true, L"SA", L"亜鉛鉄板", L"HEX", L"GW50", false, 0},
        {"duct: nothing", true, L"EA", L"x", L"MARU", L"GW99", false, 0},
        {"pipe pass 1", false, L"SGP", L"GW20", L"20A", L"", true, 30},
        {"pipe pass 2: a dash kind", false, L"VP", L"GW20", L"20A", L"", true, 40},
        {"pipe pass 3 needs exactly -", false, L"VP", L"GW99", L"20A", L"", true, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // -7 is not among the expected sizes, so finding it afterwards proves that a failed
        // look-up left both results untouched.
        double first = -7, second = -7;
        const bool found = c.duct ? kx3d::FindDuctSleeveSize(c.k1, c.k2, c.k3, c.k4, first, second)
                                  : kx3d::FindPipeSleeveSize(c.k1, c.k2, c.k3, first, second);
        EXPECT_EQ(found, c.found);
        EXPECT_DOUBLE_EQ(first, c.found ? c.first : -7);
        // The second size is 0 in each case that is found, so it needs no column of its own.
        EXPECT_DOUBLE_EQ(second, c.found ? 0 : -7);
    }
    std::wstring parameter = L"kept";
    EXPECT_TRUE(kx3d::FindAttributeParameter(L"S458", L"グラスウール25", parameter));
    EXPECT_EQ(parameter, L"GW25");
    // A failed search keeps the parameter of the one before, so the caller's value is overwritten
    // only on success.
    EXPECT_FALSE(kx3d::FindAttributeParameter(L"S458", L"none", parameter));
    EXPECT_EQ(parameter, L"GW25");
}

TEST_F(SleeveTest, WithoutTheFolderKeyTheAnswerIsFalse)
{
    // The settings still point to this file, which now has its section but no folder keys; the
    // look-up must answer false and leave the size alone.
    std::ofstream(m_root / "main.ini", std::ios::trunc) << "[環境設定]\n";
    double first = -7, second = -7;
    EXPECT_FALSE(kx3d::FindDuctSleeveSize(L"SA", L"亜鉛", L"KAKU", L"GW25", first, second));
    EXPECT_DOUBLE_EQ(first, -7);
}

TEST(SleeveSplitter, QuotedPiecesJoinAndTabsGo)
{
    host::StringList fields;
    // Cut at each bar the text would give four pieces; the two between the quotes are joined
    // again, which makes three. The quotes stay in the field.
    EXPECT_EQ(kx3d::SplitFields(L"a|\"b|c\"|d", L"|", fields), 3);
    EXPECT_EQ(fields, (host::StringList{L"a", L"\"b|c\"", L"d"}));
    // Tabs and the blanks around a field are removed. The same list is used again and then holds
    // only the new fields.
    EXPECT_EQ(kx3d::SplitFields(L" x\t |y ", L"|", fields), 2);
    EXPECT_EQ(fields, (host::StringList{L"x", L"y"}));
    // With an empty separator nothing is cut, and the whole text counts as one field.
    EXPECT_EQ(kx3d::SplitFields(L"a|b", L"", fields), 1);
}

}  // namespace
