#include "kxspec/tables/table_readers.h"

#include "kxspec/tables/table_text.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace {

// Said once on the command line with the file and line (0: the whole file): the dialog's own
// boxes say only that a table could not be made.
void Say(const std::wstring& path, int line, const std::wstring& reason)
{
    const std::wstring shown = host::PathToText(host::NormalizePath(path));
    kxcomn::WarnDataOnce(line > 0 ? host::Format(L"%s:%d: %s", shown, line, reason)
                                  : shown + L": " + reason);
}

constexpr std::uintmax_t kMaxValueListBytes = 1024 * 1024;

struct DataLine {
    int number;
    std::wstring text;
};

// The data lines of the table; nullopt, said, when it cannot be read or holds none (a missing
// file is not said when it may be missing). A last line without its line end is said (the file
// looks cut short) and read as it stands.
std::optional<std::vector<DataLine>> ReadDataLines(const std::wstring& path,
                                                   bool mayBeMissing = false)
{
    const auto file = kxspec::ReadTableFile(path);
    if (!file) {
        if (host::PathExists(path))
            Say(path, 0, L"cannot be read");
        else if (!mayBeMissing)
            Say(path, 0, L"not found");
        return std::nullopt;
    }
    std::vector<DataLine> lines;
    for (const kxspec::TableLine& line : file->lines)
        if (line.decoded && kxspec::IsDataLine(line.text))
            lines.push_back({line.number, line.text});
    if (lines.empty()) {
        Say(path, 0, L"no data line");
        return std::nullopt;
    }
    if (const kxspec::TableLine& last = file->lines.back(); last.ending.empty())
        Say(path, last.number, L"the last line has no line end; the file looks cut short");
    return lines;
}

// The row problems of one read: the first few said with their lines, the rest counted in one
// line at the end, so that a file of a million bad rows does not print a million lines.
class RowProblems {
public:
    explicit RowProblems(const std::wstring& path) : m_path(path) {}
    RowProblems(const RowProblems&) = delete;
    RowProblems& operator=(const RowProblems&) = delete;
    ~RowProblems()
    {
        if (m_more > 0)
            Say(m_path, 0, host::Format(L"%d more rows with problems", m_more));
    }

    void Add(int line, const std::wstring& reason)
    {
        if (m_said < kSaidRows) {
            ++m_said;
            Say(m_path, line, reason);
        } else {
            ++m_more;
        }
    }
    // A row of the wrong number of fields, passed over.
    void NotUsed(int line, int fields, const wchar_t* wanted)
    {
        Add(line, host::Format(L"%d fields, not %s; the row is not used", fields, wanted));
    }
    // The integer value of a count field; one that is no whole number is said, and its integer
    // value (blanks skipped, up to the first character that is no digit) is taken.
    int CountOf(int line, const wchar_t* field, const std::wstring& text)
    {
        const int value = host::WtoI(text);
        if (!host::ParseIntStrict(host::Trim(text)))
            Add(line, host::Format(L"%s \"%s\" is not a whole number; %d is taken", field, text,
                                   value));
        return value;
    }

private:
    static constexpr int kSaidRows = 5;
    const std::wstring& m_path;
    int m_said = 0;
    int m_more = 0;
};

}  // namespace

namespace kxspec {

bool MaterialFromFields(const host::StringList& fields, MaterialRecord& record)
{
    if (fields.size() <= 2)
        return false;
    record = MaterialRecord();
    record.category = fields[0];
    record.kind = host::WtoI(fields[1]);
    record.material = fields[2];
    if (record.kind == 0) {
        if (fields.size() > 3) {
            record.bossInUse = 1;
            record.bossSize = fields[3];
            record.boss = fields.size() > 4 ? fields[4] : L"";
        }
        return true;
    }
    std::wstring marked;
    for (std::size_t i = 3; i < fields.size(); ++i) {
        std::wstring name = fields[i];
        if (!name.empty() && name.front() == kCurrentMark) {
            name.erase(0, 1);
            marked = name;
        }
        record.elements.push_back(name);
    }
    if (!marked.empty())
        record.currentElement = marked;
    else if (!record.elements.empty())
        record.currentElement = record.elements.front();
    return true;
}

}  // namespace kxspec

bool SpecTable_ReadFromTo(const std::wstring& path, std::vector<FromToEntry>& entries)
{
    entries.clear();
    host::StringList fields;
    const auto lines = ReadDataLines(path);
    if (!lines)
        return false;
    RowProblems problems(path);
    for (const DataLine& line : *lines) {
        const int count = SpecTable_Split(line.text, fields);
        if (count != 3) {
            problems.NotUsed(line.number, count, L"3");
            continue;
        }
        const std::optional<double> size = host::ParseRealStrict(fields[2]);
        if (!fields[2].empty() && (!size || !std::isfinite(*size)))
            problems.Add(line.number,
                         host::Format(L"field 3 (size) \"%s\" is not a finite number", fields[2]));
        entries.push_back({fields[0], fields[1], fields[2]});
    }
    return true;
}

