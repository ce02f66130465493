// The equipment worksheet of pid.xlsx read in the shipped definitions' columns: rows from the
// start row to the first blank number (the progress window showing each), trimmed numbers and
// untrimmed keys, a cell holding a comma, a missing and an empty sheet, a second read, and Esc
// between rows. LibreOffice, when installed, converts the sheet to CSV to cross-check the rows.
#include "AddIn/KXPid/equipment/equipment_sheet.h"

#include "AddIn/KXPid/definitions/pid_definition.h"
#include "AddIn/KXPid/equipment/progress_window.h"
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/ui/input_queue.h"
#include "host/ui/windows.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using kxpid::PidEquipmentRow;

const fs::path kBook = fs::path(KX_SOURCE_ROOT) / "AddIn" / "KXPid" / "tests" / "data" / "pid.xlsx";

// Reads the test workbook with the definitions parsed from the shipped PIDSW.CSV, so a change to
// the columns, start row or sheet name there also changes what these tests expect.
class EquipmentSheet : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        auto text =
            host::ReadTextFile(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "PID" / "PIDSW.CSV");
        ASSERT_TRUE(text);
        ASSERT_EQ(kxpid::ParsePidDefinitions(text->text, m_definition), 0);
    }
    // Rows are appended to the vector, not replaced. userBreak is asked once for each sheet row
    // read, headings included, and true stops the reading; the tests also use it to look at the
    // state between two rows.
    int Read(std::vector<PidEquipmentRow>& rows, std::function<bool()> userBreak = {})
    {
        return kxpid::ReadEquipmentSheet(host::PathToText(kBook), m_definition, rows, userBreak);
    }
    static std::vector<std::wstring> Numbers(const std::vector<PidEquipmentRow>& rows)
    {
        std::vector<std::wstring> numbers;
        for (const auto& row : rows)
            numbers.push_back(row.equipNo);
        return numbers;
    }
    // The progress line while the window is up; empty without the window.
    static std::wstring ProgressLine()
    {
        const host::WindowHandle window = host::FindTopWindow(L"", L"ＰＩＤ作図ツール");
        return window.IsNull() ? std::wstring()
                               : window.Child(kxpid::progress_ids::kProgressLine).Text();
    }

    // Parsed anew for each test, so a test may change the sheet name without affecting the others.
    kxpid::PidDefinition m_definition;
};

// The numbers of sheet rows 3 to 10, already trimmed. Tests count on their order and on there
// being eight.
const std::vector<std::wstring> kNumbers = {L"P-101", L"P-102", L"P-103", L"P-104",
                                            L"T-105", L"P-106", L"T-107", L"P-108"};

TEST_F(EquipmentSheet, RowsFromTheStartRowToTheFirstBlankNumberAreKept)
{
    std::vector<PidEquipmentRow> rows;
    std::vector<std::wstring> lines;
    // The window exists only during the read, so its line is collected from inside the callback.
    // Returning false lets the reading go on.
    ASSERT_EQ(Read(rows,
                   [&] {
                       lines.push_back(ProgressLine());
                       return false;
                   }),
              0);
    EXPECT_EQ(Numbers(rows), kNumbers);
    // Rows 1 and 2 are headings and give no entry, so ten calls yield eight rows. The blank number
    // that ends the list gets no call of its own.
    ASSERT_EQ(lines.size(), 10u) << "rows 1 to 10 read, the headings too";
    EXPECT_EQ(lines.front(), L"シート名：機器表　1/12 行目");
    EXPECT_EQ(lines.back(), L"シート名：機器表　10/12 行目");
    EXPECT_EQ(ProgressLine(), L"") << "the window is gone";
    const PidEquipmentRow& third = rows[2];
    EXPECT_EQ(third.key1, L"冷温水");
    EXPECT_EQ(third.key2, L" ポンプ ") << "keys keep their blanks";
    EXPECT_EQ(third.key3, L"SUS, 50A") << "a comma in a cell stays in its value";
    EXPECT_EQ(third.classCode, L"P");
    EXPECT_EQ(third.reserved, L"");
    // The same vector is passed again, so 8 rows and 8 more make 16.
    ASSERT_EQ(Read(rows), 0);
    EXPECT_EQ(rows.size(), 16u) << "a second read appends";
}

TEST_F(EquipmentSheet, AMissingSheetShowsNoProgressAndAnEmptySheetHasNoRows)
{
    std::vector<PidEquipmentRow> rows;
    bool asked = false;
    m_definition.sheetName = L"無い";
    // The assignment in the callback is intended: it records that the callback ran and returns
    // true, which would also stop the read. It stays false only if no row is reached.
    EXPECT_EQ(Read(rows, [&] { return asked = true; }), kxpid::kSheetMissing);
    m_definition.sheetName = L"空";
    EXPECT_EQ(Read(rows, [&] { return asked = true; }), kxpid::kSheetEmpty);
    EXPECT_FALSE(asked) << "no row read, no progress";
    // A workbook that cannot be opened has a result of its own, apart from a missing or an empty
    // sheet. None of the three failures adds a row.
    EXPECT_EQ(kxpid::ReadEquipmentSheet(L"C:\\none.xlsx", m_definition, rows, {}),
              kxpid::kSheetUnreadable);
    EXPECT_TRUE(rows.empty());
}

