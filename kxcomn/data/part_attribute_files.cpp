// Attribute files of part drawings and CAttributeData's reading of them.
#include "kxcomn/data/part_attribute_files.h"

#include "hostutil/files.h"
#include "hostutil/files_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/attribute_id_tables.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/table_fields.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace kxcomn {
namespace {

// An attribute file has no "END" line and no comments: every line is a data row.
constexpr TableRules kAttributeFileRules{.endLine = false, .comments = false};
constexpr wchar_t kAttributeFileSeparator = L'|';
// Rows shorter than this are no attribute item.
constexpr std::size_t kAttributeFileColumns = 8;
// The item type (column 5) of a number item, read as a real.
constexpr wchar_t kNumberItemType[] = L"6";

// Whether a short row was meant as an item and was cut: its third field is an attribute ID
// (S121, SELV). A part's table may hold other rows beside its items (a size list "150|0.5", a
// "#" note), which are no item either but are no fault.
bool IsCutAttributeRow(const host::StringList& row)
{
    if (row.size() < 3 || row[2].empty() || (!row[0].empty() && row[0].front() == L'#'))
        return false;
    const wchar_t first = row[2].front();
    return (first >= L'A' && first <= L'Z') || (first >= L'a' && first <= L'z');
}

bool EndsWithCaseless(std::wstring_view text, std::wstring_view suffix)
{
    return text.size() >= suffix.size() &&
           host::EqualCaseless(text.substr(text.size() - suffix.size()), suffix);
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// A view drawing's base name ends in "-" and two digits (機器A-01).
bool HasViewSuffix(std::wstring_view baseName)
{
    const auto n = baseName.size();
    return n >= 3 && baseName[n - 3] == L'-' && IsDigit(baseName[n - 2]) &&
           IsDigit(baseName[n - 1]);
}

std::wstring AttributeNameOf(std::wstring_view fileName)
{
    const std::optional<std::size_t> dot = host::FileNameDot(fileName);
    std::wstring_view base = dot ? fileName.substr(0, *dot) : fileName;
    if (EndsWithCaseless(fileName, L".dxf") && HasViewSuffix(base))
        base.remove_suffix(3);
    return std::wstring(base) + L".csv";
}

// The standard-parts folder as the part-name derivation reads it: with the fixed section and key
// names, not the library's texts.
std::optional<std::wstring> StandardPartsFolderByFixedNames()
{
    return hostutil::ReadEnvText(KXCE_INIFILE, L"環境設定", L"標準部品");
}

std::wstring RoutePartName(std::wstring path)
{
    auto folder = StandardPartsFolderByFixedNames();
    if (!folder)
        return {};
    // The path's "/" count as "\"; so do the folder's, which settings here may be written with.
    host::ReplaceAll(*folder, L"/", L"\\");
    host::ReplaceAll(path, *folder + L"\\" + kRoutePartsFolder + L"\\", L"");
    const auto last = path.rfind(L'\\');
    std::wstring name = last == std::wstring::npos ? std::wstring() : path.substr(0, last);
    host::ReplaceAll(name, L"\\", L"/");
    return name;
}

// Whether a drawing name stays below the folder it is joined to: every part between "\" or "/"
// is a name, none empty (a root), "." or ".." or holding a drive's ":".
bool StaysBelowItsFolder(std::wstring_view name)
{
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = name.find_first_of(L"\\/", start);
        const std::wstring_view part = name.substr(
            start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start);
        if (part.empty() || part == L"." || part == L".." || part.find(L':') != part.npos)
            return false;
        if (end == std::wstring_view::npos)
            return true;
        start = end + 1;
    }
}

// The rows of an attribute file as the class's reader reads them.
host::Result<std::vector<host::StringList>> ReadAttributeRows(const std::wstring& path,
                                                              int skipLines, const wchar_t* columns,
                                                              wchar_t separator)
{
    return ReadTable(path, skipLines, ColumnSelection(columns), separator, kAttributeFileRules);
}

}  // namespace

std::wstring AttributeFileName(std::wstring_view path)
{
    if (EndsWithCaseless(path, L".csv") || EndsWithCaseless(path, L".csw"))
        return std::wstring(path);
    const auto cut = path.find_last_of(L"\\/");
    if (cut == std::wstring_view::npos)
        return AttributeNameOf(path);
    return std::wstring(path.substr(0, cut + 1)) + AttributeNameOf(path.substr(cut + 1));
}