bool SpecTable_ReadTriples(const std::wstring& path, std::vector<host::StringList>& rows)
{
    rows.clear();
    host::StringList fields;
    const auto lines = ReadDataLines(path);
    if (!lines)
        return false;
    RowProblems problems(path);
    for (const DataLine& line : *lines) {
        const int count = SpecTable_Split(line.text, fields);
        if (count >= 3)
            rows.push_back({fields[0], fields[1], fields[2]});
        else
            problems.NotUsed(line.number, count, L"3 or more");
    }
    return true;
}

bool SpecTable_ReadMaterials(const std::wstring& path, std::vector<MaterialRecord>& records)
{
    records.clear();
    host::StringList fields;
    const auto lines = ReadDataLines(path);
    if (!lines)
        return false;
    RowProblems problems(path);
    for (const DataLine& line : *lines) {
        const int count = SpecTable_Split(line.text, fields);
        MaterialRecord record;
        if (!kxspec::MaterialFromFields(fields, record)) {
            problems.NotUsed(line.number, count, L"3 or more");
            continue;
        }
        (void)problems.CountOf(line.number, L"field 2 (kind)", fields[1]);
        records.push_back(std::move(record));
    }
    return true;
}

bool SpecTable_ReadRowDefs(const std::wstring& path, std::vector<SpecRowDef>& groups,
                           int& headerColumns, int& rows,
                           const std::vector<MaterialRecord>& materials)
{
    groups.clear();
    headerColumns = 0;
    rows = 0;
    host::StringList fields;
    const auto lines = ReadDataLines(path);
    if (!lines)
        return false;
    RowProblems problems(path);
    headerColumns = problems.CountOf(lines->front().number, L"the header column count",
                            lines->front().text);
    for (std::size_t i = 1; i < lines->size(); ++i) {
        const DataLine& line = (*lines)[i];
        const int count = SpecTable_Split(line.text, fields);
        if (count != 3) {
            problems.NotUsed(line.number, count, L"3");
            continue;
        }
        SpecRowDef group;
        group.title = fields[0];
        group.category = fields[1];
        group.count = problems.CountOf(line.number, L"field 3 (rows)", fields[2]);
        for (const MaterialRecord& record : materials)
            if (record.category == group.category)
                group.materials.push_back(record);
        rows += group.count;
        groups.push_back(std::move(group));
        if (rows > kSpecGridMaxRows)
            break;
    }
    return true;
}

bool SpecTable_ReadColumnDefs(const std::wstring& path, std::vector<SpecColumnDef>& groups,
                              int& headerRows, int& columns)
{
    groups.clear();
    headerRows = 0;
    columns = 0;
    host::StringList fields;
    const auto lines = ReadDataLines(path);
    if (!lines)
        return false;
    RowProblems problems(path);
    headerRows = problems.CountOf(lines->front().number, L"the header row count",
                         lines->front().text);
    for (std::size_t i = 1; i < lines->size(); ++i) {
        const DataLine& line = (*lines)[i];
        const int count = SpecTable_Split(line.text, fields);
        if (count < 3) {
            problems.NotUsed(line.number, count, L"3 or more");
            continue;
        }
        SpecColumnDef group;
        group.title0 = fields[0];
        group.title1 = fields[1];
        group.span = problems.CountOf(line.number, L"field 3 (span)", fields[2]);
        group.flag = count >= 4 ? problems.CountOf(line.number, L"field 4 (flag)", fields[3]) : 0;
        group.kind = count >= 5 ? fields[4] : L"";
        columns += group.span;
        groups.push_back(std::move(group));
        if (columns > kSpecGridMaxColumns)
            break;
    }
    return true;
}

bool SpecTable_ReadValueList(const std::wstring& path, const std::wstring& material,
                             std::wstring& foundMaterial, host::StringList& codes)
{
    foundMaterial.clear();
    codes.clear();
    host::StringList fields;
    // A value list is read for every cell of its column: one grown past any list of codes (a
    // damaged file) would be read whole a thousand times.
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(host::PathArg(path).Resolve(), error);
    if (!error && bytes > kMaxValueListBytes) {
        Say(path, 0, host::Format(L"%lld bytes, more than the %lld a value list is read to; no "
                                  L"code is offered",
                                  static_cast<long long>(bytes),
                                  static_cast<long long>(kMaxValueListBytes)));
        return false;
    }
    // A column kind without a value list (a memo column) names a file that is not there.
    const auto lines = ReadDataLines(path, true);
    if (!lines)
        return false;
    RowProblems problems(path);
    for (const DataLine& line : *lines) {
        const int count = SpecTable_Split(line.text, fields);
        if (count != 2) {
            problems.NotUsed(line.number, count, L"2");
            continue;
        }
        if (fields[0] != material)
            continue;
        foundMaterial = fields[0];
        host::StringList parts;
        SpecTable_Split(fields[1], parts, L',');
        for (std::wstring& code : parts)
            if (!code.empty())  // "a,,b" and an empty field name no code
                codes.push_back(std::move(code));
        break;
    }
    return true;
}
