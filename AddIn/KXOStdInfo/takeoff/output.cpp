/*
 * Turns take-off entries into text lines and saves them to a file the user picks. WriteTakeoffFile
 * drives it: it reads the column format, has BuildTakeoffLines make the lines, and only then opens
 * the file dialog, so an empty result asks nothing. BuildTakeoffLines filters and repeats the rows
 * and either emits them directly or collects them for MergeSummaryRows, which adds up the
 * quantities of equal rows. The IDs of the format decide which values a line holds and in what
 * order.
 */
#include "AddIn/KXOStdInfo/takeoff/output.h"

#include "AddIn/KXOStdInfo/takeoff/row_values.h"
#include "hostutil/files.h"

#include "host/base/atomic_file.h"
#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"

#include <algorithm>
#include <unordered_map>

namespace kxostd {

namespace {

// Entries 1 to n-3 of a format line: the first entry and the last two are not columns.
host::StringList ColumnsOf(const host::StringList& line)
{
    // With three entries or fewer no column is left, and the iterators below could cross. Five
    // entries "x|a|b|y|z" give "a" and "b".
    if (line.size() <= 3)
        return {};
    return host::StringList(line.begin() + 1, line.end() - 2);
}

// Other is a filled field 3 that is neither "A" nor "1"; Passes drops such rows for every output
// class. An empty field means B.
enum class Material { A, B, Other };

Material MaterialOf(const TakeoffRow& row)
{
    const std::wstring& field = row.fields[3];
    if (field.empty())
        return Material::B;
    if (host::EqualCaseless(field, L"A") || field == L"1")
        return Material::A;
    return Material::Other;
}

// Any class other than the two named here lets both materials through. A row also needs a non-zero
// field 14, and a B row with "A" in field 7 needs a non-zero field 6 as well.
bool Passes(const TakeoffRow& row, const std::wstring& outputClass)
{
    const bool onlyA = host::EqualCaseless(outputClass, L"A材");
    const bool onlyB = host::EqualCaseless(outputClass, L"B材");
    const Material material = MaterialOf(row);
    if (material == Material::Other || (material == Material::A && onlyB) ||
        (material == Material::B && onlyA))
        return false;
    if (ApiComn_atof(row.fields[14].c_str()) == 0.0)
        return false;
    return !(material == Material::B && host::EqualCaseless(row.fields[7], L"A") &&
             ApiComn_atof(row.fields[6].c_str()) == 0.0);
}

// How many times the group is written: field 0 of its fourth record, else the greatest whole
// number in field 0 of its records.
int UnitCount(const TakeoffGroup& group)
{
    // The caller must have checked that the group has four records. A "2" here gives 2 whatever
    // the other records say; a "0" beside records of "1" and "3" gives 3.
    const int fourth = host::WtoI(group.rows[3].fields[0]);
    if (fourth > 0)
        return fourth;
    // Starting from 0 keeps the count from going negative; a group with a count of 0 is not
    // written at all.
    int greatest = 0;
    for (const TakeoffRow& row : group.rows)
        if (!row.fields[0].empty())
            greatest = std::max(greatest, static_cast<int>(host::WtoI(row.fields[0])));
    return greatest;
}

// Field 18 cut at every space: n spaces give n + 1 pieces, empty ones included.
host::StringList CinetPieces(const std::wstring& field)
{
    // Starting with one piece means a row with an empty code still yields one output line. The
    // spaces can come from ExpandCodeTemplate, which puts a blank before a number that carries the
    // code mark.
    host::StringList pieces(1);
    for (wchar_t c : field) {
        if (c == L' ')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

// The separator also follows the last value: "a" and "b" give "a,b,". The result is empty only if
// there are no values, or if all values and the separator are empty.
std::wstring Joined(const host::StringList& values, const std::wstring& separator)
{
    std::wstring line;
    for (const std::wstring& value : values)
        line += value + separator;
    return line;
}

// The row's key for the merge: every column but the quantity, each preceded by its length.
std::wstring MergeKey(const host::StringList& row, int quantityColumn)
{
    // The lengths keep shifted texts apart: "ab","c" gives "2:ab1:c", while "a","bc" gives
    // "1:a2:bc". Plain joining would merge the two rows. A quantity column of -1 leaves every
    // column in the key.
    std::wstring key;
    for (int k = 0; k < static_cast<int>(row.size()); ++k)
        if (k != quantityColumn)
            key += std::to_wstring(row[k].size()) + L':' + row[k];
    return key;
}

}  // namespace

// The first data line holds the titles, the second the attribute IDs. A missing file leaves both
// empty, so no header is written.
OutputFormat ReadOutputFormat(const std::wstring& stdFolder)
{
    OutputFormat format;
    if (stdFolder.empty())
        return format;
    const std::wstring path = stdFolder.back() == L'\\'
                                  ? stdFolder + L"標準図用出力フォーマット.csv"
                                  : stdFolder + L"\\標準図用出力フォーマット.csv";
    const CodeTable table = ReadCodeTable(path);
    if (table.Size() > 0)
        format.titles = ColumnsOf(table.lines[0]);
    if (table.Size() > 1)
        format.ids = ColumnsOf(table.lines[1]);
    return format;
}

std::wstring SeparatorText(int separator)
{
    switch (separator) {
        case kSeparatorComma:
            return L",";
        case kSeparatorBar:
            return L"|";
        case kSeparatorTab:
            return L"\t";
        default:
            return L"";
    }
}

host::StringList BuildTakeoffLines(const std::vector<TakeoffEntry>& entries,
                                   const TakeoffCodeTables& tables, const OutputFormat& format,
                                   const OutputChoice& choice)
{
    host::StringList lines;
    // An unknown kind returns before the header is added, so the caller sees nothing to write.
    if (entries.empty() || (choice.kind != kKindTakeoff && choice.kind != kKindSummary))
        return lines;
    const std::wstring separator = SeparatorText(choice.separator);
    const std::wstring header = Joined(format.titles, separator);
    if (!header.empty())
        lines.push_back(header);

    // The IDs are brought to the same width as the summary rows below, so a position found in the
    // IDs fits every row.
    host::StringList summaryIds(kSummaryColumnCount);
    for (std::size_t k = 0; k < format.ids.size() && k < summaryIds.size(); ++k)
        summaryIds[k] = format.ids[k];
    std::vector<host::StringList> summaryInput;

    for (const TakeoffEntry& entry : entries) {
        // Groups are written last to first, but the records within each group keep their order.
        for (auto group = entry.groups.rbegin(); group != entry.groups.rend(); ++group) {
            // This protects the fixed accesses to records 2 and 3, here and in UnitCount.
            if (group->rows.size() < 4)
                continue;
            const int units = UnitCount(*group);
            const std::wstring& symbol = group->rows[2].fields[0];
            // The whole group is repeated, not each row: two units of rows a and b give a, b, a,
            // b.
            for (int pass = 0; pass < units; ++pass) {
                for (std::size_t r = 0; r < group->rows.size(); ++r) {
                    const TakeoffRow& row = group->rows[r];
                    if (!Passes(row, choice.outputClass))
                        continue;
                    // The first two records carry no symbol. The conditional makes a temporary
                    // string, which the const reference keeps alive to the end of the loop body.
                    const std::wstring& rowSymbol = r < 2 ? std::wstring() : symbol;
                    const host::StringList pieces = CinetPieces(row.fields[18]);
                    // Each code piece becomes a line of its own, so a row with two pieces in a
                    // group of three units gives six lines.
                    for (std::size_t p = 0; p < pieces.size(); ++p) {
                        host::StringList values;
                        // S001 is answered here because it depends on the group and the record's
                        // position, which AttributeValue is not given.
                        for (const std::wstring& id : format.ids)
                            values.push_back(host::EqualCaseless(id, L"S001")
                                                 ? rowSymbol
                                                 : AttributeValue(tables, row, id, pieces, p));
                        if (choice.kind == kKindTakeoff) {
                            std::wstring line = Joined(values, separator);
                            if (!line.empty())
                                lines.push_back(std::move(line));
                        } else {
                            values.resize(kSummaryColumnCount);
                            summaryInput.push_back(std::move(values));
                        }
                    }
                }
            }
        }
    }
    if (choice.kind == kKindSummary)
        for (const host::StringList& row : MergeSummaryRows(summaryInput, summaryIds))
            lines.push_back(Joined(row, separator));
    return lines;
}

std::vector<host::StringList> MergeSummaryRows(const std::vector<host::StringList>& rows,
                                               const host::StringList& ids)
{
    // If the ID occurs more than once, the last column counts. Without it, -1 makes equal rows
    // collapse into one with nothing added up.
    int quantityColumn = -1;
    for (int k = 0; k < static_cast<int>(ids.size()); ++k)
        if (ids[k] == L"S304")
            quantityColumn = k;
    std::vector<host::StringList> merged;
    std::unordered_map<std::wstring, std::size_t> byKey;
    byKey.reserve(rows.size());
    for (const host::StringList& row : rows) {
        // The index offered is the place the row takes if its key is new; for a known key the map
        // keeps the earlier index. Merged rows therefore stay in order of first appearance.
        auto [found, added] = byKey.try_emplace(MergeKey(row, quantityColumn), merged.size());
        if (added) {
            merged.push_back(row);
            continue;
        }
        if (quantityColumn < 0 || quantityColumn >= static_cast<int>(row.size()))
            continue;
        std::wstring& sum = merged[found->second][quantityColumn];
        // A quantity met once keeps its own text, such as "2". Adding "1.5" rewrites it as "3.5",
        // and the next equal row adds to that one-decimal text.
        sum = host::Format(L"%2.1f", host::WtoF(sum) + host::WtoF(row[quantityColumn]));
    }
    return merged;
}

std::wstring ProposedFileName(const std::wstring& drawingFile)
{
    const std::size_t dot = drawingFile.rfind(L'.');
    // A name without a dot, or with only a leading one, is kept whole, so the proposal never
    // becomes empty through the cut.
    if (dot == std::wstring::npos || dot == 0)
        return drawingFile;
    // The "." and up to three characters after it go; anything beyond stays.
    std::wstring name = drawingFile;
    // "plan.dwg" has its dot at 4 and loses four characters, leaving "plan"; "a.b.dwg" becomes
    // "a.b", and "plan.html" becomes "planl".
    name.erase(dot, std::min<std::size_t>(4, name.size() - dot));
    return name;
}

bool WriteLines(const std::wstring& path, const host::StringList& lines)
{
    if (path.empty())
        return false;
    std::wstring text;
    for (const std::wstring& line : lines)
        text += line + L"\r\n";
    // Encoding comes before the file is begun, so text that cannot be encoded never reaches the
    // disk.
    const auto bytes = host::Encode(text, host::TextEncoding::Cp932);
    if (!bytes)
        return false;
    host::AtomicFile file;
    // The chain stops at the first failure, so Commit is reached only after the whole text was
    // written.
    return host::Succeeded(file.Begin(host::NormalizePath(path))) &&
           host::Succeeded(file.Write(*bytes)) && host::Succeeded(file.Commit());
}

bool WriteTakeoffFile(const std::vector<TakeoffEntry>& entries, const TakeoffCodeTables& tables,
                      const OutputChoice& choice, host::WindowHandle owner)
{
    // The format is read anew for each output, so an edited format file takes effect next time.
    // The header counts as a line: with titles present, the dialog opens even if no row passed.
    const host::StringList lines =
        BuildTakeoffLines(entries, tables, ReadOutputFormat(tables.folders.stdFolder), choice);
    if (lines.empty())
        return false;
    std::wstring proposed;
    if (const host::Document* doc = host::DocumentManager::Get().Current())
        proposed = ProposedFileName(doc->Title());
    host::FileDialogSpec spec{.save = true,
                              .file = proposed,
                              .extension = L"txt",
                              .filter =
                                  L"ﾃｷｽﾄﾌｧｲﾙ (*.txt)|*.txt|CSV file (*.csv)|*.csv|"
                                  L"All files (*.*)|*.*||",
                              .overwritePrompt = true};
    const auto chosen = host::RunFileDialog(spec);
    // Cancelling returns false without a message, as does having no lines; only a failed write is
    // reported to the user.
    if (!chosen || chosen->empty() || chosen->front().empty())
        return false;
    const std::wstring& path = chosen->front();
    if (!WriteLines(path, lines)) {
        (void)host::ShowMessageBox(owner, path + L" に書き込めません。", L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return false;
    }
    (void)host::ShowMessageBox(owner, L"ファイル出力が終了しました", L"",
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Information);
    return true;
}

}  // namespace kxostd
