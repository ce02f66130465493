// The table-file reader: line rules, fields and columns, escapes, encodings and the exports' codes.
#include "kxcomn/data/tables.h"

#include "kxcomn/data/process_state.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using host::StringList;

fs::path DataFile(const char* name)
{
    return fs::path(KX_TEST_DATA_DIR) / name;
}

// A fresh folder for one test's files.
fs::path OutputFolder(const std::string& test)
{
    const auto dir = fs::path(KX_TEST_OUTPUT_DIR) / "tables" / test;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::wstring PathText(const fs::path& path)
{
    return host::PathToText(path);
}

std::vector<StringList> Parse(std::wstring_view text, const wchar_t* columns = nullptr,
                              int skip = 0, kxcomn::TableRules rules = {})
{
    return kxcomn::ParseTable(text, skip, kxcomn::ColumnSelection(columns), L'|', rules);
}

TEST(ParseTable, AppliesTheLineRules)
{
    struct Case {
        const char* what;
        std::wstring_view text;
        int skip;
        std::vector<StringList> rows;
    };
    const Case cases[] = {
        {"skipped lines count empty ones", L"h1\n\nh3\na\nb", 3, {{L"a"}, {L"b"}}},
        {"a lower-case end line stops", L"a\nb\nend\nc", 0, {{L"a"}, {L"b"}}},
        {"an END line with a blank is data", L"a\nEND \nc", 0, {{L"a"}, {L"END"}, {L"c"}}},
        {"an end line cannot be skipped into", L"End\na", 1, {{L"a"}}},
        {"blank lines are ignored", L"a\n   \n\nb", 0, {{L"a"}, {L"b"}}},
        {"comments are ignored, indented ones are data", L"#x|y\n #z\na", 0, {{L" #z"}, {L"a"}}},
        {"CR LF ends a line as LF does", L"a|b \r\nc\r\n", 0, {{L"a", L"b"}, {L"c"}}},
        {"only blanks are trimmed, not tabs", L"a\t \n", 0, {{L"a\t"}}},
        {"a last line without its line end", L"a\nb", 0, {{L"a"}, {L"b"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Parse(c.text, nullptr, c.skip), c.rows);
    }
}

TEST(ParseTable, CutsFieldsAndSelectsColumns)
{
    struct Case {
        const wchar_t* line;
        const wchar_t* columns;
        StringList fields;
    };
    const Case cases[] = {
        {L"a|b|", nullptr, {L"a", L"b", L""}},
        {L"a|b|", L"2", {L"b"}},
        {L"a|b|", L"9", {}},  // still a row, with no field
        {L"a||c", nullptr, {L"a", L"", L"c"}},
        {L"a  |b |  c", nullptr, {L"a", L"b", L"  c"}},
        {L"a|b|c", L"3,1", {L"a", L"c"}},     // the line's order, not the list's
        {L"a|b|c", L" 2x, 3", {L"b", L"c"}},  // items read leniently
        {L"a|b|c", L"", {}},                  // an empty list names field 0 only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.line) + " columns " +
                     (c.columns ? host::ToUtf8(c.columns) : "all"));
        EXPECT_EQ(Parse(c.line, c.columns), std::vector<StringList>{c.fields});
    }
}

TEST(DecodeTableEscapes, TurnsUnicodeEscapesIntoCharacters)
{
    struct Case {
        std::wstring_view in;
        std::wstring_view out;
    };
    const Case cases[] = {
        {L"\\U+30A2x", L"アx"},
        {L"\\u+00e9", L"é"},
        {L"\\U+D83D\\U+DE00", L"\U0001F600"},  // a surrogate pair is one character
        {L"\\U+D83Dz", L"\uFFFDz"},            // half a pair is none
        {L"\\U+12G4", L"\\U+12G4"},            // not four hex digits
        {L"\\U+12", L"\\U+12"},
        {L"C:\\data\\x", L"C:\\data\\x"},  // other backslashes stay
        {L"\\\\U+0041", L"\\A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.in));
        EXPECT_EQ(kxcomn::DecodeTableEscapes(c.in), c.out);
    }
}

TEST(ParseTable, DecodesEscapesBeforeTheLineRules)
{
    // An escaped separator cuts, an escaped END ends.
    EXPECT_EQ(Parse(L"a\\U+007Cb\n\\U+0045ND\nc"), (std::vector<StringList>{{L"a", L"b"}}));
}

TEST(ParseTable, AttributeDataRulesReadEveryLine)
{
    const kxcomn::TableRules everyLine{false, false};
    EXPECT_EQ(Parse(L"#a|b\n #c\nEND\n\nd", nullptr, 0, everyLine),
              (std::vector<StringList>{{L"#a", L"b"}, {L" #c"}, {L"END"}, {L"d"}}));
}

// The fixtures hold the same table in CP932 with CR LF and in UTF-8 with LF.
const std::vector<StringList> kFixtureRows = {
    {L"機器A", L"配管", L"100"},
    {L"ﾀﾞｸﾄ", L"①", L"末尾", L""},
    {L" #空白付き", L"データ"},
};

TEST(KxComn_ReadConfigFile, ReadsCp932AndUtf8Tables)
{
    for (const char* name : {"parts_table_cp932.txt", "parts_table_utf8.txt"}) {
        SCOPED_TRACE(name);
        std::vector<StringList*> rows;
        ASSERT_EQ(
            KxComn_ReadConfigFile(PathText(DataFile(name)).c_str(), rows, 1, nullptr, L"|", 0), 0);
        std::vector<StringList> read;
        for (const auto* row : rows)
            read.push_back(*row);
        EXPECT_EQ(read, kFixtureRows);
        KxComn_RemoveAllFree(rows);
        EXPECT_TRUE(rows.empty());
    }
}

TEST(KxComn_ReadConfigFile, FlatFormJoinsTheRows)
{
    StringList fields{L"old"};
    ASSERT_EQ(KxComn_ReadConfigFile(PathText(DataFile("parts_table_cp932.txt")).c_str(), fields, 1,
                                    L"1,3", L"|x", 0),
              0);
    EXPECT_EQ(fields, (StringList{L"機器A", L"100", L"ﾀﾞｸﾄ", L"末尾", L" #空白付き"}));
}

// A table that is there and does not read is said once with its name, however often it is
// asked for; a missing one is the caller's to tell.
TEST(KxComn_ReadConfigFile, ATableThatIsThereAndDoesNotReadIsNamedOnce)
{
    const auto dir = OutputFolder("unreadable");
    fs::create_directories(dir / "folder.csv");
    std::ofstream(dir / "bytes.csv", std::ios::binary) << "a|b\n\x80\xa0\xfd\xff|c\n";
    struct Case {
        const char* name;
        const wchar_t* said;  // after the name; null: nothing
    };
    for (const Case c : {Case{"folder.csv", L": is a folder"}, {"bytes.csv", L": byte "},
                         {"missing.csv", nullptr}}) {
        SCOPED_TRACE(c.name);
        host::Transcript::Get().Clear();
        const std::wstring path = PathText(dir / c.name);
        std::vector<StringList*> rows;
        StringList fields;
        EXPECT_EQ(KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, L"|", 0), -1);
        EXPECT_EQ(KxComn_ReadConfigFile(path.c_str(), fields, 0, nullptr, L"|", 0), -1);
        std::vector<std::wstring> said;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(host::FromUtf8(c.name)) != std::wstring::npos)
                said.push_back(line);
        if (c.said == nullptr) {
            EXPECT_TRUE(said.empty());
            continue;
        }
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(host::FromUtf8(c.name) + c.said), std::wstring::npos)
            << host::ToUtf8(said[0]);
    }
}

