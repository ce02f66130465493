#include "AddIn/KXIfc/export/property_sets.h"

#include "AddIn/KXIfc/app/module_state.h"
#include "AddIn/KXIfc/app/strings.h"
#include "AddIn/KXIfc/ifctext/ifc_text.h"
#include "AddIn/KXIfc/ifctext/step_text.h"
#include "AddIn/KXIfc/routines/entity_records.h"
#include "AddIn/KXIfc/values/export_piece_state.h"
#include "AddIn/KXIfc/values/value_function_table.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kxifc {

namespace {

struct PieceRecords {
    host::StringList attributes;  // KX_ATTR
    host::StringList ductPara;    // KX_DUCTPARA
};

PieceRecords ReadPieceRecords(host::ObjectId piece, bool withDuctPara)
{
    PieceRecords records;
    records.attributes = hostutil::XDataStrings(piece, L"KX_ATTR").value_or(host::StringList{});
    if (withDuctPara)
        records.ductPara =
            hostutil::XDataStrings(piece, L"KX_DUCTPARA").value_or(host::StringList{});
    return records;
}

bool TableFileExists(const std::wstring& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(host::NormalizePath(path), error);
}

// The table's rows as the file holds them; nullopt when it is missing.
std::optional<std::vector<host::StringList>> ReadTableFile(const std::wstring& path)
{
    if (!TableFileExists(path))
        return std::nullopt;
    std::vector<host::StringList*> owned;
    (void)KxComn_ReadConfigFile(path.c_str(), owned, 0, nullptr, L"|", 0);
    std::vector<host::StringList> rows;
    for (const host::StringList* row : owned)
        rows.push_back(*row);
    KxComn_RemoveAllFree(owned);
    return rows;
}

}  // namespace

struct SetTableMemo::Tables {
    std::unordered_map<std::wstring, std::optional<std::vector<host::StringList>>> byPath;
};

namespace {

std::unique_ptr<SetTableMemo::Tables> g_tables;

// The table's rows, read once while a memo lives; nullopt with a message (each time it is asked
// for) when the file is missing.
std::optional<std::vector<host::StringList>> ReadSetTable(CIfcText& model,
                                                          const std::wstring& path)
{
    std::optional<std::vector<host::StringList>> rows;
    if (g_tables == nullptr) {
        rows = ReadTableFile(path);
    } else {
        auto kept = g_tables->byPath.find(path);
        if (kept == g_tables->byPath.end())
            kept = g_tables->byPath.emplace(path, ReadTableFile(path)).first;
        rows = kept->second;
    }
    if (!rows)
        model.AddMessage(host::Format(L"PropertySet:%s not file\n", path));
    return rows;
}

std::tm LocalNow(bool& ok)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ok = localtime_r(&now, &local) != nullptr;
    return local;
}

