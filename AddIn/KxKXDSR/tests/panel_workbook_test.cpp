// The control-panel list read from its workbook: the definition file's rules, the cells of a row
// in four- and five-field mode, the rows of panels.xlsx against LibreOffice's own CSV export of
// the same sheet, and the list window's データ読込み with each of its messages.
#include "AddIn/KxKXDSR/workbook/panel_workbook.h"

#include "AddIn/KxKXDSR/ui/link_dialog.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace kxdsr {
namespace {

namespace fs = std::filesystem;
namespace ids = link_ids;

const wchar_t kDefinition[] =
    L"# 定義\r\n取得開始行,3\r\nシート名,一覧\r\n負荷記号,B\r\n負荷名称,C\r\n"
    L"容量,D\r\n配線(仕様),E\r\n配管材,F\r\n";

fs::path Panels()
{
    return fs::path(kx::testing::TestPath("KX_TEST_DATA_DIR")) / "panels.xlsx";
}

fs::path CaseFolder()
{
    const fs::path folder = fs::path(kx::testing::TestPath("KX_TEST_OUTPUT_DIR")) /
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(PanelDefinition, IsValidWithStartRowSheetAndAColumn)
{
    struct Case {
        const char* sentence;
        const wchar_t* text;
        bool valid;
    };
    const Case cases[] = {
        {"the whole definition", kDefinition, true},
        {"no シート名 line", L"取得開始行,3\n負荷記号,B\n", false},
        {"a commented シート名 line", L"取得開始行,3\n#シート名,一覧\n負荷記号,B\n", false},
        {"no column", L"取得開始行,3\nシート名,一覧\n", false},
        {"a line without a comma and another key", L"取得開始行,3\nシート名 一覧\n色,B\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        EXPECT_EQ(IsValid(ParsePanelDefinition(c.text)), c.valid);
    }
    const PanelDefinition d =
        ParsePanelDefinition(L"シート名, 旧 \r\nシート名 , 一覧\r\n配管材,*\r\n負荷記号,B\r\n");
    EXPECT_EQ(d.sheet, L"一覧");                           // the last line counts, trimmed
    EXPECT_EQ(d.columns, (host::StringList{L"*", L"B"}));  // in the lines' order
}

TEST(PanelRowCells, JoinTheConduitToTheWiringOrRepeatTheLastValueInTheFifthCell)
{
    const host::StringList values = {L"M-1", L"ポンプ", L"3.7", L"CV5.5-3C", L"(E25)"};
    EXPECT_EQ(CellsOfRow(values, false),
              (host::StringList{L"M-1", L"ポンプ", L"3.7", L"CV5.5-3C(E25)"}));
    const host::StringList four(values.begin(), values.begin() + 4);
    EXPECT_EQ(CellsOfRow(four, true),
              (host::StringList{L"M-1", L"ポンプ", L"3.7", L"CV5.5-3C", L"CV5.5-3C"}));
    EXPECT_EQ(CellsOfRow({L"a,b", L"c"}, false), (host::StringList{L"a,b", L"c", L"c", L"c"}));
    EXPECT_EQ(CellsOfRow({}, false), (host::StringList{L"", L"", L"", L""}));
}

// The cells of one CSV line as LibreOffice writes them: quoted fields with doubled quotes.
host::StringList CsvCells(const std::wstring& line)
{
    host::StringList cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const wchar_t c = line[i];
        if (quoted && c == L'"' && i + 1 < line.size() && line[i + 1] == L'"') {
            cells.back() += L'"';
            ++i;
        } else if (c == L'"') {
            quoted = !quoted;
        } else if (c == L',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

TEST(PanelWorkbook, ReadsEachCellOnItsOwnAsLibreOfficeShowsTheSheet)
{
    PanelDefinition definition = ParsePanelDefinition(kDefinition);
    std::vector<host::StringList> rows;
    ASSERT_EQ(ReadPanelRows(host::PathToText(Panels()), definition, rows), WorkbookFailure::None);
    ASSERT_EQ(rows.size(), 5u);  // sheet rows 3 to 7, the empty row 5 among them
    EXPECT_EQ(rows[0], (host::StringList{L"M-1", L"ポンプ", L"3.7", L"CV5.5-3C(E25)"}));
    EXPECT_EQ(rows[2], (host::StringList{L"", L"", L"", L""}));
    EXPECT_EQ(rows[3][1], L"送風機,排気");  // a comma stays inside its cell
    EXPECT_EQ(rows[3][2], L"1.5");

    if (std::system("command -v soffice > /dev/null 2>&1") != 0) {
        if (std::getenv("CI") != nullptr)
            FAIL() << "soffice (libreoffice-calc-nogui) is missing on CI";
        GTEST_SKIP() << "soffice is not installed (./kx setup installs libreoffice-calc-nogui)";
    }
    const fs::path folder = CaseFolder();
    const std::string command = "cd '" + folder.string() + "' && HOME='" + folder.string() +
                                "' soffice --headless --convert-to csv:\"Text - txt - csv "
                                "(StarCalc)\":44,34,76 --outdir . '" +
                                Panels().string() + "' > soffice.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (folder / "soffice.log");
    auto csv = host::ReadTextFile(folder / "panels.csv");
    ASSERT_TRUE(csv) << "LibreOffice wrote no panels.csv";
    host::StringList lines = host::Split(csv->text, L"\n");
    std::vector<host::StringList> exported;
    for (std::size_t i = 2; i < lines.size(); ++i) {  // from sheet row 3
        const std::wstring line = host::TrimRight(lines[i], L"\r");
        if (line.empty() && i + 1 == lines.size())
            break;
        host::StringList cells = CsvCells(line);
        cells.resize(6);
        exported.push_back(CellsOfRow({cells[1], cells[2], cells[3], cells[4], cells[5]}, false));
    }
    EXPECT_EQ(rows, exported);
}

class ReadBookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
        m_folder = CaseFolder();
        fs::create_directories(m_folder / "Custom");
    }
    void TearDown() override
    {
        if (m_dialog && m_dialog->Handle().Exists())
            (void)m_dialog->Handle().Destroy();
        host::InputQueue::Get().Clear();
    }
    void WriteDefinition(const std::wstring& text)
    {
        ASSERT_EQ(host::WriteTextFile(m_folder / "Custom" / "制御盤一覧表.csv", text,
                                      host::TextEncoding::Cp932),
                  host::Status::Ok);
    }
    cKXDSR_LinkDlg& Open(bool systemFolder = true)
    {
        const std::wstring folder = systemFolder ? host::PathToText(m_folder) : L"";
        m_dialog = std::make_unique<cKXDSR_LinkDlg>(
            nullptr, ListSettings{[] { return std::wstring(); }, [] { return std::wstring(); },
                                  [folder] { return folder; }});
        EXPECT_TRUE(m_dialog->CreateModeless());
        m_dialog->SetCell(0, 0, L"OLD");
        return *m_dialog;
    }
    // データ読込み answered Yes, then the file dialog with path (null: nothing queued).
    void ReadBook(const fs::path* path)
    {
        host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdYes});
        if (path != nullptr)
            host::InputQueue::Get().Push(host::FileDialogAnswer{{host::PathToText(*path)}});
        host::Transcript::Get().Clear();
        ASSERT_TRUE(m_dialog->ApplyAction(host::UiAction{
            .windowId = ids::kResource, .controlId = ids::kReadBook, .verb = host::UiVerb::Click}));
    }
    host::StringList Boxes() const
    {
        host::StringList texts;
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    fs::path m_folder;
    std::unique_ptr<cKXDSR_LinkDlg> m_dialog;
};

TEST_F(ReadBookTest, FillsTheListFromTheWorkbookAndEnablesTheButtons)
{
    WriteDefinition(kDefinition);
    cKXDSR_LinkDlg& dialog = Open();
    const fs::path panels = Panels();
    ReadBook(&panels);
    EXPECT_EQ(Boxes().size(), 1u);  // the question only
    ASSERT_EQ(dialog.List().Count(), 5);
    EXPECT_EQ(dialog.List().ItemText(0, 3), L"CV5.5-3C(E25)");
    EXPECT_TRUE(dialog.Item(ids::kAutoSet).IsEnabled());
    const std::wstring filter = kPanelBookFilter;
    EXPECT_EQ(filter.rfind(L"Excel Files (*.xls)|*.xls|", 0), 0u);
    EXPECT_NE(filter.find(L"|*.xlsx|"), std::wstring::npos);
}

TEST_F(ReadBookTest, SaysWhatFailedAndKeepsTheList)
{
    struct Case {
        const char* sentence;
        const wchar_t* definition;  // null: no file
        bool systemFolder;
        bool book;  // the fixture workbook, else a missing file
        host::StringList messages;
    };
    const wchar_t* wrongSheet = L"取得開始行,3\r\nシート名,無い\r\n負荷記号,B\r\n";
    const Case cases[] = {
        {"no definition file",
         nullptr,
         true,
         true,
         {L"定義ファイルを読み込めません。", L"定義ファイルが無効です。"}},
        {"no system folder",
         kDefinition,
         false,
         true,
         {L"定義ファイルを読み込めません。", L"定義ファイルが無効です。"}},
        {"a definition without a sheet",
         L"取得開始行,3\r\n負荷記号,B\r\n",
         true,
         true,
         {L"定義ファイルが無効です。"}},
        {"a book that does not open", kDefinition, true, false, {L"ファイルを読み込めません。"}},
        {"a sheet the book lacks", wrongSheet, true, true, {L"シート名が無効です。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        fs::remove(m_folder / "Custom" / "制御盤一覧表.csv");
        if (c.definition != nullptr)
            WriteDefinition(c.definition);
        cKXDSR_LinkDlg& dialog = Open(c.systemFolder);
        const fs::path book = c.book ? Panels() : m_folder / "missing.xlsx";
        ReadBook(&book);
        host::StringList boxes = Boxes();
        ASSERT_FALSE(boxes.empty());
        boxes.erase(boxes.begin());  // the question
        EXPECT_EQ(boxes, c.messages);
        ASSERT_EQ(dialog.List().Count(), 1);
        EXPECT_EQ(dialog.List().ItemText(0, 0), L"OLD");
        host::InputQueue::Get().Clear();
        (void)dialog.Handle().Destroy();
    }
}

}  // namespace
}  // namespace kxdsr