// A table is parsed once while its file is unchanged, however often and by whichever reader it
// is read, and again when the file changes or the kept tables are forgotten.
TEST(ReadSharedTable, ParsesATableOnceWhileItsFileIsUnchanged)
{
    const auto dir = OutputFolder("shared");
    const fs::path file = dir / "t.csv";
    // Stamped in the past: a file just written is read again at every call, for its time could
    // still change within the same stamp.
    const auto write = [&](const wchar_t* text) {
        ASSERT_EQ(host::WriteTextFile(file, text, host::TextEncoding::Cp932), host::Status::Ok);
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    };
    write(L"a|1\nb|2\n");
    kxcomn::ClearTableCache();
    const std::size_t before = kxcomn::TableParseCount();
    const auto first = kxcomn::ReadSharedTable(PathText(file), 0, L'|');
    ASSERT_TRUE(first);
    const auto again = kxcomn::ReadSharedTable(PathText(file), 0, L'|');
    ASSERT_TRUE(again);
    EXPECT_EQ(first->get(), again->get()) << "the same rows, not a copy";
    std::vector<StringList*> rows;
    ASSERT_EQ(KxComn_ReadConfigFile(PathText(file).c_str(), rows, 0, L"2", L"|", 0), 0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(*rows[1], (StringList{L"2"})) << "the columns picked from the kept rows";
    KxComn_RemoveAllFree(rows);
    EXPECT_EQ(kxcomn::TableParseCount(), before + 1);
    ASSERT_EQ((**first).size(), 2u);
    EXPECT_EQ((**first)[1].line, 2);
    EXPECT_EQ((**first)[1].fields, (StringList{L"b", L"2"}));

    // Other line rules are another parse.
    ASSERT_TRUE(kxcomn::ReadSharedTable(PathText(file), 1, L'|'));
    EXPECT_EQ(kxcomn::TableParseCount(), before + 2);

    write(L"a|1\nb|2\nc|3\n");
    const auto changed = kxcomn::ReadSharedTable(PathText(file), 0, L'|');
    ASSERT_TRUE(changed);
    EXPECT_EQ((**changed).size(), 3u);
    EXPECT_EQ((**first).size(), 2u) << "a holder keeps the rows it has";
    EXPECT_EQ(kxcomn::TableParseCount(), before + 3);

    kxcomn::ClearTableCache();
    ASSERT_TRUE(kxcomn::ReadSharedTable(PathText(file), 0, L'|'));
    EXPECT_EQ(kxcomn::TableParseCount(), before + 4);
    kxcomn::ResetProcessState();
    ASSERT_TRUE(kxcomn::ReadSharedTable(PathText(file), 0, L'|'));
    EXPECT_EQ(kxcomn::TableParseCount(), before + 5) << "the process reset forgets them too";
}

// The numbered rows are the shared rows, numbered alike, for a short table and for one of
// megabytes. A short table's parse is kept for the next reader; a large one is parsed into the
// caller's copy and not kept, unless a shared reader kept it already.
TEST(ReadNumberedTable, GivesTheSharedRowsAndKeepsOnlyAShortTablesParse)
{
    const auto dir = OutputFolder("numbered");
    const struct {
        const char* name;
        int rows;
        bool keptByNumberedRead;
    } cases[] = {{"short", 3, true}, {"large", 90'000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / (std::string(c.name) + ".csv");
        std::wstring text = L"header|skipped\n# comment\n";
        for (int i = 0; i < c.rows; ++i)
            text += L"row" + std::to_wstring(i) + L"|" + std::to_wstring(i * 7) + L"|x \n";
        text += L"END\nafter|end\n";
        ASSERT_EQ(host::WriteTextFile(file, text, host::TextEncoding::Cp932), host::Status::Ok);
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(5));
        kxcomn::ClearTableCache();

        const std::size_t before = kxcomn::TableParseCount();
        const auto numbered = kxcomn::ReadNumberedTable(PathText(file), 1, L'|');
        ASSERT_TRUE(numbered);
        EXPECT_EQ(kxcomn::TableParseCount(), before + 1);
        ASSERT_EQ(numbered->size(), static_cast<std::size_t>(c.rows));
        EXPECT_EQ(numbered->back().line, c.rows + 2);
        EXPECT_EQ(numbered->back().fields,
                  (StringList{L"row" + std::to_wstring(c.rows - 1),
                              std::to_wstring((c.rows - 1) * 7), L"x"}));

        const auto shared = kxcomn::ReadSharedTable(PathText(file), 1, L'|');
        ASSERT_TRUE(shared);
        EXPECT_EQ(kxcomn::TableParseCount(), before + (c.keptByNumberedRead ? 1 : 2));
        ASSERT_EQ((*shared)->size(), numbered->size());
        for (std::size_t i = 0; i < numbered->size(); ++i) {
            ASSERT_EQ((**shared)[i].line, (*numbered)[i].line);
            ASSERT_EQ((**shared)[i].fields, (*numbered)[i].fields);
        }
        // Kept now, the numbered reader copies it whatever its size.
        ASSERT_TRUE(kxcomn::ReadNumberedTable(PathText(file), 1, L'|'));
        EXPECT_EQ(kxcomn::TableParseCount(), before + (c.keptByNumberedRead ? 1 : 2));
    }
}

// The rows form reads as the numbered reader keeps: a short table's parse is kept for the next
// reader, a large one is cut straight into the caller's rows (columns picked as it is cut) and not
// kept, unless a shared reader kept it already; the rows are the same either way.
TEST(KxComn_ReadConfigFile, KeepsOnlyAShortTablesParse)
{
    const auto dir = OutputFolder("rows_kept");
    const struct {
        const char* name;
        int rows;
        bool kept;
    } cases[] = {{"short", 3, true}, {"large", 90'000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / (std::string(c.name) + ".csv");
        std::wstring text = L"header|skipped|x\n# comment\n";
        for (int i = 0; i < c.rows; ++i)
            text += L"row" + std::to_wstring(i) + L"|" + std::to_wstring(i * 7) + L"|x \n";
        text += L"\nlast||\nEND\nafter|end\n";
        ASSERT_EQ(host::WriteTextFile(file, text, host::TextEncoding::Cp932), host::Status::Ok);
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(5));
        kxcomn::ClearTableCache();

        const auto read = [&] {
            std::vector<StringList*> rows;
            EXPECT_EQ(KxComn_ReadConfigFile(PathText(file).c_str(), rows, 1, L"1,3", L"|", 0), 0);
            std::vector<StringList> copied;
            for (const StringList* row : rows)
                copied.push_back(*row);
            KxComn_RemoveAllFree(rows);
            return copied;
        };
        const std::size_t before = kxcomn::TableParseCount();
        const auto first = read();
        EXPECT_EQ(kxcomn::TableParseCount(), before + 1);
        ASSERT_EQ(first.size(), static_cast<std::size_t>(c.rows) + 1);
        EXPECT_EQ(first.front(), (StringList{L"row0", L"x"}));
        EXPECT_EQ(first.back(), (StringList{L"last", L""}));
        EXPECT_EQ(read(), first);
        EXPECT_EQ(kxcomn::TableParseCount(), before + (c.kept ? 1 : 2));

        // Kept by a shared reader, the rows form picks its columns from the kept rows.
        const auto shared = kxcomn::ReadSharedTable(PathText(file), 1, L'|');
        ASSERT_TRUE(shared);
        const std::size_t parses = kxcomn::TableParseCount();
        EXPECT_EQ(read(), first);
        EXPECT_EQ(kxcomn::TableParseCount(), parses);
    }
}

TEST(KxComn_ReadConfigFile, KeepsRowsWithNoSelectedField)
{
    const auto dir = OutputFolder("no_selected_field");
    ASSERT_EQ(host::WriteTextFile(dir / "t.txt", L"a|b|\n", host::TextEncoding::Cp932),
              host::Status::Ok);
    std::vector<StringList*> rows;
    ASSERT_EQ(KxComn_ReadConfigFile(PathText(dir / "t.txt").c_str(), rows, 0, L"9", L"|", 0), 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0]->empty());
    KxComn_RemoveAllFree(rows);

    StringList fields;
    EXPECT_EQ(KxComn_ReadConfigFile(PathText(dir / "t.txt").c_str(), fields, 0, L"9", L"|", 0), -1);
}