std::wstring DateText()
{
    bool ok = false;
    const std::tm t = LocalNow(ok);
    return ok ? host::Format(L"%04d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday)
              : host::Format(L"%04d%02d%02d", 0, 0, 0);
}

std::wstring TimeText()
{
    bool ok = false;
    const std::tm t = LocalNow(ok);
    return ok ? host::Format(L"%02d%02d", t.tm_hour, t.tm_min) : host::Format(L"%02d%02d", -1, -1);
}

// The conversion table's second field of the first row (of two fields or more) whose first field
// is the value; the value itself when none, with a message when the table is missing.
std::wstring Converted(CIfcText& model, const std::wstring& value, const std::wstring& table)
{
    const auto rows = ReadSetTable(model, IfcTableFolder() + table);
    if (!rows)
        return value;
    for (const host::StringList& row : *rows)
        if (row.size() >= 2 && row[0] == value)
            return row[1];
    return value;
}

// The "[n]" extra value: 1-based, the number read up to the first non-digit. Outside the values
// handed in, the empty value.
std::wstring ExtraValue(const std::wstring& cell, const host::StringList& extras)
{
    std::size_t n = 0;
    for (std::size_t i = 1; i < cell.size() && cell[i] >= L'0' && cell[i] <= L'9'; ++i) {
        n = n * 10 + static_cast<std::size_t>(cell[i] - L'0');
        if (n > extras.size())
            return {};
    }
    return n >= 1 && n <= extras.size() ? extras[n - 1] : std::wstring{};
}

std::wstring CellValue(CIfcText& model, const std::wstring& cell, const PieceRecords& records,
                       host::ObjectId piece, const host::StringList* extras)
{
    if (cell.starts_with(L'*')) {
        const PropertyValueFunction value = FindPropertyValueFunction(cell.substr(1));
        return value ? value(piece) : std::wstring{};
    }
    if (cell == L"$date")
        return DateText();
    if (cell == L"$time")
        return TimeText();
    const std::size_t colon = cell.find(L':');
    if (cell.starts_with(L'[') && colon == std::wstring::npos)
        return extras ? ExtraValue(cell, *extras) : cell;
    if (colon == std::wstring::npos)
        return cell;
    const std::wstring source = cell.substr(0, colon);
    const std::wstring rest = cell.substr(colon + 1);
    const std::size_t at = rest.find(L'@');
    const std::wstring key = rest.substr(0, at);
    std::wstring value;
    if (source == L"KX_ATTR")
        value = AttrValueFromArray(records.attributes, key);
    else if (source == L"KX_DUCTPARA")
        value = DuctParaValue(records.ductPara, key);
    else if (at == std::wstring::npos)
        value = source;
    if (at != std::wstring::npos)
        value = Converted(model, value, rest.substr(at + 1));
    return value;
}

// d decimals, then at most 15 significant digits: 12.50 with 1 gives 12.5, 3.0 gives 3.
std::wstring Rounded(const std::wstring& value, int decimals)
{
    const std::wstring fixed = host::Format(host::Format(L"%%.%dlf", decimals), host::WtoF(value));
    return host::Format(L"%.15g", host::WtoF(fixed));
}

// The id of the record of that property text: an equal one already written, else a new one.
std::wstring PropertyRecordId(CIfcText& model, const std::wstring& text, PropertyRecordIndex* index)
{
    std::wstring id = index ? index->Find(model, text) : FindPropertyRecord(model, text);
    if (!id.empty())
        return id;
    id = L"#" + std::to_wstring(model.TakeEntityNumber());
    model.AppendNewLine(host::Format(L"%s= %s", id, text));
    return id;
}

void AppendSetAndRelation(CIfcText& model, const std::wstring& setName,
                          const host::StringList& element, const std::wstring& properties)
{
    const std::wstring owner = element[element_desc::kOwnerHistory];
    const std::wstring set = L"#" + std::to_wstring(model.TakeEntityNumber());
    model.AppendNewLine(host::Format(L"%s= %s('%s',%s,'%s%s',$,%s);", set, L"IFCPROPERTYSET",
                                     CIfcText::NewGlobalId(), owner, L"Pset_BE-Bridge_", setName,
                                     L"(" + properties + L")"));
    const std::wstring relation = L"#" + std::to_wstring(model.TakeEntityNumber());
    model.AppendNewLine(host::Format(L"%s= %s('%s',%s,$,$,(%s),%s);", relation,
                                     L"IFCRELDEFINESBYPROPERTIES", CIfcText::NewGlobalId(), owner,
                                     element[element_desc::kId], set));
}

// The rows of the set's table; nullopt with the code (1 missing, 2 empty) and a message.
std::optional<std::vector<host::StringList>> SetRows(CIfcText& model, const std::wstring& setName,
                                                     int& code)
{
    const std::wstring path = IfcTableFolder() + setName + L".csv";
    auto rows = ReadSetTable(model, path);
    if (!rows) {
        code = 1;
        return std::nullopt;
    }
    if (rows->empty()) {
        model.AddMessage(host::Format(L"PropertySet:%s size zero\n", path));
        code = 2;
        return std::nullopt;
    }
    code = 0;
    return rows;
}

void AddToList(std::wstring& list, const std::wstring& id)
{
    if (!list.empty())
        list += L",";
    list += id;
}

}  // namespace

SetTableMemo::SetTableMemo()
{
    if (g_tables == nullptr) {
        g_tables = std::make_unique<Tables>();
        m_owner = true;
    }
}

SetTableMemo::~SetTableMemo()
{
    if (m_owner)
        g_tables.reset();
}