std::wstring PartNameOfAttributeFile(std::wstring_view path)
{
    std::wstring text(path);
    host::ReplaceAll(text, L"/", L"\\");
    if (text.find(kRoutePartsFolder) != std::wstring::npos)
        return RoutePartName(std::move(text));
    const auto last = text.rfind(L'\\');
    if (last == std::wstring::npos)
        return {};
    const auto before = last == 0 ? std::wstring::npos : text.rfind(L'\\', last - 1);
    const auto start = before == std::wstring::npos ? 0 : before + 1;
    return text.substr(start, last - start);
}

std::optional<std::wstring> PartDrawingNameOf(const std::wstring& attributeFile,
                                              std::wstring_view id)
{
    const std::wstring& file = attributeFile;
    constexpr wchar_t kNoDrawing[] = L"; the part has no drawing";
    auto rows = ReadSharedTable(file, 0, kAttributeFileSeparator, kAttributeFileRules);
    if (!rows) {
        // One that cannot be read its reader has said.
        if (rows.status() == host::Status::FileNotFound)
            WarnDataOnce(file + L": not found" + kNoDrawing);
        return std::nullopt;
    }
    if ((*rows)->empty()) {
        WarnDataOnce(file + L": no attribute row" + kNoDrawing);
        return std::nullopt;
    }
    (void)SayIfCutShort(TableSite{file, {}}, **rows);
    for (const NumberedRow& row : **rows) {
        const host::StringList& fields = row.fields;
        std::size_t value = 0;
        if (fields.size() > 1 && fields[0] == id)
            value = 1;
        else if (fields.size() > 3 && fields[2] == id)
            value = 3;
        else
            continue;
        const std::wstring& name = fields[value];
        if (name.empty() || name == L"-")
            return std::wstring();
        if (!StaysBelowItsFolder(name)) {
            WarnDataOnce(host::Format(L"%s:%d: field %d (%s): \"%s\" leads out of the parts "
                                      L"folder",
                                      file, row.line, static_cast<int>(value + 1), std::wstring(id),
                                      name) +
                         kNoDrawing);
            return std::nullopt;
        }
        return name;
    }
    return std::wstring();
}

}  // namespace kxcomn

int CAttributeData::ReadData(const std::wstring& partPath, int withTitles) noexcept
{
    return host::Guarded(-1, [&] { return ReadAttributeFile(partPath, false, withTitles); });
}

int CAttributeData::ReadData2(const std::wstring& filePath, int withTitles) noexcept
{
    return host::Guarded(-1, [&] { return ReadAttributeFile(filePath, true, withTitles); });
}