TEST(KxComn_ReadConfigFile, FailsWithoutData)
{
    const auto dir = OutputFolder("without_data");
    ASSERT_EQ(host::WriteTextFile(dir / "empty.txt", L"# only a comment\r\n\r\nEND\r\na|b\r\n",
                                  host::TextEncoding::Cp932),
              host::Status::Ok);
    const std::wstring missing = PathText(dir / "missing.txt");
    const std::wstring empty = PathText(dir / "empty.txt");

    // A file that cannot be opened leaves the rows as they were; an opened one empties them.
    std::vector<StringList*> rows{new StringList{L"kept"}, nullptr};
    EXPECT_EQ(KxComn_ReadConfigFile(missing.c_str(), rows, 0, nullptr, L"|", 0), -1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(*rows[0], StringList{L"kept"});
    EXPECT_EQ(KxComn_ReadConfigFile(empty.c_str(), rows, 0, nullptr, L"|", 0), -1);
    EXPECT_TRUE(rows.empty());

    StringList fields{L"kept"};
    EXPECT_EQ(KxComn_ReadConfigFile(missing.c_str(), fields, 0, nullptr, L"|", 0), -1);
    EXPECT_EQ(fields, StringList{L"kept"});
    EXPECT_EQ(KxComn_ReadConfigFile(empty.c_str(), fields, 0, nullptr, L"|", 0), -1);
    EXPECT_TRUE(fields.empty());

    EXPECT_EQ(KxComn_ReadConfigFile(nullptr, fields, 0, nullptr, L"|", 0), -1);
    EXPECT_EQ(KxComn_ReadConfigFile(empty.c_str(), fields, 99, nullptr, L"|", 0), -1);
}

TEST(KxComn_ReadConfigFile, TakesTheDefaultSeparatorFromTheSettings)
{
    const auto dir = OutputFolder("default_separator");
    ASSERT_EQ(host::WriteTextFile(dir / "t.txt", L"a;b|c\n", host::TextEncoding::Cp932),
              host::Status::Ok);
    ASSERT_EQ(host::WriteTextFile(dir / "main.ini", L"[環境設定]\r\n区切り記号=;\r\n",
                                  host::TextEncoding::Cp932),
              host::Status::Ok);
    ASSERT_EQ(host::WriteTextFile(dir / "bare.ini", L"[環境設定]\r\n", host::TextEncoding::Cp932),
              host::Status::Ok);
    const std::wstring table = PathText(dir / "t.txt");
    KxComn_SetResource();

    KxComn_SetIniFile(PathText(dir / "main.ini").c_str());
    StringList fields;
    EXPECT_EQ(KxComn_ReadConfigFile(table.c_str(), fields, 0, nullptr, nullptr, 0), 0);
    EXPECT_EQ(fields, (StringList{L"a", L"b|c"}));
    EXPECT_EQ(kxcomn::DefaultTableSeparator(), L';');

    // Without the key the file is not read and the caller's fields stay.
    KxComn_SetIniFile(PathText(dir / "bare.ini").c_str());
    EXPECT_EQ(kxcomn::DefaultTableSeparator(), std::nullopt);
    std::vector<StringList*> rows{new StringList{L"kept"}};
    EXPECT_EQ(KxComn_ReadConfigFile(table.c_str(), rows, 0, nullptr, nullptr, 0), -1);
    EXPECT_EQ(rows.size(), 1u);
    KxComn_RemoveAllFree(rows);
    KxComn_SetIniFile(L"");
}

TEST(ReadTable, SaysWhyAFileCannotBeRead)
{
    const auto dir = OutputFolder("read_table_errors");
    const auto missing = kxcomn::ReadTable(dir / "none.txt", 0, {}, L'|');
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.status(), host::Status::FileNotFound);

    const auto found = kxcomn::ReadTable(DataFile("parts_table_utf8.txt"), 1, {}, L'|');
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, kFixtureRows);
}

TEST(KxComn_findFile, TellsWhetherAFileCanBeOpened)
{
    const auto dir = OutputFolder("find_file");
    EXPECT_EQ(KxComn_findFile(PathText(DataFile("parts_table_cp932.txt")).c_str()), 1);
    EXPECT_EQ(KxComn_findFile(PathText(dir / "missing.txt").c_str()), 0);
    EXPECT_EQ(KxComn_findFile(PathText(dir).c_str()), 0);  // a folder is no file
    EXPECT_EQ(KxComn_findFile(nullptr), 0);
}

}  // namespace