std::wstring PropertyRecordIndex::Find(const CIfcText& model, std::wstring_view text)
{
    const host::StringList& lines = model.NewLines();
    for (; m_indexed < lines.size(); ++m_indexed) {
        const std::wstring& line = lines[m_indexed];
        const std::size_t equals = line.find(L"= ");
        if (equals != std::wstring::npos)
            m_ids.emplace(line.substr(equals + 2), EntityIdOf(line));
    }
    const auto found = m_ids.find(std::wstring(text));
    return found == m_ids.end() ? std::wstring{} : found->second;
}

std::wstring FindPropertyRecord(const CIfcText& model, std::wstring_view text)
{
    for (const std::wstring& line : model.NewLines()) {
        const std::size_t equals = line.find(L"= ");
        if (equals != std::wstring::npos && std::wstring_view(line).substr(equals + 2) == text)
            return EntityIdOf(line);
    }
    return {};
}

std::wstring IfcSystemFolder()
{
    return IfcSetting(res::kSystemFolderKey);
}

std::wstring IfcTableFolder()
{
    return IfcSystemFolder() + L"\\IFC\\";
}

std::wstring DuctParaValue(const host::StringList& record, std::wstring_view key)
{
    const std::wstring prefix = std::wstring(key) + L":";
    for (const std::wstring& entry : record)
        if (entry.starts_with(prefix))
            return entry.substr(prefix.size());
    return {};
}

int WritePropertySet(CIfcText& model, const std::wstring& setName, const host::StringList& element,
                     host::ObjectId piece, const host::StringList* extras,
                     PropertyRecordIndex* index)
{
    if (element.size() < element_desc::kSize)
        return 1;
    const PieceRecords records = ReadPieceRecords(piece, true);
    int code = 0;
    const auto rows = SetRows(model, setName, code);
    if (!rows)
        return code;
    std::wstring properties;
    for (const host::StringList& row : *rows) {
        if (row.size() < 2)
            continue;
        std::wstring value = CellValue(model, row[1], records, piece, extras);
        const int decimals = row.size() >= 3 ? host::WtoI(row[2]) : 1;
        if (decimals != 0)
            value = Rounded(value, decimals);
        if (value.empty())
            continue;
        // Names and values are written escaped, as every other text of the file: a reader
        // takes the file as plain ASCII.
        const std::wstring text =
            host::Format(L"%s('%s',$,IFCTEXT('%s'),$);", L"IFCPROPERTYSINGLEVALUE",
                         EncodeStepText(row[0]), EncodeStepText(value));
        AddToList(properties, PropertyRecordId(model, text, index));
    }
    ResetExportPieceState();
    AppendSetAndRelation(model, setName, element, properties);
    return 0;
}

int WriteListPropertySet(CIfcText& model, const std::wstring& setName,
                         const host::StringList& element, host::ObjectId piece,
                         PropertyRecordIndex* index)
{
    if (element.size() < element_desc::kSize)
        return 1;
    const PieceRecords records = ReadPieceRecords(piece, false);
    int code = 0;
    const auto rows = SetRows(model, setName, code);
    if (!rows)
        return code;
    std::wstring properties;
    for (const host::StringList& row : *rows) {
        if (row.empty())
            continue;
        std::wstring items;
        for (std::size_t field = 1; field < row.size(); ++field) {
            std::wstring item;
            for (const std::wstring& part : host::Split(row[field], L",")) {
                const std::size_t colon = part.find(L':');
                const std::wstring text =
                    colon == std::wstring::npos
                        ? part
                        : AttrValueFromArray(records.attributes, part.substr(colon + 1));
                if (!item.empty())
                    item += L",";
                item += EncodeStepText(text);
            }
            AddToList(items, host::Format(L"IFCTEXT('%s')", item));
        }
        const std::wstring text = host::Format(L"%s('%s',$,%s,$);", L"IFCPROPERTYLISTVALUE",
                                               EncodeStepText(row[0]), L"(" + items + L")");
        AddToList(properties, PropertyRecordId(model, text, index));
    }
    AppendSetAndRelation(model, setName, element, properties);
    return 0;
}

}  // namespace kxifc
