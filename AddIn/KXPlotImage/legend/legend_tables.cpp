/*
 * Loads the legend settings and the pick-up tables from text files into a settings struct and
 * plain lists. The table readers share one path: TableLines decodes the file and drops comment
 * lines, CsvFields splits what is left where the table is comma separated, and the reader keeps
 * the rows it can use. No state is held here between calls. A table that cannot be opened leaves
 * its lists empty, not with their former contents.
 */
#include "AddIn/KXPlotImage/legend/legend_tables.h"

#include "AddIn/KXPlotImage/util/pickup_utilities.h"

#include "hostutil/files_core.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"

#include <optional>

namespace kxplot {

namespace {

constexpr wchar_t kLegendSection[] = L"凡例チェック";

// The lines of a table file, comments left out; nullopt when it cannot be opened.
std::optional<host::StringList> TableLines(const std::wstring& file)
{
    auto decoded = host::ReadTextFile(file);
    if (!decoded)
        return std::nullopt;
    host::StringList lines;
    // The split is at LF, so a CR LF file leaves a CR on each line; it comes off first so that a
    // blank line really is empty for the tests that follow.
    for (std::wstring& line : host::Split(decoded->text, L"\n")) {
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        if (!line.empty() && line.front() == L'#')
            continue;
        lines.push_back(std::move(line));
    }
    // A file that ends with a line break has no line after it.
    if (!lines.empty() && lines.back().empty() && !decoded->text.empty() &&
        decoded->text.back() == L'\n')
        lines.pop_back();
    return lines;
}

// The fields of a data line of a "," separated table; empty for a line to skip.
host::StringList CsvFields(const std::wstring& line)
{
    // A failed split gives the same empty list as a blank line, so the readers pass over both in
    // one test.
    host::StringList fields;
    if (line.empty() || SplitCsvText(line, fields) != 0)
        return {};
    return fields;
}

// A missing key and an empty value both come out as empty text, which the number readers answer
// with their fallback.
std::wstring SettingText(const std::wstring& file, const wchar_t* key)
{
    return hostutil::ReadEnvText(file, kLegendSection, key).value_or(std::wstring());
}

int SettingInt(const std::wstring& file, const wchar_t* key, int fallback)
{
    const std::wstring text = SettingText(file, key);
    return text.empty() ? fallback : host::WtoI(text);
}

double SettingReal(const std::wstring& file, const wchar_t* key, double fallback)
{
    const std::wstring text = SettingText(file, key);
    return text.empty() ? fallback : host::WtoF(text);
}

}  // namespace

LegendSettings ReadLegendSettings(const std::wstring& settingsFile)
{
    // Each fallback is the value the fresh struct already holds, so the defaults stay in
    // LegendSettings alone.
    LegendSettings settings;
    settings.setColour = SettingInt(settingsFile, L"凡例設定色", settings.setColour);
    settings.duplicateColour = SettingInt(settingsFile, L"凡例重複色", settings.duplicateColour);
    settings.warningColour = SettingInt(settingsFile, L"凡例警告色", settings.warningColour);
    settings.defaultWiringColour =
        SettingInt(settingsFile, L"凡例配線デフォルト色", settings.defaultWiringColour);
    settings.wiringLength = SettingReal(settingsFile, L"凡例配線長さ", settings.wiringLength);
    settings.textHeight = SettingReal(settingsFile, L"凡例文字高さ", settings.textHeight);
    settings.textSearchRange =
        SettingReal(settingsFile, L"凡例文字検索範囲", settings.textSearchRange);
    // Text beginning "ON" in upper or lower case gives true, so "on" and "ON,1" do and "1" gives
    // false. Empty text keeps the default.
    const std::wstring mismatch = SettingText(settingsFile, L"条数属性不整合経路処理");
    if (!mismatch.empty())
        settings.handleMismatchedCounts = host::StartsWithCaseless(mismatch, L"ON");
    return settings;
}

int ReadBoardPartNames(const std::wstring& file, host::StringList& names)
{
    names.clear();
    const auto lines = TableLines(file);
    if (!lines)
        return -1;
    // Blank lines are names here, so a file holding one blank line returns 0 with one empty name.
    names = *lines;
    return names.empty() ? 1 : 0;
}

int ReadExcludedLegendTexts(const std::wstring& file, std::array<host::StringList, 2>& lists)
{
    for (auto& list : lists)
        list.clear();
    const auto lines = TableLines(file);
    if (!lines)
        return -1;
    for (const std::wstring& line : *lines) {
        const host::StringList fields = CsvFields(line);
        if (fields.size() < 2)
            continue;
        // The first character of the kind decides, so "01" also fills list 0. ReadOneLegend uses
        // list 0 to keep texts out of a legend name and list 1 to keep them from counting as a
        // continuation line.
        if (fields[0].starts_with(L'0'))
            lists[0].push_back(fields[1]);
        else if (fields[0].starts_with(L'1'))
            lists[1].push_back(fields[1]);
    }
    return lists[0].empty() && lists[1].empty() ? 1 : 0;
}

int ReadWiringLinetypeNames(const std::wstring& file, std::vector<host::StringList>& rows)
{
    rows.clear();
    const auto lines = TableLines(file);
    if (!lines)
        return -1;
    for (const std::wstring& line : *lines) {
        // The limit counts rows kept, so comments, blank lines and lines that fail to split do not
        // use it up.
        if (rows.size() == kMaxLinetypeRows)
            break;
        host::StringList fields = CsvFields(line);
        if (!fields.empty())
            rows.push_back(std::move(fields));
    }
    return rows.empty() ? 1 : 0;
}

int ReadConstructionCategories(const std::wstring& file,
                               std::vector<std::pair<std::wstring, std::wstring>>& pairs)
{
    pairs.clear();
    const auto lines = TableLines(file);
    if (!lines)
        return -1;
    for (const std::wstring& line : *lines) {
        if (pairs.size() == kMaxCategoryPairs)
            break;
        // Fields after the second are ignored. A line-type text that occurs twice keeps both
        // pairs, in file order.
        const host::StringList fields = CsvFields(line);
        if (fields.size() >= 2)
            pairs.emplace_back(fields[0], fields[1]);
    }
    return pairs.empty() ? 1 : 0;
}

}  // namespace kxplot
