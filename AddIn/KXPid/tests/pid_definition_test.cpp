// The P&ID definitions: PIDSW.CSV's lines classified (key captions and columns, the start row, the
// sheet name, kinds and comments, later lines winning), and the loader beside the real Tarvo.arx
// on copies of the shipped files, its checks in their order with their messages.
#include "AddIn/KXPid/definitions/pid_definition.h"

#include "AddIn/shared/tests/frame_fixture.h"

#include <functional>

namespace {

namespace fs = std::filesystem;
using kxpid::PidDefinition;

// The shipped definitions with the lines given in place of the key lines.
std::wstring Definitions(const std::wstring& lines)
{
    // Supplies the equipment number and class code lines, which a valid file needs, so that a case
    // has to give only the lines it is about.
    return L"機器番号,番号,B\r\n機器大分類コード,分類,F\r\n" + lines + L"\r\n";
}
// The three complete key lines. There is no line end after the last, so a case that adds a line
// begins it with its own.
const std::wstring kKeys = L"キー１,系統,A\r\nキー２,区分,C\r\nキー３,形式,D";

TEST(PidDefinitions, LinesAreClassifiedIntoTheRecord)
{
    // Each case pairs the result with a check of the record. The check runs for failing texts too,
    // since the parser leaves what it has read in the record.
    struct Case {
        const char* what;
        std::wstring text;
        int result;
        std::function<void(const PidDefinition&)> check;
    };
    // The case of the key line without a second comma is followed by a complete line for the same
    // key and still gives -1: a later line replaces the values but does not undo the error.
    const Case cases[] = {
        {"a key without a caption takes its name as caption",
         Definitions(L"キー１,系統,A\r\nキー２,,C\r\nキー３,形式,D"), 0,
         [](const PidDefinition& d) {
             // An empty caption is not an error: the column after it is still read, and the key's
             // own name from the front of the line takes the caption's place.
             EXPECT_EQ(d.key2Caption, L"キー２");
             EXPECT_EQ(d.key2Column, L"C");
         }},
        {"a key line without a second comma", Definitions(L"キー１,系統\r\n" + kKeys), -1,
         [](const PidDefinition& d) { EXPECT_EQ(d.key1Caption, L"系統"); }},
        {"blanks round the column letters go, round a caption they stay",
         L"  機器番号 ,番号,  B \r\n機器大分類コード,分類,F\r\nキー１, 系統 ,A\r\nキー２,区分,C\r\n"
         L"キー３,形式,D",
         0,
         [](const PidDefinition& d) {
             // The name at the front of the line is trimmed as well, or "  機器番号 " would not be
             // recognised and the column would stay empty.
             EXPECT_EQ(d.equipNoColumn, L"B");
             EXPECT_EQ(d.key1Caption, L" 系統 ");
         }},
        {"the start row 12", Definitions(kKeys + L"\r\n取得開始行,12"), 0,
         [](const PidDefinition& d) { EXPECT_EQ(d.startRow, 12); }},
        {"the start row 0 becomes 1", Definitions(kKeys + L"\r\n取得開始行,0"), 0,
         [](const PidDefinition& d) { EXPECT_EQ(d.startRow, 1); }},
        {"a start row of text becomes 1", Definitions(kKeys + L"\r\n取得開始行,先頭"), 0,
         [](const PidDefinition& d) { EXPECT_EQ(d.startRow, 1); }},
        {"no start row stays 0, no sheet name stays empty", Definitions(kKeys), 0,
         [](const PidDefinition& d) {
             // An absent line differs from an unusable one: without the line the start row stays
             // 0, while a line holding 0 or text gives 1. The sheet name follows the same pattern,
             // empty without its line and sheet1 when the line has no value.
             EXPECT_EQ(d.startRow, 0);
             EXPECT_EQ(d.sheetName, L"");
         }},
        {"an empty sheet name is sheet1", Definitions(kKeys + L"\r\nシート名,"), 0,
         [](const PidDefinition& d) { EXPECT_EQ(d.sheetName, L"sheet1"); }},
        {"kinds: a word, a blank-led #, blanks only; a # line is a comment",
         Definitions(kKeys + L"\r\nポンプ\r\n  #x\r\n   \r\n#x\r\n\r\nタンク"), 0,
         [](const PidDefinition& d) {
             // Of the six lines added, four become kinds. The # counts as a comment mark only as
             // the first character, and a line is dropped as empty only when it has no characters
             // at all, so three blanks are a kind.
             EXPECT_EQ(d.kinds, (std::vector<std::wstring>{L"ポンプ", L"  #x", L"   ", L"タンク"}));
         }},
        {"the second of two equipment-number lines wins",
         Definitions(kKeys + L"\r\n機器番号,番号,G"), 0,
         [](const PidDefinition& d) { EXPECT_EQ(d.equipNoColumn, L"G"); }},
        {"an escaped character and LF line ends",
         L"機器番号,番号,B\n機器大分類コード,分類,F\nキー１,\\U+2460系統,A\nキー２,区分,C\nキー３,"
         L"形式,D",
         0, [](const PidDefinition& d) { EXPECT_EQ(d.key1Caption, L"\u2460系統"); }},
        {"a missing class-code column", L"機器番号,番号,B\r\n" + kKeys, -1,
         [](const PidDefinition& d) { EXPECT_EQ(d.classCodeColumn, L""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PidDefinition definition;
        // A kind planted beforehand shows that parsing clears the old list; the kinds case
        // compares the whole list and would find it.
        definition.kinds = {L"stale"};
        EXPECT_EQ(kxpid::ParsePidDefinitions(c.text, definition), c.result);
        c.check(definition);
    }
}

// Works on copies of the shipped files in the test folder, so the tests can delete, rename and
// overwrite them freely.
class PidLoad : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // PidState is shared by the whole process, so it is reset both before and after each test;
        // otherwise paths and definitions from one load would be seen by the next.
        kxpid::PidState::Reset();
        fs::create_directories(PidFolder());
        for (const auto& entry :
             fs::directory_iterator(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "PID"))
            fs::copy_file(entry.path(), PidFolder() / entry.path().filename());
    }
    void TearDown() override
    {
        kxpid::PidState::Reset();
        FrameFixture::TearDown();
    }
    // The place on disk that the program sees as C:\kx\System\PID, which is the folder named in
    // the expected paths and messages.
    fs::path PidFolder() const { return Folder() / "drive-c" / "kx" / "System" / "PID"; }
    // Loads into the definition held by PidState, since the load also stores the workbook path and
    // the symbol block name there and the tests look at them together.
    int Load(std::wstring& csvPath)
    {
        PidDefinition& definition = kxpid::PidState::Get().definition;
        return kxpid::PidLoadDefinitions(definition, csvPath);
    }
};

TEST_F(PidLoad, TheShippedDefinitionsLoadWithTheirWorkbookPath)
{
    LoadTarvo();
    // The workbook path comes from the INI file and not from PIDSW.CSV, so it has to be written
    // before the load.
    ASSERT_TRUE(host::WriteProfileString(PidFolder() / "PIDSW.INI", L"PID", L"EXCEL",
                                         L"C:\\kx\\機器表.xlsx"));
    std::wstring csvPath;
    ASSERT_EQ(Load(csvPath), 0);
    const auto& state = kxpid::PidState::Get();
    EXPECT_EQ(csvPath, L"C:\\kx\\System\\PID\\PIDSW.CSV");
    EXPECT_EQ(state.excelPath, L"C:\\kx\\機器表.xlsx");
    EXPECT_EQ(state.symbolBlockName, L"PIDSYM_SW");
    EXPECT_EQ(state.definition.key1Caption, L"系統");
    EXPECT_EQ(state.definition.sheetName, L"機器表");
    EXPECT_EQ(state.definition.startRow, 3);
    EXPECT_EQ(state.definition.kinds.size(), 4u);
}

// Each step puts right the fault just reported and so reaches the next check: -3, -4, -5, -2, then
// -1. The steps build on one another and cannot be reordered.
TEST_F(PidLoad, TheChecksRunInTheirOrderWithTheirMessages)
{
    std::wstring csvPath;
    EXPECT_EQ(Load(csvPath), -3) << "without Tarvo.arx";
    EXPECT_EQ(kxpid::PidDefinitionMessage(-3, csvPath), L"システムパスを取得できませんでした。　");
    LoadTarvo();
    // Both files are removed at once to show which is checked first. PIDSW.CSV stays away through
    // the following steps and is reported only when the other checks pass.
    fs::remove(PidFolder() / "PIDSW.CSV");
    fs::remove(PidFolder() / "PIDSYMATTR.CSV");
    EXPECT_EQ(Load(csvPath), -4) << "reported before the missing PIDSW.CSV";
    EXPECT_EQ(kxpid::PidDefinitionMessage(-4, csvPath),
              L"機器属性定義ファイル（C:\\kx\\System\\PID\\PIDSYMATTR.CSV）がありません。　");
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "PID" / "PIDSYMATTR.CSV",
                  PidFolder() / "PIDSYMATTR.CSV");
    // Under another extension the drawing counts as missing. The file here is a .dxf, while the
    // message names PIDSYMBOL.DWG.
    fs::rename(PidFolder() / "PIDSYMBOL.dxf", PidFolder() / "PIDSYMBOL.txt");
    EXPECT_EQ(Load(csvPath), -5);
    EXPECT_EQ(kxpid::PidDefinitionMessage(-5, csvPath),
              L"機器シンボルファイル（C:\\kx\\System\\PID\\PIDSYMBOL.DWG）がありません。　");
    fs::rename(PidFolder() / "PIDSYMBOL.txt", PidFolder() / "PIDSYMBOL.dxf");
    // A mark to show that a failed read of PIDSW.CSV returns before the record is touched.
    kxpid::PidState::Get().definition.sheetName = L"kept";
    EXPECT_EQ(Load(csvPath), -2);
    EXPECT_EQ(kxpid::PidState::Get().definition.sheetName, L"kept") << "the record as it was";
    EXPECT_EQ(
        kxpid::PidDefinitionMessage(-2, csvPath),
        L"ＰＩＤ作図ツール用定義ファイル（C:\\kx\\System\\PID\\PIDSW.CSV）を読み込めません。　");
    // This file can be read but has only the equipment number line. The keys and the class code
    // are missing, so the result changes from -2, not readable, to -1, wrong content.
    ASSERT_EQ(host::WriteTextFile(PidFolder() / "PIDSW.CSV", L"機器番号,番号,B\r\n",
                                  host::TextEncoding::Cp932),
              host::Status::Ok);
    EXPECT_EQ(Load(csvPath), -1);
    EXPECT_EQ(kxpid::PidDefinitionMessage(-1, csvPath),
              L"ＰＩＤ作図ツール用定義ファイル（C:\\kx\\System\\PID\\PIDSW.CSV）の項目定義に間違い"
              L"があります。　");
}

}  // namespace