int CAttributeData::ReadAttributeFile(const std::wstring& path, bool readPathItself, int withTitles)
{
    if (!kxcomn::StandardPartsFolder())
        return -1;
    std::wstring csv;
    GetCsvFileName(path, csv);
    std::wstring name;
    GetPartsName(csv, name);
    const std::wstring& file = readPathItself ? path : csv;
    auto rows = kxcomn::ReadSharedTable(file, 0, kxcomn::kAttributeFileSeparator,
                                        kxcomn::kAttributeFileRules);
    if (!rows)
        return 0;  // a missing file is no error here; an unreadable one the reader has said
    if ((*rows)->empty()) {
        kxcomn::WarnDataOnce(file + L": no attribute row; the part takes no attributes from it");
        return 0;
    }
    // Its rows are used, for a cut row is said or has the fields of a whole one.
    if (kxcomn::TableEndsUnfinished(file))
        kxcomn::WarnDataOnce(host::Format(L"%s:%d: the last row has no line end; the file looks "
                                          L"cut short",
                                          file, (*rows)->back().line));
    std::optional<kxcomn::AttributeTitles> titles;
    if (withTitles != 0)
        titles = kxcomn::AttributeTitles::Load();
    const std::wstring scale = host::Format(L"%5.2f", m_dScale);
    kxcomn::AttributePart part;
    // The line of each ID's item: a part has one item per ID, and a file whose rows repeat (a
    // damaged copy grown by its own lines) would otherwise give a record of its every line.
    std::unordered_map<std::wstring, int> itemLines;
    bool repeatSaid = false;
    for (const kxcomn::NumberedRow& numbered : **rows) {
        const host::StringList& row = numbered.fields;
        const auto at = [&] { return host::Format(L"%s:%d: ", file, numbered.line); };
        // A row cut short is no item, and is said; other short rows are passed over.
        if (row.size() < kxcomn::kAttributeFileColumns) {
            if (kxcomn::IsCutAttributeRow(row))
                kxcomn::WarnDataOnce(
                    at() + host::Format(L"%d fields, %d are needed; the row is no item",
                                        static_cast<int>(row.size()),
                                        static_cast<int>(kxcomn::kAttributeFileColumns)));
            continue;
        }
        // Type, input flag, number and display flag are whole numbers: a row with a word or an
        // overflow there is no item.
        const wchar_t* const flagNames[] = {L"type", L"input flag", L"number", L"display flag"};
        bool flagsRead = true;
        for (std::size_t f = 4; f < kxcomn::kAttributeFileColumns && flagsRead; ++f) {
            if (host::ParseIntStrict(row[f]))
                continue;
            kxcomn::WarnDataOnce(at() + host::Format(L"field %d (%s) of %s: \"%s\" is not a whole "
                                                     L"number; the row is no item",
                                                     static_cast<int>(f + 1), flagNames[f - 4],
                                                     row[2], row[f]));
            flagsRead = false;
        }
        if (!flagsRead)
            continue;
        const auto [first, added] = itemLines.emplace(row[2], numbered.line);
        if (!added) {
            if (!repeatSaid)
                kxcomn::WarnDataOnce(at() + host::Format(L"field 3 (ID): %s repeats line %d; this "
                                                         L"and later repeated rows are no items",
                                                         row[2], first->second));
            repeatSaid = true;
            continue;
        }
        const std::wstring& id = row[2];
        std::wstring value = host::EqualCaseless(id, kxcomn::kHeightId)
                                 ? host::Format(L"%.*g", 15, m_dHeight)
                                 : row[3];
        // A number item whose value is no finite number gets no value, not the text as read.
        if (row[4] == kxcomn::kNumberItemType && !value.empty() && !host::ParseRealStrict(value)) {
            kxcomn::WarnDataOnce(at() + L"field 4 (value) of " + id + L": \"" + value +
                                 L"\" is not a number; the item gets no value");
            value.clear();
        }
        part.push_back({name, scale, titles ? titles->Title(id) : std::wstring(L" "), id,
                        std::move(value), row[4], row[5], row[6], row[7]});
    }
    m_attTable.push_back(std::move(part));
    return 0;
}

void CAttributeData::GetCsvFileName(const std::wstring& path, std::wstring& out) const
{
    out = kxcomn::AttributeFileName(path);
}

void CAttributeData::GetPartsName(const std::wstring& path, std::wstring& out) const
{
    out = kxcomn::PartNameOfAttributeFile(path);
}

int CAttributeData::ReadConfigFile(const wchar_t* path, kxcomn::StringListArray& rows,
                                   int skipLines, const wchar_t* columns, const wchar_t* separator,
                                   int /*unused*/) const
{
    if (path == nullptr || separator == nullptr || findFile(path) == 0)
        return -1;  // no fallback to the settings' separator here
    auto read = kxcomn::ReadAttributeRows(path, skipLines, columns, separator[0]);
    if (!read)
        return host::ReportFailure(read.error(), -1);
    kxcomn::FreeRows(rows);
    kxcomn::AppendOwnedRows(std::move(*read), rows);
    return rows.empty() ? -1 : 0;
}

int CAttributeData::GetEnv(void* value, int type, const wchar_t* file, const wchar_t* section,
                           const wchar_t* key) const
{
    if (value == nullptr || file == nullptr || section == nullptr || key == nullptr)
        return -1;
    auto text = hostutil::ReadEnvText(file, section, key);
    if (!text)
        return -1;
    if (!hostutil::StoreEnvNumber(type, *text, value))
        *static_cast<std::wstring*>(value) = std::move(*text);
    return 0;
}

int CAttributeData::findFile(const wchar_t* path) const
{
    return path != nullptr && kxcomn::CanReadFile(path) ? 1 : 0;
}

bool CAttributeData::checkIndex(const wchar_t* columns, int index) const
{
    return kxcomn::ColumnSelection(columns).Selects(index);
}
