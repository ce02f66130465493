/*
 * Looks up sleeve sizes for ducts and pipes and a parameter for an attribute value in
 * "|"-separated tables below folders named in the settings file. Each look-up resolves its folder,
 * gets the table's split rows and runs its tests over them in order of preference; the outputs are
 * written only when a row is found. Split rows are kept per path in one map, which is reused while
 * the shared reader returns the same parse and can be emptied as a whole. A second, simpler route
 * hands out a table's raw lines without using that map.
 */
#include "AddIn/kx3dview/tables/sleeve_tables.h"

#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tables/splitter.h"

#include "kxcomn/data/tables.h"
#include "hostutil/files_core.h"

#include "host/base/numbers.h"
#include "host/editor/command_line.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kx3d {

namespace {

// The table paths start with a backslash because they are appended to the configured folder as it
// stands.
constexpr wchar_t kDuctTable[] = L"\\干渉チェック\\ダクトスリーブサイズ.csv";
constexpr wchar_t kPipeTable[] = L"\\干渉チェック\\配管スリーブサイズ.csv";
constexpr std::size_t kSleeveRowFields = 7;      // both sleeve tables
constexpr std::size_t kParameterRowFields = 3;   // the attribute-parameter table
constexpr wchar_t kParameterTable[] = L"\\属性IDパラメータ.csv";
constexpr wchar_t kNoSystemFolder[] = L"ｼｽﾃﾑﾌｫﾙﾀﾞを取得できませんでした\n";
constexpr wchar_t kNoPartsFolder[] = L"部品ﾌｫﾙﾀﾞを取得できませんでした\n";

using Rows = std::vector<host::StringList>;

// The split rows of each table, kept with the parsed file they came from: a changed file gives
// a new parse and so new rows.
struct KeptRows {
    // Holding the parse keeps its address from being reused, so comparing pointers is enough to
    // tell whether the rows are still current.
    std::shared_ptr<const std::vector<kxcomn::NumberedRow>> parsed;
    std::shared_ptr<const Rows> rows;
};
std::map<std::wstring, KeptRows>& Kept()  // main thread only
{
    static std::map<std::wstring, KeptRows> kept;
    return kept;
}

// The file's lines as raw text: no "END" line, no comment rule, nothing cut.
std::shared_ptr<const std::vector<kxcomn::NumberedRow>> RawLines(const std::wstring& path)
{
    auto parsed = kxcomn::ReadSharedTable(path, 0, L'\0', {.endLine = false, .comments = false});
    if (!parsed)
        return nullptr;
    return *parsed;
}

// The data lines trimmed, without comments, split at "|"; null when the file cannot be read. A row
// of fewer than minFields fields can never match: it is named in the log and left out.
std::shared_ptr<const Rows> TableRows(const std::wstring& path, std::size_t minFields)
{
    auto parsed = RawLines(path);
    if (parsed == nullptr)
        return nullptr;
    // The first look-up of a path adds an empty entry here; its null parse differs from the one
    // just read, so the rows get split below.
    KeptRows& kept = Kept()[path];
    if (kept.parsed == parsed)
        return kept.rows;
    auto rows = std::make_shared<Rows>();
    host::StringList fields;
    for (const kxcomn::NumberedRow& row : *parsed) {
        // Trimming comes before the comment test, so an indented "#" line is dropped too.
        const std::wstring line = row.fields.empty() ? std::wstring() : host::Trim(row.fields[0], L" \t");
        if (line.empty() || line.front() == L'#')
            continue;
        SplitFields(line, L"|", fields);
        if (fields.size() < minFields) {
            host::LogLine(path + L":" + std::to_wstring(row.line) + L": " +
                          std::to_wstring(fields.size()) + L" fields, " +
                          std::to_wstring(minFields) + L" needed: row skipped");
            continue;
        }
        rows->push_back(fields);
    }
    // Both members are replaced together, so the kept rows belong to the kept parse. Callers share
    // ownership, and rows in use outlive a cleared or replaced entry.
    kept = {parsed, rows};
    return rows;
}

// A folder of section 環境設定 of the main settings file; nullopt, with the message, when unset.
std::optional<std::wstring> SettingsFolder(const wchar_t* key, const wchar_t* missing)
{
    const std::wstring& file = Env().settingsFile;
    auto folder = file.empty() ? std::nullopt : hostutil::ReadEnvText(file, L"環境設定", key);
    if (!folder || folder->empty()) {
        host::Print(missing);
        return std::nullopt;
    }
    return folder;
}

bool IsDash(const std::wstring& field)
{
    return field == L"-" || field == L"‐" || field == L"―";
}

using RowTest = std::function<bool(const host::StringList&)>;

// The first row of at least minFields fields that passes the first test that any row passes.
const host::StringList* FirstInPasses(const Rows& rows, std::size_t minFields,
                                      std::initializer_list<RowTest> passes)
{
    // Tests are the outer loop, so their order outranks file order: if row 1 passes only the
    // second test and row 9 the first, row 9 is returned. The pointer leads into rows and is valid
    // only while the caller holds them.
    for (const RowTest& pass : passes) {
        for (const host::StringList& row : rows) {
            if (row.size() >= minFields && pass(row))
                return &row;
        }
    }
    return nullptr;
}

}  // namespace