TEST_F(EquipmentSheet, EscBetweenRowsKeepsTheRowsReadAndSaysSo)
{
    std::vector<PidEquipmentRow> rows;
    int row = 0;
    // The fifth call belongs to sheet row 5, which is stored before the callback is asked. Rows 3,
    // 4 and 5 are therefore kept, which are P-101 to P-103. The result is the same as for an
    // unreadable book, so a caller must not take it to mean that no rows came.
    EXPECT_EQ(Read(rows, [&] { return ++row == 5; }), kxpid::kSheetUnreadable);
    EXPECT_EQ(Numbers(rows), (std::vector<std::wstring>{L"P-101", L"P-102", L"P-103"}));
    EXPECT_NE(Printed().find("キャンセル"), std::string::npos);
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              L"Ｅｘｃｅｌデータ読込み処理を中止しました。　");
    // The user's Esc itself, taken from the input queue after the first row.
    rows.clear();
    // PidReadEquipmentSheet has no definition parameter and takes the one in PidState, so it must
    // be set there first; the reset at the end removes it again.
    kxpid::PidState::Get().definition = m_definition;
    // The key waits in the queue before the read begins and is taken after sheet row 1. That is a
    // heading above the start row, so no rows are kept this time.
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(kxpid::PidReadEquipmentSheet(host::PathToText(kBook), rows), kxpid::kSheetUnreadable);
    EXPECT_TRUE(rows.empty());
    kxpid::PidState::Reset();
}

// Fields of one CSV line as LibreOffice writes them (quoted fields may hold commas).
std::vector<std::wstring> CsvFields(const std::wstring& line)
{
    // Starts with one field and adds one at each comma outside quotes, so an empty line gives a
    // single empty field and a closing comma gives an empty last one.
    std::vector<std::wstring> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const wchar_t c = line[i];
        // Inside quotes a doubled quote stands for one character, and the second is skipped so
        // that it does not end the field: "a""b" gives a"b. This test must come before the one
        // that toggles quoted.
        if (c == L'"' && quoted && i + 1 < line.size() && line[i + 1] == L'"') {
            fields.back() += L'"';
            ++i;
        } else if (c == L'"') {
            quoted = !quoted;
        } else if (c == L',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// A file URL of the path, its bytes outside the unreserved set percent-encoded (the test folder
// holds a blank and Japanese letters, which LibreOffice refuses in a plain URL).
std::string FileUrl(const fs::path& path)
{
    std::string url = "file://";
    // Taken as unsigned char because isalnum needs a value that is not negative, and because a
    // byte such as E3 must print as two hex digits.
    for (const unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the closing zero; a blank becomes %20.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            url += escaped;
        }
    }
    return url;
}

TEST_F(EquipmentSheet, LibreOfficeReadsTheSameRows)
{
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) {
        std::printf("note: soffice (LibreOffice) is not installed; the cross-check is skipped\n");
        GTEST_SKIP();
    }
    const fs::path out = Folder() / "csv";
    fs::create_directories(out);
    // LibreOffice gets a profile inside the test folder, so the conversion does not touch or
    // depend on the user's own. The paths stand in single quotes because the folder name may hold
    // blanks.
    const std::string command =
        "soffice --headless '-env:UserInstallation=" + FileUrl(Folder() / "lo") + "'" +
        " --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76' --outdir '" + out.string() +
        "' '" + kBook.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto text = host::ReadTextFile(out / "pid.csv");
    ASSERT_TRUE(text);
    std::vector<PidEquipmentRow> rows;
    ASSERT_EQ(Read(rows), 0);
    std::wistringstream lines(text->text);
    std::wstring line;
    // r is the sheet row, counted from 1, and one text line is taken as one sheet row. This holds
    // only while no cell in these rows contains a line break.
    for (int r = 1; std::getline(lines, line) && r <= 10; ++r) {
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        if (r < 3)
            continue;
        SCOPED_TRACE(r);
        std::vector<std::wstring> fields = CsvFields(line);
        // A line with fewer columns is filled up with empty fields, so that index 5 can be read.
        fields.resize(6);
        // Data begins at sheet row 3, so row 3 is rows[0] and row 10 is rows[7], the last of the
        // eight.
        const PidEquipmentRow& row = rows[static_cast<std::size_t>(r - 3)];
        EXPECT_EQ(row.key1, fields[0]);
        // Only the number is trimmed on the CSV side, as the reader trims only that; the keys must
        // agree with their blanks.
        EXPECT_EQ(row.equipNo, host::Trim(fields[1], L" "));
        EXPECT_EQ(row.key2, fields[2]);
        EXPECT_EQ(row.key3, fields[3]);
        EXPECT_EQ(row.classCode, fields[5]);
    }
}

}  // namespace