// False leaves first and second untouched. For a match "-|-|A|B|300|200|x" they become 300 and
// 200, from fields 4 and 5.
bool FindDuctSleeveSize(const std::wstring& kind, const std::wstring& text,
                        const std::wstring& shape, const std::wstring& insulation,
                        double& first, double& second)
{
    const auto folder = SettingsFolder(L"ｼｽﾃﾑ", kNoSystemFolder);
    if (!folder)
        return false;
    const auto rows = TableRows(*folder + kDuctTable, kSleeveRowFields);
    if (rows == nullptr)
        return false;
    // An exact row wins, then a dash row with the same insulation whatever its shape, then one
    // with a dash for insulation and the same shape. Field 1 need only occur somewhere in text, so
    // an empty one fits any text.
    const host::StringList* found = FirstInPasses(
        *rows, 7,
        {[&](const host::StringList& f) {
             return f[0] == kind && text.find(f[1]) != std::wstring::npos && f[2] == shape &&
                    f[3] == insulation;
         },
         [&](const host::StringList& f) { return IsDash(f[0]) && IsDash(f[1]) && f[3] == insulation; },
         [&](const host::StringList& f) {
             return IsDash(f[0]) && IsDash(f[1]) && IsDash(f[3]) && f[2] == shape;
         }});
    if (found == nullptr)
        return false;
    first = host::WtoF((*found)[4]);
    second = host::WtoF((*found)[5]);
    return true;
}

// Sizes come from fields 3 and 4 here, one place earlier than in the duct table, since there is no
// shape column.
bool FindPipeSleeveSize(const std::wstring& kind, const std::wstring& insulation,
                        const std::wstring& size, double& first, double& second)
{
    const auto folder = SettingsFolder(L"ｼｽﾃﾑ", kNoSystemFolder);
    if (!folder)
        return false;
    const auto rows = TableRows(*folder + kPipeTable, kSleeveRowFields);
    if (rows == nullptr)
        return false;
    // The kind gives way first, while size and insulation must still agree; the last test compares
    // no argument at all, so the first row it accepts serves any pipe.
    const host::StringList* found = FirstInPasses(
        *rows, 7,
        {[&](const host::StringList& f) { return f[0] == kind && f[1] == size && f[2] == insulation; },
         [&](const host::StringList& f) { return IsDash(f[0]) && f[2] == insulation && f[1] == size; },
         [&](const host::StringList& f) { return f[0] == L"-" && IsDash(f[2]); }});
    if (found == nullptr)
        return false;
    first = host::WtoF((*found)[3]);
    second = host::WtoF((*found)[4]);
    return true;
}

// Both ID and value must match exactly, with no dash fallback; of duplicate rows the first in the
// file wins.
bool FindAttributeParameter(const std::wstring& attributeId, const std::wstring& value,
                            std::wstring& parameter)
{
    const auto folder = SettingsFolder(L"標準部品", kNoPartsFolder);
    if (!folder)
        return false;
    const auto rows = TableRows(*folder + kParameterTable, kParameterRowFields);
    if (rows == nullptr)
        return false;
    const host::StringList* found = FirstInPasses(
        *rows, 3, {[&](const host::StringList& f) { return f[0] == attributeId && f[1] == value; }});
    if (found == nullptr)
        return false;
    parameter = (*found)[2];
    return true;
}

// Appends to lines without clearing it. Lines are not trimmed, so one with blanks before "#" is
// kept, unlike in the look-ups.
bool ReadTableLines(const std::wstring& path, host::StringList& lines)
{
    const auto parsed = RawLines(path);
    if (parsed == nullptr)
        return false;
    for (const kxcomn::NumberedRow& row : *parsed) {
        if (!row.fields.empty() && !row.fields[0].empty() && row.fields[0].front() != L'#')
            lines.push_back(row.fields[0]);
    }
    return true;
}

// Strips spaces only: tabs stay, and a line of nothing but spaces remains in the list as an empty
// item.
void TrimAll(host::StringList& lines)
{
    for (std::wstring& line : lines)
        line = host::Trim(line, L" ");
}

void ClearSleeveTableCache()
{
    Kept().clear();
}

}  // namespace kx3d
